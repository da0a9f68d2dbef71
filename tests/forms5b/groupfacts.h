#pragma once

// Facts and checks for the groups and rows that the Parquet, Tableau, QVX and SAS forms
// share, so that each form's test states only how its instance differs.
#include "formharness.h"

#include <QStringList>
#include <QVector>

class QWidget;

namespace GroupFacts {

using FormHarness::Fact;

// The style sheet of a column selector button.
constexpr char whiteButton[] = "QPushButton  { background-color: #FFFFFF; }";

QVector<Fact> join(std::initializer_list<QVector<Fact>> lists);

// A scroll area drawn without frame whose content widget is resizable; with
// horizontalBarOff also without horizontal scroll bar.
QVector<Fact> scrollArea(const QString& name, const QString& page, bool horizontalBarOff);
// The file name row: label, empty leFilename, pbBrowse "Browse" (maximum width 100).
QVector<Fact> fileNameRow(const QString& labelText, const QString& parent);
// The download row wWeb: a spacer, then pbDownload " Download Destination File ".
QVector<Fact> downloadRow(const QString& parent);
// cbCheckNameCollision (ticked) and cbCreateDir (not ticked) with their texts.
QVector<Fact> writerCheckBoxes(const QString& collisionText, const QString& parent);
// The Column selection group with the writer texts.
QVector<Fact> columnSelection(const QString& group);
// The Row selection group with the writer texts; pbTestVar is a white empty button.
QVector<Fact> rowSelection(const QString& group);
// The file splitting group without its third row; kind names the file ("Parquet").
QVector<Fact> fileSplitting(const QString& group, const QString& kind);

// A string date group: a column selector button over two columns beside its label,
// then the format label, the date format list and the line edit for a user format.
struct StringDates {
    QString group, title, columnsLabel, columnsText, button, formatLabel, formatText, combo,
        lineEdit;
};
QVector<Fact> stringDateGroup(const StringDates& g);
// An elapsed time group: labels in the left column, the column selector button, the
// unit list at its natural width and the reference time with its format note.
struct ElapsedTimes {
    QString group, title, columnsLabel, columnsText, button, unitLabel, combo, referenceLabel,
        lineEdit, note;
};
QVector<Fact> elapsedTimeGroup(const ElapsedTimes& g);

// Margins and spacings of one layout: the own layout of the widget owner, or, when
// holding is true, the layout that holds the widget owner. -1 stands for the
// style's default.
struct LayoutFact {
    QString owner;
    bool holding;
    QString className;
    int spacing;         // horizontal spacing of a grid, spacing of a box
    int verticalSpacing; // grids only
    int left, top, right, bottom;
};
QString checkLayout(QWidget* form, const LayoutFact& fact);

// The spacers of owner's own layout tree, in order, as "H Expanding 58x31" (orientation,
// size policy along it, size hint); the layouts of child widgets are not entered.
QStringList spacers(QWidget* form, const QString& owner);
// An empty string when each spacer description starts with the expected text.
QString checkSpacers(QWidget* form, const QString& owner, const QStringList& expected);

// Each set is exclusive and no set's clicks change another set.
QString checkRadioSets(QWidget* form, const QVector<QStringList>& sets);

} // namespace GroupFacts

#pragma once

// Facts about the groups and rows that the Parquet, Tableau, QVX and SAS forms share, so
// that each form's test states only how its instance differs.
#include "formchecks.h"
#include "formharness.h"

#include <QStringList>
#include <QVector>

namespace GroupFacts {

using FormHarness::Fact;

// The style sheet of a column selector button.
using FormHarness::whiteButtonStyle;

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

} // namespace GroupFacts

#pragma once

// Facts about the pieces that several forms share, written once. Each function takes what
// differs between the forms' instances; a form's test adds the result to its fact table and
// states the rest of its instance itself.
#include "formchecks.h"
#include "formharness.h"

#include <QStringList>
#include <QVector>
#include <initializer_list>

namespace SharedFacts {

using FormHarness::Fact;

// All the lists, in order.
QVector<Fact> join(std::initializer_list<QVector<Fact>> lists);
// The facts without those about the widgets or "widget.property" pairs keys names, for an
// instance that lacks or changes them.
QVector<Fact> without(const QVector<Fact>& facts, const QStringList& keys);

// Combo lists of the file forms, as users see them.
QStringList dateFormats();
QStringList floatFormats();
QStringList nullOutput();
QStringList numericNullOutput();
QStringList nanOutput();
QStringList xmlEncodings();
QStringList writingModes();
QStringList elapsedUnits();
// The style sheet of the white column selector buttons.
QString columnSelectorStyle();
// One caption of a link label as the writer forms write it.
QString linkCaption(int number, const QString& text);

// The largest count most spin boxes of the analytics forms take.
constexpr int kMaxCount = 999999999;
// Range, single step and start value of a spin box.
QVector<Fact> spinBox(const char* name, int minimum, int maximum, int value, int step = 1);
// Empty white column selector buttons (or with the given text).
QVector<Fact> columnSelectors(const QStringList& names, const QString& text = QString());

// ---- File forms

// The readers' file name group: group "FileName" on parent; in `layFileName` the list
// cmbFileName ("Constant Filename:", "From input pin"), with columnButton the white pbFileCol,
// then leFilename and pbBrowse "Browse".
QVector<Fact> fileNameGroup(const QString& group, const QString& parent, bool columnButton = false);
// The writers' file name and mode group "Filename": file name row, open mode list, and the
// download row wWeb with both link labels; secondOpenCaption is the middle link of lblOpen.
QVector<Fact> fileNameAndModeGroup(const QString& group, const QString& secondOpenCaption);
// A file name row without group: label, empty leFilename, pbBrowse "Browse" (maximum width 100).
QVector<Fact> fileNameRow(const QString& labelText, const QString& parent);
// The download row wWeb: a spacer, then pbDownload " Download Destination File ".
QVector<Fact> downloadRow(const QString& parent);
// The buffer size row: label_5, sbBufferSize 1 to 999 starting at 1, the label_6 "MB".
QVector<Fact> bufferSizeRow();
// cbCheckNameCollision (ticked) and cbCreateDir (not ticked) with their texts, on parent.
QVector<Fact> writerCheckBoxes(const QString& collisionText, const QString& createDirText,
                               const QString& parent);
// The Column selection group with the writer texts, in `layColumnSelection`.
QVector<Fact> columnSelection(const QString& group);
// A scroll area without frame whose content widget is resizable; with horizontalBarOff also
// without horizontal scroll bar.
QVector<Fact> scrollArea(const QString& name, const QString& page, bool horizontalBarOff);
// The file splitting group without its third row; kind names the file ("Parquet").
QVector<Fact> fileSplitting(const QString& group, const QString& kind);

// The rows of the BTS and Antenna decoders: "File:" with leFile and pbBrowse (no maximum
// width), "Extract:" with the list cmbExtract of extract, the display check box below; form is
// the form's name (its window title).
QVector<Fact> decoderRows(const QString& form, const QStringList& extract);

// A string date group: a column selector button over two columns beside its label, then the
// format label, the date format list and the line edit for a user format.
struct StringDates {
    QString group, title, columnsLabel, columnsText, button, formatLabel, formatText, combo,
        lineEdit;
};
QVector<Fact> stringDateGroup(const StringDates& g);
// An elapsed time group: labels in the left column, the column selector button, the unit list
// at its natural width and the reference time with its format note.
struct ElapsedTimes {
    QString group, title, columnsLabel, columnsText, button, unitLabel, combo, referenceLabel,
        lineEdit, note;
};
QVector<Fact> elapsedTimeGroup(const ElapsedTimes& g);

// The two pages of the XML and JSON writers and the scroll area of the first.
QVector<Fact> writerPages();
// The label-and-combo rows of their output format group, whose two null combos have the given
// minimum width.
QVector<Fact> outputFormatCombos(int nullComboWidth);
// Their level page; repeatText is the text of label_4.
QVector<Fact> levelPage(const QString& repeatText);

// ---- File and messaging forms

// The Row selection group: rbWriteAllRows (selected) alone on the first row across allColumns
// columns, then rbWriteSelectedRows, the white pbTestVar, lblEqualTo "is equal to:" and
// leEqualValue, in `layRowSelection`. The radio texts are "<verb> all rows" and
// "<verb> only the rows where".
struct RowSelection {
    QString group;
    QString title;
    QString verb;
    int allColumns;
};
QVector<Fact> rowSelection(const RowSelection& g);
// The writers' group: groupBox_4 "Row Selection", "Write ...", across four columns.
QVector<Fact> writerRowSelection();

// ---- Messaging forms

// The Authentification group, in `layAuthentification`: with checkBox, cbRequiresLogin
// "Server requires login/password" across four columns on the first row (ticked and enabled
// as given), then the row "Login", leLogin, "Password", lePassword (masked).
struct Authentification {
    QString group;         // "groupBox" or "gbAuthentification"
    QString loginLabel;    // "label_6" or "labelLogin"
    QString passwordLabel; // "label_7" or "labelPassword"
    bool checkBox;
    bool ticked;
    bool enabled;
};
QVector<Fact> authentification(const Authentification& g);

// The Throttling group groupBox_3, in `layThrottling`: a label, a spin box and a unit label a
// row. Rows, top to bottom: the throughput (when throughputUnit is given), the periodic
// disconnection (when disconnectText is given), the header across three columns, the wait
// between attempts (waitMinimum to 999, starting at its minimum), the attempts (0 to 99), then
// one server time-out or the read and write time-outs (500 to 60000).
struct Throttling {
    // Object names of the labels, row by row: each row's label then its unit label; the
    // header row has only its label.
    QStringList labels;
    QString throughputUnit; // "emails/minute", "SMS/minute"; empty: no such row
    QString disconnectText; // empty: no such row
    QString header;         // "When connection with SMTP Server is lost:" ...
    int waitMinimum;
    bool twoTimeOuts;
};
QVector<Fact> throttling(const Throttling& g);
// The ranges of the group's spin boxes.
QVector<FormHarness::SpinRange> throttlingRanges(const Throttling& g);

// The Error Management group groupBox_4, in `layErrorManagement`: the situation label across
// two columns, then rbAbort "Abort Graph Execution" and the continue radio beside it (or, with
// continueBelow, under it); exactly one of the radios selected.
struct ErrorManagement {
    QString label;         // "label_22" or "labelServer2"
    QString situation;     // "If the SMTP server refuses to respond, then:" ...
    QString continueRadio; // "rbSecondPin", "rbContinue" or "rbContinueIfError"
    QString continueText;  // most often "continue with status=ERROR"
    bool abortSelected;
    bool continueBelow;
};
QVector<Fact> errorManagement(const ErrorManagement& g);

// ---- Graph-mining forms

// The arc selection group "groupBox" of the graph-mining forms: the column selectors of the arcs
// from A to B, and in most forms the node ID limit. Each form holds its own variant.
struct ArcSelection {
    QString title;
    QString idCase;   // "ID" or "id" in the labels of the A and B rows
    bool detection;   // the Y/N detection rows of A and B, and the self-loop box
    QString maxLabel; // the label of the node ID limit; empty: the form has no limit
    QString parent;   // the widget that holds the group
};
// The rows of the group in grid order: label and input of each row, "cbSelfLoop" alone.
QVector<QStringList> arcSelectionRows(const ArcSelection& v);
// What a user sees of the group: title, labels, selectors (empty, white, widening, not flat),
// the node ID limit and the self-loop box, each in its cell.
QVector<Fact> arcSelection(const ArcSelection& v);

// ---- Shapes (grid cells, policies, layouts) of the XML and JSON writers' shared pieces

// The file name and mode group and the top margin of its grid.
QVector<FormHarness::Shape> fileNameAndModeShapes(const QString& group, int topMargin);
// The writers' Row selection group groupBox_4.
QVector<FormHarness::Shape> rowSelectionShapes();
// The output format group's combo rows, starting at firstRow.
QVector<FormHarness::Shape> outputFormatComboShapes(int firstRow);
QVector<FormHarness::Shape> levelPageShapes();
// The form-wide layouts: form, page, scroll content grid.
QVector<FormHarness::Shape> writerPageShapes(const QString& form);
// All the shapes above for one of the two forms: its file name group and that group's top
// margin, and the row of the output format group where the combo rows start.
QVector<FormHarness::Shape> writerShapes(const QString& form, const QString& fileGroup,
                                         int fileGroupTopMargin, int firstComboRow);

} // namespace SharedFacts

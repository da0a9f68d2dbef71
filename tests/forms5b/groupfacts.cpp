/*
 * Builds lists of expected facts for the groups that several forms have in common. A fact names an
 * object, its class, a property and the expected value. The functions take what differs between
 * forms, such as a parent, a group name or a caption, and keep the rest fixed. A form's test can
 * put its whole table together by passing several of these lists to join. The two date groups
 * start from the same first row, made by columnsRow.
 */
#include "groupfacts.h"

#include <QSizePolicy>

namespace GroupFacts {

// Keeps the order of the lists and of the facts in them. Duplicates stay, and no lists at all give
// an empty result.
QVector<Fact> join(std::initializer_list<QVector<Fact>> lists)
{
    QVector<Fact> all;
    for (const QVector<Fact>& list : lists)
        all += list;
    return all;
}

QVector<Fact> scrollArea(const QString& name, const QString& page, bool horizontalBarOff)
{
    QVector<Fact> facts{
        {name, "QScrollArea", "parent", page},
        {name, "QScrollArea", "frameShape", "NoFrame"},
        {name, "QScrollArea", "widgetResizable", true},
    };
    // When the flag is false no fact about the bar is added, so its policy is left unchecked
    // rather than expected to have some other value.
    if (horizontalBarOff)
        facts.append({name, "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"});
    return facts;
}

// The object names are fixed, so this fits forms that call these widgets label, leFilename and
// pbBrowse. All three are expected directly under the same parent.
QVector<Fact> fileNameRow(const QString& labelText, const QString& parent)
{
    return {
        {"label", "QLabel", "text", labelText},
        {"label", "QLabel", "parent", parent},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", parent},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbBrowse", "QPushButton", "parent", parent},
    };
}

// The button's parent is wWeb, and wWeb in turn sits in the given parent. The spacer comes before
// the button in the layout order. The spaces at both ends of the caption are part of the expected
// text.
QVector<Fact> downloadRow(const QString& parent)
{
    return {
        {"wWeb", "QWidget", "parent", parent},
        {"pbDownload", "QPushButton", "text", " Download Destination File "},
        {"pbDownload", "QPushButton", "parent", "wWeb"},
        {"pbDownload", "QPushButton", "layoutName", "layWeb"},
        {"pbDownload", "QPushButton", "layoutOrder", QStringList{"<spacer>", "pbDownload"}},
    };
}

// The collision caption is a parameter because it varies by caller, while the directory caption is
// fixed. The first box is expected to start checked and the second unchecked.
QVector<Fact> writerCheckBoxes(const QString& collisionText, const QString& parent)
{
    return {
        {"cbCheckNameCollision", "QCheckBox", "text", collisionText},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", parent},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCreateDir", "QCheckBox", "parent", parent},
    };
}

// Both radio buttons get a "checked" fact, so the start choice is pinned from both sides: all
// columns on, selected columns off.
QVector<Fact> columnSelection(const QString& group)
{
    return {
        {group, "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessAllColumns", "QRadioButton", "parent", group},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"rbProcessSelectedColumns", "QRadioButton", "checked", false},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "parent", group},
    };
}

// Writing all rows is the expected start choice. The variable button and the value field start
// empty, so the condition "is equal to:" has nothing filled in yet.
QVector<Fact> rowSelection(const QString& group)
{
    return {
        {group, "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteAllRows", "QRadioButton", "parent", group},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", whiteButtonStyle},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", group},
    };
}

// The kind is inserted into three captions. With "CSV" they read "CSV file splitting", "Create one
// CSV File (do not split)" and "Split into several CSV files based on the variable:".
QVector<Fact> fileSplitting(const QString& group, const QString& kind)
{
    return {
        {group, "QGroupBox", "title", kind + " file splitting"},
        {"rbOneFile", "QRadioButton", "text", "Create one " + kind + " File (do not split)"},
        {"rbOneFile", "QRadioButton", "checked", true},
        {"rbOneFile", "QRadioButton", "parent", group},
        {"rbSplitOnVariable", "QRadioButton", "text",
         "Split into several " + kind + " files based on the variable:"},
        {"rbSplitOnVariable", "QRadioButton", "checked", false},
        {"pbSplitVariable", "QPushButton", "text", ""},
        {"pbSplitVariable", "QPushButton", "styleSheet", whiteButtonStyle},
        {"pbSplitVariable", "QPushButton", "parent", group},
    };
}

namespace {

// The first row of a date group: its label and a column selector button that spans
// buttonColumns columns.
QVector<Fact> columnsRow(const QString& group, const QString& title, const QString& label,
                         const QString& text, const QString& button, int buttonColumns)
{
    // Cells read row, column, row span, column span. The label takes "0,0,1,1", and the button
    // starts beside it in column 1: buttonColumns 2 gives "0,1,1,2", which covers columns 1 and 2.
    return {
        {group, "QGroupBox", "title", title},
        {label, "QLabel", "text", text},
        {label, "QLabel", "cell", "0,0,1,1"},
        {button, "QPushButton", "text", ""},
        {button, "QPushButton", "styleSheet", whiteButtonStyle},
        {button, "QPushButton", "parent", group},
        {button, "QPushButton", "cell", QStringLiteral("0,1,1,%1").arg(buttonColumns)},
    };
}

} // namespace

// The second row has three cells: label, combo and line edit in columns 0, 1 and 2. That is why
// the button above spans 2 columns, reaching over both the combo and the line edit. The combo
// starts at index 0, the user-specified format.
QVector<Fact> stringDateGroup(const StringDates& g)
{
    const QStringList dateFormats{
        "User-Specifed format:",         "System Date Format (short)",
        "System Date Format (long)",     "System Time Format (short)",
        "System Time Format (long)",     "System Date-Time Format (short)",
        "System Date-Time Format (long)"};
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 2) +
           QVector<Fact>{
               {g.formatLabel, "QLabel", "text", g.formatText},
               {g.formatLabel, "QLabel", "cell", "1,0,1,1"},
               {g.combo, "QComboBox", "items", dateFormats},
               {g.combo, "QComboBox", "currentIndex", 0},
               {g.combo, "QComboBox", "editable", false},
               {g.combo, "QComboBox", "parent", g.group},
               {g.combo, "QComboBox", "cell", "1,1,1,1"},
               {g.lineEdit, "QLineEdit", "text", ""},
               {g.lineEdit, "QLineEdit", "parent", g.group},
               {g.lineEdit, "QLineEdit", "cell", "1,2,1,1"},
           };
}

// Here the button spans 1 column, since the combo and the line edit are described by their order
// in a layout instead of by a cell: the combo is followed by a spacer, the line edit by the note.
// Rows 1 and 2 are pinned through the cells of their labels.
QVector<Fact> elapsedTimeGroup(const ElapsedTimes& g)
{
    // The two spaces at the end are part of the expected label text.
    const QString note = QStringLiteral("(Format is \"yyyyMMdd hh:mm:ss\")  ");
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 1) +
           QVector<Fact>{
               {g.unitLabel, "QLabel", "text", "Elapsed Time Unit:"},
               {g.unitLabel, "QLabel", "cell", "1,0,1,1"},
               {g.unitLabel, "QLabel", "sizePolicy",
                QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
               {g.combo, "QComboBox", "items",
                QStringList{"second", "minute", "hour", "day", "week"}},
               {g.combo, "QComboBox", "currentIndex", 0},
               {g.combo, "QComboBox", "editable", false},
               {g.combo, "QComboBox", "parent", g.group},
               {g.combo, "QComboBox", "layoutOrder", QStringList{g.combo, "<spacer>"}},
               {g.referenceLabel, "QLabel", "text", "Reference Time:"},
               {g.referenceLabel, "QLabel", "cell", "2,0,1,1"},
               {g.lineEdit, "QLineEdit", "text", ""},
               {g.lineEdit, "QLineEdit", "parent", g.group},
               {g.lineEdit, "QLineEdit", "layoutOrder", QStringList{g.lineEdit, g.note}},
               {g.note, "QLabel", "text", note},
           };
}

} // namespace GroupFacts

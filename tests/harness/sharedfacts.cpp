/*
 * Builds tables of expected values for widget groups that recur across forms, such as file name
 * rows, row selection, throttling or the pages of a writer. A Fact names a widget, its class, a
 * property and the value expected there; a Shape names a widget or layout, the kind of placement
 * and the text expected for it. Small functions supply item lists, styles and link texts, group
 * functions build on those, and join, without or plain addition combine the results. Nothing here
 * touches a widget or keeps state, so calls may come in any order.
 */
#include "sharedfacts.h"

#include "formchecks.h"

#include <QMap>
#include <QSize>
#include <QSizePolicy>
#include <QWidget>

namespace SharedFacts {

// Concatenates in the order given and keeps duplicates. Two lists that expect different values for
// the same widget and property both stay in, so drop one of them with without first.
QVector<Fact> join(std::initializer_list<QVector<Fact>> lists)
{
    QVector<Fact> all;
    for (const QVector<Fact>& list : lists)
        all += list;
    return all;
}

// A key is either an object name, which drops every fact of that widget, or name.property, which
// drops just that property. With the key leFilename.text the parent fact of leFilename stays; with
// leFilename both go. A key that matches nothing is ignored without notice, so a misspelt one
// leaves the table whole.
QVector<Fact> without(const QVector<Fact>& facts, const QStringList& keys)
{
    QVector<Fact> kept;
    for (const Fact& f : facts) {
        // The class is not part of the key, so facts that differ in class alone are dropped
        // together.
        const QString pair = f.objectName + QLatin1Char('.') + QLatin1String(f.property);
        if (!keys.contains(f.objectName) && !keys.contains(pair))
            kept.append(f);
    }
    return kept;
}

// The position in the list is the expected combo index. stringDateGroup expects index 0, the
// user's own format, to be current.
QStringList dateFormats()
{
    return {"User-Specifed format:",         "System Date Format (short)",
            "System Date Format (long)",     "System Time Format (short)",
            "System Time Format (long)",     "System Date-Time Format (short)",
            "System Date-Time Format (long)"};
}

// These are printf-style patterns shown as items, not translated captions; outputFormatCombos
// expects them in cbFloatToString.
QStringList floatFormats()
{
    return {"%g", "%.16g", "%5.3f", "%f"};
}

QStringList nullOutput()
{
    return {"output null", "output empty", "don't output anything"};
}

// Lacks the "output empty" entry of nullOutput, so "don't output anything" stands at index 1 here
// and at index 2 there. Keep the two lists apart wherever the index carries meaning.
QStringList numericNullOutput()
{
    return {"output null", "don't output anything"};
}

QStringList nanOutput()
{
    return {"output \"as is\"", "replace with null", "don't output anything"};
}

// Each entry starts with a space, which is part of the text to compare; trimming it here would
// make the expected items differ.
QStringList xmlEncodings()
{
    return {" utf-8", " utf-8 (without BOM)", " utf-16", " utf-16 (without BOM)"};
}

// Index 0 replaces an old file and index 1 appends to it, so the order matters as much as the
// wording.
QStringList writingModes()
{
    return {"Always Create a new File (possibily deleting an old file)",
            "Create new File if none exists, otherwise append to the old File"};
}

QStringList elapsedUnits()
{
    return {"second", "minute", "hour", "day", "week"};
}

// The one source of the style sheet for the column selector buttons in these tables. A change to
// the harness constant therefore reaches all of their facts at once.
QString columnSelectorStyle()
{
    return QString::fromLatin1(FormHarness::whiteButtonStyle);
}

// Gives one link whose target is a hash sign and the number: for 1 and "Open File" the target is
// #1 and the visible text Open File. The opening html tag is left to the caller, because a label
// may hold several links in a row.
QString linkCaption(int number, const QString& text)
{
    // The number is filled in first and the text last, so a percent sign followed by a digit in
    // the text is not taken for a placeholder.
    return QStringLiteral("<a href=\"#%1\"><font color=\"#000\" >%2</font></a>")
        .arg(number)
        .arg(text);
}

// Gives four facts for one integer spin box. In the parameters the value comes before the step, so
// a call with 1, 999, 1, 5 expects start value 1 and step 5.
QVector<Fact> spinBox(const char* name, int minimum, int maximum, int value, int step)
{
    return {{name, "QSpinBox", "minimum", minimum},
            {name, "QSpinBox", "maximum", maximum},
            {name, "QSpinBox", "singleStep", step},
            {name, "QSpinBox", "value", value}};
}

// Adds two facts per name, so three names give six, all with the same caption. An empty list of
// names gives an empty table.
QVector<Fact> columnSelectors(const QStringList& names, const QString& text)
{
    QVector<Fact> facts;
    for (const QString& name : names) {
        facts.append({name, "QPushButton", "text", text});
        facts.append({name, "QPushButton", "styleSheet", columnSelectorStyle()});
    }
    return facts;
}

// Covers the group where a combo chooses between a constant name and one from the input pin.
// columnButton says whether the form also has pbFileCol, the button that picks the column.
QVector<Fact> fileNameGroup(const QString& group, const QString& parent, bool columnButton)
{
    // The order of the row is kept in a variable because it depends on columnButton; its fact is
    // added last, once the row is complete.
    QStringList row{"cmbFileName", "leFilename", "pbBrowse"};
    QVector<Fact> facts{
        {group, "QGroupBox", "title", "FileName"},
        {group, "QGroupBox", "parent", parent},
        {"cmbFileName", "QComboBox", "layoutName", "layFileName"},
        {"cmbFileName", "QComboBox", "items", QStringList{"Constant Filename:", "From input pin"}},
        {"cmbFileName", "QComboBox", "currentIndex", 0},
        {"cmbFileName", "QComboBox", "editable", false},
        {"cmbFileName", "QComboBox", "minimumSize", QSize(135, 0)},
        {"cmbFileName", "QComboBox", "styleSheet", "QComboBox  { background-color: #FFFFFF; }"},
        {"cmbFileName", "QComboBox", "frame", false},
        {"leFilename", "QLineEdit", "parent", group},
        {"leFilename", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumSize", QSize(100, 16777215)},
    };
    // Inserting at 1 puts the button right after the combo: cmbFileName, pbFileCol, leFilename,
    // pbBrowse. Without it the order fact names the other three alone, so an unexpected button in
    // the row would still not match.
    if (columnButton) {
        row.insert(1, "pbFileCol");
        facts += {
            {"pbFileCol", "QPushButton", "text", ""},
            {"pbFileCol", "QPushButton", "styleSheet", columnSelectorStyle()},
        };
    }
    facts.append({"cmbFileName", "QComboBox", "layoutOrder", row});
    return facts;
}

// Covers the file name, the open mode and the row of links below them. The caller gives just the
// middle caption of lblOpen, since the first and third are fixed here. The group is expected
// directly in scrollAreaWidgetContents, the page content that writerPages describes.
QVector<Fact> fileNameAndModeGroup(const QString& group, const QString& secondOpenCaption)
{
    // Link numbers count within one label: lblOpen uses 1 to 3, and lblDownload starts again at 1.
    // Whoever handles a click has to know which label it came from.
    return {
        {group, "QGroupBox", "title", "Filename"},
        {group, "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label", "QLabel", "text", "FileName:"},
        {"label", "QLabel", "layoutName", "layFileName"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", group},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label_7", "QLabel", "text", "File Open Mode:"},
        {"cmbDatabaseMode", "QComboBox", "items", writingModes()},
        {"cmbDatabaseMode", "QComboBox", "minimumWidth", 200},
        {"cmbDatabaseMode", "QComboBox", "editable", false},
        {"wWeb", "QWidget", "parent", group},
        {"lblOpen", "QLabel", "parent", "wWeb"},
        {"lblOpen", "QLabel", "text",
         "<html>" + linkCaption(1, "Open File") + " - " + linkCaption(2, secondOpenCaption) +
             " - " + linkCaption(3, "Open Directory")},
        {"lblOpen", "QLabel", "layoutOrder", QStringList{"<spacer>", "lblOpen", "lblDownload"}},
        {"lblDownload", "QLabel", "parent", "wWeb"},
        {"lblDownload", "QLabel", "text", "<html>- " + linkCaption(1, "Download File")},
    };
}

// The one parent holds for the label, the field and the button alike. A form that nests one of
// them elsewhere needs that fact removed with without and its own fact added.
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

// The caption has a space at each end, and both are compared. The spacer comes before the button
// in layWeb, so a button moved to the front of the row would not match.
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

// Uses the object names label_5 and label_6, which outputFormatCombos also uses with other texts.
// The two tables contradict each other if they are joined for one form.
QVector<Fact> bufferSizeRow()
{
    return {
        {"label_5", "QLabel", "text", "Minimum Input Buffer Size:"},
        {"sbBufferSize", "QSpinBox", "minimumWidth", 60},
        {"sbBufferSize", "QSpinBox", "minimum", 1},
        {"sbBufferSize", "QSpinBox", "maximum", 999},
        {"sbBufferSize", "QSpinBox", "value", 1},
        // "MB" is a label of its own, not a suffix.
        {"sbBufferSize", "QSpinBox", "suffix", ""},
        {"label_6", "QLabel", "text", "MB"},
    };
}

// Both boxes share one parent but start differently: the name collision check is ticked, creating
// the directory is not. The start states are fixed here, and the caller chooses only texts and
// parent.
QVector<Fact> writerCheckBoxes(const QString& collisionText, const QString& createDirText,
                               const QString& parent)
{
    return {
        {"cbCheckNameCollision", "QCheckBox", "text", collisionText},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", parent},
        {"cbCreateDir", "QCheckBox", "text", createDirText},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCreateDir", "QCheckBox", "parent", parent},
    };
}

// Expects the choice of all columns to be ticked at the start and the other not. The list button
// carries three dots as its caption and gets no style fact, unlike the column selectors of the
// other groups.
QVector<Fact> columnSelection(const QString& group)
{
    return {
        {group, "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessAllColumns", "QRadioButton", "parent", group},
        {"rbProcessAllColumns", "QRadioButton", "layoutName", "layColumnSelection"},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"rbProcessSelectedColumns", "QRadioButton", "checked", false},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "parent", group},
    };
}

// page is the widget the area must be a child of.
QVector<Fact> scrollArea(const QString& name, const QString& page, bool horizontalBarOff)
{
    QVector<Fact> facts{
        {name, "QScrollArea", "parent", page},
        {name, "QScrollArea", "frameShape", "NoFrame"},
        {name, "QScrollArea", "widgetResizable", true},
    };
    // With horizontalBarOff false the policy is left out of the table, which means it goes
    // unchecked, not that another policy is expected.
    if (horizontalBarOff)
        facts.append({name, "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"});
    return facts;
}

// kind goes into the title and both radio texts. With XML they read "XML file splitting", "Create
// one XML File (do not split)" and "Split into several XML files based on the variable:"; the
// capital letter in File occurs in the second alone.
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
        {"pbSplitVariable", "QPushButton", "styleSheet", columnSelectorStyle()},
        {"pbSplitVariable", "QPushButton", "parent", group},
    };
}

// Expects a grid of three columns: label, file field and Browse button in row 0, the extract
// choice in row 1 and the check box in row 2. form serves as both the object name and the expected
// window title.
QVector<Fact> decoderRows(const QString& form, const QStringList& extract)
{
    // Short names keep the table readable; policy takes the horizontal policy first and the
    // vertical one second.
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    const QSizePolicy::Policy P = QSizePolicy::Preferred;
    using FormHarness::policy;
    // A cell reads row, column, row span, column span. So 1,1,1,2 puts the combo in row 1 over
    // columns 1 and 2, below the field and the button, and 2,0,1,3 lets the check box fill the
    // whole width.
    return {
        {form, "QWidget", "windowTitle", form},
        {"label", "QLabel", "text", "File:"},
        {"label", "QLabel", "sizePolicy", policy(F, P)},
        {"label", "QLabel", "cell", "0,0,1,1"},
        {"leFile", "QLineEdit", "text", ""},
        {"leFile", "QLineEdit", "sizePolicy", policy(QSizePolicy::MinimumExpanding, F)},
        {"leFile", "QLineEdit", "cell", "0,1,1,1"},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "sizePolicy", policy(F, F)},
        // The telecom file row leaves the button without a maximum width.
        {"pbBrowse", "QPushButton", "maximumWidth", QWIDGETSIZE_MAX},
        {"pbBrowse", "QPushButton", "cell", "0,2,1,1"},
        {"label_2", "QLabel", "text", "Extract:"},
        {"label_2", "QLabel", "sizePolicy", policy(F, P)},
        {"label_2", "QLabel", "cell", "1,0,1,1"},
        {"cmbExtract", "QComboBox", "items", extract},
        {"cmbExtract", "QComboBox", "currentIndex", 0},
        {"cmbExtract", "QComboBox", "editable", false},
        {"cmbExtract", "QComboBox", "cell", "1,1,1,2"},
        {"cbDisplayfiles", "QCheckBox", "text", "Display filenames in log window"},
        {"cbDisplayfiles", "QCheckBox", "checked", false},
        {"cbDisplayfiles", "QCheckBox", "cell", "2,0,1,3"},
    };
}

namespace {

// The first row of a date group: its label and a column selector button that spans
// buttonColumns columns.
QVector<Fact> columnsRow(const QString& group, const QString& title, const QString& label,
                         const QString& text, const QString& button, int buttonColumns)
{
    // Only the span of the button varies: 2 gives the cell 0,1,1,2, which covers columns 1 and 2,
    // and 1 gives 0,1,1,1.
    return {
        {group, "QGroupBox", "title", title},
        {label, "QLabel", "text", text},
        {label, "QLabel", "cell", "0,0,1,1"},
        {button, "QPushButton", "text", ""},
        {button, "QPushButton", "styleSheet", columnSelectorStyle()},
        {button, "QPushButton", "parent", group},
        {button, "QPushButton", "cell", QStringLiteral("0,1,1,%1").arg(buttonColumns)},
    };
}

} // namespace

// The names of the widgets come from the caller, so a form with several such groups can use this
// once for each.
QVector<Fact> stringDateGroup(const StringDates& g)
{
    // The selector spans two columns because row 1 below it holds two widgets there, the format
    // combo in column 1 and the free format field in column 2.
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 2) +
           QVector<Fact>{
               {g.formatLabel, "QLabel", "text", g.formatText},
               {g.formatLabel, "QLabel", "cell", "1,0,1,1"},
               {g.combo, "QComboBox", "items", dateFormats()},
               {g.combo, "QComboBox", "currentIndex", 0},
               {g.combo, "QComboBox", "editable", false},
               {g.combo, "QComboBox", "parent", g.group},
               {g.combo, "QComboBox", "cell", "1,1,1,1"},
               {g.lineEdit, "QLineEdit", "text", ""},
               {g.lineEdit, "QLineEdit", "parent", g.group},
               {g.lineEdit, "QLineEdit", "cell", "1,2,1,1"},
           };
}

// Here the selector spans one column. The combo and the reference time field get a layout order
// instead of a cell, as each is expected in a row of its own, with a spacer or the note after it.
QVector<Fact> elapsedTimeGroup(const ElapsedTimes& g)
{
    // This is the text expected in the label that g.note names. The two spaces at its end are part
    // of the comparison.
    const QString note = QStringLiteral("(Format is \"yyyyMMdd hh:mm:ss\")  ");
    return columnsRow(g.group, g.title, g.columnsLabel, g.columnsText, g.button, 1) +
           QVector<Fact>{
               {g.unitLabel, "QLabel", "text", "Elapsed Time Unit:"},
               {g.unitLabel, "QLabel", "cell", "1,0,1,1"},
               {g.unitLabel, "QLabel", "sizePolicy",
                FormHarness::policy(QSizePolicy::Fixed, QSizePolicy::Preferred)},
               {g.combo, "QComboBox", "items", elapsedUnits()},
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

// Describes the frame the other writer tables hang on: fileNameAndModeGroup expects its group in
// scrollAreaWidgetContents, and levelPage expects its widgets in tab_2. A third tab or another
// page name makes these facts fail.
QVector<Fact> writerPages()
{
    return {
        {"tabWidget", "QTabWidget", "tabs", QStringList{"Standard Parameters", "Level 1"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"scrollArea", "QScrollArea", "parent", "tab"},
        {"scrollArea", "QScrollArea", "minimumWidth", 500},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
    };
}

// nullComboWidth is the minimum width of both null combos; the float and NaN combos are fixed at
// 80.
QVector<Fact> outputFormatCombos(int nullComboWidth)
{
    // The doubled ampersand in the cbAlways text is how Qt writes a literal one, since a single
    // one would mark a shortcut key. The text property returns it doubled, so it must stay doubled
    // here.
    return {
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"label_8", "QLabel", "text", "For \"Null\" cells of String Meta-Type:"},
        {"cmbNullString", "QComboBox", "items", nullOutput()},
        {"cmbNullString", "QComboBox", "minimumWidth", nullComboWidth},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "minimumWidth", 80},
        {"label_9", "QLabel", "text", "For \"Null\" cells of Key/Float Meta-Type:"},
        {"cmbNullNumber", "QComboBox", "items", numericNullOutput()},
        {"cmbNullNumber", "QComboBox", "minimumWidth", nullComboWidth},
        {"label_5", "QLabel", "text", "For \"NaN, Inf, -Inf\" cells :"},
        {"cmbNaN", "QComboBox", "items", nanOutput()},
        {"cmbNaN", "QComboBox", "minimumWidth", 80},
        {"cbAlways", "QCheckBox", "text",
         "Always write prefix && suffix, even if file content is empty"},
        {"cbAlways", "QCheckBox", "checked", false},
        {"cbAlways", "QCheckBox", "parent", "groupBox"},
    };
}

// Covers the second tab: a prefix row, a row for adding and deleting items, the table with its two
// narrow move buttons, and a suffix row. repeatText is the one text that differs between callers.
QVector<Fact> levelPage(const QString& repeatText)
{
    // Fetched once for the prefix and the suffix button, which share the selector style.
    const QString style = columnSelectorStyle();
    return {
        {"label_2", "QLabel", "text", "Free Text Prefix:"},
        {"label_2", "QLabel", "minimumHeight", 10},
        {"label_2", "QLabel", "parent", "tab_2"},
        {"label_2", "QLabel", "layoutOrder", QStringList{"label_2", "pbPrefix", "pbAddLevel"}},
        {"pbPrefix", "QPushButton", "text", ""},
        {"pbPrefix", "QPushButton", "styleSheet", style},
        {"pbAddLevel", "QPushButton", "text", "Add New Level"},
        {"label_4", "QLabel", "text", repeatText},
        {"pbAdd", "QPushButton", "text", "Add Item"},
        {"pbDelete", "QPushButton", "text", "Delete Item"},
        {"pbUp", "QPushButton", "text", ""},
        {"pbUp", "QPushButton", "maximumWidth", 25},
        {"tableView", "QTableView", "parent", "tab_2"},
        {"pbDown", "QPushButton", "text", ""},
        {"pbDown", "QPushButton", "maximumWidth", 25},
        {"label_3", "QLabel", "text", "Free Text Suffix:"},
        {"label_3", "QLabel", "layoutOrder", QStringList{"label_3", "pbSuffix"}},
        {"pbSuffix", "QPushButton", "text", ""},
        {"pbSuffix", "QPushButton", "styleSheet", style},
    };
}

// verb starts both radio texts: Write gives "Write all rows" and "Write only the rows where".
// allColumns is how many columns the first radio button spans; the second row uses columns 0 to 3,
// so 4 covers it completely.
QVector<Fact> rowSelection(const RowSelection& g)
{
    return {
        {g.group, "QGroupBox", "title", g.title},
        {"rbWriteAllRows", "QRadioButton", "text", g.verb + " all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteAllRows", "QRadioButton", "parent", g.group},
        {"rbWriteAllRows", "QRadioButton", "layoutName", "layRowSelection"},
        {"rbWriteAllRows", "QRadioButton", "cell", QStringLiteral("0,0,1,%1").arg(g.allColumns)},
        {"rbWriteSelectedRows", "QRadioButton", "text", g.verb + " only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"rbWriteSelectedRows", "QRadioButton", "cell", "1,0,1,1"},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", columnSelectorStyle()},
        {"pbTestVar", "QPushButton", "cell", "1,1,1,1"},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"lblEqualTo", "QLabel", "cell", "1,2,1,1"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", g.group},
        {"leEqualValue", "QLineEdit", "cell", "1,3,1,1"},
    };
}

// Uses the group name groupBox_4, as errorManagement does with another title, so the two tables
// cannot describe the same form. The cells agree with those in rowSelectionShapes; change them
// together.
QVector<Fact> writerRowSelection()
{
    return rowSelection({"groupBox_4", "Row Selection", "Write", 4});
}

// Login and password stand side by side in one row of four columns. ticked and enabled are read
// only when checkBox is set.
QVector<Fact> authentification(const Authentification& g)
{
    // The check box takes row 0 when there is one and pushes the fields down: the login field is
    // then expected at 1,1,1,1, otherwise at 0,1,1,1.
    const QString row = g.checkBox ? QStringLiteral("1") : QStringLiteral("0");
    QVector<Fact> facts{{g.group, "QGroupBox", "title", "Authentification"}};
    if (g.checkBox)
        facts += {
            {"cbRequiresLogin", "QCheckBox", "text", "Server requires login/password"},
            {"cbRequiresLogin", "QCheckBox", "checked", g.ticked},
            {"cbRequiresLogin", "QCheckBox", "enabled", g.enabled},
            {"cbRequiresLogin", "QCheckBox", "parent", g.group},
            {"cbRequiresLogin", "QCheckBox", "cell", "0,0,1,4"},
        };
    // The password field must have the Password echo mode from set-up on, while the login shows
    // its text normally.
    facts += {
        {g.loginLabel, "QLabel", "text", "Login"},
        {g.loginLabel, "QLabel", "cell", row + ",0,1,1"},
        {"leLogin", "QLineEdit", "text", ""},
        {"leLogin", "QLineEdit", "echoMode", "Normal"},
        {"leLogin", "QLineEdit", "parent", g.group},
        {"leLogin", "QLineEdit", "layoutName", "layAuthentification"},
        {"leLogin", "QLineEdit", "cell", row + ",1,1,1"},
        {g.passwordLabel, "QLabel", "text", "Password"},
        {g.passwordLabel, "QLabel", "cell", row + ",2,1,1"},
        {"lePassword", "QLineEdit", "text", ""},
        {"lePassword", "QLineEdit", "echoMode", "Password"},
        {"lePassword", "QLineEdit", "cell", row + ",3,1,1"},
    };
    return facts;
}

namespace {

// One row of the Throttling group: label, field with its range and start, unit label.
QVector<Fact> throttlingRow(int row, const QString& label, const QString& text,
                            const QString& field, const char* fieldClass, double minimum,
                            double maximum, const QString& unitLabel, const QString& unit)
{
    // The three widgets stand in columns 0, 1 and 2 of the same row. The start value is taken from
    // minimum, so a field that starts above its lower limit does not fit this helper.
    const QString r = QString::number(row);
    return {
        {label, "QLabel", "text", text},           {label, "QLabel", "cell", r + ",0,1,1"},
        {field, fieldClass, "cell", r + ",1,1,1"}, {field, fieldClass, "minimum", minimum},
        {field, fieldClass, "maximum", maximum},   {field, fieldClass, "value", minimum},
        {unitLabel, "QLabel", "text", unit},       {unitLabel, "QLabel", "cell", r + ",2,1,1"},
    };
}

} // namespace

// Rows are numbered as they are added, so leaving out an optional one moves the rest up. Without
// both optional rows the header is in row 0 and the wait field in row 1; with both they are in
// rows 2 and 3. labels must name the labels from top to bottom, caption before unit: 7 names at
// least, and 13 with every optional row and both time-outs.
QVector<Fact> throttling(const Throttling& g)
{
    const QString group = QStringLiteral("groupBox_3");
    QVector<Fact> facts{
        {group, "QGroupBox", "title", "Throttling"},
        {"sbWaitBeforeReConnection", "QSpinBox", "parent", group},
        {"sbWaitBeforeReConnection", "QSpinBox", "layoutName", "layThrottling"},
    };
    // row counts grid rows and label counts the names used up; they differ because most rows take
    // two names and the header takes one.
    int row = 0;
    int label = 0;
    // The next label name; a missing one names the fault in the failing fact.
    auto next = [&]() {
        // A name is used up by each call. When the list is too short, the counter is raised first,
        // so with 7 names given the next call yields "(label 8 not given)", a number counted from
        // 1. Names left over at the end are not noticed.
        return label < g.labels.size() ? g.labels.at(label++)
                                       : QStringLiteral("(label %1 not given)").arg(++label);
    };
    // An empty unit means the form has no throughput row, so neither a grid row nor a label name
    // is used up for it.
    if (!g.throughputUnit.isEmpty()) {
        // The caption name is fetched in a statement of its own because C++ does not fix the order
        // in which arguments are evaluated. With both next calls inside the one call, caption and
        // unit could swap names.
        const QString l = next();
        facts += throttlingRow(row++, l, "Max Throughput (no limit=0):", "dsbMaxTroughput",
                               "QDoubleSpinBox", 0.0, 1e9, next(), g.throughputUnit);
        // These hold for the double spin box alone, so they are added beside the common row facts.
        facts += {
            {"dsbMaxTroughput", "QDoubleSpinBox", "decimals", 2},
            {"dsbMaxTroughput", "QDoubleSpinBox", "singleStep", 1.0},
            {"dsbMaxTroughput", "QDoubleSpinBox", "maximumWidth", 150},
        };
    }
    // An empty text leaves this row out in the same way. The limit of 999999999 still fits a
    // 32-bit int, as a QSpinBox needs.
    if (!g.disconnectText.isEmpty()) {
        const QString l = next();
        facts += throttlingRow(row++, l, g.disconnectText, "sbIntervalDisconnect", "QSpinBox", 0,
                               999999999, next(), "emails");
    }
    // The header takes a single name, as it has no field or unit, and spans all three columns.
    const QString header = next();
    facts += {
        {header, "QLabel", "text", g.header},
        {header, "QLabel", "cell", QStringLiteral("%1,0,1,3").arg(row++)},
    };
    // From here on the rows are expected in every form. l is reused for each caption and must be
    // fetched anew before each row, or two rows would expect the same label.
    QString l = next();
    facts += throttlingRow(row++, l, "  o Time-Interval between each connection-attempt is:",
                           "sbWaitBeforeReConnection", "QSpinBox", g.waitMinimum, 999, next(),
                           "seconds");
    l = next();
    facts += throttlingRow(row++, l, "  o Maximum Number of attempts to re-connect", "sbNMaxRetry",
                           "QSpinBox", 0, 99, next(), "re-try");
    // Either two fields, for reading and writing, or one for the server; all have the same limits.
    // The choice decides whether four or two more names are needed.
    if (g.twoTimeOuts) {
        l = next();
        facts += throttlingRow(row++, l, "TCP/IP network read time-out", "sbTimeOutRead",
                               "QSpinBox", 500, 60000, next(), "milliseconds");
        l = next();
        facts += throttlingRow(row++, l, "TCP/IP network write time-out", "sbTimeOutWrite",
                               "QSpinBox", 500, 60000, next(), "milliseconds");
    } else {
        l = next();
        facts += throttlingRow(row++, l, "TCP/IP network server time-out", "sbTimeOut", "QSpinBox",
                               500, 60000, next(), "milliseconds");
    }
    return facts;
}

// Repeats the limits and conditions of throttling for the checks that try out the ranges. A limit
// or an optional row changed in one must be changed in the other, or the two checks expect
// different things of the same field.
QVector<FormHarness::SpinRange> throttlingRanges(const Throttling& g)
{
    QVector<FormHarness::SpinRange> ranges;
    if (!g.throughputUnit.isEmpty())
        ranges.append({"dsbMaxTroughput", 0, 1e9});
    if (!g.disconnectText.isEmpty())
        ranges.append({"sbIntervalDisconnect", 0, 999999999});
    // The cast is needed because a braced list accepts a constant such as 999 as a double but
    // rejects an int variable as narrowing.
    ranges.append({"sbWaitBeforeReConnection", double(g.waitMinimum), 999});
    ranges.append({"sbNMaxRetry", 0, 99});
    if (g.twoTimeOuts) {
        ranges.append({"sbTimeOutRead", 500, 60000});
        ranges.append({"sbTimeOutWrite", 500, 60000});
    } else {
        ranges.append({"sbTimeOut", 500, 60000});
    }
    return ranges;
}

// The two radio buttons are expected in opposite states, so abortSelected decides both and exactly
// one is ticked.
QVector<Fact> errorManagement(const ErrorManagement& g)
{
    const QString group = QStringLiteral("groupBox_4");
    // The continue button stands beside Abort at 1,1,1,1, or below it at 2,0,1,1 when
    // continueBelow is set; the situation text above spans both columns.
    return {
        {group, "QGroupBox", "title", "Error Management"},
        {g.label, "QLabel", "text", g.situation},
        {g.label, "QLabel", "cell", "0,0,1,2"},
        {g.label, "QLabel", "layoutName", "layErrorManagement"},
        {"rbAbort", "QRadioButton", "text", "Abort Graph Execution"},
        {"rbAbort", "QRadioButton", "checked", g.abortSelected},
        {"rbAbort", "QRadioButton", "parent", group},
        {"rbAbort", "QRadioButton", "cell", "1,0,1,1"},
        {g.continueRadio, "QRadioButton", "text", g.continueText},
        {g.continueRadio, "QRadioButton", "checked", !g.abortSelected},
        {g.continueRadio, "QRadioButton", "parent", group},
        {g.continueRadio, "QRadioButton", "cell", g.continueBelow ? "2,0,1,1" : "1,1,1,1"},
    };
}

// ---- Shapes of the XML and JSON writers

using FormHarness::Shape;

// Lists the object names row by row, and the index of an entry is its grid row. With detection and
// a maxLabel there are seven rows, with neither just three. arcSelection relies on the form of the
// entries: two names are a label and its field, one name is the self-loop check box.
QVector<QStringList> arcSelectionRows(const ArcSelection& v)
{
    QVector<QStringList> r{QStringList{"label_5", "pbA"}};
    // Each detection row goes right after the column it belongs to, so label_6 moves from row 1 to
    // row 2 when detection is on.
    if (v.detection)
        r.append(QStringList{"label_12", "pbAInNet"});
    r.append(QStringList{"label_6", "pbB"});
    if (v.detection)
        r.append(QStringList{"label_13", "pbBInNet"});
    r.append(QStringList{"label_7", "pbWeight"});
    if (!v.maxLabel.isEmpty())
        r.append(QStringList{v.maxLabel, "sbMaxNodeIdx"});
    if (v.detection)
        r.append(QStringList{"cbSelfLoop"});
    return r;
}

// Takes the rows from arcSelectionRows and turns each into facts by its length and by the name of
// its field. Another single widget, or another kind of field, needs its own branch here.
QVector<Fact> arcSelection(const ArcSelection& v)
{
    const QString labelA = QStringLiteral("Column with %1 A:").arg(v.idCase);
    const QString labelB = QStringLiteral("Column with %1 B:").arg(v.idCase);
    // Keyed by label name, so a caption does not depend on its row. With an empty maxLabel the
    // last entry is never looked up, since arcSelectionRows then leaves that row out.
    const QMap<QString, QString> labels{
        {"label_5", labelA},
        {"label_12", "Detect A community? Y/N"},
        {"label_6", labelB},
        {"label_13", "Detect B community? Y/N"},
        {"label_7", "Weight of connection A<->B:"},
        {v.maxLabel, "Maximum value for a node ID:"},
    };
    QVector<Fact> f{
        {"groupBox", "QGroupBox", "title", v.title},
        {"groupBox", "QGroupBox", "parent", v.parent},
    };
    // Collects the names of all rows in grid order for the layout order fact at the end.
    QStringList order;
    const QVector<QStringList> all = arcSelectionRows(v);
    for (int row = 0; row < all.size(); ++row) {
        const QStringList& names = all[row];
        order += names;
        // The row index becomes the first number of the cell, so row 2 gives 2,0,1,1 here and
        // 2,1,1,1 for the field beside it.
        const QString first = QStringLiteral("%1,0,1,1").arg(row);
        // A row of one name is the check box; reading names[1] for it would go past the end of the
        // list.
        if (names.size() == 1) {
            f.append({"cbSelfLoop", "QCheckBox", "text", "Allow self-loop arcs"});
            f.append({"cbSelfLoop", "QCheckBox", "checked", false});
            f.append({"cbSelfLoop", "QCheckBox", "enabled", true});
            f.append({"cbSelfLoop", "QCheckBox", "cell", first});
            continue;
        }
        const QString second = QStringLiteral("%1,1,1,1").arg(row);
        f.append({names[0], "QLabel", "text", labels.value(names[0])});
        f.append({names[0], "QLabel", "cell", first});
        // The node limit is the one field that is not a button. Its range runs from the smallest
        // to the largest number of nine digits, and it starts at the smallest.
        if (names[1] == QLatin1String("sbMaxNodeIdx")) {
            f.append({"sbMaxNodeIdx", "QSpinBox", "minimum", 100000000});
            f.append({"sbMaxNodeIdx", "QSpinBox", "maximum", 999999999});
            f.append({"sbMaxNodeIdx", "QSpinBox", "singleStep", 1});
            f.append({"sbMaxNodeIdx", "QSpinBox", "value", 100000000});
            f.append({"sbMaxNodeIdx", "QSpinBox", "cell", second});
            continue;
        }
        // Every other second name is a column selector: no caption, the common style, and a width
        // that may grow while the height stays fixed.
        f.append({names[1], "QPushButton", "text", QString()});
        f.append({names[1], "QPushButton", "styleSheet", columnSelectorStyle()});
        f.append({names[1], "QPushButton", "sizePolicy",
                  FormHarness::policy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed)});
        f.append({names[1], "QPushButton", "flat", false});
        f.append({names[1], "QPushButton", "cell", second});
    }
    // The order can be added only after the loop, when it holds every row. It hangs on label_5
    // because that label is in the table in every variant.
    f.append({"label_5", "QLabel", "layoutName", "gridLayout"});
    f.append({"label_5", "QLabel", "layoutOrder", order});
    return f;
}

// For the group itself, layout describes the spacing inside it and grid its own place on the page.
// Inside, the open mode combo spans the columns of field and button, and wWeb spans all three. The
// names match fileNameAndModeGroup.
QVector<Shape> fileNameAndModeShapes(const QString& group, int topMargin)
{
    return {
        {group, "layout", QStringLiteral("vspacing=3 top=%1 bottom=3").arg(topMargin)},
        {group, "grid", "0,0,1,2"},
        {"label", "grid", "0,0,1,1"},
        {"leFilename", "grid", "0,1,1,1"},
        {"pbBrowse", "grid", "0,2,1,1"},
        {"label_7", "grid", "1,0,1,1"},
        {"cmbDatabaseMode", "grid", "1,1,1,2"},
        {"wWeb", "grid", "2,0,1,3"},
        {"wWeb", "layout", "vspacing=6 top=0 bottom=0"},
        {"label", "policy", "Fixed Preferred 0 0"},
        {"label_7", "policy", "Fixed Preferred 0 0"},
    };
}

// Fits the group of writerRowSelection, whose name and cells are fixed here. A rowSelection table
// with another group name or span needs shapes of its own.
QVector<Shape> rowSelectionShapes()
{
    return {
        {"groupBox_4", "layout", "vspacing=2 top=3 bottom=3"},
        {"rbWriteAllRows", "grid", "0,0,1,4"},
        {"rbWriteSelectedRows", "grid", "1,0,1,1"},
        {"pbTestVar", "grid", "1,1,1,1"},
        {"lblEqualTo", "grid", "1,2,1,1"},
        {"leEqualValue", "grid", "1,3,1,1"},
    };
}

// The four combos fill two rows of two label and field pairs. A firstRow of 1 puts label_8 at
// 1,0,1,1 and label_9 at 2,0,1,1. What stands above firstRow, and where cbAlways goes, is left to
// the caller.
QVector<Shape> outputFormatComboShapes(int firstRow)
{
    const QString first = QString::number(firstRow);
    const QString second = QString::number(firstRow + 1);
    return {
        {"groupBox", "layout", "vspacing=3 top=3 bottom=3"},
        {"label_8", "grid", first + ",0,1,1"},
        {"cmbNullString", "grid", first + ",1,1,1"},
        {"label_6", "grid", first + ",2,1,1"},
        {"cbFloatToString", "grid", first + ",3,1,1"},
        {"label_9", "grid", second + ",0,1,1"},
        {"cmbNullNumber", "grid", second + ",1,1,1"},
        {"label_5", "grid", second + ",2,1,1"},
        {"cmbNaN", "grid", second + ",3,1,1"},
        {"label_6", "policy", "Fixed Preferred 0 0"},
    };
}

// The prefix in front of a name means the layout that holds that widget, so in:label_2 places the
// whole prefix row. The table spans rows 2 and 3 in column 1, beside pbUp in row 2 and pbDown in
// row 3, and both buttons may grow in height to share its side.
QVector<Shape> levelPageShapes()
{
    return {
        {"tab_2", "layout", "vspacing=3 top=3 bottom=0"},
        {"in:label_2", "grid", "0,0,1,2"},
        {"in:label_4", "grid", "1,0,1,2"},
        {"pbUp", "grid", "2,0,1,1"},
        {"tableView", "grid", "2,1,2,1"},
        {"pbDown", "grid", "3,0,1,1"},
        {"in:pbSuffix", "grid", "4,0,1,2"},
        {"pbPrefix", "policy", "Expanding Fixed 0 0"},
        {"pbSuffix", "policy", "Expanding Fixed 0 0"},
        {"pbUp", "policy", "Preferred Expanding 0 0"},
        {"pbDown", "policy", "Preferred Expanding 0 0"},
        {"tableView", "policy", "Expanding Expanding 0 0"},
    };
}

// Places the groups common to the writers in rows 2 and 3 and the closing spacer in row 5. Row 0
// belongs to the file group of fileNameAndModeShapes; rows 1 and 4 are not described here, so a
// form that uses them adds its own shapes.
QVector<Shape> writerPageShapes(const QString& form)
{
    return {
        {form, "layout", "vspacing=6 top=0 bottom=0"},
        {"tab", "layout", "vspacing=6 top=0 bottom=0"},
        {"scrollAreaWidgetContents", "layout", "vspacing=3 top=3 bottom=0"},
        {"scrollAreaWidgetContents", "lastItem", "vspacer@5,0,1,2"},
        {"groupBox_4", "grid", "2,0,1,2"},
        {"groupBox", "grid", "3,0,1,2"},
    };
}

// Joins the shapes of both tabs for one writer. fileGroupTopMargin goes to the file group alone,
// and firstComboRow is the row in groupBox where the combos begin. A writer that differs in one
// part can add up the single functions instead.
QVector<Shape> writerShapes(const QString& form, const QString& fileGroup, int fileGroupTopMargin,
                            int firstComboRow)
{
    return writerPageShapes(form) + fileNameAndModeShapes(fileGroup, fileGroupTopMargin) +
           rowSelectionShapes() + outputFormatComboShapes(firstComboRow) + levelPageShapes();
}

} // namespace SharedFacts

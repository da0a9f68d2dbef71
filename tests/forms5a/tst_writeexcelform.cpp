// The spreadsheet writer's panel: its widgets and texts, link captions, radio
// sets, the disabled null-value row, start state and translation step.
#include "formharness.h"
#include "formprobe.h"
#include "ui_interface_actionwriteexcel.h"
#include "writerlists.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using FormHarness::Fact;
using namespace WriterLists;

namespace {

// The order is the combo's index order, because facts_data() and translationStepRunTwice() compare
// the whole list with the items. A mode added to the form must be added here at the same position.
QStringList excelModes()
{
    return {QStringLiteral("Create a new Excel File (or overwrite an existing file)"),
            QStringLiteral("Update an existing File by adding a new Sheet"),
            QStringLiteral("Update an existing File by changing an existing Sheet"),
            QStringLiteral("Copy and update the duplicate by adding a new Sheet"),
            QStringLiteral("Copy and update the duplicate by changing an existing Sheet")};
}

} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase() first, and
// calls a slot ending in _data to fill the table for the slot of the same name. Slots that only
// read share m_built; those that click, type or select build a panel of their own, so that no
// change leaks into later checks such as startState(). A new slot that alters widgets should do
// the same.
class TestWriteExcelForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facts_data();
    void facts();
    void gridPositions_data();
    void gridPositions();
    void sizePolicies_data();
    void sizePolicies();
    void layouts_data();
    void layouts();
    void linkLabelRow();
    void linkTargets_data();
    void linkTargets();
    void clickedCaptions();
    void radioSets();
    void modeChoiceChangesNothing();
    void nullValueRowTakesNoInput();
    void startState();
    void translationStepRunTwice();
    void rowSelectionSharedWithXmlWriter();

private:
    // Filled once by initTestCase() and shared by the reading slots. Treat it as read-only:
    // startState() checks ticks and combo choices on this same form after many other slots have
    // run.
    FormHarness::Built m_built;
};

// When a check fails here, QtTest skips the remaining test functions. That is why the other slots
// use m_built.form without testing it for null.
void TestWriteExcelForm::initTestCase()
{
    m_built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(m_built.panel);
    QVERIFY(m_built.form);
}

// The columns must exist before rows are added, so addFactColumns() comes first. Texts are
// compared literally, including line breaks and quotes, so a caption changed in the form needs the
// same change here. Empty lists are written as QStringList() so that the value still has the list
// type. Checked states given here must also agree with the list of ticked boxes in startState().
void TestWriteExcelForm::facts_data()
{
    FormHarness::addFactColumns();
    const QString style = columnSelectorStyle();
    FormHarness::addFacts({
        {"Interface_ActionWriteExcel", "", "windowTitle", "Interface_ActionWriteExcel"},
        {"Interface_ActionWriteExcel", "", "minimumWidth", 480},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_3"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_2", "QScrollArea", "widgetResizable", true},
        // Page 0.
        {"label_2", "QLabel", "text", "Mode:"},
        {"cmbMode", "QComboBox", "items", excelModes()},
        {"cbIgnoreError", "QCheckBox", "text",
         "Ignore error if the source File and/or the source Sheet does not exists"},
        {"cbIgnoreError", "QCheckBox", "checked", false},
        {"widgetDestination", "QWidget", "parent", "scrollAreaWidgetContents"},
        {"labelFilenameSource", "QLabel", "text", "FileName Source:"},
        {"leFilenameSource", "QLineEdit", "text", ""},
        {"leFilenameSource", "QLineEdit", "parent", "widgetDestination"},
        {"pbBrowseSource", "QPushButton", "text", "Browse"},
        {"pbBrowseSource", "QPushButton", "maximumWidth", 100},
        {"labelFilenameDestination", "QLabel", "text", "FileName Destination:"},
        {"leFilenameDestination", "QLineEdit", "text", ""},
        {"pbBrowseDestination", "QPushButton", "text", "Browse"},
        {"pbBrowseDestination", "QPushButton", "maximumWidth", 100},
        {"lblOpen", "QLabel", "text",
         "<html>" + caption(1, "Open File") + " - " + caption(3, "Open Directory")},
        {"lblOpen2", "QLabel", "text",
         "<html>" + caption(1, "Open Source") + " - " + caption(2, "Open Destination") + " - " +
             caption(3, "Source Dir") + " - " + caption(4, "Dest. Dir")},
        {"cbColNameOnFirstLine", "QCheckBox", "text",
         "The first line of the file contains column names"},
        {"cbColNameOnFirstLine", "QCheckBox", "checked", true},
        {"cbColNameOnFirstLine", "QCheckBox", "parent", "wWeb"},
        {"lblDownload", "QLabel", "text", "<html>" + caption(1, "Download File")},
        {"lblDownload", "QLabel", "parent", "wWeb"},
        {"groupBoxRow", "QGroupBox", "title", "Select Row"},
        {"label_7", "QLabel", "text",
         "Overwrite sheet content starting at row:\n"
         "(use \"0\" to append rows at the end of the sheet)"},
        {"leRow", "QLineEdit", "text", ""},
        {"leRow", "QLineEdit", "parent", "groupBoxRow"},
        {"groupBox_3", "QGroupBox", "title", "Select Sheet"},
        {"rbSheetNumber", "QRadioButton", "text", "Sheet number:"},
        {"rbSheetNumber", "QRadioButton", "checked", true},
        {"leSheetNumber", "QLineEdit", "text", ""},
        {"rbSheetName", "QRadioButton", "text", "Sheet with name:"},
        {"rbSheetName", "QRadioButton", "checked", false},
        {"cmbSheetName", "QComboBox", "editable", true},
        {"cmbSheetName", "QComboBox", "items", QStringList()},
        {"groupBox_2", "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"pbColumnSelectionList", "QPushButton", "parent", "groupBox_2"},
        {"groupBox_6", "QGroupBox", "title", "Named Range"},
        {"label_8", "QLabel", "text", "Name of the Range for the new cells:"},
        {"leNamedSelection", "QLineEdit", "text", ""},
        {"cbIncludeTR", "QCheckBox", "text",
         "the named range include the title row with the column names"},
        {"cbIncludeTR", "QCheckBox", "checked", false},
        // Page 1.
        {"cbForceCompute", "QCheckBox", "text",
         "Force MS-Excel to recompute all the cells when opening the .xlsx File."},
        {"cbForceCompute", "QCheckBox", "checked", false},
        {"cbForceCompute", "QCheckBox", "parent", "scrollAreaWidgetContents_2"},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbURLActive", "QCheckBox", "text",
         "Inject HyperLinks for cells such as: URL(\"label\",\"url\") or URL(\"url\")"},
        {"cbCrop", "QCheckBox", "text",
         "Limit all cells to less than 32768 chars (for better Excel compatibility)"},
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"groupBox_4", "QGroupBox", "parent", "scrollAreaWidgetContents_2"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", style},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"cbRunExcel", "QCheckBox", "text",
         "Run the MS-Excel engine to force the recomputation of the content of\n"
         "all formula-based cells in the updated .xslx file (Warning: slow: Do not\n"
         "change unless you know what you are doing)."},
        {"cbRunExcel", "QCheckBox", "checked", false},
        {"cbExcelHack", "QCheckBox", "text",
         "better compatibility for Excel Dates between 1900-01-01 and 1900-03-01\n"
         "(Do not change unless you know what you are doing)"},
        {"cbExcelHack", "QCheckBox", "checked", false},
        // Output File Format group.
        {"groupBox_5", "QGroupBox", "title", "Dates (experimental)"},
        {"groupBox_5", "QGroupBox", "parent", "groupBox"},
        {"label", "QLabel", "text", "Columns containing Dates (Stored as Strings):"},
        {"pbDateColumns", "QPushButton", "text", ""},
        {"pbDateColumns", "QPushButton", "styleSheet", style},
        {"label_4", "QLabel", "text", "Date Format in Brivanto:"},
        {"cbDateFormat", "QComboBox", "items", dateFormats()},
        {"leDateFormat", "QLineEdit", "text", ""},
        {"label_5", "QLabel", "text", "Date Format in Excel:"},
        {"cmbDFExcel", "QComboBox", "maxVisibleItems", 20},
        {"cmbDFExcel", "QComboBox", "items", QStringList()},
        {"groupBox_7", "QGroupBox", "title", "Formula's"},
        {"cbFormula", "QCheckBox", "text",
         "All cells that starts with a '=' character are formula's"},
        {"cbFormula", "QCheckBox", "checked", false},
        {"label_9", "QLabel", "text", "Columns containing formula's:"},
        {"pbFormulaColumns", "QPushButton", "text", ""},
        {"pbFormulaColumns", "QPushButton", "styleSheet", style},
        {"widget_21", "QWidget", "enabled", false},
        {"widget_21", "QWidget", "parent", "groupBox"},
        {"label_3", "QLabel", "text", "String that represents the \"null\" value:"},
        {"leNullVal", "QLineEdit", "minimumWidth", 80},
        {"leNullVal", "QLineEdit", "text", ""},
        {"cbNoNans", "QCheckBox", "text", "replace Nan,Inf,-Inf with empty cell"},
        {"cbNoNans", "QCheckBox", "checked", true},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "parent", "groupBox"},
    });
}

void TestWriteExcelForm::facts()
{
    // verifyFact() gets just the form and takes the current table row by itself. It returns a
    // message instead of failing on its own, because QVERIFY2 leaves only the function it stands
    // in; an empty message means the fact holds.
    const QString error = FormHarness::verifyFact(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// Positions count in the grid of each widget's own parent, so equal numbers can mean different
// places: cbIgnoreError and cmbSheetName are both at "1 1 1 1", one in the page and one in its
// group box. lblOpen sits in a nested row layout, so its "3 0 1 2" is the cell of that row.
void TestWriteExcelForm::gridPositions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("position"); // row column rowspan colspan
    QTest::newRow("mode label") << "label_2"
                                << "0 0 1 1";
    QTest::newRow("mode") << "cmbMode"
                          << "0 1 1 1";
    QTest::newRow("ignore error, second column") << "cbIgnoreError"
                                                 << "1 1 1 1";
    QTest::newRow("file names") << "widgetDestination"
                                << "2 0 1 2";
    QTest::newRow("link labels") << "lblOpen"
                                 << "3 0 1 2";
    QTest::newRow("download row") << "wWeb"
                                  << "4 0 1 2";
    QTest::newRow("select row") << "groupBoxRow"
                                << "5 0 1 2";
    QTest::newRow("select sheet") << "groupBox_3"
                                  << "6 0 1 2";
    QTest::newRow("column selection") << "groupBox_2"
                                      << "7 0 1 2";
    QTest::newRow("named range") << "groupBox_6"
                                 << "8 0 1 2";
    QTest::newRow("source browse") << "pbBrowseSource"
                                   << "0 2 1 1";
    QTest::newRow("destination browse") << "pbBrowseDestination"
                                        << "1 2 1 1";
    QTest::newRow("sheet name") << "cmbSheetName"
                                << "1 1 1 1";
    QTest::newRow("range name, third column") << "leNamedSelection"
                                              << "0 2 1 1";
    QTest::newRow("title row across") << "cbIncludeTR"
                                      << "1 0 1 3";
    QTest::newRow("force compute") << "cbForceCompute"
                                   << "0 0 1 2";
    QTest::newRow("create dir left") << "cbCreateDir"
                                     << "1 0 1 1";
    QTest::newRow("name collision right") << "cbCheckNameCollision"
                                          << "1 1 1 1";
    QTest::newRow("output format") << "groupBox"
                                   << "4 0 1 2";
    QTest::newRow("row selection") << "groupBox_4"
                                   << "5 0 1 2";
    QTest::newRow("run excel") << "cbRunExcel"
                               << "6 0 1 2";
    QTest::newRow("excel hack") << "cbExcelHack"
                                << "7 0 1 2";
    QTest::newRow("date columns label") << "label"
                                        << "0 0 1 3";
    QTest::newRow("date columns") << "pbDateColumns"
                                  << "0 3 1 1";
    QTest::newRow("date format label") << "label_4"
                                       << "1 0 1 2";
    QTest::newRow("date format") << "cbDateFormat"
                                 << "1 2 1 1";
    QTest::newRow("user format") << "leDateFormat"
                                 << "1 3 1 1";
    QTest::newRow("excel date format") << "cmbDFExcel"
                                       << "2 2 1 2";
    QTest::newRow("float cast") << "cbFloatToString"
                                << "4 1 1 1";
}

// gridPosition() returns an empty string when the parent has no grid or the widget is not found in
// it. No expected position is empty, so both cases fail the comparison.
void TestWriteExcelForm::gridPositions()
{
    QFETCH(QString, widget);
    QFETCH(QString, position);
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(FormProbe::gridPosition(w), position);
}

// The 9s are placeholders for the style's own top margin, which layouts() puts in. Real values in
// this column must therefore not contain the digit 9.
void TestWriteExcelForm::layouts_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("layoutName");
    QTest::addColumn<QString>("settings"); // spacing, top margin, bottom margin
    QTest::newRow("form") << "Interface_ActionWriteExcel"
                          << "horizontalLayout_3"
                          << "6 0 0";
    QTest::newRow("standard page grid") << "scrollAreaWidgetContents"
                                        << "gridLayout_3"
                                        << "3 9 9";
    QTest::newRow("advanced page grid") << "scrollAreaWidgetContents_2"
                                        << "gridLayout_7"
                                        << "3 9 9";
    QTest::newRow("download row") << "wWeb"
                                  << "layWeb"
                                  << "6 0 0";
}

void TestWriteExcelForm::layouts()
{
    QFETCH(QString, owner);
    QFETCH(QString, layoutName);
    QFETCH(QString, settings);
    // findChild() searches below the form and cannot return the form itself, so the row whose
    // owner is the form needs its own branch.
    QWidget* w = owner == m_built.form->objectName() ? m_built.form
                                                     : m_built.form->findChild<QWidget*>(owner);
    QVERIFY(w && w->layout());
    QCOMPARE(w->layout()->objectName(), layoutName);
    // Default margins come from the widget style and so vary by platform; the expected value is
    // read from the style at run time.
    const int margin = w->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    // Every 9 is replaced, the top and the bottom margin alike. With a style margin of 11, "3 9 9"
    // becomes "3 11 11", while "6 0 0" stays as it is. replace() edits in place, hence the copy of
    // settings.
    QCOMPARE(FormProbe::layoutSettings(w->layout()),
             QString(settings).replace(QLatin1String("9"), QString::number(margin)));
}

// Checks the two rows item by item, since gridPosition() would give the same cell for every widget
// in a nested layout and say nothing of their order. The counts are checked first so that the
// itemAt() calls stay in range.
void TestWriteExcelForm::linkLabelRow()
{
    // A spacer first, so both labels sit at the right end; the rows without margins.
    auto* row = m_built.form->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_4"));
    QVERIFY(row);
    QCOMPARE(row->count(), 3);
    QVERIFY(row->itemAt(0)->spacerItem());
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("lblOpen"));
    QCOMPARE(row->itemAt(2)->widget()->objectName(), QStringLiteral("lblOpen2"));
    auto* web = m_built.form->findChild<QWidget*>(QStringLiteral("wWeb"))->layout();
    QCOMPARE(web->count(), 3);
    QCOMPARE(web->itemAt(0)->widget()->objectName(), QStringLiteral("cbColNameOnFirstLine"));
    // The spacer lies between check box and download label. Its horizontal expansion keeps the
    // check box at the left end and pushes the label to the right.
    QVERIFY(web->itemAt(1)->spacerItem());
    QCOMPARE(web->itemAt(1)->spacerItem()->sizeHint(), QSize(58, 31));
    QVERIFY(web->itemAt(1)->spacerItem()->expandingDirections() & Qt::Horizontal);
    QCOMPARE(web->itemAt(2)->widget()->objectName(), QStringLiteral("lblDownload"));
    // A default QMargins is zero on all four sides. These containers would otherwise get the
    // style's margins and sit indented against the rows around them.
    for (const char* name : {"widgetDestination", "widget_21"}) {
        QWidget* w = m_built.form->findChild<QWidget*>(QLatin1String(name));
        QVERIFY(w && w->layout());
        QCOMPARE(w->layout()->contentsMargins(), QMargins());
    }
}

// Targets and captions are parallel lists: entry n of one belongs to entry n of the other. The
// numbers match those passed to caption() in facts_data(). lblOpen goes from #1 to #3 because it
// has no second file to open, so the directory link keeps its number in both labels.
void TestWriteExcelForm::linkTargets_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("alignedRight");
    QTest::newRow("open, no #2") << "lblOpen" << QStringList{"#1", "#3"}
                                 << QStringList{"Open File", "Open Directory"} << true;
    QTest::newRow("open source and destination")
        << "lblOpen2" << QStringList{"#1", "#2", "#3", "#4"}
        << QStringList{"Open Source", "Open Destination", "Source Dir", "Dest. Dir"} << true;
    QTest::newRow("download") << "lblDownload" << QStringList{"#1"} << QStringList{"Download File"}
                              << false;
}

void TestWriteExcelForm::linkTargets()
{
    QFETCH(QString, label);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, captions);
    QFETCH(bool, alignedRight);
    auto* l = m_built.form->findChild<QLabel*>(label);
    QVERIFY(l);
    QStringList actualTargets, actualCaptions;
    // Collects into two lists and compares them whole, so a missing, extra or reordered link fails
    // as well as a wrong one.
    for (const FormProbe::Link& link : FormProbe::links(l)) {
        actualTargets << link.target;
        actualCaptions << link.caption;
    }
    QCOMPARE(actualTargets, targets);
    QCOMPARE(actualCaptions, captions);
    // The right-aligned labels must match exactly, vertical flag included. The other branch tests
    // the left flag alone and accepts any vertical alignment.
    if (alignedRight)
        QCOMPARE(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    else
        QVERIFY(l->alignment() & Qt::AlignLeft);
}

// linkTargets() reads the anchors from the text; this slot checks that real clicks reach them and
// that the label reports the same targets through its signal.
void TestWriteExcelForm::clickedCaptions()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.panel);
    // Clicking needs laid-out labels, so the panel is made wide enough for the long link rows,
    // shown, and waited for before the label widths are used.
    built.panel->resize(1600, 900);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* open = built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    auto* open2 = built.form->findChild<QLabel*>(QStringLiteral("lblOpen2"));
    QVERIFY(open && open2);
    // Taken after the panel is shown, so that the later comparison sees effects of the clicks and
    // not of the first layout.
    const QStringList before = FormProbe::describeSubtree(built.form);
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, so the comma inside would split the macro's arguments.
    QCOMPARE(FormProbe::clickedTargets(open), (QStringList{"#1", "#3"}));
    QCOMPARE(FormProbe::clickedTargets(open2), (QStringList{"#1", "#2", "#3", "#4"}));
    // With no other code connected to the links, clicking them must leave every described widget
    // as it was.
    QCOMPARE(FormProbe::describeSubtree(built.form), before);
}

// Checks first that one choice in a set excludes the other, then that the sets do not affect each
// other. Qt makes radio buttons with the same parent exclusive by default, so moving two sets into
// one container could merge them.
void TestWriteExcelForm::radioSets()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.form);
    // The first name in each set is the button that starts unchecked, so the clicks further down
    // move every set away from its default.
    const QVector<QStringList> sets = {
        {"rbSheetName", "rbSheetNumber"},
        {"rbProcessSelectedColumns", "rbProcessAllColumns"},
        {"rbWriteSelectedRows", "rbWriteAllRows"},
    };
    for (const QStringList& set : sets) {
        const QString error = FormHarness::checkExclusive(built.form, set);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    // Puts all three sets in a known state, each on its first button, before the pairs are
    // compared.
    for (const QStringList& set : sets)
        built.form->findChild<QAbstractButton*>(set.first())->click();
    // Ordered pairs are tried, so each set is tested both as the one acting and as the one
    // watched: three sets give 3 x 2 = 6 checks.
    for (const QStringList& first : sets) {
        for (const QStringList& second : sets) {
            if (first == second)
                continue;
            const QString error = FormHarness::checkIndependent(built.form, first, second);
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }
}

// The form by itself does not react to the mode. The descriptions include the hidden and enabled
// states, so showing or disabling another widget on a mode change would be caught here.
void TestWriteExcelForm::modeChoiceChangesNothing()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.form);
    auto* mode = built.form->findChild<QComboBox*>(QStringLiteral("cmbMode"));
    QVERIFY(mode);
    // Everything but the combo itself: no widget is shown, hidden, enabled or disabled.
    auto others = [&built]() {
        QStringList lines;
        for (const QString& line : FormProbe::describeSubtree(built.form)) {
            // Lines start with the object name followed by " ; ". The trailing space in the prefix
            // makes it match this name alone and not a longer one that begins the same way.
            if (!line.startsWith(QLatin1String("cmbMode ")))
                lines << line;
        }
        return lines;
    };
    const QStringList before = others();
    // Without this check, two empty lists would compare equal and the loop would prove nothing.
    QVERIFY(!before.isEmpty());
    // Runs from the last index down because the combo starts at index 0: setting 0 first would be
    // no change and emit no signal. With the five modes the order is 4, 3, 2, 1, 0, and each step
    // is a real change.
    for (int i = mode->count() - 1; i >= 0; --i) {
        mode->setCurrentIndex(i);
        const QStringList after = others();
        QCOMPARE(after, before);
    }
}

// Tries mouse, focus and keyboard in turn on the disabled edit, and then makes sure that the
// disabled state does not reach beyond its row.
void TestWriteExcelForm::nullValueRowTakesNoInput()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.panel);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* tabs = built.form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* edit = built.form->findChild<QLineEdit*>(QStringLiteral("leNullVal"));
    QVERIFY(tabs && edit);
    // The edit lies on the second page. On a hidden page it could not take focus in any case, and
    // the focus check would pass for the wrong reason.
    tabs->setCurrentIndex(1);
    // The form disables the container widget_21; isEnabled() is false here because a child takes
    // over the state of a disabled parent.
    QVERIFY(!edit->isEnabled());
    QTest::mouseClick(edit, Qt::LeftButton);
    // Asks for focus directly as well, since a click that is ignored says nothing about focus set
    // from code or by keyboard.
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("null"));
    QVERIFY(!edit->hasFocus());
    QVERIFY(edit->text().isEmpty());
    // Only that row is disabled.
    QList<QWidget*> widgets = tabs->widget(0)->findChildren<QWidget*>();
    widgets += tabs->widget(1)->findChildren<QWidget*>();
    // findChildren() covers all levels below both pages. The three names skipped are the container
    // and its label and edit; any other widget placed in widget_21 would fail here.
    for (QWidget* w : widgets) {
        if (w == edit || w->objectName() == QLatin1String("label_3") ||
            w->objectName() == QLatin1String("widget_21"))
            continue;
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
}

// Relies on m_built being untouched, so it also reveals an earlier slot that changed the shared
// form.
void TestWriteExcelForm::startState()
{
    const QString error = FormHarness::checkCombosAtFirstItem(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // This is the full list of boxes that start ticked. The loop visits every check box of the
    // form, so a new box is expected to be unticked unless its name is added here.
    const QStringList ticked{"cbColNameOnFirstLine", "cbCheckNameCollision", "cbNoNans"};
    for (QCheckBox* box : m_built.form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), ticked.contains(box->objectName()));
    // No widget of the form has a tool tip; the message names the first one that breaks this.
    for (QWidget* w : m_built.form->findChildren<QWidget*>())
        QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
}

// Uses the generated Ui class directly, without the harness, because retranslateUi() has to be
// called by hand. A translation step that added items instead of setting their texts would make
// the combo lists grow with each call.
void TestWriteExcelForm::translationStepRunTwice()
{
    Ui::Interface_ActionWriteExcel ui;
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), QStringLiteral("Interface_ActionWriteExcel"));
    // This is the size stored in the form. It can be checked here because the widget is neither
    // shown nor placed in a panel that would resize it.
    QCOMPARE(w.size(), QSize(758, 582));
    // setupUi() has already run the translation step once, so these calls are its second and third
    // run. cmbMode must still have five items afterwards, not ten or fifteen.
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    // Pairs each combo with its complete expected list. The two empty lists state that the form
    // gives cmbDFExcel and cmbSheetName no items of its own.
    const QVector<QPair<QComboBox*, QStringList>> lists = {
        {ui.cmbMode, excelModes()},           {ui.cbDateFormat, dateFormats()},
        {ui.cbFloatToString, floatFormats()}, {ui.cmbDFExcel, QStringList()},
        {ui.cmbSheetName, QStringList()},
    };
    for (const auto& list : lists) {
        QStringList items;
        for (int i = 0; i < list.first->count(); ++i)
            items << list.first->itemText(i);
        QCOMPARE(items, list.second);
        // An empty combo has no current item and reports -1; a filled one must still be on its
        // first item after the repeated translation.
        QCOMPARE(list.first->currentIndex(), list.second.isEmpty() ? -1 : 0);
    }
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
}

// Compares the group with the XML writer's instead of with literals, so the two cannot drift apart
// unnoticed. The description leaves groupBox_4 itself out, which matters because its cell differs:
// row 5 here, row 2 in the XML form.
void TestWriteExcelForm::rowSelectionSharedWithXmlWriter()
{
    FormHarness::Built xml = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(xml.form);
    QWidget* a = xml.form->findChild<QWidget*>(QStringLiteral("groupBox_4"));
    QWidget* b = m_built.form->findChild<QWidget*>(QStringLiteral("groupBox_4"));
    QVERIFY(a && b);
    const QStringList left = FormProbe::describeSubtree(a);
    // Five widgets are expected: two radio buttons, the column button, the label and the edit. The
    // count also rules out a match between two empty lists.
    QCOMPARE(left.size(), 5);
    QCOMPARE(FormProbe::describeSubtree(b), left);
}

// The stretch factors decide how a row shares its spare width: a widget with stretch 3 gets three
// times the share of one with stretch 1 in the same layout. Fixed labels and buttons keep their
// size hint.
void TestWriteExcelForm::sizePolicies_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("policy"); // horizontal vertical hstretch vstretch
    QTest::newRow("mode label fixed width") << "label_2"
                                            << "Fixed Preferred 0 0";
    QTest::newRow("sheet number fixed size") << "rbSheetNumber"
                                             << "Fixed Fixed 0 0";
    QTest::newRow("sheet name expands, stretch 1") << "cmbSheetName"
                                                   << "Expanding Fixed 1 0";
    QTest::newRow("date columns expand, stretch 2") << "pbDateColumns"
                                                    << "Expanding Fixed 2 0";
    QTest::newRow("null value grows, stretch 3") << "leNullVal"
                                                 << "Expanding Fixed 3 0";
}

void TestWriteExcelForm::sizePolicies()
{
    QFETCH(QString, widget);
    QFETCH(QString, policy);
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    // The policy is compared by name, so a failure prints words such as "Expanding Fixed 1 0" and
    // not enum numbers.
    QCOMPARE(FormProbe::sizePolicyText(w), policy);
}

// Supplies main() with the application object that widgets need. The moc file has to be included
// below, because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestWriteExcelForm)
#include "tst_writeexcelform.moc"

// The spreadsheet writer's panel: its widgets and texts, layouts, link captions,
// radio sets, the disabled null-value row, start state and translation step.
#include "formtest.h"
#include "ui_interface_actionwriteexcel.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Compares the form with tables of expected texts, states, grid cells and size policies, then
// operates it to see what reacts. facts() and cases() feed the FormTest base, and shapes() and
// linkTargets() run once per row of their _data slots. Checks of the start state read form(),
// while radioSets(), modeChoiceChangesNothing() and nullValueRowTakesNoInput() each build a
// separate copy to work on. The mode list here serves both facts() and translationStepRunTwice(),
// so a changed entry needs only one edit.
QStringList excelModes()
{
    // The order is the combo box order, with index 0 creating a new file. Moving an entry counts
    // as a change even if its text stays the same.
    return {QStringLiteral("Create a new Excel File (or overwrite an existing file)"),
            QStringLiteral("Update an existing File by adding a new Sheet"),
            QStringLiteral("Update an existing File by changing an existing Sheet"),
            QStringLiteral("Copy and update the duplicate by adding a new Sheet"),
            QStringLiteral("Copy and update the duplicate by changing an existing Sheet")};
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is
// not a test of its own but fills the rows for the slot with the same name.
class TestWriteExcel : public FormTest {
    Q_OBJECT

public:
    // The type name is repeated in the build() calls further down, and the form name and size in
    // translationStepRunTwice(), so these literals have to be changed together.
    TestWriteExcel()
        : FormTest({underTest<Ui::Interface_ActionWriteExcel>(
              "writeExcel_teaser", "Interface_ActionWriteExcel", QSize(758, 582))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These are object names of push buttons. The fields of FormCases that are not set here
        // keep their defaults.
        c.inertButtons =
            QStringList{"pbBrowseSource", "pbBrowseDestination", "pbColumnSelectionList",
                        "pbDateColumns",  "pbFormulaColumns",    "pbTestVar"};
        // These targets must agree with linkTargets_data(), which lists them again next to their
        // captions. lblOpen goes from "#1" straight to "#3", while lblOpen2 uses all four numbers.
        c.linkTargets = {{"lblOpen", {"#1", "#3"}},
                         {"lblOpen2", {"#1", "#2", "#3", "#4"}},
                         {"lblDownload", {"#1"}}};
        return c;
    }

private slots:
    void shapes_data();
    void shapes() { FORM_VERIFY(verifyShape(form())); }
    void rowsWithoutMargins();
    void linkTargets_data();
    void linkTargets();
    void radioSets();
    void modeChoiceChangesNothing();
    void nullValueRowTakesNoInput();
    void startState();
    void translationStepRunTwice();
};

QVector<Fact> TestWriteExcel::facts(const QString&) const
{
    QVector<Fact> f;
    // Fetched once because pbDateColumns and pbFormulaColumns are expected to carry the same style
    // sheet.
    const QString style = columnSelectorStyle();
    // Rows give object name, class, property and expected value. In layoutOrder lists, "<spacer>"
    // stands for a layout item that has no widget name. The "\n" in the texts of label_7,
    // cbRunExcel and cbExcelHack is a real line break and part of the expected text. The empty
    // item lists of cmbDFExcel and cmbSheetName are expectations too: these two combos must start
    // without entries.
    f += QVector<Fact>({
        {"Interface_ActionWriteExcel", "", "windowTitle", "Interface_ActionWriteExcel"},
        {"Interface_ActionWriteExcel", "", "minimumWidth", 480},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_3"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "layoutName", "horizontalLayout_3"},
        {"scrollArea", "QScrollArea", "parent", "tab"},
        {"scrollArea_2", "QScrollArea", "parent", "tab_3"},
        {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
        {"scrollAreaWidgetContents_2", "QWidget", "parent", "scrollArea_2"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_2", "QScrollArea", "widgetResizable", true},
        // Page 0.
        {"label_2", "QLabel", "text", "Mode:"},
        {"cmbMode", "QComboBox", "items", excelModes()},
        {"cmbMode", "QComboBox", "layoutName", "gridLayout_3"},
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
         "<html>" + linkCaption(1, "Open File") + " - " + linkCaption(3, "Open Directory")},
        {"lblOpen2", "QLabel", "text",
         "<html>" + linkCaption(1, "Open Source") + " - " + linkCaption(2, "Open Destination") +
             " - " + linkCaption(3, "Source Dir") + " - " + linkCaption(4, "Dest. Dir")},
        {"cbColNameOnFirstLine", "QCheckBox", "text",
         "The first line of the file contains column names"},
        {"cbColNameOnFirstLine", "QCheckBox", "checked", true},
        {"cbColNameOnFirstLine", "QCheckBox", "parent", "wWeb"},
        {"cbColNameOnFirstLine", "QCheckBox", "layoutName", "layWeb"},
        {"cbColNameOnFirstLine", "QCheckBox", "layoutOrder",
         QStringList{"cbColNameOnFirstLine", "<spacer>", "lblDownload"}},
        {"lblOpen", "QLabel", "layoutName", "horizontalLayout_4"},
        {"lblOpen", "QLabel", "layoutOrder", QStringList{"<spacer>", "lblOpen", "lblOpen2"}},
        {"lblDownload", "QLabel", "text", "<html>" + linkCaption(1, "Download File")},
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
        {"cbForceCompute", "QCheckBox", "layoutName", "gridLayout_7"},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbURLActive", "QCheckBox", "text",
         "Inject HyperLinks for cells such as: URL(\"label\",\"url\") or URL(\"url\")"},
        {"cbCrop", "QCheckBox", "text",
         "Limit all cells to less than 32768 chars (for better Excel compatibility)"},
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"groupBox_4", "QGroupBox", "parent", "scrollAreaWidgetContents_2"},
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
        {"leNullVal", "QLineEdit", "layoutOrder", QStringList{"label_3", "leNullVal", "<spacer>"}},
        {"cbNoNans", "QCheckBox", "text", "replace Nan,Inf,-Inf with empty cell"},
        {"cbNoNans", "QCheckBox", "checked", true},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "parent", "groupBox"},
    });
    // The Row selection group, as in the other writers.
    f += QVector<Fact>(writerRowSelection());
    return f;
}

void TestWriteExcel::shapes_data()
{
    // The columns have to exist before addShapes() adds rows, both here and at the end of the
    // function.
    addShapeColumns();
    // Grid cells read row, column, row span, column span, relative to the grid that holds the
    // widget, which is why "0,0,1,1" occurs for several widgets. For example, cmbDFExcel at
    // "2,2,1,2" sits in row 2 and covers columns 2 and 3, ending below leDateFormat in column 3.
    // The closing spacers depend on the rows above them: page 0 ends with groupBox_6 in row 8, so
    // its spacer is in row 9, and page 1 ends with cbExcelHack in row 7, so its spacer is in row
    // 8. A new row on a page moves its spacer as well.
    addShapes({
        // Layouts: spacing, top and bottom margin ("d": the style's default margin).
        {"Interface_ActionWriteExcel", "layout", "vspacing=6 top=0 bottom=0"},
        {"tab", "layout", "vspacing=6 top=0 bottom=0"},
        {"tab_3", "layout", "vspacing=6 top=0 bottom=0"},
        {"scrollAreaWidgetContents", "layout", "vspacing=3 top=d bottom=d"},
        {"scrollAreaWidgetContents_2", "layout", "vspacing=3 top=d bottom=d"},
        {"wWeb", "layout", "vspacing=6 top=0 bottom=0"},
        // Both pages end in a spacer that takes the remaining height.
        {"scrollAreaWidgetContents", "lastItem", "vspacer@9,0,1,2"},
        {"scrollAreaWidgetContents_2", "lastItem", "vspacer@8,0,1,2"},
        // Page 0, top to bottom.
        {"label_2", "grid", "0,0,1,1"},
        {"cmbMode", "grid", "0,1,1,1"},
        {"cbIgnoreError", "grid", "1,1,1,1"},
        {"widgetDestination", "grid", "2,0,1,2"},
        {"in:lblOpen", "grid", "3,0,1,2"},
        {"wWeb", "grid", "4,0,1,2"},
        {"groupBoxRow", "grid", "5,0,1,2"},
        {"groupBox_3", "grid", "6,0,1,2"},
        {"groupBox_2", "grid", "7,0,1,2"},
        {"groupBox_6", "grid", "8,0,1,2"},
        {"labelFilenameSource", "grid", "0,0,1,1"},
        {"leFilenameSource", "grid", "0,1,1,1"},
        {"pbBrowseSource", "grid", "0,2,1,1"},
        {"labelFilenameDestination", "grid", "1,0,1,1"},
        {"leFilenameDestination", "grid", "1,1,1,1"},
        {"pbBrowseDestination", "grid", "1,2,1,1"},
        {"rbSheetNumber", "grid", "0,0,1,1"},
        {"leSheetNumber", "grid", "0,1,1,1"},
        {"rbSheetName", "grid", "1,0,1,1"},
        {"cmbSheetName", "grid", "1,1,1,1"},
        {"rbProcessSelectedColumns", "grid", "1,0,1,1"},
        {"pbColumnSelectionList", "grid", "1,1,1,1"},
        {"label_8", "grid", "0,0,1,1"},
        {"leNamedSelection", "grid", "0,2,1,1"},
        {"cbIncludeTR", "grid", "1,0,1,3"},
        // Page 1, top to bottom.
        {"cbForceCompute", "grid", "0,0,1,2"},
        {"cbCreateDir", "grid", "1,0,1,1"},
        {"cbCheckNameCollision", "grid", "1,1,1,1"},
        {"cbURLActive", "grid", "2,0,1,2"},
        {"cbCrop", "grid", "3,0,1,2"},
        {"groupBox", "grid", "4,0,1,2"},
        {"groupBox_4", "grid", "5,0,1,2"},
        {"cbRunExcel", "grid", "6,0,1,2"},
        {"cbExcelHack", "grid", "7,0,1,2"},
        // Output File Format group.
        {"groupBox_5", "grid", "0,0,1,2"},
        {"groupBox_7", "grid", "1,0,1,2"},
        {"widget_21", "grid", "2,0,1,2"},
        {"cbNoNans", "grid", "3,0,1,2"},
        {"label_6", "grid", "4,0,1,1"},
        {"cbFloatToString", "grid", "4,1,1,1"},
        {"label", "grid", "0,0,1,3"},
        {"pbDateColumns", "grid", "0,3,1,1"},
        {"label_4", "grid", "1,0,1,2"},
        {"cbDateFormat", "grid", "1,2,1,1"},
        {"leDateFormat", "grid", "1,3,1,1"},
        {"label_5", "grid", "2,0,1,1"},
        {"cmbDFExcel", "grid", "2,2,1,2"},
        {"cbFormula", "grid", "0,0,1,2"},
        {"label_9", "grid", "1,0,1,1"},
        {"pbFormulaColumns", "grid", "1,1,1,1"},
        // Size policies.
        {"label_2", "policy", "Fixed Preferred 0 0"},
        {"rbSheetNumber", "policy", "Fixed Fixed 0 0"},
        {"cmbSheetName", "policy", "Expanding Fixed 1 0"},
        {"pbDateColumns", "policy", "Expanding Fixed 2 0"},
        {"leNullVal", "policy", "Expanding Fixed 3 0"},
    });
    // Adds the shared rows for the row selection group, the counterpart of writerRowSelection() in
    // facts().
    addShapes(rowSelectionShapes());
}

void TestWriteExcel::rowsWithoutMargins()
{
    // These three are plain container widgets whose layouts must add no indent to their rows.
    for (const char* name : {"widgetDestination", "widget_21", "wWeb"}) {
        QWidget* w = form()->findChild<QWidget*>(QLatin1String(name));
        // QVERIFY2 leaves the test on failure, so the next line cannot run with a missing widget
        // or layout. The widget name serves as the message.
        QVERIFY2(w && w->layout(), name);
        // A default QMargins is 0 on all four sides, so this covers left and right too; the shape
        // row for wWeb gives only top and bottom.
        QCOMPARE(w->layout()->contentsMargins(), QMargins());
    }
    // No null check is needed here because the loop has already proved that wWeb exists and has a
    // layout. Keep wWeb in that list as long as this line relies on it.
    auto* web = form()->findChild<QWidget*>(QStringLiteral("wWeb"))->layout();
    // Item 1 is the spacer between cbColNameOnFirstLine at 0 and lblDownload at 2, the order that
    // facts() expects. spacerItem() returns null for an item that is not a spacer, so the index
    // must follow any change to that order.
    QCOMPARE(web->itemAt(1)->spacerItem()->sizeHint(), QSize(58, 31));
    // Tests only the horizontal flag; whether the spacer can also grow vertically is not checked.
    QVERIFY(web->itemAt(1)->spacerItem()->expandingDirections() & Qt::Horizontal);
}

void TestWriteExcel::linkTargets_data()
{
    // Column names and types must match the QFETCH lines in linkTargets(), and the values in each
    // row follow the order of these four calls.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<bool>("alignedRight");
    // Targets and captions pair up by position: "#1" is Open File and "#3" is Open Directory. The
    // lists must therefore keep equal length when a link is added or removed.
    QTest::newRow("open, no #2") << "lblOpen" << QStringList{"#1", "#3"}
                                 << QStringList{"Open File", "Open Directory"} << true;
    // The label for the modes with two files: links 1 and 2 open the files, links 3 and 4 their
    // directories.
    QTest::newRow("open source and destination")
        << "lblOpen2" << QStringList{"#1", "#2", "#3", "#4"}
        << QStringList{"Open Source", "Open Destination", "Source Dir", "Dest. Dir"} << true;
    // The only label expected on the left, hence false in the last column.
    QTest::newRow("download") << "lblDownload" << QStringList{"#1"} << QStringList{"Download File"}
                              << false;
}

void TestWriteExcel::linkTargets()
{
    // Each QFETCH declares a local variable and fills it from the current row, looking the column
    // up by the variable's name.
    QFETCH(QString, label);
    QFETCH(QStringList, targets);
    QFETCH(QStringList, captions);
    QFETCH(bool, alignedRight);
    auto* l = form()->findChild<QLabel*>(label);
    // The two lists go in together, so a link with the right caption but the wrong target should
    // not pass unnoticed.
    FORM_VERIFY(FormHarness::checkLinks(l, targets, captions));
    // The two branches differ in strictness. The right-hand case compares the whole alignment
    // value, including the vertical centre, while the left-hand case only asks for the left flag
    // and accepts any vertical setting.
    if (alignedRight)
        QCOMPARE(l->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    else
        QVERIFY(l->alignment() & Qt::AlignLeft);
}

void TestWriteExcel::radioSets()
{
    // A separate copy keeps whatever the check does to the buttons away from form().
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.form);
    // Each inner list names one set of buttons that belong together. In the first two sets the
    // second button is the one that facts() expects to be checked at the start. The third set
    // belongs to the row selection group, whose expected facts come from the shared helper.
    FORM_VERIFY(FormHarness::checkRadioSets(built.form,
                                            {{"rbSheetName", "rbSheetNumber"},
                                             {"rbProcessSelectedColumns", "rbProcessAllColumns"},
                                             {"rbWriteSelectedRows", "rbWriteAllRows"}}));
}

void TestWriteExcel::modeChoiceChangesNothing()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.form);
    // The combo belongs to the form, so this pointer is valid only as long as the local variable
    // built exists.
    auto* mode = built.form->findChild<QComboBox*>(QStringLiteral("cmbMode"));
    QVERIFY(mode);
    // Everything but the combo itself: no widget is shown, hidden, enabled or disabled.
    FormHarness::Description others;
    // Both calls to describe() use this same object. Changing an option between them would make
    // the lists differ without any change in the form.
    others.layoutTree = false;
    // The combo has to be left out because its own current entry changes in the loop, which would
    // make the comparison fail.
    others.leftOut = QStringList{"cmbMode"};
    const QStringList before = FormHarness::describe(built.form, others);
    // Two empty lists would compare equal, so without this check a description that found nothing
    // would let the whole loop pass.
    QVERIFY(!before.isEmpty());
    // Runs from the last entry down to the first. The combo starts at index 0, and selecting the
    // current index again emits no change signal, so counting up would waste the first step. With
    // five modes the steps are 4, 3, 2, 1, 0, and each one is a real change.
    for (int i = mode->count() - 1; i >= 0; --i) {
        mode->setCurrentIndex(i);
        const QStringList after = FormHarness::describe(built.form, others);
        // Each step is compared with the state before the loop, not with the previous step, so
        // small changes cannot add up unnoticed.
        QCOMPARE(after, before);
    }
}

void TestWriteExcel::nullValueRowTakesNoInput()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeExcel_teaser"));
    QVERIFY(built.panel);
    // The form has to be on screen for the focus check to mean anything, since a widget in a
    // hidden window cannot hold the focus.
    built.panel->show();
    // Waits for the window system to expose the window and returns false on a timeout, which ends
    // the test here.
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* tabs = built.form->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    auto* edit = built.form->findChild<QLineEdit*>(QStringLiteral("leNullVal"));
    // Both pointers are used without further checks below, so the test has to stop here if either
    // lookup fails.
    QVERIFY(tabs && edit);
    // The null-value field is on the second page. Without the switch it would be hidden, and the
    // missing focus would prove nothing about its being disabled.
    tabs->setCurrentIndex(1);
    // Qt passes the disabled state of a widget on to its children, so a disabled container such as
    // widget_21 is enough to block the fields inside it.
    QVERIFY(!edit->isEnabled());
    // The field is tried in three ways: by a click, by a direct request for focus and by typing.
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    // The keys are sent to the field itself, not to whichever widget has the focus. The empty text
    // below therefore shows that the field refused them, not that they went elsewhere.
    QTest::keyClicks(edit, QStringLiteral("null"));
    QVERIFY(!edit->hasFocus());
    QVERIFY(edit->text().isEmpty());
    // Only that row is disabled.
    QList<QWidget*> widgets = tabs->widget(0)->findChildren<QWidget*>();
    // findChildren() searches all levels, so the list also holds widgets that Qt creates itself,
    // such as the viewports of the scroll areas. The page widgets themselves are not in it.
    widgets += tabs->widget(1)->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // Leaves out the three widgets of the null-value row: the field by pointer, its label and
        // container by name. A widget added to that row needs an exception here as well.
        if (w == edit || w->objectName() == QLatin1String("label_3") ||
            w->objectName() == QLatin1String("widget_21"))
            continue;
        // The object name is the failure message, so it shows which widget was disabled.
        QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
    }
}

void TestWriteExcel::startState()
{
    FORM_VERIFY(FormHarness::checkCombosAtFirstItem(form()));
    // Every other check box must be off. The same three names have a checked row with true in
    // facts(), so a new default has to be changed in both places.
    const QStringList ticked{"cbColNameOnFirstLine", "cbCheckNameCollision", "cbNoNans"};
    // The comparison works both ways: a box fails if it is on without being listed, or listed
    // without being on. This also covers cbURLActive and cbCrop, for which facts() has no checked
    // row.
    for (QCheckBox* box : form()->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), ticked.contains(box->objectName()));
    // An editable combo box contains a line edit of its own, so the empty start text of
    // cmbSheetName is checked here too.
    for (QLineEdit* edit : form()->findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    FORM_VERIFY(FormHarness::checkNoToolTips(form()));
}

void TestWriteExcel::translationStepRunTwice()
{
    // Direct works on the Ui class itself instead of looking the form up by its type name as
    // build() does, so the generated members can be reached through ui.
    FormHarness::Direct<Ui::Interface_ActionWriteExcel> built(2);
    // A reference, not a copy, so it stays tied to built and must not outlive it.
    const Ui::Interface_ActionWriteExcel& ui = built.ui;
    // Lists the full expected content of five combo boxes, because repeated entries are what a
    // second run could leave behind. If the step appended its texts each time, cmbMode would hold
    // ten entries after two runs instead of five. The two empty lists make sure that nothing is
    // added to combos that start empty.
    FORM_VERIFY(checkRetranslated(&built.widget, QStringLiteral("Interface_ActionWriteExcel"),
                                  QSize(758, 582),
                                  {{"cmbMode", excelModes()},
                                   {"cbDateFormat", dateFormats()},
                                   {"cbFloatToString", floatFormats()},
                                   {"cmbDFExcel", QStringList()},
                                   {"cmbSheetName", QStringList()}}));
    // Builds the expected text from the same pieces as the lblOpen row in facts(), so a changed
    // caption has to be changed in both places.
    QCOMPARE(ui.lblOpen->text(),
             "<html>" + linkCaption(1, "Open File") + " - " + linkCaption(3, "Open Directory"));
}

// Creates the program's main(), which constructs the class without arguments; its constructor must
// therefore stay callable that way. The moc include comes after the class because the generated
// code needs the full declaration.
QTEST_MAIN(TestWriteExcel)
#include "tst_writeexcel.moc"

// The spreadsheet reader form: its widgets, start values, ranges, radio sets and
// translation step.
#include "formtest.h"
#include "ui_interface_actionreadexcel.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

using namespace FormHarness;

namespace {

// Passed both to the base class and to the tests that build the real panel, so all of them look at
// the same plug-in type.
const QString kType = QStringLiteral("readExcel_teaser");
// Style sheet text expected on both column buttons, pbSheetCol and pbColDates; taken from the
// harness so that a changed style is edited once.
const QString kWhiteButton = FormHarness::whiteButtonStyle;

// Builds the table of expected start values. Each entry names an object, its class, a property key
// and the value the form must show before the user touches anything. An "layoutOrder" entry lists
// the neighbours of a widget in sequence, with "<spacer>" for a gap.
QVector<Fact> formFacts()
{
    // Short names keep the policy entries readable. Horizontal comes before vertical, as in
    // policy(Expanding, Fixed) for sbNColumn, a box that grows in width but not in height.
    const QSizePolicy::Policy Fixed = QSizePolicy::Fixed, Expanding = QSizePolicy::Expanding;
    // The file name group and the buffer size row are shared with other forms, so their facts come
    // from the harness and only the entries special to this form are written out here. A change to
    // a shared helper therefore affects this test as well.
    return SharedFacts::fileNameGroup("groupBox_4", "scrollAreaWidgetContents_2", true) +
           SharedFacts::bufferSizeRow() +
           QVector<Fact>{
               {"Interface_ActionReadExcel", "", "windowTitle", "Interface_ActionReadExcel"},
               {"tabWidget", "QTabWidget", "minimumWidth", 500},
               {"tabWidget", "QTabWidget", "currentIndex", 0},
               {"tabWidget", "QTabWidget", "tabs",
                QStringList{"Standard Parameters", "Advanced Parameters"}},
               {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
               {"tabWidget", "QTabWidget", "layoutName", "verticalLayout_5"},
               {"tabWidget", "QTabWidget", "parent", "Interface_ActionReadExcel"},

               // Page 0
               {"scrollArea_2", "QScrollArea", "parent", "tab"},
               {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
               {"scrollArea_2", "QScrollArea", "widgetResizable", true},
               {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
               {"scrollAreaWidgetContents_2", "QWidget", "parent", "scrollArea_2"},
               {"groupBox_4", "QGroupBox", "layoutOrder",
                QStringList{"groupBox_4", "lblOpen", "cbColNameOnFirstLine", "groupBox_2",
                            "groupBox", "groupBox_3", "<spacer>"}},
               {"cmbFileName", "QComboBox", "parent", "groupBox_4"},
               {"cmbFileName", "QComboBox", "sizePolicy", policy(Fixed, Fixed)},
               {"lblOpen", "QLabel", "text",
                "<html><a href=\"#1\"><font color=\"#000\" >Open File</font></a> - "
                "<a href=\"#2\"><font color=\"#000\" >Open Directory</font></a>"},
               {"cbColNameOnFirstLine", "QCheckBox", "text",
                "The first row inside the user-selected range contains the column names"},
               {"cbColNameOnFirstLine", "QCheckBox", "checked", true},

               {"groupBox_2", "QGroupBox", "title", "Select Sheet"},
               {"rbSheetNumber", "QRadioButton", "text", "Sheet number:"},
               {"rbSheetNumber", "QRadioButton", "checked", true},
               {"rbSheetNumber", "QRadioButton", "cell", "0,0,1,1"},
               {"leSheetNumber", "QLineEdit", "text", ""},
               {"leSheetNumber", "QLineEdit", "sizePolicy", policy(Expanding, Fixed, 1)},
               {"leSheetNumber", "QLineEdit", "cell", "0,1,1,1"},
               {"rbSheetName", "QRadioButton", "text", "Sheet with name:"},
               {"rbSheetName", "QRadioButton", "checked", false},
               {"rbSheetName", "QRadioButton", "cell", "1,0,1,1"},
               {"cmbSheetName", "QComboBox", "editable", true},
               {"cmbSheetName", "QComboBox", "items", QStringList{}},
               {"cmbSheetName", "QComboBox", "cell", "1,1,1,1"},
               {"rbSheetCol", "QRadioButton", "text", "Sheet with name in column:"},
               {"rbSheetCol", "QRadioButton", "checked", false},
               {"rbSheetCol", "QRadioButton", "cell", "2,0,1,1"},
               {"pbSheetCol", "QPushButton", "text", ""},
               {"pbSheetCol", "QPushButton", "styleSheet", kWhiteButton},
               {"pbSheetCol", "QPushButton", "cell", "2,1,1,1"},

               {"groupBox", "QGroupBox", "title", "Column Range"},
               {"rbAutoColumn", "QRadioButton", "layoutOrder",
                QStringList{"rbAutoColumn", "widget_4", "widget_5"}},
               {"rbAutoColumn", "QRadioButton", "text",
                "Auto (defined by the columns on the first non-empty row)"},
               {"rbAutoColumn", "QRadioButton", "checked", true},
               {"rbFixedColumnRange", "QRadioButton", "layoutOrder",
                QStringList{"rbFixedColumnRange", "leColumnStart1", "label_2", "leColumnEnd",
                            "<spacer>"}},
               {"rbFixedColumnRange", "QRadioButton", "parent", "widget_4"},
               {"rbFixedColumnRange", "QRadioButton", "text", "starting on column: "},
               {"rbFixedColumnRange", "QRadioButton", "checked", false},
               {"leColumnStart1", "QLineEdit", "text", "A"},
               {"label_2", "QLabel", "text", " and ending at column "},
               {"leColumnEnd", "QLineEdit", "text", "Z"},
               {"rbFixedColumnNumber", "QRadioButton", "layoutOrder",
                QStringList{"rbFixedColumnNumber", "leColumnStart2", "label_4", "sbNColumn",
                            "label_7", "<spacer>"}},
               {"rbFixedColumnNumber", "QRadioButton", "parent", "widget_5"},
               {"rbFixedColumnNumber", "QRadioButton", "text", "starting on column: "},
               {"rbFixedColumnNumber", "QRadioButton", "checked", false},
               {"leColumnStart2", "QLineEdit", "text", "A"},
               {"label_4", "QLabel", "text", " and it has "},
               {"sbNColumn", "QSpinBox", "sizePolicy", policy(Expanding, Fixed)},
               {"sbNColumn", "QSpinBox", "minimumWidth", 60},
               {"sbNColumn", "QSpinBox", "minimum", 1},
               {"sbNColumn", "QSpinBox", "maximum", 999999999},
               {"sbNColumn", "QSpinBox", "value", 100},
               {"label_7", "QLabel", "text", "columns in total"},

               {"groupBox_3", "QGroupBox", "title", "Row Range"},
               {"rbAutoRow", "QRadioButton", "layoutOrder",
                QStringList{"rbAutoRow", "widget_6", "widget_8", "widget_7"}},
               {"rbAutoRow", "QRadioButton", "text",
                "Auto (starting at first non-empty row and ending when only empty rows)"},
               {"rbAutoRow", "QRadioButton", "checked", true},
               {"rbSemiAutoRow", "QRadioButton", "layoutOrder",
                QStringList{"rbSemiAutoRow", "sbRowStart1", "label_3", "<spacer>"}},
               {"rbSemiAutoRow", "QRadioButton", "text", "starting on row number"},
               {"sbRowStart1", "QSpinBox", "minimumWidth", 60},
               {"sbRowStart1", "QSpinBox", "minimum", 1},
               {"sbRowStart1", "QSpinBox", "maximum", 999999999},
               {"sbRowStart1", "QSpinBox", "value", 1},
               {"label_3", "QLabel", "text", "and ending when only empty rows"},
               {"rbFixedRowRange", "QRadioButton", "layoutOrder",
                QStringList{"rbFixedRowRange", "sbRowStart2", "label_10", "sbRowEnd", "<spacer>"}},
               {"rbFixedRowRange", "QRadioButton", "text", "starting on row number"},
               {"sbRowStart2", "QSpinBox", "minimumWidth", 60},
               {"sbRowStart2", "QSpinBox", "value", 1},
               {"label_10", "QLabel", "text", "and ending at row number"},
               {"sbRowEnd", "QSpinBox", "minimumWidth", 60},
               {"sbRowEnd", "QSpinBox", "value", 10000},
               {"rbFixedRowNumber", "QRadioButton", "layoutOrder",
                QStringList{"rbFixedRowNumber", "sbRowStart3", "label_8", "sbNRow", "label_9",
                            "<spacer>"}},
               {"rbFixedRowNumber", "QRadioButton", "text", "starting on row number"},
               {"sbRowStart3", "QSpinBox", "minimumWidth", 60},
               {"sbRowStart3", "QSpinBox", "value", 1},
               {"label_8", "QLabel", "text", "and it has"},
               {"sbNRow", "QSpinBox", "minimumWidth", 60},
               {"sbNRow", "QSpinBox", "value", 10000},
               {"label_9", "QLabel", "text", "rows in total"},

               // Page 1
               {"tab_2", "QWidget", "minimumWidth", 420},
               {"scrollArea", "QScrollArea", "parent", "tab_2"},
               {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
               {"scrollArea", "QScrollArea", "widgetResizable", true},
               {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
               {"groupBox_5", "QGroupBox", "parent", "scrollAreaWidgetContents"},
               {"groupBox_5", "QGroupBox", "title", "Reading Dates"},
               {"cbAutoDate", "QCheckBox", "text",
                "Automatically detects cells with Dates and Times"},
               {"cbAutoDate", "QCheckBox", "checked", false},
               {"cbAutoDate", "QCheckBox", "cell", "0,0,1,2"},
               {"cbAllisDT", "QCheckBox", "text", "Extract all Dates and Times as \"Date-Times\""},
               {"cbAllisDT", "QCheckBox", "checked", false},
               {"cbAllisDT", "QCheckBox", "cell", "1,0,1,2"},
               {"lblColDates", "QLabel", "text", "Columns containing dates:"},
               {"lblColDates", "QLabel", "cell", "2,0,1,1"},
               {"pbColDates", "QPushButton", "text", ""},
               {"pbColDates", "QPushButton", "styleSheet", kWhiteButton},
               {"pbColDates", "QPushButton", "cell", "2,1,1,1"},
               {"lblDateFormat", "QLabel", "text", "Date Format:"},
               {"lblDateFormat", "QLabel", "cell", "3,0,1,1"},
               {"leDateFormat", "QLineEdit", "text", ""},
               {"leDateFormat", "QLineEdit", "cell", "3,1,1,1"},
               {"cbByName", "QCheckBox", "text",
                "Merge columns of multiple excel files&&sheets in input \"by name\"\n"
                "(rather than \"by position\")"},
               {"cbByName", "QCheckBox", "checked", false},
               {"cbOutputFilenames", "QCheckBox", "text",
                "Output Filenames and Sheetnames as additionnal columns"},
               {"cbOutputFilenames", "QCheckBox", "checked", false},
               {"cbFormula", "QCheckBox", "text", "Attempt to extract formula's instead of value"},
               {"cbFormula", "QCheckBox", "checked", false},
               {"cbExtractURL", "QCheckBox", "text",
                "Extract HyperLinks as: URL(\"label\",\"url\")"},
               {"cbExtractURL", "QCheckBox", "checked", false},
               {"cbDropEmptyRows", "QCheckBox", "text", "drop empty rows"},
               {"cbDropEmptyRows", "QCheckBox", "checked", false},
               {"cbAbortMissing", "QCheckBox", "text", "Abort If File Missing   "},
               {"cbAbortMissing", "QCheckBox", "checked", false},
               {"cbExcelHack", "QCheckBox", "text",
                "better compatibility for Excel Dates between 1900-01-01 and 1900-03-01\n"
                "(Do not change unless you know what you are doing)"},
               {"cbExcelHack", "QCheckBox", "checked", false},
               {"sbBufferSize", "QSpinBox", "layoutOrder",
                QStringList{"label_5", "sbBufferSize", "label_6", "<spacer>"}},
               {"cmbErrorCells", "QComboBox", "layoutOrder",
                QStringList{"label_11", "cmbErrorCells", "<spacer>"}},
               {"label_11", "QLabel", "text", "Replace content of Error Cells (#N/A) with:"},
               {"cmbErrorCells", "QComboBox", "items",
                QStringList{"null", "nan", "(an empty cell)", "0", "#N/A (same as MS-Excel)"}},
               {"cmbErrorCells", "QComboBox", "currentIndex", 0},
               {"cmbErrorCells", "QComboBox", "editable", false},
               {"groupBox_6", "QGroupBox", "title", "Error Management"},
               {"leTimeOut", "QSpinBox", "layoutOrder",
                QStringList{"label_13", "leTimeOut", "label_14", "<spacer>"}},
               {"label_13", "QLabel", "text",
                "When the source file is unreadable, keep trying to read the file for"},
               {"leTimeOut", "QSpinBox", "minimum", -1},
               {"leTimeOut", "QSpinBox", "maximum", 10000},
               {"leTimeOut", "QSpinBox", "singleStep", 1},
               {"leTimeOut", "QSpinBox", "value", 0},
               {"label_14", "QLabel", "text", "seconds"},
           };
}

// Row layouts end in a spacer that takes the rest of the width; pages in one that takes
// the rest of the height. The form gives their sizes no meaning.
const QString kWidthFiller = QStringLiteral("Expanding/Minimum");
// The counterpart for the page layouts: the last entry expected of verticalLayout_2 and
// verticalLayout_4, where it keeps the groups at the top of the page.
const QString kHeightFiller = QStringLiteral("Minimum/Expanding");

// Each entry holds a layout name, its spacing and margins, and the spacers expected in it, in
// order. verticalLayout_4 shows the counting: two width fillers from its nested rows and then its
// own height filler, three in all. An empty list stands for a layout without spacers.
const QVector<FormHarness::LayoutFact> kLayouts = {
    {"verticalLayout_5", "spacing=6 margins=0,0,0,0", {}},
    {"verticalLayout_2", "spacing=3 margins=d,d,d,d", {kHeightFiller}},
    // Its nested rows' spacers come first: the buffer size row, the error cells row.
    {"verticalLayout_4", "spacing=3 margins=d,d,d,d", {kWidthFiller, kWidthFiller, kHeightFiller}},
    {"lay_widget_4", "spacing=6 margins=0,0,0,0", {kWidthFiller}},
    {"lay_widget_5", "spacing=6 margins=0,0,0,0", {kWidthFiller}},
    {"lay_widget_6", "spacing=6 margins=0,0,0,0", {kWidthFiller}},
    {"lay_widget_8", "spacing=6 margins=0,0,0,0", {kWidthFiller}},
    {"lay_widget_7", "spacing=6 margins=0,0,0,0", {kWidthFiller}},
    {"layBufferSize", "margins=*,*,*,*", {kWidthFiller}},
    {"layErrorCells", "margins=*,*,*,*", {kWidthFiller}},
    {"layTimeOut", "margins=*,*,*,*", {kWidthFiller}},
};

// Within each set one button excludes the others, and the first one listed is the one checked at
// the start. The column buttons do not share a parent: rbFixedColumnRange is in widget_4 and
// rbFixedColumnNumber in widget_5. Qt's automatic exclusion covers only siblings, so these sets
// hold only if the form groups the buttons explicitly.
const QList<QStringList> kRadioSets = {
    {"rbSheetNumber", "rbSheetName", "rbSheetCol"},
    {"rbAutoColumn", "rbFixedColumnRange", "rbFixedColumnNumber"},
    {"rbAutoRow", "rbSemiAutoRow", "rbFixedRowRange", "rbFixedRowNumber"},
};

using Form = FormHarness::Direct<Ui::Interface_ActionReadExcel>;

} // namespace

// Most of the checking is driven by tables: facts() and cases() hand the expectations to the base
// class, and layouts() runs once per entry of kLayouts. The remaining slots cover behaviour that a
// table cannot express, such as a real mouse click, link captions and a repeated translation step.
// Tests that need only the generated form use Form; those that need the finished panel build it
// through the plug-in.
class TestReadExcel : public FormTest {
    Q_OBJECT

public:
    // A single form is registered, with the size it must have after setup.
    TestReadExcel()
        : FormTest({underTest<Ui::Interface_ActionReadExcel>(kType, "Interface_ActionReadExcel",
                                                             QSize(799, 548))})
    {
    }

protected:
    // The argument would tell several forms apart; there is only one, so it is ignored.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }
    // Describes the interactive checks as data: the limits of the spin boxes, the exclusive radio
    // sets and the buttons that must do nothing when clicked.
    FormCases cases(const QString&) const override
    {
        FormCases c;
        // All six column and row boxes share one range, from 1 to 999999999. The zero is excluded
        // because rows and columns are counted from 1.
        for (const char* name :
             {"sbNColumn", "sbRowStart1", "sbRowStart2", "sbRowStart3", "sbRowEnd", "sbNRow"})
            c.ranges.append({name, 1, 999999999});
        // A spin box in spite of its prefix, and the only one here that accepts a negative number:
        // -1 is its lowest value, while it starts at 0.
        c.ranges.append({"leTimeOut", -1, 10000});
        // The buffer size box belongs to the shared row, but its limits are still checked for this
        // form.
        c.ranges.append({"sbBufferSize", 1, 999});
        c.radioSets = kRadioSets;
        c.plainWidgets = true;
        // The buttons are connected to nothing: a click opens no window and changes no value.
        c.inertButtons = QStringList{"pbBrowse", "pbFileCol", "pbSheetCol", "pbColDates"};
        return c;
    }

private slots:
    // Clicking across the link label reports each caption's target once, and the label
    // opens nothing by itself.
    void linkLabelCaptions()
    {
        // The targets "#1" and "#2" are the two href values in the label's text, for opening a
        // file and a directory. If the caption markup in formFacts() changes, this list has to
        // follow.
        FORM_VERIFY(FormHarness::checkClicksChangeNothing(kType, {}, {{"lblOpen", {"#1", "#2"}}}));
    }

    // Qt Test pairs this function with layouts() by its name suffix and runs the test once for
    // each row added here, so a failure names the layout concerned.
    void layouts_data() { addLayoutFacts(kLayouts); }
    void layouts() { FORM_VERIFY(verifyLayoutFact(form())); }

    // Checks two properties of the label on the bare form, without a plug-in.
    void linkLabelAlignment()
    {
        Form direct;
        QCOMPARE(direct.ui.lblOpen->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        // With this switched off, a click makes the label emit linkActivated instead of handing
        // "#1" to the desktop's browser.
        QVERIFY(!direct.ui.lblOpen->openExternalLinks());
    }

    // A real mouse click on a radio button that sits in its own row widget.
    void clickInRowWidgetUnchecksAuto()
    {
        // The finished panel is needed here because a click has to reach a widget that is shown
        // and laid out.
        FormHarness::Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        // Before the panel is shown its layouts have not settled, and the height used for the
        // click position could be wrong.
        built.panel->show();
        auto* fixed = built.form->findChild<QRadioButton*>("rbFixedColumnRange");
        auto* automatic = built.form->findChild<QRadioButton*>("rbAutoColumn");
        // Both lookups go by name and give null after a rename; checking them here turns a crash
        // into a failed test.
        QVERIFY(fixed && automatic);
        // Aims 8 pixels from the left edge at half height, on the round indicator. The default
        // click position is the centre of the widget, which can lie outside the indicator and the
        // text if the layout stretches the button.
        QTest::mouseClick(fixed, Qt::LeftButton, {}, QPoint(8, fixed->height() / 2));
        QVERIFY(fixed->isChecked());
        // The two buttons have different parents, so the first one is released only if they are in
        // a common group. That is the link this test protects.
        QVERIFY(!automatic->isChecked());
    }

    // A doubled ampersand shows one ampersand and makes no shortcut.
    void doubledAmpersandIsNoMnemonic()
    {
        // The text is read as it is stored, with both ampersands; the halving happens only when Qt
        // paints it.
        Form direct;
        // Confirms that the text still contains the doubled character. With a single ampersand,
        // "&s" would underline the s and create the shortcut Alt+S.
        QVERIFY(direct.ui.cbByName->text().contains("files&&sheets"));
        // Asks Qt's own parser, which skips a doubled ampersand, and the next check asks the check
        // box for the shortcut it really has.
        QVERIFY(QKeySequence::mnemonic(direct.ui.cbByName->text()).isEmpty());
        QVERIFY(direct.ui.cbByName->shortcut().isEmpty());
    }

    // The translation step sets the column fields again; spin and check boxes keep theirs.
    void translationResetsColumnFieldsOnly()
    {
        // Every value set below differs from the start value, so both outcomes are visible: "C"
        // against "A", "F" against "Z", "D" against "A", 7 against 100, and ticked against
        // unticked.
        Form direct;
        direct.ui.leColumnStart1->setText("C");
        direct.ui.leColumnEnd->setText("F");
        direct.ui.leColumnStart2->setText("D");
        direct.ui.sbNColumn->setValue(7);
        direct.ui.cbFormula->setChecked(true);
        direct.ui.leDateFormat->setText("yyyy");
        // This is the step that also runs on a change of language. The start texts "A" and "Z" are
        // part of the translated strings, so it writes them again and replaces what the user
        // typed.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.leColumnStart1->text(), QString("A"));
        QCOMPARE(direct.ui.leColumnEnd->text(), QString("Z"));
        QCOMPARE(direct.ui.leColumnStart2->text(), QString("A"));
        // Numbers and check states are set only once, in setupUi(), and survive the call.
        QCOMPARE(direct.ui.sbNColumn->value(), 7);
        QVERIFY(direct.ui.cbFormula->isChecked());
        // The date format field starts empty and has no text to translate, so the typed "yyyy"
        // stays although this is a line edit like the three column fields.
        QCOMPARE(direct.ui.leDateFormat->text(), QString("yyyy"));
    }
};

// Creates the application object and runs all private slots. The generated moc code has to be
// included after it, because the test class exists only in this source file.
QTEST_MAIN(TestReadExcel)
#include "tst_readexcel.moc"

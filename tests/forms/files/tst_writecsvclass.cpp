// QVX writer form, built through the plug-in.
#include "formtest.h"
#include "ui_interface_actionwritecsvclass.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTest>

using namespace FormHarness;

namespace {

// Copied before main runs. Only columnButtons() uses it, as the expected style sheet of each
// column button.
const QString white = FormHarness::whiteButtonStyle;

} // namespace

// Tests the QVX writer form in two ways. Fixed properties go into the table that facts() returns
// to the base class, while the slots here deal with what a table of single values does not
// express: one rule for many buttons, the absence of widgets, and the effect of clicks.
class TestWriteCsvClass : public FormTest {
    Q_OBJECT

public:
    // Registers one form with the base class: its Ui class, the type name used to build it, the
    // name of its root widget and a size of 548 by 443. The type name is the same one the slots
    // below pass to build().
    TestWriteCsvClass()
        : FormTest({underTest<Ui::interface_actionWriteCSVClass>(
              "writeQVX_teaser", "interface_actionWriteCSVClass", QSize(548, 443))})
    {
    }

protected:
    // Overrides the base class hook. The parameter has no name because this class registers a
    // single form and so has one answer to give.
    QVector<Fact> facts(const QString&) const override;

private slots:
    void columnButtons_data();
    void columnButtons();
    void timesGroupsHaveNoCombos();
    void blockSizeDoesNotDependOnBlockCheckBox();
};

// Each entry names a widget, its class, a property and the value expected. Settings that the file
// forms have in common come from SharedFacts functions, which receive the names and texts that
// vary. A shared change is then made there once, and only what is particular to this form is
// spelled out here.
QVector<Fact> TestWriteCsvClass::facts(const QString&) const
{
    using namespace SharedFacts;
    // Puts the form's own facts and the shared ones into one list. A cell is written as row,
    // column, row span and column span, counted in the layout that holds the widget: "3,0,1,3" is
    // the fourth row of the page across three columns. That is why pbTimeColumn and pbTimeETColumn
    // can both have "0,1,1,2": each sits in the grid of its own group. Inserting a row on the page
    // shifts the first number of each entry below it.
    return join({
        {
            {"interface_actionWriteCSVClass", "", "windowTitle", "interface_actionWriteCSV"},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Advanced Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tab_2", "QWidget", "minimumWidth", 460},
            // File, download and table name rows.
            {"label_2", "QLabel", "text", "Table Name"},
            {"leTableName", "QLineEdit", "text", ""},
            // The times variants: no format list, no unit list.
            {"groupBox_8", "QGroupBox", "title", "Times (Stored as \"Strings\")"},
            {"label_8", "QLabel", "text", "Columns that are Times:"},
            {"label_8", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
            {"label_9", "QLabel", "text", "Time Format:"},
            {"leTimeFormat", "QLineEdit", "text", ""},
            {"leTimeFormat", "QLineEdit", "parent", "groupBox_8"},
            {"groupBox_9", "QGroupBox", "title", "Times (Stored as \"Elapsed Times\")"},
            {"label_21", "QLabel", "text", "Columns that are Times:"},
            {"label_21", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
            {"label_20", "QLabel", "text",
             "Elapsed Time Unit is the number of seconds since midnight."},
            {"label_20", "QLabel", "parent", "groupBox_9"},
            // DUAL columns.
            {"groupBox_7", "QGroupBox", "title", "Columns with DUAL type"},
            {"label_4", "QLabel", "text", "Int & String:"},
            {"label_4", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
            {"label_3", "QLabel", "text", "Double & String:"},
            {"pbDualIntString", "QPushButton", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed))},
            {"pbDualDoubleString", "QPushButton", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed))},
            // Advanced page.
            {"cbEmpty", "QCheckBox", "text", "Create an empty file without any rows"},
            {"cbEmpty", "QCheckBox", "checked", false},
            {"groupBox", "QGroupBox", "title", "Block"},
            {"cbUseBlock", "QCheckBox", "text",
             "Use fixed block size for faster (Parallel) load into Qlikview"},
            {"cbUseBlock", "QCheckBox", "checked", false},
            {"labelBL1", "QLabel", "text", "Maximum Block Size:"},
            {"sbBlockSize", "QSpinBox", "minimum", 1},
            {"sbBlockSize", "QSpinBox", "maximum", 999999999},
            {"sbBlockSize", "QSpinBox", "value", 1},
            {"sbBlockSize", "QSpinBox", "prefix", ""},
            {"sbBlockSize", "QSpinBox", "suffix", ""},
            {"sbBlockSize", "QSpinBox", "parent", "groupBox"},
            {"labelBL2", "QLabel", "text", "MB"},
            {"groupBox_12", "QGroupBox", "title", "Display Format inside Qlik"},
            {"label_5", "QLabel", "text", "For dates:"},
            {"leQlikDateFormat", "QLineEdit", "text", ""},
            {"leQlikDateFormat", "QLineEdit", "parent", "groupBox_12"},
            {"label_12", "QLabel", "text", "For times:"},
            {"leQlikTimeFormat", "QLineEdit", "text", ""},
            {"widgetAN", "QWidget", "parent", "groupBox_3"},
            {"cbAdvancedNames", "QCheckBox", "text",
             "Use advanced naming algorithm (based on the \"SplitVal\" JavaScript variable)"},
            {"cbAdvancedNames", "QCheckBox", "checked", false},
            {"cbAdvancedNames", "QCheckBox", "parent", "widgetAN"},
            // Where the rows of the first page stand.
            {"label", "QLabel", "cell", "0,0,1,1"},
            {"label", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred))},
            {"wWeb", "QWidget", "cell", "1,0,1,3"},
            {"label_2", "QLabel", "cell", "2,0,1,1"},
            {"leTableName", "QLineEdit", "cell", "2,1,1,2"},
            {"groupBox_5", "QGroupBox", "cell", "3,0,1,3"},
            {"groupBox_10", "QGroupBox", "cell", "4,0,1,3"},
            {"groupBox_8", "QGroupBox", "cell", "5,0,1,3"},
            {"groupBox_6", "QGroupBox", "cell", "6,0,1,3"},
            {"groupBox_11", "QGroupBox", "cell", "7,0,1,3"},
            {"groupBox_9", "QGroupBox", "cell", "8,0,1,3"},
            {"groupBox_7", "QGroupBox", "cell", "9,0,1,3"},
            {"pbTimeColumn", "QPushButton", "cell", "0,1,1,2"},
            {"leTimeFormat", "QLineEdit", "cell", "1,1,1,2"},
            {"pbTimeETColumn", "QPushButton", "cell", "0,1,1,2"},
            {"label_20", "QLabel", "cell", "1,0,1,3"},
            {"label_20", "QLabel", "sizePolicy",
             QVariant::fromValue(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred))},
            {"labelBL1", "QLabel", "layoutOrder",
             QStringList{"labelBL1", "sbBlockSize", "labelBL2", "<spacer>"}},
            {"cbCheckNameCollision", "QCheckBox", "layoutOrder",
             QStringList{"cbCheckNameCollision", "cbCreateDir", "cbEmpty", "groupBox",
                         "groupBox_12", "groupBox_2", "groupBox_4", "groupBox_3", "<spacer>"}},
        },
        stringDateGroup({"groupBox_5", "Date-Times (Stored as \"Strings\")", "label_6",
                         "Columns that are Date-Times:", "pbDateTimeColumn", "label_7",
                         "Date Time Format:", "cbDateTimeFormat", "leDateTimeFormat"}),
        stringDateGroup({"groupBox_10", "Dates (Stored as \"Strings\")", "label_10",
                         "Columns that are Dates:", "pbDateColumn", "label_11",
                         "Date Format:", "cbDateFormat", "leDateFormat"}),
        elapsedTimeGroup({"groupBox_6", "Date-Times (Stored as \"Elapsed Times\")", "label_17",
                          "Columns that are Date-Times:", "pbDateTimeETColumn", "label_16",
                          "cbETUnitDateTime", "label_14", "leRefDateTime", "label_15"}),
        elapsedTimeGroup({"groupBox_11", "Dates (Stored as \"Elapsed Times\")", "label_23",
                          "Columns that are Dates:", "pbDateETColumn", "label_22", "cbETUnitDate",
                          "label_18", "leRefDate", "label_19"}),
        scrollArea("scrollArea_2", "tab", true),
        scrollArea("scrollArea", "tab_2", true),
        fileNameRow("FileName:", "scrollAreaWidgetContents_2"),
        downloadRow("scrollAreaWidgetContents_2"),
        writerCheckBoxes("Check for column name collision",
                         "Create ouput directory if it does not exists",
                         "scrollAreaWidgetContents"),
        columnSelection("groupBox_2"),
        rowSelection({"groupBox_4", "Row Selection", "Write", 4}),
        fileSplitting("groupBox_3", "QVX"),
    });
}

// Pairs each column button with the group box that must be its direct parent. The buttons for
// browsing, downloading and the column selection list are not in this table.
void TestWriteCsvClass::columnButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("group");
    QTest::newRow("date-times") << "pbDateTimeColumn"
                                << "groupBox_5";
    QTest::newRow("dates") << "pbDateColumn"
                           << "groupBox_10";
    QTest::newRow("times") << "pbTimeColumn"
                           << "groupBox_8";
    QTest::newRow("elapsed date-times") << "pbDateTimeETColumn"
                                        << "groupBox_6";
    QTest::newRow("elapsed dates") << "pbDateETColumn"
                                   << "groupBox_11";
    QTest::newRow("elapsed times") << "pbTimeETColumn"
                                   << "groupBox_9";
    // The two DUAL buttons share one group, unlike the date and time buttons, which have a group
    // each.
    QTest::newRow("dual int") << "pbDualIntString"
                              << "groupBox_7";
    QTest::newRow("dual double") << "pbDualDoubleString"
                                 << "groupBox_7";
    QTest::newRow("test column") << "pbTestVar"
                                 << "groupBox_4";
    QTest::newRow("split column") << "pbSplitVariable"
                                  << "groupBox_3";
}

// Applies one rule to all the column buttons, so their caption, style and parent need not be
// repeated for each button in facts().
void TestWriteCsvClass::columnButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, group);
    const Built built = build("writeQVX_teaser");
    // Makes three facts from the row's button name and checks them one at a time. The temporary
    // vector lives as long as the loop, so the reference to each fact stays valid.
    for (const Fact& fact : QVector<Fact>{{button, "QPushButton", "text", ""},
                                          {button, "QPushButton", "styleSheet", white},
                                          {button, "QPushButton", "parent", group}}) {
        // Uses the same check that single facts go through, so a failure here reads like one from
        // the table.
        FORM_VERIFY(checkFact(built.form, fact));
    }
}

// The groups for times take a typed format or a fixed unit, so neither may contain a combo box.
// The total of 4 at the end is made up of cbDateTimeFormat, cbDateFormat, cbETUnitDateTime and
// cbETUnitDate. It also catches a combo box added elsewhere on the form, which the loop over the
// two groups would not see.
void TestWriteCsvClass::timesGroupsHaveNoCombos()
{
    const Built built = build("writeQVX_teaser");
    QVERIFY(built.form);
    for (const char* name : {"groupBox_8", "groupBox_9"}) {
        auto* group = built.form->findChild<QGroupBox*>(name);
        // Without this check a renamed group would lead to a call through a null pointer instead
        // of a plain failure.
        QVERIFY(group);
        // findChildren() searches all levels below the group, so a combo box inside a nested
        // widget counts too. The group's name serves as the failure message, as the loop covers
        // two.
        QVERIFY2(group->findChildren<QComboBox*>().isEmpty(), name);
    }
    // Only the date and date-time groups hold lists.
    QCOMPARE(built.form->findChildren<QComboBox*>().size(), 4);
}

// The size box can be used whether or not the block option is ticked. The test looks at it before
// the first click, with the option on, and with it off again, so a connection added between the
// two in either direction would show up.
void TestWriteCsvClass::blockSizeDoesNotDependOnBlockCheckBox()
{
    const Built built = build("writeQVX_teaser");
    QVERIFY(built.form);
    auto* useBlock = built.form->findChild<QCheckBox*>("cbUseBlock");
    auto* size = built.form->findChild<QSpinBox*>("sbBlockSize");
    QVERIFY(useBlock && size);
    QVERIFY(size->isEnabled());
    // Clicks 4 pixels from the left edge at half height, where the tick box is. The default would
    // be the centre of the widget, which may lie outside the clickable part when the check box is
    // wider than its text.
    QTest::mouseClick(useBlock, Qt::LeftButton, {}, QPoint(4, useBlock->height() / 2));
    // Proves that the click arrived. If it had missed, the check on the size box below would pass
    // without testing anything.
    QVERIFY(useBlock->isChecked());
    QVERIFY(size->isEnabled());
    // The second click returns the option to its start state, so both directions of the change are
    // covered.
    QTest::mouseClick(useBlock, Qt::LeftButton, {}, QPoint(4, useBlock->height() / 2));
    QVERIFY(!useBlock->isChecked());
    QVERIFY(size->isEnabled());
    // Neither click may touch the number: it is still 1, the start value listed in facts().
    QCOMPARE(size->value(), 1);
}

// Creates the application and runs the test slots. The include of the .moc file has to stay, as it
// brings in the code generated for the Q_OBJECT class defined above.
QTEST_MAIN(TestWriteCsvClass)
#include "tst_writecsvclass.moc"

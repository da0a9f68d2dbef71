// QVX writer form, built through the plug-in.
#include "formharness.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSpinBox>
#include <QTest>

using namespace FormHarness;

namespace {

// Checks the QVX writer form in three ways. A long table compares single properties, a second
// table runs the same three checks over the column selector buttons, and the remaining tests click
// or count widgets to cover behaviour that no single property shows. Each test function run builds
// its own form, so clicks and selections don't carry over from one run to the next. Checks that
// hand back a text follow one convention: empty means passed, anything else is the failure
// message. This constant is the style sheet expected of those selector buttons, compared as a
// whole string, so its two spaces count.
const QString white = "QPushButton  { background-color: #FFFFFF; }";
// Expected on both label_15 and label_19, the notes beside the two reference times; the two
// trailing spaces belong to the text.
const QString note = "(Format is \"yyyyMMdd hh:mm:ss\")  ";

} // namespace

class QvxWriterForm : public QObject {
    Q_OBJECT
private slots:
    void facts_data();
    void facts();
    void columnButtons_data();
    void columnButtons();
    void timesGroupsHaveNoCombos();
    void blockSizeDoesNotDependOnBlockCheckBox();
    void radioSets();
};

// Fills the table for facts(), which Qt Test then runs once per row. The selector buttons' texts,
// styles and parents are left to columnButtons, so a new button of that kind belongs there.
void QvxWriterForm::facts_data()
{
    // Defines the columns that the rows below fill, so it has to come first.
    addFactColumns();
    // Each row holds object name, class, property and expected value; the first leaves the class
    // empty. The object name interface_actionWriteCSVClass and its title differ by the ending
    // Class, so they can't be merged into one constant. Here scrollArea_2 belongs to the first
    // page and scrollArea to the second. Size policies are wrapped with QVariant::fromValue to fit
    // the value column. The block size has minimum 1 and value 1, so the form starts at the lowest
    // size it accepts.
    addFacts({
        {"interface_actionWriteCSVClass", "", "windowTitle", "interface_actionWriteCSV"},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Standard Parameters", "Advanced Parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tab_2", "QWidget", "minimumWidth", 460},
        {"scrollArea_2", "QScrollArea", "parent", "tab"},
        {"scrollArea_2", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea_2", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea_2", "QScrollArea", "widgetResizable", true},
        {"scrollArea", "QScrollArea", "parent", "tab_2"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        // File, download and table name rows.
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbDownload", "QPushButton", "text", " Download Destination File "},
        {"pbDownload", "QPushButton", "parent", "wWeb"},
        {"wWeb", "QWidget", "parent", "scrollAreaWidgetContents_2"},
        {"label_2", "QLabel", "text", "Table Name"},
        {"leTableName", "QLineEdit", "text", ""},
        // Dates and times stored as text.
        {"groupBox_5", "QGroupBox", "title", "Date-Times (Stored as \"Strings\")"},
        {"label_6", "QLabel", "text", "Columns that are Date-Times:"},
        {"label_7", "QLabel", "text", "Date Time Format:"},
        {"cbDateTimeFormat", "QComboBox", "currentText", "User-Specifed format:"},
        {"cbDateTimeFormat", "QComboBox", "parent", "groupBox_5"},
        {"leDateTimeFormat", "QLineEdit", "parent", "groupBox_5"},
        {"groupBox_10", "QGroupBox", "title", "Dates (Stored as \"Strings\")"},
        {"label_10", "QLabel", "text", "Columns that are Dates:"},
        {"label_11", "QLabel", "text", "Date Format:"},
        {"cbDateFormat", "QComboBox", "currentText", "User-Specifed format:"},
        {"cbDateFormat", "QComboBox", "parent", "groupBox_10"},
        {"leDateFormat", "QLineEdit", "parent", "groupBox_10"},
        {"groupBox_8", "QGroupBox", "title", "Times (Stored as \"Strings\")"},
        {"label_8", "QLabel", "text", "Columns that are Times:"},
        {"label_9", "QLabel", "text", "Time Format:"},
        {"leTimeFormat", "QLineEdit", "text", ""},
        {"leTimeFormat", "QLineEdit", "parent", "groupBox_8"},
        // Dates and times stored as elapsed times.
        {"groupBox_6", "QGroupBox", "title", "Date-Times (Stored as \"Elapsed Times\")"},
        {"label_17", "QLabel", "text", "Columns that are Date-Times:"},
        {"label_16", "QLabel", "text", "Elapsed Time Unit:"},
        {"cbETUnitDateTime", "QComboBox", "currentText", "second"},
        {"cbETUnitDateTime", "QComboBox", "parent", "groupBox_6"},
        {"label_14", "QLabel", "text", "Reference Time:"},
        {"leRefDateTime", "QLineEdit", "parent", "groupBox_6"},
        {"label_15", "QLabel", "text", note},
        {"groupBox_11", "QGroupBox", "title", "Dates (Stored as \"Elapsed Times\")"},
        {"label_23", "QLabel", "text", "Columns that are Dates:"},
        {"label_22", "QLabel", "text", "Elapsed Time Unit:"},
        {"cbETUnitDate", "QComboBox", "currentText", "second"},
        {"cbETUnitDate", "QComboBox", "parent", "groupBox_11"},
        {"label_18", "QLabel", "text", "Reference Time:"},
        {"leRefDate", "QLineEdit", "parent", "groupBox_11"},
        {"label_19", "QLabel", "text", note},
        {"groupBox_9", "QGroupBox", "title", "Times (Stored as \"Elapsed Times\")"},
        {"label_21", "QLabel", "text", "Columns that are Times:"},
        {"label_20", "QLabel", "text",
         "Elapsed Time Unit is the number of seconds since midnight."},
        {"label_20", "QLabel", "parent", "groupBox_9"},
        // DUAL columns.
        {"groupBox_7", "QGroupBox", "title", "Columns with DUAL type"},
        {"label_4", "QLabel", "text", "Int & String:"},
        {"label_3", "QLabel", "text", "Double & String:"},
        {"pbDualIntString", "QPushButton", "sizePolicy",
         QVariant::fromValue(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed))},
        {"pbDualDoubleString", "QPushButton", "sizePolicy",
         QVariant::fromValue(QSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed))},
        // Advanced page.
        {"cbCheckNameCollision", "QCheckBox", "text", "Check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCheckNameCollision", "QCheckBox", "parent", "scrollAreaWidgetContents"},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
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
        {"groupBox_2", "QGroupBox", "title", "Column Selection"},
        {"rbProcessAllColumns", "QRadioButton", "text", "Write all columns"},
        {"rbProcessAllColumns", "QRadioButton", "checked", true},
        {"rbProcessSelectedColumns", "QRadioButton", "text", "Write only these columns:"},
        {"pbColumnSelectionList", "QPushButton", "text", "..."},
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"groupBox_3", "QGroupBox", "title", "QVX file splitting"},
        {"rbOneFile", "QRadioButton", "text", "Create one QVX File (do not split)"},
        {"rbOneFile", "QRadioButton", "checked", true},
        {"rbSplitOnVariable", "QRadioButton", "text",
         "Split into several QVX files based on the variable:"},
        {"rbSplitOnVariable", "QRadioButton", "checked", false},
        {"widgetAN", "QWidget", "parent", "groupBox_3"},
        {"cbAdvancedNames", "QCheckBox", "text",
         "Use advanced naming algorithm (based on the \"SplitVal\" JavaScript variable)"},
        {"cbAdvancedNames", "QCheckBox", "checked", false},
        {"cbAdvancedNames", "QCheckBox", "parent", "widgetAN"},
    });
}

void QvxWriterForm::facts()
{
    // A new form for each row: slower than sharing one, but a failure stays tied to its own row.
    const Built built = build("writeQVX_teaser");
    // Takes no fact as argument, as the current data row supplies it; columnButtons uses checkFact
    // instead, where the fact is passed in.
    const QString problem = verifyFact(built.form);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// One row per selector button with the group box that must be its direct parent. Two rows share
// groupBox_7, since the group for DUAL columns has a button for each of its kinds. The row names
// appear in the test output and tell which button failed.
void QvxWriterForm::columnButtons_data()
{
    // Column names and types have to match the QFETCH lines in columnButtons, or the fetch fails
    // at run time.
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
    QTest::newRow("dual int") << "pbDualIntString"
                              << "groupBox_7";
    QTest::newRow("dual double") << "pbDualDoubleString"
                                 << "groupBox_7";
    // The last two rows are the selector buttons of the row selection and file splitting groups on
    // the advanced page.
    QTest::newRow("test column") << "pbTestVar"
                                 << "groupBox_4";
    QTest::newRow("split column") << "pbSplitVariable"
                                  << "groupBox_3";
}

void QvxWriterForm::columnButtons()
{
    // Declares a local variable named button, filled from the column of that name.
    QFETCH(QString, button);
    QFETCH(QString, group);
    const Built built = build("writeQVX_teaser");
    // The type is spelled out because nested braces alone give the loop nothing to deduce from.
    // For the row "dates" this checks that pbDateColumn has an empty text, the white style and the
    // parent groupBox_10.
    for (const Fact& fact : QVector<Fact>{{button, "QPushButton", "text", ""},
                                          {button, "QPushButton", "styleSheet", white},
                                          {button, "QPushButton", "parent", group}}) {
        const QString problem = checkFact(built.form, fact);
        // Returns from the test on the first mismatch, so later facts of the same button go
        // unchecked in that run.
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// Looks at the two groups for times, stored as strings and as elapsed times, then counts combo
// boxes over the whole form. The four expected are cbDateTimeFormat, cbDateFormat,
// cbETUnitDateTime and cbETUnitDate, so a list added anywhere in the form changes the count.
void QvxWriterForm::timesGroupsHaveNoCombos()
{
    const Built built = build("writeQVX_teaser");
    QVERIFY(built.form);
    for (const char* name : {"groupBox_8", "groupBox_9"}) {
        auto* group = built.form->findChild<QGroupBox*>(name);
        QVERIFY(group);
        // The group's name serves as message, since the same line runs for both groups.
        QVERIFY2(group->findChildren<QComboBox*>().isEmpty(), name);
    }
    // Only the date and date-time groups hold lists.
    QCOMPARE(built.form->findChildren<QComboBox*>().size(), 4);
}

// Ticks and unticks cbUseBlock and demands that the spin box stays enabled in each state: before
// the first click, after it and after the second.
void QvxWriterForm::blockSizeDoesNotDependOnBlockCheckBox()
{
    const Built built = build("writeQVX_teaser");
    QVERIFY(built.form);
    auto* useBlock = built.form->findChild<QCheckBox*>("cbUseBlock");
    auto* size = built.form->findChild<QSpinBox*>("sbBlockSize");
    QVERIFY(useBlock && size);
    QVERIFY(size->isEnabled());
    // Clicks near the left edge at half height, for example at 4,10 in a box 20 pixels high. A
    // check box reacts only on its indicator and label, so the default click at the centre could
    // miss when the widget is wider than its text.
    QTest::mouseClick(useBlock, Qt::LeftButton, {}, QPoint(4, useBlock->height() / 2));
    // Proves that the click arrived; without it, the next check would pass even if nothing had
    // been toggled.
    QVERIFY(useBlock->isChecked());
    QVERIFY(size->isEnabled());
    QTest::mouseClick(useBlock, Qt::LeftButton, {}, QPoint(4, useBlock->height() / 2));
    QVERIFY(!useBlock->isChecked());
    QVERIFY(size->isEnabled());
    // Toggling must leave the number alone as well, so it is still the starting value.
    QCOMPARE(size->value(), 1);
}

// Tests the three radio choices of the advanced page, first each by itself and then against one
// another.
void QvxWriterForm::radioSets()
{
    const Built built = build("writeQVX_teaser");
    QVERIFY(built.form);
    // Each list ends with the button that facts_data expects to be ticked at the start.
    const QStringList columns{"rbProcessSelectedColumns", "rbProcessAllColumns"};
    const QStringList rows{"rbWriteSelectedRows", "rbWriteAllRows"};
    const QStringList split{"rbSplitOnVariable", "rbOneFile"};
    // The same form serves both loops, so later checks start from whatever selection the earlier
    // ones left.
    for (const QStringList& set : {columns, rows, split}) {
        const QString problem = checkExclusive(built.form, set);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The pairs form a ring, columns to rows, rows to split, split to columns, so each set stands
    // once in first and once in second place. A fourth set would need its own links in the ring.
    for (const auto& pair :
         {qMakePair(columns, rows), qMakePair(rows, split), qMakePair(split, columns)}) {
        const QString problem = checkIndependent(built.form, pair.first, pair.second);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
}

// Generates main with a QApplication and runs the private slots as tests.
QTEST_MAIN(QvxWriterForm)
#include "tst_qvxwriterform.moc"

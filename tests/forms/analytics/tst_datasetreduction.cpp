// The dataset reduction form: algorithm and distance lists, the tuning page with its two
// groups, its ranges and steps, and its texts.
#include "formtest.h"
#include "ui_interface_actiondatasetreduction.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QScrollArea>
#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Tests the dataset reduction form in two ways: with a table of expected property values, and with
// slots that work the widgets. formFacts() builds the table and cases() the limits and flags;
// TestDatasetReduction passes both to FormTest through overrides, and its constructor says which
// form to test. The slots that press keys build their own form from kType, so they start from the
// initial values and leave no changes behind for one another. The algorithm texts serve both the
// table and the keyboard test.
const QString kType = QStringLiteral("DatasetReduction_teaser");
const QString kForm = QStringLiteral("Interface_actionDatasetReduction");

// The order counts as well as the wording: the keyboard test presses Down i times and expects item
// i. With i = 3 that is the last entry, whose two blanks after the plus sign are part of the
// compared text.
const QStringList kAlgorithms = {"Re-Group Rows n-by-n", "Smart-Centers only", "K-means only",
                                 "Smarts-Centers +  K-means"};
const QStringList kDistances = {"L2", "L1", "0.9 * L_infinity + 0.1 * L_1",
                                "0.95 * L_infinty + 0.05 * L_1"};

// A row gives the object name, its class, a property and the expected value; the first row leaves
// the class empty because it describes the form itself. spinBox() takes name, minimum, maximum,
// start value and, where given, the step: sbBlockSize runs from 10000 to kMaxCount, starts at
// 10000 and moves by 1000. join() makes one list of the written rows and the helpers' lists.
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Algorithmic Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},

            // Standard Parameters: no scroll area
            {"label_11", "QLabel", "text", "Algorithms:"},
            {"cmbAlgo", "QComboBox", "items", kAlgorithms},
            {"cmbAlgo", "QComboBox", "currentIndex", 0},
            {"cmbAlgo", "QComboBox", "editable", false},
            {"cmbAlgo", "QComboBox", "parent", "tab"},
            {"label_10", "QLabel", "text", "Distance definition:"},
            {"cmbDistanceDefinition", "QComboBox", "items", kDistances},
            {"cmbDistanceDefinition", "QComboBox", "currentIndex", 0},
            {"cmbDistanceDefinition", "QComboBox", "editable", false},
            {"groupBox_2", "QGroupBox", "title", "Dataset"},
            {"groupBox_2", "QGroupBox", "parent", "tab"},
            {"label_5", "QLabel", "text", "Primary Key:"},
            {"label", "QLabel", "text", "Variables:"},
            {"pbVars", "QPushButton", "parent", "groupBox_2"},

            // Algorithmic Parameters
            {"label_2", "QLabel", "text", "Maximum number of global re-try:"},
            {"label_13", "QLabel", "text", "Seed for random number generator"},
            {"label_8", "QLabel", "text", "Smart Centers: max. number of retry:"},
            {"label_3", "QLabel", "text", "K-Means: max. number of iterations:"},
            {"label_7", "QLabel", "text", "Max. Number of threads:"},
            {"label_4", "QLabel", "text", "Block size (in rows)"},
            {"sbBlockSize", "QSpinBox", "parent", "scrollAreaWidgetContents"},
            {"gbNbyN", "QGroupBox", "title", "Re-Group rows N-By-N"},
            {"label_12", "QLabel", "text", "N="},
            {"label_14", "QLabel", "text", "Distance Computation Heuristic: M="},
            {"label_15", "QLabel", "text", "Max. neighbour size:"},
            {"sbReductionFactor", "QSpinBox", "parent", "gbNbyN"},
            {"sbM", "QSpinBox", "parent", "gbNbyN"},
            {"sbMaxNeighbour", "QSpinBox", "parent", "gbNbyN"},
            {"gbSMorKM", "QGroupBox", "title", "Stopping Criteria - Smart-Centers or K-means "},
            {"label_6", "QLabel", "text", "Max. Number of Rows in reduced dataset:"},
            {"sbNewSize", "QSpinBox", "parent", "gbSMorKM"},
            {"label_9", "QLabel", "text",
             "Max. distance between an original row and\na cluster center (i.e. a new row):"},
            {"leMaxDistance", "QLineEdit", "text", ""},
            {"leMaxDistance", "QLineEdit", "parent", "gbSMorKM"},
        },
        SharedFacts::scrollArea("scrollArea", "tab_2", false),
        columnSelectors({"pbPK", "pbVars"}),
        spinBox("sbNRetry", 1, 99, 1),
        spinBox("sbSeed", -1, kMaxCount, 0),
        spinBox("sbSmartRetry", 1, kMaxCount, 1),
        spinBox("sbIteration", 1, kMaxCount, 1),
        spinBox("sbNCpu", -1, 99, -1),
        spinBox("sbBlockSize", 10000, kMaxCount, 10000, 1000),
        spinBox("sbReductionFactor", 2, 126, 2),
        spinBox("sbM", 1, kMaxCount, 1),
        spinBox("sbMaxNeighbour", 50, kMaxCount, 50),
        spinBox("sbNewSize", 2, kMaxCount, 2),
    });
}

} // namespace

class TestDatasetReduction : public FormTest {
    Q_OBJECT

public:
    TestDatasetReduction()
        : FormTest({underTest<Ui::Interface_actionDatasetReduction>(kType, kForm, QSize(398, 187))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These limits repeat the ones given to spinBox() in formFacts(), so a changed limit has
        // to be edited in both places. Those of sbBlockSize also appear in blockSizeSteps_data().
        c.ranges = {{"sbNRetry", 1, 99},
                    {"sbSeed", -1, kMaxCount},
                    {"sbSmartRetry", 1, kMaxCount},
                    {"sbIteration", 1, kMaxCount},
                    {"sbNCpu", -1, 99},
                    {"sbBlockSize", 10000, kMaxCount},
                    {"sbReductionFactor", 2, 126},
                    {"sbM", 1, kMaxCount},
                    {"sbMaxNeighbour", 50, kMaxCount},
                    {"sbNewSize", 2, kMaxCount}};
        c.plainWidgets = true;
        c.noInputLimits = true;
        c.inertButtons = QStringList{"pbPK", "pbVars"};
        return c;
    }

private slots:
    void firstPageHasNoScrollArea()
    {
        // findChild() searches all levels below the page, so a scroll area nested deeper would
        // also fail the test. The form does have one, under tab_2, which is why the search starts
        // at tab and not at the form.
        QVERIFY(!form()->findChild<QWidget*>("tab")->findChild<QScrollArea*>());
    }

    // Whichever algorithm is chosen with the keyboard, both groups stay usable.
    void algorithmLeavesGroupsUsable()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* algo = built.form->findChild<QComboBox*>("cmbAlgo");
        QVERIFY(algo);
        // Starts at 1 because item 0 is current in a new form. One Down per pass moves to the next
        // item, and the widgets are checked after each move, not just at the end.
        for (int i = 1; i < kAlgorithms.size(); ++i) {
            QTest::keyClick(algo, Qt::Key_Down);
            QCOMPARE(algo->currentText(), kAlgorithms.at(i));
            FORM_VERIFY(checkPlainWidgets(built.form));
        }
    }

    // The block size moves by 1000 and stops at its limits.
    void blockSizeSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("expected");
        QTest::newRow("up from the start") << 10000 << 2 << 12000;
        // 11500 - 1000 gives 10500: the step is subtracted as it is, without rounding to a
        // multiple of 1000. A negative count means Down presses.
        QTest::newRow("down by one step") << 11500 << -1 << 10500;
        // 10500 - 1000 would be 9500, so the box stops at 10000.
        QTest::newRow("not below the minimum") << 10500 << -1 << 10000;
        QTest::newRow("not above the maximum") << kMaxCount - 500 << 1 << kMaxCount;
    }
    void blockSizeSteps()
    {
        QFETCH(int, from);
        QFETCH(int, presses);
        QFETCH(int, expected);
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QSpinBox*>("sbBlockSize");
        QVERIFY(box);
        QCOMPARE(afterArrows(box, from, presses), double(expected));
    }

    void everyTextIsTranslatedUnderTheFormName()
    {
        // uic uses the form's class name as the translation context, and kForm has the same
        // spelling as that class.
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

QTEST_MAIN(TestDatasetReduction)
#include "tst_datasetreduction.moc"

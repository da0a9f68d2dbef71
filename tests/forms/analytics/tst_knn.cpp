// The nearest-neighbours form: k, the five distances, the optional columns, the tuning page
// with its ranges, steps and decimals, and its texts.
#include "formtest.h"
#include "ui_interface_actionknn.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Tests the nearest-neighbours form through a table of start values and through arrow keys and
// typing on its number boxes. formFacts() supplies the table, including range and start value of
// the integer boxes, and cases() repeats the limits for FormTest. arrowSteps() then tries three
// boxes with different steps, and a separate slot covers how many decimals the fractional box
// accepts. These slots build a new form on each run, so a value set in one row does not carry over
// to the next.
const QString kType = QStringLiteral("KNN_teaser");
const QString kForm = QStringLiteral("Interface_ActionKNN");

// A start value need not be the minimum: sbMaxNeighbour begins at 30000 in a range from 50 up,
// with steps of 1000. dsbOptimisticStop has rows of its own for decimals and displayed text; with
// three decimals, 0.9 reads "0.900".
QVector<Fact> formFacts()
{
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {kForm, "", "minimumSize", QSize(450, 0)},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"Standard Parameters", "Algorithmic Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},

            // Standard Parameters
            {"label_12", "QLabel", "text", "k ="},
            {"label_10", "QLabel", "text", "Distance definition:"},
            {"cmbDistanceDefinition", "QComboBox", "items",
             QStringList{"L2", "L1", "0.9 * L_infinity + 0.1 * L_1",
                         "0.95 * L_infinty + 0.05 * L_1",
                         "Earth-Distance in Km (input=[lat lon] in decimal degree)"}},
            {"cmbDistanceDefinition", "QComboBox", "currentIndex", 0},
            {"cmbDistanceDefinition", "QComboBox", "editable", false},
            {"groupBox_2", "QGroupBox", "title", "Dataset"},
            {"label_5", "QLabel", "text", "Primary Key:"},
            {"label", "QLabel", "text", "Variables:"},
            {"pbPK", "QPushButton", "parent", "groupBox_2"},
            {"pbVars", "QPushButton", "parent", "groupBox_2"},
            {"label_6", "QLabel", "text", "(Optional) Compute distance from:"},
            {"label_8", "QLabel", "text", "(Optional) Compute distance to:"},
            {"pbBoolTo", "QPushButton", "parent", "scrollAreaWidgetContents"},
            {"label_9", "QLabel", "text",
             "Exclude from results the objects that are at a distance lower (or equal) than:\n"
             "(use \"-1\" for no exclusions)"},
            {"leMinDist", "QLineEdit", "text", ""},
            {"leMinDist", "QLineEdit", "minimumWidth", 50},

            // Algorithmic Parameters
            {"label_7", "QLabel", "text", "Max. Number of threads:"},
            {"label_4", "QLabel", "text", "Block size (in rows):"},
            {"label_3", "QLabel", "text", "Random Seed:"},
            {"label_14", "QLabel", "text", "Distance Computation Heuristic: M:"},
            {"label_15", "QLabel", "text", "Max. number of neighbor\ncandidates for Heuristic:"},
            {"label_2", "QLabel", "text", "Optimistic stop:"},
            {"dsbOptimisticStop", "QDoubleSpinBox", "decimals", 3},
            {"dsbOptimisticStop", "QDoubleSpinBox", "minimum", 0.5},
            {"dsbOptimisticStop", "QDoubleSpinBox", "maximum", 1.0},
            {"dsbOptimisticStop", "QDoubleSpinBox", "singleStep", 0.05},
            {"dsbOptimisticStop", "QDoubleSpinBox", "value", 0.9},
            {"dsbOptimisticStop", "QDoubleSpinBox", "text", "0.900"},
            {"dsbOptimisticStop", "QDoubleSpinBox", "parent", "scrollAreaWidgetContents_2"},
        },
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", true),
        columnSelectors({"pbPK", "pbVars", "pbBoolFrom", "pbBoolTo"}),
        spinBox("sbK", 2, kMaxCount, 2),
        spinBox("sbNCpu", -1, 99, -1),
        spinBox("sbBlockSize", 10000, kMaxCount, 10000, 100000),
        spinBox("sbSeed", -1, kMaxCount, -1),
        spinBox("sbM", 1, kMaxCount, 1),
        spinBox("sbMaxNeighbour", 50, kMaxCount, 30000, 1000),
    });
}

} // namespace

class TestKnn : public FormTest {
    Q_OBJECT

public:
    TestKnn() : FormTest({underTest<Ui::Interface_ActionKNN>(kType, kForm, QSize(702, 412))}) {}

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The limits must match those in formFacts(), where the fractional box has single rows
        // instead of a spinBox() call.
        c.ranges = {{"sbK", 2, kMaxCount},
                    {"sbNCpu", -1, 99},
                    {"sbBlockSize", 10000, kMaxCount},
                    {"sbSeed", -1, kMaxCount},
                    {"sbM", 1, kMaxCount},
                    {"sbMaxNeighbour", 50, kMaxCount},
                    {"dsbOptimisticStop", 0.5, 1.0}};
        c.plainWidgets = true;
        c.noInputLimits = true;
        c.inertButtons = QStringList{"pbPK", "pbVars", "pbBoolFrom", "pbBoolTo"};
        return c;
    }

private slots:
    // Arrow keys move by each box's own step and stop at its limits.
    void arrowSteps_data()
    {
        QTest::addColumn<QString>("name");
        // The values are doubles so that one table serves integer and fractional boxes; presses is
        // signed, with negative counts for the Down key.
        QTest::addColumn<double>("from");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("expected");
        QTest::newRow("block size up") << "sbBlockSize" << 10000.0 << 2 << 210000.0;
        // 60000 - 100000 would be -40000, so the box stops at its minimum.
        QTest::newRow("block size not below 10000") << "sbBlockSize" << 60000.0 << -1 << 10000.0;
        QTest::newRow("neighbours up") << "sbMaxNeighbour" << 30000.0 << 1 << 31000.0;
        QTest::newRow("neighbours not below 50") << "sbMaxNeighbour" << 800.0 << -1 << 50.0;
        QTest::newRow("optimistic stop down") << "dsbOptimisticStop" << 0.9 << -2 << 0.8;
        // 0.9 goes to 0.95 and then 1.0; the third press has no room left and changes nothing.
        QTest::newRow("optimistic stop not above 1") << "dsbOptimisticStop" << 0.9 << 3 << 1.0;
        // 0.52 - 0.05 would be 0.47, below the minimum, so the result is 0.5 and not the unchanged
        // 0.52.
        QTest::newRow("optimistic stop not below 0.5") << "dsbOptimisticStop" << 0.52 << -1 << 0.5;
    }
    void arrowSteps()
    {
        QFETCH(QString, name);
        QFETCH(double, from);
        QFETCH(int, presses);
        QFETCH(double, expected);
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        // QAbstractSpinBox is the common base of QSpinBox and QDoubleSpinBox, so one lookup finds
        // either kind by name.
        auto* box = built.form->findChild<QAbstractSpinBox*>(name);
        QVERIFY(box);
        // QCOMPARE allows a tiny relative difference between doubles, which matters for 0.9 less
        // two steps of 0.05, values that binary fractions can't hold exactly.
        QCOMPARE(afterArrows(box, from, presses), expected);
    }

    // Typed digits beyond the third decimal are not taken.
    void optimisticStopKeepsThreeDecimals()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QDoubleSpinBox*>("dsbOptimisticStop");
        QVERIFY(box);
        // The box refuses the fourth decimal as it is typed, so the 9 is dropped and the value is
        // cut to 0.678; rounding would have given 0.679.
        QCOMPARE(typeIntoSpinBox(box, "0.6789"), 0.678);
        QCOMPARE(box->text(), QString("0.678"));
    }

    void everyTextIsTranslatedUnderTheFormName()
    {
        // Both names are needed: kType picks the form, kForm is the name its texts are filed
        // under.
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

QTEST_MAIN(TestKnn)
#include "tst_knn.moc"

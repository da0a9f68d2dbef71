// The spelling correction form: the text, count and partition columns, the similarity measure
// and threshold, the light/heavy threshold and algorithm, the iteration limits, the duplicate
// handling and the clean-up options.
#include "formtest.h"
#include "ui_interface_actioncorrectspelling.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QtTest>

using namespace FormHarness;

namespace {

// The constructor and arrowSteps() both use this key, so the test builds the form that is
// registered.
const QString kType = QStringLiteral("CorrectSpelling_teaser");

// Builds one table in three steps: the literal rows, then the facts shared by the three column
// buttons, then those shared by the four check boxes. The scroll area rows are written out in the
// table here.
QVector<Fact> formFacts()
{
    // The similarity stops at 99.99, so a threshold of 100 cannot be entered. Its step is 1.0
    // although two decimals are shown. sbLowCount moves by 10 from a start value of 20 while its
    // minimum is 1. Literals that follow each other without a comma are one string, so a comma
    // added inside the "(Faster)" entry would turn two items into three.
    QVector<Fact> f = {
        {"Interface_ActionCorrectSpelling", "", "windowTitle", "Interface_ActionCorrectSpelling"},
        {"Interface_ActionCorrectSpelling", "", "minimumSize", QSize(520, 0)},
        {"scrollArea", "QScrollArea", "parent", "Interface_ActionCorrectSpelling"},
        {"scrollArea", "QScrollArea", "frameShape", "StyledPanel"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"label_10", "QLabel", "text", "Text Column:"},
        {"label_9", "QLabel", "text", "Modality size (Count) Column:"},
        {"label_11", "QLabel", "text", "Partition Var (Optional):"},
        {"label", "QLabel", "text", "Type of Similarity:"},
        {"cmbSimilarity", "QComboBox", "items",
         QStringList{"Jora-winkler", "Damereau-levenstein", "Dice Coefficient"}},
        {"cmbSimilarity", "QComboBox", "currentIndex", 0},
        {"cmbSimilarity", "QComboBox", "editable", false},
        {"label_3", "QLabel", "text", "Similarity treshold:"},
        {"dsbSimilarity", "QDoubleSpinBox", "minimum", 0.0},
        {"dsbSimilarity", "QDoubleSpinBox", "maximum", 99.99},
        {"dsbSimilarity", "QDoubleSpinBox", "decimals", 2},
        {"dsbSimilarity", "QDoubleSpinBox", "singleStep", 1.0},
        {"dsbSimilarity", "QDoubleSpinBox", "value", 93.0},
        {"dsbSimilarity", "QDoubleSpinBox", "minimumWidth", 70},
        {"label_8", "QLabel", "text",
         "(only regroup 2 modalities if their similarity is\nabove this treshold)"},
        {"label_2", "QLabel", "text", "\"Heavy\" vs \"Light\" Modallity Treshold:"},
        {"sbLowCount", "QSpinBox", "minimum", 1},
        {"sbLowCount", "QSpinBox", "maximum", 999999999},
        {"sbLowCount", "QSpinBox", "singleStep", 10},
        {"sbLowCount", "QSpinBox", "value", 20},
        {"label_7", "QLabel", "text",
         "Only the \"Light\" modalities (with a size below this\ntreshold) will be "
         "corrected/regrouped."},
        {"label_4", "QLabel", "text", "Algorithm:"},
        {"cmRegroupWithHeavyOnly", "QComboBox", "items",
         QStringList{"A \"Light\" Modality can be regrouped with any other Modality (Slower)",
                     "\"Light\" Modalities can *only* be regrouped with \"Heavy\" Modalities "
                     "(Faster)"}},
        {"cmRegroupWithHeavyOnly", "QComboBox", "currentIndex", 0},
        {"cmRegroupWithHeavyOnly", "QComboBox", "editable", false},
        {"cbMatchAgainstMostRepresentedModality", "QCheckBox", "text",
         "Similarity Computation: Only with the most represented \"Reference\" modality"},
        {"label_5", "QLabel", "text", "Maximum number of iterations:"},
        {"sbMaxIter", "QSpinBox", "minimum", 1},
        {"sbMaxIter", "QSpinBox", "maximum", 999999999},
        {"sbMaxIter", "QSpinBox", "singleStep", 1},
        {"sbMaxIter", "QSpinBox", "value", 1},
        {"label_6", "QLabel", "text",
         "Stop when the number of regrouments on last iteration is below:"},
        {"sbMinRegroup", "QSpinBox", "minimum", 1},
        {"sbMinRegroup", "QSpinBox", "maximum", 999999999},
        {"sbMinRegroup", "QSpinBox", "singleStep", 1},
        {"sbMinRegroup", "QSpinBox", "value", 1},
        {"sbMinRegroup", "QSpinBox", "minimumWidth", 50},
        {"sbMinRegroup", "QSpinBox", "parent", "widget_2"},
        {"label_12", "QLabel", "text", "String Duplicates:"},
        {"cmbDuplicates", "QComboBox", "items",
         QStringList{"Do nothing", "Abort if exact duplicates are found in the input Strings",
                     "Output all Duplicate-String-Pairs with a similarity of 100%"}},
        {"cmbDuplicates", "QComboBox", "currentIndex", 0},
        {"cmbDuplicates", "QComboBox", "editable", false},
        {"cbCapitalLetters", "QCheckBox", "text", "To Capital Letters"},
        {"cbPunctuation", "QCheckBox", "text", "Remove All Punctuations"},
        {"cbCheckSort", "QCheckBox", "text",
         "Check that the input table is sorted on the Partition column.\n (Do not change "
         "unless you know what you are doing.)"},
    };
    // Two facts for each of three buttons, six in all: no text and the shared selector style.
    for (const char* name : {"pbTextVar", "pbCountVar", "pbPartitionVar"}) {
        f.append({name, "QPushButton", "text", ""});
        f.append({name, "QPushButton", "styleSheet", SharedFacts::columnSelectorStyle()});
    }
    // Two facts for each box, eight in all. The table above holds only their texts, so a new check
    // box needs a row there and its name here.
    for (const char* name : {"cbMatchAgainstMostRepresentedModality", "cbCapitalLetters",
                             "cbPunctuation", "cbCheckSort"}) {
        f.append({name, "QCheckBox", "checked", false});
        f.append({name, "QCheckBox", "enabled", true});
    }
    return f;
}

} // namespace

// The overrides describe the start state and the limits. arrowSteps() checks that the step sizes
// in the facts really take effect when a key is pressed.
class TestCorrectSpelling : public FormTest {
    Q_OBJECT

public:
    // The expected size is 539 by 435, a little wider than the minimum width of 520.
    TestCorrectSpelling()
        : FormTest({underTest<Ui::Interface_ActionCorrectSpelling>(
              kType, "Interface_ActionCorrectSpelling", QSize(539, 435))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The same limits as in formFacts(), so both must be changed together. The upper bound of
        // dsbSimilarity is 99.99, which needs the two decimals that the facts also state.
        c.ranges = {{"dsbSimilarity", 0.0, 99.99},
                    {"sbLowCount", 1.0, 999999999.0},
                    {"sbMaxIter", 1.0, 999999999.0},
                    {"sbMinRegroup", 1.0, 999999999.0}};
        // Every widget starts enabled and shown, and none has a tool tip.
        c.plainWidgets = true;
        // Leaving or setting a column changes nothing in the form: the sort check stays usable.
        c.inertButtons = QStringList{"pbTextVar", "pbCountVar", "pbPartitionVar", "cbCheckSort"};
        return c;
    }

private slots:
    // The arrow keys step the threshold by 1.00 and the light modality size by 10.
    void arrowSteps()
    {
        // The window is not shown in this test. The key events are sent directly to the spin
        // boxes, so neither exposure nor focus is needed.
        Built panel = build(kType);
        QVERIFY(panel.form);
        auto* threshold = panel.form->findChild<QDoubleSpinBox*>("dsbSimilarity");
        auto* lowCount = panel.form->findChild<QSpinBox*>("sbLowCount");
        // Compares the text, not the value, so that the two decimals are checked as well. The
        // separator comes from the widget's locale, and this expects one that uses a point.
        QCOMPARE(threshold->text(), QString("93.00"));
        // One step adds 1.0, from 93.00 to 94.00. Five more would reach 99.00, and the next would
        // stop at the maximum of 99.99 instead of 100.
        QTest::keyClick(threshold, Qt::Key_Up);
        QCOMPARE(threshold->text(), QString("94.00"));
        // The start value is 20, so one step up gives 30.
        QTest::keyClick(lowCount, Qt::Key_Up);
        QCOMPARE(lowCount->value(), 30);
        // Two steps down lead from 30 over 20 to 10. A third would aim at 0 and be held at the
        // minimum of 1, after which the values would no longer be multiples of 10.
        QTest::keyClick(lowCount, Qt::Key_Down);
        QTest::keyClick(lowCount, Qt::Key_Down);
        QCOMPARE(lowCount->value(), 10);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots of the class.
QTEST_MAIN(TestCorrectSpelling)
#include "tst_correctspelling.moc"

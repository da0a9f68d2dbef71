// The community detection form: its three pages, start values, ranges, the two boxes that
// stay off, and its variant of the arc selection group.
#include "formtest.h"
#include "ui_interface_actioncommunitydetection.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

using namespace FormHarness;

namespace {

// Key under which the constructor registers the form and with which the tests build it.
const QString kType = QStringLiteral("CommunityDetection_teaser");
// The form's name, and so its translation context, starts in lower case.
const QString kForm = QStringLiteral("interface_ActionCommunityDetection");

// The order matters: the facts expect index 0 at the start, which is the first text here.
const QStringList kOutputTypes = {"Only the Lastest (Highest) Level",
                                  "A fixed number of Hierarchical Level at the start of the algo."};
// Index 0, the standard modularity entry, is the expected start choice, so reordering this list
// also changes what that fact means.
const QStringList kAlgorithms = {"Standard Modularity (Configuration null model)",
                                 "Constant Potts Model", "Erdos-Renyi null model"};

// Shared by cases(), which exempts these boxes from the plain widget rule, and by
// disabledBoxesStayUnchecked_data(), which makes one row of each. A box that becomes enabled must
// leave this list, and its "enabled" fact in formFacts() must change too.
const QStringList kDisabled = {"cbDirected", "cbAllowIndividualMoves"};

// Collects the expected start state of all three pages: the local table first, then one set of
// scroll area facts per page, then the shared arc selection facts with this form's own values.
QVector<Fact> formFacts()
{
    // One value used by the five label facts that check a size policy, so that they all expect the
    // same pair.
    const QVariant fixedLabel = policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Object names do not follow the page order: the second page, "Connections", is tab_3 and the
    // third, "Advanced parameters", is tab_2. Line edits are compared as text, so "1.0" and "1"
    // are different expectations. The two level boxes also differ: sbHLevel goes down to -1 and
    // starts at 3, while sbHLevelCentrality starts at its minimum of 1.
    const QVector<Fact> f = {
        {kForm, "", "windowTitle", kForm},
        {kForm, "", "minimumSize", QSize(450, 0)},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{"Computations", "Connections", "Advanced parameters"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_3", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"tabWidget", "QTabWidget", "layoutName", "horizontalLayout_3"},

        // Computations
        {"label_17", "QLabel", "text", "Output:"},
        {"label_17", "QLabel", "sizePolicy", fixedLabel},
        {"label_17", "QLabel", "parent", "scrollAreaWidgetContents"},
        {"cbOutputType", "QComboBox", "items", kOutputTypes},
        {"cbOutputType", "QComboBox", "currentIndex", 0},
        {"groupBox_2", "QGroupBox", "title", "Community Detection (Newman's modularity)"},
        {"label", "QLabel", "text", "Algorithm:"},
        {"label", "QLabel", "sizePolicy", fixedLabel},
        {"cbAlgo", "QComboBox", "items", kAlgorithms},
        {"cbAlgo", "QComboBox", "currentIndex", 0},
        {"cbAlgo", "QComboBox", "parent", "groupBox_2"},
        {"label_2", "QLabel", "text", "Resolution parameter g="},
        {"label_2", "QLabel", "sizePolicy", fixedLabel},
        {"leResolutionParameter", "QLineEdit", "text", "1.0"},
        {"leResolutionParameter", "QLineEdit", "maximumWidth", 100},
        {"leResolutionParameter", "QLineEdit", "layoutDirection", "LeftToRight"},
        // Qt names the left and right alignments by their first keys, Leading and Trailing.
        {"leResolutionParameter", "QLineEdit", "alignment", "AlignLeading|AlignVCenter"},
        {"leResolutionParameter", "QLineEdit", "parent", "widget"},
        {"labelOutputLevelComm", "QLabel", "text", "Number of hierarchical level to output:"},
        {"labelOutputLevelComm", "QLabel", "sizePolicy", fixedLabel},
        {"sbHLevel", "QSpinBox", "minimum", -1},
        {"sbHLevel", "QSpinBox", "maximum", 999999999},
        {"sbHLevel", "QSpinBox", "singleStep", 1},
        {"sbHLevel", "QSpinBox", "value", 3},
        {"sbHLevel", "QSpinBox", "parent", "widget_2"},
        // Four blanks after the text.
        {"cbDirected", "QCheckBox", "text", "Graph is directed    "},
        {"cbDirected", "QCheckBox", "enabled", false},
        {"cbDirected", "QCheckBox", "checked", false},
        {"cbDirected", "QCheckBox", "parent", "widget_7"},
        {"cbAllowOneCommunity", "QCheckBox", "text",
         "Allow one community equal to the complete network"},
        {"cbAllowOneCommunity", "QCheckBox", "checked", false},
        {"cbSeparateComponents", "QCheckBox", "text", "Treat disconnected components separately"},
        {"cbSeparateComponents", "QCheckBox", "checked", false},
        {"cbSeparateComponents", "QCheckBox", "parent", "groupBox_2"},
        {"groupBox_4", "QGroupBox", "title",
         "Social Leader Ranking (Sum-Over-All-Paths-Betweenness Centrality)"},
        {"cbComputeCentrality", "QCheckBox", "text", "Compute Social Leaders"},
        {"cbComputeCentrality", "QCheckBox", "checked", false},
        {"cbComputeCentrality", "QCheckBox", "parent", "groupBox_4"},
        {"label_15", "QLabel", "text", "theta="},
        {"leTheta", "QLineEdit", "text", "1"},
        {"leTheta", "QLineEdit", "alignment", "AlignTrailing|AlignVCenter"},
        {"labelOutputLevelCentrality", "QLabel", "text", "Number of hierarchical level to output:"},
        {"labelOutputLevelCentrality", "QLabel", "sizePolicy", fixedLabel},
        {"sbHLevelCentrality", "QSpinBox", "minimum", 1},
        {"sbHLevelCentrality", "QSpinBox", "maximum", 999999999},
        {"sbHLevelCentrality", "QSpinBox", "value", 1},
        {"sbHLevelCentrality", "QSpinBox", "parent", "widget_6"},

        // Advanced parameters
        {"groupBox_3", "QGroupBox", "title", "Iteration control at each hierarchical level"},
        {"groupBox_3", "QGroupBox", "parent", "scrollAreaWidgetContents_3"},
        {"label_4", "QLabel", "text", "Maximum number of iterations:"},
        {"sbMaxIteration", "QSpinBox", "minimum", -1},
        {"sbMaxIteration", "QSpinBox", "maximum", 999999999},
        {"sbMaxIteration", "QSpinBox", "value", 1000},
        {"label_11", "QLabel", "text", "Iterate while:"},
        // Three blanks before each condition.
        {"label_8", "QLabel", "text", "   - modularity increases of, at least:"},
        {"leDeltaModularity", "QLineEdit", "text", ""},
        {"leDeltaModularity", "QLineEdit", "maximumWidth", 100},
        {"label_9", "QLabel", "text", "   - there are at least"},
        {"leDeltaCommunityChanges", "QLineEdit", "text", ""},
        {"leDeltaCommunityChanges", "QLineEdit", "maximumWidth", 80},
        {"label_10", "QLabel", "text", "% of nodes that changed from community"},
        {"label_14", "QLabel", "text", "Random seed:"},
        {"leRandomSeed", "QLineEdit", "text", "-1"},
        {"leRandomSeed", "QLineEdit", "parent", "widget_5"},
        {"label_3", "QLabel", "text", "NCpu for centrality computations:"},
        {"sbNCpu", "QSpinBox", "minimum", -1},
        {"sbNCpu", "QSpinBox", "maximum", 99},
        {"sbNCpu", "QSpinBox", "value", -1},
        {"sbNCpu", "QSpinBox", "parent", "widget_8"},
        {"cbAllowIndividualMoves", "QCheckBox", "text",
         "Allow moving individual nodes between hierarchical levels"},
        {"cbAllowIndividualMoves", "QCheckBox", "enabled", false},
        {"cbAllowIndividualMoves", "QCheckBox", "checked", false},
        {"cbAllowIndividualMoves", "QCheckBox", "layoutOrder",
         QStringList{"groupBox_3", "widget_5", "widget_8", "cbAllowIndividualMoves", "<spacer>"}},
    };
    // The scroll areas are numbered in page order, unlike the tabs, so scrollArea_2 belongs to
    // tab_3 and scrollArea_3 to tab_2. Swapping the tab names would expect the areas on the wrong
    // pages.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", "tab", true),
        SharedFacts::scrollArea("scrollArea_2", "tab_3", true),
        SharedFacts::scrollArea("scrollArea_3", "tab_2", true),
        SharedFacts::arcSelection({"Connections (Arcs) from A to B", "ID", true, "label_16",
                                   "scrollAreaWidgetContents_2"}),
    });
}

} // namespace

// The overrides give the base the expected state and the general cases. The slots add what a table
// of start values cannot show: how the disabled boxes react to input, and which texts survive a
// new translation pass.
class TestCommunityDetection : public FormTest {
    Q_OBJECT

public:
    // The expected size is 450 by 180, with the width at the form's minimum of 450. The form name
    // is passed as kForm, the same constant the facts use.
    TestCommunityDetection()
        : FormTest(
              {underTest<Ui::interface_ActionCommunityDetection>(kType, kForm, QSize(450, 180))})
    {
    }

protected:
    // A single form is registered, so the name passed in is not needed to choose a table.
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Four of these ranges repeat limits stated in formFacts() and must change with them. The
        // one for sbMaxNodeIdx has no counterpart in the local table; its lower bound is
        // 100000000, not 1 or -1 like the others.
        c.ranges = {{"sbHLevel", -1, 999999999},
                    {"sbHLevelCentrality", 1, 999999999},
                    {"sbMaxIteration", -1, 999999999},
                    {"sbNCpu", -1, 99},
                    {"sbMaxNodeIdx", 100000000, 999999999}};
        // Only the two boxes the engine does not offer yet are off; nothing limits the typed texts.
        c.plainWidgets = true;
        // Uses the shared list, so the exemption here and the rows of the disabled box test cannot
        // drift apart.
        c.notPlain = kDisabled;
        c.noInputLimits = true;
        // The selectors and the enabled boxes act on nothing else in the form.
        c.inertButtons = QStringList{"pbA",
                                     "pbAInNet",
                                     "pbB",
                                     "pbBInNet",
                                     "pbWeight",
                                     "cbSelfLoop",
                                     "cbAllowOneCommunity",
                                     "cbSeparateComponents",
                                     "cbComputeCentrality"};
        return c;
    }

private slots:
    // Neither a click nor the space bar checks a disabled box.
    void disabledBoxesStayUnchecked_data()
    {
        QTest::addColumn<QString>("name");
        // One row per name, tagged with the name itself. The temporary behind qPrintable lives
        // until the end of the statement, which is long enough because Qt Test keeps its own copy
        // of the tag.
        for (const QString& name : kDisabled)
            QTest::newRow(qPrintable(name)) << name;
    }
    // Brings the page with the box to the front, sends it a click and a space key, and then checks
    // both the signal count and the final state.
    void disabledBoxesStayUnchecked()
    {
        QFETCH(QString, name);
        Built built = build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QCheckBox*>(name);
        QVERIFY(box);
        built.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
        auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
        // Selects the page that contains the box. isAncestorOf also finds widgets nested deeper,
        // so the scroll area in between does not matter. For cbDirected this is page 0; for
        // cbAllowIndividualMoves, which sits beside groupBox_3 in the area on tab_2, it is page 2.
        // The pages do not overlap, so the loop can run on after a match.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
        }
        // On a page that is not in front the box would be hidden, and input without effect would
        // then say nothing about its disabled state.
        QVERIFY(box->isVisible());
        // The spy must exist before the first input. The final state alone is not enough: an
        // enabled box would be checked by the click and unchecked again by the space bar, ending
        // as it began but with a count of 2.
        QSignalSpy toggled(box, &QCheckBox::toggled);
        // Aims at the left end, where the indicator is, because a check box ignores clicks on the
        // blank space beside its text.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        // A disabled widget does not take the focus, but keyClick sends the key straight to the
        // box, so the key is tried either way.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(toggled.count(), 0);
        QVERIFY(!box->isChecked());
    }

    // The translation step puts back the start texts of the three preset fields.
    void translationRestoresPresetTexts()
    {
        // Works on the generated form class itself, with its ui and widget members at hand,
        // instead of on a panel made by build().
        Direct<Ui::interface_ActionCommunityDetection> direct;
        // Each typed text differs from the start text, so that a restored field can be told from
        // an untouched one.
        direct.ui.leResolutionParameter->setText("0.5");
        direct.ui.leTheta->setText("2");
        direct.ui.leRandomSeed->setText("42");
        direct.ui.leDeltaModularity->setText("0.01");
        // Sets the texts again as at setup, which overwrites typed input: "0.5" becomes "1.0", "2"
        // becomes "1" and "42" becomes "-1". Code that calls this after the user has typed loses
        // those three entries.
        direct.ui.retranslateUi(&direct.widget);
        QCOMPARE(direct.ui.leResolutionParameter->text(), QString("1.0"));
        QCOMPARE(direct.ui.leTheta->text(), QString("1"));
        QCOMPARE(direct.ui.leRandomSeed->text(), QString("-1"));
        // A field without a start text keeps what was typed.
        QCOMPARE(direct.ui.leDeltaModularity->text(), QString("0.01"));
    }
};

// Supplies main() with a QApplication and runs the class. The moc include below is needed because
// a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestCommunityDetection)
#include "tst_communitydetection.moc"

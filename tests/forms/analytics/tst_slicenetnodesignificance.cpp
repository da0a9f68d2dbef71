// The three small graph-mining forms built around the arc selection group: net slicing, node
// analysis and arc significance.
#include "formtest.h"
#include "ui_interface_actionnodeanalysis.h"
#include "ui_interface_actionsignificancelevel.h"
#include "ui_interface_slicenet.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

using namespace FormHarness;

namespace {

// Runs three forms through one FormTest class, with the action type as the key. The constructor
// registers a type, form name and size for each, and facts() and cases() pick the matching table
// by type. The slots then cover the differences between the forms: the step of the slice size, the
// missing node ID limit in net slicing, and sideways scrolling. The scrolling test goes through
// shownPanel because scroll bar visibility means something only in a window on screen.
const QString kSliceType = QStringLiteral("SliceNet_teaser");
const QString kNodeType = QStringLiteral("NodeAnalysis_teaser");
const QString kSignificanceType = QStringLiteral("SignificanceLevel_teaser");
const QString kSliceForm = QStringLiteral("Interface_SliceNet");
const QString kNodeForm = QStringLiteral("Interface_ActionNodeAnalysis");
const QString kSignificanceForm = QStringLiteral("Interface_ActionSignificanceLevel");

// All three forms must show this same title on their arc group, so one edit here changes the
// expectation for each.
const QString kArcTitle = QStringLiteral("Connections (Arcs) from A to B");

QVector<Fact> sliceFacts()
{
    const QVector<Fact> f = {
        {kSliceForm, "", "windowTitle", kSliceForm},
        {"widget", "QWidget", "parent", kSliceForm},
        {"widget", "QWidget", "layoutOrder", QStringList{"widget", "groupBox", "<spacer>"}},
        {"label", "QLabel", "text", "Maximum number of nodes in each slice:"},
        {"label", "QLabel", "layoutOrder",
         QStringList{"label", "sbSliceSize", "label_2", "<spacer>"}},
        {"sbSliceSize", "QSpinBox", "minimum", 0},
        {"sbSliceSize", "QSpinBox", "maximum", 999999999},
        {"sbSliceSize", "QSpinBox", "singleStep", 100},
        {"sbSliceSize", "QSpinBox", "value", 0},
        {"sbSliceSize", "QSpinBox", "minimumWidth", 100},
        {"label_2", "QLabel", "text", "nodes"},
    };
    // The fourth value is empty for this form, which has no sbMaxNodeIdx; the two forms that have
    // that box pass a label name instead. The group sits directly in the form, as there is no
    // scroll area to hold it.
    return SharedFacts::join(
        {f, SharedFacts::arcSelection({kArcTitle, "id", false, "", kSliceForm})});
}

QVector<Fact> nodeFacts()
{
    const QVector<Fact> f = {
        {kNodeForm, "", "windowTitle", kNodeForm},
        // The scroll area of this form shows a horizontal bar when it needs one.
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAsNeeded"},
        // Ampersands shown as they stand, and the misspelt weighted.
        {"label", "QLabel", "text",
         "Compute LouvainSocialLeader (strict&non-strict) and\nCore Numbers (std&weigthed)."},
        {"label", "QLabel", "cell", "0,0,1,4"},
        {"groupBox", "QGroupBox", "cell", "1,0,1,4"},
        {"label_2", "QLabel", "text", "Number of slices for weighted core number:"},
        {"label_2", "QLabel", "cell", "2,0,1,3"},
        {"sbNCut", "QSpinBox", "minimum", 10},
        {"sbNCut", "QSpinBox", "maximum", 99999},
        {"sbNCut", "QSpinBox", "value", 200},
        {"sbNCut", "QSpinBox", "cell", "2,3,1,1"},
        {"label_3", "QLabel", "text", "nCpu:"},
        {"label_3", "QLabel", "cell", "3,0,1,1"},
        // Accepts -1 but starts at 0.
        {"sbNCpu", "QSpinBox", "minimum", -1},
        {"sbNCpu", "QSpinBox", "maximum", 99},
        {"sbNCpu", "QSpinBox", "value", 0},
        {"sbNCpu", "QSpinBox", "cell", "3,3,1,1"},
    };
    // The false goes with the ScrollBarAsNeeded row above; the significance form, whose horizontal
    // bar stays hidden, passes true.
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", kNodeForm, false),
        SharedFacts::arcSelection({kArcTitle, "id", false, "label_4", "scrollAreaWidgetContents"}),
    });
}

QVector<Fact> significanceFacts()
{
    const QVector<Fact> f = {
        {kSignificanceForm, "", "windowTitle", kSignificanceForm},
        {"label", "QLabel", "text", "Compute Significance Level of each arc."},
        {"label", "QLabel", "layoutOrder", QStringList{"label", "groupBox", "<spacer>"}},
    };
    return SharedFacts::join({
        f,
        SharedFacts::scrollArea("scrollArea", kSignificanceForm, true),
        SharedFacts::arcSelection({kArcTitle, "id", false, "label_2", "scrollAreaWidgetContents"}),
    });
}

// The panel of type, shown at the given size with every pending layout done; no form when
// the panel could not be shown.
Built shownPanel(const QString& type, const QSize& size)
{
    // A failure is reported through a null form, because QVERIFY returns without a value and so
    // cannot be used in a function that returns one. Callers must check built.form before using
    // it.
    Built built = build(type);
    if (built.panel) {
        built.panel->resize(size);
        built.panel->show();
        if (!QTest::qWaitForWindowExposed(built.panel.get()))
            built.form = nullptr;
        // Showing and resizing can leave layout events in the queue; running them here lets the
        // caller read final positions and scroll bar states.
        QCoreApplication::processEvents();
    }
    return built;
}

} // namespace

class TestSliceNetNodeSignificance : public FormTest {
    Q_OBJECT

public:
    TestSliceNetNodeSignificance()
        : FormTest({
              underTest<Ui::Interface_SliceNet>(kSliceType, kSliceForm, QSize(445, 245)),
              underTest<Ui::Interface_ActionNodeAnalysis>(kNodeType, kNodeForm, QSize(407, 258)),
              underTest<Ui::Interface_ActionSignificanceLevel>(kSignificanceType, kSignificanceForm,
                                                               QSize(400, 198)),
          })
    {
    }

protected:
    QVector<Fact> facts(const QString& type) const override
    {
        if (type == kSliceType)
            return sliceFacts();
        if (type == kNodeType)
            return nodeFacts();
        // Any type that is not one of the two above gets this table, so a fourth form needs its
        // own branch before this line.
        return significanceFacts();
    }
    FormCases cases(const QString& type) const override
    {
        FormCases c;
        if (type == kSliceType)
            c.ranges = {{"sbSliceSize", 0, 999999999}};
        if (type == kNodeType)
            c.ranges = {{"sbNCut", 10, 99999}, {"sbNCpu", -1, 99}};
        // Appending must come after the assignments above, which replace the whole list. Node
        // analysis ends up with three ranges, significance with this one alone, and net slicing
        // with just sbSliceSize.
        if (type != kSliceType)
            c.ranges.append({"sbMaxNodeIdx", 1e8, 999999999});
        c.plainWidgets = true;
        c.noInputLimits = true;
        c.inertButtons = QStringList{"pbA", "pbB", "pbWeight"};
        return c;
    }

private slots:
    // The slice size steps by 100 from 0 and goes back to 0.
    void sliceSizeStepsByHundred()
    {
        Built built = build(kSliceType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QSpinBox*>("sbSliceSize");
        QVERIFY(box);
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->value(), 100);
        // The first step down goes from 100 to 0. The second has nowhere to go, since the minimum
        // is 0 and a spin box does not wrap unless told to, so the value stays 0.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->value(), 0);
    }

    // Net slicing has no node ID limit and no scroll area; its content sits in the form.
    void sliceNetHasNoLimitAndNoScrolling()
    {
        // An absent widget cannot be given a row in the property table, so its absence is checked
        // here by a null result.
        QVERIFY(!form(kSliceType)->findChild<QSpinBox*>("sbMaxNodeIdx"));
        QVERIFY(!form(kSliceType)->findChild<QScrollArea*>());
    }

    // Made narrow, node analysis lets the user scroll sideways; significance never shows the
    // bar.
    void horizontalScrolling_data()
    {
        // Both rows use the same narrow width, so the differing result comes from the forms'
        // scroll bar policies.
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("barShown");
        QTest::newRow("node analysis") << kNodeType << true;
        QTest::newRow("significance") << kSignificanceType << false;
    }
    void horizontalScrolling()
    {
        QFETCH(QString, type);
        QFETCH(bool, barShown);
        // A width of 160 is less than the node analysis content needs, which is what brings the
        // bar up.
        Built built = shownPanel(type, QSize(160, 600));
        QVERIFY(built.form);
        auto* area = built.form->findChild<QScrollArea*>("scrollArea");
        QVERIFY(area);
        QCOMPARE(area->horizontalScrollBar()->isVisible(), barShown);
        // At the form's own size no bar is needed.
        built.panel->resize(566, 600);
        // The wider size reaches the scroll area through queued layout work, so the events are run
        // before the bar is read again. Without this the check could still see the narrow state.
        QCoreApplication::processEvents();
        QVERIFY(!area->horizontalScrollBar()->isVisible());
    }
};

QTEST_MAIN(TestSliceNetNodeSignificance)
#include "tst_slicenetnodesignificance.moc"

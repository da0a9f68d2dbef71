// The assignment solver form: its two pages, the rows that stay disabled, the choice of the
// probability columns across two containers, its ranges and its texts.
#include "formtest.h"
#include "ui_interface_actionassignmentsolver.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace FormHarness;
using namespace SharedFacts;

namespace {

// Tests the assignment solver panel by comparing a built form with tables of expected values and
// by driving its widgets with simulated keys and clicks. The class hands two tables to its base
// through overrides: the facts of the form at rest, and the cases with input ranges and clickable
// buttons. Its own slots cover what the tables leave out: the disabled widgets, the radio choice,
// the percentile's steps and the translation. Slots that click or type build a panel of their own,
// so the values they set stay off the form that form() returns. A changed range or enabled state
// has to be updated in several tables here.
const QString kType = QStringLiteral("AssignmentSolver_teaser");
// Serves both as the expected window title and as the translation context, so a renamed form class
// changes both.
const QString kForm = QStringLiteral("Interface_actionAssignmentSolver");

// Widgets that nothing in the library enables.
const QStringList kDisabled = {
    "label_6",  "pbMinQuantity",  "label_17", "pbProductCategory",      "groupBox3",
    "label_15", "pbCategoryName", "label_16", "pbMaxProductInCategory", "cbNoIntensification"};

// Describes the form before any input. The minimums and maximums here appear again in cases(), and
// the disabled rows again in kDisabled, so a change to the form has to reach both places.
QVector<Fact> formFacts()
{
    // The parent entries matter beyond layout: the two radio buttons have different parents, and
    // the two selectors of pin 2 have groupBox3 as parent, so they are disabled through it and
    // need no enabled entry of their own. In the spin box rows the numbers are minimum, maximum
    // and start value: sbNIterDiversification runs from 1 to 99 and starts at 5.
    return SharedFacts::join({
        {
            {kForm, "", "windowTitle", kForm},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{"General Parameters", "Algorithmic Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"tabWidget", "QTabWidget", "minimumSize", QSize(0, 200)},

            // Pin 0
            {"groupBox_2", "QGroupBox", "title", "Pin 0: Dataset"},
            {"groupBox_2", "QGroupBox", "parent", "scrollAreaWidgetContents"},
            {"label_5", "QLabel", "text", "Primary Key:"},
            {"label", "QLabel", "text", "Purchase Probablities:"},
            {"rbUseNamesFromPin1", "QRadioButton", "text",
             "Use the columns whose names are contained inside the column \"Name of product\" "
             "on pin 1."},
            {"rbUseNamesFromPin1", "QRadioButton", "checked", false},
            {"rbUseNamesFromPin1", "QRadioButton", "parent", "groupBox_2"},
            {"rbUseNamesFromList", "QRadioButton", "text", "Use the following columns:"},
            {"rbUseNamesFromList", "QRadioButton", "checked", true},
            {"rbUseNamesFromList", "QRadioButton", "parent", "widget"},
            {"pbProba", "QPushButton", "parent", "widget"},

            // Pin 1
            {"groupBox", "QGroupBox", "title", "Pin 1: Problem definition: Products"},
            {"label_3", "QLabel", "text",
             "Each customer receives either \n0 or X different ads. X=?"},
            {"leNAds", "QLineEdit", "text", ""},
            {"leNAds", "QLineEdit", "parent", "groupBox"},
            {"label_2", "QLabel", "text", "Name of product"},
            {"label_4", "QLabel", "text", "Margin for product"},
            {"label_6", "QLabel", "text", "Min Quantity for product:"},
            {"label_6", "QLabel", "enabled", false},
            {"pbMinQuantity", "QPushButton", "enabled", false},
            {"label_7", "QLabel", "text", "Max Quantity for product:"},
            {"pbMaxQuantity", "QPushButton", "enabled", true},
            {"label_17", "QLabel", "text", "Product's category:"},
            {"label_17", "QLabel", "enabled", false},
            {"pbProductCategory", "QPushButton", "enabled", false},

            // Pin 2: disabled as a whole
            {"groupBox3", "QGroupBox", "title", "Pin 2: Problem definition: Categories"},
            {"groupBox3", "QGroupBox", "enabled", false},
            {"label_15", "QLabel", "text", "Name of Category"},
            {"label_16", "QLabel", "text", "Max quantity of assigned products in a category"},
            {"pbCategoryName", "QPushButton", "parent", "groupBox3"},
            {"pbMaxProductInCategory", "QPushButton", "parent", "groupBox3"},

            // Algorithmic Parameters
            {"label_8", "QLabel", "text", "update rho (penality) each X iterations. X=?"},
            {"label_9", "QLabel", "text", "nIterDiversification"},
            {"label_10", "QLabel", "text", "stoppinCriteriaNIterWithoutImprovements"},
            {"label_11", "QLabel", "text", "highLevelIteration"},
            {"label_23", "QLabel", "text", "tabuListSize"},
            {"label_12", "QLabel", "text", "rho Start percentile"},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "decimals", 2},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "minimum", 10.0},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "maximum", 99.99},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "singleStep", 1.0},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "value", 50.0},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "text", "50.00"},
            {"dsbRhoStartPercentile", "QDoubleSpinBox", "parent", "scrollAreaWidgetContents_2"},
            {"label_13", "QLabel", "text", "Seed for random number generator"},
            {"label_14", "QLabel", "text",
             "Stop inner loop when a feasible solution is\nfound and after N iterations. N=?"},
            {"cbNoIntensification", "QCheckBox", "text", "No \"intensification phase\""},
            {"cbNoIntensification", "QCheckBox", "checked", false},
            {"cbNoIntensification", "QCheckBox", "enabled", false},
            {"pbStopMinor", "QPushButton", "text", "Stop Minor Loop Iteration ASAP"},
            {"pbStopMinor", "QPushButton", "styleSheet", ""},
            {"pbStop", "QPushButton", "text", "Stop All Computations ASAP"},
            {"pbStop", "QPushButton", "styleSheet", ""},
        },
        SharedFacts::scrollArea("scrollArea", "tab", false),
        SharedFacts::scrollArea("scrollArea_2", "tab_2", false),
        columnSelectors({"pbPK", "pbProba", "pbProductName", "pbProductMargin", "pbMinQuantity",
                         "pbMaxQuantity", "pbProductCategory", "pbCategoryName",
                         "pbMaxProductInCategory"}),
        spinBox("sbNIter", 3, 99, 3),
        spinBox("sbNIterDiversification", 1, 99, 5),
        spinBox("sbStoppinCriteriaNIterWithoutImprovements", 10, kMaxCount, 15),
        spinBox("sbHighLevelIteration", 0, kMaxCount, 0),
        spinBox("sbTabuListSize", 2, kMaxCount, 20),
        spinBox("sbSeed", -1, kMaxCount, 0),
        spinBox("sbNIterMax", 1, kMaxCount, 250),
    });
}

// Brings the page and the scrolled part that hold w into view.
void bringIntoView(QWidget* form, QWidget* w)
{
    // A widget on a page that is not current counts as hidden, so the page has to change before a
    // caller can expect isVisible() to hold.
    auto* tabs = form->findChild<QTabWidget*>("tabWidget");
    for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isAncestorOf(w))
            tabs->setCurrentIndex(i);
    }
    // Walks the whole parent chain instead of stopping at the first scroll area, so a widget
    // inside nested areas would be scrolled to in each of them.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(p))
            area->ensureWidgetVisible(w);
    }
    // Lets pending layout and scroll events run, so that positions are settled before the caller
    // clicks.
    QApplication::processEvents();
}

} // namespace

// Only one form type is tested, which is why facts() and cases() ignore the type they are given.
class TestAssignmentSolver : public FormTest {
    Q_OBJECT

public:
    TestAssignmentSolver()
        : FormTest({underTest<Ui::Interface_actionAssignmentSolver>(kType, kForm, QSize(628, 248))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override { return formFacts(); }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The bounds repeat those in formFacts(). The percentile is the one entry with decimal
        // bounds, 10.0 to 99.99.
        c.ranges = {{"sbNIter", 3, 99},
                    {"sbNIterDiversification", 1, 99},
                    {"sbStoppinCriteriaNIterWithoutImprovements", 10, kMaxCount},
                    {"sbHighLevelIteration", 0, kMaxCount},
                    {"sbTabuListSize", 2, kMaxCount},
                    {"dsbRhoStartPercentile", 10.0, 99.99},
                    {"sbSeed", -1, kMaxCount},
                    {"sbNIterMax", 1, kMaxCount}};
        // The stop buttons and the usable selectors take clicks and change nothing.
        c.inertButtons =
            QStringList{"pbPK",          "pbProba",     "pbProductName", "pbProductMargin",
                        "pbMaxQuantity", "pbStopMinor", "pbStop"};
        return c;
    }

private slots:
    // Everything else is enabled, shown and without tool tip.
    void onlyTheListedWidgetsAreDisabled()
    {
        // The list has to name the contents of groupBox3 as well as the box itself, because Qt
        // reports a child of a disabled widget as disabled too.
        FORM_VERIFY(checkPlainWidgets(form(), kDisabled));
        FORM_VERIFY(checkNoInputLimits(form()));
    }

    // A click on a disabled button is not taken and changes nothing.
    void disabledButtonsIgnoreClicks_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"pbMinQuantity", "pbProductCategory", "pbCategoryName",
                                 "pbMaxProductInCategory", "cbNoIntensification"})
            QTest::newRow(name) << QString(name);
    }
    void disabledButtonsIgnoreClicks()
    {
        QFETCH(QString, name);
        // Each data row gets a fresh panel, released when the function returns, so no row sees the
        // page or scroll position left by another.
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        built.panel->resize(700, 300);
        built.panel->show();
        // The window has to be on screen first; until then isVisible() and the click positions
        // mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
        auto* w = built.form->findChild<QWidget*>(name);
        QVERIFY(w);
        bringIntoView(built.form, w);
        QVERIFY(w->isVisible());
        QVERIFY(!w->isEnabled());

        Description everyWidget;
        everyWidget.layoutTree = false;
        // Taken after bringIntoView(), so that a page change made there is already part of the
        // state and cannot pass for an effect of the clicks.
        const QStringList before = describe(built.form, everyWidget);
        // On a check box's indicator, and in the middle.
        const QVector<QPoint> spots = {QPoint(6, w->height() / 2), w->rect().center()};
        // The common base class lets one pair of signal spies serve the push buttons and the check
        // box.
        auto* button = qobject_cast<QAbstractButton*>(w);
        QVERIFY(button);
        // Watching pressed as well as clicked also catches a button that reacts to the mouse going
        // down but never completes a click.
        QSignalSpy pressed(button, &QAbstractButton::pressed);
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        for (const QPoint& at : spots)
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(clicked.count(), 0);
        // Catches a change that came without either signal, anywhere in the form.
        QCOMPARE(describe(built.form, everyWidget), before);
    }

    // The two radio buttons sit in different containers but form one choice.
    void probabilityColumnsAreOneChoice_data()
    {
        // Qt's automatic exclusion works only among radio buttons with the same parent. These two
        // sit in "widget" and "groupBox_2", so their exclusion needs an explicit link and would be
        // lost without it.
        addRadioSets({{"rbUseNamesFromList", "rbUseNamesFromPin1"}});
    }
    void probabilityColumnsAreOneChoice() { FORM_VERIFY(verifyRadioSetsOnPanel(kType)); }

    // The percentile keeps two decimals and moves by whole units within its range.
    void percentileStepsAndDecimals()
    {
        Built built = FormHarness::build(kType);
        QVERIFY(built.form);
        auto* box = built.form->findChild<QDoubleSpinBox*>("dsbRhoStartPercentile");
        QVERIFY(box);
        // Two presses of the up arrow add 1.0 each, 50.0 to 52.0.
        QCOMPARE(afterArrows(box, 50.0, 2), 52.0);
        // A step past a bound stops at the bound instead of being refused: 10.5 less 1 would be
        // 9.5 and becomes 10.0, and below, 99.5 plus 1 would be 100.5 and becomes 99.99.
        QCOMPARE(afterArrows(box, 10.5, -1), 10.0);
        QCOMPARE(afterArrows(box, 99.5, 1), 99.99);
        // With two decimals the box refuses the third digit as it is typed, so the 5 never arrives
        // and 12.34 remains; the value is not rounded from 12.345.
        QCOMPARE(typeIntoSpinBox(box, "12.345"), 12.34);
        QCOMPARE(box->text(), QString("12.34"));
    }

    void everyTextIsTranslatedUnderTheFormName()
    {
        // Code generated by uic looks texts up under the form's class name, so kForm is the
        // context to check; a text set without translation, or under another context, is reported.
        FORM_VERIFY(checkEveryTextTranslated(kType, kForm));
    }
};

// Supplies main(), which creates the application object before the test object, as widgets need.
// The moc include has to follow because a class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_MAIN(TestAssignmentSolver)
#include "tst_assignmentsolver.moc"

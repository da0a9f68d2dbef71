// The JSON writer's panel: its widgets and texts, layouts, link captions, radio
// sets, start state and translation step.
#include "formharness.h"
#include "sharedgroups.h"
#include "ui_interface_actionwritejson.h"
#include "writerformtest.h"
#include "writerlists.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using FormHarness::Fact;
using WriterChecks::Shape;
using namespace WriterLists;

// Compares the JSON writer's panel with tables of expected properties and grid places, and tries
// out its links, buttons and radio buttons. facts_data and shapes_data only add rows; Qt Test
// pairs each by name with the test slot that consumes them. The reading tests share the inherited
// m_built, while tests that click or switch something build a panel of their own, so the shared
// one keeps its start state whatever the order. Two tests go round the panel and set up the Ui
// class on a bare QWidget.
class TestWriteJsonForm : public WriterFormTest {
    Q_OBJECT

public:
    // The same name is repeated in each test here that builds its own panel; all of them have to
    // match, or those tests would look at a different panel from the shared one.
    TestWriteJsonForm() : WriterFormTest(QStringLiteral("writeJSON_teaser")) {}

private slots:
    void facts_data();
    void shapes_data();
    void openCaptions();
    void clicksChangeNothing();
    void radioSets();
    void splittingSetsNoDependency();
    void startState();
    void cannotBeNarrowerThanMinimum();
    void textsKeepBackslashAndAmpersand();
    void translationStepRunTwice();
    void textsUseTheFormContext();
};

void TestWriteJsonForm::facts_data()
{
    // Qt Test needs the columns declared before the first row is added.
    FormHarness::addFactColumns();
    const QString style = columnSelectorStyle();
    // Only the width has a lower bound: a minimum height of 0 leaves the height free.
    // cannotBeNarrowerThanMinimum relies on the same 530.
    FormHarness::addFacts({
        {"Interface_ActionWriteJSON", "", "windowTitle", "Interface_ActionWriteJSON"},
        {"Interface_ActionWriteJSON", "", "minimumSize", QSize(530, 0)},
    });
    FormHarness::addFacts(SharedGroups::pages());
    // The group's object name is passed in because it differs between the forms: groupBox_2 holds
    // the file name here, while groupBox_3 is the splitting group further down.
    FormHarness::addFacts(SharedGroups::fileNameAndMode("groupBox_2", "Open File in JSONView"));
    // This form writes "output" where the XML form writes "ouput".
    FormHarness::addFacts(
        SharedGroups::checkBoxRow("Create output directory if it does not exists"));
    FormHarness::addFacts(SharedGroups::rowSelection());
    // Every combo here is 80 wide; three check boxes of its own, no "comma" box.
    FormHarness::addFacts(SharedGroups::outputFormatCombos(80));
    // In these literals "\\n" stands for two characters, a backslash and an n, so the expected
    // caption has no line break in it.
    FormHarness::addFacts({
        {"cbReplaceLF", "QCheckBox", "text",
         "Replace all carriage returns with the 2 characters \"\\n\""},
        {"cbReplaceLF", "QCheckBox", "checked", false},
        {"cbBoolIsSpecial", "QCheckBox", "text",
         "Remove quotes around \"true\" and \"false\" String content"},
        {"cbBoolIsSpecial", "QCheckBox", "checked", false},
        // File splitting group.
        {"groupBox_3", "QGroupBox", "title", "JSON File Splitting"},
        {"rbOneFile", "QRadioButton", "text", "Create one JSON File (do not split)"},
        {"rbOneFile", "QRadioButton", "checked", true},
        {"rbSplitOnVariable", "QRadioButton", "text",
         "Split into several JSON Files based on the variable:"},
        {"rbSplitOnVariable", "QRadioButton", "checked", false},
        {"pbSplitVariable", "QPushButton", "text", ""},
        {"pbSplitVariable", "QPushButton", "styleSheet", style},
        {"widgetAN", "QWidget", "parent", "groupBox_3"},
        {"cbAdvancedNames", "QCheckBox", "text",
         "Use advanced naming algorithm (based on the \"SplitVal\" JavaScript variable)"},
        {"cbAdvancedNames", "QCheckBox", "checked", false},
        {"cbAdvancedNames", "QCheckBox", "parent", "widgetAN"},
    });
    // The bracket opened here is closed by the "):" at the end of the cbCommaSeparated caption, so
    // the two texts have to change together.
    FormHarness::addFacts(SharedGroups::levelPage("Repeat ("));
    // Label and check box read as one sentence, before the spacer and the buttons.
    FormHarness::addFacts({
        {"cbCommaSeparated", "QCheckBox", "text",
         "each iteration is separated by a comma \",\"  ):"},
        {"cbCommaSeparated", "QCheckBox", "checked", false},
        {"cbCommaSeparated", "QCheckBox", "parent", "tab_2"},
        {"label_4", "QLabel", "layoutOrder",
         QStringList{"label_4", "cbCommaSeparated", "<spacer>", "pbAdd", "pbDelete"}},
    });
}

// A "grid" row gives row, column, row span and column span. For example, "1,1,1,1" puts
// pbSplitVariable right of rbSplitOnVariable, and "2,0,1,2" puts widgetAN below both, across the
// two columns.
void TestWriteJsonForm::shapes_data()
{
    WriterChecks::addShapeColumns();
    WriterChecks::addShapes(
        SharedGroups::sharedShapes("Interface_ActionWriteJSON", "groupBox_2", 5, 3));
    WriterChecks::addShapes({
        {"cbReplaceLF", "grid", "0,0,1,4"},
        {"cbAlways", "grid", "1,0,1,4"},
        {"cbBoolIsSpecial", "grid", "2,0,1,4"},
        {"groupBox_3", "grid", "4,0,1,2"},
        {"groupBox_3", "layout", "vspacing=3 top=3 bottom=5"},
        {"rbOneFile", "grid", "0,0,1,2"},
        {"rbSplitOnVariable", "grid", "1,0,1,1"},
        {"pbSplitVariable", "grid", "1,1,1,1"},
        {"widgetAN", "grid", "2,0,1,2"},
        {"widgetAN", "layout", "vspacing=6 top=0 bottom=0"},
    });
}

void TestWriteJsonForm::openCaptions()
{
    auto* open = m_built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    // Targets and captions are matched by position, so "#2" belongs to "Open File in JSONView".
    FORM_VERIFY(FormHarness::checkLinks(open, {"#1", "#2", "#3"},
                                        {"Open File", "Open File in JSONView", "Open Directory"}));
    QCOMPARE(open->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    FORM_VERIFY(
        FormHarness::checkLinks(m_built.form->findChild<QLabel*>(QStringLiteral("lblDownload")),
                                {"#1"}, {"Download File"}));
    // The check box of the last splitting row is indented by 20 pixels.
    auto* indented = m_built.form->findChild<QWidget*>(QStringLiteral("widgetAN"));
    QVERIFY(indented && indented->layout());
    // The shape row of widgetAN covers only its top and bottom margins, so the left indent needs
    // this check of its own.
    QCOMPARE(indented->layout()->contentsMargins(), QMargins(20, 0, 0, 0));
}

void TestWriteJsonForm::clicksChangeNothing()
{
    FORM_VERIFY(FormHarness::checkClicksChangeNothing(
        QStringLiteral("writeJSON_teaser"),
        {"pbBrowse", "pbTestVar", "pbSplitVariable", "pbPrefix", "pbAddLevel", "pbAdd", "pbDelete",
         "pbUp", "pbDown", "pbSuffix"},
        {{"lblOpen", {"#1", "#2", "#3"}}, {"lblDownload", {"#1"}}}));
}

// Choosing a radio button alters the form, hence the separate panel instead of m_built.
void TestWriteJsonForm::radioSets()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.form);
    // Each inner list is one set. The sets must stay independent: a choice about rows must not
    // clear the choice about splitting.
    FORM_VERIFY(FormHarness::checkRadioSets(built.form, {{"rbWriteSelectedRows", "rbWriteAllRows"},
                                                         {"rbSplitOnVariable", "rbOneFile"}}));
}

// The advanced naming box must stay usable under either splitting choice, even though its caption
// only speaks of the split variable.
void TestWriteJsonForm::splittingSetsNoDependency()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.panel);
    // The panel is sized and shown before the clicks because the click point is computed from the
    // laid-out height: a button 20 pixels high is hit at (6, 10).
    built.panel->resize(1200, 1200);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* advanced = built.form->findChild<QCheckBox*>(QStringLiteral("cbAdvancedNames"));
    QVERIFY(advanced);
    // rbOneFile starts checked, so the other button goes first; that way both clicks really move
    // the selection.
    for (const char* name : {"rbSplitOnVariable", "rbOneFile"}) {
        auto* radio = built.form->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(radio);
        // On the indicator: a wide radio button takes clicks only on its indicator and text.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
        QVERIFY(radio->isChecked());
        QVERIFY(advanced->isEnabled());
        QVERIFY(advanced->isVisibleTo(built.panel.get()));
    }
}

void TestWriteJsonForm::startState()
{
    QWidget* form = m_built.form;
    FORM_VERIFY(FormHarness::checkCombosAtFirstItem(form));
    auto* table = form->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    QVERIFY(!table->model());
    // One comparison covers both directions: the collision box must be ticked, and every other box
    // must not be.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), box->objectName() == QLatin1String("cbCheckNameCollision"));
    // An editable combo box owns a line edit that shows its current item, so edits whose parent is
    // a combo are left out.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
}

void TestWriteJsonForm::cannotBeNarrowerThanMinimum()
{
    Ui::Interface_ActionWriteJSON ui;
    QWidget w;
    ui.setupUi(&w);
    // setupUi gives the form this start size. The later request for 300 is raised to the minimum
    // width of 530.
    QCOMPARE(w.size(), QSize(710, 613));
    w.resize(300, 400);
    QCOMPARE(w.width(), 530);
}

void TestWriteJsonForm::textsKeepBackslashAndAmpersand()
{
    auto* replace = m_built.form->findChild<QCheckBox*>(QStringLiteral("cbReplaceLF"));
    auto* always = m_built.form->findChild<QCheckBox*>(QStringLiteral("cbAlways"));
    QVERIFY(replace && always);
    // The caption must hold the typed-out escape, not a real line feed. Its last four characters
    // are a quote, a backslash, an n and a quote.
    QVERIFY(!replace->text().contains(QLatin1Char('\n')));
    QVERIFY(replace->text().endsWith(QLatin1String("\"\\n\"")));
    // A single "&" before a letter would become a keyboard shortcut and vanish from the shown
    // text; an empty mnemonic rules that out.
    QVERIFY(QKeySequence::mnemonic(always->text()).isEmpty());
}

void TestWriteJsonForm::translationStepRunTwice()
{
    FormHarness::Direct<Ui::Interface_ActionWriteJSON> built(2);
    const Ui::Interface_ActionWriteJSON& ui = built.ui;
    // The complete item lists are handed over, so an item that is added, lost or moved by
    // translating again does not fit.
    FORM_VERIFY(WriterChecks::checkRetranslated(
        &built.widget, QStringLiteral("Interface_ActionWriteJSON"), QSize(710, 613),
        {{"cmbDatabaseMode", writingModes()},
         {"cmbNullString", nullOutput()},
         {"cbFloatToString", floatFormats()},
         {"cmbNaN", nanOutput()},
         {"cmbNullNumber", numericNullOutput()}}));
    QCOMPARE(ui.cbCommaSeparated->text(),
             QStringLiteral("each iteration is separated by a comma \",\"  ):"));
}

void TestWriteJsonForm::textsUseTheFormContext()
{
    // The form is set up inside the lambda because the text lookups happen during setupUi.
    QCOMPARE(FormHarness::formContexts([] {
                 Ui::Interface_ActionWriteJSON ui;
                 QWidget w;
                 ui.setupUi(&w);
             }),
             QStringList{"Interface_ActionWriteJSON"});
}

QTEST_MAIN(TestWriteJsonForm)
#include "tst_writejsonform.moc"

// The JSON writer's panel: its widgets and texts, layouts, link captions, radio
// sets, start state and translation step.
#include "formtest.h"
#include "ui_interface_actionwritejson.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using namespace FormHarness;
using namespace SharedFacts;

// Checks the JSON writer's form against lists of expected properties, grid cells and margins, and
// then tries it out with clicks and resizes. The constructor hands FormTest the type name, object
// name and size, while facts() and cases() supply this form's own data. Slots that only read
// widgets go through form(); those that work the radio buttons build a panel of their own. The
// minimum width and the translation step are tested on the bare Ui class instead. Several texts
// and numbers appear both in facts() and in a slot, so a change to the form may need both places
// edited.
class TestWriteJson : public FormTest {
    Q_OBJECT

public:
    TestWriteJson()
        : FormTest({underTest<Ui::Interface_ActionWriteJSON>(
              "writeJSON_teaser", "Interface_ActionWriteJSON", QSize(710, 613))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // These names must match the object names in the form, which facts() uses as well.
        c.inertButtons = QStringList{"pbBrowse",   "pbTestVar", "pbSplitVariable", "pbPrefix",
                                     "pbAddLevel", "pbAdd",     "pbDelete",        "pbUp",
                                     "pbDown",     "pbSuffix"};
        // openCaptions() lists the same targets together with their captions, so a link added to
        // or removed from either label has to be changed in both places.
        c.linkTargets = {{"lblOpen", {"#1", "#2", "#3"}}, {"lblDownload", {"#1"}}};
        return c;
    }

private slots:
    void shapes_data();
    // Qt Test runs shapes_data() first and then this slot once for each row, so one wrong cell
    // fails under its own row and the others still run.
    void shapes() { FORM_VERIFY(verifyShape(form())); }
    void openCaptions();
    void radioSets();
    void splittingSetsNoDependency();
    void startState();
    void cannotBeNarrowerThanMinimum();
    void textsKeepBackslashAndAmpersand();
    void translationStepRunTwice();
};

QVector<Fact> TestWriteJson::facts(const QString&) const
{
    QVector<Fact> f;
    const QString style = columnSelectorStyle();
    // A row holds object name, class, property and expected value. The minimum height of 0 leaves
    // only the width limited, which cannotBeNarrowerThanMinimum() tries out.
    f += QVector<Fact>({
        {"Interface_ActionWriteJSON", "", "windowTitle", "Interface_ActionWriteJSON"},
        {"Interface_ActionWriteJSON", "", "minimumSize", QSize(530, 0)},
    });
    f += QVector<Fact>(writerPages());
    f += QVector<Fact>(fileNameAndModeGroup("groupBox_2", "Open File in JSONView"));
    // This form writes "output" where the XML form writes "ouput".
    f += QVector<Fact>(writerCheckBoxes("check for column name collision",
                                        "Create output directory if it does not exists",
                                        "scrollAreaWidgetContents") +
                       QVector<Fact>{{"cbCheckNameCollision", "QCheckBox", "cell", "1,0,1,1"},
                                     {"cbCreateDir", "QCheckBox", "cell", "1,1,1,1"}});
    f += QVector<Fact>(writerRowSelection());
    // Every combo here is 80 wide; three check boxes of its own, no "comma" box.
    f += QVector<Fact>(outputFormatCombos(80));
    // In the text of cbReplaceLF the doubled backslash stands for a real backslash followed by the
    // letter n, not for a line feed. Exactly one of the two splitting radio buttons starts
    // checked.
    f += QVector<Fact>({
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
    // The bracket opened here is closed by the text of cbCommaSeparated, which ends in "):".
    f += QVector<Fact>(levelPage("Repeat ("));
    // Label and check box read as one sentence, before the spacer and the buttons.
    f += QVector<Fact>({
        {"cbCommaSeparated", "QCheckBox", "text",
         "each iteration is separated by a comma \",\"  ):"},
        {"cbCommaSeparated", "QCheckBox", "checked", false},
        {"cbCommaSeparated", "QCheckBox", "parent", "tab_2"},
        {"label_4", "QLabel", "layoutOrder",
         QStringList{"label_4", "cbCommaSeparated", "<spacer>", "pbAdd", "pbDelete"}},
    });
    return f;
}

void TestWriteJson::shapes_data()
{
    // Qt Test needs the columns defined before the first row is added.
    addShapeColumns();
    addShapes(writerShapes("Interface_ActionWriteJSON", "groupBox_2", 5, 3));
    // The layout text for widgetAN covers only spacing, top and bottom; its left margin of 20 is
    // checked in openCaptions().
    addShapes({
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

void TestWriteJson::openCaptions()
{
    auto* open = form()->findChild<QLabel*>(QStringLiteral("lblOpen"));
    FORM_VERIFY(FormHarness::checkLinks(open, {"#1", "#2", "#3"},
                                        {"Open File", "Open File in JSONView", "Open Directory"}));
    // The comparison is exact, so a missing flag fails and so does an extra one.
    QCOMPARE(open->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    FORM_VERIFY(FormHarness::checkLinks(form()->findChild<QLabel*>(QStringLiteral("lblDownload")),
                                        {"#1"}, {"Download File"}));
    // The check box of the last splitting row is indented by 20 pixels.
    auto* indented = form()->findChild<QWidget*>(QStringLiteral("widgetAN"));
    // QVERIFY leaves the slot on failure, which keeps the next line from going through a null
    // widget or layout.
    QVERIFY(indented && indented->layout());
    QCOMPARE(indented->layout()->contentsMargins(), QMargins(20, 0, 0, 0));
}

void TestWriteJson::radioSets()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.form);
    FORM_VERIFY(FormHarness::checkRadioSets(built.form, {{"rbWriteSelectedRows", "rbWriteAllRows"},
                                                         {"rbSplitOnVariable", "rbOneFile"}}));
}

void TestWriteJson::splittingSetsNoDependency()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.panel);
    // Larger than the form's 710 by 613, so that the radio buttons lie inside the visible area
    // when they are clicked.
    built.panel->resize(1200, 1200);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* advanced = built.form->findChild<QCheckBox*>(QStringLiteral("cbAdvancedNames"));
    QVERIFY(advanced);
    // The order matters: rbOneFile starts checked, so clicking rbSplitOnVariable first makes both
    // clicks a real change of state.
    for (const char* name : {"rbSplitOnVariable", "rbOneFile"}) {
        auto* radio = built.form->findChild<QAbstractButton*>(QLatin1String(name));
        QVERIFY(radio);
        // On the indicator: a wide radio button takes clicks only on its indicator and text.
        QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(6, radio->height() / 2));
        QVERIFY(radio->isChecked());
        QVERIFY(advanced->isEnabled());
        // Asks whether the box would show once the panel does, so hiding the box itself or a
        // parent such as widgetAN would be noticed.
        QVERIFY(advanced->isVisibleTo(built.panel.get()));
    }
}

void TestWriteJson::startState()
{
    QWidget* form = this->form();
    FORM_VERIFY(FormHarness::checkCombosAtFirstItem(form));
    auto* table = form->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    QVERIFY(!table->model());
    // The expected value is true for cbCheckNameCollision alone; another check box that starts
    // checked fails here.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), box->objectName() == QLatin1String("cbCheckNameCollision"));
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        // An editable combo holds a line edit as its child, and that one shows the current item,
        // so it may rightly have text.
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
}

void TestWriteJson::cannotBeNarrowerThanMinimum()
{
    Ui::Interface_ActionWriteJSON ui;
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.size(), QSize(710, 613));
    // Qt raises a requested size to the widget's minimum, so asking for 300 gives 530.
    w.resize(300, 400);
    QCOMPARE(w.width(), 530);
}

void TestWriteJson::textsKeepBackslashAndAmpersand()
{
    auto* replace = form()->findChild<QCheckBox*>(QStringLiteral("cbReplaceLF"));
    auto* always = form()->findChild<QCheckBox*>(QStringLiteral("cbAlways"));
    QVERIFY(replace && always);
    QVERIFY(!replace->text().contains(QLatin1Char('\n')));
    // The literal is four characters long: quote, backslash, n, quote.
    QVERIFY(replace->text().endsWith(QLatin1String("\"\\n\"")));
    // A single ampersand in a button text becomes a shortcut and is not drawn: "A&B" would give
    // Alt+B, while "A&&B" gives no shortcut and shows one ampersand.
    QVERIFY(QKeySequence::mnemonic(always->text()).isEmpty());
}

void TestWriteJson::translationStepRunTwice()
{
    FormHarness::Direct<Ui::Interface_ActionWriteJSON> built(2);
    const Ui::Interface_ActionWriteJSON& ui = built.ui;
    // Combos are where a repeated translation step can go wrong: setting an item's text again is
    // harmless, but inserting the items again would double the list.
    FORM_VERIFY(checkRetranslated(&built.widget, QStringLiteral("Interface_ActionWriteJSON"),
                                  QSize(710, 613),
                                  {{"cmbDatabaseMode", writingModes()},
                                   {"cmbNullString", nullOutput()},
                                   {"cbFloatToString", floatFormats()},
                                   {"cmbNaN", nanOutput()},
                                   {"cmbNullNumber", numericNullOutput()}}));
    QCOMPARE(ui.cbCommaSeparated->text(),
             QStringLiteral("each iteration is separated by a comma \",\"  ):"));
}

QTEST_MAIN(TestWriteJson)
#include "tst_writejson.moc"

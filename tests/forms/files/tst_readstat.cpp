// The statistical-file reader panel, built through the plug-in.
#include "formtest.h"

#include <actionitem.h>
#include <mainui.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "ui_interface_actionreadstat.h"

namespace {

// Checks the statistical-file reader both as a bare generated form and as the panel the plug-in
// builds from it. The two differ in their tabs: the form has two, while the panel offers one but
// keeps the removed page alive. Most tests build a fresh panel, so input in one can't affect the
// next, and formStep() sets up the form without the plug-in. The visibility test drives the format
// list by keyboard and checks which option rows appear.
const QString kType = QStringLiteral("readStat_teaser");

// Asks whether the widget would be seen if its window were shown, so a parent hidden on its own
// account counts too. A name that isn't found gives false.
bool visible(QWidget* form, const char* name)
{
    QWidget* w = form->findChild<QWidget*>(QLatin1String(name));
    return w && w->isVisibleTo(form->window());
}

} // namespace

class TestReadStat : public FormHarness::FormTest {
    Q_OBJECT

public:
    TestReadStat()
        : FormTest({FormHarness::underTest<Ui::Interface_ActionReadStat>(
              kType, "Interface_ActionReadStat", QSize(749, 238))})
    {
    }

protected:
    QVector<FormHarness::Fact> facts(const QString&) const override;
    // The panel removes the disclaimer page that the form alone offers.
    QVector<FormHarness::Fact> panelFacts(const QString&) const override
    {
        // Tab texts and page names are both listed, so a wrong page behind the right title is
        // noticed. The removed page must also be hidden.
        return {
            {"tabWidget", "QTabWidget", "tabs", QStringList{"Parameters"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab"}},
            {"tab_2", "QWidget", "visibleTo", false},
        };
    }
    // Expectations for the form before the panel removes a page. The tab lists are therefore kept
    // out of facts(), where one value couldn't fit both states.
    QVector<FormHarness::Fact> setupFacts(const QString&) const override
    {
        return {
            {"tabWidget", "QTabWidget", "tabs", QStringList{"Parameters", "Disclaimer"}},
            {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        };
    }

private slots:

    // The panel has a class of its own but keeps the object name and window title of the form.
    void panelClass()
    {
        FormHarness::Built b = FormHarness::build(kType);
        QVERIFY(b.form);
        QCOMPARE(b.form->metaObject()->className(), "Interface_ActionReadStatTeaser");
        QCOMPARE(b.form->objectName(), QStringLiteral("Interface_ActionReadStat"));
        QCOMPARE(b.form->windowTitle(), QStringLiteral("Interface_ActionReadStat"));
    }

    void layoutAndPolicies()
    {
        FormHarness::Built b = FormHarness::build(kType);
        QWidget* form = b.form;
        FORM_VERIFY(FormHarness::checkLayout(form, form->objectName(),
                                             "class=QHBoxLayout spacing=6 margins=0,0,0,0"));
        FORM_VERIFY(FormHarness::checkLayout(form, "wLabelOrName", "margins=0,0,0,0"));
        FORM_VERIFY(FormHarness::checkLayout(form, "tab", "class=QGridLayout vspacing=3"));
        // The grid is needed directly because the next checks concern nested layouts, which have
        // no object name to search by.
        auto* grid = qobject_cast<QGridLayout*>(form->findChild<QWidget*>("tab")->layout());
        // Rows 4 and 5 are box layouts spanning the grid; the vertical spacer ends it.
        int row, column, rowSpan, columnSpan;
        // r counts from 0, so 3 and 4 are the fourth and fifth rows.
        for (int r : {3, 4}) {
            // Goes from the cell to its layout and then to the item's index, since
            // getItemPosition() accepts an index only.
            const int index = grid->indexOf(grid->itemAtPosition(r, 0)->layout());
            QVERIFY(qobject_cast<QHBoxLayout*>(grid->itemAt(index)->layout()));
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            // For r = 3 the expected position is {3, 0, 1, 2}: one row high and two columns wide.
            QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({r, 0, 1, 2}));
        }
        // A single number before the size is the spacer's index in a box layout: three widgets
        // precede it in the buffer size row, so it is 3. Four numbers are a grid cell, here row 5,
        // below all the controls.
        FORM_VERIFY(FormHarness::checkSpacers(
            form, "tab", {"3 253x20 Expanding/Minimum", "5,0,1,1 20x40 Minimum/Expanding"}));
        FORM_VERIFY(FormHarness::checkSpacers(form, "wLabelOrName", {"3 40x20 Expanding/Minimum"}));
        for (const char* name : {"label_2", "labelCE"})
            QCOMPARE(FormHarness::sizePolicyText(form->findChild<QWidget*>(name)),
                     QStringLiteral("Fixed Preferred 0 0"));
        QCOMPARE(FormHarness::sizePolicyText(form->findChild<QWidget*>("cbCharEncoding")),
                 QStringLiteral("Expanding Fixed 0 0"));
        FORM_VERIFY(FormHarness::checkNoToolTips(form));
        // The two radio buttons must exclude each other, as column names come from either the
        // variable names or the labels.
        FORM_VERIFY(
            FormHarness::checkExclusive(form, {"rbCNFromVariableName", "rbCNFromVariableLabel"}));
    }

    // The disclaimer page is taken out of the tab bar but not deleted. The test follows it from
    // building the panel to destroying it.
    void disclaimerKeptButNotOffered()
    {
        FormHarness::Built b = FormHarness::build(kType);
        // QPointer becomes null when the widget is deleted, which the last check relies on.
        QPointer<QWidget> page = b.form->findChild<QWidget*>("tab_2");
        QVERIFY(page);
        auto* tabs = b.form->findChild<QTabWidget*>("tabWidget");
        QCOMPARE(tabs->count(), 1);
        // An index of -1 with the page still a descendant of the tab widget shows that it was
        // removed as a tab yet keeps its parent, and so its owner.
        QCOMPARE(tabs->indexOf(page), -1);
        QVERIFY(tabs->isAncestorOf(page));
        b.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.panel.get()));
        QVERIFY(!page->isVisible());
        const QString text = b.form->findChild<QTextEdit*>("textEdit")->toPlainText();
        // Samples key terms instead of comparing the full text; a failure prints the term that is
        // absent.
        for (const char* words :
             {"SAS", "SPSS", "Stata", ".sas7bdat", ".sav", ".por", ".dta", "\"ReadStat\"",
              "readSAS", "readCSV", "ISO-8859-16", "UTF-8", "NaN", "Legal Stuff:"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
        // The page goes with the panel.
        b = FormHarness::Built();
        QVERIFY(page.isNull());
    }

    // In every row the two flags are opposites: SAS, entry 0, shows the encoding controls, and the
    // other three formats show the choice between names and labels.
    void visibility_data()
    {
        QTest::addColumn<QVector<int>>("choices"); // the formats chosen, in turn
        QTest::addColumn<bool>("labelOrName");
        QTest::addColumn<bool>("encoding");
        // With no choices the loop doesn't run, so this row tests the state straight after
        // building.
        QTest::newRow("new panel") << QVector<int>{} << false << true;
        // Goes to Stata and back, to show that the first state is restored and not merely the
        // initial one.
        QTest::newRow("SAS again") << QVector<int>{3, 0} << false << true;
        QTest::newRow("SPSS .sav") << QVector<int>{1} << true << false;
        QTest::newRow("SPSS .por") << QVector<int>{2} << true << false;
        QTest::newRow("Stata") << QVector<int>{3} << true << false;
        QTest::newRow("between SPSS entries") << QVector<int>{1, 2, 1} << true << false;
    }
    void visibility()
    {
        QFETCH(QVector<int>, choices);
        QFETCH(bool, labelOrName);
        QFETCH(bool, encoding);
        FormHarness::Built b = FormHarness::build(kType);
        b.panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(b.panel.get()));
        auto* combo = b.form->findChild<QComboBox*>("cmbFileFormat");
        // Read after building and before the first key press, so the later comparison covers the
        // format changes alone.
        const int modifications = MainUI::modificationCount();
        for (int choice : choices) {
            // Chosen from the keyboard, as a user does.
            QTest::keyClick(combo, Qt::Key_Home);
            // Home selects entry 0 and each Down moves on by one, so choice 3 takes three presses.
            // The entries in between are selected on the way: the row {1, 2, 1} passes through
            // entry 0 before each choice.
            for (int i = 0; i < choice; ++i)
                QTest::keyClick(combo, Qt::Key_Down);
            QCOMPARE(combo->currentIndex(), choice);
        }
        QCOMPARE(visible(b.form, "wLabelOrName"), labelOrName);
        // The radio button lies inside wLabelOrName, so it has to appear and vanish together with
        // that container.
        QCOMPARE(visible(b.form, "rbCNFromVariableName"), labelOrName);
        QCOMPARE(visible(b.form, "labelCE"), encoding);
        QCOMPARE(visible(b.form, "cbCharEncoding"), encoding);
        // The buffer size and the label extraction box don't depend on the format.
        QVERIFY(visible(b.form, "sbBufferSize"));
        QVERIFY(visible(b.form, "cbExtractLabels"));
        // Changing the format, and the showing and hiding it causes, must not be counted as a
        // modification.
        QCOMPARE(MainUI::modificationCount(), modifications);
    }

    void bufferSizeBounds()
    {
        FormHarness::Built b = FormHarness::build(kType);
        auto* sb = b.form->findChild<QSpinBox*>("sbBufferSize");
        // The value starts at the minimum, so stepping down must leave it at 2.
        QTest::keyClick(sb, Qt::Key_Down);
        QCOMPARE(sb->value(), 2);
        // Selecting everything first makes the typed digits replace the old value instead of being
        // added to it.
        QTest::keyClick(sb, Qt::Key_A, Qt::ControlModifier);
        // 1 is below the minimum, so confirming it with Return must leave the value at 2.
        QTest::keyClicks(sb, QStringLiteral("1"));
        QTest::keyClick(sb, Qt::Key_Return);
        QCOMPARE(sb->value(), 2);
        QTest::keyClick(sb, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(sb, QStringLiteral("998"));
        QTest::keyClick(sb, Qt::Key_Return);
        QCOMPARE(sb->value(), 998);
        // The first step goes from 998 to 999, the maximum, and the second must have no effect.
        QTest::keyClick(sb, Qt::Key_Up);
        QTest::keyClick(sb, Qt::Key_Up);
        QCOMPARE(sb->value(), 999);
    }

    // Runs the generated setup code on a plain widget, without the plug-in, to fix what the form
    // provides before the panel changes it.
    void formStep()
    {
        Ui::Interface_ActionReadStat ui;
        QWidget w;
        // Collects the translation contexts used while the form is set up; the form's own name
        // must be the only one.
        QCOMPARE(FormHarness::formContexts([&]() { ui.setupUi(&w); }),
                 QStringList{"Interface_ActionReadStat"});
        QCOMPARE(w.size(), QSize(749, 238));
        // The form alone offers both tabs; the panel removes the second.
        QCOMPARE(ui.tabWidget->count(), 2);
        QCOMPARE(ui.tabWidget->tabText(1), QStringLiteral("Disclaimer"));
        QCOMPARE(ui.tabWidget->currentIndex(), 0);
        QVERIFY(ui.textEdit->toHtml().contains(QLatin1String("font-size:8pt")));
        FORM_VERIFY(FormHarness::checkCombosAtFirstItem(&w));
        // Running the translation step again keeps the items once and the user's choice.
        ui.cmbFileFormat->setCurrentIndex(2);
        ui.retranslateUi(&w);
        ui.retranslateUi(&w);
        // Had each of the two extra runs appended the items again, the count would be 12 instead
        // of 4.
        QCOMPARE(ui.cmbFileFormat->count(), 4);
        QCOMPARE(ui.cmbFileFormat->itemText(0), QStringLiteral("SAS File (.sas7bdat)"));
        QCOMPARE(ui.cmbFileFormat->itemText(3), QStringLiteral("Stata File (.dta)"));
        QCOMPARE(ui.cmbFileFormat->currentIndex(), 2);
        QCOMPARE(ui.cmbFileName->count(), 2);
        // The form itself supplies no encodings.
        QCOMPARE(ui.cbCharEncoding->count(), 0);
    }
};

// Holds the expectations that don't depend on whether the disclaimer tab is present. The buffer
// size limits of 2 and 999 are the ones bufferSizeBounds() reaches by keyboard, so the two must
// change together.
QVector<FormHarness::Fact> TestReadStat::facts(const QString&) const
{
    // A layoutOrder row lists everything in the layout that contains the named widget, so one row
    // fixes the order of all its neighbours, spacer included.
    return SharedFacts::fileNameGroup("groupBox1", "tab") +
           QVector<FormHarness::Fact>{
               {"tabWidget", "QTabWidget", "currentIndex", 0},
               {"groupBox1", "QGroupBox", "cell", "0,0,1,2"},
               {"label_2", "QLabel", "text", "File Format:"},
               {"label_2", "QLabel", "cell", "1,0,1,1"},
               {"cmbFileFormat", "QComboBox", "cell", "1,1,1,1"},
               {"wLabelOrName", "QWidget", "cell", "2,0,1,2"},
               {"label_3", "QLabel", "layoutOrder",
                QStringList{"label_3", "rbCNFromVariableName", "rbCNFromVariableLabel",
                            "<spacer>"}},
               {"label_5", "QLabel", "layoutOrder",
                QStringList{"label_5", "sbBufferSize", "label_6", "<spacer>", "labelCE",
                            "cbCharEncoding"}},
               {"cbExtractLabels", "QCheckBox", "layoutOrder",
                QStringList{"cbExtractLabels", "cbOutputFilenames"}},
               {"cmbFileFormat", "QComboBox", "items",
                QStringList{"SAS File (.sas7bdat)", "SPSS File (.sav)", "SPSS File (.por)",
                            "Stata File (.dta)"}},
               {"cmbFileFormat", "QComboBox", "currentIndex", 0},
               {"cmbFileFormat", "QComboBox", "editable", false},
               {"wLabelOrName", "QWidget", "parent", "tab"},
               {"label_3", "QLabel", "text", "Column names are extracted from: "},
               {"label_3", "QLabel", "parent", "wLabelOrName"},
               {"rbCNFromVariableName", "QRadioButton", "text", "the variable's names"},
               {"rbCNFromVariableName", "QRadioButton", "checked", true},
               {"rbCNFromVariableName", "QRadioButton", "parent", "wLabelOrName"},
               {"rbCNFromVariableLabel", "QRadioButton", "text", "the variable's labels"},
               {"rbCNFromVariableLabel", "QRadioButton", "checked", false},
               {"label_5", "QLabel", "text", "Input Buffer Size:"},
               {"sbBufferSize", "QSpinBox", "minimum", 2},
               {"sbBufferSize", "QSpinBox", "maximum", 999},
               {"sbBufferSize", "QSpinBox", "value", 2},
               {"sbBufferSize", "QSpinBox", "minimumSize", QSize(60, 0)},
               {"sbBufferSize", "QSpinBox", "suffix", ""},
               {"label_6", "QLabel", "text", "MB"},
               {"labelCE", "QLabel", "text", "   Char Encoding:"},
               {"cbCharEncoding", "QComboBox", "editable", true},
               {"cbCharEncoding", "QComboBox", "items", QStringList()},
               {"cbCharEncoding", "QComboBox", "currentText", ""},
               {"cbCharEncoding", "QComboBox", "minimumSize", QSize(200, 0)},
               {"cbCharEncoding", "QComboBox", "styleSheet",
                "QComboBox QAbstractItemView { min-width: 600px;}"},
               {"cbExtractLabels", "QCheckBox", "text",
                "Output \"value's labels\" instead of raw \"values\""},
               {"cbExtractLabels", "QCheckBox", "checked", false},
               {"cbOutputFilenames", "QCheckBox", "text",
                "Output Filenames as additionnal columns"},
               {"cbOutputFilenames", "QCheckBox", "checked", false},
               {"textEdit", "QTextEdit", "parent", "tab_2"},
           };
}

QTEST_MAIN(TestReadStat)
#include "tst_readstat.moc"

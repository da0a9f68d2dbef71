// The XML writer's panel: its widgets and texts, layouts, link captions, radio
// set, start state and translation step.
#include "formharness.h"
#include "formprobe.h"
#include "ui_interface_actionwritexml.h"
#include "writerlists.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QtTest>
#include <actionitem.h>
#include <updateclasswidget.h>

using FormHarness::Fact;
using namespace WriterLists;

// Checks the XML writer's panel row by row against tables of properties, layout settings, grid
// places and size policies, then its links, radio buttons, start state and translation.
// initTestCase builds one panel, and the table tests and other reading tests look widgets up in it
// by object name. Tests that click or switch something build a fresh panel, so the shared one
// stays as it started. The translation and context tests set up the Ui class directly on a bare
// QWidget, because they need its members or have to watch the set-up itself.
class TestWriteXmlForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facts_data();
    void facts();
    void layouts_data();
    void layouts();
    void gridPositions_data();
    void gridPositions();
    void sizePolicies_data();
    void sizePolicies();
    void linkLabels();
    void clickedCaptionsChangeNothing();
    void rowSelectionIsExclusive();
    void startState();
    void ampersandIsShownOnce();
    void translationStepRunTwice();
    void textsUseTheFormContext();

private:
    // Built once and only read by the tests that use it. A test that changes widgets has to build
    // its own panel, or startState and the fact rows would depend on the order of the slots.
    FormHarness::Built m_built;
};

// Qt Test runs this slot before all the others and skips them if it fails. That is why the later
// tests use m_built.form without checking it for null.
void TestWriteXmlForm::initTestCase()
{
    m_built = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(m_built.panel);
    QVERIFY(m_built.form);
}

// Each row names a widget, its class, a property and the expected value, which may be a text, a
// number, a flag or a list. Texts are compared to the letter: the four leading spaces of label_10
// and the doubled ampersand of cbAlways belong to them.
void TestWriteXmlForm::facts_data()
{
    // The columns have to exist before any row is added.
    FormHarness::addFactColumns();
    // Fetched once and expected on three buttons with empty texts: pbTestVar, pbPrefix and
    // pbSuffix.
    const QString style = columnSelectorStyle();
    // The combo widths are not uniform in this form: the two for null cells have a minimum of 75,
    // those for floats and NaN have 80, and the file mode has 200.
    FormHarness::addFacts({
        {"Interface_ActionWriteXML", "", "windowTitle", "Interface_ActionWriteXML"},
        {"tabWidget", "QTabWidget", "tabs", QStringList{"Standard Parameters", "Level 1"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"scrollArea", "QScrollArea", "minimumWidth", 500},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollAreaWidgetContents", "QWidget", "parent", "scrollArea"},
        // File name and mode group.
        {"groupBox_3", "QGroupBox", "title", "Filename"},
        {"groupBox_3", "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"leFilename", "QLineEdit", "parent", "groupBox_3"},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label_7", "QLabel", "text", "File Open Mode:"},
        {"cmbDatabaseMode", "QComboBox", "items", writingModes()},
        {"cmbDatabaseMode", "QComboBox", "minimumWidth", 200},
        {"cmbDatabaseMode", "QComboBox", "editable", false},
        {"wWeb", "QWidget", "parent", "groupBox_3"},
        {"lblOpen", "QLabel", "parent", "wWeb"},
        {"lblOpen", "QLabel", "text",
         "<html>" + caption(1, "Open File") + " - " + caption(2, "Open File in FOXE") + " - " +
             caption(3, "Open Directory")},
        {"lblDownload", "QLabel", "parent", "wWeb"},
        {"lblDownload", "QLabel", "text", "<html>- " + caption(1, "Download File")},
        // Check boxes below the group.
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCreateDir", "QCheckBox", "text", "Create ouput directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        // Row selection group.
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"rbWriteSelectedRows", "QRadioButton", "checked", false},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", style},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        {"leEqualValue", "QLineEdit", "text", ""},
        {"leEqualValue", "QLineEdit", "parent", "groupBox_4"},
        // Output format group.
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"label_8", "QLabel", "text", "For \"Null\" cells of String Meta-Type:"},
        {"cmbNullString", "QComboBox", "items", nullOutput()},
        {"cmbNullString", "QComboBox", "minimumWidth", 75},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "minimumWidth", 80},
        {"label_9", "QLabel", "text", "For \"Null\" cells of Key/Float Meta-Type:"},
        {"cmbNullNumber", "QComboBox", "items", numericNullOutput()},
        {"cmbNullNumber", "QComboBox", "minimumWidth", 75},
        {"label_5", "QLabel", "text", "For \"NaN, Inf, -Inf\" cells :"},
        {"cmbNaN", "QComboBox", "items", nanOutput()},
        {"cmbNaN", "QComboBox", "minimumWidth", 80},
        {"cbComma", "QCheckBox", "text", "use \"comma\" as decimal separator for floats"},
        {"cbComma", "QCheckBox", "checked", false},
        {"cbComma", "QCheckBox", "parent", "groupBox"},
        {"cbAlways", "QCheckBox", "text",
         "Always write prefix && suffix, even if file content is empty"},
        {"cbAlways", "QCheckBox", "checked", false},
        // XML formatting group.
        {"groupBox_2", "QGroupBox", "title", "XML Formatting"},
        {"cbHumanReadable", "QCheckBox", "text", "Make it human readable"},
        {"cbHumanReadable", "QCheckBox", "checked", false},
        {"label_10", "QLabel", "text", "    Starting indentation Level:"},
        {"leIndentationStart", "QLineEdit", "text", ""},
        {"label_11", "QLabel", "text", "Character Encoding:"},
        {"cmbCharEncoding", "QComboBox", "items", xmlEncodings()},
        {"cmbCharEncoding", "QComboBox", "parent", "groupBox_2"},
        // Level page.
        {"label_2", "QLabel", "text", "Free Text Prefix:"},
        {"label_2", "QLabel", "minimumHeight", 10},
        {"label_2", "QLabel", "parent", "tab_2"},
        {"pbPrefix", "QPushButton", "text", ""},
        {"pbPrefix", "QPushButton", "styleSheet", style},
        {"pbAddLevel", "QPushButton", "text", "Add New Level"},
        {"label_4", "QLabel", "text", "Repeat :"},
        {"pbAdd", "QPushButton", "text", "Add Item"},
        {"pbDelete", "QPushButton", "text", "Delete Item"},
        {"pbUp", "QPushButton", "text", ""},
        {"pbUp", "QPushButton", "maximumWidth", 25},
        {"tableView", "QTableView", "parent", "tab_2"},
        {"pbDown", "QPushButton", "text", ""},
        {"pbDown", "QPushButton", "maximumWidth", 25},
        {"label_3", "QLabel", "text", "Free Text Suffix:"},
        {"pbSuffix", "QPushButton", "text", ""},
        {"pbSuffix", "QPushButton", "styleSheet", style},
    });
}

void TestWriteXmlForm::facts()
{
    // Only the form is passed, so the helper reads the current data row itself. It returns a
    // message that is empty when the fact holds, and QVERIFY2 prints that message otherwise.
    const QString error = FormHarness::verifyFact(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The three numbers are compared as one text. For example, "3 0 3" for groupBox_3 means a spacing
// of 3 between rows, no top margin and a bottom margin of 3.
void TestWriteXmlForm::layouts_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("settings"); // vertical spacing, top margin, bottom margin
    // This is the one row whose owner is the form itself, which layouts() has to treat apart.
    QTest::newRow("form") << "Interface_ActionWriteXML"
                          << "6 0 0";
    QTest::newRow("standard page") << "tab"
                                   << "6 0 0";
    QTest::newRow("content grid") << "scrollAreaWidgetContents"
                                  << "3 3 0";
    QTest::newRow("file name and mode") << "groupBox_3"
                                        << "3 0 3";
    QTest::newRow("download row") << "wWeb"
                                  << "6 0 0";
    QTest::newRow("row selection") << "groupBox_4"
                                   << "2 3 3";
    QTest::newRow("output format") << "groupBox"
                                   << "3 3 3";
    QTest::newRow("xml formatting") << "groupBox_2"
                                    << "3 5 3";
    QTest::newRow("level page") << "tab_2"
                                << "3 3 0";
}

void TestWriteXmlForm::layouts()
{
    QFETCH(QString, owner);
    QFETCH(QString, settings);
    // findChild searches descendants only and would return null for the form's own name, so that
    // name is compared first.
    QWidget* w = owner == m_built.form->objectName() ? m_built.form
                                                     : m_built.form->findChild<QWidget*>(owner);
    // A misspelt or renamed owner stops here, before w->layout() would use a null pointer.
    QVERIFY(w);
    QCOMPARE(FormProbe::layoutSettings(w->layout()), settings);
}

// A position counts within the grid that holds the widget, so equal numbers can mean different
// places: "2 0 1 2" is groupBox_4 in the page's content grid, while "2 0 1 1" is pbUp on the level
// page.
void TestWriteXmlForm::gridPositions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("position"); // row column rowspan colspan
    QTest::newRow("file group first") << "groupBox_3"
                                      << "0 0 1 2";
    // The two check boxes share row 1, one in each column, which is why the groups above and below
    // them span two columns.
    QTest::newRow("name collision left") << "cbCheckNameCollision"
                                         << "1 0 1 1";
    QTest::newRow("create dir right") << "cbCreateDir"
                                      << "1 1 1 1";
    QTest::newRow("row selection") << "groupBox_4"
                                   << "2 0 1 2";
    QTest::newRow("output format") << "groupBox"
                                   << "3 0 1 2";
    QTest::newRow("xml formatting") << "groupBox_2"
                                    << "4 0 1 2";
    // The mode combo fills columns 1 and 2, leaving column 0 free, and the download row below it
    // covers columns 0 to 2, the full width.
    QTest::newRow("mode spans two columns") << "cmbDatabaseMode"
                                            << "1 1 1 2";
    QTest::newRow("download row spans the row") << "wWeb"
                                                << "2 0 1 3";
    QTest::newRow("comma across") << "cbComma"
                                  << "2 0 1 4";
    QTest::newRow("always across") << "cbAlways"
                                   << "3 0 1 4";
    QTest::newRow("encoding row") << "cmbCharEncoding"
                                  << "1 0 1 3";
    QTest::newRow("up arrow") << "pbUp"
                              << "2 0 1 1";
    // "2 1 2 1" starts in row 2, column 1 and is two rows high. The table thus stands beside both
    // arrows, pbUp in row 2 and pbDown in row 3.
    QTest::newRow("table spans two rows") << "tableView"
                                          << "2 1 2 1";
    QTest::newRow("down arrow") << "pbDown"
                                << "3 0 1 1";
    // Row 4 is the first one below the table, and the span of 2 covers the arrow column as well as
    // the table's.
    QTest::newRow("suffix row last") << "pbSuffix"
                                     << "4 0 1 2";
}

void TestWriteXmlForm::gridPositions()
{
    QFETCH(QString, widget);
    QFETCH(QString, position);
    // No row names the form itself, so a plain search among its descendants is enough here.
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(FormProbe::gridPosition(w), position);
}

// The fact rows compare the raw label markup; this test looks at the links found in it, so target
// and caption are each checked by themselves.
void TestWriteXmlForm::linkLabels()
{
    auto* open = m_built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    auto* download = m_built.form->findChild<QLabel*>(QStringLiteral("lblDownload"));
    QVERIFY(open && download);
    const QVector<FormProbe::Link> openLinks = FormProbe::links(open);
    // The count comes first because QCOMPARE leaves the test on a mismatch, which keeps the
    // indexes 0 to 2 below within the vector.
    QCOMPARE(openLinks.size(), 3);
    QCOMPARE(openLinks[0].target, QStringLiteral("#1"));
    QCOMPARE(openLinks[0].caption, QStringLiteral("Open File"));
    QCOMPARE(openLinks[1].target, QStringLiteral("#2"));
    QCOMPARE(openLinks[1].caption, QStringLiteral("Open File in FOXE"));
    QCOMPARE(openLinks[2].target, QStringLiteral("#3"));
    QCOMPARE(openLinks[2].caption, QStringLiteral("Open Directory"));
    QCOMPARE(open->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    const QVector<FormProbe::Link> downloadLinks = FormProbe::links(download);
    // Again the size guards the index that follows. Exactly one link also means that the dash is
    // not part of a second one.
    QCOMPARE(downloadLinks.size(), 1);
    QCOMPARE(downloadLinks[0].target, QStringLiteral("#1"));
    QCOMPARE(downloadLinks[0].caption, QStringLiteral("Download File"));
    // The dash stands before the caption, outside it.
    QTextDocument doc;
    // Converting to plain text drops the tags and keeps what a reader sees. The link's caption was
    // "Download File" alone, so the extra "- " must come from outside the link.
    doc.setHtml(download->text());
    QCOMPARE(doc.toPlainText(), QStringLiteral("- Download File"));
}

void TestWriteXmlForm::clickedCaptionsChangeNothing()
{
    // Clicks could alter the widgets if something were wired to them, so this test does not touch
    // the shared panel.
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(built.panel);
    // The clicks need widgets with real positions, so the panel is given ample room, shown and
    // waited for before anything is clicked.
    built.panel->resize(1600, 900);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* open = built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    auto* download = built.form->findChild<QLabel*>(QStringLiteral("lblDownload"));
    QVERIFY(open && download);
    // The snapshot is taken after the window is exposed. Taken earlier, it could include
    // differences that come from showing the panel and not from the clicks.
    const QStringList before = FormProbe::describeSubtree(built.form);
    // This proves that the clicks reached all three links in order; without it, the comparison at
    // the end would also pass if no click had landed. The extra parentheses are needed because the
    // macro would otherwise split its arguments at the commas inside the braces.
    QCOMPARE(FormProbe::clickedTargets(open), (QStringList{"#1", "#2", "#3"}));
    QCOMPARE(FormProbe::clickedTargets(download), QStringList{"#1"});
    QCOMPARE(FormProbe::describeSubtree(built.form), before);
}

// Exclusive means that choosing one button clears the other. Trying this changes the selection, so
// a fresh panel is built and the shared one keeps "Write all rows" chosen.
void TestWriteXmlForm::rowSelectionIsExclusive()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(built.form);
    // The button that starts unchecked is listed first, as the fact rows show: rbWriteSelectedRows
    // is off and rbWriteAllRows is on.
    const QString error = FormHarness::checkExclusive(
        built.form, {QStringLiteral("rbWriteSelectedRows"), QStringLiteral("rbWriteAllRows")});
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWriteXmlForm::startState()
{
    QWidget* form = m_built.form;
    const QString error = FormHarness::checkCombosAtFirstItem(form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    auto* table = form->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    // The table exists but has no model, so it starts without rows or columns of its own.
    QVERIFY(!table->model());
    // Only the name collision box starts ticked.
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), box->objectName() == QLatin1String("cbCheckNameCollision"));
    // Line edits inside combo boxes are skipped, since an editable combo shows its current item
    // there and would not be empty. The remaining edits must hold no text, and the message names
    // the one that does.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    }
}

void TestWriteXmlForm::ampersandIsShownOnce()
{
    auto* box = m_built.form->findChild<QCheckBox*>(QStringLiteral("cbAlways"));
    QVERIFY(box);
    // "&&" is an escaped ampersand: no keyboard mnemonic comes out of it.
    QVERIFY(QKeySequence::mnemonic(box->text()).isEmpty());
    // text() returns the stored form with both ampersands; Qt reduces them to one only when it
    // draws the caption.
    QVERIFY(box->text().contains(QLatin1String("prefix && suffix")));
}

// Repeating the translation must leave the form as it was: the same items, the same selection and
// the same texts.
void TestWriteXmlForm::translationStepRunTwice()
{
    // The Ui class is used without the harness because the test has to call retranslateUi itself
    // and reach the widgets as members.
    Ui::Interface_ActionWriteXML ui;
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), QStringLiteral("Interface_ActionWriteXML"));
    // The size set by setupUi, read before any layout or window system has had a chance to change
    // it.
    QCOMPARE(w.size(), QSize(758, 547));
    // setupUi has already translated the form once, so these two calls make three passes in all.
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QVector<QPair<QComboBox*, QStringList>> lists = {
        {ui.cmbDatabaseMode, writingModes()},
        {ui.cmbNullString, nullOutput()},
        {ui.cbFloatToString, floatFormats()},
        {ui.cmbNullNumber, numericNullOutput()},
        {ui.cmbNaN, nanOutput()},
        {ui.cmbCharEncoding, xmlEncodings()},
    };
    // Whole lists are compared, not just single items. If a pass appended its items instead of
    // setting the texts of existing ones, a list of three would have grown to nine by now.
    for (const auto& list : lists) {
        QStringList items;
        for (int i = 0; i < list.first->count(); ++i)
            items << list.first->itemText(i);
        QCOMPARE(items, list.second);
        // Setting item texts must not move the selection, so the first item is still the current
        // one.
        QCOMPARE(list.first->currentIndex(), 0);
    }
    QCOMPARE(ui.tabWidget->currentIndex(), 0);
    QCOMPARE(ui.lblOpen->text(), "<html>" + caption(1, "Open File") + " - " +
                                     caption(2, "Open File in FOXE") + " - " +
                                     caption(3, "Open Directory"));
}

void TestWriteXmlForm::textsUseTheFormContext()
{
    // The recorder has to exist before setupUi runs, because the texts are looked up during that
    // call.
    FormHarness::ContextRecorder recorder;
    Ui::Interface_ActionWriteXML ui;
    QWidget w;
    ui.setupUi(&w);
    // Qt's own classes look up their texts too; every other text uses the form's context.
    QStringList contexts = recorder.contexts();
    // remove_if moves the contexts to keep to the front and returns where they end; erase then
    // cuts off the rest. The form's own context starts with "I" and passes the filter, while a
    // name such as "QComboBox" is dropped.
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    // The form has many texts but the list must hold one entry, so a text looked up under a second
    // context would show as an extra element.
    QCOMPARE(contexts, QStringList{"Interface_ActionWriteXML"});
    // Without a catalogue entry the source text shows.
    QCOMPARE(ui.label_10->text(), QStringLiteral("    Starting indentation Level:"));
}

// The first two words are the horizontal and vertical policies, the two numbers the stretch
// factors. "Expanding Fixed 0 0" means that the button takes up spare width but keeps its natural
// height.
void TestWriteXmlForm::sizePolicies_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("policy"); // horizontal vertical hstretch vstretch
    QTest::newRow("prefix button expands") << "pbPrefix"
                                           << "Expanding Fixed 0 0";
    QTest::newRow("suffix button expands") << "pbSuffix"
                                           << "Expanding Fixed 0 0";
    // Both arrows grow in height to share the space beside the two-row table, while their maximum
    // width of 25 from the fact rows keeps them narrow.
    QTest::newRow("up arrow stretches vertically") << "pbUp"
                                                   << "Preferred Expanding 0 0";
    QTest::newRow("down arrow stretches vertically") << "pbDown"
                                                     << "Preferred Expanding 0 0";
    QTest::newRow("table expands both ways") << "tableView"
                                             << "Expanding Expanding 0 0";
    // A fixed horizontal policy holds these labels at the width of their text, so spare width goes
    // to the fields beside them.
    QTest::newRow("file name label natural width") << "label"
                                                   << "Fixed Preferred 0 0";
    QTest::newRow("mode label natural width") << "label_7"
                                              << "Fixed Preferred 0 0";
    QTest::newRow("float label natural width") << "label_6"
                                               << "Fixed Preferred 0 0";
    QTest::newRow("encoding expands") << "cmbCharEncoding"
                                      << "Expanding Fixed 0 0";
}

void TestWriteXmlForm::sizePolicies()
{
    QFETCH(QString, widget);
    QFETCH(QString, policy);
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    // The policy is compared as one text, so a failure prints all four values of the widget at
    // once.
    QCOMPARE(FormProbe::sizePolicyText(w), policy);
}

// Supplies main() with an application object, which the widgets need, and runs the private slots
// in the order of their declaration.
QTEST_MAIN(TestWriteXmlForm)
#include "tst_writexmlform.moc"

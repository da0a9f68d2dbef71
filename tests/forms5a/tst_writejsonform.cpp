// The JSON writer's panel: its widgets and texts, layouts, link captions, radio
// sets, start state and translation step, and the pieces it shares with the
// XML writer's panel.
#include "formharness.h"
#include "formprobe.h"
#include "ui_interface_actionwritejson.h"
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

class TestWriteJsonForm : public QObject {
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
    void radioSets();
    void splittingSetsNoDependency();
    void startState();
    void cannotBeNarrowerThanMinimum();
    void textsKeepBackslashAndAmpersand();
    void translationStepRunTwice();
    void textsUseTheFormContext();
    void piecesSharedWithXmlWriter_data();
    void piecesSharedWithXmlWriter();

private:
    FormHarness::Built m_built;
};

void TestWriteJsonForm::initTestCase()
{
    m_built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(m_built.panel);
    QVERIFY(m_built.form);
}

void TestWriteJsonForm::facts_data()
{
    FormHarness::addFactColumns();
    const QString style = columnSelectorStyle();
    FormHarness::addFacts({
        {"Interface_ActionWriteJSON", "", "windowTitle", "Interface_ActionWriteJSON"},
        {"Interface_ActionWriteJSON", "", "minimumSize", QSize(530, 0)},
        {"tabWidget", "QTabWidget", "tabs", QStringList{"Standard Parameters", "Level 1"}},
        {"tabWidget", "QTabWidget", "pages", QStringList{"tab", "tab_2"}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"scrollArea", "QScrollArea", "minimumWidth", 500},
        {"scrollArea", "QScrollArea", "frameShape", "NoFrame"},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy", "ScrollBarAlwaysOff"},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        // File name and mode group.
        {"groupBox_2", "QGroupBox", "title", "Filename"},
        {"groupBox_2", "QGroupBox", "parent", "scrollAreaWidgetContents"},
        {"label", "QLabel", "text", "FileName:"},
        {"leFilename", "QLineEdit", "text", ""},
        {"pbBrowse", "QPushButton", "text", "Browse"},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"label_7", "QLabel", "text", "File Open Mode:"},
        {"cmbDatabaseMode", "QComboBox", "items", writingModes()},
        {"cmbDatabaseMode", "QComboBox", "minimumWidth", 200},
        {"lblOpen", "QLabel", "parent", "wWeb"},
        {"lblOpen", "QLabel", "text",
         "<html>" + caption(1, "Open File") + " - " + caption(2, "Open File in JSONView") + " - " +
             caption(3, "Open Directory")},
        {"lblDownload", "QLabel", "text", "<html>- " + caption(1, "Download File")},
        {"wWeb", "QWidget", "parent", "groupBox_2"},
        // Check boxes below the group; this form writes "output".
        {"cbCheckNameCollision", "QCheckBox", "text", "check for column name collision"},
        {"cbCheckNameCollision", "QCheckBox", "checked", true},
        {"cbCreateDir", "QCheckBox", "text", "Create output directory if it does not exists"},
        {"cbCreateDir", "QCheckBox", "checked", false},
        // Row selection group.
        {"groupBox_4", "QGroupBox", "title", "Row Selection"},
        {"rbWriteAllRows", "QRadioButton", "text", "Write all rows"},
        {"rbWriteAllRows", "QRadioButton", "checked", true},
        {"rbWriteSelectedRows", "QRadioButton", "text", "Write only the rows where"},
        {"pbTestVar", "QPushButton", "text", ""},
        {"pbTestVar", "QPushButton", "styleSheet", style},
        {"lblEqualTo", "QLabel", "text", "is equal to:"},
        // Output format group: three check boxes, every combo 80 wide.
        {"groupBox", "QGroupBox", "title", "Output File Format"},
        {"cbReplaceLF", "QCheckBox", "text",
         "Replace all carriage returns with the 2 characters \"\\n\""},
        {"cbReplaceLF", "QCheckBox", "checked", false},
        {"cbAlways", "QCheckBox", "text",
         "Always write prefix && suffix, even if file content is empty"},
        {"cbAlways", "QCheckBox", "checked", false},
        {"cbBoolIsSpecial", "QCheckBox", "text",
         "Remove quotes around \"true\" and \"false\" String content"},
        {"cbBoolIsSpecial", "QCheckBox", "checked", false},
        {"label_8", "QLabel", "text", "For \"Null\" cells of String Meta-Type:"},
        {"cmbNullString", "QComboBox", "items", nullOutput()},
        {"cmbNullString", "QComboBox", "minimumWidth", 80},
        {"label_6", "QLabel", "text", "Float to String Cast:"},
        {"cbFloatToString", "QComboBox", "items", floatFormats()},
        {"cbFloatToString", "QComboBox", "minimumWidth", 80},
        {"label_9", "QLabel", "text", "For \"Null\" cells of Key/Float Meta-Type:"},
        {"cmbNullNumber", "QComboBox", "items", numericNullOutput()},
        {"cmbNullNumber", "QComboBox", "minimumWidth", 80},
        {"label_5", "QLabel", "text", "For \"NaN, Inf, -Inf\" cells :"},
        {"cmbNaN", "QComboBox", "items", nanOutput()},
        {"cmbNaN", "QComboBox", "minimumWidth", 80},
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
        // Level page.
        {"label_2", "QLabel", "text", "Free Text Prefix:"},
        {"label_2", "QLabel", "minimumHeight", 10},
        {"pbPrefix", "QPushButton", "text", ""},
        {"pbPrefix", "QPushButton", "styleSheet", style},
        {"pbAddLevel", "QPushButton", "text", "Add New Level"},
        {"label_4", "QLabel", "text", "Repeat ("},
        {"cbCommaSeparated", "QCheckBox", "text",
         "each iteration is separated by a comma \",\"  ):"},
        {"cbCommaSeparated", "QCheckBox", "checked", false},
        {"cbCommaSeparated", "QCheckBox", "parent", "tab_2"},
        {"pbAdd", "QPushButton", "text", "Add Item"},
        {"pbDelete", "QPushButton", "text", "Delete Item"},
        {"pbUp", "QPushButton", "text", ""},
        {"pbUp", "QPushButton", "maximumWidth", 25},
        {"pbDown", "QPushButton", "text", ""},
        {"pbDown", "QPushButton", "maximumWidth", 25},
        {"label_3", "QLabel", "text", "Free Text Suffix:"},
        {"pbSuffix", "QPushButton", "text", ""},
        {"pbSuffix", "QPushButton", "styleSheet", style},
    });
}

void TestWriteJsonForm::facts()
{
    const QString error = FormHarness::verifyFact(m_built.form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWriteJsonForm::layouts_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("settings"); // vertical spacing, top margin, bottom margin
    QTest::newRow("form") << "Interface_ActionWriteJSON"
                          << "6 0 0";
    QTest::newRow("standard page") << "tab"
                                   << "6 0 0";
    QTest::newRow("content grid") << "scrollAreaWidgetContents"
                                  << "3 3 0";
    QTest::newRow("file name and mode") << "groupBox_2"
                                        << "3 5 3";
    QTest::newRow("download row") << "wWeb"
                                  << "6 0 0";
    QTest::newRow("row selection") << "groupBox_4"
                                   << "2 3 3";
    QTest::newRow("output format") << "groupBox"
                                   << "3 3 3";
    QTest::newRow("file splitting") << "groupBox_3"
                                    << "3 3 5";
    QTest::newRow("indented check box") << "widgetAN"
                                        << "6 0 0";
    QTest::newRow("level page") << "tab_2"
                                << "3 3 0";
}

void TestWriteJsonForm::layouts()
{
    QFETCH(QString, owner);
    QFETCH(QString, settings);
    QWidget* w = owner == m_built.form->objectName() ? m_built.form
                                                     : m_built.form->findChild<QWidget*>(owner);
    QVERIFY(w);
    QCOMPARE(FormProbe::layoutSettings(w->layout()), settings);
}

void TestWriteJsonForm::gridPositions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("position"); // row column rowspan colspan
    QTest::newRow("file group first") << "groupBox_2"
                                      << "0 0 1 2";
    QTest::newRow("name collision left") << "cbCheckNameCollision"
                                         << "1 0 1 1";
    QTest::newRow("create dir right") << "cbCreateDir"
                                      << "1 1 1 1";
    QTest::newRow("row selection") << "groupBox_4"
                                   << "2 0 1 2";
    QTest::newRow("output format") << "groupBox"
                                   << "3 0 1 2";
    QTest::newRow("file splitting") << "groupBox_3"
                                    << "4 0 1 2";
    QTest::newRow("replace LF first") << "cbReplaceLF"
                                      << "0 0 1 4";
    QTest::newRow("always second") << "cbAlways"
                                   << "1 0 1 4";
    QTest::newRow("booleans third") << "cbBoolIsSpecial"
                                    << "2 0 1 4";
    QTest::newRow("null strings") << "cmbNullString"
                                  << "3 1 1 1";
    QTest::newRow("float cast") << "cbFloatToString"
                                << "3 3 1 1";
    QTest::newRow("null numbers") << "cmbNullNumber"
                                  << "4 1 1 1";
    QTest::newRow("NaN") << "cmbNaN"
                         << "4 3 1 1";
    QTest::newRow("one file across") << "rbOneFile"
                                     << "0 0 1 2";
    QTest::newRow("split radio") << "rbSplitOnVariable"
                                 << "1 0 1 1";
    QTest::newRow("split column") << "pbSplitVariable"
                                  << "1 1 1 1";
    QTest::newRow("advanced names row") << "widgetAN"
                                        << "2 0 1 2";
    QTest::newRow("table spans two rows") << "tableView"
                                          << "2 1 2 1";
    QTest::newRow("comma check box in repeat row") << "cbCommaSeparated"
                                                   << "1 0 1 2";
}

void TestWriteJsonForm::gridPositions()
{
    QFETCH(QString, widget);
    QFETCH(QString, position);
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(FormProbe::gridPosition(w), position);
}

void TestWriteJsonForm::linkLabels()
{
    auto* open = m_built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    QVERIFY(open);
    const QVector<FormProbe::Link> links = FormProbe::links(open);
    QCOMPARE(links.size(), 3);
    QCOMPARE(links[1].target, QStringLiteral("#2"));
    QCOMPARE(links[1].caption, QStringLiteral("Open File in JSONView"));
    QCOMPARE(open->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    // The widget margin of the indented check box is 20 pixels, the others 0.
    auto* indented = m_built.form->findChild<QWidget*>(QStringLiteral("widgetAN"));
    QVERIFY(indented && indented->layout());
    QCOMPARE(indented->layout()->contentsMargins(), QMargins(20, 0, 0, 0));
}

void TestWriteJsonForm::clickedCaptionsChangeNothing()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.panel);
    built.panel->resize(1600, 900);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* open = built.form->findChild<QLabel*>(QStringLiteral("lblOpen"));
    auto* download = built.form->findChild<QLabel*>(QStringLiteral("lblDownload"));
    QVERIFY(open && download);
    const QStringList before = FormProbe::describeSubtree(built.form);
    QCOMPARE(FormProbe::clickedTargets(open), (QStringList{"#1", "#2", "#3"}));
    QCOMPARE(FormProbe::clickedTargets(download), QStringList{"#1"});
    QCOMPARE(FormProbe::describeSubtree(built.form), before);
}

void TestWriteJsonForm::radioSets()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.form);
    const QStringList rows{QStringLiteral("rbWriteSelectedRows"), QStringLiteral("rbWriteAllRows")};
    const QStringList files{QStringLiteral("rbSplitOnVariable"), QStringLiteral("rbOneFile")};
    QString error = FormHarness::checkExclusive(built.form, rows);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = FormHarness::checkExclusive(built.form, files);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Move both sets off their start choice, then check each leaves the other alone.
    built.form->findChild<QAbstractButton*>(rows.first())->click();
    built.form->findChild<QAbstractButton*>(files.first())->click();
    error = FormHarness::checkIndependent(built.form, rows, files);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    error = FormHarness::checkIndependent(built.form, files, rows);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestWriteJsonForm::splittingSetsNoDependency()
{
    FormHarness::Built built = FormHarness::build(QStringLiteral("writeJSON_teaser"));
    QVERIFY(built.panel);
    built.panel->resize(1200, 1200);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* advanced = built.form->findChild<QCheckBox*>(QStringLiteral("cbAdvancedNames"));
    QVERIFY(advanced);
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
    const QString error = FormHarness::checkCombosAtFirstItem(form);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    auto* table = form->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    QVERIFY(!table->model());
    for (QCheckBox* box : form->findChildren<QCheckBox*>())
        QCOMPARE(box->isChecked(), box->objectName() == QLatin1String("cbCheckNameCollision"));
}

void TestWriteJsonForm::cannotBeNarrowerThanMinimum()
{
    Ui::Interface_ActionWriteJSON ui;
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.size(), QSize(710, 613));
    w.resize(300, 400);
    QCOMPARE(w.width(), 530);
}

void TestWriteJsonForm::textsKeepBackslashAndAmpersand()
{
    auto* replace = m_built.form->findChild<QCheckBox*>(QStringLiteral("cbReplaceLF"));
    auto* always = m_built.form->findChild<QCheckBox*>(QStringLiteral("cbAlways"));
    QVERIFY(replace && always);
    QVERIFY(!replace->text().contains(QLatin1Char('\n')));
    QVERIFY(replace->text().endsWith(QLatin1String("\"\\n\"")));
    QVERIFY(QKeySequence::mnemonic(always->text()).isEmpty());
}

void TestWriteJsonForm::translationStepRunTwice()
{
    Ui::Interface_ActionWriteJSON ui;
    QWidget w;
    ui.setupUi(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    const QVector<QPair<QComboBox*, QStringList>> lists = {
        {ui.cmbDatabaseMode, writingModes()},    {ui.cmbNullString, nullOutput()},
        {ui.cbFloatToString, floatFormats()},    {ui.cmbNaN, nanOutput()},
        {ui.cmbNullNumber, numericNullOutput()},
    };
    for (const auto& list : lists) {
        QStringList items;
        for (int i = 0; i < list.first->count(); ++i)
            items << list.first->itemText(i);
        QCOMPARE(items, list.second);
        QCOMPARE(list.first->currentIndex(), 0);
    }
    QCOMPARE(w.findChildren<QComboBox*>().size(), lists.size());
    QCOMPARE(ui.cbCommaSeparated->text(),
             QStringLiteral("each iteration is separated by a comma \",\"  ):"));
}

void TestWriteJsonForm::textsUseTheFormContext()
{
    FormHarness::ContextRecorder recorder;
    Ui::Interface_ActionWriteJSON ui;
    QWidget w;
    ui.setupUi(&w);
    QStringList contexts = recorder.contexts();
    contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                  [](const QString& c) { return c.startsWith(QLatin1Char('Q')); }),
                   contexts.end());
    QCOMPARE(contexts, QStringList{"Interface_ActionWriteJSON"});
}

void TestWriteJsonForm::piecesSharedWithXmlWriter_data()
{
    QTest::addColumn<QString>("xmlRoot");
    QTest::addColumn<QString>("jsonRoot");
    QTest::addColumn<QStringList>("textsThatDiffer");
    QTest::addColumn<QString>("onlyInJson");
    QTest::newRow("download row") << "wWeb"
                                  << "wWeb" << QStringList{"lblOpen"} << QString();
    QTest::newRow("row selection") << "groupBox_4"
                                   << "groupBox_4" << QStringList() << QString();
    // The file name and mode groups differ in their own top margin and the open captions only.
    QTest::newRow("file name and mode") << "groupBox_3"
                                        << "groupBox_2" << QStringList{"lblOpen"} << QString();
    // The JSON level page adds a check box to the "Repeat" label.
    QTest::newRow("level page") << "tab_2"
                                << "tab_2" << QStringList{"label_4"} << "cbCommaSeparated";
}

void TestWriteJsonForm::piecesSharedWithXmlWriter()
{
    QFETCH(QString, xmlRoot);
    QFETCH(QString, jsonRoot);
    QFETCH(QStringList, textsThatDiffer);
    QFETCH(QString, onlyInJson);
    FormHarness::Built xml = FormHarness::build(QStringLiteral("writeXML_teaser"));
    QVERIFY(xml.form);
    QWidget* a = xml.form->findChild<QWidget*>(xmlRoot);
    QWidget* b = m_built.form->findChild<QWidget*>(jsonRoot);
    QVERIFY(a && b);
    const QStringList left = FormProbe::describeSubtree(a, textsThatDiffer);
    QVERIFY(!left.isEmpty());
    QStringList right;
    for (const QString& line : FormProbe::describeSubtree(b, textsThatDiffer)) {
        if (onlyInJson.isEmpty() || !line.startsWith(onlyInJson + QLatin1Char(' ')))
            right << line;
    }
    QCOMPARE(right, left);
}

void TestWriteJsonForm::sizePolicies_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("policy"); // horizontal vertical hstretch vstretch
    QTest::newRow("prefix button expands") << "pbPrefix"
                                           << "Expanding Fixed 0 0";
    QTest::newRow("suffix button expands") << "pbSuffix"
                                           << "Expanding Fixed 0 0";
    QTest::newRow("up arrow stretches vertically") << "pbUp"
                                                   << "Preferred Expanding 0 0";
    QTest::newRow("down arrow stretches vertically") << "pbDown"
                                                     << "Preferred Expanding 0 0";
    QTest::newRow("table expands both ways") << "tableView"
                                             << "Expanding Expanding 0 0";
    QTest::newRow("file name label natural width") << "label"
                                                   << "Fixed Preferred 0 0";
    QTest::newRow("mode label natural width") << "label_7"
                                              << "Fixed Preferred 0 0";
    QTest::newRow("float label natural width") << "label_6"
                                               << "Fixed Preferred 0 0";
}

void TestWriteJsonForm::sizePolicies()
{
    QFETCH(QString, widget);
    QFETCH(QString, policy);
    QWidget* w = m_built.form->findChild<QWidget*>(widget);
    QVERIFY(w);
    QCOMPARE(FormProbe::sizePolicyText(w), policy);
}

QTEST_MAIN(TestWriteJsonForm)
#include "tst_writejsonform.moc"

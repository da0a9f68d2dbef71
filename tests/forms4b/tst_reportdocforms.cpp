// The report template writer and Word template writer forms.
#include "formchecks.h"
#include "formharness.h"
#include "ui_interface_actionwritedoc.h"
#include "ui_interface_actionwritereportclass.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSizePolicy>
#include <QTableView>
#include <QTest>

using FormHarness::Fact;

namespace {

const QString reportType = QStringLiteral("writeReport_teaser");
const QString docType = QStringLiteral("writeDoc_teaser");
const QString reportForm = QStringLiteral("interface_actionWriteReportClass");
const QString docForm = QStringLiteral("Interface_ActionWriteDoc");
const QString whiteButton = QStringLiteral("QPushButton  { background-color: #FFFFFF; }");

QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v, int horizontalStretch = 0)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(horizontalStretch);
    return QVariant::fromValue(p);
}

FormChecks::UiForm uiFor(const QString& formName)
{
    if (formName == reportForm)
        return FormChecks::uiForm<Ui::interface_actionWriteReportClass>();
    return FormChecks::uiForm<Ui::Interface_ActionWriteDoc>();
}

} // namespace

class TestReportDocForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void panel_data();
    void panel();
    void setupAndTranslation_data();
    void setupAndTranslation();

    void reportFacts_data();
    void reportFacts();
    void docFacts_data();
    void docFacts();
    void layouts_data();
    void layouts();
    void gridCells_data();
    void gridCells();
    void spacerSizes_data();
    void spacerSizes();
    void docSpacer();
    void noToolTipsAllEnabledVisible_data();
    void noToolTipsAllEnabledVisible();

    void templateTakesTypedText();
    void retranslateKeepsEntries();
    void imageModeCombo();
    void checkBoxesAreIndependent();
    void buttonsChangeNothing_data();
    void buttonsChangeNothing();

private:
    FormHarness::Built m_report;
    FormHarness::Built m_doc;
};

void TestReportDocForms::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    m_report = FormHarness::build(reportType);
    m_doc = FormHarness::build(docType);
    QVERIFY(m_report.form);
    QVERIFY(m_doc.form);
}

void TestReportDocForms::panel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("form");
    QTest::newRow("report") << reportType << reportForm;
    QTest::newRow("doc") << docType << docForm;
}

void TestReportDocForms::panel()
{
    QFETCH(QString, type);
    QFETCH(QString, form);
    QCOMPARE(FormChecks::checkPanel(type, form), QString());
    QCOMPARE(FormChecks::contextsWhileBuilding(type), QStringList{form});
}

void TestReportDocForms::setupAndTranslation_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("size");
    // The report writer's title is not its object name.
    QTest::newRow("report") << reportForm << QStringLiteral("interface_actionWriteReport")
                            << QSize(636, 311);
    QTest::newRow("doc") << docForm << QStringLiteral("Interface_ActionWriteDoc")
                         << QSize(653, 245);
}

void TestReportDocForms::setupAndTranslation()
{
    QFETCH(QString, form);
    QFETCH(QString, title);
    QFETCH(QSize, size);
    FormChecks::UiForm ui = uiFor(form);
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), form);
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(w.size(), size);
    QCOMPARE(FormHarness::checkCombosAtFirstItem(&w), QString());

    const QMap<QString, QString> afterSetup = FormChecks::snapshot(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    QCOMPARE(FormChecks::snapshot(&w), afterSetup);
}

void TestReportDocForms::reportFacts_data()
{
    FormHarness::addFactColumns();
    FormHarness::addFacts({
        {reportForm, "QWidget", "windowTitle", QStringLiteral("interface_actionWriteReport")},
        {"label_2", "QLabel", "text", QStringLiteral("Template:")},
        {"cbTemplate", "QComboBox", "editable", true},
        {"cbTemplate", "QComboBox", "items", QStringList()},
        {"cbTemplate", "QComboBox", "currentText", QString()},
        {"label", "QLabel", "text", QStringLiteral("Output FileName:")},
        {"leOutput", "QLineEdit", "text", QString()},
        {"pbOutput", "QPushButton", "text", QStringLiteral("Browse")},
        {"pbOutput", "QPushButton", "maximumWidth", 100},
        {"widget", "QWidget", "parent", reportForm},
        {"label_3", "QLabel", "text", QStringLiteral("Chart(s) in Template:")},
        {"label_3", "QLabel", "parent", QStringLiteral("widget")},
        {"pbOpenOutputFile", "QPushButton", "text", QStringLiteral("Open Output file")},
        {"pbOpenOutputFile", "QPushButton", "parent", QStringLiteral("widget")},
        // One blank at each end.
        {"pbDownload", "QPushButton", "text", QStringLiteral(" Download Output File ")},
        {"pbDownload", "QPushButton", "parent", QStringLiteral("widget")},
        {"tableView", "QTableView", "parent", reportForm},
    });
}

void TestReportDocForms::reportFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_report.form), QString());
}

void TestReportDocForms::docFacts_data()
{
    FormHarness::addFactColumns();
    const QSizePolicy::Policy E = QSizePolicy::Expanding;
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    QVector<Fact> facts = {
        {docForm, "QWidget", "windowTitle", QStringLiteral("Interface_ActionWriteDoc")},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{QStringLiteral("Standard Parameters"), QStringLiteral("Advanced Parameters")}},
        {"tabWidget", "QTabWidget", "pages",
         QStringList{QStringLiteral("tab"), QStringLiteral("tab_2")}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"label", "QLabel", "text", QStringLiteral("Template in .docx or .pptx")},
        {"label_2", "QLabel", "text", QStringLiteral("Output Filename")},
        {"label_3", "QLabel", "text", QStringLiteral("Text Markers to search in Template")},
        {"label_4", "QLabel", "text", QStringLiteral("Image Markers to search in Template")},
        {"label", "QLabel", "parent", QStringLiteral("scrollAreaWidgetContents_2")},
        {"pbOpenCleaner", "QPushButton", "text", QStringLiteral("Open .docx Cleaner")},
        {"groupBox", "QGroupBox", "title", QStringLiteral("Text Processing")},
        {"groupBox", "QGroupBox", "parent", QStringLiteral("scrollAreaWidgetContents")},
        // A backslash and the letter n, not a line break.
        {"cbReplaceLF", "QCheckBox", "text",
         QStringLiteral("Replace \\n with the Carriage Return supported by MS-Word/MS-Powerpoint")},
        {"cbReplaceLF", "QCheckBox", "checked", false},
        {"cbReplaceLF", "QCheckBox", "parent", QStringLiteral("groupBox")},
        {"cbProcessCR", "QCheckBox", "text",
         QStringLiteral("Process Carriage Returns so that MS-Word recognize them")},
        {"cbProcessCR", "QCheckBox", "checked", false},
        {"cbProcessCR", "QCheckBox", "parent", QStringLiteral("groupBox")},
        {"groupBox_2", "QGroupBox", "title", QStringLiteral("Image Processing")},
        {"label_5", "QLabel", "text", QStringLiteral("Include image..")},
        {"label_5", "QLabel", "sizePolicy", policy(F, QSizePolicy::Preferred)},
        {"label_5", "QLabel", "parent", QStringLiteral("groupBox_2")},
        {"cmbImgMode", "QComboBox", "items",
         QStringList{QStringLiteral("..as a link to an external file."),
                     QStringLiteral("..inside the .docx or .pptx file.")}},
        {"cmbImgMode", "QComboBox", "currentIndex", 0},
        {"cmbImgMode", "QComboBox", "editable", false},
        {"cmbImgMode", "QComboBox", "parent", QStringLiteral("groupBox_2")},
    };
    for (const char* button : {"pbInputFile", "pbOutputFile", "pbMarkers", "pbMarkersImg"}) {
        facts.append({button, "QPushButton", "text", QString()});
        facts.append({button, "QPushButton", "styleSheet", whiteButton});
        facts.append({button, "QPushButton", "sizePolicy", policy(E, F, 2)});
    }
    for (const char* area : {"scrollArea_2", "scrollArea"}) {
        facts.append({area, "QScrollArea", "frameShape", QStringLiteral("NoFrame")});
        facts.append({area, "QScrollArea", "horizontalScrollBarPolicy",
                      QStringLiteral("ScrollBarAlwaysOff")});
        facts.append({area, "QScrollArea", "widgetResizable", true});
    }
    facts.append({"scrollArea_2", "QScrollArea", "parent", QStringLiteral("tab")});
    facts.append({"scrollArea", "QScrollArea", "parent", QStringLiteral("tab_2")});
    FormHarness::addFacts(facts);
}

void TestReportDocForms::docFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_doc.form), QString());
}

void TestReportDocForms::layouts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
    auto row = [](const QString& type, const char* layout, const char* setting, int expected) {
        QTest::addRow("%s %s.%s", qPrintable(type), layout, setting)
            << type << QString::fromLatin1(layout) << QString::fromLatin1(setting) << expected;
    };
    row(reportType, "gridLayout", "vspacing", 3);
    row(reportType, "widget", "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        row(reportType, "widget", side, 0);
    row(reportType, "widget", "count", 3);

    row(docType, "verticalLayout_2", "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        row(docType, "verticalLayout_2", side, 0);
    row(docType, "verticalLayout_2", "count", 1);
    row(docType, "gridLayout", "vspacing", 3);
    row(docType, "verticalLayout_4", "spacing", 6);
    row(docType, "verticalLayout_4", "count", 3);
    row(docType, "groupBox", "spacing", 3);
    row(docType, "groupBox", "count", 2);
    row(docType, "groupBox_2", "count", 2);
}

void TestReportDocForms::layouts()
{
    QFETCH(QString, type);
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    QWidget* form = type == reportType ? m_report.form : m_doc.form;
    QCOMPARE(FormChecks::layoutValue(form, layout, setting), QString::number(expected));
}

void TestReportDocForms::gridCells_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    auto row = [](const QString& type, const char* name, const char* cell) {
        QTest::addRow("%s %s", qPrintable(type), name)
            << type << QString::fromLatin1(name) << QString::fromLatin1(cell);
    };
    row(reportType, "label_2", "0,0,1,1");
    row(reportType, "cbTemplate", "0,1,1,2");
    row(reportType, "label", "1,0,1,1");
    row(reportType, "leOutput", "1,1,1,1");
    row(reportType, "pbOutput", "1,2,1,1");
    row(reportType, "widget", "2,0,1,3");
    row(reportType, "tableView", "3,0,1,3");
    row(docType, "label", "0,0,1,1");
    row(docType, "pbInputFile", "0,1,1,1");
    row(docType, "pbOutputFile", "1,1,1,1");
    row(docType, "pbMarkers", "2,1,1,1");
    row(docType, "label_4", "3,0,1,1");
    row(docType, "pbMarkersImg", "3,1,1,1");
    row(docType, "pbOpenCleaner", "4,0,1,2");
}

void TestReportDocForms::gridCells()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QWidget* form = type == reportType ? m_report.form : m_doc.form;
    QCOMPARE(FormChecks::gridCell(form, name), cell);
}

void TestReportDocForms::docSpacer()
{
    QCOMPARE(FormChecks::gridItemAt(m_doc.form, "gridLayout", 5, 0), QStringLiteral("spacer"));
}

void TestReportDocForms::noToolTipsAllEnabledVisible_data()
{
    panel_data();
}

void TestReportDocForms::noToolTipsAllEnabledVisible()
{
    QFETCH(QString, type);
    FormHarness::Built built = FormHarness::build(type);
    QVERIFY(built.form);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* tabs = built.form->findChild<QTabWidget*>();
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        for (QWidget* w : built.form->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (tabs && tabs->indexOf(w) < 0 && !tabs->currentWidget()->isAncestorOf(w))
                continue;
            QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            QVERIFY2(w->isVisible() || (tabs && tabs->indexOf(w) >= 0),
                     qPrintable(w->objectName()));
        }
    }
}

void TestReportDocForms::templateTakesTypedText()
{
    FormHarness::Built built = FormHarness::build(reportType);
    auto* combo = built.form->findChild<QComboBox*>("cbTemplate");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 0);
    QTest::keyClicks(combo, "charts.xlsx");
    QCOMPARE(combo->currentText(), QStringLiteral("charts.xlsx"));
}

void TestReportDocForms::retranslateKeepsEntries()
{
    FormChecks::UiForm report = uiFor(reportForm);
    QWidget reportWidget;
    report.setupUi(&reportWidget);
    auto* combo = reportWidget.findChild<QComboBox*>("cbTemplate");
    auto* output = reportWidget.findChild<QLineEdit*>("leOutput");
    QVERIFY(combo && output);
    QTest::keyClicks(combo, "template.pptx");
    QTest::keyClicks(output, "out put.pptx");
    report.retranslateUi(&reportWidget);
    QCOMPARE(combo->currentText(), QStringLiteral("template.pptx"));
    QCOMPARE(output->text(), QStringLiteral("out put.pptx"));

    FormChecks::UiForm doc = uiFor(docForm);
    QWidget docWidget;
    doc.setupUi(&docWidget);
    auto* replace = docWidget.findChild<QCheckBox*>("cbReplaceLF");
    QVERIFY(replace);
    QTest::mouseClick(replace, Qt::LeftButton);
    QVERIFY(replace->isChecked());
    doc.retranslateUi(&docWidget);
    QVERIFY(replace->isChecked());
    QVERIFY(!docWidget.findChild<QCheckBox*>("cbProcessCR")->isChecked());
}

void TestReportDocForms::imageModeCombo()
{
    FormChecks::UiForm doc = uiFor(docForm);
    QWidget w;
    doc.setupUi(&w);
    doc.retranslateUi(&w);
    auto* combo = w.findChild<QComboBox*>("cmbImgMode");
    QVERIFY(combo);
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->currentText(), QStringLiteral("..as a link to an external file."));
    QCOMPARE(combo->itemText(1), QStringLiteral("..inside the .docx or .pptx file."));
}

void TestReportDocForms::checkBoxesAreIndependent()
{
    FormHarness::Built built = FormHarness::build(docType);
    QCOMPARE(FormHarness::checkIndependent(built.form, {"cbReplaceLF"}, {"cbProcessCR"}),
             QString());
    QCOMPARE(FormHarness::checkIndependent(built.form, {"cbProcessCR"}, {"cbReplaceLF"}),
             QString());
}

void TestReportDocForms::buttonsChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("report") << reportType
                            << QStringList{"pbOutput", "pbOpenOutputFile", "pbDownload"};
    QTest::newRow("doc") << docType
                         << QStringList{"pbInputFile", "pbOutputFile", "pbMarkers", "pbMarkersImg",
                                        "pbOpenCleaner"};
}

void TestReportDocForms::buttonsChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    FormHarness::Built built = FormHarness::build(type);
    QVERIFY(built.form);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QCOMPARE(FormChecks::clicksChangeNothing(built.form, buttons), QString());
    if (type == reportType)
        QVERIFY(!built.form->findChild<QTableView*>("tableView")->model());
}

void TestReportDocForms::spacerSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
    QTest::newRow("scrollAreaWidgetContents_2")
        << docType << "scrollAreaWidgetContents_2" << QStringList{"20x18 tall"};
    QTest::newRow("scrollAreaWidgetContents")
        << docType << "scrollAreaWidgetContents" << QStringList{"20x40 tall"};
    QTest::newRow("interface_actionWriteReportClass")
        << reportType << "interface_actionWriteReportClass" << QStringList{};
}

void TestReportDocForms::spacerSizes()
{
    QFETCH(QString, type);
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    QCOMPARE(FormChecks::spacers(type == reportType ? m_report.form : m_doc.form, holder), spacers);
}

QTEST_MAIN(TestReportDocForms)
#include "tst_reportdocforms.moc"

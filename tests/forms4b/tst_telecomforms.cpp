// The three telecom record decoder forms.
#include "formchecks.h"
#include "formharness.h"
#include "ui_interface_actionantenna196decoder.h"
#include "ui_interface_actionbtsdecoder.h"
#include "ui_interface_asn1cdrdecoder.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QSizePolicy>
#include <QTableView>
#include <QTest>

using FormHarness::Fact;

namespace {

const QString asnType = QStringLiteral("ASN1Decoder_teaser");
const QString antennaType = QStringLiteral("Antenna196Decoder_teaser");
const QString btsType = QStringLiteral("BTSDecoder_teaser");
const QString asnForm = QStringLiteral("interface_asn1CDRDecoder");
const QString antennaForm = QStringLiteral("Interface_ActionAntenna196Decoder");
const QString btsForm = QStringLiteral("Interface_ActionBTSDecoder");

const QStringList devices = {
    QStringLiteral("Ericsson 100313-1505_CompositeCallDataRecord"),
    QStringLiteral("Ericsson GGSN 101024-1653_Release-7"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMO-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMT-CDR"),
    QStringLiteral("Siemens D900 090703-1508_CS-10"),
    QStringLiteral("Siemens D900 090703-1508_CS-50"),
};
const QStringList sections = {
    "BSC_SECTION",       "CELL_SECTION", "BTS_SECTION",      "TRX_SECTION",  "N7_SECTION",
    "ADJACENCY_SECTION", "AIC_SECTION",  "TRXTS_SECTION",    "N7SL_SECTION", "X25_SECTION",
    "LAPDA_SECTION",     "ABIS_SECTION", "ABIS_BTS_SECTION", "TC_SECTION",   "GSL_SECTION",
    "MSC_SECTION",       "MFS_SECTION",  "RNC_SECTION",
};
const QStringList antennaTables = {
    QStringLiteral("Main CELL table"),           QStringLiteral("Main CELL Table (variation 2)"),
    QStringLiteral("secondary CELL table"),      QStringLiteral("Main LINK table"),
    QStringLiteral("secondary LINK table"),      QStringLiteral("Interface Measurements"),
    QStringLiteral("Traffic Flow Measurements"),
};
const QStringList fileSources = {QStringLiteral("Constant Filename:"),
                                 QStringLiteral("From input pin")};

QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    return QVariant::fromValue(QSizePolicy(h, v));
}

FormChecks::UiForm uiFor(const QString& formName)
{
    if (formName == asnForm)
        return FormChecks::uiForm<Ui::interface_asn1CDRDecoder>();
    if (formName == antennaForm)
        return FormChecks::uiForm<Ui::Interface_ActionAntenna196Decoder>();
    return FormChecks::uiForm<Ui::Interface_ActionBTSDecoder>();
}

// The BTS and Antenna forms share their widgets; only the lists differ.
QVector<Fact> decoderFacts(const QString& form, const QStringList& extract)
{
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    const QSizePolicy::Policy P = QSizePolicy::Preferred;
    return {
        {form, "QWidget", "windowTitle", form},
        {"label", "QLabel", "text", QStringLiteral("File:")},
        {"label", "QLabel", "sizePolicy", policy(F, P)},
        {"leFile", "QLineEdit", "text", QString()},
        {"leFile", "QLineEdit", "sizePolicy", policy(QSizePolicy::MinimumExpanding, F)},
        {"pbBrowse", "QPushButton", "text", QStringLiteral("Browse")},
        {"pbBrowse", "QPushButton", "sizePolicy", policy(F, F)},
        // The telecom file row leaves the button without a maximum width.
        {"pbBrowse", "QPushButton", "maximumWidth", QWIDGETSIZE_MAX},
        {"label_2", "QLabel", "text", QStringLiteral("Extract:")},
        {"label_2", "QLabel", "sizePolicy", policy(F, P)},
        {"cmbExtract", "QComboBox", "items", extract},
        {"cmbExtract", "QComboBox", "currentIndex", 0},
        {"cmbExtract", "QComboBox", "editable", false},
        {"cbDisplayfiles", "QCheckBox", "text", QStringLiteral("Display filenames in log window")},
        {"cbDisplayfiles", "QCheckBox", "checked", false},
    };
}

QWidget* formOf(const QString& type, QWidget* asn, QWidget* antenna, QWidget* bts)
{
    return type == asnType ? asn : type == antennaType ? antenna : bts;
}

} // namespace

class TestTelecomForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void panel_data();
    void panel();
    void setupAndTranslation_data();
    void setupAndTranslation();

    void asnFacts_data();
    void asnFacts();
    void btsFacts_data();
    void btsFacts();
    void antennaFacts_data();
    void antennaFacts();
    void layouts_data();
    void layouts();
    void gridCells_data();
    void gridCells();
    void spacerSizes_data();
    void spacerSizes();
    void spacers();

    void widgetsChangeNothing_data();
    void widgetsChangeNothing();
    void checkBoxesAreIndependent();

private:
    FormHarness::Built m_asn;
    FormHarness::Built m_antenna;
    FormHarness::Built m_bts;
};

void TestTelecomForms::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    m_asn = FormHarness::build(asnType);
    m_antenna = FormHarness::build(antennaType);
    m_bts = FormHarness::build(btsType);
    QVERIFY(m_asn.form);
    QVERIFY(m_antenna.form);
    QVERIFY(m_bts.form);
}

void TestTelecomForms::panel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("form");
    QTest::newRow("asn1") << asnType << asnForm;
    QTest::newRow("antenna") << antennaType << antennaForm;
    QTest::newRow("bts") << btsType << btsForm;
}

void TestTelecomForms::panel()
{
    QFETCH(QString, type);
    QFETCH(QString, form);
    QCOMPARE(FormChecks::checkPanel(type, form), QString());
    QCOMPARE(FormChecks::contextsWhileBuilding(type), QStringList{form});
    FormHarness::Built built = FormHarness::build(type);
    QCOMPARE(FormHarness::checkCombosAtFirstItem(built.form), QString());
}

void TestTelecomForms::setupAndTranslation_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("asn1 devices") << asnForm << QSize(552, 230) << "cbDevice" << devices;
    QTest::newRow("asn1 file source") << asnForm << QSize(552, 230) << "cmbFileName" << fileSources;
    QTest::newRow("antenna") << antennaForm << QSize(499, 247) << "cmbExtract" << antennaTables;
    QTest::newRow("bts") << btsForm << QSize(400, 300) << "cmbExtract" << sections;
}

void TestTelecomForms::setupAndTranslation()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(QString, combo);
    QFETCH(QStringList, items);
    FormChecks::UiForm ui = uiFor(form);
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), form);
    QCOMPARE(w.windowTitle(), form);
    QCOMPARE(w.size(), size);

    const QMap<QString, QString> afterSetup = FormChecks::snapshot(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    QCOMPARE(FormChecks::snapshot(&w), afterSetup);
    QCOMPARE(FormHarness::checkFact(&w, {combo, "QComboBox", "items", items}), QString());
    QCOMPARE(FormHarness::checkFact(&w, {combo, "QComboBox", "currentIndex", 0}), QString());
}

void TestTelecomForms::asnFacts_data()
{
    FormHarness::addFactColumns();
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    FormHarness::addFacts({
        {asnForm, "QWidget", "windowTitle", asnForm},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{QStringLiteral("General Parameters"), QStringLiteral("Data Error Control")}},
        {"tabWidget", "QTabWidget", "pages",
         QStringList{QStringLiteral("tab"), QStringLiteral("tab_2")}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"groupBox1", "QGroupBox", "title", QStringLiteral("FileName")},
        {"groupBox1", "QGroupBox", "parent", QStringLiteral("tab")},
        {"cmbFileName", "QComboBox", "items", fileSources},
        {"cmbFileName", "QComboBox", "currentIndex", 0},
        {"cmbFileName", "QComboBox", "sizePolicy", policy(F, F)},
        {"cmbFileName", "QComboBox", "minimumWidth", 135},
        // Two blanks after the class name.
        {"cmbFileName", "QComboBox", "styleSheet",
         QStringLiteral("QComboBox  { background-color: #FFFFFF; }")},
        {"cmbFileName", "QComboBox", "frame", false},
        {"cmbFileName", "QComboBox", "parent", QStringLiteral("groupBox1")},
        {"leFilename", "QLineEdit", "text", QString()},
        {"leFilename", "QLineEdit", "parent", QStringLiteral("groupBox1")},
        {"pbBrowse", "QPushButton", "text", QStringLiteral("Browse")},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbBrowse", "QPushButton", "parent", QStringLiteral("groupBox1")},
        {"label_2", "QLabel", "text", QStringLiteral("Device:")},
        {"cbDevice", "QComboBox", "items", devices},
        {"cbDevice", "QComboBox", "currentText", devices.first()},
        {"cbDevice", "QComboBox", "minimumWidth", 200},
        {"pbAdd", "QPushButton", "text", QStringLiteral("Add Field to extract")},
        {"pbRemove", "QPushButton", "text", QStringLiteral("Remove Field")},
        {"tableView", "QTableView", "selectionMode", QStringLiteral("ExtendedSelection")},
        {"tableView", "QTableView", "selectionBehavior", QStringLiteral("SelectRows")},
        {"tableView", "QTableView", "parent", QStringLiteral("tab")},
        {"cbDisplayCDR", "QCheckBox", "text",
         QStringLiteral("Display current CDR file in log window")},
        {"cbContinueWhenErrors", "QCheckBox", "text",
         QStringLiteral(
             "Continue with next file even if an error is detected in the current file")},
        // Two double quotes inside the text.
        {"cbAllowSpace", "QCheckBox", "text",
         QStringLiteral("Skip \"Space characters\" (0x20) at Level 0")},
        {"cbDisplayCDR", "QCheckBox", "checked", false},
        {"cbContinueWhenErrors", "QCheckBox", "checked", false},
        {"cbAllowSpace", "QCheckBox", "checked", false},
        {"cbAllowSpace", "QCheckBox", "parent", QStringLiteral("tab_2")},
    });
}

void TestTelecomForms::asnFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_asn.form), QString());
    QVERIFY(!m_asn.form->findChild<QTableView*>("tableView")->model());
}

void TestTelecomForms::btsFacts_data()
{
    FormHarness::addFactColumns();
    FormHarness::addFacts(decoderFacts(btsForm, sections));
}

void TestTelecomForms::btsFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_bts.form), QString());
}

void TestTelecomForms::antennaFacts_data()
{
    FormHarness::addFactColumns();
    FormHarness::addFacts(decoderFacts(antennaForm, antennaTables));
}

void TestTelecomForms::antennaFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_antenna.form), QString());
}

void TestTelecomForms::layouts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
    auto row = [](const QString& type, const QString& layout, const char* setting, int expected) {
        QTest::addRow("%s %s.%s", qPrintable(type), qPrintable(layout), setting)
            << type << layout << QString::fromLatin1(setting) << expected;
    };
    row(asnType, asnForm, "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        row(asnType, asnForm, side, 0);
    row(asnType, asnForm, "count", 1);
    row(asnType, "tab", "hspacing", 6);
    row(asnType, "tab", "vspacing", 3);
    row(asnType, "tab", "top", 3);
    row(asnType, "tab", "bottom", 0);
    row(asnType, "groupBox1", "spacing", 5);
    row(asnType, "groupBox1", "top", 3);
    row(asnType, "groupBox1", "bottom", 3);
    row(asnType, "groupBox1", "count", 3);
    row(asnType, "tab_2", "spacing", 3);
    row(asnType, "tab_2", "top", 5);
    row(asnType, "tab_2", "bottom", 0);
    row(asnType, "tab_2", "count", 4); // three check boxes and the spacer
    row(btsType, btsForm, "hspacing", 6);
    row(btsType, btsForm, "vspacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        row(btsType, btsForm, side, 11);
    row(antennaType, antennaForm, "hspacing", 6);
    row(antennaType, antennaForm, "vspacing", 6);
    row(antennaType, antennaForm, "top", 7);
    row(antennaType, antennaForm, "bottom", 0);
}

void TestTelecomForms::layouts()
{
    QFETCH(QString, type);
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    QWidget* form = formOf(type, m_asn.form, m_antenna.form, m_bts.form);
    QCOMPARE(FormChecks::layoutValue(form, layout, setting), QString::number(expected));
}

void TestTelecomForms::gridCells_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    auto row = [](const QString& type, const char* name, const char* cell) {
        QTest::addRow("%s %s", qPrintable(type), name)
            << type << QString::fromLatin1(name) << QString::fromLatin1(cell);
    };
    row(asnType, "groupBox1", "0,0,1,5");
    row(asnType, "label_2", "1,0,1,1");
    row(asnType, "cbDevice", "1,1,1,1");
    row(asnType, "pbAdd", "1,3,1,1");
    row(asnType, "pbRemove", "1,4,1,1");
    row(asnType, "tableView", "2,0,1,5");
    for (const QString& type : {btsType, antennaType}) {
        row(type, "label", "0,0,1,1");
        row(type, "leFile", "0,1,1,1");
        row(type, "pbBrowse", "0,2,1,1");
        row(type, "label_2", "1,0,1,1");
        row(type, "cmbExtract", "1,1,1,2");
        row(type, "cbDisplayfiles", "2,0,1,3");
    }
}

void TestTelecomForms::gridCells()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QWidget* form = formOf(type, m_asn.form, m_antenna.form, m_bts.form);
    QCOMPARE(FormChecks::gridCell(form, name), cell);
}

void TestTelecomForms::spacers()
{
    // Between the device list and the buttons, pushing these to the right.
    QCOMPARE(FormChecks::gridItemAt(m_asn.form, "gridLayout", 1, 2), QStringLiteral("spacer"));
    // Across all three columns below the check box.
    for (QWidget* form : {m_bts.form, m_antenna.form}) {
        for (int column = 0; column < 3; ++column)
            QCOMPARE(FormChecks::gridItemAt(form, "gridLayout", 3, column),
                     QStringLiteral("spacer"));
    }
}

void TestTelecomForms::widgetsChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("asn1") << asnType << QStringList{"pbAdd", "pbRemove", "pbBrowse"};
    QTest::newRow("antenna") << antennaType << QStringList{"pbBrowse"};
    QTest::newRow("bts") << btsType << QStringList{"pbBrowse"};
}

void TestTelecomForms::widgetsChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    FormHarness::Built built = FormHarness::build(type);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QCOMPARE(FormChecks::clicksChangeNothing(built.form, buttons), QString());
    if (auto* table = built.form->findChild<QTableView*>("tableView"))
        QVERIFY(!table->model());
}

void TestTelecomForms::checkBoxesAreIndependent()
{
    FormHarness::Built built = FormHarness::build(asnType);
    const QStringList boxes = {"cbDisplayCDR", "cbContinueWhenErrors", "cbAllowSpace"};
    for (const QString& box : boxes) {
        QStringList others = boxes;
        others.removeAll(box);
        QCOMPARE(FormHarness::checkIndependent(built.form, {box}, others), QString());
    }
}

void TestTelecomForms::spacerSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
    QTest::newRow("tab") << asnType << "tab" << QStringList{"9x20 wide"};
    QTest::newRow("tab_2") << asnType << "tab_2" << QStringList{"20x137 tall"};
    QTest::newRow("Interface_ActionBTSDecoder")
        << btsType << "Interface_ActionBTSDecoder" << QStringList{"375x184 tall"};
    QTest::newRow("Interface_ActionAntenna196Decoder")
        << antennaType << "Interface_ActionAntenna196Decoder" << QStringList{"435x40 tall"};
}

void TestTelecomForms::spacerSizes()
{
    QFETCH(QString, type);
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    QCOMPARE(FormChecks::spacers(formOf(type, m_asn.form, m_antenna.form, m_bts.form), holder),
             spacers);
}

QTEST_MAIN(TestTelecomForms)
#include "tst_telecomforms.moc"

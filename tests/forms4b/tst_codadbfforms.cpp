// The CODA statement reader and dBase reader forms.
#include "formchecks.h"
#include "formharness.h"
#include "ui_interface_actionreadcoda.h"
#include "ui_interface_actionreaddbf.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSpinBox>
#include <QTest>

using FormHarness::Fact;

namespace {

const QString codaType = QStringLiteral("ReadCoda_teaser");
const QString dbfType = QStringLiteral("ReadXBF_teaser");
const QString codaForm = QStringLiteral("Interface_ActionReadCoda");
const QString dbfForm = QStringLiteral("Interface_ActionReadDBF");

const QStringList codaExtract = {
    QStringLiteral("Header + Old Balance (0+1)"),
    QStringLiteral("Header + Old Balance + Data Record (0+1+2+3)"),
    QStringLiteral("Header + New Balance (0+8)"),
    QStringLiteral("Header + Free Communications (0+4)"),
    QStringLiteral("Header + Trailer (0+9)"),
};
const QStringList dbfEncodings = {
    QStringLiteral("Use Latin 1 (more precisely: Windows Code Page 1252)"),
    QStringLiteral("Use the System-Wide Local Encoding"),
    QStringLiteral("Use UTF-8"),
};

QVariant policy(QSizePolicy::Policy h, QSizePolicy::Policy v)
{
    return QVariant::fromValue(QSizePolicy(h, v));
}

FormChecks::UiForm uiFor(const QString& formName)
{
    if (formName == codaForm)
        return FormChecks::uiForm<Ui::Interface_ActionReadCoda>();
    return FormChecks::uiForm<Ui::Interface_ActionReadDBF>();
}

// The buffer size row and the file name row, alike in both forms.
QVector<Fact> sharedRows(const QString& buttonParent)
{
    return {
        {"label", "QLabel", "text", QStringLiteral("FileName:")},
        {"leFilename", "QLineEdit", "text", QString()},
        {"pbBrowse", "QPushButton", "text", QStringLiteral("Browse")},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbBrowse", "QPushButton", "parent", buttonParent},
        {"label_5", "QLabel", "text", QStringLiteral("Minimum Input Buffer Size:")},
        {"sbBufferSize", "QSpinBox", "minimumWidth", 60},
        {"sbBufferSize", "QSpinBox", "minimum", 1},
        {"sbBufferSize", "QSpinBox", "maximum", 999},
        {"sbBufferSize", "QSpinBox", "value", 1},
        // "MB" is a label of its own, not a suffix.
        {"sbBufferSize", "QSpinBox", "suffix", QString()},
        {"label_6", "QLabel", "text", QStringLiteral("MB")},
    };
}

} // namespace

class TestCodaDbfForms : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void panel_data();
    void panel();
    void setupAndTranslation_data();
    void setupAndTranslation();

    void codaFacts_data();
    void codaFacts();
    void dbfFacts_data();
    void dbfFacts();
    void layouts_data();
    void layouts();
    void gridCells_data();
    void gridCells();
    void spacerSizes_data();
    void spacerSizes();
    void spacers();

    void bufferSizeRange_data();
    void bufferSizeRange();
    void dbfNeverNarrowerThanItsMinimum();
    void dbfScrollsOnlyVertically();
    void dbfFormatListBreaksOnce();
    void browseChangesNothing_data();
    void browseChangesNothing();

private:
    FormHarness::Built m_coda;
    FormHarness::Built m_dbf;
};

void TestCodaDbfForms::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    m_coda = FormHarness::build(codaType);
    m_dbf = FormHarness::build(dbfType);
    QVERIFY(m_coda.form);
    QVERIFY(m_dbf.form);
}

void TestCodaDbfForms::panel_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("form");
    QTest::newRow("coda") << codaType << codaForm;
    QTest::newRow("dbf") << dbfType << dbfForm;
}

void TestCodaDbfForms::panel()
{
    QFETCH(QString, type);
    QFETCH(QString, form);
    QCOMPARE(FormChecks::checkPanel(type, form), QString());
    QCOMPARE(FormChecks::contextsWhileBuilding(type), QStringList{form});
    FormHarness::Built built = FormHarness::build(type);
    QCOMPARE(FormHarness::checkCombosAtFirstItem(built.form), QString());
}

void TestCodaDbfForms::setupAndTranslation_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("coda") << codaForm << QSize(399, 300) << "cmbExtract" << codaExtract;
    QTest::newRow("dbf") << dbfForm << QSize(410, 155) << "cbCharEncoding" << dbfEncodings;
}

void TestCodaDbfForms::setupAndTranslation()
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
    QVERIFY(!w.findChild<QTabWidget*>());

    const QMap<QString, QString> afterSetup = FormChecks::snapshot(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    QCOMPARE(FormChecks::snapshot(&w), afterSetup);
    QCOMPARE(FormHarness::checkFact(&w, {combo, "QComboBox", "items", items}), QString());
    QCOMPARE(FormHarness::checkFact(&w, {combo, "QComboBox", "currentIndex", 0}), QString());
}

void TestCodaDbfForms::codaFacts_data()
{
    FormHarness::addFactColumns();
    QVector<Fact> facts = sharedRows(codaForm);
    facts += {
        {codaForm, "QWidget", "windowTitle", codaForm},
        {"widget", "QWidget", "parent", codaForm},
        {"label_2", "QLabel", "text", QStringLiteral("To Extract:")},
        {"label_2", "QLabel", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Preferred)},
        {"label_2", "QLabel", "parent", QStringLiteral("widget")},
        {"cmbExtract", "QComboBox", "items", codaExtract},
        {"cmbExtract", "QComboBox", "currentText", codaExtract.first()},
        {"cmbExtract", "QComboBox", "parent", QStringLiteral("widget")},
        {"cbOutputFilenames", "QCheckBox", "text",
         QStringLiteral("Output Filenames as an additionnal column")},
        {"cbOutputFilenames", "QCheckBox", "checked", false},
        {"widget_3", "QWidget", "parent", codaForm},
        {"sbBufferSize", "QSpinBox", "parent", QStringLiteral("widget_3")},
        {"label_5", "QLabel", "parent", QStringLiteral("widget_3")},
        {"label_6", "QLabel", "parent", QStringLiteral("widget_3")},
    };
    FormHarness::addFacts(facts);
}

void TestCodaDbfForms::codaFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_coda.form), QString());
}

void TestCodaDbfForms::dbfFacts_data()
{
    FormHarness::addFactColumns();
    QVector<Fact> facts = sharedRows(QStringLiteral("scrollAreaWidgetContents"));
    facts += {
        {dbfForm, "QWidget", "windowTitle", dbfForm},
        {dbfForm, "QWidget", "minimumWidth", 410},
        {"scrollArea", "QScrollArea", "frameShape", QStringLiteral("NoFrame")},
        {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy",
         QStringLiteral("ScrollBarAlwaysOff")},
        {"scrollArea", "QScrollArea", "widgetResizable", true},
        {"scrollArea", "QScrollArea", "parent", dbfForm},
        {"label_4", "QLabel", "text", QStringLiteral("Character encoding:")},
        {"label_4", "QLabel", "sizePolicy", policy(QSizePolicy::Fixed, QSizePolicy::Preferred)},
        {"cbCharEncoding", "QComboBox", "items", dbfEncodings},
        {"cbCharEncoding", "QComboBox", "currentIndex", 0},
        {"cbCharEncoding", "QComboBox", "sizePolicy",
         policy(QSizePolicy::Expanding, QSizePolicy::Fixed)},
        {"cbIsLevel7", "QCheckBox", "text",
         QStringLiteral("the DBF file is a dBase level 7 (or above) file.")},
        {"cbIsLevel7", "QCheckBox", "checked", false},
        {"cbDBTInRam", "QCheckBox", "text",
         QStringLiteral("load the full Memo/DBT/FPT file in memory for faster processing.")},
        {"cbDBTInRam", "QCheckBox", "checked", false},
        {"label_2", "QLabel", "text",
         QStringLiteral("This Action opens dBaseIII, dBaseIV, dBaseV, dBase level7, Visual dBase,\n"
                        "Paradox, Foxpro, Visual FoxPro, Shapefile, Clipper DBF (and DBT) files.")},
    };
    FormHarness::addFacts(facts);
}

void TestCodaDbfForms::dbfFacts()
{
    QCOMPARE(FormHarness::verifyFact(m_dbf.form), QString());
}

void TestCodaDbfForms::layouts_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
    auto row = [](const QString& type, const char* layout, const char* setting, int expected) {
        QTest::addRow("%s %s.%s", qPrintable(type), layout, setting)
            << type << QString::fromLatin1(layout) << QString::fromLatin1(setting) << expected;
    };
    row(codaType, codaForm.toLatin1().constData(), "vspacing", 3);
    for (const char* holder : {"widget", "widget_3"}) {
        for (const char* side : {"left", "top", "right", "bottom"})
            row(codaType, holder, side, 0);
    }
    row(codaType, "widget", "count", 2);
    row(codaType, "widget_3", "count", 4); // the buffer row and its spacer
    row(dbfType, dbfForm.toLatin1().constData(), "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        row(dbfType, dbfForm.toLatin1().constData(), side, 0);
    row(dbfType, dbfForm.toLatin1().constData(), "count", 1);
    row(dbfType, "scrollAreaWidgetContents", "vspacing", 3);
}

void TestCodaDbfForms::layouts()
{
    QFETCH(QString, type);
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    QWidget* form = type == codaType ? m_coda.form : m_dbf.form;
    QCOMPARE(FormChecks::layoutValue(form, layout, setting), QString::number(expected));
}

void TestCodaDbfForms::gridCells_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    auto row = [](const QString& type, const char* name, const char* cell) {
        QTest::addRow("%s %s", qPrintable(type), name)
            << type << QString::fromLatin1(name) << QString::fromLatin1(cell);
    };
    row(codaType, "label", "0,0,1,1");
    row(codaType, "leFilename", "0,1,1,1");
    row(codaType, "pbBrowse", "0,2,1,1");
    row(codaType, "widget", "1,0,1,3");
    row(codaType, "cbOutputFilenames", "2,0,1,3");
    row(codaType, "widget_3", "3,0,1,3");
    row(dbfType, "label_4", "1,0,1,1");
    row(dbfType, "cbCharEncoding", "1,1,1,1");
    row(dbfType, "cbIsLevel7", "2,0,1,2");
    row(dbfType, "cbDBTInRam", "3,0,1,2");
    row(dbfType, "label_2", "5,0,1,2");
}

void TestCodaDbfForms::gridCells()
{
    QFETCH(QString, type);
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QWidget* form = type == codaType ? m_coda.form : m_dbf.form;
    QCOMPARE(FormChecks::gridCell(form, name), cell);
}

void TestCodaDbfForms::spacers()
{
    // The CODA grid leaves row 4 empty; its spacer stands below it.
    QCOMPARE(FormChecks::gridItemAt(m_coda.form, "gridLayout", 4, 0), QString());
    QCOMPARE(FormChecks::gridItemAt(m_coda.form, "gridLayout", 5, 0), QStringLiteral("spacer"));
    QCOMPARE(FormChecks::gridItemAt(m_dbf.form, "gridLayout", 6, 0), QStringLiteral("spacer"));
    QCOMPARE(FormChecks::gridItemAt(m_dbf.form, "gridLayout", 6, 1), QString());
}

void TestCodaDbfForms::bufferSizeRange_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    for (const QString& type : {codaType, dbfType}) {
        const QByteArray t = type.toLatin1();
        QTest::addRow("%s top", t.constData()) << type << "999" << 999;
        // The fourth digit is refused.
        QTest::addRow("%s over", t.constData()) << type << "1000" << 100;
        // Zero is below the minimum: the box keeps its value.
        QTest::addRow("%s zero", t.constData()) << type << "0" << 1;
        QTest::addRow("%s negative", t.constData()) << type << "-5" << 5;
        QTest::addRow("%s fraction", t.constData()) << type << "2.5" << 25;
    }
}

void TestCodaDbfForms::bufferSizeRange()
{
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    FormHarness::Built built = FormHarness::build(type);
    auto* box = built.form->findChild<QSpinBox*>("sbBufferSize");
    QVERIFY(box);
    QCOMPARE(box->value(), 1);
    QCOMPARE(FormChecks::typeIntoSpinBox(box, typed), shown);

    box->setValue(999);
    QTest::keyClick(box, Qt::Key_Up);
    QCOMPARE(box->value(), 999);
    box->setValue(1);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->value(), 1);
}

void TestCodaDbfForms::dbfNeverNarrowerThanItsMinimum()
{
    FormHarness::Built built = FormHarness::build(dbfType);
    built.panel->resize(300, 321);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QTRY_VERIFY(built.form->width() >= 410);
}

void TestCodaDbfForms::dbfScrollsOnlyVertically()
{
    FormHarness::Built built = FormHarness::build(dbfType);
    auto* area = built.form->findChild<QScrollArea*>("scrollArea");
    QVERIFY(area);
    built.panel->resize(420, 60);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // Content wider than the panel is cut, never scrolled sideways.
    built.panel->resize(410, 400);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    QVERIFY(area->widget()->width() > area->viewport()->width());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

void TestCodaDbfForms::dbfFormatListBreaksOnce()
{
    auto* label = m_dbf.form->findChild<QLabel*>("label_2");
    QVERIFY(label);
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().endsWith(QLatin1String("Visual dBase,")));
    QVERIFY(lines.last().startsWith(QLatin1String("Paradox,")));
}

void TestCodaDbfForms::browseChangesNothing_data()
{
    panel_data();
}

void TestCodaDbfForms::browseChangesNothing()
{
    QFETCH(QString, type);
    FormHarness::Built built = FormHarness::build(type);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QCOMPARE(FormChecks::clicksChangeNothing(built.form, {"pbBrowse"}), QString());
}

void TestCodaDbfForms::spacerSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
    QTest::newRow("widget_3") << codaType << "widget_3" << QStringList{"99x20 wide"};
    QTest::newRow("Interface_ActionReadCoda")
        << codaType << "Interface_ActionReadCoda" << QStringList{"20x40 tall"};
    QTest::newRow("scrollAreaWidgetContents")
        << dbfType << "scrollAreaWidgetContents" << QStringList{"99x20 wide", "20x43 tall"};
}

void TestCodaDbfForms::spacerSizes()
{
    QFETCH(QString, type);
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    QCOMPARE(FormChecks::spacers(type == codaType ? m_coda.form : m_dbf.form, holder), spacers);
}

QTEST_MAIN(TestCodaDbfForms)
#include "tst_codadbfforms.moc"

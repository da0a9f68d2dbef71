// The three telecom record decoder forms.
#include "formharness.h"
#include "formtest.h"
#include "ui_interface_actionantenna196decoder.h"
#include "ui_interface_actionbtsdecoder.h"
#include "ui_interface_asn1cdrdecoder.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QSizePolicy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using FormHarness::Fact;

using FormHarness::policy;

namespace {

// Types and form names are paired in the constructor below. asnForm starts with a small i, the
// other two with a capital, and makeUi() compares case-sensitively.
const QString asnType = QStringLiteral("ASN1Decoder_teaser");
const QString antennaType = QStringLiteral("Antenna196Decoder_teaser");
const QString btsType = QStringLiteral("BTSDecoder_teaser");
const QString asnForm = QStringLiteral("interface_asn1CDRDecoder");
const QString antennaForm = QStringLiteral("Interface_ActionAntenna196Decoder");
const QString btsForm = QStringLiteral("Interface_ActionBTSDecoder");

// The order counts as well as the wording: asnFacts_data() expects devices.first() as the text
// shown at the start, so a new entry at the top would change that expectation too.
const QStringList devices = {
    QStringLiteral("Ericsson 100313-1505_CompositeCallDataRecord"),
    QStringLiteral("Ericsson GGSN 101024-1653_Release-7"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMO-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMT-CDR"),
    QStringLiteral("Siemens D900 090703-1508_CS-10"),
    QStringLiteral("Siemens D900 090703-1508_CS-50"),
};
// The 18 entries of cmbExtract on the BTS form, used both by setupRows() and through
// decoderFacts(), so one edit here reaches both checks.
const QStringList sections = {
    "BSC_SECTION",       "CELL_SECTION", "BTS_SECTION",      "TRX_SECTION",  "N7_SECTION",
    "ADJACENCY_SECTION", "AIC_SECTION",  "TRXTS_SECTION",    "N7SL_SECTION", "X25_SECTION",
    "LAPDA_SECTION",     "ABIS_SECTION", "ABIS_BTS_SECTION", "TC_SECTION",   "GSL_SECTION",
    "MSC_SECTION",       "MFS_SECTION",  "RNC_SECTION",
};
// Upper and lower case vary between entries, as in "Main CELL table" and "Main CELL Table
// (variation 2)". The strings are expected values, so evening them out here alone would make the
// comparison fail.
const QStringList antennaTables = {
    QStringLiteral("Main CELL table"),           QStringLiteral("Main CELL Table (variation 2)"),
    QStringLiteral("secondary CELL table"),      QStringLiteral("Main LINK table"),
    QStringLiteral("secondary LINK table"),      QStringLiteral("Interface Measurements"),
    QStringLiteral("Traffic Flow Measurements"),
};
// The first entry ends in a colon and the second does not. Index 0, the constant file name, is the
// one asnFacts_data() expects to be selected.
const QStringList fileSources = {QStringLiteral("Constant Filename:"),
                                 QStringLiteral("From input pin")};

// Two names are compared and the BTS form is what remains, so a misspelt name yields the BTS form
// instead of an error. A fourth form needs its own branch before the last return.
FileForms::UiForm makeUi(const QString& formName)
{
    if (formName == asnForm)
        return FileForms::uiForm<Ui::interface_asn1CDRDecoder>();
    if (formName == antennaForm)
        return FileForms::uiForm<Ui::Interface_ActionAntenna196Decoder>();
    return FileForms::uiForm<Ui::Interface_ActionBTSDecoder>();
}

// The BTS and Antenna forms share their widgets; only the lists differ.
QVector<Fact> decoderFacts(const QString& form, const QStringList& extract)
{
    // Label and button are fixed in width while leFile is MinimumExpanding, so extra width in the
    // file row goes to the line edit.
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

} // namespace

// The private slots are the tests, each fed by its _data partner where it has one. The protected
// overrides are not slots; they give FormTest the expected sizes, layouts, cells and spacers of
// the three forms. The BTS and Antenna forms are mostly checked by the same loops and helper, so a
// change to one of them alone means splitting those.
class TestTelecomForms : public FileForms::FormTest {
    Q_OBJECT

public:
    // Type name first, form name second in each pair. form() is later called with the type,
    // uiFor() with the form name.
    TestTelecomForms()
        : FormTest({{asnType, asnForm}, {antennaType, antennaForm}, {btsType, btsForm}})
    {
    }

protected:
    FileForms::UiForm uiFor(const QString& formName) const override { return makeUi(formName); }
    void setupRows() const override;
    void layoutRows() const override;
    void cellRows() const override;
    void spacerRows() const override;

private slots:
    // Gives one row per panel, with the type column that the test fetches.
    void onlyTheCallRecordDecoderHasTabs_data() { addPanelRows(); }
    void onlyTheCallRecordDecoderHasTabs();
    void asnFacts_data();
    void asnFacts();
    void btsFacts_data();
    void btsFacts();
    void antennaFacts_data();
    void antennaFacts();
    void spacers();

    void widgetsChangeNothing_data();
    void widgetsChangeNothing();
};

void TestTelecomForms::setupRows() const
{
    using FileForms::setupRow;
    // One row can name a single combo box, and this form has two with fixed entries. It therefore
    // appears twice with the same title and size, under different row labels.
    setupRow("asn1 devices", asnForm, asnForm, QSize(552, 230), "cbDevice", devices);
    setupRow("asn1 file source", asnForm, asnForm, QSize(552, 230), "cmbFileName", fileSources);
    setupRow("antenna", antennaForm, antennaForm, QSize(499, 247), "cmbExtract", antennaTables);
    setupRow("bts", btsForm, btsForm, QSize(400, 300), "cmbExtract", sections);
}

void TestTelecomForms::onlyTheCallRecordDecoderHasTabs()
{
    QFETCH(QString, type);
    // Comparing with nullptr first gives two bools, as QCOMPARE needs operands of one type. For
    // asnType both sides must be true; for the other two types both must be false, so a tab widget
    // turning up there fails as well.
    QCOMPARE(form(type)->findChild<QTabWidget*>() != nullptr, type == asnType);
}

void TestTelecomForms::asnFacts_data()
{
    FormHarness::addFactColumns();
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    // Each row is object name, class, property and expected value. The parent facts matter as much
    // as the texts: they place groupBox1 and tableView on the first page and cbAllowSpace on the
    // second, which a title or a text alone would not show.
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
    // An empty answer means the fact holds; otherwise QCOMPARE prints the text that came back.
    QCOMPARE(FormHarness::verifyFact(form(asnType)), QString());
    // The form leaves the table without a model. The check is repeated for each fact row, because
    // the slot runs once per row.
    QVERIFY(!form(asnType)->findChild<QTableView*>("tableView")->model());
}

void TestTelecomForms::btsFacts_data()
{
    FormHarness::addFactColumns();
    // The title fact and the entries of cmbExtract are the parts particular to this form; the rest
    // is shared with antennaFacts_data(), so an edit in decoderFacts() affects both tests.
    FormHarness::addFacts(decoderFacts(btsForm, sections));
}

void TestTelecomForms::btsFacts()
{
    QCOMPARE(FormHarness::verifyFact(form(btsType)), QString());
}

void TestTelecomForms::antennaFacts_data()
{
    FormHarness::addFactColumns();
    FormHarness::addFacts(decoderFacts(antennaForm, antennaTables));
}

void TestTelecomForms::antennaFacts()
{
    QCOMPARE(FormHarness::verifyFact(form(antennaType)), QString());
}

// Rows are keyed by the layout's owner here: the form, a page or a group box. Grids take hspacing
// and vspacing, box layouts one spacing.
void TestTelecomForms::layoutRows() const
{
    using FileForms::layoutRow;
    layoutRow(asnType, asnForm, "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        layoutRow(asnType, asnForm, side, 0);
    // One item fills the form's own layout with no margin around it. The distances the user sees
    // come from the pages inside, which have their own rows below.
    layoutRow(asnType, asnForm, "count", 1);
    layoutRow(asnType, "tab", "hspacing", 6);
    layoutRow(asnType, "tab", "vspacing", 3);
    layoutRow(asnType, "tab", "top", 3);
    layoutRow(asnType, "tab", "bottom", 0);
    layoutRow(asnType, "groupBox1", "spacing", 5);
    layoutRow(asnType, "groupBox1", "top", 3);
    layoutRow(asnType, "groupBox1", "bottom", 3);
    // The three items are cmbFileName, leFilename and pbBrowse, each expected by asnFacts_data()
    // to have groupBox1 as parent.
    layoutRow(asnType, "groupBox1", "count", 3);
    layoutRow(asnType, "tab_2", "spacing", 3);
    layoutRow(asnType, "tab_2", "top", 5);
    layoutRow(asnType, "tab_2", "bottom", 0);
    layoutRow(asnType, "tab_2", "count", 4); // three check boxes and the spacer
    layoutRow(btsType, btsForm, "hspacing", 6);
    layoutRow(btsType, btsForm, "vspacing", 6);
    // The BTS form has the same margin of 11 on each side, so a loop does. The Antenna form
    // differs between top and bottom, 7 and 0, and gets separate rows.
    for (const char* side : {"left", "top", "right", "bottom"})
        layoutRow(btsType, btsForm, side, 11);
    layoutRow(antennaType, antennaForm, "hspacing", 6);
    layoutRow(antennaType, antennaForm, "vspacing", 6);
    layoutRow(antennaType, antennaForm, "top", 7);
    layoutRow(antennaType, antennaForm, "bottom", 0);
}

// A cell reads row, column, row span, column span. In row 1 of the call record form the widgets
// use columns 0, 1, 3 and 4; column 2 is left for the spacer that spacers() checks. That makes
// five columns, hence the span of 5 for groupBox1 and tableView.
void TestTelecomForms::cellRows() const
{
    using FileForms::cellRow;
    cellRow(asnType, "groupBox1", "0,0,1,5");
    cellRow(asnType, "label_2", "1,0,1,1");
    cellRow(asnType, "cbDevice", "1,1,1,1");
    cellRow(asnType, "pbAdd", "1,3,1,1");
    cellRow(asnType, "pbRemove", "1,4,1,1");
    cellRow(asnType, "tableView", "2,0,1,5");
    // Both forms share one grid of three columns. cmbExtract at "1,1,1,2" starts below leFile and
    // reaches to the end of pbBrowse, and cbDisplayfiles at "2,0,1,3" takes the whole width.
    for (const QString& type : {btsType, antennaType}) {
        cellRow(type, "label", "0,0,1,1");
        cellRow(type, "leFile", "0,1,1,1");
        cellRow(type, "pbBrowse", "0,2,1,1");
        cellRow(type, "label_2", "1,0,1,1");
        cellRow(type, "cmbExtract", "1,1,1,2");
        cellRow(type, "cbDisplayfiles", "2,0,1,3");
    }
}

void TestTelecomForms::spacers()
{
    // Between the device list and the buttons, pushing these to the right.
    QCOMPARE(FormHarness::gridItemAt(form(asnType), "gridLayout", 1, 2), QStringLiteral("spacer"));
    // Across all three columns below the check box.
    for (const QString& type : {btsType, antennaType}) {
        // A spacer that spans the row must be found from columns 0, 1 and 2 alike. Asking at
        // column 0 only would also pass for a spacer one column wide. Row 3 is the one after
        // cbDisplayfiles in row 2.
        for (int column = 0; column < 3; ++column)
            QCOMPARE(FormHarness::gridItemAt(form(type), "gridLayout", 3, column),
                     QStringLiteral("spacer"));
    }
}

void TestTelecomForms::widgetsChangeNothing_data()
{
    // widgetsChangeNothing() fetches these columns by name and type, so renaming one here means
    // renaming it there.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    // Each check box toggles only itself; the table stays without a model.
    QTest::newRow("asn1") << asnType << QStringList{"pbAdd",
                                                    "pbRemove",
                                                    "pbBrowse",
                                                    "cbDisplayCDR",
                                                    "cbContinueWhenErrors",
                                                    "cbAllowSpace"};
    // The Antenna and BTS forms use the same object names for their clickable widgets, so the two
    // rows differ only in the type.
    QTest::newRow("antenna") << antennaType << QStringList{"pbBrowse", "cbDisplayfiles"};
    QTest::newRow("bts") << btsType << QStringList{"pbBrowse", "cbDisplayfiles"};
}

// The names in the list are object names within the form of the given type.
// checkClicksChangeNothing() does the clicking and comparing, and FORM_VERIFY turns its result
// into the outcome of the test.
void TestTelecomForms::widgetsChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    FORM_VERIFY(FormHarness::checkClicksChangeNothing(type, buttons));
}

void TestTelecomForms::spacerRows() const
{
    // Width x height, then horizontal/vertical policy. "9x20 Expanding/Minimum" grows sideways,
    // which is what moves pbAdd and pbRemove to the right. The spacers in the other three rows
    // grow downwards and keep the widgets above them at the top.
    FileForms::spacerRow(asnType, "tab", {"9x20 Expanding/Minimum"});
    // This spacer is the fourth item that layoutRows() counts on tab_2, so removing it means
    // correcting that count too.
    FileForms::spacerRow(asnType, "tab_2", {"20x137 Minimum/Expanding"});
    FileForms::spacerRow(btsType, btsForm, {"375x184 Minimum/Expanding"});
    FileForms::spacerRow(antennaType, antennaForm, {"435x40 Minimum/Expanding"});
}

// Creates the application object before the test object, as widgets need one. The .moc file has to
// follow because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestTelecomForms)
#include "tst_telecomforms.moc"

// The call record decoder form.
#include "formtest.h"
#include "ui_interface_asn1cdrdecoder.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace FormHarness;

namespace {

const QString asnType = QStringLiteral("ASN1Decoder_teaser");
const QString asnForm = QStringLiteral("interface_asn1CDRDecoder");

// Order matters: facts() compares the whole list with the items of cbDevice and takes the first
// entry as its current text. A new first entry therefore also changes the expected default.
const QStringList devices = {
    QStringLiteral("Ericsson 100313-1505_CompositeCallDataRecord"),
    QStringLiteral("Ericsson GGSN 101024-1653_Release-7"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMO-CDR"),
    QStringLiteral("Ericsson SGSN R7 101112-1236_S-SMT-CDR"),
    QStringLiteral("Siemens D900 090703-1508_CS-10"),
    QStringLiteral("Siemens D900 090703-1508_CS-50"),
};

} // namespace

// Unlike a form with one flat grid, this one has several layouts to check: that of the form
// itself, one on each tab page and one inside the file name group. Rows in the _data functions
// therefore name the holder they mean.
class TestAsn1CdrDecoder : public FormTest {
    Q_OBJECT

public:
    TestAsn1CdrDecoder()
        : FormTest({underTest<Ui::interface_asn1CDRDecoder>(asnType, asnForm, QSize(552, 230))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Each check box toggles only itself; the table stays without a model.
        c.inertButtons = QStringList{
            "pbAdd",       "pbRemove", "pbBrowse", "cbDisplayCDR", "cbContinueWhenErrors",
            "cbAllowSpace"};
        return c;
    }

private slots:
    void hasTabs() { QVERIFY(form()->findChild<QTabWidget*>()); }
    // A Qt item view returns a null model until setModel() is called, so this holds only while
    // nothing has filled the table.
    void tableHasNoModel() { QVERIFY(!form()->findChild<QTableView*>("tableView")->model()); }
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void gridCells_data();
    void gridCells() { FORM_VERIFY(verifyCell(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    // Between the device list and the buttons, pushing these to the right.
    void spacers() { QCOMPARE(gridItemAt(form(), "gridLayout", 1, 2), QStringLiteral("spacer")); }
};

// Joins the shared facts for the file name group, placed on page "tab", with those particular to
// this form. Each entry gives an object name, its class, a property and the expected value, so
// renaming a widget in the form means changing every entry that names it.
QVector<Fact> TestAsn1CdrDecoder::facts(const QString&) const
{
    // Short name for the policy(F, F) entry below, which expects cmbFileName to be fixed both
    // horizontally and vertically.
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    return SharedFacts::join({
        SharedFacts::fileNameGroup("groupBox1", "tab"),
        {
            {asnForm, "QWidget", "windowTitle", asnForm},
            {"tabWidget", "QTabWidget", "tabs",
             QStringList{QStringLiteral("General Parameters"),
                         QStringLiteral("Data Error Control")}},
            {"tabWidget", "QTabWidget", "pages",
             QStringList{QStringLiteral("tab"), QStringLiteral("tab_2")}},
            {"tabWidget", "QTabWidget", "currentIndex", 0},
            {"cmbFileName", "QComboBox", "sizePolicy", policy(F, F)},
            {"cmbFileName", "QComboBox", "parent", QStringLiteral("groupBox1")},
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
        },
    });
}

// Grids have separate horizontal and vertical spacing, box layouts a single one. That is why "tab"
// is checked through hspacing and vspacing, while the form, groupBox1 and tab_2 use "spacing".
void TestAsn1CdrDecoder::layouts_data()
{
    addLayoutSettingColumns();
    addLayoutSetting(asnType, asnForm, "spacing", 6);
    // Adds four rows, one for each margin, all expecting 0.
    for (const char* side : {"left", "top", "right", "bottom"})
        addLayoutSetting(asnType, asnForm, side, 0);
    // A count includes spacers as well as widgets, so adding anything to one of these layouts
    // means raising its number.
    addLayoutSetting(asnType, asnForm, "count", 1);
    addLayoutSetting(asnType, "tab", "hspacing", 6);
    addLayoutSetting(asnType, "tab", "vspacing", 3);
    addLayoutSetting(asnType, "tab", "top", 3);
    addLayoutSetting(asnType, "tab", "bottom", 0);
    addLayoutSetting(asnType, "groupBox1", "spacing", 5);
    addLayoutSetting(asnType, "groupBox1", "top", 3);
    addLayoutSetting(asnType, "groupBox1", "bottom", 3);
    // Two of the three items are cmbFileName and pbBrowse, which facts() also places in groupBox1.
    addLayoutSetting(asnType, "groupBox1", "count", 3);
    addLayoutSetting(asnType, "tab_2", "spacing", 3);
    addLayoutSetting(asnType, "tab_2", "top", 5);
    addLayoutSetting(asnType, "tab_2", "bottom", 0);
    addLayoutSetting(asnType, "tab_2", "count", 4); // three check boxes and the spacer
}

// Each string gives row, column, row span and column span. For example "2,0,1,5" puts the table in
// row 2 from column 0, one row high and five columns wide. Column 2 of row 1 has no entry here
// because it holds the spacer, which spacers() checks.
void TestAsn1CdrDecoder::gridCells_data()
{
    addCellColumns();
    addCell(asnType, "groupBox1", "0,0,1,5");
    addCell(asnType, "label_2", "1,0,1,1");
    addCell(asnType, "cbDevice", "1,1,1,1");
    addCell(asnType, "pbAdd", "1,3,1,1");
    addCell(asnType, "pbRemove", "1,4,1,1");
    addCell(asnType, "tableView", "2,0,1,5");
}

void TestAsn1CdrDecoder::spacerSizes_data()
{
    addSpacerColumns();
    // Width by height, then horizontal and vertical policy: this one grows sideways and fills the
    // gap in row 1 of the grid.
    addSpacers(asnType, "tab", {"9x20 Expanding/Minimum"});
    // This one grows downwards, and is the fourth item counted for tab_2 in layouts_data.
    addSpacers(asnType, "tab_2", {"20x137 Minimum/Expanding"});
}

QTEST_MAIN(TestAsn1CdrDecoder)
#include "tst_asn1cdrdecoder.moc"

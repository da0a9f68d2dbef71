// The BTS configuration decoder form.
#include "formtest.h"
#include "ui_interface_actionbtsdecoder.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

namespace {

// Initialised before main() starts, and so before QTEST_MAIN creates the test object whose
// constructor reads them.
const QString btsType = QStringLiteral("BTSDecoder_teaser");
const QString formName = QStringLiteral("Interface_ActionBTSDecoder");

// The 18 entries are plain literals converted to QString by the list, so this would not compile
// with QT_NO_CAST_FROM_ASCII defined.
const QStringList sections = {
    "BSC_SECTION",       "CELL_SECTION", "BTS_SECTION",      "TRX_SECTION",  "N7_SECTION",
    "ADJACENCY_SECTION", "AIC_SECTION",  "TRXTS_SECTION",    "N7SL_SECTION", "X25_SECTION",
    "LAPDA_SECTION",     "ABIS_SECTION", "ABIS_BTS_SECTION", "TC_SECTION",   "GSL_SECTION",
    "MSC_SECTION",       "MFS_SECTION",  "RNC_SECTION",
};

} // namespace

class TestBtsDecoder : public FormTest {
    Q_OBJECT

public:
    TestBtsDecoder()
        : FormTest({underTest<Ui::Interface_ActionBTSDecoder>(btsType, formName, QSize(400, 300))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override
    {
        return SharedFacts::decoderRows(formName, sections);
    }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Object names, not visible labels; a renamed widget in the form has to be renamed here
        // too.
        c.inertButtons = QStringList{"pbBrowse", "cbDisplayfiles"};
        return c;
    }

private slots:
    // The search covers all descendants, so a tab widget nested deeper in the form would fail this
    // as well.
    void hasNoTabs() { QVERIFY(!form()->findChild<QTabWidget*>()); }
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    // Across all three columns below the check box.
    void spacers_data();
    void spacers();
};

void TestBtsDecoder::layouts_data()
{
    addLayoutSettingColumns();
    addLayoutSetting(btsType, formName, "hspacing", 6);
    addLayoutSetting(btsType, formName, "vspacing", 6);
    // All four margins share the value 11, giving one row per side, so a failure still shows which
    // side is off.
    for (const char* side : {"left", "top", "right", "bottom"})
        addLayoutSetting(btsType, formName, side, 11);
}

void TestBtsDecoder::spacerSizes_data()
{
    addSpacerColumns();
    // One entry for the whole form: the spacer may span several cells, but it is still a single
    // item.
    addSpacers(btsType, formName, {"375x184 Minimum/Expanding"});
}

void TestBtsDecoder::spacers_data()
{
    // The type given here must be the one QFETCH names in spacers(), because Qt Test checks the
    // two against each other when the value is fetched.
    QTest::addColumn<int>("column");
    for (int column = 0; column < 3; ++column)
        QTest::addRow("column %d", column) << column;
}

void TestBtsDecoder::spacers()
{
    QFETCH(int, column);
    QCOMPARE(gridItemAt(form(), "gridLayout", 3, column), QStringLiteral("spacer"));
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// rather than in a header.
QTEST_MAIN(TestBtsDecoder)
#include "tst_btsdecoder.moc"

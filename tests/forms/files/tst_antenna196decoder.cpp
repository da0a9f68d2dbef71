// The antenna record decoder form.
#include "formtest.h"
#include "ui_interface_actionantenna196decoder.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

namespace {

// The type string is the key passed with the rows in the _data functions; formName is both the
// form's name and the holder whose layout and spacers those rows describe.
const QString antennaType = QStringLiteral("Antenna196Decoder_teaser");
const QString formName = QStringLiteral("Interface_ActionAntenna196Decoder");

// Capitals differ between entries ("Main CELL table" but "Main CELL Table (variation 2)"), and
// QString comparison is case sensitive, so keep each one as written.
const QStringList antennaTables = {
    QStringLiteral("Main CELL table"),           QStringLiteral("Main CELL Table (variation 2)"),
    QStringLiteral("secondary CELL table"),      QStringLiteral("Main LINK table"),
    QStringLiteral("secondary LINK table"),      QStringLiteral("Interface Measurements"),
    QStringLiteral("Traffic Flow Measurements"),
};

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which run first and
// supply the rows for the slot of the same name.
class TestAntenna196Decoder : public FormTest {
    Q_OBJECT

public:
    TestAntenna196Decoder()
        : FormTest({underTest<Ui::Interface_ActionAntenna196Decoder>(antennaType, formName,
                                                                     QSize(499, 247))})
    {
    }

protected:
    // The argument stays unnamed because the constructor registers a single form, so the facts
    // cannot depend on which one is asked for.
    QVector<Fact> facts(const QString&) const override
    {
        return SharedFacts::decoderRows(formName, antennaTables);
    }

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.inertButtons = QStringList{"pbBrowse", "cbDisplayfiles"};
        return c;
    }

private slots:
    void hasNoTabs() { QVERIFY(!form()->findChild<QTabWidget*>()); }
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    // Across all three columns below the check box.
    void spacers_data();
    void spacers();
};

void TestAntenna196Decoder::layouts_data()
{
    // Columns must exist before the first row is added, or Qt Test rejects the row.
    addLayoutSettingColumns();
    addLayoutSetting(antennaType, formName, "hspacing", 6);
    addLayoutSetting(antennaType, formName, "vspacing", 6);
    addLayoutSetting(antennaType, formName, "top", 7);
    addLayoutSetting(antennaType, formName, "bottom", 0);
}

void TestAntenna196Decoder::spacerSizes_data()
{
    addSpacerColumns();
    addSpacers(antennaType, formName, {"435x40 Minimum/Expanding"});
}

void TestAntenna196Decoder::spacers_data()
{
    QTest::addColumn<int>("column");
    for (int column = 0; column < 3; ++column)
        QTest::addRow("column %d", column) << column;
}

void TestAntenna196Decoder::spacers()
{
    // With the rows "column 0" to "column 2" this reads cells (3,0), (3,1) and (3,2). A grid
    // returns a spanning item for every cell it covers, so the single spacer listed in
    // spacerSizes_data answers all three.
    QFETCH(int, column);
    QCOMPARE(gridItemAt(form(), "gridLayout", 3, column), QStringLiteral("spacer"));
}

QTEST_MAIN(TestAntenna196Decoder)
#include "tst_antenna196decoder.moc"

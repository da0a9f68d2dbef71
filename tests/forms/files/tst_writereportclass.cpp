// The report template writer form.
#include "formtest.h"
#include "ui_interface_actionwritereportclass.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace FormHarness;

namespace {

// Checks the report writer's form: its texts, grid, margins and spacers by tables, and its two
// entry fields by typing into them. The two strings here are the keys for the rest: the type name
// selects the form to build and tags the table rows, and the object name identifies the form
// itself. Table slots come in pairs, where the _data slot adds rows and its partner verifies one
// row per run. The typing tests use forms of their own, so the entered text stays local to them.
const QString reportType = QStringLiteral("writeReport_teaser");
// Also serves as the expected parent of widgets placed directly on the form, so it must match the
// object name exactly, including the lower-case first letter.
const QString reportForm = QStringLiteral("interface_actionWriteReportClass");

} // namespace

class TestWriteReportClass : public FormTest {
    Q_OBJECT

public:
    TestWriteReportClass()
        : FormTest({underTest<Ui::interface_actionWriteReportClass>(reportType, reportForm,
                                                                    QSize(636, 311))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // The table stays without a model, too.
        c.inertButtons = QStringList{"pbOutput", "pbOpenOutputFile", "pbDownload"};
        // Only the button list is filled in; the other members of FormCases keep their defaults.
        return c;
    }

private slots:
    void tableHasNoModel();
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void gridCells_data();
    void gridCells() { FORM_VERIFY(verifyCell(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    void tableTakesTheHeightLeft();
    void noToolTipsAllEnabledVisible() { FORM_VERIFY(checkShownWidgetsPlain(reportType)); }
    void templateTakesTypedText();
    void retranslateKeepsEntries();
};

QVector<Fact> TestWriteReportClass::facts(const QString&) const
{
    return {
        // The title is not the object name.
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
    };
}

void TestWriteReportClass::tableHasNoModel()
{
    QVERIFY(!form()->findChild<QTableView*>("tableView")->model());
}

void TestWriteReportClass::layouts_data()
{
    // Columns have to exist before the first row is added.
    addLayoutSettingColumns();
    addLayoutSetting(reportType, "gridLayout", "vspacing", 3);
    addLayoutSetting(reportType, "widget", "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        addLayoutSetting(reportType, "widget", side, 0);
    // The three entries are label_3, pbOpenOutputFile and pbDownload. A layout counts its spacers
    // as well, so adding one would make this 4.
    addLayoutSetting(reportType, "widget", "count", 3);
}

void TestWriteReportClass::gridCells_data()
{
    // The grid is three columns wide. cbTemplate spans columns 1 and 2 and so ends level with
    // pbOutput in the row below, while the last two rows span the full width.
    addCellColumns();
    addCell(reportType, "label_2", "0,0,1,1");
    addCell(reportType, "cbTemplate", "0,1,1,2");
    addCell(reportType, "label", "1,0,1,1");
    addCell(reportType, "leOutput", "1,1,1,1");
    addCell(reportType, "pbOutput", "1,2,1,1");
    addCell(reportType, "widget", "2,0,1,3");
    addCell(reportType, "tableView", "3,0,1,3");
}

void TestWriteReportClass::spacerSizes_data()
{
    addSpacerColumns();
    // The empty list expects no spacers, in line with the count of 3 for "widget" above.
    addSpacers(reportType, reportForm, {});
}

void TestWriteReportClass::tableTakesTheHeightLeft()
{
    auto* table = form()->findChild<QTableView*>("tableView");
    QVERIFY(table);
    // Reads the policy rather than resizing the form: Expanding is what lets the table take up
    // spare height.
    QCOMPARE(table->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestWriteReportClass::templateTakesTypedText()
{
    Built built = build(reportType);
    auto* combo = built.form->findChild<QComboBox*>("cbTemplate");
    QVERIFY(combo);
    // With no items the combo's completer has nothing to add, so the text compared below is just
    // what was typed.
    QCOMPARE(combo->count(), 0);
    QTest::keyClicks(combo, "charts.xlsx");
    QCOMPARE(combo->currentText(), QStringLiteral("charts.xlsx"));
}

void TestWriteReportClass::retranslateKeepsEntries()
{
    Direct<Ui::interface_actionWriteReportClass> report;
    QTest::keyClicks(report.ui.cbTemplate, "template.pptx");
    QTest::keyClicks(report.ui.leOutput, "out put.pptx");
    // Runs after the typing on purpose: a call in retranslateUi() that set or cleared either field
    // would wipe the user's entry on a change of language.
    report.ui.retranslateUi(&report.widget);
    QCOMPARE(report.ui.cbTemplate->currentText(), QStringLiteral("template.pptx"));
    QCOMPARE(report.ui.leOutput->text(), QStringLiteral("out put.pptx"));
}

QTEST_MAIN(TestWriteReportClass)
#include "tst_writereportclass.moc"

// The CODA statement reader form.
#include "formtest.h"
#include "ui_interface_actionreadcoda.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

namespace {

const QString codaType = QStringLiteral("ReadCoda_teaser");
const QString codaForm = QStringLiteral("Interface_ActionReadCoda");

// Kept in the order of the combo box: facts() compares the complete list and expects the first
// entry, "Header + Old Balance (0+1)", to be selected at the start.
const QStringList codaExtract = {
    QStringLiteral("Header + Old Balance (0+1)"),
    QStringLiteral("Header + Old Balance + Data Record (0+1+2+3)"),
    QStringLiteral("Header + New Balance (0+8)"),
    QStringLiteral("Header + Free Communications (0+4)"),
    QStringLiteral("Header + Trailer (0+9)"),
};

} // namespace

class TestReadCoda : public FormTest {
    Q_OBJECT

public:
    TestReadCoda()
        : FormTest({underTest<Ui::Interface_ActionReadCoda>(codaType, codaForm, QSize(399, 300))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        // Holds a push button and a check box together, as both are QAbstractButton classes in Qt.
        c.inertButtons = QStringList{"pbBrowse", "cbOutputFilenames"};
        return c;
    }

private slots:
    void noTabsToolTipsOrMasks();
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void gridCells_data();
    void gridCells() { FORM_VERIFY(verifyCell(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    void spacers();
    void bufferSizeRange_data();
    void bufferSizeRange() { FORM_VERIFY(verifyBufferSizeRow()); }
};

// Combines the shared file name and buffer size rows with the facts of this form. The parent
// entries pin which holder each widget sits in: "widget" has the extract row and "widget_3" the
// buffer size row, both directly under the form.
QVector<Fact> TestReadCoda::facts(const QString&) const
{
    return SharedFacts::join({
        SharedFacts::fileNameRow("FileName:", codaForm),
        SharedFacts::bufferSizeRow(),
        {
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
        },
    });
}

void TestReadCoda::noTabsToolTipsOrMasks()
{
    QWidget* f = form();
    QVERIFY(!f->findChild<QTabWidget*>());
    FORM_VERIFY(checkNoToolTips(f));
    // The search is recursive, so it also reaches the line edit that a QSpinBox such as
    // sbBufferSize creates inside itself. The object name is the failure message, since the loop
    // would not otherwise tell which edit has a mask.
    for (QLineEdit* edit : f->findChildren<QLineEdit*>())
        QVERIFY2(edit->inputMask().isEmpty(), qPrintable(edit->objectName()));
}

void TestReadCoda::layouts_data()
{
    addLayoutSettingColumns();
    addLayoutSetting(codaType, codaForm, "vspacing", 3);
    // Two holders times four sides gives eight rows, each expecting a margin of 0, so that the
    // nested rows line up with the cells of the outer grid.
    for (const char* holder : {"widget", "widget_3"}) {
        for (const char* side : {"left", "top", "right", "bottom"})
            addLayoutSetting(codaType, holder, side, 0);
    }
    // The two items are label_2 and cmbExtract, as placed by facts().
    addLayoutSetting(codaType, "widget", "count", 2);
    addLayoutSetting(codaType, "widget_3", "count", 4); // the buffer row and its spacer
}

// The outer grid has three columns. Only the file name row fills them separately, as label, edit
// and button; the rows below start at column 0 and span all three, hence "1,0,1,3" for "widget".
void TestReadCoda::gridCells_data()
{
    addCellColumns();
    addCell(codaType, "label", "0,0,1,1");
    addCell(codaType, "leFilename", "0,1,1,1");
    addCell(codaType, "pbBrowse", "0,2,1,1");
    addCell(codaType, "widget", "1,0,1,3");
    addCell(codaType, "cbOutputFilenames", "2,0,1,3");
    addCell(codaType, "widget_3", "3,0,1,3");
}

void TestReadCoda::spacerSizes_data()
{
    addSpacerColumns();
    // The horizontal spacer belongs to the layout of widget_3, the vertical one to the grid of the
    // form, so each is listed under its own holder.
    addSpacers(codaType, "widget_3", {"99x20 Expanding/Minimum"});
    addSpacers(codaType, codaForm, {"20x40 Minimum/Expanding"});
}

// Two fixed cells need no data table. An empty cell is expected to give an empty string, so the
// first comparison fails as soon as something is put in row 4, which would otherwise go unnoticed.
void TestReadCoda::spacers()
{
    // The grid leaves row 4 empty; its spacer stands below it.
    QCOMPARE(gridItemAt(form(), "gridLayout", 4, 0), QString());
    QCOMPARE(gridItemAt(form(), "gridLayout", 5, 0), QStringLiteral("spacer"));
}

void TestReadCoda::bufferSizeRange_data()
{
    addBufferSizeColumns();
    // The rows are added under this form's type, after the columns they fill.
    addBufferSizeRows(codaType);
}

QTEST_MAIN(TestReadCoda)
#include "tst_readcoda.moc"

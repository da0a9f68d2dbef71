// The dBase reader form.
#include "formtest.h"
#include "ui_interface_actionreaddbf.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

using namespace FormHarness;

namespace {

// This type string differs from the form name in more than its suffix, so neither can be derived
// from the other.
const QString dbfType = QStringLiteral("ReadXBF_teaser");
const QString dbfForm = QStringLiteral("Interface_ActionReadDBF");

// The index matters here, not just the text: facts() expects index 0, so the Latin 1 entry must
// stay first.
const QStringList dbfEncodings = {
    QStringLiteral("Use Latin 1 (more precisely: Windows Code Page 1252)"),
    QStringLiteral("Use the System-Wide Local Encoding"),
    QStringLiteral("Use UTF-8"),
};

} // namespace

class TestReadDbf : public FormTest {
    Q_OBJECT

public:
    TestReadDbf()
        : FormTest({underTest<Ui::Interface_ActionReadDBF>(dbfType, dbfForm, QSize(410, 155))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        FormCases c;
        c.inertButtons = QStringList{"pbBrowse", "cbIsLevel7", "cbDBTInRam"};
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
    void neverNarrowerThanItsMinimum();
    void scrollsOnlyVertically();
    void formatListBreaksOnce();
};

// Adds the scroll area to the shared file name and buffer size rows. The file name row is expected
// under scrollAreaWidgetContents rather than the form, because everything the user sees lies
// inside the scrolled content. The minimum width of 410 stated here is the one
// neverNarrowerThanItsMinimum() tries to break.
QVector<Fact> TestReadDbf::facts(const QString&) const
{
    return SharedFacts::join({
        SharedFacts::fileNameRow("FileName:", "scrollAreaWidgetContents"),
        SharedFacts::bufferSizeRow(),
        SharedFacts::scrollArea("scrollArea", dbfForm, true),
        {
            {dbfForm, "QWidget", "windowTitle", dbfForm},
            {dbfForm, "QWidget", "minimumWidth", 410},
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
             QStringLiteral(
                 "This Action opens dBaseIII, dBaseIV, dBaseV, dBase level7, Visual dBase,\n"
                 "Paradox, Foxpro, Visual FoxPro, Shapefile, Clipper DBF (and DBT) files.")},
        },
    });
}

void TestReadDbf::noTabsToolTipsOrMasks()
{
    QWidget* f = form();
    QVERIFY(!f->findChild<QTabWidget*>());
    FORM_VERIFY(checkNoToolTips(f));
    // Visits every line edit at any depth and stops at the first one with an input mask, reporting
    // its object name.
    for (QLineEdit* edit : f->findChildren<QLineEdit*>())
        QVERIFY2(edit->inputMask().isEmpty(), qPrintable(edit->objectName()));
}

void TestReadDbf::layouts_data()
{
    addLayoutSettingColumns();
    addLayoutSetting(dbfType, dbfForm, "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        addLayoutSetting(dbfType, dbfForm, side, 0);
    // The form's own layout holds a single item; the controls are laid out in the grid of
    // scrollAreaWidgetContents.
    addLayoutSetting(dbfType, dbfForm, "count", 1);
    addLayoutSetting(dbfType, "scrollAreaWidgetContents", "vspacing", 3);
    // The file name row and the buffer size row each stand in a layout of their own.
    addLayoutSetting(dbfType, "horizontalLayout_2", "count", 3);
    // The rows name the nested layouts themselves, as there is no holder widget around them.
    addLayoutSetting(dbfType, "horizontalLayout_3", "count", 4);
}

// Nested layouts occupy grid cells just as widgets do. Both of them span the two columns, and only
// row 1, with the encoding label and its combo box, uses the columns separately.
void TestReadDbf::gridCells_data()
{
    addCellColumns();
    addCell(dbfType, "horizontalLayout_2", "0,0,1,2");
    addCell(dbfType, "label_4", "1,0,1,1");
    addCell(dbfType, "cbCharEncoding", "1,1,1,1");
    addCell(dbfType, "cbIsLevel7", "2,0,1,2");
    addCell(dbfType, "cbDBTInRam", "3,0,1,2");
    addCell(dbfType, "horizontalLayout_3", "4,0,1,2");
    addCell(dbfType, "label_2", "5,0,1,2");
}

void TestReadDbf::spacerSizes_data()
{
    addSpacerColumns();
    // Both spacers are listed under the contents widget, although the horizontal one grows
    // sideways and the vertical one fills the space below the last row.
    addSpacers(dbfType, "scrollAreaWidgetContents",
               {"99x20 Expanding/Minimum", "20x43 Minimum/Expanding"});
}

void TestReadDbf::spacers()
{
    QCOMPARE(gridItemAt(form(), "gridLayout", 6, 0), QStringLiteral("spacer"));
    // The spacer covers column 0 only, so the cell beside it must be empty.
    QCOMPARE(gridItemAt(form(), "gridLayout", 6, 1), QString());
}

void TestReadDbf::bufferSizeRange_data()
{
    addBufferSizeColumns();
    addBufferSizeRows(dbfType);
}

void TestReadDbf::neverNarrowerThanItsMinimum()
{
    // Builds a separate panel instead of resizing the one from form(), so the other tests do not
    // see the changed size.
    Built built = build(dbfType);
    // The panel is 110 pixels narrower than the minimum of 410, so the form can pass only by
    // refusing to shrink with it.
    built.panel->resize(300, 321);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // Retries for a while because the layout may settle only after the window is exposed.
    QTRY_VERIFY(built.form->width() >= 410);
}

void TestReadDbf::scrollsOnlyVertically()
{
    Built built = build(dbfType);
    auto* area = built.form->findChild<QScrollArea*>("scrollArea");
    QVERIFY(area);
    // Far lower than the content needs, so the vertical scroll bar has to appear.
    built.panel->resize(420, 60);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // Must come before the horizontal check: isVisible() is false for everything until the window
    // is shown, so waiting for this bar proves that the layout has run and that a hidden
    // horizontal bar means something.
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // Content wider than the panel is cut, never scrolled sideways.
    built.panel->resize(410, 400);
    // At a height of 400 the content fits, and once this bar is gone the viewport has its full
    // width.
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    // Proves the content really is too wide; without it, the last check would pass simply because
    // nothing needed scrolling.
    QVERIFY(area->widget()->width() > area->viewport()->width());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

void TestReadDbf::formatListBreaksOnce()
{
    auto* label = form()->findChild<QLabel*>("label_2");
    QVERIFY(label);
    // The label text has one '\n', so splitting gives two parts: the first ends in "Visual dBase,"
    // and the second starts with "Paradox,". A second break or a moved one fails here with a
    // clearer hint than the full text comparison in facts().
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().endsWith(QLatin1String("Visual dBase,")));
    QVERIFY(lines.last().startsWith(QLatin1String("Paradox,")));
}

QTEST_MAIN(TestReadDbf)
#include "tst_readdbf.moc"

// The CODA statement reader and dBase reader forms.
#include "formharness.h"
#include "formtest.h"
#include "ui_interface_actionreadcoda.h"
#include "ui_interface_actionreaddbf.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizePolicy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

using FormHarness::Fact;

using FormHarness::policy;

namespace {

// The type names are the keys for building a panel and for finding it in the fixture; the form
// names below are object names. Mixing them up makes form() return null.
const QString codaType = QStringLiteral("ReadCoda_teaser");
const QString dbfType = QStringLiteral("ReadXBF_teaser");
// One string has three uses: it is the form's object name, its window title and the context its
// texts are looked up in.
const QString codaForm = QStringLiteral("Interface_ActionReadCoda");
const QString dbfForm = QStringLiteral("Interface_ActionReadDBF");

// The order counts, as the list is compared whole and its first entry must be the one shown after
// set-up.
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

// Any name other than codaForm yields the dBase form, so a third form needs a branch of its own;
// without one its row would fail on the object name.
FileForms::UiForm makeUi(const QString& formName)
{
    if (formName == codaForm)
        return FileForms::uiForm<Ui::Interface_ActionReadCoda>();
    return FileForms::uiForm<Ui::Interface_ActionReadDBF>();
}

// The file name row and the buffer size row, alike in both forms.
QVector<Fact> sharedRows(const QString& buttonParent)
{
    // Only the parent of the Browse button differs between the forms: the form itself for CODA,
    // the contents of the scroll area for dBase. label_2 is left out because it is "To Extract:"
    // in one form and the list of file formats in the other.
    QVector<Fact> facts = {
        {"label", "QLabel", "text", QStringLiteral("FileName:")},
        {"leFilename", "QLineEdit", "text", QString()},
        {"pbBrowse", "QPushButton", "text", QStringLiteral("Browse")},
        {"pbBrowse", "QPushButton", "maximumWidth", 100},
        {"pbBrowse", "QPushButton", "parent", buttonParent},
    };
    return facts + FileForms::bufferSizeFacts();
}

} // namespace

// The private slots inherited from FormTest run as tests of this class too, fed by the four row
// functions overridden here. The tests declared below cover what those tables cannot express.
// Those that resize, show or type work on new panels, while the fact, spacer and label tests only
// read the shared ones.
class TestCodaDbfForms : public FileForms::FormTest {
    Q_OBJECT

public:
    // Each pair is a type name and its form's object name, and the order given here is the order
    // of the panel rows.
    TestCodaDbfForms() : FormTest({{codaType, codaForm}, {dbfType, dbfForm}}) {}

protected:
    FileForms::UiForm uiFor(const QString& formName) const override { return makeUi(formName); }
    void setupRows() const override;
    void layoutRows() const override;
    void cellRows() const override;
    void spacerRows() const override;

private slots:
    // Borrows the rows of the panel test; the test itself fetches only the "type" column.
    void noTabsToolTipsOrMasks_data() { addPanelRows(); }
    void noTabsToolTipsOrMasks();
    void codaFacts_data();
    void codaFacts();
    void dbfFacts_data();
    void dbfFacts();
    void spacers();

    void bufferSizeRange_data();
    void bufferSizeRange();
    void dbfNeverNarrowerThanItsMinimum();
    void dbfScrollsOnlyVertically();
    void dbfFormatListBreaksOnce();
    void clicksChangeNothing_data();
    void clicksChangeNothing();
};

// The sizes are what setupUi() gives a bare widget. Inside a panel of 566 x 321 the layout decides
// the size, so these numbers do not apply there.
void TestCodaDbfForms::setupRows() const
{
    FileForms::setupRow("coda", codaForm, codaForm, QSize(399, 300), "cmbExtract", codaExtract);
    FileForms::setupRow("dbf", dbfForm, dbfForm, QSize(410, 155), "cbCharEncoding", dbfEncodings);
}

void TestCodaDbfForms::noTabsToolTipsOrMasks()
{
    QFETCH(QString, type);
    QWidget* f = form(type);
    QVERIFY(!f->findChild<QTabWidget*>());
    FORM_VERIFY(FormHarness::checkNoToolTips(f));
    // findChildren() searches the whole tree, so the line edit inside the spin box is covered
    // along with leFilename.
    for (QLineEdit* edit : f->findChildren<QLineEdit*>())
        QVERIFY2(edit->inputMask().isEmpty(), qPrintable(edit->objectName()));
}

// The parent facts tie the widgets to two holders, "widget" for the extract row and "widget_3" for
// the buffer size row. The layout and cell rows rely on the same grouping.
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
    QCOMPARE(FormHarness::verifyFact(form(codaType)), QString());
}

// The form has a minimum width of 410 and a scroll area without a horizontal bar. The two tests
// that resize a panel show how these settings act together, so change them and the facts side by
// side.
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
    QCOMPARE(FormHarness::verifyFact(form(dbfType)), QString());
}

// A row names either a widget, meaning the layout set on it, or a nested layout directly, such as
// "horizontalLayout_2". Grids are asked for "vspacing" and the box layout of the dBase form for
// "spacing".
void TestCodaDbfForms::layoutRows() const
{
    using FileForms::layoutRow;
    layoutRow(codaType, codaForm, "vspacing", 3);
    // Two holders with four sides give eight rows, which require that the holder widgets add no
    // margin inside the CODA grid.
    for (const char* holder : {"widget", "widget_3"}) {
        for (const char* side : {"left", "top", "right", "bottom"})
            layoutRow(codaType, holder, side, 0);
    }
    // The two items are label_2 and cmbExtract, the children that the facts place in this widget.
    layoutRow(codaType, "widget", "count", 2);
    layoutRow(codaType, "widget_3", "count", 4); // the buffer row and its spacer
    layoutRow(dbfType, dbfForm, "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        layoutRow(dbfType, dbfForm, side, 0);
    // The one item is the scroll area; the rest of the form lies inside its contents.
    layoutRow(dbfType, dbfForm, "count", 1);
    layoutRow(dbfType, "scrollAreaWidgetContents", "vspacing", 3);
    // The file name row and the buffer size row each stand in a layout of their own.
    layoutRow(dbfType, "horizontalLayout_2", "count", 3);
    // Four items: label_5, sbBufferSize, label_6 and the 99x20 spacer that takes up the rest of
    // the line.
    layoutRow(dbfType, "horizontalLayout_3", "count", 4);
}

// A cell is row, column, row span and column span. In the CODA form the file name row fills
// columns 0 to 2, so "1,0,1,3" puts the extract row below it across the full width. The dBase grid
// has two columns, so its full-width entries end in "1,2".
void TestCodaDbfForms::cellRows() const
{
    using FileForms::cellRow;
    cellRow(codaType, "label", "0,0,1,1");
    cellRow(codaType, "leFilename", "0,1,1,1");
    cellRow(codaType, "pbBrowse", "0,2,1,1");
    cellRow(codaType, "widget", "1,0,1,3");
    cellRow(codaType, "cbOutputFilenames", "2,0,1,3");
    cellRow(codaType, "widget_3", "3,0,1,3");
    cellRow(dbfType, "horizontalLayout_2", "0,0,1,2");
    cellRow(dbfType, "label_4", "1,0,1,1");
    cellRow(dbfType, "cbCharEncoding", "1,1,1,1");
    cellRow(dbfType, "cbIsLevel7", "2,0,1,2");
    cellRow(dbfType, "cbDBTInRam", "3,0,1,2");
    cellRow(dbfType, "horizontalLayout_3", "4,0,1,2");
    cellRow(dbfType, "label_2", "5,0,1,2");
}

// Checks where the spacers stand, while spacerRows() checks their sizes and policies. An empty
// string from gridItemAt() means that no item covers the cell.
void TestCodaDbfForms::spacers()
{
    QWidget* coda = form(codaType);
    QWidget* dbf = form(dbfType);
    // The CODA grid leaves row 4 empty; its spacer stands below it.
    QCOMPARE(FormHarness::gridItemAt(coda, "gridLayout", 4, 0), QString());
    QCOMPARE(FormHarness::gridItemAt(coda, "gridLayout", 5, 0), QStringLiteral("spacer"));
    QCOMPARE(FormHarness::gridItemAt(dbf, "gridLayout", 6, 0), QStringLiteral("spacer"));
    // With column 1 empty in this row, the spacer is known to cover column 0 alone.
    QCOMPARE(FormHarness::gridItemAt(dbf, "gridLayout", 6, 1), QString());
}

// The row tags begin with the type name, so the five rows of one form stay distinct from those of
// the other.
void TestCodaDbfForms::bufferSizeRange_data()
{
    FileForms::addBufferSizeColumns();
    FileForms::bufferSizeRows(codaType);
    FileForms::bufferSizeRows(dbfType);
}

void TestCodaDbfForms::bufferSizeRange()
{
    QCOMPARE(FileForms::verifyBufferSizeRow(), QString());
}

// The panel is asked for 300, which is less than the form's minimum of 410; however the panel
// reacts, the form must keep its width. A new panel is used because the resize would otherwise
// carry over into the other tests.
void TestCodaDbfForms::dbfNeverNarrowerThanItsMinimum()
{
    FormHarness::Built built = FormHarness::build(dbfType);
    built.panel->resize(300, 321);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // Layouts settle while events are processed, so the width is polled until it fits or the wait
    // times out.
    QTRY_VERIFY(built.form->width() >= 410);
}

void TestCodaDbfForms::dbfScrollsOnlyVertically()
{
    FormHarness::Built built = FormHarness::build(dbfType);
    auto* area = built.form->findChild<QScrollArea*>("scrollArea");
    QVERIFY(area);
    // A height of 60 is too little for the contents, which forces the vertical bar to appear. Once
    // the wait below has seen it, the layout has settled and the horizontal bar can be checked
    // directly.
    built.panel->resize(420, 60);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QTRY_VERIFY(area->verticalScrollBar()->isVisible());
    QVERIFY(!area->horizontalScrollBar()->isVisible());

    // Content wider than the panel is cut, never scrolled sideways.
    built.panel->resize(410, 400);
    QTRY_VERIFY(!area->verticalScrollBar()->isVisible());
    // This shows that the case is real: the contents do not fit the viewport at a panel width of
    // 410, so a horizontal bar would have a reason to appear if its policy allowed one.
    QVERIFY(area->widget()->width() > area->viewport()->width());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
}

// Splits the label's stored text, not the lines as drawn, so word wrapping has no influence. One
// line break gives two parts, and the checks on both ends fix where it falls.
void TestCodaDbfForms::dbfFormatListBreaksOnce()
{
    auto* label = form(dbfType)->findChild<QLabel*>("label_2");
    QVERIFY(label);
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().endsWith(QLatin1String("Visual dBase,")));
    QVERIFY(lines.last().startsWith(QLatin1String("Paradox,")));
}

void TestCodaDbfForms::clicksChangeNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("coda") << codaType << QStringList{"pbBrowse", "cbOutputFilenames"};
    QTest::newRow("dbf") << dbfType << QStringList{"pbBrowse", "cbIsLevel7", "cbDBTInRam"};
}

// The check gets the type name rather than a widget, so no shared panel is handed over to be
// clicked.
void TestCodaDbfForms::clicksChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    FORM_VERIFY(FormHarness::checkClicksChangeNothing(type, buttons));
}

// A spacer reads as width x height, then horizontal and vertical policy. "99x20 Expanding/Minimum"
// stretches sideways after the "MB" label, and "20x43 Minimum/Expanding" pushes the dBase rows to
// the top. The dBase holder lists both because its buffer size row is a nested layout; in the CODA
// form that row is a widget and gets its own entry.
void TestCodaDbfForms::spacerRows() const
{
    FileForms::spacerRow(codaType, "widget_3", {"99x20 Expanding/Minimum"});
    FileForms::spacerRow(codaType, codaForm, {"20x40 Minimum/Expanding"});
    FileForms::spacerRow(dbfType, "scrollAreaWidgetContents",
                         {"99x20 Expanding/Minimum", "20x43 Minimum/Expanding"});
}

// Supplies main() with a QApplication, which widgets need. The generated moc file is included
// after it because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestCodaDbfForms)
#include "tst_codadbfforms.moc"

// The report template writer and Word template writer forms.
#include "formharness.h"
#include "formtest.h"
#include "ui_interface_actionwritedoc.h"
#include "ui_interface_actionwritereportclass.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSizePolicy>
#include <QTableView>
#include <QTest>

using FormHarness::Fact;

using FormHarness::policy;

namespace {

// Type names select a finished form through form() and FormHarness::build(), while form names are
// object names that go to makeUi() and setupRow(). The constructor below pairs the two, so a
// changed string has to stay in step with its partner.
const QString reportType = QStringLiteral("writeReport_teaser");
const QString docType = QStringLiteral("writeDoc_teaser");
// This name begins with a small i and docForm with a capital I. QString comparison is
// case-sensitive, so the spelling decides which branch makeUi() takes.
const QString reportForm = QStringLiteral("interface_actionWriteReportClass");
const QString docForm = QStringLiteral("Interface_ActionWriteDoc");
// The two blanks before the brace are part of the expected style sheet text, so tidying them
// changes what docFacts() looks for.
const QString whiteButton = QStringLiteral("QPushButton  { background-color: #FFFFFF; }");

// Turns a form name into its generated Ui class. Only reportForm is compared; another name falls
// through to the Word form, so callers should pass one of the two form constants, not a type name
// such as reportType.
FileForms::UiForm makeUi(const QString& formName)
{
    if (formName == reportForm)
        return FileForms::uiForm<Ui::interface_actionWriteReportClass>();
    return FileForms::uiForm<Ui::Interface_ActionWriteDoc>();
}

} // namespace

// Qt Test runs the private slots and pairs each with the slot of the same name plus _data, which
// supplies its rows. The protected overrides are not slots, so Qt Test does not start them itself;
// they hand FormTest the expectations for these two forms. A new form needs a pair in the
// constructor, a branch in makeUi() and rows in the overrides.
class TestReportDocForms : public FileForms::FormTest {
    Q_OBJECT

public:
    // Each pair is type name first, form name second. Both are plain strings, so the compiler
    // would not notice a swap.
    TestReportDocForms() : FormTest({{reportType, reportForm}, {docType, docForm}}) {}

protected:
    FileForms::UiForm uiFor(const QString& formName) const override { return makeUi(formName); }
    void setupRows() const override;
    void layoutRows() const override;
    void cellRows() const override;
    void spacerRows() const override;

private slots:
    void reportFacts_data();
    void reportFacts();
    void docFacts_data();
    void docFacts();
    void docSpacer();
    void noToolTipsAllEnabledVisible_data();
    void noToolTipsAllEnabledVisible();

    void templateTakesTypedText();
    void retranslateKeepsEntries();
    void buttonsChangeNothing_data();
    void buttonsChangeNothing();
};

void TestReportDocForms::setupRows() const
{
    // The report writer's title is not its object name.
    FileForms::setupRow("report", reportForm, QStringLiteral("interface_actionWriteReport"),
                        QSize(636, 311));
    // The last two arguments name a combo box and its expected entries in order. The report row
    // leaves them out because its only combo box, cbTemplate, starts empty.
    FileForms::setupRow("doc", docForm, docForm, QSize(653, 245), "cmbImgMode",
                        {QStringLiteral("..as a link to an external file."),
                         QStringLiteral("..inside the .docx or .pptx file.")});
}

void TestReportDocForms::reportFacts_data()
{
    FormHarness::addFactColumns();
    // A row reads object name, class, property, expected value. The form itself is looked up like
    // a child, under its own object name. The expected value carries its type: QStringList() means
    // no entries, while QString() means empty text.
    FormHarness::addFacts({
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
    });
}

void TestReportDocForms::reportFacts()
{
    // verifyFact() answers with text, and an empty one means the fact holds. Comparing with
    // QString() rather than testing isEmpty() makes a failure print that text.
    QCOMPARE(FormHarness::verifyFact(form(reportType)), QString());
    // Runs again for each fact row, since Qt Test calls the slot once per row. It stands outside
    // the table because it asks for the absence of a model rather than for a property value.
    QVERIFY(!form(reportType)->findChild<QTableView*>("tableView")->model());
}

void TestReportDocForms::docFacts_data()
{
    FormHarness::addFactColumns();
    const QSizePolicy::Policy E = QSizePolicy::Expanding;
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    // Kept in a local list, unlike in reportFacts_data(), so that the loops below can append the
    // facts that repeat across several widgets before addFacts() gets them together.
    QVector<Fact> facts = {
        {docForm, "QWidget", "windowTitle", QStringLiteral("Interface_ActionWriteDoc")},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{QStringLiteral("Standard Parameters"), QStringLiteral("Advanced Parameters")}},
        {"tabWidget", "QTabWidget", "pages",
         QStringList{QStringLiteral("tab"), QStringLiteral("tab_2")}},
        {"tabWidget", "QTabWidget", "currentIndex", 0},
        {"label", "QLabel", "text", QStringLiteral("Template in .docx or .pptx")},
        {"label_2", "QLabel", "text", QStringLiteral("Output Filename")},
        {"label_3", "QLabel", "text", QStringLiteral("Text Markers to search in Template")},
        {"label_4", "QLabel", "text", QStringLiteral("Image Markers to search in Template")},
        {"label", "QLabel", "parent", QStringLiteral("scrollAreaWidgetContents_2")},
        {"pbOpenCleaner", "QPushButton", "text", QStringLiteral("Open .docx Cleaner")},
        {"groupBox", "QGroupBox", "title", QStringLiteral("Text Processing")},
        {"groupBox", "QGroupBox", "parent", QStringLiteral("scrollAreaWidgetContents")},
        // A backslash and the letter n, not a line break.
        {"cbReplaceLF", "QCheckBox", "text",
         QStringLiteral("Replace \\n with the Carriage Return supported by MS-Word/MS-Powerpoint")},
        {"cbReplaceLF", "QCheckBox", "checked", false},
        {"cbReplaceLF", "QCheckBox", "parent", QStringLiteral("groupBox")},
        {"cbProcessCR", "QCheckBox", "text",
         QStringLiteral("Process Carriage Returns so that MS-Word recognize them")},
        {"cbProcessCR", "QCheckBox", "checked", false},
        {"cbProcessCR", "QCheckBox", "parent", QStringLiteral("groupBox")},
        {"groupBox_2", "QGroupBox", "title", QStringLiteral("Image Processing")},
        {"label_5", "QLabel", "text", QStringLiteral("Include image..")},
        {"label_5", "QLabel", "sizePolicy", policy(F, QSizePolicy::Preferred)},
        {"label_5", "QLabel", "parent", QStringLiteral("groupBox_2")},
        {"cmbImgMode", "QComboBox", "items",
         QStringList{QStringLiteral("..as a link to an external file."),
                     QStringLiteral("..inside the .docx or .pptx file.")}},
        {"cmbImgMode", "QComboBox", "currentIndex", 0},
        {"cmbImgMode", "QComboBox", "editable", false},
        {"cmbImgMode", "QComboBox", "parent", QStringLiteral("groupBox_2")},
    };
    // Four buttons times three facts give 12 rows. The buttons have no text, so the white style
    // sheet and the size policy are what is pinned down here.
    for (const char* button : {"pbInputFile", "pbOutputFile", "pbMarkers", "pbMarkersImg"}) {
        facts.append({button, "QPushButton", "text", QString()});
        facts.append({button, "QPushButton", "styleSheet", whiteButton});
        facts.append({button, "QPushButton", "sizePolicy", policy(E, F, 2)});
    }
    // The numbering of the areas and pages crosses over: scrollArea_2 lies on the first page, tab,
    // and scrollArea on the second, tab_2. The two parent facts after the loop hold this down,
    // which is why they are not part of it.
    for (const char* area : {"scrollArea_2", "scrollArea"}) {
        facts.append({area, "QScrollArea", "frameShape", QStringLiteral("NoFrame")});
        facts.append({area, "QScrollArea", "horizontalScrollBarPolicy",
                      QStringLiteral("ScrollBarAlwaysOff")});
        facts.append({area, "QScrollArea", "widgetResizable", true});
    }
    facts.append({"scrollArea_2", "QScrollArea", "parent", QStringLiteral("tab")});
    facts.append({"scrollArea", "QScrollArea", "parent", QStringLiteral("tab_2")});
    FormHarness::addFacts(facts);
}

void TestReportDocForms::docFacts()
{
    QCOMPARE(FormHarness::verifyFact(form(docType)), QString());
}

// A row names a type, then a layout or the widget that carries one, then the measure and its
// value. Grids are measured by vspacing and box layouts by a single spacing.
void TestReportDocForms::layoutRows() const
{
    using FileForms::layoutRow;
    layoutRow(reportType, "gridLayout", "vspacing", 3);
    layoutRow(reportType, "widget", "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        layoutRow(reportType, "widget", side, 0);
    // The three items are label_3, pbOpenOutputFile and pbDownload, whose parent
    // reportFacts_data() expects to be this same widget. Adding a button there means changing this
    // count as well.
    layoutRow(reportType, "widget", "count", 3);

    layoutRow(docType, "verticalLayout_2", "spacing", 6);
    for (const char* side : {"left", "top", "right", "bottom"})
        layoutRow(docType, "verticalLayout_2", side, 0);
    layoutRow(docType, "verticalLayout_2", "count", 1);
    layoutRow(docType, "gridLayout", "vspacing", 3);
    layoutRow(docType, "verticalLayout_4", "spacing", 6);
    layoutRow(docType, "verticalLayout_4", "count", 3);
    layoutRow(docType, "groupBox", "spacing", 3);
    // Two check boxes in groupBox, and a label with its combo box in groupBox_2. A spacer added to
    // either layout would raise its count too, since layouts count spacers as items.
    layoutRow(docType, "groupBox", "count", 2);
    layoutRow(docType, "groupBox_2", "count", 2);
}

// A cell reads row, column, row span, column span. For example "0,1,1,2" puts cbTemplate in row 0
// from column 1 over two columns, so it ends flush with pbOutput, which sits in column 2 of the
// next row.
void TestReportDocForms::cellRows() const
{
    using FileForms::cellRow;
    cellRow(reportType, "label_2", "0,0,1,1");
    cellRow(reportType, "cbTemplate", "0,1,1,2");
    cellRow(reportType, "label", "1,0,1,1");
    cellRow(reportType, "leOutput", "1,1,1,1");
    cellRow(reportType, "pbOutput", "1,2,1,1");
    cellRow(reportType, "widget", "2,0,1,3");
    cellRow(reportType, "tableView", "3,0,1,3");
    cellRow(docType, "label", "0,0,1,1");
    cellRow(docType, "pbInputFile", "0,1,1,1");
    cellRow(docType, "label_2", "1,0,1,1");
    cellRow(docType, "pbOutputFile", "1,1,1,1");
    cellRow(docType, "label_3", "2,0,1,1");
    cellRow(docType, "pbMarkers", "2,1,1,1");
    cellRow(docType, "label_4", "3,0,1,1");
    cellRow(docType, "pbMarkersImg", "3,1,1,1");
    // Spans both columns of the grid in row 4. The spacer that docSpacer() looks for follows in
    // row 5, so a row inserted above moves both.
    cellRow(docType, "pbOpenCleaner", "4,0,1,2");
}

void TestReportDocForms::docSpacer()
{
    QWidget* doc = form(docType);
    // Row 5 lies just below pbOpenCleaner in row 4. The spacer there takes up spare height, so the
    // rows above stay together at the top.
    QCOMPARE(FormHarness::gridItemAt(doc, "gridLayout", 5, 0), QStringLiteral("spacer"));
    // The report table takes the height left by the rows above it.
    QWidget* report = form(reportType);
    auto* table = report->findChild<QTableView*>("tableView");
    // QVERIFY leaves the function when it fails, so the next line cannot use a null table.
    QVERIFY(table);
    QCOMPARE(table->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
}

void TestReportDocForms::noToolTipsAllEnabledVisible_data()
{
    addPanelRows();
}

void TestReportDocForms::noToolTipsAllEnabledVisible()
{
    QFETCH(QString, type);
    // Builds a panel of its own because the test shows it and turns its pages. The panel is held
    // by a smart pointer in built, which therefore has to outlive the loop.
    FormHarness::Built built = FormHarness::build(type);
    QVERIFY(built.form);
    // isVisible() is false for a child as long as its window is not shown, so the checks below
    // depend on this call.
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    auto* tabs = built.form->findChild<QTabWidget*>();
    // A tab widget hides the pages that are not current, so each page is brought to the front and
    // checked in turn. The Word form takes two passes, for tab and tab_2; the report form has no
    // tab widget and takes one pass with tabs null.
    for (int page = 0; page < (tabs ? tabs->count() : 1); ++page) {
        if (tabs)
            tabs->setCurrentIndex(page);
        for (QWidget* w : built.form->findChildren<QWidget*>()) {
            // Leaves out helper widgets that Qt creates inside its own controls, which have no
            // name or one starting with qt_, such as the viewport of a scroll area.
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // Skips what is not on the current page. Pages themselves have an index of 0 or more
            // and stay in; the tab widget is neither a page nor inside one, so it is skipped.
            if (tabs && tabs->indexOf(w) < 0 && !tabs->currentWidget()->isAncestorOf(w))
                continue;
            QVERIFY2(w->toolTip().isEmpty(), qPrintable(w->objectName()));
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
            // A page that is not current is hidden at this point, so pages are excused from the
            // visibility check but not from the two before it.
            QVERIFY2(w->isVisible() || (tabs && tabs->indexOf(w) >= 0),
                     qPrintable(w->objectName()));
        }
    }
}

void TestReportDocForms::templateTakesTypedText()
{
    FormHarness::Built built = FormHarness::build(reportType);
    auto* combo = built.form->findChild<QComboBox*>("cbTemplate");
    QVERIFY(combo);
    // With no entries to pick or complete from, the text compared below can only come from the key
    // strokes.
    QCOMPARE(combo->count(), 0);
    QTest::keyClicks(combo, "charts.xlsx");
    QCOMPARE(combo->currentText(), QStringLiteral("charts.xlsx"));
}

void TestReportDocForms::retranslateKeepsEntries()
{
    // The same UiForm object has to serve setupUi() and retranslateUi(), because generated code
    // keeps pointers to the widgets it created and the second call writes through them.
    FileForms::UiForm report = uiFor(reportForm);
    QWidget reportWidget;
    report.setupUi(&reportWidget);
    auto* combo = reportWidget.findChild<QComboBox*>("cbTemplate");
    auto* output = reportWidget.findChild<QLineEdit*>("leOutput");
    QVERIFY(combo && output);
    QTest::keyClicks(combo, "template.pptx");
    // The blank inside the name shows that the text comes back unaltered.
    QTest::keyClicks(output, "out put.pptx");
    // Sets the translatable texts again, as after a change of language. What the user has typed is
    // not one of them and must survive.
    report.retranslateUi(&reportWidget);
    QCOMPARE(combo->currentText(), QStringLiteral("template.pptx"));
    QCOMPARE(output->text(), QStringLiteral("out put.pptx"));

    FileForms::UiForm doc = uiFor(docForm);
    QWidget docWidget;
    doc.setupUi(&docWidget);
    auto* replace = docWidget.findChild<QCheckBox*>("cbReplaceLF");
    QVERIFY(replace);
    QTest::mouseClick(replace, Qt::LeftButton);
    QVERIFY(replace->isChecked());
    doc.retranslateUi(&docWidget);
    QVERIFY(replace->isChecked());
    // The neighbouring box was not clicked, so it shows that neither the click nor the new texts
    // ticked it.
    QVERIFY(!docWidget.findChild<QCheckBox*>("cbProcessCR")->isChecked());
}

void TestReportDocForms::buttonsChangeNothing_data()
{
    // The column names and types must match the QFETCH lines in buttonsChangeNothing(), which look
    // them up by name at run time.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("report") << reportType
                            << QStringList{"pbOutput", "pbOpenOutputFile", "pbDownload"};
    // The two check boxes toggle only themselves.
    QTest::newRow("doc") << docType << QStringList{"pbInputFile",  "pbOutputFile",  "pbMarkers",
                                                   "pbMarkersImg", "pbOpenCleaner", "cbReplaceLF",
                                                   "cbProcessCR"};
}

void TestReportDocForms::buttonsChangeNothing()
{
    QFETCH(QString, type);
    QFETCH(QStringList, buttons);
    // The table stays without a model, too.
    FORM_VERIFY(FormHarness::checkClicksChangeNothing(type, buttons));
}

void TestReportDocForms::spacerRows() const
{
    // A spacer reads width x height, then horizontal/vertical policy. "20x18 Minimum/Expanding"
    // therefore grows downwards only.
    FileForms::spacerRow(docType, "scrollAreaWidgetContents_2", {"20x18 Minimum/Expanding"});
    FileForms::spacerRow(docType, "scrollAreaWidgetContents", {"20x40 Minimum/Expanding"});
    // The empty list states that the report form has no spacer. Its table expands vertically
    // instead, as docSpacer() checks.
    FileForms::spacerRow(reportType, reportForm, {});
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp rather than in a header.
QTEST_MAIN(TestReportDocForms)
#include "tst_reportdocforms.moc"

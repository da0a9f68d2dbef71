// The Word template writer form.
#include "formtest.h"
#include "ui_interface_actionwritedoc.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QCheckBox>
#include <QTest>

using namespace FormHarness;

namespace {

// Holds one form against tables of expected values. The overrides facts() and cases() hand their
// tables to FormTest, while each slot ending in _data fills the rows that its partner slot then
// checks on form(), one run per row. docType labels the rows and registers the form, so both sides
// must use the same constant. The last test builds its own copy, so its click does not touch
// form().
const QString docType = QStringLiteral("writeDoc_teaser");
const QString docForm = QStringLiteral("Interface_ActionWriteDoc");
const QString whiteButton = QStringLiteral("QPushButton  { background-color: #FFFFFF; }");
// Listed in combo box order: entry 0, the external link, is the one that facts() expects to be
// selected at the start.
const QStringList imageModes = {QStringLiteral("..as a link to an external file."),
                                QStringLiteral("..inside the .docx or .pptx file.")};

} // namespace

class TestWriteDoc : public FormTest {
    Q_OBJECT

public:
    // The constructor reads docType and docForm, which is fine because file-level constants are
    // initialised before main() creates the test object.
    TestWriteDoc()
        : FormTest({underTest<Ui::Interface_ActionWriteDoc>(docType, docForm, QSize(653, 245))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        // The names are object names from the form, so renaming a widget there means changing it
        // here too.
        FormCases c;
        // The two check boxes toggle only themselves.
        c.inertButtons = QStringList{"pbInputFile",   "pbOutputFile", "pbMarkers",  "pbMarkersImg",
                                     "pbOpenCleaner", "cbReplaceLF",  "cbProcessCR"};
        return c;
    }

private slots:
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(form())); }
    void gridCells_data();
    void gridCells() { FORM_VERIFY(verifyCell(form())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(form())); }
    // Row 5 is the first row below the widgets, which fill rows 0 to 4 in gridCells_data().
    void spacer() { QCOMPARE(gridItemAt(form(), "gridLayout", 5, 0), QStringLiteral("spacer")); }
    void noToolTipsAllEnabledVisible() { FORM_VERIFY(checkShownWidgetsPlain(docType)); }
    void retranslateKeepsEntries();
};

QVector<Fact> TestWriteDoc::facts(const QString&) const
{
    const QSizePolicy::Policy E = QSizePolicy::Expanding;
    const QSizePolicy::Policy F = QSizePolicy::Fixed;
    // Each row gives object name, class, property and expected value. A widget appears once per
    // property, so a new check is a new row.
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
        {"cmbImgMode", "QComboBox", "items", imageModes},
        {"cmbImgMode", "QComboBox", "currentIndex", 0},
        {"cmbImgMode", "QComboBox", "editable", false},
        {"cmbImgMode", "QComboBox", "parent", QStringLiteral("groupBox_2")},
    };
    // The four buttons share three facts each, which adds twelve rows. An empty text is expected,
    // so a caption on one of them fails the test.
    for (const char* button : {"pbInputFile", "pbOutputFile", "pbMarkers", "pbMarkersImg"}) {
        facts.append({button, "QPushButton", "text", QString()});
        facts.append({button, "QPushButton", "styleSheet", whiteButton});
        facts.append({button, "QPushButton", "sizePolicy", policy(E, F, 2)});
    }
    // The numbering is crossed: scrollArea_2 goes with the first page, tab, and scrollArea with
    // the second, tab_2.
    facts += SharedFacts::scrollArea("scrollArea_2", "tab", true);
    facts += SharedFacts::scrollArea("scrollArea", "tab_2", true);
    return facts;
}

void TestWriteDoc::layouts_data()
{
    // Qt Test needs the columns before the first row is added, so this call has to stay first.
    addLayoutSettingColumns();
    addLayoutSetting(docType, "verticalLayout_2", "spacing", 6);
    // Adds four rows, one per side, each expecting a margin of 0.
    for (const char* side : {"left", "top", "right", "bottom"})
        addLayoutSetting(docType, "verticalLayout_2", side, 0);
    addLayoutSetting(docType, "verticalLayout_2", "count", 1);
    addLayoutSetting(docType, "gridLayout", "vspacing", 3);
    addLayoutSetting(docType, "verticalLayout_4", "spacing", 6);
    addLayoutSetting(docType, "verticalLayout_4", "count", 3);
    addLayoutSetting(docType, "groupBox", "spacing", 3);
    // The two counts agree with facts(), where two check boxes have groupBox as parent, and
    // label_5 and cmbImgMode have groupBox_2.
    addLayoutSetting(docType, "groupBox", "count", 2);
    addLayoutSetting(docType, "groupBox_2", "count", 2);
}

void TestWriteDoc::gridCells_data()
{
    addCellColumns();
    addCell(docType, "label", "0,0,1,1");
    addCell(docType, "pbInputFile", "0,1,1,1");
    addCell(docType, "label_2", "1,0,1,1");
    addCell(docType, "pbOutputFile", "1,1,1,1");
    addCell(docType, "label_3", "2,0,1,1");
    addCell(docType, "pbMarkers", "2,1,1,1");
    addCell(docType, "label_4", "3,0,1,1");
    addCell(docType, "pbMarkersImg", "3,1,1,1");
    // Cells read row, column, row span, column span. This button starts at row 4, column 0 and
    // covers both columns, unlike the label and button pairs above it.
    addCell(docType, "pbOpenCleaner", "4,0,1,2");
}

void TestWriteDoc::spacerSizes_data()
{
    addSpacerColumns();
    addSpacers(docType, "scrollAreaWidgetContents_2", {"20x18 Minimum/Expanding"});
    addSpacers(docType, "scrollAreaWidgetContents", {"20x40 Minimum/Expanding"});
}

void TestWriteDoc::retranslateKeepsEntries()
{
    // A local copy, destroyed when the test returns, which gives direct access to the Ui members.
    Direct<Ui::Interface_ActionWriteDoc> doc;
    // The box starts unchecked, so a single click must turn it on; the check before
    // retranslateUi() proves that there is a state to lose.
    QTest::mouseClick(doc.ui.cbReplaceLF, Qt::LeftButton);
    QVERIFY(doc.ui.cbReplaceLF->isChecked());
    doc.ui.retranslateUi(&doc.widget);
    QVERIFY(doc.ui.cbReplaceLF->isChecked());
    // The second box was never clicked, so it must still be off after both the click and the new
    // translation.
    QVERIFY(!doc.ui.cbProcessCR->isChecked());
}

// Supplies main() for this test program. The moc include has to follow because the Q_OBJECT class
// is declared in a .cpp file.
QTEST_MAIN(TestWriteDoc)
#include "tst_writedoc.moc"

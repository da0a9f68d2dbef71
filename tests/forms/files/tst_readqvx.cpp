// The QVX reader form.
#include "formtest.h"
#include "ui_interface_actionreadqvx.h"

#include <actionitem.h>
#include <updateclasswidget.h>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace FormHarness;

namespace {

// Checks the QVX reader form: its property values, layouts, spacers, notices and link. Slots
// ending in _data fill tables whose rows Qt Test feeds to the slot of the same name, and the
// harness's verify functions do the comparing. Checks that just read the form reach it through
// qvx(). The tests that click the link or record translations build a panel of their own. The
// constants hold texts that several checks share, so the expected wording stands in one place.
const QString qvxType = QStringLiteral("readQVX_teaser");
const QString qvxForm = QStringLiteral("Interface_ActionReadQVX");
// The markup is kept apart from the wording because betaNoticeIsBlue() needs both: the two joined
// for the raw label text, the wording alone for the rendered text.
const QString betaStart = QStringLiteral("<html><font color=\"#0000FF\">");
const QString betaText = QStringLiteral("This is a \"Beta Version\": Please report any error to ");
// Rich text treats a newline in the source as ordinary white space, so the three <br> tags alone
// break lines and the note renders as four.
const QString converterNote = QStringLiteral(
    "<html>\nBrivanto uses the \"Velquist.exe\" tool to convert .qvx files to .qvd <br>\nfiles "
    "(because Brivanto can only read .qvx files). You can download<br>\n\"Velquist.exe\" <a "
    "href=\"#\">here</a>. For this executable to work you need a <br> local installation of Qlik.");
// The order matters: the list is compared with the combo box items as a whole, and index 0, "Do
// nothing", is the expected default.
const QStringList conversions = {
    QStringLiteral("Do nothing"),
    QStringLiteral("If the QVX file is missing, run Velquist"),
    QStringLiteral("Always run Velquist before reading the QVX file"),
};

} // namespace

class TestReadQvx : public FormTest {
    Q_OBJECT

public:
    TestReadQvx()
        : FormTest({underTest<Ui::Interface_ActionReadQVX>(qvxType, qvxForm, QSize(744, 434))})
    {
    }

protected:
    QVector<Fact> facts(const QString&) const override;

    FormCases cases(const QString&) const override
    {
        // Names both Browse buttons of the form, the one for the data file and the one for the
        // converter.
        FormCases c;
        c.inertButtons = QStringList{"pbBrowse", "pbBrowseConvertor"};
        return c;
    }

private slots:
    void layouts_data();
    void layouts() { FORM_VERIFY(verifyLayoutSetting(qvx())); }
    void gridCells_data();
    void gridCells() { FORM_VERIFY(verifyCell(qvx())); }
    void spacerSizes_data();
    void spacerSizes() { FORM_VERIFY(verifySpacers(qvx())); }
    void fileNameRow();

    void betaNoticeIsBlue();
    void bufferSizeRange_data();
    void bufferSizeRange();
    void converterNoteHasFourLinesAndOneLink();
    void linkActivationChangesNothing();
    void missingTranslationShowsSource();

private:
    QWidget* qvx() const { return form(qvxType); }
};

// The shared rows cover the buffer size controls; the rows added here cover the rest. Misspelt
// texts such as "Convertion" are expected exactly as the form shows them, so correcting one means
// changing the form and this table together.
QVector<Fact> TestReadQvx::facts(const QString&) const
{
    return SharedFacts::bufferSizeRow() +
           QVector<Fact>{
               {qvxForm, "QWidget", "windowTitle", qvxForm},
               {"tabWidget", "QTabWidget", "tabs",
                QStringList{QStringLiteral("Standard Parameters"),
                            QStringLiteral("Advanced Parameters")}},
               {"tabWidget", "QTabWidget", "pages",
                QStringList{QStringLiteral("tab"), QStringLiteral("tab_2")}},
               {"tabWidget", "QTabWidget", "currentIndex", 0},
               {"scrollArea", "QScrollArea", "parent", QStringLiteral("tab")},
               {"scrollArea", "QScrollArea", "frameShape", QStringLiteral("NoFrame")},
               {"scrollArea", "QScrollArea", "horizontalScrollBarPolicy",
                QStringLiteral("ScrollBarAlwaysOff")},
               {"scrollArea", "QScrollArea", "widgetResizable", true},
               {"label_4", "QLabel", "parent", QStringLiteral("scrollAreaWidgetContents")},
               // No colon after "Filename".
               {"label", "QLabel", "text", QStringLiteral("Filename")},
               {"leFilename", "QLineEdit", "text", QString()},
               {"pbBrowse", "QPushButton", "text", QStringLiteral("Browse")},
               {"pbBrowse", "QPushButton", "maximumWidth", 100},
               {"label_2", "QLabel", "text", QStringLiteral("Convertion from QVD:")},
               {"cmbConvertion", "QComboBox", "items", conversions},
               {"cmbConvertion", "QComboBox", "currentIndex", 0},
               {"cmbConvertion", "QComboBox", "editable", false},
               // Ends with a colon and a quotation mark.
               {"label_3", "QLabel", "text", QStringLiteral("File Path to \"Velquist.exe\":\"")},
               {"label_3", "QLabel", "parent", QStringLiteral("tab_2")},
               {"leConvertor", "QLineEdit", "text", QString()},
               {"leConvertor", "QLineEdit", "parent", QStringLiteral("tab_2")},
               {"pbBrowseConvertor", "QPushButton", "text", QStringLiteral("Browse")},
               {"pbBrowseConvertor", "QPushButton", "maximumWidth", QWIDGETSIZE_MAX},
               {"labelDownload", "QLabel", "text", converterNote},
               {"labelDownload", "QLabel", "openExternalLinks", false},
           };
}

// Yields 18 rows: six for each of the two outer holders (spacing, four margins, count) and three
// for each of the two grids.
void TestReadQvx::layouts_data()
{
    addLayoutSettingColumns();
    // Each holder's layout contains exactly one item and has no margins.
    for (const char* holder : {"Interface_ActionReadQVX", "tab"}) {
        addLayoutSetting(qvxType, holder, "spacing", 6);
        for (const char* side : {"left", "top", "right", "bottom"})
            addLayoutSetting(qvxType, holder, side, 0);
        addLayoutSetting(qvxType, holder, "count", 1);
    }
    // Both grids are pushed 5 pixels down from the top and have no margin at the bottom.
    for (const char* grid : {"scrollAreaWidgetContents", "tab_2"}) {
        addLayoutSetting(qvxType, grid, "vspacing", 3);
        addLayoutSetting(qvxType, grid, "top", 5);
        addLayoutSetting(qvxType, grid, "bottom", 0);
    }
}

// The file name controls sit in a horizontal layout nested in the grid, not in grid cells of their
// own. That is why they have no rows in gridCells_data() and are checked here by their order
// inside the nested layout.
void TestReadQvx::fileNameRow()
{
    // The cast gives null if the layout is of another kind, which the next check turns into a test
    // failure.
    auto* grid = qobject_cast<QGridLayout*>(
        qvx()->findChild<QWidget*>("scrollAreaWidgetContents")->layout());
    QVERIFY(grid);
    QLayoutItem* item = grid->itemAtPosition(1, 0);
    QVERIFY(item && item->layout());
    auto* row = qobject_cast<QHBoxLayout*>(item->layout());
    QVERIFY(row);
    QCOMPARE(row->spacing(), 6);
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QStringLiteral("label"));
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("leFilename"));
    QCOMPARE(row->itemAt(2)->widget()->objectName(), QStringLiteral("pbBrowse"));
    // getItemPosition() takes an index, but itemAtPosition() returned a pointer, so the loop
    // searches for the index. If nothing matched, the span would stay 0 and the comparison would
    // fail.
    int r = 0, c = 0, rs = 0, cs = 0;
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i) == item)
            grid->getItemPosition(i, &r, &c, &rs, &cs);
    }
    // Four columns is also the span of the notice label in row 0, cell "0,0,1,4".
    QCOMPARE(cs, 4);
}

// The rows describe two separate grids. The first six belong to the scroll area's contents and the
// last four to "tab_2", which is why "0,0" and "1,0" positions can start again there. Row 1 of the
// first grid holds the nested layout checked by fileNameRow().
void TestReadQvx::gridCells_data()
{
    addCellColumns();
    addCell(qvxType, "label_4", "0,0,1,4");
    addCell(qvxType, "label_5", "2,0,1,1");
    addCell(qvxType, "sbBufferSize", "2,1,1,1");
    addCell(qvxType, "label_6", "2,2,1,1");
    addCell(qvxType, "label_2", "3,0,1,1");
    addCell(qvxType, "cmbConvertion", "3,1,1,3");
    addCell(qvxType, "label_3", "0,0,1,1");
    addCell(qvxType, "leConvertor", "0,1,1,1");
    addCell(qvxType, "pbBrowseConvertor", "0,2,1,1");
    addCell(qvxType, "labelDownload", "1,0,1,3");
}

// Checks the notice twice: as raw markup, then as rendered by a text document.
void TestReadQvx::betaNoticeIsBlue()
{
    auto* label = qvx()->findChild<QLabel*>("label_4");
    QVERIFY(label);
    const QString text = label->text();
    QVERIFY(text.startsWith(betaStart + betaText));
    // A contact address follows the notice.
    const QString address = text.mid(betaStart.size() + betaText.size());
    // The address is taken from the label itself, so this test doesn't fix its value but merely
    // requires an @ sign.
    QVERIFY(address.contains(QLatin1Char('@')));
    // A QLabel left on automatic format shows markup as rich text when this function recognises
    // it; otherwise the tags would appear literally.
    QVERIFY(Qt::mightBeRichText(text));

    QTextDocument doc;
    doc.setHtml(text);
    // This is the first run of equally formatted text in the first paragraph. Its colour has to
    // match #0000FF, which is 0, 0, 255.
    const QTextCharFormat format = doc.begin().begin().fragment().charFormat();
    QCOMPARE(format.foreground().color(), QColor(0, 0, 255));
    // The rendered text must be the wording plus the remainder of the raw string, so any tag after
    // the opening ones would make the two differ.
    QCOMPARE(doc.toPlainText(), betaText + address);
}

void TestReadQvx::bufferSizeRange_data()
{
    addBufferSizeColumns();
    addBufferSizeRows(qvxType);
}

void TestReadQvx::bufferSizeRange()
{
    FORM_VERIFY(verifyBufferSizeRow());
}

void TestReadQvx::converterNoteHasFourLinesAndOneLink()
{
    auto* label = qvx()->findChild<QLabel*>("labelDownload");
    QVERIFY(label);
    QTextDocument doc;
    doc.setHtml(label->text());
    // A <br> becomes a line separator inside the paragraph, and toPlainText() turns it into a
    // newline, so splitting gives the lines as the user sees them.
    const QStringList lines = doc.toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(2).contains(QLatin1String("here")));
    // The source has a space after the last <br>; trimming keeps the comparison independent of how
    // it is rendered.
    QCOMPARE(lines.at(3).trimmed(), QStringLiteral("local installation of Qlik."));

    // Walks through every text fragment of every block and notes each link as target=text.
    // Comparing the whole list with the single entry "#=here" also rules out a second link.
    QStringList anchors;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isAnchor())
                anchors.append(f.anchorHref() + QLatin1Char('=') + it.fragment().text());
        }
    }
    QCOMPARE(anchors, QStringList{QStringLiteral("#=here")});
}

// Clicks the link with the mouse and requires that the signal fires while the form's description
// stays the same.
void TestReadQvx::linkActivationChangesNothing()
{
    FormHarness::Built built = FormHarness::build(qvxType);
    auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
    auto* label = built.form->findChild<QLabel*>("labelDownload");
    QVERIFY(tabs && label);
    built.panel->resize(744, 434);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // The label lies on the second page and can't receive clicks until that page is showing.
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(label->isVisible());

    FormHarness::Description everyWidget;
    everyWidget.layoutTree = false;
    // Taken after the tab switch, so that the change of page doesn't count as a difference.
    const QStringList before = FormHarness::describe(built.form, everyWidget);
    QSignalSpy activated(label, &QLabel::linkActivated);
    // Click across the label until the mouse hits the link.
    for (int y = 2; y < label->height() && activated.isEmpty(); y += 4) {
        // Both loops stop once the spy has recorded a signal, so the link is activated once even
        // though the 4 pixel grid has many more points on it.
        for (int x = 2; x < label->width() && activated.isEmpty(); x += 4)
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.first().first().toString(), QStringLiteral("#"));
    // Activating the link must neither switch tabs nor alter any described widget.
    QCOMPARE(FormHarness::describe(built.form, everyWidget), before);
}

void TestReadQvx::missingTranslationShowsSource()
{
    // The recorder translates nothing, like a catalogue without these texts.
    FormHarness::ContextRecorder recorder;
    FormHarness::Built built = FormHarness::build(qvxType);
    QVERIFY(built.form);
    // checkFact() returns an empty string when the fact holds, hence the comparison with
    // QString().
    QCOMPARE(FormHarness::checkFact(
                 built.form, {"label_2", "QLabel", "text", QStringLiteral("Convertion from QVD:")}),
             QString());
    QCOMPARE(
        FormHarness::checkFact(built.form, {"cmbConvertion", "QComboBox", "items", conversions}),
        QString());
    // Confirms that the form's texts were looked up under the form's own name while the recorder
    // was active.
    QVERIFY(recorder.contexts().contains(qvxForm));
}

// Each entry gives width by height, then the horizontal and vertical policy. "20x224
// Minimum/Expanding" takes up spare height and so keeps the rows at the top.
void TestReadQvx::spacerSizes_data()
{
    addSpacerColumns();
    addSpacers(qvxType, "scrollAreaWidgetContents",
               {"179x20 Expanding/Minimum", "20x224 Minimum/Expanding"});
    addSpacers(qvxType, "tab_2", {"20x256 Minimum/Expanding"});
}

QTEST_MAIN(TestReadQvx)
#include "tst_readqvx.moc"

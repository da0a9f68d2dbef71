// The QVX reader form.
#include "formchecks.h"
#include "formharness.h"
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

using FormHarness::Fact;

namespace {

// Starts with a small "r", unlike the CODA and dBase type names; keep the spelling, since the
// panel is built by this string.
const QString qvxType = QStringLiteral("readQVX_teaser");
const QString qvxForm = QStringLiteral("Interface_ActionReadQVX");
// Kept apart from betaText because the label's raw text begins with both, while the rendered text
// has lost the tags and begins with betaText.
const QString betaStart = QStringLiteral("<html><font color=\"#0000FF\">");
const QString betaText = QStringLiteral("This is a \"Beta Version\": Please report any error to ");
// Holds line breaks of two kinds. A "\n" is mere white space in HTML, so only the three <br> tags
// split the note when it is shown, which gives four lines.
const QString converterNote = QStringLiteral(
    "<html>\nBrivanto uses the \"Velquist.exe\" tool to convert .qvx files to .qvd <br>\nfiles "
    "(because Brivanto can only read .qvx files). You can download<br>\n\"Velquist.exe\" <a "
    "href=\"#\">here</a>. For this executable to work you need a <br> local installation of Qlik.");
// The first entry must stay first: set-up and further translations have to leave "Do nothing" as
// the current choice.
const QStringList conversions = {
    QStringLiteral("Do nothing"),
    QStringLiteral("If the QVX file is missing, run Velquist"),
    QStringLiteral("Always run Velquist before reading the QVX file"),
};

} // namespace

// Stands on QObject directly and not on the FormTest fixture, so it declares its own columns and
// rows. Tests that only read use m_qvx; those that type, click, show a window or need a recorder
// in place build a panel for themselves. That keeps the result of one test independent of the
// order in which others ran.
class TestQvxReaderForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void panel();
    void setupAndTranslation();
    void facts_data();
    void facts();
    void layouts_data();
    void layouts();
    void fileNameRow();
    void gridCells_data();
    void gridCells();
    void spacerSizes_data();
    void spacerSizes();

    void betaNoticeIsBlue();
    void bufferSizeRange_data();
    void bufferSizeRange();
    void converterNoteHasFourLinesAndOneLink();
    void linkActivationChangesNothing();
    void buttonsChangeNothing();
    void missingTranslationShowsSource();

private:
    // Set once in initTestCase() and only read afterwards; a test that changes widget state must
    // not use it.
    FormHarness::Built m_qvx;
};

// A failure here makes Qt Test skip the remaining slots, so they may use m_qvx.form without
// testing it for null.
void TestQvxReaderForm::initTestCase()
{
    QVERIFY(FormHarness::plugin());
    m_qvx = FormHarness::build(qvxType);
    QVERIFY(m_qvx.form);
}

void TestQvxReaderForm::panel()
{
    QCOMPARE(FormChecks::checkPanel(qvxType, qvxForm), QString());
    // Equality with a list of one name means that the form looks up its texts in its own context
    // and in no other.
    QCOMPARE(FormChecks::contextsWhileBuilding(qvxType), QStringList{qvxForm});
    QCOMPARE(FormHarness::checkCombosAtFirstItem(m_qvx.form), QString());
}

// Uses a bare widget, so the size of 744 x 434 comes from setupUi() and not from a panel's layout.
void TestQvxReaderForm::setupAndTranslation()
{
    FormChecks::UiForm ui = FormChecks::uiForm<Ui::Interface_ActionReadQVX>();
    QWidget w;
    ui.setupUi(&w);
    QCOMPARE(w.objectName(), qvxForm);
    QCOMPARE(w.windowTitle(), qvxForm);
    QCOMPARE(w.size(), QSize(744, 434));

    // The snapshot is taken after the translation that setupUi() performs itself. As a map it is
    // compared whole, so an entry that appears, disappears or changes its value in the next two
    // runs fails the test.
    const QMap<QString, QString> afterSetup = FormChecks::snapshot(&w);
    ui.retranslateUi(&w);
    ui.retranslateUi(&w);
    QCOMPARE(FormChecks::snapshot(&w), afterSetup);
    // Comparing with the full list catches doubled entries: three conversions added three times
    // would give nine items.
    QCOMPARE(FormHarness::checkFact(&w, {"cmbConvertion", "QComboBox", "items", conversions}),
             QString());
    QCOMPARE(FormHarness::checkFact(
                 &w, {"cmbConvertion", "QComboBox", "currentText", QStringLiteral("Do nothing")}),
             QString());
}

void TestQvxReaderForm::facts_data()
{
    FormHarness::addFactColumns();
    // "tabs" lists the titles and "pages" the page widgets in the same order, so "Advanced
    // Parameters" belongs to tab_2. QWIDGETSIZE_MAX is Qt's default maximum, meaning that
    // pbBrowseConvertor has no width limit while pbBrowse stops at 100. With openExternalLinks
    // off, a click on the link merely emits linkActivated, which linkActivationChangesNothing()
    // depends on.
    FormHarness::addFacts({
        {qvxForm, "QWidget", "windowTitle", qvxForm},
        {"tabWidget", "QTabWidget", "tabs",
         QStringList{QStringLiteral("Standard Parameters"), QStringLiteral("Advanced Parameters")}},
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
        {"label_5", "QLabel", "text", QStringLiteral("Minimum Input Buffer Size:")},
        {"sbBufferSize", "QSpinBox", "minimumWidth", 60},
        {"sbBufferSize", "QSpinBox", "minimum", 1},
        {"sbBufferSize", "QSpinBox", "maximum", 999},
        {"sbBufferSize", "QSpinBox", "value", 1},
        {"sbBufferSize", "QSpinBox", "suffix", QString()},
        {"label_6", "QLabel", "text", QStringLiteral("MB")},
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
    });
}

void TestQvxReaderForm::facts()
{
    QCOMPARE(FormHarness::verifyFact(m_qvx.form), QString());
}

// The two box layouts give six rows apiece and the two grids three, 18 in total. Tags such as
// "tab.spacing" tell them apart.
void TestQvxReaderForm::layouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("expected");
    auto row = [](const char* layout, const char* setting, int expected) {
        QTest::addRow("%s.%s", layout, setting)
            << QString::fromLatin1(layout) << QString::fromLatin1(setting) << expected;
    };
    for (const char* holder : {"Interface_ActionReadQVX", "tab"}) {
        row(holder, "spacing", 6);
        for (const char* side : {"left", "top", "right", "bottom"})
            row(holder, side, 0);
        // The single item in "tab" is the scroll area, whose parent is checked among the facts.
        row(holder, "count", 1);
    }
    // Both pages use the same grid settings, with a gap of 5 above the first row. The left and
    // right margins are not checked.
    for (const char* grid : {"scrollAreaWidgetContents", "tab_2"}) {
        row(grid, "vspacing", 3);
        row(grid, "top", 5);
        row(grid, "bottom", 0);
    }
}

void TestQvxReaderForm::layouts()
{
    QFETCH(QString, layout);
    QFETCH(QString, setting);
    QFETCH(int, expected);
    // layoutValue() returns text, so the expected number is converted before the comparison: 6
    // becomes "6".
    QCOMPARE(FormChecks::layoutValue(m_qvx.form, layout, setting), QString::number(expected));
}

// Covers row 1 of the first page's grid, which the cell table skips because it holds a nested
// layout rather than a widget. The checks go from the grid to the item and then to the row, since
// each step needs the pointer found before it.
void TestQvxReaderForm::fileNameRow()
{
    auto* grid = qobject_cast<QGridLayout*>(
        m_qvx.form->findChild<QWidget*>("scrollAreaWidgetContents")->layout());
    QVERIFY(grid);
    QLayoutItem* item = grid->itemAtPosition(1, 0);
    QVERIFY(item && item->layout());
    auto* row = qobject_cast<QHBoxLayout*>(item->layout());
    QVERIFY(row);
    QCOMPARE(row->spacing(), 6);
    // The count is checked before the items are read, because itemAt() returns null past the end.
    QCOMPARE(row->count(), 3);
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QStringLiteral("label"));
    QCOMPARE(row->itemAt(1)->widget()->objectName(), QStringLiteral("leFilename"));
    QCOMPARE(row->itemAt(2)->widget()->objectName(), QStringLiteral("pbBrowse"));
    int r = 0, c = 0, rs = 0, cs = 0;
    // getItemPosition() takes an index and not an item, so the grid is searched for the item found
    // above. Had it not been found, cs would keep its 0 and the comparison with 4 would fail.
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i) == item)
            grid->getItemPosition(i, &r, &c, &rs, &cs);
    }
    QCOMPARE(cs, 4);
}

// Positions count within the grid that holds the widget. label_4 on the first page and label_3 on
// the second can therefore both start at 0,0. On the first page "0,0,1,4" spans four columns, and
// "3,1,1,3" fills columns 1 to 3 beside label_2.
void TestQvxReaderForm::gridCells_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("cell");
    QTest::newRow("label_4") << "label_4"
                             << "0,0,1,4";
    QTest::newRow("label_5") << "label_5"
                             << "2,0,1,1";
    QTest::newRow("sbBufferSize") << "sbBufferSize"
                                  << "2,1,1,1";
    QTest::newRow("label_6") << "label_6"
                             << "2,2,1,1";
    QTest::newRow("label_2") << "label_2"
                             << "3,0,1,1";
    QTest::newRow("cmbConvertion") << "cmbConvertion"
                                   << "3,1,1,3";
    QTest::newRow("label_3") << "label_3"
                             << "0,0,1,1";
    QTest::newRow("leConvertor") << "leConvertor"
                                 << "0,1,1,1";
    QTest::newRow("pbBrowseConvertor") << "pbBrowseConvertor"
                                       << "0,2,1,1";
    QTest::newRow("labelDownload") << "labelDownload"
                                   << "1,0,1,3";
}

void TestQvxReaderForm::gridCells()
{
    QFETCH(QString, name);
    QFETCH(QString, cell);
    QCOMPARE(FormChecks::gridCell(m_qvx.form, name), cell);
}

// Checks the notice twice, as raw text with its tags and as the document Qt makes of it, because
// the right tags alone do not prove the right colour.
void TestQvxReaderForm::betaNoticeIsBlue()
{
    auto* label = m_qvx.form->findChild<QLabel*>("label_4");
    QVERIFY(label);
    const QString text = label->text();
    QVERIFY(text.startsWith(betaStart + betaText));
    // A contact address follows the notice.
    const QString address = text.mid(betaStart.size() + betaText.size());
    QVERIFY(address.contains(QLatin1Char('@')));
    // A QLabel in its default text format uses this same test to choose between HTML and plain
    // text; if it failed, the tags would be shown as they are.
    QVERIFY(Qt::mightBeRichText(text));

    QTextDocument doc;
    doc.setHtml(text);
    // Takes the format of the first run of characters in the first paragraph, which is where the
    // font tag applies. The colour #0000FF is red 0, green 0 and blue 255.
    const QTextCharFormat format = doc.begin().begin().fragment().charFormat();
    QCOMPARE(format.foreground().color(), QColor(0, 0, 255));
    // address is cut from the raw text, so this holds only if no markup follows the opening tags.
    // A closing tag added to the label would remain in address but not in the plain text.
    QCOMPARE(doc.toPlainText(), betaText + address);
}

// The box accepts 1 to 999. "1000" stops at 100 because a fourth digit would exceed the maximum,
// "0" falls back to 1, and "7.5" loses its point and becomes 75.
void TestQvxReaderForm::bufferSizeRange_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::newRow("top") << "999" << 999;
    QTest::newRow("over") << "1000" << 100;
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("fraction") << "7.5" << 75;
}

void TestQvxReaderForm::bufferSizeRange()
{
    QFETCH(QString, typed);
    QFETCH(int, shown);
    // A new panel per row, since the box keeps what was typed and the next row must find the
    // starting value of 1.
    FormHarness::Built built = FormHarness::build(qvxType);
    auto* box = built.form->findChild<QSpinBox*>("sbBufferSize");
    QVERIFY(box);
    QCOMPARE(box->value(), 1);
    QCOMPARE(FormChecks::typeIntoSpinBox(box, typed), shown);
}

// Reads the note as rendered, so the breaks counted are those a user sees and not the ones in the
// source string.
void TestQvxReaderForm::converterNoteHasFourLinesAndOneLink()
{
    auto* label = m_qvx.form->findChild<QLabel*>("labelDownload");
    QVERIFY(label);
    QTextDocument doc;
    doc.setHtml(label->text());
    const QStringList lines = doc.toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(2).contains(QLatin1String("here")));
    // Trimmed because the source has blanks around its <br> tags, and whether one survives at the
    // edge of a line does not matter here.
    QCOMPARE(lines.at(3).trimmed(), QStringLiteral("local installation of Qlik."));

    // Walks through the paragraphs and, within them, the runs of equal format. A link is a run of
    // its own, stored as target, "=" and text, so the one link gives "#=here"; a second link or a
    // split one would lengthen the list.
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

void TestQvxReaderForm::linkActivationChangesNothing()
{
    FormHarness::Built built = FormHarness::build(qvxType);
    auto* tabs = built.form->findChild<QTabWidget*>("tabWidget");
    auto* label = built.form->findChild<QLabel*>("labelDownload");
    QVERIFY(tabs && label);
    built.panel->resize(744, 434);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    // The label lies on the second page and can be clicked only once that page is shown. The
    // switch comes before the snapshot, so it does not count as a change.
    tabs->setCurrentIndex(1);
    QTRY_VERIFY(label->isVisible());

    const QMap<QString, QString> before = FormChecks::snapshot(built.form);
    // The spy must be connected before the first click, and both loops stop as soon as it has
    // recorded a signal.
    QSignalSpy activated(label, &QLabel::linkActivated);
    // Click across the label until the mouse hits the link.
    for (int y = 2; y < label->height() && activated.isEmpty(); y += 4) {
        // Steps of 4 pixels are finer than a line of text is high, so the grid of clicks crosses
        // the link without the test knowing where the font places it.
        for (int x = 2; x < label->width() && activated.isEmpty(); x += 4)
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
    }
    // No signal at all means that the clicks missed the link, in which case the unchanged snapshot
    // below would prove nothing.
    QCOMPARE(activated.count(), 1);
    // The signal carries the link's target, here the "#" from the href.
    QCOMPARE(activated.first().first().toString(), QStringLiteral("#"));
    QCOMPARE(FormChecks::snapshot(built.form), before);
}

// Works on a panel of its own, shown and exposed before the clicks, so a change caused by a button
// cannot reach the tests that read m_qvx.
void TestQvxReaderForm::buttonsChangeNothing()
{
    FormHarness::Built built = FormHarness::build(qvxType);
    built.panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.panel.get()));
    QCOMPARE(FormChecks::clicksChangeNothing(built.form, {"pbBrowse", "pbBrowseConvertor"}),
             QString());
}

// When a translator has no text to offer, Qt falls back to the source string, so the label and the
// combo box must show exactly what the form was written with.
void TestQvxReaderForm::missingTranslationShowsSource()
{
    // The recorder translates nothing, like a catalogue without these texts.
    FormHarness::ContextRecorder recorder;
    FormHarness::Built built = FormHarness::build(qvxType);
    QVERIFY(built.form);
    QCOMPARE(FormHarness::checkFact(
                 built.form, {"label_2", "QLabel", "text", QStringLiteral("Convertion from QVD:")}),
             QString());
    QCOMPARE(
        FormHarness::checkFact(built.form, {"cmbConvertion", "QComboBox", "items", conversions}),
        QString());
    // Proves that the recorder was really asked. Without it the checks above could pass with no
    // lookup having gone through the recorder. contains() is used because contexts of Qt's own
    // classes may be recorded as well.
    QVERIFY(recorder.contexts().contains(qvxForm));
}

// The first page has a spacer in its buffer size row and one below its rows, the second page only
// one below. The descriptions end in "wide" or "tall", unlike the policy pairs in the CODA and
// dBase tests, so rows cannot be copied between them.
void TestQvxReaderForm::spacerSizes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QStringList>("spacers");
    QTest::newRow("scrollAreaWidgetContents")
        << qvxType << "scrollAreaWidgetContents" << QStringList{"179x20 wide", "20x224 tall"};
    QTest::newRow("tab_2") << qvxType << "tab_2" << QStringList{"20x256 tall"};
}

void TestQvxReaderForm::spacerSizes()
{
    QFETCH(QString, type);
    QFETCH(QString, holder);
    QFETCH(QStringList, spacers);
    // Compares the whole list, so an extra spacer or a different order fails as well as a wrong
    // size.
    QCOMPARE(FormChecks::spacers(m_qvx.form, holder), spacers);
}

// Creates the QApplication that the widgets need and runs the private slots. The moc output has to
// be included here because the test class is declared in this source file.
QTEST_MAIN(TestQvxReaderForm)
#include "tst_qvxreaderform.moc"

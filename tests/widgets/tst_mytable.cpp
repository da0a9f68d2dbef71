/*
 * Drives a MyTable with synthetic mouse and key events and checks what comes out: row order,
 * clipboard text, emitted signals, scroll position and links handed to the desktop. The event
 * tests build a fresh Fixture, in which a proxy sits between the item model and the table, so
 * sorting reorders the proxy while the source keeps its order. Opened links reach one shared
 * LinkCatcher that initTestCase registers for a list of schemes, so the tests that look at it
 * clear it first. initTestCase also moves the process into a temporary folder, against which
 * relative cell texts resolve until cleanupTestCase moves back. A function ending in _data fills
 * the rows that its namesake reads with QFETCH.
 */
#include "lastselectedrow.h"
#include "myqheaderhorizontalview.h"
#include "mytable.h"
#include "ownmethods.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

// Stands in for the desktop: records every link handed to it.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    // Grows over the whole run, because the catcher is a member of the test object; a test that
    // counts links has to clear it before it acts.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this method by its name through the meta-object, so it has to stay a
    // slot that takes a single QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots in the order of their declaration. It treats initTestCase,
// cleanupTestCase and the _data functions specially, so those names must not change.
class TestMyTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void interfaces();

    void sortByHeaderClicks_data();
    void sortByHeaderClicks();

    void copy_data();
    void copy();
    void copyKeys_data();
    void copyKeys();
    void pasteKey();
    void navigationKeysScroll_data();
    void navigationKeysScroll();

    void cellLinks_data();
    void cellLinks();
    void editableCellEdits();

    void headerSlots_data();
    void headerSlots();

    void lastSelected_data();
    void lastSelected();
    void lastSelectedWithoutSelectionModel();

private:
    // A shown table over a proxy of a 4 x 4 model (or rows x 4).
    struct Fixture {
        // The order of these members matters: they are destroyed from the last to the first, so
        // the table goes before the proxy and the proxy before the source it reads from.
        QStandardItemModel source;
        QSortFilterProxyModel proxy;
        MyTable table;
        explicit Fixture(int rows = 4, int columns = 4) : source(rows, columns)
        {
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    // The text names the source position, so row 2, column 1 reads "r2c1" and a
                    // test can still tell where a value came from.
                    auto* item = new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c));
                    // Standard items are editable unless told otherwise, and a double click on an
                    // editable cell opens an editor instead of a link. editableCellEdits sets the
                    // flag again for its own cell.
                    item->setEditable(false);
                    source.setItem(r, c, item);
                }
            proxy.setSourceModel(&source);
            table.setModel(&proxy);
            // The fixed size limits what is visible; navigationKeysScroll relies on its 200 rows
            // and 40 columns not fitting in.
            table.resize(400, 300);
            table.show();
        }
        // Aims at the middle of the section, away from the borders where a press would start to
        // resize it. A section that starts at 100 and is 100 wide is hit at x = 150.
        void clickHeader(int column)
        {
            QHeaderView* header = table.horizontalHeader();
            const QPoint pos(header->sectionViewportPosition(column) +
                                 header->sectionSize(column) / 2,
                             header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        }
        // The row counts in the proxy, so after a sort it is the displayed row and not the source
        // row. visualRect answers in viewport coordinates, which is why the event goes to the
        // viewport and not to the table.
        void clickCell(int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            const QRect rect = table.visualRect(table.model()->index(row, column));
            QTest::mouseClick(table.viewport(), Qt::LeftButton, modifiers, rect.center());
        }
        // As the window system delivers it: a click, then the second press as a double click.
        void doubleClick(const QPoint& pos)
        {
            QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
        }
        // Reads through the proxy, so the values come in the order the table shows them.
        QStringList column(int c) const
        {
            QStringList values;
            for (int r = 0; r < proxy.rowCount(); ++r)
                values << proxy.index(r, c).data().toString();
            return values;
        }
    };

    LinkCatcher m_links;
    // The working folder while the tests run, with the files that cells name.
    QTemporaryDir m_dir;
    QString m_previousCurrent;
};

namespace {
// Every scheme a cell of the tests could reach, so that nothing goes to the real desktop;
// "c" and "ab" catch paths wrongly taken for links, the others links that must not open.
const char* const caughtSchemes[] = {"file", "http",       "https", "ftp",  "mailto", "c",
                                     "ab",   "javascript", "smb",   "data", "ssh",    "x-run"};
} // namespace

void TestMyTable::initTestCase()
{
    // From here on, opening a URL of a listed scheme calls the catcher within this process instead
    // of asking the platform.
    for (const char* scheme : caughtSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_links, "open");
    // A failed check in initTestCase makes Qt Test skip the test functions, so none of them runs
    // without the folder and its files.
    QVERIFY(m_dir.isValid());
    for (const char* name : {"report.csv", "ab:cd.txt"}) {
        // Opening for writing creates the file; it stays empty, as the cells need no more than its
        // existence.
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Has to be read before setCurrent replaces it.
    m_previousCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void TestMyTable::cleanupTestCase()
{
    // The process must leave the temporary folder before m_dir removes it, since some platforms
    // refuse to delete a working folder that is in use.
    QDir::setCurrent(m_previousCurrent);
    for (const char* scheme : caughtSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

// Pins the class names, the base classes and the signals and slots that the two classes add
// themselves. QCOMPARE on string lists respects the order, so a new slot has to be entered at the
// place where ownMethods returns it.
void TestMyTable::interfaces()
{
    QCOMPARE(MyTable::staticMetaObject.className(), "MyTable");
    QCOMPARE(MyTable::staticMetaObject.superClass(), &QTableView::staticMetaObject);
    QCOMPARE(ownMethods(MyTable::staticMetaObject),
             (QStringList{"signal ctrlVPressed()", "signal chartOnColumnTriggered(int,int,int)",
                          "private slot columnClicked(int)",
                          "private slot isDoubleClicked(QModelIndex)"}));
    QCOMPARE(MyQHeaderHorizontalView::staticMetaObject.className(), "MyQHeaderHorizontalView");
    QCOMPARE(MyQHeaderHorizontalView::staticMetaObject.superClass(),
             &QHeaderView::staticMetaObject);
    QCOMPARE(ownMethods(MyQHeaderHorizontalView::staticMetaObject),
             (QStringList{"private slot chart1Requested()", "private slot chart2Requested()",
                          "private slot targetBRequested()", "private slot targetCRequested()",
                          "private slot unsetTargetRequested()", "private slot layoutChanged()",
                          "public slot genWord()", "public slot genExce()",
                          "public slot genWordExcel()"}));

    MyTable table;
    // State 0 is the model order; the first header click goes on from there to state 1.
    QCOMPARE(table.currentSortState(), 0);
    QVERIFY(!table.isSortingEnabled());
}

void TestMyTable::sortByHeaderClicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("order"); // '+' ascending, '-' descending, '=' model order
    QTest::addColumn<int>("state");

    // A click moves the state on by one: 0 model order, 1 ascending, 2 descending, then 0 again.
    // The fourth click therefore gives the same result as the first.
    QTest::newRow("one click") << QList<int>{2} << 2 << "+" << 1;
    QTest::newRow("two clicks") << QList<int>{2, 2} << 2 << "-" << 2;
    QTest::newRow("three clicks") << QList<int>{2, 2, 2} << 2 << "=" << 0;
    QTest::newRow("four clicks") << QList<int>{2, 2, 2, 2} << 2 << "+" << 1;
    // One state for the table: the second column sorts descending at once.
    QTest::newRow("other column") << QList<int>{2, 3} << 3 << "-" << 2;
}

void TestMyTable::sortByHeaderClicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(int, column);
    QFETCH(QString, order);
    QFETCH(int, state);

    Fixture f;
    // Values that sort differently from the model's order.
    const QStringList values{"b", "d", "a", "c"};
    // The texts shift by one per column: column 2 reads a, c, b, d and column 3 reads c, b, d, a
    // from top to bottom. Neither is sorted in either direction, so the three expected orders
    // differ from one another.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            f.source.item(r, c)->setText(values.at((r + c) % 4));
    // Taken before the clicks, because column() reads the proxy that the sort reorders.
    const QStringList modelOrder = f.column(column);

    for (int c : clicks)
        f.clickHeader(c);

    // "=" keeps the model order, and "-" is the ascending order turned round. For column 3, c, b,
    // d, a becomes a, b, c, d and then d, c, b, a.
    QStringList expected = modelOrder;
    if (order != QLatin1String("="))
        std::sort(expected.begin(), expected.end());
    if (order == QLatin1String("-"))
        std::reverse(expected.begin(), expected.end());
    QCOMPARE(f.column(column), expected);
    QCOMPARE(f.table.currentSortState(), state);
    // State 0 also means that sorting is switched off, so the third click has to give the model
    // order back and disable sorting.
    QCOMPARE(f.table.isSortingEnabled(), state != 0);
}

void TestMyTable::copy_data()
{
    QTest::addColumn<QList<QPoint>>("cells");  // (column, row) pairs selected with Ctrl
    QTest::addColumn<QStringList>("firstRow"); // texts of row 0 from column 0; rest as made
    QTest::addColumn<QString>("expected");

    QTest::newRow("one cell") << QList<QPoint>{{1, 1}} << QStringList{} << "r1c1";
    // Two single cells are selected, yet the expected text holds the whole block between them, 3
    // rows by 4 columns, with tabs between columns and line feeds between rows.
    QTest::newRow("bounding block")
        << QList<QPoint>{{0, 0}, {3, 2}} << QStringList{}
        << "r0c0\tr0c1\tr0c2\tr0c3\nr1c0\tr1c1\tr1c2\tr1c3\nr2c0\tr2c1\tr2c2\tr2c3";
    // The cell clicked second is the top left corner here; the block starts at the smallest row
    // and column, whatever the order of the clicks.
    QTest::newRow("reverse order")
        << QList<QPoint>{{2, 3}, {1, 2}} << QStringList{} << "r2c1\tr2c2\nr3c1\tr3c2";
    // A tab within a cell would read as a column border, so a blank takes its place. The empty
    // cell keeps its column, which gives two tabs in a row.
    QTest::newRow("tab and empty cell")
        << QList<QPoint>{{0, 0}, {2, 0}} << QStringList{"a\tb", ""} << "a b\t\tr0c2";
    // The tab in the text turns into the blank, and the tab after it separates the empty second
    // column.
    QTest::newRow("empty last cell, no final line feed")
        << QList<QPoint>{{0, 0}, {1, 0}} << QStringList{"x\t", ""} << "x \t";
}

void TestMyTable::copy()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(QStringList, firstRow);
    QFETCH(QString, expected);

    Fixture f;
    for (int c = 0; c < firstRow.size(); ++c)
        f.source.item(0, c)->setText(firstRow.at(c));
    // A click with Ctrl toggles a cell, so a row must not list the same cell twice.
    for (const QPoint& cell : cells)
        f.clickCell(cell.y(), cell.x(), Qt::ControlModifier);
    // A known text makes a key press that copies nothing visible; otherwise the result of an
    // earlier row could still be there.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&f.table, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), expected);
}

void TestMyTable::copyKeys_data()
{
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("copies");
    // Ctrl must be the sole modifier and something must be selected; in the rows below one of
    // these is not met and the clipboard has to keep its text.
    QTest::newRow("ctrl+c") << true << int(Qt::ControlModifier) << true;
    QTest::newRow("ctrl+shift+c") << true << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("plain c") << true << 0 << false;
    QTest::newRow("no selection") << false << int(Qt::ControlModifier) << false;
}

void TestMyTable::copyKeys()
{
    QFETCH(bool, select);
    QFETCH(int, modifiers);
    QFETCH(bool, copies);

    Fixture f;
    if (select)
        f.clickCell(2, 2);
    else
        f.table.clearSelection();
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&f.table, Qt::Key_C, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::clipboard()->text(),
             copies ? QStringLiteral("r2c2") : QStringLiteral("before"));
}

// The table answers Ctrl+V with a signal and leaves the cell alone, so filling in the clipboard
// text is up to whoever connects to ctrlVPressed.
void TestMyTable::pasteKey()
{
    Fixture f;
    QSignalSpy spy(&f.table, &MyTable::ctrlVPressed);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    f.clickCell(1, 1);
    QTest::keyClick(&f.table, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(spy.count(), 1);
    // Neither a plain V nor Ctrl+Shift+V may emit, so the count stays at 1.
    QTest::keyClick(&f.table, Qt::Key_V);
    QTest::keyClick(&f.table, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(spy.count(), 1);
    // The clipboard holds "pasted" by now; the unchanged text shows that nothing was pasted.
    QCOMPARE(f.proxy.index(1, 1).data().toString(), QStringLiteral("r1c1"));
}

void TestMyTable::navigationKeysScroll_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");
    // The presses lead well past row or column 10 from the top left cell: 30 times down ends in
    // row 30, and Ctrl+End in the last cell, row 199 and column 39.
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 30;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 0 << 4;
    QTest::newRow("ctrl+end") << int(Qt::Key_End) << int(Qt::ControlModifier) << 1;
    QTest::newRow("right") << int(Qt::Key_Right) << 0 << 30;
}

void TestMyTable::navigationKeysScroll()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, presses);

    Fixture f(200, 40);
    // The view itself must not follow the current cell: the table does.
    f.table.setAutoScroll(false);
    f.table.setFocus();
    // The keys move on from the current cell, so it has to be set before the first press.
    f.table.setCurrentIndex(f.proxy.index(0, 0));
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(&f.table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QModelIndex current = f.table.currentIndex();
    // Shows that the keys did move the cell away; without this, a table that ignored them would
    // pass the next check.
    QVERIFY(current.row() > 10 || current.column() > 10);
    // contains() asks for the entire cell, so one cut off at the edge of the viewport fails.
    QVERIFY(f.table.viewport()->rect().contains(f.table.visualRect(current)));
}

void TestMyTable::cellLinks_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected"); // empty: nothing opened

    // Expected and caught links are both compared fully encoded, so blanks and other special
    // characters look the same on both sides.
    const auto fileUrl = [](const QString& path) {
        return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    };
    const QString path = m_dir.filePath(QStringLiteral("report.csv"));

    QTest::newRow("file path") << "FilePath" << path << fileUrl(path);
    // The test creates no such file, and the drive path is still expected to open, unlike the
    // missing relative path further down.
    QTest::newRow("drive path is no scheme") << "filepath"
                                             << "C:/data/x.csv" << fileUrl("C:/data/x.csv");
    // fromLocalFile treats backslashes differently by platform, so the expected text is computed
    // and not written out.
    QTest::newRow("drive path with backslashes") << "filepath"
                                                 << "C:\\data\\x.csv" << fileUrl("C:\\data\\x.csv");
    // The file exists in the working folder, so the text counts as a path although "ab:" looks
    // like a scheme, and the link carries the absolute path.
    QTest::newRow("relative file with a colon")
        << "filepath"
        << "ab:cd.txt" << fileUrl(m_dir.filePath(QStringLiteral("ab:cd.txt")));
    QTest::newRow("missing relative path") << "filepath"
                                           << "data/x.csv"
                                           << "";
    QTest::newRow("link") << "URL"
                          << "https://example.com/a?b=1"
                          << "https://example.com/a?b=1";
    QTest::newRow("link with a blank") << "url"
                                       << "https://example.com/a b"
                                       << "https://example.com/a%20b";
    // With two quoted parts the second is the link and the label is dropped; with one part, as in
    // the next row, that part is the link.
    QTest::newRow("labelled link") << "my graph"
                                   << "url(\"label\",\"https://x.org/p\")"
                                   << "https://x.org/p";
    QTest::newRow("bare link in url()") << "Url"
                                        << "URL(\"https://x.org/q\")"
                                        << "https://x.org/q";
    QTest::newRow("empty url()") << "url"
                                 << "url(\"\")"
                                 << "";
    QTest::newRow("empty cell") << "url"
                                << ""
                                << "";
    QTest::newRow("command text") << "filepath"
                                  << "rm -rf /tmp/x; echo"
                                  << "";
    // The same existing path opens under "FilePath" above, so here the header alone prevents it.
    QTest::newRow("other header") << "Name" << path << "";

    // Files and web and mail links open; a link of any other scheme opens nothing.
    QTest::newRow("http") << "url"
                          << "HTTP://Example.com/A"
                          << "http://example.com/A";
    QTest::newRow("ftp") << "url"
                         << "ftp://ftp.example.com/f.txt"
                         << "ftp://ftp.example.com/f.txt";
    QTest::newRow("mailto") << "url"
                            << "mailto:someone@example.com"
                            << "mailto:someone@example.com";
    QTest::newRow("file link") << "graph"
                               << "file:///tmp/x.csv"
                               << "file:///tmp/x.csv";
    // The schemes refused from here on have a handler too, so an attempt to open one would be
    // caught and fail its row.
    QTest::newRow("script link") << "url"
                                 << "javascript:alert(1)"
                                 << "";
    QTest::newRow("share link") << "url"
                                << "smb://server/share/x.exe"
                                << "";
    QTest::newRow("data link") << "url"
                               << "data:text/html,<b>x</b>"
                               << "";
    // Wrapping a link in url() does not change which schemes open.
    QTest::newRow("labelled shell link") << "my graph"
                                         << "url(\"label\",\"ssh://host\")"
                                         << "";
    QTest::newRow("program's own scheme") << "url"
                                          << "x-run:calc?arg=1"
                                          << "";
}

void TestMyTable::cellLinks()
{
    QFETCH(QString, header);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The cell under test is in column 1 beneath the given header; column 0 has a different one,
    // so using the wrong column's header would show.
    Fixture f(2, 2);
    f.source.setHorizontalHeaderLabels({QStringLiteral("other"), header});
    f.source.item(1, 1)->setText(text);
    m_links.urls.clear();

    const QRect rect = f.table.visualRect(f.proxy.index(1, 1));
    f.doubleClick(rect.center());

    if (expected.isEmpty()) {
        QVERIFY(m_links.urls.isEmpty());
    } else {
        // The gesture holds a single click as well as the double click, and together they may open
        // one link.
        QCOMPARE(m_links.urls.size(), 1);
        QCOMPARE(m_links.urls.first().toString(QUrl::FullyEncoded), expected);
    }
}

// The cell has what a link needs, an existing file beneath a FilePath header, so the editable flag
// is what turns the double click into an edit.
void TestMyTable::editableCellEdits()
{
    QTemporaryFile file;
    // A QTemporaryFile has no name until it is opened, and fileName() is used below.
    QVERIFY(file.open());
    Fixture f(2, 2);
    f.source.setHorizontalHeaderLabels({QStringLiteral("x"), QStringLiteral("FilePath")});
    f.source.item(1, 1)->setText(file.fileName());
    f.source.item(1, 1)->setEditable(true);
    m_links.urls.clear();

    f.doubleClick(f.table.visualRect(f.proxy.index(1, 1)).center());
    QVERIFY(m_links.urls.isEmpty());
    // The delegate's line editor is open on the cell.
    auto* editor = f.table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), file.fileName());
}

void TestMyTable::headerSlots_data()
{
    QTest::addColumn<QStringList>("calls"); // slot names; "col:N" sets the clicked column
    // The expected type is a sum: 0 for chart1Requested or 1 for chart2Requested, plus 2 with
    // target C, 4 after genExce and 8 after genWord; genWordExcel takes the last two back to 0.
    // The row "highest" has 8 + 2 + 1 = 11.
    QTest::addColumn<int>("chartType");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("target");

    QTest::newRow("chart 1") << QStringList{"col:1", "chart1Requested"} << 0 << 1 << -1;
    QTest::newRow("chart 2") << QStringList{"col:1", "chart2Requested"} << 1 << 1 << -1;
    // The target keeps the column that was clicked when it was requested, 2, while the chart
    // reports the one clicked afterwards, 0.
    QTest::newRow("target B") << QStringList{"col:2", "targetBRequested", "col:0",
                                             "chart1Requested"}
                              << 0 << 0 << 2;
    QTest::newRow("target C") << QStringList{"col:2", "targetCRequested", "col:0",
                                             "chart2Requested"}
                              << 3 << 0 << 2;
    QTest::newRow("word") << QStringList{"genWord", "col:0", "chart1Requested"} << 8 << 0 << -1;
    QTest::newRow("excel") << QStringList{"genExce", "col:0", "chart1Requested"} << 4 << 0 << -1;
    QTest::newRow("word and excel")
        << QStringList{"genWord", "genWordExcel", "col:0", "chart1Requested"} << 0 << 0 << -1;
    QTest::newRow("highest") << QStringList{"genWord", "col:3", "targetCRequested",
                                            "chart2Requested"}
                             << 11 << 3 << 3;
    // Dropping the target resets its column to -1 and also takes away the 2 that target C adds.
    // layoutChanged in the next row does the same, so chart 2 gives 1 there and not 3.
    QTest::newRow("unset target") << QStringList{"col:3", "targetCRequested",
                                                 "unsetTargetRequested", "chart1Requested"}
                                  << 0 << 3 << -1;
    QTest::newRow("layout changed")
        << QStringList{"col:3", "targetCRequested", "layoutChanged", "chart2Requested"} << 1 << 3
        << -1;
}

void TestMyTable::headerSlots()
{
    QFETCH(QStringList, calls);
    QFETCH(int, chartType);
    QFETCH(int, column);
    QFETCH(int, target);

    Fixture f;
    // The names are stored under Qt::UserRole and not as the displayed text; currentTargetName is
    // expected to return them.
    for (int c = 0; c < 4; ++c)
        f.source.setHeaderData(c, Qt::Horizontal, QStringLiteral("name%1").arg(c), Qt::UserRole);
    // Declared after the fixture so that the header is destroyed before the table it was built on.
    MyQHeaderHorizontalView header(&f.table);
    QSignalSpy spy(&f.table, &MyTable::chartOnColumnTriggered);
    for (const QString& call : calls) {
        // "col:2" passes 2 to setClickedColumn. Other entries are called by name through the
        // meta-object, which reaches private slots too and returns false for an unknown name.
        if (call.startsWith(QLatin1String("col:")))
            header.setClickedColumn(call.mid(4).toInt());
        else
            QVERIFY(QMetaObject::invokeMethod(&header, call.toLatin1().constData()));
    }
    // Each row ends with its one chart request, and the slots before it must not emit.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), chartType);
    QCOMPARE(spy.first().at(1).toInt(), column);
    QCOMPARE(spy.first().at(2).toInt(), target);
    // The name is that of the column clicked before targetCRequested, 3 or 2, and it is expected
    // to remain even in the rows that drop the target afterwards.
    if (calls.contains(QStringLiteral("targetCRequested")))
        QCOMPARE(header.currentTargetName(),
                 QStringLiteral("name%1").arg(calls.indexOf("col:3") >= 0 ? 3 : 2));
}

void TestMyTable::lastSelected_data()
{
    QTest::addColumn<QList<QPoint>>("clicks"); // (row, modifiers) per click
    QTest::addColumn<int>("expected");

    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("nothing") << QList<QPoint>{} << -1;
    QTest::newRow("one row") << QList<QPoint>{{2, 0}} << 2;
    // Shift selects rows 3 to 5 and Ctrl adds row 1, which counts as the last although it is the
    // topmost.
    QTest::newRow("3 to 5 then 1") << QList<QPoint>{{3, 0}, {5, shift}, {1, ctrl}} << 1;
    // The range covers rows 3, 4 and 5; the expected row is 5, where it began, and not the row
    // clicked last.
    QTest::newRow("5 up to 3") << QList<QPoint>{{5, 0}, {3, shift}} << 5;
    QTest::newRow("1 then 5") << QList<QPoint>{{1, 0}, {5, ctrl}} << 5;
    QTest::newRow("5 then 1") << QList<QPoint>{{5, 0}, {1, ctrl}} << 1;
    QTest::newRow("all deselected") << QList<QPoint>{{2, 0}, {2, ctrl}} << -1;
}

void TestMyTable::lastSelected()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(int, expected);

    Fixture f(8, 3);
    // Selecting whole rows makes the clicked column irrelevant, and the extended mode gives Shift
    // its range and Ctrl its toggling.
    f.table.setSelectionBehavior(QAbstractItemView::SelectRows);
    f.table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const QPoint& click : clicks)
        f.clickCell(click.x(), 1, Qt::KeyboardModifiers(click.y()));
    QCOMPARE(lastSelectedRow(&f.table), expected);
}

// A view has no selection model until it gets a model, and both that and a null view must give -1,
// the same answer as an empty selection.
void TestMyTable::lastSelectedWithoutSelectionModel()
{
    QListView view;
    QVERIFY(!view.selectionModel());
    QCOMPARE(lastSelectedRow(&view), -1);
    QCOMPARE(lastSelectedRow(nullptr), -1);
}

// Supplies a main() with a QApplication, which widgets need. The .moc file has to be included
// because the Q_OBJECT classes are declared in a source file.
QTEST_MAIN(TestMyTable)
#include "tst_mytable.moc"

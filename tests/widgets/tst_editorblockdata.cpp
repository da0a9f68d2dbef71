/*
 * Checks the data kept with each line of a document: how it is created, its bracket records, the
 * folding facts read from them and the search for a bracket's partner. Most tests put a text into
 * a HighlightedDocument, whose highlighter fills in the records, and then call the functions on
 * its lines or on a cursor in it. Expected positions count from the line's start for
 * foldPosition() and from the document's start for the scans. blockOperations() and invalidBlock()
 * set records by hand and need no highlighter.
 */
#include "editorblockdata.h"
#include "highlighteddocument.h"

#include <QTextCursor>
#include <QtTest>

class TestEditorBlockData : public QObject {
    Q_OBJECT
private slots:
    void blockOperations();
    void invalidBlock();

    void foldPositionOfLine_data();
    void foldPositionOfLine();
    void unmatchedClosingBrace_data();
    void unmatchedClosingBrace();

    void scans_data();
    void scans();
    void failedScanKeepsCursor();
    void entryPointsClearSelection();
};

void TestEditorBlockData::blockOperations()
{
    QTextDocument document(QStringLiteral("a\nb"));
    QTextBlock first = document.firstBlock();
    QTextBlock second = first.next();

    QVERIFY(!EditorBlockData::find(first));
    QVERIFY(parentheses(first).isEmpty());
    QVERIFY(!hasParentheses(first));

    // An empty list creates no data.
    setParentheses(first, Parentheses());
    QVERIFY(!EditorBlockData::find(first));

    EditorBlockData* data = EditorBlockData::getOrCreate(first);
    QVERIFY(data);
    // The second call has to return the same object, since a new one would lose the block's flags
    // and records.
    QCOMPARE(EditorBlockData::getOrCreate(first), data);
    QCOMPARE(first.userData(), static_cast<QTextBlockUserData*>(data));
    QVERIFY(!data->breakpoint);
    QVERIFY(!data->pendingBreakpoint);
    QVERIFY(!data->bookmark);
    QVERIFY(!data->foldedWithClosingLine);
    QCOMPARE(data->foldMode, int(EditorBlockData::NoFold));
    QVERIFY(data->parentheses.isEmpty());

    const Parentheses list{{ParenthesisRecord::Opened, QLatin1Char('('), 0},
                           {ParenthesisRecord::Closed, QLatin1Char(')'), 3}};
    setParentheses(second, list);
    QVERIFY(EditorBlockData::find(second));
    QCOMPARE(parentheses(second), list);
    QVERIFY(hasParentheses(second));

    // The copy is independent of the block's list.
    Parentheses copy = parentheses(second);
    copy.clear();
    QCOMPARE(parentheses(second), list);

    EditorBlockData* secondData = EditorBlockData::find(second);
    secondData->bookmark = true;
    setParentheses(second, Parentheses());
    // Emptying the list keeps the data object itself, because the bookmark and the other flags
    // live in it too.
    QCOMPARE(EditorBlockData::find(second), secondData);
    QVERIFY(!hasParentheses(second));
    QVERIFY(secondData->bookmark);
}

void TestEditorBlockData::invalidBlock()
{
    // A default-constructed QTextBlock belongs to no document, so there is nothing to attach data
    // to: lookups come back empty and setParentheses() has no effect.
    QTextBlock invalid;
    QVERIFY(!EditorBlockData::getOrCreate(invalid));
    QVERIFY(!EditorBlockData::find(invalid));
    QVERIFY(parentheses(invalid).isEmpty());
    setParentheses(invalid, Parentheses{{ParenthesisRecord::Opened, QLatin1Char('('), 0}});
    QVERIFY(!hasParentheses(invalid));
}

void TestEditorBlockData::foldPositionOfLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("expected");
    QTest::newRow("if brace") << "if (x) {" << 7;
    QTest::newRow("only closing") << "}" << -1;
    QTest::newRow("only opening") << "{" << 0;
    QTest::newRow("else") << "} else {" << 7;
    QTest::newRow("closed on the line") << "x = {1};" << -1;
    // A closing brace drops the position found so far even when an outer brace stays open: the
    // brace at 7 is never closed here, yet the pair inside f() makes the answer -1.
    QTest::newRow("closed inner braces") << "if (a) { f({});" << -1;
    QTest::newRow("nested opening") << "{ {" << 0;
    QTest::newRow("reopened") << "{ } {" << 4;
    QTest::newRow("no braces") << "f(a)" << -1;
    QTest::newRow("brace in string") << "s = \"{\"" << -1;
}

void TestEditorBlockData::foldPositionOfLine()
{
    QFETCH(QString, line);
    QFETCH(int, expected);
    HighlightedDocument doc(line);
    QCOMPARE(foldPosition(parentheses(doc.line(0))), expected);
}

void TestEditorBlockData::unmatchedClosingBrace_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("expected");
    QTest::newRow("only closing") << "}" << true;
    QTest::newRow("else") << "} else {" << true;
    QTest::newRow("pair") << "{ }" << false;
    QTest::newRow("pair then closing") << "{ } }" << true;
    QTest::newRow("opening") << "{" << false;
    QTest::newRow("parentheses only") << ")" << false;
}

void TestEditorBlockData::unmatchedClosingBrace()
{
    QFETCH(QString, line);
    QFETCH(bool, expected);
    HighlightedDocument doc(line);
    // A line without brackets may have no data; this empty object then stands in for it, since the
    // function is given an object and not a pointer.
    EditorBlockData empty;
    const EditorBlockData* data = EditorBlockData::find(doc.line(0));
    QCOMPARE(hasUnmatchedClosingBrace(data ? *data : empty), expected);
}

// Selects the function that scans() calls for a row. Forward and Backward are told which bracket
// they start from; the other three look for one at the cursor themselves.
enum Scan { Forward, Backward, AtCursor, OpeningAtCursor, ClosingAtCursor };
Q_DECLARE_METATYPE(Scan)

void TestEditorBlockData::scans_data()
{
    // The result column is the MatchResult as a number: 0 for no partner, 1 for a match, 2 for a
    // partner of the wrong kind. The last two columns are the cursor's selection afterwards. In
    // f(a[1]) the forward scan from 1 ends at 7, past the closing parenthesis at 6, so both
    // brackets are selected; without a partner both columns equal the start.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<Scan>("scan");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("end");

    QTest::newRow("forward over nested") << "f(a[1])" << 1 << Forward << 1 << 1 << 7;
    QTest::newRow("backward over nested") << "f(a[1])" << 7 << Backward << 1 << 7 << 1;
    QTest::newRow("inner brackets") << "f(a[1])" << 3 << Forward << 1 << 3 << 6;
    QTest::newRow("wrong kind forward") << "(]" << 0 << Forward << 2 << 0 << 2;
    QTest::newRow("wrong kind backward") << "[)" << 2 << Backward << 2 << 2 << 0;
    // A line break counts as one position and the blank line has no brackets, so the scan passes
    // over it to the parenthesis at 6 and ends at 7.
    QTest::newRow("across lines") << "(\nx\n\ny)" << 0 << Forward << 1 << 0 << 7;
    QTest::newRow("back across lines") << "(\nx\n\ny)" << 7 << Backward << 1 << 7 << 0;
    QTest::newRow("brace pair across lines")
        << "if (a) {\n  f(x);\n}" << 7 << Forward << 1 << 7 << 18;
    QTest::newRow("comment stepped over") << "( /* ) */ )" << 0 << Forward << 1 << 0 << 11;
    QTest::newRow("comment stepped over back") << "( /* ) */ )" << 11 << Backward << 1 << 11 << 0;
    QTest::newRow("comment across lines") << "(/*\n)\n*/)" << 0 << Forward << 1 << 0 << 9;
    // The end of a comment is recorded too, so the brace at 3 meets it as its partner and the
    // kinds differ.
    QTest::newRow("brace meets comment end") << "/**{*/" << 3 << Forward << 2 << 3 << 6;
    QTest::newRow("comment start meets paren") << "/**)" << 0 << Forward << 1 << 0 << 4;
    QTest::newRow("unclosed") << "(a\nb" << 0 << Forward << 0 << 0 << 0;
    QTest::newRow("unopened") << "a\nb)" << 4 << Backward << 0 << 4 << 4;
    QTest::newRow("no records") << "abc" << 1 << Forward << 0 << 1 << 1;
    QTest::newRow("not at a record") << "f(a)" << 0 << Forward << 0 << 0 << 0;
    QTest::newRow("at cursor opening") << "f(a)" << 1 << AtCursor << 1 << 1 << 4;
    QTest::newRow("at cursor closing") << "f(a)" << 4 << AtCursor << 1 << 4 << 1;
    // The cursor is behind the opening and before the closing parenthesis, but an opening one
    // counts only after the cursor and a closing one only before it.
    QTest::newRow("at cursor between") << "()" << 1 << AtCursor << 0 << 1 << 1;
    // The first record in list order wins: the ')' before the cursor.
    QTest::newRow("at cursor closing first") << "(a)(b)" << 3 << AtCursor << 1 << 3 << 0;
    QTest::newRow("opening at cursor") << "(a)(b)" << 3 << OpeningAtCursor << 1 << 3 << 6;
    QTest::newRow("closing at cursor") << "(a)(b)" << 3 << ClosingAtCursor << 1 << 3 << 0;
    QTest::newRow("opening none") << "(a)" << 3 << OpeningAtCursor << 0 << 3 << 3;
    QTest::newRow("closing none") << "(a)" << 0 << ClosingAtCursor << 0 << 0 << 0;
    QTest::newRow("bracket in string") << "(\")\")" << 0 << Forward << 1 << 0 << 5;
}

void TestEditorBlockData::scans()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(Scan, scan);
    QFETCH(int, result);
    QFETCH(int, anchor);
    QFETCH(int, end);

    HighlightedDocument doc(text);
    QTextCursor cursor(&doc.document);
    cursor.setPosition(position);
    // A backward scan starts behind its bracket, so the character is the one before the position:
    // for 7 in f(a[1]) it is the closing one at 6.
    const QChar c = doc.document.characterAt(scan == Backward ? position - 1 : position);
    MatchResult r = NoMatch;
    switch (scan) {
    case Forward:
        r = matchForward(&cursor, c);
        break;
    case Backward:
        r = matchBackward(&cursor, c);
        break;
    case AtCursor:
        r = matchAtCursor(&cursor);
        break;
    case OpeningAtCursor:
        r = matchOpeningAtCursor(&cursor);
        break;
    case ClosingAtCursor:
        r = matchClosingAtCursor(&cursor);
        break;
    }
    QCOMPARE(int(r), result);
    QCOMPARE(cursor.anchor(), anchor);
    QCOMPARE(cursor.position(), end);
}

void TestEditorBlockData::failedScanKeepsCursor()
{
    HighlightedDocument doc(QStringLiteral("(a\nb"));
    QTextCursor cursor(&doc.document);
    // The selection is made backwards, from 2 to 0, so the checks notice a cursor whose ends were
    // swapped or whose selection was cleared.
    cursor.setPosition(2);
    cursor.setPosition(0, QTextCursor::KeepAnchor);
    QCOMPARE(int(matchForward(&cursor, QLatin1Char('('))), int(NoMatch));
    QCOMPARE(cursor.anchor(), 2);
    QCOMPARE(cursor.position(), 0);
    QCOMPARE(int(matchForward(nullptr, QLatin1Char('('))), int(NoMatch));
}

void TestEditorBlockData::entryPointsClearSelection()
{
    HighlightedDocument doc(QStringLiteral("abc\n(x)"));
    // The three functions share one signature, which lets a single list hold them. Unlike
    // matchForward() above, they drop the selection even without a match, and leave the position
    // where it was.
    for (auto scan : {matchAtCursor, matchOpeningAtCursor, matchClosingAtCursor}) {
        QTextCursor cursor(&doc.document);
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        QCOMPARE(int(scan(&cursor)), int(NoMatch));
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(cursor.position(), 2);
    }
}

QTEST_MAIN(TestEditorBlockData)
#include "tst_editorblockdata.moc"

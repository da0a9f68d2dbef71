/*
 * Checks ScriptHighlighter by giving it text and reading back what it leaves on the lines: format
 * ranges, a block state, bracket records and a fold mode. The line tests use a
 * HighlightedDocument, while the editor tests build the highlighter on a QPlainTextEdit, because
 * matchParentheses puts its marks into the editor's extra selections. formatCodes turns the format
 * ranges of a line into one letter per character, so that a test row can show the text and its
 * colours side by side. The block state hands the brace depth and an open comment on to the next
 * line, so a change in one line can recolour those below it.
 */
#include "highlighteddocument.h"
#include "ownmethods.h"

#include <QPlainTextEdit>
#include <QTextLayout>
#include <QtTest>
#include <climits>

namespace {

// One letter per character: '.' plain, 'y' keyword, 'b' API name or directive (both
// dark blue), 'm' number or Qt class (both dark magenta), 's' string, 'c' comment,
// 'r' label, '?' anything else.
QString formatCodes(const HighlightedDocument& doc, int n)
{
    const QTextBlock block = doc.line(n);
    const ScriptHighlighter& h = *doc.highlighter;
    // length() includes the separator at the end of the block: "var a" has length 6 and gets five
    // codes. Characters that no range covers keep the '.'.
    QString codes(block.length() - 1, QLatin1Char('.'));
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        QChar code = QLatin1Char('?');
        // Formats are compared by value, so of two equal ones the first test decides: Qt classes
        // come out as 'm' like numbers, and directives as 'b' like API names. Strings and comments
        // share a colour but differ in the italic font.
        if (range.format == h.formatOfKeywords())
            code = QLatin1Char('y');
        else if (range.format == h.formatOfApiNames())
            code = QLatin1Char('b');
        else if (range.format == h.formatOfNumbers())
            code = QLatin1Char('m');
        else if (range.format == h.formatOfStrings())
            code = QLatin1Char('s');
        else if (range.format == h.formatOfComments())
            code = QLatin1Char('c');
        else if (range.format == h.formatOfLabels())
            code = QLatin1Char('r');
        else if (range.format == QTextCharFormat())
            code = QLatin1Char('.');
        // The second bound stops a range that reaches past the text from writing behind the end of
        // the codes.
        for (int i = range.start; i < range.start + range.length && i < codes.size(); ++i)
            codes[i] = code;
    }
    return codes;
}

// Sorted by character code, capitals before small letters. Each entry becomes a row of
// tableWords_data, and lookUps_data takes its first and last keyword from the two ends, so a
// change there has to be followed in both places.
const char* const allKeywords[] = {"DirFilter_AllDirs",
                                   "DirFilter_AllEntries",
                                   "DirFilter_CaseSensitive",
                                   "DirFilter_Dirs",
                                   "DirFilter_Drives",
                                   "DirFilter_Executable",
                                   "DirFilter_Files",
                                   "DirFilter_Hidden",
                                   "DirFilter_Modified",
                                   "DirFilter_NoDot",
                                   "DirFilter_NoDotAndDotDot",
                                   "DirFilter_NoDotDot",
                                   "DirFilter_NoSymLinks",
                                   "DirFilter_Readable",
                                   "DirFilter_System",
                                   "DirFilter_Writable",
                                   "DirSort_ByExtension",
                                   "DirSort_ByName",
                                   "DirSort_BySize",
                                   "DirSort_ByTime",
                                   "DirSort_DirsFirst",
                                   "DirSort_DirsLast",
                                   "DirSort_DoNotSort",
                                   "DirSort_IgnoreCase",
                                   "DirSort_LocaleAware",
                                   "DirSort_Reversed",
                                   "ETUnit_day",
                                   "ETUnit_hour",
                                   "ETUnit_minute",
                                   "ETUnit_second",
                                   "ETUnit_week",
                                   "Infinity",
                                   "NaN",
                                   "PR_AbortIfFail",
                                   "PR_AbortIfWarning",
                                   "PR_NeverAbort",
                                   "PR_NeverAbortButRetry",
                                   "SQLite_ReadOnly",
                                   "SQLite_ReadWrite",
                                   "SQLite_ReadWriteCreate",
                                   "SendMail_NoEncryption",
                                   "SendMail_SSL",
                                   "SendMail_StartTLS",
                                   "break",
                                   "case",
                                   "class",
                                   "continue",
                                   "default",
                                   "do",
                                   "else",
                                   "eval",
                                   "false",
                                   "for",
                                   "function",
                                   "goto",
                                   "if",
                                   "in",
                                   "instanceof",
                                   "length",
                                   "new",
                                   "return",
                                   "switch",
                                   "this",
                                   "throw",
                                   "true",
                                   "typeof",
                                   "undefined",
                                   "var",
                                   "while"};

// Sorted like the keywords. "SQLite" stands here while "SQLite_ReadOnly" is a keyword, so a
// look-up has to compare whole words and not beginnings.
const char* const allApiNames[] = {"Array",
                                   "BrivantoGraph",
                                   "Date",
                                   "DateTool",
                                   "ETTool",
                                   "KeepBests",
                                   "Math",
                                   "Number",
                                   "Object",
                                   "PredictiveModel",
                                   "ProcessRunner",
                                   "RegExp",
                                   "Row",
                                   "SQLite",
                                   "SegmentationModel",
                                   "SendMail",
                                   "addBrivantoJob",
                                   "addJob",
                                   "appendFile",
                                   "atob64",
                                   "b64toa",
                                   "col",
                                   "commandLineToArray",
                                   "dateAdd",
                                   "dateDiffInDay",
                                   "dateDiffInMonth",
                                   "dateDiffInYear",
                                   "dirList",
                                   "dropAllColumns",
                                   "dropColumn",
                                   "exit",
                                   "fileBinaryLoad",
                                   "fileCopy",
                                   "fileDelete",
                                   "fileExist",
                                   "fileLoad",
                                   "fileMove",
                                   "fileSave",
                                   "fileSize",
                                   "getCurrentRow",
                                   "getNextRow",
                                   "isNull",
                                   "keepAllColumns",
                                   "keepColumn",
                                   "listJobs",
                                   "mkDir",
                                   "nColumn",
                                   "nDaysInMonth",
                                   "nPinIn",
                                   "nPinOut",
                                   "print",
                                   "rowDeepCopy",
                                   "rowGetColumnName",
                                   "rowGetDateFormat",
                                   "rowGetIndexOfColumn",
                                   "rowGetMetaType",
                                   "rowGetSortColumnIdx",
                                   "rowGetSortType",
                                   "rowSetAllColumns",
                                   "rowSetColumnName",
                                   "rowSetDateFormat",
                                   "rowSetMetaType",
                                   "rowWriteConstant",
                                   "rowWriteNull",
                                   "run",
                                   "runBrivanto",
                                   "runDetached",
                                   "runImmediate",
                                   "runImmediateExtended",
                                   "setColumn",
                                   "setOutputRowSize",
                                   "setWarningFlag",
                                   "trim",
                                   "userAskedAbort",
                                   "write",
                                   "writeEOL"};

} // namespace

class TestScriptHighlighter : public QObject {
    Q_OBJECT
private slots:
    void interface();
    void lineFormats_data();
    void lineFormats();
    void tableWords_data();
    void tableWords();
    void lookUps_data();
    void lookUps();

    void blockStates_data();
    void blockStates();
    void previousStates_data();
    void previousStates();
    void multiLineComment();
    void records_data();
    void records();
    void foldModes_data();
    void foldModes();
    void foldModeAfterEdit();

    void colouredAtOnce();
    void matchParentheses_data();
    void matchParentheses();
    void matchParenthesesKeepsSelections();
};

void TestScriptHighlighter::interface()
{
    QCOMPARE(ScriptHighlighter::staticMetaObject.className(), "ScriptHighlighter");
    QCOMPARE(ScriptHighlighter::staticMetaObject.superClass(),
             &QSyntaxHighlighter::staticMetaObject);
    QCOMPARE(ownMethods(ScriptHighlighter::staticMetaObject),
             QStringList{QStringLiteral("public slot matchParentheses()")});

    // The colours each format carries.
    HighlightedDocument doc{QString()};
    const ScriptHighlighter& h = *doc.highlighter;
    const struct {
        // References and not copies, because the italic check below recognises the comment format
        // by its address.
        const QTextCharFormat& format;
        // An empty {} gives an invalid QColor, which stands for a format that must not set this
        // brush at all.
        QColor foreground;
        QColor background;
    } formats[] = {
        {h.formatOfNumbers(), Qt::darkMagenta, {}},
        {h.formatOfStrings(), Qt::darkGreen, {}},
        {h.formatOfQtClasses(), Qt::darkMagenta, {}},
        {h.formatOfKeywords(), Qt::darkYellow, {}},
        {h.formatOfApiNames(), Qt::darkBlue, {}},
        {h.formatOfDirectives(), Qt::darkBlue, {}},
        {h.formatOfLabels(), Qt::darkRed, {}},
        {h.formatOfComments(), Qt::darkGreen, {}},
        {h.formatOfMatch(), Qt::red, {}},
        {h.formatOfMismatch(), {}, Qt::magenta},
        {h.formatOfRange(), {}, QColor(180, 238, 180)},
    };
    for (const auto& f : formats) {
        // Checks first that the brush is present or absent as expected, since foreground() and
        // background() return a default brush when none is set.
        QCOMPARE(f.format.hasProperty(QTextFormat::ForegroundBrush), f.foreground.isValid());
        QCOMPARE(f.format.hasProperty(QTextFormat::BackgroundBrush), f.background.isValid());
        if (f.foreground.isValid())
            QCOMPARE(f.format.foreground(), QBrush(f.foreground));
        if (f.background.isValid())
            QCOMPARE(f.format.background(), QBrush(f.background));
        // The comment format is the one italic format in the table, so both outcomes of this
        // comparison occur.
        QCOMPARE(f.format.fontItalic(), &f.format == &h.formatOfComments());
    }
}

void TestScriptHighlighter::lineFormats_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("codes");

    QTest::newRow("declaration") << "var x = 10;"
                                 << "yyy.....mm.";
    // The quotes stay plain and the text between them is coloured: the opening quote is character
    // 4, so "bc" takes characters 5 and 6.
    QTest::newRow("string") << "a = \"bc\";"
                            << ".....ss..";
    // A backslash takes the next character with it, so the quote after it does not end the string
    // and four characters are coloured.
    QTest::newRow("escaped quote") << "a = \"x\\\"y\";"
                                   << ".....ssss..";
    QTest::newRow("single quotes") << "'a\\'b' + c"
                                   << ".ssss.....";
    QTest::newRow("line comment") << "x = 1; // hi {"
                                  << "....m..ccccccc";
    QTest::newRow("block comment") << "f(x) /* c */ y"
                                   << ".....ccccccc..";
    // A slash needs a second slash or a star after it to begin a comment.
    QTest::newRow("division") << "a / b"
                              << ".....";
    // "QString", "Qt" and "Q_OBJECT" get the Qt class colour; "Quit" and "Q" show that a leading Q
    // is not enough.
    QTest::newRow("QString") << "QString s;"
                             << "mmmmmmm...";
    QTest::newRow("Qt") << "Qt"
                        << "mm";
    QTest::newRow("Q_OBJECT") << "Q_OBJECT"
                              << "mmmmmmmm";
    QTest::newRow("Quit") << "Quit"
                          << "....";
    QTest::newRow("lone Q") << "Q"
                            << ".";
    // A label reaches from the start of the line to its colon, and the colon itself stays plain.
    QTest::newRow("label") << "label:"
                           << "rrrrr.";
    // The label colour goes to characters that are still plain, blanks included. The 5 already has
    // the number colour and keeps it, as the keyword in "case a:" and the string in "label over
    // quotes" do.
    QTest::newRow("label keeps numbers") << "x = 5 y:"
                                         << "rrrrmrr.";
    QTest::newRow("label after indent") << "  end: x"
                                        << "rrrrr...";
    // A question mark before the colon makes this a condition and no label. It counts within a
    // string as well, as two rows below, but not after the colon or behind a backslash.
    QTest::newRow("ternary") << "a ? b : c"
                             << ".........";
    QTest::newRow("question mark after label") << "x: a ? b"
                                               << "r.......";
    QTest::newRow("question mark in a string") << "\"?\" x:"
                                               << ".s....";
    QTest::newRow("escaped question mark") << "a \\? b : c"
                                           << "rrrrrrr...";
    QTest::newRow("escaped colon") << "a\\:"
                                   << "...";
    // With two colons the label reaches up to the last one, so the first colon is coloured as part
    // of it.
    QTest::newRow("two labels") << "a:b:c"
                                << "rrr..";
    QTest::newRow("label over quotes") << "\"s\" x:"
                                       << "rsrrr.";
    QTest::newRow("label in comment") << "// a: b"
                                      << "ccccccc";
    // A double colon makes no label, and neither does a colon with nothing before it, as in the
    // next row.
    QTest::newRow("scope") << "x::y"
                           << "....";
    QTest::newRow("leading colon") << ":x"
                                   << "..";
    // The number takes the colon with it, so no colon is left to end a label and the blank stays
    // plain. In "case a:" there is no number, and the blank and the "a" take the label colour.
    QTest::newRow("case 1:") << "case 1:"
                             << "yyyy.mm";
    QTest::newRow("case word") << "case a:"
                               << "yyyyrr.";
    // The directive covers the hash and the word after it, and the rest of the line is read as
    // usual. Within a string the hash has no such meaning, as "hash in string" shows.
    QTest::newRow("directive") << "#include <x>"
                               << "dddddddd....";
    // Digits within a word stay plain; a number has to begin where no word is running.
    QTest::newRow("numbers in words") << "x1 = 12 + a2b3;"
                                      << ".....mm........";
    // The dot ends the number and the "5e3" after it starts another one, so the dot stays plain. A
    // number does take letters that follow it directly, as "12ab" in the next row shows.
    QTest::newRow("number with letters") << "1.5e3"
                                         << "m.mmm";
    QTest::newRow("number then word") << "12ab cd"
                                      << "mmmm...";
    // A slash or a quote directly after a word leaves it plain, even if the word is a keyword; a
    // bracket, a blank, a tab or the end of the line lets it be coloured.
    QTest::newRow("word before slash") << "var/2"
                                       << "....m";
    QTest::newRow("word before quote") << "var\"x\""
                                       << "....s.";
    QTest::newRow("word with digit") << "var1"
                                     << "....";
    QTest::newRow("keyword call") << "print(length)"
                                  << "bbbbb.yyyyyy.";
    QTest::newRow("keyword at end") << "return"
                                    << "yyyyyy";
    QTest::newRow("tab separated") << "if\tx"
                                   << "yy..";
    // The accented letter belongs to the word, so the first word is not "var" and stays plain
    // while the second is coloured.
    QTest::newRow("unicode word") << "\u00e9var var"
                                  << ".....yyy";
    // The backslash takes the "v" with it, and the "ar" that remains is no keyword.
    QTest::newRow("escaped letter") << "\\var"
                                    << "....";
    QTest::newRow("hash in string") << "\"#a\""
                                    << ".ss.";
    QTest::newRow("comment after string") << "\"a\"//b"
                                          << ".s.ccc";
    QTest::newRow("slash after number") << "1/2"
                                        << "m.m";
}

void TestScriptHighlighter::lineFormats()
{
    QFETCH(QString, line);
    QFETCH(QString, codes);
    // The rows write directives as 'd' to be readable, but formatCodes can only return 'b' for
    // them.
    QString expected = codes;
    // Directives share the API colour.
    expected.replace(QLatin1Char('d'), QLatin1Char('b'));
    HighlightedDocument doc(line);
    QCOMPARE(formatCodes(doc, 0), expected);
}

void TestScriptHighlighter::tableWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QChar>("code");
    for (const char* w : allKeywords)
        QTest::newRow(w) << QString::fromLatin1(w) << QChar(QLatin1Char('y'));
    for (const char* w : allApiNames)
        QTest::newRow(w) << QString::fromLatin1(w) << QChar(QLatin1Char('b'));
    // Near misses stay plain.
    for (const char* w : {"Var", "vars", "DirSort_LocaleAwar", "DirSort_LocaleAwareX", "writeEOLx",
                          "Arra", "aaa", "zzz", "A", "whilE", "_"})
        QTest::newRow(w) << QString::fromLatin1(w) << QChar(QLatin1Char('.'));
}

void TestScriptHighlighter::tableWords()
{
    QFETCH(QString, word);
    QFETCH(QChar, code);
    // The word stands between a blank and a semicolon, so it has a clear end on both sides. "x = "
    // accounts for the four dots in front and the semicolon for the one behind.
    HighlightedDocument doc(QStringLiteral("x = ") + word + QStringLiteral(";"));
    QCOMPARE(formatCodes(doc, 0),
             QStringLiteral("....") + QString(word.size(), code) + QStringLiteral("."));
}

void TestScriptHighlighter::lookUps_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("keyword");
    QTest::addColumn<bool>("api");
    // The ends of both tables and words that sort between their entries.
    QTest::newRow("first keyword") << "DirFilter_AllDirs" << true << false;
    QTest::newRow("last keyword") << "while" << true << false;
    QTest::newRow("first API name") << "Array" << false << true;
    QTest::newRow("last API name") << "writeEOL" << false << true;
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("case differs") << "WHILE" << false << false;
    // The accented letter has a higher code than the "E" in "writeEOL", so this word sorts behind
    // the last API name.
    QTest::newRow("beyond Latin-1") << "write\u00e9" << false << false;
    // This character does not fit into one byte; cut down to its low byte it would become 1, so
    // the comparison has to use the full value.
    QTest::newRow("after the last byte") << "\u0101" << false << false;
    // This is the beginning of "SQLite_ReadOnly" and sorts right before it, so a search that ends
    // next to an entry still has to check for equality.
    QTest::newRow("prefix of an entry") << "SQLite_Read" << false << false;
    // An API name that is the prefix of keywords.
    QTest::newRow("SQLite") << "SQLite" << false << true;
}

void TestScriptHighlighter::lookUps()
{
    QFETCH(QString, word);
    QFETCH(bool, keyword);
    QFETCH(bool, api);
    // Both look-ups are static and can be tested without a document, apart from the scanning that
    // tableWords goes through.
    QCOMPARE(ScriptHighlighter::isKeyword(word), keyword);
    QCOMPARE(ScriptHighlighter::isApiName(word), api);
}

void TestScriptHighlighter::blockStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("states");

    // The state is the brace depth times 256, plus 4 while a block comment is open. Two open
    // braces give 2 * 256 = 512, and each closing brace takes 256 off again.
    QTest::newRow("nested braces") << "{\n{\n}\n}" << QList<int>{256, 512, 256, 0};
    // A closing brace at depth 0 leaves the depth at 0, so the opening one on the next line counts
    // from there.
    QTest::newRow("depth never negative") << "}\n{" << QList<int>{0, 256};
    // Braces in strings and comments count towards the depth too: in this and the next two rows
    // the depth is 1 although no brace stands in plain code.
    QTest::newRow("brace in string") << "s = \"{\";\nx" << QList<int>{256, 256};
    QTest::newRow("brace in line comment") << "// {\nx" << QList<int>{256, 256};
    QTest::newRow("brace in block comment") << "/* { */" << QList<int>{256};
    // The first brace is escaped and does not count. Before the second, one backslash escapes the
    // other, so that brace does count.
    QTest::newRow("escaped brace") << "\\{ \\\\{" << QList<int>{256};
    // An empty line passes on the state of the line above. At the top of the document there is
    // none, so the next row expects -1 there, the value Qt uses for no state.
    QTest::newRow("empty line keeps state") << "{\n\n}" << QList<int>{256, 256, 0};
    QTest::newRow("empty first line") << "\n{" << QList<int>{-1, 256};
    QTest::newRow("open comment") << "/*" << QList<int>{4};
    QTest::newRow("comment ending in star") << "/* x *" << QList<int>{4};
    // The star that opens the comment cannot also close it, so the slash after it leaves the
    // comment open.
    QTest::newRow("slash star slash") << "/*/" << QList<int>{4};
    // One brace and an open comment give 256 + 4 = 260. The second line closes first the comment
    // and then the brace, which leads to 0.
    QTest::newRow("comment with depth") << "{ /*\n*/ }" << QList<int>{260, 0};
    // An open string ends with its line and leaves nothing in the state, unlike an open comment.
    QTest::newRow("string does not continue") << "\"abc\ndef" << QList<int>{0, 0};
    // The two characters that open a comment have to stand on the same line.
    QTest::newRow("slash at line end") << "a /\n* b" << QList<int>{0, 0};
}

void TestScriptHighlighter::blockStates()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, states);
    HighlightedDocument doc(text);
    QList<int> actual;
    for (QTextBlock b = doc.document.firstBlock(); b.isValid(); b = b.next())
        actual << b.userState();
    QCOMPARE(actual, states);
}

void TestScriptHighlighter::previousStates_data()
{
    QTest::addColumn<int>("previous");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("codes");

    // The lowest 8 bits are left for the scanner's part of the state, so with a 32-bit int the
    // depth can reach 2147483647 / 256, which is 8388607 rounded down.
    constexpr int maxDepth = INT_MAX >> 8;
    QTest::newRow("none yet") << -1 << "x {" << 256 << "...";
    QTest::newRow("inside a comment") << 4 << "a */ b" << 0 << "cccc..";
    // Depth 3 comes in from the line above and the closing brace makes it 2.
    QTest::newRow("depth carried") << 3 * 256 << "}" << 2 * 256 << ".";
    QTest::newRow("depth and comment") << 2 * 256 + 4 << "*/ {" << 3 * 256 << "cc..";
    // Values the scanner never writes read as no state at all.
    QTest::newRow("state beyond the table") << 2 * 256 + 20 << "a */ {" << 256 << "......";
    // A negative value counts as depth 0 with no open comment, so the brace gives 256.
    QTest::newRow("negative") << -256 << "{" << 256 << ".";
    QTest::newRow("lowest int") << INT_MIN << "{" << 256 << ".";
    // The depth stops at what the block state can hold.
    QTest::newRow("depth at the cap") << maxDepth * 256 << "{ {" << maxDepth * 256 << "...";
    // At the cap a closing brace still counts down by one.
    QTest::newRow("below the cap") << maxDepth * 256 << "}" << (maxDepth - 1) * 256 << ".";
    // The cap plus 4 still fits into an int, because the 8 low bits are free. The brace adds
    // nothing, so the state comes out as it went in.
    QTest::newRow("cap with comment") << maxDepth * 256 + 4 << "{" << maxDepth * 256 + 4 << "c";
    // An empty line hands on whatever it got.
    QTest::newRow("empty line") << 2 * 256 + 20 << "" << 2 * 256 + 20 << "";
}

void TestScriptHighlighter::previousStates()
{
    QFETCH(int, previous);
    QFETCH(QString, line);
    QFETCH(int, state);
    QFETCH(QString, codes);

    // Gives two lines, "x" and an empty one. The first gets the state under test by hand, and the
    // second receives the text that is scanned after it.
    HighlightedDocument doc(QStringLiteral("x\n"));
    QTextBlock first = doc.line(0);
    // A QTextBlock is a handle, so this writes to the document. Setting a state does not start a
    // new scan.
    first.setUserState(previous);
    QTextCursor cursor(doc.line(1));
    cursor.insertText(line);
    // Needed for the row with an empty line: inserting an empty text changes nothing, so the
    // second line would keep the state from before the first line's was set.
    doc.highlighter->rehighlightBlock(doc.line(1));
    QCOMPARE(doc.line(1).userState(), state);
    QCOMPARE(formatCodes(doc, 1), codes);
}

void TestScriptHighlighter::multiLineComment()
{
    HighlightedDocument doc(QStringLiteral("/* a\nb {\nc */ x\ny"));
    QCOMPARE(formatCodes(doc, 0), QStringLiteral("cccc"));
    QCOMPARE(formatCodes(doc, 1), QStringLiteral("ccc"));
    QCOMPARE(formatCodes(doc, 2), QStringLiteral("cccc.."));
    QCOMPARE(formatCodes(doc, 3), QStringLiteral("."));
    QCOMPARE(doc.line(0).userState(), 4);
    // The brace within the comment raises the depth, and the comment is still open.
    QCOMPARE(doc.line(1).userState(), 256 + 4);
    QCOMPARE(doc.line(2).userState(), 256);
    QCOMPARE(doc.records(0), QStringLiteral("o/0"));
    QCOMPARE(doc.records(1), QString());
    QCOMPARE(doc.records(2), QStringLiteral("c/3"));

    // Closing the comment on the first line uncolours the lines below.
    QTextCursor cursor(&doc.document);
    cursor.setPosition(4);
    cursor.insertText(QStringLiteral(" */"));
    QCOMPARE(doc.line(0).userState(), 0);
    QCOMPARE(formatCodes(doc, 1), QStringLiteral("..."));
}

void TestScriptHighlighter::records_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("records");
    // A record is 'o' for opening or 'c' for closing, then the character and its column, from left
    // to right: in "f(a[1])" the brackets stand at 1, 3, 5 and 6.
    QTest::newRow("nested") << "f(a[1])"
                            << "o(1 o[3 c]5 c)6";
    // The comment is recorded by its slashes at 2 and 8; the bracket at 5 lies within it and is
    // left out.
    QTest::newRow("comment markers") << "( /* ) */ )"
                                     << "o(0 o/2 c/8 c)10";
    // The bracket within the string at 1 is left out, and the one behind the string at 4 is
    // recorded.
    QTest::newRow("bracket in string") << "\"(\" )"
                                       << "c)4";
    QTest::newRow("bracket in single quotes") << "'[' ]"
                                              << "c]4";
    QTest::newRow("bracket after star in comment") << "/**)"
                                                   << "o/0 c)3";
    QTest::newRow("bracket after slash") << "/)"
                                         << "";
    QTest::newRow("bracket after directive") << "#x("
                                             << "o(2";
    QTest::newRow("bracket after number") << "1("
                                          << "o(1";
    // The backslash takes the opening bracket with it, so the closing one at 3 is the sole record.
    QTest::newRow("escaped bracket") << "\\( )"
                                     << "c)3";
    // A line comment gets no record of its own, unlike a block comment, and the bracket within it
    // is left out.
    QTest::newRow("line comment") << "f() // ("
                                  << "o(1 c)2";
    // Braces are recorded along with round and square brackets.
    QTest::newRow("braces") << "} else {"
                            << "c}0 o{7";
    QTest::newRow("bracket after closing double quote") << "\"a\"("
                                                        << "o(3";
    QTest::newRow("bracket after closing single quote") << "'a'("
                                                        << "o(3";
    // The first star opens the comment and the second closes it, so the closing slash is at 3 and
    // the bracket behind it at 4 is recorded again.
    QTest::newRow("bracket after comment end") << "/**/("
                                               << "o/0 c/3 o(4";
    QTest::newRow("bracket inside block comment") << "/* ( */"
                                                  << "o/0 c/6";
}

void TestScriptHighlighter::records()
{
    QFETCH(QString, line);
    QFETCH(QString, records);
    HighlightedDocument doc(line);
    QCOMPARE(doc.records(0), records);
}

void TestScriptHighlighter::foldModes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("mode");
    // Mode 1 stands for a brace left open behind other text, 0 for one with nothing but blanks
    // before it, and 2 for a line that leaves no brace open.
    QTest::newRow("after text") << "if (a) {" << 1;
    QTest::newRow("indented brace") << "   {" << 0;
    QTest::newRow("brace first") << "{ x" << 0;
    // A tab counts as text before the brace, unlike the blanks two rows above.
    QTest::newRow("tab before brace") << "\t{" << 1;
    QTest::newRow("else") << "} else {" << 1;
    // The brace is closed again on its own line, which leaves nothing to fold.
    QTest::newRow("closed on the line") << "x = {1};" << 2;
    QTest::newRow("no brace") << "f(x)" << 2;
    // A line gets data once it has bracket records; "f(x)" above has them and so gives 2, while
    // this line has none and gives -1.
    QTest::newRow("no records: no data") << "x = 1" << -1;
}

void TestScriptHighlighter::foldModes()
{
    QFETCH(QString, line);
    QFETCH(int, mode);
    HighlightedDocument doc(line);
    QCOMPARE(doc.foldMode(0), mode);
}

void TestScriptHighlighter::foldModeAfterEdit()
{
    HighlightedDocument doc(QStringLiteral("if (a)\n{\nx\n}"));
    QCOMPARE(doc.foldMode(1), 0);

    // The brace goes: the line keeps its data with no fold mark.
    QTextCursor cursor(doc.line(1));
    // Selects the whole line, so that the insertion below replaces the brace instead of adding to
    // it.
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("y"));
    // A new line with the text "y" would have no data and give -1; this one had data already, and
    // it stays with mode 2.
    QCOMPARE(doc.foldMode(1), 2);

    // An emptied line keeps its fold mode but loses its records.
    cursor = QTextCursor(doc.line(0));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" {"));
    // The line now reads "if (a) {", where the brace follows other text.
    QCOMPARE(doc.foldMode(0), 1);
    QVERIFY(hasParentheses(doc.line(0)));
    cursor = QTextCursor(doc.line(0));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    QCOMPARE(doc.line(0).text(), QString());
    // Emptying the line changes the mode no further, so a reader of fold modes can meet a 1 on a
    // line without text. The records are gone, which the next check shows.
    QCOMPARE(doc.foldMode(0), 1);
    QVERIFY(!hasParentheses(doc.line(0)));
}

void TestScriptHighlighter::colouredAtOnce()
{
    // Text already in the editor, then text set and typed later: no event loop runs.
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("var a"));
    // Built after the text is in place. A plain QSyntaxHighlighter leaves its first pass to the
    // event loop, so the formats checked below have to come from a pass made during construction.
    auto* highlighter = new ScriptHighlighter(&editor);
    const QTextBlock first = editor.document()->firstBlock();
    // One range is expected, for "var"; the blank and the "a" have no format.
    QCOMPARE(first.layout()->formats().size(), 1);
    QCOMPARE(first.layout()->formats().first().format, highlighter->formatOfKeywords());

    editor.setPlainText(QStringLiteral("x\n/*"));
    QCOMPARE(editor.document()->lastBlock().userState(), 4);
    editor.moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor, QStringLiteral(" */ {"));
    QCOMPARE(editor.document()->lastBlock().userState(), 256);
    // The start of the comment, its end and the brace make three records.
    QCOMPARE(parentheses(editor.document()->lastBlock()).size(), 3);
}

void TestScriptHighlighter::matchParentheses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("readOnly");
    // Each selection as "start-end:kind", kind r range, m match, x mismatch.
    QTest::addColumn<QStringList>("selections");

    // The range comes first, then its two brackets: "1-4" covers "(a)", and "1-2" and "3-4" the
    // brackets themselves. Standing behind the closing bracket, at position 4, gives the same list
    // as standing before the opening one.
    QTest::newRow("forward") << "f(a)" << 1 << false << QStringList{"1-4:r", "1-2:m", "3-4:m"};
    QTest::newRow("backward") << "f(a)" << 4 << false << QStringList{"1-4:r", "1-2:m", "3-4:m"};
    // The line break takes up one position, so the closing bracket lies at 2 to 3 and the range
    // ends at 3.
    QTest::newRow("across lines") << "(\n)" << 0 << false << QStringList{"0-3:r", "0-1:m", "2-3:m"};
    // Two brackets of different kinds give a single selection from the first to the second, with
    // no range and no match marks.
    QTest::newRow("mismatch") << "(]" << 0 << false << QStringList{"0-2:x"};
    // The search reaches the end of the document without a partner and marks nothing, not even a
    // mismatch.
    QTest::newRow("no partner") << "(a" << 0 << false << QStringList{};
    QTest::newRow("not at a bracket") << "f(a)" << 0 << false << QStringList{};
    QTest::newRow("read-only") << "f(a)" << 1 << true << QStringList{};
}

void TestScriptHighlighter::matchParentheses()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(bool, readOnly);
    QFETCH(QStringList, selections);

    QPlainTextEdit editor;
    auto* highlighter = new ScriptHighlighter(&editor);
    // The editor is the parent and deletes the highlighter with itself, so the pointer from new
    // needs no delete here.
    QCOMPARE(highlighter->parent(), &editor);
    QCOMPARE(highlighter->document(), editor.document());
    editor.setPlainText(text);
    editor.setReadOnly(readOnly);
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(position);
    editor.setTextCursor(cursor);

    // Calls the method by its name, which works only as long as it remains a slot.
    QVERIFY(QMetaObject::invokeMethod(highlighter, "matchParentheses"));

    QStringList actual;
    for (const QTextEdit::ExtraSelection& s : editor.extraSelections()) {
        QChar kind = QLatin1Char('?');
        if (s.format == highlighter->formatOfRange())
            kind = QLatin1Char('r');
        else if (s.format == highlighter->formatOfMatch())
            kind = QLatin1Char('m');
        else if (s.format == highlighter->formatOfMismatch())
            kind = QLatin1Char('x');
        // Selections are written by their start and end, so it does not matter which way the
        // cursor of a mark was drawn.
        actual << QStringLiteral("%1-%2:%3")
                      .arg(s.cursor.selectionStart())
                      .arg(s.cursor.selectionEnd())
                      .arg(kind);
    }
    QCOMPARE(actual, selections);
    // The editor's own cursor is left alone.
    QCOMPARE(editor.textCursor().position(), position);
    // The marks need cursors with a selection of their own; the selection must not show up in the
    // editor's cursor.
    QVERIFY(!editor.textCursor().hasSelection());
}

void TestScriptHighlighter::matchParenthesesKeepsSelections()
{
    QPlainTextEdit editor;
    auto* highlighter = new ScriptHighlighter(&editor);
    editor.setPlainText(QStringLiteral("x (y)"));
    // Stands for a mark that someone else has put into the editor, such as one for the current
    // line.
    QTextEdit::ExtraSelection line;
    line.cursor = QTextCursor(editor.document());
    line.format.setBackground(Qt::yellow);
    editor.setExtraSelections({line});
    QTextCursor cursor = editor.textCursor();
    // Position 2 is right before the opening bracket of "x (y)".
    cursor.setPosition(2);
    editor.setTextCursor(cursor);
    highlighter->matchParentheses();
    const QList<QTextEdit::ExtraSelection> selections = editor.extraSelections();
    // The earlier selection stays in front, followed by the range and the two brackets, which
    // makes 1 + 3.
    QCOMPARE(selections.size(), 4);
    QCOMPARE(selections.first().format, line.format);

    // A highlighter built on a document alone marks nothing, even where an editor shows it.
    QPlainTextEdit other;
    other.setPlainText(QStringLiteral("(x)"));
    ScriptHighlighter alone(other.document());
    // The records are there, so it is the lack of an editor, and not of data, that keeps
    // matchParentheses from marking anything.
    QVERIFY(hasParentheses(other.document()->firstBlock()));
    alone.matchParentheses();
    QVERIFY(other.extraSelections().isEmpty());
}

QTEST_MAIN(TestScriptHighlighter)
#include "tst_scripthighlighter.moc"

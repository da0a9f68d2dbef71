/*
 * Colours script text line by line and records a line's brackets, comment markers and fold mark
 * for the editor. highlightBlock() runs a 16-state scanner over the line, writes one format code
 * per character into a reused buffer and looks finished words up in two sorted tables;
 * applyFormats() then turns runs of equal codes into formats. What a line needs from the one
 * above, the brace depth and whether a block comment is open, travels in the block state, so lines
 * depend on their predecessors. matchParentheses() works separately and marks the bracket pair at
 * the editor's cursor.
 */
#include "scripthighlighter.h"

#include "editorblockdata.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// Both tables stay sorted by byte value: they are searched by bisection.
const char* const keywords[] = {
    "DirFilter_AllDirs",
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
    "while",
};

// Upper case sorts before lower case, and "SQLite" before "SegmentationModel" because 'Q' is below
// 'e'. A name inserted out of order can be missed by the search or hide others.
const char* const apiNames[] = {
    "Array",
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
    "writeEOL",
};

// Compares UTF-16 code units with the bytes of a table word.
int compareWord(const QChar* word, int length, const char* entry)
{
    for (int i = 0;; ++i) {
        const unsigned e = static_cast<unsigned char>(entry[i]);
        // When the word ends first it sorts before the entry: "in" against "instanceof" reaches
        // length 2 with 's' left over and gives -1. Only when both end together is the result 0.
        if (i == length)
            return e == 0 ? 0 : -1;
        if (e == 0)
            return 1;
        const unsigned w = word[i].unicode();
        if (w != e)
            return w < e ? -1 : 1;
    }
}

// The table size is deduced from the array, so adding a word needs no count to be updated.
template <size_t N> bool inTable(const char* const (&table)[N], const QChar* word, int length)
{
    const char* const* it =
        std::lower_bound(table, table + N, word, [length](const char* entry, const QChar* w) {
            // Positive means the word sorts after the entry, which is the "entry is less than
            // word" test that lower_bound expects.
            return compareWord(w, length, entry) > 0;
        });
    // The end test must come first: a word sorting after the last entry yields the end, which must
    // not be dereferenced.
    return it != table + N && compareWord(word, length, *it) == 0;
}

// Classes: 0 word, 1 number, 2 '*', 3 '/', 4 bracket, 5 space, 6 '#', 7 '"', 8 '\'', 9 other.
const unsigned char transitions[16][10] = {
    {0, 14, 0, 1, 0, 0, 15, 8, 11, 0},        // 0 code
    {0, 14, 2, 3, 0, 0, 15, 8, 11, 0},        // 1 '/' seen in code
    {4, 4, 6, 4, 4, 4, 4, 4, 4, 4},           // 2 "/*" just read
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},           // 3 "//" just read
    {4, 4, 6, 4, 4, 4, 4, 4, 4, 4},           // 4 inside a block comment
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5},           // 5 inside a line comment
    {4, 4, 6, 7, 4, 4, 4, 4, 4, 4},           // 6 '*' inside a block comment
    {0, 14, 0, 1, 0, 0, 15, 8, 11, 0},        // 7 "*/" just read
    {9, 9, 9, 9, 9, 9, 9, 10, 9, 9},          // 8 opening '"'
    {9, 9, 9, 9, 9, 9, 9, 10, 9, 9},          // 9 inside "..."
    {0, 0, 0, 1, 0, 0, 15, 8, 11, 0},         // 10 closing '"'
    {12, 12, 12, 12, 12, 12, 12, 12, 13, 12}, // 11 opening '\''
    {12, 12, 12, 12, 12, 12, 12, 12, 13, 12}, // 12 inside '...'
    {0, 0, 0, 1, 0, 0, 15, 8, 11, 0},         // 13 closing '\''
    {14, 14, 0, 1, 0, 0, 15, 8, 11, 0},       // 14 number
    {15, 0, 0, 1, 0, 0, 15, 8, 11, 0},        // 15 '#' and the word after it
};

// States in which a bracket is recorded: 0, 6, 7, 10, 13, 14, 15.
constexpr unsigned recordingStates =
    (1u << 0) | (1u << 6) | (1u << 7) | (1u << 10) | (1u << 13) | (1u << 14) | (1u << 15);

inline bool isAsciiLetter(ushort c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Keeps depth * 256 inside an int.
constexpr int maxDepth = INT_MAX >> 8;

} // namespace

ScriptHighlighter::ScriptHighlighter(QPlainTextEdit* editor)
    : QSyntaxHighlighter(static_cast<QObject*>(editor)), editor(editor)
{
    // The formats must be in place before a document is set and coloured, as the first pass runs
    // inside this constructor.
    init();
    if (editor) {
        setDocument(editor->document());
        highlightNow();
    }
}

ScriptHighlighter::ScriptHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    init();
    if (document)
        highlightNow();
}

// Needs init() to have run and a document to be set. The pending pass is a private slot reached by
// name, so if the call fails a full rehighlight takes its place.
void ScriptHighlighter::highlightNow()
{
    // QSyntaxHighlighter colours a new document only from the event loop and ignores edits
    // until then; running its pending pass now colours the text at once and lets every
    // later edit be coloured as it happens.
    if (!QMetaObject::invokeMethod(this, "_q_delayedRehighlight", Qt::DirectConnection))
        rehighlight();
}

ScriptHighlighter::~ScriptHighlighter() = default;

void ScriptHighlighter::init()
{
    numberFormat.setForeground(QColor(Qt::darkMagenta));
    stringFormat.setForeground(QColor(Qt::darkGreen));
    qtClassFormat.setForeground(QColor(Qt::darkMagenta));
    keywordFormat.setForeground(QColor(Qt::darkYellow));
    apiFormat.setForeground(QColor(Qt::darkBlue));
    directiveFormat.setForeground(QColor(Qt::darkBlue));
    labelFormat.setForeground(QColor(Qt::darkRed));
    commentFormat.setForeground(QColor(Qt::darkGreen));
    commentFormat.setFontItalic(true);
    highlightWholeParenRange = true;
    matchFormat.setForeground(QColor(Qt::red));
    mismatchFormat.setBackground(QColor(Qt::magenta));
    rangeFormat.setBackground(QColor(180, 238, 180));

    // Indexed by the codes kept in m_codes. The entries point at the members above, so a colour
    // changed there later shows at the next pass. Plain has no format, and applyFormats() has to
    // skip it.
    m_formats[Plain] = nullptr;
    m_formats[Number] = &numberFormat;
    m_formats[String] = &stringFormat;
    m_formats[QtClass] = &qtClassFormat;
    m_formats[Keyword] = &keywordFormat;
    m_formats[Api] = &apiFormat;
    m_formats[Directive] = &directiveFormat;
    m_formats[Label] = &labelFormat;
    m_formats[Comment] = &commentFormat;
}

// Matches whole words with exact case; an empty word is not found.
bool ScriptHighlighter::isKeyword(const QString& word)
{
    return inTable(keywords, word.constData(), word.size());
}

bool ScriptHighlighter::isApiName(const QString& word)
{
    return inTable(apiNames, word.constData(), word.size());
}

void ScriptHighlighter::highlightWord(int end, const QString& word)
{
    highlightWord(end, word.constData(), word.size());
}

// Colours the word that ends just before index end. The range check protects the write into
// m_codes, which may be longer than the current line but must cover the word.
void ScriptHighlighter::highlightWord(int end, const QChar* word, int length)
{
    if (length <= 0 || end < length || end > static_cast<int>(m_codes.size()))
        return;
    unsigned char code;
    // Tested before the tables: "QString", "Qt" and "Q_OBJECT" count as Qt names, while "Quit"
    // does not, since 'u' is neither upper case, '_' nor 't'.
    if (length >= 2 && word[0] == QLatin1Char('Q') &&
        (word[1].category() == QChar::Letter_Uppercase || word[1] == QLatin1Char('_') ||
         word[1] == QLatin1Char('t')))
        code = QtClass;
    else if (inTable(keywords, word, length))
        code = Keyword;
    else if (inTable(apiNames, word, length))
        code = Api;
    else
        return;
    std::memset(m_codes.data() + (end - length), code, static_cast<size_t>(length));
}

// The block state holds the brace depth above the low byte and the scanner state in it. For
// example, 516 is 2 * 256 + 4: two open braces and an open block comment.
void ScriptHighlighter::highlightBlock(const QString& text)
{
    const int previous = previousBlockState();
    int state = 0;
    int depth = 0;
    // -1 is "no state yet"; any other value this scanner never writes (a negative depth,
    // a state beyond the table) reads the same way rather than indexing past the table.
    if (previous >= 0 && (previous & 0xff) <= 15) {
        state = previous & 0xff;
        depth = previous >> 8;
    }

    QTextBlock block = currentBlock();
    const int length = text.length();
    if (length == 0) {
        // An empty line hands on the state it received, so a block comment or brace depth carries
        // across it.
        setCurrentBlockState(previous);
        setParentheses(block, Parentheses());
        return;
    }

    if (m_codes.size() < static_cast<size_t>(length))
        m_codes.resize(static_cast<size_t>(length));
    // The buffer only grows and still holds the codes of earlier lines, so the part in use is
    // reset.
    std::memset(m_codes.data(), Plain, static_cast<size_t>(length));
    // Taken after the resize, which may have moved the buffer.
    unsigned char* codes = m_codes.data();

    // Collected in a reused buffer; the line gets an exactly sized copy only when it has
    // records, which spares an allocation on most lines.
    std::vector<ParenthesisRecord>& records = m_records;
    records.clear();

    const QChar* chars = text.constData();
    bool escapePending = false;
    bool questionMark = false;
    int firstNonBlank = -1;
    ushort previousChar = 0;
    int previousClass = -1;
    int wordStart = 0;
    int wordLength = 0;
    int labelledBelow = 0; // no plain position is left below this index

    for (int i = 0; i < length; ++i) {
        const ushort c = chars[i].unicode();
        int cls;
        // The character after a backslash is class 9 whatever it is, so an escaped quote does not
        // close its string. The flag is local, so an escape does not reach into the next line.
        if (escapePending) {
            cls = 9;
        } else {
            switch (c) {
            case ' ':
                cls = 5;
                break;
            case '*':
                cls = 2;
                break;
            case '/':
                cls = 3;
                break;
            case '#':
                cls = 6;
                break;
            case '"':
                cls = 7;
                break;
            case '\'':
                cls = 8;
                break;
            case '{':
                // The cap is 8388607, and 8388607 * 256 + 4 still fits a 32-bit int.
                if (depth < maxDepth)
                    ++depth;
                Q_FALLTHROUGH();
            case '(':
            case '[':
                cls = 4;
                // The state is still the one before this character: a bracket inside "..." (state
                // 9) is not recorded, one directly after the closing quote (state 10) is.
                if (recordingStates & (1u << state))
                    records.emplace_back(ParenthesisRecord(ParenthesisRecord::Opened, QChar(c), i));
                break;
            case '}':
                // A surplus '}' leaves the depth at 0. A negative depth would make the block state
                // negative, which the next line reads as no state at all.
                if (depth > 0)
                    --depth;
                Q_FALLTHROUGH();
            case ')':
            case ']':
                cls = 4;
                if (recordingStates & (1u << state))
                    records.emplace_back(ParenthesisRecord(ParenthesisRecord::Closed, QChar(c), i));
                break;
            case '?':
                cls = 9;
                // Stays set for the rest of the line, so the ':' of "a ? b : c" is not taken for a
                // label.
                questionMark = true;
                break;
            case ':': {
                // Class 0 makes the colon part of the word. "default:" is therefore looked up with
                // its colon, matches no table entry and keeps the label colour instead of becoming
                // a keyword.
                cls = 0;
                const ushort next = i + 1 < length ? chars[i + 1].unicode() : ushort(' ');
                // A "::" is excluded from both sides, by the previous character and by the next.
                // At the end of the line a blank stands in for the next character.
                if (state == 0 && !questionMark && previousChar != ':' && next != ':' && i > 0) {
                    for (int j = labelledBelow; j < i; ++j) {
                        if (codes[j] == Plain)
                            codes[j] = Label;
                    }
                    labelledBelow = i;
                }
                break;
            }
            default:
                if (c >= '0' && c <= '9') {
                    // Tells digits of a name from numbers. In "x12" the 1 follows a letter and the
                    // 2 follows a digit of class 0, so both belong to the word; in "12" the 1
                    // follows neither, and both digits are class 1.
                    const bool afterWordDigit =
                        previousChar >= '0' && previousChar <= '9' && previousClass == 0;
                    cls = (isAsciiLetter(previousChar) || afterWordDigit) ? 0 : 1;
                } else if (c == '_' || chars[i].isLetter()) {
                    cls = 0;
                } else {
                    // A tab lands here too, not in the space class.
                    cls = 9;
                }
                break;
            }
        }

        if (firstNonBlank < 0 && c != ' ')
            firstNonBlank = i;

        // The second of two backslashes ends the escape instead of starting a new one, so in "a\\"
        // the last quote still closes the string.
        if (escapePending)
            escapePending = false;
        else if (c == '\\')
            escapePending = true;

        // Counts word characters in strings and comments as well; the state cases below reset the
        // length there, so that only words in code reach highlightWord().
        if (cls == 0) {
            if (wordLength == 0)
                wordStart = i;
            ++wordLength;
        }

        // Every position starts plain and only earlier ones are ever recoloured (words,
        // labels), so the plain format of a position and of a pending slash needs no write.
        state = transitions[state][cls];
        switch (state) {
        case 0:
            // The first character that is not part of the word completes it, and i is then the
            // index just past its end. In "var x" the blank at 3 colours positions 0 to 2. With no
            // word collected the length is 0 and the call does nothing.
            if (cls != 0) {
                highlightWord(i, chars + wordStart, wordLength);
                wordLength = 0;
            }
            break;
        case 1:
            wordLength = 0;
            break;
        case 2:
            codes[i - 1] = Comment;
            codes[i] = Comment;
            records.emplace_back(
                ParenthesisRecord(ParenthesisRecord::Opened, QLatin1Char('/'), i - 1));
            wordLength = 0;
            break;
        case 3:
            codes[i - 1] = Comment;
            codes[i] = Comment;
            wordLength = 0;
            break;
        case 4:
        case 5:
        case 6:
            codes[i] = Comment;
            wordLength = 0;
            break;
        case 7:
            codes[i] = Comment;
            records.emplace_back(ParenthesisRecord(ParenthesisRecord::Closed, QLatin1Char('/'), i));
            wordLength = 0;
            break;
        case 9:
        case 12:
            codes[i] = String;
            wordLength = 0;
            break;
        case 14:
            codes[i] = Number;
            wordLength = 0;
            break;
        case 15:
            codes[i] = Directive;
            wordLength = 0;
            break;
        default: // 8, 10, 11, 13: the quote characters stay plain
            wordLength = 0;
            break;
        }

        previousChar = c;
        previousClass = cls;
    }

    Parentheses list;
    if (!records.empty())
        list = Parentheses(records.begin(), records.end());
    // One look-up of the line's data; it is created only for records or a fold mark.
    EditorBlockData* data = EditorBlockData::find(block);
    // The position is compared with the first non-blank below: "  {" has both at 2 and the fold
    // belongs to the line above, while "if (x) {" has them at 7 and 0 and the fold starts after
    // this line.
    const int fold = foldPosition(list);
    if (fold >= 0 || !list.isEmpty()) {
        if (!data) {
            data = new EditorBlockData;
            block.setUserData(data);
        }
    }
    // Existing data is refreshed even when the line has no records left, which removes old
    // brackets and fold marks. Breakpoints and bookmarks in the same object are not touched.
    if (data) {
        if (fold < 0)
            data->foldMode = EditorBlockData::NoFold;
        else if (fold == firstNonBlank) // only U+0020 counts as blank
            data->foldMode = EditorBlockData::FoldOwnedByLineAbove;
        else
            data->foldMode = EditorBlockData::FoldStartsAfterLine;
        data->parentheses = list;
    }

    // A word that reaches the end of the line has no following character to complete it. This must
    // come before applyFormats(), which reads the codes.
    highlightWord(length, chars + wordStart, wordLength);
    applyFormats(length);

    // States 2, 4 and 6 are all saved as 4, so a '*' ending one line and a '/' starting the next
    // do not close the comment. Line comments, strings and directives end with their line.
    const bool inBlockComment = state == 2 || state == 4 || state == 6;
    // When this value differs from the block's former one, QSyntaxHighlighter goes on to the next
    // block, so an added brace or comment marker reaches the lines below.
    setCurrentBlockState(depth * 256 + (inBlockComment ? 4 : 0));
}

void ScriptHighlighter::applyFormats(int length)
{
    const unsigned char* codes = m_codes.data();
    int i = 0;
    while (i < length) {
        const unsigned char code = codes[i];
        int j = i + 1;
        // Neighbours with the same code become one setFormat() call: a keyword over positions 0 to
        // 2 gives a single call with start 0 and length 3.
        while (j < length && codes[j] == code)
            ++j;
        if (code != Plain)
            setFormat(i, j - i, *m_formats[code]);
        i = j;
    }
}

void ScriptHighlighter::matchParentheses()
{
    if (!editor || editor->isReadOnly())
        return;
    // This is a copy, so the selection made by the match does not move the editor's own cursor. No
    // selection afterwards means there is nothing to mark.
    QTextCursor cursor = editor->textCursor();
    const MatchResult result = matchAtCursor(&cursor);
    if (!cursor.hasSelection())
        return;

    // Starts from the selections already set, so marks placed by others are kept. Nothing is
    // removed here, so clearing earlier match marks is left to the caller.
    QList<QTextEdit::ExtraSelection> selections = editor->extraSelections();
    QTextEdit::ExtraSelection selection;
    if (result != Mismatch) {
        if (highlightWholeParenRange) {
            selection.cursor = cursor;
            selection.format = rangeFormat;
            selections.append(selection);
        }
        // Start and end are ordered whichever way the scan ran. For "(a)" at position 0 the
        // selection is 0 to 3, and the two brackets are marked as 0 to 1 and 2 to 3.
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        selection.format = matchFormat;
        selection.cursor = cursor;
        selection.cursor.setPosition(start);
        selection.cursor.setPosition(start + 1, QTextCursor::KeepAnchor);
        selections.append(selection);
        selection.cursor.setPosition(end - 1);
        selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
        selections.append(selection);
    } else {
        // A mismatch is shown over the whole selected range instead of at its two ends.
        selection.cursor = cursor;
        selection.format = mismatchFormat;
        selections.append(selection);
    }
    editor->setExtraSelections(selections);
}

// Feeds arbitrary text to a document coloured by ScriptHighlighter, edits it, runs the
// bracket scans at pseudo-random cursors and checks that the result is consistent.
#include "editorblockdata.h"
#include "scripthighlighter.h"

#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Aborting is what makes the fuzzer record the current input as a failure; what names the broken
// rule on stderr.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "inconsistent: %s\n", what);
        std::abort();
    }
}

std::unique_ptr<QTextDocument> highlightedDocument(const QString& text)
{
    // The layout is set before the text and the highlighter arrive. No event loop runs here, so
    // the colouring is requested directly and is complete when the document is returned.
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setPlainText(text);
    (new ScriptHighlighter(document.get()))->rehighlight();
    return document;
}

// A block without data counts as NoFold, so it compares equal to one whose data says NoFold.
int foldModeOf(const QTextBlock& block)
{
    const EditorBlockData* data = EditorBlockData::find(block);
    return data ? data->foldMode : EditorBlockData::NoFold;
}

// Records lie inside their line, in order; a cursor after a scan lies in the document.
void checkRecords(const QTextDocument& document)
{
    for (QTextBlock b = document.firstBlock(); b.isValid(); b = b.next()) {
        // Starting at -1 admits a first record at position 0, while the strict comparison below
        // rejects two records at the same position.
        int last = -1;
        for (const ParenthesisRecord& r : parentheses(b)) {
            check(r.position > last, "record order");
            // length() counts the block separator too: "a(" has length 3, so positions 0 and 1 are
            // valid.
            check(r.position >= 0 && r.position < b.length() - 1, "record position");
            last = r.position;
        }
    }
}

void runScans(QTextDocument& document, uint32_t seed, int count)
{
    // characterCount() includes the final paragraph separator, so end is the last valid cursor
    // position, 0 for an empty document.
    const int end = document.characterCount() - 1;
    for (int i = 0; i < count; ++i) {
        // Unsigned arithmetic wraps, so the same seed gives the same cursors and a failure can be
        // reproduced.
        seed = seed * 1664525u + 1013904223u;
        const int position = end > 0 ? int(seed % uint32_t(end + 1)) : 0;
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        MatchResult r = NoMatch;
        // The top three bits give 0 to 7: the first four scans get one value each, and
        // matchBackward gets the other four.
        switch (seed >> 29) {
        case 0:
            r = matchAtCursor(&cursor);
            break;
        case 1:
            r = matchOpeningAtCursor(&cursor);
            break;
        case 2:
            r = matchClosingAtCursor(&cursor);
            break;
        case 3:
            r = matchForward(&cursor, document.characterAt(position));
            break;
        default:
            // The backward scan is given the character left of the cursor, the forward one the
            // character right of it; at position 0 the first character stands in.
            r = matchBackward(&cursor, document.characterAt(position > 0 ? position - 1 : 0));
            break;
        }
        check(r == NoMatch || r == Match || r == Mismatch, "result");
        check(cursor.position() >= 0 && cursor.position() <= end, "cursor position");
        check(r != NoMatch || !cursor.hasSelection(), "selection without partner");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Built once per process and shared by all inputs. The platform must be set before
    // construction, and argc and argv are static because the application keeps referring to them.
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_scripthighlighter";
        static char* argv[] = {name, nullptr};
        return new QGuiApplication(argc, argv);
    }();
    Q_UNUSED(app)

    if (size < 4)
        return 0;
    // Little-endian: the bytes 1, 2, 0, 0 give 513.
    const uint32_t seed = uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                          uint32_t(data[3]) << 24;
    data += 4;
    size -= 4;
    // The first half is the text, the second half text inserted into it later.
    const size_t split = size / 2 + (seed & 7u);
    // The shifted split can pass the end: size 4 with low seed bits 7 gives 9, capped to 4, which
    // leaves nothing to insert.
    const size_t textSize = split < size ? split : size;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(textSize));
    const QString insert =
        QString::fromUtf8(reinterpret_cast<const char*>(data + textSize), int(size - textSize));

    auto document = highlightedDocument(text);
    checkRecords(*document);
    runScans(*document, seed, 16);

    // An edit re-colours only what changed; the result must equal a fresh highlight.
    QTextCursor cursor(document.get());
    const int end = document->characterCount() - 1;
    cursor.setPosition(end > 0 ? int(seed % uint32_t(end + 1)) : 0);
    // Selects up to three characters, clamped to the document's end, so the insertion can also
    // replace or delete text.
    cursor.setPosition(qMin(end, cursor.position() + int((seed >> 8) & 3u)),
                       QTextCursor::KeepAnchor);
    cursor.insertText(insert);
    checkRecords(*document);
    // The changed seed gives the second round a different series of cursors.
    runScans(*document, seed ^ 0x9e3779b9u, 16);

    // The lines as they are (toPlainText would turn some characters into others).
    QStringList lines;
    for (QTextBlock b = document->firstBlock(); b.isValid(); b = b.next())
        lines << b.text();
    auto fresh = highlightedDocument(lines.join(QLatin1Char('\n')));
    // Must come before the loop, which tests only a for validity and relies on b having as many
    // blocks.
    check(fresh->blockCount() == document->blockCount(), "block count");
    for (QTextBlock a = document->firstBlock(), b = fresh->firstBlock(); a.isValid();
         a = a.next(), b = b.next()) {
        check(a.userState() == b.userState(), "block state after edit");
        check(parentheses(a) == parentheses(b), "records after edit");
        // Blocks of length 1 hold only their separator; for these empty lines the fold mode may
        // differ.
        check(foldModeOf(a) == foldModeOf(b) || a.length() == 1, "fold mode after edit");
    }
    return 0;
}

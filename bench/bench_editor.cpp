// Speed of the code editor: opening a large script, the re-highlighting cascade of an opened
// and closed block comment, and folding, each beside Qt's plain editor.
#include "scriptedit.h"
#include "scriptgenerator.h"
#include "scripthighlighter.h"

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Repository>
#include <KSyntaxHighlighting/SyntaxHighlighter>
#include <KSyntaxHighlighting/Theme>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Also the block count measureOpen expects: generateScript puts newlines only between lines, so
// 100000 lines become exactly 100000 blocks in the document.
constexpr int scriptLines = 100000;
constexpr int repetitions = 3;

KSyntaxHighlighting::Repository& repository()
{
    // Built on the first call, which main makes after QApplication exists and before any timer
    // starts, so its construction is in no figure.
    static KSyntaxHighlighting::Repository r;
    return r;
}

// An editor under test with whatever highlighter it carries.
struct Subject {
    // Owns the highlighter as well, through Qt's parent-child tree, so the pointer below is dead
    // once the editor is destroyed.
    std::unique_ptr<QPlainTextEdit> editor;
    KSyntaxHighlighting::SyntaxHighlighter* highlighter = nullptr; // owned by the editor
};

enum class Kind { Script, PlainScript, Kate, Bare };

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Script:
        return "ScriptEdit";
    case Kind::PlainScript:
        return "QPlainTextEdit + ScriptHighlighter";
    case Kind::Kate:
        return "QPlainTextEdit + KSyntaxHighlighting";
    case Kind::Bare:
        return "QPlainTextEdit, no highlighter";
    }
    // Reached only by a value outside the enumerators; with no default in the switch, the compiler
    // can warn when a new Kind has no name.
    return "";
}

// Builds a fresh, visible editor for one run. Callers start their timers after it returns, so
// creating widgets and highlighters is not measured.
Subject makeSubject(Kind kind)
{
    Subject s;
    if (kind == Kind::Script) {
        s.editor = std::make_unique<ScriptEdit>();
    } else {
        s.editor = std::make_unique<QPlainTextEdit>();
        if (kind == Kind::PlainScript)
            new ScriptHighlighter(s.editor.get());
        if (kind == Kind::Kate) {
            s.highlighter = new KSyntaxHighlighting::SyntaxHighlighter(s.editor.get());
            s.highlighter->setTheme(repository().defaultTheme());
            s.highlighter->setDefinition(
                repository().definitionForName(QStringLiteral("JavaScript")));
            // QSyntaxHighlighter's constructor attaches itself only to a QTextEdit parent, which
            // QPlainTextEdit is not, so the document is set by hand, once theme and definition are
            // in place.
            s.highlighter->setDocument(s.editor->document());
        }
    }
    // Wrap mode and size are the same for each kind, so that differences in layout and painting
    // come from the editor and its highlighter.
    s.editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    s.editor->resize(800, 600);
    s.editor->show();
    // Flush start-up work (delayed first highlighting of the empty text) before timing.
    QCoreApplication::processEvents();
    return s;
}

// Last non-empty line carries formats: the highlighter has reached the end.
bool highlightedToEnd(const QTextDocument* document)
{
    for (QTextBlock b = document->lastBlock(); b.isValid(); b = b.previous()) {
        // length() counts the block separator, so an empty line reports 1. Such lines are skipped
        // because they hold no text to format even after a finished pass.
        if (b.length() > 1)
            return !b.layout()->formats().isEmpty();
    }
    return false;
}

// Lets every pending reaction run and paints the visible page.
void settle(QPlainTextEdit* editor)
{
    QCoreApplication::processEvents();
    // repaint() paints at once, whereas update() would only queue the painting and could leave it
    // outside the measured time.
    editor->viewport()->repaint();
    editor->verticalScrollBar()->maximum();
}

// Takes the minimum rather than the mean, since other load on the machine can only lengthen a run.
double best(const std::function<double()>& run)
{
    double result = 1e300;
    for (int r = 0; r < repetitions; ++r)
        result = qMin(result, run());
    return result;
}

// Shared by the measurements and never set back to true: one failed check still lets the figures
// print, but makes main return 1.
bool g_complete = true;

double measureOpen(Kind kind, const QString& script)
{
    // Each run opens the script in a new editor, so no formats or layout carry over. The clock is
    // read before the checks, which keeps their cost out of the result.
    return best([&]() {
        Subject s = makeSubject(kind);
        QElapsedTimer timer;
        timer.start();
        s.editor->setPlainText(script);
        settle(s.editor.get());
        const double seconds = timer.nsecsElapsed() / 1e9;
        if (kind != Kind::Bare && !highlightedToEnd(s.editor->document())) {
            std::fprintf(stderr, "%s: not highlighted to the end\n", kindName(kind));
            g_complete = false;
        }
        if (s.editor->document()->blockCount() != scriptLines)
            g_complete = false;
        return seconds;
    });
}

// A block without formats yields a default QTextCharFormat, so callers can compare the results
// without treating that case apart.
QTextCharFormat firstFormat(const QTextBlock& block)
{
    const QVector<QTextLayout::FormatRange> formats = block.layout()->formats();
    return formats.isEmpty() ? QTextCharFormat() : formats.first().format;
}

// Runs the event loop until done() holds: some highlighters finish a cascade in queued steps.
bool settleUntil(QPlainTextEdit* editor, const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    settle(editor);
    while (!done()) {
        // The limit is five minutes in milliseconds. It is tested only between rounds of event
        // processing, so one long round can overrun it.
        if (timer.elapsed() > 300000)
            return false;
        QCoreApplication::processEvents();
    }
    // The awaited change may have arrived in the loop above, after the first repaint, so the page
    // is painted again within the caller's timing.
    settle(editor);
    return true;
}

// Types "/*" at the top (everything below turns into a comment), then closes it again; timed
// until the last lines show the change.
void measureCascade(Kind kind, const QString& script, double* open, double* close)
{
    *open = 1e300;
    *close = 1e300;
    for (int r = 0; r < repetitions; ++r) {
        Subject s = makeSubject(kind);
        s.editor->setPlainText(script);
        settle(s.editor.get());
        QTextDocument* doc = s.editor->document();
        // The next to last line: index 99998 is entry 8 of the generator's 22-line pattern, the
        // "for" line, so it has text to format. The handle stays usable because both edits touch
        // only the first block.
        const QTextBlock probe = doc->lastBlock().previous();
        // Taken before any edit, this is the reference for both waits: the first ends when the
        // probe's format differs from it, the second when it is equal again.
        const QTextCharFormat code = firstFormat(probe);
        QElapsedTimer timer;
        timer.start();
        QTextCursor cursor(doc);
        cursor.insertText(QStringLiteral("/*"));
        if (!settleUntil(s.editor.get(), [&]() { return !(firstFormat(probe) == code); })) {
            std::fprintf(stderr, "%s: the comment did not reach the end\n", kindName(kind));
            g_complete = false;
        }
        *open = qMin(*open, timer.nsecsElapsed() / 1e9);
        timer.restart();
        cursor.insertText(QStringLiteral("*/"));
        if (!settleUntil(s.editor.get(), [&]() { return firstFormat(probe) == code; })) {
            std::fprintf(stderr, "%s: closing the comment did not restore the end\n",
                         kindName(kind));
            g_complete = false;
        }
        *close = qMin(*close, timer.nsecsElapsed() / 1e9);
    }
}

// Gives bodyLines + 3 lines: the header, the body, the closing brace and one line after the block.
// measureFold relies on the brace being next to last.
QString foldScript(int bodyLines)
{
    QString text = QStringLiteral("function big() {\n");
    // A rough estimate: a body line takes 15 to 17 characters with its newline, as i % 1000 has
    // one to three digits.
    text.reserve(bodyLines * 16);
    for (int i = 0; i < bodyLines; ++i)
        text += QStringLiteral("    x = x + %1;\n").arg(i % 1000);
    text += QStringLiteral("}\nvar after = 1;");
    return text;
}

void measureFold(int bodyLines, double* fold, double* unfold)
{
    *fold = 1e300;
    *unfold = 1e300;
    const QString script = foldScript(bodyLines);
    for (int r = 0; r < repetitions; ++r) {
        auto editor = std::make_unique<ScriptEdit>();
        editor->resize(800, 600);
        editor->show();
        editor->setPlainText(script);
        settle(editor.get());
        // The line holding the opening brace; toggling it once folds the body and toggling it
        // again unfolds it.
        QTextBlock first = editor->document()->firstBlock();
        QElapsedTimer timer;
        timer.start();
        editor->toggleBlockVisible(first);
        settle(editor.get());
        *fold = qMin(*fold, timer.nsecsElapsed() / 1e9);
        // The closing brace must be hidden, and with only the header and the last line left to
        // show, the scroll bar must have no range.
        if (editor->document()->lastBlock().previous().isVisible() ||
            editor->verticalScrollBar()->maximum() != 0) {
            std::fprintf(stderr, "fold of %d lines did not hide them\n", bodyLines);
            g_complete = false;
        }
        timer.restart();
        editor->toggleBlockVisible(first);
        settle(editor.get());
        *unfold = qMin(*unfold, timer.nsecsElapsed() / 1e9);
        // The scroll bar counts lines less the visible page, so half the body is a loose bound:
        // 10000 lines must give a maximum of at least 5000.
        if (!editor->document()->lastBlock().previous().isVisible() ||
            editor->verticalScrollBar()->maximum() < bodyLines / 2) {
            std::fprintf(stderr, "unfold of %d lines did not show them\n", bodyLines);
            g_complete = false;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Sections to run ("open", "cascade", "fold"); all without arguments.
    QStringList sections = app.arguments().mid(1);
    // A name that matches no section is ignored.
    if (sections.isEmpty())
        sections = QStringList{"open", "cascade", "fold"};
    // Ends the run before any measurement, even if only "fold" was asked for, which does not use
    // the definition.
    if (!repository().definitionForName(QStringLiteral("JavaScript")).isValid()) {
        std::fprintf(stderr, "KSyntaxHighlighting has no JavaScript definition\n");
        return 1;
    }
    const QString script = generateScript(scriptLines);
    std::printf("script: %d lines, %d characters, best of %d runs\n\n", scriptLines,
                int(script.size()), repetitions);

    if (sections.contains("open")) {
        std::printf("Opening until highlighted and laid out\n");
        const double openScript = measureOpen(Kind::Script, script);
        const double openPlainScript = measureOpen(Kind::PlainScript, script);
        const double openKate = measureOpen(Kind::Kate, script);
        const double openBare = measureOpen(Kind::Bare, script);
        // Only the first entry names std::pair; the element type is deduced from it and the other
        // braces convert to it.
        for (auto [kind, seconds] : {std::pair{Kind::Script, openScript},
                                     {Kind::PlainScript, openPlainScript},
                                     {Kind::Kate, openKate},
                                     {Kind::Bare, openBare}})
            std::printf("  %-38s %8.3f s\n", kindName(kind), seconds);
        // The other editor's time is on top here, so 5 s against 1 s prints 5.0x and more is
        // better; the two ratios below have ScriptEdit's time on top, so less is better.
        std::printf("  ScriptEdit vs KSyntaxHighlighting: %.1fx faster (goal >= 5x)\n",
                    openKate / openScript);
        std::printf("  ScriptEdit vs bare editor: %.2fx its time (goal <= 2.5x)\n",
                    openScript / openBare);
        std::printf(
            "  ScriptEdit's own share (margin, markers, folds) beside the same highlighter in "
            "a plain editor: %.2fx\n\n",
            openScript / openPlainScript);
    }

    if (sections.contains("cascade")) {
        // Without block comments of its own, an opened comment runs to the end of the script.
        QString uncommented = script;
        // Each mark is replaced by two characters, so the script keeps its length. The second line
        // of a former block comment turns into code ending in two spaces.
        uncommented.replace(QLatin1String("/*"), QLatin1String("//"))
            .replace(QLatin1String("*/"), QLatin1String("  "));
        std::printf("Typing \"/*\" at the top, then closing it (re-highlighting cascade)\n");
        double scriptOpen = 0, scriptClose = 0, kateOpen = 0, kateClose = 0;
        measureCascade(Kind::Script, uncommented, &scriptOpen, &scriptClose);
        measureCascade(Kind::Kate, uncommented, &kateOpen, &kateClose);
        std::printf("  %-38s %8.3f s open, %8.3f s close\n", kindName(Kind::Script), scriptOpen,
                    scriptClose);
        std::printf("  %-38s %8.3f s open, %8.3f s close\n", kindName(Kind::Kate), kateOpen,
                    kateClose);
        std::printf("  ScriptEdit vs KSyntaxHighlighting: %.1fx faster opening, %.1fx closing "
                    "(goal >= 5x)\n\n",
                    kateOpen / scriptOpen, kateClose / scriptClose);
    }

    if (sections.contains("fold")) {
        std::printf("Folding and unfolding one block (ScriptEdit)\n");
        // Seconds per body line for each size: column 0 for folding, column 1 for unfolding.
        double perLine[3][2] = {};
        const int sizes[3] = {10000, 50000, 100000};
        for (int i = 0; i < 3; ++i) {
            double fold = 0, unfold = 0;
            measureFold(sizes[i], &fold, &unfold);
            perLine[i][0] = fold / sizes[i];
            perLine[i][1] = unfold / sizes[i];
            std::printf("  %6d lines: fold %8.4f s, unfold %8.4f s  (%.2f / %.2f us per line)\n",
                        sizes[i], fold, unfold, perLine[i][0] * 1e6, perLine[i][1] * 1e6);
        }
        // Linear work keeps the cost per line: 0.01 s for 10000 lines and 0.1 s for 100000 are
        // both 1 us, a ratio of 1. Quadratic work would show about 10.
        std::printf("  cost per line at 100000 vs 10000 lines: fold %.2fx, unfold %.2fx "
                    "(linear: about 1x)\n",
                    perLine[2][0] / perLine[0][0], perLine[2][1] / perLine[0][1]);
    }
    return g_complete ? 0 : 1;
}

// Speed of the editor widgets. Each measurement is one function returning its figures;
// add new ones to the table in main().
#include "scriptgenerator.h"
#include "scripthighlighter.h"

#include <KSyntaxHighlighting/Definition>
#include <KSyntaxHighlighting/Repository>
#include <KSyntaxHighlighting/SyntaxHighlighter>
#include <KSyntaxHighlighting/Theme>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int scriptLines = 100000;
constexpr int repetitions = 5;

// The cheapest highlighter QSyntaxHighlighter allows: one format call per character.
class FloorHighlighter : public QSyntaxHighlighter {
public:
    explicit FloorHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
    {
        m_format.setForeground(Qt::darkBlue);
    }

protected:
    void highlightBlock(const QString& text) override
    {
        for (int i = 0; i < text.size(); ++i)
            setFormat(i, 1, m_format);
    }

private:
    QTextCharFormat m_format;
};

std::unique_ptr<QTextDocument> makeDocument(const QString& script)
{
    auto document = std::make_unique<QTextDocument>();
    // As in an editor; the layout is also what makes the document report changes.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    document->setPlainText(script);
    return document;
}

// Every block was handed to the highlighter: the last non-empty one carries formats.
bool everyBlockHighlighted(const QTextDocument& document)
{
    for (QTextBlock b = document.lastBlock(); b.isValid(); b = b.previous()) {
        if (b.length() > 1)
            return !b.layout()->formats().isEmpty();
    }
    return false;
}

struct Result {
    QString name;
    double seconds = 1e300; // best run
    bool complete = true;

    void add(double runSeconds, bool runComplete)
    {
        seconds = qMin(seconds, runSeconds);
        complete = complete && runComplete;
    }
};

// One full pass of a highlighter created by make() on a fresh document.
void timeHighlighter(Result& result, const QString& script,
                     const std::function<QSyntaxHighlighter*(QTextDocument*)>& make)
{
    auto document = makeDocument(script);
    std::unique_ptr<QSyntaxHighlighter> highlighter(make(document.get()));
    QElapsedTimer timer;
    timer.start();
    highlighter->rehighlight();
    const double seconds = timer.nsecsElapsed() / 1e9;
    result.add(seconds, everyBlockHighlighted(*document));
}

void measureScriptHighlighter(Result& result, const QString& script)
{
    // Attached like the others: the pass is the timed rehighlight, not the constructor's.
    timeHighlighter(result, script, [](QTextDocument* d) {
        auto* h = new ScriptHighlighter(static_cast<QTextDocument*>(nullptr));
        h->setDocument(d);
        return h;
    });
}

void measureKSyntaxHighlighting(Result& result, const QString& script)
{
    static KSyntaxHighlighting::Repository repository;
    static const KSyntaxHighlighting::Definition definition =
        repository.definitionForName(QStringLiteral("JavaScript"));
    if (!definition.isValid()) {
        std::fprintf(stderr, "KSyntaxHighlighting has no JavaScript definition\n");
        result.add(0, false);
        return;
    }
    timeHighlighter(result, script, [](QTextDocument* d) {
        auto* h = new KSyntaxHighlighting::SyntaxHighlighter();
        h->setTheme(repository.defaultTheme());
        h->setDefinition(definition);
        h->setDocument(d);
        return h;
    });
}

void measureFloor(Result& result, const QString& script)
{
    timeHighlighter(result, script, [](QTextDocument* d) { return new FloorHighlighter(d); });
}

void print(const Result& r)
{
    std::printf("%-36s %9.3f s %12.0f lines/s%s\n", qPrintable(r.name), r.seconds,
                r.seconds > 0 ? scriptLines / r.seconds : 0.0, r.complete ? "" : "  (INCOMPLETE)");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString script = generateScript(scriptLines);
    std::printf("script: %d lines, %d characters, best of %d runs\n\n", scriptLines,
                int(script.size()), repetitions);

    // Highlighting: the same script through three highlighters, the runs interleaved so
    // that a busy machine slows all of them alike; the best run of each counts.
    Result ours{QStringLiteral("ScriptHighlighter")};
    Result reference{QStringLiteral("KSyntaxHighlighting JavaScript")};
    Result floor{QStringLiteral("floor (one format per character)")};
    Result warmUp{QString()};
    measureKSyntaxHighlighting(warmUp, script.left(10000)); // loads the definition
    for (int r = 0; r < repetitions; ++r) {
        measureScriptHighlighter(ours, script);
        measureKSyntaxHighlighting(reference, script);
        measureFloor(floor, script);
    }
    for (const Result& r : {ours, reference, floor})
        print(r);
    std::printf("\nScriptHighlighter vs KSyntaxHighlighting: %.1fx faster (goal >= 8x)\n",
                reference.seconds / ours.seconds);
    std::printf("ScriptHighlighter vs floor: %.2fx the floor's time (goal <= 1.5x)\n",
                ours.seconds / floor.seconds);

    const bool complete = ours.complete && reference.complete && floor.complete;
    return complete ? 0 : 1;
}

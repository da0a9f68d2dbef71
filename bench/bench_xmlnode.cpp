// Cost of XMLNode::parse on hostile documents: each case is parsed at size n and 10n, and
// the ratio of the times shows whether the work grows linearly (about 10) or worse.
#include <xmlnode.h>

#include <QElapsedTimer>
#include <QXmlStreamReader>
#include <cstdio>
#include <functional>

namespace {

constexpr int repetitions = 5;

QString attributes(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QStringLiteral(" a%1='1'").arg(i);
    return text;
}

// Elements of the most attributes allowed, as many as it takes to hold n attributes.
QString elementsAtTheLimit(int n)
{
    const QString element =
        QStringLiteral("<e") + attributes(XMLNode::maxAttributes) + QStringLiteral("/>");
    return QStringLiteral("<Graph>") + element.repeated(n / XMLNode::maxAttributes) +
           QStringLiteral("</Graph>");
}

QString oneElement(int n)
{
    return QStringLiteral("<Graph") + attributes(n) + QStringLiteral("/>");
}

QString nested(int n)
{
    return QStringLiteral("<a>").repeated(n) + QStringLiteral("</a>").repeated(n);
}

// Chains nested as deep as allowed, side by side.
QString deepChains(int n)
{
    const int depth = XMLNode::maxDepth - 1;
    const QString chain =
        QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
    return QStringLiteral("<Graph>") + chain.repeated(n / depth) + QStringLiteral("</Graph>");
}

// Prefix declarations on every level, then many prefixed names at the bottom.
QString namespaces(int n)
{
    QString text;
    const int levels = 200;
    for (int level = 0; level < levels; ++level) {
        text += QStringLiteral("<e");
        for (int i = 0; i < 200; ++i)
            text += QStringLiteral(" xmlns:p%1_%2='u'").arg(level).arg(i);
        text += QLatin1Char('>');
    }
    text += QStringLiteral("<p0_0:x/>").repeated(n);
    return text + QStringLiteral("</e>").repeated(levels);
}

double secondsFor(const std::function<void()>& run)
{
    double best = 1e300;
    for (int i = 0; i < repetitions; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

double parseSeconds(const QString& text, XMLError* error)
{
    return secondsFor([&] {
        XMLResults results;
        XMLNode::parse(text, QString(), &results, nullptr);
        *error = results.error;
    });
}

struct Case {
    const char* name;
    int n;
    QString (*make)(int);
};

} // namespace

int main()
{
    const Case cases[] = {
        {"attributes over elements at the limit", 20000, elementsAtTheLimit},
        // Refused at the first attribute past the limit, whatever follows.
        {"attributes on one element (refused)", 20000, oneElement},
        {"levels (refused)", 50000, nested},
        {"levels in chains at the limit", 50000, deepChains},
        {"prefixed names under many prefixes", 10000, namespaces},
    };
    std::printf("best of %d runs; ratio = time(10n) / time(n), about 10 when linear\n\n",
                repetitions);
    std::printf("%-40s %8s %10s %10s %7s  %s\n", "case", "n", "t(n) ms", "t(10n) ms", "ratio",
                "result");
    for (const Case& c : cases) {
        const QString small = c.make(c.n);
        const QString large = c.make(10 * c.n);
        XMLError error = eXMLErrorNone;
        const double t1 = parseSeconds(small, &error);
        const double t10 = parseSeconds(large, &error);
        std::printf("%-40s %8d %10.3f %10.3f %7.1f  error %d, %lld characters\n", c.name, c.n,
                    t1 * 1e3, t10 * 1e3, t10 / t1, int(error), (long long)large.size());
    }

    // What the limit spares: the reader alone on one element, at a tenth of the sizes.
    const QString small = oneElement(2000);
    const QString large = oneElement(20000);
    const auto readerSeconds = [](const QString& text) {
        return secondsFor([&] {
            QXmlStreamReader reader(text);
            while (!reader.atEnd())
                reader.readNext();
        });
    };
    const double t1 = readerSeconds(small);
    const double t10 = readerSeconds(large);
    std::printf("\n%-40s %8d %10.3f %10.3f %7.1f  (the reader without the limit)\n",
                "QXmlStreamReader, one element", 2000, t1 * 1e3, t10 * 1e3, t10 / t1);
    return 0;
}

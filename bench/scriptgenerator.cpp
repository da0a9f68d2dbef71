/*
 * Builds the benchmark script by cycling through a 22-line pattern and writing the number of the
 * cycle into it. The same line count therefore gives the same text, while function names and
 * labels differ between cycles. A count that is no multiple of 22 ends partway through a cycle.
 */
#include "scriptgenerator.h"

#include <QStringList>

QString generateScript(int lines)
{
    static const char* const pattern[] = {
        "function process%1(row, idx) {",
        "    var total = row.col(%1) * 2.5 + 0x1F; // running total {",
        "    if (isNull(row.col(\"amount\")) && idx != %1) {",
        "        print(\"skipped \\\"row\\\" \" + idx + ' (empty)');",
        "        return false;",
        "    }",
        "    /* sums the columns of the row,",
        "       skipping [nulls] and {empty} cells */",
        "    for (var i = 0; i < nColumn(); i++) {",
        "        total += (i %% 2 == 0) ? row.col(i) : -row.col(i);",
        "    }",
        "retry%1:",
        "    switch (total %% 3) {",
        "    case 1:",
        "        setColumn(%1, trim(\"a\\tb\"), DirSort_ByName);",
        "        break;",
        "    default:",
        "        writeEOL(); /* inline comment */ write(QString(\"x\"));",
        "    }",
        "    return total > 100 ? Math.floor(total / 7) : new Array(total);",
        "}",
        "",
    };
    const int patternLines = int(sizeof(pattern) / sizeof(pattern[0]));
    QStringList out;
    out.reserve(lines);
    for (int i = 0; i < lines; ++i) {
        const char* line = pattern[i % patternLines];
        QString text = QString::fromLatin1(line);
        text.replace(QLatin1String("%%"), QLatin1String("%"));
        // The division yields the cycle: index 22 is entry 0 of cycle 1 and becomes "function
        // process1(row, idx) {". Entries without the marker pass unchanged.
        text.replace(QLatin1String("%1"), QString::number(i / patternLines));
        out << text;
    }
    return out.join(QLatin1Char('\n'));
}

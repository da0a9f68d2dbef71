#pragma once

#include <QString>

// A deterministic script of the given number of lines that mixes what the highlighter
// meets in practice: code, keywords and API calls, strings with escapes, numbers, line
// and block comments, braces, labels and ternaries.
QString generateScript(int lines);

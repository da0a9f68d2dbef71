/*
 * Supplies the expected item texts of combo boxes, a button style and link captions to the form
 * tests. Each function returns a fresh value, and the order of a list is part of the expectation,
 * since the combo checks compare item by item.
 */
#pragma once

// Items of the combo lists that the writer forms share, as users see them.
#include <formchecks.h>

#include <QStringList>

namespace WriterLists {

inline QStringList dateFormats()
{
    return {QStringLiteral("User-Specifed format:"),
            QStringLiteral("System Date Format (short)"),
            QStringLiteral("System Date Format (long)"),
            QStringLiteral("System Time Format (short)"),
            QStringLiteral("System Time Format (long)"),
            QStringLiteral("System Date-Time Format (short)"),
            QStringLiteral("System Date-Time Format (long)")};
}

inline QStringList floatFormats()
{
    return {QStringLiteral("%g"), QStringLiteral("%.16g"), QStringLiteral("%5.3f"),
            QStringLiteral("%f")};
}

inline QStringList nullOutput()
{
    return {QStringLiteral("output null"), QStringLiteral("output empty"),
            QStringLiteral("don't output anything")};
}

// Differs from nullOutput by leaving out "output empty", so "don't output anything" sits at index
// 1 here and at index 2 there.
inline QStringList numericNullOutput()
{
    return {QStringLiteral("output null"), QStringLiteral("don't output anything")};
}

inline QStringList nanOutput()
{
    return {QStringLiteral("output \"as is\""), QStringLiteral("replace with null"),
            QStringLiteral("don't output anything")};
}

// The leading space belongs to each item text.
inline QStringList xmlEncodings()
{
    return {QStringLiteral(" utf-8"), QStringLiteral(" utf-8 (without BOM)"),
            QStringLiteral(" utf-16"), QStringLiteral(" utf-16 (without BOM)")};
}

inline QStringList writingModes()
{
    return {QStringLiteral("Always Create a new File (possibily deleting an old file)"),
            QStringLiteral("Create new File if none exists, otherwise append to the old File")};
}

inline QString columnSelectorStyle()
{
    return QString::fromLatin1(FormHarness::whiteButtonStyle);
}

// A caption of a link label as the forms write it.
inline QString caption(int number, const QString& text)
{
    // The number goes in before the text, so percent signs in the text are not read as markers.
    // Number 3 makes the link target "#3".
    return QStringLiteral("<a href=\"#%1\"><font color=\"#000\" >%2</font></a>")
        .arg(number)
        .arg(text);
}

} // namespace WriterLists

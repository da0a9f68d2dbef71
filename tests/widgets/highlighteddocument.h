#pragma once

#include "editorblockdata.h"
#include "scripthighlighter.h"

#include <QPlainTextDocumentLayout>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <memory>

// A document coloured by ScriptHighlighter.
struct HighlightedDocument {
    QTextDocument document;
    ScriptHighlighter* highlighter;

    explicit HighlightedDocument(const QString& text)
    {
        // Without a layout the document reports no changes, so edits would stay
        // uncoloured; an editor's document always has this one.
        document.setDocumentLayout(new QPlainTextDocumentLayout(&document));
        document.setPlainText(text);
        // Colours at once, without an event loop, and so does every later edit.
        highlighter = new ScriptHighlighter(&document);
    }

    QTextBlock line(int n) const { return document.findBlockByNumber(n); }

    // The records of a line written as "o(1 c)3": kind, character, position.
    QString records(int n) const
    {
        QStringList parts;
        for (const ParenthesisRecord& r : parentheses(line(n)))
            parts << QStringLiteral("%1%2%3")
                         .arg(r.kind == ParenthesisRecord::Opened ? 'o' : 'c')
                         .arg(r.character)
                         .arg(r.position);
        return parts.join(QLatin1Char(' '));
    }

    // The fold mode of a line; -1 when the line has no EditorBlockData.
    int foldMode(int n) const
    {
        const EditorBlockData* data = EditorBlockData::find(line(n));
        return data ? data->foldMode : -1;
    }
};

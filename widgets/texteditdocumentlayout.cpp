/*
 * Extends the plain-text layout with a callback after each change and a shortcut that skips
 * measuring hidden lines.
 */
#include "texteditdocumentlayout.h"

#include <QTextBlock>
#include <QTextDocument>

TextEditDocumentLayout::TextEditDocumentLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
{
}

void TextEditDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    // The removed count is not passed on: deleting 5 characters at 10 reports (10, 0).
    if (changeObserver)
        changeObserver(from, charsAdded);
}

QRectF TextEditDocumentLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && !block.isVisible())
        return QRectF();
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

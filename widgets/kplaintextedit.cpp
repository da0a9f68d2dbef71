#include "kplaintextedit.h"

#include <QFocusEvent>
#include <QTextCursor>

KPlainTextEdit::KPlainTextEdit(QWidget* parent) : ZoomPlainTextEdit(parent) {}

void KPlainTextEdit::focusOutEvent(QFocusEvent* e)
{
    savedCursorPosition = textCursor().position();
    if (e->type() == QEvent::FocusOut)
        emit editingFinished();
    QPlainTextEdit::focusOutEvent(e);
}

void KPlainTextEdit::focusInEvent(QFocusEvent* e)
{
    // The text may have been replaced meanwhile; a position past its end is dropped.
    if (savedCursorPosition >= 0 && savedCursorPosition < document()->characterCount()) {
        QTextCursor cursor = textCursor();
        cursor.setPosition(savedCursorPosition);
        setTextCursor(cursor);
    }
    QPlainTextEdit::focusInEvent(e);
}

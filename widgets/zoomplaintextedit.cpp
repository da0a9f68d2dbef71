#include "zoomplaintextedit.h"

#include <QWheelEvent>

ZoomPlainTextEdit::ZoomPlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void ZoomPlainTextEdit::wheelEvent(QWheelEvent* e)
{
    // Ctrl alone zooms; any other combination scrolls as usual.
    if (e->modifiers() != Qt::ControlModifier) {
        QPlainTextEdit::wheelEvent(e);
        return;
    }
    e->accept();
    const QPoint angle = e->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    if (delta == 0)
        return;

    QFont font = document()->defaultFont();
    qreal size = font.pointSizeF();
    if (size < 8)
        size = 8;
    size += delta > 0 ? 2 : -2;
    // Never below the smallest readable size; the widget's own font stays as it is.
    if (size > 8) {
        font.setPointSizeF(size);
        document()->setDefaultFont(font);
    }
}

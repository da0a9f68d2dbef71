/*
 * Hands the margin's width query, painting and mouse input to the editor, and replays wheel input
 * on the editor's viewport.
 */
#include "texteditextraarea.h"

#include "textedit.h"

#include <QCoreApplication>
#include <QWheelEvent>

TextEditExtraArea::TextEditExtraArea(TextEdit* editor) : QWidget(editor), textEdit(editor)
{
    setAutoFillBackground(true);
    // Without tracking, moves would arrive only while a button is held; this way the editor also
    // sees plain hovering.
    setMouseTracking(true);
}

QSize TextEditExtraArea::sizeHint() const
{
    return QSize(textEdit->extraAreaWidth(), 0);
}

void TextEditExtraArea::paintEvent(QPaintEvent* event)
{
    textEdit->extraAreaPaintEvent(event);
}

void TextEditExtraArea::mousePressEvent(QMouseEvent* event)
{
    textEdit->extraAreaMouseEvent(event);
}

void TextEditExtraArea::mouseMoveEvent(QMouseEvent* event)
{
    textEdit->extraAreaMouseEvent(event);
}

void TextEditExtraArea::mouseReleaseEvent(QMouseEvent* event)
{
    textEdit->extraAreaMouseEvent(event);
}

void TextEditExtraArea::wheelEvent(QWheelEvent* event)
{
    // The wheel over the margin scrolls or zooms like the wheel over the text.
    QWidget* viewport = textEdit->viewport();
    // The event's own position is relative to the margin, so the viewport position is derived from
    // the global one.
    QPointF pos = viewport->mapFromGlobal(event->globalPosition().toPoint());
    QWheelEvent forwarded(pos, event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                          event->buttons(), event->modifiers(), event->phase(), event->inverted(),
                          event->source());
    QCoreApplication::sendEvent(viewport, &forwarded);
    // Copying the outcome back lets a wheel event the viewport ignored go on to the parent widget.
    event->setAccepted(forwarded.isAccepted());
}

#pragma once

#include "scriptedit.h"
#include "texteditdocumentlayout.h"
#include "texteditextraarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPair>
#include <QStringList>
#include <QTextBlock>
#include <QTimerEvent>

// Opens the editor's protected parts to the tests and records the indentation hook's calls.
template <class Editor> class Probe : public Editor {
public:
    using Editor::Editor;

    QStringList indentCalls; // "line:character code"

    void indentBlock(QTextDocument*, QTextBlock block, QChar typed) override
    {
        indentCalls << QStringLiteral("%1:%2").arg(block.blockNumber()).arg(typed.unicode());
    }

    QWidget* margin() const { return this->extraArea; }
    QtPieMenu* root() const { return this->rootMenu; }
    QtPieMenu* edit() const { return this->editMenu; }
    TabSettings settings() const { return this->tabSettings; }
    bool autoScrolling() const { return this->autoScrollTimer.isActive(); }
    int autoScrollMs() const { return this->autoScrollInterval; }
    void fireAutoScroll()
    {
        QTimerEvent event(this->autoScrollTimer.timerId());
        this->timerEvent(&event);
    }
    int lineTop(int blockNumber) const
    {
        QTextBlock b = this->document()->findBlockByNumber(blockNumber);
        return int(this->blockBoundingGeometry(b).translated(this->contentOffset()).top());
    }
    int lineMiddle(int blockNumber) const
    {
        QTextBlock b = this->document()->findBlockByNumber(blockNumber);
        return lineTop(blockNumber) + int(this->blockBoundingRect(b).height()) / 2;
    }
    int lineHeight(int blockNumber) const
    {
        return int(
            this->blockBoundingRect(this->document()->findBlockByNumber(blockNumber)).height());
    }
    // Right edge of a line's last visual line, in viewport coordinates.
    qreal lineTextRight(int blockNumber) const
    {
        QTextLayout* l = this->document()->findBlockByNumber(blockNumber).layout();
        return l->lineAt(l->lineCount() - 1).naturalTextRect().right() + this->contentOffset().x();
    }
    // A point inside the placeholder box drawn after a line.
    QPoint inPlaceholder(int blockNumber) const
    {
        return QPoint(int(lineTextRight(blockNumber)) + 12, lineMiddle(blockNumber));
    }
    int lineSpacing() const { return this->extraArea->fontMetrics().lineSpacing(); }
    QTextBlock block(int n) const { return this->document()->findBlockByNumber(n); }
    TextEditDocumentLayout* layout() const { return this->editorLayout(); }
    // x of the fold column's left edge in the margin.
    int foldColumn() const { return this->extraArea->width() - lineSpacing(); }
    QPoint foldBoxCentre(int blockNumber) const
    {
        int q = lineSpacing() / 4;
        return QPoint(foldColumn() + 2 * q, lineTop(blockNumber) + 2 * q);
    }
};

// Sends a real mouse event to a widget, with the buttons held given apart from the button.
inline void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                      Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

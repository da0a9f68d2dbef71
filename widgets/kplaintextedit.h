#pragma once

#include "zoomplaintextedit.h"

// A zooming plain-text field that reports the end of an edit whenever it loses the
// focus and puts the cursor back where it was when the focus returns.
class KPlainTextEdit : public ZoomPlainTextEdit {
    Q_OBJECT
public:
    explicit KPlainTextEdit(QWidget* parent = nullptr);

signals:
    void editingFinished();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    int savedCursorPosition = 0;
};

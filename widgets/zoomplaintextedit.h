#pragma once

#include <QPlainTextEdit>

// A plain-text edit whose document font zooms with Ctrl and the mouse wheel.
class ZoomPlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ZoomPlainTextEdit(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* e) override;
};

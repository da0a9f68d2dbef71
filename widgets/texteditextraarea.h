#pragma once

#include <QWidget>

class TextEdit;

// The code editor's margin: markers, line numbers, fold boxes and revision bars. The editor
// does all the work; this widget only hands its events over.
class TextEditExtraArea : public QWidget {
public:
    explicit TextEditExtraArea(TextEdit* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TextEdit* textEdit;
};

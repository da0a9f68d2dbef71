#pragma once

// Acts on a modal dialog from inside its own event loop: a test cannot click in
// exec() directly, so it arranges the clicks before it starts the dialog.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ModalWatch {

// Calls act once a modal widget of class className is active (polling, so the
// dialog has been shown first). Gives up after about five seconds and closes
// whatever modal widget is active then, so a failing test does not hang.
inline void whenShown(const char* className, std::function<void(QWidget*)> act)
{
    auto* timer = new QTimer(qApp);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=]() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && qstrcmp(modal->metaObject()->className(), className) == 0 &&
                           modal->isVisible();
        if (found || ++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            if (found)
                act(modal);
            else if (modal)
                modal->close();
        }
    });
    timer->start(5);
}

} // namespace ModalWatch

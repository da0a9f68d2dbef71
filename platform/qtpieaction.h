#pragma once

#include "qtpieitem.h"

#include <QObject>

// A pie item that emits activated() when the user chooses it.
class QtPieAction : public QObject, public QtPieItem {
    Q_OBJECT
public:
    explicit QtPieAction(const QString& text, QObject* receiver = nullptr,
                         const char* member = nullptr);
    QtPieAction(const QIcon& icon, const QString& text, QObject* receiver = nullptr,
                const char* member = nullptr);

signals:
    void activated();

protected:
    void activate() override;
};

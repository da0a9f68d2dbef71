#pragma once

#include "brivantocore_export.h"

#include <QObject>
#include <QString>

// Signals of the host's services, so that the host window and tests can follow
// what plug-ins ask of the host.
class BRIVANTOCORE_EXPORT HostEvents : public QObject {
    Q_OBJECT
public:
    static HostEvents* instance();

signals:
    void helpRequested(const QString& topic, const QString& second);
    void documentModified(int count);

private:
    HostEvents() = default;
};

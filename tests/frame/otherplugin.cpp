// A Qt plug-in for another interface; its start-up code tells whether it was loaded.
#include <QObject>
#include <QtPlugin>
#include <cstdio>

class OtherPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.example.OtherInterface/1.0")
};

__attribute__((constructor)) static void announceStartUp()
{
    std::fputs("other plug-in start-up code ran\n", stderr);
}

#include "otherplugin.moc"

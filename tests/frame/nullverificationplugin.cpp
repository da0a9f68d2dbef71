// Names the host's interface in its metadata but answers the verification query with null.
#include <brivantoplugininterface.h>

#include <QObject>

class NullVerificationPlugin : public QObject {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrivantoPluginInterface_iid)
};

extern "C" Q_DECL_EXPORT const char* qt_plugin_query_verification_data()
{
    return nullptr;
}

#include "nullverificationplugin.moc"

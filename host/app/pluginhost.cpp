#include "pluginhost.h"

#include <actionitem.h>
#include <brivantoplugininterface.h>
#include <pluginverification.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>

PluginHost::PluginHost() = default;

PluginHost::~PluginHost()
{
    // Prototypes first: their code lives in the plug-in.
    m_catalogue.clear();
}

QString PluginHost::defaultPluginPath()
{
    const QString name = QStringLiteral("brivantoteaser.so");
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStringLiteral(BRIVANTO_PLUGIN_INSTALL_DIR)).filePath(name);
}

bool PluginHost::load(const QString& path)
{
    using VerificationData = const char* (*)();
    QLibrary library(path);
    auto verification =
        reinterpret_cast<VerificationData>(library.resolve("qt_plugin_query_verification_data"));
    if (!verification) {
        m_error = QStringLiteral("%1: not a plug-in (%2)").arg(path, library.errorString());
        return false;
    }
    if (std::strcmp(verification(), BRIVANTO_PLUGIN_VERIFICATION_DATA) != 0) {
        m_error = QStringLiteral("%1: built for another Qt (%2)")
                      .arg(path, QString::fromLatin1(verification())
                                     .replace(QLatin1Char('\n'), QLatin1String(", ")));
        return false;
    }

    m_loader.setFileName(path);
    QObject* instance = m_loader.instance();
    if (!instance) {
        m_error = m_loader.errorString();
        return false;
    }
    m_plugin = qobject_cast<BrivantoPluginInterface*>(instance);
    if (!m_plugin) {
        m_error = QStringLiteral("%1: does not offer %2")
                      .arg(path, QLatin1String(BrivantoPluginInterface_iid));
        return false;
    }

    for (int index = 0;; ++index) {
        ActionItem* prototype = m_plugin->getActionPrototype(index, 0);
        if (!prototype)
            break;
        if (prototype == emptyCatalogueIndex())
            continue;
        m_catalogue.push_back({index, std::unique_ptr<ActionItem>(prototype)});
    }
    return true;
}

const CatalogueEntry* PluginHost::find(const QString& typeName) const
{
    for (const CatalogueEntry& entry : m_catalogue) {
        if (QLatin1String(entry.prototype->getTypeName()) == typeName)
            return &entry;
    }
    return nullptr;
}

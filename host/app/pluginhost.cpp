/*
 * Loads one plug-in file and keeps a prototype of each action type it offers. load() goes from
 * cheap checks on the file, through its metadata and its verification text, to creating the
 * plug-in object and walking its catalogue; a step that fails leaves its reason in m_error and
 * returns false. The prototypes run code from the plug-in, so they must not outlive it. After a
 * successful load, find() looks types up in the stored catalogue.
 */
#include "pluginhost.h"

#include <actionitem.h>
#include <brivantoplugininterface.h>
#include <pluginverification.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonObject>
#include <QLibrary>
#include <cstring>

PluginHost::PluginHost() = default;

PluginHost::~PluginHost()
{
    // Prototypes first: their code lives in the plug-in.
    m_catalogue.clear();
}

// The file beside the program wins over the installed one. The installed path is returned
// unchecked; load() reports it if it does not exist.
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
    if (path.isEmpty()) {
        m_error = QStringLiteral("no plug-in file given (the path is empty)");
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        m_error = QStringLiteral("%1: no such file").arg(path);
        return false;
    }
    if (!info.isFile()) {
        m_error = QStringLiteral("%1: not a regular file").arg(path);
        return false;
    }

    // Qt reads the metadata from the file without loading it: nothing in a file that is
    // not one of our plug-ins (a damaged copy, another library) is mapped or run.
    m_loader.setFileName(info.absoluteFilePath());
    const QJsonObject metaData = m_loader.metaData();
    if (metaData.isEmpty()) {
        m_error = QStringLiteral("%1: not a plug-in (%2)").arg(path, m_loader.errorString());
        return false;
    }
    const QString iid = metaData.value(QStringLiteral("IID")).toString();
    if (iid != QLatin1String(BrivantoPluginInterface_iid)) {
        m_error = QStringLiteral("%1: not a Brivanto plug-in (it offers %2, not %3)")
                      .arg(path, iid, QLatin1String(BrivantoPluginInterface_iid));
        return false;
    }

    using VerificationData = const char* (*)();
    // resolve() maps the library, which runs its static initialisers, so this step comes after the
    // IID check. The QLibrary object does not unload the file when it goes out of scope.
    QLibrary library(info.absoluteFilePath());
    auto verification =
        reinterpret_cast<VerificationData>(library.resolve("qt_plugin_query_verification_data"));
    if (!verification) {
        m_error = QStringLiteral("%1: not a plug-in (%2)").arg(path, library.errorString());
        return false;
    }
    const char* text = verification();
    if (!text) {
        m_error = QStringLiteral("%1: the plug-in gives no verification text").arg(path);
        return false;
    }
    // The texts must match exactly. The plug-in's own text has its line breaks turned into commas,
    // to fit a one-line message.
    if (std::strcmp(text, BRIVANTO_PLUGIN_VERIFICATION_DATA) != 0) {
        m_error = QStringLiteral("%1: built for another Qt (%2)")
                      .arg(path, QString::fromLatin1(text).replace(QLatin1Char('\n'),
                                                                   QLatin1String(", ")));
        return false;
    }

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

    // Null ends the catalogue, while the emptyCatalogueIndex marker is a gap: it is skipped and
    // not owned. With types at 0 and 2 and a gap at 1, the vector holds two entries with indexes 0
    // and 2, so a position in the vector is not the catalogue index.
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

// The match is exact, including case, and the first one wins. The pointer leads into m_catalogue
// and is valid only as long as that vector is unchanged.
const CatalogueEntry* PluginHost::find(const QString& typeName) const
{
    for (const CatalogueEntry& entry : m_catalogue) {
        if (QLatin1String(entry.prototype->getTypeName()) == typeName)
            return &entry;
    }
    return nullptr;
}

#pragma once

#include <QPluginLoader>
#include <QString>
#include <memory>
#include <vector>

class ActionItem;
class BrivantoPluginInterface;

// One action type of a loaded plug-in: its catalogue index and its prototype.
struct CatalogueEntry {
    int index;
    std::unique_ptr<ActionItem> prototype;
};

// Loads a plug-in file, checks that it is one of ours and walks its catalogue.
class PluginHost {
public:
    PluginHost();
    ~PluginHost();

    // The plug-in built beside the host program.
    static QString defaultPluginPath();

    bool load(const QString& path);
    QString errorString() const { return m_error; }
    BrivantoPluginInterface* plugin() const { return m_plugin; }
    const std::vector<CatalogueEntry>& catalogue() const { return m_catalogue; }
    // The entry whose type name is typeName, or null.
    const CatalogueEntry* find(const QString& typeName) const;

private:
    QPluginLoader m_loader;
    BrivantoPluginInterface* m_plugin = nullptr;
    std::vector<CatalogueEntry> m_catalogue;
    QString m_error;
};

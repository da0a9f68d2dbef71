#include "graphdocument.h"

#include "pluginhost.h"

#include <actionitem.h>

#include <QFile>
#include <memory>

bool GraphDocument::save(const PluginHost& host, const QString& fileName, QString* error)
{
    DocumentStream out;
    writeText(out, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Graph>\n"));
    for (const CatalogueEntry& entry : host.catalogue())
        entry.prototype->save(out, QStringLiteral("  "));
    writeText(out, QStringLiteral("</Graph>\n"));

    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(documentText(out).toUtf8()) < 0 || !file.flush()) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

bool GraphDocument::load(const PluginHost& host, const QString& fileName, QStringList* report,
                         QString* error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    const QString text = QString::fromUtf8(file.readAll());
    XMLResults results;
    const XMLNode graph = XMLNode::parseString(wide(text), wide(QStringLiteral("Graph")), &results);
    if (graph.isEmpty()) {
        *error = QStringLiteral("%1:%2:%3: not a graph document (error %4)")
                     .arg(fileName)
                     .arg(results.nLine)
                     .arg(results.nColumn)
                     .arg(int(results.error));
        return false;
    }
    bool allRebuilt = true;
    for (int i = 0; i < graph.nChildNode(); ++i) {
        const XMLNode element = graph.getChildNode(i);
        const QString type = element.attribute(QStringLiteral("type"));
        const CatalogueEntry* entry = host.find(type);
        std::unique_ptr<ActionItem> action(entry ? entry->prototype->createFromXML(element, nullptr)
                                                 : nullptr);
        if (!action) {
            allRebuilt = false;
            report->append(QStringLiteral("%1\t%2\tnot rebuilt: unknown type").arg(i).arg(type));
            continue;
        }
        report->append(QStringLiteral("%1\t%2\trebuilt A=%3 B=%4 C=%5 D=%6")
                           .arg(entry->index)
                           .arg(QLatin1String(action->getTypeName()))
                           .arg(action->baseValueA)
                           .arg(action->baseValueB)
                           .arg(int(action->baseFlagC))
                           .arg(action->baseValueD));
    }
    if (!allRebuilt)
        *error = QStringLiteral("%1: some elements were not rebuilt").arg(fileName);
    return allRebuilt;
}

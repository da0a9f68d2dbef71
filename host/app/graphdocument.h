#pragma once

#include <QString>
#include <QStringList>

class PluginHost;

// A graph document with one action element per catalogue type.
namespace GraphDocument {
// Writes one element per type through each prototype's save: a file is replaced
// whole, a pipe or a device written into, and a name for one of the program's own
// descriptors (/dev/stdout, /dev/fd/N) written through that descriptor. Returns
// false and sets error when the document cannot be written.
bool save(const PluginHost& host, const QString& fileName, QString* error);
// Rebuilds every action of the document through the matching prototype and
// returns one report line per element.
bool load(const PluginHost& host, const QString& fileName, QStringList* report, QString* error);
} // namespace GraphDocument

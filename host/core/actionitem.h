#pragma once

#include "brivantocore_export.h"
#include "xmlnode.h"

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <sstream>

class GlobalParameters;
class QWidget;
class UpdateClassWidget;

// The document stream of a graph: 16-bit code units.
using DocumentStream = std::basic_ostringstream<unsigned short>;

// The host's action base. The order of the virtual operations is part of the
// plug-in ABI; do not reorder.
class BRIVANTOCORE_EXPORT ActionItem {
public:
    virtual const char* getTypeName() = 0;
    virtual UpdateClassWidget* createWidget(QWidget* parent) = 0;
    virtual const QPixmap& getIcon() = 0;
    virtual void addPinIn();
    virtual void addPinOut();
    virtual void removePinIn();
    virtual void removePinOut();
    virtual QString toolTip() const;
    virtual void showHelp() = 0;
    virtual QStringList getFileTypes() const;
    virtual QStringList getGroups() = 0;
    virtual QStringList getKeywords() const;
    virtual QStringList getAlternativeNames() const;
    virtual ActionItem* clone(GlobalParameters* globals);
    virtual void save(DocumentStream& out, QString indent) = 0;
    virtual bool run() = 0;
    virtual char close();
    virtual void reservedHook() = 0;
    virtual void wakeAll();
    virtual float computeCompletion() const;
    virtual bool completionIn2Pass() const;
    virtual char canRunInParallel(QString reason, bool* canRun);
    virtual char fullTableRequiredToComputeMetas(int pin, bool* required);
    virtual QString getHDFile(int pin, bool create);
    virtual quint64 getHDTime() const;
    virtual void clearHDFile();
    virtual ~ActionItem();
    virtual ActionItem* createFromXML(XMLNode node, GlobalParameters* globals) = 0;

    int pinInCount() const { return m_pinsIn; }
    int pinOutCount() const { return m_pinsOut; }
    GlobalParameters* globals() const { return m_globals; }
    const XMLNode& node() const { return m_node; }

    // Members that action types preset. -1: left as the host set it.
    int baseValueA = -1;
    int baseValueB = -1;
    bool baseFlagC = false;
    int baseValueD = -1;

protected:
    ActionItem(XMLNode node, GlobalParameters* globals);
    ActionItem(const ActionItem&) = delete;
    ActionItem& operator=(const ActionItem&) = delete;

    // Writes the start of the action's element, up to and without the closing "/>".
    void saveAI(DocumentStream& out, QString indent, double version);

private:
    XMLNode m_node;
    GlobalParameters* m_globals;
    int m_pinsIn = 1;
    int m_pinsOut = 1;
};

// Appends s to a document stream as UTF-16 code units.
BRIVANTOCORE_EXPORT void writeText(DocumentStream& out, const QString& s);
// The text of a document stream.
BRIVANTOCORE_EXPORT QString documentText(const DocumentStream& out);
// s with the five XML special characters escaped, for attribute values.
BRIVANTOCORE_EXPORT QString escapeXml(const QString& s);

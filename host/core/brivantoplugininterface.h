#pragma once

#include "xmlnode.h"

#include <QtPlugin>

class ActionItem;

// What the host asks of a plug-in. The order of the operations is part of the ABI.
class BrivantoPluginInterface {
public:
    virtual ~BrivantoPluginInterface() = default;
    // The catalogue: a new prototype for index, the marker value 1 for an empty
    // index, null past the end.
    virtual ActionItem* getActionPrototype(int index, int flags) = 0;
    virtual void reservedHook() = 0;
    virtual double getVersion() = 0;
    virtual int reservedQuery1() = 0;
    virtual int reservedQuery2() = 0;
    virtual int loadFromXML(XMLNode node) = 0;
};

#define BrivantoPluginInterface_iid "BrivantoPluginInterface/1.0"
Q_DECLARE_INTERFACE(BrivantoPluginInterface, BrivantoPluginInterface_iid)

// The marker value that the catalogue returns for an index that holds no type.
inline ActionItem* emptyCatalogueIndex()
{
    return reinterpret_cast<ActionItem*>(quintptr(1));
}

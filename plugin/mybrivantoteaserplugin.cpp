/*
 * Creates action objects for the host by catalogue index. An index outside the catalogue's range
 * gives null, and a type that is found builds its object from an empty XML node. The remaining
 * methods return constants or do nothing.
 */
#include "mybrivantoteaserplugin.h"

#include <actiontype.h>
#include <xmlnode.h>

ActionItem* MyBrivantoTeaserPlugin::getActionPrototype(int index, int /*flags*/)
{
    if (index < 0 || index > ActionTypes::lastIndex)
        return nullptr;
    const ActionType* type = ActionTypes::at(index);
    if (!type)
        return emptyCatalogueIndex();
    return type->create(XMLNode::emptyNode(), nullptr);
}

void MyBrivantoTeaserPlugin::reservedHook() {}

double MyBrivantoTeaserPlugin::getVersion()
{
    return 4.2;
}

int MyBrivantoTeaserPlugin::reservedQuery()
{
    return 0;
}

int MyBrivantoTeaserPlugin::reservedQuery1()
{
    return reservedQuery();
}

int MyBrivantoTeaserPlugin::reservedQuery2()
{
    return reservedQuery();
}

int MyBrivantoTeaserPlugin::loadFromXML(XMLNode)
{
    return 0;
}

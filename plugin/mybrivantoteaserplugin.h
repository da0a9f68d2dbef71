/*
 * Declares a QObject that Qt's plug-in system can load and cast to BrivantoPluginInterface. The
 * two public query overrides share one private method, so a change there alters both answers.
 */
#pragma once

#include <brivantoplugininterface.h>

#include <QObject>

// The plug-in object: the host reaches the action catalogue through it.
class MyBrivantoTeaserPlugin : public QObject, public BrivantoPluginInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BrivantoPluginInterface_iid FILE "brivantoteaser.json")
    Q_INTERFACES(BrivantoPluginInterface)

public:
    ActionItem* getActionPrototype(int index, int flags) override;
    void reservedHook() override;
    double getVersion() override;
    int reservedQuery1() override;
    int reservedQuery2() override;
    int loadFromXML(XMLNode node) override;

private:
    int reservedQuery();
};

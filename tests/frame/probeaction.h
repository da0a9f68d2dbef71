#pragma once

// An action of the host's own kind, to see what ActionItem::saveAI writes.
#include <actionitem.h>

class ProbeAction : public ActionItem {
public:
    explicit ProbeAction(const char* typeName)
        : ActionItem(XMLNode::emptyNode(), nullptr), m_name(typeName)
    {
    }
    const char* getTypeName() override { return m_name; }
    UpdateClassWidget* createWidget(QWidget*) override { return nullptr; }
    const QPixmap& getIcon() override { return m_icon; }
    void showHelp() override {}
    QStringList getGroups() override { return {}; }
    // Only the common part, left open.
    void save(DocumentStream& out, QString indent) override { saveAI(out, indent, 2.08); }
    bool run() override { return false; }
    void reservedHook() override {}
    ActionItem* createFromXML(XMLNode, GlobalParameters*) override { return nullptr; }

private:
    const char* m_name;
    QPixmap m_icon;
};

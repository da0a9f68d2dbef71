#pragma once

#include "actiontype.h"

#include <actionitem.h>
#include <new>

// What all action types share; each type differs only by its row of the table.
namespace ActionBehaviour {
void applyStartValues(ActionItem* action, const StartValues& start);
QPixmap loadIcon(const ActionType& type);
void showHelp(const ActionType& type);
QStringList groups(const ActionType& type);
constexpr double formatVersion = 2.08;
// Closes the element that ActionItem::saveAI left open.
void closeElement(DocumentStream& out);
} // namespace ActionBehaviour

// Base of the action classes. Derived names the class, Index its catalogue row;
// the function statics below are one per class.
template <class Derived, int Index> class TeaserAction : public ActionItem {
public:
    static const ActionType& type() { return *ActionTypes::at(Index); }

    const char* getTypeName() override { return type().typeName; }
    UpdateClassWidget* createWidget(QWidget* parent) override
    {
        return type().createPanel(parent, this);
    }
    const QPixmap& getIcon() override
    {
        static const QPixmap icon = ActionBehaviour::loadIcon(type());
        return icon;
    }
    void showHelp() override { ActionBehaviour::showHelp(type()); }
    QStringList getGroups() override { return ActionBehaviour::groups(type()); }
    void save(DocumentStream& out, QString indent) override
    {
        saveAI(out, indent, ActionBehaviour::formatVersion);
        ActionBehaviour::closeElement(out);
    }
    // Actions are executed by engines outside this library.
    bool run() override { return false; }
    void reservedHook() override {}
    ActionItem* createFromXML(XMLNode node, GlobalParameters* globals) override
    {
        return create(node, globals);
    }

    static ActionItem* create(XMLNode node, GlobalParameters* globals)
    {
        return new (std::nothrow) Derived(node, globals);
    }

protected:
    TeaserAction(XMLNode node, GlobalParameters* globals) : ActionItem(node, globals)
    {
        ActionBehaviour::applyStartValues(this, type().start);
    }
};

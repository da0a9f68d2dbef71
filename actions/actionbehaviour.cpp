/*
 * Turns one row of the type table into what an action needs: start values on its base members, an
 * icon, a help page, a group list and the end of its saved element.
 */
#include "actionformwidget.h"
#include "teaseraction.h"

#include <openhelp.h>

ActionFormWidget::~ActionFormWidget() = default;

void ActionBehaviour::applyStartValues(ActionItem* action, const StartValues& start)
{
    if (start.set & StartValues::A)
        action->baseValueA = start.a;
    if (start.set & StartValues::B)
        action->baseValueB = start.b;
    if (start.set & StartValues::C)
        action->baseFlagC = start.c;
    if (start.set & StartValues::D)
        action->baseValueD = start.d;
}

QPixmap ActionBehaviour::loadIcon(const ActionType& type)
{
    return QPixmap(QLatin1String(":/BrivantoTeaser/") + QLatin1String(type.iconFile));
}

void ActionBehaviour::showHelp(const ActionType& type)
{
    openHelp(QString::fromLatin1(type.helpTopic), QString());
}

QStringList ActionBehaviour::groups(const ActionType& type)
{
    QStringList list;
    for (const char* group : type.groups) {
        // Null slots are skipped, so {nullptr, nullptr} gives an empty list.
        if (group)
            list.append(QString::fromLatin1(group));
    }
    return list;
}

void ActionBehaviour::closeElement(DocumentStream& out)
{
    // Ten is the line feed; write gets the count, as the array has no terminator.
    const unsigned short close[] = {'/', '>', 10};
    out.write(close, 3);
}

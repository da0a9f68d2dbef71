/*
 * Connects an action's activated() signal to an optional receiver and member, and emits that
 * signal when the menu runs activate().
 */
#include "qtpieaction.h"

QtPieAction::QtPieAction(const QString& text, QObject* receiver, const char* member)
    : QtPieAction(QIcon(), text, receiver, member)
{
}

QtPieAction::QtPieAction(const QIcon& icon, const QString& text, QObject* receiver,
                         const char* member)
    : QtPieItem(text, icon)
{
    if (receiver && member)
        connect(this, SIGNAL(activated()), receiver, member);
}

void QtPieAction::activate()
{
    emit activated();
}

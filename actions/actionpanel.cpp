/*
 * Wraps one form in a vertical layout without margins; a null form is accepted and leaves the
 * panel empty, and updateAction does nothing.
 */
#include "actionpanel.h"

#include <QVBoxLayout>

ActionPanel::ActionPanel(QWidget* parent, QWidget* form) : UpdateClassWidget(parent)
{
    resize(566, 321);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    if (form)
        verticalLayout->addWidget(form);
}

ActionPanel::~ActionPanel() = default;

void ActionPanel::updateAction() {}

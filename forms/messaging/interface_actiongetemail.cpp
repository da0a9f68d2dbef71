#include "interface_actiongetemail.h"

Interface_ActionGetEMail::Interface_ActionGetEMail(QWidget* parent, ActionGetEmails* action)
    : QWidget(parent, Qt::WindowFlags()), action(action), updating(true)
{
    ui.setupUi(this);
    updating = false;
}

Interface_ActionGetEMail::~Interface_ActionGetEMail() = default;

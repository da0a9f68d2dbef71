#pragma once

#include "ui_interface_actiongetemails.h"

#include <QWidget>

class ActionGetEmails;

// The mailbox reader panel: edits the three choices of its action.
class Interface_ActionGetEMail : public QWidget {
    Q_OBJECT
public:
    Interface_ActionGetEMail(QWidget* parent, ActionGetEmails* action);
    ~Interface_ActionGetEMail() override;

private:
    Ui::Interface_ActionGetEmails ui;
    ActionGetEmails* action; // not owned
    bool updating;
};

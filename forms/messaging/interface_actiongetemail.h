#pragma once

#include "ui_interface_actiongetemails.h"

#include <QWidget>

class ActionGetEmails;

// The mailbox reader panel: edits the protocol, the action and the post-read
// handling of its action, and shows only the widgets that apply to them.
class Interface_ActionGetEMail : public QWidget {
    Q_OBJECT
public:
    Interface_ActionGetEMail(QWidget* parent, ActionGetEmails* action);
    ~Interface_ActionGetEMail() override;

private slots:
    void on_cmbAction_currentIndexChanged(int index);
    void on_cmbProtocol_currentIndexChanged(int index);
    void on_cmbPostAction_currentIndexChanged(int index);

private:
    void storeChoice(int* field, int index);
    void storeAfterReading(int index);
    void onPopDeleteMailClicked(bool checked);
    void updateVisibility();

    Ui::Interface_ActionGetEmails ui;
    ActionGetEmails* action; // not owned; outlives the panel
    bool updating;
};

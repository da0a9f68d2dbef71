#include "interface_actiongetemail.h"

#include <actions.h>
#include <mainui.h>

#include <QSignalBlocker>

Interface_ActionGetEMail::Interface_ActionGetEMail(QWidget* parent, ActionGetEmails* action)
    : QWidget(parent, Qt::WindowFlags()), action(action), updating(true)
{
    ui.setupUi(this);
    // Loading the choices moves the combos; the slots ignore that while updating is set.
    ui.cmbProtocol->setCurrentIndex(action->mailProtocol);
    ui.cmbAction->setCurrentIndex(action->mailAction);
    ui.cmbPostAction->setCurrentIndex(action->afterReading);
    ui.cbPopDeleteMail->setChecked(action->afterReading == 2);
    // clicked, not toggled: only the user's own ticking is a choice to store.
    connect(ui.cbPopDeleteMail, &QCheckBox::clicked, this,
            &Interface_ActionGetEMail::onPopDeleteMailClicked);
    updateVisibility();
    updating = false;
}

Interface_ActionGetEMail::~Interface_ActionGetEMail() = default;

void Interface_ActionGetEMail::on_cmbAction_currentIndexChanged(int index)
{
    storeChoice(&action->mailAction, index);
}

void Interface_ActionGetEMail::on_cmbProtocol_currentIndexChanged(int index)
{
    storeChoice(&action->mailProtocol, index);
}

void Interface_ActionGetEMail::on_cmbPostAction_currentIndexChanged(int index)
{
    storeAfterReading(index);
}

void Interface_ActionGetEMail::storeChoice(int* field, int index)
{
    // A negative index means the combo was emptied: there is no choice to store.
    if (updating || index < 0)
        return;
    const bool changed = *field != index;
    if (changed)
        *field = index;
    // Another panel of the same action may already have stored this value, so
    // the rules are applied even when nothing changes here.
    updateVisibility();
    if (changed)
        MainUI::documentWasModified();
}

void Interface_ActionGetEMail::storeAfterReading(int index)
{
    if (updating || index < 0)
        return;
    // The combo and the check box show the same choice.
    ui.cbPopDeleteMail->setChecked(index == 2);
    if (ui.cmbPostAction->currentIndex() != index) {
        const QSignalBlocker blocker(ui.cmbPostAction);
        ui.cmbPostAction->setCurrentIndex(index);
    }
    storeChoice(&action->afterReading, index);
}

void Interface_ActionGetEMail::onPopDeleteMailClicked(bool checked)
{
    // With POP the combo is hidden; the check box is the only way to keep the mails.
    storeAfterReading(checked ? 2 : 0);
}

void Interface_ActionGetEMail::updateVisibility()
{
    // The action's fields decide, not the combos: a combo may show nothing when the
    // action holds a value outside its items.
    const bool getting = action->mailAction == 0;
    const bool imap = action->mailProtocol == 0;
    const bool deleting = action->afterReading == 2;

    ui.labelAfterReading->setVisible(getting);
    ui.cmbPostAction->setVisible(getting && imap);
    ui.cbPopDeleteMail->setVisible(getting && !imap);
    ui.cbGetUnseenOnly->setVisible(getting && imap);
    ui.gbContent->setVisible(getting);
    ui.labelMailbox->setEnabled(imap);
    ui.leMailbox->setEnabled(imap);
    ui.pbBrowse->setEnabled(imap);
    ui.cbDeleteRead->setVisible(imap && (!getting || deleting));
    ui.frameDelete->setVisible(!getting || deleting);
}

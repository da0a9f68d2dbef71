#pragma once

#include "ui_interface_actionreadedix12.h"

#include <QWidget>

class ActionReadEDIX12;
class GrammarHintModel;

// The EDIFACT/X12 reader panel: sets its action's envelope from the chosen grammar.
class Interface_ActionReadEDIX12 : public QWidget {
    Q_OBJECT
public:
    Interface_ActionReadEDIX12(QWidget* parent, ActionReadEDIX12* action);
    ~Interface_ActionReadEDIX12() override;

    // The envelope letter of a grammar text: the first letter of its envelope, upper
    // case ('X' for X12); 'E' (EDIFACT) for a text that names no envelope one byte holds.
    static char envelopeOf(const QString& grammar);

private slots:
    void on_pbSelectGrammar_clicked();

private:
    Ui::Interface_ActionReadEDIX12 ui;
    ActionReadEDIX12* action;    // not owned
    GrammarHintModel* hintModel; // owned
};

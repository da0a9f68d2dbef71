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

    // The envelope letter of a grammar text: 'X' for X12, 'E' for EDIFACT and for
    // anything that names no envelope.
    static char envelopeOf(const QString& grammar);

private slots:
    void on_pbSelectGrammar_clicked();

private:
    Ui::Interface_ActionReadEDIX12 ui;
    ActionReadEDIX12* action;    // not owned
    GrammarHintModel* hintModel; // owned
};

#include "interface_actionreadedix12.h"

Interface_ActionReadEDIX12::Interface_ActionReadEDIX12(QWidget* parent, ActionReadEDIX12* action)
    : QWidget(parent, Qt::WindowFlags()), action(action)
{
    ui.setupUi(this);
}

Interface_ActionReadEDIX12::~Interface_ActionReadEDIX12() = default;

#include "interface_actionreadstatteaser.h"

Interface_ActionReadStatTeaser::Interface_ActionReadStatTeaser(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
}

Interface_ActionReadStatTeaser::~Interface_ActionReadStatTeaser() = default;

#include "interface_actionreadstatteaser.h"

Interface_ActionReadStatTeaser::Interface_ActionReadStatTeaser(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
    ui.wLabelOrName->hide();
    // The disclaimer is kept with the form but not offered: its page stays, hidden.
    ui.tabWidget->removeTab(1);
}

Interface_ActionReadStatTeaser::~Interface_ActionReadStatTeaser() = default;

void Interface_ActionReadStatTeaser::on_cmbFileFormat_currentIndexChanged(int index)
{
    // Column names from labels exist only in SPSS and Stata files, the encoding
    // choice only in SAS files.
    const bool sas = index == 0;
    ui.wLabelOrName->setVisible(!sas);
    ui.labelCE->setVisible(sas);
    ui.cbCharEncoding->setVisible(sas);
}

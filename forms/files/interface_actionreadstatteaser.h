#pragma once

#include "ui_interface_actionreadstat.h"

#include <QWidget>

// The statistical-file reader panel: adapts its widgets to the chosen file format.
class Interface_ActionReadStatTeaser : public QWidget {
    Q_OBJECT
public:
    explicit Interface_ActionReadStatTeaser(QWidget* parent);
    ~Interface_ActionReadStatTeaser() override;

private slots:
    void on_cmbFileFormat_currentIndexChanged(int index);

private:
    Ui::Interface_ActionReadStat ui;
};

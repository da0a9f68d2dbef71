#pragma once

#include <updateclasswidget.h>

class QVBoxLayout;

// The property panel of every action: a vertical layout around one form widget.
class ActionPanel : public UpdateClassWidget {
    Q_OBJECT
public:
    ActionPanel(QWidget* parent, QWidget* form);
    ~ActionPanel() override;

    void updateAction() override;

private:
    QVBoxLayout* verticalLayout;
};

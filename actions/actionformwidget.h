#pragma once

#include <QWidget>

// A plain widget that holds the widgets of one form.
class ActionFormWidget : public QWidget {
public:
    using QWidget::QWidget;
    ~ActionFormWidget() override;
};

// The form widget of one form: its record of widget pointers, filled by the
// form's set-up step.
template <class Form> class FormWidget final : public ActionFormWidget {
public:
    explicit FormWidget(QWidget* parent) : ActionFormWidget(parent, Qt::WindowFlags()) {}
    Form ui;
};

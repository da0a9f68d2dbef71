/*
 * Gives the panel's virtual operations empty defaults, except that a refresh schedules a repaint
 * and attemptShowCode() answers false.
 */
#include "updateclasswidget.h"

UpdateClassWidget::UpdateClassWidget(QWidget* parent) : QWidget(parent) {}

UpdateClassWidget::~UpdateClassWidget() = default;

void UpdateClassWidget::updateAction() {}

void UpdateClassWidget::refreshDisplayOfProperties()
{
    update();
}

void UpdateClassWidget::userModeChanged() {}

void UpdateClassWidget::setMyScript() {}

void UpdateClassWidget::validateJSScript() {}

bool UpdateClassWidget::attemptShowCode(QString)
{
    return false;
}

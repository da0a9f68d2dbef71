/*
 * Declares the widget that property panels derive from; its virtual operations have default
 * bodies, so a panel overrides just those it needs.
 */
#pragma once

#include "brivantocore_export.h"

#include <QWidget>

// Base of the host's property panels.
class BRIVANTOCORE_EXPORT UpdateClassWidget : public QWidget {
    Q_OBJECT
public:
    explicit UpdateClassWidget(QWidget* parent = nullptr);
    ~UpdateClassWidget() override;

    virtual void updateAction();
    virtual void refreshDisplayOfProperties();
    virtual void userModeChanged();
    virtual void setMyScript();
    virtual void validateJSScript();
    virtual bool attemptShowCode(QString code);
};

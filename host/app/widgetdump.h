#pragma once

#include <QJsonObject>

class QWidget;

// The widget tree below root as JSON: classes, names, geometry, visibility, layouts
// and the properties that forms set.
QJsonObject dumpWidgetTree(QWidget* root);

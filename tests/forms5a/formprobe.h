#pragma once

// Looks at built forms the way a user or a second form would: the captions and
// targets of link labels, the settings of layouts, grid positions, and a flat
// description of a widget subtree, so the groups two forms share can be compared.
#include <QStringList>

class QLabel;
class QLayout;
class QWidget;

namespace FormProbe {

struct Link {
    QString target;
    QString caption;
};
// The anchors of a label's rich text, in reading order.
QVector<Link> links(const QLabel* label);

// Clicks across the label from left to right along its middle line and
// returns each distinct target its linkActivated signal reported, in order.
QStringList clickedTargets(QLabel* label);

// "spacing top bottom" of a layout: vertical spacing for grids, spacing for boxes.
QString layoutSettings(const QLayout* layout);

// "row column rowspan colspan" of a widget in its parent's grid, or empty.
QString gridPosition(const QWidget* widget);

// "horizontal vertical hstretch vstretch" of a widget's size policy, e.g. "Fixed Preferred 0 0".
QString sizePolicyText(const QWidget* widget);

// One line per widget below root, in creation order: object name, class and
// the settings a form gives (texts, checks, sizes, policies, style sheet,
// enabled state, items, icon presence, alignment, grid position, own layout).
// Lines of widgets named in skipText omit their text.
QStringList describeSubtree(const QWidget* root, const QStringList& skipText = {});

} // namespace FormProbe

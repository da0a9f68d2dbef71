#include "qtpieitem.h"

#include "qtpiemenu.h"

#include <cmath>

QtPieItem::QtPieItem(const QString& text, const QIcon& icon) : m_text(text), m_icon(icon) {}

QtPieItem::~QtPieItem()
{
    // An item deleted by its owner must not stay behind as a dangling slice.
    if (m_parentMenu)
        m_parentMenu->detach(this);
}

void QtPieItem::setText(const QString& text)
{
    m_text = text;
    changed();
}

void QtPieItem::setIcon(const QIcon& icon)
{
    m_icon = icon;
    changed();
}

void QtPieItem::setWeight(float weight)
{
    // A slice without width could never be hit or seen, and one without bound would swallow
    // the others; keep the old share instead.
    if (weight > 0.0f && std::isfinite(weight)) {
        m_weight = weight;
        changed();
    }
}

void QtPieItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
    changed();
}

void QtPieItem::changed()
{
    if (m_parentMenu)
        m_parentMenu->update();
}

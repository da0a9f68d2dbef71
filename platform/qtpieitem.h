#pragma once

#include <QIcon>
#include <QString>

class QtPieMenu;

// One slice of a pie menu: a text, an optional icon, a relative width and an enabled state.
// Actions and submenus derive from it; the menu that holds an item decides how it reacts.
class QtPieItem {
public:
    explicit QtPieItem(const QString& text = QString(), const QIcon& icon = QIcon());
    virtual ~QtPieItem();

    QtPieItem(const QtPieItem&) = delete;
    QtPieItem& operator=(const QtPieItem&) = delete;

    QString text() const { return m_text; }
    void setText(const QString& text);
    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon& icon);
    // A second, longer text; the menu shows it as the tool tip of the slice.
    QString subText() const { return m_subText; }
    void setSubText(const QString& text) { m_subText = text; }

    // Share of the ring relative to the other items of the same menu; always finite and above
    // zero, other values are ignored.
    float weight() const { return m_weight; }
    void setWeight(float weight);

    // A disabled item is drawn greyed and cannot be chosen.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The menu this item is shown in, or null.
    QtPieMenu* parentMenu() const { return m_parentMenu; }

    // The submenu when this item opens one, else null.
    virtual QtPieMenu* subMenu() { return nullptr; }

protected:
    friend class QtPieMenu;
    // Runs the item's effect; the menus are already closed when this is called.
    virtual void activate() {}

private:
    void changed();

    QString m_text;
    QString m_subText;
    QIcon m_icon;
    float m_weight = 1.0f;
    bool m_enabled = true;
    QtPieMenu* m_parentMenu = nullptr;
};

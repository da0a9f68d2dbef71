#pragma once

#include "qtpieitem.h"

#include <QBasicTimer>
#include <QList>
#include <QPointer>
#include <QWidget>

class QPainter;

// A radial pop-up menu: its items are slices of a ring between an inner and an outer radius,
// each as wide as its weight's share. A menu can itself be an item (a submenu) of another menu.
class QtPieMenu : public QWidget, public QtPieItem {
    Q_OBJECT
public:
    QtPieMenu(const QString& title, QWidget* parent = nullptr, const char* name = nullptr,
              unsigned innerRadius = 15, unsigned outerRadius = 75);
    ~QtPieMenu() override;

    // The widget's own enabled state; an item's state is set through the menu holding it.
    using QWidget::isEnabled;
    using QWidget::setEnabled;
    QtPieMenu* subMenu() override { return this; }

    // Appends (index -1) or inserts an action that calls receiver's member when chosen.
    // Returns the new item's index.
    int insertItem(const QString& text, const QString& subText, QObject* receiver,
                   const char* member, int index = -1);
    int insertItem(const QIcon& icon, const QString& text, QObject* receiver, const char* member,
                   int index = -1);
    // Inserts a submenu; it opens from its item. The menu does not take ownership of it.
    int insertItem(QtPieMenu* subMenu, int index = -1);
    // Inserts any item; actions become owned by this menu.
    int insertItem(QtPieItem* item, int index = -1);
    void removeItemAt(int index);
    void clear();

    int count() const { return m_items.size(); }
    QtPieItem* itemAt(int index) const;
    QString itemText(int index) const;
    void setItemText(const QString& text, int index);
    float itemWeight(int index) const;
    void setItemWeight(float weight, int index);
    bool isItemEnabled(int index) const;
    void setItemEnabled(bool enabled, int index);

    unsigned innerRadius() const { return m_innerRadius; }
    void setInnerRadius(unsigned radius);
    unsigned outerRadius() const { return m_outerRadius; }
    void setOuterRadius(unsigned radius);

    // When set, item 0 is centred at the top; otherwise it starts at the top and runs clockwise.
    bool firstItemCentered() const { return m_firstItemCentered; }
    void setFirstItemCentered(bool centered);

    // Opens the menu centred at a global screen position, normally the pointer's. Near a
    // screen edge the ring is moved just far enough to be fully visible.
    void popup(const QPoint& globalPos);

    // The item under a point of this widget, -1 for the hole, the outside or no items.
    int indexAt(const QPoint& pos) const;
    // The slice of an item in degrees, counter-clockwise from three o'clock; the slice runs
    // clockwise from start over span degrees.
    bool itemAngles(int index, qreal* start, qreal* span) const;
    // The centre of an item's slice, in this widget's coordinates.
    QPoint itemCenter(int index) const;

    int highlightedItem() const { return m_highlighted; }
    // The submenu that is open on top of this menu, or null.
    QtPieMenu* openSubMenu() const { return m_openSubMenu; }

    QSize sizeHint() const override;

signals:
    void activated(int index);
    void highlighted(int index);
    void aboutToShow();
    void aboutToHide();
    void canceled();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool event(QEvent* event) override;

private:
    friend class QtPieItem;
    QPointF centre() const;
    QList<qreal> spans() const;
    qreal firstStart(const QList<qreal>& spans) const;
    void setHighlighted(int index);
    void choose(int index);
    void openSubMenuAt(int index);
    void closeAll();
    void updateShape();
    void detach(QtPieItem* item);
    void paintLabel(QPainter* painter, int index, qreal start, qreal span, const QColor& color);
    bool boxFitsSlice(const QRectF& box, qreal start, qreal span) const;

    QList<QtPieItem*> m_items;
    QList<QtPieItem*> m_owned;
    unsigned m_innerRadius;
    unsigned m_outerRadius;
    bool m_firstItemCentered = false;
    int m_highlighted = -1;
    int m_pressed = -1;
    // Where popup() was asked to open; a release there is the end of the opening click.
    QPoint m_openedAt;
    QPointer<QtPieMenu> m_openSubMenu;
    QBasicTimer m_hoverTimer;
};

/*
 * Shows a round popup menu whose items are slices of a ring, sized by their weights. spans() and
 * firstStart() turn the weights into angles, and painting, hit testing and submenu placement all
 * start from these two, so what is drawn is also what is hit. Mouse, keyboard and hover timer lead
 * to setHighlighted(), choose() or openSubMenuAt(); choosing a plain item closes the whole chain
 * of menus before the item acts. Insertion and detach() keep the item list, the list of owned
 * actions and each item's parent pointer in step, while hideEvent() resets the state of one
 * showing.
 */
#include "qtpiemenu.h"

#include "qtpieaction.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QScreen>
#include <QTimerEvent>
#include <QToolTip>
#include <QtMath>

namespace {
// How long the pointer must rest on a submenu's slice before the submenu opens by itself.
const int subMenuHoverDelay = 300;
// Keeps the window size far inside int range whatever radius a caller passes.
const unsigned maxRadius = 4096;
// Labels shrink down to this share of the menu's font before they are elided.
const qreal smallestLabelScale = 0.6;
// Floor for small fonts: a 9-pixel font would scale to int(5.4) = 5, so 6 is used.
const int smallestLabelPixels = 6;

// Brings an angle into one turn from 0 to 360: 450 becomes 90. std::fmod keeps the sign of its
// first argument, so -90 stays -90 there and needs the added turn to become 270.
qreal normalizedDegrees(qreal degrees)
{
    qreal d = std::fmod(degrees, 360.0);
    if (d < 0)
        d += 360.0;
    return d;
}

// Blends linearly per channel: share 0 gives a, 1 gives b, 0.25 keeps three quarters of a. The
// result is opaque, since alpha is not carried over.
QColor mixed(const QColor& a, const QColor& b, qreal share)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * share,
                            a.greenF() + (b.greenF() - a.greenF()) * share,
                            a.blueF() + (b.blueF() - a.blueF()) * share);
}
} // namespace

// The radii are clamped so that the ring is at least one pixel wide: inner 50 with outer 30 gives
// outer 51. The outer bound reads m_innerRadius, so that member has to be initialized first.
QtPieMenu::QtPieMenu(const QString& title, QWidget* parent, const char* name, unsigned innerRadius,
                     unsigned outerRadius)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint), QtPieItem(title),
      m_innerRadius(qMin(innerRadius, maxRadius)),
      m_outerRadius(qBound(m_innerRadius + 1, outerRadius, maxRadius + 1))
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // Without tracking, move events arrive only while a button is down, and hovering would neither
    // highlight a slice nor open a submenu.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    updateShape();
}

QtPieMenu::~QtPieMenu()
{
    // Submenus may outlive this menu for a moment (Qt deletes children after this body runs);
    // they must neither call back into it nor point to it.
    for (QtPieItem* item : qAsConst(m_items)) {
        // Cleared before the owned actions are deleted below; otherwise each action's destructor
        // would call detach() and change m_owned while qDeleteAll() walks it.
        item->m_parentMenu = nullptr;
        if (QtPieMenu* sub = dynamic_cast<QtPieMenu*>(item))
            disconnect(sub, nullptr, this, nullptr);
    }
    m_items.clear();
    qDeleteAll(m_owned);
    // Done while this object is still a complete QtPieMenu, so that detach() can recognise it as a
    // submenu and drop the connection to it.
    if (QtPieMenu* parent = parentMenu())
        parent->detach(this);
}

int QtPieMenu::insertItem(const QString& text, const QString& subText, QObject* receiver,
                          const char* member, int index)
{
    auto* action = new QtPieAction(text, receiver, member);
    action->setSubText(subText);
    return insertItem(action, index);
}

int QtPieMenu::insertItem(const QIcon& icon, const QString& text, QObject* receiver,
                          const char* member, int index)
{
    return insertItem(new QtPieAction(icon, text, receiver, member), index);
}

int QtPieMenu::insertItem(QtPieMenu* subMenu, int index)
{
    // The cast selects the overload for QtPieItem; without it this function would call itself
    // forever.
    return insertItem(static_cast<QtPieItem*>(subMenu), index);
}

// Returns the index where the item ended up, or -1 when it is null, this menu itself or one of its
// ancestors. A QtPieAction becomes the property of the menu, even one that the caller created; a
// submenu is only referred to and stays with its owner.
int QtPieMenu::insertItem(QtPieItem* item, int index)
{
    if (!item || item == static_cast<QtPieItem*>(this))
        return -1;
    // A menu that opens one of its ancestors would never close.
    for (QtPieMenu* m = parentMenu(); m; m = m->parentMenu()) {
        if (static_cast<QtPieItem*>(m) == item)
            return -1;
    }
    // Leaving the old menu also ends its ownership, so two menus never delete the same action. The
    // old menu may be this one, which is why the index is checked only afterwards: moving item 0
    // of three to index 3 leaves two items, and the item is appended at 2.
    if (QtPieMenu* old = item->parentMenu())
        old->detach(item);
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, item);
    item->m_parentMenu = this;
    if (dynamic_cast<QtPieAction*>(item)) {
        if (!m_owned.contains(item))
            m_owned.append(item);
    } else if (QtPieMenu* sub = dynamic_cast<QtPieMenu*>(item)) {
        // Compare pointers only: the submenu is half destroyed when this runs.
        connect(sub, &QObject::destroyed, this, [this, item]() {
            int i = m_items.indexOf(item);
            if (i >= 0) {
                m_items.removeAt(i);
                m_highlighted = -1;
                update();
            }
        });
    }
    // Keeps the highlight on the same item: with 2 highlighted, an insertion at 1 moves it to 3.
    // No highlight (-1) is below every valid index and stays.
    if (m_highlighted >= index)
        ++m_highlighted;
    update();
    return index;
}

// Takes the item out of every list without deleting it; an item that is not in this menu is
// ignored. Removal by index, moves to another menu and the destructors of items come through here.
void QtPieMenu::detach(QtPieItem* item)
{
    int i = m_items.indexOf(item);
    if (i < 0)
        return;
    m_items.removeAt(i);
    item->m_parentMenu = nullptr;
    // Pointers only: an item detached from its own destructor has lost its derived type.
    m_owned.removeAll(item);
    if (m_openSubMenu && static_cast<QtPieItem*>(m_openSubMenu.data()) == item) {
        m_openSubMenu->hide();
        // Needed although hideEvent() normally does it: the submenu's parent pointer is already
        // null, so its hideEvent() no longer finds this menu.
        m_openSubMenu = nullptr;
    }
    if (QtPieMenu* sub = dynamic_cast<QtPieMenu*>(item))
        disconnect(sub, nullptr, this, nullptr);
    // Removing the highlighted item clears the highlight; removing an earlier one shifts it, so 3
    // becomes 2 when item 1 goes.
    if (m_highlighted == i)
        m_highlighted = -1;
    else if (m_highlighted > i)
        --m_highlighted;
    update();
}

void QtPieMenu::removeItemAt(int index)
{
    QtPieItem* item = itemAt(index);
    if (!item)
        return;
    // Asked before detach(), which drops the item from m_owned. Actions are deleted here, while a
    // submenu survives its removal.
    bool owned = m_owned.contains(item);
    detach(item);
    if (owned)
        delete item;
}

void QtPieMenu::clear()
{
    // Taking the last item each time means that no remaining item changes its index.
    while (!m_items.isEmpty())
        removeItemAt(m_items.size() - 1);
}

// Null for an index out of range, including the -1 that stands for no slice. The accessors and
// event handlers rely on this instead of checking the range themselves.
QtPieItem* QtPieMenu::itemAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QString QtPieMenu::itemText(int index) const
{
    QtPieItem* item = itemAt(index);
    return item ? item->text() : QString();
}

void QtPieMenu::setItemText(const QString& text, int index)
{
    if (QtPieItem* item = itemAt(index)) {
        item->setText(text);
        update();
    }
}

// An invalid index gives 0, which cannot be mistaken for a real weight because those are above
// zero.
float QtPieMenu::itemWeight(int index) const
{
    QtPieItem* item = itemAt(index);
    return item ? item->weight() : 0.0f;
}

void QtPieMenu::setItemWeight(float weight, int index)
{
    if (QtPieItem* item = itemAt(index)) {
        item->setWeight(weight);
        update();
    }
}

bool QtPieMenu::isItemEnabled(int index) const
{
    QtPieItem* item = itemAt(index);
    return item && item->isEnabled();
}

void QtPieMenu::setItemEnabled(bool enabled, int index)
{
    if (QtPieItem* item = itemAt(index)) {
        item->setEnabled(enabled);
        // A submenu must not stay open under a disabled slice. The test of m_openSubMenu comes
        // first because a plain item has a null submenu, which would equal a null m_openSubMenu.
        if (!enabled && m_openSubMenu && item->subMenu() == m_openSubMenu)
            m_openSubMenu->hide();
        update();
    }
}

// The inner radius wins over the outer one: with outer 80, an inner radius of 100 pushes the outer
// to 101.
void QtPieMenu::setInnerRadius(unsigned radius)
{
    m_innerRadius = qMin(radius, maxRadius);
    m_outerRadius = qMax(m_outerRadius, m_innerRadius + 1);
    updateShape();
}

// Here the inner radius stays and the request gives way: with inner 50, asking for 10 yields 51.
void QtPieMenu::setOuterRadius(unsigned radius)
{
    m_outerRadius = qBound(m_innerRadius + 1, radius, maxRadius + 1);
    updateShape();
}

void QtPieMenu::setFirstItemCentered(bool centered)
{
    m_firstItemCentered = centered;
    update();
}

QSize QtPieMenu::sizeHint() const
{
    // An outer radius of 100 gives 203 pixels: the diameter and a small margin for the smoothed
    // edge. centre() is then at 101, so the two formulas have to change together.
    int side = int(2 * m_outerRadius + 3);
    return QSize(side, side);
}

void QtPieMenu::updateShape()
{
    QSize size = sizeHint();
    resize(size);
    // The window is square; the mask cuts off its corners so that only the disc shows.
    setMask(QRegion(QRect(QPoint(0, 0), size), QRegion::Ellipse));
    update();
}

QPointF QtPieMenu::centre() const
{
    return QPointF(m_outerRadius + 1, m_outerRadius + 1);
}

// Width of each slice in degrees, in item order. Weights 1, 1 and 2 give 90, 90 and 180. The list
// is computed afresh on each call, so a changed weight needs no further bookkeeping.
QList<qreal> QtPieMenu::spans() const
{
    QList<qreal> result;
    qreal total = 0;
    for (QtPieItem* item : m_items)
        total += item->weight();
    for (QtPieItem* item : m_items)
        result.append(total > 0 ? item->weight() / total * 360.0 : 0.0);
    return result;
}

// Angles count counterclockwise from three o'clock, as in QPainter, so 90 is the top. Slices run
// clockwise from here, by subtraction. A centred first slice of 90 degrees starts at 135 and ends
// at 45, with the top in its middle.
qreal QtPieMenu::firstStart(const QList<qreal>& spans) const
{
    if (m_firstItemCentered && !spans.isEmpty())
        return 90.0 + spans.first() / 2.0;
    return 90.0;
}

// Gives the edge where the slice begins and its width; the slice covers start down to start -
// span. With spans 90, 90 and 180, item 2 begins at 90 - 180 = -90, returned as 270. Either
// pointer may be null, and an invalid index leaves both targets untouched.
bool QtPieMenu::itemAngles(int index, qreal* start, qreal* span) const
{
    if (index < 0 || index >= m_items.size())
        return false;
    QList<qreal> s = spans();
    qreal a = firstStart(s);
    for (int i = 0; i < index; ++i)
        a -= s.at(i);
    if (start)
        *start = normalizedDegrees(a);
    if (span)
        *span = s.at(index);
    return true;
}

QPoint QtPieMenu::itemCenter(int index) const
{
    qreal start = 0;
    qreal span = 0;
    if (!itemAngles(index, &start, &span))
        return rect().center();
    qreal mid = qDegreesToRadians(start - span / 2.0);
    qreal r = (m_innerRadius + m_outerRadius) / 2.0;
    // The sine is negated because widget coordinates grow downwards while the angles grow upwards.
    return (centre() + QPointF(r * std::cos(mid), -r * std::sin(mid))).toPoint();
}

// Item under a point in widget coordinates, or -1 in the hole, outside the ring or in an empty
// menu. One pixel beyond the outer radius still counts, matching the limit in mousePressEvent().
int QtPieMenu::indexAt(const QPoint& pos) const
{
    if (m_items.isEmpty())
        return -1;
    qreal dx = pos.x() - centre().x();
    qreal dy = pos.y() - centre().y();
    qreal r = std::hypot(dx, dy);
    if (r < m_innerRadius || r > m_outerRadius + 1)
        return -1;
    QList<qreal> s = spans();
    qreal angle = qRadiansToDegrees(std::atan2(-dy, dx));
    // Clockwise distance from the first slice's beginning. With four equal items and no centring,
    // a point straight to the right has angle 0 and distance 90; that is not below the first sum
    // of 90, so item 1 is hit. A shared edge thus belongs to the later slice.
    qreal along = normalizedDegrees(firstStart(s) - angle);
    qreal sum = 0;
    for (int i = 0; i < s.size(); ++i) {
        sum += s.at(i);
        if (along < sum)
            return i;
    }
    // Rounding can leave the sum slightly under a full turn; the last slice takes that remainder.
    return s.size() - 1;
}

void QtPieMenu::popup(const QPoint& globalPos)
{
    // Hiding first runs hideEvent(), which closes an open submenu and resets the state of the
    // previous showing.
    if (isVisible())
        hide();
    // Emitted before the size is computed, so a slot can still change items or radii for this
    // showing.
    emit aboutToShow();
    updateShape();
    QRect geometry(QPoint(0, 0), sizeHint());
    geometry.moveCenter(globalPos);
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        // Keep the whole ring reachable near the screen's edges.
        QRect avail = screen->availableGeometry();
        if (geometry.right() > avail.right())
            geometry.moveRight(avail.right());
        if (geometry.bottom() > avail.bottom())
            geometry.moveBottom(avail.bottom());
        // Left and top are corrected last, so they win when the ring is larger than the screen.
        if (geometry.left() < avail.left())
            geometry.moveLeft(avail.left());
        if (geometry.top() < avail.top())
            geometry.moveTop(avail.top());
    }
    m_pressed = -1;
    m_highlighted = -1;
    // The requested point, not the corrected centre: mouseReleaseEvent() measures from it how far
    // the pointer has travelled since opening.
    m_openedAt = globalPos;
    setGeometry(geometry);
    show();
}

void QtPieMenu::setHighlighted(int index)
{
    // Movement within one slice ends here; otherwise each mouse move would restart the hover delay
    // and the submenu would not open until the pointer lay still.
    if (index == m_highlighted)
        return;
    m_highlighted = index;
    m_hoverTimer.stop();
    QtPieItem* item = itemAt(index);
    if (item && item->isEnabled() && item->subMenu() && item->subMenu() != m_openSubMenu)
        m_hoverTimer.start(subMenuHoverDelay, this);
    update();
    if (index >= 0)
        emit highlighted(index);
}

// Does nothing for an invalid index or a disabled item, so callers may pass -1. A submenu opens
// and the chain stays; for other items the menu's activated() comes before the item's own effect.
void QtPieMenu::choose(int index)
{
    QtPieItem* item = itemAt(index);
    if (!item || !item->isEnabled())
        return;
    if (item->subMenu()) {
        openSubMenuAt(index);
        return;
    }
    // Close first, so that the chosen slot acts on the widget that had the focus.
    closeAll();
    QPointer<QtPieMenu> self(this);
    emit activated(index);
    // A slot of activated() may have deleted this menu or the item.
    if (self && m_items.contains(item))
        item->activate();
}

void QtPieMenu::openSubMenuAt(int index)
{
    QtPieItem* item = itemAt(index);
    if (!item || !item->isEnabled() || !item->subMenu())
        return;
    m_hoverTimer.stop();
    // Set directly rather than through setHighlighted(), which would start the hover timer again
    // for this submenu.
    m_highlighted = index;
    QtPieMenu* sub = item->subMenu();
    if (m_openSubMenu && m_openSubMenu != sub)
        m_openSubMenu->hide();
    update();
    // Reopening hides the submenu first, which clears m_openSubMenu; set it afterwards.
    sub->popup(mapToGlobal(itemCenter(index)));
    m_openSubMenu = sub;
}

void QtPieMenu::closeAll()
{
    // Deeper menus close through hideEvent(), each hiding its own submenu; the loop then closes
    // this menu and its ancestors up to the root.
    if (m_openSubMenu)
        m_openSubMenu->hide();
    for (QtPieMenu* m = this; m; m = m->parentMenu())
        m->hide();
}

void QtPieMenu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette& pal = palette();
    const QPointF c = centre();
    const QRectF outer(c.x() - m_outerRadius, c.y() - m_outerRadius, 2.0 * m_outerRadius,
                       2.0 * m_outerRadius);
    const QRectF inner(c.x() - m_innerRadius, c.y() - m_innerRadius, 2.0 * m_innerRadius,
                       2.0 * m_innerRadius);
    const QPen edge(pal.color(QPalette::Dark), 1.0);

    p.setPen(edge);
    p.setBrush(pal.color(QPalette::Window));
    p.drawEllipse(outer);

    // Enabled slices are lit from the hole outwards; disabled ones are flat and grey.
    QRadialGradient raised(c, m_outerRadius);
    // The gradient is measured from the centre, so with radii 50 and 100 the light colour sits at
    // 0.5, right at the edge of the hole.
    raised.setColorAt(qreal(m_innerRadius) / m_outerRadius, pal.color(QPalette::Light));
    raised.setColorAt(1.0, pal.color(QPalette::Active, QPalette::Button));
    const QColor greyed =
        mixed(pal.color(QPalette::Disabled, QPalette::Button), pal.color(QPalette::Dark), 0.25);
    QColor greyedText = pal.color(QPalette::Disabled, QPalette::ButtonText);
    // Some palettes use one text colour for both states; the dark colour then still sets a
    // disabled label apart.
    if (greyedText == pal.color(QPalette::Active, QPalette::ButtonText))
        greyedText = pal.color(QPalette::Dark);

    const QList<qreal> s = spans();
    qreal start = firstStart(s);
    for (int i = 0; i < m_items.size(); ++i) {
        QtPieItem* item = m_items.at(i);
        const qreal span = s.at(i);
        const bool enabled = item->isEnabled();
        const bool lit = enabled && (i == m_highlighted);

        QPainterPath slice;
        // A single item fills the turn, where an outline with two straight edges would show a
        // seam. The path's default odd-even filling leaves the inner ellipse open.
        if (span >= 359.999) {
            slice.addEllipse(outer);
            slice.addEllipse(inner);
        } else {
            // Runs clockwise along the outer circle, then back along the inner one; arcTo() draws
            // the first connecting edge and closeSubpath() the second.
            slice.arcMoveTo(outer, start);
            slice.arcTo(outer, start, -span);
            slice.arcTo(inner, start - span, span);
            slice.closeSubpath();
        }
        p.setPen(edge);
        if (lit)
            p.setBrush(pal.color(QPalette::Highlight));
        else if (enabled)
            p.setBrush(raised);
        else
            p.setBrush(greyed);
        p.drawPath(slice);

        const QColor textColor = !enabled ? greyedText
                                 : lit    ? pal.color(QPalette::HighlightedText)
                                          : pal.color(QPalette::Active, QPalette::ButtonText);
        paintLabel(&p, i, start, span, textColor);

        if (item->subMenu()) {
            // A small wedge at the outer edge tells that the slice opens a submenu.
            qreal mid = qDegreesToRadians(start - span / 2.0);
            QPointF dir(std::cos(mid), -std::sin(mid));
            QPointF side(-dir.y(), dir.x());
            // A ring 40 pixels wide gives size 5, thus a wedge 7.5 long and 10 wide at its base.
            // The bounds keep it visible on thin rings and small on wide ones.
            qreal size = qBound(2.0, (m_outerRadius - m_innerRadius) / 8.0, 6.0);
            QPointF tip = c + dir * (m_outerRadius - 2.0);
            QPointF base = tip - dir * (1.5 * size);
            QPolygonF wedge;
            wedge << tip << base + side * size << base - side * size;
            p.setPen(Qt::NoPen);
            p.setBrush(textColor);
            p.drawPolygon(wedge);
        }
        start -= span;
    }

    if (m_innerRadius > 0) {
        p.setPen(edge);
        p.setBrush(pal.color(QPalette::Window));
        p.drawEllipse(inner);
    }
}

// Tests whether a label box lies in a slice, by its corners against the outer circle and the two
// edges, and by its nearest point against the hole. One pixel is kept free towards both circles.
bool QtPieMenu::boxFitsSlice(const QRectF& box, qreal start, qreal span) const
{
    const QPointF c = centre();
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()};
    for (const QPointF& corner : corners) {
        QPointF d = corner - c;
        if (std::hypot(d.x(), d.y()) > m_outerRadius - 1.0)
            return false;
        if (span < 359.999) {
            qreal angle = qRadiansToDegrees(std::atan2(-d.y(), d.x()));
            // For a slice from 90 with span 90, a corner at 30 lies 60 clockwise and fits, while
            // one at 120 gives -30, normalized to 330, and is refused.
            if (normalizedDegrees(start - angle) > span)
                return false;
        }
    }
    // The box's nearest point to the centre decides whether it reaches into the hole.
    QPointF nearest(qBound(box.left(), c.x(), box.right()), qBound(box.top(), c.y(), box.bottom()));
    QPointF d = nearest - c;
    return m_innerRadius == 0 || std::hypot(d.x(), d.y()) >= m_innerRadius + 1.0;
}

void QtPieMenu::paintLabel(QPainter* painter, int index, qreal start, qreal span,
                           const QColor& color)
{
    const QtPieItem* item = m_items.at(index);
    const QPointF at = itemCenter(index);
    const bool hasIcon = !item->icon().isNull();
    QFont font = this->font();
    // QFontInfo gives pixels even for a font set in points, for which QFont::pixelSize() returns
    // -1. A 14-pixel font is tried from 14 down to int(8.4) = 8.
    const int largest = QFontInfo(font).pixelSize();
    const int smallest = qMax(smallestLabelPixels, int(largest * smallestLabelScale));
    const QString text = item->text();

    // The largest font whose label (icon above text) stays inside the slice; at the smallest
    // size the text is elided instead.
    for (int px = largest; px >= smallest; --px) {
        font.setPixelSize(px);
        const QFontMetricsF fm(font);
        const bool last = px == smallest;
        const qreal fullWidth = fm.horizontalAdvance(text);
        for (qreal width = fullWidth; width >= 0; width -= 2.0) {
            QString shown = width < fullWidth ? fm.elidedText(text, Qt::ElideRight, width) : text;
            qreal textWidth = fm.horizontalAdvance(shown);
            qreal iconSide = hasIcon ? fm.height() : 0.0;
            // The icon is a square one text line high and sits above the text, so an icon doubles
            // the height that has to fit.
            QRectF box(0, 0, qMax(textWidth, iconSide), fm.height() + iconSide);
            box.moveCenter(at);
            if (boxFitsSlice(box, start, span)) {
                if (hasIcon) {
                    QRect iconBox(0, 0, int(iconSide), int(iconSide));
                    iconBox.moveCenter(QPointF(at.x(), box.top() + iconSide / 2).toPoint());
                    item->icon().paint(painter, iconBox, Qt::AlignCenter,
                                       item->isEnabled() ? QIcon::Normal : QIcon::Disabled);
                }
                painter->setFont(font);
                painter->setPen(color);
                painter->drawText(
                    QRectF(box.left(), box.bottom() - fm.height(), box.width(), fm.height()),
                    Qt::AlignCenter, shown);
                return;
            }
            // Larger sizes get one try with the full text, since a smaller font is preferred to a
            // shortened label. Only the smallest size goes on, two pixels narrower each time,
            // until the text is elided to nothing.
            if (!last || shown.isEmpty())
                break;
        }
    }
    // Too small a slice for any text: the slice is still there and has its tool tip.
}

// As a popup, the menu also receives presses outside its window, so the distance from the centre
// decides between leaving the chain, stepping back and pressing a slice.
void QtPieMenu::mousePressEvent(QMouseEvent* event)
{
    qreal dx = event->pos().x() - centre().x();
    qreal dy = event->pos().y() - centre().y();
    qreal r = std::hypot(dx, dy);
    if (r > m_outerRadius + 1) {
        // Outside the ring: the whole chain of menus goes away.
        emit canceled();
        closeAll();
        return;
    }
    if (r < m_innerRadius) {
        // The hole steps back: a submenu returns to its parent, the root menu closes.
        emit canceled();
        hide();
        return;
    }
    // The two limits above match those of indexAt(), so -1 results here only when the menu is
    // empty.
    m_pressed = indexAt(event->pos());
    setHighlighted(m_pressed);
}

void QtPieMenu::mouseMoveEvent(QMouseEvent* event)
{
    setHighlighted(indexAt(event->pos()));
}

void QtPieMenu::mouseReleaseEvent(QMouseEvent* event)
{
    int index = indexAt(event->pos());
    int pressed = m_pressed;
    // Cleared before choose(), whose slots may delete this menu.
    m_pressed = -1;
    if (index < 0)
        return;
    // A press and a release on the same slice choose it, and so does releasing the button that
    // opened the menu over a slice (press, drag, release). The release of the opening click
    // itself chooses nothing, even where a screen edge moved the ring under the pointer.
    if (pressed == index)
        choose(index);
    else if (pressed == -1 && (event->globalPos() - m_openedAt).manhattanLength() >=
                                  QApplication::startDragDistance())
        choose(index);
}

void QtPieMenu::keyPressEvent(QKeyEvent* event)
{
    int n = m_items.size();
    switch (event->key()) {
    case Qt::Key_Escape:
        emit canceled();
        // Closes this level only, so Escape in a submenu returns to its parent.
        hide();
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Up: {
        if (n == 0)
            break;
        // Going back one is a step of n - 1 modulo n, which avoids negative indices: with four
        // items, 0 + 3 gives 3.
        int step = (event->key() == Qt::Key_Right || event->key() == Qt::Key_Down) ? 1 : n - 1;
        // With four items and no highlight, a forward key starts from 3 and lands on 0, a backward
        // key starts from 0 and lands on 3.
        int i = m_highlighted < 0 ? (step == 1 ? n - 1 : 0) : m_highlighted;
        // Skips disabled items; the limit of n tries ends the search when all of them are
        // disabled.
        for (int k = 0; k < n; ++k) {
            i = (i + step) % n;
            if (m_items.at(i)->isEnabled())
                break;
        }
        setHighlighted(i);
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        choose(m_highlighted);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Every way of closing passes through here, so the state of a showing is reset in this one place.
// Hiding the open submenu runs the same handler there, which closes deeper levels in turn.
void QtPieMenu::hideEvent(QHideEvent* event)
{
    m_hoverTimer.stop();
    if (m_openSubMenu)
        m_openSubMenu->hide();
    m_openSubMenu = nullptr;
    // Let the parent open this menu again, by hover as well as by click.
    QtPieMenu* parent = parentMenu();
    if (parent && parent->m_openSubMenu == this) {
        parent->m_openSubMenu = nullptr;
        parent->update();
    }
    m_highlighted = -1;
    m_pressed = -1;
    emit aboutToHide();
    QWidget::hideEvent(event);
}

void QtPieMenu::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_hoverTimer.timerId()) {
        // The timer would repeat; stopping it makes the delay a single shot.
        m_hoverTimer.stop();
        QtPieItem* item = itemAt(m_highlighted);
        // Checked again because the item may have been removed or disabled during the delay.
        if (isVisible() && item && item->isEnabled() && item->subMenu())
            openSubMenuAt(m_highlighted);
        return;
    }
    QWidget::timerEvent(event);
}

// Shows an item's second text as the tool tip of its slice. Over the hole or an item without such
// text, a tip left from another slice is hidden.
bool QtPieMenu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QtPieItem* item = itemAt(indexAt(help->pos()));
        if (item && !item->subText().isEmpty())
            QToolTip::showText(help->globalPos(), item->subText(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

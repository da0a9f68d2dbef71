/*
 * Drives QtPieMenu as a user would, with simulated clicks, drags, moves and keys, and checks what
 * it chooses, draws and closes. Menus get known radii, are opened with popup() and are hit at
 * points that come from the menu's own itemCenter(), from fixed offsets or from polar(), which
 * works them out independently. Receiver objects and signal spies record which items fired, and
 * slices_data() supplies the expected angles to both the geometry test and the click test. Two
 * tests render the menu and compare pixels; the last ones delete items and menus while they are in
 * use.
 */
#include "qtpieaction.h"
#include "qtpiemenu.h"

#include <QDir>
#include <QScreen>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {
// A point of a menu at an angle (degrees, counter-clockwise from three o'clock) and a distance
// from its centre, worked out here rather than asked from the menu.
QPoint polar(const QtPieMenu& menu, qreal degrees, qreal radius)
{
    // Widget y grows downwards, so the sine is negated to make angles run counter-clockwise. In a
    // menu of 103 by 103 pixels the centre is (51, 51), and 90 degrees at radius 30 gives (51,
    // 21).
    const qreal a = qDegreesToRadians(degrees);
    return menu.rect().center() + QPointF(radius * std::cos(a), -radius * std::sin(a)).toPoint();
}

int lightness(QRgb rgb)
{
    return QColor(rgb).lightness();
}

// Equal up to antialiasing and gradient steps between pixel positions.
bool alike(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3 &&
           qAbs(qBlue(a) - qBlue(b)) <= 3;
}
} // namespace

// Counts the calls of its slot, as a menu's receiver.
class Receiver : public QObject {
    Q_OBJECT
public:
    int calls = 0;
    // Starts as true so that a test expecting false passes only if hit() ran and found the menu
    // closed, not because the slot was never called.
    bool menuVisibleAtCall = true;
    // Not owned. It must be set before the click if menuVisibleAtCall is to mean anything: with
    // null, hit() records false whatever the menu's state.
    QtPieMenu* watched = nullptr;
public slots:
    void hit()
    {
        ++calls;
        menuVisibleAtCall = watched && watched->isVisible();
    }
};

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table of
// rows for the test of the same name.
class TestQtPieMenu : public QObject {
    Q_OBJECT
private slots:
    void slices_data();
    void slices();
    void hitTest_data();
    void hitTest();
    void clickHitsSlice_data();
    void clickHitsSlice();
    void clickChoosesAction();
    void openingReleaseChoosesNothing();
    void disabledItemIsInert();
    void submenuOpensAndActionClosesAll();
    void submenuOpensOnHover();
    void escapeAndOutsideClick();
    void popupIsCentredAtPosition();
    void disabledSliceIsDrawnGreyed();
    void shownMenuImage();
    void removalAndDeletion();
    void slotMayDeleteMenu();
};

// A start is the slice's counter-clockwise edge and the span runs clockwise from it, so each next
// start is the previous start minus the previous span, taken into 0 to 360. For weights 1, 2, 1, 2
// the sum is 6 and a weight of 1 gets 60 degrees. With the first slice centred on 90 degrees it
// starts at 120, the next at 60, and the third at 60 - 120 = -60, which is 300.
void TestQtPieMenu::slices_data()
{
    QTest::addColumn<QList<float>>("weights");
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QList<qreal>>("starts");
    QTest::addColumn<QList<qreal>>("spans");
    QTest::newRow("equal, first at top")
        << QList<float>{1, 1, 1, 1} << false << QList<qreal>{90, 0, 270, 180}
        << QList<qreal>{90, 90, 90, 90};
    QTest::newRow("equal, first centred")
        << QList<float>{1, 1, 1, 1} << true << QList<qreal>{135, 45, 315, 225}
        << QList<qreal>{90, 90, 90, 90};
    QTest::newRow("editor weights, centred")
        << QList<float>{1, 2, 1, 2} << true << QList<qreal>{120, 60, 300, 240}
        << QList<qreal>{60, 120, 60, 120};
    QTest::newRow("editor weights, first at top")
        << QList<float>{1, 2, 1, 2} << false << QList<qreal>{90, 30, 270, 210}
        << QList<qreal>{60, 120, 60, 120};
    QTest::newRow("three uneven, centred")
        << QList<float>{0.5f, 0.5f, 1} << true << QList<qreal>{135, 45, 315}
        << QList<qreal>{90, 90, 180};
    QTest::newRow("single item") << QList<float>{3} << true << QList<qreal>{270}
                                 << QList<qreal>{360};
    // A weight of zero or below is refused; the item keeps its share of one.
    QTest::newRow("non-positive weight ignored")
        << QList<float>{1, 0, -2} << false << QList<qreal>{90, 330, 210}
        << QList<qreal>{120, 120, 120};
    // Infinity and NaN are refused and leave those items at 1, while the valid 2 is taken: the sum
    // is 4, so the spans are 90, 90 and 180.
    QTest::newRow("non-finite weight ignored")
        << QList<float>{std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN(), 2}
        << false << QList<qreal>{90, 0, 270} << QList<qreal>{90, 90, 180};
}

void TestQtPieMenu::slices()
{
    QFETCH(QList<float>, weights);
    QFETCH(bool, centered);
    QFETCH(QList<qreal>, starts);
    QFETCH(QList<qreal>, spans);
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.setFirstItemCentered(centered);
    for (int i = 0; i < weights.size(); ++i) {
        QCOMPARE(menu.insertItem(QString::number(i), QString(), nullptr, nullptr), i);
        menu.setItemWeight(weights.at(i), i);
    }
    for (int i = 0; i < weights.size(); ++i) {
        // No valid angle is -1, so an output that itemAngles() left unwritten fails the comparison
        // below.
        qreal start = -1;
        qreal span = -1;
        QVERIFY(menu.itemAngles(i, &start, &span));
        QVERIFY2(qAbs(start - starts.at(i)) < 1e-6, qPrintable(QString::number(start)));
        QVERIFY2(qAbs(span - spans.at(i)) < 1e-6, qPrintable(QString::number(span)));
        // The slice's own centre must hit the slice.
        QCOMPARE(menu.indexAt(menu.itemCenter(i)), i);
    }
    QVERIFY(!menu.itemAngles(weights.size(), nullptr, nullptr));
}

// Offsets are in widget pixels with y downwards, so a negative y is above the centre. The ring
// runs from radius 10 to 50: (49, 49) is inside the window but about 69 pixels from the centre,
// hence -1.
void TestQtPieMenu::hitTest_data()
{
    QTest::addColumn<bool>("centered");
    QTest::addColumn<QPoint>("offset"); // from the centre
    QTest::addColumn<int>("index");
    QTest::newRow("hole") << true << QPoint(0, -5) << -1;
    QTest::newRow("outside ring") << true << QPoint(0, -60) << -1;
    QTest::newRow("corner outside") << true << QPoint(49, 49) << -1;
    QTest::newRow("top, centred") << true << QPoint(0, -30) << 0;
    QTest::newRow("right, centred") << true << QPoint(30, 0) << 1;
    QTest::newRow("bottom, centred") << true << QPoint(0, 30) << 2;
    QTest::newRow("left, centred") << true << QPoint(-30, 0) << 3;
    QTest::newRow("just right of top") << false << QPoint(3, -30) << 0;
    QTest::newRow("just left of top") << false << QPoint(-3, -30) << 3;
    // This point lies at exactly 0 degrees, where slice 0 ends and slice 1 starts; the border
    // belongs to the slice that starts there.
    QTest::newRow("inner edge") << false << QPoint(11, 0) << 1;
    QTest::newRow("outer edge") << false << QPoint(5, 48) << 1;
}

void TestQtPieMenu::hitTest()
{
    QFETCH(bool, centered);
    QFETCH(QPoint, offset);
    QFETCH(int, index);
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.setFirstItemCentered(centered);
    for (int i = 0; i < 4; ++i)
        menu.insertItem(QString::number(i), QString(), nullptr, nullptr);
    // The window is twice the outer radius plus 3 pixels wide, 2 * 50 + 3 = 103, which puts a true
    // centre pixel at (51, 51) for the offsets.
    QCOMPARE(menu.size(), QSize(103, 103));
    QCOMPARE(menu.indexAt(QPoint(51, 51) + offset), index);
}

void TestQtPieMenu::clickHitsSlice_data()
{
    // A row added to slices_data() is clicked as well, and clickHitsSlice() has receivers for at
    // most four items.
    slices_data();
}

// Real clicks at the middle of each slice and just inside its two edges, near the hole and near
// the rim, reach that item's receiver and no other.
void TestQtPieMenu::clickHitsSlice()
{
    QFETCH(QList<float>, weights);
    QFETCH(bool, centered);
    QFETCH(QList<qreal>, starts);
    QFETCH(QList<qreal>, spans);
    const int inner = 10;
    const int outer = 50;
    QtPieMenu menu("m", nullptr, "m", inner, outer);
    menu.setFirstItemCentered(centered);
    Receiver receivers[4];
    QVERIFY(weights.size() <= 4);
    for (int i = 0; i < weights.size(); ++i) {
        menu.insertItem(QString::number(i), QString(), &receivers[i], SLOT(hit()));
        menu.setItemWeight(weights.at(i), i);
    }
    // The tightest case is near the hole: at radius 14, 8 degrees is about 2 pixels from the edge,
    // while rounding moves a point by less than 1.
    const qreal inset = 8; // degrees, so that rounding to pixels stays inside the slice
    for (int i = 0; i < weights.size(); ++i) {
        const qreal start = starts.at(i);
        // The end may be negative, as with 0 - 90 = -90; the sine and cosine in polar() give the
        // same point for it as for 270.
        const qreal end = start - spans.at(i);
        const QList<QPoint> points = {polar(menu, start - spans.at(i) / 2, (inner + outer) / 2.0),
                                      polar(menu, start - inset, inner + 4),
                                      polar(menu, end + inset, outer - 4)};
        for (const QPoint& point : points) {
            menu.popup(QPoint(300, 300));
            QVERIFY(QTest::qWaitForWindowExposed(&menu));
            QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, point);
            QVERIFY2(!menu.isVisible(),
                     qPrintable(
                         QStringLiteral("item %1 at %2,%3").arg(i).arg(point.x()).arg(point.y())));
            // Reading all counters catches a click that reached a neighbour or fired twice; the
            // reset below keeps the expected count at one for the next point.
            for (int k = 0; k < weights.size(); ++k)
                QCOMPARE(receivers[k].calls, k == i ? 1 : 0);
            receivers[i].calls = 0;
        }
    }
}

void TestQtPieMenu::clickChoosesAction()
{
    Receiver receiver;
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    receiver.watched = &menu;
    menu.insertItem("A", QString(), &receiver, SLOT(hit()));
    menu.insertItem("B", QString(), &receiver, SLOT(hit()));
    QSignalSpy activated(&menu, &QtPieMenu::activated);
    menu.popup(QPoint(300, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemCenter(1));
    QCOMPARE(receiver.calls, 1);
    QVERIFY(!menu.isVisible());
    QVERIFY2(!receiver.menuVisibleAtCall, "the slot runs after the menu has closed");
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).toInt(), 1);

    // Pressing on one slice and releasing on another chooses nothing.
    menu.popup(QPoint(300, 300));
    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemCenter(0));
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemCenter(1));
    QCOMPARE(receiver.calls, 1);
    QVERIFY(menu.isVisible());

    // Keyboard: arrows walk the slices, Return chooses.
    menu.popup(QPoint(300, 300));
    // Opening again starts without a highlight, although the last release was on a slice, so the
    // first arrow key goes to item 0.
    QCOMPARE(menu.highlightedItem(), -1);
    QTest::keyClick(&menu, Qt::Key_Right);
    QCOMPARE(menu.highlightedItem(), 0);
    QTest::keyClick(&menu, Qt::Key_Right);
    QCOMPARE(menu.highlightedItem(), 1);
    QTest::keyClick(&menu, Qt::Key_Return);
    QCOMPARE(receiver.calls, 2);
    QVERIFY(!menu.isVisible());
}

// The release that ends the opening click must not choose, also when a screen edge has moved the
// ring so that a slice lies under the pointer; pressing, dragging and releasing still chooses.
void TestQtPieMenu::openingReleaseChoosesNothing()
{
    Receiver left;
    Receiver right;
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.setFirstItemCentered(true);
    menu.insertItem("Top", QString(), nullptr, nullptr);
    menu.insertItem("Right", QString(), &right, SLOT(hit()));
    menu.insertItem("Bottom", QString(), nullptr, nullptr);
    menu.insertItem("Left", QString(), &left, SLOT(hit()));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The ring needs 51 pixels to the left of its centre but only 20 are there. The window is
    // therefore shifted, and the pointer ends up 31 pixels left of the centre, on the slice of
    // item 3.
    const QPoint opening(screen.left() + 20, screen.center().y());
    menu.popup(opening);
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.geometry().left(), screen.left());
    QVERIFY(menu.geometry().center() != opening);
    const QPoint local = menu.mapFromGlobal(opening);
    QCOMPARE(menu.indexAt(local), 3);
    // No press is sent first: this release stands for the button that opened the menu, and the
    // pointer has not moved since.
    QTest::mouseRelease(&menu, Qt::RightButton, Qt::NoModifier, local);
    QCOMPARE(left.calls, 0);
    QVERIFY(menu.isVisible());

    // Once the pointer has moved to another slice, the release of the same button counts as a
    // choice, even though the menu never received a press.
    QTest::mouseMove(&menu, menu.itemCenter(1));
    QTest::mouseRelease(&menu, Qt::RightButton, Qt::NoModifier, menu.itemCenter(1));
    QCOMPARE(right.calls, 1);
    QVERIFY(!menu.isVisible());
}

void TestQtPieMenu::disabledItemIsInert()
{
    Receiver receiver;
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.insertItem("A", QString(), &receiver, SLOT(hit()));
    menu.insertItem("B", QString(), &receiver, SLOT(hit()));
    menu.setItemEnabled(false, 1);
    QVERIFY(!menu.isItemEnabled(1));
    QVERIFY(menu.isItemEnabled(0));
    menu.popup(QPoint(300, 300));
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemCenter(1));
    // A click on a disabled slice neither runs the slot nor closes the menu, so the user can pick
    // again.
    QCOMPARE(receiver.calls, 0);
    QVERIFY(menu.isVisible());
    // The keyboard skips it too.
    QTest::keyClick(&menu, Qt::Key_Right);
    QTest::keyClick(&menu, Qt::Key_Right);
    QCOMPARE(menu.highlightedItem(), 0);
    // Enabling takes effect on the open menu; there is no new popup() before the click.
    menu.setItemEnabled(true, 1);
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.itemCenter(1));
    QCOMPARE(receiver.calls, 1);
}

void TestQtPieMenu::submenuOpensAndActionClosesAll()
{
    Receiver receiver;
    QtPieMenu root("Root", nullptr, "root", 10, 50);
    auto* sub = new QtPieMenu("Edit", &root, "sub", 10, 50);
    sub->insertItem("X", QString(), &receiver, SLOT(hit()));
    sub->insertItem("Y", QString(), &receiver, SLOT(hit()));
    QCOMPARE(root.insertItem(sub), 0);
    root.insertItem("Z", QString(), &receiver, SLOT(hit()));
    QCOMPARE(root.itemText(0), QString("Edit"));
    QCOMPARE(sub->parentMenu(), &root);

    root.popup(QPoint(300, 300));
    QTest::mouseClick(&root, Qt::LeftButton, Qt::NoModifier, root.itemCenter(0));
    QVERIFY(sub->isVisible());
    QCOMPARE(root.openSubMenu(), sub);
    QCOMPARE(sub->geometry().center(), root.mapToGlobal(root.itemCenter(0)));
    // Opening a submenu is not a choice: nothing is called until an item inside it is clicked.
    QCOMPARE(receiver.calls, 0);

    // Escape in the submenu steps back to the root menu.
    QTest::keyClick(sub, Qt::Key_Escape);
    QVERIFY(!sub->isVisible());
    QVERIFY(root.isVisible());

    QTest::mouseClick(&root, Qt::LeftButton, Qt::NoModifier, root.itemCenter(0));
    QVERIFY(sub->isVisible());
    QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->itemCenter(1));
    QCOMPARE(receiver.calls, 1);
    // A choice in the submenu closes it and the menu above it.
    QVERIFY(!sub->isVisible());
    QVERIFY(!root.isVisible());

    // The same chain works again after it closed.
    root.popup(QPoint(300, 300));
    QTest::mouseClick(&root, Qt::LeftButton, Qt::NoModifier, root.itemCenter(0));
    QVERIFY(sub->isVisible());
    QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, sub->itemCenter(0));
    QCOMPARE(receiver.calls, 2);

    // A disabled submenu item does not open.
    root.setItemEnabled(false, 0);
    root.popup(QPoint(300, 300));
    QTest::mouseClick(&root, Qt::LeftButton, Qt::NoModifier, root.itemCenter(0));
    QVERIFY(!sub->isVisible());
}

void TestQtPieMenu::submenuOpensOnHover()
{
    QtPieMenu root("Root", nullptr, "root", 10, 50);
    auto* sub = new QtPieMenu("Edit", &root, "sub", 10, 50);
    sub->insertItem("X", QString(), nullptr, nullptr);
    root.insertItem(sub);
    root.insertItem("Z", QString(), nullptr, nullptr);
    root.popup(QPoint(300, 300));
    QTest::mouseMove(&root, root.itemCenter(0));
    QCOMPARE(root.highlightedItem(), 0);
    // The slice lights up at once but the submenu waits; if it opened without a delay, this check
    // would fail. QTRY_VERIFY then keeps the event loop running while it polls for the opening.
    QVERIFY(!sub->isVisible());
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(root.openSubMenu(), sub);

    // After stepping back with Escape, resting on the slice again reopens the submenu.
    QTest::keyClick(sub, Qt::Key_Escape);
    QVERIFY(!sub->isVisible());
    QVERIFY(root.isVisible());
    QCOMPARE(root.openSubMenu(), nullptr);
    // The pointer goes to the other slice first, so that coming back to item 0 is a new entry into
    // its slice.
    QTest::mouseMove(&root, root.itemCenter(1));
    QTest::mouseMove(&root, root.itemCenter(0));
    QTRY_VERIFY(sub->isVisible());
    QCOMPARE(root.openSubMenu(), sub);
}

void TestQtPieMenu::escapeAndOutsideClick()
{
    Receiver receiver;
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.insertItem("A", QString(), &receiver, SLOT(hit()));
    // The spies are connected before the first popup() so that their counts cover every opening;
    // canceled is expected once for each of the four ways of closing this menu.
    QSignalSpy hidden(&menu, &QtPieMenu::aboutToHide);
    QSignalSpy shown(&menu, &QtPieMenu::aboutToShow);
    QSignalSpy activated(&menu, &QtPieMenu::activated);
    QSignalSpy canceled(&menu, &QtPieMenu::canceled);
    menu.popup(QPoint(300, 300));
    QCOMPARE(shown.count(), 1);
    QVERIFY(menu.isVisible());
    QTest::keyClick(&menu, Qt::Key_Escape);
    QVERIFY(!menu.isVisible());
    QCOMPARE(hidden.count(), 1);

    menu.popup(QPoint(300, 300));
    // The window is 103 pixels square, so (200, 200) is outside it; the menu gets the click all
    // the same, since mouseClick() sends it to the widget it is given.
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    QVERIFY(!menu.isVisible());

    menu.popup(QPoint(300, 300));
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(51, 51));
    QVERIFY2(!menu.isVisible(), "a click in the hole closes the root menu");

    // Inside the window's square but beyond the rim counts as outside.
    menu.popup(QPoint(300, 300));
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QVERIFY(!menu.isVisible());
    QCOMPARE(canceled.count(), 4);
    QCOMPARE(activated.count(), 0);
    QCOMPARE(receiver.calls, 0);

    // With a submenu open, a click outside both closes the whole chain and chooses nothing.
    QtPieMenu root("Root", nullptr, "root", 10, 50);
    auto* sub = new QtPieMenu("Edit", &root, "sub", 10, 50);
    sub->insertItem("X", QString(), &receiver, SLOT(hit()));
    root.insertItem(sub);
    root.insertItem("Z", QString(), &receiver, SLOT(hit()));
    root.popup(QPoint(300, 300));
    QTest::mouseClick(&root, Qt::LeftButton, Qt::NoModifier, root.itemCenter(0));
    QVERIFY(sub->isVisible());
    // In sub's coordinates this is 151 pixels left of and above its centre. That centre lies in
    // root's ring, at most 50 pixels from root's centre, so the point is at least 101 pixels off
    // in both directions and misses root too.
    QTest::mouseClick(sub, Qt::LeftButton, Qt::NoModifier, QPoint(-100, -100));
    QVERIFY(!sub->isVisible());
    QVERIFY(!root.isVisible());
    QCOMPARE(receiver.calls, 0);
}

void TestQtPieMenu::popupIsCentredAtPosition()
{
    QtPieMenu menu("m", nullptr, "m", 15, 75);
    menu.insertItem("A", QString(), nullptr, nullptr);
    menu.popup(QPoint(400, 300));
    QCOMPARE(menu.size(), QSize(153, 153));
    QCOMPARE(menu.geometry().center(), QPoint(400, 300));
    QCOMPARE(menu.mapToGlobal(QPoint(76, 76)), QPoint(400, 300));
    // Near the screen's corner the ring is moved fully on screen.
    menu.popup(QPoint(0, 0));
    // Centred on (0, 0), the window would start at -76 in both directions.
    QVERIFY(menu.geometry().left() >= 0);
    QVERIFY(menu.geometry().top() >= 0);
}

void TestQtPieMenu::disabledSliceIsDrawnGreyed()
{
    QtPieMenu menu("m", nullptr, "m", 10, 50);
    menu.insertItem("Paste", QString(), nullptr, nullptr);
    menu.insertItem("Paste", QString(), nullptr, nullptr);
    menu.setItemEnabled(false, 1);
    // grab() paints the menu without showing it, so this test needs no popup() and no exposed
    // window.
    QImage image = menu.grab().toImage();
    image.save(QDir(BRIVANTO_TEST_OUTPUT_DIR).filePath("piemenu.png"));
    // The two slices hold the same text; only the disabled state tells them apart. Compare
    // each slice with its mirror image around the vertical axis.
    int differing = 0;
    for (int y = 10; y < 92; ++y) {
        for (int x = 52; x < 100; ++x) {
            if (menu.indexAt(QPoint(x, y)) != 0 || menu.indexAt(QPoint(101 - x, 101 - y)) != 1)
                continue;
            if (image.pixel(x, y) != image.pixel(101 - x, 101 - y))
                ++differing;
        }
    }
    QVERIFY2(differing > 100, qPrintable(QString::number(differing)));
    const QColor hole = image.pixelColor(51, 51);
    QCOMPARE(hole, menu.palette().color(QPalette::Window));
}

// The editor's root menu as the user sees it: a submenu slice, two disabled slices and one
// enabled action, first slice centred at the top.
void TestQtPieMenu::shownMenuImage()
{
    const int inner = 15;
    const int outer = 75;
    QtPieMenu root("Root menu", nullptr, "Root menu", inner, outer);
    root.setFirstItemCentered(true);
    auto* edit = new QtPieMenu("Edit", &root, "Edit menu", inner, outer);
    edit->insertItem("All", QString(), nullptr, nullptr);
    root.insertItem(edit);
    root.insertItem("Undo", QString(), nullptr, nullptr);
    root.setItemEnabled(false, 1);
    root.insertItem("Paste", QString(), nullptr, nullptr);
    root.insertItem("Redo", QString(), nullptr, nullptr);
    root.setItemEnabled(false, 3);
    root.popup(QPoint(400, 300));
    QVERIFY(QTest::qWaitForWindowExposed(&root));

    auto shot = [&root]() {
        // Taking the pixels from the screen shows what the window system displays. Where that
        // gives no image, the widget is painted into one instead.
        QImage image = root.screen()->grabWindow(root.winId()).toImage();
        return image.isNull() ? root.grab().toImage() : image;
    };
    QImage image = shot();
    // Points below are worked out in widget coordinates and used as image pixels, so both sizes
    // must be equal. At a device pixel ratio of 2 the image would be 306 pixels wide against 153,
    // and the test would stop here.
    QCOMPARE(image.size(), root.size());
    QVERIFY(image.save(QDir(BRIVANTO_TEST_OUTPUT_DIR).filePath("piemenu-shown.png")));

    // Slices lie top, right, bottom, left; sample each one near the hole, clear of its label.
    const qreal angles[] = {90, 0, 270, 180};
    // The samples sit 20 degrees beside each slice's middle, at radius 20. Every slice reaches 45
    // degrees to both sides, so they stay in it.
    QRgb fill[4];
    for (int i = 0; i < 4; ++i)
        fill[i] = image.pixel(polar(root, angles[i] + 20, inner + 5));
    const QRgb hole = image.pixel(root.rect().center());
    const QRgb beyond = image.pixel(2, 2);
    QVERIFY(alike(fill[0], fill[2]));
    QVERIFY(alike(fill[1], fill[3]));
    QVERIFY(!alike(fill[0], fill[1]));
    for (QRgb f : fill) {
        QVERIFY(!alike(f, hole));
        QVERIFY(!alike(f, beyond));
    }
    QVERIFY2(lightness(fill[1]) < lightness(fill[0]), "disabled slices are greyed");

    // Labels: dark text on the enabled action, only light grey text on the disabled ones.
    auto labelPixels = [&image, &root](int index, int maxLightness) {
        // The box is 41 by 17 pixels around the slice's middle; a pixel counts when it is no
        // lighter than the limit.
        int n = 0;
        const QPoint c = root.itemCenter(index);
        for (int y = c.y() - 8; y <= c.y() + 8; ++y) {
            for (int x = c.x() - 20; x <= c.x() + 20; ++x) {
                if (lightness(image.pixel(x, y)) <= maxLightness)
                    ++n;
            }
        }
        return n;
    };
    QVERIFY2(labelPixels(2, 100) > 15, "the enabled slice shows its text");
    // No pixel at all may be as dark as 100, so this also needs the disabled slice's own colour to
    // be lighter than that.
    QCOMPARE(labelPixels(1, 100), 0);
    // The limit follows the slice's colour: with a fill of 200, pixels of 180 or darker count as
    // text.
    QVERIFY2(labelPixels(1, lightness(fill[1]) - 20) > 15, "the greyed text is still drawn");

    // The submenu's slice carries a marker at its rim that the plain action lacks.
    const QRgb marker = image.pixel(polar(root, 90, outer - 4));
    const QRgb plainRim = image.pixel(polar(root, 270, outer - 4));
    QVERIFY(lightness(marker) < lightness(plainRim) - 50);

    // The slice under the pointer is highlighted.
    QTest::mouseMove(&root, root.itemCenter(2));
    // The repaint arrives later through the event loop, so a fresh picture is taken on each try.
    // The sample is the same point as fill[2].
    QTRY_COMPARE(QColor(shot().pixel(polar(root, 270 + 20, inner + 5))),
                 root.palette().color(QPalette::Highlight));
}

void TestQtPieMenu::removalAndDeletion()
{
    QtPieMenu root("Root", nullptr, "root", 10, 50);
    auto* sub = new QtPieMenu("Edit", &root, "sub", 10, 50);
    root.insertItem("A", QString(), nullptr, nullptr);
    root.insertItem(sub, 0);
    QCOMPARE(root.count(), 2);
    QCOMPARE(root.itemAt(0), static_cast<QtPieItem*>(sub));
    // A menu cannot hold itself or an ancestor.
    QCOMPARE(sub->insertItem(&root), -1);
    QCOMPARE(root.insertItem(&root), -1);
    // Deleting sub directly must take its entry out of root, which moves A back to index 0.
    delete sub;
    QCOMPARE(root.count(), 1);
    QCOMPARE(root.itemText(0), QString("A"));
    root.removeItemAt(0);
    QCOMPARE(root.count(), 0);
    root.popup(QPoint(300, 300));
    // (51, 20) is 31 pixels above the centre and inside the ring, but an empty menu has no slice
    // to hit there.
    QCOMPARE(root.indexAt(QPoint(51, 20)), -1);

    // Items deleted by someone else leave the menu instead of dangling in it.
    auto* plain = new QtPieItem("plain");
    root.insertItem("A", QString(), nullptr, nullptr);
    root.insertItem(plain);
    root.insertItem("C", QString(), nullptr, nullptr);
    // The item goes from the middle, so both neighbours must survive and C moves from index 2 to
    // 1.
    delete plain;
    QCOMPARE(root.count(), 2);
    delete root.itemAt(0);
    QCOMPARE(root.count(), 1);
    QCOMPARE(root.itemText(0), QString("C"));
    root.update();
    QCOMPARE(root.indexAt(root.itemCenter(0)), 0);

    // Radii beyond any screen are held to a size the window system can take.
    QtPieMenu huge("h", nullptr, "h", 4000000000u, 4000000001u);
    QVERIFY(huge.outerRadius() > huge.innerRadius());
    QVERIFY(huge.width() > 0 && huge.width() < QWIDGETSIZE_MAX);
    // An outer radius below the inner one still has to end up larger, so that the ring has some
    // width.
    QtPieMenu flat("f", nullptr, "f", 20, 5);
    QVERIFY(flat.outerRadius() > flat.innerRadius());
}

// A receiver may delete the menu from its reaction to the choice.
void TestQtPieMenu::slotMayDeleteMenu()
{
    Receiver receiver;
    auto* menu = new QtPieMenu("m", nullptr, "m", 10, 50);
    menu->insertItem("A", QString(), &receiver, SLOT(hit()));
    QPointer<QtPieMenu> guard(menu);
    // The menu is deleted while it is still emitting activated, so code that runs after the
    // emission may not use its members without checking that it still exists.
    connect(menu, &QtPieMenu::activated, menu, [menu]() { delete menu; });
    menu->popup(QPoint(300, 300));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->itemCenter(0));
    QVERIFY(guard.isNull());
    // The receiver is not called: activated comes before the item's slot, and the deletion ends
    // the choice there.
    QCOMPARE(receiver.calls, 0);
}

QTEST_MAIN(TestQtPieMenu)
#include "tst_qtpiemenu.moc"

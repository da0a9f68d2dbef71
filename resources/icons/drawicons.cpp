// drawicons: paints the plug-in's action icons and the host-side icons.
//
//   drawicons OUTDIR_ACTIONS OUTDIR_HOST     write all PNG/SVG files
//   drawicons --sheet FILE [SCALE]           write a contact sheet for review
//
// Every icon is drawn with QPainter on a transparent ARGB QImage from a small
// set of primitives; the table at the bottom combines them, one row per icon.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace {

using P = QPainter;
using Pt = QPointF;
using Rc = QRectF;

// ---------------------------------------------------------------- colours --
const QColor W(255, 255, 255), K(38, 50, 56), Gy(144, 164, 174), Lg(224, 230, 234),
    Y(255, 210, 63), Gold(240, 180, 30), R(229, 57, 53), G(67, 160, 71),
    O(251, 140, 0), B(30, 136, 229), Tl(0, 150, 136), Pu(142, 36, 170), Br(141, 85, 36);

// Icon families; each has its own tile colour.
enum Fam { None, Mail, Office, Tele, File, Db, Stat, Graph, Text, Data, Net, Secure };
// Indexed directly by Fam, so the order must follow the enum: Tele has the value 3 and picks the
// fourth entry, the teal. The transparent first entry is only a placeholder, because render()
// paints no tile for None.
const QColor famColour[] = {Qt::transparent,  QColor(58, 120, 212), QColor(31, 78, 140),
                            QColor(21, 163, 163), QColor(95, 111, 132), QColor(176, 58, 58),
                            QColor(122, 76, 192), QColor(194, 63, 138), QColor(160, 98, 42),
                            QColor(63, 143, 79),  QColor(208, 150, 18), QColor(70, 76, 86)};

// ------------------------------------------------------------- primitives --
void sty(P &p, const QColor &fill, const QColor &line = Qt::transparent, qreal w = 1)
{
    // A colour with alpha 0 turns the brush or the pen off instead of painting invisibly. Both
    // settings stay on the painter after the call, so shapes drawn next inherit them until another
    // helper changes them.
    p.setBrush(fill.alpha() ? QBrush(fill) : QBrush(Qt::NoBrush));
    if (line.alpha())
        p.setPen(QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        p.setPen(Qt::NoPen);
}

void line(P &p, Pt a, Pt b, const QColor &c, qreal w = 1, Qt::PenStyle s = Qt::SolidLine)
{
    // Replaces the painter's pen but leaves its brush alone. A caller that draws outlined shapes
    // after a line has to set its pen again, as sheet() does before its final frame.
    p.setPen(QPen(c, w, s, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
}

void poly(P &p, std::initializer_list<Pt> pts, const QColor &fill,
          const QColor &edge = Qt::transparent, qreal w = 1)
{
    // The polygon closes itself, so callers list each corner once and need not repeat the first.
    sty(p, fill, edge, w);
    p.drawPolygon(QPolygonF(QVector<Pt>(pts)));
}

void tile(P &p, const QColor &c)
{
    // The gradient runs over the tile's own height, lighter at the top. With a pen 1 unit wide,
    // the frame from 1.5 to 30.5 covers whole pixels from 1 to 31, which keeps the straight edges
    // sharp and leaves a clear margin of one pixel in a 32 pixel icon.
    QLinearGradient g(0, 1, 0, 31);
    g.setColorAt(0, c.lighter(135));
    g.setColorAt(1, c.darker(105));
    p.setPen(QPen(c.darker(150), 1));
    p.setBrush(g);
    p.drawRoundedRect(Rc(1.5, 1.5, 29, 29), 5, 5);
}

// Text fitted into a rectangle: height from the rectangle, squeezed to its width.
void label(P &p, const Rc &r, const QString &t, const QColor &c, qreal px = 0)
{
    // The pixel size is cut to a whole number: band() passes a rectangle 7.5 high for a band 8
    // high, which gives 7. The font stays set on the painter after the call, while the pen and the
    // transform are restored.
    QFont f;
    f.setBold(true);
    f.setPixelSize(int(px > 0 ? px : r.height()));
    p.setFont(f);
    // The added 0.5 gives the text a little room and keeps the divisor below above zero when the
    // text is empty.
    const qreal w = QFontMetricsF(f).horizontalAdvance(t) + 0.5;
    // Text is squeezed but never stretched: a width of 30 in a rectangle 20 wide gives a factor of
    // 0.67, while a short text keeps the factor 1.
    const qreal sx = qMin<qreal>(1, r.width() / w);
    p.save();
    // Moving the origin to the centre first makes the horizontal squeeze act evenly on both sides,
    // so the text stays centred.
    p.translate(r.center());
    p.scale(sx, 1);
    p.setPen(c);
    // The box is the width before squeezing, as the scale is already active. It reaches 2 units
    // beyond the rectangle above and below, so the text stays centred even if its line is taller
    // than the rectangle.
    p.drawText(Rc(-w / 2, -r.height() / 2 - 2, w, r.height() + 4), Qt::AlignCenter, t);
    p.restore();
}

void band(P &p, const Rc &r, const QString &t, const QColor &bg, const QColor &fg = W)
{
    sty(p, bg, bg.darker(140), 0.8);
    p.drawRoundedRect(r, 1.5, 1.5);
    label(p, r.adjusted(1, 0.5, -1, 0), t, fg);
}

// Arrow along any path; the shaft stops under the head.
void arrowAlong(P &p, const QPainterPath &path, const QColor &c, qreal w = 2.6)
{
    // The head's length h and half width hw grow with the pen width. For the arrow from (9, 25) to
    // (29, 25) with w = 3 they are 6.3 and 4.8, so the base of the head lies at x = 22.7 and its
    // corners at y = 20.2 and 29.8. The path must have some length, or the direction below cannot
    // be normalised.
    const qreal len = path.length(), h = w * 2.1, hw = w * 1.6;
    // The shaft ends 0.7 of a head length before the tip, so it overlaps the head and no gap shows
    // between them. In the same example it ends at x = 24.59. The lower limit of 0 covers paths
    // shorter than that.
    const qreal tEnd = path.percentAtLength(qMax<qreal>(0, len - h * 0.7));
    QPolygonF shaft;
    for (int i = 0; i <= 32; ++i)
        shaft << path.pointAtPercent(tEnd * i / 32);
    p.setBrush(Qt::NoBrush);
    // The flat cap ends the shaft exactly at its last point; a round one would reach further
    // towards the narrow tip.
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    p.drawPolyline(shaft);
    // The direction is taken from a point one head length back along the path, not from the
    // tangent at the end, so on a curve the head follows the last stretch as a whole.
    const Pt tip = path.pointAtPercent(1), back = path.pointAtPercent(path.percentAtLength(len - h));
    Pt d = tip - back;
    d /= std::hypot(d.x(), d.y());
    // Turning the unit direction by a right angle gives n, which spreads the two rear corners
    // evenly to both sides of the base.
    const Pt n(-d.y(), d.x()), base = tip - d * h;
    poly(p, {tip, base + n * hw, base - n * hw}, c);
}

void arrow(P &p, Pt a, Pt b, const QColor &c, qreal w = 2.6)
{
    QPainterPath path(a);
    path.lineTo(b);
    arrowAlong(p, path, c, w);
}

void curvedArrow(P &p, Pt a, Pt ctl, Pt b, const QColor &c, qreal w = 2.2)
{
    // The curve is pulled towards ctl without passing through it, so a control point may lie on or
    // beyond the icon's edge, as in swapAB.png with y = 0 and y = 32.
    QPainterPath path(a);
    path.quadTo(ctl, b);
    arrowAlong(p, path, c, w);
}

void envelope(P &p, const Rc &r, const QColor &fill = W)
{
    sty(p, fill, K, 1);
    p.drawRect(r);
    p.setBrush(Qt::NoBrush);
    // The flap is a V from the top corners down to 58 % of the height. In a rectangle 15 high
    // starting at y = 5 its point is at y = 13.7.
    p.drawPolyline(QPolygonF({r.topLeft(), Pt(r.center().x(), r.top() + r.height() * 0.58),
                              r.topRight()}));
}

void doc(P &p, const Rc &r, int lines = 0)
{
    // Size of the folded corner. The page outline leaves the corner out and the second polygon
    // adds the fold as a small triangle; a page 18 wide has a fold of 5.76.
    const qreal f = r.width() * 0.32;
    poly(p, {r.topLeft(), Pt(r.right() - f, r.top()), Pt(r.right(), r.top() + f), r.bottomRight(),
             r.bottomLeft()},
         W, K, 1);
    poly(p, {Pt(r.right() - f, r.top()), Pt(r.right() - f, r.top() + f), Pt(r.right(), r.top() + f)},
         Lg, K, 0.8);
    for (int i = 0; i < lines; ++i) {
        // Lines start 4 below the top and follow every 3 units; the caller picks a count that fits
        // the page height.
        const qreal y = r.top() + 4 + i * 3;
        // A line level with the fold stops before it. On the docx.png page, 15 wide with its top
        // at y = 3, the fold ends at y = 7.8, so the line at y = 7 is shortened to x = 12.2 while
        // those from y = 10 on run to x = 16.
        line(p, Pt(r.left() + 2.5, y), Pt(r.right() - (y < r.top() + f ? f + 1.5 : 2.5), y), Gy, 1.2);
    }
}

void sheet(P &p, const Rc &r, int rows, int cols, const QColor &head)
{
    sty(p, W, K, 1);
    p.drawRect(r);
    // Both counts must be above zero. A sheet 20 by 19 with 4 rows and 3 columns gets cells 4.75
    // high and about 6.67 wide.
    const qreal ch = r.height() / rows, cw = r.width() / cols;
    sty(p, head);
    p.drawRect(Rc(r.left() + 0.5, r.top() + 0.5, r.width() - 1, ch - 0.5));
    for (int i = 1; i < rows; ++i)
        line(p, Pt(r.left(), r.top() + i * ch), Pt(r.right(), r.top() + i * ch), Gy, 0.8);
    // Column lines start below the first row, so the coloured header stays undivided.
    for (int j = 1; j < cols; ++j)
        line(p, Pt(r.left() + j * cw, r.top() + ch), Pt(r.left() + j * cw, r.bottom()), Gy, 0.8);
    // The frame is drawn a second time, without a fill, because the header and the ends of the
    // grid lines have painted over parts of the first one.
    sty(p, Qt::transparent, K, 1);
    p.drawRect(r);
}

void gear(P &p, Pt c, qreal ro, int teeth, const QColor &col)
{
    QPainterPath g;
    const qreal ri = ro * 0.72;
    QPolygonF pts;
    for (int i = 0; i < teeth * 4; ++i) {
        // Each tooth takes four points, two on the outer radius and then two on the inner one. The
        // offset of half a step centres the first tooth on angle 0: with 8 teeth a step is 11.25
        // degrees, and that tooth spans -5.625 to 5.625 degrees.
        const qreal a = (i - 0.5) * M_PI / (teeth * 2);
        const qreal rr = (i % 4 < 2) ? ro : ri;
        pts << c + Pt(std::cos(a), std::sin(a)) * rr;
    }
    g.addPolygon(pts);
    g.closeSubpath();
    g.addEllipse(c, ro * 0.3, ro * 0.3);
    // With the odd-even rule the hub circle, lying inside the toothed outline, becomes a hole
    // through which the tile shows.
    g.setFillRule(Qt::OddEvenFill);
    sty(p, col, col.darker(170), 0.8);
    p.drawPath(g);
}

void graph(P &p, std::initializer_list<Pt> nodes, std::initializer_list<std::pair<int, int>> edges,
           const QColor &edge, const QColor &node, qreal r = 2.6, qreal ew = 1.3)
{
    // Edges name their ends by position in the node list, counted from 0, and the indices are not
    // checked here. An edge added to an icon must therefore refer to existing nodes.
    const QVector<Pt> n(nodes);
    for (const auto &e : edges)
        line(p, n[e.first], n[e.second], edge, ew);
    // Set only after the edges, because line() changes the pen. Drawing the nodes last also hides
    // the edge ends beneath them.
    sty(p, node, K, 0.9);
    for (const Pt &q : n)
        p.drawEllipse(q, r, r);
}

void dot(P &p, Pt c, qreal r, const QColor &fill, const QColor &edge = K)
{
    // The edge is dark unless told otherwise; passing a transparent edge gives a plain disc, as
    // the server lamps and the crown's jewels use.
    sty(p, fill, edge, 0.9);
    p.drawEllipse(c, r, r);
}

void cylinder(P &p, const Rc &r, const QColor &col)
{
    // Height of the ellipses that form the lid and the base. For a cylinder 24 high it is 6.24,
    // and the straight side runs from half of that below the top to half of that above the bottom.
    const qreal e = r.height() * 0.26;
    QPainterPath body;
    body.addRect(Rc(r.left(), r.top() + e / 2, r.width(), r.height() - e));
    QPainterPath bottom;
    bottom.addEllipse(Rc(r.left(), r.bottom() - e, r.width(), e));
    // Uniting the side and the base ellipse gives one outline, so no line crosses the body where
    // they meet.
    body = body.united(bottom);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, col.lighter(150));
    g.setColorAt(0.5, col);
    g.setColorAt(1, col.darker(140));
    p.setBrush(g);
    p.setPen(QPen(K, 1));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock. Starting at 180
    // and spanning 180 degrees draws the lower half of the ellipse, the visible front of a ring
    // around the body.
    p.drawArc(Rc(r.left(), r.center().y() - e / 2, r.width(), e), 180 * 16, 180 * 16);
    // The lid goes on last, since it has to cover the flat top edge of the body.
    sty(p, col.lighter(170), K, 1);
    p.drawEllipse(Rc(r.left(), r.top(), r.width(), e));
}

void lockGlyph(P &p, const Rc &r, const QColor &col)
{
    // Top edge of the lock's body. The shackle is drawn first and ends here, so the body's outline
    // covers its two cut ends.
    const qreal bt = r.top() + r.height() * 0.42;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Gy.darker(130), r.width() * 0.16, Qt::SolidLine, Qt::FlatCap));
    QPainterPath sh;
    sh.moveTo(r.left() + r.width() * 0.25, bt);
    sh.lineTo(r.left() + r.width() * 0.25, r.top() + r.width() * 0.25);
    // Painter paths take whole degrees, unlike drawArc. The negative span runs clockwise from the
    // left side over the top to the right, and the arc starts exactly where the line before it
    // ended.
    sh.arcTo(Rc(r.left() + r.width() * 0.25, r.top(), r.width() * 0.5, r.width() * 0.5), 180, -180);
    sh.lineTo(r.left() + r.width() * 0.75, bt);
    p.drawPath(sh);
    sty(p, col, col.darker(170), 0.9);
    p.drawRoundedRect(Rc(r.left(), bt, r.width(), r.bottom() - bt), 1.5, 1.5);
    sty(p, K);
    const Pt kc(r.center().x(), bt + (r.bottom() - bt) * 0.42);
    p.drawEllipse(kc, r.width() * 0.12, r.width() * 0.12);
    p.drawRect(Rc(kc.x() - r.width() * 0.05, kc.y(), r.width() * 0.1, (r.bottom() - bt) * 0.35));
}

void chest(P &p, const Rc &r)
{
    const QColor wood(150, 90, 40);
    const qreal lidH = r.height() * 0.42;
    QPainterPath lid;
    lid.moveTo(r.left(), r.top() + lidH);
    lid.lineTo(r.left(), r.top() + lidH * 0.55);
    // The control points lie above the rectangle, but the curve does not reach them. For the chest
    // in chest.png, with its top at y = 6 and a lid 8.82 high, the lid peaks at about y = 6.55.
    lid.cubicTo(r.left(), r.top() - lidH * 0.1, r.right(), r.top() - lidH * 0.1, r.right(),
                r.top() + lidH * 0.55);
    lid.lineTo(r.right(), r.top() + lidH);
    lid.closeSubpath();
    sty(p, wood.lighter(120), K, 1);
    p.drawPath(lid);
    sty(p, wood, K, 1);
    p.drawRect(Rc(r.left(), r.top() + lidH, r.width(), r.height() - lidH));
    for (qreal x : {r.left() + r.width() * 0.2, r.right() - r.width() * 0.2})
        line(p, Pt(x, r.top() + 1.5), Pt(x, r.bottom()), Gold, 2);
    line(p, Pt(r.left(), r.top() + lidH), Pt(r.right(), r.top() + lidH), Gold, 1.6);
    // The lock is placed across the seam between lid and box, so it has to come after the two
    // parts and the gold fittings.
    lockGlyph(p, Rc(r.center().x() - 3, r.top() + lidH - 3, 6, 8), Gold);
}

void crown(P &p, const Rc &r)
{
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height(), b = r.bottom();
    QLinearGradient g(0, t, 0, b);
    g.setColorAt(0, QColor(255, 236, 120));
    g.setColorAt(1, QColor(230, 150, 10));
    p.setBrush(g);
    p.setPen(QPen(QColor(120, 70, 0), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The outline runs from the lower left over the left point, a valley at 58 % of the height,
    // the taller middle point and the mirrored right half. The line that follows marks off the
    // lowest 22 % as a headband, and the jewels sit at 11 %, halfway up it.
    p.drawPolygon(QPolygonF({Pt(l, b), Pt(l, t + h * 0.22), Pt(l + w * 0.27, t + h * 0.58),
                             Pt(l + w / 2, t), Pt(l + w * 0.73, t + h * 0.58), Pt(r.right(), t + h * 0.22),
                             Pt(r.right(), b)}));
    line(p, Pt(l + 0.5, b - h * 0.22), Pt(r.right() - 0.5, b - h * 0.22), QColor(120, 70, 0), 0.8);
    for (const Pt &q : {Pt(l, t + h * 0.22), Pt(l + w / 2, t), Pt(r.right(), t + h * 0.22)})
        dot(p, q, 1.6, W, QColor(120, 70, 0));
    // Comparing with 0.5 is exact here, because x takes that very literal; only the middle jewel
    // is blue.
    for (qreal x : {0.25, 0.5, 0.75})
        dot(p, Pt(l + w * x, b - h * 0.11), 1.2, x == 0.5 ? B : R, Qt::transparent);
}

void magnifier(P &p, Pt c, qreal r)
{
    // The handle starts at 0.72 of the radius in both directions, about 1.02 radii from the centre
    // and so just at the rim. It points to the lower right and ends about 2.5 radii out.
    line(p, c + Pt(r, r) * 0.72, c + Pt(r, r) * 1.75, K, r * 0.55);
    // The glass is translucent, so whatever was drawn before stays visible through it. In
    // NodeAnalysis.png the graph therefore comes first.
    QColor glass(255, 255, 255, 150);
    sty(p, glass, K, 1.6);
    p.drawEllipse(c, r, r);
}

void bubble(P &p, const Rc &r, const QColor &fill = W)
{
    QPainterPath b;
    b.addRoundedRect(r, 3.5, 3.5);
    QPainterPath tail;
    // The tail overlaps the bubble by 1 unit so that the union has a single outline. It reaches 5
    // units below the rectangle, room the caller must leave: a bubble ending at y = 16.5 has its
    // tip at y = 21.5.
    tail.addPolygon(QPolygonF({Pt(r.left() + 4, r.bottom() - 1), Pt(r.left() + 3, r.bottom() + 5),
                               Pt(r.left() + 10, r.bottom() - 1)}));
    sty(p, fill, K, 1);
    p.drawPath(b.united(tail));
}

void handset(P &p, const Rc &r, const QColor &col)
{
    // A phone handset: thick curved grip ending in two cups, diagonal.
    const qreal s = r.width();
    p.save();
    p.translate(r.topLeft());
    // The outline is laid out on a grid of 10 by 10 units and stretched to the rectangle. The pen
    // is scaled with it, which is why its width is given as a small fraction: 0.11 becomes about
    // 0.2 in a box 18 wide.
    p.scale(s / 10, r.height() / 10);
    QPainterPath h;
    h.moveTo(1.2, 0.6);
    h.lineTo(3.4, 0.2);
    h.lineTo(4.2, 2.8);
    h.lineTo(2.9, 3.7);
    h.cubicTo(3.4, 5.2, 4.8, 6.6, 6.3, 7.1);
    h.lineTo(7.2, 5.8);
    h.lineTo(9.8, 6.6);
    h.lineTo(9.4, 8.8);
    h.cubicTo(6.5, 10.8, -0.8, 4.2, 1.2, 0.6);
    sty(p, col, K, 0.11);
    p.drawPath(h);
    p.restore();
}

void person(P &p, Pt c, qreal s, const QColor &col)
{
    sty(p, col, K, 0.8);
    QPainterPath body;
    // The point c is the centre of the head, not of the figure. Head and shoulders together reach
    // from 0.25 s above c to 0.95 s below it, so with s = 8 and c at y = 13.5 they cover y = 11.5
    // to 21.1.
    body.moveTo(c.x() - s * 0.5, c.y() + s * 0.95);
    body.cubicTo(c.x() - s * 0.5, c.y() + s * 0.3, c.x() + s * 0.5, c.y() + s * 0.3, c.x() + s * 0.5,
                 c.y() + s * 0.95);
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(c, s * 0.25, s * 0.25);
}

void bars(P &p, const Rc &r, std::initializer_list<qreal> hs, std::initializer_list<QColor> cs)
{
    const int n = int(hs.size());
    const qreal bw = r.width() / n;
    int i = 0;
    for (qreal h : hs) {
        // Colours repeat when there are fewer of them than bars: two colours alternate over four
        // bars, and one colour serves them all. The colour list must not be empty, because its
        // size is the divisor.
        const QColor c = *(cs.begin() + i % cs.size());
        sty(p, c, c.darker(150), 0.6);
        // Heights are fractions of the rectangle, measured up from its bottom, and each bar fills
        // the middle 76 % of its slot. With three bars in a rectangle 9 wide and 18 high, a height
        // of 0.6 gives a bar 2.28 wide and 10.8 high.
        p.drawRect(Rc(r.left() + i * bw + bw * 0.12, r.bottom() - r.height() * h, bw * 0.76, r.height() * h));
        ++i;
    }
}

void axes(P &p, const Rc &r, const QColor &c)
{
    p.setPen(QPen(c, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({r.topLeft(), r.bottomLeft(), r.bottomRight()}));
}

// Sampled function y = f(x) over [0,1] mapped into r (y up).
template <typename F> QPainterPath curve(const Rc &r, F f, qreal x0 = 0, qreal x1 = 1)
{
    QPainterPath c;
    for (int i = 0; i <= 40; ++i) {
        const qreal x = x0 + (x1 - x0) * i / 40;
        // A part range from x0 to x1 keeps its place on the full width instead of being stretched
        // over it. This lets bell() fill its tails with pieces that match the whole curve. Values
        // of f outside 0 to 1 would leave the rectangle.
        const Pt q(r.left() + x * r.width(), r.bottom() - f(x) * r.height());
        i ? c.lineTo(q) : c.moveTo(q);
    }
    return c;
}

void bell(P &p, const Rc &r, const QColor &line, const QColor &tail)
{
    // A normal curve with its peak of 1 at x = 0.5 and a standard deviation of 0.17.
    auto f = [](qreal x) { return std::exp(-std::pow((x - 0.5) / 0.17, 2) / 2); };
    // The tails begin two standard deviations from the middle, 0.5 - 0.34 = 0.16 and its mirror
    // 0.84, where the curve has dropped to about 0.135 of its peak.
    for (auto span : {std::make_pair(0.0, 0.16), std::make_pair(0.84, 1.0)}) {
        QPainterPath t = curve(r, f, span.first, span.second);
        // Two lines down to and along the baseline turn the open curve piece into an area that can
        // be filled.
        t.lineTo(r.left() + span.second * r.width(), r.bottom());
        t.lineTo(r.left() + span.first * r.width(), r.bottom());
        t.closeSubpath();
        sty(p, tail);
        p.drawPath(t);
    }
    // The whole curve is stroked after the tails, so its line stays unbroken over their edges.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(line, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(curve(r, f));
}

void venn(P &p, Pt a, Pt b, qreal r, const QColor &ring, const QColor &mid)
{
    QPainterPath ca, cb;
    ca.addEllipse(a, r, r);
    cb.addEllipse(b, r, r);
    sty(p, QColor(255, 255, 255, 70), ring, 1.6);
    p.drawPath(ca);
    p.drawPath(cb);
    // The overlap is computed as a shape of its own and painted over both circles. In
    // joinInput.png the centres are 9 apart with a radius of 8, which leaves a lens 7 wide.
    sty(p, mid, ring, 1.6);
    p.drawPath(ca.intersected(cb));
}

void server(P &p, const Rc &r, int units)
{
    const qreal uh = r.height() / units;
    for (int i = 0; i < units; ++i) {
        // Half a unit is left free above and below each box. Three units in a height of 21 get
        // slots of 7 and boxes 6 high with a gap of 1 between them.
        const Rc u(r.left(), r.top() + i * uh + 0.5, r.width(), uh - 1);
        sty(p, Lg, K, 1);
        p.drawRoundedRect(u, 1.2, 1.2);
        dot(p, Pt(u.left() + 2.5, u.center().y()), 1.1, G, Qt::transparent);
        line(p, Pt(u.left() + 5.5, u.center().y()), Pt(u.right() - 2, u.center().y()), Gy, 1.2);
    }
}

void globe(P &p, Pt c, qreal r)
{
    sty(p, QColor(66, 165, 245), K, 1);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(W, 0.8));
    p.drawEllipse(c, r * 0.45, r);
    p.drawLine(c - Pt(r, 0), c + Pt(r, 0));
    p.drawLine(c - Pt(0, r), c + Pt(0, r));
}

// Start and span are in degrees, anticlockwise from three o'clock, and are turned into the
// sixteenths drawArc expects. A start of 30 with a span of 120 is centred on 90, so those waves
// open upwards; -50 with 100 opens to the right.
void waves(P &p, Pt c, std::initializer_list<qreal> radii, qreal start, qreal span, const QColor &col,
           qreal w = 1.4)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap));
    for (qreal r : radii)
        p.drawArc(Rc(c.x() - r, c.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
}

void check(P &p, Pt a, Pt b, Pt c, const QColor &col, qreal w = 2.6)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({a, b, c}));
}

void squiggle(P &p, qreal x0, qreal x1, qreal y, const QColor &col)
{
    // The points alternate between 1.2 below and 0.2 above y at steps of 1.5, and none goes past
    // x1. From 5 to 27 this gives 15 points, the last at x = 26.
    QPolygonF z;
    for (int i = 0; x0 + i * 1.5 <= x1; ++i)
        z << Pt(x0 + i * 1.5, y + (i % 2 ? 1.2 : -0.2));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(col, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(z);
}

void pencil(P &p, Pt c, qreal s, const QColor &col)
{
    p.save();
    p.translate(c);
    // The pencil is built pointing right and then turned clockwise, so that its tip ends up at the
    // lower left.
    p.rotate(135);
    sty(p, col);
    // The body ends at 0.17 s and the point begins at 0.22 s; the narrow gap between them
    // separates the two parts without a line.
    p.drawRect(Rc(-s * 0.55, -s * 0.2, s * 0.72, s * 0.4));
    poly(p, {Pt(s * 0.22, -s * 0.2), Pt(s * 0.58, 0), Pt(s * 0.22, s * 0.2)}, col);
    poly(p, {Pt(s * 0.46, -s * 0.06), Pt(s * 0.58, 0), Pt(s * 0.46, s * 0.06)}, K);
    p.restore();
}

void calendar(P &p, const Rc &r)
{
    // The red header row serves as the calendar's top. The two rings stand out 1 unit above the
    // rectangle, so the caller has to leave space there.
    sheet(p, r, 3, 3, R);
    for (qreal x : {0.3, 0.7})
        line(p, Pt(r.left() + r.width() * x, r.top() - 1), Pt(r.left() + r.width() * x, r.top() + 2), K, 1.2);
}

void bank(P &p, const Rc &r, const QColor &col)
{
    const qreal l = r.left(), w = r.width(), t = r.top(), h = r.height();
    // The roof takes the top 32 % of the height, the four columns run from 38 % to 83 %, and the
    // base starts at 86 %, so thin gaps keep the parts apart.
    poly(p, {Pt(l, t + h * 0.32), Pt(l + w / 2, t), Pt(r.right(), t + h * 0.32)}, col, col.darker(160), 0.8);
    sty(p, col, col.darker(160), 0.6);
    for (int i = 0; i < 4; ++i)
        p.drawRect(Rc(l + w * (0.08 + i * 0.25), t + h * 0.38, w * 0.14, h * 0.45));
    p.drawRect(Rc(l, t + h * 0.86, w, h * 0.14));
}

void gauge(P &p, Pt c, qreal r)
{
    const QColor seg[] = {R, Y, G};
    for (int i = 0; i < 3; ++i) {
        sty(p, seg[i], K, 0.8);
        // Each sector runs 60 degrees clockwise, from 180, 120 and 60 degrees in turn, which puts
        // red on the left, yellow on top and green on the right.
        p.drawPie(Rc(c.x() - r, c.y() - r, 2 * r, 2 * r), (180 - i * 60) * 16, -60 * 16);
    }
    sty(p, W, K, 0.8);
    // A white half disc over the inner 45 % of the radius turns the sectors into a ring.
    p.drawPie(Rc(c.x() - r * 0.45, c.y() - r * 0.45, r * 0.9, r * 0.9), 0, 180 * 16);
    // With y pointing down, the negative angle of -0.9 radians points up to the right. That is
    // about 52 degrees above the horizontal, so the needle lies in the green sector.
    line(p, c, c + Pt(std::cos(-0.9), std::sin(-0.9)) * r * 0.95, K, 1.8);
    dot(p, c, 1.8, K);
}

// The values are y coordinates of the icon, not data, so a larger number lies lower and q1 must
// not be smaller than q3. With q1 = 21 and q3 = 13 the box starts at y = 13 and is 8 high.
void boxplot(P &p, qreal x, qreal w, qreal lo, qreal q1, qreal med, qreal q3, qreal hi)
{
    line(p, Pt(x, lo), Pt(x, hi), W, 1.2);
    line(p, Pt(x - w * 0.3, lo), Pt(x + w * 0.3, lo), W, 1.2);
    line(p, Pt(x - w * 0.3, hi), Pt(x + w * 0.3, hi), W, 1.2);
    // The whisker is one line from end to end; the box is painted over its middle part.
    sty(p, Y, K, 1);
    p.drawRect(Rc(x - w / 2, q3, w, q1 - q3));
    line(p, Pt(x - w / 2, med), Pt(x + w / 2, med), K, 1.4);
}

void bag(P &p, const Rc &r, const QColor &col)
{
    const qreal l = r.left(), t = r.top(), w = r.width(), h = r.height();
    QPainterPath s;
    s.moveTo(l + w * 0.36, t + h * 0.25);
    // These control points lie outside the rectangle to make the bag bulge, but the curve itself
    // stays about 5 % of the width inside the left and right edges.
    s.cubicTo(l - w * 0.1, t + h * 0.5, l - w * 0.05, r.bottom(), l + w * 0.5, r.bottom());
    s.cubicTo(r.right() + w * 0.05, r.bottom(), r.right() + w * 0.1, t + h * 0.5, l + w * 0.64, t + h * 0.25);
    s.closeSubpath();
    QPainterPath top;
    top.moveTo(l + w * 0.36, t + h * 0.25);
    top.lineTo(l + w * 0.18, t);
    top.lineTo(l + w * 0.5, t + h * 0.1);
    top.lineTo(l + w * 0.82, t);
    top.lineTo(l + w * 0.64, t + h * 0.25);
    top.closeSubpath();
    sty(p, col, K, 1);
    // The body and the tied top are joined into one outline, and the cord is then drawn just below
    // the neck where they meet.
    p.drawPath(s.united(top));
    line(p, Pt(l + w * 0.33, t + h * 0.26), Pt(l + w * 0.67, t + h * 0.26), K, 1.6);
}

void speakingHead(P &p, const Rc &r, const QColor &col)
{
    p.save();
    p.translate(r.topLeft());
    // Uses the same grid of 10 units as handset(), but here the two scales usually differ: 16 by
    // 22 in speak.png stretches the profile to 1.6 by 2.2.
    p.scale(r.width() / 10, r.height() / 10);
    QPainterPath h;
    h.moveTo(2.2, 10);
    h.lineTo(2.0, 7.6);
    h.cubicTo(0.0, 6.0, -0.2, 2.4, 2.0, 1.0);
    h.cubicTo(3.8, -0.2, 6.8, 0.0, 7.8, 1.8);
    h.lineTo(8.2, 3.6);
    h.lineTo(9.7, 5.5);
    h.lineTo(8.5, 5.9);
    h.lineTo(8.9, 6.5);
    h.lineTo(8.3, 6.9);
    h.lineTo(8.6, 7.5);
    h.cubicTo(8.4, 8.3, 8.0, 8.6, 7.0, 8.6);
    h.lineTo(6.2, 8.6);
    h.lineTo(6.0, 10);
    h.closeSubpath();
    sty(p, col, K, 0.12);
    p.drawPath(h);
    p.restore();
}

void mqttWaves(P &p)
{
    // The arcs cover 20 to 65 and 115 to 160 degrees. They mirror each other and leave 50 degrees
    // free at the top for the vertical arrow of the MQTT icons.
    for (qreal a : {20.0, 115.0})
        waves(p, Pt(16, 24), {5, 9.5}, a, 45, W, 1.6);
}

// Direction badges in the lower right corner.
void badge(P &p, const QColor &c)
{
    // The circle with half its pen reaches 24 + 6.3 + 0.65 = 30.95, just inside the tile's outer
    // edge at 31. It hides what lies beneath, so icons draw their badge after the main picture.
    sty(p, c, W, 1.3);
    p.drawEllipse(Pt(24, 24), 6.3, 6.3);
}
void readBadge(P &p)
{
    // Green with an arrow pointing down stands for reading, orange with a pencil for writing;
    // fileIcon() chooses between the two.
    badge(p, QColor(46, 160, 70));
    arrow(p, Pt(24, 19.6), Pt(24, 28.8), W, 2);
}
void writeBadge(P &p)
{
    badge(p, QColor(240, 120, 20));
    // At size 10 the pencil's tip is 5.8 units from the centre, within the badge's radius of 6.3.
    pencil(p, Pt(24, 24), 10, W);
}
void plusBadge(P &p)
{
    badge(p, QColor(46, 160, 70));
    line(p, Pt(20.5, 24), Pt(27.5, 24), W, 2.2);
    line(p, Pt(24, 20.5), Pt(24, 27.5), W, 2.2);
}

// A labelled document with a direction badge.
void fileIcon(P &p, const QString &t, const QColor &c, bool write)
{
    doc(p, Rc(5.5, 3.5, 18, 23), 1);
    // The band sticks out 3 units to the left of the page and covers y = 9.5 to 17.5. The page is
    // therefore asked for only one text line, at y = 7.5, and the two below the band are drawn
    // separately, ending before the badge starts at x = 17.7.
    band(p, Rc(2.5, 9.5, 21, 8), t, c);
    line(p, Pt(8, 20.5), Pt(17, 20.5), Gy, 1.2);
    line(p, Pt(8, 23.5), Pt(16, 23.5), Gy, 1.2);
    write ? writeBadge(p) : readBadge(p);
}

void columns(P &p, const Rc &r)
{
    const QColor cs[] = {QColor(100, 181, 246), QColor(129, 199, 132), QColor(255, 183, 77),
                         QColor(240, 98, 146)};
    const qreal cw = r.width() / 4;
    for (int i = 0; i < 4; ++i) {
        sty(p, cs[i], K, 0.8);
        p.drawRect(Rc(r.left() + i * cw, r.top(), cw, r.height()));
        // The strokes begin 3 below the top and stop more than 1 above the bottom: a block 20 high
        // starting at y = 4 has them at 7, 10, 13, 16, 19 and 22.
        for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 3)
            line(p, Pt(r.left() + i * cw + 1.2, y), Pt(r.left() + (i + 1) * cw - 1.2, y), cs[i].darker(140), 0.7);
    }
}

// Host-side small icons (16x16).
void arrow16(P &p, qreal angle)
{
    p.save();
    p.translate(8, 8);
    // The arrow is built pointing right around the centre of a 16 pixel icon, and the angle turns
    // it clockwise. So 90 points down, 180 left and 270 up.
    p.rotate(angle);
    poly(p, {Pt(6.5, 0), Pt(0.5, -6), Pt(0.5, -2.6), Pt(-6.5, -2.6), Pt(-6.5, 2.6), Pt(0.5, 2.6), Pt(0.5, 6)},
         QColor(84, 110, 122), K, 1);
    p.restore();
}

void boxed16(P &p, bool plus)
{
    sty(p, W, QColor(120, 130, 140), 1);
    // The half coordinates let the outline, 1 unit wide, fall on whole pixels, which matters at
    // this small size.
    p.drawRect(Rc(2.5, 2.5, 11, 11));
    line(p, Pt(5, 8), Pt(11, 8), K, 1.4);
    if (plus)
        line(p, Pt(8, 5), Pt(8, 11), K, 1.4);
}

void breakpoint16(P &p, bool enabled)
{
    if (enabled) {
        // The gradient's centre lies up and left of the circle's centre, which gives the enabled
        // state a raised look. The disabled state uses the same circle in flat grey with a red
        // rim.
        QRadialGradient g(Pt(6.5, 6), 7);
        g.setColorAt(0, QColor(255, 120, 110));
        g.setColorAt(1, QColor(200, 30, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(140, 10, 10), 1));
    } else {
        sty(p, QColor(225, 225, 225), QColor(200, 80, 80), 1.6);
    }
    p.drawEllipse(Pt(8, 8), 6, 6);
}

// ------------------------------------------------------------------ table --
struct Icon {
    // Names must be unique within one output directory, because a later row would overwrite the
    // file of an earlier one. The same name may appear once for actions and once for the host, as
    // mergeSortInput.png does.
    const char *file;
    Fam fam;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each receives
    // a painter that may already hold the tile but otherwise has no brush or pen set for it.
    void (*draw)(P &);
    int size; // pixels; 32 unless given
    // Selects the output directory, and in the contact sheet the tinted background and the prefix
    // in the caption.
    bool host;
};

// One row is enough to add an icon, since both output modes walk this table. The drawing code uses
// the icon's own pixels as units, and the family tile is laid out for size 32, so the 16 pixel
// rows use None.
const Icon icons[] = {
    // ---- messaging
    {"sendEmails.png", Mail, [](P &p) { envelope(p, Rc(4, 5, 21, 15)); arrow(p, Pt(9, 25), Pt(29, 25), Y, 3); }, 32, false},
    {"getEmails.png", Mail, [](P &p) { envelope(p, Rc(5, 14, 22, 14)); arrow(p, Pt(16, 2.5), Pt(16, 14.5), Y, 3); }, 32, false},
    {"outlook_get.png", Office, [](P &p) { calendar(p, Rc(4, 4.5, 11, 10)); arrow(p, Pt(22.5, 3), Pt(22.5, 14), Y, 3); envelope(p, Rc(5, 15, 22, 13)); }, 32, false},
    {"outlook_send.png", Office, [](P &p) { calendar(p, Rc(17, 4.5, 11, 10)); envelope(p, Rc(3.5, 9.5, 17, 12)); arrow(p, Pt(11, 26), Pt(29, 26), Y, 3); }, 32, false},
    {"SMS_smpp.png", Tele, [](P &p) { bubble(p, Rc(3.5, 3.5, 25, 13)); label(p, Rc(6, 5, 20, 10), "SMS", Tl.darker(130)); band(p, Rc(8, 21, 20.5, 8), "SMPP", K); }, 32, false},
    {"SMS_http.png", Tele, [](P &p) { bubble(p, Rc(3.5, 3.5, 25, 13)); label(p, Rc(6, 5, 20, 10), "SMS", Tl.darker(130)); band(p, Rc(8, 21, 20.5, 8), "HTTP", B.darker(130)); }, 32, false},
    {"SMSin.png", Tele, [](P &p) { bubble(p, Rc(3.5, 3.5, 22, 13)); label(p, Rc(5.5, 5, 18, 10), "SMS", Tl.darker(130)); label(p, Rc(5, 20, 10, 10), "?", W, 11); badge(p, QColor(46, 160, 70)); check(p, Pt(21, 24), Pt(23.3, 26.5), Pt(27.5, 21.5), W, 2); }, 32, false},
    {"phone_cdr.png", Tele, [](P &p) { handset(p, Rc(4, 2.5, 18, 17), W); band(p, Rc(4, 21.5, 24, 7.5), "ASN.1", K); }, 32, false},
    {"antenna.png", Tele, [](P &p) {
         line(p, Pt(16, 11), Pt(11, 29), W, 1.6); line(p, Pt(16, 11), Pt(21, 29), W, 1.6);
         line(p, Pt(16, 10), Pt(16, 29), W, 1.8); line(p, Pt(12.6, 23), Pt(19.4, 23), W, 1.2);
         dot(p, Pt(16, 9), 2.2, Y); waves(p, Pt(16, 9), {5.5, 9.5}, 30, 120, W); waves(p, Pt(16, 9), {5.5, 9.5}, 210, 120, W); }, 32, false},
    {"bts.png", Tele, [](P &p) {
         for (qreal s : {-1.0, 1.0}) line(p, Pt(16 + s * 2, 5), Pt(16 + s * 6.5, 22), W, 1.5);
         // Here d is the half width of the mast at height y. The legs spread from 2 at y = 5 to
         // 6.5 at y = 22, so at y = 13.5 it is 4.25.
         for (qreal y : {9.0, 13.5, 18.0}) { qreal d = 2 + (y - 5) * 4.5 / 17; line(p, Pt(16 - d, y), Pt(16 + d, y - 4), W, 0.9); line(p, Pt(16 + d, y), Pt(16 - d, y - 4), W, 0.9); }
         sty(p, Y, K, 0.8); p.drawRect(Rc(11.5, 3.5, 2.5, 6)); p.drawRect(Rc(18, 3.5, 2.5, 6));
         waves(p, Pt(16, 6), {8, 11}, 130, 100, W, 1.2); waves(p, Pt(16, 6), {8, 11}, -50, 100, W, 1.2);
         band(p, Rc(7, 22.5, 18, 7), "BTS", K); }, 32, false},
    {"mergeCDR.png", Tele, [](P &p) { handset(p, Rc(3, 3, 11, 10), W); handset(p, Rc(18, 3, 11, 10), W); venn(p, Pt(12, 21.5), Pt(20, 21.5), 6.5, W, Y); }, 32, false},
    // ---- graph and social network analysis
    {"network_of_people.png", Graph, [](P &p) {
         // Nodes of radius 0 leave just the edges to matter; the persons drawn afterwards take the
         // nodes' places.
         graph(p, {{8, 9}, {24, 8}, {9, 23}, {23, 23}, {16, 16}}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {0, 2}, {1, 3}}, W, W, 0, 1.3);
         for (const Pt &q : {Pt(8, 7), Pt(24, 6), Pt(9, 21), Pt(23, 21)}) person(p, q, 7, W);
         person(p, Pt(16, 13.5), 8, Y); line(p, Pt(4, 29), Pt(28, 3), R, 1.8, Qt::DashLine); }, 32, false},
    {"community_detection.png", Graph, [](P &p) {
         sty(p, QColor(255, 255, 255, 60), W, 1); p.drawEllipse(Pt(10, 11), 7.5, 7.5); p.drawEllipse(Pt(22, 21), 7.5, 7.5);
         // Nodes 0 to 2 form one triangle and 3 to 5 the other. The last edge is the only link
         // between the two groups.
         graph(p, {{7, 8}, {13, 8}, {10, 14}, {19, 18}, {25, 18}, {22, 24}}, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {2, 3}}, W, Y, 2.3);
         for (const Pt &q : {Pt(19, 18), Pt(25, 18), Pt(22, 24)}) dot(p, q, 2.3, QColor(129, 212, 250)); }, 32, false},
    {"NodeAnalysis.png", Graph, [](P &p) {
         graph(p, {{6, 7}, {20, 5}, {5, 20}, {13, 13}, {24, 14}}, {{0, 3}, {1, 3}, {2, 3}, {3, 4}, {1, 4}, {0, 2}}, W, W, 2.2);
         dot(p, Pt(13, 13), 3.4, Y); magnifier(p, Pt(13, 13), 6.5); }, 32, false},
    {"Crown.png", Graph, [](P &p) {
         crown(p, Rc(6, 3, 20, 12));
         graph(p, {{16, 21}, {6, 27}, {26, 27}, {16, 28.5}}, {{0, 1}, {0, 2}, {0, 3}}, W, W, 2.2);
         dot(p, Pt(16, 21), 3, Y); }, 32, false},
    // ---- statistics and models
    {"3dman.png", Stat, [](P &p) {
         // A faint pass shows several possible links between the left and right columns. The next
         // pass draws three strong ones that use each node exactly once, as a matching does.
         graph(p, {{7, 7}, {7, 16}, {7, 25}, {25, 7}, {25, 16}, {25, 25}}, {{0, 3}, {0, 5}, {1, 3}, {2, 4}, {1, 5}}, QColor(255, 255, 255, 90), W, 0, 1);
         graph(p, {{7, 7}, {7, 16}, {7, 25}, {25, 7}, {25, 16}, {25, 25}}, {{0, 4}, {1, 5}, {2, 3}}, Y, W, 2.6, 1.8);
         for (const Pt &q : {Pt(25, 7), Pt(25, 16), Pt(25, 25)}) dot(p, q, 2.6, QColor(255, 171, 145)); }, 32, false},
    {"knn.png", Stat, [](P &p) {
         sty(p, QColor(255, 255, 255, 50), W, 1.2); p.drawEllipse(Pt(15, 16), 8, 8);
         // The three linked points lie between 5.3 and 5.7 units from the centre, inside the
         // circle of radius 8; the other points are all more than 12 away.
         for (const Pt &q : {Pt(11, 12), Pt(20, 14), Pt(13, 21)}) line(p, Pt(15, 16), q, W, 1);
         for (const Pt &q : {Pt(11, 12), Pt(20, 14), Pt(13, 21), Pt(5, 5), Pt(27, 25)}) dot(p, q, 2, Y);
         for (const Pt &q : {Pt(26, 6), Pt(5, 26), Pt(27, 15)}) dot(p, q, 2, QColor(129, 212, 250));
         dot(p, Pt(15, 16), 2.4, R, W); }, 32, false},
    {"SignificanceLevel.png", Stat, [](P &p) {
         axes(p, Rc(4, 6, 24, 21), QColor(255, 255, 255, 150)); bell(p, Rc(4.5, 7, 23.5, 19.5), W, R);
         label(p, Rc(20, 4, 9, 10), QString(QChar(0x3b1)), Y, 11); }, 32, false},
    {"lift.png", Stat, [](P &p) {
         // The dashed diagonal joins the corners of the rectangle the curve uses below. The power
         // 0.33 keeps the curve above it between the ends: at x = 0.125 it is already at about
         // 0.5.
         axes(p, Rc(4.5, 4.5, 23.5, 23), W); line(p, Pt(5, 27), Pt(27.5, 5), QColor(255, 255, 255, 150), 1, Qt::DashLine);
         p.setBrush(Qt::NoBrush); p.setPen(QPen(Y, 2.2, Qt::SolidLine, Qt::RoundCap));
         p.drawPath(curve(Rc(5, 5, 22.5, 22), [](qreal x) { return std::pow(x, 0.33); })); }, 32, false},
    {"confusionMatrix.png", Stat, [](P &p) {
         const QColor c[] = {QColor(102, 187, 106), QColor(239, 83, 80), QColor(239, 83, 80), QColor(102, 187, 106)};
         // The remainder gives the column and the quotient the row, so cells 0 and 3 are the green
         // diagonal that gets the check marks, and cells 1 and 2 get the crosses.
         for (int i = 0; i < 4; ++i) { sty(p, c[i], W, 1.4); p.drawRect(Rc(5 + (i % 2) * 11, 5 + (i / 2) * 11, 11, 11)); }
         check(p, Pt(7.8, 10.5), Pt(9.8, 12.8), Pt(13.4, 8), W, 1.6); check(p, Pt(18.8, 21.5), Pt(20.8, 23.8), Pt(24.4, 19), W, 1.6);
         line(p, Pt(19, 8), Pt(24, 13), W, 1.6); line(p, Pt(24, 8), Pt(19, 13), W, 1.6);
         line(p, Pt(8, 19), Pt(13, 24), W, 1.6); line(p, Pt(13, 19), Pt(8, 24), W, 1.6); }, 32, false},
    {"quantile.png", Stat, [](P &p) {
         axes(p, Rc(3.5, 3.5, 25, 25), QColor(255, 255, 255, 150));
         boxplot(p, 11, 7, 26, 21, 17, 13, 6); boxplot(p, 21.5, 7, 24, 19, 15.5, 10, 4); }, 32, false},
    {"Dorv_icon_N.png", Stat, [](P &p) { gauge(p, Pt(16, 19), 12); band(p, Rc(6, 21.5, 20, 7.5), "SCORE", K); }, 32, false},
    // ---- text
    {"removePrefix.png", Text, [](P &p) {
         label(p, Rc(2.5, 7, 13, 13), "AB", QColor(255, 255, 255, 130), 13); line(p, Pt(3, 18), Pt(15, 9), R, 2.2);
         label(p, Rc(15, 7, 14, 13), "CD", W, 13); line(p, Pt(15.5, 5), Pt(15.5, 22), Y, 1.6);
         arrow(p, Pt(14, 26.5), Pt(4, 26.5), Y, 2.2); }, 32, false},
    {"bagofword.png", Text, [](P &p) {
         bag(p, Rc(4, 3, 24, 26), QColor(215, 175, 120)); label(p, Rc(8, 14, 16, 6.5), "word", K); label(p, Rc(9, 20.5, 14, 6), "a b c", Br.darker(130)); }, 32, false},
    {"speak.png", Text, [](P &p) { speakingHead(p, Rc(3, 5, 16, 22), W); waves(p, Pt(17, 16), {4, 7.5, 11}, -40, 80, Y, 1.6); }, 32, false},
    {"checkSpelling.png", Text, [](P &p) {
         label(p, Rc(3, 3.5, 26, 13), "abc", W, 14); squiggle(p, 5, 27, 18.5, R);
         check(p, Pt(10, 23), Pt(14, 27.5), Pt(23, 19.5), QColor(118, 255, 3), 3); }, 32, false},
    // ---- data flow
    {"mergeSortInput.png", Data, [](P &p) {
         sheet(p, Rc(3.5, 3.5, 9, 9), 3, 2, Y); sheet(p, Rc(3.5, 19.5, 9, 9), 3, 2, QColor(129, 212, 250));
         curvedArrow(p, Pt(13, 8), Pt(17, 8), Pt(18, 15), W, 1.8); curvedArrow(p, Pt(13, 24), Pt(17, 24), Pt(18, 17), W, 1.8);
         bars(p, Rc(20, 8, 9, 18), {0.3, 0.6, 1.0}, {W}); }, 32, false},
    {"joinInput.png", Data, [](P &p) { venn(p, Pt(11.5, 16), Pt(20.5, 16), 8, W, Y); }, 32, false},
    {"shrink.png", Data, [](P &p) {
         // The dashed pen replaces the one sty() has just set, while the brush that sty() switched
         // off stays off and keeps the frame empty.
         sty(p, Qt::transparent, QColor(255, 255, 255, 170), 1); p.setPen(QPen(W, 1, Qt::DashLine)); p.drawRect(Rc(3.5, 3.5, 25, 25));
         sheet(p, Rc(11, 11, 10, 10), 3, 2, Y);
         arrow(p, Pt(4.5, 4.5), Pt(10, 10), W, 1.8); arrow(p, Pt(27.5, 4.5), Pt(22, 10), W, 1.8);
         arrow(p, Pt(4.5, 27.5), Pt(10, 22), W, 1.8); arrow(p, Pt(27.5, 27.5), Pt(22, 22), W, 1.8); }, 32, false},
    {"swapAB.png", Data, [](P &p) {
         sty(p, W, K, 1); p.drawRoundedRect(Rc(3.5, 10, 10, 12), 1.5, 1.5); p.drawRoundedRect(Rc(18.5, 10, 10, 12), 1.5, 1.5);
         label(p, Rc(3.5, 10.5, 10, 11), "A", K); label(p, Rc(18.5, 10.5, 10, 11), "B", K);
         curvedArrow(p, Pt(8.5, 8.5), Pt(16, 0), Pt(24, 8), Y, 2); curvedArrow(p, Pt(23.5, 23.5), Pt(16, 32), Pt(8, 24), Y, 2); }, 32, false},
    {"multithreadRun1.png", Data, [](P &p) {
         gear(p, Pt(8.5, 16), 6.5, 8, Lg);
         for (int i = 0; i < 3; ++i) {
             // The three paths start at y = 7, 16 and 25. Their control points lie 3 above and
             // then 3 below that height, which gives each arrow a slight S shape.
             QPainterPath s(Pt(14, 7 + i * 9));
             s.cubicTo(Pt(18, 4 + i * 9), Pt(22, 10 + i * 9), Pt(29, 7 + i * 9));
             arrowAlong(p, s, i == 1 ? Y : W, 1.9);
         } }, 32, false},
    // ---- files
    {"writeReport.png", File, [](P &p) {
         doc(p, Rc(5.5, 3.5, 18, 23)); bars(p, Rc(7.5, 10, 9, 8), {0.5, 1.0, 0.7}, {B, O, G});
         // The pie runs 270 degrees anticlockwise from the top, leaving the upper right quarter
         // open.
         sty(p, R, K, 0.6); p.drawPie(Rc(10, 3, 7, 7).translated(-3, 3), 90 * 16, 270 * 16);
         line(p, Pt(7.5, 21), Pt(16, 21), Gy, 1.2); writeBadge(p); }, 32, false},
    {"excel_read.png", File, [](P &p) { sheet(p, Rc(4, 4, 20, 19), 4, 3, QColor(56, 142, 60)); readBadge(p); }, 32, false},
    {"excel_write.png", File, [](P &p) { sheet(p, Rc(4, 4, 20, 19), 4, 3, QColor(56, 142, 60)); writeBadge(p); }, 32, false},
    {"readStat.png", File, [](P &p) { fileIcon(p, "STAT", Pu, false); }, 32, false},
    {"xml_write.png", File, [](P &p) { fileIcon(p, "XML", O.darker(120), true); }, 32, false},
    {"edix12.png", File, [](P &p) { fileIcon(p, "EDI", Tl.darker(120), false); }, 32, false},
    {"coda.png", File, [](P &p) { doc(p, Rc(5.5, 3.5, 18, 23)); bank(p, Rc(8, 6.5, 11, 9), Br); band(p, Rc(2.5, 15.5, 15, 7), "CODA", B.darker(130)); readBadge(p); }, 32, false},
    {"readQVX.png", File, [](P &p) { fileIcon(p, "QVX", G.darker(130), false); }, 32, false},
    {"writeQVX.png", File, [](P &p) { fileIcon(p, "QVX", G.darker(130), true); }, 32, false},
    {"writeJson.png", File, [](P &p) { fileIcon(p, "JSON", K, true); }, 32, false},
    {"writeSAS.png", File, [](P &p) { fileIcon(p, "SAS", B.darker(140), true); }, 32, false},
    {"parquet_read.png", File, [](P &p) { columns(p, Rc(4, 4, 20, 20)); readBadge(p); }, 32, false},
    {"parquet_write.png", File, [](P &p) { columns(p, Rc(4, 4, 20, 20)); writeBadge(p); }, 32, false},
    {"docx.png", File, [](P &p) {
         doc(p, Rc(3.5, 3, 15, 20), 4); sty(p, W, K, 1); p.drawRect(Rc(10.5, 11.5, 16, 11));
         sty(p, O); p.drawRect(Rc(11, 12, 15, 3)); bars(p, Rc(12, 16, 9, 5.5), {0.5, 1, 0.7}, {B}); writeBadge(p); }, 32, false},
    {"tableauWrite.png", File, [](P &p) {
         sty(p, W, K, 1); p.drawRect(Rc(3.5, 5.5, 22, 17)); bars(p, Rc(5, 9, 18, 12.5), {0.4, 0.7, 0.55, 1.0}, {B, O});
         p.setBrush(Qt::NoBrush); p.setPen(QPen(R, 1.3)); p.drawPolyline(QPolygonF({Pt(6, 13), Pt(11, 9), Pt(15.5, 11), Pt(21, 7)}));
         writeBadge(p); }, 32, false},
    {"sap.png", File, [](P &p) { sheet(p, Rc(4, 4, 20, 19), 4, 3, B); band(p, Rc(2.5, 9.5, 15, 8), "SAP", B.darker(140)); readBadge(p); }, 32, false},
    // ---- databases
    {"oracle.png", Db, [](P &p) { cylinder(p, Rc(6, 3.5, 20, 24), Lg); band(p, Rc(4, 14, 24, 8), "ORA", R.darker(120)); }, 32, false},
    {"xbf.png", Db, [](P &p) { cylinder(p, Rc(4.5, 3.5, 19, 22), Lg); band(p, Rc(2.5, 10, 19, 7.5), "DBF", QColor(121, 85, 72)); readBadge(p); }, 32, false},
    {"upsertODBC.png", Db, [](P &p) { cylinder(p, Rc(4.5, 3.5, 19, 22), Lg); band(p, Rc(2.5, 10, 19, 7.5), "ODBC", B.darker(130)); plusBadge(p); }, 32, false},
    {"teradataWriter.png", Db, [](P &p) { cylinder(p, Rc(4.5, 3.5, 19, 22), Lg); band(p, Rc(2.5, 10, 19, 7.5), "TD", O.darker(130)); writeBadge(p); }, 32, false},
    {"createTable.png", Db, [](P &p) { sheet(p, Rc(4, 4, 20, 19), 4, 3, Y); plusBadge(p); }, 32, false},
    // ---- network
    {"webserver.png", Net, [](P &p) { server(p, Rc(4, 4, 17, 21), 3); globe(p, Pt(23, 23), 6); }, 32, false},
    {"webreply.png", Net, [](P &p) {
         server(p, Rc(16, 4, 12.5, 24), 3); arrow(p, Pt(3.5, 10), Pt(15.5, 10), W, 1.8);
         arrow(p, Pt(15.5, 21), Pt(3, 21), K, 2.8); }, 32, false},
    {"mqttSubscribe.png", Net, [](P &p) {
         band(p, Rc(3.5, 3.5, 25, 8), "MQTT", K); mqttWaves(p); dot(p, Pt(16, 26), 2.4, W); arrow(p, Pt(16, 12.5), Pt(16, 23.2), K, 2.6); }, 32, false},
    {"mqttPublish.png", Net, [](P &p) {
         // The picture matches the subscribe icon except for the arrow, which leaves the dot
         // instead of arriving at it.
         band(p, Rc(3.5, 3.5, 25, 8), "MQTT", K); mqttWaves(p); dot(p, Pt(16, 26), 2.4, W); arrow(p, Pt(16, 23.5), Pt(16, 12.5), K, 2.6); }, 32, false},
    // ---- security
    {"chest.png", Secure, [](P &p) { chest(p, Rc(4, 6, 24, 21)); }, 32, false},

    // ---- host application icons
    {"arrowDown.png", None, [](P &p) { arrow16(p, 90); }, 16, true},
    {"arrowLeft.png", None, [](P &p) { arrow16(p, 180); }, 16, true},
    {"arrowRight.png", None, [](P &p) { arrow16(p, 0); }, 16, true},
    {"arrowUp.png", None, [](P &p) { arrow16(p, 270); }, 16, true},
    {"breakpoint.png", None, [](P &p) { breakpoint16(p, true); }, 16, true},
    {"disabledBreakpoint.png", None, [](P &p) { breakpoint16(p, false); }, 16, true},
    {"iconminus.png", None, [](P &p) { boxed16(p, false); }, 16, true},
    {"iconplus.png", None, [](P &p) { boxed16(p, true); }, 16, true},
    {"set_A.png", None, [](P &p) {
         sty(p, QColor(58, 120, 212), QColor(30, 70, 140), 1); p.drawRoundedRect(Rc(1.5, 1.5, 13, 13), 2.5, 2.5);
         label(p, Rc(2, 2, 12, 12), "A", W, 12); }, 16, true},
    {"mergeSortInput.png", None, [](P &p) {
         for (qreal y : {2.5, 17.5}) { sty(p, W, K, 1); p.drawRect(Rc(1.5, y, 10, 12)); for (int i = 1; i < 4; ++i) line(p, Pt(3.5, y + i * 3), Pt(9.5, y + i * 3), Gy, 1.2); }
         poly(p, {Pt(12, 5), Pt(18, 13), Pt(18, 19), Pt(12, 27), Pt(12, 22), Pt(15, 16), Pt(12, 10)}, QColor(120, 144, 156), K, 0.8);
         sty(p, W, K, 1); p.drawRect(Rc(19.5, 4.5, 11, 23));
         // Each line is 1.2 longer than the one above, from 1 to 7 units, so the merged page looks
         // sorted.
         for (int i = 0; i < 6; ++i) line(p, Pt(21.5, 8 + i * 3.4), Pt(22.5 + i * 1.2, 8 + i * 3.4), B, 1.6);
         arrow(p, Pt(28.5, 7), Pt(28.5, 26), G, 1.6); }, 32, true},
};

const char *const bookmarkSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
    "  <path d=\"M4 1.5h8a1 1 0 0 1 1 1v12l-5-3.5-5 3.5v-12a1 1 0 0 1 1-1z\"\n"
    "        fill=\"#2f7fd8\" stroke=\"#1b4f8f\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n"
    "  <path d=\"M5.5 3.5h5\" stroke=\"#9cc8f5\" stroke-width=\"1\" stroke-linecap=\"round\"/>\n"
    "</svg>\n";

const char *const locationSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
    "  <defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
    "    <stop offset=\"0\" stop-color=\"#ffe066\"/><stop offset=\"1\" stop-color=\"#f59f00\"/>\n"
    "  </linearGradient></defs>\n"
    "  <path d=\"M1.5 5.5h6.5v-4l6.5 6.5-6.5 6.5v-4h-6.5z\"\n"
    "        fill=\"url(#g)\" stroke=\"#b36b00\" stroke-width=\"1\" stroke-linejoin=\"round\"/>\n"
    "</svg>\n";

QImage render(const Icon &ic)
{
    QImage img(ic.size, ic.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything translucent is
    // painted on it.
    img.fill(Qt::transparent);
    P p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The tile goes under the picture. Icons without a family keep their transparent background.
    if (ic.fam != None)
        tile(p, famColour[ic.fam]);
    ic.draw(p);
    // Painting has to be finished before the image is converted. The result has straight alpha,
    // the form PNG files store.
    p.end();
    return img.convertToFormat(QImage::Format_ARGB32);
}

bool writeText(const QString &path, const char *text)
{
    QFile f(path);
    // The file is opened without text mode, so line ends are written as they stand on every
    // platform. An existing file is emptied first.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(text) == qint64(qstrlen(text));
}

int contactSheet(const QString &file, int scale)
{
    // A column is at least 172 wide to leave room for the file names. At scale 2 a cell is 64,
    // giving columns 172 wide and rows 90 high; at scale 8 the icon decides, with 256 + 16 = 272.
    const int cell = 32 * scale, cw = qMax(cell + 16, 172), ch = cell + 26, cols = 8;
    const int n = int(sizeof icons / sizeof icons[0]);
    // Rounds up, so a last row that is only partly filled still gets its space: 9 icons need (9 +
    // 7) / 8 = 2 rows.
    const int rows = (n + cols - 1) / cols;
    QImage sheetImg(cols * cw, rows * ch + 8, QImage::Format_ARGB32);
    sheetImg.fill(QColor(245, 245, 245));
    P p(&sheetImg);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f;
    f.setPixelSize(11);
    p.setFont(f);
    for (int i = 0; i < n; ++i) {
        const QImage img = render(icons[i]);
        // Icons keep their relative size: at scale 2 a 16 pixel icon is 32 wide and is centred in
        // the 64 wide cell.
        const int s = icons[i].size * scale;
        const int x = (i % cols) * cw, y = (i / cols) * ch + 4;
        if (icons[i].host)
            p.fillRect(QRect(x + 2, y, cw - 4, ch - 4), QColor(225, 232, 240));
        // Smooth scaling is not switched on for this painter, so enlarged icons show their real
        // pixels as blocks.
        p.drawImage(QRect(x + (cw - s) / 2, y + (cell - s) / 2 + 2, s, s), img);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + cell + 4, cw, 16), Qt::AlignCenter,
                   (icons[i].host ? QStringLiteral("host/") : QString()) + QString::fromLatin1(icons[i].file));
    }
    p.end();
    // The result goes straight out as the program's exit code, 0 for success and 1 if the file
    // cannot be saved.
    return sheetImg.save(file) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts can be used, and many icons contain text.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Has to be tested before the argument count below, because --sheet with a file also makes
    // three arguments and would otherwise be taken for two directories. A scale that is no number
    // counts as 0 and becomes 1, larger ones stop at 8, and without one it is 2.
    if (args.size() >= 3 && args[1] == QLatin1String("--sheet"))
        return contactSheet(args[2], args.size() > 3 ? qBound(1, args[3].toInt(), 8) : 2);
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: drawicons OUTDIR_ACTIONS OUTDIR_HOST\n"
                             "       drawicons --sheet FILE [SCALE]\n");
        return 2;
    }
    const QDir actions(args[1]), host(args[2]);
    // Creates missing parent directories too and succeeds if the directory already exists.
    if (!QDir().mkpath(actions.path()) || !QDir().mkpath(host.path()))
        return 1;
    int failures = 0;
    // A file that cannot be written is reported and counted, but the loop goes on, so one run
    // names every icon that failed.
    for (const Icon &ic : icons) {
        const QString path = (ic.host ? host : actions).filePath(QString::fromLatin1(ic.file));
        if (!render(ic).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    // The second file is tried only if the first was written, and the pair counts as one failure.
    if (!writeText(host.filePath("bookmark.svg"), bookmarkSvg) ||
        !writeText(host.filePath("location.svg"), locationSvg)) {
        std::fprintf(stderr, "cannot write SVG files\n");
        ++failures;
    }
    // Any number of failures becomes 1, which keeps it apart from the 2 used for a wrong command
    // line.
    return failures ? 1 : 0;
}

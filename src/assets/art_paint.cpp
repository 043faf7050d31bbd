// Small drawing helpers shared by all the art: outlined shapes, arrows, ladders,
// little people, text with a halo, and the floor flagstone.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>
#include <cmath>

#include "assets/art.h"

namespace zorv::art::detail {

// Provides the painting primitives that the picture code builds on, all drawing through one
// QPainter. Hex unpacks a 0xRRGGBB value into a QColor with the given alpha; for example, 0x18100c
// gives red 0x18, green 0x10 and blue 0x0c. Ellipse, Poly and Star each build a QPainterPath and
// pass it to Shape, which wraps every draw in save/restore so the caller's pen and brush are left
// as they were. The arrow, wedge and ladder glyphs are laid out in a 20-unit cell, and DirAngle
// turns direction codes 1 to 8 into rotations of that cell. Noise is a repeatable hash, so Speckle
// and the pictures get the same texture on every repaint.
QColor Hex(unsigned rgb, int alpha) {
    return QColor(static_cast<int>((rgb >> 16) & 0xff), static_cast<int>((rgb >> 8) & 0xff),
                  static_cast<int>(rgb & 0xff), alpha);
}

// A fully transparent fill turns the brush off, and a zero width or transparent line turns the pen
// off, so callers pass such a value to get outline-only or fill-only shapes. Round joins and caps
// keep thin outlines from forming sharp spikes at acute corners.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double w) {
    p.save();
    p.setBrush(fill.alpha() ? QBrush(fill) : Qt::NoBrush);
    if (w > 0 && line.alpha()) {
        QPen pen(line, w);
        pen.setJoinStyle(Qt::RoundJoin);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
    } else {
        p.setPen(Qt::NoPen);
    }
    p.drawPath(path);
    p.restore();
}

void Ellipse(QPainter& p, QRectF r, const QColor& fill, const QColor& line, double w) {
    QPainterPath path;
    path.addEllipse(r);
    Shape(p, path, fill, line, w);
}

// The first point starts the path and each later point adds a straight edge; closeSubpath adds the
// edge back to the start, so callers list each corner only once.
void Poly(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill, const QColor& line, double w) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    Shape(p, path, fill, line, w);
}

// Round caps give every stroke rounded ends of matching shape, so two strokes of different widths
// laid over one another, as on Ladder's rails, line up at their tips.
void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double w) {
    p.save();
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

// Turns the text into a path instead of calling drawText, so the path can be stroked for the halo
// and centred on the ink it actually draws. px is the final pixel size of the text.
void Label(QPainter& p, QRectF r, const QString& text, const QColor& c, double px, bool bold, const QColor& halo) {
    QFont f("DejaVu Sans");
    // The size is rounded to whole pixels and never drops below 1; px = 9 builds a 72-pixel font,
    // which the 0.125 scale brings back to 9.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(px * 8))));
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    path.addText(0, 0, f, text);
    // The font was made 8 times larger for smooth outlines, then shrunk back.
    QTransform shrink;
    shrink.scale(0.125, 0.125);
    path = shrink.map(path);
    // Centring uses the bounding box of the glyph outlines rather than the font metrics, so the
    // visible letters sit in the middle of r whatever their ascent or descent.
    QRectF b = path.boundingRect();
    path.translate(r.center() - b.center());
    p.save();
    // The halo is a stroke drawn first and then covered by the fill, so only its outer half shows.
    // Its width scales with px but is never under 0.9; for example, px = 14 gives 2.24.
    if (halo.alpha()) {
        QPen pen(halo, std::max(0.9, px * 0.16));
        pen.setJoinStyle(Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
    p.restore();
}

// Returns a rotation in degrees for a shape drawn pointing right (+x). Because Qt's y axis points
// down, positive angles turn clockwise on screen, so 1 gives 225 (up-left), 2 gives 270 (up), 4
// gives 0 and 6 gives 90 (down). Codes outside 1 to 8 give 0, and slot 0 of the table is never
// read.
double DirAngle(int d) {
    static const double angles[] = {0, 225, 270, 315, 0, 45, 90, 135, 180};
    return (d >= 1 && d <= 8) ? angles[d] : 0;
}

// The arrow is centred on (10, 10) and points right, with its tip at x = 18.2 before rotation. A
// caller with a different cell size scales the painter first.
void Arrow(QPainter& p, int d, const QColor& fill, const QColor& line) {
    p.save();
    p.translate(10, 10);
    p.rotate(DirAngle(d));
    Poly(p, {{-7.5, -2.2}, {1.0, -2.2}, {1.0, -6.0}, {8.2, 0}, {1.0, 6.0}, {1.0, 2.2}, {-7.5, 2.2}}, fill, line, 1.1);
    p.restore();
}

// Draws a small triangle near the side of the 20-unit cell that faces d, with its tip 9.4 from the
// centre. Odd codes are the diagonals, where k = 1.3 moves the tip out to 12.22, about 8.64 along
// each axis, which puts it near (18.6, 18.6) for code 5.
void EdgeWedge(QPainter& p, int d, const QColor& fill, const QColor& line) {
    p.save();
    p.translate(10, 10);
    p.rotate(DirAngle(d));
    double k = (d % 2 == 1) ? 1.3 : 1.0;  // diagonals reach into the corner
    Poly(p, {{9.4 * k, 0}, {9.4 * k - 4.2, -3.4}, {9.4 * k - 4.2, 3.4}}, fill, line, 0.8);
    p.restore();
}

// An up ladder runs from y 5.5 to 18.8 with its mark triangle pointing up above it. A down ladder
// runs from 1.5 to 14.5 into a dark hole, with its mark pointing down at the bottom.
void Ladder(QPainter& p, bool up, const QColor& wood, const QColor& mark) {
    const QColor dark(20, 14, 10);
    double top = up ? 5.5 : 1.5;
    double bottom = up ? 18.8 : 14.5;
    if (!up) Ellipse(p, QRectF(3.5, 12.5, 13, 6.5), QColor(12, 8, 6), QColor(0, 0, 0, 0), 0);
    // Rungs are drawn first so the rails cover their ends. They start 2.2 below the top and step
    // by 3, stopping before bottom − 0.5; an up ladder gets rungs at 7.7, 10.7, 13.7 and 16.7.
    for (double y = top + 2.2; y < bottom - 0.5; y += 3.0) Line(p, {6.5, y}, {13.5, y}, wood.darker(115), 1.5);
    // Each rail is drawn twice, a 2.6-wide dark stroke under a 1.5-wide wood stroke, which leaves
    // a 0.55-unit dark edge on both sides.
    Line(p, {6.2, top}, {6.2, bottom}, dark, 2.6);
    Line(p, {13.8, top}, {13.8, bottom}, dark, 2.6);
    Line(p, {6.2, top}, {6.2, bottom}, wood, 1.5);
    Line(p, {13.8, top}, {13.8, bottom}, wood, 1.5);
    if (up)
        Poly(p, {{10, 0.6}, {14.2, 5.0}, {5.8, 5.0}}, mark, dark, 0.8);
    else
        Poly(p, {{10, 19.4}, {14.2, 15.0}, {5.8, 15.0}}, mark, dark, 0.8);
}

// Draws in a 16-unit design grid scaled by u = h / 16, with the feet on y = feet and the body
// centred on cx. With h = 16, u is 1 and the head spans from top to top + 4.8. The parts are
// painted in the order legs, arms, torso, head, so the torso covers the tops of the limbs.
void Person(QPainter& p, double cx, double feet, double h, const QColor& body, const QColor& head, const QColor& line) {
    double u = h / 16.0;  // a 16-unit tall person
    double top = feet - h;
    double lw = 0.9 * u;
    // legs
    Poly(p, {{cx - 2.8 * u, top + 10 * u}, {cx - 0.4 * u, top + 10 * u}, {cx - 0.6 * u, feet}, {cx - 3.0 * u, feet}},
         body.darker(130), line, lw);
    Poly(p, {{cx + 0.4 * u, top + 10 * u}, {cx + 2.8 * u, top + 10 * u}, {cx + 3.0 * u, feet}, {cx + 0.6 * u, feet}},
         body.darker(130), line, lw);
    // arms
    Poly(p,
         {{cx - 3.4 * u, top + 4.6 * u},
          {cx - 5.4 * u, top + 10.6 * u},
          {cx - 3.8 * u, top + 11 * u},
          {cx - 2.4 * u, top + 6.5 * u}},
         body.darker(115), line, lw);
    Poly(p,
         {{cx + 3.4 * u, top + 4.6 * u},
          {cx + 5.4 * u, top + 10.6 * u},
          {cx + 3.8 * u, top + 11 * u},
          {cx + 2.4 * u, top + 6.5 * u}},
         body.darker(115), line, lw);
    // body
    QPainterPath torso;
    torso.moveTo(cx - 3.4 * u, top + 4.4 * u);
    torso.lineTo(cx + 3.4 * u, top + 4.4 * u);
    torso.lineTo(cx + 2.8 * u, top + 10.8 * u);
    torso.lineTo(cx - 2.8 * u, top + 10.8 * u);
    torso.closeSubpath();
    Shape(p, torso, body, line, lw);
    // head
    Ellipse(p, QRectF(cx - 2.5 * u, top, 5 * u, 4.8 * u), head, line, lw);
}

// Fills the 20-unit cell, shrunk by inset on every side, with a light-to-dark diagonal gradient;
// inset = 2 gives a 16-by-16 square at (2, 2). The edge lines run 0.4 inside r, so the 0.8-wide
// pens stay within it: highlight on the left and top, shadow on the right and bottom.
void Bevel(QPainter& p, const QColor& base, double inset) {
    QRectF r(inset, inset, 20 - 2 * inset, 20 - 2 * inset);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, base.lighter(125));
    g.setColorAt(1, base.darker(125));
    p.fillRect(r, g);
    p.save();
    p.setPen(QPen(base.lighter(150), 0.8));
    p.drawLine(QPointF(r.left() + 0.4, r.bottom() - 0.4), QPointF(r.left() + 0.4, r.top() + 0.4));
    p.drawLine(QPointF(r.left() + 0.4, r.top() + 0.4), QPointF(r.right() - 0.4, r.top() + 0.4));
    p.setPen(QPen(base.darker(170), 0.8));
    p.drawLine(QPointF(r.right() - 0.4, r.top() + 0.4), QPointF(r.right() - 0.4, r.bottom() - 0.4));
    p.drawLine(QPointF(r.right() - 0.4, r.bottom() - 0.4), QPointF(r.left() + 0.4, r.bottom() - 0.4));
    p.restore();
}

// A repeatable hash of (x, y, seed) scaled to [0, 1]. Unsigned arithmetic wraps modulo 2^32, and
// negative inputs convert by the same wrap. Only the low 16 bits are kept, so results come in
// steps of 1/65535. Callers vary y or seed to get independent streams for the same index.
double Noise(int x, int y, int seed) {
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffff) / 65535.0;
}

// Scatters count dots whose centres fall inside r, with radii 0.5 to 1.4 that may reach past r.
// Each dot is lighter or darker at random, and amount scales the contrast; amount 0.5 gives
// lighter(120) or darker(122). Streams y = 1 to 4 of Noise give each dot its position, size and
// tone, and alpha 150 lets the base show through.
void Speckle(QPainter& p, QRectF r, const QColor& base, int count, int seed, double amount) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        double x = r.left() + Noise(i, 1, seed) * r.width();
        double y = r.top() + Noise(i, 2, seed) * r.height();
        double s = 0.5 + Noise(i, 3, seed) * 0.9;
        bool light = Noise(i, 4, seed) > 0.5;
        QColor c = light ? base.lighter(static_cast<int>(100 + 40 * amount))
                         : base.darker(static_cast<int>(100 + 45 * amount));
        c.setAlpha(150);
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), s, s);
    }
    p.restore();
}

// Places 2 × points vertices that alternate between radius r and r × inner. They start straight up
// at angle −π/2 and step by π/points, so points = 4 gives 8 vertices 45° apart. The outline colour
// and width are fixed here.
void Star(QPainter& p, QPointF c, double r, int points, const QColor& fill, double inner) {
    QPainterPath s;
    for (int i = 0; i < points * 2; ++i) {
        double a = -M_PI / 2 + i * M_PI / points;
        double rr = (i % 2) ? r * inner : r;
        QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
        if (i == 0)
            s.moveTo(pt);
        else
            s.lineTo(pt);
    }
    s.closeSubpath();
    Shape(p, s, fill, Hex(0x18100c), 0.8);
}

// The flagstone: warm terracotta, lit from the top left, mortar on the bottom and
// right so that a floor of them shows a neat joint grid.
void PaintFloor(QPainter& p, bool zoom) {
    // zoom gives the larger picture more speckles, 26 against 12. The fixed seed 71 makes every
    // flagstone come out the same.
    const QColor base = Hex(0xbd7440);
    QLinearGradient g(0, 0, 20, 20);
    g.setColorAt(0, base.lighter(112));
    g.setColorAt(1, base.darker(108));
    p.fillRect(QRectF(0, 0, 20, 20), g);
    Speckle(p, QRectF(1.5, 1.5, 17, 17), base, zoom ? 26 : 12, 71, 0.5);
    p.save();
    p.setPen(QPen(base.lighter(116), 0.8));
    // The highlight lines stop at 19, short of the mortar strokes on the right and bottom.
    p.drawLine(QPointF(0.4, 19), QPointF(0.4, 0.4));
    p.drawLine(QPointF(0.4, 0.4), QPointF(19, 0.4));
    // The mortar is a 1-wide stroke centred at 19.5, so it covers x or y 19 to 20. In a grid, each
    // tile's mortar sits against the lit top and left edges of the next tile.
    p.setPen(QPen(Hex(0x7a4424, 150), 1.0));
    p.drawLine(QPointF(19.5, 0), QPointF(19.5, 20));
    p.drawLine(QPointF(0, 19.5), QPointF(20, 19.5));
    p.restore();
}

}  // namespace zorv::art::detail

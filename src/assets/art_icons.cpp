// Item icons (tiles 80 + item number) and VIP icons ("Vip616", "ZoomVip"), each
// drawn in a 20-unit square on the room's floor.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets/art.h"

namespace zorv::art::detail {
namespace {

// Paints the item icons and the VIP icons into a 20-unit square cell whose floor has already been
// laid. Item picks one drawing per item number, built from small shape helpers such as Card,
// Module, Book, Glove and Heart, and PaintItemIcon lays the floor under it. PaintVip sends ranges
// of numbers to whole families (regenners, cubes, warps, obelisks, robed figures) and single
// numbers to the robed Vip figure or to Creature; PaintVipIcon adds the floor and a ring.
// MakeVipSheet walks all 100 VIP numbers, moves, clips and scales the painter for each cell, so
// every painter here draws in the same 20-unit space, later shapes covering earlier ones.
const QColor kInk(24, 16, 12);
// A fully transparent colour. It is passed as the outline colour, together with width 0, for
// shapes drawn without an edge; as the fill for rings that are only an outline; and as the halo of
// Label to draw text with no halo.
const QColor kNone(0, 0, 0, 0);

// A soft glow behind a figure: a radial gradient at the cell centre over the whole 20-unit square.
// Beyond radius r the gradient pads with its last, fully transparent stop, so with r = 10 the
// corners, about 14.1 units out, get no glow. It covers whatever is already drawn, so callers
// paint it first.
void Aura(QPainter& p, const QColor& c, double r = 10) {
    QRadialGradient g(QPointF(10, 10), r);
    // QColor is a value, so the first stop keeps alpha 150 even though the same variable is set to
    // alpha 0 for the second stop.
    QColor a = c;
    a.setAlpha(150);
    g.setColorAt(0, a);
    a.setAlpha(0);
    g.setColorAt(1, a);
    p.fillRect(QRectF(0, 0, 20, 20), g);
}

// A rounded rectangle with the same corner radius on both axes, filled and outlined through Shape.
void RoundBox(QPainter& p, QRectF r, double radius, const QColor& fill, const QColor& line, double w) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    Shape(p, path, fill, line, w);
}

// Fills the path with a diagonal gradient from the top-left corner of its bounding box (colour a)
// to the bottom-right corner (colour b), which gives the icons their lit-from-top-left look. A
// width of 0 or less draws no outline; otherwise the outline is kInk at that width. The painter's
// brush and pen are saved and restored around the drawing, so the caller's settings survive.
void Gradient(QPainter& p, const QPainterPath& path, const QColor& a, const QColor& b, double w = 0.8) {
    QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.save();
    p.setBrush(g);
    p.setPen(w > 0 ? QPen(kInk, w) : Qt::NoPen);
    p.drawPath(path);
    p.restore();
}

// Plastic cards: automap cards are parchment with a map grid, the others are coloured.
void Card(QPainter& p, const QColor& body, const QString& text, const QColor& textColour, bool mapGrid = false,
          double textPx = 7.5) {
    // The card body covers x 2 to 18 and y 4 to 16.5, shaded from a lighter to a darker shade of
    // the body colour.
    QPainterPath c;
    c.addRoundedRect(QRectF(2, 4, 16, 12.5), 1.6, 1.6);
    Gradient(p, c, body.lighter(118), body.darker(115), 0.9);
    if (mapGrid) {
        // The map grid: vertical lines at x 5, 8, 11, 14 and 17 (the loop stops before 18) and
        // horizontal lines at y 7, 10 and 13, in a darker shade of the body.
        p.save();
        p.setPen(QPen(body.darker(150), 0.45));
        for (double x = 5; x < 18; x += 3) p.drawLine(QPointF(x, 4.6), QPointF(x, 16));
        for (double y = 7; y < 16; y += 3) p.drawLine(QPointF(2.6, y), QPointF(17.4, y));
        p.restore();
    } else {
        // Cards without a grid get a dark band across their top instead.
        p.fillRect(QRectF(2.5, 6, 15, 1.6), body.darker(190));
    }
    // An empty text draws no label, so callers such as the Autokill and Scribe cards can put their
    // own picture on a blank card. Map cards take a light halo so the dark text reads on the pale
    // body; the others a dark one.
    if (!text.isEmpty())
        Label(p, QRectF(2, 6.5, 16, 10), text, textColour, textPx, true,
              mapGrid ? Hex(0xfffae8, 230) : Hex(0x000000, 170));
}

// A circuit board module with a label: the upgrades.
void Module(QPainter& p, const QColor& board, const QString& text) {
    // Pins at x 4.5, 7, 9.5, 12 and 14.5 run from y 3 to 17; they are drawn before the board,
    // which covers y 4.5 to 15.5, so only their ends show, 1.5 units above and below it.
    for (double x = 4.5; x < 16; x += 2.5) {
        Line(p, {x, 3}, {x, 17}, Hex(0xd8b040), 1.0);
    }
    RoundBox(p, QRectF(3, 4.5, 14, 11), 1.2, board, kInk, 0.9);
    // The dark chip in the board's middle holds the label; an empty text leaves it blank, so the
    // accuracy upgrades can draw a crosshair there.
    RoundBox(p, QRectF(6, 7, 8, 6), 0.6, Hex(0x202028), Hex(0x606070), 0.5);
    Label(p, QRectF(5, 6.5, 10, 7), text, Hex(0xfff080), 6, true, Hex(0x000000, 200));
}

// A memory stick for one digit, turned 30 degrees about the cell centre. Translating to the
// centre, rotating and translating back makes the rotation pivot on (10, 10) and not on the cell's
// corner.
void Stick(QPainter& p, int digit) {
    p.save();
    p.translate(10, 10);
    p.rotate(-30);
    p.translate(-10, -10);
    // The connector is drawn first and the body after, so the body covers the connector's left end
    // and only its contacts stick out.
    RoundBox(p, QRectF(11.5, 7.5, 6, 5), 0.4, Hex(0xd0d4dc), kInk, 0.7);
    p.fillRect(QRectF(13, 8.6, 1.2, 1), Hex(0x404040));
    p.fillRect(QRectF(15, 8.6, 1.2, 1), Hex(0x404040));
    // Each digit gets its own hue, 36 degrees apart: digit 0 is hue 0 and digit 9 is hue 324; the
    // modulo keeps the hue inside 0 to 359.
    QColor body = QColor::fromHsv((digit * 36) % 360, 170, 200);
    RoundBox(p, QRectF(1.5, 5.5, 11, 9), 2, body, kInk, 0.9);
    Label(p, QRectF(1.5, 5.5, 11, 9), QString::number(digit), Hex(0xffffff), 7.5, true, Hex(0x000000, 200));
    p.restore();
}

// A book: the cover as a slightly skewed quadrilateral, a spine line near its left edge and the
// page block as a thin strip down the right. kind chooses the cover mark: 0 a cross, 1 a question
// mark, and any other value two bands.
void Book(QPainter& p, const QColor& cover, const QColor& mark, int kind) {
    Poly(p, {{4, 4}, {16, 3}, {16, 16}, {4, 17}}, cover, kInk, 0.9);
    Line(p, {5.5, 4}, {5.5, 16.8}, cover.darker(160), 1.0);
    Poly(p, {{16, 3}, {17.5, 4.2}, {17.5, 17}, {16, 16}}, Hex(0xf4ecd4), kInk, 0.6);
    switch (kind) {
        case 0:  // cross
            Line(p, {11, 5.5}, {11, 14.5}, mark, 1.6);
            Line(p, {8, 8.5}, {14, 8.5}, mark, 1.6);
            break;
        case 1:  // question
            Label(p, QRectF(6, 4, 10, 12), "?", mark, 10, true, Hex(0x000000, 150));
            break;
        default:  // plain with a band
            p.fillRect(QRectF(6.5, 6, 9, 2), mark);
            p.fillRect(QRectF(6.5, 12, 9, 1), mark);
            break;
    }
}

// A round-bottomed bottle: the neck runs from x 8 to 12, then two cubic curves swell out to a bulb
// whose bottom lies at y 18.5. The glass is filled half transparent so the floor shows through it.
void Vial(QPainter& p, const QColor& liquid) {
    QPainterPath v;
    v.moveTo(8, 2.5);
    v.lineTo(12, 2.5);
    v.lineTo(12, 8);
    v.cubicTo(17, 10, 17, 18.5, 10, 18.5);
    v.cubicTo(3, 18.5, 3, 10, 8, 8);
    v.closeSubpath();
    Shape(p, v, Hex(0xe8f4ff, 120), kInk, 0.9);
    // The liquid is a separate shape from y 13 down, drawn without an outline over the glass, so
    // the bottle looks filled to that level.
    QPainterPath l;
    l.moveTo(4.6, 13);
    l.cubicTo(4.8, 19, 15.2, 19, 15.4, 13);
    l.closeSubpath();
    Shape(p, l, liquid, kNone, 0);
    p.fillRect(QRectF(7.6, 1.2, 4.8, 2), Hex(0x8a5a30));
    Line(p, {6.5, 11}, {6.2, 14}, Hex(0xffffff, 200), 0.8);
}

// The outline is written as a right-hand glove; for a left one the painter is mirrored, x becoming
// 20 - x, before the path is drawn. The save and restore keep that mirror from reaching later
// drawing.
void Glove(QPainter& p, const QColor& c, bool left) {
    p.save();
    if (left) {
        p.translate(20, 0);
        p.scale(-1, 1);
    }
    QPainterPath g;
    g.moveTo(6, 18);
    g.lineTo(6, 9);
    g.lineTo(3, 7);
    g.lineTo(4, 5.5);
    g.lineTo(7, 7);
    g.lineTo(7, 2.5);
    g.lineTo(9, 2.5);
    g.lineTo(9.2, 7);
    g.lineTo(9.6, 1.8);
    g.lineTo(11.6, 1.8);
    g.lineTo(11.6, 7);
    g.lineTo(12.4, 2.5);
    g.lineTo(14.2, 2.5);
    g.lineTo(14, 7.5);
    g.lineTo(15.2, 4.5);
    g.lineTo(16.8, 5);
    g.lineTo(15.5, 12);
    g.lineTo(14.5, 18);
    g.closeSubpath();
    Gradient(p, g, c.lighter(120), c.darker(120), 0.8);
    // The dark cuff band across the bottom of the glove.
    p.fillRect(QRectF(6, 15.5, 8.5, 2.5), c.darker(150));
    p.restore();
}

// An arm guard band with two lines across it. spikes 1 adds three spikes along its top, at x 5.5,
// 9 and 12.5 (the loop stops before 16), each with its tip at y 3; spikes 2 adds a pale blade
// along its upper edge; 0 draws the band alone.
void Bracer(QPainter& p, const QColor& c, int spikes) {
    QPainterPath b;
    b.moveTo(4, 5);
    b.lineTo(16, 4);
    b.lineTo(17, 16);
    b.lineTo(3, 16);
    b.closeSubpath();
    Gradient(p, b, c.lighter(130), c.darker(130), 0.9);
    Line(p, {4, 8}, {16.4, 7.6}, c.darker(170), 0.6);
    Line(p, {3.6, 13}, {16.8, 13}, c.darker(170), 0.6);
    if (spikes == 1)
        for (double x = 5.5; x < 16; x += 3.5)
            Poly(p, {{x - 1.2, 10.5}, {x, 7.5 - 4.5}, {x + 1.2, 10.5}}, Hex(0xe0e0e8), kInk, 0.5);
    if (spikes == 2) {
        Poly(p, {{3, 10}, {17, 9}, {19, 11}, {3, 11.5}}, Hex(0xf0f4ff), kInk, 0.5);  // razor edge
    }
}

// A pendant hanging from a chain. The chain is an open curve drawn with no brush, so it stays a
// line and is not filled as a bowl. Then come the gold mount, the gem and a small white glint on
// the gem.
void Pendant(QPainter& p, const QColor& gem, const QColor& chain = Hex(0xe0c050)) {
    QPainterPath c;
    c.moveTo(4, 2);
    c.cubicTo(4, 9, 16, 9, 16, 2);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(chain, 1.0));
    p.drawPath(c);
    p.restore();
    Ellipse(p, QRectF(5.5, 8, 9, 10.5), Hex(0xd8b040), kInk, 0.8);
    Ellipse(p, QRectF(7.3, 10, 5.4, 6.5), gem, kInk, 0.6);
    Ellipse(p, QRectF(8.3, 10.8, 1.6, 1.4), Hex(0xffffff, 220), kNone, 0);
}

// A six-point lightning bolt centred on (x, y) and scaled by k. At k = 1 it spans y ± 7; the Power
// Pendant uses k = 0.38 at (10, 13.3), which gives y from 10.64 to 15.96, inside the gem's 10 to
// 16.5.
void Lightning(QPainter& p, const QColor& c, double x = 10, double y = 10, double k = 1) {
    Poly(p,
         {{x + 1 * k, y - 7 * k},
          {x - 3.5 * k, y + 1 * k},
          {x - 0.2 * k, y + 1 * k},
          {x - 1.5 * k, y + 7 * k},
          {x + 3.5 * k, y - 1.5 * k},
          {x + 0.4 * k, y - 1.5 * k}},
         c, kInk, 0.6);
}

// A ring stroked twice, first a wide dark pen and then the narrower colour over it, so the ring
// has a dark edge on any ground. The cross lines run 1.5 units past the ring: with r = 2.4 at (10,
// 10) they span 6.1 to 13.9.
void Crosshair(QPainter& p, QPointF c, double r, const QColor& col) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 2.0));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(col, 1.1));
    p.drawEllipse(c, r, r);
    p.restore();
    Line(p, c - QPointF(r + 1.5, 0), c + QPointF(r + 1.5, 0), col, 0.9);
    Line(p, c - QPointF(0, r + 1.5), c + QPointF(0, r + 1.5), col, 0.9);
}

// A skull around centre c, scaled by k. The cranium is 8k wide and 7k high, with the jaw and two
// dark eye sockets drawn over it. At k = 0.75 on (10, 11) the cranium covers x 7 to 13 and y 8 to
// 13.25.
void Skull(QPainter& p, QPointF c, double k, const QColor& bone) {
    Ellipse(p, QRectF(c.x() - 4 * k, c.y() - 4 * k, 8 * k, 7 * k), bone, kInk, 0.7);
    Poly(p,
         {{c.x() - 2.4 * k, c.y() + 2 * k},
          {c.x() + 2.4 * k, c.y() + 2 * k},
          {c.x() + 2 * k, c.y() + 4.6 * k},
          {c.x() - 2 * k, c.y() + 4.6 * k}},
         bone, kInk, 0.6);
    Ellipse(p, QRectF(c.x() - 2.8 * k, c.y() - 1.6 * k, 2.2 * k, 2.2 * k), kInk, kNone, 0);
    Ellipse(p, QRectF(c.x() + 0.6 * k, c.y() - 1.6 * k, 2.2 * k, 2.2 * k), kInk, kNone, 0);
}

// A heart from two cubic curves that start and end at its bottom point, c.y + 6k, and meet at the
// notch, c.y - 2.5k. At k = 1 on (10, 10) these are y 16 and 7.5; the Underpants use k = 0.22 for
// tiny hearts.
void Heart(QPainter& p, QPointF c, double k, const QColor& col) {
    QPainterPath h;
    h.moveTo(c.x(), c.y() + 6 * k);
    h.cubicTo(c.x() - 9 * k, c.y() - 1 * k, c.x() - 4 * k, c.y() - 7 * k, c.x(), c.y() - 2.5 * k);
    h.cubicTo(c.x() + 4 * k, c.y() - 7 * k, c.x() + 9 * k, c.y() - 1 * k, c.x(), c.y() + 6 * k);
    Gradient(p, h, col.lighter(140), col.darker(130), 0.8);
}

// A feather: the vane lies between two curves from (4, 18) to the tip at (17, 1.5), and a pale
// quill is drawn over it from (3, 19) to (15, 4).
void Feather(QPainter& p, const QColor& c) {
    QPainterPath f;
    f.moveTo(4, 18);
    f.cubicTo(4, 9, 10, 3, 17, 1.5);
    f.cubicTo(16, 8, 11, 15, 4, 18);
    Gradient(p, f, c.lighter(160), c, 0.7);
    Line(p, {3, 19}, {15, 4}, c.lighter(200), 0.6);
}

// A cone with its point at the top, (10, 2), and a rounded base curving between (3, 16) and (17,
// 16).
void Cone(QPainter& p, const QColor& c) {
    QPainterPath k;
    k.moveTo(10, 2);
    k.lineTo(17, 16);
    k.cubicTo(14, 19, 6, 19, 3, 16);
    k.closeSubpath();
    Gradient(p, k, c.lighter(150), c.darker(140), 0.9);
}

// --------------------------------------------------------------------------
void Item(QPainter& p, int n) {
    // Draws item n over the floor already laid; each case paints back to front. Numbers with no
    // case here, other than the memory sticks at the end, draw nothing, and the cell shows only
    // its floor.
    switch (n) {
        case 0: {  // Crows Nest
            QPainterPath nest;
            nest.moveTo(2, 10);
            nest.cubicTo(3, 18, 17, 18, 18, 10);
            nest.closeSubpath();
            Shape(p, nest, Hex(0x7a5430), kInk, 0.9);
            for (double y = 11.5; y < 16; y += 1.6) Line(p, {3.5, y}, {16.5, y - 0.8}, Hex(0xa8804c), 0.6);
            Ellipse(p, QRectF(5.5, 6.5, 4.2, 5), Hex(0x9ac8d0), kInk, 0.6);
            Ellipse(p, QRectF(10, 6, 4.2, 5), Hex(0x9ac8d0), kInk, 0.6);
            break;
        }
        case 1: {  // Orb Of Creation
            // Twelve rays every 30 degrees run from radius 5 to 9.5. The orb of radius 6 is drawn
            // after them and covers their inner ends, so the rays seem to come from its rim.
            for (int i = 0; i < 12; ++i) {
                double a = i * M_PI / 6;
                Line(p, {10 + 5 * std::cos(a), 10 + 5 * std::sin(a)}, {10 + 9.5 * std::cos(a), 10 + 9.5 * std::sin(a)},
                     Hex(0xfff080), 0.8);
            }
            // The gradient's centre (8, 8) is set up and to the left of the orb's centre (10, 10),
            // which puts the bright spot on the lit side.
            QRadialGradient g(QPointF(8, 8), 8);
            g.setColorAt(0, Hex(0xffffff));
            g.setColorAt(0.5, Hex(0xffe070));
            g.setColorAt(1, Hex(0xd06000));
            QPainterPath o;
            o.addEllipse(QPointF(10, 10), 6, 6);
            p.save();
            p.setBrush(g);
            p.setPen(QPen(kInk, 0.8));
            p.drawPath(o);
            p.restore();
            break;
        }
        case 2:  // Electric Prod
            // The shaft is stroked three times: a wide dark stroke for its edge, a grey core over
            // it, and a dark grip over the lower end. A small bolt sits at the tip.
            Line(p, {3, 17}, {13, 7}, kInk, 3.2);
            Line(p, {3, 17}, {13, 7}, Hex(0x707880), 2.0);
            Line(p, {3, 17}, {6.5, 13.5}, Hex(0x202020), 2.4);
            Lightning(p, Hex(0x80f0ff), 15, 5, 0.6);
            break;
        case 3: {  // Fibre Optic Singlet
            Poly(p, {{5, 3}, {8, 3}, {10, 5.5}, {12, 3}, {15, 3}, {15.5, 18}, {4.5, 18}}, Hex(0x303848), kInk, 0.9);
            // Nine coloured dots in a 3 by 3 grid at x 6, 9 and 12 and y 8, 11 and 14, each with
            // its own hue from 0 to 320 in steps of 40.
            for (int i = 0; i < 9; ++i)
                Ellipse(p, QRectF(6 + (i % 3) * 3, 8 + (i / 3) * 3, 1.4, 1.4), QColor::fromHsv(i * 40, 200, 255), kNone,
                        0);
            break;
        }
        case 4:  // Death Beam
            Poly(p, {{2, 8}, {12, 8}, {12, 11}, {7, 11}, {6, 15.5}, {3, 15.5}, {4, 11}, {2, 11}}, Hex(0x282828),
                 Hex(0xa0a0a0), 0.7);
            // The beam is a wide red line with a thin pale core drawn over it.
            Line(p, {12, 9.5}, {19.5, 9.5}, Hex(0xff2020), 1.6);
            Line(p, {12, 9.5}, {19.5, 9.5}, Hex(0xffc0c0), 0.6);
            break;
        case 5: {  // Flaming Torch
            Line(p, {6, 18.5}, {10.5, 9}, kInk, 3.0);
            Line(p, {6, 18.5}, {10.5, 9}, Hex(0x8a5a2a), 2.0);
            QPainterPath fl;
            fl.moveTo(11, 11);
            fl.cubicTo(6, 9, 9, 5, 12, 1);
            fl.cubicTo(13, 5, 17, 7, 11, 11);
            Gradient(p, fl, Hex(0xfff060), Hex(0xff3000), 0.6);
            break;
        }
        case 6:  // Backpack Of Infinity
            // The bag body, a pocket on its lower half, a symbol label on the pocket and two
            // straps running up from its top.
            RoundBox(p, QRectF(4, 4, 12, 14), 3, Hex(0x4a7a3a), kInk, 0.9);
            RoundBox(p, QRectF(5.5, 10, 9, 6), 1.5, Hex(0x3a6030), kInk, 0.6);
            Label(p, QRectF(4, 9.5, 12, 7), QString::fromUtf8("\u221e"), Hex(0xffe060), 7, true);
            Line(p, {7, 4}, {8, 1.8}, kInk, 1.0);
            Line(p, {13, 4}, {12, 1.8}, kInk, 1.0);
            break;
        case 7: {  // Vortex Mask
            QPainterPath m;
            m.moveTo(2, 6);
            m.cubicTo(6, 3, 14, 3, 18, 6);
            m.cubicTo(18, 14, 12, 16, 10, 13);
            m.cubicTo(8, 16, 2, 14, 2, 6);
            Gradient(p, m, Hex(0xa070f0), Hex(0x502090), 0.9);
            Ellipse(p, QRectF(4.5, 6.5, 4, 3), Hex(0x100818), kNone, 0);
            Ellipse(p, QRectF(11.5, 6.5, 4, 3), Hex(0x100818), kNone, 0);
            Line(p, {10, 3.5}, {10, 11.5}, Hex(0xffe080), 0.6);
            break;
        }
        case 8:  // Lucky Mould
            // Three blobs, each 2r wide and 1.6r high around (x, y); for (7, 12, 5) the blob
            // covers x 2 to 12 and y 8 to 16. Speckle then adds dots, seeded so the pattern is the
            // same on every draw.
            for (auto [x, y, r] : {std::tuple{7.0, 12.0, 5.0}, {12.5, 10.5, 4.5}, {10.0, 15.0, 4.0}})
                Ellipse(p, QRectF(x - r, y - r * 0.8, 2 * r, 1.6 * r), Hex(0x7ab83a), Hex(0x2a4010), 0.7);
            Speckle(p, QRectF(4, 7, 12, 10), Hex(0x9ad85a), 14, 8, 1.0);
            Label(p, QRectF(3, 1, 14, 8), QString::fromUtf8("\u2618"), Hex(0x30c030), 7, false);
            break;
        case 9:  // Metallic Toadstool
            // The stem is drawn before the cap, so the cap covers its top.
            Poly(p, {{8, 10}, {12, 10}, {12.8, 18}, {7.2, 18}}, Hex(0xd0d4dc), kInk, 0.8);
            {
                QPainterPath cap;
                cap.moveTo(2, 11);
                cap.cubicTo(2, 1, 18, 1, 18, 11);
                cap.closeSubpath();
                Gradient(p, cap, Hex(0xf4f8ff), Hex(0x606878), 0.9);
                Ellipse(p, QRectF(6, 5, 2.4, 2), Hex(0xffffff), kNone, 0);
            }
            break;
        case 10: Card(p, Hex(0x8890a0), "R", Hex(0xff5040)); break;  // Robot Autotrack Card
        case 11:                                                     // Lock Of Life
        {
            QPainterPath sh;
            sh.addEllipse(QRectF(5.5, 2, 9, 10));
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 2.6));
            p.drawPath(sh);
            p.setPen(QPen(Hex(0xc8c8d0), 1.5));
            p.drawPath(sh);
            p.restore();
        }
            RoundBox(p, QRectF(3.5, 8, 13, 10), 1.5, Hex(0xe0b030), kInk, 0.9);
            Heart(p, {10, 12.6}, 0.45, Hex(0xe02040));
            break;
        case 12: {  // Cosmic Shield
            QPainterPath s;
            // The shield's straight top edge meets its point at (10, 19) through two mirrored
            // curves. A star sits in the middle and two dots mark its face.
            s.moveTo(3, 3);
            s.lineTo(17, 3);
            s.cubicTo(17, 12, 14, 16, 10, 19);
            s.cubicTo(6, 16, 3, 12, 3, 3);
            Gradient(p, s, Hex(0x4060e0), Hex(0x101850), 0.9);
            Star(p, {10, 9.5}, 4.6, 5, Hex(0xfff080));
            Ellipse(p, QRectF(5, 14, 1, 1), Hex(0xffffff), kNone, 0);
            Ellipse(p, QRectF(14, 6, 1, 1), Hex(0xffffff), kNone, 0);
            break;
        }
        case 13:  // Power Pendant
            Pendant(p, Hex(0x40a0ff));
            Lightning(p, Hex(0xfff060), 10, 13.3, 0.38);
            break;
        case 14: {  // Dead Heart Scroll
            // The sheet is drawn first and the two rollers after, over its left and right edges. A
            // dark heart sits on the sheet and a thin line is drawn across it.
            Poly(p, {{3, 5}, {17, 5}, {17, 16}, {3, 16}}, Hex(0xe8d8a8), kInk, 0.8);
            Ellipse(p, QRectF(1.5, 3.5, 3, 14), Hex(0xc8b080), kInk, 0.7);
            Ellipse(p, QRectF(15.5, 3.5, 3, 14), Hex(0xc8b080), kInk, 0.7);
            Heart(p, {10, 10.5}, 0.55, Hex(0x601018));
            Line(p, {8.5, 8}, {11, 12}, Hex(0x000000), 0.5);
            break;
        }
        case 15: Module(p, Hex(0x2a7a3a), "B1"); break;  // Level 1 Beam Upgrade
        case 16:                                         // Crystal Medallion
            Ellipse(p, QRectF(3, 3, 14, 14), Hex(0xc0c8d8), kInk, 0.9);
            Poly(p, {{10, 4.5}, {14, 10}, {10, 15.5}, {6, 10}}, Hex(0x70e8ff), kInk, 0.7);
            Line(p, {10, 4.5}, {10, 15.5}, Hex(0xffffff, 180), 0.5);
            break;
        case 17:  // Bazooka
            // The painter is moved to the cell centre and turned 20 degrees, so the coordinates
            // after this are relative to (10, 10). Restore undoes both moves for the next shapes.
            p.save();
            p.translate(10, 10);
            p.rotate(-20);
            RoundBox(p, QRectF(-9, -2.6, 18, 5.2), 1, Hex(0x4a5a30), kInk, 0.9);
            p.fillRect(QRectF(7, -3.2, 2.4, 6.4), Hex(0x2a3018));
            Poly(p, {{-2, 2.6}, {0.5, 2.6}, {0, 6.5}, {-2.5, 6.5}}, Hex(0x3a3020), kInk, 0.6);
            Poly(p, {{-9, -2.6}, {-11, -4}, {-11, 4}, {-9, 2.6}}, Hex(0x303020), kInk, 0.6);
            p.restore();
            break;
        case 18: Book(p, Hex(0xf0f0f0), Hex(0xd0a020), 0); break;  // Holy Scripture
        case 19: {                                                 // Breast Plate
            QPainterPath b;
            b.moveTo(3, 4);
            b.lineTo(7, 2.5);
            b.cubicTo(8, 5, 12, 5, 13, 2.5);
            b.lineTo(17, 4);
            b.lineTo(16, 17);
            b.cubicTo(12, 19, 8, 19, 4, 17);
            b.closeSubpath();
            Gradient(p, b, Hex(0xe8ecf4), Hex(0x707888), 0.9);
            Line(p, {10, 6}, {10, 17}, Hex(0x707888), 0.6);
            break;
        }
        case 20: {  // Silver Key
            // Two concentric circles with the odd-even fill rule: the area inside both is left
            // out, which leaves a hole of radius 1.6 in a ring of radius 3.6.
            QPainterPath ring;
            ring.addEllipse(QPointF(5.5, 10), 3.6, 3.6);
            ring.addEllipse(QPointF(5.5, 10), 1.6, 1.6);
            ring.setFillRule(Qt::OddEvenFill);
            Shape(p, ring, Hex(0xdce0ea), kInk, 0.7);
            // The shaft, then two teeth hanging from its underside.
            Poly(p, {{9, 9}, {18.5, 9}, {18.5, 11}, {9, 11}}, Hex(0xdce0ea), kInk, 0.7);
            Poly(p, {{14, 11}, {15.5, 11}, {15.5, 14}, {14, 14}}, Hex(0xdce0ea), kInk, 0.6);
            Poly(p, {{16.8, 11}, {18.3, 11}, {18.3, 13.5}, {16.8, 13.5}}, Hex(0xdce0ea), kInk, 0.6);
            break;
        }
        case 21:  // Endowed Bush
            // Four overlapping leaf clusters, then four berries on top of them, and a trunk below.
            for (auto [x, y] : {std::pair{6.0, 10.0}, {14.0, 10.0}, {10.0, 6.0}, {10.0, 12.0}})
                Ellipse(p, QRectF(x - 4.5, y - 4, 9, 8), Hex(0x2e8a2e), Hex(0x103810), 0.7);
            for (auto [x, y] : {std::pair{7.0, 8.0}, {12.5, 7.0}, {9.5, 12.5}, {14.0, 12.0}})
                Ellipse(p, QRectF(x - 1.1, y - 1.1, 2.2, 2.2), Hex(0xff3060), kInk, 0.4);
            Line(p, {10, 15}, {10, 19}, Hex(0x5a3a1a), 1.4);
            break;
        case 22: {  // Sculptured Bong
            // The glass body is filled half transparent; the stem is stroked twice, dark and then
            // pale, and a white line gives the highlight.
            QPainterPath b;
            b.moveTo(8, 1.5);
            b.lineTo(11, 1.5);
            b.lineTo(11, 10);
            b.cubicTo(16, 11, 16, 19, 9.5, 19);
            b.cubicTo(3, 19, 3, 11, 8, 10);
            b.closeSubpath();
            Shape(p, b, Hex(0x50d0a0, 200), kInk, 0.8);
            Line(p, {12.5, 14}, {17, 9.5}, kInk, 1.6);
            Line(p, {12.5, 14}, {17, 9.5}, Hex(0xb0f0d0), 0.8);
            Line(p, {6.5, 12.5}, {6.2, 16}, Hex(0xffffff, 200), 0.7);
            break;
        }
        case 23: {  // Gold Zippo
            // The case, then the flame rising from its top, shaded from its pale tip to its darker
            // base.
            RoundBox(p, QRectF(5, 8, 10, 11), 1.2, Hex(0xe8b830), kInk, 0.9);
            Line(p, {5, 11}, {15, 11}, Hex(0x8a6010), 0.6);
            QPainterPath fl;
            fl.moveTo(10, 8);
            fl.cubicTo(6, 6, 9, 3, 10.5, 0.8);
            fl.cubicTo(11.5, 3, 14, 6, 10, 8);
            Gradient(p, fl, Hex(0xfff060), Hex(0xff4000), 0.5);
            break;
        }
        case 24:  // Microwave
            // The box, then its dark window and the small knob and light to the right of it.
            RoundBox(p, QRectF(1.5, 5, 17, 11), 1, Hex(0xe0e0e4), kInk, 0.9);
            p.fillRect(QRectF(3, 6.5, 10, 8), Hex(0x203040));
            Ellipse(p, QRectF(14.5, 7, 2.4, 2.4), Hex(0x606060), kInk, 0.4);
            p.fillRect(QRectF(14.5, 11, 2.4, 1), Hex(0x30c030));
            break;
        case 25: {  // Ceramic Bowl
            QPainterPath b;
            // The bowl is a half-round path closed across its top; the rim ellipse is drawn over
            // that top edge, and a line circles the bowl's side.
            b.moveTo(2, 9);
            b.cubicTo(2, 19, 18, 19, 18, 9);
            b.closeSubpath();
            Gradient(p, b, Hex(0xf4f0e8), Hex(0xa0988c), 0.9);
            Ellipse(p, QRectF(2, 7, 16, 4), Hex(0x8a7460), kInk, 0.8);
            Line(p, {4, 13}, {16, 13}, Hex(0x3060c0), 0.8);
            break;
        }
        case 26: {  // Water
            // A drop made of four cubic curves from its tip at (10, 2) round the round bottom,
            // with a small glint drawn on it.
            QPainterPath d;
            d.moveTo(10, 2);
            d.cubicTo(13, 7, 16, 10, 16, 13);
            d.cubicTo(16, 17, 13, 19, 10, 19);
            d.cubicTo(7, 19, 4, 17, 4, 13);
            d.cubicTo(4, 10, 7, 7, 10, 2);
            Gradient(p, d, Hex(0xa0e0ff), Hex(0x1050c0), 0.9);
            Ellipse(p, QRectF(6.5, 11, 2, 3), Hex(0xffffff, 220), kNone, 0);
            break;
        }
        case 27:  // Vegemite Jar
            // The jar body, then the lid over its top and a label band with a stripe across it.
            RoundBox(p, QRectF(4.5, 5, 11, 14), 1.8, Hex(0x2a1408), kInk, 0.9);
            p.fillRect(QRectF(4.5, 2.5, 11, 3), Hex(0xf0d020));
            p.fillRect(QRectF(5, 9, 10, 6), Hex(0xf0d020));
            p.fillRect(QRectF(5, 10.5, 10, 1.2), Hex(0xd02020));
            break;
        case 28:  // Herbi Grinder
            // The lower body is drawn first and the lid over it. Six spokes every 60 degrees run
            // from (10, 7) to an ellipse 5 wide and 3 high, which gives the look of a top seen
            // from an angle.
            Ellipse(p, QRectF(3, 7, 14, 11), Hex(0x58606c), kInk, 0.9);
            Ellipse(p, QRectF(3, 3, 14, 8), Hex(0x98a0b0), kInk, 0.9);
            for (int i = 0; i < 6; ++i) {
                double a = i * M_PI / 3;
                Line(p, {10, 7}, {10 + 5 * std::cos(a), 7 + 3 * std::sin(a)}, Hex(0x404850), 0.5);
            }
            Label(p, QRectF(3, 10, 14, 8), QString::fromUtf8("\u2618"), Hex(0x40d040), 6, false);
            break;
        case 29:  // Shiny Batteries
            // Two batteries, at x 3.5 and 10.5, each with a coloured top band, a terminal above it
            // and a highlight down its side.
            for (double x : {3.5, 10.5}) {
                RoundBox(p, QRectF(x, 5, 6, 13), 1, Hex(0x202020), kInk, 0.8);
                p.fillRect(QRectF(x, 5, 6, 5), Hex(0xe8a020));
                p.fillRect(QRectF(x + 2, 3.5, 2, 1.6), Hex(0xd0d0d0));
                Line(p, {x + 1.2, 7}, {x + 1.2, 16}, Hex(0xffffff, 160), 0.6);
            }
            break;
        case 30: {  // Pipe Tobacco
            // The pipe bowl, then the stem, stroked dark and then brown, and two wisps of smoke
            // above the bowl.
            QPainterPath bowl;
            bowl.moveTo(3, 7);
            bowl.lineTo(9, 7);
            bowl.lineTo(8.5, 15);
            bowl.cubicTo(8, 17, 4, 17, 3.5, 15);
            bowl.closeSubpath();
            Shape(p, bowl, Hex(0x7a4420), kInk, 0.9);
            Line(p, {8, 13}, {18, 8}, kInk, 2.2);
            Line(p, {8, 13}, {18, 8}, Hex(0x3a2010), 1.2);
            for (double x : {4.5, 6.5}) Line(p, {x, 5.5}, {x + 1, 2}, Hex(0xc0c0c0, 180), 0.8);
            break;
        }
        case 31: Cone(p, Hex(0xc07830)); break;  // Bronze Cone
        case 32:                                 // Hud Visor
            // The visor's frame, then a glass strip filled with a gradient whose brush and pen
            // stay inside save and restore.
            RoundBox(p, QRectF(2, 6, 16, 7), 3.5, Hex(0x303038), kInk, 0.9);
            {
                QLinearGradient g(3, 7, 17, 12);
                g.setColorAt(0, Hex(0x40ffc0));
                g.setColorAt(1, Hex(0x1060c0));
                QPainterPath v;
                v.addRoundedRect(QRectF(3.5, 7.5, 13, 4), 2, 2);
                p.save();
                p.setBrush(g);
                p.setPen(Qt::NoPen);
                p.drawPath(v);
                p.restore();
            }
            Line(p, {6, 8.5}, {9, 8.5}, Hex(0xffffff), 0.5);
            break;
        case 33:  // Left Hand Upgrade
            // The left glove, mirrored by Glove, with a plus sign in its top-left 9 by 9 corner.
            Glove(p, Hex(0xc8a070), true);
            Label(p, QRectF(0, 0, 9, 9), "+", Hex(0x60ff60), 9, true);
            break;
        case 34: Card(p, Hex(0xf0dca0), "P", Hex(0x2050c0), true); break;  // Primary Automap Card
        case 35: {                                                         // Flying Cape
            // The cape narrows to a collar at the top and ends at the bottom in a zigzag hem with
            // points at x 1.5, 10 and 18.5.
            QPainterPath c;
            c.moveTo(7, 2.5);
            c.lineTo(13, 2.5);
            c.cubicTo(17, 8, 19, 14, 18.5, 18.5);
            c.lineTo(14, 17);
            c.lineTo(10, 18.5);
            c.lineTo(6, 17);
            c.lineTo(1.5, 18.5);
            c.cubicTo(1, 14, 3, 8, 7, 2.5);
            Gradient(p, c, Hex(0xff4040), Hex(0x800010), 0.9);
            Line(p, {7, 3}, {13, 3}, Hex(0xffd040), 1.2);
            break;
        }
        case 36:  // Iron Leg Armour
            // Two leg guards, at x 3 and 11, each with a knee plate drawn over it.
            for (double x : {3.0, 11.0}) {
                Poly(p, {{x, 2}, {x + 6, 2}, {x + 5.5, 14}, {x + 7, 18}, {x, 18}, {x + 0.5, 14}}, Hex(0x8890a0), kInk,
                     0.8);
                Ellipse(p, QRectF(x + 1, 6, 4, 3.4), Hex(0xb0b8c8), kInk, 0.5);
            }
            break;
        case 37: Module(p, Hex(0x2a5a8a), "B2"); break;  // Level 2 Beam Upgrade
        case 38: Bracer(p, Hex(0x9098a8), 0); break;     // Forearm Armour
        case 39:                                         // Soul Extraction Device
            // The device body, a nozzle to its right, a round window on the body and two short
            // lines from the nozzle's tip.
            RoundBox(p, QRectF(2, 8, 10, 9), 1.5, Hex(0x505a68), kInk, 0.9);
            Poly(p, {{12, 10}, {18, 6}, {18.5, 9}, {12, 14}}, Hex(0x8090a0), kInk, 0.7);
            Ellipse(p, QRectF(4, 10, 5, 5), Hex(0x80e0ff), kInk, 0.6);
            Line(p, {18, 5}, {17, 1.5}, Hex(0xa0f0ff), 1.0);
            Line(p, {19, 8}, {19.6, 4}, Hex(0xa0f0ff), 0.8);
            break;
        case 40: {  // High Intensity Discharge
            // Eight rays at 45 degrees from radius 6.5 to 9 around (10, 8), then the bulb of
            // radius 5 over their inner ends and its base under it.
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                Line(p, {10 + 6.5 * std::cos(a), 8 + 6.5 * std::sin(a)}, {10 + 9 * std::cos(a), 8 + 9 * std::sin(a)},
                     Hex(0xffffff), 0.8);
            }
            QRadialGradient g(QPointF(10, 8), 6);
            g.setColorAt(0, Hex(0xffffff));
            g.setColorAt(1, Hex(0xa0d0ff));
            QPainterPath b;
            b.addEllipse(QPointF(10, 8), 5, 5);
            p.save();
            p.setBrush(g);
            p.setPen(QPen(kInk, 0.7));
            p.drawPath(b);
            p.restore();
            p.fillRect(QRectF(8, 13, 4, 4), Hex(0x808890));
            break;
        }
        case 41: Card(p, Hex(0x8890a0), "D", Hex(0x40c0ff)); break;  // Droid Autotrack Card
        // Map-grid cards carrying a symbol in place of a letter, drawn with the same body colour
        // as the other map cards.
        case 42: Card(p, Hex(0xf0dca0), QString::fromUtf8("\u25b2"), Hex(0x2050c0), true); break;
        case 43: Card(p, Hex(0xf0dca0), QString::fromUtf8("\u25bc"), Hex(0x2050c0), true); break;
        case 44:  // Oxygen Chewing Gum
            RoundBox(p, QRectF(2.5, 6, 15, 9), 1.2, Hex(0x60c0f0), kInk, 0.9);
            p.fillRect(QRectF(2.5, 8.5, 15, 4), Hex(0xffffff));
            // A kNone halo draws the text with no halo, since it sits on the light stripe and not
            // on a dark ground.
            Label(p, QRectF(2.5, 7, 15, 7), QString::fromUtf8("O\u2082"), Hex(0x1040a0), 6.5, true, kNone);
            break;
        // Map-grid cards with one-letter labels; the two-letter ones at 58 to 61 pass 6.5 px so
        // both letters fit the card's 16-unit label box.
        case 45: Card(p, Hex(0xf0dca0), "N", Hex(0xa02020), true); break;
        case 46: Card(p, Hex(0xf0dca0), "E", Hex(0xa02020), true); break;
        case 47: Card(p, Hex(0xf0dca0), "S", Hex(0xa02020), true); break;
        case 48: Card(p, Hex(0xf0dca0), "W", Hex(0xa02020), true); break;
        case 49: {  // Paper Tiger
            // A square face with ear points at the top and a pointed chin, three stripes on the
            // brow, eyes and a nose.
            Poly(p, {{3, 6}, {6, 2}, {8, 5}, {12, 5}, {14, 2}, {17, 6}, {17, 13}, {10, 18.5}, {3, 13}}, Hex(0xff9a30),
                 kInk, 0.9);
            for (double x : {6.0, 10.0, 14.0}) Line(p, {x, 5}, {x, 8}, kInk, 0.9);
            Ellipse(p, QRectF(5.5, 8.5, 2.2, 2), kInk, kNone, 0);
            Ellipse(p, QRectF(12.3, 8.5, 2.2, 2), kInk, kNone, 0);
            Poly(p, {{8.8, 12}, {11.2, 12}, {10, 13.5}}, Hex(0xff6080), kInk, 0.4);
            Line(p, {3, 10}, {17, 16}, Hex(0xffffff, 120), 0.4);  // the folds of the paper
            break;
        }
        case 50:  // Bamboo Monkey
            Ellipse(p, QRectF(1.5, 5, 5, 5), Hex(0xc89860), kInk, 0.7);
            Ellipse(p, QRectF(13.5, 5, 5, 5), Hex(0xc89860), kInk, 0.7);
            // Two ears are drawn first, then the head over them, then the face, so the head covers
            // the ears' inner halves; two lines below stand for the bamboo.
            Ellipse(p, QRectF(4, 3, 12, 12), Hex(0x8a6030), kInk, 0.9);
            Ellipse(p, QRectF(6, 7, 8, 7), Hex(0xe0c090), kInk, 0.6);
            Ellipse(p, QRectF(7.2, 7.8, 1.6, 1.6), kInk, kNone, 0);
            Ellipse(p, QRectF(11.2, 7.8, 1.6, 1.6), kInk, kNone, 0);
            for (double y : {16.0, 18.0}) Line(p, {4, y}, {16, y}, Hex(0x90a040), 1.0);
            break;
        case 51:  // Porcellan Ox
            // Horns first, then the head, then the snout over its lower part with two nostrils;
            // eyes and two brow lines finish it.
            Poly(p, {{4, 5}, {1, 2}, {5, 3}}, Hex(0xf4f4f8), kInk, 0.6);
            Poly(p, {{16, 5}, {19, 2}, {15, 3}}, Hex(0xf4f4f8), kInk, 0.6);
            Ellipse(p, QRectF(3.5, 3, 13, 13), Hex(0xf4f4f8), kInk, 0.9);
            Ellipse(p, QRectF(6, 11, 8, 6.5), Hex(0xdce4f4), kInk, 0.7);
            Ellipse(p, QRectF(7.5, 13, 1.4, 1.4), kInk, kNone, 0);
            Ellipse(p, QRectF(11.1, 13, 1.4, 1.4), kInk, kNone, 0);
            Ellipse(p, QRectF(6.5, 7, 1.6, 1.6), kInk, kNone, 0);
            Ellipse(p, QRectF(11.9, 7, 1.6, 1.6), kInk, kNone, 0);
            Line(p, {5, 5.5}, {8, 4.5}, Hex(0x2050c0), 0.7);
            Line(p, {12, 4.5}, {15, 5.5}, Hex(0x2050c0), 0.7);
            break;
        case 52:  // China Dragon
            // The body is one nine-point outline, with a spike, an eye and two whiskers added over
            // it.
            Poly(p, {{2, 12}, {6, 5}, {12, 4}, {18, 7}, {15, 9}, {18, 12}, {12, 11}, {8, 15}, {4, 17}}, Hex(0xe02020),
                 kInk, 0.9);
            Poly(p, {{6, 5}, {5, 1.5}, {8, 4.5}}, Hex(0xffd040), kInk, 0.5);
            Ellipse(p, QRectF(11, 5.5, 2, 2), Hex(0xffd040), kInk, 0.4);
            Line(p, {17, 8}, {19.5, 5}, Hex(0xffd040), 0.6);
            Line(p, {4, 13}, {8, 10}, Hex(0xffd040), 0.6);
            break;
        case 53:  // Autokill Card
            // A blank dark card carries the skull, drawn after it.
            Card(p, Hex(0x282830), "", kInk);
            Skull(p, {10, 11}, 0.75, Hex(0xf0f0e0));
            break;
        case 54:  // Tiger Testicles
            // Two orange balls, at x 6 and 14, each with two short stripes.
            for (double x : {6.0, 14.0}) {
                Ellipse(p, QRectF(x - 4, 7, 8, 9), Hex(0xff9a30), kInk, 0.8);
                Line(p, {x - 2, 9}, {x - 1, 11}, kInk, 0.8);
                Line(p, {x + 1.5, 12}, {x + 2.5, 14}, kInk, 0.8);
            }
            break;
        case 55:  // Monkeys Nuts (peanuts)
            // Each nut is two overlapping ellipses in its own turned frame. Winding fill and
            // simplified() merge them into one outline, so the stroke runs round the whole nut and
            // not across the overlap.
            for (auto [x, y, a] : {std::tuple{6.0, 8.0, 30.0}, {13.0, 12.0, -20.0}}) {
                p.save();
                p.translate(x, y);
                p.rotate(a);
                QPainterPath nut;
                nut.addEllipse(QRectF(-4.5, -2.6, 5, 5.2));
                nut.addEllipse(QRectF(-0.5, -2.4, 5, 4.8));
                nut.setFillRule(Qt::WindingFill);
                Shape(p, nut.simplified(), Hex(0xd8b078), kInk, 0.7);
                p.restore();
            }
            break;
        case 56: {  // Ox Tongue
            // The tongue's straight top is its root; two curves meet at its round tip at y 18.5,
            // and a line runs down its middle.
            QPainterPath t;
            t.moveTo(4, 3);
            t.lineTo(16, 3);
            t.cubicTo(17, 12, 14, 18.5, 10, 18.5);
            t.cubicTo(6, 18.5, 3, 12, 4, 3);
            Gradient(p, t, Hex(0xffa0b0), Hex(0xc04060), 0.9);
            Line(p, {10, 6}, {10, 14}, Hex(0xa03050), 0.7);
            break;
        }
        case 57:  // Dragon Claw
            // Three claws at x 4, 9 and 14, drawn before the green base, which covers their roots.
            for (double x : {4.0, 9.0, 14.0})
                Poly(p, {{x, 14}, {x + 1, 5}, {x + 3.5, 1.5}, {x + 2.5, 6}, {x + 3, 14}}, Hex(0xf0e8d0), kInk, 0.7);
            RoundBox(p, QRectF(2.5, 13, 15, 6), 2, Hex(0x308040), kInk, 0.8);
            break;
        case 58: Card(p, Hex(0xf0dca0), "NE", Hex(0xa02020), true, 6.5); break;
        case 59: Card(p, Hex(0xf0dca0), "SE", Hex(0xa02020), true, 6.5); break;
        case 60: Card(p, Hex(0xf0dca0), "SW", Hex(0xa02020), true, 6.5); break;
        case 61: Card(p, Hex(0xf0dca0), "NW", Hex(0xa02020), true, 6.5); break;
        case 62: Card(p, Hex(0x8890a0), "B", Hex(0x40ff60)); break;  // Biot Autotrack Card
        case 63:                                                     // Scribe Card
            // A pale blank card with a feather drawn across it.
            Card(p, Hex(0xf4f0e8), "", kInk);
            Feather(p, Hex(0x4060c0));
            break;
        case 64:  // Quartz Scooper
            // The handle is stroked dark and then brown; the scoop's head is drawn over its upper
            // end, with a dark hollow in it.
            Line(p, {2, 18}, {10, 10}, kInk, 2.6);
            Line(p, {2, 18}, {10, 10}, Hex(0x8a6030), 1.6);
            Poly(p, {{9, 8}, {17, 2}, {19, 9}, {12, 13}}, Hex(0xa0a8b0), kInk, 0.8);
            Poly(p, {{13, 5.5}, {16, 4}, {17, 7.5}, {14, 9}}, Hex(0x181818), Hex(0x808080), 0.5);
            break;
        case 65:  // Quartz Collar
            // The collar is drawn as two outlines, wide dark and then narrower grey, with no fill;
            // a stone hangs below it.
            Ellipse(p, QRectF(2, 4, 16, 12), kNone, kInk, 3.0);
            Ellipse(p, QRectF(2, 4, 16, 12), kNone, Hex(0xc0c0c8), 1.8);
            Poly(p, {{10, 13}, {13, 16}, {10, 19.5}, {7, 16}}, Hex(0x101010), Hex(0xa0a0a0), 0.7);
            break;
        case 66:  // Jeweled Chastity Belt
            Poly(p, {{2, 5}, {18, 5}, {18, 8}, {13, 9}, {10, 17}, {7, 9}, {2, 8}}, Hex(0xc8c8d0), kInk, 0.9);
            // The initializer list takes its type from the first entry, std::pair of double and
            // unsigned, so the later hex values are read as unsigned too; three gems along the
            // band.
            for (auto [x, c] : {std::pair{5.0, 0xe02030u}, {10.0, 0x2080ff}, {15.0, 0x20c040}})
                Ellipse(p, QRectF(x - 1.3, 5.5, 2.6, 2.6), Hex(c), kInk, 0.4);
            Ellipse(p, QRectF(8.8, 11, 2.4, 2.4), Hex(0xffe040), kInk, 0.4);
            break;
        case 67:  // Radiation Gloves
            // A right glove with a dark disc on its palm, and three triangles turned 120 degrees
            // apart around (10, 11.5) on that disc.
            Glove(p, Hex(0xf0d020), false);
            Ellipse(p, QRectF(7.5, 9, 5, 5), Hex(0x202020), kNone, 0);
            for (int i = 0; i < 3; ++i) {
                p.save();
                p.translate(10, 11.5);
                p.rotate(i * 120);
                Poly(p, {{0, 0}, {-1.2, -2.2}, {1.2, -2.2}}, Hex(0xf0d020), kNone, 0);
                p.restore();
            }
            break;
        case 68:  // Dirt Vaporiser
            // The body, a grip below it, a nozzle to its right and four dots drifting from the
            // nozzle.
            RoundBox(p, QRectF(3, 6, 9, 6), 1.5, Hex(0xd04040), kInk, 0.9);
            Poly(p, {{5, 12}, {8, 12}, {7, 18}, {4, 18}}, Hex(0x404040), kInk, 0.7);
            Line(p, {12, 8}, {15, 8}, kInk, 1.4);
            for (auto [x, y] : {std::pair{17.0, 5.0}, {18.5, 8.0}, {17.0, 11.0}, {19.0, 3.0}})
                Ellipse(p, QRectF(x - 0.8, y - 0.8, 1.6, 1.6), Hex(0xe0f0ff), kNone, 0);
            break;
        case 69:  // Hammer Of Harmony
            // The handle is stroked dark and then brown; the head is drawn in a frame moved to
            // (12.5, 6) and turned 30 degrees, with a symbol on it.
            Line(p, {5, 18.5}, {12, 7}, kInk, 2.8);
            Line(p, {5, 18.5}, {12, 7}, Hex(0x9a6a3a), 1.8);
            p.save();
            p.translate(12.5, 6);
            p.rotate(30);
            RoundBox(p, QRectF(-6, -3, 12, 6), 1, Hex(0xc0c8e0), kInk, 0.9);
            Label(p, QRectF(-6, -3, 12, 6), QString::fromUtf8("\u266a"), Hex(0x3050c0), 5.5, true, kNone);
            p.restore();
            break;
        case 70: {  // Levitation Of Lightness
            // A pale feather with two small upward arrows, at x 14 and 17, to its right.
            Feather(p, Hex(0xe0e8ff));
            for (double x : {14.0, 17.0}) {
                Line(p, {x, 18}, {x, 12}, Hex(0x60c0ff), 0.9);
                Poly(p, {{x, 10.5}, {x + 1.6, 13}, {x - 1.6, 13}}, Hex(0x60c0ff), kNone, 0);
            }
            break;
        }
        // Morvo's body parts, each with the violet glow of his magic.
        case 71: {  // Morvos Liver
            // Every body part from here to 79 starts with the same glow, so the glow lies under
            // the part.
            Aura(p, Hex(0xb060ff));
            QPainterPath l;
            l.moveTo(2, 9);
            l.cubicTo(4, 3, 16, 3, 18, 7);
            l.cubicTo(17, 12, 12, 17, 8, 16);
            l.cubicTo(4, 15, 2, 12, 2, 9);
            Gradient(p, l, Hex(0xa03030), Hex(0x501010));
            break;
        }
        case 72:  // Morvos Heart
            Aura(p, Hex(0xb060ff));
            Heart(p, {10, 10}, 1.0, Hex(0xc01830));
            Line(p, {9, 3}, {9, 0.5}, Hex(0x8a2030), 1.4);
            break;
        case 73: {  // Morvos Brain
            Aura(p, Hex(0xb060ff));
            Ellipse(p, QRectF(2, 4, 16, 12), Hex(0xf0a0b0), kInk, 0.9);
            // The folds are open strokes with no brush: a middle line and three wavy curves, each
            // begun with its own moveTo.
            QPainterPath f;
            f.moveTo(10, 4);
            f.lineTo(10, 16);
            f.moveTo(4, 8);
            f.cubicTo(6, 6, 7, 10, 9, 8);
            f.moveTo(11, 11);
            f.cubicTo(13, 9, 14, 13, 16, 11);
            f.moveTo(4, 12);
            f.cubicTo(6, 14, 7, 11, 9, 13);
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Hex(0xa05068), 0.7));
            p.drawPath(f);
            p.restore();
            break;
        }
        case 74:  // Morvos Spinal Cord
            Aura(p, Hex(0xb060ff));
            // Six vertebrae, 3 units apart from y 1.5 to 16.5, whose x steps between 7 and 7.6 so
            // the column zigzags slightly.
            for (int i = 0; i < 6; ++i)
                RoundBox(p, QRectF(7 + (i % 2) * 0.6, 1.5 + i * 3, 6, 2.5), 1, Hex(0xf0e8d0), kInk, 0.6);
            break;
        case 75: {  // Morvos Intestines
            Aura(p, Hex(0xb060ff));
            // One open curve stroked twice with round caps, first wide and dark and then narrower
            // and pink, to draw a tube with dark edges.
            QPainterPath g;
            g.moveTo(3, 5);
            g.cubicTo(17, 3, 17, 9, 4, 9);
            g.cubicTo(-1, 10, 18, 11, 16, 14);
            g.cubicTo(14, 17, 5, 15, 5, 18);
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 3.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(g);
            p.setPen(QPen(Hex(0xf09aa0), 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(g);
            p.restore();
            break;
        }
        case 76:  // Morvos Lungs
            Aura(p, Hex(0xb060ff));
            // The windpipe is drawn first and the two lungs over its lower end.
            Line(p, {10, 1.5}, {10, 8}, Hex(0xe0d0d0), 1.6);
            Ellipse(p, QRectF(2.5, 5, 7, 13), Hex(0xe07888), kInk, 0.8);
            Ellipse(p, QRectF(10.5, 5, 7, 13), Hex(0xe07888), kInk, 0.8);
            break;
        case 77:  // Morvos Nervous System
            Aura(p, Hex(0xb060ff));
            // A spine line with three pairs of branches at y 5, 9 and 13, each branch running 3
            // units down as it goes out; a small brain sits at the top.
            Line(p, {10, 2}, {10, 18}, Hex(0xffe060), 1.2);
            for (double y : {5.0, 9.0, 13.0}) {
                Line(p, {10, y}, {3, y + 3}, Hex(0xffe060), 0.7);
                Line(p, {10, y}, {17, y + 3}, Hex(0xffe060), 0.7);
            }
            Ellipse(p, QRectF(7.5, 0.5, 5, 4), Hex(0xf0a0b0), kInk, 0.6);
            break;
        case 78: {  // Morvos Soul
            Aura(p, Hex(0xb060ff));
            // A flame-shaped wisp from three cubic curves, with a dot for an eye.
            QPainterPath s;
            s.moveTo(10, 2);
            s.cubicTo(17, 6, 16, 14, 10, 18);
            s.cubicTo(6, 14, 13, 11, 8, 7);
            s.cubicTo(6, 5, 8, 3, 10, 2);
            Gradient(p, s, Hex(0xffffff), Hex(0x60a0ff), 0.6);
            Ellipse(p, QRectF(9.5, 8, 1.5, 1.5), kInk, kNone, 0);
            break;
        }
        case 79: {  // Morvos Tongue
            Aura(p, Hex(0xb060ff));
            // The tongue's two lobes meet at a notch that comes down to a point at (10, 18).
            QPainterPath t;
            t.moveTo(3, 5);
            t.lineTo(17, 5);
            t.cubicTo(18, 12, 14, 16, 11.5, 13);
            t.lineTo(10, 18);
            t.lineTo(8.5, 13);
            t.cubicTo(6, 16, 2, 12, 3, 5);
            Gradient(p, t, Hex(0xd070d0), Hex(0x702070), 0.9);
            break;
        }
        case 80:  // Real You Alert Belt
            // The strap, the buckle over it, a red lamp on the buckle and three lines radiating
            // from its top.
            RoundBox(p, QRectF(1, 8, 18, 5), 1, Hex(0x5a3a1c), kInk, 0.8);
            RoundBox(p, QRectF(7, 6, 6, 9), 1, Hex(0xc0c0c8), kInk, 0.8);
            Ellipse(p, QRectF(8.4, 8.4, 3.2, 3.2), Hex(0xff2020), Hex(0xffa0a0), 0.5);
            Line(p, {10, 5}, {10, 2}, Hex(0xff4040), 0.8);
            Line(p, {13, 5.5}, {15, 3}, Hex(0xff4040), 0.8);
            Line(p, {7, 5.5}, {5, 3}, Hex(0xff4040), 0.8);
            break;
        case 81: Star(p, {10, 10.5}, 8.5, 5, Hex(0xffd030)); break;  // Star Of Agility
        case 82:                                                     // Cross Of Agility
            // A twelve-point outline of a cross, with a stone over the centre where the arms meet.
            Poly(p,
                 {{8, 2},
                  {12, 2},
                  {12, 7},
                  {17, 7},
                  {17, 11},
                  {12, 11},
                  {12, 18.5},
                  {8, 18.5},
                  {8, 11},
                  {3, 11},
                  {3, 7},
                  {8, 7}},
                 Hex(0xffd030), kInk, 0.8);
            Ellipse(p, QRectF(8.6, 7.6, 2.8, 2.8), Hex(0x30c0ff), kInk, 0.4);
            break;
        case 83: {  // Crescent Of Agility
            // The disc minus an offset circle leaves a crescent; subtracted() builds it as one
            // path, so Shape outlines only the crescent's edge.
            QPainterPath c;
            c.addEllipse(QRectF(2, 2, 16, 16));
            QPainterPath cut;
            cut.addEllipse(QRectF(6.5, 0.5, 14, 14));
            Shape(p, c.subtracted(cut), Hex(0xffd030), kInk, 0.8);
            break;
        }
        case 84:  // Robotic Arm
            // Both arm sections are stroked dark first and then in grey, so the grey of the first
            // section is not covered by the second section's dark edge. A joint sits at the elbow
            // and two fingers at the end.
            Line(p, {3, 18}, {7, 9}, kInk, 3.6);
            Line(p, {7, 9}, {14, 6}, kInk, 3.2);
            Line(p, {3, 18}, {7, 9}, Hex(0xa0a8b8), 2.4);
            Line(p, {7, 9}, {14, 6}, Hex(0xa0a8b8), 2.0);
            Ellipse(p, QRectF(5.2, 7.2, 3.6, 3.6), Hex(0xe0c040), kInk, 0.6);
            Line(p, {14, 6}, {18, 3}, Hex(0x606878), 1.2);
            Line(p, {14, 6}, {18.5, 8}, Hex(0x606878), 1.2);
            break;
        case 85:  // Mechanical Hand
            // A grey right glove with two joint lines across it and a red light on its palm.
            Glove(p, Hex(0x98a0b0), false);
            for (double y : {7.0, 11.0}) Line(p, {6, y}, {15, y}, Hex(0x505868), 0.5);
            Ellipse(p, QRectF(8.5, 12.5, 3, 3), Hex(0xff4020), kInk, 0.4);
            break;
        case 86:  // Ignition Key
            // The key's head with a round light on it, and a blade with notches cut along its
            // lower edge.
            RoundBox(p, QRectF(2, 6, 7, 8), 2.5, Hex(0x202020), Hex(0x808080), 0.7);
            Ellipse(p, QRectF(3.5, 8.5, 2.5, 3), Hex(0xe03020), kNone, 0);
            Poly(p, {{9, 9}, {18, 9}, {18, 11}, {16, 11}, {15.5, 12.3}, {14.5, 11}, {12.5, 12.3}, {11.5, 11}, {9, 11}},
                 Hex(0xd8dce4), kInk, 0.6);
            break;
        case 87:  // Unlocking Device
            // The device's body, its screen, three buttons below the screen and a cable leading
            // out to the right.
            RoundBox(p, QRectF(2, 5, 10, 11), 1.5, Hex(0x303848), kInk, 0.9);
            p.fillRect(QRectF(3.5, 6.5, 7, 4), Hex(0x40ff80));
            for (int i = 0; i < 3; ++i) p.fillRect(QRectF(3.5 + i * 2.5, 12, 1.8, 1.8), Hex(0xc0c0c0));
            Line(p, {12, 10}, {18, 10}, Hex(0xc0c8d0), 1.2);
            Line(p, {18, 10}, {18, 12}, Hex(0xc0c8d0), 1.0);
            break;
        case 88: {  // Underpants
            // The pants outline is closed between the two leg openings; the waistband is drawn
            // over its top and three small hearts are scattered over it.
            QPainterPath u;
            u.moveTo(2, 4);
            u.lineTo(18, 4);
            u.lineTo(17, 12);
            u.cubicTo(14, 12.5, 12, 14, 11, 17);
            u.lineTo(9, 17);
            u.cubicTo(8, 14, 6, 12.5, 3, 12);
            u.closeSubpath();
            Shape(p, u, Hex(0xf4f4f4), kInk, 0.9);
            p.fillRect(QRectF(2.2, 4.5, 15.6, 1.6), Hex(0x3060d0));
            for (auto [x, y] : {std::pair{6.0, 8.5}, {13.0, 9.0}, {10.0, 12.0}}) Heart(p, {x, y}, 0.22, Hex(0xe02040));
            break;
        }
        case 89:  // Armoured Leathers
            // A ten-point jacket with shoulders and sleeves, three bands across it and a seam down
            // the middle.
            Poly(p, {{6, 2.5}, {14, 2.5}, {18, 6}, {17, 10}, {15, 9}, {15, 18}, {5, 18}, {5, 9}, {3, 10}, {2, 6}},
                 Hex(0x6a4020), kInk, 0.9);
            for (double y : {7.0, 10.5, 14.0}) Line(p, {6, y}, {14, y}, Hex(0xa0a0a8), 1.0);
            Line(p, {10, 3}, {10, 18}, Hex(0x3a2010), 0.6);
            break;
        case 90:  // Cricket Pads
            // Two pads, at x 2.5 and 11. Ribs start 1.6 in and repeat every 1.6 while below x + 6,
            // which gives three ribs per pad; two straps go across each.
            for (double x : {2.5, 11.0}) {
                RoundBox(p, QRectF(x, 2, 6.5, 16.5), 2.5, Hex(0xf8f8f4), kInk, 0.8);
                for (double xx = x + 1.6; xx < x + 6; xx += 1.6) Line(p, {xx, 3}, {xx, 17.5}, Hex(0xc8c8c0), 0.5);
                p.fillRect(QRectF(x, 6, 6.5, 1), Hex(0x40a040));
                p.fillRect(QRectF(x, 12, 6.5, 1), Hex(0x40a040));
            }
            break;
        case 91:  // Morphine Syringe
            // The syringe is drawn in a frame turned 40 degrees about the cell centre: the barrel
            // with its liquid, the needle to the right and the plunger to the left.
            p.save();
            p.translate(10, 10);
            p.rotate(-40);
            RoundBox(p, QRectF(-6, -2.2, 10, 4.4), 0.6, Hex(0xe8f4ff, 210), kInk, 0.7);
            p.fillRect(QRectF(-5.5, -1.6, 6, 3.2), Hex(0x60c0ff));
            Line(p, {4, 0}, {9.5, 0}, Hex(0xc0c0c0), 0.6);
            Line(p, {-6, 0}, {-9, 0}, kInk, 1.0);
            Line(p, {-9, -2.5}, {-9, 2.5}, kInk, 1.0);
            p.restore();
            break;
        case 92: Pendant(p, Hex(0x40e070)); break;  // Pendant of Agility
        case 93:                                    // Icon of Agility
            // A gold frame, a dark panel inside it and a figure of a disc over a triangle.
            RoundBox(p, QRectF(3.5, 2, 13, 16), 0.8, Hex(0xd8a830), kInk, 0.9);
            p.fillRect(QRectF(5.5, 4, 9, 12), Hex(0x2a3a8a));
            Ellipse(p, QRectF(7.5, 5, 5, 5), Hex(0xffe080), kNone, 0);
            Poly(p, {{7, 16}, {10, 9}, {13, 16}}, Hex(0xc02020), kNone, 0);
            break;
        case 94: Vial(p, Hex(0xb00018)); break;  // Blood of Sethric
        case 95: {                               // Gay Dogs Leash
            // One open curve stroked with round caps, dark and then coloured; a loop handle at its
            // top end and a clip at its bottom end.
            QPainterPath l;
            l.moveTo(3, 17);
            l.cubicTo(8, 3, 12, 20, 16, 5);
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(l);
            p.setPen(QPen(Hex(0xff70c0), 1.4, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(l);
            p.restore();
            Ellipse(p, QRectF(14, 1.5, 5, 5), kNone, Hex(0xff70c0), 1.3);
            Ellipse(p, QRectF(1.5, 16, 3, 3), Hex(0xc0c0c0), kInk, 0.5);
            break;
        }
        case 96:  // Dog Collar
            // The collar is drawn as two outlines with no fill. Eight studs sit at 45 degrees on
            // an ellipse 8 wide and 7 high around (10, 10), and a tag hangs at the bottom.
            Ellipse(p, QRectF(2, 3, 16, 14), kNone, kInk, 3.8);
            Ellipse(p, QRectF(2, 3, 16, 14), kNone, Hex(0xb02020), 2.6);
            for (int i = 0; i < 8; ++i) {
                double a = i * M_PI / 4;
                Ellipse(p, QRectF(10 + 8 * std::cos(a) - 0.8, 10 + 7 * std::sin(a) - 0.8, 1.6, 1.6), Hex(0xe0e0e8),
                        kNone, 0);
            }
            Ellipse(p, QRectF(8.5, 15.5, 3, 3.5), Hex(0xffd040), kInk, 0.5);
            break;
        case 97:  // Leather Strip
            // A strap in a frame turned 35 degrees about the centre, with holes at x -7, -4, -1, 2
            // and 5 along it.
            p.save();
            p.translate(10, 10);
            p.rotate(-35);
            RoundBox(p, QRectF(-9, -2, 18, 4), 1, Hex(0x8a5428), kInk, 0.8);
            for (double x = -7; x < 8; x += 3) Ellipse(p, QRectF(x - 0.5, -0.5, 1, 1), Hex(0x2a1408), kNone, 0);
            p.restore();
            break;
        case 98: {  // Lump of Steel
            // An irregular six-sided lump, shaded and given a single highlight line.
            QPainterPath l;
            l.moveTo(3, 12);
            l.lineTo(6, 5);
            l.lineTo(13, 4);
            l.lineTo(17, 9);
            l.lineTo(16, 16);
            l.lineTo(8, 17);
            l.closeSubpath();
            Gradient(p, l, Hex(0xe0e4ec), Hex(0x505460), 0.9);
            Line(p, {6, 5}, {9, 11}, Hex(0xffffff, 180), 0.6);
            break;
        }
        case 99: {  // Hacker Cable
            // The cable is stroked dark and then blue; a plug is drawn at each end, over the
            // cable's ends.
            QPainterPath c;
            c.moveTo(4, 15);
            c.cubicTo(1, 5, 12, 18, 15, 6);
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(kInk, 2.4));
            p.drawPath(c);
            p.setPen(QPen(Hex(0x3060e0), 1.3));
            p.drawPath(c);
            p.restore();
            RoundBox(p, QRectF(13, 2, 5, 5), 0.5, Hex(0xc0c0c8), kInk, 0.6);
            RoundBox(p, QRectF(2, 14, 5, 5), 0.5, Hex(0xc0c0c8), kInk, 0.6);
            break;
        }
        case 100: Book(p, Hex(0x8a5a2a), Hex(0xd8b060), 2); break;  // Journal
        case 101:                                                   // Surgical Instruments
            // A blade with its pointed tip and two thinner tools beside it, all rising from a dark
            // case at the lower left.
            Line(p, {3, 18}, {12, 3}, Hex(0xd8dce4), 1.4);
            Poly(p, {{12, 3}, {14, 2}, {12.6, 6}}, Hex(0xf0f4ff), kInk, 0.4);
            Line(p, {9, 18}, {16, 3}, Hex(0xa8acb8), 1.0);
            Line(p, {12, 18}, {16, 3}, Hex(0xa8acb8), 1.0);
            p.fillRect(QRectF(2, 15, 4, 4), Hex(0x303040));
            break;
        case 102:  // Serated Claws
            // Three blades at x 4, 9 and 14. Teeth along each blade's right edge start at y 8 and
            // repeat every 2.4 while below 17, which gives four teeth per blade.
            for (double x : {4.0, 9.0, 14.0}) {
                Poly(p, {{x, 18}, {x, 6}, {x + 1.5, 2}, {x + 3, 6}, {x + 3, 18}}, Hex(0xd0d4e0), kInk, 0.6);
                for (double y = 8; y < 17; y += 2.4)
                    Poly(p, {{x + 3, y}, {x + 4, y + 1}, {x + 3, y + 2}}, Hex(0xd0d4e0), kInk, 0.3);
            }
            break;
        case 103:  // Belt of Agility
            // A belt with a buckle drawn as an outline only, so the strap shows through its
            // middle, and a prong down its centre.
            RoundBox(p, QRectF(1, 8, 18, 5), 1, Hex(0x3a2a60), kInk, 0.8);
            RoundBox(p, QRectF(6.5, 6, 7, 9), 1, kNone, Hex(0xffd030), 1.6);
            Line(p, {10, 7}, {10, 14}, Hex(0xffd030), 1.2);
            break;
        case 104:  // Earring of Agility
            // A ring drawn as an outline, a short link below it and a diamond-shaped stone hanging
            // from the link.
            Ellipse(p, QRectF(6, 2, 8, 8), kNone, Hex(0xffd030), 1.4);
            Line(p, {10, 10}, {10, 12}, Hex(0xffd030), 1.0);
            Poly(p, {{10, 11.5}, {13, 15}, {10, 19}, {7, 15}}, Hex(0x40e0ff), kInk, 0.6);
            break;
        case 105:  // Scribe Enhancer
            // A feather with a four-point star at its lower right.
            Feather(p, Hex(0xc040c0));
            Star(p, {15, 14}, 3.6, 4, Hex(0xfff080));
            break;
        case 106: {  // Ivory Tusk
            // A curved tusk between two curves from a wide base to its tip at (18, 3), shaded from
            // ivory to a darker shade.
            QPainterPath t;
            t.moveTo(3, 18);
            t.cubicTo(3, 8, 10, 3, 18, 3);
            t.cubicTo(12, 6, 8, 11, 8, 18);
            t.closeSubpath();
            Gradient(p, t, Hex(0xfffff0), Hex(0xc8b890), 0.9);
            break;
        }
        case 107:  // Ivory Fangs
            // Two fangs, at x 4 and 12, each running from its flat top down to a point.
            for (double x : {4.0, 12.0}) {
                QPainterPath f;
                f.moveTo(x, 3);
                f.lineTo(x + 5, 3);
                f.cubicTo(x + 5, 10, x + 3, 15, x + 1.5, 18);
                f.cubicTo(x, 12, x, 8, x, 3);
                Gradient(p, f, Hex(0xfffff0), Hex(0xc8b890), 0.8);
            }
            break;
        case 108:
        case 109:
        case 110:
        // The numbered cards are split by 112, the scooper, so two offsets keep their numbers in a
        // row: items 108 to 111 show 1 to 4 (n - 107), and 113 to 116 show 5 to 8 (n - 108).
        case 111: Card(p, Hex(0x60d8f0), QString::number(n - 107), Hex(0x103070), true); break;
        case 112:  // Crystal Scooper
            Line(p, {2, 18}, {10, 10}, kInk, 2.6);
            Line(p, {2, 18}, {10, 10}, Hex(0x8a6030), 1.6);
            Poly(p, {{9, 8}, {17, 2}, {19, 9}, {12, 13}}, Hex(0xa0a8b0), kInk, 0.8);
            // Drawn like the Quartz Scooper but with a crystal-coloured hollow in its head.
            Poly(p, {{13.5, 3.5}, {15.5, 3}, {17.2, 7.5}, {14, 9}}, Hex(0x80f0ff), kInk, 0.5);
            break;
        case 113:
        case 114:
        case 115:
        case 116: Card(p, Hex(0x60d8f0), QString::number(n - 108), Hex(0x103070), true); break;
        case 117:  // Crystal Access Card
            // A blank card carrying a pale key shape: a ring, a shaft and one tooth.
            Card(p, Hex(0x40b8e0), "", kInk);
            Ellipse(p, QRectF(4, 8.5, 5, 5), kNone, Hex(0xffffff), 1.2);
            Line(p, {9, 11}, {16, 11}, Hex(0xffffff), 1.2);
            Line(p, {14.5, 11}, {14.5, 13.5}, Hex(0xffffff), 1.0);
            break;
        case 118:  // Sighting Mechanism
            // The scope's body and its lens, with a crosshair over the body.
            RoundBox(p, QRectF(1.5, 7, 17, 6), 1.5, Hex(0x303038), kInk, 0.9);
            Ellipse(p, QRectF(14, 6, 5, 8), Hex(0x60a0ff), kInk, 0.7);
            Crosshair(p, {7, 10}, 2.0, Hex(0xff4040));
            break;
        case 119:  // Aiming Mechanism
            // Four alternating discs drawn largest first, each covering the middle of the one
            // before, which makes a target.
            Ellipse(p, QRectF(2, 2, 16, 16), Hex(0xffffff), kInk, 0.8);
            Ellipse(p, QRectF(4.5, 4.5, 11, 11), Hex(0xe02020), kNone, 0);
            Ellipse(p, QRectF(7, 7, 6, 6), Hex(0xffffff), kNone, 0);
            Ellipse(p, QRectF(8.8, 8.8, 2.4, 2.4), Hex(0xe02020), kNone, 0);
            break;
        case 120: Module(p, Hex(0x8a2a5a), "B3"); break;  // Level 3 Beam Upgrade
        case 121: Module(p, Hex(0x8a6a1a), "P3"); break;  // Level 3 Prod Upgrade
        case 122:                                         // Beam Accuracy Upgrade
            // Blank modules carry a crosshair on the chip in place of a label.
            Module(p, Hex(0x2a5a8a), "");
            Crosshair(p, {10, 10}, 2.4, Hex(0xff5050));
            break;
        case 123:  // Prod Accuracy Upgrade
            Module(p, Hex(0x8a6a1a), "");
            Crosshair(p, {10, 10}, 2.4, Hex(0x80f0ff));
            break;
        case 124:  // Rapid Kill Card
            // A dark card carrying a smaller skull on its left and a bolt to its right.
            Card(p, Hex(0x5a1010), "", kInk);
            Skull(p, {8, 11}, 0.6, Hex(0xf0f0e0));
            Lightning(p, Hex(0xffe040), 14.5, 11, 0.5);
            break;
        case 125: Card(p, Hex(0xf0dca0), QString::fromUtf8("2\u25b2"), Hex(0x2050c0), true, 6.5); break;
        case 126: Card(p, Hex(0xf0dca0), QString::fromUtf8("2\u25bc"), Hex(0x2050c0), true, 6.5); break;
        case 127:  // Nut
            // A six-sided nut with a dark hole in its middle.
            Poly(p, {{6, 3}, {14, 3}, {18, 10}, {14, 17}, {6, 17}, {2, 10}}, Hex(0xa8b0bc), kInk, 0.9);
            Ellipse(p, QRectF(6.5, 6.5, 7, 7), Hex(0x403a30), kInk, 0.6);
            break;
        case 128:  // Bolt
            // The head, the shank and thread lines every 1.8 from y 7.5 while below 18: six
            // slanted lines, at 7.5, 9.3, 11.1, 12.9, 14.7 and 16.5.
            Poly(p, {{3, 2}, {17, 2}, {17, 6}, {3, 6}}, Hex(0xa8b0bc), kInk, 0.8);
            p.fillRect(QRectF(7.5, 6, 5, 12.5), Hex(0x8890a0));
            for (double y = 7.5; y < 18; y += 1.8) Line(p, {7, y}, {13, y + 0.8}, kInk, 0.5);
            break;
        case 129:  // Tin Can
            // The can's body, its top as an ellipse over the upper edge and a label band.
            RoundBox(p, QRectF(4.5, 4, 11, 14), 1, Hex(0xc8ccd4), kInk, 0.9);
            Ellipse(p, QRectF(4.5, 2.5, 11, 3), Hex(0xe0e4ea), kInk, 0.7);
            p.fillRect(QRectF(5, 8, 10, 6), Hex(0xd04020));
            break;
        case 130:  // Xtcy Chip Viewer
            // A screen in a case, a chip on the screen marked with a letter and a stand below.
            RoundBox(p, QRectF(1.5, 3, 17, 13), 1.2, Hex(0x303038), kInk, 0.9);
            p.fillRect(QRectF(3, 4.5, 14, 9), Hex(0x103020));
            RoundBox(p, QRectF(6.5, 6, 7, 6), 0.5, Hex(0x30c060), kNone, 0);
            Label(p, QRectF(6.5, 6, 7, 6), "x", Hex(0x000000), 5, true, kNone);
            p.fillRect(QRectF(7, 16, 6, 2.5), Hex(0x505058));
            break;
        case 131:  // Puzzle Board
            RoundBox(p, QRectF(2, 2, 16, 16), 0.8, Hex(0x9a6a3a), kInk, 0.9);
            // A 3 by 3 grid with the centre tile, i = 4, left out, so eight tiles and one gap.
            // Each tile is 4.2 wide at a pitch of 4.8, leaving 0.6 gaps; tile i sits at 3.2 + (i %
            // 3) × 4.8, 3.2 + (i / 3) × 4.8.
            for (int i = 0; i < 9; ++i)
                if (i != 4)
                    p.fillRect(QRectF(3.2 + (i % 3) * 4.8, 3.2 + (i / 3) * 4.8, 4.2, 4.2),
                               QColor::fromHsv(i * 40, 150, 230));
            break;
        case 132: {  // String
            QPainterPath s;
            // Four loops, each 1.2 narrower and 1 lower than the last and shifted by half that, so
            // all stay centred on (10, 10). Loop 3, for example, is 8.4 by 7 at (5.8, 6.5). A
            // loose end runs off to the lower right.
            for (int i = 0; i < 4; ++i) s.addEllipse(QRectF(4 + i * 0.6, 5 + i * 0.5, 12 - i * 1.2, 10 - i));
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Hex(0xe8d8b0), 0.9));
            p.drawPath(s);
            p.restore();
            Line(p, {15, 12}, {19, 18}, Hex(0xe8d8b0), 0.9);
            break;
        }
        case 133:  // Codpiece of Agility
            // A five-point shield shape with a star on it.
            Poly(p, {{3, 4}, {17, 4}, {14, 12}, {10, 18}, {6, 12}}, Hex(0xb0b4c0), kInk, 0.9);
            Star(p, {10, 9}, 3.2, 5, Hex(0xffd030));
            break;
        // The three Bracer kinds are all used: 0 forearm armour, 1 spiked and 2 razor.
        case 134: Bracer(p, Hex(0x8a6a4a), 2); break;               // Razor Bracer
        case 135: Bracer(p, Hex(0x404048), 1); break;               // Spiked Bracer
        case 136: Feather(p, Hex(0x202028)); break;                 // Crows Feather
        case 137: Book(p, Hex(0x2a4a8a), Hex(0xffd040), 1); break;  // Book of Sub Quests
        case 138: {                                                 // Egg
            QPainterPath e;
            e.moveTo(10, 2);
            // An egg made of two curves, narrow at the top, shaded and speckled with a fixed seed
            // so the spots never move.
            e.cubicTo(16, 2, 17, 18.5, 10, 18.5);
            e.cubicTo(3, 18.5, 4, 2, 10, 2);
            Gradient(p, e, Hex(0xfffaf0), Hex(0xc8b8a0), 0.9);
            Speckle(p, QRectF(6, 6, 8, 10), Hex(0xa08060), 6, 138, 1.0);
            break;
        }
        case 139:  // Grenade
            // The grenade's body with three grooves around it, its cap at the top and a pull ring
            // to the cap's right.
            Ellipse(p, QRectF(4, 6, 12, 13), Hex(0x4a5a30), kInk, 0.9);
            for (double y : {9.5, 12.5, 15.5}) Line(p, {5, y}, {15, y}, Hex(0x2a3418), 0.6);
            p.fillRect(QRectF(8, 3.5, 4, 3), Hex(0x808890));
            Ellipse(p, QRectF(11, 1, 4, 4), kNone, Hex(0xc0c0c8), 0.9);
            break;
        case 140: {  // Crow Skull
            // The skull, a beak pointing right and a dark eye socket.
            Ellipse(p, QRectF(2.5, 5, 9, 9), Hex(0xf0ead8), kInk, 0.8);
            Poly(p, {{10, 7}, {19, 10}, {10, 12.5}}, Hex(0xe0d8c0), kInk, 0.8);
            Ellipse(p, QRectF(4.5, 7.5, 3, 3), kInk, kNone, 0);
            break;
        }
        case 141:  // Stem Cells
            // A pale dish with four green cells on it.
            Ellipse(p, QRectF(1.5, 5, 17, 10), Hex(0xe0f0ff, 200), kInk, 0.8);
            for (auto [x, y] : {std::pair{6.0, 9.0}, {10.0, 11.0}, {13.5, 8.5}, {8.5, 7.0}})
                Ellipse(p, QRectF(x - 1.6, y - 1.6, 3.2, 3.2), Hex(0x80e080), Hex(0x206020), 0.5);
            break;
        default:
            // Items 142 to 151 are memory sticks showing digits 0 to 9; any other number not
            // handled above draws nothing.
            if (n >= 142 && n <= 151) Stick(p, n - 142);  // Memory Stick 0..9
            break;
    }
}

// --------------------------------------------------------------------------
// VIP icons.

enum class Hat { None, Hood, Pointy, Crown, Cap, Turban, Horns, Mortar, Hair };

// The look of a robed figure: robe, skin and headwear colours, each a 0xRRGGBB value read through
// Hex, and the kind of headwear Vip draws.
struct Look {
    unsigned robe;
    unsigned skin;
    unsigned hatColour;
    Hat hat;
};

// A VIP: a round-headed figure in a robe, larger than the map markers.
void Vip(QPainter& p, const Look& l) {
    // The figure is drawn back to front: long hair if any, then the robe as a trapezoid from the
    // shoulders at y 8.5 to the hem at y 19, then the head, a 6.6-unit circle centred on (10, 6),
    // with two eyes, and the headwear last so it sits over the head.
    QColor robe = Hex(l.robe), skin = Hex(l.skin), hat = Hex(l.hatColour);
    // Hair alone draws something before the body, the long hair falling behind the head and
    // shoulders; its fringe is drawn after the head, in the switch below.
    if (l.hat == Hat::Hair) Poly(p, {{6, 5}, {14, 5}, {15, 13}, {5, 13}}, hat, kNone, 0);  // long hair behind
    QPainterPath body;
    body.moveTo(7.2, 8.5);
    body.lineTo(12.8, 8.5);
    body.lineTo(16, 19);
    body.lineTo(4, 19);
    body.closeSubpath();
    Gradient(p, body, robe.lighter(130), robe.darker(130), 0.8);
    Ellipse(p, QRectF(6.7, 2.7, 6.6, 6.6), skin, kInk, 0.8);
    Ellipse(p, QRectF(8.3, 5.0, 1.1, 1.2), kInk, kNone, 0);
    Ellipse(p, QRectF(10.6, 5.0, 1.1, 1.2), kInk, kNone, 0);
    switch (l.hat) {
        // An outer curve up over the head and an inner curve back leave a band that frames the
        // face without covering it.
        case Hat::Hood: {
            QPainterPath h;
            h.moveTo(5.8, 9);
            h.cubicTo(5, 1, 15, 1, 14.2, 9);
            h.lineTo(13, 9);
            h.cubicTo(13.5, 3.5, 6.5, 3.5, 7, 9);
            h.closeSubpath();
            Shape(p, h, hat, kInk, 0.7);
            break;
        }
        // The point reaches y -0.5, just above the cell; MakeVipSheet's clip cuts that off.
        case Hat::Pointy: Poly(p, {{5.5, 4.2}, {14.5, 4.2}, {11, 0.0}, {9.5, -0.5}}, hat, kInk, 0.7); break;
        case Hat::Crown:
            Poly(p, {{6.5, 4}, {6.5, 0.8}, {8.3, 2.4}, {10, 0.3}, {11.7, 2.4}, {13.5, 0.8}, {13.5, 4}}, hat, kInk, 0.6);
            break;
        // The cap's brim sticks out to x 16 on the right side only.
        case Hat::Cap: Poly(p, {{6.4, 4.6}, {7, 2}, {13, 2}, {13.6, 4.6}, {16, 4.8}}, hat, kInk, 0.6); break;
        case Hat::Turban: Ellipse(p, QRectF(6, 0.8, 8, 4.4), hat, kInk, 0.7); break;
        case Hat::Horns:
            Poly(p, {{7.4, 4}, {5.4, 0.4}, {8.8, 3}}, hat, kInk, 0.6);
            Poly(p, {{12.6, 4}, {14.6, 0.4}, {11.2, 3}}, hat, kInk, 0.6);
            break;
        case Hat::Mortar:
            Poly(p, {{5, 2.6}, {10, 0.8}, {15, 2.6}, {10, 4.4}}, hat, kInk, 0.6);
            Line(p, {14.5, 2.7}, {15, 5.5}, Hex(0xffd040), 0.6);
            break;
        case Hat::Hair: Poly(p, {{6.6, 5}, {7.6, 2.6}, {12.4, 2.6}, {13.4, 5}, {10, 3.8}}, hat, kNone, 0); break;
        case Hat::None: break;
    }
}

// Small tag in the lower right corner for VIPs that share a name.
void Tag(QPainter& p, const QString& text, const QColor& c) {
    // The corner label covers x 12.5 to 20 and y 13 to 20. Families of look-alike icons (obelisks,
    // warps, robed figures) pass their number here so each can be told apart.
    Label(p, QRectF(12.5, 13, 7.5, 7), text, c, 5.8, true, Hex(0x000000, 220));
}

void Stairs(QPainter& p, bool up, int variant) {
    // The stone's hue moves 6 degrees and its value 8 per variant; variant 8, the highest used,
    // gives value 214, within the 255 limit.
    QColor stone = QColor::fromHsv(25 + variant * 6, 40, 150 + variant * 8);
    for (int i = 0; i < 4; ++i) {
        double x = up ? 2 + i * 4 : 2 + (3 - i) * 4;
        double top = 16 - (i + 1) * 3.4;
        // Steps are drawn bottom first with tops at y 12.6, 9.2, 5.8 and 2.4, each darker than the
        // last. Going up, step i starts at x 2 + 4i and always ends at 18, so the stair climbs to
        // the right; going down, each starts at 2 and ends at 18 - 4i, so it climbs to the left.
        RoundBox(p, QRectF(up ? 2 + i * 4 : 2, top, up ? 16 - i * 4 : 16 - i * 4, 3.4), 0.3, stone.darker(100 + i * 8),
                 kInk, 0.6);
        (void)x;
    }
    // Only the way down gets a dark hole at its foot. The arrows differ too: up gets one at the
    // top left, pointing up, and down one at the top right, pointing down.
    if (!up) Poly(p, {{1.5, 16}, {1.5, 19}, {8, 19}}, Hex(0x080604), kNone, 0);  // the way down
    if (up)
        Poly(p, {{4, 2}, {8, 6}, {0.5, 6}}, Hex(0x60ff60), kInk, 0.6);
    else
        Poly(p, {{16, 6.5}, {19.5, 2.5}, {12.5, 2.5}}, Hex(0xff7040), kInk, 0.6);
}

// Obelisk k, 0 to 15, gets its own hue: (k × 360 / 16 + 200) % 360 in integer arithmetic, so k = 0
// gives 200 and k = 15 gives 537 % 360 = 177.
void Obelisk(QPainter& p, int k) {
    QColor rune = QColor::fromHsv((k * 360 / 16 + 200) % 360, 190, 255);
    Poly(p, {{6.8, 18.5}, {8.2, 4}, {10, 1}, {11.8, 4}, {13.2, 18.5}}, Hex(0x5a5a66), kInk, 0.8);
    Line(p, {10, 1.5}, {10.6, 18}, Hex(0x8a8a98), 0.6);
    RoundBox(p, QRectF(5, 17, 10, 2.5), 0.3, Hex(0x404048), kInk, 0.6);
    // A glow of the rune's colour, fading from alpha 170 at its middle to nothing at radius 5,
    // drawn over the stone behind the rune.
    QRadialGradient g(QPointF(10, 9.5), 5);
    QColor halo = rune;
    halo.setAlpha(170);
    g.setColorAt(0, halo);
    halo.setAlpha(0);
    g.setColorAt(1, halo);
    p.fillRect(QRectF(4, 3, 12, 13), g);
    // each obelisk bears its own rune: a stem with branches chosen by its number
    const int bits = k + 1;
    // bits runs from 1 to 16 and each of its five low bits adds one branch; k = 0 (bits 1) gets
    // just the upper-right branch, and k = 15 (bits 16) just the bar near the stem's foot.
    Line(p, {10, 6}, {10, 14}, rune.lighter(140), 0.9);
    if (bits & 1) Line(p, {10, 7}, {12, 5.5}, rune.lighter(140), 0.8);
    if (bits & 2) Line(p, {10, 7}, {8, 5.5}, rune.lighter(140), 0.8);
    if (bits & 4) Line(p, {10, 10}, {12, 11.5}, rune.lighter(140), 0.8);
    if (bits & 8) Line(p, {10, 10}, {8, 11.5}, rune.lighter(140), 0.8);
    if (bits & 16) Line(p, {8.5, 13}, {11.5, 13}, rune.lighter(140), 0.8);
    Tag(p, QString::number(k + 1), rune.lighter(130));
}

void Cube(QPainter& p, int k) {
    // Cube k, 0 to 13, takes hue k × 360 / 14 in integer arithmetic; the top face is drawn lighter
    // and the right face darker than the left, for a lit-from-above block.
    QColor c = QColor::fromHsv((k * 360 / 14) % 360, 150, 240);
    Poly(p, {{10, 2.5}, {17.5, 6.2}, {10, 10}, {2.5, 6.2}}, c.lighter(125), kInk, 0.8);
    Poly(p, {{2.5, 6.2}, {10, 10}, {10, 18.5}, {2.5, 14.5}}, c, kInk, 0.8);
    Poly(p, {{17.5, 6.2}, {10, 10}, {10, 18.5}, {17.5, 14.5}}, c.darker(140), kInk, 0.8);
    Label(p, QRectF(2.5, 8, 7.5, 9), QString::number(k + 1), Hex(0xffffff), 5.5, true, Hex(0x000000, 200));
}

// A round warp shaded from white at the centre to a dark rim, with three swirl arms and a number
// tag.
void Warp(QPainter& p, int k) {
    QRadialGradient g(QPointF(10, 10), 9.5);
    g.setColorAt(0, Hex(0xffffff));
    g.setColorAt(0.3, Hex(0xd080ff));
    g.setColorAt(0.8, Hex(0x4010a0));
    g.setColorAt(1, Hex(0x100030));
    QPainterPath c;
    c.addEllipse(QPointF(10, 10), 9, 9);
    p.save();
    p.setBrush(g);
    p.setPen(QPen(kInk, 0.8));
    p.drawPath(c);
    p.restore();
    // arms of the swirl, turned a fifth further each frame
    for (int arm = 0; arm < 3; ++arm) {
        QPainterPath s;
        // Arms are 120 degrees apart and each frame adds 2π/15, a fifth of that spacing, so frame
        // k = 5 would put the arms where frame 0 has them.
        double phase = arm * 2 * M_PI / 3 + k * 2 * M_PI / 15;
        // Each arm is 25 points along a spiral whose radius grows from 1 to 8.5 while its angle
        // turns 3.2 radians; the first point starts the path and the rest extend it.
        for (int i = 0; i <= 24; ++i) {
            double t = i / 24.0;
            double a = phase + t * 3.2;
            QPointF pt(10 + (1 + t * 7.5) * std::cos(a), 10 + (1 + t * 7.5) * std::sin(a));
            if (i == 0)
                s.moveTo(pt);
            else
                s.lineTo(pt);
        }
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Hex(0xf0d0ff), 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(s);
        p.restore();
    }
    Tag(p, QString::number(k + 1), Hex(0xffe080));
}

// A regenner: a squat domed war machine of its tribe's colour, studded like a pepper
// pot, one glowing eye on a stalk and a missile tube at its side; pale crystal wings
// spread behind it, for the same machine flies as an archangel on the platforms.
void Regenner(QPainter& p, int t) {
    // Regenner t, 0 to 7, takes hue (t × 45 + 10) % 360: t = 0 gives 10 and t = 7 gives 325. The
    // glow goes down first, so all the rest lies over it.
    const QColor c = QColor::fromHsv((t * 45 + 10) % 360, 190, 225);
    Aura(p, c, 10);
    // the wings
    const QColor wing = Hex(0xd8f4ff, 190), rib = Hex(0x6aa8d0, 220);
    Poly(p, {{8, 9}, {3.5, 2}, {0.4, 1.2}, {1.6, 5.5}, {0.2, 8}, {3, 9.5}}, wing, rib, 0.5);
    Poly(p, {{12, 9}, {16.5, 2}, {19.6, 1.2}, {18.4, 5.5}, {19.8, 8}, {17, 9.5}}, wing, rib, 0.5);
    Line(p, {7.5, 8.5}, {1.5, 3}, rib, 0.4);
    Line(p, {12.5, 8.5}, {18.5, 3}, rib, 0.4);
    // the missile tube, under the left wing, a warhead loaded
    Line(p, {6, 12}, {1.6, 10.8}, kInk, 2.4);
    Line(p, {6, 12}, {1.6, 10.8}, Hex(0x707880), 1.4);
    Ellipse(p, QRectF(0.2, 9.7, 2.2, 2.2), Hex(0xff4020), kInk, 0.5);
    // the studded skirt
    QPainterPath skirt;
    skirt.moveTo(6, 10);
    skirt.lineTo(14, 10);
    skirt.lineTo(16.6, 19);
    skirt.lineTo(3.4, 19);
    skirt.closeSubpath();
    Gradient(p, skirt, c.lighter(140), c.darker(190), 0.8);
    // Two rows of three studs, on a skirt that widens downward. Row 0 sits at y 12.8 with x 6.9,
    // 10 and 13.1; row 1, at y 16.1, is shifted by -0.5 + 0.5k, giving x 6.4, 10 and 13.6, so the
    // lower row spreads as the skirt does.
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 3; ++k) {
            const double x = 6.9 + k * 3.1 + (row ? -0.5 + k * 0.5 : 0), y = 12.8 + row * 3.3;
            Ellipse(p, QRectF(x - 0.95, y - 0.95, 1.9, 1.9), c.lighter(170), c.darker(260), 0.4);
        }
    // the collar and the dome
    RoundBox(p, QRectF(5.4, 8.4, 9.2, 2.1), 0.6, Hex(0x3a3a44), kInk, 0.6);
    for (double x : {7.0, 9.0, 11.0, 13.0}) Line(p, {x, 8.8}, {x, 10.1}, Hex(0x9098a8), 0.5);
    QPainterPath dome;
    dome.moveTo(6.2, 8.6);
    // The arc's rectangle has its middle at y 8.6, so starting at 180 degrees puts its first point
    // at (6.2, 8.6), where moveTo left the path. A -180-degree sweep then runs over the top, at y
    // 3.6, to (13.8, 8.6), and closeSubpath draws the flat base.
    dome.arcTo(QRectF(6.2, 3.6, 7.6, 10), 180, -180);
    dome.closeSubpath();
    Gradient(p, dome, Hex(0xf0f0f8), c.darker(150), 0.8);
    Ellipse(p, QRectF(7.4, 3.2, 1.6, 1.6), Hex(0xfff080), kInk, 0.4);
    Ellipse(p, QRectF(11, 3.2, 1.6, 1.6), Hex(0xfff080), kInk, 0.4);
    // the eye on its stalk, glowing
    Line(p, {12.6, 6.6}, {16.6, 5.4}, kInk, 1.3);
    Line(p, {12.6, 6.6}, {16.6, 5.4}, Hex(0xb0b8c8), 0.6);
    // The glow is laid over the stalk's tip before the eye is drawn, so the eye sits in it with a
    // small white glint on top.
    QRadialGradient glow(QPointF(17.4, 5.2), 2.6);
    glow.setColorAt(0, Hex(0xff3020, 230));
    glow.setColorAt(1, Hex(0xff3020, 0));
    p.fillRect(QRectF(14.6, 2.4, 5.6, 5.6), glow);
    Ellipse(p, QRectF(16.3, 4.1, 2.2, 2.2), Hex(0xff2a10), kInk, 0.5);
    Ellipse(p, QRectF(16.9, 4.6, 0.8, 0.8), Hex(0xffffff), kNone, 0);
}

// Draws the VIPs that are not robed figures, by the same VIP number PaintVip received; a number
// with no case here draws nothing.
void Creature(QPainter& p, int v) {
    switch (v) {
        case 1:  // Glebb: a green goblin with big ears
            Poly(p, {{6, 7}, {0.5, 3.5}, {6.5, 9.5}}, Hex(0x60b040), kInk, 0.7);
            Poly(p, {{14, 7}, {19.5, 3.5}, {13.5, 9.5}}, Hex(0x60b040), kInk, 0.7);
            Poly(p, {{6.5, 11}, {13.5, 11}, {15, 19}, {5, 19}}, Hex(0x7a5028), kInk, 0.8);
            Ellipse(p, QRectF(5.5, 3, 9, 9), Hex(0x60b040), kInk, 0.8);
            Ellipse(p, QRectF(7.4, 6, 1.8, 1.8), Hex(0xffff40), kNone, 0);
            Ellipse(p, QRectF(10.8, 6, 1.8, 1.8), Hex(0xffff40), kNone, 0);
            Line(p, {8, 10}, {12, 10}, kInk, 0.6);
            break;
        case 16:  // Gnome
            Poly(p, {{6, 11}, {14, 11}, {15.5, 19}, {4.5, 19}}, Hex(0x2060c0), kInk, 0.8);
            Ellipse(p, QRectF(6.5, 5.5, 7, 6.5), Hex(0xf2c8a0), kInk, 0.7);
            Poly(p, {{6.5, 10}, {13.5, 10}, {10, 16}}, Hex(0xf8f8f8), kInk, 0.6);
            Poly(p, {{5.5, 7}, {14.5, 7}, {10.5, 0.2}}, Hex(0xe02020), kInk, 0.7);
            break;
        case 36:  // Gay Dog Sparky: a pink little dog with sparks
            Ellipse(p, QRectF(3, 9, 11, 7), Hex(0xff90d0), kInk, 0.8);
            Ellipse(p, QRectF(11, 5, 7, 7), Hex(0xff90d0), kInk, 0.8);
            Poly(p, {{12, 6}, {11, 2}, {14, 5}}, Hex(0xd060a0), kInk, 0.5);
            Ellipse(p, QRectF(15, 7, 1.4, 1.4), kInk, kNone, 0);
            for (double x : {4.5, 7.5, 10.0, 12.5}) Line(p, {x, 15}, {x, 18.5}, Hex(0xd060a0), 1.2);
            Line(p, {3.5, 11}, {1, 8}, Hex(0xd060a0), 1.0);
            Star(p, {4, 4}, 2.6, 4, Hex(0xfff060));
            break;
        case 40:  // Badger
            Ellipse(p, QRectF(2, 4, 16, 14), Hex(0x303030), kInk, 0.8);
            Poly(p, {{8.5, 4.2}, {11.5, 4.2}, {11, 17.5}, {9, 17.5}}, Hex(0xf4f4f4), kNone, 0);
            Ellipse(p, QRectF(2.5, 3, 4, 4), Hex(0x303030), Hex(0xf0f0f0), 0.6);
            Ellipse(p, QRectF(13.5, 3, 4, 4), Hex(0x303030), Hex(0xf0f0f0), 0.6);
            Ellipse(p, QRectF(5.8, 9, 1.8, 1.8), Hex(0xffffff), kNone, 0);
            Ellipse(p, QRectF(12.4, 9, 1.8, 1.8), Hex(0xffffff), kNone, 0);
            Ellipse(p, QRectF(8.8, 15, 2.4, 2), kInk, kNone, 0);
            break;
        case 41:  // Dougal: a shaggy dog
            // Ten tufts every 36 degrees on an ellipse 5.5 wide and 5 high around (10, 11). A face
            // disc with no outline then covers their inner halves, leaving a shaggy fringe; nose,
            // eyes and tongue go on the disc.
            for (int i = 0; i < 10; ++i) {
                double a = i * M_PI / 5;
                Ellipse(p, QRectF(10 + 5.5 * std::cos(a) - 3, 11 + 5 * std::sin(a) - 3, 6, 6), Hex(0xf0e8d8),
                        Hex(0xa09080), 0.5);
            }
            Ellipse(p, QRectF(5, 6, 10, 10), Hex(0xf0e8d8), kNone, 0);
            Ellipse(p, QRectF(8.8, 11, 2.4, 2), kInk, kNone, 0);
            Ellipse(p, QRectF(7, 8.5, 1.4, 1.4), kInk, kNone, 0);
            Ellipse(p, QRectF(11.6, 8.5, 1.4, 1.4), kInk, kNone, 0);
            Poly(p, {{9.2, 13.5}, {10.8, 13.5}, {10, 16}}, Hex(0xff6080), kNone, 0);
            break;
        case 42:  // Quilla: a quill-backed beast
            // Nine quills at angles from π to 2π around (10, 13); since y grows downward those
            // angles point up, fanning over the back. Each quill is a dark stroke with a thinner
            // pale one over it, then the body and head cover the quills' roots.
            for (int i = 0; i < 9; ++i) {
                double a = M_PI + i * M_PI / 8;
                Line(p, {10, 13}, {10 + 9 * std::cos(a), 13 + 9 * std::sin(a)}, Hex(0x3a2a1a), 1.0);
                Line(p, {10, 13}, {10 + 8.5 * std::cos(a), 13 + 8.5 * std::sin(a)}, Hex(0xe0d0b0), 0.4);
            }
            Ellipse(p, QRectF(3, 9, 14, 9), Hex(0x8a6a4a), kInk, 0.8);
            Ellipse(p, QRectF(13.5, 12.5, 5, 4), Hex(0xd0b090), kInk, 0.6);
            Ellipse(p, QRectF(15, 13, 1.2, 1.2), kInk, kNone, 0);
            break;
        case 47:  // Crow Lord: a big crow wearing a crown
            // The tail, the body, the head and beak, a red eye, and a crown on top of the head.
            Poly(p, {{4, 11}, {0.5, 17}, {5, 15.5}}, Hex(0x1c1c22), Hex(0x707080), 0.6);
            Ellipse(p, QRectF(3, 8, 12, 10), Hex(0x1c1c22), Hex(0x707080), 0.6);
            Ellipse(p, QRectF(9, 4.5, 7.5, 7), Hex(0x1c1c22), Hex(0x707080), 0.6);
            Poly(p, {{16, 7}, {19.5, 8.5}, {16, 10}}, Hex(0x9a9a90), kInk, 0.5);
            Ellipse(p, QRectF(12.8, 6.5, 1.6, 1.6), Hex(0xff3030), kNone, 0);
            Poly(p, {{9.5, 5}, {9.5, 1}, {11, 3}, {12.5, 0.6}, {14, 3}, {15.5, 1}, {15.5, 5}}, Hex(0xffd030), kInk,
                 0.5);
            break;
        case 48:  // Egg Layer: a great brooding hen-beast over its egg
            // The egg is drawn last, so it sits in front of the hen's body, at its feet.
            Poly(p, {{3, 9}, {0.5, 5}, {4.5, 6.5}}, Hex(0x6a3a1a), kInk, 0.6);  // tail feathers
            Ellipse(p, QRectF(2, 5, 13, 10), Hex(0xa86a30), kInk, 0.8);
            Poly(p, {{5, 8}, {11, 7.5}, {9.5, 12.5}}, Hex(0x7a4a20), kInk, 0.5);  // wing
            Ellipse(p, QRectF(11.5, 1.5, 6.5, 6.5), Hex(0xa86a30), kInk, 0.8);
            Poly(p, {{13, 2}, {14, -0.5}, {15, 1.5}, {16.5, 0}, {16.8, 2.5}}, Hex(0xe02020), kInk, 0.4);  // comb
            Poly(p, {{17.6, 4}, {20, 5}, {17.6, 6}}, Hex(0xffb020), kInk, 0.4);
            Ellipse(p, QRectF(15, 3.4, 1.3, 1.3), kInk, kNone, 0);
            Ellipse(p, QRectF(6.5, 12.5, 6.5, 7), Hex(0xfff6e0), kInk, 0.7);
            break;
        case 73:  // Crystalline Goblin
            Poly(p, {{6, 10}, {14, 10}, {15.5, 19}, {4.5, 19}}, Hex(0x50c8e8), kInk, 0.8);
            Poly(p, {{10, 1.5}, {15, 5}, {14, 10.5}, {6, 10.5}, {5, 5}}, Hex(0x90f0ff), kInk, 0.8);
            Poly(p, {{5, 5}, {1, 2}, {6, 7.5}}, Hex(0x90f0ff), kInk, 0.6);
            Poly(p, {{15, 5}, {19, 2}, {14, 7.5}}, Hex(0x90f0ff), kInk, 0.6);
            Ellipse(p, QRectF(7.5, 5.5, 1.8, 1.8), Hex(0xff3080), kNone, 0);
            Ellipse(p, QRectF(10.7, 5.5, 1.8, 1.8), Hex(0xff3080), kNone, 0);
            Line(p, {10, 11}, {8, 18}, Hex(0xffffff, 150), 0.5);
            break;
        default: break;
    }
}

void PaintVip(QPainter& p, int v) {
    // The ranges are tested before the switch and each passes its offset into the family: VIP 5 is
    // regenner 2, VIP 30 cube 8, VIP 54 warp 2, and VIP 60 obelisk 3, tagged 4.
    if (v >= 3 && v <= 10) return Regenner(p, v - 3);
    if (v >= 22 && v <= 35) return Cube(p, v - 22);
    if (v >= 52 && v <= 56) return Warp(p, v - 52);
    if (v >= 57 && v <= 72) return Obelisk(p, v - 57);
    if (v >= 88 && v <= 93) {
        // The range test keeps v - 88 within the six robes; the robed figures at 88 to 93 are
        // tagged 1 to 6, since v - 87 is used.
        static const unsigned robes[] = {0x2040a0, 0xa02030, 0x208040, 0x806020, 0x603090, 0x207080};
        Vip(p, {robes[v - 88], 0xf0c8a0, 0x181818, Hat::Mortar});
        return Tag(p, QString::number(v - 87), Hex(0xffe080));
    }
    switch (v) {
        case 0:  // Dark Hemp Piper: hooded, playing his pipe
            // A hooded figure with a pipe stroked dark and then light across it, and a music
            // symbol above.
            Vip(p, {0x1e4a1e, 0xc8a080, 0x163016, Hat::Hood});
            Line(p, {9, 8}, {17, 13}, kInk, 1.8);
            Line(p, {9, 8}, {17, 13}, Hex(0xc8a060), 1.0);
            Label(p, QRectF(13, 0, 7, 7), QString::fromUtf8("\u266b"), Hex(0x80ff80), 6, true);
            break;
        case 1: Creature(p, 1); break;
        case 2: {  // The Real You: the hero seen in a gilt mirror
            // The gilt frame, then the glass filled with a gradient, then a dark figure 12 units
            // tall with its feet at y 17, standing in the glass.
            RoundBox(p, QRectF(3.5, 0.8, 13, 18.5), 6, Hex(0xd8b030), kInk, 0.9);
            QLinearGradient g(5, 2, 15, 18);
            g.setColorAt(0, Hex(0xd8f0ff));
            g.setColorAt(1, Hex(0x6080a0));
            QPainterPath m;
            m.addRoundedRect(QRectF(5.2, 2.5, 9.6, 15), 4.6, 4.6);
            p.save();
            p.setBrush(g);
            p.setPen(Qt::NoPen);
            p.drawPath(m);
            p.restore();
            Person(p, 10, 17, 12, Hex(0x141418), Hex(0x28282e), Hex(0xe8d8b0));
            break;
        }
        case 11:  // Even Harbek: bearded man with a cap
            Vip(p, {0x7a5028, 0xf0c8a0, 0x4a3018, Hat::Cap});
            Poly(p, {{7, 7.5}, {13, 7.5}, {10, 12}}, Hex(0x8a6030), kInk, 0.5);
            break;
        case 12:  // Morvo: the ghost of a wizard
            // Opacity is set outside any save, so it is put back to 1 by hand; without that the
            // white beard and everything after it in the cell would be drawn faint too.
            p.setOpacity(0.8);
            Vip(p, {0xc0c8e0, 0xe8f0ff, 0x6070a0, Hat::Pointy});
            p.setOpacity(1);
            Poly(p, {{7.5, 7.5}, {12.5, 7.5}, {10, 13}}, Hex(0xffffff), kInk, 0.5);
            break;
        case 13:  // Sethric: pale, in a black cape lined with red
            // The red lining is drawn before the figure, so it shows only around the robe's edges;
            // two small white fangs go below the face.
            Poly(p, {{3, 7.5}, {17, 7.5}, {17, 19}, {3, 19}}, Hex(0xb01020), kInk, 0.7);
            Vip(p, {0x101014, 0xe8e8f0, 0x101014, Hat::Hair});
            Poly(p, {{8.6, 8}, {9.2, 9.6}, {9.8, 8}}, Hex(0xffffff), kNone, 0);
            Poly(p, {{10.2, 8}, {10.8, 9.6}, {11.4, 8}}, Hex(0xffffff), kNone, 0);
            break;
        case 14:  // Ysmeralt
            Vip(p, {0x12a058, 0xf2cfae, 0xd03010, Hat::Hair});
            Star(p, {16, 4}, 2.4, 4, Hex(0xc0ffd0));
            break;
        case 15:  // Mr Nobody: a faceless grey man
            Vip(p, {0x707078, 0x9a9aa2, 0x404048, Hat::Cap});
            Ellipse(p, QRectF(7.2, 3.5, 5.6, 5.2), Hex(0x9a9aa2), kNone, 0);
            Label(p, QRectF(6.7, 2.7, 6.6, 6.6), "?", Hex(0x303038), 5.5, true, kNone);
            break;
        case 16: Creature(p, 16); break;
        case 17:  // Virtual Dude: a glowing wireframe man
            // The glow, a faint figure and pale lines across its robe.
            Aura(p, Hex(0x40ffff), 9);
            p.setOpacity(0.9);
            Vip(p, {0x004040, 0x00a0a0, 0x00ffff, Hat::None});
            p.setOpacity(1);
            for (double y = 10; y < 19; y += 2) Line(p, {5.5, y}, {14.5, y}, Hex(0x60ffff), 0.4);
            break;
        case 18:  // Bocko: the trader, with a coin
            Vip(p, {0xe07818, 0xf0c8a0, 0x6a2a10, Hat::Turban});
            // A coin at the lower right with a dollar sign on it.
            Ellipse(p, QRectF(12.5, 11.5, 6, 6), Hex(0xffd030), kInk, 0.7);
            Label(p, QRectF(12.5, 11.5, 6, 6), "$", Hex(0x8a5a00), 4.5, true, kNone);
            break;
        case 19:  // Zandu: mystic in a purple turban
            Vip(p, {0x5a2a8a, 0xa07048, 0x9a40e0, Hat::Turban});
            Ellipse(p, QRectF(9.1, 1.6, 1.8, 1.8), Hex(0x40ff80), kNone, 0);
            Label(p, QRectF(4, 10, 12, 9), "Z", Hex(0xffe080), 6.5, true);
            break;
        case 20:  // Dark Lord: black armour, horned crown, red eyes
            Aura(p, Hex(0xff2020), 10);
            Vip(p, {0x18181c, 0x303038, 0xd02020, Hat::Horns});
            Ellipse(p, QRectF(8.2, 4.9, 1.3, 1.3), Hex(0xff2020), kNone, 0);
            Ellipse(p, QRectF(10.5, 4.9, 1.3, 1.3), Hex(0xff2020), kNone, 0);
            break;
        case 21:  // Enigma Master
            Vip(p, {0x3a1a5a, 0x101018, 0x3a1a5a, Hat::Hood});
            Label(p, QRectF(4, 9, 12, 10), "?", Hex(0xffd040), 8, true);
            break;
        case 36: Creature(p, 36); break;
        case 37:  // Big Gay Bexor: a big man in leather and pink
            // Drawn without Vip: a wide black body, a pink triangle at the neck, the head and a
            // black cap, and a moustache line.
            Poly(p, {{3, 8}, {17, 8}, {16, 19}, {4, 19}}, Hex(0x202020), kInk, 0.8);
            Poly(p, {{7, 8}, {13, 8}, {10, 14}}, Hex(0xff70c0), kNone, 0);
            Ellipse(p, QRectF(6, 1.5, 8, 7.5), Hex(0xe0b088), kInk, 0.8);
            Poly(p, {{6, 4}, {7, 0.5}, {13, 0.5}, {14, 4}}, Hex(0x202020), kInk, 0.6);
            Line(p, {7.5, 7}, {12.5, 7}, Hex(0x4a2a10), 0.9);
            break;
        case 38:  // Ozzo the Dark Elf: pointed ears, violet cloak, bow
            // The pointed ears are drawn before Vip, so the head covers their roots; a bow is
            // drawn to the right after the figure.
            Poly(p, {{6.5, 5.5}, {3, 3}, {7, 7}}, Hex(0x5a4a6a), kInk, 0.5);
            Poly(p, {{13.5, 5.5}, {17, 3}, {13, 7}}, Hex(0x5a4a6a), kInk, 0.5);
            Vip(p, {0x4a1a6a, 0x5a4a6a, 0xe0e0f0, Hat::Hair});
            {
                QPainterPath bow;
                bow.moveTo(16, 7);
                bow.cubicTo(20, 11, 20, 15, 16, 19);
                p.save();
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Hex(0x8a5a2a), 1.0));
                p.drawPath(bow);
                p.restore();
                Line(p, {16, 7}, {16, 19}, Hex(0xe0e0e0), 0.4);
            }
            break;
        case 39:  // Wendo and Kurtax: two companions
            // Two figures standing on the cell's bottom edge, the right one two units taller.
            Person(p, 6, 19, 15, Hex(0x2a8a8a), Hex(0xf0c8a0), kInk);
            Person(p, 14, 19, 17, Hex(0xa06020), Hex(0xd0a070), kInk);
            break;
        case 40:
        case 41:
        case 42: Creature(p, v); break;
        case 43: {  // Natural Spring
            // A rock basin, its water and three arcs rising from the water and falling to either
            // side; the arcs are open strokes with round caps.
            Ellipse(p, QRectF(1.5, 11, 17, 7.5), Hex(0x706a60), kInk, 0.8);
            Ellipse(p, QRectF(3.5, 12, 13, 5), Hex(0x3080e0), Hex(0x80c0ff), 0.6);
            for (double a : {-1.0, 0.0, 1.0}) {
                QPainterPath j;
                j.moveTo(10, 14);
                j.cubicTo(10 + a * 2, 4, 10 + a * 5, 3, 10 + a * 7, 10);
                p.save();
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(Hex(0xc0e8ff), 1.0, Qt::SolidLine, Qt::RoundCap));
                p.drawPath(j);
                p.restore();
            }
            break;
        }
        case 44:  // Old Man: grey hair and a cane
            Vip(p, {0x6a5a4a, 0xf0c8a0, 0xd8d8d8, Hat::Hair});
            Poly(p, {{7, 7.5}, {13, 7.5}, {10, 12}}, Hex(0xe8e8e8), kInk, 0.5);
            Line(p, {16, 9}, {17, 19}, Hex(0x7a4a20), 1.2);
            break;
        case 45:  // Old Woman: shawl and cane
            Vip(p, {0x8a4a6a, 0xf0c8a0, 0xd8d8d8, Hat::Hair});
            Poly(p, {{6, 9}, {14, 9}, {10, 13}}, Hex(0x4a6a8a), kInk, 0.5);
            Line(p, {3.5, 9}, {2.5, 19}, Hex(0x7a4a20), 1.2);
            break;
        case 46:  // Sulphur Pit Survivor: ragged and sooty
            Vip(p, {0x8a8030, 0x8a7050, 0x3a3020, Hat::None});
            Poly(p, {{4, 19}, {5, 16}, {6.5, 19}, {8, 16.5}, {9.5, 19}}, Hex(0x8a8030), kNone, 0);
            Speckle(p, QRectF(5, 9, 10, 10), Hex(0x3a3020), 10, 46, 1.0);
            Ellipse(p, QRectF(14, 1, 4, 4), Hex(0xffe040, 160), kNone, 0);
            break;
        case 47:
        case 48: Creature(p, v); break;
        case 49: {  // Incubator: a glass tank keeping an egg warm
            // A half transparent tank, a warm glow inside it, the egg in the glow, and a base with
            // a red lamp.
            RoundBox(p, QRectF(3, 3, 14, 15), 1.5, Hex(0xb0e0ff, 120), kInk, 0.9);
            QRadialGradient g(QPointF(10, 12), 6);
            g.setColorAt(0, Hex(0xffa040, 200));
            g.setColorAt(1, Hex(0xffa040, 0));
            p.fillRect(QRectF(3.5, 3.5, 13, 14), g);
            Ellipse(p, QRectF(7, 8, 6, 8), Hex(0xfff6e0), kInk, 0.7);
            p.fillRect(QRectF(2.5, 17, 15, 2.5), Hex(0x505058));
            Ellipse(p, QRectF(4, 17.6, 1.4, 1.4), Hex(0xff3030), kNone, 0);
            break;
        }
        case 50:
        case 51: {  // Elevator shafts
            // The shaft's frame and two doors with a line between them; VIP 50 gets an up arrow
            // over the doors and 51 a down arrow.
            RoundBox(p, QRectF(2.5, 1.5, 15, 17.5), 0.8, Hex(0x707884), kInk, 0.9);
            p.fillRect(QRectF(4, 5.5, 5.8, 13), Hex(0xa8b0bc));
            p.fillRect(QRectF(10.2, 5.5, 5.8, 13), Hex(0xa8b0bc));
            Line(p, {10, 5.5}, {10, 18.5}, kInk, 0.6);
            if (v == 50)
                Poly(p, {{10, 1.8}, {12.5, 4.8}, {7.5, 4.8}}, Hex(0x60ff60), kInk, 0.5);
            else
                Poly(p, {{10, 4.8}, {12.5, 1.8}, {7.5, 1.8}}, Hex(0xff7040), kInk, 0.5);
            break;
        }
        case 73: Creature(p, 73); break;
        case 74:  // Surgery: a red cross on white
            // A white tile with a red cross drawn as one twelve-point outline.
            RoundBox(p, QRectF(2, 2, 16, 16), 2, Hex(0xf8f8f8), kInk, 0.9);
            Poly(p,
                 {{8, 4},
                  {12, 4},
                  {12, 8},
                  {16, 8},
                  {16, 12},
                  {12, 12},
                  {12, 16},
                  {8, 16},
                  {8, 12},
                  {4, 12},
                  {4, 8},
                  {8, 8}},
                 Hex(0xe01818), kNone, 0);
            break;
        case 75:  // PR: a reporting booth
            // A booth with a window and the letters PR below it.
            RoundBox(p, QRectF(3, 2, 14, 17), 1.2, Hex(0x1a3a6a), kInk, 0.9);
            p.fillRect(QRectF(4.5, 3.5, 11, 6), Hex(0x80d0ff));
            Label(p, QRectF(3, 10, 14, 8), "PR", Hex(0xffe040), 7, true);
            break;
        case 76:
        case 77:
        case 80:
        case 81:
        // Up stairs at 76, 77, 80, 81 and 84 pass variants 0, 1, 4, 5 and 8; down stairs at 78,
        // 79, 82, 83 and 85 pass 0, 1, 4, 5 and 7.
        case 84: Stairs(p, true, v - 76); break;
        case 78:
        case 79:
        case 82:
        case 83:
        case 85: Stairs(p, false, v - 78); break;
        case 86:  // Occult Teacher
            // A hooded figure in a pointed hat with a star on its robe; the 0.38 inner ratio gives
            // the star sharper points than the default.
            Vip(p, {0x3a0a4a, 0xd8b8a0, 0x1a0a2a, Hat::Pointy});
            Star(p, {10, 14}, 3.6, 5, Hex(0xff4040), 0.38);
            break;
        case 87:  // Research Teacher: lab coat and a flask
            // A figure in a white robe with a half transparent green flask at its lower right.
            Vip(p, {0xf0f0f4, 0xf0c8a0, 0x6a4a2a, Hat::Hair});
            Poly(p, {{14, 11}, {16, 11}, {16, 13}, {18.5, 18.5}, {11.5, 18.5}, {14, 13}}, Hex(0x60ff80, 200), kInk,
                 0.6);
            break;
        default: break;  // numbers without a VIP show the floor only
    }
}

}  // namespace

// The floor goes down first and the item over it; zoom reaches only the floor, since an item is
// drawn the same at both sizes and the painter's scale sets its size.
void PaintItemIcon(QPainter& p, int item, bool zoom) {
    PaintFloor(p, zoom);
    Item(p, item);
}

// The ring is clear out to 0.75 of its radius, peaks at 0.92 and fades to nothing at 1, giving a
// thin band between 7.5 and 10 units from the centre. VIPs above 93 get no ring, and PaintVip
// draws nothing for 94 to 99.
void PaintVipIcon(QPainter& p, int vip, bool zoom) {
    PaintFloor(p, zoom);
    // A faint gold ring under every VIP marks it apart from items.
    if (vip <= 93) {
        QRadialGradient g(QPointF(10, 10), 10);
        g.setColorAt(0.75, Hex(0xffe080, 0));
        g.setColorAt(0.92, Hex(0xffe080, 90));
        g.setColorAt(1, Hex(0xffe080, 0));
        p.fillRect(QRectF(0, 0, 20, 20), g);
    }
    PaintVip(p, vip);
}

// A 10 by 10 sheet of VIP icons, cell v at column v % 10 and row v / 10: VIP 37, for example, sits
// at column 7, row 3, its corner at (7 × cellPx, 3 × cellPx). The sheet is filled black first, so
// no pixel stays unset.
QImage MakeVipSheet(int cellPx) {
    QImage img(10 * cellPx, 10 * cellPx, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int v = 0; v < 100; ++v) {
        p.save();
        p.translate((v % 10) * cellPx, (v / 10) * cellPx);
        // The clip is set before the scale, so it is in pixels and keeps shapes that reach past
        // the 20-unit square, such as wings, glows and hat points, out of the next cell.
        p.setClipRect(0, 0, cellPx, cellPx);
        // Scales the 20-unit drawing space to the cell: 1 for 20-pixel cells and 1.6 for 32-pixel
        // ones. Cells of 32 pixels or more are drawn as zoomed.
        p.scale(cellPx / 20.0, cellPx / 20.0);
        PaintVipIcon(p, v, cellPx >= 32);
        // Restoring after each cell undoes its move, clip and scale, along with any opacity or pen
        // a painter left, so each cell starts from the same painter state.
        p.restore();
    }
    return img;
}

}  // namespace zorv::art::detail

// The map tile sheet: 350 cells of 20 pixels ("Zorv600") and the same tiles drawn
// again at 32 pixels for the zoom view ("ZoomZorv"). Each tile is drawn in a 20-unit
// square; the zoom sheet gets finer texture and thinner relative lines.
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <tuple>
#include <utility>

#include "assets/art.h"

namespace zorv::art::detail {
namespace {

// Paints the map tile sheet with QPainter, drawing every tile in a 20-unit square. MakeZorv600
// walks cells 0 to 349 and, for each one, translates, clips and scales the painter before calling
// PaintTile. PaintTile maps a cell number either to a Family with a direction d for PaintFamily,
// to PaintJewel or PaintItemIcon with an offset index, or to a single figure painted over
// PaintFloor. The zoom flag is true for cells of 32 px or more and raises speckle counts or adds
// texture. Helpers that change the pen, brush or transform themselves wrap those changes in save
// and restore.
const QColor kInk(24, 16, 12);
// A fully transparent colour, passed as the outline colour alongside a zero outline width so that
// only the fill shows.
const QColor kNone(0, 0, 0, 0);

// Tile families of ten: base + d for direction d (1 NW .. 8 W, 9 Up, 10 Down).
enum class Family {
    Diagonal,
    Blue,
    Wall,
    Green,
    Secret,
    Vortex,
    Rubble,
    Lava,
    LavaSecret,
    Crystal,
    CrystalSecret,
    Window,
    Boulder
};

// Draws a bevelled stone ground with speckle, whose density depends on zoom, and optional mortar
// lines. The vertical joints sit at x 10 in the top and bottom courses but at 5 and 15 in the
// middle course, so the bricks are staggered. The seed lets each tile get its own speckle pattern.
void GreyStone(QPainter& p, const QColor& base, bool bricks, bool zoom, int seed) {
    Bevel(p, base);
    Speckle(p, QRectF(1, 1, 18, 18), base, zoom ? 22 : 10, seed, 0.6);
    if (bricks) {
        p.save();
        p.setPen(QPen(base.darker(150), 0.7));
        for (double y : {6.5, 13.5}) p.drawLine(QPointF(0.8, y), QPointF(19.2, y));
        p.drawLine(QPointF(10, 0.8), QPointF(10, 6.5));
        p.drawLine(QPointF(5, 6.5), QPointF(5, 13.5));
        p.drawLine(QPointF(15, 6.5), QPointF(15, 13.5));
        p.drawLine(QPointF(10, 13.5), QPointF(10, 19.2));
        p.restore();
    }
}

// Traces a spiral around the cell centre (10,10) as a 61-point polyline. The radius grows linearly
// from 0.6 to 0.6 + r while the angle sweeps turns full circles starting at phase. With r 6.5 the
// outer end lies 7.1 units from the centre, inside the 20-unit cell.
void Spiral(QPainter& p, const QColor& c, double r, double turns, double phase, double w) {
    QPainterPath path;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double a = phase + t * turns * 2 * M_PI;
        double rr = 0.6 + t * r;
        QPointF pt(10 + rr * std::cos(a), 10 + rr * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    p.save();
    QPen pen(c, w);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

// A band crossing the cell along direction d, as the paths of the pit worlds.
void Band(QPainter& p, int d, double half, const QColor& edge, const QColor& core) {
    p.save();
    p.translate(10, 10);
    p.rotate(DirAngle(d));
    QLinearGradient g(0, -half, 0, half);
    g.setColorAt(0, edge);
    g.setColorAt(0.5, core);
    g.setColorAt(1, edge);
    p.fillRect(QRectF(-16, -half, 32, half * 2), g);
    p.restore();
}

// Draws two open V shapes pointing along the rotated x axis, which is the same axis Band uses for
// the same d. The second V is the first path shifted 4.5 units back along that axis, giving a
// double chevron.
void Chevron(QPainter& p, int d, const QColor& c, double w) {
    p.save();
    p.translate(10, 10);
    p.rotate(DirAngle(d));
    QPainterPath path;
    path.moveTo(-1.5, -4.2);
    path.lineTo(3.5, 0);
    path.lineTo(-1.5, 4.2);
    p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.translate(-4.5, 0);
    p.drawPath(path);
    p.restore();
}

// Centres a 12-unit label box on centre, so the default centre places the S in the middle of the
// cell.
void LetterS(QPainter& p, double size, const QColor& c, const QColor& halo, QPointF centre = {10, 10}) {
    Label(p, QRectF(centre.x() - 6, centre.y() - 6, 12, 12), "S", c, size, true, halo);
}

// Draws the ring twice: a wider translucent dark stroke underneath gives an outline, then the
// coloured stroke goes on top. The diagonals reach only r*0.68 along each axis so they end inside
// the ring. For r 5, k is 3.4 and the line end lies about 4.8 from the centre.
void CrossedCircle(QPainter& p, double r, const QColor& c) {
    p.save();
    QPen pen(c, 1.7);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(QPen(QColor(0, 0, 0, 120), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), r, r);
    p.setPen(pen);
    p.drawEllipse(QPointF(10, 10), r, r);
    double k = r * 0.68;
    p.drawLine(QPointF(10 - k, 10 - k), QPointF(10 + k, 10 + k));
    p.drawLine(QPointF(10 + k, 10 - k), QPointF(10 - k, 10 + k));
    p.restore();
}

// Paints one direction tile. d runs 1 to 8 for the directions and is 9 or 10 for the Up and Down
// ladder tiles, so ladder and up are derived from d alone. Families reached only through the
// eight-cell ranges in PaintTile never get d 9 or 10.
void PaintFamily(QPainter& p, Family f, int d, bool zoom) {
    const bool ladder = d >= 9;
    const bool up = d == 9;
    switch (f) {
        case Family::Diagonal:
        case Family::Blue:
        case Family::Green: {
            // Diagonal, Blue and Green share one layout and differ only in the ground and symbol
            // colours picked here.
            QColor base = f == Family::Blue ? Hex(0x2c5bb8) : f == Family::Green ? Hex(0x23894a) : Hex(0x7a44b0);
            QColor light = f == Family::Blue ? Hex(0xd4e8ff) : f == Family::Green ? Hex(0xd8ffcf) : Hex(0xffe6a0);
            Bevel(p, base);
            if (zoom) Speckle(p, QRectF(1, 1, 18, 18), base, 14, 5 + d, 0.3);
            if (ladder)
                Ladder(p, up, light, Hex(0xffffff));
            else
                Arrow(p, d, light, base.darker(220));
            break;
        }
        case Family::Wall:
            GreyStone(p, Hex(0x85858c), true, zoom, 11 + d);
            // The ladder is painted first and then struck through by an X. Each X stroke is drawn
            // wide and translucent dark before being drawn narrow in colour, so the X carries an
            // outline.
            if (ladder) {
                Ladder(p, up, Hex(0xb89a70), Hex(0xdddddd));
                Line(p, {3, 3}, {17, 17}, Hex(0x000000, 110), 3.6);
                Line(p, {17, 3}, {3, 17}, Hex(0x000000, 110), 3.6);
                Line(p, {3, 3}, {17, 17}, Hex(0xd42020), 2.2);
                Line(p, {17, 3}, {3, 17}, Hex(0xd42020), 2.2);
            } else {
                CrossedCircle(p, 5.0, Hex(0xd42020));
                EdgeWedge(p, d, Hex(0x2a2a30), Hex(0xd8d8d8));
            }
            break;
        case Family::Secret:
            GreyStone(p, Hex(0x9a9aa2), false, zoom, 23 + d);
            if (ladder) {
                Ladder(p, up, Hex(0xc8b08a), Hex(0xffd84a));
                // The x of the small S is 15 either way. Its y is 15 for Up and 5 for Down, so the
                // letter sits in the lower or upper right corner of the ladder tile.
                LetterS(p, 7.5, Hex(0xffd84a), Hex(0x000000, 200), {up ? 15.0 : 15.0, up ? 15.0 : 5.0});
            } else {
                LetterS(p, 12, Hex(0x1a1a1a), Hex(0xf0e6b0, 200));
                EdgeWedge(p, d, Hex(0xffd84a), Hex(0x333333));
            }
            break;
        case Family::Vortex: {
            GreyStone(p, Hex(0x6c6c78), false, zoom, 37 + d);
            // The translucent radial glow fills the interior under the spiral. Its outer stop has
            // zero alpha, so the glow fades out before the bevelled rim.
            QRadialGradient g(QPointF(10, 10), 8);
            g.setColorAt(0, Hex(0xffffff, 200));
            g.setColorAt(0.4, Hex(0xb060ff, 150));
            g.setColorAt(1, Hex(0x6020a0, 0));
            p.fillRect(QRectF(1, 1, 18, 18), g);
            // The spiral is drawn wide and dark, then narrow and light along the same path, which
            // gives an outlined stroke. The phase d*0.7 turns each direction's spiral to a
            // different angle.
            Spiral(p, Hex(0x2a0a4a), 6.5, 2.2, d * 0.7, 2.2);
            Spiral(p, Hex(0xd8a0ff), 6.5, 2.2, d * 0.7, 1.1);
            if (ladder) {
                // The ladder variants mark Up with a triangle at the top edge and Down with a
                // mirrored triangle at the bottom edge.
                if (up)
                    Poly(p, {{10, 0.6}, {14, 4.6}, {6, 4.6}}, Hex(0xffd84a), kInk, 0.7);
                else
                    Poly(p, {{10, 19.4}, {14, 15.4}, {6, 15.4}}, Hex(0xffd84a), kInk, 0.7);
            } else {
                EdgeWedge(p, d, Hex(0xffd84a), Hex(0x222222));
            }
            break;
        }
        case Family::Rubble: {
            // a cave passage: trodden earth between heaps of fallen rock
            const QColor ground = Hex(0x3e2c22);
            Bevel(p, ground);
            Speckle(p, QRectF(0, 0, 20, 20), ground, zoom ? 30 : 14, 51 + d, 0.8);
            Band(p, d, 3.8, Hex(0x8a6a4a), Hex(0xc8a478));
            // The rocks are placed in the rotated frame so that they line both sides of the band
            // whatever its direction. The outer save/restore undoes the translate and rotate
            // before Chevron, which applies its own rotation.
            p.save();
            p.translate(10, 10);
            p.rotate(DirAngle(d));
            // Four columns on each of two sides give eight rocks. The base x values are -8.5,
            // -2.9, 2.7 and 8.3, and Noise then jitters x, y and size. The three Noise calls use
            // different middle arguments (6 or 8, 1 or 3, 4 or 6), so the three values differ for
            // the same rock.
            for (int i = 0; i < 4; ++i) {
                for (double side : {-1.0, 1.0}) {
                    double x = -8.5 + i * 5.6 + Noise(i, static_cast<int>(side + 7), d) * 1.5;
                    double y = side * (6.6 + Noise(i, static_cast<int>(side + 2), d) * 1.4);
                    double r = 1.9 + Noise(i, static_cast<int>(side + 5), d) * 1.4;
                    QPainterPath rock;
                    // Each rock is a hexagon whose vertex angles and radii are jittered by Noise.
                    // It is squashed to 0.85 in its local y so the rocks look flatter across the
                    // band.
                    for (int k = 0; k < 6; ++k) {
                        double a = k * M_PI / 3 + Noise(i, k, d + 9) * 0.6;
                        double rr = r * (0.75 + 0.4 * Noise(k, i, d + 3));
                        QPointF pt(x + rr * std::cos(a), y + rr * std::sin(a) * 0.85);
                        if (k == 0)
                            rock.moveTo(pt);
                        else
                            rock.lineTo(pt);
                    }
                    rock.closeSubpath();
                    Shape(p, rock, Hex(0x9a8c80), Hex(0x1c140e), 0.6);
                }
            }
            p.restore();
            Chevron(p, d, Hex(0x3a2414), 1.5);
            break;
        }
        case Family::Lava:
        case Family::LavaSecret: {
            const QColor basalt = Hex(0x2e2426);
            Bevel(p, basalt);
            Speckle(p, QRectF(0, 0, 20, 20), basalt, zoom ? 26 : 12, 61 + d, 0.9);
            Band(p, d, 4.4, Hex(0xb02800), Hex(0xffd040));
            Chevron(p, d, Hex(0x5a0c00), 1.3);
            // LavaSecret paints the same lava path and adds a dark S with a light halo over the
            // centre.
            if (f == Family::LavaSecret) LetterS(p, 10.5, Hex(0x101010), Hex(0xfff0a0, 230));
            break;
        }
        case Family::Crystal:
        case Family::CrystalSecret: {
            const QColor voidc = Hex(0x1c1638);
            Bevel(p, voidc);
            Speckle(p, QRectF(0, 0, 20, 20), voidc.lighter(200), zoom ? 10 : 5, 81 + d, 0.9);
            Band(p, d, 4.4, Hex(0x2a7ab8), Hex(0xc8f8ff));
            p.save();
            p.translate(10, 10);
            p.rotate(DirAngle(d));
            p.setPen(QPen(Hex(0xffffff, 150), 0.5));
            // Hatches the crystal band with thin slanted lines at x = -14, -10, ..., 10, seven
            // lines in all. Each line leans 2 units across the band's full 8.8-unit width. Because
            // they are drawn in the rotated frame, they follow the band's direction.
            for (double x = -14; x < 14; x += 4) p.drawLine(QPointF(x, -4.4), QPointF(x + 2, 4.4));
            p.restore();
            Chevron(p, d, Hex(0x10305a), 1.3);
            if (f == Family::CrystalSecret) LetterS(p, 10.5, Hex(0x300848), Hex(0xf0c8ff, 230));
            break;
        }
        case Family::Window: {
            GreyStone(p, Hex(0x5c6070), true, zoom, 91 + d);
            QPainterPath arch;
            arch.moveTo(5, 17);
            arch.lineTo(5, 8);
            // Starting at the left point (5,8), the -180 degree sweep runs clockwise on screen
            // over the top to (15,8). The path therefore forms a round-topped arch that closes
            // along the bottom at y 17.
            arch.arcTo(QRectF(5, 3, 10, 10), 180, -180);
            arch.lineTo(15, 17);
            arch.closeSubpath();
            QLinearGradient sky(0, 3, 0, 17);
            sky.setColorAt(0, Hex(0x0a1440));
            sky.setColorAt(1, Hex(0x2c4c9c));
            p.save();
            p.setBrush(sky);
            p.setPen(QPen(Hex(0xd8ccb0), 1.3));
            p.drawPath(arch);
            p.restore();
            // A small light disc in the upper right pane of the sky. The two lines that follow
            // split the arch into four panes, crossing at (10,11).
            Ellipse(p, QRectF(10.5, 5.5, 3, 3), Hex(0xfff0b0), QColor(0, 0, 0, 0), 0);
            Line(p, {10, 4}, {10, 17}, Hex(0x3a3020), 0.8);
            Line(p, {5, 11}, {15, 11}, Hex(0x3a3020), 0.8);
            Line(p, {4, 17.3}, {16, 17.3}, Hex(0xe8dcc0), 1.4);
            EdgeWedge(p, d, Hex(0xffd84a), Hex(0x202020));
            break;
        }
        case Family::Boulder: {
            const QColor ground = Hex(0x4a3c34);
            Bevel(p, ground);
            Speckle(p, QRectF(0, 0, 20, 20), ground, zoom ? 20 : 10, 101 + d, 0.8);
            p.save();
            p.translate(10, 10);
            p.rotate(DirAngle(d));
            // Each boulder has a centre and radius in the rotated frame, where positive x points
            // the same way as EdgeWedge's direction. Its gradient highlight is offset up and left
            // by 0.4 r, in that rotated frame, so the light turns with the tile.
            struct B {
                double x, y, r;
            };
            for (B b : {B{2.5, -4.5, 3.6}, B{2.5, 4.5, 3.6}, B{-3.0, 0.0, 4.4}, B{5.8, 0.2, 3.0}}) {
                QRadialGradient g(QPointF(b.x - b.r * 0.4, b.y - b.r * 0.4), b.r * 1.4);
                g.setColorAt(0, Hex(0xc0b4a4));
                g.setColorAt(1, Hex(0x5c5048));
                QPainterPath path;
                path.addEllipse(QPointF(b.x, b.y), b.r, b.r * 0.92);
                // The pen and brush changes here are undone by the restore that follows the loop.
                p.setPen(QPen(Hex(0x1c1410), 0.7));
                p.setBrush(g);
                p.drawPath(path);
            }
            p.restore();
            EdgeWedge(p, d, Hex(0xe03020), Hex(0x200000));
            break;
        }
    }
}

// Paints a cut gem in colour c. Emeralds get an octagonal step cut with a lighter inner table.
// Other stones get a five-sided outline with a table facet and three facet lines meeting at the
// point (10,18). Every stone ends with the same white glint at its upper left.
void Gem(QPainter& p, const QColor& c, bool emerald) {
    if (emerald) {
        Poly(p, {{6, 4}, {14, 4}, {17, 7}, {17, 14}, {14, 17}, {6, 17}, {3, 14}, {3, 7}}, c, kInk, 0.9);
        Poly(p, {{7, 7}, {13, 7}, {14, 8}, {14, 13}, {13, 14}, {7, 14}, {6, 13}, {6, 8}}, c.lighter(140), c.darker(160),
             0.5);
    } else {
        Poly(p, {{5, 5}, {15, 5}, {18.5, 8.5}, {10, 18}, {1.5, 8.5}}, c, kInk, 0.9);
        Poly(p, {{7, 5}, {13, 5}, {15.5, 8.5}, {4.5, 8.5}}, c.lighter(150), c.darker(170), 0.45);
        Line(p, {4.5, 8.5}, {10, 18}, c.darker(160), 0.45);
        Line(p, {15.5, 8.5}, {10, 18}, c.darker(160), 0.45);
        Line(p, {10, 8.5}, {10, 18}, c.darker(140), 0.45);
    }
    Ellipse(p, QRectF(6.5, 5.6, 2.4, 1.6), Hex(0xffffff, 220), QColor(0, 0, 0, 0), 0);
}

// Paints the floor first and then one treasure chosen by k. PaintTile passes k 0 to 7, and any k
// of 7 or more falls to the diamond.
void PaintJewel(QPainter& p, int k, bool zoom) {
    PaintFloor(p, zoom);
    switch (k) {
        case 0: {  // a sack of gold coins
            QPainterPath sack;
            sack.moveTo(7, 6);
            sack.cubicTo(1, 10, 2, 18.5, 10, 18.5);
            sack.cubicTo(18, 18.5, 19, 10, 13, 6);
            sack.closeSubpath();
            Shape(p, sack, Hex(0xa87c3c), kInk, 0.9);
            Poly(p, {{6.5, 2.5}, {13.5, 2.5}, {12, 6}, {8, 6}}, Hex(0xa87c3c), kInk, 0.8);
            Line(p, {7, 6}, {13, 6}, Hex(0x5a3a10), 1.2);
            Label(p, QRectF(5, 8, 10, 10), "$", Hex(0xffd84a), 8.5, true, Hex(0x4a2a00, 200));
            Ellipse(p, QRectF(14, 15, 5, 3.2), Hex(0xffd040), kInk, 0.6);
            Ellipse(p, QRectF(1, 16, 4.6, 3), Hex(0xffc830), kInk, 0.6);
            break;
        }
        case 1:  // gems: a handful of small stones of many colours
            // Each entry holds a centre x, a centre y and a colour value given to Hex. The same
            // small five-point stone with a white glint is drawn at each centre.
            for (auto [x, y, c] : {std::tuple{6.0, 7.0, 0xb040e0u},
                                   {13.5, 7.5, 0xffc020u},
                                   {9.5, 13.5, 0x30d0a0u},
                                   {4.5, 14.5, 0xff6090u},
                                   {15.0, 14.0, 0x60a0ffu}}) {
                Poly(p, {{x - 3, y - 1}, {x - 1.5, y - 3}, {x + 1.5, y - 3}, {x + 3, y - 1}, {x, y + 3}}, Hex(c), kInk,
                     0.7);
                Ellipse(p, QRectF(x - 1.2, y - 2.4, 1.4, 1), Hex(0xffffff, 220), QColor(0, 0, 0, 0), 0);
            }
            break;
        case 2: {  // an opal: milky with a play of colours
            QLinearGradient g(4, 4, 16, 16);
            g.setColorAt(0, Hex(0xf0f8ff));
            g.setColorAt(0.3, Hex(0x90e0ff));
            g.setColorAt(0.55, Hex(0xffb0f0));
            g.setColorAt(0.8, Hex(0xb0ffb0));
            g.setColorAt(1, Hex(0xf8f0d0));
            QPainterPath o;
            o.addEllipse(QRectF(3.5, 5, 13, 10));
            p.save();
            p.setBrush(g);
            p.setPen(QPen(kInk, 0.9));
            p.drawPath(o);
            p.restore();
            Ellipse(p, QRectF(6, 6.5, 4, 2), Hex(0xffffff, 230), QColor(0, 0, 0, 0), 0);
            break;
        }
        case 3:  // pearls on a string
            Line(p, {2, 6}, {18, 14}, Hex(0x8a6a40), 0.7);
            // The pearl centres lie on the string from (2,6) to (18,14), whose slope is 0.5. For
            // example, at x 4.5 the string is at y 6 + 2.5*0.5 = 7.25, matching the 7.2 used here.
            // Each gradient centre is set 1 unit up and left of its pearl for a highlight.
            for (auto [x, y] : {std::pair{4.5, 7.2}, {10.0, 10.0}, {15.5, 12.8}}) {
                QRadialGradient g(QPointF(x - 1, y - 1), 3.6);
                g.setColorAt(0, Hex(0xffffff));
                g.setColorAt(0.6, Hex(0xf0e4ec));
                g.setColorAt(1, Hex(0xb8a8b8));
                QPainterPath pe;
                pe.addEllipse(QPointF(x, y), 3.0, 3.0);
                p.save();
                p.setBrush(g);
                p.setPen(QPen(Hex(0x504048), 0.6));
                p.drawPath(pe);
                p.restore();
            }
            break;
        case 4: Gem(p, Hex(0x2060f0), false); break;   // sapphire
        case 5: Gem(p, Hex(0xe01828), false); break;   // ruby
        case 6: Gem(p, Hex(0x18b848), true); break;    // emerald
        default: Gem(p, Hex(0xf4f8ff), false); break;  // diamond
    }
}

// Horned demon, full figure.
void Demon(QPainter& p, const QColor& body, const QColor& accent, const QColor& eyes) {
    // wings
    Poly(p, {{6, 7}, {0.5, 3}, {1.5, 8}, {0.5, 12}, {6, 11}}, accent.darker(120), kInk, 0.7);
    // The parts are drawn back to front: wings, then legs, body and arms, then horns and finally
    // the head. Later shapes cover the joints of earlier ones.
    Poly(p, {{14, 7}, {19.5, 3}, {18.5, 8}, {19.5, 12}, {14, 11}}, accent.darker(120), kInk, 0.7);
    // legs
    Poly(p, {{7, 13}, {9.5, 13}, {9, 19}, {6, 19}}, body, kInk, 0.7);
    Poly(p, {{10.5, 13}, {13, 13}, {14, 19}, {11, 19}}, body, kInk, 0.7);
    // body and arms
    Poly(p, {{6, 7}, {14, 7}, {13.5, 14}, {6.5, 14}}, body, kInk, 0.8);
    Poly(p, {{6, 7.5}, {3.5, 12.5}, {5, 13}, {7, 9.5}}, body, kInk, 0.7);
    Poly(p, {{14, 7.5}, {16.5, 12.5}, {15, 13}, {13, 9.5}}, body, kInk, 0.7);
    // horns and head
    Poly(p, {{7.2, 3.8}, {5.2, 0.4}, {8.6, 2.6}}, accent, kInk, 0.6);
    Poly(p, {{12.8, 3.8}, {14.8, 0.4}, {11.4, 2.6}}, accent, kInk, 0.6);
    Ellipse(p, QRectF(6.8, 1.8, 6.4, 6), body, kInk, 0.8);
    Ellipse(p, QRectF(7.9, 3.7, 1.7, 1.4), eyes, QColor(0, 0, 0, 0), 0);
    Ellipse(p, QRectF(10.4, 3.7, 1.7, 1.4), eyes, QColor(0, 0, 0, 0), 0);
    Line(p, {8.8, 6.3}, {11.2, 6.3}, accent.lighter(130), 0.5);
}

// The soft glow is laid over the whole cell before anything else. The horns come before the head
// so the head shape covers their bases.
void DemonFace(QPainter& p) {
    QRadialGradient glow(QPointF(10, 10), 10);
    glow.setColorAt(0, Hex(0xff4020, 90));
    glow.setColorAt(1, Hex(0xff4020, 0));
    p.fillRect(QRectF(0, 0, 20, 20), glow);
    Poly(p, {{4.5, 7}, {1, 0.5}, {7.5, 4.5}}, Hex(0x9a8a70), kInk, 0.7);
    Poly(p, {{15.5, 7}, {19, 0.5}, {12.5, 4.5}}, Hex(0x9a8a70), kInk, 0.7);
    QPainterPath head;
    head.moveTo(3.5, 7);
    head.cubicTo(3.5, 2.5, 16.5, 2.5, 16.5, 7);
    head.cubicTo(16.5, 13, 13, 18.5, 10, 18.5);
    head.cubicTo(7, 18.5, 3.5, 13, 3.5, 7);
    Shape(p, head, Hex(0x3a2a30), kInk, 0.9);
    // glowing red eyes
    for (double x : {6.2, 11.0}) {
        // Each eye has a radial glow centred on the eye triangle and clipped to a 6 by 6 square
        // around it. The bright triangle is then drawn on top.
        QRadialGradient g(QPointF(x + 1.4, 8.8), 3);
        g.setColorAt(0, Hex(0xffff80));
        g.setColorAt(0.35, Hex(0xff2000));
        g.setColorAt(1, Hex(0xff0000, 0));
        p.fillRect(QRectF(x - 1.6, 5.8, 6, 6), g);
        Poly(p, {{x, 8}, {x + 2.8, 9.2}, {x + 0.4, 10}}, Hex(0xff1a00), QColor(0, 0, 0, 0), 0);
    }
    // A dark mouth, then two white fangs hanging from its top edge.
    Poly(p, {{6.5, 13}, {13.5, 13}, {12.5, 15.5}, {7.5, 15.5}}, Hex(0x100808), QColor(0, 0, 0, 0), 0);
    Poly(p, {{7.5, 13}, {8.5, 15}, {9.2, 13}}, Hex(0xffffff), QColor(0, 0, 0, 0), 0);
    Poly(p, {{10.8, 13}, {11.5, 15}, {12.5, 13}}, Hex(0xffffff), QColor(0, 0, 0, 0), 0);
}

// Paints a bird sitting on a branch with its head to the right, facing right along the beak. The
// branch and tail go first so the body covers their ends.
void PerchedBird(QPainter& p, const QColor& body, const QColor& beak) {
    Line(p, {2, 17.5}, {18, 17.5}, Hex(0x5a3a1c), 1.6);                                  // a branch
    Poly(p, {{4, 12}, {0.8, 16}, {3, 16.5}, {6.5, 13.5}}, body.darker(120), kInk, 0.7);  // tail
    Ellipse(p, QRectF(4, 8, 10, 7.5), body, kInk, 0.8);
    Poly(p, {{6, 10}, {12, 9.5}, {10.5, 13.5}}, body.darker(130), kInk, 0.5);  // wing
    Ellipse(p, QRectF(10.5, 4.5, 6, 6), body, kInk, 0.8);
    Poly(p, {{16, 6.5}, {19.5, 7.8}, {16, 8.8}}, beak, kInk, 0.6);
    Ellipse(p, QRectF(13.4, 6, 1.6, 1.6), Hex(0xffffff), QColor(0, 0, 0, 0), 0);
    Line(p, {8, 15}, {7.5, 17.5}, beak.darker(150), 0.7);
    Line(p, {10.5, 15}, {11, 17.5}, beak.darker(150), 0.7);
}

// Paints a bird seen from the front with both wings raised. The wings are drawn before the body
// and head so those overlap them.
void FlyingBird(QPainter& p, const QColor& body, const QColor& beak) {
    Poly(p, {{9, 9}, {1, 2.5}, {3, 8}, {6.5, 11}}, body.darker(110), kInk, 0.7);
    Poly(p, {{11, 9}, {19, 2.5}, {17, 8}, {13.5, 11}}, body.darker(110), kInk, 0.7);
    Ellipse(p, QRectF(6, 8, 8, 7), body, kInk, 0.8);
    Poly(p, {{8, 14}, {10, 19}, {12, 14}}, body.darker(115), kInk, 0.6);
    Ellipse(p, QRectF(7.5, 4.5, 5, 5), body, kInk, 0.8);
    Poly(p, {{9, 8.8}, {10, 11.2}, {11, 8.8}}, beak, kInk, 0.5);
    Ellipse(p, QRectF(8.2, 6.1, 1.3, 1.3), kInk, QColor(0, 0, 0, 0), 0);
    Ellipse(p, QRectF(10.5, 6.1, 1.3, 1.3), kInk, QColor(0, 0, 0, 0), 0);
}

// Paints a spread-winged bird with a dark body outlined in a lighter rim colour, a beak facing
// right and two short legs below the tail.
void Eagle(QPainter& p) {
    const QColor b = Hex(0x18181c);
    const QColor rim = Hex(0x8a8a9a);
    // spread wings with fingered feathers
    Poly(p, {{8, 8}, {0.5, 3}, {1.2, 6.5}, {0.5, 8}, {1.5, 10}, {1, 12}, {7.5, 12}}, b, rim, 0.6);
    Poly(p, {{12, 8}, {19.5, 3}, {18.8, 6.5}, {19.5, 8}, {18.5, 10}, {19, 12}, {12.5, 12}}, b, rim, 0.6);
    Ellipse(p, QRectF(7, 6.5, 6, 9), b, rim, 0.6);
    Poly(p, {{7.5, 14.5}, {10, 19.5}, {12.5, 14.5}}, b, rim, 0.6);  // tail
    Ellipse(p, QRectF(7.8, 2.5, 4.4, 4.6), b, rim, 0.6);
    Poly(p, {{11.6, 4.3}, {14, 5.3}, {11.8, 6.3}}, Hex(0xffc020), kInk, 0.4);
    Ellipse(p, QRectF(10.2, 3.8, 1.2, 1.2), Hex(0xffd040), QColor(0, 0, 0, 0), 0);
    Line(p, {8.5, 15.5}, {7.5, 17}, Hex(0xffc020), 0.8);
    Line(p, {11.5, 15.5}, {12.5, 17}, Hex(0xffc020), 0.8);
}

// Draws a translucent stain under a body in either state. souls chooses between a body with rising
// soul wisps and a grey husk with ribs and skull.
void Corpse(QPainter& p, bool souls) {
    Ellipse(p, QRectF(2, 14.5, 16, 3.5), Hex(0x3a1a0a, 120), kNone, 0);  // a dark stain
    if (souls) {
        // a fresh body, its souls still rising from it
        const QColor body = Hex(0x8c7a68);
        Poly(p, {{5, 12.5}, {15.5, 12.0}, {16, 15.5}, {5, 15.8}}, body, kInk, 0.8);
        Ellipse(p, QRectF(1.2, 11.3, 4.6, 4.6), Hex(0xc8a888), kInk, 0.8);
        Line(p, {8, 12.4}, {10, 9.8}, body, 1.3);
        Line(p, {15.5, 13}, {18.8, 12.2}, body.darker(120), 1.2);
        Line(p, {15.5, 15}, {18.8, 16.2}, body.darker(120), 1.2);
        // Each wisp rises h units from y 11.5 along an S-shaped cubic curve. It is stroked twice,
        // wide and translucent then narrow and bright, so it appears to glow.
        for (auto [x, h] : {std::pair{6.0, 8.0}, {11.0, 10.0}, {15.0, 7.0}}) {
            QPainterPath w;
            w.moveTo(x, 11.5);
            w.cubicTo(x - 2.5, 11.5 - h * 0.4, x + 2.5, 11.5 - h * 0.7, x, 11.5 - h);
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Hex(0x80e0ff, 110), 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w);
            p.setPen(QPen(Hex(0xe8fcff), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(w);
            p.restore();
        }
    } else {
        // drained of its souls: a grey husk, skull and ribs showing
        const QColor husk = Hex(0xa8a298);
        Poly(p, {{6, 11}, {15, 10.8}, {15.5, 16}, {6, 16.2}}, husk, kInk, 0.9);
        // Rib lines stand at x 7.5, 9.3, 11.1, 12.9 and 14.7; the next step, 16.5, fails the test,
        // so five ribs are drawn.
        for (double x = 7.5; x < 15; x += 1.8) Line(p, {x, 11.6}, {x, 15.4}, Hex(0x3a3630), 0.7);
        Line(p, {6.5, 13.5}, {15, 13.4}, Hex(0x3a3630), 0.7);
        Ellipse(p, QRectF(0.8, 9.5, 6, 6.5), Hex(0xd8d4c8), kInk, 0.9);
        Ellipse(p, QRectF(2, 11.5, 1.6, 1.8), kInk, kNone, 0);
        Ellipse(p, QRectF(4.2, 11.5, 1.6, 1.8), kInk, kNone, 0);
        Line(p, {15.5, 12}, {19, 10.5}, husk.darker(120), 1.2);
        Line(p, {15.5, 15}, {19, 17}, husk.darker(120), 1.2);
        Line(p, {9, 11}, {8, 7.5}, husk.darker(115), 1.1);  // a withered arm
    }
}

void Bones(QPainter& p) {
    // Draws one bone from a to b as a thick dark line under a narrower light one, which leaves an
    // outline. At each end it adds two knobs set 1.1 units to either side along the unit normal of
    // the bone's direction. The two endpoints must differ or the direction cannot be normalised.
    auto bone = [&](QPointF a, QPointF b) {
        Line(p, a, b, kInk, 3.0);
        Line(p, a, b, Hex(0xf4eedc), 1.8);
        for (QPointF e : {a, b}) {
            QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
            QPointF n(-dir.y(), dir.x());
            for (double s : {-1.0, 1.0})
                Ellipse(p, QRectF(e.x() + n.x() * s * 1.1 - 1.4, e.y() + n.y() * s * 1.1 - 1.4, 2.8, 2.8),
                        Hex(0xf4eedc), kInk, 0.6);
        }
    };
    bone({4, 9}, {16, 18});
    bone({16, 9}, {4, 18});
    // skull
    Ellipse(p, QRectF(6.5, 1, 7, 6.5), Hex(0xf4eedc), kInk, 0.8);
    Poly(p, {{8, 6.5}, {12, 6.5}, {11.5, 9}, {8.5, 9}}, Hex(0xf4eedc), kInk, 0.7);
    Ellipse(p, QRectF(7.8, 3.6, 1.8, 1.9), kInk, QColor(0, 0, 0, 0), 0);
    Ellipse(p, QRectF(10.4, 3.6, 1.8, 1.9), kInk, QColor(0, 0, 0, 0), 0);
}

// Draws an isometric cube from three faces that meet at (10,10). The top face is lightest and the
// right face darkest, which gives the shading.
void Cube(QPainter& p) {
    Poly(p, {{10, 2.5}, {17.5, 6.2}, {10, 10}, {2.5, 6.2}}, Hex(0xffffff), kInk, 0.8);
    Poly(p, {{2.5, 6.2}, {10, 10}, {10, 18.5}, {2.5, 14.5}}, Hex(0xd6d6e0), kInk, 0.8);
    Poly(p, {{17.5, 6.2}, {10, 10}, {10, 18.5}, {17.5, 14.5}}, Hex(0xa8a8b8), kInk, 0.8);
}

// Shows two fighters with swords. Each blade is drawn as a wide dark line under a narrower steel
// line for an outline.
void Strike(QPainter& p, bool clash) {
    // the hero on the left, the foe on the right
    Person(p, 5, 19, 13, Hex(0x3a60c0), Hex(0xf0c8a0), kInk);
    Person(p, 15, 19, 13, Hex(0xa02020), Hex(0x80a060), kInk);
    const QColor steel = Hex(0xe8eef8);
    // On a clash the blades cross above the fighters, and eight spark rays spaced 45 degrees apart
    // radiate 3.2 units from the crossing point at (10,6.2). Otherwise both swords are raised away
    // from each other.
    if (clash) {
        Line(p, {7.5, 12}, {13, 4}, kInk, 2.0);
        Line(p, {12.5, 12}, {7, 4}, kInk, 2.0);
        Line(p, {7.5, 12}, {13, 4}, steel, 1.1);
        Line(p, {12.5, 12}, {7, 4}, steel, 1.1);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            Line(p, {10, 6.2}, {10 + 3.2 * std::cos(a), 6.2 + 3.2 * std::sin(a)}, Hex(0xffe040), 0.7);
        }
    } else {
        Line(p, {7.5, 12}, {6, 2}, kInk, 2.0);
        Line(p, {12.5, 12}, {14, 2}, kInk, 2.0);
        Line(p, {7.5, 12}, {6, 2}, steel, 1.1);
        Line(p, {12.5, 12}, {14, 2}, steel, 1.1);
    }
}

// frame is 0, 1 or 2 from PaintTile and drives three things. The aura alpha is 40 + 40*frame,
// giving 40, 80 or 120. The hands rise by 4.5 units per frame, putting their y at 14, 9.5 or 5.
// The four sparkles turn 30 degrees per frame on a circle of radius 7.5.
void Ysmeralt(QPainter& p, int frame) {
    // Ysmeralt in her emerald gown, weaving a spell; the sparkles circle her.
    QRadialGradient aura(QPointF(10, 10), 10);
    aura.setColorAt(0, Hex(0x80ffb0, 40 + frame * 40));
    aura.setColorAt(1, Hex(0x80ffb0, 0));
    p.fillRect(QRectF(0, 0, 20, 20), aura);
    Poly(p, {{7.5, 8}, {12.5, 8}, {15.5, 19}, {4.5, 19}}, Hex(0x12a058), kInk, 0.8);
    double lift = frame * 3.0;
    Line(p, {8, 9}, {4.5, 14 - lift * 1.5}, Hex(0xf2cfae), 1.3);
    Line(p, {12, 9}, {15.5, 14 - lift * 1.5}, Hex(0xf2cfae), 1.3);
    // The hair block is drawn before the face ellipse, so only its edges show around and below the
    // head.
    Poly(p, {{6.8, 5}, {13.2, 5}, {14, 12}, {6, 12}}, Hex(0xd03010), QColor(0, 0, 0, 0), 0);  // long red hair
    Ellipse(p, QRectF(7.6, 2.2, 4.8, 5.4), Hex(0xf2cfae), kInk, 0.7);
    Poly(p, {{7.3, 4.5}, {10, 1.6}, {12.7, 4.5}, {10, 3.4}}, Hex(0xd03010), QColor(0, 0, 0, 0), 0);
    for (int i = 0; i < 4; ++i) {
        double a = (i * 90 + frame * 30) * M_PI / 180;
        QPointF c(10 + 7.5 * std::cos(a), 10 + 7.5 * std::sin(a));
        Line(p, c - QPointF(1.4, 0), c + QPointF(1.4, 0), Hex(0xe8fff0), 0.7);
        Line(p, c - QPointF(0, 1.4), c + QPointF(0, 1.4), Hex(0xe8fff0), 0.7);
    }
}

void Tableau(QPainter& p) {
    // A story panel on its stand: a gilt frame round a painted night scene of the tower,
    // a lit window and the moon, so it reads as a picture to look at, not a sign.
    Poly(p, {{6, 15}, {7.4, 15}, {5.6, 19}, {4.2, 19}}, Hex(0x6a4020), kInk, 0.5);
    Poly(p, {{12.6, 15}, {14, 15}, {15.8, 19}, {14.4, 19}}, Hex(0x6a4020), kInk, 0.5);
    // The order matters: legs, then the gilt frame, then the sky panel inside it. After that come
    // the moon, the ground strip, the dark tower and its lit window, and last a thin inner border
    // that also covers the panel's edges.
    QPainterPath frame;
    frame.addRoundedRect(QRectF(2.2, 2.4, 15.6, 13.2), 1.0, 1.0);
    QLinearGradient gilt(QPointF(2, 2), QPointF(18, 16));
    gilt.setColorAt(0, Hex(0xfff0a0));
    gilt.setColorAt(0.5, Hex(0xd8a020));
    gilt.setColorAt(1, Hex(0x8a5a10));
    p.save();
    p.setBrush(gilt);
    p.setPen(QPen(kInk, 0.8));
    p.drawPath(frame);
    p.restore();
    QLinearGradient sky(QPointF(0, 4.2), QPointF(0, 13.8));
    sky.setColorAt(0, Hex(0x1a2a6a));
    sky.setColorAt(1, Hex(0x7a4a8a));
    p.fillRect(QRectF(4, 4.2, 12, 9.6), sky);
    Ellipse(p, QRectF(12.2, 5, 2.4, 2.4), Hex(0xfff4c0), QColor(0, 0, 0, 0), 0);
    p.fillRect(QRectF(4, 11.6, 12, 2.2), Hex(0x3a2a1a));
    Poly(p, {{7, 13.8}, {7, 7.2}, {8.2, 5.6}, {9.4, 7.2}, {9.4, 13.8}}, Hex(0x2a2a34), QColor(0, 0, 0, 0), 0);
    p.fillRect(QRectF(7.8, 8.4, 0.9, 1.3), Hex(0xffd040));
    p.save();
    p.setPen(QPen(Hex(0x5a3a08), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4.2, 12, 9.6));
    p.restore();
}

}  // namespace

// Maps a sheet cell number to its painter. Range tests come first and return at once, so the
// switch below sees only cells outside every range. Inside a range, n minus the base gives the
// direction d for PaintFamily; for example, n 25 gives Wall with d 6, and n 19 gives Blue with d
// 10, the Down ladder. Cells 2, 4, 6 and 8 give Diagonal with d 1, 3, 5 and 7.
void PaintTile(QPainter& p, int n, bool zoom) {
    auto family = [&](Family f, int base) { PaintFamily(p, f, n - base, zoom); };
    if (n == 0) {
        p.fillRect(QRectF(0, 0, 20, 20), Qt::white);
        return;
    }
    if (n == 2 || n == 4 || n == 6 || n == 8) return family(Family::Diagonal, 1);
    if (n >= 10 && n <= 19) return family(Family::Blue, 9);
    if (n >= 20 && n <= 29) return family(Family::Wall, 19);
    if (n >= 30 && n <= 39) return family(Family::Green, 29);
    if (n >= 40 && n <= 49) return family(Family::Secret, 39);
    if (n >= 50 && n <= 59) return family(Family::Vortex, 49);
    if (n >= 60 && n <= 67) return PaintJewel(p, n - 60, zoom);
    // Item cells 80 to 231 pass PaintItemIcon an index from 0 to 151.
    if (n >= 80 && n <= 231) return PaintItemIcon(p, n - 80, zoom);
    if (n >= 280 && n <= 287) return family(Family::Rubble, 279);
    if (n >= 290 && n <= 297) return family(Family::Lava, 289);
    if (n >= 300 && n <= 307) return family(Family::LavaSecret, 299);
    if (n >= 310 && n <= 317) return family(Family::Crystal, 309);
    if (n >= 320 && n <= 327) return family(Family::CrystalSecret, 319);
    if (n >= 330 && n <= 337) return family(Family::Window, 329);
    if (n >= 340 && n <= 347) return family(Family::Boulder, 339);
    // Cell 309 lies between the LavaSecret and Crystal ranges and is filled solid black instead of
    // getting a floor.
    if (n == 309) {
        p.fillRect(QRectF(0, 0, 20, 20), Qt::black);
        return;
    }
    // Every cell that reaches this point gets the floor first. That includes cells with no figure,
    // such as 1, 68, 78, 232 to 279, 348 and 349.
    PaintFloor(p, zoom);
    switch (n) {
        case 3: DemonFace(p); break;
        case 69: Tableau(p); break;
        case 5: Person(p, 10, 19, 17, Hex(0xf4f4f4), Hex(0xffffff), kInk); break;
        case 7: PerchedBird(p, Hex(0x1c1c22), Hex(0x9a9a90)); break;
        case 9: FlyingBird(p, Hex(0xffd820), Hex(0xff7010)); break;
        case 70: Demon(p, Hex(0x141014), Hex(0xd01818), Hex(0xff3020)); break;
        case 71: Demon(p, Hex(0x2850d8), Hex(0x9ab8ff), Hex(0xffe040)); break;
        case 72: Eagle(p); break;
        case 73: Person(p, 10, 19, 17, Hex(0x141418), Hex(0x28282e), Hex(0xe8d8b0)); break;
        case 74: Corpse(p, true); break;
        case 75:
        case 76:
        // Cells 75, 76 and 77 are the three animation frames 0, 1 and 2 of the same figure.
        case 77: Ysmeralt(p, n - 75); break;
        case 79: Bones(p); break;
        case 288: Corpse(p, false); break;
        case 289: Cube(p); break;
        case 298: Strike(p, false); break;
        case 299: Strike(p, true); break;
        case 308: Person(p, 10, 19, 17, Hex(0xffd400), Hex(0xffe870), kInk); break;
        default: break;  // unused cells show the plain floor
    }
}

// Builds a sheet of 10 columns by 35 rows, giving 350 cells of cellPx pixels. Cell n goes to
// column n % 10 and row n / 10, so cell 123 sits in column 3 of row 12. The image format carries
// no alpha, and the white fill gives every cell an opaque background.
QImage MakeZorv600(int cellPx) {
    QImage img(10 * cellPx, 35 * cellPx, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int n = 0; n < 350; ++n) {
        p.save();
        p.translate((n % 10) * cellPx, (n / 10) * cellPx);
        // The clip is set after the translate but before the scale, so it is in pixel units and
        // covers exactly one cell. Shapes that overhang the 20-unit square, such as Band's 32-unit
        // strip, are cut at the cell edge instead of painting into neighbouring cells.
        p.setClipRect(0, 0, cellPx, cellPx);
        // Scales the 20-unit drawing space to the cell; at 32 px one unit becomes 1.6 px. The
        // restore after PaintTile resets the transform and clip before the next cell.
        p.scale(cellPx / 20.0, cellPx / 20.0);
        PaintTile(p, n, cellPx >= 32);
        p.restore();
    }
    return img;
}

}  // namespace zorv::art::detail

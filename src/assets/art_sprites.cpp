// Sprites of the zoom view: the eight hero characters walking ("CharClip1"), the
// fight frames of entities and head honchos ("ZoomEntity", "ZoomHoncho") and the
// volcano animation ("VolcanoClip").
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

// kInk is the outline colour for Fill, Limb and most shapes. kNone is fully transparent, passed
// where no outline or cape is wanted.
const QColor kInk(22, 14, 12);
const QColor kNone(0, 0, 0, 0);

enum class Facing { North, South, East, West };

// The order matches LookOf's index k, which is also the row of the hero in "CharClip1".
enum class Kind { Male, Fairy, Female, Wizard, Dragon, BirdMan, DeathKnight, Tharvessa };

// A cape whose alpha is zero counts as no cape; Hero checks h.cape.alpha() before drawing one.
struct HeroLook {
    Kind kind;
    QColor skin, hair, top, legs, boots, cape;
    bool robe;     // a long garment hides the legs down to the ankles
    double scale;  // the fairy is smaller
};

// Cases 0 to 6 pick a fixed kind, and every other k falls to the default, so MakeCharClip's row 7
// and any out-of-range k draw Tharvessa.
HeroLook LookOf(int k) {
    switch (k) {
        case 0:
            return {Kind::Male, Hex(0xf0c8a0), Hex(0x6a3a1a), Hex(0x2e5cc0), Hex(0x5a4030), Hex(0x3a2416), kNone, false,
                    1.0};
        case 1:
            return {Kind::Fairy,   Hex(0xf8d8c0), Hex(0xffe070), Hex(0xff80c8), Hex(0xf8d8c0),
                    Hex(0xd04090), kNone,         true,          0.86};
        case 2:
            return {Kind::Female,  Hex(0xf0c8a0), Hex(0xa03010),
                    Hex(0xc02030), Hex(0x3a2a4a), Hex(0x4a2a1a),
                    kNone,         false,         1.0};
        case 3:
            return {Kind::Wizard,  Hex(0xf0c8a0), Hex(0xf0f0f0),
                    Hex(0x2a2ab0), Hex(0x2a2ab0), Hex(0x3a2a1a),
                    kNone,         true,          1.0};
        case 4:
            return {Kind::Dragon,  Hex(0x3aa040), Hex(0x2a7030),
                    Hex(0x3aa040), Hex(0x3aa040), Hex(0x2a7030),
                    kNone,         false,         1.0};
        case 5:
            return {Kind::BirdMan, Hex(0xc08a4a), Hex(0xd04020),
                    Hex(0x8a5a2a), Hex(0xe0b040), Hex(0xe0b040),
                    kNone,         false,         1.0};
        case 6:
            return {Kind::DeathKnight, Hex(0x30303a), Hex(0x18181e),
                    Hex(0x30303a),     Hex(0x26262e), Hex(0x18181e),
                    Hex(0x8a0a10),     false,         1.0};
        default:
            return {Kind::Tharvessa, Hex(0xe8c0a8), Hex(0xe8e8f4),
                    Hex(0xb0b8c8),   Hex(0x4a2a6a), Hex(0x2a1a3a),
                    Hex(0x6a2a9a),   false,         1.0};
    }
}

// Shades from 25% lighter at the top-left of the bounding box to 25% darker at the bottom-right,
// then outlines in kInk at width w. save and restore leave the caller's pen and brush untouched.
void Fill(QPainter& p, const QPainterPath& path, const QColor& c, double w = 1.0) {
    QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, c.lighter(125));
    g.setColorAt(1, c.darker(125));
    p.save();
    p.setBrush(g);
    QPen pen(kInk, w);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    p.drawPath(path);
    p.restore();
}

// Returns a closed four-corner path, used for torsos, capes, plates and shields.
QPainterPath Quad(QPointF a, QPointF b, QPointF c, QPointF d) {
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.lineTo(d);
    path.closeSubpath();
    return path;
}

// Draws an ink stroke 1.6 wider than the colour stroke, leaving a 0.8-unit outline on each side of
// the limb.
void Limb(QPainter& p, QPointF a, QPointF b, double w, const QColor& c) {
    Line(p, a, b, kInk, w + 1.6);
    Line(p, a, b, c, w);
}

// Wings behind or over the body: the fairy's are clear, the dragon's leathery,
// the bird man's feathered.
void Wings(QPainter& p, Kind kind, Facing f, int step) {
    // The fairy's colour carries alpha 150, so the body shows through its wings.
    QColor c = kind == Kind::Fairy ? Hex(0xc0f0ff, 150) : kind == Kind::Dragon ? Hex(0x2a7030) : Hex(0x7a4a20);
    // On step frames the upper wing point drops by 1.5, which gives a two-frame flap.
    double flap = step ? 1.5 : 0;
    // dir is -1 for the left wing and +1 for the right, mirroring every point about x = 16.
    auto wing = [&](double dir) {
        QPainterPath w;
        w.moveTo(16 + dir * 2, 13);
        if (kind == Kind::Fairy) {
            w.cubicTo(16 + dir * 14, 2 + flap, 16 + dir * 15, 12, 16 + dir * 3, 16);
            w.cubicTo(16 + dir * 12, 16, 16 + dir * 10, 24, 16 + dir * 2, 18);
        } else if (kind == Kind::Dragon) {
            w.lineTo(16 + dir * 14, 5 + flap);
            w.lineTo(16 + dir * 12, 12);
            w.lineTo(16 + dir * 14, 16);
            w.lineTo(16 + dir * 9, 16);
            w.lineTo(16 + dir * 3, 19);
        } else {
            w.cubicTo(16 + dir * 12, 10 + flap, 16 + dir * 13, 18, 16 + dir * 11, 24);
            w.lineTo(16 + dir * 8, 21);
            w.lineTo(16 + dir * 6, 23);
            w.lineTo(16 + dir * 3, 19);
        }
        w.closeSubpath();
        Fill(p, w, c, 0.8);
    };
    // A side view shows a single wing, on the side facing away from the direction of travel. Hero
    // never passes West because it mirrors those frames to East first.
    if (f == Facing::East)
        wing(-1);
    else if (f == Facing::West)
        wing(1);
    else {
        wing(-1);
        wing(1);
    }
}

void Tail(QPainter& p, Facing f, int step) {
    // The tip swings 1.5 one way or the other with the step, so the two frames of a stride sway in
    // opposite directions.
    double sway = step ? 1.5 : -1.5;
    QPainterPath t;
    // In side views the tail trails to the left, toward x 2, which is behind a hero facing east.
    if (f == Facing::East || f == Facing::West) {
        t.moveTo(14, 19);
        t.cubicTo(8, 22, 5, 25 + sway, 2, 22 + sway);
        t.lineTo(4, 25 + sway);
        t.cubicTo(7, 27, 11, 25, 15, 23);
    } else {
        t.moveTo(15, 21);
        t.cubicTo(12 + sway, 25, 7 + sway, 27, 5 + sway, 25);
        t.lineTo(6 + sway, 28);
        t.cubicTo(10, 29, 15, 27, 17, 23);
    }
    t.closeSubpath();
    Fill(p, t, Hex(0x3aa040), 0.8);
}

// Head and its dressing. cx is the head's centre, facing tells which side shows.
void Head(QPainter& p, const HeroLook& h, Facing f) {
    const bool back = f == Facing::North;
    const bool side = f == Facing::East || f == Facing::West;
    // The head centre is fixed at (16, 7.5) in the 32-unit cell, so every kind shares one neck
    // position.
    const double cx = 16, cy = 7.5;
    QPainterPath head;
    switch (h.kind) {
        case Kind::Dragon: {
            head.addEllipse(QRectF(cx - 5, cy - 5, 10, 10));
            // The snout goes to the right of the head in side view, under its centre from the
            // front, and is left out from behind.
            if (side)
                head.addRoundedRect(QRectF(cx + 1, cy - 1, 7.5, 5), 2, 2);
            else if (!back)
                head.addRoundedRect(QRectF(cx - 3.5, cy + 1, 7, 4.5), 2, 2);
            // simplified merges the ellipse and the snout into one outline, so no ink line crosses
            // where they overlap.
            Fill(p, head.simplified(), h.skin);
            Poly(p, {{cx - 3, cy - 4}, {cx - 5, cy - 9}, {cx - 1, cy - 4.5}}, Hex(0xf0e0b0), kInk, 0.7);
            Poly(p, {{cx + 3, cy - 4}, {cx + 5, cy - 9}, {cx + 1, cy - 4.5}}, Hex(0xf0e0b0), kInk, 0.7);
            if (!back) {
                // A side view shows one eye, nearer the snout. The front view adds a second eye
                // mirrored about cx.
                double ex = side ? cx + 1.5 : cx - 2.5;
                Ellipse(p, QRectF(ex, cy - 2.5, 2.2, 2.2), Hex(0xffe040), kInk, 0.4);
                if (!side) Ellipse(p, QRectF(cx + 0.8, cy - 2.5, 2.2, 2.2), Hex(0xffe040), kInk, 0.4);
                // Draws the nostril at the tip of the side snout.
                if (side) Ellipse(p, QRectF(cx + 6.5, cy + 0.2, 1, 1), kInk, kNone, 0);
            }
            return;
        }
        case Kind::BirdMan: {
            head.addEllipse(QRectF(cx - 4.8, cy - 4.8, 9.6, 9.6));
            Fill(p, head, h.skin);
            // crest
            Poly(p, {{cx - 2, cy - 4}, {cx - 4, cy - 9}, {cx, cy - 5}, {cx + 1, cy - 9.5}, {cx + 2, cy - 4.5}}, h.hair,
                 kInk, 0.6);
            if (side) {
                Poly(p, {{cx + 4, cy - 1}, {cx + 10, cy + 1}, {cx + 4, cy + 2.5}}, Hex(0xffc020), kInk, 0.7);
                Ellipse(p, QRectF(cx + 1, cy - 2.5, 2.2, 2.2), Hex(0xffffff), kInk, 0.4);
            } else if (!back) {
                Poly(p, {{cx - 2, cy}, {cx + 2, cy}, {cx, cy + 5}}, Hex(0xffc020), kInk, 0.7);
                Ellipse(p, QRectF(cx - 3.8, cy - 2.8, 2.4, 2.4), Hex(0xffffff), kInk, 0.4);
                Ellipse(p, QRectF(cx + 1.4, cy - 2.8, 2.4, 2.4), Hex(0xffffff), kInk, 0.4);
            }
            return;
        }
        case Kind::DeathKnight: {
            head.addRoundedRect(QRectF(cx - 5, cy - 5.5, 10, 11), 3.5, 3.5);
            Fill(p, head, Hex(0x40404c));
            Line(p, {cx, cy - 5.5}, {cx, cy + 5}, Hex(0x70707c), 0.8);
            Poly(p, {{cx - 1, cy - 5.5}, {cx, cy - 9.5}, {cx + 1, cy - 5.5}}, Hex(0x8a0a10), kInk, 0.5);
            if (!back) {
                // The glowing visor slit spans the face from the front, but only from the centre
                // to the forward edge in side view.
                double x0 = side ? cx : cx - 4;
                double x1 = side ? cx + 5 : cx + 4;
                QLinearGradient g(x0, 0, x1, 0);
                g.setColorAt(0, Hex(0xff2010));
                g.setColorAt(1, Hex(0xffa040));
                p.fillRect(QRectF(x0, cy - 1.2, x1 - x0, 1.8), g);
            }
            return;
        }
        default: break;
    }
    // People: hair behind, face, hair in front, hats.
    const bool longHair = h.kind == Kind::Female || h.kind == Kind::Fairy || h.kind == Kind::Tharvessa;
    // Long hair is drawn before the face so the face covers it from the front and side. From
    // behind it is drawn after the head, further down.
    if (longHair && !back) {
        if (side)
            Poly(p, {{cx - 5, cy - 2}, {cx + 1, cy - 3}, {cx - 1, cy + 9}, {cx - 6, cy + 8}}, h.hair, kInk, 0.7);
        else
            Poly(p, {{cx - 5.5, cy - 2}, {cx + 5.5, cy - 2}, {cx + 6.2, cy + 8.5}, {cx - 6.2, cy + 8.5}}, h.hair, kInk,
                 0.7);
    }
    head.addEllipse(QRectF(cx - 4.8, cy - 4.8, 9.6, 9.8));
    // Seen from behind, the head is filled with the hair colour because only the back of the head
    // shows.
    Fill(p, head, back ? h.hair : h.skin);
    if (back) {
        if (longHair) Poly(p, {{cx - 5.2, cy}, {cx + 5.2, cy}, {cx + 6, cy + 9}, {cx - 6, cy + 9}}, h.hair, kInk, 0.7);
        // Multiplying x by 1.2 at the lower end fans the strands slightly outward.
        for (double x : {-2.5, 0.0, 2.5})  // strands of hair seen from behind
            Line(p, {cx + x, cy - 2}, {cx + x * 1.2, cy + 4.5}, h.hair.darker(135), 0.6);
    } else if (side) {
        QPainterPath hair;
        hair.moveTo(cx - 5, cy + 2);
        hair.cubicTo(cx - 6, cy - 6, cx + 4, cy - 7, cx + 5, cy - 2);
        hair.lineTo(cx, cy - 2.5);
        hair.lineTo(cx - 2, cy + 3);
        hair.closeSubpath();
        Shape(p, hair, h.hair, kInk, 0.7);
        Ellipse(p, QRectF(cx + 1.8, cy - 1.2, 1.6, 1.8), kInk, kNone, 0);
        Poly(p, {{cx + 4.6, cy - 0.3}, {cx + 6, cy + 1.6}, {cx + 4.4, cy + 2}}, h.skin.darker(110), kNone, 0);
    } else {
        QPainterPath hair;
        hair.moveTo(cx - 5, cy + 1);
        hair.cubicTo(cx - 6, cy - 7, cx + 6, cy - 7, cx + 5, cy + 1);
        hair.cubicTo(cx + 3, cy - 3, cx - 3, cy - 3, cx - 5, cy + 1);
        Shape(p, hair, h.hair, kInk, 0.7);
        Ellipse(p, QRectF(cx - 2.8, cy - 0.6, 1.6, 1.9), kInk, kNone, 0);
        Ellipse(p, QRectF(cx + 1.2, cy - 0.6, 1.6, 1.9), kInk, kNone, 0);
        Line(p, {cx - 1, cy + 3}, {cx + 1, cy + 3}, h.skin.darker(150), 0.7);
    }
    // The beard is hidden from behind. The hat is a brim and then a cone, whose tip leans 8 units
    // right in side view and 3 from the front or back.
    if (h.kind == Kind::Wizard) {
        if (!back) {  // the long white beard
            double bx = side ? cx + 1.5 : cx;
            Poly(p, {{bx - 3.5, cy + 1.5}, {bx + 3.5, cy + 1.5}, {bx, cy + 10}}, Hex(0xf4f4f4), kInk, 0.7);
        }
        Poly(p, {{cx - 7.5, cy - 2.5}, {cx + 7.5, cy - 2.5}, {cx + 2, cy - 7}}, Hex(0x2a2ab0), kInk, 0.8);
        Poly(p, {{cx - 3.5, cy - 5}, {cx + 3.5, cy - 5}, {cx + 5 * (side ? 1.6 : 0.6), cy - 13.5}}, Hex(0x2a2ab0), kInk,
             0.8);
        Star(p, {cx, cy - 6}, 1.6, 5, Hex(0xffe040));
    }
    if (h.kind == Kind::Tharvessa)
        Poly(p,
             {{cx - 4.5, cy - 3.5},
              {cx - 4.5, cy - 7.5},
              {cx - 2.2, cy - 5},
              {cx, cy - 8.5},
              {cx + 2.2, cy - 5},
              {cx + 4.5, cy - 7.5},
              {cx + 4.5, cy - 3.5}},
             Hex(0xffd030), kInk, 0.6);
    if (h.kind == Kind::Fairy) Ellipse(p, QRectF(cx + 2, cy - 6.5, 3, 3), Hex(0xff60a0), kInk, 0.5);  // a flower
}

// hand is the point where the item is held. front is true unless the hero is drawn side-on, and it
// controls how far some items tilt.
void Held(QPainter& p, const HeroLook& h, QPointF hand, bool front) {
    switch (h.kind) {
        case Kind::Wizard:
            // The staff runs from 12 units above the hand to 9 below, with its orb centred 13
            // above.
            Limb(p, {hand.x(), hand.y() - 12}, {hand.x(), hand.y() + 9}, 1.4, Hex(0x8a5a2a));
            {
                QRadialGradient g(QPointF(hand.x(), hand.y() - 13), 3.2);
                g.setColorAt(0, Hex(0xffffff));
                g.setColorAt(0.5, Hex(0x60d0ff));
                g.setColorAt(1, Hex(0x2060c0));
                QPainterPath o;
                o.addEllipse(QPointF(hand.x(), hand.y() - 13), 2.4, 2.4);
                p.save();
                p.setBrush(g);
                p.setPen(QPen(kInk, 0.6));
                p.drawPath(o);
                p.restore();
            }
            break;
        case Kind::Fairy:
            Limb(p, hand, {hand.x() + 2, hand.y() - 6}, 0.6, Hex(0xf0f0f0));
            Star(p, {hand.x() + 2, hand.y() - 7}, 2.2, 5, Hex(0xfff060));
            break;
        case Kind::DeathKnight:
            // Seen side-on (front false), the blade leans 4 units forward toward the facing
            // direction.
            Limb(p, hand, {hand.x() + (front ? 0 : 4), hand.y() - 11}, 1.5, Hex(0xd8dce8));
            Limb(p, {hand.x() - 2, hand.y() - 1}, {hand.x() + 2, hand.y() - 1}, 1.0, Hex(0x8a0a10));
            break;
        case Kind::Tharvessa:
            Limb(p, {hand.x(), hand.y() + 8}, {hand.x(), hand.y() - 13}, 1.0, Hex(0xb08040));
            Poly(p, {{hand.x(), hand.y() - 17}, {hand.x() + 1.6, hand.y() - 13}, {hand.x() - 1.6, hand.y() - 13}},
                 Hex(0xe0e4f0), kInk, 0.5);
            break;
        case Kind::Male:
            // The sword hangs below the hand and leans 3 units forward in side view.
            Limb(p, hand, {hand.x() + (front ? 0.5 : 3), hand.y() + 7}, 1.2, Hex(0xc8ccd8));  // a short sword
            break;
        default: break;
    }
}

// Draws one hero in a 32 by 32 cell at the painter's origin; the caller translates and clips. step
// is 0 or 1, and it picks the two halves of the stride.
void Hero(QPainter& p, int k, Facing f, int step) {
    const HeroLook h = LookOf(k);
    p.save();
    // Mapping x to 32 - x flips the cell in place. Setting f to East afterwards means the rest of
    // the code only ever handles North, South and East.
    if (f == Facing::West) {  // the west frames are the east ones mirrored
        p.translate(32, 0);
        p.scale(-1, 1);
        f = Facing::East;
    }
    // Smaller characters keep their feet on the ground.
    p.translate(16, 30);
    // Scaling about (16, 30) keeps the feet in place. For the fairy at 0.86, the head centre at y
    // 7.5 lands at 30 - 22.5 × 0.86 = 10.65.
    p.scale(h.scale, h.scale);
    p.translate(-16, -30);
    // The bob is applied after the shadow, tail, wings and capes, so those stay still while the
    // body rises 0.6.
    const double bob = step ? -0.6 : 0;
    Ellipse(p, QRectF(9, 28.2, 14, 3), Hex(0x000000, 70), kNone, 0);

    const bool side = f == Facing::East;
    const bool back = f == Facing::North;
    const bool wings = h.kind == Kind::Fairy || h.kind == Kind::Dragon || h.kind == Kind::BirdMan;
    // Frame 2 (south, first) is the standing pose; every other frame is a stride.
    const bool standing = f == Facing::South && step == 0;
    // Only frame 2 of the clip, facing south with step 0, stands still. Every other frame lifts a
    // foot by 2.6.
    const double lift = standing ? 0 : 2.6;

    // From the front and side, the tail, wings and cape go first so the body covers them. From
    // behind they are drawn after the head, further down.
    if (h.kind == Kind::Dragon && !back) Tail(p, f, step);
    if (wings && !back) Wings(p, h.kind, f, step);
    // Seen from the front, the cape is only the darker lining behind the body. Side-on it trails
    // behind, with its lower back corner at x 8 on step 0 and x 10 on step 1.
    if (h.cape.alpha() && !back && !side)
        Fill(p, Quad({11, 11.5}, {21, 11.5}, {23.5, 27}, {8.5, 27}), h.cape.darker(130), 0.8);
    if (h.cape.alpha() && side)
        Fill(p, Quad({13, 11.5}, {17, 11.5}, {13.0 - (step ? 3 : 5), 27}, {8, 26}), h.cape, 0.8);

    p.translate(0, bob);
    // Legs.
    QColor legs = h.legs, boots = h.boots;
    if (side) {
        QPointF hip(16, 20);
        // The feet swap places on each step, so the two side frames form one stride.
        QPointF nearFoot = step ? QPointF(11.5, 29) : QPointF(20.5, 29);
        QPointF farFoot = step ? QPointF(20.5, 29) : QPointF(11.5, 29);
        // The far leg is darker and drawn first, so the near leg overlaps it.
        Limb(p, hip, farFoot, 3.2, legs.darker(135));
        Limb(p, farFoot, farFoot + QPointF(2.6, 0), 2.4, boots.darker(135));
        Limb(p, hip, nearFoot, 3.4, legs);
        Limb(p, nearFoot, nearFoot + QPointF(2.8, 0), 2.6, boots);
    } else {
        double leftLift = 0, rightLift = 0;
        // Step 1 raises the right foot and step 0 the left; the standing frame raises neither.
        if (!standing) (step ? rightLift : leftLift) = lift;
        for (auto [x, l] : {std::pair{13.6, leftLift}, {18.4, rightLift}}) {
            Limb(p, {x, 20}, {x, 28.4 - l}, 3.4, legs);
            Limb(p, {x - 0.4, 28.6 - l}, {x + 0.4, 28.6 - l}, 3.2, boots);
        }
    }
    // Body.
    QPainterPath torso;
    // A robe reaches y 27 and sways with the stride, hiding the legs. Other torsos stop at 21.5,
    // above the legs.
    if (h.robe) {
        double sway = standing ? 0 : (step ? 1.2 : -1.2);
        torso = Quad({side ? 12.5 : 11, 11}, {side ? 19.5 : 21, 11}, {(side ? 21.5 : 23) + sway, 27},
                     {(side ? 10.5 : 9) + sway, 27});
    } else {
        torso = Quad({side ? 12.5 : 10.8, 11}, {side ? 19.5 : 21.2, 11}, {side ? 19 : 20.2, 21.5},
                     {side ? 13 : 11.8, 21.5});
    }
    Fill(p, torso, h.top);
    // Dressing of the body.
    switch (h.kind) {
        // Each of the eight kinds gets its own trim, so adding a kind needs a case here.
        case Kind::Male: Line(p, {11.5, 19.5}, {20.5, 19.5}, Hex(0x5a3a1a), 1.4); break;
        case Kind::Wizard:
            Star(p, {side ? 17.0 : 14.0, 20.0}, 1.3, 5, Hex(0xffe040));
            Star(p, {18.5, 24.5}, 1.1, 5, Hex(0xffe040));
            break;
        case Kind::Dragon:
            if (!back)
                Fill(p,
                     Quad({side ? 17.0 : 13.0, 12.5}, {side ? 19.3 : 19, 12.5}, {side ? 18.8 : 18.2, 21},
                          {side ? 16.5 : 13.8, 21}),
                     Hex(0xf0d060), 0.5);
            break;
        case Kind::DeathKnight:
            Line(p, {16, 12}, {16, 21}, Hex(0x6a6a78), 0.9);
            Line(p, {11.5, 16}, {20.5, 16}, Hex(0x6a6a78), 0.7);
            break;
        case Kind::Tharvessa:
            Poly(p, {{side ? 13.0 : 11.0, 11.5}, {side ? 19.0 : 21.0, 11.5}, {16, 16.5}}, Hex(0xe8ecf8), kInk, 0.5);
            Line(p, {11.5, 20.5}, {20.5, 20.5}, Hex(0xffd030), 1.0);
            break;
        case Kind::Female: Line(p, {12, 18.5}, {20, 18.5}, Hex(0xffd030), 1.0); break;
        case Kind::BirdMan:
            for (double y = 13; y < 21; y += 2.6)
                Line(p, {side ? 14.0 : 12.5, y}, {side ? 18.5 : 19.5, y + 0.6}, Hex(0x6a4018), 0.6);
            break;
        case Kind::Fairy: Line(p, {11.5, 16}, {20.5, 16}, Hex(0xffffff), 0.9); break;
    }
    // Arms swing against the legs.
    const double swing = standing ? 0 : (step ? 2.2 : -2.2);
    // Bird men have feathered brown arms; every other kind gets a slightly darkened top colour.
    QColor arm = (h.kind == Kind::BirdMan) ? Hex(0x7a4a20) : h.top.darker(108);
    QColor hand = (h.kind == Kind::DeathKnight) ? Hex(0x40404c) : h.skin;
    QPointF handPos;
    if (side) {
        QPointF sh(16, 12.5);
        // In side view the hand moves by 1.6 times the swing, to x 12.48 on step 1 and 19.52 on
        // step 0.
        handPos = QPointF(16 - swing * 1.6, 20.5);
        Limb(p, sh, handPos, 2.6, arm);
        Ellipse(p, QRectF(handPos.x() - 1.4, handPos.y() - 1.2, 2.8, 2.8), hand, kInk, 0.5);
    } else {
        QPointF l(10.6, 12.5), r(21.4, 12.5);
        QPointF lh(9.2, 20 + swing), rh(22.8, 20 - swing);
        Limb(p, l, lh, 2.6, arm);
        Limb(p, r, rh, 2.6, arm);
        Ellipse(p, QRectF(lh.x() - 1.4, lh.y() - 1.2, 2.8, 2.8), hand, kInk, 0.5);
        Ellipse(p, QRectF(rh.x() - 1.4, rh.y() - 1.2, 2.8, 2.8), hand, kInk, 0.5);
        // The held item goes in the right-hand hand on screen from the front and the left from
        // behind, so it stays on the same arm of the figure.
        handPos = back ? lh : rh;
    }
    // From behind, the wizard's staff is drawn before the head so the head covers its lower part.
    if (back && h.kind == Kind::Wizard) Held(p, h, handPos, true);
    Head(p, h, f);
    if (back) {
        if (h.cape.alpha()) Fill(p, Quad({10.5, 11.5}, {21.5, 11.5}, {23.5, 27.5}, {8.5, 27.5}), h.cape, 0.8);
        if (h.kind == Kind::Dragon) Tail(p, f, step);
        if (wings) Wings(p, h.kind, f, step);
    }
    // Every other held item is drawn last, over the head and body.
    if (!(back && h.kind == Kind::Wizard)) Held(p, h, handPos, !side);
    p.restore();
}

// The creature in a fight, seen from the front: frame 4 is its watchful stance.
void Fighter(QPainter& p, int frame, bool honcho) {
    // honcho only changes colours and adds wings, horns and a crown; the pose comes from frame,
    // which must lie in 0 to 7 to index weaponAngle.
    const QColor body = honcho ? Hex(0x2850d8) : Hex(0x7a5430);
    const QColor armour = honcho ? Hex(0x9ab8ff) : Hex(0x8a8a94);
    const QColor eyes = honcho ? Hex(0xffe040) : Hex(0xff3020);
    // Angles are in degrees. Qt's y axis points down, so a negative angle aims up and to the
    // right; -30 for frame 0 points the weapon up-right.
    static const double weaponAngle[] = {-30, -75, -125, -160, -20, 10, -90, 35};
    const double a = weaponAngle[frame] * M_PI / 180;
    // Frames 3 and 7, the blows, lean 1.2 to the right, and frame 5, the hit, leans back 1.2.
    const double lean = (frame == 3 || frame == 7) ? 1.2 : frame == 5 ? -1.2 : 0;

    if (frame == 5) {  // struck: a red flash behind it
        QRadialGradient g(QPointF(16, 15), 16);
        g.setColorAt(0, Hex(0xff2000, 160));
        g.setColorAt(1, Hex(0xff2000, 0));
        p.fillRect(QRectF(0, 0, 32, 32), g);
    }
    Ellipse(p, QRectF(7, 28, 18, 3.5), Hex(0x000000, 80), kNone, 0);
    p.save();
    p.translate(lean, 0);
    if (honcho) {  // bat wings
        Fill(p, Quad({11, 12}, {1, 4}, {3, 15}, {10, 18}), body.darker(140), 0.8);
        Fill(p, Quad({21, 12}, {31, 4}, {29, 15}, {22, 18}), body.darker(140), 0.8);
    }
    // Odd frames widen the stance by 1.2 on each foot.
    double stride = (frame % 2) ? 1.2 : 0;
    Limb(p, {13, 20}, {11.5 - stride, 29}, 4.0, body.darker(120));
    Limb(p, {19, 20}, {20.5 + stride, 29}, 4.0, body.darker(120));
    Limb(p, {10.5 - stride, 29.2}, {13 - stride, 29.2}, 2.8, Hex(0x2a1a10));
    Limb(p, {19 + stride, 29.2}, {21.5 + stride, 29.2}, 2.8, Hex(0x2a1a10));
    QPainterPath torso = Quad({9.5, 10.5}, {22.5, 10.5}, {21, 22}, {11, 22});
    Fill(p, torso, body);
    // armour plates
    Fill(p, Quad({11, 11.5}, {21, 11.5}, {20, 17}, {12, 17}), armour, 0.7);
    Line(p, {16, 11.5}, {16, 17}, armour.darker(160), 0.6);
    Ellipse(p, QRectF(7, 9.5, 5.5, 4.5), armour, kInk, 0.7);
    Ellipse(p, QRectF(19.5, 9.5, 5.5, 4.5), armour, kInk, 0.7);
    Line(p, {11.5, 20.5}, {20.5, 20.5}, Hex(0x3a2410), 1.4);
    // head with horns or helm
    if (honcho) {
        Poly(p, {{12, 5}, {9, -0.5}, {14, 3}}, Hex(0xf0e0b0), kInk, 0.6);
        Poly(p, {{20, 5}, {23, -0.5}, {18, 3}}, Hex(0xf0e0b0), kInk, 0.6);
    }
    QPainterPath head;
    head.addRoundedRect(QRectF(11.5, 2.5, 9, 9), 3.5, 3.5);
    Fill(p, head, body.lighter(110));
    if (!honcho) {
        Fill(p, Quad({11, 2}, {21, 2}, {21.5, 6}, {10.5, 6}), armour, 0.7);  // helm
        Poly(p, {{16, 2}, {15, -1.5}, {17, -1.5}}, armour, kInk, 0.5);
    }
    if (honcho)  // the head of the tribe wears a crown between its horns
        Poly(p, {{12.5, 3.2}, {12.5, 0.2}, {14.2, 1.8}, {16, 0}, {17.8, 1.8}, {19.5, 0.2}, {19.5, 3.2}}, Hex(0xffd030),
             kInk, 0.6);
    Ellipse(p, QRectF(13, 6.3, 2.2, 1.8), eyes, kNone, 0);
    Ellipse(p, QRectF(16.8, 6.3, 2.2, 1.8), eyes, kNone, 0);
    Poly(p, {{13.5, 9.2}, {18.5, 9.2}, {17.5, 10.6}, {14.5, 10.6}}, Hex(0x200808), kNone, 0);
    Poly(p, {{14.2, 9.2}, {14.8, 10.8}, {15.4, 9.2}}, Hex(0xffffff), kNone, 0);
    Poly(p, {{16.6, 9.2}, {17.2, 10.8}, {17.8, 9.2}}, Hex(0xffffff), kNone, 0);
    // the shield arm
    Limb(p, {10, 12.5}, {7.5, 19}, 2.6, body);
    Fill(p, Quad({3.5, 15}, {10, 15}, {9.5, 22}, {4, 22}), honcho ? Hex(0x1a2a6a) : Hex(0x6a4020), 0.8);
    if (!honcho) Ellipse(p, QRectF(5.6, 17.4, 2.4, 2.4), Hex(0xc0c0c8), kInk, 0.4);
    // the weapon arm: an axe for the creature, a flaming claw for the honcho
    QPointF shoulder(22, 12.5);
    // The hand sits 6 units from the shoulder at a + π/2.2. For frame 0 that is 51.8°, giving
    // about (25.7, 17.2). The clamp keeps the hand within x 18 to 30 and y 4 to 24 for any angle.
    QPointF handPt = shoulder + QPointF(6 * std::cos(a + M_PI / 2.2), 6 * std::sin(a + M_PI / 2.2));
    handPt = QPointF(std::clamp(handPt.x(), 18.0, 30.0), std::clamp(handPt.y(), 4.0, 24.0));
    Limb(p, shoulder, handPt, 2.6, body);
    // The weapon tip lies 9 units beyond the hand along a itself.
    QPointF tip = handPt + QPointF(9 * std::cos(a), 9 * std::sin(a));
    if (honcho) {
        QRadialGradient g(tip, 5);
        g.setColorAt(0, Hex(0xffffff));
        g.setColorAt(0.4, Hex(0x60c0ff));
        g.setColorAt(1, Hex(0x2040ff, 0));
        // The glow fills a 10 by 10 square around the tip, and the bone claw covers only the first
        // 40% of the way from hand to tip.
        p.fillRect(QRectF(tip.x() - 5, tip.y() - 5, 10, 10), g);
        Limb(p, handPt, handPt + (tip - handPt) * 0.4, 1.6, Hex(0xf0e0b0));
    } else {
        Limb(p, handPt, tip, 1.3, Hex(0x6a4020));
        p.save();
        p.translate(tip);
        // Rotating by the same angle aligns the axe head with the haft.
        p.rotate(weaponAngle[frame]);
        Poly(p, {{-3, -1}, {0.5, -4.5}, {1.5, 0}, {0.5, 4.5}, {-3, 1}}, Hex(0xd8dce8), kInk, 0.6);
        p.restore();
    }
    if (frame == 3 || frame == 7) {  // motion lines of the blow
        for (int i = 0; i < 3; ++i)
            Line(p, tip + QPointF(-3 - i * 2, -4 + i * 3), tip + QPointF(-7 - i * 2, -6 + i * 3), Hex(0xffffff, 180),
                 0.7);
    }
    p.restore();
}

}  // namespace

// 256 by 256 is 8 by 8 cells of 32, matching "CharClip1". Row k is the hero, and columns pair up
// as north, south, east and west, with frame % 2 as the step.
QImage MakeCharClip() {
    QImage img(256, 256, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    static const Facing facings[] = {Facing::North, Facing::North, Facing::South, Facing::South,
                                     Facing::East,  Facing::East,  Facing::West,  Facing::West};
    for (int k = 0; k < 8; ++k) {
        for (int frame = 0; frame < 8; ++frame) {
            p.save();
            p.translate(frame * 32, k * 32);
            p.setClipRect(0, 0, 32, 32);
            p.save();
            // The floor is drawn at 1.6 scale behind the figure, and the clip rect keeps it inside
            // the cell.
            p.scale(1.6, 1.6);
            PaintFloor(p, true);
            p.restore();
            Hero(p, k, facings[frame], frame % 2);
            p.restore();
        }
    }
    return img;
}

// 64 by 128 is 2 columns by 4 rows of 32, matching "ZoomEntity" and "ZoomHoncho". Frame 4 lands at
// column 0, row 2, which is pixel (0, 64).
QImage MakeEntitySheet(bool honcho) {
    QImage img(64, 128, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 8; ++frame) {
        p.save();
        p.translate((frame % 2) * 32, (frame / 2) * 32);
        p.setClipRect(0, 0, 32, 32);
        p.save();
        p.scale(1.6, 1.6);
        PaintFloor(p, true);
        p.restore();
        Fighter(p, frame, honcho);
        p.restore();
    }
    return img;
}

void PaintVolcano(QPainter& p, int frame) {
    // t runs 0 to 8/9 over the nine frames, so pulse completes one cycle and frame 8 leads
    // smoothly back into frame 0. pulse stays within 0 to 1.
    const double t = frame / 9.0;
    const double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    // a warm glow on the ground around the foot
    QRadialGradient foot(QPointF(32, 60), 34);
    foot.setColorAt(0, QColor(255, 90, 20, static_cast<int>(50 + 40 * pulse)));
    foot.setColorAt(1, QColor(255, 90, 20, 0));
    p.fillRect(QRectF(0, 30, 64, 34), foot);
    // smoke billowing from the crater, each puff a ninth further on every frame
    for (int i = 0; i < 4; ++i) {
        // The four puffs are a quarter cycle apart, and fmod wraps each back to age 0. As age
        // grows, the radius grows from 3.5 toward 11.5 while alpha fades from 230 toward 0.
        double age = std::fmod(t + i / 4.0, 1.0);
        double r = 3.5 + age * 8;
        QPointF c(31 + std::sin((age + i) * 4) * 3 + age * 9, 18 - age * 19);
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
        int alpha = static_cast<int>(230 * (1 - age));
        g.setColorAt(0, QColor(150, 140, 140, alpha));
        g.setColorAt(1, QColor(70, 62, 64, alpha / 2));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r * 0.85);
    }
    // the cone: concave flanks, lit from the upper left, with ridges
    QPainterPath cone;
    cone.moveTo(1, 63);
    cone.cubicTo(14, 58, 22, 40, 25, 21);
    cone.lineTo(39, 21);
    cone.cubicTo(42, 40, 50, 58, 63, 63);
    cone.closeSubpath();
    QLinearGradient g(8, 20, 56, 60);
    g.setColorAt(0, Hex(0x9a7060));
    g.setColorAt(0.45, Hex(0x5a4038));
    g.setColorAt(1, Hex(0x24181a));
    p.save();
    p.setBrush(g);
    p.setPen(QPen(kInk, 1.0));
    p.drawPath(cone);
    // Clipping to the cone keeps the ridges inside its flanks.
    p.setClipPath(cone);
    p.setPen(QPen(Hex(0x1a1012, 150), 0.9));
    // Each ridge starts near the crater, pulled toward x 32 by a factor of 0.25. The ridge ending
    // at x 16 starts at x 28.
    for (double x : {16.0, 27.0, 38.0, 48.0}) p.drawLine(QPointF(32 + (x - 32) * 0.25, 22), QPointF(x, 64));
    p.setPen(QPen(Hex(0xc09080, 110), 0.8));
    for (double x : {20.0, 31.0}) p.drawLine(QPointF(32 + (x - 32) * 0.25 - 1, 22), QPointF(x - 2, 64));
    p.restore();
    // the crater glowing with lava
    QRadialGradient glow(QPointF(32, 20), 13);
    glow.setColorAt(0, QColor(255, 240, 150, static_cast<int>(160 + 90 * pulse)));
    glow.setColorAt(0.5, QColor(255, 120, 20, static_cast<int>(100 + 80 * pulse)));
    glow.setColorAt(1, QColor(255, 60, 0, 0));
    p.fillRect(QRectF(18, 6, 28, 28), glow);
    Ellipse(p, QRectF(24.5, 18.5, 15, 5), Hex(0xffc030), Hex(0x6a1800), 1.0);
    Ellipse(p, QRectF(28, 19.3, 8, 2.4), Hex(0xfff0a0), kNone, 0);
    // lava running down the flanks, reaching further as the eruption swells
    for (auto [x0, x1, len] : {std::tuple{28.0, 17.0, 0.75}, {35.0, 45.0, 0.95}, {31.5, 29.0, 0.5}}) {
        QPainterPath flow;
        // For the first flow (len 0.75), reach is 24.7 at pulse 0 and 33.5 at pulse 1.
        double reach = 14 + 26 * len * (0.55 + 0.45 * pulse);
        flow.moveTo(x0, 22.5);
        flow.cubicTo(x0 + (x1 - x0) * 0.2, 22.5 + reach * 0.35, x1 - (x1 - x0) * 0.1, 22.5 + reach * 0.7,
                     x1 + (x1 - x0) * 0.15, 22.5 + reach);
        p.save();
        p.setBrush(Qt::NoBrush);
        // Each flow is stroked three times: a wide faint glow, a red body and a thin yellow core.
        p.setPen(QPen(Hex(0xff5000, 90), 4.2, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flow);
        p.setPen(QPen(Hex(0xc02800), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flow);
        p.setPen(QPen(Hex(0xffd050), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(flow);
        p.restore();
    }
    // lava bombs thrown up on arcs
    for (int i = 0; i < 4; ++i) {
        // t × 2 makes each bomb complete two arcs per loop of the clip.
        double age = std::fmod(t * 2 + i / 4.0, 1.0);
        double dir = (i - 1.5) * 7;
        // The height is 20 - 34a + 30a², which peaks near 10.4 at a = 0.57 and returns to 16 at a
        // = 1. Only age 0 gives y = 20, and that bomb is hidden inside the crater.
        QPointF b(32 + dir * age * 1.6, 20 - 34 * age + 30 * age * age);
        if (b.y() < 20) {
            Ellipse(p, QRectF(b.x() - 2.4, b.y() - 2.4, 4.8, 4.8), Hex(0xff6000, 90), kNone, 0);
            Ellipse(p, QRectF(b.x() - 1.4, b.y() - 1.4, 2.8, 2.8), Hex(0xffe070), Hex(0xa02000), 0.6);
        }
    }
}

// 192 is 3 cells of 64, matching "VolcanoClip". The ground fill comes first, then frame f is
// painted at column f % 3, row f / 3.
QImage MakeVolcanoClip() {
    QImage img(192, 192, QImage::Format_RGB32);
    img.fill(Hex(AshGround));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int frame = 0; frame < 9; ++frame) {
        p.save();
        p.translate((frame % 3) * 64, (frame / 3) * 64);
        p.setClipRect(0, 0, 64, 64);
        PaintVolcano(p, frame);
        p.restore();
    }
    return img;
}

}  // namespace zorv::art::detail

// Whole pictures: the floor backgrounds, the zoom pictures, the pit world maps and
// overviews, the covers, the compass panel, the splash and the About icon.
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/art.h"

namespace zorv::art::detail {
namespace {

// Paints the full-size pictures of the game into QImage canvases. Each Make function creates an
// opaque canvas with Canvas, opens an antialiased QPainter on it, layers backgrounds, textures and
// outlines from the shared helpers, and returns the image. Every scatter and texture comes from
// Noise with a fixed seed, so each picture is the same every time it is made. Maps are laid out as
// 6 by 5 squares of 100 pixels and the zoom pictures as rooms of 160, with floors taken from Cell
// through FloorImage. MakeCrystalMap tiles the picture that Picture returns for CrystalBlank.
const QColor kInk(22, 14, 12);
// A fully transparent colour: passed as a fill or line to a Shape-based helper, it switches that
// part off, because Shape tests alpha.
const QColor kNone(0, 0, 0, 0);

// RGB32 stores no alpha channel, so every picture is opaque and later layers blend over the fill
// colour.
QImage Canvas(int w, int h, const QColor& fill) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

// Draws dots of radius 0.3 to 0.3 + maxSize and alpha 90 to 255. They use Noise streams y = 11 to
// 14, so a seed shared with Speckle gives a different pattern.
void Stars(QPainter& p, QRectF r, int count, int seed, double maxSize = 1.4) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        double x = r.left() + Noise(i, 11, seed) * r.width();
        double y = r.top() + Noise(i, 12, seed) * r.height();
        double s = 0.3 + Noise(i, 13, seed) * maxSize;
        int a = 90 + static_cast<int>(Noise(i, 14, seed) * 165);
        p.setBrush(QColor(255, 250, 235, a));
        p.drawEllipse(QPointF(x, y), s, s);
    }
    p.restore();
}

// Rough-hewn blocks filling r, lit from the top left.
void Masonry(QPainter& p, QRectF r, const QColor& base, double bw, double bh, int seed) {
    // The clip intersects with any clip the caller has already set. This lets blocks in staggered
    // rows overhang r without drawing outside it, and lets Room and TowerWall confine the blocks
    // to their wall rings.
    p.save();
    p.setClipRect(r, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    // The darker fill shows as mortar through the 1-unit margin left around each block.
    p.fillRect(r, base.darker(170));
    int row = 0;
    for (double y = r.top(); y < r.bottom(); y += bh, ++row) {
        // Odd rows start half a block to the left for a running bond; bw = 34 starts them at
        // r.left() − 17.
        double off = (row % 2) ? bw / 2 : 0;
        int col = 0;
        for (double x = r.left() - off; x < r.right(); x += bw, ++col) {
            QColor c = base;
            // Noise keyed by column and row gives each block its own brightness factor, from 88 to
            // 116. lighter() with a factor below 100 darkens.
            double n = Noise(col, row, seed);
            c = c.lighter(static_cast<int>(88 + n * 28));
            QRectF b(x + 1, y + 1, bw - 2, bh - 2);
            QLinearGradient g(b.topLeft(), b.bottomRight());
            g.setColorAt(0, c.lighter(115));
            g.setColorAt(1, c.darker(118));
            QPainterPath path;
            path.addRoundedRect(b, 1.5, 1.5);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawPath(path);
        }
    }
    p.restore();
}

// The floor of one room: flagstone tiles (the same picture as tile 1, so that a
// tile painted over the floor blends in) inside walls of dark stone.
void Room(QPainter& p, QRectF r, const QImage& flag, double wall) {
    // A tile is started only while more than half a pixel of the room is left before its edge. A
    // 100-pixel room with 20-pixel tiles gets 5 by 5, and the walls then cover the outer ones.
    for (double y = r.top(); y < r.bottom() - 0.5; y += flag.height())
        for (double x = r.left(); x < r.right() - 0.5; x += flag.width()) p.drawImage(QPointF(x, y), flag);
    const QRectF in = r.adjusted(wall, wall, -wall, -wall);
    // soft shadow cast by the walls on the ring of cells along them
    const double sh = wall * 1.6;
    // Fades from alpha at a to transparent at b. Each call puts a on the inner edge of a wall, so
    // the darkest part sits against the wall.
    auto shade = [&](QRectF band, QPointF a, QPointF b, int alpha) {
        QLinearGradient g(a, b);
        g.setColorAt(0, QColor(0, 0, 0, alpha));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(band, g);
    };
    shade(QRectF(in.left(), in.top(), in.width(), sh), in.topLeft(), in.topLeft() + QPointF(0, sh), 120);
    shade(QRectF(in.left(), in.top(), sh, in.height()), in.topLeft(), in.topLeft() + QPointF(sh, 0), 100);
    shade(QRectF(in.right() - sh * 0.6, in.top(), sh * 0.6, in.height()), in.topRight(),
          in.topRight() - QPointF(sh * 0.6, 0), 60);
    shade(QRectF(in.left(), in.bottom() - sh * 0.6, in.width(), sh * 0.6), in.bottomLeft(),
          in.bottomLeft() - QPointF(0, sh * 0.6), 60);
    // the walls: rough blocks of dark stone
    QPainterPath ring;
    ring.addRect(r);
    QPainterPath hole;
    hole.addRect(in);
    p.save();
    // The clip is the ring between r and in. Masonry intersects with it, so the blocks cover only
    // the walls and leave the floor tiles showing.
    p.setClipPath(ring.subtracted(hole));
    // The seed comes from the room position, left × 7 + top, so each room gets its own block
    // pattern; the room at (100, 200) uses 900.
    Masonry(p, r, Hex(0x4c4854), wall * 2.6, wall, static_cast<int>(r.left() * 7 + r.top()));
    p.restore();
    p.save();
    p.setPen(QPen(Hex(0x18161c), std::max(1.0, wall / 5)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(in);
    p.restore();
    // corner pillars
    const double c = wall * 1.8;
    for (QPointF pt :
         {r.topLeft(), r.topRight() - QPointF(c, 0), r.bottomLeft() - QPointF(0, c), r.bottomRight() - QPointF(c, c)}) {
        QRectF b(pt, QSizeF(c, c));
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, Hex(0x8a8494));
        g.setColorAt(1, Hex(0x2a2630));
        p.setPen(QPen(Hex(0x18161c), std::max(0.8, wall / 6)));
        p.setBrush(g);
        p.drawRect(b);
    }
}

// Each cloud is five soft radial blobs spread sideways around a Noise-placed centre, with widths
// of 60 to 220. The blobs are squashed to 0.6 of their height and rise or fall by up to 6 along a
// sine. The alpha of c sets the density, which fades to 0 at each blob's edge.
void Clouds(QPainter& p, QRectF r, int count, int seed, const QColor& c) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        double x = r.left() + Noise(i, 21, seed) * r.width();
        double y = r.top() + Noise(i, 22, seed) * r.height();
        double w = 60 + Noise(i, 23, seed) * 160;
        for (int k = 0; k < 5; ++k) {
            double bx = x + (k - 2) * w * 0.18;
            double by = y + std::sin(k * 1.7 + i) * 6;
            double rr = w * (0.16 + 0.08 * Noise(i, 30 + k, seed));
            QRadialGradient g(QPointF(bx, by), rr);
            QColor a = c;
            g.setColorAt(0, a);
            a.setAlpha(0);
            g.setColorAt(1, a);
            p.setBrush(g);
            p.drawEllipse(QPointF(bx, by), rr, rr * 0.6);
        }
    }
    p.restore();
}

// The outer wall of the tower around the rooms of a zoom picture.
void TowerWall(QPainter& p, QRectF rooms, double thick, bool battlements) {
    // outer is rooms grown by thick on every side. The shadow is six rounded rectangles of alpha
    // 28, each larger than the last by spread and pushed 2 and 3 further to the right and bottom,
    // so the overlaps stack darker near the wall.
    QRectF outer = rooms.adjusted(-thick, -thick, thick, thick);
    // shadow cast outward
    const double spread = battlements ? 4 : 1.2;
    for (int i = 0; i < 6; ++i) {
        QPainterPath sh;
        sh.addRoundedRect(outer.adjusted(-i * spread, -i * spread, i * spread + 2, i * spread + 3), 18, 18);
        p.fillPath(sh, QColor(0, 0, 0, 28));
    }
    QPainterPath ring;
    ring.addRoundedRect(outer, 14, 14);
    QPainterPath inner;
    inner.addRect(rooms);
    p.save();
    // The masonry is clipped to the rounded ring between outer and rooms, which leaves the rooms
    // area for the caller's floor.
    p.setClipPath(ring.subtracted(inner));
    Masonry(p, outer, Hex(0x6a6470), 34, 17, 5);
    p.restore();
    // crenellations along the outside
    const QColor merlon = Hex(0x7a7480);
    // Places 22-pixel merlons every 48 pixels along the edge a→b, from 30 in to 30 short of the
    // end, each pushed 6 pixels along out. The 1048-long top edge of a 44-thick wall around
    // 960-wide rooms gets 21 merlons, at 30 to 990.
    auto merlons = [&](QPointF a, QPointF b, QPointF out) {
        double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        QPointF dir = (b - a) / len;
        for (double s = 30; s < len - 30; s += 48) {
            QPointF c = a + dir * s;
            QRectF m(c.x() - 11 + out.x() * 6, c.y() - 11 + out.y() * 6, 22, 22);
            QLinearGradient g(m.topLeft(), m.bottomRight());
            g.setColorAt(0, merlon.lighter(130));
            g.setColorAt(1, merlon.darker(150));
            QPainterPath mp;
            mp.addRoundedRect(m, 2, 2);
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(g);
            p.drawPath(mp);
        }
    };
    p.save();
    if (battlements) {
        merlons(outer.topLeft(), outer.topRight(), {0, -1});
        merlons(outer.bottomLeft(), outer.bottomRight(), {0, 1});
        merlons(outer.topLeft(), outer.bottomLeft(), {-1, 0});
        merlons(outer.topRight(), outer.bottomRight(), {1, 0});
    }
    p.restore();
    // corner towers, each with a beacon fire
    const double tr = battlements ? 40 : 26;
    for (QPointF c : {outer.topLeft(), outer.topRight(), outer.bottomLeft(), outer.bottomRight()}) {
        c += QPointF(c.x() < rooms.center().x() ? thick / 2 : -thick / 2,
                     c.y() < rooms.center().y() ? thick / 2 : -thick / 2);
        // The gradient centre is offset 10 up and to the left so the towers look lit from the top
        // left, as the masonry does.
        QRadialGradient g(c - QPointF(10, 10), tr * 1.3);
        g.setColorAt(0, Hex(0x9a94a0));
        g.setColorAt(1, Hex(0x3a3640));
        QPainterPath t;
        t.addEllipse(c, tr, tr);
        p.setPen(QPen(kInk, 2));
        p.setBrush(g);
        p.drawPath(t);
        // Eight square merlons, each tr / 4 wide, sit at 0.85 of the radius, 45° apart.
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            QPointF m = c + QPointF(tr * 0.85 * std::cos(a), tr * 0.85 * std::sin(a));
            p.setBrush(Hex(0x8a8490));
            p.drawRect(QRectF(m.x() - tr / 8, m.y() - tr / 8, tr / 4, tr / 4));
        }
        // The beacon glow has a fixed radius of 14 whatever tr is: bright in the middle, orange at
        // 40 %, transparent at the rim.
        QRadialGradient fire(c, 14);
        fire.setColorAt(0, Hex(0xfff0a0));
        fire.setColorAt(0.4, Hex(0xff8020, 200));
        fire.setColorAt(1, Hex(0xff4000, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(fire);
        p.drawEllipse(c, 14, 14);
    }
    // a dark rim where wall meets the rooms
    p.setPen(QPen(Hex(0x1a1820), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rooms.adjusted(-1.5, -1.5, 1.5, 1.5));
}

// Draws one path three times, widest first: a faint glow 3.2 × w wide, a dark body w wide and a
// bright core 0.4 × w wide. For w = 5 that is 16, 5 and 2 pixels. Round caps and joins keep the
// ends and bends smooth.
void Lava(QPainter& p, const QPainterPath& path, double w) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Hex(0xff4000, 70), w * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Hex(0xb02000), w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(Hex(0xffc040), w * 0.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.restore();
}

// Plain floor image of cell 1 at the given size (20 or 32).
QImage FloorImage(int px) { return Cell(px >= 32 ? "ZoomZorv" : "Zorv600", 1); }

}  // namespace

// A plain black opaque canvas of the given size.
QImage MakeBlack(int w, int h) { return Canvas(w, h, Qt::black); }

// Builds a 600-by-500 map of 6 by 5 rooms, each 100 pixels square, tiled with the 20-pixel floor
// and given 6-pixel walls. That leaves 88 by 88 inside each wall.
QImage MakeTowerMap() {
    QImage img = Canvas(600, 500, Hex(0x2a2830));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QImage flag = FloorImage(20);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) Room(p, QRectF(100 * c, 100 * r, 100, 100), flag, 6);
    // the tower's outer wall
    p.setPen(QPen(Hex(0x16141a), 2));
    p.setBrush(Qt::NoBrush);
    // The 2-wide border is centred 1 pixel in, so it lies exactly along the image edges, from 0 to
    // 2 and from 598 to 600.
    p.drawRect(QRectF(1, 1, 598, 498));
    return img;
}

// The rooms occupy 960 by 800 from (220, 170): 6 by 5 rooms of 160 pixels, 1.6 times the map's
// 100, with walls scaled the same way (6 × 1.6 = 9.6). The layers go background, tower wall,
// volcano frames, then rooms, so the floors cover the inner edge of the wall ring.
QImage MakeZoomPicture(bool groundFloor) {
    QImage img = Canvas(1400, 1140, groundFloor ? Hex(AshGround) : Hex(0x0c1024));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF rooms(220, 170, 960, 800);
    // Where the volcano frames are painted (each 64 by 64), left clear of detail.
    static const QPointF volcanoes[] = {{110, 870},  {590, 1020}, {1070, 1030}, {1230, 710},
                                        {1230, 230}, {750, 50},   {270, 70},    {110, 390}};
    // True when pt falls inside any 64-pixel volcano square grown by margin on every side. Callers
    // pass the scatter radius plus a few pixels, so an accepted blob stays at least that gap away
    // from every frame.
    auto nearVolcano = [&](QPointF pt, double margin) {
        for (QPointF v : volcanoes)
            if (QRectF(v, QSizeF(64, 64)).adjusted(-margin, -margin, margin, margin).contains(pt)) return true;
        return false;
    };
    if (groundFloor) {
        // a scorched plain: ash dunes, rocks, glowing cracks
        const QColor ash = Hex(AshGround);
        // Places 260 blurred dunes, each lighter or darker at random. Dunes are skipped near the
        // volcanoes and within 60 pixels of the rooms, around the tower.
        for (int i = 0; i < 260; ++i) {
            QPointF c(Noise(i, 1, 900) * 1400, Noise(i, 2, 900) * 1140);
            double r = 8 + Noise(i, 3, 900) * 40;
            if (nearVolcano(c, r + 4) || rooms.adjusted(-60, -60, 60, 60).contains(c)) continue;
            QRadialGradient g(c, r);
            QColor a = Noise(i, 4, 900) > 0.5 ? ash.lighter(135) : ash.darker(140);
            g.setColorAt(0, a);
            a.setAlpha(0);
            g.setColorAt(1, a);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(c, r, r * 0.7);
        }
        // Adds 140 small outlined rocks, filtered the same way as the dunes.
        for (int i = 0; i < 140; ++i) {
            QPointF c(Noise(i, 5, 901) * 1400, Noise(i, 6, 901) * 1140);
            double r = 2 + Noise(i, 7, 901) * 6;
            if (nearVolcano(c, r + 3) || rooms.adjusted(-60, -60, 60, 60).contains(c)) continue;
            Ellipse(p, QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), Hex(0x4a4044), kInk, 0.8);
        }
        // glowing fissures winding between the volcanoes
        const std::vector<std::vector<QPointF>> cracks = {
            {{0, 600}, {60, 640}, {90, 720}, {150, 760}},
            {{420, 1140}, {440, 1090}, {500, 1060}, {520, 1010}},
            {{1400, 560}, {1340, 600}, {1300, 640}, {1260, 660}},
            {{960, 0}, {930, 60}, {950, 100}, {900, 130}},
            {{1400, 980}, {1330, 1000}, {1280, 1060}, {1220, 1140}},
            {{0, 200}, {50, 240}, {40, 300}, {100, 320}},
        };
        // After the first point, points are taken three at a time as control, control and end of a
        // cubic. The min clamps repeat the last point when a list runs short. Each crack here has
        // four points, which gives exactly one curve from c[0] to c[3].
        for (const auto& c : cracks) {
            QPainterPath path(c[0]);
            for (size_t i = 1; i + 2 < c.size() + 1; i += 3)
                path.cubicTo(c[i], c[std::min(i + 1, c.size() - 1)], c[std::min(i + 2, c.size() - 1)]);
            Lava(p, path, 5);
        }
    } else {
        // high above the ground: a night sky with drifting clouds
        QLinearGradient sky(0, 0, 0, 1140);
        sky.setColorAt(0, Hex(0x0a0e26));
        sky.setColorAt(1, Hex(0x1a1436));
        p.fillRect(img.rect(), sky);
        Stars(p, QRectF(0, 0, 1400, 1140), 600, 77);
        Clouds(p, QRectF(-100, -40, 1600, 1220), 26, 78, Hex(0x8a90b8, 70));
    }
    // The ground floor's wall is thinner: the volcanoes stand close to the tower.
    TowerWall(p, rooms, groundFloor ? 26 : 44, !groundFloor);
    if (groundFloor) {
        // Each volcano square is clipped to 64 by 64 and refilled with the ash colour before frame
        // 0 of PaintVolcano is drawn at its origin. This wipes any wall shadow under the square.
        for (QPointF v : volcanoes) {
            p.save();
            p.translate(v);
            p.setClipRect(0, 0, 64, 64);
            p.fillRect(QRectF(0, 0, 64, 64), Hex(AshGround));
            PaintVolcano(p, 0);
            p.restore();
        }
    }
    // The zoom floor uses the 32-pixel cell, so each 160-pixel room holds 5 by 5 tiles, as on the
    // map.
    const QImage flag = FloorImage(32);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) Room(p, QRectF(220 + 160 * c, 170 + 160 * r, 160, 160), flag, 9.6);
    return img;
}

// Paints the lava first and then 30 rock islands over it. The lava lines follow the square borders
// at multiples of 100, so they show in the gaps between islands.
QImage MakeSulphurMap() {
    QImage img = Canvas(600, 500, Hex(0x1e1414));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // the chasm between the rock platforms glows with lava
    QRadialGradient heat(QPointF(300, 250), 420);
    heat.setColorAt(0, Hex(0x5a1808));
    heat.setColorAt(1, Hex(0x200c08));
    p.fillRect(img.rect(), heat);
    // Seven vertical lines at x = 0 to 600 and six horizontal lines at y = 0 to 500, including the
    // image edges. Each wobbles by up to 2.5 along a sine whose phase differs from line to line.
    for (int i = 0; i <= 6; ++i) {
        QPainterPath v;
        v.moveTo(100 * i, 0);
        for (int y = 25; y <= 500; y += 25) v.lineTo(100 * i + std::sin(y * 0.09 + i) * 2.5, y);
        Lava(p, v, 3);
    }
    for (int j = 0; j <= 5; ++j) {
        QPainterPath h;
        h.moveTo(0, 100 * j);
        for (int x = 25; x <= 600; x += 25) h.lineTo(x, 100 * j + std::sin(x * 0.08 + j) * 2.5);
        Lava(p, h, 3);
    }
    const QImage flag = FloorImage(20);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            // a ragged island of rock, a little different on every square
            const int seed = 31 * r + c;
            const QPointF centre(100 * c + 50, 100 * r + 50);
            QPainterPath rock;
            const int n = 28;
            for (int i = 0; i < n; ++i) {
                double a = i * 2 * M_PI / n;
                // a rounded square outline with a rough edge
                double sq =
                    1.0 / std::pow(std::pow(std::fabs(std::cos(a)), 5) + std::pow(std::fabs(std::sin(a)), 5), 0.2);
                // Noise subtracts up to 3.5 at each of the 28 vertices, which roughens the edge
                // without pushing it outward.
                double rr = 44 * sq - 3.5 * Noise(i, seed, 7);
                QPointF pt = centre + QPointF(rr * std::cos(a), rr * std::sin(a));
                if (i == 0)
                    rock.moveTo(pt);
                else
                    rock.lineTo(pt);
            }
            rock.closeSubpath();
            QLinearGradient g(centre - QPointF(45, 45), centre + QPointF(45, 45));
            g.setColorAt(0, Hex(0x7a5a44));
            g.setColorAt(1, Hex(0x3a261c));
            // The 3-wide glow is stroked first and then covered by the filled rock with its 1.4
            // outline. Only the outer 0.8 of the glow stays visible around the rim.
            p.setPen(QPen(Hex(0xffa040, 120), 3));
            p.setBrush(Qt::NoBrush);
            p.drawPath(rock);  // lava light on the rim
            p.setPen(QPen(Hex(0x140806), 1.4));
            p.setBrush(g);
            p.drawPath(rock);
            p.save();
            // Clipping to the rock keeps the speckles and sulphur on the island; sulphur patches
            // that cross the rim are cut off.
            p.setClipPath(rock);
            Speckle(p, QRectF(centre - QPointF(50, 50), QSizeF(100, 100)), Hex(0x6a4a34), 70, seed, 1.0);
            // yellow sulphur crust in the hollows
            for (int i = 0; i < 9; ++i) {
                double a = Noise(i, seed, 40) * 2 * M_PI;
                // Sulphur patches sit 34 to 42 from the centre at a Noise angle, in the ring
                // between the paved middle and the rim.
                double d = 34 + Noise(i, seed, 41) * 8;
                QPointF pt = centre + QPointF(std::cos(a) * d, std::sin(a) * d);
                double w = 3 + Noise(i, seed, 42) * 4;
                Ellipse(p, QRectF(pt.x() - w, pt.y() - w * 0.6, 2 * w, 1.2 * w), Hex(0xe0c828, 190), Hex(0x8a7010, 160),
                        0.6);
            }
            p.restore();
            // a worn hollow round the trodden floor in the middle
            QRadialGradient worn(centre, 46);
            worn.setColorAt(0.55, QColor(0, 0, 0, 90));
            worn.setColorAt(1, QColor(0, 0, 0, 0));
            p.setPen(Qt::NoPen);
            p.setBrush(worn);
            p.drawEllipse(centre, 44, 44);
            // the paved middle, set in a kerb of dark stone
            p.setPen(QPen(Hex(0x24160e), 3));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(100 * c + 18.5, 100 * r + 18.5, 63, 63), 2, 2);
            p.setPen(QPen(Hex(0xb08a60), 0.8));
            p.drawRoundedRect(QRectF(100 * c + 17, 100 * r + 17, 66, 66), 3, 3);
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 3; ++x) p.drawImage(QPointF(100 * c + 20 + 20 * x, 100 * r + 20 + 20 * y), flag);
        }
    }
    return img;
}

// Paints an unvisited 100-pixel square: a dark radial glow, faint stars and a dashed platform
// outline 8 pixels in from each edge.
QImage MakeCrystalBlank() {
    QImage img = Canvas(100, 100, Hex(0x0c0a1e));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(50, 50), 70);
    g.setColorAt(0, Hex(0x1a1640));
    g.setColorAt(1, Hex(0x08061a));
    p.fillRect(img.rect(), g);
    Stars(p, QRectF(0, 0, 100, 100), 26, 301, 0.9);
    // the dim outline of a platform not yet seen
    QPainterPath plat;
    plat.addRoundedRect(QRectF(8, 8, 84, 84), 6, 6);
    p.setPen(QPen(Hex(0x3a4a80, 160), 1.2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawPath(plat);
    return img;
}

// Tiles the CrystalBlank picture 6 by 5 in steps of 100, so the map starts with no platform shown.
QImage MakeCrystalMap() {
    QImage img = Canvas(600, 500, Hex(0x0c0a1e));
    QPainter p(&img);
    const QImage& blank = Picture("CrystalBlank");
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c) p.drawImage(QPointF(100 * c, 100 * r), blank);
    return img;
}

// Starts from the blank square and paints a found platform over it: a glow, a ring of crystal
// blocks and a 3 by 3 floor at 20 to 80, the same place as on the sulphur islands.
QImage MakeCrystalRoom() {
    QImage img = MakeCrystalBlank();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // a platform of crystal blocks round a floor of warm stone
    QRadialGradient glow(QPointF(50, 50), 62);
    glow.setColorAt(0, Hex(0x60e0ff, 130));
    glow.setColorAt(1, Hex(0x60e0ff, 0));
    p.fillRect(img.rect(), glow);
    // Four 23-by-16 blocks along the top and four along the bottom span x 4 to 96, and three
    // 16-by-20 blocks down each side span y 20 to 80. Together they frame the 60-pixel floor
    // exactly.
    std::vector<QRectF> blocks;
    for (int k = 0; k < 4; ++k) {
        blocks.emplace_back(4 + k * 23, 4, 23, 16);   // top row
        blocks.emplace_back(4 + k * 23, 80, 23, 16);  // bottom row
    }
    for (int k = 0; k < 3; ++k) {
        blocks.emplace_back(4, 20 + k * 20, 16, 20);   // left column
        blocks.emplace_back(80, 20 + k * 20, 16, 20);  // right column
    }
    int i = 0;
    for (QRectF b : blocks) {
        // Shrinking each block by 0.7 on every side leaves a 1.4 seam between neighbours, where
        // the background shows.
        b.adjust(0.7, 0.7, -0.7, -0.7);
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, Hex(0xe8fdff));
        // Per block, the middle stop falls at 0.35 to 0.65 with a hue of 190 to 210, so no two
        // facets shade alike.
        g.setColorAt(0.35 + 0.3 * Noise(i, 1, 77),
                     QColor::fromHsv(190 + static_cast<int>(Noise(i, 2, 77) * 20), 150, 240));
        g.setColorAt(1, Hex(0x1c5098));
        p.setPen(QPen(Hex(0x0a2040), 0.8));
        p.setBrush(g);
        p.drawRect(b);
        p.setPen(QPen(Hex(0xffffff, 150), 0.6));
        // A thin light diagonal across the block's upper left gives it a glint.
        p.drawLine(b.topLeft() + QPointF(2, b.height() * 0.7), b.topLeft() + QPointF(b.width() * 0.6, 2));
        ++i;
    }
    const QImage flag = FloorImage(20);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) p.drawImage(QPointF(20 + 20 * x, 20 + 20 * y), flag);
    return img;
}

// A 450-pixel square overview of one pit level. crystal selects the platform colours over a
// starfield; otherwise the squares sit over a radial lava glow.
QImage MakeOverall(bool crystal) {
    QImage img = Canvas(450, 450, crystal ? Hex(0x0a0820) : Hex(0x241008));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (crystal) {
        Stars(p, QRectF(0, 0, 450, 450), 260, 505, 1.0);
    } else {
        QRadialGradient heat(QPointF(225, 225), 320);
        heat.setColorAt(0, Hex(0x6a2008));
        heat.setColorAt(1, Hex(0x240c06));
        p.fillRect(img.rect(), heat);
    }
    // 18 columns of 25 pixels by 15 rows of 30 pixels; the middle six by five
    // squares are under the tower.
    for (int r = 0; r < 15; ++r) {
        for (int c = 0; c < 18; ++c) {
            // Columns 6 to 11 span x 150 to 300 and rows 5 to 9 span y 150 to 300, which is
            // exactly the tower rectangle drawn later.
            if (c >= 6 && c <= 11 && r >= 5 && r <= 9) continue;
            // Each square is inset by 2 within its 25-by-30 cell, which leaves 4-pixel gaps of
            // background between squares.
            QRectF sq(25 * c + 2, 30 * r + 2, 21, 26);
            QLinearGradient g(sq.topLeft(), sq.bottomRight());
            if (crystal) {
                g.setColorAt(0, Hex(0x9af0ff));
                g.setColorAt(1, Hex(0x2a5aa0));
            } else {
                g.setColorAt(0, Hex(0x9a6a44));
                g.setColorAt(1, Hex(0x4a2e1c));
            }
            QPainterPath path;
            path.addRoundedRect(sq, 3, 3);
            p.setPen(QPen(crystal ? Hex(0x0a1a3a) : Hex(0x1a0a04), 1));
            p.setBrush(g);
            p.drawPath(path);
        }
    }
    // road boundaries: the eight roads are the outer sections of six by five squares
    p.setPen(QPen(crystal ? Hex(0x80c0ff, 160) : Hex(0xffc040, 160), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed lines at 150 and 300 lie on the edges of the tower rectangle, 6 pixels outside
    // the masonry, and split the picture into nine 150-pixel sections.
    for (int x : {150, 300}) p.drawLine(x, 0, x, 450);
    for (int y : {150, 300}) p.drawLine(0, y, 450, y);
    // the tower in the middle
    QRectF tower(150, 150, 150, 150);
    Masonry(p, tower.adjusted(6, 6, -6, -6), Hex(0x6a6470), 18, 9, 9);
    p.setPen(QPen(kInk, 2));
    p.drawRect(tower.adjusted(6, 6, -6, -6));
    // The title is centred in the tower and the subtitle in the same rectangle moved 36 down.
    // Because Label centres on ink bounds, both lines sit in the middle whatever their letters.
    Label(p, tower, "ZORVANNE", Hex(0xffe080), 14, true, Hex(0x000000, 220));
    Label(p, tower.adjusted(0, 36, 0, 36), crystal ? "Crystal Platforms" : "Sulphur Pits",
          crystal ? Hex(0xa0f0ff) : Hex(0xffb040), 9, true, Hex(0x000000, 220));
    return img;
}

QImage MakeOverallMap() {
    QImage img = Canvas(450, 450, Hex(0x14100c));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient g(QPointF(225, 225), 320);
    g.setColorAt(0, Hex(0x3a2c1c));
    g.setColorAt(1, Hex(0x100c08));
    p.fillRect(img.rect(), g);
    // a faint compass rose
    p.translate(225, 225);
    // Each point is a kite with its tip at (0, −len), rotated about the translated centre. Even i
    // are the four cardinal points, starting straight up, at 150 long; the odd diagonals are 90.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.rotate(i * 45);
        double len = (i % 2) ? 90 : 150;
        Poly(p, {{0, -len}, {12, 0}, {0, 10}, {-12, 0}}, Hex(0x8a6a3a, 90), Hex(0xc8a060, 120), 1);
        p.restore();
    }
    Ellipse(p, QRectF(-40, -40, 80, 80), kNone, Hex(0xc8a060, 120), 1.5);
    // The translation is undone so the label rectangle is in image coordinates. The N sits centred
    // in the strip from 20 to 50, above the north point, which reaches up to y 75.
    p.translate(-225, -225);
    Label(p, QRectF(0, 20, 450, 30), "N", Hex(0xc8a060), 18, true);
    return img;
}

// The compass: three rows of six brass buttons of 32 pixels with one-pixel gaps.
QImage MakeCompass() {
    // 199 by 99 is 6 × 33 − 1 by 3 × 33 − 1. Button (col, row) starts at (33 × col, 33 × row).
    QImage img = Canvas(199, 99, Hex(0x2a1e10));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor brass = Hex(0xc89a48);
    const QColor engrave = Hex(0x3a2410);
    // Draws the outer rounded face with a three-stop diagonal gradient, then a dish inset by 3 and
    // lit from the upper left, then four rivets 2.5 in from the dish corners. It returns the
    // button rectangle for glyph.
    auto button = [&](int col, int row, const QColor& face) {
        QRectF b(33 * col, 33 * row, 32, 32);
        QLinearGradient g(b.topLeft(), b.bottomRight());
        g.setColorAt(0, face.lighter(150));
        g.setColorAt(0.45, face);
        g.setColorAt(1, face.darker(170));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(b, 4, 4);
        QRectF in = b.adjusted(3, 3, -3, -3);
        QRadialGradient d(in.center() - QPointF(4, 4), 22);
        d.setColorAt(0, face.lighter(125));
        d.setColorAt(1, face.darker(125));
        p.setBrush(d);
        p.setPen(QPen(face.darker(200), 0.8));
        p.drawRoundedRect(in, 3, 3);
        // rivets in the corners
        for (QPointF c : {in.topLeft() + QPointF(2.5, 2.5), in.topRight() + QPointF(-2.5, 2.5),
                          in.bottomLeft() + QPointF(2.5, -2.5), in.bottomRight() + QPointF(-2.5, -2.5)})
            Ellipse(p, QRectF(c.x() - 1, c.y() - 1, 2, 2), face.lighter(170), face.darker(220), 0.4);
        return b;
    };
    // Leaves the painter saved, translated and scaled, since 20 × 1.6 = 32 fills the button. Each
    // caller must call p.restore() after its glyph, or the following buttons would inherit the
    // transform.
    auto glyph = [&](QRectF b) {
        p.save();
        p.translate(b.topLeft());
        p.scale(1.6, 1.6);  // the glyphs are drawn in a 20-unit square
    };
    // Eight directions: an engraved arrow each.
    static const int dirAt[3][3] = {{1, 2, 3}, {8, 0, 4}, {7, 6, 5}};
    // dirAt gives each cell the DirAngle code for its position, clockwise from 1 at the top left.
    // The middle cell is skipped because it holds the attack button.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1) continue;
            QRectF b = button(col, row, brass);
            glyph(b);
            // Scaling by 0.8 about (10, 10) shrinks the arrow toward the middle of the glyph
            // square rather than toward its corner.
            p.translate(10, 10);
            p.scale(0.8, 0.8);
            p.translate(-10, -10);
            Arrow(p, dirAt[row][col], Hex(0xfff4d0), engrave);
            p.restore();
        }
    // The attack button: yellow, with crossed swords.
    {
        QRectF b = button(1, 1, Hex(0xf0c020));
        glyph(b);
        // s = −1 and s = 1 mirror the sword about x = 10. Each blade is stroked dark and wide,
        // then light and narrow, which outlines it; the short crossguard crosses near the hilt end
        // at the bottom.
        for (double s : {-1.0, 1.0}) {
            Line(p, {10 - s * 6.5, 16.5}, {10 + s * 6, 3.5}, engrave, 2.4);
            Line(p, {10 - s * 6.5, 16.5}, {10 + s * 6, 3.5}, Hex(0xf4f8ff), 1.3);
            Line(p, {10 - s * 7.5, 12.5}, {10 - s * 3.5, 14.5}, engrave, 1.6);
        }
        p.restore();
    }
    // Up and Down: ladders.
    for (int row : {0, 2}) {
        QRectF b = button(3, row, Hex(0x8aa0b8));
        glyph(b);
        p.translate(10, 10);
        p.scale(0.85, 0.85);
        p.translate(-10, -10);
        Ladder(p, row == 0, Hex(0xf0e0c0), row == 0 ? Hex(0x60ff60) : Hex(0xff7040));
        p.restore();
    }
    // Zone (left) and the computer map (right): a radar eye.
    {
        // The middle button of column 3 shows a radar: a dark disc, a faint inner ring, a sweep
        // line from the centre and one blip.
        QRectF b = button(3, 1, Hex(0x8aa0b8));
        glyph(b);
        Ellipse(p, QRectF(2.5, 2.5, 15, 15), Hex(0x103020), engrave, 1.0);
        Ellipse(p, QRectF(6, 6, 8, 8), kNone, Hex(0x40ff80, 160), 0.6);
        Line(p, {10, 10}, {16, 5}, Hex(0x80ff80), 1.0);
        Ellipse(p, QRectF(12, 11, 1.8, 1.8), Hex(0xffff60), kNone, 0);
        p.restore();
    }
    // Wisdom (left) and the quest (right): an open book with an eye.
    {
        // Two page quadrilaterals meet at the spine at x = 10, with two ruled lines on each page
        // and an eye above.
        QRectF b = button(4, 0, Hex(0x9a70c0));
        glyph(b);
        Poly(p, {{2, 5}, {10, 7}, {10, 17}, {2, 15}}, Hex(0xf4ecd4), engrave, 0.8);
        Poly(p, {{18, 5}, {10, 7}, {10, 17}, {18, 15}}, Hex(0xe8dcc0), engrave, 0.8);
        Ellipse(p, QRectF(6.5, 1, 7, 4.5), Hex(0xffffff), engrave, 0.6);
        Ellipse(p, QRectF(8.8, 2, 2.4, 2.4), Hex(0x4060c0), kNone, 0);
        for (double y : {9.5, 12.0}) {
            Line(p, {3.5, y - 1}, {8.5, y}, Hex(0x8a7050), 0.5);
            Line(p, {11.5, y}, {16.5, y - 1}, Hex(0x8a7050), 0.5);
        }
        p.restore();
    }
    // The night (left) and the victims (right): a crescent moon over a skull.
    {
        // The crescent is one disc minus another moved 3 right and 1.5 up, which leaves the lit
        // sliver on the left.
        QRectF b = button(5, 0, Hex(0x4a5a90));
        glyph(b);
        QPainterPath moon;
        moon.addEllipse(QRectF(3, 2, 10, 10));
        QPainterPath cut;
        cut.addEllipse(QRectF(6, 0.5, 10, 10));
        Shape(p, moon.subtracted(cut), Hex(0xfff0a0), engrave, 0.6);
        Ellipse(p, QRectF(10, 9.5, 7, 6.5), Hex(0xf0ead8), engrave, 0.7);
        // A small filled rectangle under the skull's round part forms the jaw; the two dark dots
        // are its eyes.
        p.fillRect(QRectF(11.5, 15, 4, 2.5), Hex(0xf0ead8));
        Ellipse(p, QRectF(11.2, 11.5, 1.8, 1.8), engrave, kNone, 0);
        Ellipse(p, QRectF(14, 11.5, 1.8, 1.8), engrave, kNone, 0);
        Star(p, {15.5, 4}, 1.6, 4, Hex(0xffffff));
        p.restore();
    }
    // Launch items (left) and the occult (right): a hand casting a glowing star.
    {
        // The radial gradient fills a rectangle around the star's centre, so the glow is visible
        // only where the gradient has alpha.
        QRectF b = button(4, 1, Hex(0x9a70c0));
        glyph(b);
        QRadialGradient g(QPointF(13, 6), 7);
        g.setColorAt(0, Hex(0xffffff));
        g.setColorAt(0.4, Hex(0xff80ff, 200));
        g.setColorAt(1, Hex(0xff80ff, 0));
        p.fillRect(QRectF(5, 0, 16, 14), g);
        Star(p, {13, 6}, 4.6, 5, Hex(0xff4040), 0.4);
        Poly(p, {{1.5, 18}, {3, 12}, {6, 9.5}, {9, 10}, {8, 12}, {6, 12.5}, {7.5, 14}, {5, 18}}, Hex(0xf0c8a0), engrave,
             0.7);
        p.restore();
    }
    // The hints send a new player to "the yellow 'Speak' button" and "the yellow
    // 'Take' button next to the compass": those two are yellow like the swords.
    const QColor yellow = Hex(0xf0c020);
    // Speak with VIPs (left) and activate the computer (right): a speech bubble.
    {
        // Bubble and tail are merged into one path before Shape, so the outline runs around both
        // with no line across their joint.
        QRectF b = button(5, 1, yellow);
        glyph(b);
        QPainterPath bub;
        bub.addRoundedRect(QRectF(2, 3, 16, 10.5), 4, 4);
        QPainterPath tail;
        tail.moveTo(5, 12);
        tail.lineTo(3.5, 17.5);
        tail.lineTo(9.5, 12.5);
        tail.closeSubpath();
        Shape(p, bub.united(tail), Hex(0xffffff), engrave, 0.9);
        for (double x : {6.5, 10.0, 13.5}) Ellipse(p, QRectF(x - 1, 7.3, 2, 2), engrave, kNone, 0);
        p.restore();
    }
    // Take (left) and activate hardware (right): a hand closing on a gear.
    {
        QRectF b = button(4, 2, yellow);
        glyph(b);
        // Sixteen vertices 22.5° apart around (13, 13) alternate between radius 5.6 and 4.2, which
        // gives eight teeth. Subtracting the hole leaves a ring.
        QPainterPath gear;
        for (int i = 0; i < 16; ++i) {
            double a = i * M_PI / 8;
            double r = (i % 2) ? 4.2 : 5.6;
            QPointF pt(13 + r * std::cos(a), 13 + r * std::sin(a));
            if (i == 0)
                gear.moveTo(pt);
            else
                gear.lineTo(pt);
        }
        gear.closeSubpath();
        QPainterPath hole;
        hole.addEllipse(QPointF(13, 13), 1.6, 1.6);
        Shape(p, gear.subtracted(hole), Hex(0xc0c8d8), engrave, 0.6);
        Poly(p,
             {{1.5, 2.5},
              {4, 2},
              {5, 7},
              {6, 2.5},
              {8, 2.5},
              {8.5, 7},
              {10, 4},
              {12, 4.5},
              {10, 11},
              {6, 13},
              {2.5, 11}},
             Hex(0xf0c8a0), engrave, 0.7);
        p.restore();
    }
    // Items (left) and jewels (right): a backpack beside a gem.
    {
        // A rounded bag with a darker pocket and two strap lines sits on the left, with a faceted
        // gem on the right.
        QRectF b = button(5, 2, Hex(0x4a8a70));
        glyph(b);
        QPainterPath bag;
        bag.addRoundedRect(QRectF(1.5, 4, 10, 13), 2.5, 2.5);
        Shape(p, bag, Hex(0x8a5a2a), engrave, 0.8);
        p.fillRect(QRectF(3, 9, 7, 5), Hex(0x6a4018));
        Line(p, {4, 4}, {5, 1.5}, engrave, 1.0);
        Line(p, {9, 4}, {8, 1.5}, engrave, 1.0);
        Poly(p, {{12, 8}, {18, 8}, {19.5, 10.5}, {15, 17}, {10.5, 10.5}}, Hex(0x40a0ff), engrave, 0.7);
        Line(p, {10.5, 10.5}, {19.5, 10.5}, Hex(0xc0e0ff), 0.5);
        p.restore();
    }
    return img;
}

// The splash: the tower on its crag under the twin moons; the upper left is kept
// quiet for the product, maker and version labels.
QImage MakeLogo() {
    QImage img = Canvas(850, 650, Hex(0x05060f));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 650);
    sky.setColorAt(0, Hex(0x03040c));
    sky.setColorAt(0.55, Hex(0x141a40));
    sky.setColorAt(0.85, Hex(0x3a1a38));
    sky.setColorAt(1, Hex(0x5a2010));
    p.fillRect(img.rect(), sky);
    Stars(p, QRectF(0, 0, 850, 460), 520, 4242, 1.3);
    // the twin moons
    for (auto [c, r, col] : {std::tuple{QPointF(640, 110), 46.0, 0xf4ecd0u}, {QPointF(730, 170), 20.0, 0xd0c0f0u}}) {
        // The halo fills a square of side 6 r and fades from alpha 90 at the centre to 0 at 3 r;
        // the large moon, r = 46, glows out to 138 pixels.
        QRadialGradient halo(c, r * 3);
        halo.setColorAt(0, Hex(col, 90));
        halo.setColorAt(1, Hex(col, 0));
        p.fillRect(QRectF(c.x() - r * 3, c.y() - r * 3, r * 6, r * 6), halo);
        // The gradient centre is moved toward the upper left, so each moon is brightest there and
        // darker at the lower right.
        QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        g.setColorAt(0, Hex(col).lighter(110));
        g.setColorAt(1, Hex(col).darker(140));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, r, r);
        // Five craters of radius 0.12 r lie within r / 2 of the centre on each axis. They are
        // placed by Noise seeded with the moon's radius, so the two moons differ.
        for (int i = 0; i < 5; ++i) {
            QPointF cr =
                c + QPointF((Noise(i, 1, static_cast<int>(r)) - 0.5) * r, (Noise(i, 2, static_cast<int>(r)) - 0.5) * r);
            p.setBrush(Hex(col).darker(125));
            p.drawEllipse(cr, r * 0.12, r * 0.12);
        }
    }
    Clouds(p, QRectF(-50, 180, 950, 160), 9, 99, Hex(0x6a6a9a, 60));
    // far mountains
    auto ridge = [&](double base, double amp, int seed, const QColor& c) {
        // Closes a silhouette from the bottom-left corner, along a skyline sampled every 10
        // pixels, down the right side and back. The height above base ranges from 0 to 1.4 × amp,
        // so ridge(470, 90, …) rises no higher than y 344.
        QPainterPath m;
        m.moveTo(0, 650);
        for (int x = 0; x <= 850; x += 10) {
            double y = base - amp * (0.5 + 0.5 * std::sin(x * 0.013 + seed)) - amp * 0.4 * Noise(x / 10, 1, seed);
            m.lineTo(x, y);
        }
        m.lineTo(850, 650);
        m.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPath(m);
    };
    // the volcanoes of the ground floor glow beyond the hills
    for (auto [x, w] : {std::pair{130.0, 90.0}, {760.0, 70.0}}) {
        // Each volcano is a glow, a trapezoid cone 2 w wide at y 470 narrowing to 0.36 w at 395,
        // and a bright crater. The ridges are painted afterwards and hide the bases of the cones.
        QRadialGradient g(QPointF(x, 430), w * 2.2);
        g.setColorAt(0, Hex(0xff5010, 150));
        g.setColorAt(1, Hex(0xff5010, 0));
        p.fillRect(QRectF(x - w * 2.2, 430 - w * 2.2, w * 4.4, w * 4.4), g);
        Poly(p, {{x - w, 470}, {x - w * 0.18, 395}, {x + w * 0.18, 395}, {x + w, 470}}, Hex(0x24162a), kNone, 0);
        Ellipse(p, QRectF(x - w * 0.18, 391, w * 0.36, 8), Hex(0xffa040), kNone, 0);
        Clouds(p, QRectF(x - 20, 330, 60, 50), 2, static_cast<int>(x), Hex(0x6a5a60, 90));
    }
    // The nearer ridge is lower and darker and is drawn second, so it overlaps the far one.
    ridge(470, 90, 3, Hex(0x1c1630));
    ridge(530, 70, 7, Hex(0x120e1e));
    // the crag
    QPainterPath crag;
    // The crag's flat top, around y 485 to 490, is where the base of the tower shaft at 495
    // stands.
    crag.moveTo(330, 650);
    crag.lineTo(380, 520);
    crag.lineTo(430, 490);
    crag.lineTo(560, 485);
    crag.lineTo(610, 520);
    crag.lineTo(680, 650);
    crag.closeSubpath();
    QLinearGradient cg(0, 480, 0, 650);
    cg.setColorAt(0, Hex(0x2a2230));
    cg.setColorAt(1, Hex(0x0a080e));
    p.setBrush(cg);
    p.drawPath(crag);
    // the tower: a tall tapering shaft of stone with lit windows
    const double cx = 495;
    // The shaft tapers from 124 wide at y 495 to 88 wide at y 150.
    QPainterPath shaft;
    shaft.moveTo(cx - 62, 495);
    shaft.lineTo(cx - 44, 150);
    shaft.lineTo(cx + 44, 150);
    shaft.lineTo(cx + 62, 495);
    shaft.closeSubpath();
    QLinearGradient tg(cx - 62, 0, cx + 62, 0);
    tg.setColorAt(0, Hex(0x4a4458));
    tg.setColorAt(0.35, Hex(0x6e6680));
    tg.setColorAt(1, Hex(0x1a1622));
    p.setBrush(tg);
    p.setPen(QPen(Hex(0x0a080e), 2));
    p.drawPath(shaft);
    p.save();
    p.setClipPath(shaft);
    p.setPen(QPen(Hex(0x000000, 70), 1));
    // Faint courses every 14 pixels run out to cx ± 70; the clip trims them to the sloping sides
    // of the shaft.
    for (double y = 160; y < 495; y += 14) p.drawLine(QPointF(cx - 70, y), QPointF(cx + 70, y));
    p.restore();
    // balconies and battlements
    for (double y : {250.0, 360.0}) {
        // The shaft's half-width at y is 44 + (y − 150) / 345 × 18, and each balcony adds 8 of
        // overhang. At y = 250 that gives about 57.2.
        double half = 44 + (y - 150) / 345 * 18 + 8;
        p.setBrush(Hex(0x3a3446));
        p.drawRect(QRectF(cx - half, y, half * 2, 8));
    }
    QPainterPath top;
    top.moveTo(cx - 56, 150);
    top.lineTo(cx + 56, 150);
    top.lineTo(cx + 50, 128);
    top.lineTo(cx - 50, 128);
    top.closeSubpath();
    p.setBrush(Hex(0x5a546a));
    p.drawPath(top);
    // Six merlons 10 wide, at 18-pixel steps from cx − 50, span cx − 50 to cx + 50 above the
    // coping top at 128.
    for (int i = 0; i < 6; ++i) p.drawRect(QRectF(cx - 50 + i * 18, 116, 10, 12));
    // the spire
    Poly(p, {{cx - 30, 118}, {cx + 30, 118}, {cx, 20}}, Hex(0x2a2036), Hex(0x0a080e), 2);
    Line(p, {cx, 20}, {cx, 4}, Hex(0x8a8aa0), 2);
    // lit windows with a warm glow
    for (auto [x, y] : {std::pair{cx - 16, 190.0},
                        {cx + 14, 230.0},
                        {cx - 6, 290.0},
                        {cx + 20, 330.0},
                        {cx - 22, 390.0},
                        {cx + 4, 430.0},
                        {cx - 2, 80.0}}) {
        // Each window is an 8-by-14 opening at (x, y) whose top 4 pixels are the arc. Its glow is
        // centred on the window's middle at (x + 4, y + 7); the window at y = 80 sits on the
        // spire.
        QRadialGradient g(QPointF(x + 4, y + 7), 22);
        g.setColorAt(0, Hex(0xffb040, 150));
        g.setColorAt(1, Hex(0xffb040, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(QPointF(x + 4, y + 7), 22, 22);
        QPainterPath w;
        w.moveTo(x, y + 14);
        w.lineTo(x, y + 4);
        w.arcTo(QRectF(x, y, 8, 8), 180, -180);
        w.lineTo(x + 8, y + 14);
        w.closeSubpath();
        p.setBrush(Hex(0xffd070));
        p.setPen(QPen(Hex(0x1a1010), 1));
        p.drawPath(w);
    }
    // the gate
    QPainterPath gate;
    // The gate is a 36-wide arch built like the windows, reaching from its arc at y 450 down to
    // the base of the shaft at 495.
    gate.moveTo(cx - 18, 495);
    gate.lineTo(cx - 18, 468);
    gate.arcTo(QRectF(cx - 18, 450, 36, 36), 180, -180);
    gate.lineTo(cx + 18, 495);
    gate.closeSubpath();
    p.setBrush(Hex(0x1a0c08));
    p.setPen(QPen(Hex(0x0a0604), 2));
    p.drawPath(gate);
    // bats over the moon
    for (auto [x, y, s] : {std::tuple{600.0, 150.0, 1.0}, {660.0, 60.0, 0.7}, {700.0, 120.0, 0.8}}) {
        // Six quadratic segments trace both wings out to ±16 s and return through the body at (x,
        // y + 4 s), so s scales the whole bat.
        QPainterPath bat;
        bat.moveTo(x, y);
        bat.quadTo(x - 8 * s, y - 6 * s, x - 16 * s, y - 2 * s);
        bat.quadTo(x - 10 * s, y, x - 8 * s, y + 3 * s);
        bat.quadTo(x - 4 * s, y, x, y + 4 * s);
        bat.quadTo(x + 4 * s, y, x + 8 * s, y + 3 * s);
        bat.quadTo(x + 10 * s, y, x + 16 * s, y - 2 * s);
        bat.quadTo(x + 8 * s, y - 6 * s, x, y);
        p.setPen(Qt::NoPen);
        p.setBrush(Hex(0x0a0810));
        p.drawPath(bat);
    }
    // mist at the foot of the crag and the glow of the volcanoes beyond
    QLinearGradient mist(0, 520, 0, 650);
    // The mist fades from transparent at y 520 to alpha 70 at the bottom edge, over the foot of
    // the crag and the hills.
    mist.setColorAt(0, Hex(0x8a6a9a, 0));
    mist.setColorAt(1, Hex(0x8a6a9a, 70));
    p.fillRect(QRectF(0, 520, 850, 130), mist);
    // a frame
    p.setPen(QPen(Hex(0xc89a48), 3));
    // Two frames are drawn last, over everything: a 3-wide stroke 6 pixels in and a 1-wide stroke
    // 11 pixels in.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 838, 638));
    p.setPen(QPen(Hex(0x5a4420), 1));
    p.drawRect(QRectF(11, 11, 828, 628));
    return img;
}

// A 100-pixel version of the splash: a sky gradient, stars only in the top 70 pixels, a moon, a
// tapering tower with spire and three lit windows, a ground strip and a 2-wide border 1 pixel in.
QImage MakeIcon() {
    QImage img = Canvas(100, 100, Hex(0x0a0c1e));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, Hex(0x060818));
    sky.setColorAt(1, Hex(0x2a1a40));
    p.fillRect(img.rect(), sky);
    Stars(p, QRectF(0, 0, 100, 70), 40, 12, 0.8);
    Ellipse(p, QRectF(66, 10, 18, 18), Hex(0xf4ecd0), kNone, 0);
    Poly(p, {{38, 92}, {43, 30}, {57, 30}, {62, 92}}, Hex(0x5e5870), Hex(0x0a080e), 1.5);
    Poly(p, {{40, 30}, {60, 30}, {50, 8}}, Hex(0x2a2036), Hex(0x0a080e), 1.5);
    for (double y : {42.0, 58.0, 74.0}) Ellipse(p, QRectF(48, y, 4, 6), Hex(0xffd070), kNone, 0);
    Poly(p, {{0, 100}, {20, 88}, {80, 88}, {100, 100}}, Hex(0x14101c), kNone, 0);
    p.setPen(QPen(Hex(0xc89a48), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1, 1, 98, 98));
    return img;
}

}  // namespace zorv::art::detail

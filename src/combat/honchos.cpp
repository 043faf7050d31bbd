// The head honchos: met when the hero first stands in their room, they bind and strike
// him after each of his move attempts there, follow him one step at a time from floor
// to floor, and fight him before the ordinary entities in every exchange.
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int Honchos = vip::LastHoncho - vip::FirstHoncho + 1;

bool HonchoInHeroRoom(const Game& g, int n) {
    const int h = vip::Honcho(n);
    return g.VipFloor(h) == g.CurrentFloor && g.VipRow(h) == g.HeroRow && g.VipCol(h) == g.HeroCol;
}

i16& LifeOf(Game& g, int n) { return g.Flags(fl::HonchoLife + n); }

bool Dead(Game& g, int n) { return LifeOf(g, n) >= 9990; }

// A live honcho announced: its picture on the hero's corpse spot in the view shown.
void PaintLiveHoncho(Game& g) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1)
        level.drawCell("ZoomHoncho", 4, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels);
    else
        PaintTile(level, tile::Honcho, g.HeroX, g.HeroY + grid::CellPixels);
}

}  // namespace

void CheckHoncho(Game& g, int a) {
    for (int n = 0; n < Honchos; ++n) {
        if (!HonchoInHeroRoom(g, n)) continue;
        const std::string& name = g.EntityNames(n);
        if (Dead(g, n)) {
            // Mended: in the announcing scan a dead honcho used to end the scan, hiding
            // every live honcho numbered after it in the same room (unannounced and
            // undrawn, though it binds and strikes); the scan now passes over it.
            if (a == 0) continue;
            SPrompt(g, "");
            CPrompt(g, 13, "The HEAD of the Tribe of " + name + " lies Butchered!");
            PaintCorpseSpot(g, tile::Corpse);
            continue;
        }
        if (a == 0) {
            CPrompt(g, 14, " >>>>>>>>  " + name + " HEAD HONCHO here");
            PaintLiveHoncho(g);
        }
        MeetHoncho(g, n);
        if (a == 1) {
            SPrompt(g, "");
            CPrompt(g, 11, "The Head Honcho casts a Left Hand BIND SPELL!");
            SPrompt(g, "");
            PlaySound(g, 1, 23);
            SlashMe(g, HonchoCopy, n);
            // Mended: the scan ends with the hero's death; the honchos after the one
            // that killed him used to go on binding and striking him.
            if (g.HeroAlive == 0) return;
        }
    }
}

void MoveHoncho(Game& g) {
    for (int n = 0; n < Honchos; ++n) {
        const i16 life = LifeOf(g, n);
        if (life <= 0 || life >= 9990) continue;
        const int h = vip::Honcho(n);
        const i16 floor = g.VipFloor(h), row = g.VipRow(h), col = g.VipCol(h);
        // One unit along the drawn axis towards the hero's value on it.
        auto toward = [](i16& v, int target) {
            if (v != target) v = static_cast<i16>(v + (target > v ? 1 : -1));
        };
        switch (g.Draw(3)) {
            case 0: toward(g.VipFloor(h), g.CurrentFloor); break;
            case 1: toward(g.VipRow(h), g.HeroRow); break;
            default: toward(g.VipCol(h), g.HeroCol); break;
        }
        // Honchos keep to the tower's rooms and never come down to the lowest floors.
        if (g.VipRow(h) < 0 || g.VipRow(h) > 4 || g.VipCol(h) < 0 || g.VipCol(h) > 5 || g.VipFloor(h) < 3) {
            g.VipFloor(h) = floor;
            g.VipRow(h) = row;
            g.VipCol(h) = col;
        }
    }
}

void AttackHoncho(Game& g) {
    for (int n = 0; n < Honchos; ++n) {
        if (!HonchoInHeroRoom(g, n) || Dead(g, n)) continue;
        // The honcho always strikes first; a hero it kills does not strike back.
        SlashMe(g, HonchoCopy, n);
        if (g.HeroAlive == 0) return;
        g.Flags(fl::HonchoFought) = -1;
        if (g.ZoomView == 1) {
            // Mended: a frame number outside the eight starts the animation again.
            g.FightFrame = static_cast<i16>(g.FightFrame >= 0 && g.FightFrame < 7 ? g.FightFrame + 1 : 0);
            g.ui.canvas("Level").drawCell("ZoomHoncho", g.FightFrame, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels);
        }
        RightHand(g, HonchoCopy, n);
        if (!Dead(g, n) && g.Flags(fl::DingoWithHero) == -1) AttackDingo(g, HonchoCopy, n);
        SPrompt(g, "");
    }
}

}  // namespace zorv

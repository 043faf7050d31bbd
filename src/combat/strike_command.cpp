// The strike command: one use is one exchange between the hero and everything alive
// in his room. It refuses in the caves, during automatic combat and in rooms knee-deep
// in corpses, is dropped during its cooldown, and otherwise shows the hero's strike
// pose and lets the honchos and then each live entity of the room fight him once.
// The combat timers: the cooldown, automatic combat and its slash animation.
#include "chips/chips.h"
#include "combat/combat.h"
#include "combat/strikes.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

bool InTheCaves(const Game& g) { return g.CurrentFloor == 10 || g.CurrentFloor == 28 || g.CurrentFloor == 40; }

// The hero's picture point: his square of the road map in a pit world, else his room's
// marker on the floor map.
int HeroPointX(const Game& g) { return InPitWorld(g) ? pit::SectionX(g.Flags(fl::HeroRoadCol), 40) : g.HeroX; }
int HeroPointY(const Game& g) { return InPitWorld(g) ? pit::SectionY(g.Flags(fl::HeroRoadRow), 40) : g.HeroY; }

// Whether one of the three automatic-combat items answers the command where he stands.
bool AutomaticCombatItem(const Game& g) {
    const bool pits = InPitWorld(g);
    return (Carried(g, item::RapidKillCard) && g.CurrentFloor == 11 && pits) ||
           (Carried(g, item::AutokillCard) && g.CurrentFloor == 2 && pits) ||
           (Carried(g, item::BloodOfSethric) && !pits);
}

void StrikePose(Game& g) {
    Canvas& level = g.ui.canvas("Level");
    const bool second = g.StrikeFrame == 1;
    g.StrikeFrame = second ? 0 : 1;
    // Mended: the pose is not painted over another floor's map that a card shows.
    if (OtherFloorShown(g)) return;
    if (g.ZoomView == 1)
        level.drawCell("CharClip1", g.Flags(fl::CharacterSprite) + (second ? 2 : 3), g.ZoomHeroX, g.ZoomHeroY);
    else
        PaintTile(level, second ? tile::StrikeA : tile::StrikeB, HeroPointX(g), HeroPointY(g));
}

// The fight marker on the corpse spot, as the entity of type t and the hero clash.
void FightMarker(Game& g, int t, bool heroFirst) {
    Canvas& level = g.ui.canvas("Level");
    if (g.ZoomView == 1) {
        // Mended: a frame number outside the eight starts the animation again instead
        // of asking the sheet for a frame it lacks.
        g.FightFrame = static_cast<i16>(g.FightFrame >= 0 && g.FightFrame < 7 ? g.FightFrame + 1 : 0);
        level.drawCell("ZoomEntity", g.FightFrame, g.ZoomHeroX, g.ZoomHeroY + grid::ZoomCellPixels);
        return;
    }
    int cell;
    if (!heroFirst && (t == 8 || t == 9)) {
        cell = tile::YellowBird;
    } else if (!heroFirst && t == 10) {
        cell = tile::HeroMarker;
    } else {
        g.FightBlink = g.FightBlink == 0 ? 1 : 0;
        cell = g.FightBlink == 1 ? tile::Entity : tile::Demon;
    }
    // Mended: the blink turns, but the marker is not painted over another floor's map
    // that a card shows, where it stood in a room of the wrong floor.
    if (OtherFloorShown(g)) return;
    PaintTile(level, cell, g.HeroX, g.HeroY + grid::CellPixels);
}

bool Alive(const Game& g, int c, int t) { return g.EntityLife(c, t) < 9990; }

}  // namespace

void AttackEntity(Game& g, int b) {
    if (InTheCaves(g)) {
        SPrompt(g, "");
        SPrompt(g, " You cannot fight while mesmerised in the caves ...");
        PlaySound(g, 1, 34);
        return;
    }
    if ((b == 2 || b == 3) && AutomaticCombatItem(g)) {
        ActivateBoS(g, 0);
        return;
    }
    // The right button fights by hand even while automatic combat runs.
    if ((b == 1 || b == 3) && g.timers.enabled("AUTOKILL_T")) {
        SPrompt(g, "");
        SPrompt(g, " You cannot manually fight while autokill is active ...");
        return;
    }
    if (g.timers.enabled("STRIKE_T")) return;
    // Mended: during a glide the hero already stands in the new room, but its honchos
    // have not met him (their life still 0) and its entities have not had their turn;
    // a strike fought them there as they were. The glide now arrives first, so the
    // strike meets the room as the hero finds it.
    if (g.ZoomMovePending == 1) FinishGlide(g);
    CheckRoom(g);
    const bool realYouRoom = g.CurrentFloor == 2 && g.HeroRow == 0 && g.HeroCol == 1;
    if (g.DeadEntities > 2 && !realYouRoom) {
        SPrompt(g, "");
        CPrompt(g, 12, " You stand ankle Deep in Intestines and all manner of internal organs!");
        CPrompt(g, 12, "  Blood gushes everywhere and you find it Impossible to Fight here ...");
        PlaySound(g, 1, 34);
        return;
    }

    // Mended: the hero is alive as his strike begins; a mark left by a death before a
    // load used to cut his first exchange short after the first entity's strike.
    g.HeroAlive = -1;
    const int agility = g.Flags(fl::Agility);
    g.timers.enable("STRIKE_T", agility < 50 ? 600 + 20 * (50 - agility) : 600);
    StrikePose(g);
    g.Flags(fl::EntityAttacked) = 1;
    if (InPitWorld(g)) {
        SulphurHit(g);
    } else {
        AttackHoncho(g);
        Attack(g);
    }
}

void Attack(Game& g) {
    bool met = false;
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t) || !Alive(g, c, t)) continue;
            if (!met) SPrompt(g, "");
            if (g.Initiative(t) < g.Initiative(11)) {
                if (g.Stamina(11) > 0) RightHand(g, c, t);
                if (Alive(g, c, t)) {
                    FightMarker(g, t, true);
                    SlashMe(g, c, t);
                    if (g.HeroAlive == 0) return;
                }
            } else {
                // The quicker (or as quick) entity strikes first; a hero it left
                // standing hits back whatever his stamina.
                FightMarker(g, t, false);
                SlashMe(g, c, t);
                if (g.HeroAlive == 0) return;
                RightHand(g, c, t);
            }
            if (Carried(g, item::ElectricProd) && g.Stamina(11) > 0 && Alive(g, c, t)) LeftHand(g, c, t);
            if (Alive(g, c, t) && g.Flags(fl::DingoWithHero) == -1) AttackDingo(g, c, t);
            met = true;
        }
    CheckRoom(g);
    if (g.LiveEntities == 0 && g.LiveHonchos == 0) SPrompt(g, "There are no Entities to Attack!!!");
}

void STRIKE_T_Timer(Game& g) { g.timers.disable("STRIKE_T"); }

void AUTOKILL_T_Timer(Game& g) { ActivateBoS(g, 1); }

void SLASH_T_Timer(Game& g) {
    const int frame = g.SlashFrame;
    // Mended: the slash turns on while a card shows another floor, but paints nothing
    // over that floor's map; it used to go on painting there at every tick.
    if (frame >= 0 && frame <= 2 && !OtherFloorShown(g)) {
        Canvas& level = g.ui.canvas("Level");
        if (g.ZoomView == 1) {
            level.drawCell("CharClip1", g.Flags(fl::CharacterSprite) + 2 + frame, g.ZoomHeroX, g.ZoomHeroY);
        } else {
            static constexpr int Frames[3] = {tile::HeroMarker, tile::StrikeA, tile::StrikeB};
            PaintTile(level, Frames[frame], HeroPointX(g), HeroPointY(g));
        }
    }
    // Mended: a frame outside the three starts the slash again; it used to count on
    // past them for good.
    g.SlashFrame = static_cast<i16>(frame >= 0 && frame < 2 ? frame + 1 : 0);
}

}  // namespace zorv

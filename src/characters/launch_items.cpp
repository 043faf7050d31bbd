// The Launch command: the Grenade at the Crow Lord when he stands in the hero's room,
// otherwise the Bazooka at the regenner of the pit road the hero stands on.
#include <cmath>
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// The crow point of a room, where the Crow Lord stands to strike.
constexpr RoomCell CrowPoint{40, 20};
constexpr int GrenadeCost = 150;
// The bazooka's reload lock, from a shot to the timer's next tick.
constexpr int ReloadMs = 3000;
constexpr int BazookaCategory = 8;
constexpr int DamageNumbersChips = 5;

bool CrowLordHere(const Game& g) {
    const int lord = vip::CrowLord;
    return g.VipFloor(lord) == g.CurrentFloor && g.VipRow(lord) == g.HeroRow && g.VipCol(lord) == g.HeroCol;
}

// The bazooka's own scale of damage words.
const char* DamageWord(int damage) {
    struct Step {
        int above;
        const char* word;
    };
    static constexpr Step scale[] = {{75, "OFF THE SCALE "},  {65, "FECKING UNREAL "},
                                     {55, "INTERPLANETARY "}, {45, "STUPENDOUS "},
                                     {35, "COLLOSSAL "},      {25, "EXTREME "},
                                     {15, "HUGE "},           {10, "BIG "},
                                     {5, "MODERATE "},        {0, "SMALL "}};
    for (const Step& s : scale)
        if (damage > s.above) return s.word;
    return "NO ";
}

void ThrowGrenade(Game& g) {
    g.ItemLoc(item::Grenade) = 100;
    if (g.timers.has("CROW_T")) g.timers.disable("CROW_T");
    // Mended: the crow point is wiped in the view shown and gives back what the room
    // shows there (a tableau); it was painted as bare floor at the floor-map place, also
    // over the zoom view.
    const int kept = InPitWorld(g) ? 0 : RecordedInRoom(g, g.CurrentFloor, g.HeroRow, g.HeroCol, CrowPoint);
    PaintHere(g, CrowPoint, kept != 0 ? kept : tile::Floor);
    g.Stamina(11) -= GrenadeCost;
    SPrompt(g, "");
    SPrompt(g, " The grenade lobs at the Crow Lord ...");
    for (int k = 0; k < 6; ++k) PlaySound(g, 1, 1);
    if (g.Stamina(11) <= 0) {
        SPrompt(g, "");
        SPrompt(g, "   The Crow Lord strikes you dead ...");
        YouAreDead(g);
        return;
    }
    SPrompt(g, "");
    SPrompt(g, " The Crow lord is seriously injured. He has fled the scene ...");
    PlaySound(g, 1, 51);
    g.Flags(fl::CrowLordStage) = 4;
}

void FireBazooka(Game& g) {
    if (!Carried(g, item::Bazooka)) {
        SPrompt(g, "");
        SPrompt(g, " You have no Bazooka to Launch yet!");
        return;
    }
    const int road = g.Flags(fl::PitRoad);
    // Mended: a regenner is fought only from a pit road. Outside the worlds the road
    // left over from the last visit (or none) picked another VIP, or a defence past the
    // end of its table.
    const bool onRoad = InPitWorld(g) && pit::IsRoad(road);
    const int R = onRoad ? vip::Regenner(road) : -1;
    if (!onRoad || g.HeroRow != g.VipRow(R) || g.HeroCol != g.VipCol(R) || g.VipFloor(R) <= 0) {
        SPrompt(g, "");
        SPrompt(g, "Sorry, there are No Regenners here!");
        return;
    }
    if (g.timers.enabled("BAZOOKA_T")) {
        if (g.Draw(2) == 1) SPrompt(g, "The Bazooka is Reloading. Please Wait ...");
        return;
    }
    // Mended: every shot arms the lock for its own 3000 ms; the timer never runs with
    // an interval of 0, which would have lifted the lock at once.
    if (g.timers.has("BAZOOKA_T")) g.timers.enable("BAZOOKA_T", ReloadMs);
    const int D = g.CurrentFloor == pit::CrystalFloor ? g.CrystalRegennerDefence(road) : g.SulphurRegennerDefence(road);
    SPrompt(g, "");
    if (D - g.Flags(fl::BazookaAccuracy) > g.Draw(100)) {
        CPrompt(g, 6, "Your MISSILE just MISSES, no cigar!");
        SPrompt(g, "");
        return;
    }
    const int range = g.Flags(fl::RightHandDamage) + g.Flags(fl::LeftHandDamage);
    const int damage = static_cast<int>(std::floor(range * g.Rnd()));
    g.MessageText = "Nice Shot! You hit the Regenner for ";
    if (g.ChipLevels(chip::Xtcy303) >= DamageNumbersChips)
        g.MessageText += Str(damage) + " ";
    else
        g.MessageText += DamageWord(damage);
    CPrompt(g, 10, g.MessageText + "Damage.");
    SPrompt(g, "");
    g.VipFloor(R) = Sat16(g.VipFloor(R) - damage);
    NewBestShot(g, BazookaCategory, damage, " Allright !!! Check Best Shots (Advanced menu), for a full list ...");
    PlaySound(g, 1, 30);
    DeathToRegenners(g);
}

}  // namespace

void LaunchItems(Game& g) {
    if (CrowLordHere(g) && Carried(g, item::Grenade))
        ThrowGrenade(g);
    else
        FireBazooka(g);
}

}  // namespace zorv

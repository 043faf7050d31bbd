// The Take command: everything lying where the hero stands, in item order, with the
// Orb's and the Crows Nest's stories and the map cards that need the visor; then the
// quartz or crystal of his pit square, or the jewels lying with the room's corpses.
#include <string>

#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr const char* Attention = "Attention!";

// Where the Crow Lord shows himself: right above the hero's marker.
constexpr RoomCell LordPoint{40, 20};
// The corpse spot below the marker, where a corpse's jewels lie.
constexpr RoomCell CorpseSpot{40, 60};
// A corpse that keeps its souls: what is left once its jewels are gone.
constexpr int SoulfulCorpse = 74;

constexpr int MeetingCost = 150;
constexpr int OrbStamina = 10;

// The cards the Hud Visor and the Primary Automap Card must be carried for.
bool NeedsVisor(int i) {
    return i == item::RobotAutotrackCard || i == item::DroidAutotrackCard || i == item::UpAutomapCard ||
           i == item::DownAutomapCard || i == item::BiotAutotrackCard;
}

bool LiesHere(const Game& g, int i) {
    return g.ItemLoc(i) == g.CurrentFloor && g.ItemRow(i) == g.HeroRow && g.ItemCol(i) == g.HeroCol;
}

void OracleThanks(Game& g) {
    Notice(g, Attention, " A Shining Light!",
           {" 'Thanks Awfully', chirps the Wise Oracle dusting Himself Off. I am",
            "  the Keeper of the Orb Of Creation. When the Orb became unstable, the",
            "  Dark Ones knew their chance of Ultimate Power had arrived. This is  ",
            "  the ancient sign that the Twin Moons are approaching Conjunction.   "});
}

// The Crow Lord's first meeting: a deal over his nest, paid for in stamina. Returns
// false when it killed the hero.
bool CrowLordsDeal(Game& g) {
    // Mended: he shows himself beside the hero in the view shown; in the zoom view he
    // was painted at the hero's floor-map place.
    PaintHere(g, LordPoint, tile::Crow);
    Notice(g, Attention, " Stone the Crows!",
           {" The Male Crowlord, Ruler Of The Underworlds, Stares At You ...", "",
            "   He Slowly Cackles, 'Stranger! I am prepared to do a deal with your",
            "  Worthless Soul. If you stay out of the Abbey Of Saints, I will spare",
            "   your pitiful existance. It will be a pleasure to have you working",
            "    for me. You may come in useful in my overall scheme!'"});
    g.Flags(fl::CrowLordStage) = 1;
    g.Stamina(11) -= MeetingCost;
    SPrompt(g, "");
    SPrompt(g, " The room fills with intense red light ...");
    for (int k = 0; k < 6; ++k) PlaySound(g, 1, 1);
    if (g.Stamina(11) > 0) return true;
    SPrompt(g, "");
    SPrompt(g, "   The Crow Lord strikes you dead ...");
    YouAreDead(g);
    return false;
}

// The second meeting: the deal is broken and the chase begins once the command is done.
void CrowLordsWrath(Game& g) {
    PaintHere(g, LordPoint, tile::Crow);
    Notice(g, Attention, " Stone the Crows!",
           {" The Male Crowlord, Ruler Of The Underworlds, Stares At You ...", "",
            " It Seems As Though You Have Violated The Terms Of Our Understanding.",
            "   Prepare To Meet Your Death. My Master Will Pleased At Your Demise.",
            "     To Spice things up, The Crow Casts A Zeroise Agility Spell ...", "", "",
            " The Oracle has Read the Crow Lords mind! - 'The only thing that can Defeat me",
            "  Now is safely hidden ABOVE the Abbey of Saints, Moohaha Caw Caw Caw ...'"},
           DialogColours{0, 4});
    if (g.timers.has("CROW_T")) g.timers.enable("CROW_T", 500);
    g.Flags(fl::CrowLordStage) = 3;
    g.VipFloor(vip::CrowLord) = g.CurrentFloor;
    g.VipRow(vip::CrowLord) = g.HeroRow;
    g.VipCol(vip::CrowLord) = g.HeroCol;
    g.Flags(fl::Agility) = 0;
}

void TakeOne(Game& g, int i) {
    SPrompt(g, "");
    CPrompt(g, 11, " >>>>>>>>  You take the " + g.ItemNames(i));
    PaintHere(g, mark::Item, tile::Floor);
    RecordHere(g, mark::Item, tile::None);
    g.ItemLoc(i) = 99;
    CheckHero(g);
    if (g.Flags(fl::QuestNumber) == 1 && i == item::OrbOfCreation) {
        g.Stamina(11) += OrbStamina;
        PlaySound(g, 0, 0);
        g.Flags(fl::QuestNumber) = 2;
        mnuEssQuest_Click(g);
    } else {
        PlaySound(g, 0, g.Draw(2) == 0 ? 19 : 20);
    }
}

// Returns false when the hero died on the way: nothing more is taken.
bool ItemPass(Game& g) {
    // Entries past the last item hold 77 (not in play); one a bad save left on a floor
    // has no name and is passed over.
    for (int i = 0; i <= 200 && i < g.ItemNames.size(); ++i) {
        if (!LiesHere(g, i)) continue;
        g.Flags(fl::ItemTaken) = 1;
        if (i == item::OrbOfCreation) OracleThanks(g);
        if (i == item::CrowsNest && g.Flags(fl::CrowLordStage) == 0 && !CrowLordsDeal(g)) return false;
        const bool wrath = i == item::CrowsNest && g.Flags(fl::CrowLordStage) == 2;
        if (wrath) CrowLordsWrath(g);
        if (NeedsVisor(i) && !(Carried(g, item::HudVisor) && Carried(g, item::PrimaryAutomapCard))) {
            Notice(g, Attention, " You are stopped from taking this item!",
                   {" You need the Hud and Primary Automap Card!"});
            // Mended: the refusal keeps back the card alone; the items numbered after it
            // used to stay in the room too, as if they had been refused as well.
            continue;
        }
        TakeOne(g, i);
        // Mended: the Crow Lord's spell outlasts the take's own reckoning of the hero
        // (CheckHero), which undid it at once; it holds until his next move is reckoned.
        if (wrath) g.Flags(fl::Agility) = 0;
    }
    return true;
}

void DepositStep(Game& g) {
    const bool crystal = g.CurrentFloor == pit::CrystalFloor;
    const int area = crystal ? pit::CrystalLayer : pit::SulphurLayer;
    const char* what = crystal ? " Crystal" : " Black Quartz";
    const int d = IsPitSquare(g.HeroRow, g.HeroCol) ? PitExit(g, area, g.HeroRow, g.HeroCol, ex::Deposit) : 0;
    if (d == 0) {
        SPrompt(g, "");
        SPrompt(g, std::string(" Hey! There's no") + what + " Here, Babe!");
        return;
    }
    const int k = g.Draw(8);
    SPrompt(g, "");
    g.TempText1 = Str(d);
    CPrompt(g, 11, " You take " + g.TempText1 + what + ", Dude! Yea! A Bonus Jewel: " + g.JewelNames(k));
    PlaySound(g, 1, 26);
    g.JewelCount(k) = Sat16(g.JewelCount(k) + 1);
    i16& counter = g.Flags(crystal ? fl::Crystal : fl::BlackQuartz);
    counter = Sat16(counter + d);
    g.PitExits(area, g.HeroRow - pit::FirstRow, g.HeroCol - pit::FirstCol, ex::Deposit) = 0;
    PaintTile(g.ui.canvas("Level"), tile::Floor, pit::SectionX(g.Flags(fl::HeroRoadCol), 20),
              pit::SectionY(g.Flags(fl::HeroRoadRow), 40));
    // The creature of the square shows again over the cleared deposit.
    for (int s = 0; s <= 10; ++s) SulphurEntities(g, 0, g.Flags(fl::PitRoad), s);
}

void JewelStep(Game& g) {
    for (int c = 0; c <= 6; ++c)
        for (int t = 0; t <= 10; ++t) {
            if (!EntityInHeroRoom(g, c, t)) continue;
            const int n = g.EntityJewels(c, t);
            if (n < 1 || g.EntityLife(c, t) < 9990) continue;
            // A corpse whose kind names no jewel keeps what lies with it.
            const int kind = CorpseJewelKind(g, c, t);
            if (kind < 0) continue;
            PlaySound(g, 1, g.Draw(2) == 0 ? 19 : 37);
            g.TempText1 = Str(n);
            PaintHere(g, CorpseSpot, SoulfulCorpse);
            RecordHere(g, CorpseSpot, tile::None);
            SPrompt(g, "");
            CPrompt(g, 11, " >>>>>>>> You take " + g.TempText1 + " " + g.JewelNames(kind));
            g.JewelCount(kind) = Sat16(g.JewelCount(kind) + n);
            g.EntityJewels(c, t) = 0;
        }
    CheckEntity(g, 0);
}

}  // namespace

void TakeItems(Game& g) {
    if (!ItemPass(g)) return;
    if (InPitWorld(g))
        DepositStep(g);
    else
        JewelStep(g);
}

}  // namespace zorv

// The end of a Zorvanne day, reached every thirty counted moves: the hero dreams and
// rests, the loose items wander, the daily allowances start afresh, and the day is
// saved before the notices of the new day.
#include "saves/day_end.h"

#include <string>
#include <vector>

#include "characters/characters.h"
#include "chips/chips.h"
#include "core/core.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "saves/saves.h"

namespace zorv {

namespace {

// base + R(range); a range of 0 is the base itself, with no draw.
struct Span {
    int base, range;
};
constexpr Span kAnyRow{0, 5}, kAnyCol{0, 6};
constexpr Span kNorthBand{-5, 5}, kSouthBand{5, 5}, kWestBand{-6, 6}, kEastBand{6, 6};

// What keeps an item where it lies for another day.
enum class Gate {
    None,
    Quest,   // QuestNumber below `quest`: the quest has not reached it yet
    Wisdom,  // WisdomLevel 4 or below
    Morvo,   // MorvoStage other than 1: only while the grave waits for it
};

struct Scatter {
    int item;
    bool usedUpStays;  // once used up (or handed over) it is gone for good
    Gate gate;
    int quest;
    Span floor, row, col;
    // A road card of the Sulphur Pits: it stays in the pit world it lies in.
    bool roadCard = false;
};

// clang-format off
// In the order they are drawn; each draws its floor, then its row, then its column.
constexpr Scatter kScatter[] = {
    {item::SoulExtractionDevice,     false, Gate::None,   0,  {10, 20}, kAnyRow,    kAnyCol},
    {item::ScribeCard,               false, Gate::None,   0,  {7, 8},   kAnyRow,    kAnyCol},
    {item::UpAutomapCard,            false, Gate::None,   0,  {0, 51},  kAnyRow,    kAnyCol},
    {item::DownAutomapCard,          false, Gate::None,   0,  {0, 51},  kAnyRow,    kAnyCol},
    {item::NorthRoadAutomapCard,     false, Gate::None,   0,  {14, 31}, kAnyRow,    kAnyCol},
    {item::EastRoadAutomapCard,      false, Gate::None,   0,  {15, 31}, kAnyRow,    kAnyCol},
    {item::SouthRoadAutomapCard,     false, Gate::None,   0,  {26, 24}, kAnyRow,    kAnyCol},
    {item::WestRoadAutomapCard,      false, Gate::None,   0,  {32, 13}, kAnyRow,    kAnyCol},
    {item::PaperTiger,               false, Gate::Wisdom, 0,  {0, 20},  kAnyRow,    kAnyCol},
    {item::FlyingCape,               false, Gate::None,   0,  {6, 6},   kAnyRow,    kAnyCol},
    {item::NortheastRoadAutomapCard, false, Gate::None,   0,  {2, 0},   kNorthBand, kEastBand, true},
    {item::SoutheastRoadAutomapCard, false, Gate::None,   0,  {2, 0},   kSouthBand, kEastBand, true},
    {item::SouthwestRoadAutomapCard, false, Gate::None,   0,  {2, 0},   kSouthBand, kWestBand, true},
    {item::NorthwestRoadAutomapCard, false, Gate::None,   0,  {2, 0},   kNorthBand, kWestBand, true},
    {item::BronzeCone,               true,  Gate::None,   0,  {2, 0},   {-2, 0},    {-4, 0}},
    {item::ChinaDragon,              false, Gate::Quest,  13, {2, 0},   kSouthBand, {-6, 12}},
    {item::PipeTobacco,              true,  Gate::Quest,  12, {2, 0},   kNorthBand, {0, 12}},
    {item::BiotAutotrackCard,        false, Gate::None,   0,  {2, 0},   kNorthBand, {0, 12}},
    {item::PorcellanOx,              false, Gate::Quest,  8,  {2, 0},   {0, 10},    kEastBand},
    {item::ShinyBatteries,           true,  Gate::Quest,  12, {2, 0},   {0, 10},    kEastBand},
    {item::CosmicShield,             false, Gate::None,   0,  {40, 0},  kAnyRow,    kAnyCol},
    {item::VegemiteJar,              true,  Gate::None,   0,  {37, 0},  kAnyRow,    kAnyCol},
    {item::BambooMonkey,             false, Gate::Quest,  8,  {0, 0},   kAnyRow,    kAnyCol},
    {item::HerbiGrinder,             true,  Gate::Quest,  12, {6, 25},  kAnyRow,    kAnyCol},
    {item::CeramicBowl,              true,  Gate::Quest,  4,  {6, 25},  kAnyRow,    kAnyCol},
    {item::Microwave,                true,  Gate::Quest,  6,  {6, 25},  kAnyRow,    kAnyCol},
    {item::GoldZippo,                true,  Gate::Quest,  8,  {6, 25},  kAnyRow,    kAnyCol},
    {item::SculpturedBong,           true,  Gate::None,   0,  {16, 5},  kAnyRow,    kAnyCol},
    {item::DirtVaporiser,            false, Gate::Morvo,  0,  {0, 50},  kAnyRow,    kAnyCol},
};
// clang-format on

int Roll(Game& g, Span s) { return s.range == 0 ? s.base : s.base + g.Draw(s.range); }

bool StaysPut(Game& g, const Scatter& s) {
    const int loc = g.ItemLoc(s.item);
    if (loc == 99) return true;
    if (s.usedUpStays && loc == 100) return true;
    switch (s.gate) {
        case Gate::Quest: return g.Flags(fl::QuestNumber) < s.quest;
        case Gate::Wisdom: return g.Flags(fl::WisdomLevel) <= 4;
        case Gate::Morvo: return g.Flags(fl::MorvoStage) != 1;
        case Gate::None: break;
    }
    return false;
}

// The stamina and penalty notes of the long game, shown on their days.
const std::string kNoPenalty = " The first 40 Zorvanne Days incur NO Stamnia Penalty. ";
const std::string kHalfPenalty = "   Zorvanne Days 41 through 90 incur a Stamina Penalty of 1 for every 2 days.";
const std::string kFullPenalty = "     Zorvanne Days after 90 incur a Stamina Penalty of 1 for every 1 day.";

// The notice of a day that has one: true when it was shown.
bool DayNotice(Game& g) {
    std::string caption;
    std::vector<std::string> lines;
    switch (g.Flags(fl::DayNumber)) {
        case 10:
        case 20:
        case 30:
            caption = "Stamina Honeymoon Period";
            lines = {kNoPenalty};
            break;
        case 40:
        case 60:
        case 80:
            caption = "The Honeymoon is Over";
            lines = {kNoPenalty, "", kHalfPenalty};
            break;
        case 91:
        case 125:
        case 150:
            caption = "The Honeymoon is Really Over";
            lines = {kNoPenalty, "", kHalfPenalty, "", kFullPenalty};
            break;
        default: return false;
    }
    Notice(g, caption, " Take Notice !!!", lines, BlackOnYellow);
    return true;
}

}  // namespace

void ScatterItems(Game& g) {
    for (const Scatter& s : kScatter) {
        if (StaysPut(g, s)) continue;
        int floor = Roll(g, s.floor);
        // Mended: a road card keeps the pit world it lies in; one left on any other
        // floor (or out of play) goes back to the Sulphur Pits, never to a square
        // beside a floor that has no world around it.
        if (s.roadCard && pit::IsWorldFloor(g.ItemLoc(s.item))) floor = g.ItemLoc(s.item);
        g.ItemLoc(s.item) = static_cast<i16>(floor);
        g.ItemRow(s.item) = static_cast<i16>(Roll(g, s.row));
        g.ItemCol(s.item) = static_cast<i16>(Roll(g, s.col));
    }
}

void RollBockoChips(Game& g) {
    // Both of Bocko's chips change overnight, whatever the day before's were (after
    // any flip).
    const int was1 = g.Flags(fl::BockoChip1);
    const int was2 = g.Flags(fl::BockoChip2);
    do {
        g.Flags(fl::BockoChip1) = static_cast<i16>(g.Draw(16));
        g.Flags(fl::BockoChip2) = static_cast<i16>(16 + g.Draw(16));
    } while (g.Flags(fl::BockoChip1) == was1 || g.Flags(fl::BockoChip2) == was2);
}

void Dream(Game& g) {
    g.Flags(fl::DayEndMove) = Sat16(g.Flags(fl::MoveCount) + 30);
    g.rnd.ReseedFromClock();
    CrowShit(g);
    CheckWisdom(g, 0);
    // From here on the new day counts, in the stamina penalty too.
    g.Flags(fl::DayNumber) = Sat16(g.Flags(fl::DayNumber) + 1);

    // The 401xtcy chips gather souls overnight, at least seven per point of
    // Intelligence.
    if (g.ChipLevels(chip::Xtcy401) >= 1) {
        const int floorSouls = 7 * g.Flags(fl::Intelligence);
        if (g.Flags(fl::Souls) < floorSouls)
            g.Flags(fl::Souls) = Sat16(floorSouls);
        else
            g.Flags(fl::Souls) = Sat16(g.Flags(fl::Souls) + 3 + g.Draw(g.Flags(fl::WisdomLevel)));
    }

    // Rest fills the stamina up to the maximum, and never to less than 15; a stamina
    // already above the maximum is kept.
    if (g.Stamina(11) < MaxStamina(g)) {
        g.Stamina(11) = MaxStamina(g);
        if (g.Stamina(11) < 15) g.Stamina(11) = 15;
    }

    SPrompt(g, "");
    // Kept: the line says the game is saved before the save is written (after the
    // dialogs); a save that fails says so in its own line when it happens.
    CPrompt(g, 11, "You are DREAMING and the game has been SAVED, " + g.ZorvName + "!");

    ScatterItems(g);

    // The Enigma Master's test may be tried again.
    if (g.Flags(fl::EnigmaStage) == 2) g.Flags(fl::EnigmaStage) = 1;
    // Six days after the wire swap its bonus is ready (-1), and waits there.
    if (g.Flags(fl::WireSwapDays) > -1) g.Flags(fl::WireSwapDays) = Sat16(g.Flags(fl::WireSwapDays) + 1);
    if (g.Flags(fl::WireSwapDays) >= 6) g.Flags(fl::WireSwapDays) = -1;
    // The egg incubates a day at a time; -1 says its results are ready.
    if (g.Flags(fl::EggIncubation) > 0) {
        g.Flags(fl::EggIncubation) = Sat16(g.Flags(fl::EggIncubation) - 1);
        if (g.Flags(fl::EggIncubation) == 0) g.Flags(fl::EggIncubation) = -1;
    }

    // The daily allowances start afresh; the illnesses pass overnight.
    for (int f : {fl::FlippedToday, fl::HasVirus, fl::HasInfection, fl::BarterChip1, fl::BarterCount1, fl::BarterChip2,
                  fl::BarterCount2, fl::BarterChip3, fl::BarterCount3})
        g.Flags(f) = 0;
    RollCubeLocks(g);  // clears the day's hacks and rolls every cube's cells
    RollBockoChips(g);
    g.Flags(fl::RealYouStamina) = Sat16(MaxStamina(g));

    PlaySound(g, 1, 6);
    ListDialogModel& d = g.Dlg();
    d.caption = "Dreaming";
    d.header = " The Zorvanne Day has ended.  You have rested and your Current Stamina is now at its Maximum!";
    SetDialog(g, 0, 10);
    Activate302(g, 0);  // lists the monitoring report and shows the dialog

    DreamResearch(g);

    // A death in any of the dialogs above ends the day's end there (the death ends the
    // action in progress), so the fresh world is never saved as the day.
    SaveGame(g, 0);

    g.Flags(fl::SubQuestBookDays) = Sat16(g.Flags(fl::SubQuestBookDays) + 1);
    if (DayNotice(g)) return;
    // Mended: the book opens once the count has reached 4 or more; held to exactly 4,
    // a count that passed 4 on a notice day or while the book lay elsewhere would
    // never open it at a day's end again.
    if (Carried(g, item::BookOfSubQuests) && g.Flags(fl::SubQuestBookDays) >= 4) {
        ReadItems(g, "Book Of Sub Quests");
        g.Flags(fl::SubQuestBookDays) = 0;
    }
}

}  // namespace zorv

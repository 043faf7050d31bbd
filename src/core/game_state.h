/*
 * Holds every field of one game by value: 16-bit scalars, texts and tables with fixed bounds, with
 * the combatant stats in saturating StatTables and the places of entities, traps, items, tableaux,
 * VIPs and crows kept as parallel floor, row and column tables that share one index. The defaulted
 * equality compares every member in declaration order, so two states match only when each table
 * entry and each text matches.
 */
#pragma once
// The whole saved and unsaved state of one game, field by field, in the order the
// main window declares it. Plain data: copyable and comparable, so a load can be
// read into a spare copy and swapped in only when it is whole.
#include <cstdint>
#include <string>

#include "core/checked_table.h"

namespace zorv {

using i16 = std::int16_t;

// Number tables hold whole numbers; name tables hold texts.
using NumTable = VTable<std::int32_t>;
// The saved per-combatant tables (13 entries: the entity types 0..10, the hero 11, the
// head honchos' formulas 12), whose entries saturate within Stat::Limit.
using StatTable = VTable<Stat>;
using TextTable = VTable<std::string>;

struct GameState {
    std::string Direction;
    std::string ZorvName;
    i16 Cancel = 0;
    std::string GamePath;
    // Dim bounds are inclusive, as Flags shows with 0..999: floor 0..53, row 0..4, column 0..5,
    // and eleven entries 0..10 per square.
    Table<i16, Dim<0, 53>, Dim<0, 4>, Dim<0, 5>, Dim<0, 10>> Exits;
    // Pit squares (row -5..9, column -6..11) are stored shifted by +5 and +6.
    Table<i16, Dim<0, 6>, Dim<0, 14>, Dim<0, 17>, Dim<0, 10>> PitExits;
    Table<i16, Dim<0, 53>, Dim<0, 24>, Dim<0, 29>> MapGrid;
    // The pit counterparts add their own bounds: PitExits rows 0..14 hold pit rows -5..9, so pit
    // row -5 lands in row 0 and pit row 9 in row 14.
    Table<i16, Dim<0, 6>, Dim<0, 74>, Dim<0, 89>> PitMapGrid;
    i16 CurrentFloor = 0;
    i16 HeroRow = 0;
    i16 HeroCol = 0;
    i16 MoveDirection = 0;
    i16 StepX = 0;
    i16 StepY = 0;
    i16 PassageX = 0;
    i16 PassageY = 0;
    i16 HeroX = 0;
    i16 HeroY = 0;
    i16 OldHeroX = 0;
    i16 OldHeroY = 0;
    i16 ZoomStepX = 0;
    i16 ZoomStepY = 0;
    i16 ZoomHeroX = 0;
    i16 ZoomHeroY = 0;
    i16 ScrollShiftX = 0;
    i16 ScrollShiftY = 0;
    i16 ZoomTargetY = 0;
    i16 ZoomTargetX = 0;
    i16 WalkFrame = 0;
    Table<i16, Dim<0, 99>> WisdomRewardKind;
    Table<i16, Dim<0, 99>> HonchoJewelKind;
    i16 ConvertFrom = 0;
    i16 ConvertTo = 0;
    i16 ConvertUnits = 0;
    i16 MapCardFloor = 0;
    i16 Zoning = 0;
    i16 WaitNotice = 0;
    i16 HeroAlive = 0;
    i16 ZoomView = 0;
    i16 ZoomMovePending = 0;
    i16 LayoutWidth = 0;
    i16 EdgeScroll = 0;
    i16 EdgeMouseX = 0;
    i16 EdgeMouseY = 0;
    i16 CompassLeftDown = 0;
    i16 CompassRightDown = 0;
    std::string MessageText;
    std::string TempText1;
    std::string TempText2;
    std::string TempText3;
    std::string TempText4;
    std::string FirstLogonTime;
    std::string FirstLogonDate;
    std::string SaveText3;
    std::string SaveText4;
    std::string SaveText5;
    // One count per entity type 0..10, the same numbering as the first eleven entries of each
    // StatTable.
    Table<i16, Dim<0, 10>> KillsByType;
    i16 SlashFrame = 0;
    i16 StrikeFrame = 0;
    i16 FightBlink = 0;
    i16 FightFrame = 0;
    i16 DeadEntities = 0;
    i16 LiveEntities = 0;
    i16 DeadHonchos = 0;
    i16 LiveHonchos = 0;
    Table<i16, Dim<0, 29>> Detect501Counts;
    // Index 11 of each of these seven tables is the hero and 12 the head honchos' formula, so
    // Armour(11) is the hero's armour and Armour(3) that of entity type 3.
    StatTable Defence;
    StatTable Initiative;
    StatTable StrikePower;
    StatTable Strength;
    StatTable KillBonus;
    StatTable Stamina;
    StatTable Armour;
    NumTable SulphurDefence;
    NumTable SulphurNameRank;
    NumTable SulphurStrike;
    NumTable SulphurSpare;
    NumTable SulphurYield;
    NumTable SulphurHitPoints;
    NumTable SulphurArmour;
    NumTable CrystalDefence;
    NumTable CrystalNameRank;
    NumTable CrystalStrike;
    NumTable CrystalSpare;
    NumTable CrystalYield;
    NumTable CrystalHitPoints;
    NumTable CrystalArmour;
    // The six tables share both indices: one entity's floor, place, jewels and life sit at the
    // same pair of indices in each.
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityFloor;
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityRow;
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityCol;
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityJewels;
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityJewelKind;
    Table<i16, Dim<0, 6>, Dim<0, 10>> EntityLife;
    // Pit entities use first indices 0..7, one more than the room entities above, and add a level
    // that picks the per-level kill element in Flags.
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntityFloor;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntityRow;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntityCol;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntitySpareA;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntitySpareB;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntityLife;
    Table<i16, Dim<0, 7>, Dim<0, 10>> PitEntityLevel;
    NumTable SulphurRegennerDefence;
    NumTable SulphurSalvoCount;
    NumTable SulphurSalvoDamage;
    NumTable RegennerLife;
    NumTable CrystalRegennerDefence;
    NumTable CrystalSalvoCount;
    NumTable CrystalSalvoDamage;
    NumTable CaveFloors;
    Table<i16, Dim<0, 55>> TrapFloor;
    Table<i16, Dim<0, 55>> TrapRow;
    Table<i16, Dim<0, 55>> TrapCol;
    Table<i16, Dim<0, 300>> ItemLoc;
    Table<i16, Dim<0, 300>> ItemRow;
    Table<i16, Dim<0, 300>> ItemCol;
    Table<i16, Dim<0, 20>> TableauFloor;
    Table<i16, Dim<0, 20>> TableauRow;
    Table<i16, Dim<0, 20>> TableauCol;
    // VIP n's place is entry n of all three; head honcho 5 is VIP 105, so its place is read at 105
    // here and its life at Flags(105).
    Table<i16, Dim<0, 300>> VipFloor;
    Table<i16, Dim<0, 300>> VipRow;
    Table<i16, Dim<0, 300>> VipCol;
    i16 YsmeraltFrame = 0;
    i16 VolcanoFrame = 0;
    i16 WarpFrame = 0;
    TextTable ChipNames;
    TextTable EntityNames;
    TextTable EntityAdjectives;
    TextTable ItemNames;
    TextTable OldItemNames;
    TextTable VipNames;
    TextTable JewelNames;
    TextTable WisdomTitles;
    TextTable ChipTitles;
    TextTable TableauTextA;
    TextTable TableauTextB;
    TextTable SpellNames;
    // Entry i pairs with Flags(ResearchTopicDone + i): entry 1 is research topic 2, whose done
    // mark is element 33.
    TextTable ResearchNames;
    TextTable DirectionNames;
    TextTable SulphurKindNames;
    TextTable CrystalKindNames;
    TextTable ChipHelp1xx;
    TextTable ChipHelp201;
    TextTable ChipHelp202;
    TextTable ChipHelp203;
    TextTable ChipHelp204;
    TextTable ChipHelp205;
    TextTable ChipHelp206;
    TextTable ChipHelp301;
    TextTable ChipHelp302;
    TextTable ChipHelp303;
    TextTable ChipHelp401;
    TextTable ChipHelp402;
    TextTable ChipHelp501;
    TextTable ChipHelp502;
    TextTable ChipHelp601;
    TextTable ChipHelp602;
    Table<i16, Dim<0, 40>> ChipLevels;
    Table<i16, Dim<0, 5>> CrowFloor;
    Table<i16, Dim<0, 5>> CrowRow;
    Table<i16, Dim<0, 5>> CrowCol;
    Table<i16, Dim<0, 8>> JewelCount;
    // Elements are named in the fl namespace; cube k's security cell s is element 600 + 9 * k + s,
    // so cube 2, cell 4 is element 622.
    Table<i16, Dim<0, 999>> Flags;
    Table<double, Dim<0, 49>> WisdomPoints;
    Table<float, Dim<0, 9>> SpareSingles;

    // A load read into a spare copy can be checked against the live state this way before the
    // swap; WisdomPoints and SpareSingles compare as exact floating-point values.
    bool operator==(const GameState&) const = default;
};

}  // namespace zorv

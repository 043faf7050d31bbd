#pragma once
// Inside the saves: the layout of a save file, and turning a game into its text and
// back. The layout is one table (SaveRecords, walked by WalkSave) that the writer and
// the reader both follow, so the two can never disagree on an item.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/game_state.h"

namespace zorv {

// A record of the file: how many lines it has and how many items each line holds.
struct RecordShape {
    int lines;
    int items;
};

// The 23 records, numbered from 1 (entry 0 is unused).
// clang-format off
inline constexpr std::array<RecordShape, 24> SaveRecords = {{
    {0, 0},
    {50, 18},    //  1 the VIPs' places, six VIPs a line
    {1, 11},     //  2 the hero's place and his move
    {1, 5},      //  3 the start stamp and the spare texts
    {13, 7},     //  4 the fighting numbers of each combatant
    {1350, 30},  //  5 the tower's drawing grid, a cell row a line
    {1620, 11},  //  6 the tower's exits, a room a line
    {1575, 30},  //  7 the pit worlds' drawing grid, a third of a cell row a line
    {1890, 11},  //  8 the pit worlds' exits, a square a line
    {50, 20},    //  9 the flags
    {30, 30},    // 10 the items' places, ten items a line
    {5, 3},      // 11 the crows
    {20, 3},     // 12 the tableaus
    {55, 3},     // 13 the traps
    {7, 66},     // 14 the tower entities, a copy a line
    {8, 77},     // 15 the pit tribes, a tribe a line
    {1, 9},      // 16 the jewels
    {1, 11},     // 17 the kills by type
    {5, 10},     // 18 the Wisdom points
    {10, 10},    // 19 the Wisdom rewards
    {10, 10},    // 20 the head honchos' jewels
    {1, 10},     // 21 the spare decimals
    {1, 21},     // 22 the chip levels, first part
    {1, 20},     // 23 the chip levels, second part
}};
// clang-format on

// The file line (from 1) of line k (from 0) of a record.
constexpr int FileLine(int record, int k) {
    int line = 1;
    for (int r = 1; r < record; ++r) line += SaveRecords[static_cast<std::size_t>(r)].lines;
    return line + k;
}
inline constexpr int SaveLines = FileLine(24, 0) - 1;
static_assert(SaveLines == 6705);

// The items of every record, in file order. The visitor v is told each record
// (v.Record(number, line)) and calls `line(k)` for its lines; `line` hands it the
// line's items one by one (v(field)) or as a run of consecutive table entries
// (v.Run(first, count)). S is GameState for the reader, const GameState for the writer.
template <class S, class V>
void WalkSave(S& s, V& v) {
    v.Record(1, [&](int k) {
        for (int i = 6 * k; i < 6 * k + 6; ++i) {
            v(s.VipFloor(i));
            v(s.VipRow(i));
            v(s.VipCol(i));
        }
    });
    v.Record(2, [&](int) {
        for (auto* f : {&s.CurrentFloor, &s.HeroRow, &s.HeroCol, &s.StepX, &s.StepY, &s.PassageX, &s.PassageY, &s.HeroX,
                        &s.HeroY, &s.OldHeroX, &s.OldHeroY})
            v(*f);
    });
    v.Record(3, [&](int) {
        for (auto* f : {&s.FirstLogonTime, &s.FirstLogonDate, &s.SaveText3, &s.SaveText4, &s.SaveText5}) v(*f);
    });
    v.Record(4, [&](int t) {
        for (auto* f : {&s.Defence, &s.Initiative, &s.StrikePower, &s.Strength, &s.KillBonus, &s.Stamina, &s.Armour})
            v((*f)(t));
    });
    v.Record(5, [&](int k) { v.Run(s.MapGrid.begin() + 30 * k, 30); });
    v.Record(6, [&](int k) { v.Run(s.Exits.begin() + 11 * k, 11); });
    v.Record(7, [&](int k) { v.Run(s.PitMapGrid.begin() + 30 * k, 30); });
    // Pit rows -5..9 and columns -6..11 are stored shifted, so the table's own order
    // is the file's.
    v.Record(8, [&](int k) { v.Run(s.PitExits.begin() + 11 * k, 11); });
    v.Record(9, [&](int k) { v.Run(s.Flags.begin() + 20 * k, 20); });
    v.Record(10, [&](int k) {
        for (int i = 10 * k; i < 10 * k + 10; ++i) {
            v(s.ItemLoc(i));
            v(s.ItemRow(i));
            v(s.ItemCol(i));
        }
    });
    v.Record(11, [&](int c) {
        v(s.CrowFloor(c));
        v(s.CrowRow(c));
        v(s.CrowCol(c));
    });
    v.Record(12, [&](int t) {
        v(s.TableauFloor(t));
        v(s.TableauRow(t));
        v(s.TableauCol(t));
    });
    v.Record(13, [&](int t) {
        v(s.TrapFloor(t));
        v(s.TrapRow(t));
        v(s.TrapCol(t));
    });
    v.Record(14, [&](int c) {
        for (int t = 0; t <= 10; ++t)
            for (auto* f :
                 {&s.EntityFloor, &s.EntityRow, &s.EntityCol, &s.EntityJewels, &s.EntityJewelKind, &s.EntityLife})
                v((*f)(c, t));
    });
    v.Record(15, [&](int b) {
        for (int slot = 0; slot <= 10; ++slot)
            for (auto* f : {&s.PitEntityLevel, &s.PitEntityFloor, &s.PitEntityRow, &s.PitEntityCol, &s.PitEntitySpareA,
                            &s.PitEntitySpareB, &s.PitEntityLife})
                v((*f)(b, slot));
    });
    v.Record(16, [&](int) { v.Run(s.JewelCount.begin(), 9); });
    v.Record(17, [&](int) { v.Run(s.KillsByType.begin(), 11); });
    v.Record(18, [&](int k) {
        for (int i = 10 * k; i < 10 * k + 10; ++i) v(s.WisdomPoints(i));
    });
    v.Record(19, [&](int k) { v.Run(s.WisdomRewardKind.begin() + 10 * k, 10); });
    v.Record(20, [&](int k) { v.Run(s.HonchoJewelKind.begin() + 10 * k, 10); });
    v.Record(21, [&](int) {
        for (int i = 0; i <= 9; ++i) v(s.SpareSingles(i));
    });
    v.Record(22, [&](int) { v.Run(s.ChipLevels.begin(), 21); });
    v.Record(23, [&](int) { v.Run(s.ChipLevels.begin() + 21, 20); });
}

// The game as the text of a save file.
std::string WriteSaveText(const GameState& s);

// What is wrong with a save file: its line (from 1; 0 for the file as a whole) and
// what, in words.
struct SaveFault {
    int line = 0;
    std::string what;
};

// Reads the text of a save file into `into`, item by item; fields the file does not
// hold keep their values. On a fault `into` may be half read: read into a copy.
std::optional<SaveFault> ReadSaveText(std::string_view text, GameState& into);
// Whether every value that the game later uses as an index of its tables lies within
// them (the floor, the hero's room or pit square, his road, the levels and kinds).
std::optional<SaveFault> CheckSavedGame(const GameState& s);

}  // namespace zorv

// The fixed tables are data, so the tests look for the ways data goes wrong: a lost
// or doubled entry that shifts everything after it, a dropped blank, a "corrected"
// spelling, a table that is added to instead of replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <numeric>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/tables.h"

namespace zorv {
namespace {

// A game state is large (the map grids), so test copies live on the heap.
std::unique_ptr<GameState> BuiltPtr() {
    // Sets up a state as the game does: number tables, name tables and chip help, each filling its
    // own members.
    auto s = std::make_unique<GameState>();
    BuildNumberTables(*s);
    BuildNameTables(*s);
    BuildChipHelp(*s);
    return s;
}

// A number table's entries as plain numbers, whatever their kind.
template <class T>
std::vector<std::int32_t> Ints(const VTable<T>& t) {
    // Copies the items into 32-bit integers, converting each element (such as Stat) on the way, so
    // one case list can cover tables of any element kind.
    return {t.items().begin(), t.items().end()};
}

// ---------------------------------------------------------------------------
// Number tables

struct NumCase {
    const char* name;
    // The table's entries, already converted by Ints.
    std::vector<std::int32_t> values;
    // Expected entry count, asserted first so that front and back are valid.
    int size;
    // The first and last entries catch a list shifted by a lost or doubled item at either end.
    int first;
    int last;
    int sum;  // catches a single mistyped value anywhere in the list
};

TEST(TablesNumbers, SizesEndsAndSums) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Sizes follow the grouping: 13 per combatant type, 11 per pit kind, 8 per regenner and 3 cave
    // floors.
    const NumCase cases[] = {
        {"Defence", Ints(s.Defence), 13, 50, 50, 419},
        {"Initiative", Ints(s.Initiative), 13, 9, 15, 63},
        {"StrikePower", Ints(s.StrikePower), 13, 6, 15, 93},
        {"Strength", Ints(s.Strength), 13, 10, 10, 103},
        {"KillBonus", Ints(s.KillBonus), 13, 9, 20, 101},
        {"Stamina", Ints(s.Stamina), 13, 50, 650, 983},
        {"Armour", Ints(s.Armour), 13, 0, 0, 3},
        {"SulphurDefence", Ints(s.SulphurDefence), 11, 30, 70, 508},
        {"SulphurNameRank", Ints(s.SulphurNameRank), 11, 9, 19, 148},
        {"SulphurStrike", Ints(s.SulphurStrike), 11, 7, 20, 151},
        {"SulphurSpare", Ints(s.SulphurSpare), 11, 10, 25, 167},
        {"SulphurYield", Ints(s.SulphurYield), 11, 1, 11, 66},
        {"SulphurHitPoints", Ints(s.SulphurHitPoints), 11, 30, 250, 1060},
        {"SulphurArmour", Ints(s.SulphurArmour), 11, 1, 11, 66},
        {"CrystalDefence", Ints(s.CrystalDefence), 11, 50, 80, 720},
        {"CrystalNameRank", Ints(s.CrystalNameRank), 11, 60, 76, 769},
        {"CrystalStrike", Ints(s.CrystalStrike), 11, 21, 31, 286},
        {"CrystalSpare", Ints(s.CrystalSpare), 11, 10, 25, 167},
        {"CrystalYield", Ints(s.CrystalYield), 11, 1, 11, 66},
        {"CrystalHitPoints", Ints(s.CrystalHitPoints), 11, 170, 370, 2970},
        {"CrystalArmour", Ints(s.CrystalArmour), 11, 11, 21, 176},
        {"RegennerLife", Ints(s.RegennerLife), 8, 200, 550, 3000},
        {"SulphurRegennerDefence", Ints(s.SulphurRegennerDefence), 8, 60, 84, 594},
        {"SulphurSalvoCount", Ints(s.SulphurSalvoCount), 8, 1, 8, 36},
        {"SulphurSalvoDamage", Ints(s.SulphurSalvoDamage), 8, 20, 34, 216},
        {"CrystalRegennerDefence", Ints(s.CrystalRegennerDefence), 8, 84, 87, 619},
        {"CrystalSalvoCount", Ints(s.CrystalSalvoCount), 8, 7, 8, 36},
        {"CrystalSalvoDamage", Ints(s.CrystalSalvoDamage), 8, 38, 39, 320},
        {"CaveFloors", Ints(s.CaveFloors), 3, 10, 40, 78},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::int32_t>& t = c.values;
        // ASSERT ends the case on a size mismatch, because front and back mean nothing on a
        // wrong-sized or empty list.
        ASSERT_EQ(static_cast<int>(t.size()), c.size);
        EXPECT_EQ(t.front(), c.first);
        EXPECT_EQ(t.back(), c.last);
        // accumulate starts from an int 0, so the sum is taken in int.
        EXPECT_EQ(std::accumulate(t.begin(), t.end(), 0), c.sum);
    }
    // One past the end throws instead of reading beyond the table.
    EXPECT_THROW(s.Defence(13), IndexError);
    EXPECT_THROW(s.CaveFloors(3), IndexError);
}

TEST(TablesNumbers, HeroStartsWithTheGivenAttributes) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Entry 11 is the hero. These are the values BuildNumberTables writes, before any play.
    EXPECT_EQ(s.Defence(11), 0);
    EXPECT_EQ(s.Initiative(11), 0);
    EXPECT_EQ(s.StrikePower(11), 3);
    EXPECT_EQ(s.Strength(11), 6);
    EXPECT_EQ(s.KillBonus(11), 0);
    EXPECT_EQ(s.Stamina(11), 20);
    EXPECT_EQ(s.Armour(11), 0);
}

TEST(TablesNumbers, PerCombatantEntriesThatAreEasyToShift) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Type 10 is the strongest tower entity: 100 life, the widest strike.
    EXPECT_EQ(s.Stamina(10), 100);
    EXPECT_EQ(s.StrikePower(10), 13);
    EXPECT_EQ(s.Strength(10), 25);
    // Entry 12 feeds the head honchos' formulas.
    EXPECT_EQ(s.Stamina(12), 650);
    EXPECT_EQ(s.Initiative(12), 15);
    EXPECT_EQ(s.KillBonus(12), 20);
    // Only types 8 and 9 wear armour.
    EXPECT_EQ((std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 0, 0, 0}), Ints(s.Armour));
    // Not sorted: type 6 is tougher than type 7 but weaker in strength.
    EXPECT_EQ(s.Stamina(6), 24);
    EXPECT_EQ(s.Stamina(7), 19);
    EXPECT_EQ(s.Strength(6), 2);
    EXPECT_EQ(s.Initiative(6), 5);
    EXPECT_EQ(s.Initiative(7), 4);
}

TEST(TablesNumbers, IrregularPitAndTribeLists) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Entries 4 and 5 both hold 12, and entry 6 is larger than entry 7, so a sorted list fails
    // here.
    EXPECT_EQ((std::vector<std::int32_t>{9, 10, 11, 12, 12, 13, 15, 14, 16, 17, 19}), s.SulphurNameRank.items());
    EXPECT_GT(s.SulphurNameRank(6), s.SulphurNameRank(7));

    EXPECT_EQ((std::vector<std::int32_t>{84, 82, 80, 77, 74, 69, 66, 87}), s.CrystalRegennerDefence.items());
    // The first seven crystal regenner defences strictly decrease. The eighth, 87, is the largest
    // and out of the pattern.
    for (int t = 0; t < 6; ++t) EXPECT_GT(s.CrystalRegennerDefence(t), s.CrystalRegennerDefence(t + 1));
    // Salvo counts run down from 7 to 1, then jump to 8.
    EXPECT_EQ((std::vector<std::int32_t>{7, 6, 5, 4, 3, 2, 1, 8}), s.CrystalSalvoCount.items());
    EXPECT_EQ((std::vector<std::int32_t>{38, 37, 36, 35, 35, 40, 60, 39}), s.CrystalSalvoDamage.items());

    // These spot values differ from their neighbours, so a one-place shift shows up.
    EXPECT_EQ(s.SulphurHitPoints(6), 90);
    EXPECT_EQ(s.SulphurHitPoints(7), 110);
    EXPECT_EQ(s.SulphurStrike(2), 9);
    EXPECT_EQ(s.SulphurStrike(3), 11);
    EXPECT_EQ(s.CrystalDefence(5), 66);
    EXPECT_EQ(s.CrystalDefence(8), 75);
    // The sulphur and crystal spare tables hold the same values.
    EXPECT_EQ(s.SulphurSpare.items(), s.CrystalSpare.items());
    EXPECT_EQ(s.SulphurSpare(6), 12);
    EXPECT_EQ((std::vector<std::int32_t>{10, 28, 40}), s.CaveFloors.items());
}

TEST(TablesNumbers, RebuildReplacesWholeTablesAndLeavesRandomKindsAlone) {
    auto sp = std::make_unique<GameState>();
    GameState& s = *sp;
    // Oversized and undersized tables are put in place before the build, which must bring both
    // back to 13 entries.
    s.Stamina.assign(std::vector<Stat>(16, Stat(1)));
    s.Defence.assign({Stat(7)});
    // BuildNumberTables does not touch HonchoJewelKind or WisdomRewardKind, so values written
    // before it survive it.
    s.HonchoJewelKind(5) = 7;
    s.WisdomRewardKind(99) = 6;
    BuildNumberTables(s);
    EXPECT_EQ(s.Stamina.size(), 13);
    EXPECT_EQ(s.Stamina(11), 20);
    EXPECT_EQ(s.Defence.size(), 13);
    EXPECT_EQ(s.HonchoJewelKind(5), 7);
    EXPECT_EQ(s.WisdomRewardKind(99), 6);

    // A hero who gained stamina during play is set back by the next set-up.
    s.Stamina(11) = 57;
    BuildNumberTables(s);
    EXPECT_EQ(s.Stamina(11), 20);
}

// ---------------------------------------------------------------------------
// Name tables

struct TextCase {
    const char* name;
    // A pointer to member lets one loop reach each named table of a GameState.
    TextTable GameState::*table;
    int size;
};

// Expected entry counts. The first 141 of ItemNames are later checked equal to OldItemNames.
const TextCase kNameTables[] = {
    {"ChipNames", &GameState::ChipNames, 32},
    {"EntityNames", &GameState::EntityNames, 44},
    {"EntityAdjectives", &GameState::EntityAdjectives, 7},
    {"ItemNames", &GameState::ItemNames, 152},
    {"OldItemNames", &GameState::OldItemNames, 141},
    {"VipNames", &GameState::VipNames, 94},
    {"JewelNames", &GameState::JewelNames, 10},
    {"WisdomTitles", &GameState::WisdomTitles, 72},
    {"ChipTitles", &GameState::ChipTitles, 32},
    {"TableauTextA", &GameState::TableauTextA, 24},
    {"TableauTextB", &GameState::TableauTextB, 16},
    {"SpellNames", &GameState::SpellNames, 12},
    {"ResearchNames", &GameState::ResearchNames, 9},
    {"DirectionNames", &GameState::DirectionNames, 10},
    {"SulphurKindNames", &GameState::SulphurKindNames, 10},
    {"CrystalKindNames", &GameState::CrystalKindNames, 10},
};

const TextCase kHelpTables[] = {
    {"ChipHelp1xx", &GameState::ChipHelp1xx, 13}, {"ChipHelp201", &GameState::ChipHelp201, 11},
    {"ChipHelp202", &GameState::ChipHelp202, 11}, {"ChipHelp203", &GameState::ChipHelp203, 7},
    {"ChipHelp204", &GameState::ChipHelp204, 9},  {"ChipHelp205", &GameState::ChipHelp205, 11},
    {"ChipHelp206", &GameState::ChipHelp206, 8},  {"ChipHelp301", &GameState::ChipHelp301, 18},
    {"ChipHelp302", &GameState::ChipHelp302, 9},  {"ChipHelp303", &GameState::ChipHelp303, 8},
    {"ChipHelp401", &GameState::ChipHelp401, 13}, {"ChipHelp402", &GameState::ChipHelp402, 10},
    {"ChipHelp501", &GameState::ChipHelp501, 11}, {"ChipHelp502", &GameState::ChipHelp502, 9},
    {"ChipHelp601", &GameState::ChipHelp601, 13}, {"ChipHelp602", &GameState::ChipHelp602, 10},
};

TEST(TablesNames, SizesAndNoEmptyEntries) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Both groups are walked alike. Each table must have its size, hold no empty text, and throw
    // one past its end.
    for (const auto* group : {&kNameTables, &kHelpTables}) {
        for (const auto& c : *group) {
            SCOPED_TRACE(c.name);
            const TextTable& t = s.*c.table;
            ASSERT_EQ(t.size(), c.size);
            for (const auto& text : t.items()) EXPECT_FALSE(text.empty());
            EXPECT_THROW(t(c.size), IndexError);
        }
    }
}

struct EntryCase {
    // One exact expected text at one index of one table.
    TextTable GameState::*table;
    int index;
    const char* text;
};

// First, last and easily damaged entries of every name table, quoted exactly.
TEST(TablesNames, SpotChecks) {
    // Entries are quoted with the spelling and padding the game shows, such as the trailing blank
    // of each adjective. Indices at group edges, such as 12 and 13 of ChipNames or 141 and 142 of
    // ItemNames, catch a shifted list.
    const EntryCase cases[] = {
        {&GameState::ChipNames, 0, "101xtcy"},
        {&GameState::ChipNames, 12, "113xtcy"},
        {&GameState::ChipNames, 13, "201xtcy"},
        {&GameState::ChipNames, 18, "206xtcy"},
        {&GameState::ChipNames, 19, "301xtcy"},
        {&GameState::ChipNames, 26, "601xtcy"},
        {&GameState::ChipNames, 27, "602xtcy"},
        {&GameState::ChipNames, 31, "704xtcy"},

        {&GameState::ChipTitles, 0, "Initiative Attribute (u)"},
        {&GameState::ChipTitles, 9, "Sulphur Evolutionary Attribute (11)"},
        {&GameState::ChipTitles, 19, "Consciousness System Upgrade (17)"},
        {&GameState::ChipTitles, 26, "Flip Bockuss Chips System Upgrade (12)"},
        {&GameState::ChipTitles, 31, "Crystal Evolutionary Attribute (11)"},

        {&GameState::EntityNames, 0, "Bowel Dweller"},
        {&GameState::EntityNames, 10, "Reflectoid Man"},
        {&GameState::EntityNames, 11, "Mutoid Mutant"},
        {&GameState::EntityNames, 21, "Reflectoid Mark 2"},
        {&GameState::EntityNames, 22, "Clone of St Ebbard"},
        {&GameState::EntityNames, 31, "Clone of St Ozzo"},
        {&GameState::EntityNames, 32, "Clone of St Tarvel"},
        {&GameState::EntityNames, 33, "Night Watcher"},
        {&GameState::EntityNames, 43, "Night Graver"},

        {&GameState::EntityAdjectives, 0, "Pensive "},
        {&GameState::EntityAdjectives, 1, "Philisophical "},
        {&GameState::EntityAdjectives, 5, "Phillistinic "},
        {&GameState::EntityAdjectives, 6, "Prehistoric "},

        {&GameState::ItemNames, 0, "Crows Nest"},
        {&GameState::ItemNames, 1, "Orb Of Creation"},
        {&GameState::ItemNames, 17, "Bazooka"},
        {&GameState::ItemNames, 51, "Porcellan Ox"},
        {&GameState::ItemNames, 55, "Monkeys Nuts"},
        {&GameState::ItemNames, 71, "Morvos Liver"},
        {&GameState::ItemNames, 79, "Morvos Tongue"},
        {&GameState::ItemNames, 92, "Pendant of Agility"},
        {&GameState::ItemNames, 102, "Serated Claws"},
        {&GameState::ItemNames, 112, "Crystal Scooper"},
        {&GameState::ItemNames, 113, "Crystal 5 Automap Card"},
        {&GameState::ItemNames, 125, "2 Up Card"},
        {&GameState::ItemNames, 140, "Crow Skull"},
        {&GameState::ItemNames, 141, "Stem Cells"},
        {&GameState::ItemNames, 142, "Memory Stick 0"},
        {&GameState::ItemNames, 151, "Memory Stick 9"},
        {&GameState::OldItemNames, 140, "Crow Skull"},

        {&GameState::VipNames, 0, "Dark Hemp Piper"},
        {&GameState::VipNames, 2, "The Real You"},
        {&GameState::VipNames, 11, "Even Harbek"},
        {&GameState::VipNames, 21, "Enigma Master"},
        {&GameState::VipNames, 36, "Gay Dog Sparky"},
        {&GameState::VipNames, 38, "Ozzo the Dark Elf"},
        {&GameState::VipNames, 56, "Warp 5"},
        {&GameState::VipNames, 73, "Crystalline Goblin"},
        {&GameState::VipNames, 75, "PR"},
        {&GameState::VipNames, 76, "Stairs leading Up"},
        {&GameState::VipNames, 78, "Stairs leading Down"},
        {&GameState::VipNames, 84, "Stairs leading Up"},
        {&GameState::VipNames, 85, "Stairs leading Down"},
        {&GameState::VipNames, 86, "Occult Teacher"},
        {&GameState::VipNames, 87, "Research Teacher"},
        {&GameState::VipNames, 93, "Teacher"},

        {&GameState::JewelNames, 0, "COINS"},
        {&GameState::JewelNames, 7, "DIAMONDS"},
        {&GameState::JewelNames, 8, "QUARTZ"},
        {&GameState::JewelNames, 9, "CRYSTAL"},

        {&GameState::WisdomTitles, 0, "Stranger."},
        {&GameState::WisdomTitles, 7, "Epsilon."},
        {&GameState::WisdomTitles, 24, "La'Mancha."},
        {&GameState::WisdomTitles, 54, "Feng Shai."},
        {&GameState::WisdomTitles, 67, "Ra."},
        {&GameState::WisdomTitles, 69, "Q."},
        {&GameState::WisdomTitles, 71, "Butt Head."},

        {&GameState::TableauTextA, 0, "    There are said to be Seven Archangels on the side of Zorvanne. And"},
        {&GameState::TableauTextA, 3, "    The Dark Sorcerer before the joining of the Twin Moons ...        "},
        {&GameState::TableauTextA, 5, "      This is the time of decay from ordinance to chaos...            "},
        {&GameState::TableauTextA, 23, "      The Dark Lords are threatened ... Your Quest is the Prophecy ..."},
        {&GameState::TableauTextB, 0, "      There is a law of the Universe that balances evil with good,"},
        {&GameState::TableauTextB, 11, "     fabric of this monsterous structure. You Must Resurrect Him ...  "},
        {&GameState::TableauTextB, 12, "  Eons ago, when the last Conjuction Of Moons occured, The Unkempt    "},
        {&GameState::TableauTextB, 15, "  He then created a species in His own Image to populate his Domain..."},

        {&GameState::SpellNames, 0, " 401xtcy - Occultism 1: Trap Escape!               15 Souls."},
        {&GameState::SpellNames, 9, " 401xtcy - Occultism 10: Sexy Sulphur Heal!        96 Souls."},
        {&GameState::SpellNames, 10, " 401xtcy - Occultism 11: Teleport Zandu!          105 Souls."},
        {&GameState::SpellNames, 11, " 401xtcy - Occultism 12: Teleport Bocko!          114 Souls."},

        {&GameState::ResearchNames, 0, " 402xtcy - Brainstormage 1: Virus Protection Program!"},
        {&GameState::ResearchNames, 5, " 402xtcy - Brainstormage 6: Bacteria Protection Program!"},
        {&GameState::ResearchNames, 8, " 402xtcy - Brainstormage 9: Twin Moon!"},

        {&GameState::DirectionNames, 0, "Northwest"},
        {&GameState::DirectionNames, 3, "East"},
        {&GameState::DirectionNames, 7, "West"},
        {&GameState::DirectionNames, 8, "Up"},
        {&GameState::DirectionNames, 9, "Down"},

        {&GameState::SulphurKindNames, 0, "Peasant"},
        {&GameState::SulphurKindNames, 2, "Gibon"},
        {&GameState::SulphurKindNames, 8, "Beast Offspring"},
        {&GameState::SulphurKindNames, 9, "Elemental"},
        {&GameState::CrystalKindNames, 0, "Wall Climber"},
        {&GameState::CrystalKindNames, 7, "Creepie"},
        {&GameState::CrystalKindNames, 9, "Elemental"},
    };
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Uses the table's checked call operator, so an index past the end fails with IndexError
        // instead of reading past the list.
        EXPECT_EQ((s.*c.table)(c.index), c.text);
    }
}

TEST(TablesNames, RepeatedVipNamesSitAtTheirNumbers) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Collects, in increasing order, every index whose VIP name equals the given text.
    auto count = [&](const std::string& name, std::vector<int>& at) {
        for (int v = 0; v < s.VipNames.size(); ++v)
            if (s.VipNames(v) == name) at.push_back(v);
    };
    // Both ends are included: range(3, 10) holds eight numbers.
    auto range = [](int from, int to) {
        std::vector<int> r;
        for (int v = from; v <= to; ++v) r.push_back(v);
        return r;
    };
    std::vector<int> regenners, cubes, obelisks, teachers, up, down;
    count("Regenner", regenners);
    count("Cube", cubes);
    count("Obelisk", obelisks);
    count("Teacher", teachers);
    count("Stairs leading Up", up);
    count("Stairs leading Down", down);
    // Repeated names must fill exact runs, for example Regenner at 3..10 and Teacher at 88..93,
    // with nothing else in or near them.
    EXPECT_EQ(regenners, range(3, 10));
    EXPECT_EQ(cubes, range(22, 35));
    EXPECT_EQ(obelisks, range(57, 72));
    EXPECT_EQ(teachers, range(88, 93));
    // Up and down stairs come in pairs, 76–77 up and 78–79 down, then 80–81 and 82–83, then a
    // single 84 and 85.
    EXPECT_EQ(up, (std::vector<int>{76, 77, 80, 81, 84}));
    EXPECT_EQ(down, (std::vector<int>{78, 79, 82, 83, 85}));
}

TEST(TablesNames, ItemPatternsAndTheOldList) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // The procedures that match items by name compare the first 9 characters.
    std::set<std::string> prefixes;
    for (int i = 71; i <= 79; ++i) {
        // rfind with start position 0 tests for a prefix.
        EXPECT_EQ(s.ItemNames(i).rfind("Morvos ", 0), 0u) << i;
        // "Morvos " is seven characters, so the nine-character prefix keeps two letters of the
        // part's name, and all nine prefixes must differ.
        prefixes.insert(s.ItemNames(i).substr(0, 9));
    }
    EXPECT_EQ(prefixes.size(), 9u);

    // Memory Stick k sits at 142 + k for k from 0 to 9.
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(s.ItemNames(142 + k), "Memory Stick " + std::to_string(k));
    // Cards 1 to 4 are at 108..111 and cards 5 to 8 at 113..116, with the Crystal Scooper at 112
    // between them.
    const int crystalCards[] = {108, 109, 110, 111, 113, 114, 115, 116};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(s.ItemNames(crystalCards[k]), "Crystal " + std::to_string(k + 1) + " Automap Card");

    // Item names are unique, so a name does identify an item.
    EXPECT_EQ(std::set<std::string>(s.ItemNames.items().begin(), s.ItemNames.items().end()).size(), 152u);

    // The old list is the first 141 items of the new one, unchanged. ItemNames only adds entries
    // after them.
    ASSERT_EQ(s.OldItemNames.size(), 141);
    for (int i = 0; i < 141; ++i) EXPECT_EQ(s.OldItemNames(i), s.ItemNames(i)) << i;
}

TEST(TablesNames, ChipNamesFollowTheTypeNumbers) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    const int groups[] = {13, 6, 3, 2, 2, 2, 4};  // chips per hundred: 1xx .. 7xx
    int i = 0;
    for (int g = 0; g < 7; ++g)
        for (int k = 1; k <= groups[g]; ++k, ++i) {
            char expected[16];
            // %02d pads the number within a hundred to two digits. The second group's third chip,
            // at i = 15, gives 203xtcy.
            std::snprintf(expected, sizeof expected, "%d%02dxtcy", g + 1, k);
            EXPECT_EQ(s.ChipNames(i), expected) << i;
        }
    // The groups sum to 32, one name per chip type.
    EXPECT_EQ(i, 32);
}

TEST(TablesNames, BlanksAndPunctuationThatAlignTheLines) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Each adjective starts with P and ends in exactly one blank, so it can be put straight before
    // a name.
    for (const auto& a : s.EntityAdjectives.items()) {
        EXPECT_EQ(a.back(), ' ') << a;
        EXPECT_NE(a[a.size() - 2], ' ') << a;
        EXPECT_EQ(a.front(), 'P') << a;
    }
    // Each wisdom title ends with a full stop.
    for (const auto& w : s.WisdomTitles.items()) EXPECT_EQ(w.back(), '.') << w;

    // Tableau lines are 70 wide, all but the first line of the second set, which
    // has always been four short.
    for (const auto& line : s.TableauTextA.items()) EXPECT_EQ(line.size(), 70u) << line;
    for (int i = 0; i < s.TableauTextB.size(); ++i) EXPECT_EQ(s.TableauTextB(i).size(), i == 0 ? 66u : 70u) << i;

    // Spell lines are one width with the soul cost 15 + 9 (L - 1) right-aligned.
    const std::regex spell(R"( 401xtcy - Occultism (\d+): [A-Za-z ]+! +(\d+) Souls\.)");
    for (int e = 0; e < s.SpellNames.size(); ++e) {
        const std::string& line = s.SpellNames(e);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(line, m, spell)) << line;
        EXPECT_EQ(std::stoi(m[1]), e + 1);
        // For e = 11 this is 15 + 99 = 114 Souls, as in the last spell.
        EXPECT_EQ(std::stoi(m[2]), 15 + 9 * e);
        // Every spell line is 60 characters, so the names and costs line up in columns.
        EXPECT_EQ(line.size(), 60u) << line;
    }
    for (int e = 0; e < s.ResearchNames.size(); ++e) {
        // Research lines carry their one-based number and end with an exclamation mark.
        const std::string prefix = " 402xtcy - Brainstormage " + std::to_string(e + 1) + ": ";
        EXPECT_EQ(s.ResearchNames(e).rfind(prefix, 0), 0u) << s.ResearchNames(e);
        EXPECT_EQ(s.ResearchNames(e).back(), '!');
    }
}

TEST(TablesNames, RebuildReplacesWholeTables) {
    auto fresh = std::make_unique<GameState>();
    // A build on a clean state gives the whole expected state to compare against.
    BuildNameTables(*fresh);
    auto sp = std::make_unique<GameState>();
    GameState& s = *sp;
    // Oversized junk tables must be replaced, not appended to or partly overwritten.
    s.ItemNames.assign(std::vector<std::string>(200, "junk"));
    s.OldItemNames.assign(std::vector<std::string>(300, "junk"));
    s.VipNames.assign({"x"});
    BuildNameTables(s);
    // A second build checks that building again changes nothing.
    BuildNameTables(s);
    EXPECT_EQ(s.ItemNames.size(), 152);
    EXPECT_EQ(s.OldItemNames.size(), 141);
    EXPECT_EQ(s.VipNames.size(), 94);
    // The whole state equals a clean build, so no junk was left in any member.
    EXPECT_TRUE(s == *fresh);
}

// ---------------------------------------------------------------------------
// Chip help

// The level limit in brackets at the end of a chip title; -1 for "(u)".
int LevelLimit(const std::string& title) {
    // Takes the text between the last '(' and the final character, so the title must end in ')'.
    // "Crystal Evolutionary Attribute (11)" gives 11, and "(u)" gives -1.
    const auto open = title.rfind('(');
    const std::string inner = title.substr(open + 1, title.size() - open - 2);
    return inner == "u" ? -1 : std::stoi(inner);
}

TEST(TablesChipHelp, LevelLinesMatchEveryLevelLimit) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // Chip type index (as in ChipNames) of each table with levels.
    const std::pair<int, TextTable GameState::*> leveled[] = {
        {13, &GameState::ChipHelp201}, {14, &GameState::ChipHelp202}, {15, &GameState::ChipHelp203},
        {16, &GameState::ChipHelp204}, {17, &GameState::ChipHelp205}, {18, &GameState::ChipHelp206},
        {19, &GameState::ChipHelp301}, {20, &GameState::ChipHelp302}, {21, &GameState::ChipHelp303},
        {22, &GameState::ChipHelp401}, {23, &GameState::ChipHelp402}, {24, &GameState::ChipHelp501},
        {25, &GameState::ChipHelp502}, {26, &GameState::ChipHelp601},
    };
    std::set<int> limited;
    // Each levelled chip's table holds a " - " header and then one " Chip k:" line per level, so
    // its size less one equals the title's limit. For 301 that is 18 lines for a limit of 17.
    for (const auto& [type, table] : leveled) {
        SCOPED_TRACE(s.ChipNames(type));
        const TextTable& t = s.*table;
        const int limit = LevelLimit(s.ChipTitles(type));
        // Every levelled type must carry a numeric limit, not "(u)".
        ASSERT_GT(limit, 0);
        EXPECT_EQ(t.size() - 1, limit);
        EXPECT_EQ(t(0).rfind(" - ", 0), 0u) << t(0);
        for (int k = 1; k < t.size(); ++k) {
            const std::string prefix = " Chip " + std::to_string(k) + ":";
            EXPECT_EQ(t(k).rfind(prefix, 0), 0u) << t(k);
        }
        limited.insert(type);
    }
    // The remaining types with a limit (the two evolutionary attributes and Hack)
    // have a single help line each; every other type is unlimited.
    for (int type = 0; type < 32; ++type) {
        if (limited.count(type)) continue;
        const int limit = LevelLimit(s.ChipTitles(type));
        // Types 9 and 31 have limit 11, type 27 has 9, and all others are "(u)".
        const int expected = type == 9 || type == 31 ? 11 : type == 27 ? 9 : -1;
        EXPECT_EQ(limit, expected) << s.ChipTitles(type);
    }
}

TEST(TablesChipHelp, SpotChecks) {
    // Quoted exactly, misspellings and trailing " ..." included.
    const EntryCase cases[] = {
        {&GameState::ChipHelp1xx, 0, " - Initiative adds +10 to Maximum Stamina and decides Order of Combat!"},
        {&GameState::ChipHelp1xx, 8, " - This chip is Armour +1 which is a MUST in your Quest for Invinciblity!"},
        {&GameState::ChipHelp1xx, 9, " - This chip increases your Stamina Regen rate when in the Sulpur Pits!"},
        {&GameState::ChipHelp1xx, 12, " - This chip increases your Occult Powers by +6!"},
        {&GameState::ChipHelp201, 0, " - The Head Up Device (Hud) will automatically display ..."},
        {&GameState::ChipHelp201, 10, " Chip 10: Floor 50+ exits."},
        {&GameState::ChipHelp202, 6, " Chip 6: Glebb and Emigma Master Floor alert message."},
        {&GameState::ChipHelp202, 10, " Chip 10: Surgery alert message."},
        {&GameState::ChipHelp203, 0, " - Displays ..."},
        {&GameState::ChipHelp203, 6, " Chip 6: Up trap Hud message."},
        {&GameState::ChipHelp204, 8, " Chip 8: floor 40+."},
        {&GameState::ChipHelp205, 0,
         " - By Right Clicking on the compass, you can Zone (scan) into adjacent rooms in ..."},
        {&GameState::ChipHelp205, 10, " Chip 10: Floors 50+."},
        {&GameState::ChipHelp206, 7, " Chip 7: Access to Babylon."},
        {&GameState::ChipHelp301, 9, " Chip 9: Stabilise Vortexes < floor 27."},
        {&GameState::ChipHelp301, 13, " Chip 13: Stabilise Vortexes > floor 26."},
        {&GameState::ChipHelp301, 17, " Chip 17: Display Stamina in Babylon."},
        {&GameState::ChipHelp302, 0,
         " - Activated from the Interactives menu and selecting the Personal Monitoring System."},
        {&GameState::ChipHelp302, 8, " Chip 8: Personal Statistic 8 message."},
        {&GameState::ChipHelp303, 7, " Chip 7: Entity Armour Rolls."},
        {&GameState::ChipHelp401, 1, " Chip 1:  Trap Escape - (escape from Traps)."},
        {&GameState::ChipHelp401, 9, " Chip 9:  Kinky Tower Heal - (+57 Stamina within the Tower)."},
        {&GameState::ChipHelp401, 10, " Chip 10: Sexy Sulphur Heal - (+57 Stamina in Sulphur/Crystal Pits)."},
        {&GameState::ChipHelp401, 12, " Chip 12: Teleport Bocko - (Teleports Bocko to you)."},
        {&GameState::ChipHelp402, 2, " Chip 2: Alchemy (3 to 1) Ability, allows use of the Convert verb."},
        {&GameState::ChipHelp402, 9, " Chip 9: Twin Moon Research ()."},
        {&GameState::ChipHelp501, 10, " Chip 10: Entity Detection for all rooms on the floor."},
        {&GameState::ChipHelp502, 8, " Chip 8: Entity Attribute message 5."},
        {&GameState::ChipHelp601, 1, " Chip 1: Flip Bockuss 2nd Chip +1."},
        {&GameState::ChipHelp601, 12, " Chip 12: Flip Bockuss 1st Chip -3."},
        {&GameState::ChipHelp602, 0, " - Activated from the Interactives menu and selecting the Hack option."},
        {&GameState::ChipHelp602, 1, " Hack will allow you to hack into computer systems ..."},
        {&GameState::ChipHelp602, 3, " +1 to your Bazooka accuracy ..."},
        {&GameState::ChipHelp602, 5, " +1 to your Right Hand accuracy ..."},
        {&GameState::ChipHelp602, 7, " +1 to your Left Hand accuracy ..."},
        {&GameState::ChipHelp602, 8, " - Automatically gives you stamina when inside the Crystal Platforms."},
        {&GameState::ChipHelp602, 9, " Increases your crystal evolutionary instincts ..."},
    };
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ((s.*c.table)(c.index), c.text);
    }
}

TEST(TablesChipHelp, SharedHeadersAlignmentAndLeadingBlank) {
    const auto sp = BuiltPtr();
    const GameState& s = *sp;
    // 501 and 502 share one header line.
    const std::string tackle = " - The sum of 501 and 502 chips = % Sliding Tackle chance in Combat ...";
    EXPECT_EQ(s.ChipHelp501(0), tackle);
    EXPECT_EQ(s.ChipHelp502(0), tackle);

    // Two blanks after "Chip 1:" to "Chip 9:", one after "Chip 10:" and up, so the
    // spell names line up.
    for (int k = 1; k <= 12; ++k) {
        const std::string& line = s.ChipHelp401(k);
        // " Chip 1:" puts the colon at index 7 and " Chip 10:" at index 8. After two blanks or
        // one, the text starts at index 10 either way.
        EXPECT_EQ(line.find(':'), k <= 9 ? 7u : 8u) << line;
        EXPECT_EQ(line.find_first_not_of(' ', line.find(':') + 1), 10u) << line;
    }

    // Headers and lines of the five single-line types alternate.
    for (int e = 0; e < s.ChipHelp602.size(); ++e)
        EXPECT_EQ(s.ChipHelp602(e).rfind(" - ", 0) == 0, e % 2 == 0) << s.ChipHelp602(e);

    // Every help line starts with exactly one blank and has no trailing blank.
    for (const auto& c : kHelpTables)
        for (const auto& line : (s.*c.table).items()) {
            EXPECT_EQ(line.front(), ' ') << c.name << ": " << line;
            EXPECT_NE(line[1], ' ') << c.name << ": " << line;
            EXPECT_NE(line.back(), ' ') << c.name << ": " << line;
        }
    // ChipHelp1xx is all header lines, one per 1xx chip.
    for (const auto& line : s.ChipHelp1xx.items()) EXPECT_EQ(line.rfind(" - ", 0), 0u) << line;
}

TEST(TablesChipHelp, RebuildReplacesWholeTables) {
    auto sp = std::make_unique<GameState>();
    GameState& s = *sp;
    // A 30-line junk table must come back as the 18 lines of 301, with the last level line at
    // index 17.
    s.ChipHelp301.assign(std::vector<std::string>(30, "junk"));
    BuildChipHelp(s);
    EXPECT_EQ(s.ChipHelp301.size(), 18);
    EXPECT_EQ(s.ChipHelp301(17), " Chip 17: Display Stamina in Babylon.");
}

}  // namespace
}  // namespace zorv

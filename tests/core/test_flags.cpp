// The element numbers of Flags are shared with the save files, so a shifted or
// mistyped constant silently corrupts games: pin them down.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/flags.h"

namespace zorv {
namespace {

// A name paired with its element number. The F macro builds one from a Flags constant and takes
// the name from the constant's own spelling with the # operator, so the name and the constant
// cannot disagree.
struct Named {
    const char* name;
    int index;
};

#define F(n) \
    Named { #n, fl::n }

// Every single-element name, for the overlap checks.
// clang-format off
const std::vector<Named> kSingles = {
    F(QuestNumber), F(LeftHandDamage), F(RoadMapShown), F(DayEndMove), F(Crackle),
    F(DayNumber), F(Intelligence), F(ResearchDone), F(Soulcast), F(GenocideWisdom),
    F(RightHandDamage), F(MoveCount), F(ZanduSpoken), F(DingoWithHero), F(Agility),
    F(Souls), F(WalkThroughWalls), F(TrapEscape), F(ResearchDaysLeft), F(QuartzWisdom),
    F(InPits), F(BockoChip1), F(BockoChip2), F(BlackQuartz), F(EntityStepDie),
    F(ZoneMode), F(PitRoad), F(HeroRoadRow), F(HeroRoadCol), F(SulphurPathMoves),
    F(QuartzKills), F(RealYouArmour), F(LordsScattered), F(WisdomLevel), F(WireSwapDays),
    F(GoblinHelped), F(FlippedToday), F(PitResetDone), F(MissileFired), F(RegennerWisdom),
    F(SaveRevision), F(HasVirus), F(Hypnotised), F(EntityCloaked), F(SteroidBonus),
    F(Throb), F(HonchoFought), F(Soulsuckage), F(HeadHonchoKills), F(MorvoDugUp),
    F(HarbekStage), F(WorkshopStage), F(BarterChip1), F(BarterCount1), F(BarterChip2),
    F(BarterCount2), F(BarterChip3), F(BarterCount3), F(FirstCrowMet), F(HonchoWisdom),
    F(MouldLuck), F(HighestFloor), F(GnomeTrade), F(SethricStage), F(WorkshopDay),
    F(HammerLevitated), F(VirtualDudeStage), F(ScribeCardOn), F(DogCollared),
    F(EnigmaStage), F(HacksToday), F(DingoPower), F(RealYouStamina), F(Crystal),
    F(CrystalKills), F(CrystalWisdom), F(BazookaAccuracy), F(RightHandAccuracy),
    F(LeftHandAccuracy), F(HasInfection), F(BazookaAccuracyBonus),
    F(RightHandAccuracyBonus), F(LeftHandAccuracyBonus), F(BadgerDone), F(DougalStage),
    F(TobbinStage), F(PromptColour), F(AgilityBonus), F(StartStamped), F(CrowLordStage),
    F(QuillaDone), F(OldManStage), F(ObjectUsed), F(ZanduHelpShown), F(BockoHelpShown),
    F(LeftFloor2), F(HotkeysSeen), F(SoulExtracted), F(EntityAttacked), F(ItemTaken),
    F(FirstTableauRead), F(VipSpoken), F(EntityWave), F(DrawnRoad), F(PrevRoadRow),
    F(PrevRoadCol), F(YsmeraltTimerOn), F(MorvoStage), F(EggLayerDone),
    F(CrystalPathMoves), F(DingoShotRecord), F(WarpStage), F(GoblinDone),
    F(EggIncubation), F(RabidDingoShotRecord), F(RoomsRebuilt), F(YsmeraltMet),
    F(VirtualDudeMet), F(GnomeMet), F(QuickSaveMade), F(AltSaveMade), F(ZoomCameraX),
    F(ZoomCameraY), F(CharacterSprite), F(CharacterChosen), F(SubQuestBookDays),
    // Unnamed but written: start values only, or cleared at each day's end.
    Named{"element 19", 19}, Named{"element 24", 24}, Named{"element 28", 28},
    Named{"element 68", 68}, Named{"element 154", 154}, Named{"element 180", 180},
};
// clang-format on

#undef F

struct Range {
    const char* name;
    int first;
    int last;
    int length;  // how many elements the range must cover
};

// The multi-element blocks, each given by its first and last constants and the count it must span.
// For example, CubeLocks spans 14 x 9 = 126 elements.
const std::vector<Range> kRanges = {
    {"ResearchTopicDone", fl::ResearchTopicDone, fl::ResearchTopicDoneLast, 9},
    {"HonchoLife", fl::HonchoLife, fl::HonchoLifeLast, 36},
    {"BestShotRecord", fl::BestShotRecord, fl::BestShotRecordLast, 11},
    {"QuartzKillsByLevel", fl::QuartzKillsByLevel, fl::QuartzKillsByLevelLast, 9},
    {"CrystalKillsByLevel", fl::CrystalKillsByLevel, fl::CrystalKillsByLevelLast, 9},
    {"TableauRead", fl::TableauRead, fl::TableauReadLast, 10},
    {"CubeLocks", fl::CubeLocks, fl::CubeLocksLast, 14 * 9},
};

// This checks a chosen sample of single names against fixed numbers. A name listed here but
// missing from kSingles fails at the ASSERT.
TEST(FlagElements, NamesSitAtTheirElements) {
    // First, last, neighbours of gaps and the names easiest to confuse.
    // clang-format off
    const std::vector<Named> expected = {
        {"QuestNumber", 0},        {"LeftHandDamage", 1},     {"RoadMapShown", 2},
        {"DayEndMove", 3},         {"Crackle", 4},            {"DayNumber", 6},
        {"Soulcast", 10},          {"RightHandDamage", 14},   {"MoveCount", 17},
        {"ZanduSpoken", 21},       {"DingoWithHero", 23},     {"Agility", 25},
        {"WalkThroughWalls", 29},  {"TrapEscape", 30},        {"ResearchDaysLeft", 31},
        {"QuartzWisdom", 48},      {"InPits", 49},            {"BockoChip1", 51},
        {"BockoChip2", 52},        {"HeroRoadRow", 57},       {"HeroRoadCol", 58},
        {"SulphurPathMoves", 62},  {"WisdomLevel", 69},       {"SaveRevision", 80},
        {"SteroidBonus", 84},      {"Throb", 86},             {"WorkshopStage", 93},
        {"BarterChip1", 94},       {"BarterCount3", 99},      {"FirstCrowMet", 140},
        {"SethricStage", 147},     {"WorkshopDay", 160},      {"HasInfection", 176},
        {"LeftHandAccuracy", 175}, {"LeftHandAccuracyBonus", 179}, {"BadgerDone", 181},
        {"DougalStage", 182},      {"TobbinStage", 182},      {"PromptColour", 184},
        {"AgilityBonus", 185},     {"StartStamped", 198},     {"CrowLordStage", 199},
        {"LeftFloor2", 206},       {"EntityWave", 213},       {"DrawnRoad", 215},
        {"CrystalPathMoves", 221}, {"DingoShotRecord", 222},  {"EggIncubation", 225},
        {"RabidDingoShotRecord", 226}, {"RoomsRebuilt", 227}, {"ZoomCameraX", 233},
        {"ZoomCameraY", 234},      {"CharacterChosen", 236},  {"SubQuestBookDays", 237},
    };
    // clang-format on
    std::map<std::string, int> actual;
    for (const auto& n : kSingles) actual[n.name] = n.index;
    for (const auto& e : expected) {
        // ASSERT stops the test at the first missing name, so mismatches further down the list are
        // not reported until that name is added.
        ASSERT_TRUE(actual.count(e.name)) << e.name;
        EXPECT_EQ(actual[e.name], e.index) << e.name;
    }
}

// Each range is pinned at the elements the game reads, and then each range's span is checked: last
// - first + 1 must equal its length.
TEST(FlagElements, RangesStartAndEndWhereTheGameAddressesThem) {
    // Research topics count from 1: Alchemy is topic 2, Super Alchemy topic 5.
    EXPECT_EQ(fl::ResearchTopicDone + 2 - 1, 33);
    EXPECT_EQ(fl::ResearchTopicDone + 5 - 1, 36);
    EXPECT_EQ(fl::ResearchTopicDone + 9 - 1, fl::ResearchTopicDoneLast);
    // The honcho element is its VIP number.
    EXPECT_EQ(fl::HonchoLife + 0, 100);
    EXPECT_EQ(fl::HonchoLife + 35, fl::HonchoLifeLast);
    EXPECT_EQ(fl::HonchoLifeLast, 135);
    // Bazooka's best shot is category 8.
    EXPECT_EQ(fl::BestShotRecord + 8, 194);
    EXPECT_EQ(fl::BestShotRecordLast, 196);
    // QuartzKillsByLevel therefore covers 360 to 368, CrystalKillsByLevel 370 to 378 and
    // TableauRead 490 to 499, that is nine, nine and ten elements.
    EXPECT_EQ(fl::QuartzKillsByLevel, 360);
    EXPECT_EQ(fl::CrystalKillsByLevel + 8, 378);
    EXPECT_EQ(fl::TableauRead + 9, 499);
    // Last cell of the last cube (13).
    EXPECT_EQ(fl::CubeLocks + 9 * 13 + 8, 725);
    for (const auto& r : kRanges) EXPECT_EQ(r.last - r.first + 1, r.length) << r.name;
}

// Three checks run here: each element number carries one name, each single lies in 0 to 999 and
// outside every range, and no two ranges overlap.
TEST(FlagElements, NoTwoNamesShareAnElement) {
    // Dougal's chain goes by two names; that is the only shared element.
    std::map<int, std::vector<std::string>> byIndex;
    for (const auto& n : kSingles) byIndex[n.index].push_back(n.name);
    for (const auto& [index, names] : byIndex) {
        // DougalStage and TobbinStage both sit at 182, the one element allowed two names.
        if (index == fl::DougalStage) {
            EXPECT_EQ(names.size(), 2u);
            continue;
        }
        // On a clash, the message shows the first and the last name found at that element.
        EXPECT_EQ(names.size(), 1u) << "element " << index << " named " << names.front() << " and " << names.back();
    }
    for (const auto& n : kSingles) {
        EXPECT_GE(n.index, 0) << n.name;
        EXPECT_LE(n.index, 999) << n.name;
        // A single inside a range, for example element 120 inside HonchoLife's 100 to 135, would
        // share a cell with that block.
        for (const auto& r : kRanges)
            EXPECT_FALSE(n.index >= r.first && n.index <= r.last) << n.name << " lies inside " << r.name;
    }
    for (std::size_t a = 0; a < kRanges.size(); ++a) {
        EXPECT_GE(kRanges[a].first, 0);
        EXPECT_LE(kRanges[a].last, 999);
        // Two ranges are disjoint when one ends before the other begins.
        for (std::size_t b = a + 1; b < kRanges.size(); ++b)
            EXPECT_TRUE(kRanges[a].last < kRanges[b].first || kRanges[b].last < kRanges[a].first)
                << kRanges[a].name << " overlaps " << kRanges[b].name;
    }
}

// Each start entry must name an element in 0 to 999. A false result from std::set::insert marks a
// second entry for the same element.
TEST(FlagStartValues, EachElementOnceAndInsideTheArray) {
    std::set<int> seen;
    for (const auto& s : fl::FlagStartValues) {
        EXPECT_GE(s.index, 0);
        EXPECT_LE(s.index, 999);
        EXPECT_TRUE(seen.insert(s.index).second) << "element " << s.index << " twice";
    }
}

// The whole table is compared with an exact map, so any added, dropped or changed start value
// fails. Agility's 50 is the point at which the strike cooldown stays at 600.
TEST(FlagStartValues, ExactlyTheFixedStartValues) {
    // clang-format off
    const std::map<int, int> expected = {
        {fl::DayEndMove, 30}, {fl::Agility, 50},       {fl::Soulcast, 40},
        {fl::RightHandDamage, 3}, {fl::PromptColour, 14}, {19, -1},
        {68, 10},             {180, 300},
    };
    // clang-format on
    std::map<int, int> actual;
    for (const auto& s : fl::FlagStartValues) actual[s.index] = s.value;
    EXPECT_EQ(actual, expected);
}

TEST(FlagStartValues, LeavesOutWhatOthersSet) {
    // Random draws, the save-data upgrade and the zoom placement give these their
    // start values; a fixed entry here would fight with them. StartStamped must
    // end the set-up at 0.
    const int others[] = {fl::BockoChip1,  fl::BockoChip2,  fl::SaveRevision, fl::RoomsRebuilt,
                          fl::ZoomCameraX, fl::ZoomCameraY, fl::StartStamped};
    // Each of these elements must be absent from the table; std::count over the array finds any
    // that are present.
    for (const auto& s : fl::FlagStartValues)
        EXPECT_EQ(std::count(std::begin(others), std::end(others), s.index), 0) << "element " << s.index;
}

}  // namespace
}  // namespace zorv

// The quest stages that the entity pass ends: each stage's condition, its quest save
// (read back from the game folder), its bonus and its changes to the world; the
// cascades over several stages in one pass; the groups that come back; the pits swept
// once; a failed quest save; and a death in the entities' turn that leaves the new
// world untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "characters/characters.h"
#include "combat/combat.h"
#include "combat/combat_world.h"
#include "combat/quest_stages.h"
#include "combat/quest_world.h"

namespace zorv::test {
namespace {

LiveCounts AllAlive() {
    LiveCounts n;
    for (int* c : {&n.n13, &n.n45, &n.n67, &n.n0, &n.n89, &n.n10, &n.w1_34, &n.w1_57, &n.w1_810, &n.w2_0, &n.w2_12,
                   &n.w2_35, &n.w2_67})
        *c = 1;
    return n;
}

bool InARoom(int row, int col) { return row >= 0 && row <= 4 && col >= 0 && col <= 5; }

int CountOf(const std::vector<std::string>& t, const std::string& s) {
    return static_cast<int>(std::count(t.begin(), t.end(), s));
}

struct StageCase {
    const char* name;
    int stage;
    // Sets the hero and the world up and clears the counts that let the stage pass.
    std::function<void(Game&, LiveCounts&)> prepare;
    int bonus;
    int after;  // the quest afterwards
    std::function<void(Game&)> check;
};

void PutHeroOn(Game& g, int floor) { PlaceHero(g, floor, 2, 2); }

std::vector<StageCase> StageCases() {
    return {
        {"0: types 1 to 3 gone; the Orb on floor 0", 0, [](Game&, LiveCounts& n) { n.n13 = 0; }, 10, 1,
         [](Game& g) {
             EXPECT_EQ(g.ItemLoc(item::OrbOfCreation), 0);
             EXPECT_EQ(g.ItemRow(item::OrbOfCreation), 4);
             EXPECT_EQ(g.ItemCol(item::OrbOfCreation), 2);
         }},
        {"2: types 4 and 5 gone", 2, [](Game&, LiveCounts& n) { n.n45 = 0; }, 20, 3, nullptr},
        {"3: types 6 and 7 gone", 3, [](Game&, LiveCounts& n) { n.n67 = 0; }, 20, 4, nullptr},
        {"4: type 0 gone", 4, [](Game&, LiveCounts& n) { n.n0 = 0; }, 20, 5, nullptr},
        {"5: types 8 and 9 gone; type 10 back, the Abbey's stairs open", 5,
         // Type 10 is all dead too, yet stage 6 waits for the next pass.
         [](Game&, LiveCounts& n) { n.n89 = n.n10 = 0; }, 20, 6,
         [](Game& g) {
             for (int c = 0; c <= 6; ++c) {
                 EXPECT_EQ(g.EntityFloor(c, 10), 25);
                 EXPECT_LT(g.EntityLife(c, 10), 9990);
             }
             for (int row = 0; row <= 4; ++row)
                 for (int col = 0; col <= 5; ++col) EXPECT_EQ(g.Exits(15, row, col, ex::DirUp), ex::AbbeyEntry);
         }},
        {"6: type 10 gone; wave 1, the Medallion, the pits' gateways, types 0 to 2 back", 6,
         [](Game&, LiveCounts& n) { n.n10 = 0; }, 20, 7,
         [](Game& g) {
             EXPECT_EQ(g.Flags(fl::EntityWave), 1);
             EXPECT_EQ(g.ItemLoc(item::CrystalMedallion), 2);
             EXPECT_EQ(g.ItemRow(item::CrystalMedallion), -3);
             EXPECT_EQ(g.ItemCol(item::CrystalMedallion), 0);
             for (int t = 0; t <= 2; ++t)
                 for (int c = 0; c <= 6; ++c) {
                     EXPECT_EQ(g.EntityFloor(c, t), 3);
                     EXPECT_TRUE(InARoom(g.EntityRow(c, t), g.EntityCol(c, t)));
                     EXPECT_EQ(g.EntityLife(c, t), MaxStamina(g) + t * t);
                     EXPECT_GE(g.EntityJewels(c, t), 0);
                     EXPECT_LE(g.EntityJewels(c, t), 8);
                 }
             const int armour[] = {1, 1, 2, 2, 2, 3, 3, 4, 4};
             for (int t = 1; t <= 9; ++t) EXPECT_EQ(g.Armour(t), armour[t - 1]) << t;
             EXPECT_EQ(g.Exits(2, 0, 3, ex::DirN), ex::WindRoadGateway);
             EXPECT_EQ(g.Exits(2, 2, 5, ex::DirE), ex::WindRoadGateway);
             EXPECT_EQ(g.Exits(2, 4, 3, ex::DirSW), ex::WindRoadGateway);
             EXPECT_EQ(g.Exits(2, 3, 0, ex::DirNW), ex::WindRoadGateway);
             int roads = 0;
             for (int row = 0; row <= 14; ++row)
                 for (int col = 0; col <= 17; ++col)
                     if (IsPitPathExit(0, g.PitExits(0, row, col, ex::DirN))) ++roads;
             EXPECT_GT(roads, 0) << "the Sulphur Pits are laid";
         }},
        {"7: floor 29; the gum, the leash's pieces, the regenners", 7, [](Game& g, LiveCounts&) { PutHeroOn(g, 29); },
         20, 8,
         [](Game& g) {
             EXPECT_EQ(g.ItemLoc(item::OxygenChewingGum), 29);
             EXPECT_TRUE(InARoom(g.ItemRow(item::OxygenChewingGum), g.ItemCol(item::OxygenChewingGum)));
             EXPECT_EQ(g.ItemLoc(item::LeatherStrip), 2);
             EXPECT_GE(g.ItemRow(item::LeatherStrip), -5);
             EXPECT_LE(g.ItemRow(item::LeatherStrip), -3);
             EXPECT_GE(g.ItemCol(item::LeatherStrip), 7);
             EXPECT_LE(g.ItemCol(item::LeatherStrip), 11);
             EXPECT_EQ(g.ItemLoc(item::LumpOfSteel), 2);
             EXPECT_GE(g.ItemRow(item::LumpOfSteel), 6);
             EXPECT_LE(g.ItemRow(item::LumpOfSteel), 9);
             EXPECT_GE(g.ItemCol(item::LumpOfSteel), 7);
             EXPECT_LE(g.ItemCol(item::LumpOfSteel), 11);
             for (int k = 0; k <= 7; ++k) EXPECT_EQ(g.VipFloor(vip::Regenner(k)), g.RegennerLife(k)) << k;
             const int places[4][2] = {{-2, 2}, {-3, 8}, {2, 9}, {6, 10}};
             for (int k = 0; k < 4; ++k) {
                 EXPECT_EQ(g.VipRow(vip::Regenner(k)), places[k][0]);
                 EXPECT_EQ(g.VipCol(vip::Regenner(k)), places[k][1]);
             }
         }},
        {"7: the gum already carried stays carried", 7,
         [](Game& g, LiveCounts&) {
             PutHeroOn(g, 40);
             g.ItemLoc(item::OxygenChewingGum) = 99;
         },
         20, 8, [](Game& g) { EXPECT_TRUE(Carried(g, item::OxygenChewingGum)); }},
        {"9: types 3 and 4 of wave 1 gone, floor 26", 9,
         [](Game& g, LiveCounts& n) {
             n.w1_34 = 0;
             PutHeroOn(g, 26);
         },
         30, 10, nullptr},
        {"11: types 5 to 7 of wave 1 gone, floor 28", 11,
         [](Game& g, LiveCounts& n) {
             n.w1_57 = 0;
             PutHeroOn(g, 28);
         },
         40, 12, nullptr},
        {"13: types 8 to 10 of wave 1 gone, floor 30", 13,
         [](Game& g, LiveCounts& n) {
             n.w1_810 = 0;
             PutHeroOn(g, 30);
         },
         50, 14, nullptr},
        {"15: the Dingo joins; wave 2, type 0 back in the hero's room", 15,
         // Type 0 of wave 2 is all dead too, yet stage 16 waits for the next pass.
         [](Game& g, LiveCounts& n) {
             g.Flags(fl::DingoWithHero) = -1;
             n.w2_0 = 0;
         },
         60, 16,
         [](Game& g) {
             EXPECT_EQ(g.Flags(fl::EntityWave), 2);
             for (int c = 0; c <= 6; ++c) {
                 EXPECT_TRUE(EntityInHeroRoom(g, c, 0)) << c;
                 EXPECT_EQ(g.EntityLife(c, 0), 2 * MaxStamina(g));
             }
             const int armour[] = {9, 10, 11, 12, 12, 12, 13, 13, 14, 14};
             for (int t = 0; t <= 9; ++t) EXPECT_EQ(g.Armour(t), armour[t]) << t;
         }},
        {"16: type 0 of wave 2 gone; the Crystal Platforms open", 16, [](Game&, LiveCounts& n) { n.w2_0 = 0; }, 65, 17,
         [](Game& g) {
             EXPECT_EQ(g.Exits(11, 4, 0, ex::DirW), ex::CrystalGateway);
             const int lives[8] = {850, 800, 750, 700, 650, 600, 550, 900};
             for (int k = 0; k <= 7; ++k) {
                 EXPECT_EQ(g.RegennerLife(k), lives[k]) << k;
                 EXPECT_EQ(g.VipFloor(vip::Regenner(k)), lives[k]) << k;
             }
             EXPECT_GE(g.ItemLoc(item::CrystalAccessCard), 0);
             EXPECT_LT(g.ItemLoc(item::CrystalAccessCard), 5) << "below the hero";
             EXPECT_TRUE(InARoom(g.ItemRow(item::CrystalAccessCard), g.ItemCol(item::CrystalAccessCard)));
         }},
        {"18: types 1 and 2 of wave 2 gone", 18, [](Game&, LiveCounts& n) { n.w2_12 = 0; }, 75, 19, nullptr},
        {"20: types 3 to 5 of wave 2 gone", 20, [](Game&, LiveCounts& n) { n.w2_35 = 0; }, 85, 21, nullptr},
        {"22: floor 51; types 6 and 7 back, the Alert Belt, the Real You refreshed", 22,
         // Types 6 and 7 of wave 2 are all dead too, yet stage 23 waits.
         [](Game& g, LiveCounts& n) {
             PutHeroOn(g, 51);
             n.w2_67 = 0;
             g.Flags(fl::RealYouStamina) = 3;
         },
         95, 23,
         [](Game& g) {
             for (int t = 6; t <= 7; ++t)
                 for (int c = 0; c <= 6; ++c) {
                     EXPECT_EQ(g.EntityFloor(c, t), 51);
                     EXPECT_TRUE(InARoom(g.EntityRow(c, t), g.EntityCol(c, t)));
                     EXPECT_EQ(g.EntityLife(c, t), MaxStamina(g) + 2 * t * t);
                 }
             EXPECT_GE(g.ItemLoc(item::RealYouAlertBelt), 17);
             EXPECT_LE(g.ItemLoc(item::RealYouAlertBelt), 20);
             EXPECT_EQ(g.Flags(fl::RealYouStamina), MaxStamina(g));
         }},
        {"23: types 6 and 7 of wave 2 gone; the quest stands at 24", 23, [](Game&, LiveCounts& n) { n.w2_67 = 0; }, 100,
         24, nullptr},
    };
}

TEST(QuestStages, EachStageSavesPaysRaisesShowsAndChangesTheWorld) {
    for (const StageCase& c : StageCases()) {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = static_cast<i16>(c.stage);
        LiveCounts n = AllAlive();
        c.prepare(g, n);
        w.Clear();
        w.Run([&] { QuestStages(g, n); });

        EXPECT_EQ(g.Flags(fl::QuestNumber), c.after) << c.name;
        EXPECT_EQ(g.Stamina(11), 100 + c.bonus) << c.name;
        // The sound, then the quest page of the new stage.
        const auto t = w.Timeline();
        ASSERT_EQ(t.size(), 2u) << c.name;
        EXPECT_EQ(t[0], Sound(0)) << c.name;
        EXPECT_EQ(t[1].rfind("dialog Quests|", 0), 0u) << c.name;
        ASSERT_FALSE(w.ui.windows.empty());
        EXPECT_EQ(w.ui.windows.back().header, " Quest " + std::to_string(c.after + 1) + ".") << c.name;
        EXPECT_EQ(w.QuestSaves(), std::vector<int>{c.stage + 1}) << c.name;
        // The save holds the game as it was before the stage changed anything.
        const auto saved = w.QuestSave(c.stage + 1);
        ASSERT_TRUE(saved) << c.name;
        EXPECT_EQ(saved->Flags(fl::QuestNumber), c.stage) << c.name;
        EXPECT_EQ(saved->Stamina(11), 100) << c.name;
        if (c.check) {
            SCOPED_TRACE(c.name);
            c.check(g);
        }
    }
}

TEST(QuestStages, NoStagePassesUnlessItsConditionHolds) {
    struct Case {
        const char* name;
        int quest, floor;
        std::function<void(LiveCounts&)> clear;
    };
    auto all = [](LiveCounts& n) { n = LiveCounts{}; };
    const Case cases[] = {
        {"0 with a type 3 alive", 0, 5, [](LiveCounts& n) { n.n13 = 1; }},
        {"7 on floor 28", 7, 28, nullptr},
        {"9 on floor 25", 9, 25, all},
        {"11 on floor 27", 11, 27, all},
        {"13 on floor 29", 13, 29, all},
        {"9 on floor 40 with a type 4 of wave 1", 9, 40, [](LiveCounts& n) { n.w1_34 = 1; }},
        {"15 without the Dingo", 15, 5, all},
        {"22 on floor 50", 22, 50, all},
        {"22 on floor 52", 22, 52, all},
    };
    for (const Case& c : cases) {
        QuestWorld w;
        w.g.Flags(fl::QuestNumber) = static_cast<i16>(c.quest);
        PutHeroOn(w.g, c.floor);
        LiveCounts n = AllAlive();
        if (c.clear) {
            n = LiveCounts{};
            c.clear(n);
        }
        w.Clear();
        w.Run([&] { QuestStages(w.g, n); });
        EXPECT_EQ(w.g.Flags(fl::QuestNumber), c.quest) << c.name;
        EXPECT_EQ(w.g.Stamina(11), 100) << c.name;
        EXPECT_TRUE(w.Timeline().empty()) << c.name;
        EXPECT_TRUE(w.QuestSaves().empty()) << c.name;
    }
}

// Stage 1 and the others that other events of the game end never pass here, whatever
// the counts, the floor or the Dingo.
TEST(QuestStages, TheStagesOfOtherEventsNeverPassHere) {
    for (int quest : {1, 8, 10, 12, 14, 17, 19, 21, 24, 25}) {
        QuestWorld w;
        w.g.Flags(fl::QuestNumber) = static_cast<i16>(quest);
        w.g.Flags(fl::DingoWithHero) = -1;
        PutHeroOn(w.g, 51);
        LiveCounts n;
        w.Run([&] { QuestStages(w.g, n); });
        EXPECT_EQ(w.g.Flags(fl::QuestNumber), quest);
        EXPECT_TRUE(w.QuestSaves().empty()) << quest;
    }
}

// Every entity of types 0 and 4 to 7 dead, the hero on floor 0 at stage 2: one pass
// takes the quest to 5, with the quest saves 3, 4 and 5 and 60 stamina. A live type 8
// holds it there.
TEST(QuestStages, OnePassCascadesOverSeveralStages) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 2;
    PutHeroOn(g, 0);
    g.EntityFloor(3, 8) = 40;
    g.EntityLife(3, 8) = 50;
    w.Run([&] { MoveEntity(g); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 5);
    EXPECT_EQ(g.Stamina(11), 160);
    EXPECT_EQ(w.QuestSaves(), (std::vector<int>{3, 4, 5}));
    for (int n : {3, 4, 5}) EXPECT_EQ(w.QuestSave(n)->Flags(fl::QuestNumber), n - 1);
    EXPECT_EQ(w.QuestSave(5)->Stamina(11), 140) << "each save after the bonuses before it";
    const auto t = w.Timeline();
    EXPECT_EQ(CountOf(t, Sound(0)), 3);
}

// The bonus has no ceiling but the counter's own: above the maximum stamina and past
// 16 bits it is paid in full, and only at the 32-bit counter's top does it stop there
// instead of wrapping round.
TEST(QuestStages, TheBonusHasNoCeilingButTheCounters) {
    constexpr int Top = Stat::Limit;
    for (const auto& [before, after] : {std::pair{500, 600}, std::pair{32700, 32800}, std::pair{Top - 50, Top}}) {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = 23;
        g.Stamina(11) = before;
        LiveCounts n = AllAlive();
        n.w2_67 = 0;
        w.Run([&] { QuestStages(g, n); });
        EXPECT_EQ(g.Flags(fl::QuestNumber), 24);
        EXPECT_EQ(g.Stamina(11), after) << before;
    }
}

TEST(QuestStages, AboveFloorOneStageFourWaitsForTheHeroToGoDown) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 4;
    g.EntityFloor(3, 8) = 40;
    g.EntityLife(3, 8) = 50;
    for (int floor : {2, 5, 1}) {
        PutHeroOn(g, floor);
        w.Run([&] { MoveEntity(g); });
        EXPECT_EQ(g.Flags(fl::QuestNumber), floor < 2 ? 5 : 4) << floor;
    }
}

// The last type 8 or 9 gone at stage 5 brings type 10 back: the quest goes to 6 only;
// stage 6 needs another pass in which all seven are dead.
TEST(QuestStages, AGroupThatComesBackHoldsTheNextStage) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 5;
    w.Run([&] { MoveEntity(g); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 6);
    w.Run([&] { MoveEntity(g); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 6) << "type 10 lives";
    for (int c = 0; c <= 6; ++c) g.EntityLife(c, 10) = 9990;
    w.Run([&] { MoveEntity(g); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 7);
    EXPECT_EQ(w.QuestSaves(), (std::vector<int>{6, 7}));
}

TEST(QuestStages, TheGroupsComeBackAsStrongAsTheHero) {
    // Block A (stage 5): type 10 on floor 25, in the rooms where it lay.
    {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = 5;
        g.Flags(fl::WisdomLevel) = 10;
        g.Initiative(11) = 6;
        g.Defence(11) = 4;
        g.Flags(fl::RightHandDamage) = 5;
        g.Flags(fl::LeftHandDamage) = 3;
        for (int c = 0; c <= 6; ++c) {
            g.EntityRow(c, 10) = static_cast<i16>(c % 5);
            g.EntityCol(c, 10) = 3;
        }
        LiveCounts n = AllAlive();
        n.n89 = 0;
        for (int c = 0; c <= 6; ++c) g.rnd.Queue(Roll(c, 30)), g.rnd.Queue(Roll(c, 8)), g.rnd.Queue(Roll(7 - c, 8));
        g.rnd.Queue(Roll(1, 2));
        w.Run([&] { QuestStages(g, n); });
        for (int c = 0; c <= 6; ++c) {
            EXPECT_EQ(g.EntityFloor(c, 10), 25);
            EXPECT_EQ(g.EntityRow(c, 10), c % 5);
            EXPECT_EQ(g.EntityCol(c, 10), 3);
            EXPECT_EQ(g.EntityLife(c, 10), MaxStamina(g) + c);
            EXPECT_EQ(g.EntityJewels(c, 10), c);
            EXPECT_EQ(g.EntityJewelKind(c, 10), 7 - c);
        }
        EXPECT_EQ(g.Initiative(10), 6);
        EXPECT_EQ(g.Defence(10), 4);
        EXPECT_EQ(g.StrikePower(10), 8);
    }
    // Block B (stage 6): types 0, 1, 2 on floor 3, a little weaker than the hero.
    {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = 6;
        g.Initiative(11) = 9;
        g.Defence(11) = 8;
        g.Flags(fl::RightHandDamage) = 6;
        g.Flags(fl::LeftHandDamage) = 6;
        LiveCounts n = AllAlive();
        n.n10 = 0;
        w.Run([&] { QuestStages(g, n); });
        for (int t = 0; t <= 2; ++t) {
            EXPECT_EQ(g.Initiative(t), 4 + t);
            EXPECT_EQ(g.Defence(t), 3 + 2 * t);
            EXPECT_EQ(g.StrikePower(t), 7 + t);
        }
    }
    // Block C (stage 15): type 0 in the hero's room, twice his stamina, his equal.
    {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = 15;
        g.Flags(fl::DingoWithHero) = -1;
        g.Initiative(11) = 9;
        g.Defence(11) = 8;
        g.Flags(fl::RightHandDamage) = 6;
        g.Flags(fl::LeftHandDamage) = 7;
        LiveCounts n = AllAlive();
        for (int c = 0; c <= 6; ++c) g.rnd.Queue(Roll(c, 8)), g.rnd.Queue(Roll(c + 1, 8));
        w.Run([&] { QuestStages(g, n); });
        for (int c = 0; c <= 6; ++c) {
            EXPECT_EQ(g.EntityJewels(c, 0), c);
            EXPECT_EQ(g.EntityJewelKind(c, 0), c + 1);
        }
        EXPECT_EQ(g.Initiative(0), 9);
        EXPECT_EQ(g.Defence(0), 8);
        EXPECT_EQ(g.StrikePower(0), 13);
    }
    // Block D (stage 22): types 6 and 7 on the hero's floor, his equal.
    {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = 22;
        PutHeroOn(g, 51);
        g.Initiative(11) = 9;
        g.Defence(11) = 8;
        g.Flags(fl::RightHandDamage) = 6;
        g.Flags(fl::LeftHandDamage) = 7;
        LiveCounts n = AllAlive();
        for (int k = 0; k < 14; ++k)
            for (double f : {Roll(k % 5, 5), Roll(k % 6, 6), Roll(k % 8, 8), Roll(7, 8)}) g.rnd.Queue(f);
        g.rnd.Queue(Roll(2, 4));
        w.Run([&] { QuestStages(g, n); });
        for (int t = 6; t <= 7; ++t) {
            for (int c = 0; c <= 6; ++c) {
                const int k = 7 * (t - 6) + c;
                EXPECT_EQ(g.EntityRow(c, t), k % 5);
                EXPECT_EQ(g.EntityCol(c, t), k % 6);
                EXPECT_EQ(g.EntityJewels(c, t), k % 8);
            }
            EXPECT_EQ(g.Initiative(t), 9);
            EXPECT_EQ(g.Defence(t), 8);
            EXPECT_EQ(g.StrikePower(t), 13);
        }
        EXPECT_EQ(g.ItemLoc(item::RealYouAlertBelt), 19);
    }
}

// Once per game, when the quest first stands at 7 with the hero on floor 2, the Sulphur
// Pits lose their deposits; the Crystal Platforms keep theirs.
TEST(QuestStages, ThePitsAreSweptOnceAtStageSevenOnFloorTwo) {
    struct Case {
        int quest, floor, done;
        bool swept;
    };
    const Case cases[] = {{7, 2, 0, true}, {7, 3, 0, false}, {7, 2, 1, false}, {8, 2, 0, false}, {6, 2, 0, false}};
    for (const Case& c : cases) {
        QuestWorld w;
        Game& g = w.g;
        g.Flags(fl::QuestNumber) = static_cast<i16>(c.quest);
        g.Flags(fl::PitResetDone) = static_cast<i16>(c.done);
        PutHeroOn(g, c.floor);
        g.PitExits(0, 0, 0, ex::Deposit) = 5;
        g.PitExits(0, 14, 17, ex::Deposit) = 7;
        g.PitExits(1, 3, 3, ex::Deposit) = 9;
        LiveCounts n = AllAlive();
        w.Run([&] { QuestStages(g, n); });
        EXPECT_EQ(g.PitExits(0, 0, 0, ex::Deposit), c.swept ? 0 : 5) << c.quest << " " << c.floor << " " << c.done;
        EXPECT_EQ(g.PitExits(0, 14, 17, ex::Deposit), c.swept ? 0 : 7);
        EXPECT_EQ(g.PitExits(1, 3, 3, ex::Deposit), 9);
        EXPECT_EQ(g.Flags(fl::PitResetDone), c.swept ? 1 : c.done);
    }
}

// Stage 6 passed on floor 2 enters stage 7 there: the pits are swept in the same pass.
TEST(QuestStages, StageSixPassedOnFloorTwoSweepsThePitsAtOnce) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 6;
    PutHeroOn(g, 2);
    g.PitExits(0, 4, 4, ex::Deposit) = 5;
    LiveCounts n = AllAlive();
    n.n10 = 0;
    w.Run([&] { QuestStages(g, n); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 7);
    EXPECT_EQ(g.PitExits(0, 4, 4, ex::Deposit), 0);
    EXPECT_EQ(g.Flags(fl::PitResetDone), 1);
}

TEST(QuestStages, AFailedQuestSaveIsToldAndTheStageStillPasses) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 2;
    // A folder where the save would go: no file can be renamed over it.
    std::filesystem::create_directories(w.QuestSavePath(3));
    LiveCounts n = AllAlive();
    n.n45 = 0;
    w.Run([&] { QuestStages(g, n); });
    EXPECT_EQ(g.Flags(fl::QuestNumber), 3);
    EXPECT_EQ(g.Stamina(11), 120);
    const auto t = w.Timeline();
    EXPECT_EQ(CountOf(t, Msg(" Your game could not be saved ...")), 1);
    EXPECT_EQ(CountOf(t, Sound(34)), 1);
    EXPECT_EQ(CountOf(t, Sound(0)), 1);
    EXPECT_TRUE(std::filesystem::is_directory(w.QuestSavePath(3)));
}

// The Crow Lord's ambush kills the hero in the entities' turn, in a world whose types 1
// to 3 are all dead at stage 0: the new world passes no stage and no quest save is
// written; nothing of the turn runs after the death.
TEST(QuestStages, ADeathInTheEntitiesTurnLeavesTheNewWorldUntouched) {
    QuestWorld w;
    Game& g = w.g;
    g.Flags(fl::QuestNumber) = 0;
    g.Flags(fl::CrowLordStage) = 1;
    PutHeroOn(g, 17);
    g.Stamina(11) = 150;
    w.Run([&] { EntitiesTurn(g); });
    EXPECT_EQ(g.HeroAlive, 0);
    EXPECT_EQ(g.Flags(fl::QuestNumber), 0);
    EXPECT_EQ(g.CurrentFloor, 2);
    EXPECT_EQ(g.HeroRow, 3);
    EXPECT_TRUE(w.QuestSaves().empty());
    const auto t = w.Timeline();
    EXPECT_EQ(CountOf(t, Msg("   The Crow Lord strikes you dead ...")), 1);
    EXPECT_EQ(CountOf(t, Sound(0)), 0) << "no stage's sound";
    EXPECT_EQ(t.back(), Msg(""));
}

}  // namespace
}  // namespace zorv::test

// The strike command: its refusals, the cooldown, the strike pose and the exchange with
// the room's entities in the order of their initiative; the room counts and the combat
// timers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chips/chips.h"
#include "combat/combat_world.h"

namespace zorv::test {
namespace {

// The message texts are compared whole, leading blanks included, so one changed space makes every
// timeline below that uses the text fail.
const std::string NoEntities = "There are no Entities to Attack!!!";
const std::string Venom = "Zarquil! The creature strikes with belligerent venom ...";
const std::string Fended = "    Streuth! You valiantly fend off this dark opponent!";
const std::string Fists = "You strike courageously! Your Fists your only weapons ...";
const std::string Laughing = "    Shit! The creature is laughing as it easily defends ...";
const std::string Caves = " You cannot fight while mesmerised in the caves ...";
const std::string Autokill = " You cannot manually fight while autokill is active ...";

// The hero's marker and his room's corpse spot on the floor map.
constexpr int HeroX = 240, HeroY = 240, SpotY = 260;

// An accepted strike into a room with nobody in it prints the empty-room line alone, paints the
// first strike pose on the hero's marker, starts a 600 cooldown at the start Agility of 50 and
// sets EntityAttacked to 1.
TEST(StrikeCommand, AStrikeIntoAnEmptyRoom) {
    CombatWorld w;
    // HeroAlive starts at 0, so the -1 checked below can only come from this strike.
    w.g.HeroAlive = 0;
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.Timeline(), std::vector<std::string>{Msg(NoEntities)});
    EXPECT_EQ(w.PaintedAt(HeroX, HeroY), "Zorv600 299");
    EXPECT_TRUE(w.g.timers.enabled("STRIKE_T"));
    EXPECT_EQ(w.g.timers["STRIKE_T"].interval, 600);
    EXPECT_EQ(w.g.Flags(fl::EntityAttacked), 1);
    EXPECT_EQ(w.g.HeroAlive, -1) << "an accepted strike: the hero is alive as it begins";

    // During the cooldown a strike is dropped without a word or a sound.
    w.Clear();
    // The timeline and the level were just cleared, so if both stay empty the strike did nothing
    // during the cooldown, whatever its button.
    w.Run([&] { AttackEntity(w.g, 1); });
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_TRUE(w.level().cells().empty());

    // The cooldown lasts one tick; the next strike shows the other pose.
    w.g.TimerTick("STRIKE_T");
    EXPECT_FALSE(w.g.timers.enabled("STRIKE_T"));
    w.Run([&] { AttackEntity(w.g, 2); });
    // The poses alternate: 299 on the first accepted strike and 298 on the next one, because the
    // strike dropped during the cooldown did not turn them.
    EXPECT_EQ(w.PaintedAt(HeroX, HeroY), "Zorv600 298");
}

// With ZoomView on, the pose comes from the CharClip1 sheet at the zoom position. With
// CharacterSprite 16 the cells run 19, 18, 19, and a tick after each strike ends its cooldown so
// that the next strike is accepted.
TEST(StrikeCommand, TheZoomViewShowsTheHerosOwnStrikePoses) {
    CombatWorld w;
    w.g.ZoomView = 1;
    w.g.Flags(fl::CharacterSprite) = 16;
    for (int cell : {19, 18, 19}) {
        w.Run([&] { AttackEntity(w.g, 3); });
        w.g.TimerTick("STRIKE_T");
        EXPECT_EQ(w.PaintedAt(w.g.ZoomHeroX, w.g.ZoomHeroY), "CharClip1 " + std::to_string(cell));
    }
}

TEST(StrikeCommand, TheCooldownLengthensBelowAgility50) {
    // Each row uses a fresh world. The interval is 600 plus 20 for each point below 50, and it
    // never drops below 600: 49 gives 620, 45 gives 700, 30 gives 1000, 0 gives 1600 and 80 stays
    // at 600.
    for (auto [agility, interval] : {std::pair{50, 600}, {80, 600}, {49, 620}, {45, 700}, {30, 1000}, {0, 1600}}) {
        CombatWorld w;
        w.g.Flags(fl::Agility) = static_cast<i16>(agility);
        w.Run([&] { AttackEntity(w.g, 3); });
        EXPECT_EQ(w.g.timers["STRIKE_T"].interval, interval) << agility;
    }
}

// A refused strike always leaves no cooldown, no attacked mark and no pose; the refusals differ
// only in their messages and sound.
TEST(StrikeCommand, Refusals) {
    struct Row {
        const char* name;
        void (*prepare)(CombatWorld&);
        int button;
        std::vector<std::string> timeline;
    };
    // The caves and corpse refusals end with Sound(34), while the autokill refusal prints without
    // a sound.
    const std::vector<std::string> caves = {Msg(""), Msg(Caves), Sound(34)};
    const std::vector<std::string> autokill = {Msg(""), Msg(Autokill)};
    const std::vector<std::string> corpses = {
        Msg(""), Msg(" You stand ankle Deep in Intestines and all manner of internal organs!"),
        Msg("  Blood gushes everywhere and you find it Impossible to Fight here ..."), Sound(34)};
    // CheckRoom counts a life of 9990 as dead (see CountsTheRoomsLivingAndDead), so this puts
    // three corpses of type 4 in the hero's room.
    auto threeCorpses = [](CombatWorld& w) {
        for (int c = 0; c < 3; ++c) w.Bring(c, 4, 9990);
    };
    const std::vector<Row> rows = {
        {"caves floor 10", [](CombatWorld& w) { w.Place(10, kRow, kCol); }, 3, caves},
        {"caves floor 28 before the Blood of Sethric",
         [](CombatWorld& w) {
             w.Place(28, kRow, kCol);
             w.g.ItemLoc(item::BloodOfSethric) = 99;
         },
         2, caves},
        {"caves floor 40", [](CombatWorld& w) { w.Place(40, kRow, kCol); }, 1, caves},
        {"the Blood of Sethric starts automatic combat",
         [](CombatWorld& w) { w.g.ItemLoc(item::BloodOfSethric) = 99; },
         2,
         {Dialog(" Activating BoS", " Ok, then ..."), Msg("There are no Entities to Attack!!!")}},
        {"automatic combat refuses the left button", [](CombatWorld& w) { w.g.timers.enable("AUTOKILL_T", 1000); }, 1,
         autokill},
        {"automatic combat refuses K", [](CombatWorld& w) { w.g.timers.enable("AUTOKILL_T", 1000); }, 3, autokill},
        {"three corpses", threeCorpses, 3, corpses},
    };
    // SCOPED_TRACE names the row in any failure. Clear drops whatever the preparation printed or
    // painted, so the timeline holds only the strike's own output.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CombatWorld w;
        r.prepare(w);
        w.Clear();
        w.Run([&] { AttackEntity(w.g, r.button); });
        EXPECT_EQ(w.Timeline(), r.timeline);
        EXPECT_FALSE(w.g.timers.enabled("STRIKE_T"));
        EXPECT_EQ(w.g.Flags(fl::EntityAttacked), 0);
        EXPECT_EQ(w.g.StrikeFrame, 0) << "no pose";
    }
}

// These cases come close to a refusal but must still be accepted: each prints only the empty-room
// line and starts the cooldown.
TEST(StrikeCommand, WhatIsNoRefusal) {
    struct Row {
        const char* name;
        void (*prepare)(CombatWorld&);
        int button;
    };
    const std::vector<Row> rows = {
        {"the left button with the Blood of Sethric fights by hand",
         [](CombatWorld& w) { w.g.ItemLoc(item::BloodOfSethric) = 99; }, 1},
        {"the cards work in the pits only",
         [](CombatWorld& w) {
             w.Place(11, kRow, kCol);
             w.g.ItemLoc(item::RapidKillCard) = 99;
             w.g.ItemLoc(item::AutokillCard) = 99;
         },
         3},
        {"the right button fights by hand during automatic combat",
         [](CombatWorld& w) { w.g.timers.enable("AUTOKILL_T", 1000); }, 2},
        {"two corpses",
         [](CombatWorld& w) {
             // Two corpses is one fewer than the three that refuse a strike in CheckRoom's tower
             // rooms.
             for (int c = 0; c < 2; ++c) w.Bring(c, 4, 9990);
         },
         3},
        {"the Real You's room is never too full",
         [](CombatWorld& w) {
             // This moves the hero to floor 2, row 0, column 1 and puts four corpses on that same
             // square, more than the three that refuse a strike elsewhere.
             w.Place(2, 0, 1);
             for (int c = 0; c < 4; ++c) {
                 w.Bring(c, 4, 9990);
                 w.g.EntityFloor(c, 4) = 2;
                 w.g.EntityRow(c, 4) = 0;
                 w.g.EntityCol(c, 4) = 1;
             }
         },
         3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CombatWorld w;
        r.prepare(w);
        w.Clear();
        w.Run([&] { AttackEntity(w.g, r.button); });
        // No refusal text or sound comes before the empty-room line.
        EXPECT_EQ(w.Timeline(), std::vector<std::string>{Msg(NoEntities)});
        EXPECT_TRUE(w.g.timers.enabled("STRIKE_T"));
    }
}

// With InPits set, the strike runs as a pit strike on the hero's road square of floor 2. It paints
// its pose at (340, 140) instead of the tower marker at (240, 240), and it still starts the
// cooldown.
TEST(StrikeCommand, InAPitWorldThePitStrikeTakesOver) {
    CombatWorld w;
    w.g.Flags(fl::InPits) = -1;
    w.g.CurrentFloor = 2;
    w.g.Flags(fl::HeroRoadRow) = 1;
    w.g.Flags(fl::HeroRoadCol) = 3;
    w.Run([&] { AttackEntity(w.g, 3); });
    // The pit strike finds nobody on his square; the tower exchange does not run.
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(" Hey! There's no one here to Attack, Dude!")}));
    EXPECT_EQ(w.PaintedAt(340, 140), "Zorv600 299");
    EXPECT_TRUE(w.g.timers.enabled("STRIKE_T"));
}

// The exchange.
TEST(Attack, AnEntityAsQuickAsTheHeroStrikesFirst) {
    // An entity tied with the hero on initiative acts before him. When Queued reaches 0, all three
    // queued draws have been used by the two misses.
    CombatWorld w;
    w.Bring(0, 1, 20);
    // Its strike misses, then the hero's right hand misses.
    w.Draws({0.0, 0.99, 0.0});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing)}));
    // Type 1's fight marker after its first exchange is cell 70 on the corpse spot below the hero.
    EXPECT_EQ(w.PaintedAt(HeroX, SpotY), "Zorv600 70");
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

TEST(Attack, AKillByTheRightHandEndsThatEntitysPart) {
    CombatWorld w;
    w.Bring(0, 1, 2);
    // Initiative 5 puts the hero ahead of the entity, so his right hand moves first and, against a
    // life of 2, kills before the entity can act.
    w.g.Initiative(11) = 5;
    w.g.ItemLoc(item::ElectricProd) = 99;
    w.g.Flags(fl::DingoWithHero) = -1;
    // The right hand hits for 2; the kill's reward and mould chance.
    w.Draws({0.99, 0.99, Roll(2, 3), 0.0, 0.99, 0.0, 0.5});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.g.rnd.Queued(), 0u) << "no strike back, no left hand, no dingo";
    // The kill leaves the room empty, so the exchange closes with the empty-room line.
    EXPECT_EQ(w.Timeline().back(), Msg(NoEntities));
    // The dead entity's life is raised into the dead range of 9990 or more.
    EXPECT_GE(w.g.EntityLife(0, 1), 9990);
}

TEST(Attack, TheHerosThreeWeaponsInOrder) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    // With life 20 the entity survives the right hand, so the whole round is shown. The left hand
    // and the dingo strike only after the entity has answered.
    w.g.Initiative(11) = 5;
    w.g.ItemLoc(item::ElectricProd) = 99;
    w.g.Flags(fl::DingoWithHero) = -1;
    // Right hand misses, the entity misses, the left hand misses, the dingo misses.
    w.Draws({0.99, 0.0, 0.0, 0.0, 0.0});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""), Msg(Fists), Msg(Laughing), Msg(Venom), Msg(Fended),
                                        Msg("You lunge with your Left Hand weapon at your opponent ..."), Msg(Laughing),
                                        Msg("The Canine jumps, teeth a nashing and a slobbering ..."), Msg(Laughing)}));
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

TEST(Attack, TheEmptyLineComesBeforeTheFirstEntityOnly) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(1, 1, 20);
    // Two entities fight, with two sets of three draws. The blank line opens the exchange once,
    // and then each entity's block follows with no separator.
    w.Draws({0.0, 0.99, 0.0, 0.0, 0.99, 0.0});
    w.Run([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Msg(""), Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing),
                                                      Msg(Venom), Msg(Fended), Msg(Fists), Msg(Laughing)}));
}

TEST(Attack, AStaleMarkOfDeathNeverCutsTheFirstExchangeShort) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(1, 1, 20);
    w.g.HeroAlive = 0;  // left by a death before a load
    w.Draws({0.0, 0.99, 0.0, 0.0, 0.99, 0.0});
    // A strike sets HeroAlive to -1 before it fights (see the first test), so a 0 left over from
    // before is not read as a death.
    w.Run([&] { AttackEntity(w.g, 3); });
    const auto t = w.Timeline();
    EXPECT_EQ(std::count(t.begin(), t.end(), Msg(Venom)), 2) << "both entities fight";
    EXPECT_EQ(w.g.rnd.Queued(), 0u);
}

TEST(Attack, TheHerosDeathEndsTheExchange) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(1, 1, 20);
    // At stamina 1 a single point of damage kills the hero.
    w.g.Stamina(11) = 1;
    // The first entity strikes for 1: he dies before his right hand moves.
    w.Draws({0.99, 0.99, Roll(1, 2), 0.0});
    // Once he dies, neither his right hand nor the second entity acts, and the closing empty-room
    // line is not printed.
    w.Run([&] { AttackEntity(w.g, 3); });
    const auto t = w.Timeline();
    EXPECT_EQ(std::count(t.begin(), t.end(), Msg(Fists)), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), Msg(NoEntities)), 0);
    EXPECT_EQ(t.back(), Msg("")) << "the banner is the last thing printed";
    EXPECT_EQ(w.g.HeroAlive, 0);
}

TEST(Attack, FightMarkers) {
    struct Row {
        int type;
        bool heroFirst;
        std::vector<std::string> cells;  // two exchanges in a row
    };
    // Each row strikes twice with a tick in between. Types 1 and 9 alternate cells 70 and 3
    // whichever side acts first, while type 8 keeps cell 9 and type 10 keeps cell 73.
    for (const Row& r : {Row{1, false, {"Zorv600 70", "Zorv600 3"}}, Row{1, true, {"Zorv600 70", "Zorv600 3"}},
                         Row{8, false, {"Zorv600 9", "Zorv600 9"}}, Row{9, true, {"Zorv600 70", "Zorv600 3"}},
                         Row{10, false, {"Zorv600 73", "Zorv600 73"}}}) {
        CombatWorld w;
        w.Bring(0, r.type, 500);
        w.g.Defence(r.type) = 99;
        // Hero initiative 20 or 0 against the entity's 10 decides which side acts first, and life
        // 500 keeps the same entity in both passes.
        w.g.Initiative(11) = static_cast<i16>(r.heroFirst ? 20 : 0);
        w.g.Initiative(r.type) = 10;
        for (const auto& cell : r.cells) {
            w.Draws({0.99, 0.0, 0.0});  // the hero's miss and the entity's miss, in either order
            w.Run([&] { AttackEntity(w.g, 3); });
            // The tick ends the cooldown so that the second strike is accepted.
            w.g.TimerTick("STRIKE_T");
            EXPECT_EQ(w.PaintedAt(HeroX, SpotY), cell) << r.type;
        }
    }
    // In the zoom view the frames of the entity sheet turn, whatever the type.
    CombatWorld w;
    w.Bring(0, 10, 500);
    w.g.ZoomView = 1;
    // FightFrame 6 advances to 7 and then wraps to 0.
    w.g.FightFrame = 6;
    for (int frame : {7, 0}) {
        w.Draws({0.0, 0.99, 0.0});
        w.Run([&] { AttackEntity(w.g, 3); });
        w.g.TimerTick("STRIKE_T");
        EXPECT_EQ(w.PaintedAt(w.g.ZoomHeroX, w.g.ZoomHeroY + 32), "ZoomEntity " + std::to_string(frame));
    }
}

// While an Up card shows the floor above, a strike by hand (its pose and fight marker)
// and automatic combat (its exchanges and slash frames) paint nothing over that floor's
// rooms. Once the player zones, his own floor shows them again.
TEST(StrikeCommand, NothingIsPaintedOverAnotherFloorsMapOnACard) {
    // The test runs once for a strike by hand and once with the Blood of Sethric, which turns the
    // same command into automatic combat with SLASH_T running.
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "automatic combat" : "a strike by hand");
        CombatWorld w;
        Game& g = w.g;
        w.Bring(0, 1, 500);
        g.Defence(1) = 99;
        if (automatic) g.ItemLoc(item::BloodOfSethric) = 99;
        g.ItemLoc(item::UpAutomapCard) = 99;
        // Activating the card switches the map to the floor above, kFloor + 1, and the ASSERT pins
        // this before anything else is checked.
        w.Run([&] { ActivateItems(g, "Up Automap Card"); });
        ASSERT_EQ(g.MapCardFloor, kFloor + 1);
        w.Clear();

        // Each exchange: the entity's miss and the hero's.
        w.Draws({0.0, 0.99, 0.0});
        // This is the opening strike. In automatic mode three more rounds of AUTOKILL_T and
        // SLASH_T follow, each with its own three draws.
        w.Run([&] { AttackEntity(g, 3); });
        ASSERT_EQ(g.timers.enabled("SLASH_T"), automatic);
        if (automatic) {
            for (int tick = 0; tick < 3; ++tick) {
                w.Draws({0.0, 0.99, 0.0});
                w.Run([&] { g.TimerTick("AUTOKILL_T"); });
                w.Run([&] { g.TimerTick("SLASH_T"); });
            }
        } else {
            w.g.TimerTick("STRIKE_T");
        }
        EXPECT_EQ(g.rnd.Queued(), 0u) << "every exchange was fought";
        // The level was cleared after the card was used, so an empty set of cells shows that
        // nothing reached the floor on display.
        EXPECT_TRUE(w.level().cells().empty()) << "painted over floor " << kFloor + 1 << "'s map";

        // The first zoning switches to the zoom view, the second back to the floor map.
        w.Run([&] { Zone(g, 0); });
        w.Run([&] { Zone(g, 0); });
        // MapCardFloor reads 9999 once the card's floor is no longer shown.
        ASSERT_EQ(g.MapCardFloor, 9999);
        ASSERT_EQ(g.ZoomView, 0);
        w.Clear();
        if (automatic) {
            w.Run([&] { g.TimerTick("SLASH_T"); });
            EXPECT_EQ(w.PaintedAt(HeroX, HeroY), "Zorv600 73") << "the slash's first frame on his own floor";
        } else {
            w.Draws({0.0, 0.99, 0.0});
            w.Run([&] { AttackEntity(g, 3); });
            // The pose is 298, not 299, because it turned during the unseen strike, just as the
            // marker did.
            EXPECT_EQ(w.PaintedAt(HeroX, HeroY), "Zorv600 298");
            EXPECT_EQ(w.PaintedAt(HeroX, SpotY), "Zorv600 3") << "the marker blinked on unseen";
        }
    }
}

// Lives 20 and 5 count as living, and 9990 and 10500 count as dead. The entity with life 5 is
// moved one column away and is not counted at all, which gives 1 living and 2 dead.
TEST(CheckRoom, CountsTheRoomsLivingAndDead) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(1, 1, 9990);
    w.Bring(2, 3, 10500);
    w.Bring(3, 3, 5);
    w.g.EntityCol(3, 3) = kCol + 1;  // on the floor, in another room
    // Three honchos are placed in the hero's room. Their life flags of 0, 9991 and 55 give 2
    // living and 1 dead.
    for (int h : {vip::Honcho(0), vip::Honcho(4), vip::Honcho(9)}) {
        w.g.VipFloor(h) = kFloor;
        w.g.VipRow(h) = kRow;
        w.g.VipCol(h) = kCol;
    }
    w.g.Flags(vip::Honcho(4)) = 9991;
    w.g.Flags(vip::Honcho(9)) = 55;  // honcho 0 was never met: it counts as alive
    CheckRoom(w.g);
    EXPECT_EQ(w.g.LiveEntities, 1);
    EXPECT_EQ(w.g.DeadEntities, 2);
    EXPECT_EQ(w.g.LiveHonchos, 2);
    EXPECT_EQ(w.g.DeadHonchos, 1);
    // A pit square with the same numbers is no tower room.
    w.g.Flags(fl::InPits) = -1;
    // With InPits set, the same entities count as neither living nor dead.
    CheckRoom(w.g);
    EXPECT_EQ(w.g.LiveEntities + w.g.DeadEntities, 0);
}

// Each SLASH_T tick paints the next frame: cells 73, 298 and 299, then 73 again, which leaves
// SlashFrame at 1.
TEST(CombatTimers, TheSlashFrames) {
    CombatWorld w;
    w.g.timers.enable("SLASH_T", 800);
    for (int tile : {73, 298, 299, 73}) {
        w.g.TimerTick("SLASH_T");
        EXPECT_EQ(w.PaintedAt(HeroX, HeroY), "Zorv600 " + std::to_string(tile));
    }
    EXPECT_EQ(w.g.SlashFrame, 1);
    w.g.ZoomView = 1;
    // In the zoom view the slash comes from CharClip1, and sprite 8 gives cell 11 on this tick.
    w.g.Flags(fl::CharacterSprite) = 8;
    w.g.TimerTick("SLASH_T");
    EXPECT_EQ(w.PaintedAt(w.g.ZoomHeroX, w.g.ZoomHeroY), "CharClip1 11");
    // A frame outside the three paints nothing and starts the slash again.
    w.level().clear();
    w.g.SlashFrame = 9;
    w.g.TimerTick("SLASH_T");
    EXPECT_TRUE(w.level().cells().empty());
    EXPECT_EQ(w.g.SlashFrame, 0);
}

}  // namespace
}  // namespace zorv::test

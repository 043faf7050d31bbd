// The regenners: how they show themselves when they meet the hero, their salvoes (by
// world and tribe, nearby or direct, words or numbers, a death mid-salvo) and their
// walk inside their roads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pits/pit_world.h"

namespace zorv::test {
namespace {

// A draw over n that gives k.
double Gives(int k, double n) { return (k + 0.5) / n; }

// The hero on a road square of the world of `floor`, the regenner of his road on it,
// every other regenner destroyed; the regenner timers run.
struct RegennerWorld : PitWorld {
    int v = 0;
    RegennerWorld(int floor, int row, int col) {
        Stand(floor, row, col);
        for (int t = 0; t < pit::Roads; ++t) g.VipFloor(vip::Regenner(t)) = 0;
        v = vip::Regenner(g.Flags(fl::PitRoad));
        g.VipFloor(v) = 300;
        g.VipRow(v) = static_cast<i16>(row);
        g.VipCol(v) = static_cast<i16>(col);
        g.Armour(11) = 0;
        g.Defence(11) = 0;
        g.Stamina(11) = 500;
        g.timers.enable("REGFIRE_T", 10000);
        g.timers.enable("REGMOVE_T", 20000);
        Clear();
    }
    void Tick(const char* timer) {
        g.TimerTick(timer);
        ui.Flush();
    }
    // The regenner spot of the hero's square on the section.
    std::string SpotPainted() {
        return PaintedAt(pit::SectionX(g.Flags(fl::HeroRoadCol), 60), pit::SectionY(g.Flags(fl::HeroRoadRow), 40));
    }
    int SalvoLines() {
        int n = 0;
        for (const auto& m : g.form.messages)
            if (m.text.find("Salvo") != std::string::npos) ++n;
        return n;
    }
};

TEST(RegennerShown, TextsByOccasionAndWorldAndTheImmediateSalvo) {
    struct Case {
        int floor, occasion;
        bool alive;
        double fireDraw;
        const char* line;
        int colour;
        bool fires;
    };
    const Case cases[] = {
        {2, 1, true, 0.9, "You have stumbled on a Dalekian REGENERATION Machine!", 12, false},
        {2, 1, true, 0.1, "You have stumbled on a Dalekian REGENERATION Machine!", 12, true},
        {2, 0, true, 0.1, "A Dalekian REGENERATION Machine! In Blunders a clanking Missile Laucher!", 12, false},
        {2, 2, true, 0.1, "A Dalekian REGENERATION Machine is here!", 12, false},
        {2, 1, false, 0.1, "The Dalekian Regeneration Machine lies crumpled and lifeless !!!", 13, false},
        {11, 1, true, 0.1, "You have stumbled on a Flying Crystal ARCHANGEL!", 12, true},
        {11, 0, true, 0.1, "A Flying Crystal ARCHANGEL! In Swoops a silent avenger of the Dark Lord!", 12, false},
        {11, 2, true, 0.9, "A Flying Crystal ARCHANGEL is here!", 12, false},
        {11, 1, false, 0.1, "The Flying Crystal Archangel Lies Pathetic and Soulless !!!", 13, false},
    };
    for (const Case& c : cases) {
        RegennerWorld w(c.floor, -3, 2);
        Game& g = w.g;
        if (!c.alive) g.VipFloor(w.v) = 0;
        g.timers.disable("REGFIRE_T");
        g.rnd.Queue(c.fireDraw);
        // The salvo of tribe 0 (one missile in the Sulphur Pits, seven on the
        // platforms): 10 damage each, direct hits.
        const int missiles = c.floor == 2 ? 1 : 7;
        for (int k = 0; k < missiles; ++k) {
            g.rnd.Queue(Gives(10, c.floor == 2 ? 20 : 38));
            g.rnd.Queue(0.0);
            g.rnd.Queue(0.9);
        }
        g.RunEvent([&] {
            if (c.floor == 2)
                SulphurRegenner(g, c.occasion);
            else
                CrystalRegenner(g, c.occasion);
        });
        const auto t = w.Timeline();
        const std::string what = std::to_string(c.floor) + "/" + std::to_string(c.occasion);
        ASSERT_GE(t.size(), 4u) << what;
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4),
                  (std::vector<std::string>{Msg(""), Msg(c.line), Sound(28), Msg("")}))
            << what;
        EXPECT_EQ(g.form.messages[1].colour, ColourOf(c.colour)) << what;
        EXPECT_EQ(w.SpotPainted(), "Vip616 3") << "painted dead or alive " << what;
        EXPECT_EQ(w.SalvoLines(), c.fires ? missiles : 0) << what;
        EXPECT_EQ(g.Stamina(11), c.fires ? 500 - 10 * missiles : 500) << what;
        // The regular salvo waits a full interval again after the chance of an
        // immediate one was taken (a dead machine fires nothing).
        EXPECT_EQ(g.timers.enabled("REGFIRE_T"), c.occasion == 1 && c.fireDraw < 1 / 3.0) << what;
    }
}

TEST(RegennerShown, ElsewhereOnlyTheSpotIsCleared) {
    RegennerWorld w(2, -3, 2);
    w.g.VipCol(w.v) = 3;
    w.g.RunEvent([&] { SulphurRegenner(w.g, 1); });
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_EQ(w.SpotPainted(), "Zorv600 1");
}

// One missile of the Sulphur regenner of tribe 0 (a salvo of one, damage over 20).
TEST(Salvo, OneMissileNearbyOrDirect) {
    struct Case {
        int damage;      // the draw over 20
        int armour;      // Armour(11)
        int armourRoll;  // the draw over armour / 2 + 1
        int defence;     // Defence(11)
        int r;           // the draw over 120
        int chips303;
        const char* line;
        int colour;  // 0: a plain line
        int lost;
    };
    const Case cases[] = {
        {15, 0, 0, 50, 10, 0, "The Regeneration Machines Salvo Explodes nearby! MODERATE Damage!", 6, 7},
        {1, 0, 0, 50, 10, 0, "The Regeneration Machines Salvo Explodes nearby!  NO Damage!", 0, 0},
        {0, 0, 0, 0, 10, 0, "The Regeneration Machines Salvo causes NO Damage!", 0, 0},
        {19, 0, 0, 0, 10, 0, "The Regeneration Machines Salvo is a Direct Hit! HUGE Damage!", 12, 19},
        {19, 0, 0, 0, 10, 5, "The Regeneration Machines Salvo is a Direct Hit! 19 Damage!", 12, 19},
        {19, 0, 0, 0, 10, 4, "The Regeneration Machines Salvo is a Direct Hit! HUGE Damage!", 12, 19},
        // Armour 3 draws over 2.5: at most 2.
        {12, 3, 2, 0, 10, 0, "The Regeneration Machines Salvo is a Direct Hit! MODERATE Damage!", 12, 10},
        {11, 0, 0, 0, 10, 0, "The Regeneration Machines Salvo is a Direct Hit! BIG Damage!", 12, 11},
        // Armour beats the missile down to -3, halved (down) to -2.
        {0, 6, 3, 50, 0, 0, "The Regeneration Machines Salvo Explodes nearby!  NO Damage!", 0, 0},
        // A defence of 120 turns every missile aside.
        {19, 0, 0, 120, 119, 0, "The Regeneration Machines Salvo Explodes nearby! MODERATE Damage!", 6, 9},
    };
    for (const Case& c : cases) {
        RegennerWorld w(2, -3, 2);
        Game& g = w.g;
        g.Armour(11) = c.armour;
        g.Defence(11) = c.defence;
        g.ChipLevels(chip::Xtcy303) = static_cast<i16>(c.chips303);
        g.rnd.Queue(Gives(c.damage, 20));
        g.rnd.Queue((c.armourRoll + 0.1) / (c.armour / 2.0 + 1));
        g.rnd.Queue(Gives(c.r, 120));
        w.Tick("REGFIRE_T");
        ASSERT_EQ(g.form.messages.size(), 3u) << c.line;
        EXPECT_EQ(g.form.messages[1].text, std::string(" ~  ") + c.line);
        if (c.colour) {
            EXPECT_EQ(g.form.messages[1].colour, ColourOf(c.colour)) << c.line;
        }
        EXPECT_EQ(g.Stamina(11), 500 - c.lost) << c.line;
        const auto t = w.Timeline();
        EXPECT_EQ(std::count(t.begin(), t.end(), Sound(25)), c.lost > 0 ? 1 : 0) << c.line;
    }
}

TEST(Salvo, MissilesAndDamageByWorldAndTribe) {
    struct Case {
        int floor, row, col;  // a square of the tribe's road
        int missiles;
        int most;  // the largest draw of a missile's damage
    };
    const Case cases[] = {
        {2, -3, 2, 1, 19},    // tribe 0
        {2, 7, -3, 6, 29},    // tribe 5
        {11, 2, -3, 1, 59},   // tribe 6 on the platforms
        {11, -3, -3, 8, 38},  // tribe 7 on the platforms
        {11, -3, 2, 7, 37},   // tribe 0 on the platforms
    };
    for (const Case& c : cases) {
        RegennerWorld w(c.floor, c.row, c.col);
        Game& g = w.g;
        for (int k = 0; k < c.missiles; ++k) {
            g.rnd.Queue(0.9999);
            g.rnd.Queue(0.0);
            g.rnd.Queue(0.9);
        }
        w.Tick("REGFIRE_T");
        EXPECT_EQ(w.SalvoLines(), c.missiles) << c.floor << " " << c.row << " " << c.col;
        EXPECT_EQ(g.Stamina(11), 500 - c.missiles * c.most) << c.floor << " " << c.row << " " << c.col;
    }
}

TEST(Salvo, NothingFromADeadRegennerOrAnotherSquareOrTheTower) {
    for (int k = 0; k < 3; ++k) {
        RegennerWorld w(2, -3, 2);
        Game& g = w.g;
        if (k == 0) g.VipFloor(w.v) = 0;
        if (k == 1) g.VipRow(w.v) = -4;
        if (k == 2) PlaceHero(g, 2, 2, 2), g.Flags(fl::InPits) = 0;
        w.Tick("REGFIRE_T");
        EXPECT_TRUE(w.Timeline().empty()) << k;
        EXPECT_EQ(g.Stamina(11), 500) << k;
    }
}

// Four missiles of tribe 3, ten damage each against 30 stamina: the third kills, the
// fourth never flies and no stamina report follows; the complete salvo ends with one.
TEST(Salvo, DeathOnTheThirdMissileEndsTheSalvo) {
    for (int stamina : {30, 41}) {
        RegennerWorld w(2, 6, 7);
        Game& g = w.g;
        w.Carry(item::LockOfLife);
        g.Stamina(11) = stamina;
        for (int k = 0; k < 4; ++k) {
            g.rnd.Queue(Gives(10, 26));
            g.rnd.Queue(0.0);
            g.rnd.Queue(0.9);
        }
        w.Tick("REGFIRE_T");
        const auto t = w.Timeline();
        int salvo = 0;
        bool died = false, report = false;
        for (const std::string& e : t) {
            if (e.find("Salvo") != std::string::npos) {
                EXPECT_FALSE(died) << "a missile after the death";
                ++salvo;
            }
            if (e == Msg(" You have been blown to HELL.")) died = true;
            if (e.find("Lock Of") != std::string::npos) report = true;
        }
        if (stamina == 30) {
            EXPECT_EQ(salvo, 3);
            EXPECT_TRUE(died);
            EXPECT_FALSE(report);
            EXPECT_FALSE(InPitWorld(g));
        } else {
            EXPECT_EQ(salvo, 4);
            EXPECT_FALSE(died);
            EXPECT_TRUE(report);
            EXPECT_EQ(g.Stamina(11), 1);
        }
    }
}

TEST(Walk, OneStepInsideTheRoadOrNone) {
    struct Case {
        int row, col;  // road 0: rows -5..-1, columns 0..5
        int draw;      // 0 south, 1 east, 2 north, 3 west
        int toRow, toCol;
    };
    const Case cases[] = {
        {-5, 0, 0, -4, 0}, {-5, 0, 1, -5, 1}, {-5, 0, 2, -5, 0}, {-5, 0, 3, -5, 0},
        {-1, 5, 0, -1, 5}, {-1, 5, 1, -1, 5}, {-1, 5, 2, -2, 5}, {-1, 5, 3, -1, 4},
    };
    for (const Case& c : cases) {
        RegennerWorld w(2, 7, 2);  // the hero in road 4
        Game& g = w.g;
        const int v = vip::Regenner(0);
        g.VipFloor(v) = 5;
        g.VipRow(v) = static_cast<i16>(c.row);
        g.VipCol(v) = static_cast<i16>(c.col);
        g.VipRow(w.v) = 9;              // the hero's own regenner elsewhere in his road
        g.rnd.Queue(Gives(c.draw, 4));  // tribe 0
        g.rnd.Queue(Gives(2, 4));       // tribe 4: north, from row 9 to 8
        w.Tick("REGMOVE_T");
        EXPECT_EQ(g.VipRow(v), c.toRow) << c.row << "," << c.col << " " << c.draw;
        EXPECT_EQ(g.VipCol(v), c.toCol) << c.row << "," << c.col << " " << c.draw;
        EXPECT_EQ(g.VipRow(w.v), 8);
        // The hero's own regenner walked elsewhere: its spot on his square is cleared.
        EXPECT_TRUE(w.Timeline().empty());
        EXPECT_EQ(w.SpotPainted(), "Zorv600 1");
    }
}

TEST(Walk, ArrivingOnTheHeroAnnouncesWithoutFiring) {
    RegennerWorld w(11, 2, -3);  // road 6
    Game& g = w.g;
    g.VipCol(w.v) = -4;
    g.rnd.Queue(Gives(1, 4));  // east, onto the hero
    g.rnd.Queue(0.1);          // the immediate salvo's chance: not for an arrival
    w.Tick("REGMOVE_T");
    EXPECT_EQ(w.Timeline(),
              (std::vector<std::string>{Msg(""),
                                        Msg("A Flying Crystal ARCHANGEL! In Swoops a silent avenger of the Dark Lord!"),
                                        Sound(28), Msg("")}));
    EXPECT_EQ(w.SpotPainted(), "Vip616 9");
    EXPECT_EQ(g.Stamina(11), 500);
}

// On the tower's floor 2 the machines walk on, but nothing is shown over the floor map.
TEST(Walk, OnTheTowerFloorTheyWalkUnseen) {
    RegennerWorld w(2, -3, 2);
    Game& g = w.g;
    PlaceHero(g, 2, 0, 2);
    g.Flags(fl::InPits) = 0;
    g.VipCol(w.v) = 3;
    g.rnd.Queue(Gives(3, 4));  // west, onto the last pit square he stood on
    w.Tick("REGMOVE_T");
    EXPECT_EQ(g.VipCol(w.v), 2);
    EXPECT_TRUE(w.Timeline().empty());
    EXPECT_TRUE(w.level().cells().empty());
}

}  // namespace
}  // namespace zorv::test

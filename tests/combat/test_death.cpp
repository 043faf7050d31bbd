// The hero's death: the timers it stops, the Death Roll and its two answers, the world
// made anew; and that neither a death nor a timer's tick ever runs inside an unfinished
// exchange.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat_world.h"
#include "saves/saves.h"
#include "support/temp_folder.h"

namespace zorv::test {
namespace {

const char* const Banner = "$$!$@$%*&$_$@)$$($$_$$(*&_$$%$*_!&$&$(*$$@_&)$$!_$*&$%_@$$$*%_$@)$$&_$";

TEST(Death, StopsThePlacesTimersAndAutomaticCombatButNotTheCooldown) {
    CombatWorld w;
    const char* stopped[] = {"TRAP_T",   "CROW_T",     "REGFIRE_T",  "REGMOVE_T",  "ZOOM_T",
                             "SLASH_T",  "AUTOKILL_T", "ENTREGEN_T", "ENTMOVE_T",  "XTCY110_T",
                             "OXYGEN_T", "ROUND_T",    "BAZOOKA_T",  "RADIATION_T"};
    for (const char* t : stopped) w.g.timers.enable(t, 1000);
    w.g.timers.enable("STRIKE_T", 600);
    w.Run([&] { YouAreDead(w.g); });
    for (const char* t : stopped) EXPECT_FALSE(w.g.timers.enabled(t)) << t;
    EXPECT_TRUE(w.g.timers.enabled("STRIKE_T"));
    EXPECT_TRUE(w.g.timers.enabled("AMBIENCE_T")) << "the new world's ambience";
}

TEST(Death, RestartLeavesAFreshWorldWithItsLabels) {
    CombatWorld w;
    w.Place(30, 1, 4);
    w.g.Flags(fl::MoveCount) = 77;
    w.g.KillsByType(3) = 9;
    w.g.form["Label1"].caption = "old exits";
    w.Run([&] { YouAreDead(w.g); });
    const auto t = w.Timeline();
    const std::vector<std::string> expected = {Sound(2),
                                               "dialog Death Roll| Please don't go! Try again!! Yay!!! @30,1,4",
                                               Msg(""),
                                               Msg(""),
                                               Msg(Banner),
                                               Msg(Banner),
                                               Msg(Banner),
                                               Msg(""),
                                               Msg(">>>>>>>> You have been recreated by the gods ..."),
                                               Msg("")};
    ASSERT_GE(t.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(t.end() - static_cast<long>(expected.size()) + 2, t.end()),
              std::vector<std::string>(expected.begin() + 2, expected.end()));
    EXPECT_EQ(t[0], expected[0]);
    EXPECT_EQ(t[1], expected[1]);
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_TRUE(w.ui.windows[0].lines.empty());
    EXPECT_EQ(w.ui.windows[0].buttons, (std::vector<std::string>{"Restart", "Load Game"}));
    EXPECT_EQ(w.g.Flags(fl::MoveCount), 0);
    EXPECT_EQ(w.g.KillsByType(3), 0);
    EXPECT_EQ(w.g.HeroAlive, 0);
    EXPECT_EQ(w.g.form["Label1"].caption, " Exits: This display requires 201xtcy chips from Bocko ...");
    EXPECT_EQ(w.g.form["Label2"].caption, " Vips: This display requires 202xtcy chips from Bocko ...");
    EXPECT_EQ(w.g.form["Label8"].caption, " 0 ");
    EXPECT_EQ(w.g.Cancel, 0);
}

TEST(Death, LoadGameOpensTheSavedGamesOverAFreshWorld) {
    CombatWorld w;
    w.Place(30, 1, 4);
    w.g.Flags(fl::MoveCount) = 77;
    w.g.form["Label1"].caption = "old exits";
    w.ui.dialogAnswers.push_back(DialogAnswer{DialogAnswer::Cancel, ""});
    w.Run([&] { YouAreDead(w.g); });
    ASSERT_EQ(w.ui.windows.size(), 2u);
    EXPECT_EQ(w.ui.windows[1].caption, "Dream information.");
    EXPECT_EQ(w.g.Flags(fl::MoveCount), 0) << "the world is made anew before the list";
    EXPECT_EQ(w.g.timers.modalDepth(), 0);
    EXPECT_TRUE(w.g.shownDialogs().empty());
}

// The floor number, the area and the two displays' captions belong to the world made
// anew whichever way the Death Roll is answered: a save list left with Cancel loads
// nothing, and the labels must not go on naming the floor the hero died on.
TEST(Death, EitherAnswerLeavesTheNewWorldsLabels) {
    struct Case {
        const char* name;
        std::vector<DialogAnswer::Kind> answers;
        std::size_t windows;
    } cases[] = {
        {"Restart", {DialogAnswer::Ok}, 1},
        {"Load Game, then Cancel", {DialogAnswer::Cancel, DialogAnswer::Cancel}, 2},
        {"Load Game, then the close box", {DialogAnswer::Cancel, DialogAnswer::Close}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CombatWorld w;
        w.Place(35, 1, 4);  // the House of Mirrors
        w.g.form["Label1"].caption = "old exits";
        w.g.form["Label2"].caption = "old vips";
        w.g.form["Label8"].caption = " 33 ";
        w.g.form["Label16"].caption = " House of Mirrors ";
        for (auto kind : c.answers) w.ui.dialogAnswers.push_back(DialogAnswer{kind, ""});
        w.Run([&] { YouAreDead(w.g); });
        ASSERT_EQ(w.ui.windows.size(), c.windows);
        EXPECT_EQ(w.g.CurrentFloor, 2);
        EXPECT_EQ(w.g.form["Label1"].caption, " Exits: This display requires 201xtcy chips from Bocko ...");
        EXPECT_EQ(w.g.form["Label2"].caption, " Vips: This display requires 202xtcy chips from Bocko ...");
        EXPECT_EQ(w.g.form["Label8"].caption, " 0 ");
        EXPECT_EQ(w.g.form["Label16"].caption, " Zorvanne Tower ");
        EXPECT_TRUE(w.g.form["Label16"].visible);
    }
}

// A load chosen at the Death Roll writes its floor and area over the new world's.
TEST(Death, AGameLoadedFromTheDeathRollShowsItsOwnLabels) {
    TempFolder folder("zorv-death-load");
    WriteSoundFiles(folder);
    QuietWorld w(folder);
    w.g.ZorvName = "Ann";
    w.Place(20, 1, 1);
    ASSERT_TRUE(SaveGame(w.g, 1));
    w.Place(35, 1, 4);
    w.g.form["Label1"].caption = "old exits";
    w.g.form["Label2"].caption = "old vips";
    w.g.form["Label8"].caption = " 33 ";
    w.g.form["Label16"].caption = " House of Mirrors ";
    w.Clear();
    for (auto a : {DialogAnswer{DialogAnswer::Cancel, ""}, DialogAnswer{DialogAnswer::DoubleClick, "Quick"},
                   DialogAnswer{DialogAnswer::Ok, ""}})
        w.ui.dialogAnswers.push_back(a);
    w.g.RunEvent([&] { YouAreDead(w.g); });
    ASSERT_EQ(w.ui.windows.size(), 3u);
    EXPECT_EQ(w.ui.windows[2].caption, "Quick LOAD Alert!");
    EXPECT_EQ(w.g.CurrentFloor, 20);
    // The load's zoning writes the exits line; nothing of the loaded game writes the
    // VIPs line before a move, and the dead world's line must not stand there.
    EXPECT_EQ(w.g.form["Label1"].caption, "Exits: You are out of range for your detection level.");
    EXPECT_EQ(w.g.form["Label2"].caption, " Vips: This display requires 202xtcy chips from Bocko ...");
    EXPECT_EQ(w.g.form["Label8"].caption, " 18 ");
    EXPECT_EQ(w.g.form["Label16"].caption, " Abbey of Saints ");
}

TEST(Death, NothingOfTheExchangeRunsOnTheNewWorld) {
    CombatWorld w;
    w.Bring(0, 1, 20);
    w.Bring(1, 1, 20);
    w.g.Stamina(11) = 1;
    w.g.timers.enable("AUTOKILL_T", 1000);
    w.Draws({0.99, 0.99, Roll(1, 2), 0.0});
    w.Run([&] { AttackEntity(w.g, 2); });
    const auto t = w.Timeline();
    const auto banner = std::find(t.begin(), t.end(), Msg(">>>>>>>> You have been recreated by the gods ..."));
    ASSERT_NE(banner, t.end());
    EXPECT_EQ(t.end() - banner, 2) << "nothing after the banner's last line";
    EXPECT_EQ(w.g.CurrentFloor, 2);
    EXPECT_EQ(w.g.HeroRow, 3);
    EXPECT_EQ(w.g.HeroCol, 0);
    EXPECT_FALSE(w.g.timers.enabled("AUTOKILL_T"));
    EXPECT_EQ(w.g.timers.modalDepth(), 0);
    EXPECT_TRUE(w.g.shownDialogs().empty());
}

// A window layer on which a crow's tick arrives while each list dialog and each waiting
// sound is open, as a real timer would while the game waits.
class TickingUi : public TimelineUi {
public:
    void runListDialog(ListDialogModel& d) override {
        if (game) game->TimerTick("CROW_T");
        TimelineUi::runListDialog(d);
    }
    void playWave(const std::string& path, bool wait) override {
        if (game && wait) game->TimerTick("CROW_T");
        TimelineUi::playWave(path, wait);
    }
};

struct TickingWorld : QuietWorldOn<TickingUi> {
    int crowTicks = 0;
    TickingWorld() {
        Place(kFloor, kRow, kCol);
        g.timers.add("CROW_T", false, [this] {
            ui.Flush();
            ui.timeline.push_back("crow");
            ++crowTicks;
        });
        g.timers.enable("CROW_T", 500);
        g.Stamina(11) = 100;
        g.Defence(11) = 0;
        Clear();
    }
};

TEST(Death, TimersThatFightWaitForTheExchangeToEnd) {
    TickingWorld w;
    w.g.EntityFloor(0, 1) = kFloor;
    w.g.EntityRow(0, 1) = kRow;
    w.g.EntityCol(0, 1) = kCol;
    w.g.EntityLife(0, 1) = 50;
    w.g.Flags(fl::BestShotRecord) = 0;
    // The entity strikes (waited sounds), the hero's right hand sets a record (a dialog).
    for (double f : {0.99, 0.99, Roll(2, 3), 0.0, 0.99, 0.99, Roll(2, 3), 0.0, 0.99}) w.g.rnd.Queue(f);
    w.g.RunEvent([&] { AttackEntity(w.g, 3); });
    const auto t = w.Timeline();
    ASSERT_EQ(std::count(t.begin(), t.end(), "crow"), 1) << "one held tick per timer";
    EXPECT_EQ(t.back(), "crow") << "delivered once the exchange is over";
    EXPECT_TRUE(std::count(t.begin(), t.end(),
                           "dialog Best Shots Update| Check your Best Shots under the Advanced "
                           "pull-down menu ... @5,2,2"));
}

TEST(Death, AHeldTickDiesWithTheHero) {
    TickingWorld w;
    w.g.EntityFloor(0, 1) = kFloor;
    w.g.EntityRow(0, 1) = kRow;
    w.g.EntityCol(0, 1) = kCol;
    w.g.EntityLife(0, 1) = 50;
    w.g.Stamina(11) = 1;
    for (double f : {0.99, 0.99, Roll(1, 2), 0.0}) w.g.rnd.Queue(f);
    w.g.RunEvent([&] { AttackEntity(w.g, 3); });
    EXPECT_EQ(w.crowTicks, 0);
    EXPECT_FALSE(w.g.timers.enabled("CROW_T"));
}

}  // namespace
}  // namespace zorv::test

// The virus and the infection: what each move costs, the infection first, the research
// topics that cure each, and the death they can bring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/room_world.h"

namespace zorv::test {
namespace {

// The two lines CheckVirus writes before its grunt, one per illness; timeline entries carry their
// kind ("msg", "sound", "dialog") as a prefix.
const std::string Heart = "msg  ~  You spit blood and stagger as the Infection eats at your Heart ...";
const std::string Soul = "msg  ~  You spit blood and stagger as the Virus eats at your Soul ...";

// Research topic t done.
constexpr int Topic(int t) { return fl::ResearchTopicDone + t - 1; }

// Each case sets the illness flags (-1 on, 0 off), marks topics done and runs one check: with both
// illnesses and no cure only the infection's 5 is taken (50 to 45) and the virus waits; with topic
// 7 done the infection is cleared and that move costs nothing.
TEST(CheckVirus, OneIllnessAMoveTheInfectionFirstUntilItsCure) {
    struct Case {
        const char* name;
        bool infection, virus;
        std::vector<int> topicsDone;
        int stamina;
        // after one check
        int staminaAfter;
        bool infectionAfter, virusAfter;
        std::vector<std::string> timeline;
    };
    const std::vector<Case> cases = {
        {"healthy", false, false, {}, 50, 50, false, false, {}},
        {"both: the infection costs 5", true, true, {}, 50, 45, true, true, {Heart, "sound grunt.wav"}},
        {"the virus costs 1", false, true, {}, 50, 49, false, true, {Soul, "sound grunt.wav"}},
        {"Crystal Healing cures the infection at no cost, the virus waits", true, true, {7}, 50, 50, false, true, {}},
        {"Bacteria Protection is no cure", true, false, {6}, 50, 45, true, false, {Heart, "sound grunt.wav"}},
        {"the Virus Protection Program cures the virus", false, true, {1}, 50, 50, false, false, {}},
        {"the virus cure leaves the infection", true, true, {1}, 50, 45, true, true, {Heart, "sound grunt.wav"}},
        {"infection at 6 leaves 1", true, false, {}, 6, 1, true, false, {Heart, "sound grunt.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoomWorld w;
        w.g.Flags(fl::HasInfection) = c.infection ? -1 : 0;
        w.g.Flags(fl::HasVirus) = c.virus ? -1 : 0;
        // Topic(t) is the flag fl::ResearchTopicDone + t - 1, so topic 7 is offset 6 from it.
        for (int t : c.topicsDone) w.g.Flags(Topic(t)) = 999;
        w.g.Stamina(11) = c.stamina;
        w.Run(CheckVirus);
        EXPECT_EQ(w.Timeline(), c.timeline);
        // One sound exactly when a line was written, none for a silent move.
        EXPECT_EQ(w.Sounds(),
                  c.timeline.empty() ? std::vector<std::string>{} : std::vector<std::string>{Sound(1, true)});
        EXPECT_EQ(w.g.Stamina(11), c.staminaAfter);
        EXPECT_EQ(w.g.Flags(fl::HasInfection), c.infectionAfter ? -1 : 0);
        EXPECT_EQ(w.g.Flags(fl::HasVirus), c.virusAfter ? -1 : 0);
        // Every message written, of either illness, must be in colour 12.
        for (const auto& m : w.g.form.messages) EXPECT_EQ(m.colour, ColourOf(12));
    }
}

// Two moves with both illnesses and the infection's cure: the first cures, the second
// is the virus's.
TEST(CheckVirus, TheVirusComesOnlyOnceTheInfectionIsGone) {
    RoomWorld w;
    w.g.Flags(fl::HasInfection) = -1;
    w.g.Flags(fl::HasVirus) = -1;
    w.g.Flags(Topic(7)) = 999;
    w.g.Stamina(11) = 50;
    w.Run(CheckVirus);
    // The first run only cures the infection and writes nothing, so the timeline holds just the
    // second run's virus line and stamina drops by 1, 50 to 49.
    w.Run(CheckVirus);
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{Soul, "sound grunt.wav"}));
    EXPECT_EQ(w.g.Stamina(11), 49);
}

TEST(CheckVirus, ATollThatLeavesNoStaminaKillsWithoutALineOfItsOwn) {
    // Stamina equals the toll (infection 5, virus 1), so the toll leaves exactly 0.
    for (auto [infection, stamina] : {std::pair{true, 5}, std::pair{false, 1}}) {
        SCOPED_TRACE(infection);
        RoomWorld w;
        w.g.Flags(infection ? fl::HasInfection : fl::HasVirus) = -1;
        w.g.Stamina(11) = stamina;
        bool movedOn = false;
        // movedOn is set only if CheckVirus returns; death must not hand control back.
        w.Run([&](Game& g) {
            CheckVirus(g);
            movedOn = true;
        });
        const auto t = w.Timeline();
        // Asserted first so the three-entry slice below never reads past the end.
        ASSERT_GE(t.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3),
                  (std::vector<std::string>{infection ? Heart : Soul, "sound grunt.wav", "sound " + SoundFileName(2)}));
        EXPECT_EQ(w.Dialogs().at(0), "Death Roll| Please don't go! Try again!! Yay!!!");
        EXPECT_FALSE(movedOn);
        // After death both flags are 0, even the one never set.
        EXPECT_EQ(w.g.Flags(fl::HasInfection), 0);
        EXPECT_EQ(w.g.Flags(fl::HasVirus), 0);
    }
}

// Each move runs the check first among the room checks; zoning does not.
TEST(CheckVirus, EveryMoveButNotZoning) {
    RoomWorld w;
    w.Place(5, 2, 2);
    w.g.Flags(fl::HasVirus) = -1;
    w.g.Stamina(11) = 50;
    // Zoning leaves stamina at 50; a move through AfterHeroMoves takes the virus's 1.
    w.Run([](Game& g) { Zone(g, 0); });
    EXPECT_EQ(w.g.Stamina(11), 50);
    w.Run(AfterHeroMoves);
    EXPECT_EQ(w.g.Stamina(11), 49);
}

}  // namespace
}  // namespace zorv::test

// Sound effects by number and the ambience timer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/core.h"
#include "core/flags.h"
#include "core/game.h"
#include "core/headless/scripted_ui.h"

namespace zorv {
namespace {

namespace fs = std::filesystem;

// clang-format off
const std::vector<std::string> kExpectedNames = {
    "tada.wav", "grunt.wav", "screamm1.wav", "kungfu-1.wav", "zap3.wav", "monster4.wav",
    "scarybel.wav", "hehehe.wav", "watchout.wav", "oi.wav", "gravel2.wav", "wooaau.wav",
    "whizz5.wav", "youbest.wav", "trapdoor.wav", "squeak2.wav", "science exit windows.wav",
    "female1a.wav", "eeriebel.wav", "easypeas.wav", "excellnt.wav", "allboard.wav",
    "allright.wav", "qualewarriorvictory.wav", "city view.wav", "boom1.wav", "bonus.wav",
    "bathos.wav", "chipmunk.wav", "ambistep.wav", "bazuuka.wav", "come&get.wav", "hawk.wav",
    "wolf1.wav", "horn.wav", "slurp5.wav", "ayeforreal.wav", "wikid.wav", "yesyess.wav",
    "buzzer.wav", "byheck.wav", "urghooh.wav", "humanoid.wav", "wellwell.wav", "whuah.wav",
    "seal02.wav", "mosquito.wav", "dearyme.wav", "doh.wav", "gay.wav", "dripper1.wav",
    "lips.wav", "dog06.wav", "aliensex.wav", "windows 98 program error.wav"};
// clang-format on

// Records the whole path handed to the player, and what the game's timers did while
// a sound was playing.
class SoundUi : public ScriptedUi {
public:
    // Logs the full path and the timer bank's modal depth at the moment of playing (-1 before a
    // game is attached). When asked, it fires TEST_T mid-sound to see whether the tick would run.
    // It then defers to ScriptedUi, which records the file name and wait flag in sounds.
    void playWave(const std::string& path, bool wait) override {
        paths.push_back(path);
        modalDepths.push_back(game ? game->timers.modalDepth() : -1);
        if (game && fireDuringSound) tickRanDuringSound.push_back(game->timers.fire("TEST_T"));
        ScriptedUi::playWave(path, wait);
    }
    // Set after the game is built, because the game is constructed with a reference to this UI.
    Game* game = nullptr;
    bool fireDuringSound = false;
    std::vector<std::string> paths;
    std::vector<int> modalDepths;
    std::vector<bool> tickRanDuringSound;
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a static counter give each test its own folder, so tests in one run
        // or in parallel runs don't share files.
        static std::atomic<int> counter{0};
        folder = fs::temp_directory_path() /
                 ("zorv-sound-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder);
        // Each sound gets a small placeholder file so that PlaySound finds it. Tests remove files
        // to reach the missing-file path.
        for (const auto& name : kExpectedNames) std::ofstream(folder / name) << "RIFF";
        game = std::make_unique<Game>(ui, folder);
        ui.game = game.get();
    }
    void TearDown() override {
        // The game goes before its folder. The error_code overload keeps a failed removal from
        // throwing out of TearDown.
        game.reset();
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    Game& g() { return *game; }

    fs::path folder;
    // ui is declared before game, so it is destroyed after the game that holds a reference to it.
    SoundUi ui;
    std::unique_ptr<Game> game;
};

// Sound numbers run 0..54, and anything outside throws out_of_range.
TEST(SoundFileNameTest, HoldsTheFiftyFiveNamesExactly) {
    ASSERT_EQ(kExpectedNames.size(), 55u);
    for (int n = 0; n < 55; ++n) EXPECT_EQ(SoundFileName(n), kExpectedNames[n]) << "sound " << n;
    EXPECT_THROW(SoundFileName(-1), std::out_of_range);
    EXPECT_THROW(SoundFileName(55), std::out_of_range);
}

// Names with blanks or '&' must reach the player as one path under the game folder. With wait
// switch 0, none of the 55 sounds waits.
TEST_F(SoundTest, EveryNumberPlaysItsFileFromTheGameFolderWithThePathWhole) {
    for (int n = 0; n < 55; ++n) PlaySound(g(), 0, n);
    ASSERT_EQ(ui.paths.size(), 55u);
    for (int n = 0; n < 55; ++n) {
        EXPECT_EQ(fs::path(ui.paths[n]), folder / kExpectedNames[n]) << "sound " << n;
        EXPECT_EQ(ui.sounds[n].file, kExpectedNames[n]);
        EXPECT_FALSE(ui.sounds[n].wait);
    }
}

TEST_F(SoundTest, OnlyAWaitSwitchOfOneWaits) {
    struct Case {
        int X;
        bool waits;
    };
    // Of the switch values tried, only 1 makes PlaySound wait. Sound 34 is horn.wav.
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {99, false}};
    for (const Case& c : cases) {
        ui.sounds.clear();
        PlaySound(g(), c.X, 34);
        ASSERT_EQ(ui.sounds.size(), 1u) << "X=" << c.X;
        EXPECT_EQ(ui.sounds[0].file, "horn.wav");
        EXPECT_EQ(ui.sounds[0].wait, c.waits) << "X=" << c.X;
    }
}

TEST_F(SoundTest, AWaitingSoundHoldsTheGameTimersUntilItEnds) {
    int ticks = 0;
    g().timers.add("TEST_T", false, [&] { ++ticks; });
    g().timers.enable("TEST_T", 1000);
    ui.fireDuringSound = true;

    // A waiting sound runs as a modal wait of depth 1, so a game timer fired during it is held. It
    // runs once the sound has ended and RunEvent returns, and the depth is back at 0.
    g().RunEvent([&] { PlaySound(g(), 1, 2); });
    ASSERT_EQ(ui.tickRanDuringSound.size(), 1u);
    EXPECT_FALSE(ui.tickRanDuringSound[0]);  // held while the scream plays
    EXPECT_EQ(ui.modalDepths[0], 1);
    EXPECT_EQ(ticks, 1);  // delivered once the sound has ended
    EXPECT_EQ(g().timers.modalDepth(), 0);

    // A sound that does not wait lets the tick run at once.
    g().RunEvent([&] { PlaySound(g(), 0, 2); });
    // The second entry of each log belongs to the second play.
    EXPECT_TRUE(ui.tickRanDuringSound[1]);
    EXPECT_EQ(ui.modalDepths[1], 0);
    EXPECT_EQ(ticks, 2);
}

TEST_F(SoundTest, NumbersOutsideTheTablePlayNothing) {
    // Sound 8 is played first so that an out-of-range number cannot pass as a replay of the last
    // good sound. The log is then cleared.
    PlaySound(g(), 0, 8);  // a sound played before must not be played again
    ui.sounds.clear();
    // -32768 is the smallest 16-bit value. Each number is tried with and without waiting, and
    // neither plays anything nor enters a modal wait.
    for (int n : {-1, 55, 56, 1000, -32768}) {
        PlaySound(g(), 0, n);
        PlaySound(g(), 1, n);
    }
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_EQ(g().timers.modalDepth(), 0);
}

TEST_F(SoundTest, AMissingFilePlaysNothingAndNeverWaits) {
    fs::remove(folder / "horn.wav");
    fs::remove(folder / "come&get.wav");
    fs::remove(folder / "tada.wav");
    // A directory under the sound's name counts as missing too.
    fs::create_directory(folder / "tada.wav");  // not a file either
    ui.fireDuringSound = true;
    int ticks = 0;
    g().timers.add("TEST_T", false, [&] { ++ticks; });
    g().timers.enable("TEST_T", 1000);

    for (int n : {34, 31, 0}) {
        // No wait is entered for a sound that cannot play, so the modal depth stays 0.
        PlaySound(g(), 1, n);
        PlaySound(g(), 0, n);
    }
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_EQ(g().timers.modalDepth(), 0);

    // Missing files silence only their own numbers.
    PlaySound(g(), 1, 1);  // the others still play
    ASSERT_EQ(ui.sounds.size(), 1u);
    EXPECT_EQ(ui.sounds[0].file, "grunt.wav");
}

TEST_F(SoundTest, AnEmptyGameFolderPlaysNothing) {
    for (const auto& name : kExpectedNames) fs::remove(folder / name);
    for (int n = 0; n < 55; ++n) PlaySound(g(), 1, n);
    EXPECT_TRUE(ui.sounds.empty());
}

TEST_F(SoundTest, AmbienceOddsUnderForcedDraws) {
    struct Case {
        int inPits;
        std::vector<double> draws;
        std::string file;
    };
    // In the tower one draw below 0.2 plays the drip. Otherwise a second draw below 0.1 gives the
    // mosquito, and anything else gives the footsteps. In a pit world a single draw below 0.5
    // gives the hawk, else the wolf.
    const Case cases[] = {
        // In the tower: 1 in 5 drips ...
        {0, {0.0}, "dripper1.wav"},
        {0, {0.1999}, "dripper1.wav"},
        // ... then 1 in 10 of the rest a mosquito ...
        {0, {0.2, 0.0}, "mosquito.wav"},
        {0, {0.9999, 0.0999}, "mosquito.wav"},
        // ... else footsteps.
        {0, {0.2, 0.1}, "ambistep.wav"},
        {0, {0.9999, 0.9999}, "ambistep.wav"},
        // Anything but -1 counts as the tower.
        {1, {0.0}, "dripper1.wav"},
        {1, {0.5, 0.5}, "ambistep.wav"},
        // In a pit world: a hawk or a wolf, even odds.
        {-1, {0.0}, "hawk.wav"},
        {-1, {0.4999}, "hawk.wav"},
        {-1, {0.5}, "wolf1.wav"},
        {-1, {0.9999}, "wolf1.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " in pits " + std::to_string(c.inPits));
        ui.sounds.clear();
        g().Flags(fl::InPits) = static_cast<i16>(c.inPits);
        // Clearing first keeps a draw left over from one case out of the next.
        g().rnd.ClearQueue();
        for (double d : c.draws) g().rnd.Queue(d);
        g().rnd.Queue(0.123);  // must be left for the next user of the generator
        AMBIENCE_T_Timer(g());
        ASSERT_EQ(ui.sounds.size(), 1u);
        EXPECT_EQ(ui.sounds[0].file, c.file);
        EXPECT_FALSE(ui.sounds[0].wait);
        // One value left in the queue shows the timer took exactly the listed draws.
        EXPECT_EQ(g().rnd.Queued(), 1u);
    }
}

TEST_F(SoundTest, AmbienceWithoutItsFilesIsSilentButStillDraws) {
    for (const auto& name : kExpectedNames) fs::remove(folder / name);
    // 0.5 is past the drip odds, so both draws are used although nothing can play. This keeps the
    // random sequence the same whether or not the files exist.
    g().rnd.Queue(0.5);
    g().rnd.Queue(0.5);
    AMBIENCE_T_Timer(g());
    EXPECT_TRUE(ui.sounds.empty());
    EXPECT_EQ(g().rnd.Queued(), 0u);
}

}  // namespace
}  // namespace zorv

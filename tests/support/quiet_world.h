#pragma once
// A quiet world for tests: a new game on the scripted window layer with nobody and
// nothing in it (no trap, item, VIP, crow, tableau or entity), well into the first
// day, every first-time hint already given, shown in the floor-map view, with the hero
// placed where a test wants him. What a step or a look shows is then the code under
// test's own doing. Its window layer keeps one timeline of what the player saw and
// heard: message lines, dialogs (with the hero's room at the moment each was shown)
// and sounds.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "core/core.h"
#include "core/headless/scripted_ui.h"
#include "movement/movement.h"
#include "newgame/newgame.h"

namespace zorv::test {

class TimelineUi : public ScriptedUi {
public:
    Game* game = nullptr;
    std::vector<std::string> timeline;
    // How the last list dialog was styled when it was shown.
    bool lastStyled = false;
    Rgb lastListFore = 0, lastListBack = 0;

    void runListDialog(ListDialogModel& d) override {
        Flush();
        std::string where;
        if (game)
            where = " @" + std::to_string(game->CurrentFloor) + "," + std::to_string(game->HeroRow) + "," +
                    std::to_string(game->HeroCol);
        timeline.push_back("dialog " + d.caption + "|" + d.header + where);
        lastStyled = d.styled;
        lastListFore = d.listFore;
        lastListBack = d.listBack;
        ScriptedUi::runListDialog(d);
    }
    void playWave(const std::string& path, bool wait) override {
        Flush();
        timeline.push_back("sound " + std::filesystem::path(path).filename().string());
        ScriptedUi::playWave(path, wait);
    }
    // Brings the message lines printed since the last entry into the timeline.
    void Flush() {
        if (!game) return;
        for (; seen_ < game->form.messages.size(); ++seen_)
            timeline.push_back("msg " + game->form.messages[seen_].text);
    }
    void Reset() {
        timeline.clear();
        windows.clear();
        sounds.clear();
        seen_ = game ? game->form.messages.size() : 0;
    }

private:
    std::size_t seen_ = 0;
};

// Puts (empty) files under every sound name into a folder, so that sounds play there.
inline void WriteSoundFiles(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    for (int n = 0; n <= 54; ++n) std::ofstream(dir / SoundFileName(n)).put('\0');
}

// A game folder holding (empty) files under every sound name, shared by the tests that
// write no file of their own.
inline std::filesystem::path SoundFolder() {
    static const std::filesystem::path folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "zorv-walk-sounds";
        WriteSoundFiles(dir);
        return dir;
    }();
    return folder;
}

// Takes every trap, item, VIP, crow, tableau and entity out of the world.
inline void EmptyWorld(Game& g) {
    for (auto& f : g.TrapFloor) f = -1;
    for (auto& f : g.ItemLoc) f = 77;
    for (auto& f : g.VipFloor) f = 77;
    for (auto& f : g.CrowFloor) f = 99;
    for (auto& f : g.TableauFloor) f = -1;
    for (auto& f : g.EntityFloor) f = 99;
    for (auto& l : g.EntityLife) l = 10000;
}

// Puts the hero into a tower room (marked visited) with the marker on it, the zoom
// sprite at the window centre and the camera (and its target) at rest on the room.
inline void PlaceHero(Game& g, int floor, int row, int col) {
    g.CurrentFloor = static_cast<i16>(floor);
    g.HeroRow = static_cast<i16>(row);
    g.HeroCol = static_cast<i16>(col);
    g.HeroX = static_cast<i16>(100 * col + 40);
    g.HeroY = static_cast<i16>(100 * row + 40);
    if (g.Exits.inBounds(floor, row, col, 0)) g.Exits(floor, row, col, 0) = 1;
    g.Flags(fl::ZoomCameraX) = static_cast<i16>(160 * col);
    g.Flags(fl::ZoomCameraY) = static_cast<i16>(160 * row);
    g.ZoomTargetX = g.Flags(fl::ZoomCameraX);
    g.ZoomTargetY = g.Flags(fl::ZoomCameraY);
    g.ZoomHeroX = 284;
    g.ZoomHeroY = 234;
}

// The quiet world on a window layer of the test's choosing (a TimelineUi or one
// derived from it).
template <class U>
struct QuietWorldOn {
    U ui;
    std::unique_ptr<Game> game;
    Game& g;

    QuietWorldOn() : QuietWorldOn(SoundFolder()) {}
    // The same in a game folder of the test's own (with the sound files), for a test
    // whose game writes files there.
    explicit QuietWorldOn(const std::filesystem::path& folder) : game(std::make_unique<Game>(ui, folder)), g(*game) {
        ui.game = game.get();
        WireGame(g);
        InitialSetup(g);
        Quiet();
        g.ZoomView = 0;
        g.HeroAlive = -1;
        Clear();
    }

    // Nobody and nothing in the world, the day well under way, every hint given, the
    // mini map put away as the window's design has it. The quest waits for the Orb to
    // be taken, a stage that no entity pass ends, so an empty world passes no stage.
    void Quiet() {
        EmptyWorld(g);
        g.Flags(fl::QuestNumber) = 1;
        g.Flags(fl::MoveCount) = 100;
        g.Flags(fl::DayEndMove) = 130;
        for (int f : {fl::CharacterChosen, fl::HotkeysSeen, fl::QuickSaveMade, fl::AltSaveMade, fl::YsmeraltMet,
                      fl::VirtualDudeMet, fl::GnomeMet, fl::LeftFloor2, fl::ItemTaken, fl::FirstTableauRead})
            g.Flags(f) = 1;
        g.form["OverallMap"].visible = false;
    }
    // Forgets what was shown so far: messages, the map box, the timeline.
    void Clear() {
        g.form.messages.clear();
        ui.recording("Level").clear();
        ui.Reset();
    }

    RecordingCanvas& level() { return ui.recording("Level"); }

    // Puts the hero into a tower room (PlaceHero).
    void Place(int floor, int row, int col) { PlaceHero(g, floor, row, col); }
    // Sets the code of the way from the hero's room.
    void Code(int dir, int code) { g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, dir) = static_cast<i16>(code); }
    // One tried step, as an input handler makes it.
    void Step(int dir) {
        SetMove(g, dir);
        g.HeroAlive = -1;
        g.RunEvent([&] { CanHeroMove(g); });
        ui.Flush();
    }
    std::vector<std::string> Timeline() {
        ui.Flush();
        return ui.timeline;
    }
    std::string LastMessage() const { return g.form.messages.empty() ? "" : g.form.messages.back().text; }
    // The sheet cell painted last in the 20-pixel cell holding pixel (x, y).
    std::string PaintedAt(int x, int y) {
        const PaintedCell* c = level().cellAt(y / 20, x / 20);
        return c ? c->sheet + " " + std::to_string(c->cell) : "";
    }
};

using QuietWorld = QuietWorldOn<TimelineUi>;

}  // namespace zorv::test

// The Settings menu's commands about the program rather than the game world: the
// add-on, the tune, the hotkeys, the screen's resolution, the colour test and the
// path. The character list is in select_character_menu.cpp, the window-layout
// commands in layout_commands.cpp.
#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "core/core.h"
#include "core/version.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// A file beside the game: in the game folder fixed at program start (which GamePath
// names), as a whole path, so that nothing is ever looked up elsewhere.
std::filesystem::path GameFolderFile(const Game& g, const char* name) {
    std::error_code ec;
    const std::filesystem::path path = std::filesystem::absolute(g.gameFolder / name, ec);
    return ec ? g.gameFolder / name : path;
}

// A single-precision number as its shortest text, without a decimal point when whole.
std::string FloatText(float v) {
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// clang-format off
const char* const kHotkeys[] = {
    " A = Activate Item.",
    " B = Brainstormage.",
    " C = Activate Chip.",
    " D = Down Automap.",
    " E = Exchangeable Items.",
    " F = File Load.",
    " G = ",
    " H = Hotkeys.",
    " I = Items.",
    " J = Jewels.",
    " K = Kill.",
    " L = Launch.",
    " M = Moves.",
    " N = ",
    " O = Occultism.",
    " P = Put.",
    " Q = Quest.",
    " R = Read.",
    " S = Speak.",
    " T = Take.",
    " U = Up Automap.",
    " V = Victims.",
    " W = Wisdom.",
    " X = Xtcy Chip Help.",
    " Y = Your Xtcy Chips.",
    " Z = Zone.",
};
// clang-format on

}  // namespace

void mnuSetDung_Click(Game& g) {
    // The add-on is a program of its own: started by its path, never through a shell,
    // neither waited for nor kept. We ship none; without one the game says so and
    // goes on.
    const std::filesystem::path addon = GameFolderFile(g, "Vrask.EXE");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(addon, ec)) {
        SPrompt(g, "There is no add-on in the game folder (Vrask.EXE).");
        PlaySound(g, 0, 34);
    } else if (!g.ui.startProgram(addon.string())) {
        SPrompt(g, "The add-on Vrask.EXE will not start.");
        PlaySound(g, 0, 34);
    }
}

void mnuSetMp3_Click(Game& g) {
    // Closing first makes a second Play start the tune from its beginning.
    g.ui.mediaCommand("Close MM");
    const int r = g.ui.mediaCommand("Open " + GameFolderFile(g, "bet.mp3").string() + " Alias MM");
    if (r != 0) {
        g.TempText2 = Str(r);
        g.MsgBox(kAppTitle, g.TempText2 + " Error! Probably file not found.");
        return;
    }
    // It plays once in the background; the game goes on at once.
    g.ui.mediaCommand("Play MM");
}

void mnuSetStop_Click(Game& g) { g.ui.mediaCommand("Close MM"); }

void mnuSetKey_Click(Game& g) {
    // Once the player has seen the list, the hero's checks stop offering it.
    g.Flags(fl::HotkeysSeen) = 1;
    ListDialogModel& d = g.Dlg();
    d.caption = "Keyboard Hotkeys";
    d.header = " Keyboard shortcuts.";
    d.lines.assign(std::begin(kHotkeys), std::end(kHotkeys));
    d.top = 2100;
    d.height = 7800;
    d.listHeight = 6360;
    g.ShowDlg();
}

void mnuSetRes_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Graphic Resolution";
    const float twips = static_cast<float>(g.ui.twipsPerPixel() > 0 ? g.ui.twipsPerPixel() : 15);
    g.TempText3 = FloatText(static_cast<float>(g.ui.screenHeightTwips()) / twips);
    g.TempText4 = FloatText(static_cast<float>(g.ui.screenWidthTwips()) / twips);
    d.header = " Your current resolution is " + g.TempText4 + " x " + g.TempText3 + ".";
    d.lines = {"", " Zorvanne is designed to run at a resolution of 1280 x 1024.", "",
               "     Alternatively, try running 1152 x 864."};
    g.ShowDlg();
}

void mnuSetPath_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Path";
    d.header = " Ok.";
    // The current directory as it is now, not the game folder fixed at the start.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    d.lines.push_back(ec ? std::string() : here.string());
    g.ShowDlg();
}

void mnuSetDebug_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Colour Test";
    d.header = " Ok.";
    // The regenner of the pit road where the hero stands or last stood.
    const int v = g.Flags(fl::PitRoad) + 3;
    g.TempText1 = Str(g.VipFloor(v));
    g.TempText2 = Str(g.VipRow(v));
    g.TempText3 = Str(g.VipCol(v));
    d.lines = {"", "", g.TempText1, "", "", g.TempText2, "", g.TempText3, ""};
    g.ShowDlg();

    for (long long c = 0; c <= 16000000; c += 100000) {
        g.TempText2 = Str(c);
        CPrompt(g, c, g.TempText2 + " ----->  test colours ...................");
    }
    // Mended: the colour test no longer clears a cell of every room of the floor maps
    // the hero has drawn; a look at the message colours must not wipe what he has
    // found.
}

}  // namespace zorv

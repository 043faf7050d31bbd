// Keys, map-box clicks and the compass: each move input fills the move record and
// hands the step to the movement gate; the letters and the compass's command buttons
// reach the game's commands.
#include "movement/input.h"

#include <cctype>
#include <string>

#include "characters/characters.h"
#include "chips/chips.h"
#include "combat/combat.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "movement/zoning.h"
#include "saves/saves.h"
#include "shell/flags.h"
#include "shell/shell.h"
#include "world/zoom.h"

namespace zorv {

namespace {

constexpr int UpAutomapCard = 42;
constexpr int DownAutomapCard = 43;
constexpr int Carried = 99;

bool InPitWorld(const Game& g) { return g.Flags(fl::InPits) != 0; }

// A move from any input: the record, then the gate.
void TryMove(Game& g, int direction) {
    // An edge scroll still running is committed first: the glide then starts from a
    // settled camera and sprite, and no scroll step can move the camera under it.
    if (g.timers.enabled("SCROLL_T")) SetScroll(g);
    SetMove(g, direction);
    CanHeroMove(g);
}

// The automap card of the Up (9) or Down (10) way, when the hero carries it and the
// floor it would show exists; an empty text otherwise.
std::string AutomapCard(const Game& g, int direction) {
    const bool up = direction == 9;
    if (g.ItemLoc(up ? UpAutomapCard : DownAutomapCard) != Carried) return {};
    const int shown = g.CurrentFloor + (up ? 1 : -1);
    if (shown < 0 || shown > 53) return {};
    return up ? "Up Automap" : "Down Automap";
}

// --- The hotkeys whose call takes an argument ---
void KeyDownAutomap(Game& g) {
    const std::string card = AutomapCard(g, 10);
    if (!card.empty()) ActivateItems(g, card);
}
void KeyUpAutomap(Game& g) {
    const std::string card = AutomapCard(g, 9);
    if (!card.empty()) ActivateItems(g, card);
}
void KeyRefusal(Game& g) { PlaySound(g, 1, 34); }
void KeyKill(Game& g) { AttackEntity(g, 3); }
void KeyYourChips(Game& g) { CheckChips(g, 0); }
void KeyZone(Game& g) { Zone(g, 0); }

constexpr InputCommand Hotkeys[26] = {
    {"mnuCompActI_Click", mnuCompActI_Click},       // A  Activate Item
    {"mnuAdvBrain_Click", mnuAdvBrain_Click},       // B  Brainstormage
    {"mnuCompActC_Click", mnuCompActC_Click},       // C  Activate Chip
    {"ActivateItems(\"Down Automap\")", KeyDownAutomap},  // D  only with the card
    {"mnuCompExch_Click", mnuCompExch_Click},       // E  Exchangeable Items
    {"mnuFileDream_Click", mnuFileDream_Click},     // F  File Load
    {"PlaySound(1, 34)", KeyRefusal},               // G
    {"mnuSetKey_Click", mnuSetKey_Click},           // H  Hotkeys
    {"mnuEssPossess_Click", mnuEssPossess_Click},   // I  Items
    {"mnuEssJewel_Click", mnuEssJewel_Click},       // J  Jewels
    {"AttackEntity(3)", KeyKill},                   // K  Kill
    {"LaunchItems", LaunchItems},                   // L  Launch
    {"mnuAdvNight_Click", mnuAdvNight_Click},       // M  Moves
    {"PlaySound(1, 34)", KeyRefusal},               // N
    {"mnuAdvOccult_Click", mnuAdvOccult_Click},     // O  Occultism
    {"mnuCompPut_Click", mnuCompPut_Click},         // P  Put
    {"mnuEssQuest_Click", mnuEssQuest_Click},       // Q  Quest
    {"mnuCompRead_Click", mnuCompRead_Click},       // R  Read
    {"mnuCompSpeak_Click", mnuCompSpeak_Click},     // S  Speak
    {"mnuCompTake_Click", mnuCompTake_Click},       // T  Take
    {"ActivateItems(\"Up Automap\")", KeyUpAutomap},  // U  only with the card
    {"mnuAdvVictims_Click", mnuAdvVictims_Click},   // V  Victims
    {"mnuEssWisdom_Click", mnuEssWisdom_Click},     // W  Wisdom
    {"mnuEssXtcy_Click", mnuEssXtcy_Click},         // X  Xtcy Chip Help
    {"CheckChips(0)", KeyYourChips},                // Y  Your Xtcy Chips
    {"Zone(0)", KeyZone},                           // Z  Zone
};

// --- The compass's command buttons: left and right action ---
void CompassZone(Game& g) { Zone(g, 0); }

struct CompassCommands {
    int row, col;
    InputCommand left, right;
};
// In the order the buttons are tested; the attack button (row 2, column b) is
// handled apart because it passes the mouse button on.
constexpr CompassCommands CommandButtons[] = {
    {2, 3, {"Zone(0)", CompassZone}, {"mnuCompMap_Click", mnuCompMap_Click}},
    {3, 4, {"TakeItems", TakeItems}, {"ActivateHardware", ActivateHardware}},
    {3, 5, {"mnuEssItems_Click", mnuEssItems_Click}, {"mnuEssJewel_Click", mnuEssJewel_Click}},
    {2, 5, {"SpeakVips", SpeakVips}, {"mnuCompActC_Click", mnuCompActC_Click}},
    {2, 4, {"LaunchItems", LaunchItems}, {"mnuAdvOccult_Click", mnuAdvOccult_Click}},
    {1, 4, {"mnuEssWisdom_Click", mnuEssWisdom_Click}, {"mnuEssQuest_Click", mnuEssQuest_Click}},
    {1, 5, {"mnuAdvNight_Click", mnuAdvNight_Click}, {"mnuAdvVictims_Click", mnuAdvVictims_Click}},
};
constexpr CompassButton AttackButton{2, 1};

// Moves of the compass: [row - 1][col] for columns a..d.
constexpr int CompassMoves[3][4] = {
    {1, 2, 3, 9},   // NW, N, NE, Up
    {8, 0, 4, 0},   // W, (attack), E, (zone)
    {7, 6, 5, 10},  // SW, S, SE, Down
};

// The compass's buttons are 32 pixels with one-pixel gaps; the first row and column
// reach to the picture's top and left edge.
int CompassIndex(int v) {
    if (v <= 31) return 0;
    for (int k = 1; k <= 5; ++k)
        if (v >= 33 * k && v <= 33 * k + 31) return k;
    return -1;
}

}  // namespace

// ---------------------------------------------------------------------------------
// The command tables

const InputCommand* HotkeyCommand(int KeyAscii) {
    if (KeyAscii >= 'a' && KeyAscii <= 'z') KeyAscii -= 'a' - 'A';
    if (KeyAscii < 'A' || KeyAscii > 'Z') return nullptr;
    return &Hotkeys[KeyAscii - 'A'];
}

CompassButton CompassButtonAt(int X, int Y) {
    const int col = CompassIndex(X), row = CompassIndex(Y);
    if (col < 0 || row < 0 || row > 2) return {};
    return {row + 1, col};
}

const InputCommand* CompassCommand(CompassButton b, int Button) {
    for (const auto& c : CommandButtons)
        if (c.row == b.row && c.col == b.col) return Button == RightButton ? &c.right : &c.left;
    return nullptr;
}

int CompassMove(CompassButton b) {
    if (b.row < 1 || b.row > 3 || b.col < 0 || b.col > 3) return 0;
    return CompassMoves[b.row - 1][b.col];
}

// ---------------------------------------------------------------------------------
// Shared by the keys, the map and the compass

bool ScrollCheck(Game& g) {
    if ((g.ZoomView == 1 && g.ZoomHeroX < -4) || g.ZoomHeroY < -22 || g.ZoomHeroX > 732 || g.ZoomHeroY > 650) {
        SetZoomHero(g);
        CheckEntity(g, 0);
        SPrompt(g, "Reset default scroll position ...");
        return true;
    }
    return false;
}

void SetScroll(Game& g) {
    if (g.timers.has("SCROLL_T")) g.timers.disable("SCROLL_T");
    g.ZoomHeroX = Sat16(g.ZoomHeroX + g.ScrollShiftX);
    g.ZoomHeroY = Sat16(g.ZoomHeroY + g.ScrollShiftY);
    g.ScrollShiftX = 0;
    g.ScrollShiftY = 0;
}

// ---------------------------------------------------------------------------------
// The keyboard

void Form_KeyDown(Game& g, int KeyCode, int) {
    // Keys pressed while the camera glides are dropped.
    if (Gliding(g)) return;
    g.HeroAlive = -1;
    if (ScrollCheck(g)) return;
    switch (KeyCode) {
        case KeyUp: TryMove(g, 2); break;
        case KeyDown: TryMove(g, 6); break;
        case KeyRight: TryMove(g, 4); break;
        case KeyLeft: TryMove(g, 8); break;
        default: break;
    }
}

void Form_KeyPress(Game& g, int KeyAscii) {
    const int c = KeyAscii >= 0 && KeyAscii <= 255 ? std::toupper(KeyAscii) : 0;
    g.TempText1 = c > 0 ? std::string(1, static_cast<char>(c)) : std::string();
    if (const InputCommand* cmd = HotkeyCommand(KeyAscii)) cmd->run(g);
    if (KeyAscii == KeyEscape) {
        SPrompt(g, "Stop sound ...");
        g.ui.mediaCommand("Close MM");
    }
}

// ---------------------------------------------------------------------------------
// The map box

void Level_MouseDown(Game& g, int Button, int, int X, int Y) {
    if (Gliding(g)) return;

    if (g.EdgeScroll == 1) {
        if (g.ZoomView == 1 && !InPitWorld(g)) {
            // A press in the scroll margin scrolls instead of moving.
            if (g.timers.has("SCROLL_T")) g.timers.enable("SCROLL_T", 1);
            SPrompt(g, "scrolling ...");
            return;
        }
        // A margin mark left from the zoom view means nothing over another view.
        g.EdgeScroll = 0;
    }

    enum class View { Map, Zoom, Pit };
    const View view = g.Flags(fl::InPits) == -1 ? View::Pit : g.ZoomView == 1 ? View::Zoom : View::Map;

    if (ScrollCheck(g)) return;
    g.HeroAlive = -1;

    // The hero's room in the view shown.
    int L, R, T, B;
    switch (view) {
        case View::Map:
            L = g.HeroX - 40, R = g.HeroX + 60, T = g.HeroY - 40, B = g.HeroY + 60;
            break;
        case View::Zoom:
            L = g.ZoomHeroX - 64, R = g.ZoomHeroX + 96, T = g.ZoomHeroY - 64, B = g.ZoomHeroY + 96;
            break;
        case View::Pit:
        default:
            L = 100 * g.Flags(fl::HeroRoadCol), R = L + 100;
            T = 100 * g.Flags(fl::HeroRoadRow), B = T + 100;
            break;
    }

    if (L < X && X < R && T < Y && Y < B) {
        SPrompt(g, Button == RightButton
                       ? "Click outside the current room and in the direction you wish to ZONE ..."
                       : "Click outside the current room and in the direction you wish to MOVE ...");
    } else {
        int d = 0;
        if (X > R && Y < T) d = 3;
        else if (X > R && Y > B) d = 5;
        else if (X < L && Y < T) d = 1;
        else if (X < L && Y > B) d = 7;
        else if (X > R) d = 4;
        else if (X < L) d = 8;
        else if (Y < T) d = 2;
        else if (Y > B) d = 6;
        if (d != 0) {
            if (Button == RightButton) {
                g.MoveDirection = static_cast<i16>(d);
                Check205(g);
            } else {
                TryMove(g, d);
            }
        }
    }
    if (g.HeroAlive == 0) g.HeroAlive = -1;
}

void Level_MouseMove(Game& g, int Button, int, int X, int Y) {
    if (g.ZoomView == 0) {
        // Over the floor map nothing scrolls; a mark left from the zoom view goes.
        if (g.EdgeScroll == 1 || g.timers.enabled("SCROLL_T")) {
            SetScroll(g);
            g.EdgeScroll = 0;
        }
        return;
    }
    const Canvas& c = g.ui.canvas("Level");
    const int W = c.width(), H = c.height();
    const int cx = g.Flags(fl::ZoomCameraX), cy = g.Flags(fl::ZoomCameraY);
    const bool right = X + zoom::ScrollMargin > W, bottom = Y + zoom::ScrollMargin > H;
    const bool left = X - zoom::ScrollMargin < 0, top = Y - zoom::ScrollMargin < 0;
    const bool canScroll = (right && cx < zoom::ScrollMaxX) || (left && cx > zoom::ScrollMin) ||
                           (top && cy > zoom::ScrollMin) || (bottom && cy < zoom::ScrollMaxY);

    // Only the tower's zoom view scrolls, and never under a glide.
    if (canScroll && g.ZoomView == 1 && !InPitWorld(g) && !Gliding(g)) {
        g.form.pointer = Pointer::SizeAll;
        g.EdgeMouseX = Sat16(X);
        g.EdgeMouseY = Sat16(Y);
        g.EdgeScroll = 1;
        if (Button == LeftButton && g.timers.has("SCROLL_T")) g.timers.enable("SCROLL_T", 1);
    } else {
        SetScroll(g);
        g.form.pointer = Pointer::Default;
        g.EdgeScroll = 0;
    }
}

void Level_MouseUp(Game& g, int, int, int, int) {
    if (g.timers.enabled("SCROLL_T")) {
        SetScroll(g);
        CheckEntity(g, 0);
    }
}

// ---------------------------------------------------------------------------------
// The compass

void Compass4_MouseDown(Game& g, int Button, int, int X, int Y) {
    if (Gliding(g)) return;

    // One button at a time: a press of the other button while one is held is ignored.
    if (Button == LeftButton && g.CompassRightDown == 1) return;
    if (Button == RightButton && g.CompassLeftDown == 1) return;
    if (Button == LeftButton) g.CompassLeftDown = 1;
    if (Button == RightButton) g.CompassRightDown = 1;

    const CompassButton b = CompassButtonAt(X, Y);
    if (b.row == AttackButton.row && b.col == AttackButton.col) {
        AttackEntity(g, Button);
        return;
    }
    if (const InputCommand* cmd = CompassCommand(b, Button)) {
        cmd->run(g);
        return;
    }

    if (ScrollCheck(g)) return;
    g.HeroAlive = -1;

    const int d = CompassMove(b);
    if (d >= 1 && d <= 8) {
        if (Button == RightButton) {
            g.MoveDirection = static_cast<i16>(d);
            Check205(g);
        } else {
            TryMove(g, d);
        }
    } else if (d == 9 || d == 10) {
        g.MoveDirection = static_cast<i16>(d);
        const bool hasCard = g.ItemLoc(d == 9 ? UpAutomapCard : DownAutomapCard) == Carried;
        if (Button == RightButton && hasCard) {
            // A card that would show a floor beyond the tower shows nothing.
            const std::string card = AutomapCard(g, d);
            if (!card.empty()) ActivateItems(g, card);
        } else {
            TryMove(g, d);
        }
    }
    if (g.HeroAlive == 0) g.HeroAlive = -1;
}

void Compass4_MouseMove(Game& g, int, int, int, int) { g.form.pointer = Pointer::Default; }

void Compass4_MouseUp(Game& g, int Button, int, int, int) {
    if (Button == LeftButton) g.CompassLeftDown = 0;
    if (Button == RightButton) g.CompassRightDown = 0;
}

// ---------------------------------------------------------------------------------
// Pointer resets and the display labels

void Label1_MouseMove(Game& g) { g.form.pointer = Pointer::Default; }
void Form_MouseMove(Game& g) { g.form.pointer = Pointer::Default; }

void Label1_DblClick(Game& g) {
    const Control& level = g.form["Level"];
    g.TempText2 = Str(level.width);
    g.TempText3 = Str(level.height);
    SPrompt(g, "L width: " + g.TempText2 + " L height: " + g.TempText3);
    SPrompt(g, "");
    SPrompt(g, "201xtcy chips increase the visible Exits displayed by this box.");
    PlaySound(g, 1, 0);
}

void Label2_DblClick(Game& g) {
    SPrompt(g, "");
    SPrompt(g, "202xtcy chips increase the Vip detection displayed by this box.");
    PlaySound(g, 1, 0);
}

void Form_DragOver(Game& g, const std::string& Source, int X, int Y, int) {
    if (!g.form.find(Source)) return;
    Control& c = g.form[Source];
    c.left = X;
    c.top = Y;
}

}  // namespace zorv

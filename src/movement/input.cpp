// Keys, map-box clicks and the compass: each move input fills the move record and
// hands the step to the movement gate; the letters and the compass's command buttons
// reach the game's commands through the routes of the command table (app/).
#include <cctype>
#include <string>

#include "chips/chips.h"
#include "combat/combat.h"
#include "core/core.h"
#include "movement/compass.h"
#include "movement/movement.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

// A move from any input: the record, then the gate.
void TryMove(Game& g, int direction) {
    // Mended: an edge scroll still running is committed first; the glide then starts
    // from a settled camera and sprite, and no scroll step moves the camera under it.
    if (g.timers.enabled("SCROLL_T")) SetScroll(g);
    SetMove(g, direction);
    CanHeroMove(g);
}

// The automap card of the Up (9) or Down (10) way, when the hero carries it; an empty
// text otherwise. The activation refuses a card whose floor lies beyond the tower.
std::string AutomapCard(const Game& g, int direction) {
    const bool up = direction == 9;
    if (!Carried(g, up ? item::UpAutomapCard : item::DownAutomapCard)) return {};
    return up ? "Up Automap" : "Down Automap";
}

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
// The compass's buttons

CompassButton CompassButtonAt(int X, int Y) {
    const int col = CompassIndex(X), row = CompassIndex(Y);
    if (col < 0 || row < 0 || row > 2) return {};
    return {row + 1, col};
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

void UseAutomapCard(Game& g, int direction) {
    const std::string card = AutomapCard(g, direction);
    if (!card.empty()) ActivateItems(g, card);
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
    // The letters, in either case, run their commands of the command table.
    if (c >= 'A' && c <= 'Z' && g.routes.hotkey)
        if (Procedure command = g.routes.hotkey(static_cast<char>(c))) command(g);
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
        // Mended: a margin mark left from the zoom view means nothing over another
        // view; it used to scroll the zoom view over the floor map or a pit section.
        g.EdgeScroll = 0;
    }

    enum class View { Map, Zoom, Pit };
    const View view = InPitWorld(g) ? View::Pit : g.ZoomView == 1 ? View::Zoom : View::Map;

    if (ScrollCheck(g)) return;
    g.HeroAlive = -1;

    // The hero's room in the view shown.
    int L, R, T, B;
    switch (view) {
        case View::Map: L = g.HeroX - 40, R = g.HeroX + 60, T = g.HeroY - 40, B = g.HeroY + 60; break;
        case View::Zoom: L = g.ZoomHeroX - 64, R = g.ZoomHeroX + 96, T = g.ZoomHeroY - 64, B = g.ZoomHeroY + 96; break;
        case View::Pit:
        default:
            L = pit::SectionX(g.Flags(fl::HeroRoadCol)), R = L + pit::SquarePixels;
            T = pit::SectionY(g.Flags(fl::HeroRoadRow)), B = T + pit::SquarePixels;
            break;
    }

    if (L < X && X < R && T < Y && Y < B) {
        SPrompt(g, Button == RightButton ? "Click outside the current room and in the direction you wish to ZONE ..."
                                         : "Click outside the current room and in the direction you wish to MOVE ...");
    } else {
        int d = 0;
        if (X > R && Y < T)
            d = 3;
        else if (X > R && Y > B)
            d = 5;
        else if (X < L && Y < T)
            d = 1;
        else if (X < L && Y > B)
            d = 7;
        else if (X > R)
            d = 4;
        else if (X < L)
            d = 8;
        else if (Y < T)
            d = 2;
        else if (Y > B)
            d = 6;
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
        // Mended: over the floor map nothing scrolls; a mark left from the zoom view goes.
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

    // Mended: only the tower's zoom view scrolls, and never under a glide.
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

    // The command buttons (the swords, zone, take, speak ...) run their commands of the
    // command table; the rest are moves.
    const CompassButton b = CompassButtonAt(X, Y);
    if (g.routes.compass)
        if (Procedure command = g.routes.compass(b.row, b.col, Button)) {
            command(g);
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
        const bool hasCard = Carried(g, d == 9 ? item::UpAutomapCard : item::DownAutomapCard);
        if (Button == RightButton && hasCard) {
            UseAutomapCard(g, d);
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
// The mouse taken away

void MouseLost(Game& g) {
    // Mended: a window that takes the mouse takes the button's release with it, so
    // the compass's held button stayed held (and the other button was ignored until
    // the next click) and an edge scroll of the map ran on. Both are let go as the
    // release would have let them go.
    g.CompassLeftDown = 0;
    g.CompassRightDown = 0;
    Level_MouseUp(g, LeftButton, 0, 0, 0);
    g.EdgeScroll = 0;
    g.form.pointer = Pointer::Default;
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

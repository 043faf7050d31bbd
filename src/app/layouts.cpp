// The main window's load and its fit to the screen: three layouts, for screens 1024,
// 1152 and 1280 pixels wide. The window is designed for 1152.
#include <charconv>
#include <string>

#include "app/app.h"
#include "core/core.h"
#include "menus/menus.h"
#include "newgame/newgame.h"
#include "world/world.h"

namespace zorv {

namespace {

enum class Layout { W1280, W1152, W1024, None };

struct Screen {
    float width;  // the work area, twips
    float twips;  // twips per pixel
};

std::string NumberText(float v) {
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

Screen Measure(Game& g) {
    Screen s{static_cast<float>(g.ui.screenWidthTwips()), static_cast<float>(g.ui.twipsPerPixel())};
    g.TempText2 = NumberText(s.width);
    g.TempText3 = NumberText(s.twips);
    g.TempText4 = NumberText(s.width / s.twips);
    return s;
}

Layout Choose(const Screen& s) {
    const float w = s.width, t = s.twips;
    if (w == 15360 && t == 12) return Layout::W1280;  // 1280 with large fonts
    if (w == 19200) return Layout::W1280;
    if (w == 13824 || w == 17280) return Layout::W1152;
    if (w == 12288 || w == 15360) return Layout::W1024;
    return Layout::None;
}

void ReportNoChange(Game& g) {
    CPrompt(g, 14,
            "Resolution width: " + g.TempText4 + ".  Twips: " + g.TempText3 + ".  Total screen width: " + g.TempText2 +
                " - No change made.");
    SPrompt(g, "");
}

// --- What the switches have done to the window ---------------------------------
//
// Mended: sizes and places are changed relative to where they stand, so a switch back
// must take away exactly what the switch there added, and nothing may be added twice;
// switching back and forth used to make the window drift.
// Two things are remembered: the 1280 enlargement in force (and whether it was made
// with normal fonts, since that decides what it changed), and whether the large-fonts
// trim of the 1152 layout has been made. They are kept in the game beside the window
// and start afresh at every load of the main window.
enum Enlarged { NotEnlarged = 0, EnlargedNormalFonts = 1, EnlargedOtherFonts = 2 };

struct LayoutMemory {
    int enlarged = NotEnlarged;
    bool trimmed = false;
};

LayoutMemory Recall(Game& g) { return LayoutMemory{g.layoutEnlargement, g.layoutTrimmed}; }

void Remember(Game& g, const LayoutMemory& m) {
    g.layoutEnlargement = m.enlarged;
    g.layoutTrimmed = m.trimmed;
}

// The 1280 enlargement of the given kind; sign -1 takes it away.
void Enlargement(Game& g, int kind, int sign) {
    Control& level = g.form["Level"];
    Control& rtb = g.form["Rtb1"];
    if (kind == EnlargedNormalFonts) {
        MoveVertical(g, sign * 150);
        MoveHorizontal(g, sign * 90);
        level.width += sign * 90;
        level.height += sign * 150;
        rtb.height += sign * 200;
    } else {
        rtb.width -= sign * 50;
    }
}

// With large fonts the 1152 layout draws the panels in a little.
void LargeFontsTrim(Game& g) {
    MoveLabels(g, -80);
    Control& level = g.form["Level"];
    level.width -= 80;
    level.height -= 80;
    g.form["Rtb1"].height -= 200;
}

void ChangeMade(Game& g) {
    CPrompt(g, 14,
            "Resolution setting: " + g.TempText4 + ".  Twips: " + g.TempText3 +
                ".  Total screen width: " + g.TempText2 + " - Change made.");
}

void StatusFont(Game& g, double size, bool bold) {
    for (const char* name : {"Label5", "Label6", "Label8", "Label16"}) {
        Control& c = g.form[name];
        c.fontName = "MS Sans Serif";
        c.fontSize = size;
        c.bold = bold;
    }
}

void SwitchTo(Game& g, Layout layout) {
    switch (layout) {
        case Layout::W1280: Set1280(g); break;
        case Layout::W1152: Set1152(g); break;
        case Layout::W1024: Set1024(g); break;
        case Layout::None: ReportNoChange(g); break;
    }
}

void ShowStamina(Game& g) {
    if (Check301(g)) g.form["Label6"].caption = " " + Str(g.Stamina(11)) + " ";
}

}  // namespace

void Form_Load(Game& g) {
    InitialSetup(g);
    g.LayoutWidth = 1152;
    Remember(g, LayoutMemory{});
    const Screen s = Measure(g);
    const Layout layout = Choose(s);
    if (layout == Layout::W1152) {
        // The fonts stay as designed; only large fonts need the panels drawn in.
        if (s.twips == 12) {
            LargeFontsTrim(g);
            Remember(g, LayoutMemory{0, true});
        }
    } else {
        SwitchTo(g, layout);
    }
    if (s.twips == 12) mnuSetResize_Click(g);
    // Mended: the stamina label shows the hero's stamina from the first moment, not
    // only after the first printed line.
    ShowStamina(g);
}

void SysInfo1_DisplayChanged(Game& g) {
    const Screen s = Measure(g);
    SPrompt(g, "");
    SwitchTo(g, Choose(s));
    SPrompt(g, "");
}

void Set1280(Game& g) {
    ChangeMade(g);
    StatusFont(g, 10, false);
    LayoutMemory m = Recall(g);
    if (m.enlarged == NotEnlarged) {
        m.enlarged = g.ui.twipsPerPixel() == 15 ? EnlargedNormalFonts : EnlargedOtherFonts;
        Enlargement(g, m.enlarged, +1);
        Remember(g, m);
        g.LayoutWidth = 1280;
        ReDrawZoomFloor(g, g.CurrentFloor);
    }
    g.LayoutWidth = 1280;
}

void Set1152(Game& g) {
    ChangeMade(g);
    StatusFont(g, 8, true);
    LayoutMemory m = Recall(g);
    if (m.enlarged != NotEnlarged) {
        // Back from 1280: take away exactly what the enlargement added. With large
        // fonts the 1152 layout also wants its trim, made once only.
        Enlargement(g, m.enlarged, -1);
        m.enlarged = NotEnlarged;
        if (g.ui.twipsPerPixel() != 15 && !m.trimmed) {
            LargeFontsTrim(g);
            m.trimmed = true;
        }
        Remember(g, m);
    }
    g.LayoutWidth = 1152;
}

void Set1024(Game& g) {
    ChangeMade(g);
    StatusFont(g, 6, false);
    // No size or place changes: from 1280 the enlargement stays in force.
    g.LayoutWidth = 1024;
}

}  // namespace zorv

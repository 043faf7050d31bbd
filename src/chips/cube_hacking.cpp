// The Hacker Cable plugged into a metallic cube: three levels of security, each passed
// or not by the day's security cells, three attempts a day. A cube that springs open
// pays jewels and a point of one attribute, and stays empty for good (its floor is
// kept plus 100).
#include <string>

#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int kCubes = vip::LastCube - vip::FirstCube + 1;
constexpr int kOpened = 100;  // added to an opened cube's floor
constexpr int kAttemptsPerDay = 3;

bool StandsHere(const Game& g, int floor, int v) {
    return floor == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

// The one-line refusals: a message line, the same line alone in the dialog, the horn.
void Refuse(Game& g, const std::string& text) {
    SPrompt(g, "");
    SPrompt(g, text);
    g.Dlg().lines.push_back(text);
    g.ShowDlg();
    PlaySound(g, 1, 34);
}

// The attribute an opened cube raises: cubes k and k + 7 share one.
struct Attribute {
    const char* word;
    void (*raise)(Game& g);
};

template <int Flag>
void RaiseFlag(Game& g) {
    g.Flags(Flag) = Sat16(g.Flags(Flag) + 1);
}

// clang-format off
constexpr Attribute kAttributes[7] = {
    {"INTELLIGENCE", RaiseFlag<fl::Intelligence>},
    {"DEFENCE",      [](Game& g) { g.Defence(11) += 1; }},
    {"SOULCAST",     RaiseFlag<fl::Soulcast>},
    {"STRENGTH",     [](Game& g) { g.Strength(11) += 1; }},
    {"SOULSUCKAGE",  RaiseFlag<fl::Soulsuckage>},
    {"THROB",        RaiseFlag<fl::Throb>},
    {"CRACKLE",      RaiseFlag<fl::Crackle>},
};
// clang-format on

// The three levels of cube k against the cells of the day's attempt h: true when all
// three are open. Every level passed is told and heard before the next is tried.
bool PassLevels(Game& g, int k, int h) {
    const int first = fl::CubeLocks + 9 * k + 3 * h;
    if (g.Flags(first) != 0) return false;
    SPrompt(g, "");
    SPrompt(g, " Success! You have penetrated the FIRST level of security ...");
    PlaySound(g, 1, 0);
    if (g.Flags(first + 1) != 0) return false;
    SPrompt(g, "");
    SPrompt(g, "  Success! You have penetrated the SECOND level of security ...");
    PlaySound(g, 1, 0);
    if (g.Flags(first + 2) != 0) return false;
    PlaySound(g, 1, 0);
    SPrompt(g, "");
    SPrompt(g, "   Success! The THIRD level and the cube springs OPEN ...");
    PlaySound(g, 1, 0);
    return true;
}

void OpenCube(Game& g, int k) {
    const int kind = g.Draw(8);
    const int jewels = 7 + k;
    SPrompt(g, "");
    CPrompt(g, 11, "    You take " + Str(jewels) + " " + g.JewelNames(kind));
    g.JewelCount(kind) = Sat16(g.JewelCount(kind) + jewels);

    const int v = vip::Cube(k);
    g.VipFloor(v) = Sat16(g.VipFloor(v) + kOpened);
    PlaySound(g, 1, 19);

    const Attribute& a = kAttributes[k <= 6 ? k : k - 7];
    a.raise(g);
    SPrompt(g, "");
    CPrompt(g, 14, std::string("     You gain ") + a.word + "!");
    PlaySound(g, 1, 20);
}

void Attempt(Game& g, int k) {
    const int h = g.Flags(fl::HacksToday);
    // Refused attempts count too; the count only saturates.
    g.Flags(fl::HacksToday) = Sat16(h + 1);
    // Mended: only the day's first three attempts (a count of 0, 1 or 2 before this
    // one) reach the cells; any other count, a negative one from an edited save
    // included, is refused for the day instead of reading another cube's cells or
    // other parts of the state.
    if (h < 0 || h >= kAttemptsPerDay) {
        Refuse(g, " Come hack again Tommorrow ...");
        return;
    }

    g.Dlg().header = " OK then - you can hack 3 times each day!";
    g.Dlg().lines.emplace_back(" You connect the cable into a small port on the metallic cube ...");
    g.ShowDlg();  // OK and Cancel alike go on

    SPrompt(g, "");
    SPrompt(g, " You connect the cable into a small port on the metallic cube ...");
    if (!PassLevels(g, k, h)) {
        SPrompt(g, "");
        CPrompt(g, 12, " Failure! The cable auto-disconnects.");
        PlaySound(g, 0, 27);
        return;
    }
    OpenCube(g, k);
}

}  // namespace

void HackCube(Game& g) {
    for (int k = 0; k < kCubes; ++k) {
        const int v = vip::Cube(k);
        if (StandsHere(g, g.VipFloor(v), v)) {
            Attempt(g, k);
            return;
        }
        if (StandsHere(g, g.VipFloor(v) - kOpened, v)) {
            Refuse(g, " This cube has already been hacked ...");
            return;
        }
    }
    Refuse(g, " Theres nothing to hack here ...");
}

}  // namespace zorv

// The Wisdom score and its breakdown for the Your Wisdom screen.
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

#include "core/core.h"
#include "movement/movement.h"

namespace zorv {

namespace {

// Shares are whole numbers and are written without decimals; anything else (only a
// hand-edited save could make one) keeps its fraction.
std::string PointsText(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return Str(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

double Items(const Game& g) {
    double p = 0;
    for (int i = 0; i <= 200; ++i)
        if (Carried(g, i)) p += 10;
    if (g.Flags(fl::DingoWithHero) == -1) p += 110;
    return p;
}

double Chips(const Game& g) {
    double p = 0;
    // 8 for the first chip of a type, 16 for the second, and so on.
    for (int c = 1; c <= 32; ++c) {
        const double n = g.ChipLevels(c);
        if (n > 0) p += 4 * n * (n + 1);
    }
    return p;
}

double TowerVictims(const Game& g) {
    double p = 0;
    // The fiercer the type, the more a kill counts; type 10 counts nothing.
    for (int t = 0; t <= 9; ++t) p += (t + 1) * static_cast<double>(g.KillsByType(t));
    return p;
}

double Jewels(const Game& g) {
    double p = 0;
    for (int j = 0; j <= 7; ++j) p += g.JewelCount(j);
    return p;
}

double Quests(const Game& g) {
    const int q = g.Flags(fl::QuestNumber);
    return 25.0 * (q > 998 ? q - 988 : q);
}

double Tableaus(const Game& g) {
    double p = 0;
    for (int t = 0; t <= 9; ++t)
        if (g.Flags(fl::TableauRead + t) == 2) p += 7;
    return p;
}

double F(const Game& g, int flag) { return g.Flags(flag); }

struct Aspect {
    const char* label;
    int shownAbove;  // the Wisdom level above which the breakdown names it
    double (*points)(const Game&);
};

const Aspect kAspects[] = {
    {"Your Wisdom comprises the followings aspects: Items: ", -32768, Items},
    {"   Chips: ", 1, Chips},
    {"  Floor: ", 3, [](const Game& g) { return 7 * F(g, fl::HighestFloor); }},
    {"  Genocides: ", 5, [](const Game& g) { return F(g, fl::GenocideWisdom); }},
    {"  Tower Victims: ", 7, TowerVictims},
    {"      Jewels: ", 9, Jewels},
    {"  Ysmeralt: ", 11, [](const Game& g) { return 25 * F(g, fl::WorkshopStage); }},
    {"  Gnome: ", 13, [](const Game& g) { return 15 * F(g, fl::GnomeTrade); }},
    {"  Quartz Kills: ", 15, [](const Game& g) { return F(g, fl::QuartzWisdom); }},
    {"         Quests: ", 17, Quests},
    {"  Temple: ", 19, [](const Game& g) { return 55 * F(g, fl::RealYouArmour); }},
    {"  Regenner: ", 21, [](const Game& g) { return F(g, fl::RegennerWisdom); }},
    {"  Honcho: ", 23, [](const Game& g) { return F(g, fl::HonchoWisdom); }},
    {"            Crystal Kills: ", 25, [](const Game& g) { return F(g, fl::CrystalWisdom); }},
    {"  Sethrick: ", 27, [](const Game& g) { return 22 * F(g, fl::SethricStage); }},
    {"  Enigma Master: ", 29, [](const Game& g) { return Carried(g, item::HackerCable) ? 30.0 : 0.0; }},
    // The grave's flag is -1 once dug up, so this is +40.
    {"  Morvo: ", 31, [](const Game& g) { return -40 * F(g, fl::MorvoDugUp); }},
    {"               Tableau: ", 33, Tableaus},
    {"  Crow Lord: ", 35, [](const Game& g) { return 33 * F(g, fl::CrowLordStage); }},
    {"  Dougal: ", 37, [](const Game& g) { return 35 * F(g, fl::TobbinStage); }},
    {"  Badger: ", 39, [](const Game& g) { return 45 * F(g, fl::BadgerDone); }},
};

// The breakdown's lines after the first start with these aspects (indices into
// kAspects); each line holds four aspects.
bool StartsLine(int k) { return k >= 1 && (k - 1) % 4 == 0; }
bool EndsLine(int k) { return k >= 1 && (k - 1) % 4 == 3; }

}  // namespace

void CheckWisdom(Game& g, int Mode) {
    const bool breakdown = Mode == 1;
    const int level = g.Flags(fl::WisdomLevel);
    double score = 0;
    int lineStart = 0;
    for (int k = 0; k < static_cast<int>(std::size(kAspects)); ++k) {
        const Aspect& a = kAspects[k];
        const double share = a.points(g);
        score += share;
        if (!breakdown) continue;

        if (k == 0) {
            g.TempText1 = PointsText(score);
            g.Dlg().lines.push_back(a.label + g.TempText1);
            continue;
        }
        if (StartsLine(k)) lineStart = k;
        if (level > a.shownAbove) {
            g.TempText1 = PointsText(share);
            if (StartsLine(k))
                g.MessageText = a.label + g.TempText1;
            else
                g.MessageText += a.label + g.TempText1;
        }
        // A line is shown once the level names its first aspect.
        if (EndsLine(k) && level > kAspects[lineStart].shownAbove) g.Dlg().lines.push_back(g.MessageText);
    }
    g.WisdomPoints(0) = score;
}

}  // namespace zorv

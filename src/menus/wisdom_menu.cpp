// The Essential menu's "Your Wisdom": the breakdown of the score, the rank and what
// the next Wisdom level still costs, and a staircase of honours for the wisest.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/core.h"
#include "menus/menus.h"
#include "movement/movement.h"

namespace zorv {

namespace {

// Whole numbers without a decimal point; a fraction is kept.
std::string NumberText(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return Str(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

struct Honour {
    double above;
    const char* line;
};

const Honour kHonours[] = {
    {1500, "  You have been awarded Sorcerer status. Press your advantage."},
    {2999, "     You Have Been Annoited a Living Legend! Rock on you Fecker!"},
    {4999, "        This Classes as a Rank of Absolute Guru!"},
    {7499, "           This Classes as a Rank of All Time Legend!"},
    {9999, "              You are nearing Superior Being status!"},
    {14999, "                 You are connected to the Nexus!"},
    {22499, "                    You are at one with the Universe!"},
    {29999, "                       You are awarded Pyschic Powers!"},
    {39999, "                          You are a Timelord!"},
    {52499, "                             You are God Ok!"},
    {64999, "                                You are a Big Smelly Knobby Smartarse!"},
};

}  // namespace

void mnuEssWisdom_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Wisdom";
    d.header = " Wisdom can be traded with Zandu for greater overall experience ...";
    CheckWisdom(g, 1);

    const double points = g.WisdomPoints(0);
    const int level = g.Flags(fl::WisdomLevel);
    // Mended: a level past the last title reads the last title (below the first, the
    // first); the title used to be read from past the end of the table.
    const int titles = g.WisdomTitles.size();
    const std::string title = titles == 0 ? "" : g.WisdomTitles(level < 0 ? 0 : level >= titles ? titles - 1 : level);

    d.lines.emplace_back("");
    d.lines.push_back("  You have amassed " + NumberText(points) + " Wisdom points.");
    d.lines.push_back("     This accords you a rank and title of " + title + " ...");
    d.lines.push_back("         You need " + NumberText(Wazzo(g)) + " experience to progress to a Wisdom of " +
                      Str(level + 1) + "!");
    SetDialog(g, 4, 11);

    for (const Honour& h : kHonours) {
        if (!(points > h.above)) break;
        if (h.above == 1500) d.lines.emplace_back("");
        d.lines.emplace_back(h.line);
    }
    g.ShowDlg();
}

}  // namespace zorv

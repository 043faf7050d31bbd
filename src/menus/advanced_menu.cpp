// The Advanced menu: the hero's record of violence (victims, pit kills, best shots),
// his dreams and moves, and two powers of his chips, research and spells. Every page
// only reads the game; a double-click on a research topic or a spell reaches the
// chips through the list's caption ("Bra", "Occ").
#include <cmath>
#include <cstdio>
#include <string>

#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

// A division's result as the player reads it: whole numbers bare, fractions to
// fifteen figures.
std::string NumberText(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9.0e15) return Str(static_cast<long long>(v));
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}

struct BestShotCategory {
    int category;
    const char* label;
    int record;  // element of Flags
};

// clang-format off
const BestShotCategory kBestShots[] = {
    {0,  " Tower Right Hand:   ",                 fl::BestShotRecord + 0},
    {1,  " Tower Left Hand:   ",                  fl::BestShotRecord + 1},
    {2,  " Tower Throb:   ",                      fl::BestShotRecord + 2},
    {3,  " Tower Crackle:   ",                    fl::BestShotRecord + 3},
    {4,  " Non Tower Right Hand:   ",             fl::BestShotRecord + 4},
    {5,  " Non Tower Left Hand:   ",              fl::BestShotRecord + 5},
    {6,  " Non Tower Throb:   ",                  fl::BestShotRecord + 6},
    {7,  " Non Tower Crackle:   ",                fl::BestShotRecord + 7},
    {8,  " Bazooka:   ",                          fl::BestShotRecord + 8},
    {9,  " Tower Sliding Tackle:   ",             fl::BestShotRecord + 9},
    {10, " Tower Sliding Tackle and Throb:   ",   fl::BestShotRecord + 10},
    {11, " Dingo:   ",                            fl::DingoShotRecord},
    {15, " Rabid Dingo:   ",                      fl::RabidDingoShotRecord},
};
// clang-format on

// The entity tiers of the Victims list: the kills of a type counted into tier n are
// those from 7n + 1 to 7n + 7.
constexpr int kTierSize = 7;
constexpr int kTypes = 11;

bool Held(const Game& g, int type) { return g.ChipLevels(type) >= 1; }

}  // namespace

void BestShots(Game& g, int category) {
    for (const BestShotCategory& c : kBestShots)
        if (c.category == category) {
            g.Dlg().lines.push_back(c.label + Str(g.Flags(c.record)));
            return;
        }
}

void mnuAdvBest_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Best Shots";
    d.header = " This is a history of your highest damage tolled on enemies in each of your attack categories.";
    for (int c : {0, 1, 2, 3, 9, 10}) BestShots(g, c);
    d.lines.emplace_back("");
    for (int c : {4, 5, 6, 7}) BestShots(g, c);
    d.lines.emplace_back("");
    BestShots(g, 8);
    if (g.Flags(fl::DingoWithHero) == -1) {
        d.lines.emplace_back("");
        BestShots(g, 11);
        BestShots(g, 15);
    }
    g.ShowDlg();
}

void mnuAdvVictims_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Victims";
    d.header = " Dead'uns - Hasta la Vista, baby!";
    // The tower's entities come in waves of new names; a tier is listed once the
    // tower has reached its wave. The fourth names are never listed.
    const int wave = g.Flags(fl::EntityWave);
    for (int tier = 0; tier < 3 && tier <= wave; ++tier)
        for (int t = 0; t < kTypes; ++t) {
            const int beyond = g.KillsByType(t) - tier * kTierSize;
            if (beyond < 1) continue;
            const int count = beyond > kTierSize ? kTierSize : beyond;
            d.lines.push_back(" " + Str(count) + " " + g.EntityNames(t + tier * kTypes));
        }

    d.lines.emplace_back("");
    d.lines.push_back("  Head Honchos: " + Str(g.Flags(fl::HeadHonchoKills)));
    d.lines.emplace_back("");
    if (g.Flags(fl::QuartzKills) > 0) {
        d.lines.push_back("   Quartz Dudes: " + Str(g.Flags(fl::QuartzKills)));
        d.lines.emplace_back("");
    }
    if (g.Flags(fl::CrystalKills) > 0) {
        d.lines.push_back("   Crystal Entities: " + Str(g.Flags(fl::CrystalKills)));
        d.lines.emplace_back("");
    }
    if (g.Flags(fl::RegennerWisdom) > 0) {
        // Each regenner killed gave 35 Wisdom.
        d.lines.push_back("    Regenners: " + NumberText(g.Flags(fl::RegennerWisdom) / 35.0));
        d.lines.emplace_back("");
    }
    d.lines.push_back("     Genocide Wisdom Awarded Hence Far: " + Str(g.Flags(fl::GenocideWisdom)) + " ...");
    d.lines.emplace_back("");

    // The list grows with the first type's kills.
    const int first = g.KillsByType(0);
    if (first >= 15) {
        d.top = 500;
        d.height = 10200;
        d.listHeight = 8700;
    } else if (first >= 8) {
        d.top = 2100;
        d.height = 7800;
        d.listHeight = 6360;
    }
    g.ShowDlg();
}

namespace {

void PitKills(Game& g, const char* caption, const char* header, const char* world, int byLevel, const TextTable& kinds,
              int total, const char* none) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = header;
    for (int level = 0; level <= 8; ++level) {
        const int kills = g.Flags(byLevel + level);
        if (kills > 0) d.lines.push_back(world + kinds(level) + ": " + Str(kills));
    }
    // The closing line asks the total, not the kinds' counts.
    if (g.Flags(total) == 0) d.lines.emplace_back(none);
    g.ShowDlg();
}

}  // namespace

void mnuAdvQuartz_Click(Game& g) {
    PitKills(g, "Quartz Kills", " Kills effected in the Sulphur Pits.", "Quartz ", fl::QuartzKillsByLevel,
             g.SulphurKindNames, fl::QuartzKills, " You have no quartz kills ...");
}

void mnuAdvCrystal_Click(Game& g) {
    PitKills(g, "Crystal Kills", " Kills effected in the Crystal Platforms.", "Crystal ", fl::CrystalKillsByLevel,
             g.CrystalKindNames, fl::CrystalKills, " You have no crystal kills ...");
}

void mnuAdvNight_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Night Moves";
    d.header = " Dreams are entirely dependant on the number of moves made.";
    const int moves = g.Flags(fl::MoveCount);
    d.lines.push_back(" The number Of Dreams experienced are " + Str(g.Flags(fl::DayNumber)) + ".");
    d.lines.push_back("     Your Soul has drifted through " + Str(moves) + " Temples of Thought ...");
    if (g.Flags(fl::SulphurPathMoves) > 0)
        d.lines.push_back("         and " + Str(g.Flags(fl::SulphurPathMoves)) + " Sulphur paths ...");
    if (g.Flags(fl::CrystalPathMoves) > 0)
        d.lines.push_back("                 and " + Str(g.Flags(fl::CrystalPathMoves)) + " Crystal Platforms.");
    if (Held(g, chip::Xtcy301)) {
        d.lines.emplace_back("");
        d.lines.push_back(" Moves remaining to your next Dream are " + Str(g.Flags(fl::DayEndMove) - moves) + " ...");
    }
    g.ShowDlg();
}

void mnuAdvBrain_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Brainstormage";
    d.header = " Research and Development - Activate research by DOUBLE CLICKING on the topic below.";
    d.cancel.visible = true;
    d.ok.visible = false;
    const int level = g.ChipLevels(chip::Xtcy402);
    if (level < 1) {
        d.lines.emplace_back(" You have no 402 chips, use the Help 402xtcy pull-down menu for more information.");
    } else {
        // Topics are researched in order, one at a time: at most one line shows days.
        auto done = [&](int topic) { return g.Flags(fl::ResearchTopicDone + topic - 1) == 999; };
        const int days = g.Flags(fl::ResearchDaysLeft);
        for (int n = 1; n <= 9 && n <= level; ++n) {
            std::string status;
            if (done(n))
                status = "  Completed!";
            else if (n == 1 || done(n - 1))
                status = days >= 1 ? "  Research Left: " + Str(days) + " days." : "  Please Initiate Now!";
            else
                status = "  Not available Yet!";
            // Topic n is entry n - 1 of the names.
            d.lines.push_back(g.ResearchNames(n - 1) + status);
        }
    }
    g.ShowDlg();
}

void mnuAdvOccult_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Occultism";
    d.header = " Your witchcraft - Activate spells by DOUBLE CLICKING on the spells below.";
    d.cancel.visible = true;
    d.ok.visible = false;
    const int level = g.ChipLevels(chip::Xtcy401);
    if (level >= 1) {
        // Spell n is entry n - 1 of the names; there are twelve, whatever the level.
        for (int n = 1; n <= level && n <= 12; ++n) d.lines.push_back(g.SpellNames(n - 1));
    } else {
        d.lines.emplace_back(" You have no 401 chips, use the Help 401xtcy pull-down menu for more information.");
    }
    if (g.ChipLevels(chip::Xtcy302) >= 2) {
        d.lines.emplace_back("");
        d.lines.push_back(">>>>>> Your chance of Soulcasting is " + Str(g.Flags(fl::Soulcast)) + "%");
        d.lines.emplace_back("");
        d.lines.push_back(">>>>>> You have " + Str(g.Flags(fl::Souls)) + " souls to spend.");
    }
    g.ShowDlg();
}

}  // namespace zorv

// The Lock Of Life: the carried instrument that grades the hero's stamina, into the
// medical report or as message lines after a zoning and the pit hazards.
#include "characters/characters.h"
#include "core/core.h"

namespace zorv {

namespace {

// Q 99 writes the report's lines; Q 1 (zoning) speaks of every grade; the pit hazards'
// calls speak only when the stamina is low.
constexpr int ReportMode = 99;
constexpr int ZoningMode = 1;

struct Grade {
    const char* listLine;
    const char* message;
    int colour;
    bool low;       // spoken in every mode, not only when zoning
    int soundOdds;  // sound 48 with one chance in this many: 1 always, 0 never
};

// clang-format off
constexpr Grade Critical{" Lock Of life: Your Stamina has exceeded the Critical Threshold.",
                         " Lock Of life: Your Stamina has exceeded the CRITICAL Threshold.", 12, true, 1};
constexpr Grade Low{" Lock Of Life: Your Stamina is between CRITICAL and LOW! Be careful...",
                    " Lock Of Life: Your Stamina is between CRITICAL and LOW! Be careful...", 14, true, 2};
constexpr Grade BelowAllClear{" Lock Of Life: Your Stamina has not reached the All Clear Threshold.",
                              " Lock Of Life: Your Stamina has BREACHED the ALL CLEAR threshold.", 7, true, 3};
constexpr Grade AboveMaximum{" Lock Of Life: Your Stamina has Breached the Theoretical Maximum ...",
                             " Lock Of Life: Your Stamina has Breached the Theoretical Maximum ...", 10, false, 0};
constexpr Grade Healthy{" Lock Of Life: Your Stamina has never been Better!",
                        " Lock Of Life: Your Stamina has never been Better!", 2, false, 0};
// clang-format on

const Grade& GradeOf(Game& g, long long S) {
    if (S < 10) return Critical;
    if (S < 30) return Low;
    if (S < 50) return BelowAllClear;
    // The maximum is asked only of a healthy stamina.
    return S > MaxStamina(g) ? AboveMaximum : Healthy;
}

}  // namespace

void CheckStamina(Game& g, int Q) {
    if (!Carried(g, item::LockOfLife)) {
        if (Q == ReportMode)
            g.Dlg().lines.push_back(" To execute a Medical Report requires that you have the Lock of Life!");
        return;
    }
    const Grade& grade = GradeOf(g, g.Stamina(11));
    if (Q == ReportMode) {
        g.Dlg().lines.push_back(grade.listLine);
    } else if (grade.low || Q == ZoningMode) {
        SPrompt(g, "");
        CPrompt(g, grade.colour, grade.message);
    }
    // A critical stamina always sounds, without a draw; the other low grades draw.
    if (grade.soundOdds == 1 || (grade.soundOdds > 1 && g.Draw(grade.soundOdds) == 0)) PlaySound(g, 1, 48);

    // The infections are told only in the report, in the message window as well.
    if (Q != ReportMode) return;
    for (auto [flag, text] :
         {std::pair{fl::HasVirus, " Lock of Life: You have an unfortunate case of Viral Virus ..."},
          std::pair{fl::HasInfection, " Lock of Life: You have an unfortunate case of Bacterial Infection ..."}}) {
        if (g.Flags(flag) != -1) continue;
        CPrompt(g, 12, text);
        g.Dlg().lines.push_back(text);
    }
}

}  // namespace zorv

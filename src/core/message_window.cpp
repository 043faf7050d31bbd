// The message window: every running line of the game goes through these four
// procedures, and each line refreshes the stamina label beside the map.
#include "core/flags.h"
#include "core/game.h"
#include "core/messages.h"
#include "core/rules.h"
#include "core/vocabulary.h"

namespace zorv {

namespace {

const std::string MessagePrefix = " ~  ";

// One line in its own size and colour; the window keeps every line of the run.
void AppendLine(Game& g, std::string text, int size, Rgb colour) {
    g.form.messages.push_back(MessageLine{std::move(text), size, colour});
    // A change of stamina shows on the label at the next printed line.
    if (Check301(g)) g.form["Label6"].caption = " " + Str(g.Stamina(11)) + " ";
}

}  // namespace

void SPrompt(Game& g, const std::string& Z) {
    AppendLine(g, MessagePrefix + Z, 8, ColourOf(g.Flags(fl::PromptColour)));
}

void CPrompt(Game& g, long long a, const std::string& Z) { AppendLine(g, MessagePrefix + Z, 8, ColourOf(a)); }

void IPrompt(Game& g, int b, long long a, const std::string& Z) { AppendLine(g, Z, b, ColourOf(a)); }

void Prompt(Game& g, int a) {
    // The move being tried: bright white normally, light magenta when flagged.
    AppendLine(g, MessagePrefix + g.Direction, 8, ColourOf(a == 0 ? 15 : 13));
}

bool Check301(Game& g) {
    Control& label = g.form["Label6"];
    const int stamina = g.Stamina(11);
    const int most = MaxStamina(g);
    // The thresholds are absolute points, not shares of the maximum.
    if (stamina == most)
        label.back = ButtonFace;
    else if (stamina > most)
        label.back = ColourOf(10);
    else if (stamina < 25)
        label.back = ColourOf(12);
    else if (stamina < 50)
        label.back = ColourOf(14);
    else if (stamina < 75)
        label.back = ColourOf(15);
    else
        label.back = ButtonFace;

    // In the pit worlds the air is poison without enough 301xtcy chips; the label
    // warns instead of showing the stamina.
    const int road = g.Flags(fl::PitRoad);
    if (InPitWorld(g) && road >= 0 && road <= 7) {
        static constexpr int sulphurNeed[8] = {2, 2, 6, 6, 7, 7, 8, 8};
        const int held = g.ChipLevels(chip::Xtcy301);
        const bool short2 = g.CurrentFloor == 2 && held < sulphurNeed[road];
        const bool short11 = g.CurrentFloor == 11 && held < 14;
        if (short2 || short11) {
            label.caption = " 301xtcy Needed ";
            return false;
        }
    }
    return true;
}

}  // namespace zorv

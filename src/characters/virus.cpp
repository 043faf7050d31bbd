// The two lingering illnesses an entity's special strike can leave: every move costs
// the infection 5 stamina and the virus 1, until a research cure or the day's end.
// One illness is handled per move, the infection first.
#include "characters/characters.h"
#include "combat/combat.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int Done = 999;
// The research topics that cure: Crystal Healing the infection, the Virus Protection
// Program the virus.
constexpr int InfectionCure = fl::ResearchTopicDone + 6;  // topic 7
constexpr int VirusCure = fl::ResearchTopicDone + 0;      // topic 1

// One move's toll of an illness; the death, when it comes, ends the move.
void Toll(Game& g, int loss, const std::string& line) {
    g.Stamina(11) -= loss;
    CPrompt(g, 12, line);
    PlaySound(g, 1, 1);
    if (g.Stamina(11) <= 0) YouAreDead(g);
}

}  // namespace

void CheckVirus(Game& g) {
    if (g.Flags(fl::HasInfection) == -1) {
        if (g.Flags(InfectionCure) == Done)
            g.Flags(fl::HasInfection) = 0;
        else
            Toll(g, 5, "You spit blood and stagger as the Infection eats at your Heart ...");
        return;
    }
    if (g.Flags(fl::HasVirus) == -1) {
        if (g.Flags(VirusCure) == Done)
            g.Flags(fl::HasVirus) = 0;
        else
            Toll(g, 1, "You spit blood and stagger as the Virus eats at your Soul ...");
    }
}

}  // namespace zorv

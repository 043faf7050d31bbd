#include <algorithm>

#include "core/core.h"
#include "world/world.h"

namespace zorv {

namespace {
constexpr int FramesPerCharacter = 8;
constexpr int StandingFrame = 2;
}  // namespace

const std::vector<std::string>& CharacterLines() {
    static const std::vector<std::string> lines = {"Male",   "Fairy Girl", "Female",       "Wizard",
                                                   "Dragon", "Bird Man",   "Death Knight", "Tharvessa"};
    return lines;
}

void SelectCharacter(Game& g, int line) {
    // Mended: the sheet has a row for each line of the list and no more; no line, or
    // another, changes nothing instead of choosing a row beyond the sheet.
    if (line < 0 || line >= static_cast<int>(CharacterLines().size())) return;
    g.Flags(fl::CharacterChosen) = 1;
    g.Flags(fl::CharacterSprite) = static_cast<i16>(FramesPerCharacter * line);
    // In the zoom view the new look shows at once; the floor map and the pit sections
    // show no sprite, so there it waits for the next zoom redraw.
    if (g.ZoomView == 1)
        g.ui.canvas("Level").drawCell("CharClip1", g.Flags(fl::CharacterSprite) + StandingFrame, g.ZoomHeroX,
                                      g.ZoomHeroY);
}

void SelectCharacter(Game& g, const std::string& line) {
    const auto& lines = CharacterLines();
    const auto it = std::find(lines.begin(), lines.end(), line);
    if (it == lines.end()) return;
    SelectCharacter(g, static_cast<int>(it - lines.begin()));
}

void SelectCharacter(Game&) {}

}  // namespace zorv

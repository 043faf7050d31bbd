// The chip model: finding a chip type from a line of a list, and the one way a chip is
// ever gained, so that the total and what a new level opens can never be forgotten.
#include <string_view>

#include "chips/chips.h"
#include "core/core.h"
#include "movement/movement.h"

namespace zorv {

namespace {

// The way from floor 11 onto the Crystal Platforms that six 204xtcy chips open: the
// north-east exit of room (3, 5).
constexpr int GatewayFloor = 11, GatewayRow = 3, GatewayCol = 5, GatewayDirection = 3;
constexpr int GatewayLevel = 6;

}  // namespace

int ChipNameIndex(const GameState& s, std::string_view text) {
    // Only the first three characters count: "302xtcy: Personal Attributes." names
    // 302xtcy just as the bare name does. A shorter text names nothing.
    if (text.size() < 3) return NoChipName;
    const std::string_view key = text.substr(0, 3);
    for (int i = 0; i < NoChipName && i < s.ChipNames.size(); ++i)
        if (std::string_view(s.ChipNames(i)).substr(0, 3) == key) return i;
    return NoChipName;
}

bool GrantChip(Game& g, int type) {
    if (type < 1 || type > chip::Types) return false;
    // Mended: levels and the total saturate at 32767 rather than wrap. A chip that the
    // total can no longer count is not granted at all, so the total stays the sum.
    if (g.ChipLevels(chip::Total) >= 32767) return false;
    g.ChipLevels(type) = Sat16(g.ChipLevels(type) + 1);
    g.ChipLevels(chip::Total) = Sat16(g.ChipLevels(chip::Total) + 1);

    // Mended: the gateway opened only when a barter brought the level to exactly 6; a
    // chip from anywhere else could step over that level and leave it shut for good.
    if (type == chip::Xtcy204 && g.ChipLevels(type) >= GatewayLevel &&
        g.Exits(GatewayFloor, GatewayRow, GatewayCol, GatewayDirection) != ex::BarterGateway)
        g.Exits(GatewayFloor, GatewayRow, GatewayCol, GatewayDirection) = ex::BarterGateway;
    // The VIP detection labels show as many lines as there are 202xtcy chips.
    if (type == chip::Xtcy202) Check202(g);
    return true;
}

}  // namespace zorv

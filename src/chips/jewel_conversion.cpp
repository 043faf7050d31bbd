// Alchemy: jewels of one kind turned into another, three for one (two for one with
// Super Alchemy), up to four units at a time. Three lists, each answering a
// double-click in the one before: the kind given, the kind wanted, the amount.
#include <limits>
#include <string>

#include "chips/chips.h"
#include "core/core.h"

namespace zorv {

namespace {

constexpr int kKinds = 8;
constexpr int kMostUnits = 4;
constexpr int kSuperAlchemy = fl::ResearchTopicDone + 4;

bool SuperAlchemy(const Game& g) { return g.Flags(kSuperAlchemy) == 999; }

// The jewel kinds' first letters all differ, so a line's first letter names its kind;
// -1 when it names none.
int KindOfLine(const Game& g, const std::string& line) {
    if (line.empty()) return -1;
    for (int k = 0; k < kKinds; ++k)
        if (!g.JewelNames(k).empty() && g.JewelNames(k)[0] == line[0]) return k;
    return -1;
}

bool IsKind(int k) { return k >= 0 && k < kKinds; }

// Whether `held` jewels pay for `units` at the rate Alchemy allows.
bool Affordable(const Game& g, int held, int units) {
    return (SuperAlchemy(g) && 2 * units <= held) || 3 * units <= held;
}

void ConversionStep(Game& g, const std::string& caption, const std::string& header) {
    ListDialogModel& d = g.Dlg();
    d.caption = caption;
    d.header = header;
    d.cancel.visible = true;
    d.ok.visible = false;
}

}  // namespace

void ConvertFromJewel(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    // Mended: a line naming no jewel kind (the refusal shown before Alchemy is
    // researched) converts nothing; it used to carry on with the quartz, which no list
    // shows and Alchemy never allowed.
    const int from = KindOfLine(g, jstr);
    if (!IsKind(from)) return;
    g.ConvertFrom = static_cast<i16>(from);

    ConversionStep(g, "To Convert", " DOUBLE CLICK the jewel type you are requiring.");
    ListDialogModel& d = g.Dlg();
    for (int m = 0; m < kKinds; ++m) {
        // Mended: the kind given is not offered back; converting a kind into itself
        // only threw jewels away.
        if (m == from) continue;
        d.lines.push_back(g.JewelNames(m) + " - " + Str(g.JewelCount(m)));
    }
    g.ShowDlg();
}

void ConvertToJewel(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const int to = KindOfLine(g, jstr);
    // Mended: nothing is converted from or into a kind no list offers, nor into the
    // kind given.
    if (!IsKind(to) || !IsKind(g.ConvertFrom) || to == g.ConvertFrom) return;
    g.ConvertTo = static_cast<i16>(to);

    ConversionStep(g, "Amount Converted", " DOUBLE CLICK the amount of " + g.JewelNames(to) + " you are requiring.");
    ListDialogModel& d = g.Dlg();
    const int held = g.JewelCount(g.ConvertFrom);
    for (int u = 1; u <= kMostUnits; ++u)
        if (Affordable(g, held, u)) d.lines.push_back(" " + Str(u));
    g.ShowDlg();
}

void ConvertAmount(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    // The amount list's lines are a blank and the digit of the units.
    const int units = jstr.size() > 1 && jstr[1] >= '1' && jstr[1] <= '0' + kMostUnits ? jstr[1] - '0' : 0;
    // Mended: as above; and a line that names no amount converts nothing rather than
    // reporting a conversion of nothing as a success.
    if (units == 0 || !IsKind(g.ConvertFrom) || !IsKind(g.ConvertTo) || g.ConvertFrom == g.ConvertTo) return;
    g.ConvertUnits = static_cast<i16>(units);

    const int from = g.ConvertFrom, to = g.ConvertTo;
    const int held = g.JewelCount(from);
    ListDialogModel& d = g.Dlg();
    if (!Affordable(g, held, units)) {
        // Only a line asking more than the jewels can pay comes here; nothing changes.
        d.caption = "Fail";
        d.header = " Shit!";
        g.ShowDlg();
        return;
    }
    if (g.JewelCount(to) + units > std::numeric_limits<i16>::max()) {
        // Mended: a kind whose count would pass its top takes no conversion, and nothing
        // is paid; the count used to stop at its top while the jewels given were still
        // taken, and the loss was reported as a success. Its caption routes no
        // double-click (a "Fail" with a line would reach the Fail Safe loads).
        d.caption = "Not Converted";
        d.header = " Shit!";
        d.lines.push_back(" You cannot hold " + Str(units) + " more " + g.JewelNames(to) + " ...");
        g.ShowDlg();
        return;
    }
    const int rate = SuperAlchemy(g) && 2 * units <= held ? 2 : 3;
    g.JewelCount(to) = Sat16(g.JewelCount(to) + units);
    g.JewelCount(from) = Sat16(g.JewelCount(from) - rate * units);
    d.caption = "Success";
    d.header = " Ok!";
    d.lines.push_back(" You have converted " + Str(rate * units) + " " + g.JewelNames(from) + " to " + Str(units) +
                      " " + g.JewelNames(to));
    g.ShowDlg();
}

}  // namespace zorv

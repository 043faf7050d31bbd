#include "support/soak.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <type_traits>

#include "app/commands.h"
#include "characters/characters.h"
#include "core/core.h"
#include "pits/pits.h"
#include "saves/save_files.h"
#include "saves/save_format.h"
#include "support/script_driver.h"

namespace zorv::test {

namespace {

// What must hold after every input, whatever happened.
// Whether the map box shows the section of the hero's own road (in a pit world).
bool MapShowsHeroSection(Game& g, ScriptedUi& ui) {
    const auto& pictures = ui.recording("Level").pictures();
    const char* map = g.CurrentFloor == 11 ? "CrystalMap" : "SulphurMap";
    return !pictures.empty() && pictures.front().name == map && g.ZoomView == 0 &&
           g.Flags(fl::DrawnRoad) == g.Flags(fl::PitRoad);
}

// Whether an input showed an automap card: its view (another road, or the other pit
// world) stays in the map box until the hero moves.
bool ShowedAutomapCard(const std::vector<ShownWindow>& windows, std::size_t from) {
    for (std::size_t i = from; i < windows.size(); ++i) {
        const std::string& c = windows[i].caption;
        if (c.rfind("Activating ", 0) == 0 && c.find("Automap Card") != std::string::npos) return true;
    }
    return false;
}

std::string CheckInvariants(Game& g, ScriptedUi& ui, bool cardView) {
    std::ostringstream why;
    const bool inPits = InPitWorld(g);
    if (!inPits) {
        if (g.CurrentFloor < 0 || g.CurrentFloor > 53)
            why << "floor " << g.CurrentFloor << " outside the tower; ";
        else if (g.HeroRow < 0 || g.HeroRow > 4 || g.HeroCol < 0 || g.HeroCol > 5)
            why << "room (" << g.HeroRow << ", " << g.HeroCol << ") outside the floor; ";
        else if (g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) == 0)
            why << "the hero's room is not marked visited; ";
        if (g.HeroX != g.HeroCol * 100 + 40 || g.HeroY != g.HeroRow * 100 + 40)
            why << "marker (" << g.HeroX << ", " << g.HeroY << ") not on the hero's room; ";
    } else {
        if (!HeroOnRoad(g))
            why << "pit square (" << g.HeroRow << ", " << g.HeroCol << ") of floor " << g.CurrentFloor
                << " is not his road place " << g.Flags(fl::PitRoad) << " (" << g.Flags(fl::HeroRoadRow) << ", "
                << g.Flags(fl::HeroRoadCol) << "); ";
        if (g.HeroX != pit::MarkerX(g.HeroCol) || g.HeroY != pit::MarkerY(g.HeroRow))
            why << "marker (" << g.HeroX << ", " << g.HeroY << ") not on the hero's square; ";
        // The map box shows the section of the hero's road, unless a card's view is up.
        if (!cardView && !MapShowsHeroSection(g, ui))
            why << "the map box does not show the section of road " << g.Flags(fl::PitRoad) << " (road "
                << g.Flags(fl::DrawnRoad) << " is drawn); ";
    }
    for (const char* t : pit::OnlyTimers)
        if (!inPits && g.timers.enabled(t)) why << t << " runs in the tower; ";
    if (g.ZoomMovePending != 0 && !g.timers.enabled("ZOOM_T")) why << "a glide is pending with no glide timer; ";
    if (g.ZoomView != 0 && g.ZoomView != 1) why << "ZoomView " << g.ZoomView << "; ";
    if (g.timers.modalDepth() != 0) why << "a modal window was left open; ";
    if (!g.shownDialogs().empty()) why << "a list dialog was left on the screen; ";
    if (g.Flags(fl::MoveCount) >= g.Flags(fl::DayEndMove) + 1) why << "the day's end was passed over; ";
    if (g.WalkFrame < 0 || g.WalkFrame > 7) why << "walk frame " << g.WalkFrame << "; ";
    int chips = 0;
    for (int t = 1; t <= chip::Types; ++t) chips += g.ChipLevels(t);
    if (chips != g.ChipLevels(chip::Total))
        why << "the chip total " << g.ChipLevels(chip::Total) << " is not the sum " << chips << "; ";
    if (g.Flags(fl::MoveCount) < 0 || g.Flags(fl::DayNumber) < 0 || g.Flags(fl::DayEndMove) < 0)
        why << "a day counter went negative (16 bits overrun); ";
    for (int v : {vip::Bocko, vip::Zandu, vip::EvenHarbek})
        if (g.VipRow(v) < 0 || g.VipRow(v) > 4 || g.VipCol(v) < 0 || g.VipCol(v) > 5)
            why << "VIP " << v << " walked off his floor's rooms; ";
    return why.str();
}

// A save of the game as it stands loads back: the loader's checks take it, and the
// game read from it writes the very same file.
std::string CheckSaveRoundTrip(const Game& g) {
    const std::string text = WriteSaveText(g);
    if (auto fault = CheckSavedGame(g)) return "the game in play fails the loader's check: " + fault->what + "; ";
    // Read over a copy: a fresh state has no tables until the set-up sizes them.
    auto copy = std::make_unique<GameState>(static_cast<const GameState&>(g));
    if (auto fault = ReadSaveText(text, *copy))
        return "its own save does not read back (line " + std::to_string(fault->line) + ": " + fault->what + "); ";
    if (WriteSaveText(*copy) != text) return "its own save reads back as another game; ";
    return "";
}

// After an input in which the hero died: no window is left open, and the world is a
// fresh one, unless a save was (maybe) loaded from the list that "Load Game" opens.
std::string CheckAfterDeath(Game& g, const std::vector<ShownWindow>& windows, std::size_t from) {
    std::size_t death = windows.size();
    for (std::size_t i = from; i < windows.size(); ++i)
        if (!windows[i].messageBox && windows[i].caption == "Death Roll") death = i;
    if (death == windows.size()) return "";
    std::ostringstream why;
    if (g.timers.modalDepth() != 0 || !g.shownDialogs().empty()) why << "a window was left open after a death; ";
    for (std::size_t i = death + 1; i < windows.size(); ++i)
        if (windows[i].answered.rfind("dbl", 0) == 0) return why.str();
    if (InPitWorld(g) || g.CurrentFloor != 2 || g.HeroRow != 3 || g.HeroCol != 0)
        why << "the hero of the new world is not in the start room; ";
    if (g.Flags(fl::MoveCount) != 0 || g.Flags(fl::QuestNumber) != 0) why << "the new world has a past; ";
    for (int t = 0; t <= 10; ++t)
        if (g.KillsByType(t) != 0) why << "the new world remembers kills; ";
    for (const char* t : {"TRAP_T", "CROW_T", "REGFIRE_T", "REGMOVE_T", "ZOOM_T", "SLASH_T", "AUTOKILL_T", "OXYGEN_T",
                          "RADIATION_T", "ENTREGEN_T", "ENTMOVE_T", "ROUND_T"})
        if (g.timers.enabled(t)) why << t << " runs on after the death; ";
    return why.str();
}

// Combat in play: a live tower entity comes into the hero's room (sometimes with him
// low on stamina) and he strikes at it.
std::vector<std::string> CombatSetUp(std::mt19937& rng, Game& g) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string e = "(" + std::to_string(pick(7)) + "," + std::to_string(pick(11)) + ") ";
    std::vector<std::string> lines = {
        "set EntityFloor" + e + std::to_string(g.CurrentFloor), "set EntityRow" + e + std::to_string(g.HeroRow),
        "set EntityCol" + e + std::to_string(g.HeroCol), "set EntityLife" + e + std::to_string(1 + pick(60))};
    if (pick(2) == 0) lines.push_back("set Stamina(11) " + std::to_string(1 + pick(10)));
    lines.push_back("key K");
    return lines;
}

// A fight at once after a damaged save has loaded, so the damaged numbers meet the
// arithmetic of the strikes: in the tower a live entity of the type whose numbers were
// damaged comes into the hero's room; he strikes a few times as the strike timer runs.
std::vector<std::string> DamagedFight(std::mt19937& rng, const Game& g, int type) {
    std::vector<std::string> lines;
    if (!InPitWorld(g)) {
        const std::string e = "(" + std::to_string(rng() % 7) + "," + std::to_string(type) + ") ";
        lines = {"set EntityFloor" + e + std::to_string(g.CurrentFloor),
                 "set EntityRow" + e + std::to_string(g.HeroRow), "set EntityCol" + e + std::to_string(g.HeroCol),
                 "set EntityLife" + e + std::to_string(1 + rng() % 60)};
    }
    for (const char* line : {"key K", "tick STRIKE_T", "key K", "tick STRIKE_T", "key K"}) lines.emplace_back(line);
    return lines;
}

// Hazards in play, acting at once or left to the timer ticks among the random inputs:
// a trap or a crow in the hero's room (zoned, so it acts), an illness, the Crow Lord's
// chase (begun by a quick save and load of its stage), or automatic combat against an
// entity in his room (the Blood of Sethric, or the card of his pit world).
std::vector<std::string> HazardSetUp(std::mt19937& rng, Game& g) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string floor = std::to_string(g.CurrentFloor), row = std::to_string(g.HeroRow),
                      col = std::to_string(g.HeroCol);
    if (InPitWorld(g))
        return {"set ItemLoc(" + std::to_string(item::AutokillCard) + ") 99",
                "set ItemLoc(" + std::to_string(item::RapidKillCard) + ") 99", "key K"};
    switch (pick(5)) {
        case 0: {
            const std::string t = "(" + std::to_string(pick(55)) + ") ";
            return {"set TrapFloor" + t + floor, "set TrapRow" + t + row, "set TrapCol" + t + col, "key Z"};
        }
        case 1: {
            const std::string c = "(" + std::to_string(pick(5)) + ") ";
            return {"set ItemLoc(" + std::to_string(pick(100)) + ") 99", "set CrowFloor" + c + floor,
                    "set CrowRow" + c + row, "set CrowCol" + c + col, "key Z"};
        }
        case 2: return {pick(2) == 0 ? "set Flags(81) -1" : "set Flags(176) -1", "key Z"};
        case 3: {
            const std::string lord = "(" + std::to_string(vip::CrowLord) + ") ";
            return {"set Flags(199) 3",
                    "set VipFloor" + lord + std::to_string(std::clamp(g.CurrentFloor + pick(5) - 2, 0, 53)),
                    "set VipRow" + lord + std::to_string(pick(5)),
                    "set VipCol" + lord + std::to_string(pick(6)),
                    "menu mnuFileNew",
                    "menu mnuFileLoad"};
        }
        default: {
            std::vector<std::string> lines = {"set ItemLoc(" + std::to_string(item::BloodOfSethric) + ") 99"};
            std::vector<std::string> combat = CombatSetUp(rng, g);
            lines.insert(lines.end(), combat.begin(), combat.end());
            return lines;
        }
    }
}

// What an item of a save file holds, as its field's width says.
enum class ItemKind { Whole16, Whole32, Double, Single, Text };

// The kind of every item of a line of each record (the lines of a record hold the same
// kinds), learnt by walking the save's own layout over the game.
class ItemKinds {
public:
    explicit ItemKinds(const GameState& s) { WalkSave(s, *this); }
    const std::vector<ItemKind>& of(int record) const { return kinds_[static_cast<std::size_t>(record)]; }

    template <class F>
    void Record(int number, F&& line) {
        record_ = number;
        line(0);
    }
    template <class T>
    void operator()(const T&) {
        if constexpr (std::is_same_v<T, std::string>)
            Add(ItemKind::Text);
        else if constexpr (std::is_same_v<T, double>)
            Add(ItemKind::Double);
        else if constexpr (std::is_floating_point_v<T>)
            Add(ItemKind::Single);
        else
            Add(sizeof(T) <= 2 ? ItemKind::Whole16 : ItemKind::Whole32);
    }
    void Run(const i16*, int count) {
        for (int i = 0; i < count; ++i) Add(ItemKind::Whole16);
    }

private:
    void Add(ItemKind k) { kinds_[static_cast<std::size_t>(record_)].push_back(k); }
    std::array<std::vector<ItemKind>, SaveRecords.size()> kinds_;
    int record_ = 0;
};

// The field an item of the file holds, for the reports: named in the records a damage
// aims at, else by its place.
std::string ItemName(int record, int line, int item) {
    static const char* const place[] = {"CurrentFloor", "HeroRow", "HeroCol", "StepX",    "StepY",   "PassageX",
                                        "PassageY",     "HeroX",   "HeroY",   "OldHeroX", "OldHeroY"};
    static const char* const fighting[] = {"Defence",   "Initiative", "StrikePower", "Strength",
                                           "KillBonus", "Stamina",    "Armour"};
    const std::string at = "record " + std::to_string(record) + " line " + std::to_string(line + 1) + " item " +
                           std::to_string(item + 1) + " (file line " + std::to_string(FileLine(record, line)) + ")";
    switch (record) {
        case 2: return at + " " + place[item];
        case 4: return at + " " + fighting[item] + "(" + std::to_string(line) + ")";
        case 9: return at + " Flags(" + std::to_string(20 * line + item) + ")";
        case 18: return at + " WisdomPoints(" + std::to_string(10 * line + item) + ")";
        case 21: return at + " SpareSingles(" + std::to_string(item) + ")";
        default: return at;
    }
}

// The extremes of an item's width, and numbers near them (near a million too, where
// the combatants' numbers might be held).
const std::vector<std::string>& ExtremeValues(ItemKind kind) {
    static const std::vector<std::string> whole32 = {
        "2147483647", "-2147483647", "-2147483648", "2147483646",  "-2147483646", "2147483600", "-2147483600",
        "2000000000", "-2000000000", "1073741824",  "-1073741824", "1000000",     "-1000000",   "999999",
        "-999999",    "1000001",     "-1000001",    "65536",       "32768",       "-32769"};
    static const std::vector<std::string> whole16 = {"32767",  "-32768", "32766",  "-32767", "32700",
                                                     "-32700", "16384",  "-16384", "16383",  "10000",
                                                     "-10000", "9999",   "-9999",  "3277",   "-3277"};
    static const std::vector<std::string> doubles = {"1E+300",
                                                     "-1E+300",
                                                     "3E+9",
                                                     "-3E+9",
                                                     "1.7976931348623157E+308",
                                                     "-1.7976931348623157E+308",
                                                     "2147483648",
                                                     "-2147483649",
                                                     "4294967296",
                                                     "1E+19",
                                                     "-1E+19",
                                                     "1E+15",
                                                     "32768",
                                                     "-32769"};
    static const std::vector<std::string> singles = {"3E+9",       "-3E+9",       "3.4E+38", "-3.4E+38", "1E+38",
                                                     "2147483648", "-2147483649", "1E+10",   "32768",    "-32769"};
    static const std::vector<std::string> none;
    switch (kind) {
        case ItemKind::Whole16: return whole16;
        case ItemKind::Whole32: return whole32;
        case ItemKind::Double: return doubles;
        case ItemKind::Single: return singles;
        case ItemKind::Text: return none;
    }
    return none;
}

// A damaged copy of a save, and what was changed in it.
struct DamagedSave {
    std::string text;
    std::string changes;
    // The entity type to fight at once (-1 none): one whose numbers were damaged, or
    // any when the hero's or the head honchos' were.
    int fighter = -1;
};

// The game's own save text with one to three items changed to a value a damaged file
// might hold: another small number, a boundary of a table, or anything at all; with
// Extremes also the extremes of the item's width, aimed often at the combatants'
// numbers (record 4), the hero's marker and steps (record 2) and the decimals (records
// 18 and 21).
DamagedSave DamagedSaveText(std::mt19937& rng, const Game& g, SoakDamage damage) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    static const ItemKinds kinds(g);
    std::vector<std::string> lines;
    std::istringstream in(WriteSaveText(g));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    static const int values[] = {-1, 0, 1, 2, 5, 6, 9, 11, 12, 53, 54, 77, 99, 100, 101, 255, -32768, 32767};
    DamagedSave out;
    // Item `item` of line `k` of `record` becomes `value`.
    auto change = [&](int record, int k, int item, const std::string& value) {
        std::string& line = lines[static_cast<std::size_t>(FileLine(record, k) - 1)];
        std::vector<std::string> items;
        std::istringstream fields(line.substr(0, line.find('\r')));
        for (std::string f; std::getline(fields, f, ',');) items.push_back(f);
        items[static_cast<std::size_t>(item)] = value;
        line.clear();
        for (std::size_t i = 0; i < items.size(); ++i) line += (i ? "," : "") + items[i];
        line += '\r';
        out.changes += (out.changes.empty() ? "" : "; ") + ItemName(record, k, item) + " = " + value;
    };
    auto extreme = [&](int record, int item) {
        const auto& v = ExtremeValues(kinds.of(record)[static_cast<std::size_t>(item)]);
        if (v.empty()) return std::string("\"\"");  // a text has no extremes
        return v[static_cast<std::size_t>(pick(static_cast<int>(v.size())))];
    };
    for (int n = 1 + pick(3); n > 0; --n) {
        const int aim = damage == SoakDamage::Extremes ? pick(100) : 99;
        if (aim < 20) {
            // A combatant's numbers (the entity types 0..10, the hero 11, the head
            // honchos' formulas 12), the hero's half the time: one of them, or now and
            // then the whole line.
            const int k = pick(2) == 0 ? 11 : pick(SaveRecords[4].lines);
            out.fighter = k <= 10 ? k : pick(11);
            if (pick(5) == 0)
                for (int item = 0; item < SaveRecords[4].items; ++item) change(4, k, item, extreme(4, item));
            else {
                const int item = pick(SaveRecords[4].items);
                change(4, k, item, extreme(4, item));
            }
        } else if (aim < 35) {
            // The hero's marker (HeroX, HeroY) most often, else his steps, his passage
            // or his old marker: to a 16-bit extreme, another room's place or a pixel
            // off his own.
            const int item = pick(2) == 0 ? 7 + pick(2) : 3 + pick(8);
            const bool across = item % 2 == 1;  // StepX, PassageX, HeroX, OldHeroX
            const int here = across ? g.HeroX : g.HeroY;
            std::string value;
            switch (pick(3)) {
                case 0: value = extreme(2, item); break;
                // A room's place on a floor, or a step beyond its edge.
                case 1: value = std::to_string(100 * (pick(9) - 2) + 40); break;
                default: value = std::to_string(here + pick(3) - 1 + 60 * pick(2)); break;
            }
            change(2, 0, item, value);
        } else if (aim < 45) {
            // A decimal: a Wisdom point or a spare decimal.
            const int record = pick(3) == 0 ? 21 : 18;
            change(record, pick(SaveRecords[static_cast<std::size_t>(record)].lines),
                   pick(SaveRecords[static_cast<std::size_t>(record)].items), extreme(record, 0));
        } else {
            // Anywhere: a record first, so the small records are hit as often as the grids.
            const int record = 1 + pick(23);
            if (record == 3) continue;  // texts: the loader takes any
            const auto& shape = SaveRecords[static_cast<std::size_t>(record)];
            const int k = pick(shape.lines);
            if (aim < 60) {
                const int item = pick(shape.items);
                change(record, k, item, extreme(record, item));
            } else {
                const int value = pick(3) == 0 ? pick(700) - 100 : values[pick(static_cast<int>(std::size(values)))];
                change(record, k, pick(shape.items), std::to_string(value));
            }
        }
    }
    for (const std::string& line : lines) out.text += line + '\n';
    return out;
}

// A quick save and, now and then after a few steps, the quick load of it: play goes on
// from the game as it was read back.
std::vector<std::string> SaveLoadSetUp(std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    std::vector<std::string> lines = {"menu mnuFileNew"};
    static const char* steps[] = {"key Up", "key Down", "key Left", "key Right"};
    for (int i = pick(4); i > 0; --i) lines.push_back(steps[pick(4)]);
    lines.push_back("menu mnuFileLoad");
    return lines;
}

// What must hold of the hazards' timers after every input, and after their own ticks.
std::string CheckHazards(Game& g, const std::string& line) {
    std::ostringstream why;
    if (g.timers.enabled("AUTOKILL_T") != g.timers.enabled("SLASH_T")) why << "AUTOKILL_T and SLASH_T part; ";
    if (g.timers.enabled("CROW_T")) {
        if (g.Flags(fl::CrowLordStage) != 3) why << "CROW_T runs outside the chase; ";
        const int r = g.VipRow(vip::CrowLord), c = g.VipCol(vip::CrowLord);
        if (r < 0 || r > 4 || c < 0 || c > 5) why << "the Crow Lord left the rooms; ";
    }
    if (line == "tick TRAP_T" && g.timers.enabled("TRAP_T") && !TrapInHeroRoom(g))
        why << "TRAP_T runs on outside a trap room; ";
    if (line == "tick AUTOKILL_T" && g.timers.enabled("AUTOKILL_T")) {
        const bool pits = InPitWorld(g);
        if (!pits && (g.CurrentFloor == 10 || g.CurrentFloor == 28 || g.CurrentFloor == 40))
            why << "automatic combat runs on in the caves; ";
        if (pits && !Carried(g, g.CurrentFloor == 11 ? item::RapidKillCard : item::AutokillCard))
            why << "automatic combat runs on without its card; ";
    }
    return why.str();
}

// The quest stages that an entity pass ends, and the entity types whose extermination
// ends each (none for the stages of a floor or the Dingo).
struct SoakStage {
    int stage;
    std::vector<int> types;
};
const std::vector<SoakStage>& EntityPassStages() {
    static const std::vector<SoakStage> stages = {{0, {1, 2, 3}},  {2, {4, 5}},      {3, {6, 7}}, {4, {0}},
                                                  {5, {8, 9}},     {6, {10}},        {7, {}},     {9, {3, 4}},
                                                  {11, {5, 6, 7}}, {13, {8, 9, 10}}, {15, {}},    {16, {0}},
                                                  {18, {1, 2}},    {20, {3, 4, 5}},  {22, {}},    {23, {6, 7}}};
    return stages;
}

// The quest in play: the game set at a stage that the entities' pass may end, in its
// wave, with that stage's group all dead (or all but what the entities' steps leave) or
// the hero on its floor or with the Dingo, and a step.
std::vector<std::string> QuestSetUp(std::mt19937& rng, const Game& g) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    if (InPitWorld(g)) return {"settle"};
    const auto& stages = EntityPassStages();
    const SoakStage& s = stages[static_cast<std::size_t>(pick(static_cast<int>(stages.size())))];
    const int wave = s.stage < 7 ? 0 : s.stage < 16 ? 1 : 2;
    std::vector<std::string> lines = {"set Flags(0) " + std::to_string(s.stage),
                                      "set Flags(213) " + std::to_string(wave)};
    for (int t : s.types)
        for (int c = 0; c <= 6; ++c)
            if (pick(8) != 0)
                lines.push_back("set EntityLife(" + std::to_string(c) + "," + std::to_string(t) + ") " +
                                std::to_string(9990 + pick(8)));
    // The floor a stage waits for; stage 4's type 0 counts only below floor 2.
    int floor = -1;
    switch (s.stage) {
        case 4: floor = pick(2); break;
        case 7: floor = 29 + pick(25); break;
        case 9: floor = 26 + pick(28); break;
        case 11: floor = 28 + pick(26); break;
        case 13: floor = 30 + pick(24); break;
        case 22: floor = 51; break;
        default: break;
    }
    if (floor >= 0) {
        // The same room on that floor: the marker and the camera stay where they are.
        lines.push_back("set CurrentFloor " + std::to_string(floor));
        lines.push_back("set Exits(" + std::to_string(floor) + "," + std::to_string(g.HeroRow) + "," +
                        std::to_string(g.HeroCol) + ",0) 1");
    }
    if (s.stage == 15) lines.push_back("set Flags(23) -1");
    static const char* steps[] = {"key Up", "key Down", "key Left", "key Right"};
    lines.push_back(steps[pick(4)]);
    return lines;
}

// A quest stage that an entity pass ended in this input has its quest save in the game
// folder. Loads (a menu command, a list line chosen, a death's Load Game) may carry the
// quest anywhere, so inputs with one are not judged.
std::string CheckQuestSaves(Game& g, int questBefore, const std::string& line, const std::vector<ShownWindow>& windows,
                            std::size_t from) {
    if (line.rfind("menu ", 0) == 0) return "";
    for (std::size_t i = from; i < windows.size(); ++i)
        if (windows[i].caption == "Death Roll" || windows[i].answered.rfind("dbl", 0) == 0) return "";
    std::ostringstream why;
    const int quest = g.Flags(fl::QuestNumber);
    for (int entered = questBefore + 1; entered <= quest; ++entered) {
        const auto& stages = EntityPassStages();
        const bool byPass =
            std::any_of(stages.begin(), stages.end(), [&](const SoakStage& s) { return s.stage == entered - 1; });
        if (byPass && !std::filesystem::exists(SavePath(g, -entered)))
            why << "quest stage " << entered << " was entered without its quest save; ";
    }
    const int wave = g.Flags(fl::EntityWave);
    if (wave < 0 || wave > 2) why << "entity wave " << wave << "; ";
    return why.str();
}

std::string RandomInput(std::mt19937& rng, Game& g) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const int kind = pick(100);
    std::ostringstream line;
    if (kind < 40) {
        static const char* arrows[] = {"Up", "Down", "Left", "Right"};
        line << "key " << arrows[pick(4)];
    } else if (kind < 52) {
        line << "key " << static_cast<char>('A' + pick(26));
    } else if (kind < 53) {
        line << "key Escape";
    } else if (kind < 54) {
        // The function keys and the menus' shortcuts.
        if (pick(2) == 0)
            line << "key F" << 1 + pick(12);
        else
            line << "key Ctrl+" << static_cast<char>('A' + pick(26));
    } else if (kind < 70) {
        line << "click map " << pick(600) << ' ' << pick(500) << (pick(4) == 0 ? " right" : "");
    } else if (kind < 80) {
        line << "click compass " << pick(199) << ' ' << pick(99) << (pick(4) == 0 ? " right" : "");
    } else if (kind < 90) {
        std::vector<std::string> enabled;
        for (const auto& [name, t] : g.timers.all())
            if (t.enabled) enabled.push_back(name);
        if (enabled.empty()) return "settle";
        line << "tick " << enabled[static_cast<std::size_t>(pick(static_cast<int>(enabled.size())))];
    } else if (kind < 93) {
        line << "settle";
    } else if (kind < 98) {
        static const char* answers[] = {"answer ok",
                                        "answer cancel",
                                        "answer close",
                                        "answer dbl \"\"",
                                        "answer button \"Chip Help\"",
                                        "answer button \"Your Chips\""};
        line << answers[pick(6)];
    } else {
        const auto& menus = MenuItems();
        const Command& m = *menus[static_cast<std::size_t>(pick(static_cast<int>(menus.size())))];
        // A separator line has no command: the replay could not choose it.
        if (std::string(m.name) == "-" || !m.proc.run || std::string(m.name) == "mnuFileQuit") return "settle";
        line << "menu " << m.name;
    }
    return line.str();
}

// The lines that take the game to a quest stage of 7 or later with the pit worlds laid,
// put the hero in the room of a gateway of floor 2 or 11 with what it asks for (and,
// now and then, the return items, the road cards and the 110xtcy or 704xtcy chips),
// and step through it.
std::vector<std::string> PitSetUp(std::mt19937& rng, const Game& g) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    struct Gateway {
        int floor, row, col, dir, code;
        const char* step;  // the input that steps through it
    };
    static const Gateway gateways[] = {
        {2, 0, 3, 2, 42, "key Up"},
        {2, 2, 5, 4, 42, "key Right"},
        {2, 4, 3, 7, 42, "click compass 15 81"},
        {2, 3, 0, 1, 42, "click compass 15 15"},
        {11, 4, 0, 8, 54, "key Left"},
        {11, 3, 5, 3, 67, "click compass 81 15"},
    };
    const Gateway& gw = gateways[pick(6)];
    const bool crystal = gw.floor == 11;
    std::vector<std::string> lines{"build MapSulphur"};
    auto set = [&](const std::string& field, int value) {
        lines.push_back("set " + field + " " + std::to_string(value));
    };
    if (crystal) lines.push_back("build MapCrystal");
    set("Flags(0)", crystal ? 17 + pick(8) : 7 + pick(18));
    set("Exits(" + std::to_string(gw.floor) + "," + std::to_string(gw.row) + "," + std::to_string(gw.col) + "," +
            std::to_string(gw.dir) + ")",
        gw.code);
    // The chips a world needs; their total is kept the sum, as every grant keeps it.
    auto levels = g.ChipLevels;
    auto setChips = [&](int type, int value) {
        set("ChipLevels(" + std::to_string(type) + ")", value);
        levels(type) = static_cast<i16>(value);
    };
    setChips(chip::Xtcy206, 5);
    for (int item :
         {item::PaperTiger, item::BambooMonkey, item::PorcellanOx, item::ChinaDragon, item::CrystalAccessCard})
        set("ItemLoc(" + std::to_string(item) + ")", 99);
    if (pick(2) == 0)
        for (int item : {item::TigerTesticles, item::MonkeysNuts, item::OxTongue, item::DragonClaw})
            set("ItemLoc(" + std::to_string(item) + ")", 99);
    if (pick(2) == 0)
        for (int road = 0; road < pit::Roads; ++road) {
            set("ItemLoc(" + std::to_string(pit::SulphurCard[road]) + ")", 99);
            set("ItemLoc(" + std::to_string(pit::CrystalCard[road]) + ")", 99);
        }
    if (pick(3) == 0) setChips(crystal ? chip::Xtcy704 : chip::Xtcy110, 1 + pick(11));
    if (pick(3) == 0) setChips(chip::Xtcy204, pick(9));
    int chips = 0;
    for (int t = 1; t <= chip::Types; ++t) chips += levels(t);
    // A damaged save's levels may pass what the total's 16 bits hold.
    set("ChipLevels(0)", std::clamp(chips, -32768, 32767));
    set("CurrentFloor", gw.floor);
    set("HeroRow", gw.row);
    set("HeroCol", gw.col);
    set("HeroX", 100 * gw.col + 40);
    set("HeroY", 100 * gw.row + 40);
    set("Exits(" + std::to_string(gw.floor) + "," + std::to_string(gw.row) + "," + std::to_string(gw.col) + ",0)", 1);
    set("Flags(233)", 160 * gw.col);
    set("Flags(234)", 160 * gw.row);
    set("ZoomTargetX", 160 * gw.col);
    set("ZoomTargetY", 160 * gw.row);
    lines.push_back(gw.step);
    return lines;
}

}  // namespace

SoakResult RunSoak(std::uint32_t seed, long inputs, SoakStart start, SoakDamage damage, std::ostream* trace) {
    SoakResult result;
    const bool damagedSaves = damage != SoakDamage::None;
    // The last damaged save that loaded, for the report of a fault after it.
    std::string damaged;
    std::mt19937 rng(seed);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zorv-soak-" + std::to_string(seed) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        ScriptDriver driver(folder, seed);
        std::ostringstream sink;
        bool started = false;
        // A set-up's lines are checked only as a whole: a half-made place is no fault.
        bool checking = true;
        // An automap card's view is up in the map box (until the hero's section is back).
        bool cardView = false;
        auto play = [&](const std::string& line) -> bool {
            result.script.push_back(line);
            if (trace) *trace << line << std::endl;
            const std::size_t shown = driver.ui().windows.size();
            const int questBefore = started ? driver.game().Flags(fl::QuestNumber) : 0;
            try {
                driver.Execute(line, sink);
            } catch (const NotAvailable&) {
                // A command the game does not offer here: nothing happened, and the
                // replay, which would stop at it, skips it.
                result.script.back() = "# not available: " + line;
            } catch (const AnswerRefused& e) {
                // Random answers that their windows could not take: each window was
                // closed by its close box, so that is what the replay queues.
                for (int source : e.sources)
                    if (source >= 1 && static_cast<std::size_t>(source) <= result.script.size())
                        result.script[static_cast<std::size_t>(source) - 1] = "answer close";
            } catch (const std::exception& e) {
                result.ok = false;
                result.failure = "input " + std::to_string(result.inputs) + " (" + line + "): " + e.what();
                if (!damaged.empty()) result.failure += "\nafter the damaged save loaded " + damaged;
                return false;
            }
            sink.str("");
            if (!started || !checking || damagedSaves) return true;
            cardView = (cardView || ShowedAutomapCard(driver.ui().windows, shown)) &&
                       !(InPitWorld(driver.game()) && MapShowsHeroSection(driver.game(), driver.ui()));
            const std::string broken = CheckInvariants(driver.game(), driver.ui(), cardView) +
                                       CheckAfterDeath(driver.game(), driver.ui().windows, shown) +
                                       CheckHazards(driver.game(), line) +
                                       CheckQuestSaves(driver.game(), questBefore, line, driver.ui().windows, shown);
            if (!broken.empty()) {
                result.ok = false;
                result.failure = "input " + std::to_string(result.inputs) + " (" + line + "): " + broken;
                return false;
            }
            return true;
        };
        if (play("login \"Soak\" \"\"") && play("start")) {
            started = true;
            // A set-up: its lines are checked only as a whole.
            auto playSetUp = [&](const std::vector<std::string>& lines) {
                checking = false;
                for (std::size_t i = 0; i + 1 < lines.size(); ++i)
                    if (!play(lines[i])) return false;
                checking = true;
                return play(lines.back());
            };
            // Into the pit worlds (again, once the hero has been out of them a while).
            // The world settles first (a death there brings a new one), so the set-up's
            // chip total is counted from the world it is played on.
            auto setUp = [&] { return play("settle") && playSetUp(PitSetUp(rng, driver.game())); };
            // The game read back from a damaged copy of its own save, if the loader
            // takes the copy (else play goes on as it was).
            auto loadDamaged = [&] {
                const DamagedSave save = DamagedSaveText(rng, driver.game(), damage);
                auto copy = std::make_unique<GameState>(static_cast<const GameState&>(driver.game()));
                if (ReadSaveText(save.text, *copy) || CheckSavedGame(*copy)) return true;
                if (!WriteFileWhole(SavePath(driver.game(), 1), save.text).empty()) return true;
                damaged = "before input " + std::to_string(result.inputs) + ": " + save.changes;
                if (trace) *trace << "# damaged save loaded " << damaged << std::endl;
                if (!play("menu mnuFileLoad")) return false;
                return save.fighter < 0 || playSetUp(DamagedFight(rng, driver.game(), save.fighter));
            };
            bool ok = start != SoakStart::PitWorlds || setUp();
            for (result.inputs = 1; ok && result.inputs <= inputs; ++result.inputs) {
                if (driver.game().ended || driver.ui().programEnded) break;
                if (start == SoakStart::PitWorlds && !InPitWorld(driver.game()) && rng() % 40 == 0 && !setUp()) break;
                if (damagedSaves && result.inputs % 300 == 1 && !loadDamaged()) break;
                const auto roll = rng() % 40;
                // Now and then the whole game goes through a save file and back.
                if (rng() % 50 == 0 && !damagedSaves) {
                    const std::string broken = CheckSaveRoundTrip(driver.game());
                    if (!broken.empty()) {
                        result.ok = false;
                        result.failure = "input " + std::to_string(result.inputs) + ": " + broken;
                        break;
                    }
                }
                if (roll == 0) {
                    if (!playSetUp(CombatSetUp(rng, driver.game()))) break;
                } else if (roll == 1) {
                    if (!playSetUp(HazardSetUp(rng, driver.game()))) break;
                } else if (roll == 2) {
                    if (!playSetUp(QuestSetUp(rng, driver.game()))) break;
                } else if (roll == 3 && rng() % 4 == 0) {
                    if (!playSetUp(SaveLoadSetUp(rng))) break;
                } else if (!play(RandomInput(rng, driver.game()))) {
                    break;
                }
                if (InPitWorld(driver.game())) ++result.inPits;
            }
            if (result.ok) result.inputs = std::min(result.inputs, inputs);
            result.finalSave = WriteSaveText(driver.game());
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}

}  // namespace zorv::test

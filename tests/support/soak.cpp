#include "support/soak.h"

#include <filesystem>
#include <random>
#include <sstream>

#include "app/commands.h"
#include "core/core.h"
#include "support/script_driver.h"

namespace zorv::test {

namespace {

// What must hold after every input, whatever happened.
std::string CheckInvariants(Game& g) {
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
        if (g.CurrentFloor != 2 && g.CurrentFloor != 11) why << "in a pit world on floor " << g.CurrentFloor << "; ";
        if (g.HeroRow < -5 || g.HeroRow > 9 || g.HeroCol < -6 || g.HeroCol > 11)
            why << "pit square (" << g.HeroRow << ", " << g.HeroCol << ") outside the world; ";
    }
    if (g.ZoomMovePending != 0 && !g.timers.enabled("ZOOM_T")) why << "a glide is pending with no glide timer; ";
    if (g.ZoomView != 0 && g.ZoomView != 1) why << "ZoomView " << g.ZoomView << "; ";
    if (g.timers.modalDepth() != 0) why << "a modal window was left open; ";
    if (!g.shownDialogs().empty()) why << "a list dialog was left on the screen; ";
    if (g.Flags(fl::MoveCount) >= g.Flags(fl::DayEndMove) + 1) why << "the day's end was passed over; ";
    if (g.WalkFrame < 0 || g.WalkFrame > 7) why << "walk frame " << g.WalkFrame << "; ";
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
    } else if (kind < 54) {
        line << "key Escape";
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
        if (std::string(m.name) == "-" || std::string(m.name) == "mnuFileQuit") return "settle";
        line << "menu " << m.name;
    }
    return line.str();
}

}  // namespace

SoakResult RunSoak(std::uint32_t seed, long inputs) {
    SoakResult result;
    std::mt19937 rng(seed);
    const auto folder = std::filesystem::temp_directory_path() /
                        ("zorv-soak-" + std::to_string(seed) + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        ScriptDriver driver(folder, seed);
        std::ostringstream sink;
        bool started = false;
        auto play = [&](const std::string& line) -> bool {
            result.script.push_back(line);
            try {
                driver.Execute(line, sink);
            } catch (const NotAvailable&) {
                // A command of a part not built yet: nothing happened.
            } catch (const std::exception& e) {
                result.ok = false;
                result.failure = "input " + std::to_string(result.inputs) + " (" + line + "): " + e.what();
                return false;
            }
            sink.str("");
            if (!started) return true;
            const std::string broken = CheckInvariants(driver.game());
            if (!broken.empty()) {
                result.ok = false;
                result.failure = "input " + std::to_string(result.inputs) + " (" + line + "): " + broken;
                return false;
            }
            return true;
        };
        if (play("login \"Soak\" \"\"") && play("start")) {
            started = true;
            for (result.inputs = 1; result.inputs <= inputs; ++result.inputs) {
                if (driver.game().ended || driver.ui().programEnded) break;
                if (!play(RandomInput(rng, driver.game()))) break;
            }
            if (result.ok) result.inputs = std::min(result.inputs, inputs);
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}

}  // namespace zorv::test

// zorv-soak: the long random-input soak. Prints its count and seed; on a failure the
// script that replays it with zorv-script --seed SEED. With --pits it plays inside the
// pit worlds; with --damaged it loads damaged copies of its own saves now and then,
// extremes of the items' widths among the damage.
#include <chrono>
#include <cstdint>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

#include "support/soak.h"

namespace {

constexpr const char* kUsage =
    "usage: zorv-soak [--seed N] [--inputs N] [--pits] [--damaged] [--trace]\n"
    "  Plays N random inputs (default 100000) from a new game, or with --pits inside the\n"
    "  pit worlds, checking the game after each; with --damaged it loads, every few\n"
    "  hundred inputs, a damaged copy of its own quick save (small numbers, the tables'\n"
    "  bounds and the extremes of each item's width) and checks only that no fault\n"
    "  escapes. With --trace every input and every damaged save that loads is written\n"
    "  to the standard error as it happens, so a run a sanitizer stops shows its way\n"
    "  there. The seed (default: from the clock) replays the same run.\n";

// A plain decimal number no larger than max.
std::optional<unsigned long long> ParseCount(const std::string& text, unsigned long long max) {
    if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos) return {};
    const unsigned long long v = std::stoull(text);
    if (v > max) return {};
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    long inputs = 100000;
    std::uint32_t seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff);
    zorv::test::SoakStart start = zorv::test::SoakStart::NewGame;
    zorv::test::SoakDamage damage = zorv::test::SoakDamage::None;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--pits") {
            start = zorv::test::SoakStart::PitWorlds;
            continue;
        }
        if (a == "--damaged") {
            damage = zorv::test::SoakDamage::Extremes;
            continue;
        }
        if (a == "--trace") {
            trace = true;
            continue;
        }
        std::optional<unsigned long long> n;
        if (a == "--inputs" && i + 1 < argc) {
            n = ParseCount(argv[++i], std::numeric_limits<long>::max());
            if (n) inputs = static_cast<long>(*n);
        } else if (a == "--seed" && i + 1 < argc) {
            n = ParseCount(argv[++i], std::numeric_limits<std::uint32_t>::max());
            if (n) seed = static_cast<std::uint32_t>(*n);
        }
        if (!n) {
            std::cerr << kUsage;
            return 1;
        }
    }
    zorv::test::SoakResult r = zorv::test::RunSoak(seed, inputs, start, damage, trace ? &std::cerr : nullptr);
    std::cout << "soak seed " << seed << ": " << r.inputs << " inputs, " << (r.ok ? "clean" : "FAILED") << " ("
              << r.inPits << " in the pit worlds)\n";
    if (!r.ok) {
        std::cout << r.failure << "\n--- replay with zorv-script --seed " << seed << " ---\n";
        for (const auto& line : r.script) std::cout << line << "\n";
        return 1;
    }
    return 0;
}

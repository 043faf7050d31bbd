// zorv-soak: the long random-input soak. Prints its count and seed; on a failure the
// script that replays it with zorv-script --seed SEED. With --pits it plays inside the
// pit worlds.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/soak.h"

int main(int argc, char** argv) {
    long inputs = 100000;
    std::uint32_t seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff);
    zorv::test::SoakStart start = zorv::test::SoakStart::NewGame;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--pits") {
            start = zorv::test::SoakStart::PitWorlds;
            continue;
        }
        if (i + 1 >= argc) break;
        ++i;
        if (a == "--inputs")
            inputs = std::atol(argv[i]);
        else if (a == "--seed")
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i], nullptr, 10));
    }
    zorv::test::SoakResult r = zorv::test::RunSoak(seed, inputs, start);
    std::cout << "soak seed " << seed << ": " << r.inputs << " inputs, " << (r.ok ? "clean" : "FAILED") << " ("
              << r.inPits << " in the pit worlds)\n";
    if (!r.ok) {
        std::cout << r.failure << "\n--- replay with zorv-script --seed " << seed << " ---\n";
        for (const auto& line : r.script) std::cout << line << "\n";
        return 1;
    }
    return 0;
}

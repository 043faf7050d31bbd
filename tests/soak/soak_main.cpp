// zorv-soak: the long random-input soak. Prints its count and seed; on a failure the
// script that replays it with zorv-script --seed SEED.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "support/soak.h"

int main(int argc, char** argv) {
    long inputs = 100000;
    std::uint32_t seed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count() & 0x7fffffff);
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--inputs")
            inputs = std::atol(argv[i + 1]);
        else if (a == "--seed")
            seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    }
    zorv::test::SoakResult r = zorv::test::RunSoak(seed, inputs);
    std::cout << "soak seed " << seed << ": " << r.inputs << " inputs, " << (r.ok ? "clean" : "FAILED") << "\n";
    if (!r.ok) {
        std::cout << r.failure << "\n--- replay with zorv-script --seed " << seed << " ---\n";
        for (const auto& line : r.script) std::cout << line << "\n";
        return 1;
    }
    return 0;
}

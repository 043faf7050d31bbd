// zorv-script: plays the game headless from a script (a test tool).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "support/script_driver.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: zorv-script [--seed N] [--folder DIR] [SCRIPT]\n";

// A seed is a plain decimal number that fits the generator's 32 bits: "abc", "-1" or
// "12x" is no seed at all.
std::optional<std::uint32_t> ParseSeed(const std::string& text) {
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return {};
    const unsigned long long v = std::stoull(text);
    if (v > std::numeric_limits<std::uint32_t>::max()) return {};
    return static_cast<std::uint32_t>(v);
}

// The fresh game folder of a run without --folder, removed however the run ends.
struct ScratchFolder {
    fs::path path;
    ScratchFolder() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("zorv-script-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::uint32_t> seed;
    std::optional<fs::path> folder;
    std::optional<std::string> script;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (a == "--seed" && i + 1 < argc) {
            seed = ParseSeed(argv[++i]);
            if (!seed) {
                std::cerr << "--seed takes a number from 0 to 4294967295, not \"" << argv[i] << "\"\n" << kUsage;
                return 1;
            }
        } else if (a == "--folder" && i + 1 < argc) {
            folder = fs::path(argv[++i]);
        } else if ((!a.empty() && a[0] == '-') || script) {
            std::cerr << kUsage;
            return 1;
        } else {
            script = a;
        }
    }
    // The script is opened before any folder is made: a script that cannot be read
    // leaves nothing behind.
    std::ifstream file;
    if (script) {
        file.open(*script);
        if (!file) {
            std::cerr << "cannot open " << *script << "\n";
            return 1;
        }
    }
    std::optional<ScratchFolder> scratch;
    if (!folder) folder = scratch.emplace().path;
    zorv::test::ScriptDriver driver(*folder, seed);
    return driver.Run(script ? static_cast<std::istream&>(file) : std::cin, std::cout, std::cerr);
}

// zorv-script: plays the game headless from a script (a test tool).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "support/script_driver.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    std::optional<std::uint32_t> seed;
    std::optional<fs::path> folder;
    std::optional<std::string> script;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--folder" && i + 1 < argc) {
            folder = fs::path(argv[++i]);
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "usage: zorv-script [--seed N] [--folder DIR] [SCRIPT]\n";
            return 1;
        } else {
            script = a;
        }
    }
    bool temporary = !folder;
    if (temporary) {
        std::random_device rd;
        folder = fs::temp_directory_path() / ("zorv-script-" + std::to_string(rd()));
        fs::create_directories(*folder);
    }
    int status;
    {
        zorv::test::ScriptDriver driver(*folder, seed);
        if (script) {
            std::ifstream in(*script);
            if (!in) {
                std::cerr << "cannot open " << *script << "\n";
                return 1;
            }
            status = driver.Run(in, std::cout, std::cerr);
        } else {
            status = driver.Run(std::cin, std::cout, std::cerr);
        }
    }
    if (temporary) {
        std::error_code ec;
        fs::remove_all(*folder, ec);
    }
    return status;
}

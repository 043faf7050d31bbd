// zorv-fuzz-replay: runs the save loader's fuzz target over files, as the fuzzer
// would, without the fuzzer; or writes the fuzzer's seeds.
//   zorv-fuzz-replay --write-seeds DIR    writes the seed corpus into DIR (in place of its files)
//   zorv-fuzz-replay PATH...              replays every file (of a folder: every file in it)
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "seed_corpus.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-seeds") {
        fs::create_directories(argv[2]);
        // The folder holds the seeds of this build alone: a seed renamed or dropped since
        // it was last written must not be replayed with them.
        std::vector<fs::path> old;
        for (const auto& e : fs::directory_iterator(argv[2]))
            if (e.is_regular_file()) old.push_back(e.path());
        for (const auto& f : old) fs::remove(f);
        for (const auto& [name, bytes] : zorv::fuzz::SeedCorpus())
            std::ofstream(fs::path(argv[2]) / name, std::ios::binary) << bytes;
        return 0;
    }
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) files.push_back(e.path());
        } else {
            files.emplace_back(argv[i]);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::cerr << "usage: zorv-fuzz-replay --write-seeds DIR | PATH...\n";
        return 1;
    }
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string b = bytes.str();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
    }
    std::cout << "replayed " << files.size() << " inputs\n";
    return 0;
}

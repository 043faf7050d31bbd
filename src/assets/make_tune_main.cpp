// zorv-make-tune FILE: writes the game's tune as a wave file (the build encodes it to
// "bet.mp3" in the game folder).
#include <cstdio>
#include <exception>

#include "assets/tune.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorv-make-tune FILE\n");
        return 2;
    }
    try {
        if (!zorv::WriteTune(argv[1])) {
            std::fprintf(stderr, "zorv-make-tune: could not write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorv-make-tune: %s\n", e.what());
        return 1;
    }
    return 0;
}

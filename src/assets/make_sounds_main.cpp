// zorv-make-sounds FOLDER: writes the game's 55 wave files into FOLDER.
#include <cstdio>
#include <exception>

#include "assets/sounds.h"

// Takes exactly one argument, the folder. Any other count prints usage and exits with 2, which is
// distinct from 1 for a failed write or an exception.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorv-make-sounds FOLDER\n");
        return 2;
    }
    // Synthesis can throw, for example on a malformed voice script.
    try {
        if (!zorv::WriteAllSounds(argv[1])) {
            std::fprintf(stderr, "zorv-make-sounds: could not write every sound into %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zorv-make-sounds: %s\n", e.what());
        return 1;
    }
    return 0;
}

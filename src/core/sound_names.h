/*
 * Keeps the sound file names in one constexpr array indexed by sound number, so every lookup reads
 * the same list. Because the variables are inline constexpr, each including file shares one object
 * and needs no separate definition. The string_views point at string literals with static storage,
 * so they stay valid for the whole run and never need copying.
 */
#pragma once
// The 55 wave files of the game, by sound number. The game plays them from the game
// folder and the synthesiser writes them there, so both read this one table. Three
// names hold blanks and one an ampersand: they are used exactly as written.
#include <array>
#include <string_view>

namespace zorv {

// Fixes both the array size and the valid sound numbers, 0 to kSoundCount - 1. A list longer than
// this count fails to compile, but a shorter one still compiles and leaves the trailing elements
// as default string_views. Adding a file therefore means adding its name and raising this count
// together, and the 55 named in sound.h has to follow the same change.
inline constexpr int kSoundCount = 55;

// clang-format off
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "tada.wav",                       //  0
    "grunt.wav",                      //  1
    "screamm1.wav",                   //  2
    "kungfu-1.wav",                   //  3
    "zap3.wav",                       //  4
    "monster4.wav",                   //  5
    "scarybel.wav",                   //  6
    "hehehe.wav",                     //  7
    "watchout.wav",                   //  8
    "oi.wav",                         //  9
    "gravel2.wav",                    // 10
    "wooaau.wav",                     // 11
    "whizz5.wav",                     // 12
    "youbest.wav",                    // 13
    "trapdoor.wav",                   // 14
    "squeak2.wav",                    // 15
    "science exit windows.wav",       // 16
    "female1a.wav",                   // 17
    "eeriebel.wav",                   // 18
    "easypeas.wav",                   // 19
    "excellnt.wav",                   // 20
    "allboard.wav",                   // 21
    "allright.wav",                   // 22
    "qualewarriorvictory.wav",        // 23
    "city view.wav",                  // 24
    "boom1.wav",                      // 25
    "bonus.wav",                      // 26
    "bathos.wav",                     // 27
    "chipmunk.wav",                   // 28
    "ambistep.wav",                   // 29
    "bazuuka.wav",                    // 30
    "come&get.wav",                   // 31
    "hawk.wav",                       // 32
    "wolf1.wav",                      // 33
    "horn.wav",                       // 34
    "slurp5.wav",                     // 35
    "ayeforreal.wav",                 // 36
    "wikid.wav",                      // 37
    "yesyess.wav",                    // 38
    "buzzer.wav",                     // 39
    "byheck.wav",                     // 40
    "urghooh.wav",                    // 41
    "humanoid.wav",                   // 42
    "wellwell.wav",                   // 43
    "whuah.wav",                      // 44
    "seal02.wav",                     // 45
    "mosquito.wav",                   // 46
    "dearyme.wav",                    // 47
    "doh.wav",                        // 48
    "gay.wav",                        // 49
    "dripper1.wav",                   // 50
    "lips.wav",                       // 51
    "dog06.wav",                      // 52
    "aliensex.wav",                   // 53
    "windows 98 program error.wav",   // 54
};
// clang-format on

}  // namespace zorv

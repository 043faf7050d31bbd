#pragma once
// The ground of the game, for the rules above it: the game and its state, the flag
// names and the named numbers, the exit codes, the message window, sound, the list
// dialog and the shared rules. Everything here calls nothing above it.
#include "core/exit_codes.h"
#include "core/flags.h"
#include "core/game.h"
#include "core/list_dialog.h"
#include "core/messages.h"
#include "core/rules.h"
#include "core/sound.h"
#include "core/vocabulary.h"

#pragma once
// The activation of carried items: the lookup of an item by a line of a list, and the
// handlers ActivateItems hands an item to once it has printed its lines and prepared
// the "Activating ..." dialog. Private to the chips folder (and its tests).
#include <string_view>

#include "core/game.h"
#include "core/vocabulary.h"

namespace zorv {

// What ItemOfLine gives for a line that names no item.
inline constexpr int NoItemName = item::Count;
// The lowest item whose name's first nine characters are the line's first nine (the
// whole line when it is shorter); NoItemName when none is.
int ItemOfLine(const GameState& s, std::string_view line);

// Whether an automap card can show something from where the hero stands: the Up card
// needs a floor above his, the Down card one below; every other card always can.
bool AutomapCardShowsAFloor(const GameState& s, int item);
// The view of an automap card (Up, Down, the eight road and the eight crystal cards):
// the dialog, then the zoning labels and the view. Any other item does nothing.
void ShowAutomapCard(Game& g, int item);
// The Scribe Card switched on or off.
void ToggleScribeCard(Game& g);

// The handlers of the other items that can be activated. Each adds its lines to the
// prepared dialog and shows it when it has something to say.
void UseAlertBelt(Game& g);
void UseMorphineSyringe(Game& g);
void UseDirtVaporiser(Game& g);
void ExtractSouls(Game& g);
void UsePuzzleBoard(Game& g);
void UseChipViewer(Game& g);
void UseSurgicalInstruments(Game& g);
void UseDogCollar(Game& g);
void UseHammerOfHarmony(Game& g);
void UseLevitation(Game& g);
void HackCube(Game& g);

// The three item lists of Items by Type that no other command shows.
void DisplayKeys(Game& g);
void DisplayArmour(Game& g);
void DisplaySelf(Game& g);

}  // namespace zorv

#pragma once
// Menus, status screens, help and settings: what the rest of the game may call of this
// folder. The menu items themselves (captions, shortcuts, hotkeys, compass buttons)
// are listed in the command table, app/commands.cpp.
#include <string>

#include "core/game.h"

namespace zorv {

// --- The Essential menu -----------------------------------------------------------------
void mnuEssXtcy_Click(Game& g);
void mnuEssType_Click(Game& g);
void mnuEssAux_Click(Game& g);
void mnuEssQuest_Click(Game& g);
void mnuEssWisdom_Click(Game& g);
void mnuEssMedicine_Click(Game& g);
void mnuEssPossess_Click(Game& g);
void mnuEssItems_Click(Game& g);
void mnuEssJewel_Click(Game& g);

// --- The Advanced menu ------------------------------------------------------------------
// Adds the line of one attack category's best shot (0..11, 15) to the list dialog being
// prepared; another category adds nothing. The Best Shots page and the announcements
// of a new record use it.
void BestShots(Game& g, int category);
void mnuAdvVictims_Click(Game& g);
void mnuAdvQuartz_Click(Game& g);
void mnuAdvCrystal_Click(Game& g);
void mnuAdvBest_Click(Game& g);
void mnuAdvNight_Click(Game& g);
void mnuAdvBrain_Click(Game& g);
void mnuAdvOccult_Click(Game& g);

// --- The Interactions menu --------------------------------------------------------------
void mnuCompMap_Click(Game& g);
void mnuCompActC_Click(Game& g);
void mnuCompActI_Click(Game& g);
void mnuCompObject_Click(Game& g);
void mnuCompJewel_Click(Game& g);
void mnuCompExch_Click(Game& g);
void mnuCompPut_Click(Game& g);
void mnuCompRead_Click(Game& g);
void mnuCompSpeak_Click(Game& g);
void mnuCompTake_Click(Game& g);

// --- The Statistical menu ---------------------------------------------------------------
void mnuStatGuns_Click(Game& g);
void mnuStatAll_Click(Game& g);
void mnuStatLogo_Click(Game& g);

// --- The Settings menu ------------------------------------------------------------------
void mnuSetDung_Click(Game& g);
void mnuSetChar_Click(Game& g);
void mnuSetMp3_Click(Game& g);
void mnuSetStop_Click(Game& g);
void mnuSetResize_Click(Game& g);
void mnuSetShrink_Click(Game& g);
void mnuSetStretch_Click(Game& g);
void mnuSetScroll_Click(Game& g);
void mnuSetKey_Click(Game& g);
void mnuSetRes_Click(Game& g);
void mnuSetDebug_Click(Game& g);
void mnuSetPath_Click(Game& g);

// --- The Help menu and the help pages ---------------------------------------------------
void mnuHelpDay_Click(Game& g);
void mnuHelpStory_Click(Game& g);
void mnuHelpGreet_Click(Game& g);
void mnuHelpBocko_Click(Game& g);
void mnuHelpZandu_Click(Game& g);
void mnuHelpChar_Click(Game& g);
void mnuHelpChips_Click(Game& g);
// The conversation's "Chip Help" button: the same list, and back to the conversation
// when the player leaves it.
void ChipHelpFromConversation(Game& g);
void mnuHelpItems_Click(Game& g);
void mnuHelpEntities_Click(Game& g);
void mnuHelpTime_Click(Game& g);
void mnuHelpRelease_Click(Game& g);
// The double-clicks of the character attributes and the chip lists: the page of the
// chosen attribute or chip type.
void HelpAttributes(Game& g, const std::string& jstr);
void HelpChips(Game& g, const std::string& jstr);

// --- The screen layout commands ---------------------------------------------------------
// Moving the panels around the map by n twips: the bottom panel (exits, VIPs and
// detection lines), the right panel (compass, status labels, messages, overall map),
// or both.
void MoveVertical(Game& g, int n);
void MoveHorizontal(Game& g, int n);
void MoveLabels(Game& g, int n);

}  // namespace zorv

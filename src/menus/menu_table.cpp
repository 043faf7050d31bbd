/*
 * Keeps the menu bar's titles and commands as two tables, each built once on its first call, and
 * runs a command by its control name. The titles give the left-to-right order of the menus. Each
 * command carries the title string of its menu, so a menu is made of the commands whose menu field
 * equals that title, in table order. RunMenuCommand scans the command table and calls the handler
 * of the first entry with a matching name.
 */
#include "menus/menu_table.h"

#include "menus/menus.h"
#include "shell/shell.h"

namespace zorv {

const std::vector<std::string>& MenuTitles() {
    // A function-local static, so it is built on the first call and the returned reference stays
    // valid for the rest of the program. Each title must match the menu field of its commands
    // character for character; "Settings" has no ampersand in either place.
    static const std::vector<std::string> titles = {"&File", "&Essential", "&Advanced", "&Interactions",
                                                    "&Statistical", "Settings", "&Help"};
    return titles;
}

// Same lifetime as MenuTitles: the table is built once, and callers keep a reference to it.
const std::vector<MenuCommand>& MenuCommands() {
    // Within each menu, the entries appear in display order. A name of "-" marks a separator.
    // "mnuAdv0" shows "-" as its caption but has a name of its own, so a lookup finds it and
    // returns false because it has no handler. Entries with a null run still appear in the menu,
    // but running them does nothing.
    static const std::vector<MenuCommand> commands = {
        {"&File", "mnuFileNew", "Quick Save", "", nullptr},
        {"&File", "mnuFileLoad", "Quick Load", "", nullptr},
        {"&File", "mnuFileDay", "Day Load", "", nullptr},
        {"&File", "mnuFileSave", "Alternate File Save", "", nullptr},
        {"&File", "mnuFileRein", "Alternate File Load", "", nullptr},
        {"&File", "mnuFileDream", "Save Game Information", "", nullptr},
        {"&File", "mnuFileFail", "Fail Safe Information", "", nullptr},
        {"&File", "mnuFileQuit", "Quit", "", nullptr},
        {"&Essential", "mnuEssXtcy", "Xtcy Chipset", "F4", nullptr},
        {"&Essential", "mnuEssType", "Xtcy Chipset by Jewel type", "", nullptr},
        {"&Essential", "-", "-", "", nullptr},
        {"&Essential", "mnuEssAux", "Your Xtcy Chips", "", mnuEssAux_Click},
        {"&Essential", "-", "-", "", nullptr},
        {"&Essential", "mnuEssQuest", "Your Quest", "F9", nullptr},
        {"&Essential", "mnuEssWisdom", "Your Wisdom", "F1", mnuEssWisdom_Click},
        {"&Essential", "mnuEssMedicine", "Your Stamina", "", nullptr},
        {"&Essential", "-", "-", "", nullptr},
        {"&Essential", "mnuEssPossess", "Your Items", "F2", nullptr},
        {"&Essential", "mnuEssItems", "Your Items by type", "", nullptr},
        {"&Essential", "-", "-", "", nullptr},
        {"&Essential", "mnuEssJewel", "Your Jewels", "Ctrl+J", nullptr},
        {"&Advanced", "mnuAdvVictims", "Victims", "F5", nullptr},
        {"&Advanced", "mnuAdvQuartz", "Quartz Kills", "", nullptr},
        {"&Advanced", "mnuAdvCrystal", "Crystal Kills", "", nullptr},
        {"&Advanced", "mnuAdvBest", "Best Shots", "F11", nullptr},
        {"&Advanced", "mnuAdv0", "-", "", nullptr},
        {"&Advanced", "mnuAdvNight", "Night Moves", "F6", nullptr},
        {"&Advanced", "mnuAdvBrain", "Brainstormage", "F7", nullptr},
        {"&Advanced", "mnuAdvOccult", "Occultism", "F8", nullptr},
        {"&Interactions", "mnuCompMap", "Activate Map ...", "", nullptr},
        {"&Interactions", "mnuCompActC", "Activate Chip ...", "", nullptr},
        {"&Interactions", "mnuCompActI", "Activate Item ...", "", nullptr},
        {"&Interactions", "mnuCompObject", "Activate Object", "", nullptr},
        {"&Interactions", "mnuCompJewel", "Convert Jewels ...", "", nullptr},
        {"&Interactions", "mnuCompExch", "Exchange Item ...", "", nullptr},
        {"&Interactions", "mnuCompPut", "Put Item ...", "", nullptr},
        {"&Interactions", "mnuCompRead", "Read ...", "", nullptr},
        {"&Interactions", "mnuCompSpeak", "Speak Vip ...", "", nullptr},
        {"&Interactions", "mnuCompTake", "Take ...", "", nullptr},
        {"&Statistical", "mnuStatGuns", "Guns of Zorvanne", "", nullptr},
        {"&Statistical", "mnuStatAll", "All Guns", "", nullptr},
        {"&Statistical", "mnuStatLogo", "Logo", "", nullptr},
        {"Settings", "mnuSetDung", "Addons", "", nullptr},
        {"Settings", "mnuSetChar", "Select Character", "", mnuSetChar_Click},
        {"Settings", "mnuSetMp3", "Play Mp3", "", nullptr},
        {"Settings", "mnuSetStop", "Stop Mp3", "", nullptr},
        {"Settings", "mnuSetResize", "Resize Screen", "", mnuSetResize_Click},
        {"Settings", "mnuSetShrink", "Shrink Screen Resolution", "", nullptr},
        {"Settings", "mnuSetStretch", "Stretch Screen Resolution", "", nullptr},
        {"Settings", "mnuSetScroll", "Scrolling Text Box", "", nullptr},
        {"Settings", "mnuSetKey", "Keyboard Hotkeys", "", nullptr},
        {"Settings", "mnuSetRes", "Graphic Resolution", "", nullptr},
        {"Settings", "mnuSetDebug", "Colour Test", "", nullptr},
        {"Settings", "mnuSetPath", "Path", "", nullptr},
        {"&Help", "mnuHelpDay", "The Zorvanne Day", "", nullptr},
        {"&Help", "-", "-", "", nullptr},
        {"&Help", "mnuHelpStory", "The Zorvanne Story", "", nullptr},
        {"&Help", "mnuHelpGreet", "The Zorvanne Greeting", "", nullptr},
        {"&Help", "-", "-", "", nullptr},
        {"&Help", "mnuHelpBocko", "Bocko and Xtcy Chips", "", nullptr},
        {"&Help", "mnuHelpZandu", "Zandu and Wisdom", "", nullptr},
        {"&Help", "mnuHelpChar", "Character Attributes", "", nullptr},
        {"&Help", "mnuHelpChips", "Xtcy Chips", "", mnuHelpChips_Click},
        {"&Help", "mnuHelpItems", "Items", "", nullptr},
        {"&Help", "mnuHelpEntities", "Entities", "", nullptr},
        {"&Help", "-", "-", "", nullptr},
        {"&Help", "mnuHelpTime", "Time", "", nullptr},
        {"&Help", "mnuHelpAbout", "About", "", ShowAbout},
        {"&Help", "mnuHelpRelease", "Release Notes", "", nullptr},
    };
    return commands;
}

bool RunMenuCommand(Game& g, const std::string& name) {
    // All separators share the name "-", so that name is turned down before the scan; otherwise it
    // would match the first separator and return false anyway.
    if (name == "-") return false;
    for (const auto& c : MenuCommands())
        if (name == c.name) {
            // A command that exists but has no handler gives the same false as an unknown name, so
            // a caller cannot tell the two apart.
            if (!c.run) return false;
            c.run(g);
            return true;
        }
    // No entry has this name, so nothing runs.
    return false;
}

}  // namespace zorv

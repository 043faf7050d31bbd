// The command table. One line per command; the menu items stand in the order the
// menus show them. A line's keys are its letter hotkeys (either case); its compass
// cell is (row, column, button) of a command button of the compass. A procedure
// that takes arguments is called through a small lambda with the arguments the
// command gives.
#include "app/commands.h"

#include <cstring>

#include "app/app.h"
#include "characters/characters.h"
#include "chips/chips.h"
#include "combat/combat.h"
#include "core/sound.h"
#include "menus/menus.h"
#include "movement/movement.h"
#include "saves/saves.h"

namespace zorv {

namespace {

// Short names for the enum values so each table row fits its columns; Bar below uses them too.
constexpr Menu File = Menu::File, Essential = Menu::Essential, Advanced = Menu::Advanced,
               Interactions = Menu::Interactions, Statistical = Menu::Statistical, Settings = Menu::Settings,
               Help = Menu::Help, None = Menu::None;
// Press::None gets no alias: a line without a compass button writes {} and so holds row 0 with
// Press::None.
constexpr Press Left = Press::Left, Right = Press::Right;

// clang-format off
const std::vector<Command> CommandTable = {
    // menu         control name       caption                        shortcut  keys  compass          procedure
    {File,          "mnuFileNew",      "Quick Save",                  "",       "",   {},              mnuFileNew_Click},
    {File,          "mnuFileLoad",     "Quick Load",                  "",       "",   {},              mnuFileLoad_Click},
    {File,          "-",               "-",                           "",       "",   {},              {}},
    {File,          "mnuFileDay",      "Day Load",                    "",       "",   {},              mnuFileDay_Click},
    {File,          "-",               "-",                           "",       "",   {},              {}},
    {File,          "mnuFileSave",     "Alternate File Save",         "",       "",   {},              mnuFileSave_Click},
    {File,          "mnuFileRein",     "Alternate File Load",         "",       "",   {},              mnuFileRein_Click},
    {File,          "-",               "-",                           "",       "",   {},              {}},
    {File,          "mnuFileDream",    "Save Game Information",       "",       "F",  {},              mnuFileDream_Click},
    {File,          "-",               "-",                           "",       "",   {},              {}},
    {File,          "mnuFileFail",     "Fail Safe Information",       "",       "",   {},              mnuFileFail_Click},
    {File,          "-",               "-",                           "",       "",   {},              {}},
    {File,          "mnuFileQuit",     "Quit",                        "",       "",   {},              mnuFileQuit_Click},
    {Essential,     "mnuEssXtcy",      "Xtcy Chipset",                "F4",     "X",  {},              mnuEssXtcy_Click},
    {Essential,     "mnuEssType",      "Xtcy Chipset by Jewel type",  "",       "",   {},              mnuEssType_Click},
    {Essential,     "-",               "-",                           "",       "",   {},              {}},
    {Essential,     "mnuEssAux",       "Your Xtcy Chips",             "",       "",   {},              mnuEssAux_Click},
    {Essential,     "-",               "-",                           "",       "",   {},              {}},
    {Essential,     "mnuEssQuest",     "Your Quest",                  "F9",     "Q",  {1, 4, Right},   mnuEssQuest_Click},
    {Essential,     "mnuEssWisdom",    "Your Wisdom",                 "F1",     "W",  {1, 4, Left},    mnuEssWisdom_Click},
    {Essential,     "mnuEssMedicine",  "Your Stamina",                "",       "",   {},              mnuEssMedicine_Click},
    {Essential,     "-",               "-",                           "",       "",   {},              {}},
    {Essential,     "mnuEssPossess",   "Your Items",                  "F2",     "I",  {},              mnuEssPossess_Click},
    {Essential,     "mnuEssItems",     "Your Items by type",          "",       "",   {3, 5, Left},    mnuEssItems_Click},
    {Essential,     "-",               "-",                           "",       "",   {},              {}},
    {Essential,     "mnuEssJewel",     "Your Jewels",                 "Ctrl+J", "J",  {3, 5, Right},   mnuEssJewel_Click},
    {Advanced,      "mnuAdvVictims",   "Victims",                     "F5",     "V",  {1, 5, Right},   mnuAdvVictims_Click},
    {Advanced,      "mnuAdvQuartz",    "Quartz Kills",                "",       "",   {},              mnuAdvQuartz_Click},
    {Advanced,      "mnuAdvCrystal",   "Crystal Kills",               "",       "",   {},              mnuAdvCrystal_Click},
    {Advanced,      "mnuAdvBest",      "Best Shots",                  "F11",    "",   {},              mnuAdvBest_Click},
    {Advanced,      "mnuAdv0",         "-",                           "",       "",   {},              {}},
    {Advanced,      "mnuAdvNight",     "Night Moves",                 "F6",     "M",  {1, 5, Left},    mnuAdvNight_Click},
    {Advanced,      "mnuAdvBrain",     "Brainstormage",               "F7",     "B",  {},              mnuAdvBrain_Click},
    {Advanced,      "mnuAdvOccult",    "Occultism",                   "F8",     "O",  {2, 4, Right},   mnuAdvOccult_Click},
    {Interactions,  "mnuCompMap",      "Activate Map ...",            "",       "",   {2, 3, Right},   mnuCompMap_Click},
    {Interactions,  "mnuCompActC",     "Activate Chip ...",           "",       "C",  {2, 5, Right},   mnuCompActC_Click},
    {Interactions,  "mnuCompActI",     "Activate Item ...",           "",       "A",  {},              mnuCompActI_Click},
    {Interactions,  "mnuCompObject",   "Activate Object",             "",       "",   {},              mnuCompObject_Click},
    {Interactions,  "mnuCompJewel",    "Convert Jewels ...",          "",       "",   {},              mnuCompJewel_Click},
    {Interactions,  "mnuCompExch",     "Exchange Item ...",           "",       "E",  {},              mnuCompExch_Click},
    {Interactions,  "mnuCompPut",      "Put Item ...",                "",       "P",  {},              mnuCompPut_Click},
    {Interactions,  "mnuCompRead",     "Read ...",                    "",       "R",  {},              mnuCompRead_Click},
    {Interactions,  "mnuCompSpeak",    "Speak Vip ...",               "",       "S",  {},              mnuCompSpeak_Click},
    {Interactions,  "mnuCompTake",     "Take ...",                    "",       "T",  {},              mnuCompTake_Click},
    {Statistical,   "mnuStatGuns",     "Guns of Zorvanne",            "",       "",   {},              mnuStatGuns_Click},
    {Statistical,   "mnuStatAll",      "All Guns",                    "",       "",   {},              mnuStatAll_Click},
    {Statistical,   "mnuStatLogo",     "Logo",                        "",       "",   {},              mnuStatLogo_Click},
    {Settings,      "mnuSetDung",      "Addons",                      "",       "",   {},              mnuSetDung_Click},
    {Settings,      "mnuSetChar",      "Select Character",            "",       "",   {},              mnuSetChar_Click},
    {Settings,      "mnuSetMp3",       "Play Mp3",                    "",       "",   {},              mnuSetMp3_Click},
    {Settings,      "mnuSetStop",      "Stop Mp3",                    "",       "",   {},              mnuSetStop_Click},
    {Settings,      "mnuSetResize",    "Resize Screen",               "",       "",   {},              mnuSetResize_Click},
    {Settings,      "mnuSetShrink",    "Shrink Screen Resolution",    "",       "",   {},              mnuSetShrink_Click},
    {Settings,      "mnuSetStretch",   "Stretch Screen Resolution",   "",       "",   {},              mnuSetStretch_Click},
    {Settings,      "mnuSetScroll",    "Scrolling Text Box",          "",       "",   {},              mnuSetScroll_Click},
    {Settings,      "mnuSetKey",       "Keyboard Hotkeys",            "",       "H",  {},              mnuSetKey_Click},
    {Settings,      "mnuSetRes",       "Graphic Resolution",          "",       "",   {},              mnuSetRes_Click},
    {Settings,      "mnuSetDebug",     "Colour Test",                 "",       "",   {},              mnuSetDebug_Click},
    {Settings,      "mnuSetPath",      "Path",                        "",       "",   {},              mnuSetPath_Click},
    {Help,          "mnuHelpDay",      "The Zorvanne Day",            "",       "",   {},              mnuHelpDay_Click},
    {Help,          "-",               "-",                           "",       "",   {},              {}},
    {Help,          "mnuHelpStory",    "The Zorvanne Story",          "",       "",   {},              mnuHelpStory_Click},
    {Help,          "mnuHelpGreet",    "The Zorvanne Greeting",       "",       "",   {},              mnuHelpGreet_Click},
    {Help,          "-",               "-",                           "",       "",   {},              {}},
    {Help,          "mnuHelpBocko",    "Bocko and Xtcy Chips",        "",       "",   {},              mnuHelpBocko_Click},
    {Help,          "mnuHelpZandu",    "Zandu and Wisdom",            "",       "",   {},              mnuHelpZandu_Click},
    {Help,          "mnuHelpChar",     "Character Attributes",        "",       "",   {},              mnuHelpChar_Click},
    {Help,          "mnuHelpChips",    "Xtcy Chips",                  "",       "",   {},              mnuHelpChips_Click},
    {Help,          "mnuHelpItems",    "Items",                       "",       "",   {},              mnuHelpItems_Click},
    {Help,          "mnuHelpEntities", "Entities",                    "",       "",   {},              mnuHelpEntities_Click},
    {Help,          "-",               "-",                           "",       "",   {},              {}},
    {Help,          "mnuHelpTime",     "Time",                        "",       "",   {},              mnuHelpTime_Click},
    {Help,          "mnuHelpAbout",    "About",                       "",       "",   {},              ShowAbout},
    {Help,          "mnuHelpRelease",  "Release Notes",               "",       "",   {},              mnuHelpRelease_Click},

    // The commands of the keys and the compass alone.
    {None,          "",                "Down Automap",                "",       "D",  {},              [](Game& g) { UseAutomapCard(g, 10); }},
    {None,          "",                "Up Automap",                  "",       "U",  {},              [](Game& g) { UseAutomapCard(g, 9); }},
    {None,          "",                "Refusal",                     "",       "GN", {},              [](Game& g) { PlaySound(g, 1, 34); }},
    {None,          "",                "Kill",                        "",       "K",  {},              [](Game& g) { AttackEntity(g, 3); }},
    {None,          "",                "Strike",                      "",       "",   {2, 1, Left},    [](Game& g) { AttackEntity(g, LeftButton); }},
    {None,          "",                "Strike",                      "",       "",   {2, 1, Right},   [](Game& g) { AttackEntity(g, RightButton); }},
    {None,          "",                "Launch",                      "",       "L",  {2, 4, Left},    LaunchItems},
    {None,          "",                "Your Xtcy Chips",             "",       "Y",  {},              [](Game& g) { CheckChips(g, 0); }},
    {None,          "",                "Zone",                        "",       "Z",  {2, 3, Left},    [](Game& g) { Zone(g, 0); }},
    {None,          "",                "Take",                        "",       "",   {3, 4, Left},    TakeItems},
    {None,          "",                "Hardware",                    "",       "",   {3, 4, Right},   ActivateHardware},
    {None,          "",                "Speak",                       "",       "",   {2, 5, Left},    SpeakVips},
};
// clang-format on

const std::vector<Menu> Bar = {File, Essential, Advanced, Interactions, Statistical, Settings, Help};

// A line counts as a separator by either field: "mnuAdv0" has a real control name but a "-"
// caption, so checking the name alone would not mark it.
bool IsSeparator(const Command& c) { return std::strcmp(c.name, "-") == 0 || std::strcmp(c.caption, "-") == 0; }

}  // namespace

// The table has static storage, so this reference and any pointer into the table stay valid for
// the whole run.
const std::vector<Command>& Commands() { return CommandTable; }

// Returns string literals, so the pointer needs no freeing and never dangles.
const char* MenuTitle(Menu m) {
    switch (m) {
        case Menu::File: return "&File";
        case Menu::Essential: return "&Essential";
        case Menu::Advanced: return "&Advanced";
        case Menu::Interactions: return "&Interactions";
        case Menu::Statistical: return "&Statistical";
        case Menu::Settings: return "Settings";
        case Menu::Help: return "&Help";
        // None has no menu, so it, and any value outside the enum, falls through to the empty
        // title below.
        case Menu::None: break;
    }
    return "";
}

// Menu::None is not in the bar, so commands of the keys and the compass alone never get a title.
const std::vector<Menu>& MenuBar() { return Bar; }

const std::vector<const Command*>& MenuItems() {
    // Built once, on the first call, under C++'s thread-safe initialisation of local statics; the
    // pointers stay good because the table is const and never resized.
    static const std::vector<const Command*> items = [] {
        std::vector<const Command*> v;
        for (const Command& c : CommandTable)
            if (c.menu != Menu::None) v.push_back(&c);
        return v;
    }();
    return items;
}

const Command* FindMenuItem(const std::string& name) {
    // The first match by control name wins; "-" finds the first File separator, which
    // RunMenuCommand then refuses.
    for (const Command* c : MenuItems())
        if (name == c->name) return c;
    return nullptr;
}

const Command* FindShortcut(const std::string& shortcut) {
    // Needed because most items have an empty shortcut: without this check, "" would match the
    // first item, Quick Save.
    if (shortcut.empty()) return nullptr;
    for (const Command* c : MenuItems())
        if (shortcut == c->shortcut) return c;
    return nullptr;
}

bool RunMenuCommand(Game& g, const std::string& name) {
    const Command* c = FindMenuItem(name);
    // Refuses, in order, an unknown name, a separator, a Soon procedure (built false) and an empty
    // procedure; a separator's {} also has built false, but IsSeparator catches it first.
    if (!c || IsSeparator(*c) || !c->proc.built || !c->proc.run) return false;
    // Runs only after every check passes, and reports true whatever the procedure itself then
    // does.
    c->proc.run(g);
    return true;
}

Procedure HotkeyProcedure(char letter) {
    // Folds a..z to A..Z because the table writes its keys in capitals, so 'w' and 'W' both reach
    // Your Wisdom.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    // Also needed by strchr: a zero letter would match the terminator of every keys string and
    // return the first line's procedure.
    if (letter < 'A' || letter > 'Z') return nullptr;
    // Searches the whole table, menu items and key-only lines alike; the first line holding the
    // letter wins, so "GN" gives both G and N the Refusal sound, and a letter added to two lines
    // would reach only the earlier one.
    for (const Command& c : CommandTable)
        if (std::strchr(c.keys, letter)) return c.proc.run;
    // With the table as it stands, each of the 26 letters is listed by some line, so only a letter
    // taken out of the table ends here.
    return nullptr;
}

Procedure CompassProcedure(int row, int col, int Button) {
    // Any Button other than RightButton counts as the left press; for (2, 1, RightButton) the
    // search finds the second Strike line, which calls AttackEntity with RightButton.
    const Press press = Button == RightButton ? Press::Right : Press::Left;
    // Lines without a compass button hold Press::None, which press never equals, so a query for
    // row 0 cannot match them; the first matching line wins and, as with hotkeys, built is not
    // checked.
    for (const Command& c : CommandTable)
        if (c.compass.row == row && c.compass.col == col && c.compass.press == press) return c.proc.run;
    // Reached for a cell and press that no line claims, such as row 3, column 1, either button.
    return nullptr;
}

}  // namespace zorv

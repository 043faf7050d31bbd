// The Help menu's pages: the game day, the story, the greeting, the two roaming
// dealers, the character attributes, the items and entities met, the time, and the
// release notes. The chip pages are in chip_help.cpp.
//
// The two topic lists (character attributes, chip types) are loops: the list is
// shown, a double-click shows the topic's page (the list has closed meanwhile), and
// the list comes back, until the player leaves it. However many topics he reads, the
// windows never stack deeper than the list and one page.
#include <string>
#include <vector>

#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

struct Page {
    DialogColours colours;
    const char* caption;
    const char* header;
    std::vector<const char*> lines;
};

// clang-format off
const Page kDayPage{{0, 14}, "The Zorvanne Day",
    " The Zorvanne Day consists of a certain number of turn based moves.", {
    "",
    " Your Current Stamina will be made to EQUAL your Maximum Stamina",
    "",
    "   at the END of each and every Zorvanne day.",
}};

const Page kBockoPage{{0, 12}, "Bocko and Xtcy Chip Help", " Bocko is a roaming VIP.", {
    "",
    " Bocko has two Xtcy Chips available for sale each Zorvanne Day.",
    "   You can buy these Xtcy Chips, if you have enough Jewels.",
    "",
    "You can Speak to Bocko by clicking the yellow Speak button on the compass or",
    "     by clicking on Speak in the Interactives menu.",
}};

const Page kZanduPage{{0, 10}, "Zandu and Wisdom Help", " Zandu is a roaming VIP.", {
    "",
    " When you have earned enough Wisdom points, Zandu will ",
    "   grant you a higher level of Wisdom.",
    "",
    "You can Speak to Zandu by clicking the yellow Speak button on the compass or",
    "    by clicking on Speak in the Interactives menu.",
}};

const Page kStoryPage{{0, 12}, "The Zorvanne Story", " Once apon a time ...", {
    "",
    "",
    " Where Is Our Place In the Big Picture ... The Big Bang ... Black",
    "  Holes ... An Environmental Holocaust on an Interplanetary Dimension",
    "   ... Worm Holes ... The Natural Selection and Evolution of Parallel",
    "    Universes ... White Holes ... The Origin of Man ... Dark Matter",
    "     ... The Gods and the Anti-Gods ... The Scientist Tresmolde ...",
    "      Space Foam ... Singularities ... The Religious Figure Omvarel",
    "       ... Cosmic Ripples ... The Sense of Not Living Something For",
    "        the First Time ... The Struggle For Definition and Clarity",
    "         ... Gravity and Quantum Chaos ... Where Do We Come From ...",
    "          Where Do We Go To ... What Is Real ... We are in Total,",
    "",
    "",
    "                    Z   o   r   V   A   n   N   E",
}};

const Page kGreetingPage{{0, 10}, "The Zorvanne Greeting", " Once apon a time ...", {
    "",
    "                         G R E E T I N G S    T R A V E L L E R",
    "",
    "      It seems Today is not your Day! You wake up and find yourself",
    "         trapped inside a Virtual Reality suit that will not come off.",
    "           Its visor shows you a grim and hellish building, a tower",
    "             of a thousand rooms, and you are standing in it NAKED!",
    "               Before anything else you must find armour and a weapon.",
    "                  Many people here can help you, especially those on",
    "                    floor zero, so speak to everyone you meet.",
    "                      First raid the floors above floor zero. Target the",
    "                        weaker Assassin Goths and wipe them out, along",
    "                          with the other two species that live above",
    "                            floor zero, and you will be rewarded for it.",
    "                              But hurry! Time is against you. Build",
    "                                your stamina, gather your strength and",
    "                                  never stop moving. Above all, seek and",
    "                                    demolish lesser enemies!",
}};

// The character attributes: the list's lines, then each topic's page by the first
// eight characters of its line.
const std::vector<const char*> kAttributeTopics = {
    " Stamina and Death ...",
    " Initiative ...",
    " Combat and Killing ...",
    " Right Hand Damage and Throb ...",
    " Left Hand Damage and Crackle ...",
    " Sliding Tackles ...",
    " The Bazooka ...",
    " Accuracy ...",
    " Agility ...",
    " Defence ...",
};

struct AttributePage {
    const char* key;
    const char* header;
    std::vector<const char*> lines;
};

const AttributePage kAttributePages[] = {
    {" Defence", " Defence is the % chance of you NOT being hit in combat.", {
        " See Accuracy for further help ...",
    }},
    {" Accurac", " Accuracy lessens your opponents Defence.", {
        " See Defence for further help ...",
    }},
    {" Sliding", " Sliding Tackles are an addition to right hand attacks.", {
        " The % chance of executing a sliding tackle is the",
        "   total of your 501xtcy and 502xtcy chips ...",
    }},
    {" Agility", " Strength and encumberance are the main determinants of Agility.", {
        "",
        " 1) aids in running away from Tower combat ...",
        "",
        " 2) speeds up your strike rate in Sulphur Pit combat ...",
    }},
    {" Right H", " Right Hand damage is the maximum damage you can inflict in one round of combat.", {
        " Throb is the % chance of executing a double Right Hand hit.",
    }},
    {" Left Ha", " Left Hand damage is the maximum damage you can inflict in one round of combat.", {
        " Crackle is the % chance of executing a double Left Hand hit.",
    }},
    {" Initiat", " Every initiative point you have is worth 10 maximum stamina points.", {
        " You can get Initiative in the following ways:",
        "",
        "   1) buy 101xtcy chips from Bocko ...",
        "",
        "   2) genocide a tribe of Entities ...",
        "",
        "   3) killing a Regenner ...",
        "",
        "   4) getting Wisdom from Zandu ...",
    }},
    {" Stamina", " By increasing your Maximum Stamina you increase your chances of survival.", {
        " See Initiative for further help ...",
    }},
    {" Combat ", " You can usually safely hide from Entities on floor zero or in the caves.", {}},
    {" The Baz", " The Bazooka is used in the Sulphur Pits against Regenners.", {
        " Bazooka damage is the total of your Right and Left Hand damages.",
    }},
};

struct ReleaseNote {
    const char* header;
    std::vector<const char*> lines;
};

const ReleaseNote kReleaseNotes[] = {
    {" 6.20 ...", {" Entity animation."}},
    {" 6.19 ...", {" 32 bit graphics and scrolling map.", " Character animation."}},
    {" 6.18 ...", {" .", " ."}},
};
// clang-format on

void ShowPage(Game& g, const Page& p) {
    SetDialog(g, p.colours.fore, p.colours.back);
    ListDialogModel& d = g.Dlg();
    d.caption = p.caption;
    d.header = p.header;
    d.lines.assign(p.lines.begin(), p.lines.end());
    g.ShowDlg();
}

// The list a double-click on one of whose lines is being handled: a page opened from
// it is followed by the list again, from the list's own loop.
bool OpenedFrom(const Game& g, const char* caption) {
    const auto& shown = g.shownDialogs();
    return !shown.empty() && shown.back()->caption == caption;
}

constexpr const char* kCharacterHelp = "Character Help";

}  // namespace

void mnuHelpDay_Click(Game& g) { ShowPage(g, kDayPage); }
void mnuHelpStory_Click(Game& g) { ShowPage(g, kStoryPage); }
void mnuHelpGreet_Click(Game& g) { ShowPage(g, kGreetingPage); }
void mnuHelpBocko_Click(Game& g) { ShowPage(g, kBockoPage); }
void mnuHelpZandu_Click(Game& g) { ShowPage(g, kZanduPage); }

// Mended: the list comes back after each attribute's page as a loop here; it used to
// be opened again from the end of the page, one modal level deeper per topic read.
void mnuHelpChar_Click(Game& g) {
    DialogAction left;
    do {
        ListDialogModel& d = g.Dlg();
        d.caption = kCharacterHelp;
        d.header = " DOUBLE CLICK on a character attribute for help.";
        d.cancel.visible = true;
        d.ok.visible = false;
        d.lines.assign(kAttributeTopics.begin(), kAttributeTopics.end());
        left = g.ShowDlg();
        // A double-click showed a topic's page; the list comes back for the next.
    } while (left == DialogAction::DoubleClick);
}

void HelpAttributes(Game& g, const std::string& jstr) {
    const bool fromList = OpenedFrom(g, kCharacterHelp);
    g.UnloadDlg();
    ListDialogModel& d = g.Dlg();
    d.caption = jstr;
    const std::string key = jstr.substr(0, 8);
    for (const AttributePage& p : kAttributePages)
        if (key == p.key) {
            d.header = p.header;
            d.lines.assign(p.lines.begin(), p.lines.end());
            break;
        }
    g.ShowDlg();
    // Closing the page brings the list back: the list's loop does it when the page
    // came from there.
    if (!fromList) mnuHelpChar_Click(g);
}

void mnuHelpItems_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Item Information";
    d.header = " DOUBLE CLICK on an item type for help.";
    d.cancel.visible = true;
    d.ok.visible = false;
    // Only the named items can be carried.
    for (int n = 0; n < g.ItemNames.size() && n <= 200; ++n)
        if (Carried(g, n)) d.lines.push_back(g.ItemNames(n));
    g.ShowDlg();
}

void mnuHelpEntities_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Entity Help";
    d.header = " DOUBLE CLICK on a entity type for help.";
    d.cancel.visible = true;
    d.ok.visible = false;
    // The eleventh type is never listed, however many of it were killed.
    for (int t = 0; t <= 9; ++t)
        if (g.KillsByType(t) > 0) d.lines.push_back(" " + g.EntityNames(t));
    g.ShowDlg();
}

void mnuHelpTime_Click(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Time Information";
    g.TempText1 = g.FirstLogonTime;
    g.TempText2 = g.FirstLogonDate;
    d.header = " Your first logon time and date was: " + g.TempText1 + " on the " + g.TempText2 + ".";
    g.TempText1 = g.NowText("%X");
    g.TempText2 = g.NowText("%x");
    d.lines.push_back(" The current time and date is: " + g.TempText1 + " on the " + g.TempText2 + ".");
    g.ShowDlg();
}

void mnuHelpRelease_Click(Game& g) {
    // One page after another, each once the one before has closed.
    for (const ReleaseNote& note : kReleaseNotes) {
        ListDialogModel& d = g.Dlg();
        d.caption = "Release Notes";
        d.header = note.header;
        d.lines.assign(note.lines.begin(), note.lines.end());
        g.ShowDlg();
    }
}

}  // namespace zorv

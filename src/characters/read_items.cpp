// Reading: the tableaus of the hero's room, an obelisk's overview of the pit world, and
// the four readable items (the Dead Heart Scroll, the Book of Sub Quests, the Holy
// Scripture and the Journal of the tableaus read). Each reading shows in the list
// dialog; the Read page comes back afterwards.
#include <string>
#include <vector>

#include "characters/characters.h"
#include "characters/items_in_hand.h"
#include "core/core.h"
#include "menus/menus.h"
#include "pits/pits.h"
#include "world/world.h"

namespace zorv {

namespace {

constexpr int Tableaus = 10;
constexpr int HempItems = 11;
// The message window's height (twips) while an obelisk's overview is shown under it:
// the one line left above the overview's place.
constexpr int ShortMessageWindow = 250;

using Lines = std::vector<std::string>;

bool InHeroRoom(const Game& g, int floor, int row, int col) {
    return floor == g.CurrentFloor && row == g.HeroRow && col == g.HeroCol;
}

// The four lines of tableau t's text.
Lines TableauLines(const Game& g, int t) {
    Lines out;
    for (int k = 0; k < 4; ++k) out.push_back(t <= 5 ? g.TableauTextA(4 * t + k) : g.TableauTextB(4 * (t - 6) + k));
    return out;
}

bool TableauWasRead(const Game& g, int t) { return g.Flags(fl::TableauRead + t) == 2; }

void ReadTableaus(Game& g) {
    g.Flags(fl::FirstTableauRead) = 1;
    for (int t = 0; t < Tableaus; ++t) {
        if (!InHeroRoom(g, g.TableauFloor(t), g.TableauRow(t), g.TableauCol(t))) continue;
        g.Flags(fl::TableauRead + t) = 2;
        // Mended: every tableau's page carries the caption, not the first alone.
        Notice(g, "Read Tableau", " A lone stone Tableau, a despairing relic boldly declares ...", TableauLines(g, t));
    }
}

void ReadObelisk(Game& g) {
    Control& overall = g.form["OverallMap"];
    overall.visible = true;
    // The message window gives the overview its place until Zone puts it back.
    g.form["Rtb1"].height = ShortMessageWindow;
    Canvas& map = g.ui.canvas("OverallMap");
    map.drawPicture(g.CurrentFloor == pit::CrystalFloor ? "OverallCrystal" : "OverallSulphur", 0, 0);
    PaintTile(map, tile::YellowFigure, pit::MiniMapX(g.HeroCol), pit::MiniMapY(g.HeroRow));
    Notice(g, "Read Obelisk", " The Obelisk shimmers ...",
           {"", " This is where you are, in relation to Zorvanne Tower ...", "",
            "    To reset the text box, click on Zone."},
           DialogColours{0, 10});
}

void ReadScroll(Game& g) {
    Lines lines;
    if (g.Flags(fl::DingoWithHero) == -1) {
        lines.push_back(" You have mulled up!");
    } else {
        lines.push_back(" The Good Book Says, To 'Mull Up' with the Hemper called Corvel, you");
        lines.push_back("  need " + Str(HempItems) + " Items! You have " + Str(CheckHemp(g)) + " of these items ...");
    }
    Notice(g, "Read Scroll", " The Scroll says ...", lines);
}

// Whether VIP v's icon has been drawn at cell (row, col) of the Crystal Platforms: the
// hero has found him there.
bool FoundOnPlatforms(const Game& g, int row, int col, int v) {
    return g.PitMapGrid(pit::CrystalLayer, row, col) == tile::Vip(v);
}

const char* SparkyText(const Game& g) {
    if (g.Flags(fl::DogCollared) != 0) return "Locate Sparkys friend";
    if (Carried(g, item::DogCollar)) return "Locate Sparkys Leash";
    return "Locate Sparkys Collar";
}

const char* VirtualDudeText(int stage) {
    if (stage == 0) return "Find the Hammer of Harmony";
    if (stage == 1) return "Locate the Leash.";
    return "Ooooer ...";
}

const char* EnigmaText(const Game& g) {
    if (g.Flags(fl::EnigmaStage) == 0) return "Pass the intelligence test.";
    if (Carried(g, item::HackerCable)) return "Locate and Hack Cubes.";
    return "Locate Cable.";
}

const char* MorvoText(const Game& g) {
    const int stage = g.Flags(fl::MorvoStage);
    if (stage == 0) return "Find Morvo.";
    // Mended: the operation's stages are told before the digging; the grave stays dug
    // up, so "Locate Morvos body." used to hide them for ever.
    if (stage == 3) return "Complete.";
    if (stage == 2) return "Repair Morvos brain.";
    if (g.Flags(fl::MorvoDugUp) == -1) return "Locate Morvos body.";
    return "Dig up Morvos grave.";
}

const char* CrowLordText(int stage) {
    switch (stage) {
        case 0: return "Not Initiated.";
        case 1: return "Do not upset the Crow Lord.";
        case 2: return "I told you not to upset the Crow Lord.";
        case 3: return "Watchout!";
        default: return "The Crow Lord is seriously injured.";
    }
}

// Whether the Crystalline Goblin has been helped: by the flag his reward sets, or, in
// a game saved before it did, by his reward having been hidden.
bool GoblinHelped(const Game& g) { return g.Flags(fl::GoblinHelped) != 0 || g.Flags(fl::GoblinDone) == 1; }

// Dougal's entry, empty when the book has none for him yet.
std::string DougalText(const Game& g) {
    const int stage = g.Flags(fl::TobbinStage);
    if (stage == 0 && FoundOnPlatforms(g, 73, 61, vip::Dougal)) {
        if (!GoblinHelped(g)) return " Speak to the Crystalline Goblin and Help him and I'll help you ...";
        // Once the Goblin has been helped, Dougal asks what his conversation asks.
        if (g.Flags(fl::VirtualDudeStage) == 0) return " Help the Virtual Dude and I'll help you ...";
        if (g.Flags(fl::VirtualDudeStage) == 1) return " Find Glebb and I'll help you ...";
        return " Please speak with me ...";
    }
    if (stage == 1 && !Carried(g, item::XtcyChipViewer)) return "Find and Make the Puzzle Board.";
    if (stage == 1) return "Complete - Well done.";
    return "";
}

std::string GoblinText(const Game& g) {
    const bool found = FoundOnPlatforms(g, 68, 21, vip::CrystallineGoblin);
    const int done = g.Flags(fl::GoblinDone);
    if (found && done == 0 && g.Flags(fl::HammerLevitated) == 0) return " Help Mr Nobody and I'll help you ...";
    if (found && done == 0 && !Carried(g, item::HackerCable))
        return " Speak to the Enigma Master and Pass the Enigma test and I'll help you ...";
    if (found && done == 0 && !Carried(g, item::RapidKillCard)) return " Please speak with me ...";
    if (done == 1 && Carried(g, item::RapidKillCard)) return " Excellent! Enjoy your reward ...";
    if (done == 1) return " Excellent! I've hidden your reward ...";
    return "";
}

}  // namespace

Lines SubQuestLines(const Game& g) {
    Lines out;
    auto row = [&](const char* label, int value, const std::string& text) {
        out.push_back(std::string(label) + Str(value) + " - " + text);
    };
    const auto f = [&](int element) { return static_cast<int>(g.Flags(element)); };
    row("Gnome: ", f(fl::GnomeTrade), "Get Underpants.");
    row("Ysmeralt: ", f(fl::WorkshopStage), "Get Raw Materials.");
    row("Quilla: ", f(fl::QuillaDone), f(fl::QuillaDone) == 0 ? "Locate a Crow feather." : "Locate a Crow Skull.");
    row("Even Harbek: ", f(fl::HarbekStage), "Locate Even.");
    row("Old Man: ", f(fl::OldManStage), f(fl::OldManStage) == 2 ? "Complete." : "Incomplete.");
    row("Sethrick: ", f(fl::SethricStage), "Ease his pain ...");
    row("Sparky: ", f(fl::DogCollared), SparkyText(g));
    row("Virtual Dude: ", f(fl::VirtualDudeStage), VirtualDudeText(f(fl::VirtualDudeStage)));
    row("Enigma Master: ", f(fl::EnigmaStage), EnigmaText(g));
    row("Mr Nobody: ", f(fl::HammerLevitated),
        f(fl::HammerLevitated) == 0 ? "Theres something down the well." : "Has Levitated ...");
    row("Morvo: ", f(fl::MorvoStage), MorvoText(g));
    row("Crow Lord: ", f(fl::CrowLordStage), CrowLordText(f(fl::CrowLordStage)));

    if (f(fl::EggLayerDone) == 1)
        row("Egg Layer: ", 1, "Find the Incubator.");
    else if (f(fl::EggLayerDone) == 0 && FoundOnPlatforms(g, 8, 86, vip::Incubator))
        row("Egg Layer: ", 0, "Find the Quartz Egg Layer.");
    if (const std::string t = DougalText(g); !t.empty()) row("Dougal: ", f(fl::TobbinStage), t);
    if (const std::string t = GoblinText(g); !t.empty()) row("Crystalline Goblin: ", f(fl::GoblinHelped), t);
    return out;
}

namespace {

void ReadBook(Game& g) { Notice(g, "Read Book", " The book says ...", SubQuestLines(g)); }

void ReadScripture(Game& g) {
    Lines lines;
    // Nothing in the game scatters the Dark Lords yet; the page is ready for when it does.
    const int lords = g.Flags(fl::LordsScattered);
    if (lords == 2)
        lines.push_back(" The Dark Lords have Scattered! Use your 501xtcy to find them.");
    else if (lords != 1)
        lines.push_back(" The Dark Lords are not in Session Yet!");
    Notice(g, "Read Holy Scriptures", " The Holy Scriptures say ...", lines);
}

void ReadJournal(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.caption = "Read Journal";
    d.header = " You have read the following ancient and sacred texts ...";
    int read = 0;
    for (int t = 0; t < Tableaus; ++t) {
        if (!TableauWasRead(g, t)) continue;
        ++read;
        for (const std::string& l : TableauLines(g, t)) d.lines.push_back(l);
        d.lines.emplace_back("");
    }
    if (read == 0) {
        d.lines.emplace_back("   Nil.");
    } else if (read < Tableaus) {
        d.lines.emplace_back(" >>>>>  You have NOT read ALL the arcane Tableaus ...");
        d.lines.emplace_back("");
    }
    // The journal grows with every tableau: a taller page.
    d.top = 500;
    d.height = 9800;
    d.listHeight = 8360;
    g.ShowDlg();
}

// Whether the reading was chosen in a page of the reading itself (the Read page or a
// reading's own page), whose loop then shows the Read page again.
bool FromReadPages(const Game& g) {
    const auto& shown = g.shownDialogs();
    return !shown.empty() && !shown.back()->closed && shown.back()->caption.rfind("Rea", 0) == 0;
}

}  // namespace

void ReadItems(Game& g, const std::string& jstr) {
    const bool inLoop = FromReadPages(g);
    // Every reading starts from a fresh page: the one it was chosen in closes.
    if (inLoop) g.UnloadDlg();
    CPrompt(g, 11, "You read the " + jstr);
    const std::string key = jstr.substr(0, 3);
    if (key == "Tab")
        ReadTableaus(g);
    else if (key == "Obe")
        ReadObelisk(g);
    else if (key == "Dea")
        ReadScroll(g);
    else if (key == "Boo")
        ReadBook(g);
    else if (key == "Hol")
        ReadScripture(g);
    else if (key == "Jou")
        ReadJournal(g);
    // The Read page comes back: from its own command's loop when it was chosen there,
    // else (the day's end opens the book) its loop runs from here.
    if (!inLoop) mnuCompRead_Click(g);
}

}  // namespace zorv

// The Essential menu's "Your Quest": what the current stage of the main quest asks of
// the hero. The game shows it too, right after each advance of the quest and as the
// reminder before the first day ends; it reads the state and changes nothing.
#include <string>
#include <vector>

#include "core/core.h"
#include "menus/menus.h"

namespace zorv {

namespace {

constexpr int kStages = 25;

// Entries of EntityNames the stage texts name: the first set's types 6 to 9, whatever
// names are in force elsewhere.
constexpr int kCaveRaceA = 6, kCaveRaceB = 7, kAbbeyRaceA = 8, kAbbeyRaceB = 9;

// clang-format off
const char* const kDarkLordVision = " A vision of the Dark Lord descends. You are Chilled to the marrow.";

const std::vector<std::string> kOracleLines = {
    " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
    "",
    "  specimen! Go find the Dark Hemp Piper in the House of Mirrors ...",
};

// Stages 12 and 14 interrupt the Dark Hemp Piper quest; their uprising lines sit one
// blank further in than those of stages 8 and 10.
const std::vector<std::string> kInterruptedUprising = {
    " Sorry to interrupt your Dark Hemp Piper quest but ...",
    "",
    "  There has been an uprising of Regenner Drones in the Sulphur Pits.",
    "",
    "   You must go down and kill all Regenners and all the Quartz entities",
};
// clang-format on

std::vector<std::string> StageLines(const GameState& s, int stage) {
    using Lines = std::vector<std::string>;
    auto then = [](Lines a, const Lines& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // clang-format off
    switch (stage) {
        case 0: return {
            " Explore and find as many items on the 3 floors ABOVE you.",
            "",
            "     Go UP and kill all 3 tribes of bad entities. ",
            "",
            "         You are 99% safe on floor zero, so run DOWN when neccessary."};
        case 1: return {
            " Well Done! Now go retrieve the Orb of Creation from the bowels that lie under",
            "",
            " floor zero. Avoid and evade the bowel dwellers, just get the orb!!!"};
        case 2: return {" Terrific! You must defeat the evil forces above floor 3."};
        case 3: return {" Go to the caves above and destroy races " + s.EntityNames(kCaveRaceA) + " and " +
                        s.EntityNames(kCaveRaceB) + "."};
        case 4: return {" Kill all Bowel Dwellers."};
        case 5: return {
            " Kill races " + s.EntityNames(kAbbeyRaceA) + " and " + s.EntityNames(kAbbeyRaceB) + " to gain access",
            "",
            "  to the Abbey of Saints ..."};
        case 6: return {
            " You have access to the Abbey of Saints! Find your way through",
            "",
            "  to the top of the Abbey of Saints and confront yourself ..."};
        case 7: return {
            " Seek the Medallion in the old North wind road outside Floor zero.",
            "",
            "  Return with the Medallion and use it to open the Upper Zorvanne Tower.",
            "",
            "   You must obtain 206xtcy chips, they are keys to the Sulphur Pits.",
            "",
            "    You must obtain the Guardian item before going in ..."};
        case 8: return {
            " There has been an uprising of Regenner Drones in the Sulphur Pits.",
            "",
            "  You must go down and kill all Regenners and all the Quartz entities",
            "",
            "   in the North and Northeast Wind Roads ...",
            "",
            " Seek help in the Sulphur Pits, you will need to acquire a weapon to",
            "",
            "  defeat the evil Regenners."};
        case 9: return {
            " Alert! The Enigma Master has detected tribes of entities generating and",
            "",
            "  advancing down the Tower ..."};
        case 10: return {
            " There has been an uprising of Regenner Drones in the Sulphur Pits.",
            "",
            "  You must go down and kill all Regenners and all the Quartz entities",
            "",
            "   in the East and Southeast Wind Roads ..."};
        case 11:
        case 13: return kOracleLines;
        case 12: return then(kInterruptedUprising, {"", "    in the South and Southwest Wind Roads ..."});
        // The West road's line follows its sentence's first half directly.
        case 14: return then(kInterruptedUprising, {"    in the West and Northwest Wind Roads ..."});
        // The halves of each sentence follow each other with no empty line between.
        case 15: return {
            " The Oracle looks better but fatuiged. You are indeed a Legendary and rare",
            "  specimen! Go find the Dark Hemp Piper in the House of Mirrors ...",
            "",
            " You must search all areas you have travelled through thoroughly,",
            "  using your TOADSTOOL for guidance ...",
            "",
            " Also, read your Dead Heart Scrolls ..."};
        case 16:
        case 18:
        case 20: return {kDarkLordVision};
        case 17: return {
            " Kill 3 crystal regenners in the Crystal Platforms that lie above the",
            "",
            "       first caves."};
        case 19: return {
            " Kill 2 crystal regenners in the Crystal Platforms that lie above the",
            "",
            "       first caves."};
        case 21: return {
            " Kill the last 3 crystal regenners in the Crystal Platforms that lie above the",
            "",
            "       first caves."};
        case 22: return {" Go through the House of Mirrors to the Top of Zorvanne Tower !!!"};
        case 23: return {
            " The REAL YOU will not survive long !!!",
            "",
            "       Find the item that will give more details on the Real You ..."};
        case 24: return {" Hrmmmmmmmmmmmmmmmmmmmmm !!!"};
        default: return {};  // past the last stage: the header alone
    }
    // clang-format on
}

// The page: its caption, the stage in the header as the player counts (from 1), and
// the stage's lines after an empty one, on light red.
void QuestPage(Game& g) {
    ListDialogModel& d = g.Dlg();
    const int stage = g.Flags(fl::QuestNumber);
    d.caption = "Quests";
    d.header = " Quest " + Str(stage + 1) + ".";
    d.lines.emplace_back("");
    if (stage >= 0 && stage < kStages)
        for (std::string& line : StageLines(g, stage)) d.lines.push_back(std::move(line));
    SetDialog(g, 0, 12);
}

}  // namespace

void mnuEssQuest_Click(Game& g) {
    QuestPage(g);
    g.ShowDlg();
}

}  // namespace zorv

// The shared list dialog: every list, conversation, help page and question of the
// game. Its caption is both what the player reads and the command key of its lines.
#include "shell/list_dialog.h"

#include "characters/characters.h"
#include "chips/chips.h"
#include "menus/menus.h"
#include "saves/saves.h"
#include "shell/shell.h"
#include "world/character.h"

namespace zorv {

namespace {

void SelectCharacterLine(Game& g, const std::string& line) { SelectCharacter(g, line); }
void HelpChipsAux(Game& g, const std::string& line) { HelpChips(g, AuxLine(line)); }

// The order matters: the long "Activate Ma"/"Activate Ob" keys must be tried before
// the short "Act", which would otherwise claim the map and object lists.
const std::vector<DialogKey> Keys = {
    {1, 11, "Activate Ma", "ActivateItems", ActivateItems},
    {2, 11, "Select Char", "SelectCharacter", SelectCharacterLine},
    {3, 11, "Activate Ob", "ActivateObject", ActivateObject},
    {4, 11, "Items by Ty", "DisplayItems", DisplayItems},
    {5, 3, "Act", "ActivateChips", ActivateChips},
    {6, 3, "Aux", "HelpChips", HelpChipsAux},
    {7, 11, "Speak Bocko", "BarterChips", BarterChips},
    {8, 11, "Speak Wendo", "BuyChips", BuyChips},
    {9, 3, "Dre", "LoadUp", LoadUp},
    {10, 3, "Fai", "LoadFail", LoadFail},
    {11, 3, "Xtc", "HelpChips", HelpChips},
    {12, 3, "Har", "ActivateItems", ActivateItems},
    {13, 3, "Cha", "HelpAttributes", HelpAttributes},
    {14, 3, "Chi", "HelpChips", HelpChips},
    {15, 3, "Con", "ConvertFromJewel", ConvertFromJewel},
    {16, 3, "To ", "ConvertToJewel", ConvertToJewel},
    {17, 3, "Amo", "ConvertAmount", ConvertAmount},
    {18, 3, "Nan", "JewelChips", JewelChips},
    {19, 3, "Ite", "Help", Help},
    {20, 3, "Ent", "Help", Help},
    {21, 3, "Rea", "ReadItems", ReadItems},
    {22, 3, "Put", "PutItem", PutItem},
    {23, 3, "Occ", "CastSpell", CastSpell},
    {24, 3, "Bra", "Activate402", Activate402},
    {25, 3, "Fli", "FlipChip", FlipChip},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Cancel and the close box: leaving the chip lists returns the player to the
// conversation they are reached from.
void CancelDialog(Game& g, ListDialogModel& d) {
    const std::string caption = d.caption;
    d.closed = true;
    if (caption == "Chip Help" || caption == "Auxilliary Ports") SpeakVips(g);
    g.Cancel = 1;
}

}  // namespace

const std::vector<DialogKey>& DialogKeys() { return Keys; }

const DialogKey* FindDialogKey(const std::string& caption) {
    // Item activation dialogs are captioned "Activating <item>"; they are questions,
    // not lists of chips, and must not reach the chip activation.
    if (caption.rfind("Activating ", 0) == 0) return nullptr;
    const std::string first3 = caption.substr(0, 3);
    const std::string first11 = caption.substr(0, 11);
    for (const DialogKey& k : Keys)
        if ((k.length == 3 ? first3 : first11) == k.key) return &k;
    return nullptr;
}

std::string AuxLine(const std::string& line) {
    // The held-chips list writes a count and a blank before the chip name.
    std::string s = line.size() > 2 ? line.substr(2, 60) : std::string();
    const auto start = s.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : s.substr(start);
}

std::optional<int> QuestSaveNumber(const std::string& line) {
    // "      Quest save game " (22 characters), the number, then ":  ".
    if (line.size() < 24 || !IsDigit(line[22])) return std::nullopt;
    if (line[23] == ':') return line[22] - '0';
    if (!IsDigit(line[23])) return std::nullopt;
    return (line[22] - '0') * 10 + (line[23] - '0');
}

void SetDialog(Game& g, int i, int ii) {
    ListDialogModel& d = g.Dlg();
    d.styled = true;
    d.listFontSize = 12;
    d.listBold = true;
    d.left = 500;
    d.top = 500;
    d.width = 10200;
    d.height = 8300;
    d.listWidth = 9500;
    d.listHeight = 6360;
    d.listFore = ColourOf(i);
    d.listBack = ColourOf(ii);
}

void OnDialogAction(Game& g, ListDialogModel& d, DialogAction action, int line) {
    switch (action) {
        case DialogAction::Ok:
            if (d.ok.caption == "Flip") {
                // The flip chip works from inside a conversation: flip, then talk on.
                ActivateChips(g, "601xtcy");
                SpeakVips(g);
            }
            d.closed = true;
            g.Cancel = 0;
            break;
        case DialogAction::Cancel:
        case DialogAction::Close:
            CancelDialog(g, d);
            break;
        case DialogAction::ChipHelp:
            d.closed = true;
            mnuHelpChips_Click(g);
            break;
        case DialogAction::YourChips:
            d.closed = true;
            mnuEssAux_Click(g);
            break;
        case DialogAction::DoubleClick: {
            // Every procedure of the table expects a line of its own list.
            if (line < 0 || line >= static_cast<int>(d.lines.size())) return;
            const std::string chosen = d.lines[static_cast<std::size_t>(line)];
            if (const DialogKey* k = FindDialogKey(d.caption)) k->call(g, chosen);
            d.closed = true;
            break;
        }
    }
}

void Help(Game& g, const std::string& jstr) { SPrompt(g, "Help: " + jstr); }

void LoadUp(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    const std::string key = jstr.substr(0, 11);
    if (key == "  Alternate") mnuFileRein_Click(g);
    else if (key == "        Day") mnuFileDay_Click(g);
    else if (key == "      Quick") mnuFileLoad_Click(g);
}

void LoadFail(Game& g, const std::string& jstr) {
    g.UnloadDlg();
    if (auto n = QuestSaveNumber(jstr)) LoadQuest(g, -*n);
}

}  // namespace zorv

// The Speak command: a conversation with every VIP standing in the hero's room, one
// after another in the order of their numbers, each in a Speak dialog of its own. The
// chain decides what each VIP says: its rows are tried in order and the first whose
// test holds is his talk; a VIP no row holds for is only named.
#include <vector>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

// VIP numbers 0..99 are looked for; the head honchos are no one to speak with.
constexpr int Scanned = 100;

bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
int Flag(const GameState& s, int f) { return s.Flags(f); }

// clang-format off
const std::vector<ChainRow> Rows = {
    {"OldMan",         [](const GameState&, int v) { return v == vip::OldMan; },                                                TalkOldMan},
    {"GiftShoppe",     [](const GameState&, int v) { return v == vip::WendoAndKurtax; },                                        TalkGiftShoppe},
    {"ElevatorShaft",  [](const GameState&, int v) { return v == vip::UpElevatorShaft || v == vip::DownElevatorShaft; },        TalkElevatorShaft},
    {"Stairs",         [](const GameState&, int v) { return Between(v, vip::StairsLeadingUp0, vip::StairsLeadingDown4); },      TalkStairs},
    {"Incubator",      [](const GameState&, int v) { return v == vip::Incubator; },                                             TalkIncubator},
    {"Badger",         [](const GameState& s, int v) { return v == vip::Badger && Flag(s, fl::BadgerDone) == 0; },              TalkBadger},
    {"BadgerDone",     [](const GameState& s, int v) { return v == vip::Badger && Flag(s, fl::BadgerDone) == 1; },              TalkBadgerDone},
    {"Dougal",         [](const GameState& s, int v) { return v == vip::Dougal && Flag(s, fl::TobbinStage) == 0; },             TalkDougal},
    {"Goblin",         [](const GameState&, int v) { return v == vip::CrystallineGoblin; },                                     TalkGoblin},
    {"Survivor",       [](const GameState&, int v) { return v == vip::SulphurPitSurvivor; },                                    TalkSurvivor},
    {"EggLayer",       [](const GameState& s, int v) { return v == vip::EggLayer && Flag(s, fl::EggLayerDone) == 0; },          TalkEggLayer},
    {"OldWoman",       [](const GameState&, int v) { return v == vip::OldWoman; },                                              TalkOldWoman},
    {"Ysmeralt",       [](const GameState&, int v) { return v == vip::Ysmeralt; },                                              TalkYsmeralt},
    {"GlebbHandOver",  [](const GameState& s, int v) { return v == vip::Glebb && Flag(s, fl::WorkshopStage) == 4; },            TalkGlebbHandOver},
    {"GlebbLeash",     [](const GameState& s, int v) { return v == vip::Glebb && Flag(s, fl::VirtualDudeStage) == 1; },         TalkGlebbLeash},
    {"GlebbArmour",    [](const GameState& s, int v) { return v == vip::Glebb && Flag(s, fl::BlackQuartz) > 98; },              TalkGlebbArmour},
    {"Glebb",          [](const GameState&, int v) { return v == vip::Glebb; },                                                 TalkGlebb},
    {"OzzoFirst",      [](const GameState& s, int v) { return v == vip::OzzoTheDarkElf && s.ItemLoc(item::MetallicToadstool) == 77; }, TalkOzzoFirst},
    {"Ozzo",           [](const GameState&, int v) { return v == vip::OzzoTheDarkElf; },                                        TalkOzzo},
    {"Bocko",          [](const GameState&, int v) { return v == vip::Bocko; },                                                 TalkBocko},
    {"Zandu",          [](const GameState&, int v) { return v == vip::Zandu; },                                                 TalkZandu},
    {"VirtualDude",    [](const GameState&, int v) { return v == vip::VirtualDude; },                                           TalkVirtualDude},
    {"Sethric",        [](const GameState&, int v) { return v == vip::Sethric; },                                               TalkSethric},
    {"Cube",           [](const GameState&, int v) { return Between(v, vip::FirstCube, vip::LastCube); },                       TalkCube},
    {"Obelisk",        [](const GameState&, int v) { return Between(v, vip::FirstObelisk, vip::LastObelisk); },                 TalkObelisk},
    {"Warp",           [](const GameState&, int v) { return Between(v, vip::FirstWarp, vip::LastWarp); },                       TalkWarp},
    {"Sparky",         [](const GameState&, int v) { return v == vip::GayDogSparky; },                                          TalkSparky},
    {"Piper",          [](const GameState&, int v) { return v == vip::DarkHempPiper; },                                         TalkPiper},
    {"Morvo",          [](const GameState&, int v) { return v == vip::Morvo; },                                                 TalkMorvo},
    {"Spring",         [](const GameState&, int v) { return v == vip::NaturalSpring; },                                         TalkSpring},
    {"BexorCollared",  [](const GameState& s, int v) { return v == vip::BigGayBexor && Flag(s, fl::DogCollared) == 1; },        TalkBexorCollared},
    {"Bexor",          [](const GameState&, int v) { return v == vip::BigGayBexor; },                                           TalkBexor},
    {"RealYou",        [](const GameState&, int v) { return v == vip::TheRealYou; },                                            TalkRealYou},
    {"MrNobody",       [](const GameState&, int v) { return v == vip::MrNobody; },                                              TalkMrNobody},
    {"QuillaFeather",  [](const GameState& s, int v) { return v == vip::Quilla && Carried(s, item::CrowsFeather); },            TalkQuillaFeather},
    {"Quilla",         [](const GameState&, int v) { return v == vip::Quilla; },                                                TalkQuilla},
    {"EnigmaMaster",   [](const GameState&, int v) { return v == vip::EnigmaMaster; },                                          TalkEnigmaMaster},
    {"Harbek",         [](const GameState&, int v) { return v == vip::EvenHarbek; },                                            TalkHarbek},
    {"Gnome",          [](const GameState&, int v) { return v == vip::Gnome; },                                                 TalkGnome},
};
// clang-format on

bool StandsHere(const Game& g, int v) {
    // Mended: the regenners' VipFloor holds their hit points, not a floor; a regenner
    // whose hit points happened to equal the hero's floor was spoken with.
    if (Between(v, vip::FirstRegenner, vip::LastRegenner)) return false;
    // Numbers past the name table are never placed; a bad save that placed one is
    // passed over rather than read past the names.
    if (v >= g.VipNames.size()) return false;
    return g.VipFloor(v) == g.CurrentFloor && g.VipRow(v) == g.HeroRow && g.VipCol(v) == g.HeroCol;
}

// The round's mark, kept only while the round runs (a death ends it too).
class Round {
public:
    explicit Round(Game& g) : g_(g) { g_.speakRound = {true, false}; }
    ~Round() { g_.speakRound = {}; }
    Round(const Round&) = delete;
    Round& operator=(const Round&) = delete;

private:
    Game& g_;
};

}  // namespace

const std::vector<ChainRow>& Chain() { return Rows; }

int ChainRowOf(const GameState& s, int v) {
    for (std::size_t r = 0; r < Rows.size(); ++r)
        if (Rows[r].holds(s, v)) return static_cast<int>(r) + 1;
    return 0;
}

void Converse(Game& g, int v) {
    g.Flags(fl::VipSpoken) = 1;
    if (const int row = ChainRowOf(g, v)) Rows[static_cast<std::size_t>(row) - 1].run(g);

    SPrompt(g, "");
    CPrompt(g, 11, " >>>>>>>>  You have spoken with " + g.VipNames(v));
    SetDialog(g, 0, g.Draw(14) + 2);
    g.Dlg().caption = "Speak " + g.VipNames(v);
    g.ShowDlg();
}

void SpeakVips(Game& g) {
    // Asked again from inside a conversation (a barter, the Flip button, a chip list
    // left by Cancel): the round begins again once that conversation has closed.
    if (g.speakRound.running) {
        g.speakRound.again = true;
        return;
    }
    Round round(g);
    int v = 0;
    while (v < Scanned) {
        if (!StandsHere(g, v)) {
            ++v;
            continue;
        }
        g.speakRound.again = false;
        Converse(g, v);
        // Mended: the round begins again from the first VIP, as the game always did,
        // but the round it interrupted does not then carry on behind it: that spoke a
        // second time with every VIP after the one who asked.
        v = g.speakRound.again ? 0 : v + 1;
    }
}

void SpeakAgain(Game& g) {
    if (g.speakRound.running) g.speakRound.again = true;
}

}  // namespace zorv

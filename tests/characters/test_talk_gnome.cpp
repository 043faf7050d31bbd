// The Gnome's eight trades walked from the first talk to the empty glass case: what
// each talk offers and says, where the Underpants go and what is handed over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/quest_world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Offers builds the room header that ends with the name of the item in the case.
std::string Offers(const char* name) {
    return std::string(
               " A very neat area unlike the rest of the building. A small glass case securely contains an "
               "ITEM! The Gnome will TRADE his property :-   >>>   ") +
           name;
}

// Request is what the Gnome says when the hero does not carry the Underpants.
const Lines Request = {" I'm fully prepared to give you a groovy Item! Just get me some Underpants!",
                       "  They equals Profit, you know."};
// Traded is what he says when he takes them and hands the item over.
const Lines Traded = {" Ooooer! Gimme, Gimme, Gimme those Underpants. Here have this ..."};

// The hero brings the Underpants; the draws are queued for the room they are hidden
// in next (none for a trade that hides them in a fixed room).
std::function<void(QuestWorld&)> Brings(std::vector<double> draws = {0.2, 0.9}) {
    // The draws are copied into the setter, so each Visit owns its queue. With the defaults, 0.2
    // and 0.9 hide the Underpants in row 1, column 5 of the trade's floor.
    return [draws](QuestWorld& w) {
        w.Carry(item::Underpants);
        for (double f : draws) w.g.rnd.Queue(f);
    };
}

TEST(TalkGnome, WalksTheEightTradesToTheEmptyCase) {
    // GnomeMet is cleared so that the first visit is the first talk.
    QuestWorld w(2, 0, 4);  // his room
    w.g.Flags(fl::GnomeMet) = 0;
    const int gnome = vip::Gnome;
    // trade expects the Underpants at the hidden room, the given item at (2, 0, 5) and GnomeTrade
    // moved on to after.
    const auto trade = [&](const char* what, const char* offer, int given, const char* hidden, int after,
                           std::vector<double> draws = {0.2, 0.9}) {
        return Visit{what,
                     gnome,
                     Brings(draws),
                     Offers(offer),
                     Traded,
                     {{item::Underpants, hidden}, {given, "2,0,5"}},
                     {{fl::GnomeTrade, after}},
                     {}};
    };
    const std::vector<Visit> walk = {
        {"the first talk hides the Underpants on floor 3",
         gnome,
         [](QuestWorld& w) {
             // Both 0.5 draws hide the Underpants on floor 3 at room (2, 3). GnomeTrade and
             // GnomeMet both become 1.
             w.g.rnd.Queue(0.5);  // row 2
             w.g.rnd.Queue(0.5);  // column 3
         },
         Offers("Hud Visor"),
         {" Boo! Well if you want my property, it'll cost you Underpants.", "  They equals Profit, you know."},
         {{item::Underpants, "3,2,3"}},
         {{fl::GnomeTrade, 1}, {fl::GnomeMet, 1}},
         {}},
        {"without them he asks", gnome, nullptr, Offers("Hud Visor"), Request, {}, {}, {}},
        {"Underpants lying in his room are not carried",
         gnome,
         [](QuestWorld& w) { w.PutItem(item::Underpants, 2, 0, 4); },
         Offers("Hud Visor"),
         Request,
         {},
         {},
         {}},
        trade("the first trade", "Hud Visor", item::HudVisor, "1,1,5", 2),
        {"the same talk again trades nothing: the Underpants are gone",
         gnome,
         nullptr,
         Offers("Armoured Leathers"),
         Request,
         {},
         {},
         {}},
        trade("the second", "Armoured Leathers", item::ArmouredLeathers, "7,1,5", 3),
        trade("the third hides them in a fixed room", "Level 1 Beam Upgrade", item::Level1BeamUpgrade, "0,1,5", 4, {}),
        trade("the fourth", "Cricket Pads", item::CricketPads, "10,1,5", 5),
        trade("the fifth", "Autokill Card", item::AutokillCard, "0,1,5", 6),
        trade("the sixth", "Quartz Scooper", item::QuartzScooper, "17,1,5", 7),
        trade("the seventh", "Left Hand Upgrade", item::LeftHandUpgrade, "40,1,5", 8),
        trade("the eighth", "Quartz Collar", item::QuartzCollar, "51,1,5", 9),
        // Mended: after the eighth trade nothing more is offered, and he says so.
        {"the case empty, the Underpants brought all the same",
         gnome,
         Brings({}),
         " A very neat area unlike the rest of the building. The small glass case stands empty.",
         {" You've had all my property! I have nothing more to TRADE.",
          "  Keep your Underpants, they equals Profit, you know."},
         {},
         {},
         {}},
        {"and without them",
         gnome,
         [](QuestWorld& w) { w.PutItem(item::Underpants, 51, 1, 5); },
         " A very neat area unlike the rest of the building. The small glass case stands empty.",
         {" You've had all my property! I have nothing more to TRADE.",
          "  Keep your Underpants, they equals Profit, you know."},
         {},
         {},
         {}},
    };
    // Walk runs the visits in order on the same world, so each visit starts from where the
    // previous one left off.
    Walk(w, walk);
}

TEST(TalkGnome, ATradedItemLiesBesideOneNotTakenYet) {
    QuestWorld w(2, 0, 4);
    // At GnomeTrade 2 the offer is the Armoured Leathers. The Hud Visor, not taken yet, already
    // lies at (2, 0, 5), and both end up there.
    w.g.Flags(fl::GnomeTrade) = 2;
    w.PutItem(item::HudVisor, 2, 0, 5);
    Brings()(w);
    w.TalkTo(vip::Gnome);
    EXPECT_EQ(w.Where(item::HudVisor), "2,0,5");
    EXPECT_EQ(w.Where(item::ArmouredLeathers), "2,0,5");
}

}  // namespace
}  // namespace zorv::test

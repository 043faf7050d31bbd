// Morvo's grave, the Natural Spring, the Real You and Mr Nobody's well cannot really
// be spoken with: each says what to do there. The first visit to the grave puts the
// Dirt Vaporiser into play. Big Gay Bexor wants her dog back; the princess Quilla
// wants a crow's feather and hides the Book of Sub Quests for it.
#include <string>

#include "characters/characters.h"
#include "characters/conversations.h"
#include "core/core.h"

namespace zorv {

namespace {

// The Vaporiser lands on a floor below 50, the Book of Sub Quests below 15.
constexpr int VaporiserFloors = 50;
constexpr int BookFloors = 15;

void Says(Game& g, const char* header, const std::string& line) {
    ListDialogModel& d = g.Dlg();
    d.header = header;
    d.lines.push_back(line);
}

}  // namespace

void TalkMorvo(Game& g) {
    Says(g, " You cannot speak to a grave.",
         g.Flags(fl::MorvoDugUp) == -1 ? " Locate Morvos body." : " You must dig up Morvo!");
    if (g.Flags(fl::MorvoStage) != 0) return;
    g.Flags(fl::MorvoStage) = 1;
    g.ItemLoc(item::DirtVaporiser) = static_cast<i16>(g.Draw(VaporiserFloors));
    Rcole(g, 0, g.ItemRow(item::DirtVaporiser), g.ItemCol(item::DirtVaporiser));
}

void TalkSpring(Game& g) { Says(g, " You cannot speak to the natural spring.", " But you notice a lever!"); }

void TalkBexorCollared(Game& g) {
    ListDialogModel& d = g.Dlg();
    d.header = " Big Gay Bexa is looking particularly gay.";
    d.lines.insert(d.lines.end(), {" Why you've returned my faithful friend! Well you've really earnt yourself", "",
                                   "  a super special surprise!!!"});
}

void TalkBexor(Game& g) {
    Says(g, " Big Gay Bexa is looking particularly gay.",
         " Please bring me my super special little friend. Please, please !!!");
}

void TalkRealYou(Game& g) {
    g.TempText1 = Str(g.Flags(fl::RealYouArmour));
    Says(g, " You cannot speak to the Real You.",
         " But you notice " + g.TempText1 + " layers of laser armour surrounding the Real You!");
}

void TalkMrNobody(Game& g) {
    Says(g, " Mr Nobody is at the well.", " Theres something at the bottom of the well but I can't raise it.");
}

void TalkQuillaFeather(Game& g) {
    Says(g, " 'Hi!', says the beautiful blonde princess ...",
         " Wow! Thanks for the beautiful crows feather. I've hidden an item");
    g.Dlg().lines.push_back("   that is very useful and valuable somewhere in the Tower.");
    g.ItemLoc(item::BookOfSubQuests) = static_cast<i16>(g.Draw(BookFloors));
    Rcole(g, 0, g.ItemRow(item::BookOfSubQuests), g.ItemCol(item::BookOfSubQuests));
    g.Flags(fl::QuillaDone) = 1;
    g.ItemLoc(item::CrowsFeather) = 100;
}

void TalkQuilla(Game& g) {
    Says(g, " 'Hi!', says the beautiful blonde princess ...", " Please bring me a Crow Feather for my experiments.");
}

}  // namespace zorv

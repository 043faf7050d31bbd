// The objects of a room that the hero works where they stand, chosen from the
// "Activate Object" list: the Handprint of the egg incubator on the Crystal Platforms,
// the Button of the elevator between floors 14 and 15, and the Lever at the natural
// spring.
#include <string>

#include "chips/chips.h"
#include "chips/item_handlers.h"
#include "core/core.h"
#include "movement/movement.h"
#include "world/world.h"

namespace zorv {

namespace {

// The Crystal Platforms' squares, where the incubation's results are left to be found.
constexpr int kPlatformsFloor = 11;
constexpr int kFirstRow = -5, kRows = 15;
constexpr int kFirstCol = -6, kCols = 18;
constexpr int kIncubationDays = 6;
constexpr int kIncubationDone = -1;

void Refuse(Game& g, const std::string& text) {
    SPrompt(g, text);
    PlaySound(g, 1, 34);
}

void Handprint(Game& g) {
    i16& incubation = g.Flags(fl::EggIncubation);
    if (!Carried(g, item::HackerCable)) {
        Refuse(g, " You need the Hacker Cable as well !!!");
    } else if (Carried(g, item::Egg)) {
        g.ItemLoc(item::Egg) = 100;
        incubation = kIncubationDays;
        SPrompt(g, " Your Egg is incubating, come back later !!!");
        PlaySound(g, 1, 0);
    } else if (incubation > 0) {
        SPrompt(g, " Your Egg is incubating, come back later !!!");
    } else if (incubation == kIncubationDone) {
        // The incubator stays finished: every visit leaves the results somewhere anew.
        SPrompt(g, " You must find the incubation results !!!");
        const int cells = item::StemCells;
        // Mended: the Stem Cells are left on a square of the platforms (rows -5..9,
        // columns -6..11); drawn from 0 a third of the places lay off the world, where
        // nothing could be found. Once carried or used up they are not moved: a visit
        // took them out of the hero's possessions.
        if (g.ItemLoc(cells) != 99 && g.ItemLoc(cells) != 100) {
            g.ItemLoc(cells) = kPlatformsFloor;
            g.ItemRow(cells) = static_cast<i16>(kFirstRow + g.Draw(kRows));
            g.ItemCol(cells) = static_cast<i16>(kFirstCol + g.Draw(kCols));
        }
    } else {
        Refuse(g, " You have nothing to incubate !!!");
    }
}

// The elevator: up from floor 14, down from any other. The hero keeps his room.
void Button(Game& g) {
    // Mended: a shaft met on the lowest floor (only a damaged save puts one there) has
    // no floor below it to go down to; the ride was taken to floor -1, off the tower.
    if (g.CurrentFloor <= 0) {
        Refuse(g, " The elevator goes no lower than this floor !!!");
        return;
    }
    // Mended: a shaft met on a square of a pit world (again only from a damaged save)
    // took the hero's square for a room of the tower's floors, off their grid.
    if (InPitWorld(g)) {
        Refuse(g, " There is no elevator out here !!!");
        return;
    }
    g.Flags(fl::ObjectUsed) = 1;
    PlaySound(g, 1, 0);
    if (g.CurrentFloor == 14) {
        SPrompt(g, " Bingo  - You go up the elevator!!!");
        g.CurrentFloor = 15;
    } else {
        SPrompt(g, " Bingo - You go down the elevator!!!");
        g.CurrentFloor = Sat16(g.CurrentFloor - 1);
    }
    g.form["Label8"].caption = " " + Str(g.CurrentFloor - 2) + " ";
    // Mended: the room the hero arrives in is seen; left unvisited, the redraw covered
    // him with the black of an unknown room.
    g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) = 1;
    ReDrawCurrentFloor(g, g.CurrentFloor);
    g.MapCardFloor = 9999;  // Mended: an automap card's view is over (see MoveHero)
    // Mended: the room checks of the move handle a trap in the arrival room once; a
    // second trap check after them dealt its dose twice.
    AfterHeroMoves(g);
}

void Lever(Game& g) {
    if (Carried(g, item::VegemiteJar)) {
        // The Jar stays carried: the lever can be pulled again and again.
        SPrompt(g, " The lever slowly releases and water spills into the Jar !!!");
        g.ItemLoc(item::Water) = 99;
        PlaySound(g, 1, 0);
    } else {
        Refuse(g, " The lever won't budge without a container below it ...");
    }
}

}  // namespace

void ActivateObject(Game& g, const std::string& jstr) {
    // Mended: the elevator taken while the zoom glide still ran left the glide's arrival
    // to come after the ride, with the room checks of the arrival floor made twice; the
    // glide now arrives first.
    FinishGlide(g);
    SPrompt(g, "");
    if (jstr == "Handprint")
        Handprint(g);
    else if (jstr == "Button")
        Button(g);
    else
        Lever(g);
}

}  // namespace zorv

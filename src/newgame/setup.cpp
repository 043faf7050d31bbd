// The new-game set-up: builds a new world and puts the whole game state into its
// starting condition. It runs when the main window loads and again after every death.
#include <string>

#include "characters/characters.h"
#include "core/core.h"
#include "core/tables.h"
#include "newgame/newgame.h"
#include "newgame/setup_steps.h"
#include "pits/pits.h"
#include "saves/saves.h"
#include "world/world.h"

namespace zorv {

namespace {

// Head honchos 120..135 and the floors they are sent to; each gets a random room.
constexpr int kRandomHonchoFloor[16] = {37, 47, 48, 48, 49, 49, 49, 50, 50, 50, 50, 51, 51, 51, 51, 51};

struct Placement {
    int number;
    int floor;
    int row;
    int col;
};

// The fixed places of the VIPs and head honchos, in the order they are stored. In the
// pit worlds (floors 2 and 11) the row and column are pit coordinates.
// Kept: the Gnome is stored twice, as the game always did.
// clang-format off
constexpr Placement kVipPlaces[] = {
    {vip::EvenHarbek, 15, 4, 1},
    {vip::Morvo, 10, 0, 0},
    {vip::Sethric, 2, 2, 2},
    {vip::Ysmeralt, 2, 4, 4},
    {vip::Glebb, 2, 2, 2},
    {vip::Gnome, 2, 0, 4},
    {vip::Quilla, 3, 4, 3},
    {vip::Dougal, 11, 9, 6},
    {vip::Badger, 11, -1, -1},
    {vip::WendoAndKurtax, 12, 4, 5},
    {vip::BigGayBexor, 19, 0, 2},
    {vip::OzzoTheDarkElf, 3, 1, 0},
    {vip::VirtualDude, 2, 2, 3},
    {vip::EnigmaMaster, 9, 1, 0},
    {vip::GayDogSparky, 2, 4, 2},
    {vip::TheRealYou, 2, 0, 1},
    {vip::MrNobody, 8, 0, 5},
    {vip::Gnome, 2, 0, 4},
};
// clang-format on
// The regenners of tribes 4..7 (VIPs 7..10): only their pit square is set; their
// VipFloor holds their hit points.
constexpr Placement kRegennerSquares[] = {
    {vip::Regenner4, 0, 7, 3},
    {vip::Regenner5, 0, 8, -2},
    {vip::Regenner6, 0, 3, -3},
    {vip::Regenner7, 0, -2, -2},
};
// Head honchos 0..19 (VIPs 100..119).
// Kept: honcho 0 is stored at floor -1, which is no floor; it keeps that value and is
// never used to index a table.
// clang-format off
constexpr Placement kHonchoPlaces[] = {
    {vip::BowelDwellerHoncho, -1, 4, 5},
    {vip::AssassinGothHoncho, 3, 0, 5},
    {vip::GrendixFreakHoncho, 4, 1, 1},
    {vip::HippieDrugdealerHoncho, 5, 2, 4},
    {vip::BastardSonHoncho, 7, 0, 5},
    {vip::StalkerTrollHoncho, 9, 1, 4},
    {vip::GrimGargoyleHoncho, 11, 2, 3},
    {vip::MadMinotaurHoncho, 13, 3, 2},
    {vip::PsychoPhoenixHoncho, 20, 4, 1},
    {vip::GreatUrbanGryphonHoncho, 24, 0, 0},
    {vip::ReflectoidManHoncho, 27, 4, 5},
    {vip::MutoidMutantHoncho, 28, 0, 5},
    {vip::DarkGreyDragonHoncho, 29, 1, 1},
    {vip::AngryAndroidHoncho, 30, 2, 4},
    {vip::LightGreyDragonHoncho, 31, 0, 5},
    {vip::ZoomingZombieHoncho, 32, 1, 4},
    {vip::WhiteDragonHoncho, 33, 2, 3},
    {vip::SeriousSkeletonHoncho, 34, 3, 2},
    {vip::GoldenDragonHoncho, 35, 4, 1},
    {vip::GiantGolemHoncho, 36, 0, 0},
};
// clang-format on

// Items whose place is fixed, before the first one drawn at random.
// clang-format off
constexpr Placement kItemPlacesA[] = {
    {item::PrimaryAutomapCard, 5, 0, 1},
    {item::FlamingTorch, 5, 4, 4},
    {item::BackpackOfInfinity, 2, 3, 1},
    {item::LockOfLife, 3, 4, 0},
    {item::DeathBeam, 3, 3, 4},
    {item::LuckyMould, 4, 4, 2},
    {item::FibreOpticSinglet, 4, 3, 4},
};
// clang-format on
// Fixed items after the Vortex Mask; the Autokill Card is handled apart.
constexpr Placement kItemPlacesB[] = {
    {item::BronzeCone, 2, -2, -4},
    {item::HolyScripture, 2, -1, -5},
};
// clang-format off
constexpr Placement kItemPlacesC[] = {
    {item::AimingMechanism, 11, -3, 8},
    {item::SightingMechanism, 11, 6, 5},
    {item::ProdAccuracyUpgrade, 11, 6, 11},
    {item::BeamAccuracyUpgrade, 11, 3, 6},
    {item::Level3ProdUpgrade, 11, -3, 0},
    {item::Level3BeamUpgrade, 11, -5, -6},
    {item::IvoryTusk, 11, 0, -2},
    {item::DeadHeartScroll, 15, 0, 3},
    {item::ElectricProd, 1, 1, 3},
    {item::TigerTesticles, 2, -5, 11},
    {item::MonkeysNuts, 2, 9, 8},
    {item::OxTongue, 2, 7, -6},
};
// clang-format on

i16 I16(int v) { return static_cast<i16>(v); }

void Place(Table<i16, Dim<0, 300>>& floor, Table<i16, Dim<0, 300>>& row, Table<i16, Dim<0, 300>>& col,
           const Placement& p) {
    floor(p.number) = I16(p.floor);
    row(p.number) = I16(p.row);
    col(p.number) = I16(p.col);
}

void RandomRoom(Game& g, i16& row, i16& col) { Rcole(g, 0, row, col); }

}  // namespace

namespace setup {

void PlaceTraps(Game& g) {
    // Two traps may draw the same room; both then hold it.
    for (int t = 0; t <= 54; ++t) {
        g.TrapFloor(t) = I16(7 + g.Draw(45));
        RandomRoom(g, g.TrapRow(t), g.TrapCol(t));
        for (int e = 0; e <= 10; ++e) g.Exits(g.TrapFloor(t), g.TrapRow(t), g.TrapCol(t), e) = 36;
    }
}

void PlaceStairs(Game& g) {
    // Into the Bowels, usable only with the torch; a room may be drawn twice.
    for (int k = 0; k < 6; ++k) {
        i16 row = 0, col = 0;
        RandomRoom(g, row, col);
        g.Exits(2, row, col, 10) = 20;
        g.Exits(1, row, col, 9) = 20;
    }
    // Up to three stairs each way between every cave floor and its neighbours: the
    // Down exit of the upper floor and the Up exit of the lower one, in the same room.
    static constexpr int kStairPairs[6][2] = {{11, 10}, {10, 9}, {29, 28}, {28, 27}, {41, 40}, {40, 39}};
    for (int pass = 0; pass < 3; ++pass)
        for (const auto& pair : kStairPairs) {
            i16 row = 0, col = 0;
            RandomRoom(g, row, col);
            g.Exits(pair[0], row, col, 10) = 99;
            g.Exits(pair[1], row, col, 9) = 99;
        }
}

void DrawKinds(Game& g) {
    for (int i = 0; i <= 99; ++i) {
        g.HonchoJewelKind(i) = I16(g.Draw(8));
        g.WisdomRewardKind(i) = I16(g.Draw(7));
    }
}

void PlaceTableaus(Game& g) {
    for (int t = 0; t <= 9; ++t) {
        g.TableauFloor(t) = I16(3 + g.Draw(14));
        RandomRoom(g, g.TableauRow(t), g.TableauCol(t));
    }
}

void PlaceVips(Game& g) {
    for (int v = 0; v <= 200; ++v) g.VipFloor(v) = 77;

    // Bocko above the hero and Zandu below him, in the room they had.
    // Mended: a spell may have left one of them on pit coordinates, which are no tower
    // room; such a one starts in room (0, 0) instead of indexing past the tables.
    g.VipFloor(vip::Bocko) = I16(g.CurrentFloor + 1);
    g.VipFloor(vip::Zandu) = I16(g.CurrentFloor - 1);
    for (int v : {vip::Bocko, vip::Zandu})
        if (!IsTowerRoom(g.VipFloor(v), g.VipRow(v), g.VipCol(v))) {
            g.VipRow(v) = 0;
            g.VipCol(v) = 0;
        }

    // The cubes: 7..13 on floors 31..49, then 0..6 on floors 10..28.
    for (int a = 0; a <= 6; ++a) {
        const int cube = vip::Cube(7 + a);
        g.VipFloor(cube) = I16(31 + 3 * a);
        RandomRoom(g, g.VipRow(cube), g.VipCol(cube));
    }
    for (int a = 0; a <= 6; ++a) {
        const int cube = vip::Cube(a);
        g.VipFloor(cube) = I16(10 + 3 * a);
        RandomRoom(g, g.VipRow(cube), g.VipCol(cube));
    }

    g.VipFloor(vip::DarkHempPiper) = 34;  // he keeps his room
    for (const auto& p : kVipPlaces) Place(g.VipFloor, g.VipRow, g.VipCol, p);
    for (const auto& p : kRegennerSquares) {
        g.VipRow(p.number) = I16(p.row);
        g.VipCol(p.number) = I16(p.col);
    }
    for (const auto& p : kHonchoPlaces) Place(g.VipFloor, g.VipRow, g.VipCol, p);
    for (int h = 0; h < 16; ++h) {
        const int honcho = vip::Honcho(20 + h);
        g.VipFloor(honcho) = I16(kRandomHonchoFloor[h]);
        RandomRoom(g, g.VipRow(honcho), g.VipCol(honcho));
    }
}

void PlaceItems(Game& g) {
    for (int i = 0; i <= 300; ++i) g.ItemLoc(i) = 77;

    for (const auto& p : kItemPlacesA) Place(g.ItemLoc, g.ItemRow, g.ItemCol, p);
    g.ItemLoc(item::VortexMask) = 9;
    RandomRoom(g, g.ItemRow(item::VortexMask), g.ItemCol(item::VortexMask));
    for (const auto& p : kItemPlacesB) Place(g.ItemLoc, g.ItemRow, g.ItemCol, p);
    g.ItemLoc(item::AutokillCard) = 100;
    for (const auto& p : kItemPlacesC) Place(g.ItemLoc, g.ItemRow, g.ItemCol, p);
    // The Dragon Claw and the four road automap cards lie in the Sulphur Pits: the
    // claw on the north edge, each card in its own corner quarter. Rows are drawn
    // before columns.
    g.ItemLoc(item::DragonClaw) = 2;
    g.ItemRow(item::DragonClaw) = -5;
    g.ItemCol(item::DragonClaw) = I16(g.Draw(6) - 6);
    static constexpr int kRoadCards[4][3] = {{item::NortheastRoadAutomapCard, -5, 6},
                                             {item::SoutheastRoadAutomapCard, 5, 6},
                                             {item::SouthwestRoadAutomapCard, 5, -6},
                                             {item::NorthwestRoadAutomapCard, -5, -6}};
    for (const auto& card : kRoadCards) {
        g.ItemLoc(card[0]) = 2;
        g.ItemRow(card[0]) = I16(g.Draw(5) + card[1]);
        g.ItemCol(card[0]) = I16(g.Draw(6) + card[2]);
    }
    g.ItemLoc(item::EndowedBush) = I16(22 + g.Draw(13));
    RandomRoom(g, g.ItemRow(item::EndowedBush), g.ItemCol(item::EndowedBush));
    g.ItemLoc(item::Water) = I16(22 + g.Draw(13));
    RandomRoom(g, g.ItemRow(item::Water), g.ItemCol(item::Water));
    g.ItemLoc(item::BreastPlate) = I16(30 + g.Draw(5));
    RandomRoom(g, g.ItemRow(item::BreastPlate), g.ItemCol(item::BreastPlate));
    // Kept: the Silver Key gets a room but stays out of play.
    RandomRoom(g, g.ItemRow(item::SilverKey), g.ItemCol(item::SilverKey));
    // The two autotrack cards never lie on floor 2: floor and room are drawn again
    // as a pair until the floor is another.
    for (int item : {item::DroidAutotrackCard, item::RobotAutotrackCard}) {
        do {
            g.ItemLoc(item) = I16(1 + g.Draw(6));
            RandomRoom(g, g.ItemRow(item), g.ItemCol(item));
        } while (g.ItemLoc(item) == 2);
    }
}

void ResetFlags(Game& g) {
    g.Flags.fill(0);
    for (const auto& f : fl::FlagStartValues) g.Flags(f.index) = f.value;
    g.Flags(fl::BockoChip1) = I16(g.Draw(16));
    g.Flags(fl::BockoChip2) = I16(16 + g.Draw(16));
}

void PlaceEntities(Game& g) {
    // Type t lives on floors 5t + 2 .. 5t + 7. Type 0 then lives on floor 0 and type
    // 10 starts dead.
    // Kept: a dead type 10's floor may lie above the tower (up to 57); it is kept as
    // drawn and never used as a floor while it is dead.
    for (int c = 0; c <= 6; ++c) {
        for (int t = 0; t <= 10; ++t) {
            g.EntityFloor(c, t) = I16(5 * t + 2 + g.Draw(6));
            RandomRoom(g, g.EntityRow(c, t), g.EntityCol(c, t));
            g.EntityLife(c, t) = Sat16(g.Stamina(t));
            g.EntityJewelKind(c, t) = I16(g.Draw(8));
            g.EntityJewels(c, t) = Sat16(static_cast<long long>(g.Rnd() * (g.KillBonus(t) + 1)));
        }
        g.EntityFloor(c, 0) = 0;
        g.EntityLife(c, 10) = 9990;
    }
}

void ResetTransients(Game& g) {
    g.ZoomMovePending = 0;
    g.EdgeScroll = 0;
    g.CompassLeftDown = 0;
    g.CompassRightDown = 0;
    if (g.Zoning == -1) {
        Control& l7 = g.form["Label7"];
        l7.caption = " Floor ";
        l7.back = ButtonFace;
        Control& l8 = g.form["Label8"];
        l8.caption = ' ' + Str(g.CurrentFloor - 2) + ' ';
        l8.back = ButtonFace;
        g.form["Label16"].back = ButtonFace;
    }
    g.Zoning = 0;
}

}  // namespace setup

void InitialSetup(Game& g) {
    // The tower. The upper tower restarts the generator from a fixed seed, so
    // its exits and the trap rooms drawn right after them repeat in every game.
    MapZorvanneTower(g);
    MapGroundFloor(g);
    setup::PlaceTraps(g);

    // Everything from here on differs from game to game.
    g.rnd.ReseedFromClock();

    MapTowerWindows(g);
    setup::PlaceStairs(g);
    setup::DrawKinds(g);

    g.ChipLevels.fill(0);
    g.KillsByType.fill(0);
    g.JewelCount.fill(0);
    BuildNumberTables(g);

    // The hero's start.
    g.CurrentFloor = 2;
    g.HeroRow = 3;
    g.HeroCol = 0;
    g.MoveDirection = 0;
    g.HeroX = 40;
    g.HeroY = 340;

    // Nothing drawn yet.
    g.MapGrid.fill(0);
    g.PitMapGrid.fill(0);
    // Mended: the pit worlds start empty, as at program start; the codes, deposits and
    // tribes of the game before outlived a death and a restart.
    ClearPitWorlds(g);

    // The crows met before stay gone, unless all of them are.
    CrowsForANewWorld(g);
    CrowShit(g);
    setup::PlaceTableaus(g);

    // The start stamp. A loaded save may hold the mark, which keeps its time; the
    // mark itself is cleared with the other flags below.
    if (g.Flags(fl::StartStamped) == 0) {
        g.FirstLogonTime = g.NowText("%X");
        g.FirstLogonDate = g.NowText("%x");
        g.Flags(fl::StartStamped) = 1;
    }

    setup::PlaceVips(g);
    setup::PlaceItems(g);
    setup::ResetFlags(g);
    // Mended: the Real You starts with a full stamina, as every day's end leaves it; it
    // started with none, so the first strike that got through killed the hero.
    g.Flags(fl::RealYouStamina) = Sat16(MaxStamina(g));
    setup::PlaceEntities(g);

    BuildNameTables(g);
    BuildChipHelp(g);

    // The VIP detection lines stay hidden until their chips are held.
    for (const char* label :
         {"Label9", "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label17", "Label18"})
        g.form[label].visible = false;

    g.Flags(fl::PromptColour) = 14;
    g.YsmeraltFrame = 0;
    g.SlashFrame = 0;
    g.MapCardFloor = 9999;
    // Mended: after a death the old game may have ended in the middle of a glide, an
    // edge scroll, a held compass button or a zone scan; none of it belongs to the new
    // world, though the old set-up left it standing.
    setup::ResetTransients(g);

    g.timers.disable("YSMERALT_T");
    g.timers.enable("AMBIENCE_T", 65500);

    // Bring the fresh world up to the current save revision: it places the later VIPs,
    // patches exits on floors 14, 15 and 25 and clears every visited mark.
    LoadUpdates(g);

    // The start room is the one room seen, and a new game begins in the zoom view.
    g.Exits(g.CurrentFloor, g.HeroRow, g.HeroCol, 0) = 1;
    SetZoomHero(g);
    g.WalkFrame = 0;
    // Mended: the game's folder is the one fixed when the program started; the old
    // set-up took the current directory again for every new world.
    g.GamePath = g.gameFolder.string();
}

}  // namespace zorv

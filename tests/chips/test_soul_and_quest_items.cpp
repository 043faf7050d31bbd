// The Soul Extraction Device over the corpses of a room (souls, bones, drained corpses,
// the jewels that stop it, the live ones that refuse it), and the alert belt, the
// morphine syringe with Sethric's two injections and its quest gate, and the dirt
// vaporiser in Morvo's room, each from the item activation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chips/chips.h"
#include "core/colour.h"
#include "support/quiet_world.h"
#include "world/world.h"

namespace zorv::test {
namespace {

using Lines = std::vector<std::string>;

// Keeps a copy of each list dialog model before handing it on to TimelineUi, so a test can read
// the dialog's lines after the event ends. Shown() expects exactly one such dialog per activation.
struct ItemUi : TimelineUi {
    std::vector<ListDialogModel> shown;
    void runListDialog(ListDialogModel& d) override {
        shown.push_back(d);
        TimelineUi::runListDialog(d);
    }
};

// Gives the timeline form of a message line: Msg(" Slurp !!!") yields "msg  ~   Slurp !!!", which
// is how an activation's message lines appear in w.Timeline().
std::string Msg(const std::string& text) { return "msg  ~  " + text; }
// Dlg appends the item name, "| OK then! " and the room as "@floor,row,col" to this prefix. For
// example, Dlg("Soul Extraction Device") in the fixture's room ends with "@5,1,1".
const std::string kDialog = "dialog Activating ";

// Each test starts with the hero in room (1, 1) of floor 5 and with an empty timeline, no shown
// dialogs and no queued draws.
class QuestItems : public ::testing::Test {
protected:
    QuestItems() {
        w.Place(5, 1, 1);
        Reset();
    }
    // Clears the timeline, the recorded dialogs and the draw queue together. Tests that activate
    // twice call it in between, so that After() and Shown() see only the latest activation.
    void Reset() {
        w.Clear();
        w.ui.shown.clear();
        g.rnd.ClearQueue();
    }
    // Puts the item at location 99, the location these tests use for a carried item, before
    // activating it. The activation line is the item's own name, and it runs inside RunEvent as
    // the game's event handler would.
    void Use(int n) {
        g.ItemLoc(n) = 99;
        g.RunEvent([&] { ActivateItems(g, g.ItemNames(n)); });
    }
    // The timeline after the activation's own opening lines.
    Lines After() {
        // Removes the first two timeline entries, which are the activation's opening lines. If
        // fewer than two exist, the EXPECT fails and the erase is skipped, so nothing is erased
        // past the end.
        Lines t = w.Timeline();
        EXPECT_GE(t.size(), 2u);
        if (t.size() >= 2) t.erase(t.begin(), t.begin() + 2);
        return t;
    }
    // Puts entity copy c of type t in the hero's room with the given life and jewels. In these
    // tests a life of 9990 or more is a corpse, and extraction adds 1000 to a corpse it drains, so
    // 9991 becomes 10991.
    void Corpse(int c, int t, int life, int jewels = 0) {
        g.EntityFloor(c, t) = g.CurrentFloor;
        g.EntityRow(c, t) = g.HeroRow;
        g.EntityCol(c, t) = g.HeroCol;
        g.EntityLife(c, t) = static_cast<i16>(life);
        g.EntityJewels(c, t) = static_cast<i16>(jewels);
    }
    std::string Dlg(const std::string& item) { return kDialog + item + "| OK then! @5,1,1"; }
    const ListDialogModel& Shown() {
        EXPECT_EQ(w.ui.shown.size(), 1u);
        if (w.ui.shown.empty()) w.ui.shown.emplace_back();
        return w.ui.shown.back();
    }

    QuietWorldOn<ItemUi> w;
    Game& g = w.g;
};

// --- Soul extraction ------------------------------------------------------------------

TEST_F(QuestItems, SoulsAreSuckedOnceFromEachCorpse) {
    Corpse(0, 0, 9991);
    Corpse(2, 10, 9997);
    g.Flags(fl::Souls) = 5;
    Use(item::SoulExtractionDevice);
    // The two corpses yield 2 and 22 souls, added to the 5 the hero had, for a total of 29.
    EXPECT_EQ(g.Flags(fl::Souls), 5 + 2 + 22);
    EXPECT_EQ(g.EntityLife(0, 0), 10991);
    EXPECT_EQ(g.EntityLife(2, 10), 10997);
    EXPECT_EQ(g.Flags(fl::SoulExtracted), 1);
    EXPECT_EQ(After(), (Lines{Msg(" Slurp !!!"), "sound slurp5.wav", Msg(" Slurp !!!"), "sound slurp5.wav",
                              Dlg("Soul Extraction Device")}));
    EXPECT_EQ(Shown().lines, (Lines{" Yum Yum !!!", " Yum Yum !!!"}));
    // After a successful extraction the last message is in colour 14.
    EXPECT_EQ(g.form.messages.back().colour, ColourOf(14));
    // The drained corpse below the hero marker, painted and not remembered.
    EXPECT_EQ(w.PaintedAt(g.HeroX, g.HeroY + 20), "Zorv600 288");
    EXPECT_EQ(g.MapGrid(5, 8, 7), 0);

    Reset();
    // Both corpses now have a life above 10000, so each one answers "Already sucked" with no sound
    // and no souls are added. The total stays at 29, and the list dialog answers Cheapskate once
    // per corpse.
    Use(item::SoulExtractionDevice);
    EXPECT_EQ(g.Flags(fl::Souls), 29);
    EXPECT_EQ(g.EntityLife(0, 0), 10991);
    EXPECT_EQ(After(), (Lines{Msg(" Already sucked ..."), Msg(" Already sucked ..."), Dlg("Soul Extraction Device")}));
    EXPECT_EQ(Shown().lines, (Lines{" Cheapskate !!!", " Cheapskate !!!"}));
}

TEST_F(QuestItems, BonesAndSoulsTogetherInCopyThenTypeOrder) {
    // The corpse with life 9990 answers "Bones!" and gives no souls. The other corpse, which has
    // jewels of -1, is still drained for 6 souls; only a positive jewel count stops the extraction
    // in JewelsStopTheExtraction.
    Corpse(1, 2, 9990);
    Corpse(0, 6, 9993, -1);
    g.ZoomView = 1;
    Use(item::SoulExtractionDevice);
    EXPECT_EQ(g.Flags(fl::Souls), 6);
    EXPECT_EQ(g.EntityLife(0, 6), 9993);
    EXPECT_EQ(After(), (Lines{Msg(" Bones!"), Msg(" Slurp !!!"), "sound slurp5.wav", Dlg("Soul Extraction Device")}));
    EXPECT_EQ(Shown().lines, (Lines{" Bones !!!", " Yum Yum !!!"}));
    // In the zoom view the drained corpse lies below the hero's sprite.
    const PaintedCell* c = w.level().cellAt((g.ZoomHeroY + 32) / 20, g.ZoomHeroX / 20);
    // Checked with ASSERT so that a missing cell ends the test before c is dereferenced.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sheet + " " + std::to_string(c->cell), "ZoomZorv 288");
}

TEST_F(QuestItems, JewelsStopTheExtractionAtTheirCorpse) {
    Corpse(0, 1, 9992);
    // The jewelled corpse stops the extraction when it is reached. The first corpse has already
    // given its 4 souls, while this corpse and the one after it keep their lives of 9992.
    Corpse(1, 0, 9992, 4);
    Corpse(3, 3, 9992);
    Use(item::SoulExtractionDevice);
    EXPECT_EQ(g.Flags(fl::Souls), 4);
    EXPECT_EQ(g.EntityLife(0, 1), 10992);
    EXPECT_EQ(g.EntityLife(1, 0), 9992);
    EXPECT_EQ(g.EntityLife(3, 3), 9992);
    EXPECT_EQ(After(), (Lines{Msg(" Slurp !!!"), "sound slurp5.wav", Msg(""), Msg(" You must take your Jewels first!"),
                              "sound horn.wav"}));
    // A stopped extraction shows no list dialog and leaves none prepared.
    EXPECT_TRUE(w.ui.shown.empty());
    EXPECT_FALSE(g.hasPreparedDialog());
}

TEST_F(QuestItems, ALiveEntityOrHonchoRefusesTheWholeExtraction) {
    for (const bool honcho : {false, true}) {
        SCOPED_TRACE(honcho ? "honcho" : "entity");
        // Each pass rebuilds the same room so that the honcho or live entity from the first pass
        // is not present in the second.
        w.Quiet();
        w.Place(5, 1, 1);
        Corpse(0, 0, 9991);
        if (honcho) {
            const int h = vip::Honcho(7);
            g.VipFloor(h) = 5;
            g.VipRow(h) = 1;
            g.VipCol(h) = 1;
            // Here a honcho's flag holds its life, and 0 counts as alive. Just one live honcho or
            // one live entity refuses the extraction for every corpse in the room, including the
            // corpse at 9991.
            g.Flags(h) = 0;  // not met yet: alive
        } else {
            Corpse(4, 4, 30);
        }
        g.Flags(fl::Souls) = 0;
        Reset();
        Use(item::SoulExtractionDevice);
        EXPECT_EQ(g.Flags(fl::Souls), 0);
        EXPECT_EQ(g.EntityLife(0, 0), 9991);
        EXPECT_EQ(After(), (Lines{Msg(""), Msg(" Not while entities are present!"), "sound horn.wav"}));
        EXPECT_TRUE(w.ui.shown.empty());
    }
}

TEST_F(QuestItems, ARoomWithoutCorpsesShowsAnEmptyList) {
    Use(item::SoulExtractionDevice);
    EXPECT_EQ(After(), (Lines{Dlg("Soul Extraction Device")}));
    EXPECT_TRUE(Shown().lines.empty());
}

// --- The alert belt -------------------------------------------------------------------

TEST_F(QuestItems, TheBeltReportsTheRealYouAsStored) {
    // Stamina -7 is included to show that the belt reports the stored number as it is, with no
    // clamping.
    for (const auto& [armour, stamina] : {std::pair{0, -7}, std::pair{3, 250}}) {
        Reset();
        g.Flags(fl::RealYouArmour) = static_cast<i16>(armour);
        g.Flags(fl::RealYouStamina) = static_cast<i16>(stamina);
        g.ItemLoc(item::RealYouAlertBelt) = 99;
        const GameState before = g;
        Use(item::RealYouAlertBelt);
        EXPECT_EQ(Shown().lines,
                  (Lines{" You notice " + std::to_string(armour) + " layers of laser armour surrounding the Real You!",
                         "", "     The Real You has " + std::to_string(stamina) + " stamina."}));
        // MapCardFloor is copied back before the state comparison, so the comparison checks every
        // other field and leaves out the one the activation may change.
        g.MapCardFloor = before.MapCardFloor;
        EXPECT_TRUE(static_cast<const GameState&>(g) == before);
    }
}

// --- The morphine syringe -------------------------------------------------------------

class Syringe : public QuestItems {
protected:
    // Sethric is placed in the hero's room, (2, 2) of floor 2, which is the room the injections
    // need.
    Syringe() {
        w.Place(2, 2, 2);
        g.VipFloor(vip::Sethric) = 2;
        g.VipRow(vip::Sethric) = 2;
        g.VipCol(vip::Sethric) = 2;
        Reset();
    }
    // The same four-line dialog is shown for both the first and the second injection.
    const Lines kInjection = {
        " You inject Sethric! Relief spreads through his body. Blood from",
        "  the wound spills down onto the floor and forms a rapidly spreading",
        "   puddle. It hardens. Sethric says, 'Take my blood, for it will",
        "    aid your worthy deeds in combat. ",
    };
    const Lines kNotNow = {" Not now !!! Seek the agonised one."};
};

TEST_F(Syringe, TheFirstInjectionLeavesTheBloodAndHidesTheSyringeHigherUp) {
    // Only stage 1 gives the first injection. It raises the stage to 2, leaves the Blood in the
    // hero's room and moves the syringe to the square the three queued draws choose.
    g.Flags(fl::SethricStage) = 1;
    g.rnd.Queue(0.99);  // floor 17 + 3
    g.rnd.Queue(0.5);   // row 2
    g.rnd.Queue(0.0);   // column 0
    Use(item::MorphineSyringe);
    EXPECT_EQ(g.Flags(fl::SethricStage), 2);
    EXPECT_EQ(g.ItemLoc(item::MorphineSyringe), 20);
    EXPECT_EQ(g.ItemRow(item::MorphineSyringe), 2);
    EXPECT_EQ(g.ItemCol(item::MorphineSyringe), 0);
    EXPECT_EQ(g.ItemLoc(item::BloodOfSethric), 2);
    EXPECT_EQ(g.ItemRow(item::BloodOfSethric), 2);
    EXPECT_EQ(g.ItemCol(item::BloodOfSethric), 2);
    // The puddle: remembered and painted in the item cell of the room.
    EXPECT_EQ(g.MapGrid(2, 11, 13), 174);
    EXPECT_EQ(w.PaintedAt(260, 220), "Zorv600 174");
    EXPECT_EQ(Shown().lines, kInjection);
    // The room's items are shown at once: the blood announced before the dialog.
    const Lines t = After();
    ASSERT_GE(t.size(), 2u);
    // The timeline starts with the injection's sound. The room's item line follows before the
    // final dialog entry.
    EXPECT_EQ(t.front(), "sound tada.wav");
    EXPECT_NE(std::find(t.begin(), t.end(), "msg  ~   >>>>>>>>  Blood of Sethric here"), t.end());
    EXPECT_EQ(t.back(), kDialog + "Morphine Syringe| OK then! @2,2,2");
}

TEST_F(Syringe, InTheZoomViewThePuddleIsPaintedBesideTheHerosSprite) {
    g.Flags(fl::SethricStage) = 1;
    g.ZoomView = 1;
    Use(item::MorphineSyringe);
    EXPECT_EQ(g.MapGrid(2, 11, 13), 174);
    // In the zoom view nothing is painted in the floor view. The puddle appears on the zoom sheet
    // one cell right of the hero's sprite and one cell above it, at 32 pixels per cell.
    EXPECT_EQ(w.PaintedAt(g.HeroX + 20, g.HeroY - 20), "");
    EXPECT_EQ(w.PaintedAt(g.ZoomHeroX + 32, g.ZoomHeroY - 32), "ZoomZorv 174");
}

TEST_F(Syringe, TheSecondInjectionWaitsForQuestStage15) {
    // Stage 2 needs quest number 15. At 14 the dialog says "Not now", nothing else is shown (not
    // even a sound), and neither the armour nor the stage changes.
    g.Flags(fl::SethricStage) = 2;
    g.Flags(fl::QuestNumber) = 14;
    const GameState before = g;
    Use(item::MorphineSyringe);
    EXPECT_EQ(Shown().lines, kNotNow);
    EXPECT_EQ(g.ItemLoc(item::ForearmArmour), before.ItemLoc(item::ForearmArmour));
    EXPECT_EQ(g.Flags(fl::SethricStage), 2);
    EXPECT_EQ(After(), (Lines{kDialog + "Morphine Syringe| OK then! @2,2,2"}));

    Reset();
    g.Flags(fl::QuestNumber) = 15;
    // With quest 15 the second injection puts the Forearm Armour in Sethric's room and raises the
    // stage to 3. It then moves the syringe to the square drawn here, which is floor 41, row 4,
    // column 5.
    g.rnd.Queue(0.0);   // floor 41
    g.rnd.Queue(0.99);  // row 4
    g.rnd.Queue(0.99);  // column 5
    Use(item::MorphineSyringe);
    EXPECT_EQ(Shown().lines, kInjection);
    EXPECT_EQ(g.Flags(fl::SethricStage), 3);
    EXPECT_EQ(g.ItemLoc(item::ForearmArmour), 2);
    EXPECT_EQ(g.ItemRow(item::ForearmArmour), 2);
    EXPECT_EQ(g.ItemCol(item::ForearmArmour), 2);
    EXPECT_EQ(g.ItemLoc(item::MorphineSyringe), 41);
    EXPECT_EQ(g.ItemRow(item::MorphineSyringe), 4);
    EXPECT_EQ(g.ItemCol(item::MorphineSyringe), 5);
    // No puddle this time: the item cell shows the armour the room's check found.
    EXPECT_EQ(g.MapGrid(2, 11, 13), tile::Item(item::ForearmArmour));
}

TEST_F(Syringe, ElsewhereOrAtOtherStagesItIsNotTime) {
    const struct {
        const char* name;
        int stage, quest;
        bool inRoom;
    } rows[] = {{"stage 0", 0, 20, true}, {"stage 3", 3, 20, true}, {"another room", 1, 20, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        w.Place(2, 2, row.inRoom ? 2 : 3);
        g.ItemLoc(item::MorphineSyringe) = 99;
        g.Flags(fl::SethricStage) = static_cast<i16>(row.stage);
        g.Flags(fl::QuestNumber) = static_cast<i16>(row.quest);
        // Reset comes after the room is placed and the flags are set, so the refusal's timeline
        // and sounds are all that the checks below see.
        Reset();
        const GameState before = g;
        Use(item::MorphineSyringe);
        EXPECT_EQ(Shown().lines, kNotNow);
        g.MapCardFloor = before.MapCardFloor;
        EXPECT_TRUE(static_cast<const GameState&>(g) == before);
        // Unlike the other refusals, a refused injection plays no sound.
        EXPECT_TRUE(w.ui.sounds.empty());
    }
}

// --- The dirt vaporiser ---------------------------------------------------------------

TEST_F(QuestItems, TheVaporiserDigsUpMorvoOnceAndScorchesAfterwards) {
    w.Place(10, 0, 0);
    // Morvo is placed in the hero's room, (0, 0) of floor 10, the only place the first use digs
    // him up.
    g.VipFloor(vip::Morvo) = 10;
    g.VipRow(vip::Morvo) = 0;
    g.VipCol(vip::Morvo) = 0;
    Reset();
    // The Journal's room, then each part's floor and room.
    for (double f : {0.0, 0.0}) g.rnd.Queue(f);
    for (int k = 0; k < 9; ++k)
        for (double f : {(k + 0.5) / 40.0, 0.99, 0.99}) g.rnd.Queue(f);
    Use(item::DirtVaporiser);
    EXPECT_EQ(g.Flags(fl::MorvoDugUp), -1);
    EXPECT_EQ(g.ItemLoc(item::Journal), 10);
    EXPECT_EQ(g.ItemRow(item::Journal), 0);
    EXPECT_EQ(g.ItemCol(item::Journal), 0);
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(g.ItemLoc(item::MorvosLiver + k), k);
        EXPECT_EQ(g.ItemRow(item::MorvosLiver + k), 4);
        EXPECT_EQ(g.ItemCol(item::MorvosLiver + k), 5);
    }
    // All 2 + 9 × 3 = 29 queued draws are taken.
    EXPECT_EQ(g.rnd.Queued(), 0u);
    EXPECT_EQ(After(), (Lines{Msg(""), Msg(" The Earth burns brightly like molten lava revealing ..."),
                              "sound lips.wav", kDialog + "Dirt Vaporiser| OK then! @10,0,0"}));
    EXPECT_EQ(Shown().lines, (Lines{" The ground burns hot beneath your feet ..."}));

    // On the first pass MorvoDugUp is still -1, so Morvo's room only scorches. The second pass
    // clears the flag but moves one column away, so it scorches too. Neither pass changes the
    // state.
    for (const bool inRoom : {true, false}) {
        SCOPED_TRACE(inRoom ? "Morvo's room again" : "elsewhere");
        if (!inRoom) {
            g.Flags(fl::MorvoDugUp) = 0;
            w.Place(10, 0, 1);
        }
        Reset();
        const GameState before = g;
        Use(item::DirtVaporiser);
        g.MapCardFloor = before.MapCardFloor;
        EXPECT_TRUE(static_cast<const GameState&>(g) == before);
        const std::string room = inRoom ? "@10,0,0" : "@10,0,1";
        EXPECT_EQ(After(), (Lines{Msg(""), Msg(" You scorch the ground below you revealing nothing ..."),
                                  "sound horn.wav", kDialog + "Dirt Vaporiser| OK then! " + room}));
        EXPECT_EQ(Shown().lines, (Lines{" The ground burns hot beneath your feet ..."}));
    }
}

}  // namespace
}  // namespace zorv::test

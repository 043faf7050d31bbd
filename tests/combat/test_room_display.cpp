// The room's entities on display: what is painted on the hero's corpse spot and in
// which order, the lines and tips that come with it in each mode, the spots of the
// 501xtcy creature display; and a strike pressed while the zoom glide is still under
// way.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "combat/combat_world.h"

namespace zorv::test {
namespace {

// A window layer whose map box also writes every cell painted into the timeline, so a
// test sees the paints in their order among the lines and the dialogs.
class PaintLogUi : public TimelineUi {
public:
    Canvas& canvas(const std::string& name) override {
        Canvas& inner = TimelineUi::canvas(name);
        if (name != "Level") return inner;
        if (!log_) log_ = std::make_unique<Log>(inner, *this);
        return *log_;
    }

private:
    struct Log : Canvas {
        Canvas& inner;
        PaintLogUi& ui;
        Log(Canvas& c, PaintLogUi& u) : inner(c), ui(u) {}
        void drawCell(const std::string& sheet, int cell, int x, int y) override {
            ui.Flush();
            ui.timeline.push_back("paint " + sheet + " " + std::to_string(cell) + " @" + std::to_string(x) + "," +
                                  std::to_string(y));
            inner.drawCell(sheet, cell, x, y);
        }
        void drawPicture(const std::string& p, int x, int y) override { inner.drawPicture(p, x, y); }
        void fillRect(int x, int y, int w, int h, Rgb c) override { inner.fillRect(x, y, w, h, c); }
        void drawLine(int a, int b, int c, int d, Rgb e) override { inner.drawLine(a, b, c, d, e); }
        void drawText(int x, int y, const std::string& t, Rgb c) override { inner.drawText(x, y, t, c); }
        void clear() override { inner.clear(); }
        int width() const override { return inner.width(); }
        int height() const override { return inner.height(); }
    };
    std::unique_ptr<Log> log_;
};

struct DisplayWorld : CombatWorldOn<PaintLogUi> {
    DisplayWorld() { g.Flags(fl::EntityAttacked) = 1; }
    // Entity (c, t) in the hero's room with this life and these jewels.
    void Put(int c, int t, int life, int jewels) {
        Bring(c, t, life);
        g.EntityJewels(c, t) = static_cast<i16>(jewels);
    }
};

// The hero's corpse spot on the floor map and in the zoom view at rest.
const std::string Spot = " @240,260";
const std::string ZoomSpot = " @284,266";
const std::string Tip = "dialog Attention!| There is an Entity in this room !!!  You must kill them !!! @5,2,2";
const std::string SoulsTip = "dialog Attention!| There are souls in this room !!! @5,2,2";

// Every kind of remains and three live entities in one room.
void FullRoom(DisplayWorld& w) {
    w.Put(0, 5, 9990, -1);  // bones
    w.Put(1, 4, 10995, 0);  // drained of its souls
    w.Put(2, 3, 9993, 0);   // with its souls
    w.Put(3, 2, 9995, 2);   // with its jewels: rubies
    w.Put(4, 10, 20, 0);    // live: a white figure
    w.Put(5, 8, 20, 0);     // live: a bird
    w.Put(6, 0, 20, 0);     // live: a demon
    w.Put(6, 1, 9990, -1);  // more bones, in the last copy
    w.g.Flags(fl::EntityWave) = 0;
}

TEST(CheckEntity, PaintsInOverlapOrderAndAnnouncesTheLiving) {
    DisplayWorld w;
    FullRoom(w);
    w.Run([&] { CheckEntity(w.g, 1); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{
                                "paint Zorv600 79" + Spot,
                                "paint Zorv600 79" + Spot,
                                "paint Zorv600 288" + Spot,
                                "paint Zorv600 74" + Spot,
                                "paint Zorv600 65" + Spot,
                                Msg(""),
                                Msg("There are RUBIES here"),
                                "paint Zorv600 5" + Spot,
                                Msg(""),
                                Msg(" >>>>>>>> Pedantic Reflectoid Man here"),
                                "paint Zorv600 7" + Spot,
                                Msg(" >>>>>>>> Phillistinic Psycho Phoenix here"),
                                "paint Zorv600 70" + Spot,
                                Msg(" >>>>>>>> Prehistoric Bowel Dweller here"),
                            }));
    EXPECT_EQ(w.g.form.messages[1].colour, ColourOf(14));
    EXPECT_EQ(w.g.form.messages[3].colour, ColourOf(14));
    EXPECT_EQ(w.g.MapGrid(kFloor, 13, 12), 0) << "nothing of it is remembered";
}

TEST(CheckEntity, TheZoomViewUsesItsOwnCellsAndOneFigureForTheLiving) {
    DisplayWorld w;
    FullRoom(w);
    w.g.ZoomView = 1;
    w.Run([&] { CheckEntity(w.g, 0); });
    EXPECT_EQ(w.Timeline(), (std::vector<std::string>{
                                "paint ZoomZorv 79" + ZoomSpot,
                                "paint ZoomZorv 79" + ZoomSpot,
                                "paint ZoomZorv 288" + ZoomSpot,
                                "paint ZoomZorv 74" + ZoomSpot,
                                "paint ZoomZorv 65" + ZoomSpot,
                                Msg(""),
                                Msg("There are RUBIES here"),
                                "paint ZoomEntity 0" + ZoomSpot,
                                "paint ZoomEntity 0" + ZoomSpot,
                                "paint ZoomEntity 0" + ZoomSpot,
                            }))
        << "mode 0 still tells of the jewels, but not of the living";
}

TEST(CheckEntity, TheTips) {
    struct Row {
        const char* name;
        int mode;
        bool attacked, device, extracted;
        std::vector<std::string> timeline;
    };
    const std::string a = Msg(" >>>>>>>> Pensive Grendix Freak here");
    const std::string b = Msg(" >>>>>>>> Philisophical Grendix Freak here");
    const std::string live = "paint Zorv600 70" + Spot, souls = "paint Zorv600 74" + Spot;
    const std::vector<Row> rows = {
        {"before the first attack, a tip after each entity's line",
         1,
         false,
         false,
         false,
         {souls, live, Msg(""), a, Tip, live, b, Tip}},
        {"no fighting tip once he has attacked", 1, true, false, false, {souls, live, Msg(""), a, live, b}},
        {"no fighting tip, no lines in mode 0", 0, false, false, false, {souls, live, live}},
        {"the souls tip with the device, in either mode", 0, true, true, false, {souls, SoulsTip, live, live}},
        {"no souls tip once souls were extracted", 1, true, true, true, {souls, live, Msg(""), a, live, b}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        DisplayWorld w;
        w.Put(0, 2, 20, 0);
        w.Put(1, 2, 20, 0);
        w.Put(2, 6, 9991, 0);
        w.g.Flags(fl::EntityAttacked) = r.attacked ? 1 : 0;
        if (r.device) w.g.ItemLoc(item::SoulExtractionDevice) = 99;
        w.g.Flags(fl::SoulExtracted) = r.extracted ? 1 : 0;
        w.Run([&] { CheckEntity(w.g, r.mode); });
        EXPECT_EQ(w.Timeline(), r.timeline);
    }
    // The tip's own lines, in the hint dialogs' colours.
    DisplayWorld w;
    w.Put(0, 2, 20, 0);
    w.g.Flags(fl::EntityAttacked) = 0;
    w.Run([&] { CheckEntity(w.g, 1); });
    ASSERT_EQ(w.ui.windows.size(), 1u);
    EXPECT_EQ(w.ui.windows[0].lines.size(), 8u);
    EXPECT_EQ(w.ui.windows[0].lines[1], " To attack the Entity, please click on the yellow 'Swords' button which");
    EXPECT_EQ(w.ui.windows[0].lines[7], "             Floor zero is a Safe Haven !!!");
    EXPECT_EQ(w.ui.lastListBack, ColourOf(14));
}

TEST(CheckEntity, TheThirdWaveSendsAnAssassinFirst) {
    DisplayWorld w;
    w.g.Flags(fl::EntityWave) = 2;
    w.Put(0, 4, 20, 0);
    w.Put(1, 4, 20, 0);
    w.Run([&] { CheckEntity(w.g, 1); });
    EXPECT_EQ(w.g.form.messages[1].text, " ~   >>>>>>>> Assassin Clone of St Hadrel here");
    EXPECT_EQ(w.g.form.messages[2].text, " ~   >>>>>>>> Philisophical Clone of St Hadrel here");
    // A wave the name table does not hold leaves the creature unnamed.
    w.Clear();
    w.g.Flags(fl::EntityWave) = 7;
    w.Run([&] { CheckEntity(w.g, 1); });
    EXPECT_EQ(w.g.form.messages[1].text, " ~   >>>>>>>> Pensive  here");
}

TEST(CheckEntity, The501xtcySpotsOfEveryRoom) {
    for (int zoom : {0, 1}) {
        SCOPED_TRACE(zoom);
        DisplayWorld w;
        w.g.ZoomView = static_cast<i16>(zoom);
        for (int r = 0; r <= 4; ++r)
            for (int c = 0; c <= 5; ++c) w.g.Exits(kFloor, r, c, 0) = r == 4 ? 0 : 1;
        w.g.ChipLevels(chip::Xtcy501) = 1;
        w.Put(0, 2, 20, 0);
        w.Run([&] { CheckEntity(w.g, 0); });
        auto t = w.Timeline();
        ASSERT_EQ(t.size(), 31u);
        const std::string sheet = zoom ? "ZoomZorv" : "Zorv600";
        // Row by row; row 4 was never visited. The hero's own spot is wiped first too.
        EXPECT_EQ(t[0], "paint " + sheet + " 1" + (zoom ? " @-36,-54" : " @40,60"));
        EXPECT_EQ(t[29], "paint " + sheet + " 309" + (zoom ? " @764,586" : " @540,460"));
        EXPECT_EQ(t[30], zoom ? "paint ZoomEntity 0" + ZoomSpot : "paint Zorv600 70" + Spot);
    }
    // Not during a zone scan, and not without the chip.
    for (auto [zone, chips] : {std::pair{1, 1}, {0, 0}}) {
        DisplayWorld w;
        w.g.Flags(fl::ZoneMode) = static_cast<i16>(zone);
        w.g.ChipLevels(chip::Xtcy501) = static_cast<i16>(chips);
        w.Run([&] { CheckEntity(w.g, 0); });
        EXPECT_TRUE(w.Timeline().empty());
    }
}

// While an automap card shows another floor's map, the room is told but nothing of it,
// nor the 501xtcy spots, is painted over that floor's rooms.
TEST(CheckEntity, NothingIsPaintedOverAnotherFloorsMapOnACard) {
    DisplayWorld w;
    FullRoom(w);
    w.g.ChipLevels(chip::Xtcy501) = 1;
    w.g.MapCardFloor = static_cast<i16>(kFloor + 1);
    w.Run([&] { CheckEntity(w.g, 1); });
    for (const std::string& e : w.Timeline()) EXPECT_NE(e.rfind("paint", 0), 0u) << e;
    EXPECT_EQ(w.g.form.messages.size(), 6u);
}

// A strike pressed during a glide: the glide arrives first, with its work (the honcho
// met, bound and announced), then the strike fights what the room holds.
TEST(StrikeDuringAGlide, TheGlideArrivesFirst) {
    CombatWorld w;
    Game& g = w.g;
    w.Place(kFloor, kRow, kCol - 1);
    g.ZoomView = 1;
    g.Exits(kFloor, kRow, kCol - 1, 4) = 0;  // an open way East
    const int h = vip::Honcho(12);
    g.VipFloor(h) = kFloor;
    g.VipRow(h) = kRow;
    g.VipCol(h) = kCol;
    g.Flags(fl::EntityAttacked) = 1;
    w.Step(4);
    ASSERT_EQ(g.ZoomMovePending, 1);
    ASSERT_EQ(g.Flags(fl::HonchoLife + 12), 0) << "not met while the glide runs";
    w.Clear();
    // The bind spell's strike, the honcho's step draw, then the exchange: its strike
    // and the hero's right hand.
    w.Draws({0.0, Roll(0, 3), 0.0, 0.99, 0.0});
    w.Run([&] { AttackEntity(g, 3); });
    EXPECT_EQ(g.ZoomMovePending, 0);
    EXPECT_FALSE(g.timers.enabled("ZOOM_T"));
    EXPECT_EQ(g.Flags(fl::MoveCount), 101) << "the step was counted on arrival";
    EXPECT_EQ(g.Flags(fl::HonchoLife + 12), 208);
    const auto t = w.Timeline();
    const std::string bind = Msg("The Head Honcho casts a Left Hand BIND SPELL!");
    const std::string here = Msg(" >>>>>>>>  Dark Grey Dragon HEAD HONCHO here");
    const std::string fists = Msg("You strike courageously! Your Fists your only weapons ...");
    auto at = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    ASSERT_LT(at(bind), static_cast<long>(t.size()));
    EXPECT_LT(at(bind), at(here));
    EXPECT_LT(at(here), at(fists));
    EXPECT_EQ(g.rnd.Queued(), 0u);
}

}  // namespace
}  // namespace zorv::test

#pragma once
// A quiet world for the room checks: the hero placed in a tower room or on a pit
// square, and what a check showed, painted and played, read back in short texts.
#include <memory>
#include <string>
#include <vector>

#include "characters/characters.h"
#include "pits/pits.h"
#include "support/quiet_world.h"

namespace zorv::test {

// The timeline's window layer, whose map box also keeps every cell painted on it with
// its exact pixel, in order: "Vip616 18 @120,240".
class PixelUi : public TimelineUi {
public:
    std::vector<std::string> paints;
    // The place and size of each list dialog shown, and whether it was restyled.
    struct Geometry {
        int top, height, listHeight;
        bool styled;
    };
    std::vector<Geometry> geometry;

    void runListDialog(ListDialogModel& d) override {
        geometry.push_back({d.top, d.height, d.listHeight, d.styled});
        TimelineUi::runListDialog(d);
    }

    Canvas& canvas(const std::string& name) override {
        Canvas& inner = TimelineUi::canvas(name);
        if (name != "Level") return inner;
        if (!logger_) logger_ = std::make_unique<Logger>(inner, paints);
        return *logger_;
    }

private:
    class Logger : public Canvas {
    public:
        Logger(Canvas& inner, std::vector<std::string>& log) : inner_(inner), log_(log) {}
        void drawCell(const std::string& sheet, int cell, int x, int y) override {
            log_.push_back(sheet + " " + std::to_string(cell) + " @" + std::to_string(x) + "," + std::to_string(y));
            inner_.drawCell(sheet, cell, x, y);
        }
        void drawPicture(const std::string& p, int x, int y) override { inner_.drawPicture(p, x, y); }
        void fillRect(int x, int y, int w, int h, Rgb c) override { inner_.fillRect(x, y, w, h, c); }
        void drawLine(int x1, int y1, int x2, int y2, Rgb c) override { inner_.drawLine(x1, y1, x2, y2, c); }
        void drawText(int x, int y, const std::string& t, Rgb c) override { inner_.drawText(x, y, t, c); }
        void clear() override { inner_.clear(); }
        int width() const override { return inner_.width(); }
        int height() const override { return inner_.height(); }

    private:
        Canvas& inner_;
        std::vector<std::string>& log_;
    };
    std::unique_ptr<Logger> logger_;
};

struct RoomWorld : QuietWorldOn<PixelUi> {
    RoomWorld() {
        // Every first-time tip of the room checks is due unless a test says otherwise.
        for (int f : {fl::ItemTaken, fl::FirstTableauRead, fl::VipSpoken, fl::ZanduHelpShown, fl::BockoHelpShown,
                      fl::ObjectUsed})
            g.Flags(f) = 1;
        Forget();
    }
    // Forgets what was shown, painted and played so far.
    void Forget() {
        Clear();
        ui.paints.clear();
    }

    // The hero on pit square (row, col) of the world beside `floor` (2 or 11).
    void PlaceInPits(int floor, int row, int col) {
        Place(floor, 2, 2);
        g.HeroRow = static_cast<i16>(row);
        g.HeroCol = static_cast<i16>(col);
        g.HeroX = static_cast<i16>(pit::MarkerX(col));
        g.HeroY = static_cast<i16>(pit::MarkerY(row));
        g.Flags(fl::InPits) = -1;
        const pit::RoadPlace p = pit::PlaceOf(row, col);
        g.Flags(fl::PitRoad) = static_cast<i16>(p.road);
        g.Flags(fl::HeroRoadRow) = static_cast<i16>(p.row);
        g.Flags(fl::HeroRoadCol) = static_cast<i16>(p.col);
    }
    // The zoom view shown, the camera at rest on the hero's room.
    void Zoom() { g.ZoomView = 1; }

    void PutItem(int i, int floor, int row, int col) {
        g.ItemLoc(i) = static_cast<i16>(floor);
        g.ItemRow(i) = static_cast<i16>(row);
        g.ItemCol(i) = static_cast<i16>(col);
    }
    void PutItemHere(int i) { PutItem(i, g.CurrentFloor, g.HeroRow, g.HeroCol); }
    void PutVip(int v, int floor, int row, int col) {
        g.VipFloor(v) = static_cast<i16>(floor);
        g.VipRow(v) = static_cast<i16>(row);
        g.VipCol(v) = static_cast<i16>(col);
    }
    void PutVipHere(int v) { PutVip(v, g.CurrentFloor, g.HeroRow, g.HeroCol); }

    // Runs a check as an event of its own, as the game does.
    template <class F>
    void Run(F&& check) {
        g.RunEvent([&] { check(g); });
        ui.Flush();
    }

    // The sounds played, as "file wait|nowait".
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& s : ui.sounds) out.push_back(s.file + (s.wait ? " wait" : " nowait"));
        return out;
    }
    // The dialogs shown, as "caption|header".
    std::vector<std::string> Dialogs() const {
        std::vector<std::string> out;
        for (const auto& d : ui.windows) out.push_back(d.caption + "|" + d.header);
        return out;
    }
    // The message lines printed, text only.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& m : g.form.messages) out.push_back(m.text);
        return out;
    }
    // Every cell painted on the map box since the world was made, in order.
    const std::vector<std::string>& Painted() const { return ui.paints; }
};

inline std::string Sound(int n, bool wait) { return SoundFileName(n) + (wait ? " wait" : " nowait"); }

}  // namespace zorv::test

#include "core/headless/recording_canvas.h"

#include <string>

namespace zorv {

static int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void RecordingCanvas::drawCell(const std::string& sheet, int cell, int x, int y) {
    ++paintCount_;
    cells_[{FloorDiv(y, cellSize_), FloorDiv(x, cellSize_)}] = PaintedCell{sheet, cell};
}

namespace {

// The pictures that cover one room or pit square; every other picture is a background.
int SquareSize(const std::string& picture) {
    if (picture == "CrystalRoom" || picture == "CrystalBlank" || picture == "RoomBlack") return 100;
    if (picture == "ZoomBlack") return 160;
    return 0;
}

}  // namespace

void RecordingCanvas::drawPicture(const std::string& picture, int x, int y) {
    if (const int size = SquareSize(picture)) {
        // A square's picture covers the cells painted on that square before it.
        for (auto it = cells_.begin(); it != cells_.end();) {
            const int cx = it->first.second * cellSize_, cy = it->first.first * cellSize_;
            if (cx >= x && cx < x + size && cy >= y && cy < y + size)
                it = cells_.erase(it);
            else
                ++it;
        }
    } else if (x == 0 && y == 0) {
        // A background drawn at the corner covers every cell painted before it.
        cells_.clear();
        pictures_.clear();
    }
    pictures_.push_back(DrawnPicture{picture, x, y});
}

void RecordingCanvas::fillRect(int x, int y, int w, int h, Rgb) {
    for (auto it = cells_.begin(); it != cells_.end();) {
        int cx = it->first.second * cellSize_, cy = it->first.first * cellSize_;
        if (cx >= x && cx < x + w && cy >= y && cy < y + h)
            it = cells_.erase(it);
        else
            ++it;
    }
}

void RecordingCanvas::clear() {
    cells_.clear();
    pictures_.clear();
}

const PaintedCell* RecordingCanvas::cellAt(int row, int col) const {
    auto it = cells_.find({row, col});
    return it == cells_.end() ? nullptr : &it->second;
}

}  // namespace zorv

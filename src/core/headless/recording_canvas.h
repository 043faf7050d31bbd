#pragma once
// A canvas that remembers what was painted: the sheet cell painted last at each
// position (by 20-pixel cell, or by the canvas's own cell size) and the pictures drawn.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/canvas.h"

namespace zorv {

struct PaintedCell {
    std::string sheet;
    int cell = 0;
};

struct DrawnPicture {
    std::string name;
    int x = 0, y = 0;
};

class RecordingCanvas : public Canvas {
public:
    RecordingCanvas(int width, int height, int cellSize = 20) : width_(width), height_(height), cellSize_(cellSize) {}

    void drawCell(const std::string& sheet, int cell, int x, int y) override;
    void drawPicture(const std::string& picture, int x, int y) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawLine(int, int, int, int, Rgb) override { ++shapes_; }
    void drawText(int, int, const std::string&, Rgb) override { ++shapes_; }
    void clear() override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    // The cell painted last whose top-left corner lies in grid cell (row, col), if any.
    const PaintedCell* cellAt(int row, int col) const;
    const std::map<std::pair<int, int>, PaintedCell>& cells() const { return cells_; }
    const std::vector<DrawnPicture>& pictures() const { return pictures_; }
    int cellSize() const { return cellSize_; }
    // How many cells were painted since the canvas was made (for benchmarks and tests).
    long paintCount() const { return paintCount_; }

private:
    int width_, height_, cellSize_;
    std::map<std::pair<int, int>, PaintedCell> cells_;
    std::vector<DrawnPicture> pictures_;
    long paintCount_ = 0;
    long shapes_ = 0;
};

}  // namespace zorv

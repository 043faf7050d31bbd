#pragma once
// What the game paints onto a picture box: cells of a named picture sheet, whole
// named pictures (backgrounds), and a few plain shapes. The Qt layer paints real
// pixels; tests use the recording canvas.
#include <string>

#include "core/colour.h"

namespace zorv {

class Canvas {
public:
    virtual ~Canvas() = default;
    // Copy cell `cell` of sheet `sheet` opaquely with its top-left corner at (x, y).
    virtual void drawCell(const std::string& sheet, int cell, int x, int y) = 0;
    // Draw a whole named picture (a floor background, the compass...) at (x, y).
    virtual void drawPicture(const std::string& picture, int x, int y) = 0;
    virtual void fillRect(int x, int y, int w, int h, Rgb colour) = 0;
    virtual void drawLine(int x1, int y1, int x2, int y2, Rgb colour) = 0;
    virtual void drawText(int x, int y, const std::string& text, Rgb colour) = 0;
    // Wipe the whole picture (a picture box's Cls).
    virtual void clear() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace zorv

#pragma once
// A picture box of the main window: a Canvas that paints into an image, shown by a
// widget that forwards the mouse to the game.
#include <QImage>
#include <QWidget>
#include <functional>
#include <string>

#include "core/canvas.h"

namespace zorv {

class QtCanvas : public Canvas {
public:
    QtCanvas(int width, int height);
    void drawCell(const std::string& sheet, int cell, int x, int y) override;
    void drawPicture(const std::string& picture, int x, int y) override;
    void fillRect(int x, int y, int w, int h, Rgb colour) override;
    void drawLine(int x1, int y1, int x2, int y2, Rgb colour) override;
    void drawText(int x, int y, const std::string& text, Rgb colour) override;
    void clear() override;
    int width() const override { return image_.width(); }
    int height() const override { return image_.height(); }
    // Grows or shrinks the picture, keeping what is painted.
    void resize(int width, int height);
    const QImage& image() const { return image_; }
    bool dirty = true;

private:
    QImage image_;
};

// Mouse events in the picture's pixels: button 1 left, 2 right; kind 0 down, 1 move, 2 up.
using PictureMouse = std::function<void(int kind, int button, int shift, int x, int y)>;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(QtCanvas& canvas, QWidget* parent);
    PictureMouse onMouse;
    QtCanvas& canvas() { return canvas_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void forward(int kind, QMouseEvent* e);
    QtCanvas& canvas_;
};

}  // namespace zorv

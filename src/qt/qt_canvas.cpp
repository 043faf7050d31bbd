/*
 * QtCanvas carries out each drawing call of the game by painting into its own RGB32 image with a
 * QPainter and then setting dirty. PictureBox shows that image in a widget and clears dirty each
 * time it paints. The two share the canvas's image and flag. Mouse presses, moves and releases on
 * the widget become kind, button and shift codes in picture pixels, handed to onMouse when it is
 * set.
 */
#include "qt/qt_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "assets/art.h"

namespace zorv {

// Rgb holds red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 becomes (255,
// 128, 0).
static QColor ToQColor(Rgb c) { return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF); }

// A new canvas starts all black, and dirty starts true.
QtCanvas::QtCanvas(int width, int height) : image_(width, height, QImage::Format_RGB32) { image_.fill(Qt::black); }

void QtCanvas::drawCell(const std::string& sheet, int cell, int x, int y) {
    if (!art::HasSheet(sheet)) return;
    const QSize size = art::CellSize(sheet);
    const int columns = art::Columns(sheet);
    // Cells are numbered row by row. With 4 columns and 32x32 cells, cell 6 is taken from (64,
    // 32). A negative cell, a cell past columns times rows, or a sheet with no columns draws
    // nothing.
    if (cell < 0 || columns <= 0 || cell >= columns * art::Rows(sheet)) return;
    const QImage& img = art::Sheet(sheet);
    QPainter p(&image_);
    // An opaque copy: the cell replaces what was under it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), img,
                QRect((cell % columns) * size.width(), (cell / columns) * size.height(), size.width(), size.height()));
    dirty = true;
}

void QtCanvas::drawPicture(const std::string& picture, int x, int y) {
    if (!art::HasPicture(picture)) return;
    QPainter p(&image_);
    // QPainter's default composition blends, so a picture's transparent pixels leave what lies
    // beneath.
    p.drawImage(QPoint(x, y), art::Picture(picture));
    dirty = true;
}

void QtCanvas::fillRect(int x, int y, int w, int h, Rgb colour) {
    QPainter p(&image_);
    p.fillRect(QRect(x, y, w, h), ToQColor(colour));
    dirty = true;
}

void QtCanvas::drawLine(int x1, int y1, int x2, int y2, Rgb colour) {
    QPainter p(&image_);
    p.setPen(ToQColor(colour));
    p.drawLine(x1, y1, x2, y2);
    dirty = true;
}

void QtCanvas::drawText(int x, int y, const std::string& text, Rgb colour) {
    QPainter p(&image_);
    p.setPen(ToQColor(colour));
    // y is the top of the text; adding the ascent turns it into the baseline QPainter expects.
    p.drawText(QPoint(x, y + p.fontMetrics().ascent()), QString::fromStdString(text));
    dirty = true;
}

void QtCanvas::clear() {
    image_.fill(Qt::black);
    dirty = true;
}

void QtCanvas::resize(int width, int height) {
    if (width == image_.width() && height == image_.height()) return;
    QImage bigger(width, height, QImage::Format_RGB32);
    bigger.fill(Qt::black);
    QPainter p(&bigger);
    // The old picture is copied to the top-left corner: growing leaves the new strip black,
    // shrinking cuts off the right and bottom.
    p.drawImage(0, 0, image_);
    // The painter must finish with the new image before it is copied into image_.
    p.end();
    image_ = bigger;
    dirty = true;
}

PictureBox::PictureBox(QtCanvas& canvas, QWidget* parent) : QWidget(parent), canvas_(canvas) {
    setMouseTracking(true);
    // paintEvent fills every pixel itself, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QImage& image = canvas_.image();
    // A box that takes the mouse shows the image one to one, so event positions are picture
    // pixels. Otherwise a 200x100 image in a 100x100 box is drawn 100x50.
    if (onMouse || (image.width() <= width() && image.height() <= height())) {
        p.drawImage(0, 0, image);
    } else {
        // A box drawn narrower than its picture (the mini map on a narrow screen)
        // shows the whole picture, smaller; a box that takes clicks by the pixel
        // never is.
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), image.size().scaled(size(), Qt::KeepAspectRatio)), image);
    }
    canvas_.dirty = false;
}

void PictureBox::forward(int kind, QMouseEvent* e) {
    if (!onMouse) return;
    int button = 0;
    // For a press or release only the button that changed counts; for a move, every held button
    // does. A right press with Shift and Ctrl gives button 2, shift 3.
    const Qt::MouseButtons held = kind == 0 || kind == 2 ? Qt::MouseButtons(e->button()) : e->buttons();
    if (held & Qt::LeftButton) button |= 1;
    if (held & Qt::RightButton) button |= 2;
    int shift = 0;
    if (e->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (e->modifiers() & Qt::ControlModifier) shift |= 2;
    if (e->modifiers() & Qt::AltModifier) shift |= 4;
    const QPoint pos = e->position().toPoint();
    onMouse(kind, button, shift, pos.x(), pos.y());
}

void PictureBox::mousePressEvent(QMouseEvent* e) { forward(0, e); }
void PictureBox::mouseMoveEvent(QMouseEvent* e) { forward(1, e); }
void PictureBox::mouseReleaseEvent(QMouseEvent* e) { forward(2, e); }

}  // namespace zorv

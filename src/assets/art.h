#pragma once
// Every picture of the game, drawn by our own code with QPainter onto QImages.
//
// The game paints by name (Canvas::drawCell / Canvas::drawPicture); the Qt canvas
// looks the names up here. A sheet is a grid of equal cells, cell n at row
// n / Columns, column n % Columns. Each image is drawn the first time it is asked
// for and kept for the life of the program.
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

class QPainter;

namespace zorv::art {

// Picture sheets: "Zorv600", "Vip616", "ZoomZorv", "ZoomVip", "CharClip1",
// "VolcanoClip", "ZoomEntity", "ZoomHoncho".
bool HasSheet(const std::string& name);
// The whole sheet; a null image for an unknown name.
const QImage& Sheet(const std::string& name);
// Size of one cell; an invalid size for an unknown sheet.
QSize CellSize(const std::string& sheet);
// Cells per row; 0 for an unknown sheet.
int Columns(const std::string& sheet);
// Rows of cells; 0 for an unknown sheet.
int Rows(const std::string& sheet);
// One cell as its own image; a null image for an unknown sheet or a cell outside it.
QImage Cell(const std::string& sheet, int cell);

// Whole pictures: floor backgrounds, covers, the compass, the splash...
bool HasPicture(const std::string& name);
// The picture; a null image for an unknown name.
const QImage& Picture(const std::string& name);

std::vector<std::string> SheetNames();
std::vector<std::string> PictureNames();

// Writes every sheet and picture as NAME.png into folder (made if missing).
void ExportAll(const QString& folder);

// ---------------------------------------------------------------------------
// Drawing internals shared by the art_*.cpp files.
namespace detail {

QImage MakeZorv600(int cellPx);       // 10 x 35 map tiles ("Zorv600" at 20, "ZoomZorv" at 32)
QImage MakeVipSheet(int cellPx);      // 10 x 10 VIP icons ("Vip616" at 20, "ZoomVip" at 32)
QImage MakeCharClip();                // 8 heroes x 8 walking frames, 32 px
QImage MakeEntitySheet(bool honcho);  // 2 x 4 fight frames, 32 px
QImage MakeVolcanoClip();             // 3 x 3 frames of 64 px

// Painters working in a 20-unit square (the painter is scaled to the cell).
void PaintTile(QPainter& p, int n, bool zoom);
void PaintItemIcon(QPainter& p, int item, bool zoom);
void PaintVipIcon(QPainter& p, int vip, bool zoom);
// The plain floor flagstone that every room shows (tile 1).
void PaintFloor(QPainter& p, bool zoom);
// One volcano frame in a 64-unit square, without its ground.
void PaintVolcano(QPainter& p, int frame);

QImage MakeTowerMap();
QImage MakeZoomPicture(bool groundFloor);
QImage MakeSulphurMap();
QImage MakeCrystalMap();
QImage MakeCrystalRoom();
QImage MakeCrystalBlank();
QImage MakeOverall(bool crystal);
QImage MakeOverallMap();
QImage MakeCompass();
QImage MakeLogo();
QImage MakeIcon();
QImage MakeBlack(int w, int h);

// --- small shared drawing helpers (art_paint.cpp) ---
QColor Hex(unsigned rgb, int alpha = 255);
// Fill a path and outline it.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill, const QColor& line, double w);
void Ellipse(QPainter& p, QRectF r, const QColor& fill, const QColor& line, double w);
void Poly(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill, const QColor& line, double w);
void Line(QPainter& p, QPointF a, QPointF b, const QColor& c, double w);
// Text centred in r, with a dark halo so it reads on any ground.
void Label(QPainter& p, QRectF r, const QString& text, const QColor& c, double px, bool bold = true,
           const QColor& halo = QColor(0, 0, 0, 160));
// Direction d (1 NW .. 8 W) as an angle in degrees, 0 pointing east, clockwise.
double DirAngle(int d);
// A bold arrow through the centre of a 20-unit cell pointing in direction d.
void Arrow(QPainter& p, int d, const QColor& fill, const QColor& line);
// A small wedge on the cell's edge in direction d: which way a way marker faces.
void EdgeWedge(QPainter& p, int d, const QColor& fill, const QColor& line);
// A ladder; up shows a rising arrow above it, down a hole and a falling arrow.
void Ladder(QPainter& p, bool up, const QColor& wood, const QColor& mark);
// A little person in a 20-unit cell: centre x, feet y, height h.
void Person(QPainter& p, double cx, double feet, double h, const QColor& body, const QColor& head, const QColor& line);
// A star of the given points, outlined.
void Star(QPainter& p, QPointF c, double r, int points, const QColor& fill, double inner = 0.45);
// A bevelled square cell ground.
void Bevel(QPainter& p, const QColor& base, double inset = 0);
// Deterministic noise for textures.
double Noise(int x, int y, int seed);
// Speckle a rectangle with small light and dark dots.
void Speckle(QPainter& p, QRectF r, const QColor& base, int count, int seed, double amount);

// The ash ground around the ground floor in its zoom picture; the volcano frames
// sit on it, so both use this one colour.
inline constexpr unsigned AshGround = 0x2a2326;

}  // namespace detail
}  // namespace zorv::art

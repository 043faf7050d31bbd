// The catalogue of sheets and pictures: what exists, its layout, and the cache.
#include <QDir>
#include <functional>
#include <map>
#include <mutex>

#include "assets/art.h"

namespace zorv::art {
namespace {

// A sheet is a grid of columns by rows cells, each cellW by cellH pixels, and make draws the whole
// grid at once. For "Zorv600" that is 10 by 35 cells of 20 pixels, a 200 by 700 area that
// CachedSheet cuts into 350 cells.
struct SheetInfo {
    int columns;
    int rows;
    int cellW;
    int cellH;
    std::function<QImage()> make;
};

// w and h are the size Picture forces on whatever make returns.
struct PictureInfo {
    int w;
    int h;
    std::function<QImage()> make;
};

// Built on the first call. A function-local static is initialised once even when threads race, so
// lookups need no lock. Keys sort byte-wise, which fixes the order of SheetNames.
const std::map<std::string, SheetInfo>& SheetTable() {
    static const std::map<std::string, SheetInfo> table = {
        {"Zorv600", {10, 35, 20, 20, [] { return detail::MakeZorv600(20); }}},
        {"ZoomZorv", {10, 35, 32, 32, [] { return detail::MakeZorv600(32); }}},
        {"Vip616", {10, 10, 20, 20, [] { return detail::MakeVipSheet(20); }}},
        {"ZoomVip", {10, 10, 32, 32, [] { return detail::MakeVipSheet(32); }}},
        {"CharClip1", {8, 8, 32, 32, [] { return detail::MakeCharClip(); }}},
        {"VolcanoClip", {3, 3, 64, 64, [] { return detail::MakeVolcanoClip(); }}},
        {"ZoomEntity", {2, 4, 32, 32, [] { return detail::MakeEntitySheet(false); }}},
        {"ZoomHoncho", {2, 4, 32, 32, [] { return detail::MakeEntitySheet(true); }}},
    };
    return table;
}

// Lookups here, as in SheetTable, run without the cache mutex because the map is never changed
// after it is built.
const std::map<std::string, PictureInfo>& PictureTable() {
    static const std::map<std::string, PictureInfo> table = {
        {"TowerMap", {600, 500, detail::MakeTowerMap}},
        {"ZoomTower", {1400, 1140, [] { return detail::MakeZoomPicture(false); }}},
        {"ZoomFloor", {1400, 1140, [] { return detail::MakeZoomPicture(true); }}},
        {"RoomBlack", {100, 100, [] { return detail::MakeBlack(100, 100); }}},
        {"ZoomBlack", {160, 160, [] { return detail::MakeBlack(160, 160); }}},
        {"SulphurMap", {600, 500, detail::MakeSulphurMap}},
        {"CrystalMap", {600, 500, detail::MakeCrystalMap}},
        {"CrystalRoom", {100, 100, detail::MakeCrystalRoom}},
        {"CrystalBlank", {100, 100, detail::MakeCrystalBlank}},
        {"OverallSulphur", {450, 450, [] { return detail::MakeOverall(false); }}},
        {"OverallCrystal", {450, 450, [] { return detail::MakeOverall(true); }}},
        {"OverallMap", {450, 450, detail::MakeOverallMap}},
        {"Compass4", {199, 99, detail::MakeCompass}},
        {"picLogo", {850, 650, detail::MakeLogo}},
        {"picIcon", {100, 100, detail::MakeIcon}},
    };
    return table;
}

// One mutex guards both the sheet caches and the picture cache.
std::recursive_mutex& CacheMutex() {
    static std::recursive_mutex m;
    return m;
}

// Keeps the whole sheet and its cells cut in row-major order, so cells[n] is row n / columns,
// column n % columns.
struct SheetCache {
    QImage sheet;
    std::vector<QImage> cells;
};

// Entries are never erased. Because std::map nodes do not move on insertion, the references that
// Sheet hands out stay valid for the rest of the program.
std::map<std::string, SheetCache>& SheetCaches() {
    static std::map<std::string, SheetCache> caches;
    return caches;
}

// Like SheetCaches, entries are never erased, so the references returned by Picture outlive the
// lock.
std::map<std::string, QImage>& PictureCache() {
    static std::map<std::string, QImage> cache;
    return cache;
}

// Returned by reference for unknown names, so callers always get a usable object whose isNull() is
// true.
const QImage& NullImage() {
    static const QImage null;
    return null;
}

// Makes the sheet and cuts its cells on first use. Caller holds the mutex (recursive:
// some pictures are drawn from the cells of a sheet).
SheetCache* CachedSheet(const std::string& name) {
    // An unknown name returns nullptr before anything is drawn or cached.
    auto info = SheetTable().find(name);
    if (info == SheetTable().end()) return nullptr;
    auto& caches = SheetCaches();
    auto it = caches.find(name);
    if (it == caches.end()) {
        SheetCache c;
        // Every sheet is converted to RGB32, so all of its cells share one format whatever make
        // produced.
        c.sheet = info->second.make().convertToFormat(QImage::Format_RGB32);
        const SheetInfo& s = info->second;
        c.cells.reserve(static_cast<size_t>(s.columns * s.rows));
        // Example on "Zorv600": cell 23 sits at column 23 % 10 = 3 and row 23 / 10 = 2, so it is
        // copied from x 60, y 40, 20 by 20 pixels.
        for (int n = 0; n < s.columns * s.rows; ++n)
            c.cells.push_back(c.sheet.copy((n % s.columns) * s.cellW, (n / s.columns) * s.cellH, s.cellW, s.cellH));
        // The entry is stored only after all cells are cut, so a later lookup never sees a
        // half-built cache.
        it = caches.emplace(name, std::move(c)).first;
    }
    return &it->second;
}

}  // namespace

// Reads only the table and never draws the sheet.
bool HasSheet(const std::string& name) { return SheetTable().count(name) != 0; }

const QImage& Sheet(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(CacheMutex());
    SheetCache* c = CachedSheet(name);
    return c ? c->sheet : NullImage();
}

// Answers from the table without drawing anything. An unknown sheet gives a default QSize, which
// is invalid.
QSize CellSize(const std::string& sheet) {
    auto it = SheetTable().find(sheet);
    if (it == SheetTable().end()) return QSize();
    return QSize(it->second.cellW, it->second.cellH);
}

int Columns(const std::string& sheet) {
    auto it = SheetTable().find(sheet);
    return it == SheetTable().end() ? 0 : it->second.columns;
}

int Rows(const std::string& sheet) {
    auto it = SheetTable().find(sheet);
    return it == SheetTable().end() ? 0 : it->second.rows;
}

// Returns a copy of the cell rather than a reference. Negative or too-large indices give a null
// image; for example, "VolcanoClip" has 9 cells, so cell 9 is null.
QImage Cell(const std::string& sheet, int cell) {
    std::lock_guard<std::recursive_mutex> lock(CacheMutex());
    SheetCache* c = CachedSheet(sheet);
    if (!c || cell < 0 || cell >= static_cast<int>(c->cells.size())) return QImage();
    return c->cells[static_cast<size_t>(cell)];
}

bool HasPicture(const std::string& name) { return PictureTable().count(name) != 0; }

// Draws the picture on the first request only; later calls return the cached image.
const QImage& Picture(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(CacheMutex());
    auto info = PictureTable().find(name);
    if (info == PictureTable().end()) return NullImage();
    auto& cache = PictureCache();
    auto it = cache.find(name);
    if (it == cache.end()) {
        QImage img = info->second.make().convertToFormat(QImage::Format_RGB32);
        // A drawing routine that came out at the wrong size must not shift the game's
        // coordinates: the picture always has its fixed size.
        if (img.size() != QSize(info->second.w, info->second.h)) img = img.copy(0, 0, info->second.w, info->second.h);
        it = cache.emplace(name, std::move(img)).first;
    }
    return it->second;
}

// Names come out in map key order, not in the order the table lists them.
std::vector<std::string> SheetNames() {
    std::vector<std::string> names;
    for (const auto& [name, info] : SheetTable()) names.push_back(name);
    return names;
}

std::vector<std::string> PictureNames() {
    std::vector<std::string> names;
    for (const auto& [name, info] : PictureTable()) names.push_back(name);
    return names;
}

// Each sheet or picture not yet cached is drawn here. Files are named by key plus ".png", and save
// failures are not reported.
void ExportAll(const QString& folder) {
    QDir().mkpath(folder);
    QDir dir(folder);
    for (const auto& name : SheetNames()) Sheet(name).save(dir.filePath(QString::fromStdString(name) + ".png"));
    for (const auto& name : PictureNames()) Picture(name).save(dir.filePath(QString::fromStdString(name) + ".png"));
}

}  // namespace zorv::art

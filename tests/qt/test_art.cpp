// The game's own pictures: layouts, distinct tiles, and the seams between tiles and
// the backgrounds they are painted on.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "assets/art.h"

namespace {

using namespace zorv;

struct SheetLayout {
    const char* name;
    int columns, rows, cellW, cellH;
};

const SheetLayout kSheets[] = {
    {"Zorv600", 10, 35, 20, 20},  {"ZoomZorv", 10, 35, 32, 32}, {"Vip616", 10, 10, 20, 20},
    {"ZoomVip", 10, 10, 32, 32},  {"CharClip1", 8, 8, 32, 32},  {"VolcanoClip", 3, 3, 64, 64},
    {"ZoomEntity", 2, 4, 32, 32}, {"ZoomHoncho", 2, 4, 32, 32},
};

struct PictureSize {
    const char* name;
    int w, h;
};

// clang-format off
const PictureSize kPictures[] = {
    {"TowerMap", 600, 500},      {"ZoomTower", 1400, 1140},    {"ZoomFloor", 1400, 1140},
    {"RoomBlack", 100, 100},     {"ZoomBlack", 160, 160},      {"SulphurMap", 600, 500},
    {"CrystalMap", 600, 500},    {"CrystalRoom", 100, 100},    {"CrystalBlank", 100, 100},
    {"OverallSulphur", 450, 450}, {"OverallCrystal", 450, 450}, {"OverallMap", 450, 450},
    {"Compass4", 199, 99},       {"picLogo", 850, 650},        {"picIcon", 100, 100},
};
// clang-format on

// Every tile value that the game paints or records.
std::vector<int> NamedTiles() {
    std::vector<int> v;
    for (int n = 0; n <= 67; ++n) v.push_back(n);
    for (int n : {69, 70, 71, 72, 73, 74, 75, 76, 77, 79}) v.push_back(n);
    for (int n = 80; n <= 231; ++n) v.push_back(n);
    for (int n = 280; n <= 317; ++n) v.push_back(n);
    for (int n = 320; n <= 327; ++n) v.push_back(n);
    for (int n = 330; n <= 337; ++n) v.push_back(n);
    for (int n = 340; n <= 347; ++n) v.push_back(n);
    v.erase(std::remove(v.begin(), v.end(), 1), v.end());  // 1 is put back below
    v.push_back(1);
    return v;
}

// Indices of cells whose images are equal to an earlier one in the list.
std::vector<std::pair<int, int>> Duplicates(const std::string& sheet, const std::vector<int>& cells) {
    std::vector<std::pair<int, int>> dups;
    std::vector<QImage> images;
    for (int n : cells) images.push_back(art::Cell(sheet, n));
    for (size_t i = 0; i < cells.size(); ++i)
        for (size_t j = i + 1; j < cells.size(); ++j)
            if (images[i] == images[j]) dups.emplace_back(cells[i], cells[j]);
    return dups;
}

TEST(Art, SheetsHaveTheirLayout) {
    for (const auto& s : kSheets) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(art::HasSheet(s.name));
        EXPECT_EQ(art::Columns(s.name), s.columns);
        EXPECT_EQ(art::Rows(s.name), s.rows);
        EXPECT_EQ(art::CellSize(s.name), QSize(s.cellW, s.cellH));
        const QImage& sheet = art::Sheet(s.name);
        EXPECT_EQ(sheet.size(), QSize(s.columns * s.cellW, s.rows * s.cellH));
        // Cell n is the piece at row n / columns, column n % columns.
        const int last = s.columns * s.rows - 1;
        for (int n : {0, 1, s.columns, last}) {
            QImage cell = art::Cell(s.name, n);
            ASSERT_FALSE(cell.isNull()) << n;
            EXPECT_EQ(cell.size(), QSize(s.cellW, s.cellH));
            EXPECT_EQ(cell, sheet.copy((n % s.columns) * s.cellW, (n / s.columns) * s.cellH, s.cellW, s.cellH)) << n;
        }
        EXPECT_TRUE(art::Cell(s.name, last + 1).isNull());
        EXPECT_TRUE(art::Cell(s.name, -1).isNull());
    }
    EXPECT_EQ(art::SheetNames().size(), std::size(kSheets));
}

TEST(Art, PicturesHaveTheirSize) {
    for (const auto& pic : kPictures) {
        SCOPED_TRACE(pic.name);
        ASSERT_TRUE(art::HasPicture(pic.name));
        EXPECT_EQ(art::Picture(pic.name).size(), QSize(pic.w, pic.h));
    }
    EXPECT_EQ(art::PictureNames().size(), std::size(kPictures));
    // The covers of unvisited rooms are black.
    for (const char* name : {"RoomBlack", "ZoomBlack"}) {
        const QImage& img = art::Picture(name);
        EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 0));
        EXPECT_EQ(img.pixel(img.width() / 2, img.height() / 2), qRgb(0, 0, 0));
    }
}

TEST(Art, UnknownNamesAndCellsGiveNothing) {
    EXPECT_FALSE(art::HasSheet("Zorv601"));
    EXPECT_TRUE(art::Sheet("Zorv601").isNull());
    EXPECT_FALSE(art::CellSize("Zorv601").isValid());
    EXPECT_EQ(art::Columns("Zorv601"), 0);
    EXPECT_TRUE(art::Cell("Zorv601", 0).isNull());
    EXPECT_FALSE(art::HasPicture("TowerMapp"));
    EXPECT_TRUE(art::Picture("TowerMapp").isNull());
    // Sheets and pictures are different catalogues.
    EXPECT_FALSE(art::HasPicture("Zorv600"));
    EXPECT_FALSE(art::HasSheet("TowerMap"));
    for (auto [sheet, cell] : {std::pair{"Zorv600", 350},
                               {"ZoomZorv", 350},
                               {"Vip616", 100},
                               {"ZoomVip", 100},
                               {"CharClip1", 64},
                               {"VolcanoClip", 9},
                               {"ZoomEntity", 8},
                               {"ZoomHoncho", 8},
                               {"Zorv600", -1000},
                               {"Vip616", 1000}})
        EXPECT_TRUE(art::Cell(sheet, cell).isNull()) << sheet << " " << cell;
}

TEST(Art, ImagesAreMadeOnce) {
    EXPECT_EQ(&art::Sheet("Zorv600"), &art::Sheet("Zorv600"));
    EXPECT_EQ(&art::Picture("Compass4"), &art::Picture("Compass4"));
    EXPECT_EQ(art::Cell("Zorv600", 73).constBits(), art::Cell("Zorv600", 73).constBits());
}

TEST(Art, EveryNamedTileIsDistinct) {
    const std::vector<int> tiles = NamedTiles();
    for (const char* sheet : {"Zorv600", "ZoomZorv"}) {
        SCOPED_TRACE(sheet);
        for (auto [a, b] : Duplicates(sheet, tiles)) ADD_FAILURE() << "tiles " << a << " and " << b << " look the same";
    }
    // Tile 0 is white and tile 309 black.
    EXPECT_EQ(art::Cell("Zorv600", 0).pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(art::Cell("Zorv600", 309).pixel(10, 10), qRgb(0, 0, 0));
}

TEST(Art, EveryVipHasItsOwnIcon) {
    std::vector<int> vips;
    for (int v = 0; v <= 93; ++v) vips.push_back(v);
    for (const char* sheet : {"Vip616", "ZoomVip"}) {
        SCOPED_TRACE(sheet);
        for (auto [a, b] : Duplicates(sheet, vips)) ADD_FAILURE() << "VIPs " << a << " and " << b << " look the same";
    }
}

TEST(Art, ZoomTilesAreDrawnAtTheirOwnSize) {
    // The zoom tiles are drawn at 32 pixels, not blown up from the 20-pixel ones.
    int same = 0;
    for (int n : NamedTiles()) {
        QImage big = art::Cell("Zorv600", n).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (big == art::Cell("ZoomZorv", n)) ++same;
    }
    EXPECT_LE(same, 2);  // only flat cells (the white and the black one) may coincide
}

TEST(Art, HeroesWalkWithDistinctFrames) {
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        std::vector<int> frames;
        for (int f = 0; f < 8; ++f) frames.push_back(8 * k + f);
        for (auto [a, b] : Duplicates("CharClip1", frames)) ADD_FAILURE() << "frames " << a << " and " << b;
    }
    std::vector<int> standing;
    for (int k = 0; k < 8; ++k) standing.push_back(8 * k + 2);
    EXPECT_TRUE(Duplicates("CharClip1", standing).empty());
}

TEST(Art, FightFramesAndVolcanoFramesDiffer) {
    std::vector<int> eight{0, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(Duplicates("ZoomEntity", eight).empty());
    EXPECT_TRUE(Duplicates("ZoomHoncho", eight).empty());
    EXPECT_NE(art::Cell("ZoomEntity", 4), art::Cell("ZoomHoncho", 4));
    std::vector<int> nine{0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_TRUE(Duplicates("VolcanoClip", nine).empty());
}

TEST(Art, CompassButtonsAreDistinct) {
    const QImage& compass = art::Picture("Compass4");
    std::vector<QImage> buttons;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) buttons.push_back(compass.copy(33 * col, 33 * row, 32, 32));
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_NE(buttons[i], buttons[j]) << i << " " << j;
}

// The hints speak of the yellow 'Take' and 'Speak' buttons and the 'Swords': those
// three are yellow, and no other button is.
TEST(Art, TheButtonsTheHintsCallYellowAreYellow) {
    const QImage& compass = art::Picture("Compass4");
    auto yellow = [&](int row, int col) {
        // The mean colour of the button's rim, outside its glyph.
        long r = 0, g = 0, b = 0, n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                if (x > 2 && x < 29 && y > 2 && y < 29) continue;
                const QColor c = compass.pixelColor(33 * col + x, 33 * row + y);
                r += c.red(), g += c.green(), b += c.blue(), ++n;
            }
        const QColor mean(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
        return mean.hsvHue() >= 40 && mean.hsvHue() <= 60 && mean.hsvSaturation() > 180 && mean.value() > 160;
    };
    const std::pair<int, int> named[] = {{2, 4} /* Take */, {1, 5} /* Speak */, {1, 1} /* Swords */};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            const bool isNamed = std::find(std::begin(named), std::end(named), std::pair{row, col}) != std::end(named);
            EXPECT_EQ(yellow(row, col), isNamed) << "row " << row << ", column " << col;
        }
}

// Tiles are copied opaquely over the backgrounds, so the plain floor (tile 1) must be
// exactly what the rooms show, and the sprites must stand on that floor.
TEST(Art, FloorTilesBlendIntoTheBackgrounds) {
    const QImage floor20 = art::Cell("Zorv600", 1);
    const QImage floor32 = art::Cell("ZoomZorv", 1);
    const QImage& tower = art::Picture("TowerMap");
    for (auto [r, c] : {std::pair{0, 0}, {2, 3}, {4, 5}}) {
        EXPECT_EQ(tower.copy(100 * c + 40, 100 * r + 40, 20, 20), floor20);  // the marker cell
        EXPECT_EQ(tower.copy(100 * c + 40, 100 * r + 60, 20, 20), floor20);  // the occupant cell
    }
    for (const char* zoom : {"ZoomTower", "ZoomFloor"}) {
        const QImage& pic = art::Picture(zoom);
        for (auto [r, c] : {std::pair{0, 0}, {4, 5}})
            EXPECT_EQ(pic.copy(160 * c + 284, 160 * r + 234, 32, 32), floor32) << zoom;
    }
    // Sprites stand on the same floor: their corners show it.
    for (const char* sheet : {"CharClip1", "ZoomEntity", "ZoomHoncho"}) {
        QImage cell = art::Cell(sheet, 2);
        EXPECT_EQ(cell.pixel(0, 0), floor32.pixel(0, 0)) << sheet;
        EXPECT_EQ(cell.pixel(31, 0), floor32.pixel(31, 0)) << sheet;
    }
    // A crystal square shows the floor in its middle, where the hero marker goes.
    EXPECT_EQ(art::Picture("CrystalRoom").copy(40, 40, 20, 20), floor20);
    EXPECT_EQ(art::Picture("SulphurMap").copy(140, 240, 20, 20), floor20);
    // The platform map is made of blank squares, so a blank square covers it seamlessly.
    EXPECT_EQ(art::Picture("CrystalMap").copy(300, 200, 100, 100), art::Picture("CrystalBlank"));
}

TEST(Art, VolcanoFramesSitOnTheGroundFloorPicture) {
    const QImage& ground = art::Picture("ZoomFloor");
    const QImage frame0 = art::Cell("VolcanoClip", 0);
    for (auto [x, y] :
         {std::pair{110, 870}, {590, 1020}, {1070, 1030}, {1230, 710}, {1230, 230}, {750, 50}, {270, 70}, {110, 390}})
        EXPECT_EQ(ground.copy(x, y, 64, 64), frame0) << x << "," << y;
}

TEST(Art, ExportWritesEveryImage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    art::ExportAll(dir.path() + "/art");
    for (const auto& name : art::SheetNames()) {
        QImage img(QDir(dir.path() + "/art").filePath(QString::fromStdString(name) + ".png"));
        EXPECT_EQ(img.size(), art::Sheet(name).size()) << name;
    }
    for (const auto& name : art::PictureNames())
        EXPECT_TRUE(QFileInfo::exists(QDir(dir.path() + "/art").filePath(QString::fromStdString(name) + ".png")))
            << name;
}

}  // namespace

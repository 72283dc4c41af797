/*
 * Checks the built-in truck picture pixel by pixel: format, exact colour counts, and where each
 * colour may lie. The position tests partly rest on the counts, which rule out a fifth colour
 * anywhere.
 */
#include <gtest/gtest.h>

#include <map>

#include "assets.h"
#include "bitmap_reader.h"

namespace asset_tests {
namespace {

// The same values as kGrass in the map's tests; the two must change together, or the truck's
// surround would no longer match the map.
constexpr Rgb kGrass{168, 230, 29};
constexpr Rgb kGrey{180, 180, 180};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWindow{153, 217, 234};

class TruckPicture : public ::testing::Test {
 protected:
  const Bitmap truck = read_bmp(assets::truck_bmp);
};

TEST_F(TruckPicture, IsA26By64TrueColourBitmapWithoutColourTable) {
  EXPECT_EQ(truck.width, 26);
  EXPECT_EQ(truck.height, 64);
  EXPECT_EQ(truck.bits_per_pixel, 24);
  EXPECT_EQ(truck.compression, 0u);
  EXPECT_EQ(truck.colours_used, 0u);
  EXPECT_EQ(truck.pixel_offset, 54u) << "a colour table sits between the headers and the pixels";
}

TEST_F(TruckPicture, HoldsExactlyFourColoursInTheirCounts) {
  std::map<Rgb, int> counts;
  for (const Rgb& p : truck.pixels) ++counts[p];
  // The counts add up to 26 * 64 = 1664, so every pixel is accounted for.
  const std::map<Rgb, int> expected{{kGrey, 762}, {kBlack, 654}, {kGrass, 201}, {kWindow, 47}};
  EXPECT_EQ(counts, expected);
}

// Anything the truck does not cover must be the map's grass, or the
// picture's edge would show when the truck stands on grass.
TEST_F(TruckPicture, IsGrassAroundTheCabAndTheLoad) {
  struct Run {
    int row, from, to;
  };
  // Rows 0, 16 and 63 are grass from edge to edge; in the other rows listed only columns 3 to 22
  // are checked.
  for (const Run& run : {Run{0, 0, 25}, Run{15, 3, 22}, Run{16, 0, 25}, Run{17, 3, 22}, Run{61, 3, 22},
                         Run{62, 3, 22}, Run{63, 0, 25}}) {
    for (int x = run.from; x <= run.to; ++x) {
      EXPECT_EQ(truck.at(x, run.row), kGrass) << "row " << run.row << ", column " << x;
    }
  }
}

TEST_F(TruckPicture, KeepsGreyToTheCabAndTheLoadAndTheWindowInTheCab) {
  for (int y = 0; y < truck.height; ++y) {
    for (int x = 0; x < truck.width; ++x) {
      const Rgb& p = truck.at(x, y);
      if (p == kGrey) {
        // Row 1 and rows 15 to 17 may hold no grey, which keeps the cab and the load apart.
        EXPECT_TRUE((y >= 2 && y <= 14) || (y >= 18 && y <= 60)) << x << "," << y;
      }
      if (p == kWindow) {
        EXPECT_TRUE(y >= 5 && y <= 7 && x >= 3 && x <= 21) << x << "," << y;
      }
    }
  }
  // The loop above only limits where window pixels may be; this requires them. Row 6 takes 19 of
  // the 47, leaving 28 for rows 5 and 7.
  for (int x = 3; x <= 21; ++x) EXPECT_EQ(truck.at(x, 6), kWindow) << "the window spans the cab at column " << x;
}

}  // namespace
}  // namespace asset_tests

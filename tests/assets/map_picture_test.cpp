/*
 * Holds the decoded map picture to fixed coordinates: its format, its colours, the two black
 * lines, six figures, the starting place and the river. The tests share one decoded bitmap and
 * scan it directly, except that figures are measured by a flood fill from a seed pixel. The figure
 * table is tied to the design's zones by caption, so that a truck placed anywhere in a zone can be
 * checked against the figure as drawn. Rows count from the top, and ranges include both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets.h"
#include "bitmap_reader.h"
#include "design_zones.h"

namespace asset_tests {
namespace {

constexpr Rgb kGrass{168, 230, 29};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRiver{0, 183, 239};

struct Box {
  int x0, y0, x1, y1;  // both ends included
  friend bool operator==(const Box&, const Box&) = default;
};

// GoogleTest prints a Box through this when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "x " << b.x0 << "-" << b.x1 << ", y " << b.y0 << "-" << b.y1;
}

// Each figure, with a pixel inside it and the colours it is drawn in. The
// figure is everything of those colours connected to that pixel, so a
// figure that bleeds into a neighbour of its colours grows past its box.
struct Figure {
  const char* name;
  Box box;
  int seed_x, seed_y;
  std::vector<Rgb> colours;
  const char* caption;  // of the zone that lies over it
};

// Each caption must equal one in design::kZones, or the truck test finds no zone. Black is listed
// where it belongs to the figure, so a black line touching it would be measured too: the pig ends
// at row 548, just above the finish line's rows from 550. The butterfly's list has no black, so
// black pixels neither count nor connect its parts.
const std::vector<Figure>& figures() {
  static const Rgb pink{255, 174, 201}, white{255, 255, 255}, lilac{200, 191, 231}, pale_grey{225, 225, 225},
      green{34, 177, 76}, dark_green{0, 120, 40}, purple{163, 73, 164}, orange{255, 127, 39}, red{237, 28, 36},
      blue{63, 72, 204}, light_grey{195, 195, 195};
  static const std::vector<Figure> table{
      {"pig", {374, 465, 509, 548}, 436, 507, {pink, kBlack}, "BAHH!"},
      {"white animal", {577, 440, 728, 543}, 677, 470, {white, kBlack}, "REDDIT!"},
      {"fish", {117, 373, 197, 444}, 152, 410, {lilac, pale_grey, white, kBlack}, "MOOO!"},
      {"frog", {104, 289, 181, 354}, 140, 329, {green, dark_green, white, kBlack}, "MIAOW!"},
      {"butterfly", {176, 99, 279, 181}, 228, 145, {purple, orange, red, blue}, "SQUEAK!"},
      {"mouse", {467, 197, 568, 286}, 519, 263, {light_grey, pink, kBlack}, "WOOF!"},
  };
  return table;
}

class MapPicture : public ::testing::Test {
 protected:
  // Decoded on first use and kept, since GoogleTest builds a new fixture object for each test.
  static const Bitmap& map() {
    static const Bitmap decoded = read_bmp(assets::map_bmp);
    return decoded;
  }

  static int blacks_in_column(int x, int from_row, int to_row) {
    int n = 0;
    // Each comparison adds 1 or 0, and to_row itself is counted.
    for (int y = from_row; y <= to_row; ++y) n += map().at(x, y) == kBlack;
    return n;
  }

  // Flood fill with a stack of pixels still to visit, widening the box by each one taken off.
  // Diagonal neighbours count as connected. The seed goes in without a look at its colour, so a
  // misplaced seed still yields a box; EachFigureSpansExactlyItsBox checks the seeds for that
  // reason.
  static Box measure(const Figure& figure) {
    auto ours = [&](int x, int y) {
      return std::ranges::find(figure.colours, map().at(x, y)) != figure.colours.end();
    };
    std::vector<bool> seen(map().pixels.size());
    std::vector<std::pair<int, int>> todo{{figure.seed_x, figure.seed_y}};
    Box box{figure.seed_x, figure.seed_y, figure.seed_x, figure.seed_y};
    seen[static_cast<std::size_t>(figure.seed_y) * map().width + figure.seed_x] = true;
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // The bounds come first, because both the index and the colour lookup need a pixel
          // inside the map.
          if (nx < 0 || ny < 0 || nx >= map().width || ny >= map().height) continue;
          const std::size_t i = static_cast<std::size_t>(ny) * map().width + nx;
          if (seen[i] || !ours(nx, ny)) continue;
          // Marked when pushed, not when visited, so a pixel reached from several neighbours
          // enters the stack once.
          seen[i] = true;
          todo.push_back({nx, ny});
        }
      }
    }
    return box;
  }
};

TEST_F(MapPicture, IsA750By650TrueColourBitmapWithoutColourTable) {
  EXPECT_EQ(map().width, 750);
  EXPECT_EQ(map().height, 650);
  EXPECT_EQ(map().bits_per_pixel, 24);
  EXPECT_EQ(map().compression, 0u);
  // In a 24-bit bitmap a colour table would be optional, so its absence is checked here and by the
  // offset: 14 bytes of file header and 40 of info header make 54.
  EXPECT_EQ(map().colours_used, 0u);
  EXPECT_EQ(map().pixel_offset, 54u) << "a colour table sits between the headers and the pixels";
}

// Flat felt-pen colours only: smoothing would bring hundreds of blends.
TEST_F(MapPicture, IsDrawnInFewFlatColoursOnGrass) {
  std::map<Rgb, int> counts;
  for (const Rgb& p : map().pixels) ++counts[p];
  EXPECT_LE(counts.size(), 30u);
  const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
  EXPECT_EQ(most->first, kGrass);
  // More than half of 750 * 650 = 487500 pixels, so at least 243751.
  EXPECT_GT(counts[kGrass], static_cast<int>(map().pixels.size() / 2));
}

TEST_F(MapPicture, StartLineCrossesTheUpperMapWithTwoBreaks) {
  struct Stretch {
    int from, to;
    bool inked;
  };
  // The stretches join without gaps from 0 to 686; columns further right are not checked.
  for (const Stretch& s : {Stretch{0, 231, true}, Stretch{232, 253, false}, Stretch{254, 582, true},
                           Stretch{583, 601, false}, Stretch{602, 686, true}}) {
    for (int x = s.from; x <= s.to; ++x) {
      // Twelve rows are searched, wider than the line, so it may wander a little while a break
      // must be free of black in all of them.
      const int n = blacks_in_column(x, 81, 92);
      if (s.inked) {
        EXPECT_GE(n, 3) << "start line too thin or missing at x " << x;
      } else {
        EXPECT_EQ(n, 0) << "start line should break at x " << x;
      }
    }
  }
  for (int y = 78; y <= 95; ++y) {
    // Compared both ways: rows 84 to 88 must be black and the other rows from 78 to 95 must not
    // be.
    EXPECT_EQ(map().at(0, y) == kBlack, y >= 84 && y <= 88) << "left edge, row " << y;
  }
}

TEST_F(MapPicture, FinishLineRunsFromTheRoadToTheRightEdge) {
  for (int x = 94; x <= 749; ++x) EXPECT_GE(blacks_in_column(x, 550, 562), 3) << "finish line at x " << x;
  EXPECT_EQ(blacks_in_column(93, 550, 562), 0) << "the line starts at the road's edge";
  EXPECT_EQ(map().at(94, 552), kBlack);
  for (int y = 556; y <= 565; ++y) {
    // Exactly three black rows here, 559 to 561, while at its left end the line has black at row
    // 552.
    EXPECT_EQ(map().at(749, y) == kBlack, y >= 559 && y <= 561) << "right edge, row " << y;
  }
}

TEST_F(MapPicture, EachFigureSpansExactlyItsBox) {
  for (const Figure& figure : figures()) {
    // Checked before measuring, since a seed off the figure would give a misleading box.
    ASSERT_NE(std::ranges::find(figure.colours, map().at(figure.seed_x, figure.seed_y)), figure.colours.end())
        << figure.name << ": the seed pixel is not on the figure";
    EXPECT_EQ(measure(figure), figure.box) << figure.name;
  }
}

// Wherever the 50-twip steps can put the truck's top-left corner inside a
// caption's zone, the truck (26 x 64 pixels at 15 twips a pixel) lies
// over that caption's figure.
TEST_F(MapPicture, TruckInAnyCaptionZoneCoversItsFigure) {
  for (const Figure& figure : figures()) {
    const Box drawn = measure(figure);
    const auto zone = std::ranges::find_if(design::kZones, [&](const design::Zone& z) {
      return std::string_view(z.caption) == figure.caption;
    });
    ASSERT_NE(zone, design::kZones.end()) << figure.caption;
    int corners = 0;
    // Rounds up to the first multiple of 50 in the zone: for BAHH!, (6510 + 49) / 50 * 50 = 6550,
    // and in x 5430 becomes 5450.
    for (int ty = (zone->y_low + 49) / 50 * 50; ty <= zone->y_high; ty += 50) {
      for (int tx = (zone->x_low + 49) / 50 * 50; tx <= zone->x_high; tx += 50) {
        const double x = tx / 15.0, y = ty / 15.0;
        // The box includes its last pixel, so its far edge lies at x1 + 1. For the pig with the
        // corner at 5450, 6550 twips, x is 363.3 and the truck reaches 389.3, past 374; y is 436.7
        // and it reaches 500.7, past 465.
        const bool overlaps = x < drawn.x1 + 1 && x + 26 > drawn.x0 && y < drawn.y1 + 1 && y + 64 > drawn.y0;
        EXPECT_TRUE(overlaps) << figure.name << " missed with the corner at twips " << tx << "," << ty;
        ++corners;
      }
    }
    // Without this, a zone too narrow to hold any step would pass with nothing tested.
    EXPECT_GT(corners, 0) << figure.name;
  }
}

TEST_F(MapPicture, TruckStartsOnBareGrass) {
  // Rows 583 to 646 and columns 450 to 475 make a block of 26 by 64 pixels, the truck's size.
  for (int y = 583; y <= 646; ++y) {
    for (int x = 450; x <= 475; ++x) EXPECT_EQ(map().at(x, y), kGrass) << x << "," << y;
  }
}

TEST_F(MapPicture, RiverFlowsAcrossTheMapAndNoLower) {
  auto water_share = [](int x, int from_row, int to_row) {
    int n = 0;
    for (int y = from_row; y <= to_row; ++y) n += map().at(x, y) == kRiver;
    return static_cast<double>(n) / (to_row - from_row + 1);
  };
  // A share, not every row, so other colours may interrupt the water: of these 73 rows at least 59
  // must be river.
  EXPECT_GT(water_share(0, 368, 440), 0.8) << "left edge";
  EXPECT_GT(water_share(749, 346, 388), 0.8) << "right edge";
  EXPECT_GT(water_share(749, 78, 142), 0.8) << "the upper river at the right edge";
  for (int y = 452; y < map().height; ++y) {
    // ASSERT stops at the first river pixel instead of reporting every one.
    for (int x = 0; x < map().width; ++x) ASSERT_NE(map().at(x, y), kRiver) << x << "," << y;
  }
}

}  // namespace
}  // namespace asset_tests

// Where the frame goes: centred on its screen, kept inside the work area
// where it fits, and with its title bar on the screen where it does not.
#include <gtest/gtest.h>

#include "window_place.h"

namespace {

using platform::PixelRect;

struct Placing {
  const char* what;
  PixelRect frame, screen, work_area;
  bool centre;
  int x, y;  // where the frame's top-left corner must go
};

void PrintTo(const Placing& placing, std::ostream* out) { *out << placing.what; }

class PlaceFrame : public testing::TestWithParam<Placing> {};

TEST_P(PlaceFrame, PutsTheFrameWhereItBelongs) {
  const Placing& p = GetParam();
  PixelRect placed = platform::PlaceFrame(p.frame, p.screen, p.work_area, p.centre);
  EXPECT_EQ(placed.x, p.x);
  EXPECT_EQ(placed.y, p.y);
  EXPECT_EQ(placed.width, p.frame.width) << "the size is not the placing's to change";
  EXPECT_EQ(placed.height, p.frame.height);
}

// The game's frame on a laptop screen: 750 x 650 inside a 1-pixel border
// with a 20-pixel title bar, 752 x 671 in all.
constexpr PixelRect kLaptop{0, 0, 1024, 768};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceFrame,
    testing::Values(
        Placing{"centred on 1024x768", {287, 229, 752, 671}, kLaptop, kLaptop, true, 136, 48},
        Placing{"centred, a top panel leaves it alone", {0, 0, 752, 671}, kLaptop, {0, 40, 1024, 728}, true, 136,
                48},
        Placing{"centred, pushed up off a bottom panel", {0, 0, 752, 671}, kLaptop, {0, 0, 1024, 700}, true, 136,
                29},
        Placing{"centred on the second screen", {0, 0, 752, 671}, {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024},
                true, 2184, 176},
        Placing{"moved by the user, left alone", {10, 20, 752, 671}, kLaptop, kLaptop, false, 10, 20},
        Placing{"moved by the user, pulled back inside", {500, -30, 752, 671}, kLaptop, kLaptop, false, 272, 0},
        Placing{"taller than the work area: title bar at its top", {0, 0, 752, 671}, {0, 0, 800, 600},
                {0, 0, 800, 600}, true, 24, 0},
        Placing{"wider than the work area, not centred", {-300, 10, 1300, 300}, kLaptop, {60, 0, 964, 768}, false,
                60, 10}));

}  // namespace

// DrawScene: map, truck, the error list while its flag is set, and the
// earned captions, redrawn whole on every call.
#include <climits>

#include "design_zones.h"
#include "error_list.h"
#include "game_fixture.h"

namespace game_test {
namespace {

constexpr std::int16_t kOtherKey = 65;  // redraws without moving anything
constexpr std::uint32_t kBlack = 0x000000;

// Every pixel is either what `under` has there or black ink: text adds
// glyphs and nothing else.
::testing::AssertionResult OnlyInkOver(const platform::Image& actual, const platform::Image& under, int& ink) {
  ink = 0;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      std::uint32_t pixel = actual.Pixel(x, y);
      if (pixel == under.Pixel(x, y)) continue;
      if (pixel != kBlack) return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex << pixel;
      ++ink;
    }
  }
  return ::testing::AssertionSuccess();
}

// Counts changed pixels in a half-open box, right and bottom excluded, and clips the box to the
// image. When the result equals the total from OnlyInkOver, no ink lies outside the box.
int InkRows(const platform::Image& actual, const platform::Image& under, int left, int right, int top, int bottom) {
  int ink = 0;
  for (int y = std::max(top, 0); y < std::min(bottom, actual.height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, actual.width()); ++x) ink += actual.Pixel(x, y) != under.Pixel(x, y);
  }
  return ink;
}

class ErrorList : public ::testing::TestWithParam<double> {};

TEST_P(ErrorList, TenLinesFromTenLineHeightsAboveTheBottomEdge) {
  Game game(AtTwipsPerPixel(GetParam()));
  game.Loaded();
  game.form.blnErrors = platform::True;
  game.Press(kOtherKey);
  // Copied before the measuring calls below, which are traced calls themselves and would add
  // entries to game.trace.
  std::vector<std::string> trace = game.trace;

  float line_height = game.form.TextHeight("X");
  float inner_height = game.form.ScaleHeight();
  // No CurrentX entry is expected, so the list starts at whatever CurrentX it finds. Only CurrentY
  // is set, once, and each Print then moves it down one line.
  std::vector<std::string> expected{"PaintPicture 750x650 0,0", "PaintPicture 26x64 " + platform::StrR4(game.form.lngTruckX) + "," +
                                                                    platform::StrR4(game.form.lngTruckY),
                                    "TextHeight X", "ScaleHeight",
                                    "CurrentY=" + platform::StrR4(inner_height - 10 * line_height)};
  for (const char* line : kErrorList) expected.push_back(std::string("Print ") + line);
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(game.form.CurrentX(), 0);
  EXPECT_EQ(game.form.CurrentY(), inner_height) << "the tenth line ends on the bottom edge";

  // The ink lies in the band of ten lines at the left edge, and nowhere else.
  platform::Image scene = MapWithTruck(game);
  int ink = 0;
  ASSERT_TRUE(OnlyInkOver(game.image(), scene, ink));
  int band_top = game.py(inner_height - 10 * line_height);
  EXPECT_EQ(InkRows(game.image(), scene, 0, 750, band_top, 650), ink);
  EXPECT_GT(InkRows(game.image(), scene, 0, 3, band_top, 650), 0) << "lines start at the left edge";
  for (int line = 0; line < 10; ++line) {
    int top = game.py(inner_height - (10 - line) * line_height);
    EXPECT_GT(InkRows(game.image(), scene, 0, 750, top, game.py(inner_height - (9 - line) * line_height)), 0) << line;
  }
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, ErrorList, ::testing::Values(15.0, 12.0));

TEST(ErrorListOverTruck, LinesAreDrawnOverTheTruck) {
  Game game;
  game.Loaded();
  game.form.lngTruckX = 0;
  // The truck is 960 twips high, so its lower edge lies on the bottom of the area, inside the
  // list's band. In pixels it covers columns 0 to 25 and rows 586 to 649.
  game.form.lngTruckY = 9750 - 960;
  game.form.blnErrors = platform::True;
  game.Press(kOtherKey);
  platform::Image scene = MapWithTruck(game);
  // The scene compared with already contains the truck, so a difference inside its rectangle can
  // only be text on top. Were the truck drawn after the list, the count would be 0.
  EXPECT_GT(InkRows(game.image(), scene, 0, 26, 650 - 64, 650), 0);
}

TEST(ErrorList, ReturnsOnEveryRedrawWhereverTheTruckGoes) {
  Game game;
  game.Loaded();
  game.form.blnErrors = platform::True;
  // The trace is emptied before each key, so ten Print entries each time mean that the whole list
  // is drawn again by every redraw and not merely left standing.
  for (std::int16_t key : {kDown, kDown, kRight, kLeft, kOtherKey}) {
    game.trace.clear();
    game.Press(key);
    EXPECT_EQ(Count(game.trace, "Print "), 10);
  }
}

TEST(Captions, PrintedAtTheirPositionsInTableOrder) {
  Game game;
  game.Loaded();
  // Setting the flags directly shows all captions at once without driving the truck through the
  // zones. blnErrors stays false, so no list entries come between the truck and the captions.
  for (const design::Zone& zone : design::kZones) game.form.*FlagOf(zone.caption) = platform::True;
  game.Press(kOtherKey);
  std::vector<std::string> expected{"PaintPicture 750x650 0,0", "PaintPicture 26x64 6750,8750"};
  for (const design::Zone& zone : design::kZones) {
    expected.push_back("CurrentX=" + platform::StrR4(zone.caption_x));
    expected.push_back("CurrentY=" + platform::StrR4(zone.caption_y));
    expected.push_back(std::string("Print ") + zone.caption);
  }
  EXPECT_EQ(game.trace, expected);
}

// One caption per game, so all ink found belongs to it. Its box is measured with the form's own
// TextWidth and TextHeight, in the font that the redraw used.
TEST(Captions, EachInkedAtItsOwnPlaceOnly) {
  for (const design::Zone& zone : design::kZones) {
    Game game;
    game.Loaded();
    game.form.*FlagOf(zone.caption) = platform::True;
    game.Press(kOtherKey);
    platform::Image scene = MapWithTruck(game);
    int ink = 0;
    ASSERT_TRUE(OnlyInkOver(game.image(), scene, ink)) << zone.caption;
    int left = game.px(zone.caption_x), top = game.py(zone.caption_y);
    int right = game.px(zone.caption_x + game.form.TextWidth(zone.caption));
    int bottom = game.py(zone.caption_y + game.form.TextHeight(zone.caption));
    EXPECT_GT(ink, 0) << zone.caption;
    EXPECT_EQ(InkRows(game.image(), scene, left, right, top, bottom), ink) << zone.caption;
  }
}

TEST(Captions, FigureShowsBetweenTheLetters) {
  // "BAHH!" stands on the pig: inside its box some pixels keep the pig's
  // colour, which is not the grass.
  Game game;
  game.Loaded();
  game.form.blnBahh = platform::True;
  game.Press(kOtherKey);
  const platform::Image& map = game.form.picBackground.Picture();
  int left = game.px(5950), top = game.py(7400);
  int right = game.px(5950 + game.form.TextWidth("BAHH!")), bottom = game.py(7400 + game.form.TextHeight("X"));
  // Both counts are needed: ink proves that the caption was drawn, and figure_between that its
  // background was not painted over the picture.
  int figure_between = 0, ink = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      std::uint32_t pixel = game.image().Pixel(x, y);
      if (pixel == kBlack && map.Pixel(x, y) != kBlack) ++ink;
      // Black is excluded because an unchanged black pixel could not be told from ink, and the
      // grass colour because it does not belong to the figure.
      if (pixel == map.Pixel(x, y) && pixel != 0xA8E61D && pixel != kBlack) ++figure_between;
    }
  }
  EXPECT_GT(ink, 0);
  EXPECT_GT(figure_between, 0);
}

struct TruckPlace {
  std::int32_t x, y;
};

class TruckOutside : public ::testing::TestWithParam<TruckPlace> {};

// The expected image is the bare map with the truck copied in by hand, so the clipped drawing is
// compared pixel by pixel, including the parts of the map that must stay uncovered.
TEST_P(TruckOutside, IsClippedWithoutError) {
  Game game;
  game.Loaded();
  game.form.lngTruckX = GetParam().x;
  game.form.lngTruckY = GetParam().y;
  ASSERT_NO_THROW(game.Press(kOtherKey));
  platform::Image expected = game.form.picBackground.Picture().Clone();
  // Far positions stay far: only a truck within reach of the area shows.
  if (std::abs(static_cast<double>(GetParam().x)) < 1e6 && std::abs(static_cast<double>(GetParam().y)) < 1e6) {
    // Positions beyond a million twips skip this copy and expect the bare map. In the test for
    // that, the cast to double comes before abs, since the absolute value of INT_MIN does not fit
    // in 32 bits.
    expected.Blit(game.form.picTruck.Picture(), game.px(GetParam().x), game.py(GetParam().y));
  }
  EXPECT_TRUE(SameImage(game.image(), expected));
  EXPECT_EQ(game.form.lngTruckX, GetParam().x) << "drawing never changes the stored position";
}

// -390 puts the 390 twips wide truck just past the left edge and 9750 just past the bottom, while
// 11100 leaves 10 of its 26 columns visible. 16777217 is the first whole number that a float
// cannot hold, so it shows whether drawing writes a rounded position back.
INSTANTIATE_TEST_SUITE_P(Places, TruckOutside,
                         ::testing::Values(TruckPlace{-200, 8750}, TruckPlace{-390, 8750}, TruckPlace{11100, 0},
                                           TruckPlace{6750, 9500}, TruckPlace{6750, 9750}, TruckPlace{-100, -500},
                                           TruckPlace{INT_MAX, INT_MAX}, TruckPlace{INT_MIN, INT_MIN},
                                           TruckPlace{16777217, 8750}));

TEST(Redraw, NothingOfThePreviousSceneSurvives) {
  Game game;
  game.Loaded();
  // The truck ends at 6600, 8850, close enough to its start to overlap the old place. Any
  // remainder of the five earlier scenes would differ from a fresh map with one truck.
  game.Press(kRight, 3);
  game.Press(kDown, 2);
  EXPECT_TRUE(SameImage(game.image(), MapWithTruck(game)));
}

TEST(Redraw, KeyThatMovesNothingStillRedrawsTheWholeScene) {
  Game game;
  game.Loaded();
  game.Press(kOtherKey);
  EXPECT_EQ(game.trace, (std::vector<std::string>{"PaintPicture 750x650 0,0", "PaintPicture 26x64 6750,8750"}));
}

}  // namespace
}  // namespace game_test

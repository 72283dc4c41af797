// The window after Load: sized to the map, the truck at its start, the first
// scene drawn.
#include <cmath>

#include "game_fixture.h"

namespace game_test {
namespace {

// In each row used below, x is six tenths of the inner width and y is the inner height less 1000.
// The 10 twips row shows it: 7500 gives 4500 and 6500 gives 5500.
struct StartCase {
  double across, down;  // twips per pixel
  float inner_width, inner_height;
  std::int32_t x, y;
};

class StartAt : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartAt, InnerAreaIsTheMapAndTheTruckStandsAtItsStart) {
  const StartCase& expected = GetParam();
  // Separate scales for across and down, so a size converted on the wrong axis shows up in the 15
  // by 12 row.
  Game game(AtTwipsPerPixel(expected.across, expected.down));
  game.form.Load();
  EXPECT_EQ(game.form.ScaleWidth(), expected.inner_width);
  EXPECT_EQ(game.form.ScaleHeight(), expected.inner_height);
  EXPECT_EQ(game.form.lngTruckX, expected.x);
  EXPECT_EQ(game.form.lngTruckY, expected.y);
  EXPECT_EQ(game.image().width(), 750);
  EXPECT_EQ(game.image().height(), 650);
  // The frame keeps its size: the outer size is the inner plus the frame.
  EXPECT_EQ(game.form.Width() - game.form.ScaleWidth(), 8 * expected.across);
  // The frame is 8 pixels across and 34 down in total, whatever the scale. At 15 twips per pixel
  // that makes 120 and 510 twips.
  EXPECT_EQ(game.form.Height() - game.form.ScaleHeight(), 34 * expected.down);
  EXPECT_TRUE(game.backend.shown());
  EXPECT_EQ(game.backend.title(), "Trolvane 2: Quillmoor");
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, StartAt,
                         ::testing::Values(StartCase{15, 15, 11250, 9750, 6750, 8750},
                                           StartCase{12, 12, 9000, 7800, 5400, 6800},
                                           StartCase{10, 10, 7500, 6500, 4500, 5500},
                                           StartCase{20, 20, 15000, 13000, 9000, 12000},
                                           StartCase{15, 12, 11250, 7800, 6750, 6800}));

// The start comes from whatever inner size the window reports after the
// resize, rounded to the nearest twip with ties to even.
struct ReportedCase {
  float width, height;
  std::int32_t x, y;
};

class StartFromReportedSize : public ::testing::TestWithParam<ReportedCase> {};

TEST_P(StartFromReportedSize, RoundsToNearestEvenAndEarnsNothing) {
  const ReportedCase& reported = GetParam();
  platform::HeadlessOptions options;
  // Answers every request with the reported size and ignores the one asked for. The lambda holds a
  // reference, which stays valid because the parameter lives as long as the test.
  options.give_inner = [&](platform::TwipSize) { return platform::TwipSize{reported.width, reported.height}; };
  Game game(options);
  // Traces from before Load, so that the text check at the end covers the first scene too.
  game.form.SetTrace(&game.trace);
  game.form.Load();
  EXPECT_EQ(game.form.lngTruckX, reported.x);
  EXPECT_EQ(game.form.lngTruckY, reported.y);
  // Flags are earned by key presses only, wherever the truck starts.
  for (platform::Boolean flag : {game.form.blnErrors, game.form.blnBahh, game.form.blnSqueak, game.form.blnMooo,
                                 game.form.blnReddit, game.form.blnWoof, game.form.blnMiaow}) {
    EXPECT_EQ(flag, platform::False);
  }
  // The last row starts at y 7000, inside the pig's zone, and still neither a flag nor a caption
  // may appear, because Load draws without running the zone test.
  EXPECT_EQ(Count(game.trace, "Print "), 0);
}

// 0.6 * 5632.5 is 3379.5 and 4867.5 - 1000 is 3867.5. Both are ties and go to the even neighbours
// 3380 and 3868. A height of 999 gives a start of -1, above the visible area.
INSTANTIATE_TEST_SUITE_P(Sizes, StartFromReportedSize,
                         ::testing::Values(ReportedCase{8988, 9750, 5393, 8750},     // 5392.8 is not cut off
                                           ReportedCase{5632.5, 4867.5, 3380, 3868}, // 3379.5 ties to 3380
                                           ReportedCase{11250, 999, 6750, -1},       // nothing clamps y
                                           ReportedCase{11250, 8000, 6750, 7000}));  // in the pig's zone

TEST(Load, CallsItsServicesInOrder) {
  Game game;
  game.form.SetTrace(&game.trace);
  game.form.Load();
  std::vector<std::string> head(game.trace.begin(), game.trace.begin() + 12);
  // Width and ScaleWidth are read before Width is set because their difference is the frame: 11250
  // + 120 gives 11370, and 9750 + 510 gives 10260. ScaleWidth and ScaleHeight are read again
  // afterwards, since the start depends on the size really obtained.
  EXPECT_EQ(head, (std::vector<std::string>{"Show", "BackColor=2614952", "Width", "ScaleWidth", "Width=11370",
                                            "Height", "ScaleHeight", "Height=10260", "ScaleWidth", "ScaleHeight",
                                            "PaintPicture 750x650 0,0", "PaintPicture 26x64 6750,8750"}));
  EXPECT_EQ(game.trace.size(), 12u) << "the first scene has no text";
  EXPECT_EQ(game.form.BackColor(), 2614952);
}

// The same clock reading gives the same tiles however many numbers were
// drawn before; another reading gives other tiles.
TEST(Load, SeedsTheGeneratorFromTheClock) {
  // The clock is fixed before the game is made, so Load seeds from the given reading. The tiles of
  // the end screen then serve as a visible record of the random numbers.
  auto tiles_after_load = [](platform::ScopedSeedClock::Clock clock) {
    platform::ScopedSeedClock fixed(clock);
    Game game;
    game.Loaded();
    game.form.lngTruckY = 500;
    game.Press(kUp);
    std::vector<std::string> tiles;
    for (const std::string& line : game.trace) {
      // Only the tile copies name a source rectangle, so " from " separates them from the pictures
      // drawn whole.
      if (line.find(" from ") != std::string::npos) tiles.push_back(line);
    }
    return tiles;
  };
  const std::vector<std::string> first = tiles_after_load([] { return std::uint64_t{1798387200}; });
  // Nine columns of eight rows at 15 twips per pixel. The check also keeps the comparisons below
  // from passing on empty lists.
  ASSERT_EQ(first.size(), 72u);
  // The first run has already drawn 144 numbers, two per tile, in this process. Equal tiles are
  // possible only if Load resets the sequence and does not continue it.
  EXPECT_EQ(tiles_after_load([] { return std::uint64_t{1798387200}; }), first) << "seeded anew at every start";
  EXPECT_NE(tiles_after_load([] { return std::uint64_t{1798387201}; }), first) << "the seed is the clock's";
}

TEST(FirstScene, IsTheMapWithTheTruckAndNothingElse) {
  for (auto [across, down] : {std::pair{15.0, 15.0}, std::pair{12.0, 12.0}, std::pair{15.0, 12.0}}) {
    Game game(AtTwipsPerPixel(across, down));
    game.form.Load();
    EXPECT_TRUE(SameImage(game.image(), MapWithTruck(game))) << across << " by " << down << " twips per pixel";
    for (platform::Boolean flag : {game.form.blnErrors, game.form.blnFinished, game.form.blnBahh, game.form.blnSqueak,
                         game.form.blnMooo, game.form.blnReddit, game.form.blnWoof, game.form.blnMiaow}) {
      EXPECT_EQ(flag, platform::False);
    }
  }
}

TEST(FirstScene, TruckStandsAtItsStartPixel) {
  Game game;
  game.form.Load();
  const platform::Image& truck = game.form.picTruck.Picture();
  for (int y = 0; y < truck.height(); ++y) {
    // 6750 / 15 is 450 and 8750 / 15 is 583.33, which lands on row 583. ASSERT stops at the first
    // wrong pixel instead of reporting up to 1664 of them.
    for (int x = 0; x < truck.width(); ++x) ASSERT_EQ(game.image().Pixel(450 + x, 583 + y), truck.Pixel(x, y));
  }
}

// Load is not called, so the holders must have their sizes from construction on. The sizes are
// pixels times scale: 26 * 15 is 390 and 64 * 12 is 768.
TEST(PictureHolders, AreTheirPicturesSizeInTwips) {
  struct Case {
    double across, down;
    float truck_width, truck_height, map_width, map_height;
  };
  for (const Case& c : {Case{15, 15, 390, 960, 11250, 9750}, Case{12, 12, 312, 768, 9000, 7800},
                        Case{15, 12, 390, 768, 11250, 7800}}) {
    Game game(AtTwipsPerPixel(c.across, c.down));
    EXPECT_EQ(game.form.picTruck.Width(), c.truck_width) << c.across << " by " << c.down;
    EXPECT_EQ(game.form.picTruck.Height(), c.truck_height) << c.across << " by " << c.down;
    EXPECT_EQ(game.form.picBackground.Width(), c.map_width) << c.across << " by " << c.down;
    EXPECT_EQ(game.form.picBackground.Height(), c.map_height) << c.across << " by " << c.down;
  }
}

// Checks the state before Load, which later changes the colour behind the map and the size. The
// image follows from the designed area: 6765 / 15 is 451 and 5250 / 15 is 350.
TEST(Design, WindowAsDesigned) {
  Game game;
  const platform::WindowSpec& spec = game.backend.spec();
  EXPECT_EQ(spec.title, "Trolvane 2: Quillmoor");
  EXPECT_EQ(spec.inner.width, 6765);
  EXPECT_EQ(spec.inner.height, 5250);
  EXPECT_FALSE(spec.resizable);
  EXPECT_TRUE(spec.centred);
  EXPECT_FALSE(spec.icon.empty());
  EXPECT_EQ(game.form.BackColor(), platform::RGB(255, 255, 255));
  EXPECT_EQ(game.form.ForeColor(), platform::RGB(0, 0, 0));
  EXPECT_EQ(game.form.FontName(), "Courier");
  EXPECT_EQ(game.form.FontSize(), 15);
  EXPECT_EQ(game.form.FontBold(), platform::True);
  EXPECT_EQ(game.image().width(), 451);
  EXPECT_EQ(game.image().height(), 350);
}

}  // namespace
}  // namespace game_test

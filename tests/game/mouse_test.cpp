// The mouse read-out: the pressed point less half the truck, in the title.
#include "game_fixture.h"

namespace game_test {
namespace {

// The title is the point less half the truck's size in twips. At 15 twips per pixel the 26x64
// truck measures 390x960, so 3000, 4000 gives 2805x3520; at 12 the halves are 156 and 384.
struct PressCase {
  double twips_per_pixel;
  float x, y;
  const char* title;
};

class MouseReadout : public ::testing::TestWithParam<PressCase> {};

TEST_P(MouseReadout, WritesTheTitle) {
  const PressCase& press = GetParam();
  Game game(AtTwipsPerPixel(press.twips_per_pixel));
  game.Loaded();
  for (std::int16_t button : {1, 2, 4}) {
    for (std::int16_t shift : {0, 1, 2, 4}) {
      // Fresh copies for each of the twelve calls, so one call could not influence the next
      // through its arguments.
      float x = press.x, y = press.y;
      game.form.MouseDown(button, shift, x, y);
      EXPECT_EQ(game.backend.title(), press.title);
      EXPECT_EQ(game.form.Caption(), press.title);
    }
  }
}

// The fractions are multiples of a quarter, which a float holds exactly, so 200.5 - 195 prints as
// 5.5 with no rounding noise.
INSTANTIATE_TEST_SUITE_P(Points, MouseReadout,
                         ::testing::Values(PressCase{15, 3000, 4000, "2805x3520"}, PressCase{15, 0, 0, "-195x-480"},
                                           PressCase{15, 195, 480, "0x0"}, PressCase{15, 200.5f, 480.25f, "5.5x0.25"},
                                           PressCase{15, 100.25f, 0, "-94.75x-480"},
                                           PressCase{12, 156, 384, "0x0"}, PressCase{12, 0, 0, "-156x-384"}));

TEST(MouseReadout, SecondPressReplacesTheFirst) {
  Game game;
  game.Loaded();
  float x = 3000, y = 4000;
  std::int16_t button = 1, shift = 0;
  game.form.MouseDown(button, shift, x, y);
  x = 0, y = 0;
  game.form.MouseDown(button, shift, x, y);
  EXPECT_EQ(game.backend.title(), "-195x-480");
}

// The second pass first enters the end screen, where keys other than Escape are ignored but the
// mouse read-out must still work.
TEST(MouseReadout, ChangesNoPixelAndNoFieldInAnyState) {
  Game game;
  game.Loaded();
  for (bool finished : {false, true}) {
    if (finished) {
      game.form.lngTruckY = 500;
      game.Press(kUp);
    }
    // Taken inside the loop and after the finishing press, because that press itself redraws the
    // image and moves the truck.
    platform::Image before = game.image().Clone();
    std::int32_t x_before = game.form.lngTruckX, y_before = game.form.lngTruckY;
    platform::Boolean finished_before = game.form.blnFinished;
    game.trace.clear();
    float x = 3000, y = 4000;
    std::int16_t button = 1, shift = 0;
    game.form.MouseDown(button, shift, x, y);
    EXPECT_EQ(game.trace, (std::vector<std::string>{"Caption=2805x3520"}));
    EXPECT_TRUE(SameImage(game.image(), before));
    EXPECT_EQ(game.form.lngTruckX, x_before);
    EXPECT_EQ(game.form.lngTruckY, y_before);
    EXPECT_EQ(game.form.blnFinished, finished_before);
    EXPECT_EQ(x, 3000) << "the arguments are only read";
  }
}

}  // namespace
}  // namespace game_test

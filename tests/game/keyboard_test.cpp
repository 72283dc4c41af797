// The rules of the game: moves, the error flag, the zones, the end screen,
// and Escape.
#include <climits>

#include "design_zones.h"
#include "game_fixture.h"

namespace game_test {
namespace {

// Holds seven flags in one value, so a single comparison also catches a flag that changed when it
// should not have. blnFinished is left out and has to be checked on its own.
struct Flags {
  platform::Boolean errors, bahh, reddit, mooo, miaow, squeak, woof;
  bool operator==(const Flags&) const = default;
};

// The braces fill Flags by position, so the order here must follow the order of its fields. They
// all have the same type, and a swapped pair would still compile.
Flags FlagsOf(const frmMain& form) {
  return {form.blnErrors, form.blnBahh, form.blnReddit, form.blnMooo, form.blnMiaow, form.blnSqueak, form.blnWoof};
}

constexpr platform::Boolean T = platform::True, F = platform::False;

TEST(UpFromTheStart, WorkedPresses) {
  Game game;
  game.Loaded();
  // A plain int as second argument repeats the press: 23 steps of 50 take y from 8750 to 7600, one
  // step short of the first y that earns blnBahh.
  game.Press(kUp, 23);
  EXPECT_EQ(FlagsOf(game.form), (Flags{F, F, F, F, F, F, F}));
  game.Press(kUp);  // 24th
  EXPECT_EQ(game.form.lngTruckY, 7550);
  EXPECT_EQ(FlagsOf(game.form), (Flags{F, T, F, F, F, F, F}));
  game.Press(kUp, 20);  // 44th: still in the pig's rows
  EXPECT_EQ(game.form.lngTruckY, 6550);
  EXPECT_GE(game.form.lngTruckY, design::kZones[0].y_low);
  game.Press(kUp, 56);  // 100th: on the mouse's lowest x, a third of the width exactly
  EXPECT_EQ(game.form.lngTruckY, 3750);
  EXPECT_EQ(FlagsOf(game.form), (Flags{F, T, F, F, F, F, T}));
  game.Press(kUp);  // 101st: below a third of the width
  EXPECT_EQ(game.form.lngTruckY, 3700);
  EXPECT_EQ(game.form.blnErrors, T);
  // From 3700, 63 steps lead to 550. Clearing the trace there leaves only the calls of the 165th
  // press to be looked at.
  game.Press(kUp, 63);
  game.trace.clear();
  game.Press(kUp);  // 165th: y 500 is not below 500
  EXPECT_EQ(game.form.lngTruckY, 500);
  EXPECT_EQ(game.form.blnFinished, F);
  EXPECT_EQ(game.trace.front(), "ScaleWidth");
  EXPECT_EQ(game.trace.at(1), "PaintPicture 750x650 0,0") << "error test, zone test and a redraw as usual";
  game.trace.clear();
  game.Press(kUp);  // 166th
  EXPECT_EQ(game.form.lngTruckX, 6750);
  EXPECT_EQ(game.form.lngTruckY, 450);
  EXPECT_EQ(game.form.blnFinished, T);
  EXPECT_EQ(game.trace.front(), "Cls") << "straight to the end screen, no error test";
  EXPECT_EQ(game.trace.back(), "Print B'winner") << "no redraw after it";
  // Straight up earns the pig and the mouse, and nothing else.
  EXPECT_EQ(FlagsOf(game.form), (Flags{T, T, F, F, F, F, T}));
}

TEST(Moves, LeftAndRightAreMirroredUpAndDownFollowTheScreen) {
  struct Case {
    std::int16_t key;
    std::int32_t dx, dy;
  };
  // Left adds to x and Right takes from it, while y grows downwards. The last three codes are no
  // arrow keys and must leave both coordinates at 6750 and 8750.
  for (Case move : {Case{kLeft, 50, 0}, Case{kRight, -50, 0}, Case{kUp, 0, -50}, Case{kDown, 0, 50}, Case{65, 0, 0},
                    Case{0, 0, 0}, Case{-1, 0, 0}}) {
    Game game;
    game.Loaded();
    game.Press(move.key);
    EXPECT_EQ(game.form.lngTruckX, 6750 + move.dx) << move.key;
    EXPECT_EQ(game.form.lngTruckY, 8750 + move.dy) << move.key;
    // The truck shows at its new place.
    EXPECT_TRUE(SameImage(game.image(), MapWithTruck(game))) << move.key;
  }
}

TEST(Moves, ShiftStateChangesNothing) {
  // The std::int16_t type makes the second argument of Press the shift state and not a repeat
  // count. With shift 2, a count would move the truck to 6850 instead of 6800.
  for (std::int16_t shift : {1, 2, 4, 7}) {
    Game game;
    game.Loaded();
    game.Press(kLeft, shift);
    game.Press(kUp, shift);
    EXPECT_EQ(game.form.lngTruckX, 6800);
    EXPECT_EQ(game.form.lngTruckY, 8700);
  }
}

TEST(ErrorFlag, OnlyUpSetsIt) {
  // The 65 is spelled as std::int16_t because the elements of a braced list in a range-for must
  // all have one type.
  for (std::int16_t key : {kDown, kLeft, kRight, std::int16_t{65}}) {
    Game game;
    game.Loaded();
    game.form.lngTruckY = 600;  // far above a third of the width
    game.Press(key);
    EXPECT_EQ(game.form.blnErrors, F) << key;
  }
  Game game;
  game.Loaded();
  // One step up gives 600, which is below the third of 3750 but not below 500, so the press takes
  // the normal path with the error test and not the one to the end screen.
  game.form.lngTruckY = 650;
  game.Press(kUp);
  EXPECT_EQ(game.form.blnErrors, T);
}

TEST(ErrorFlag, UsesAThirdOfTheWidthNotTheHeight) {
  // At 12 twips per pixel the width's third is 3000 and the height's 2600.
  Game game(AtTwipsPerPixel(12));
  game.Loaded();
  // The first press lands on 3000 exactly and the second on 2950. Measured against the height's
  // 2600, the second press would not set the flag yet.
  game.form.lngTruckY = 3050;
  game.Press(kUp);
  EXPECT_EQ(game.form.blnErrors, F) << "3000 is not greater than 3000";
  game.Press(kUp);
  EXPECT_EQ(game.form.blnErrors, T);
}

TEST(Zones, BordersCountAsInsideInEveryRow) {
  for (const design::Zone& zone : design::kZones) {
    // The low and the high corner together touch all four borders, so each of the four comparisons
    // is tried at equality.
    for (auto [x, y] : {std::pair{zone.x_low, zone.y_low}, std::pair{zone.x_high, zone.y_high}}) {
      Game game;
      game.Loaded();
      game.form.lngTruckX = x;
      game.form.lngTruckY = y;
      game.Press(65);  // any other key runs the zone test too
      for (const design::Zone& other : design::kZones) {
        // Identity is compared by address, which works because both loops bind references to
        // elements of the same table. It also demands that no other zone claims the corner.
        EXPECT_EQ(game.form.*FlagOf(other.caption), &other == &zone ? T : F)
            << other.caption << " with the corner on " << zone.caption << "'s border at " << x << ", " << y;
      }
    }
    // Each point leaves the zone by one twip across a single border and keeps the other coordinate
    // inside, so just one comparison can be what rejects it.
    for (auto [x, y] : {std::pair{zone.x_low - 1, zone.y_low}, std::pair{zone.x_high + 1, zone.y_high},
                        std::pair{zone.x_low, zone.y_low - 1}, std::pair{zone.x_high, zone.y_high + 1}}) {
      Game game;
      game.Loaded();
      game.form.lngTruckX = x;
      game.form.lngTruckY = y;
      game.Press(65);
      EXPECT_EQ(game.form.*FlagOf(zone.caption), F) << zone.caption << " just outside at " << x << ", " << y;
    }
  }
}

TEST(Zones, FlagsStaySetOnceEarned) {
  Game game;
  game.Loaded();
  // 24 steps up reach 7550 and earn the flag; 24 steps down return to 8750, outside the zone,
  // where a flag recomputed on every press would fall back to false.
  game.Press(kUp, 24);
  game.Press(kDown, 24);
  EXPECT_EQ(game.form.blnBahh, T);
  EXPECT_EQ(game.form.lngTruckY, 8750);
}

TEST(Finished, OnlyEscapeActsAndNothingIsDrawn) {
  Game game;
  game.Loaded();
  game.form.lngTruckY = 500;
  game.Press(kUp);
  ASSERT_EQ(game.form.blnFinished, T);
  // Image and flags are taken after the finishing press, so the loop below is measured against the
  // finished state and not against the scene before it.
  platform::Image end_screen = game.image().Clone();
  Flags flags = FlagsOf(game.form);
  game.trace.clear();
  // Seven keys with three shift states make 21 presses. Escape is tried last, since its exception
  // stands for the end of the program.
  for (std::int16_t key : {kUp, kDown, kLeft, kRight, std::int16_t{65}, std::int16_t{16}, std::int16_t{0}}) {
    for (std::int16_t shift : {0, 1, 7}) game.Press(key, shift);
  }
  EXPECT_TRUE(game.trace.empty());
  EXPECT_EQ(game.form.lngTruckX, 6750);
  EXPECT_EQ(game.form.lngTruckY, 450);
  EXPECT_EQ(FlagsOf(game.form), flags);
  EXPECT_TRUE(SameImage(game.image(), end_screen));
  EXPECT_EQ(game.form.FontName(), "Courier New");
  EXPECT_THROW(game.Press(kEscape), platform::EndRequested);
}

TEST(Escape, EndsTheProgramBeforeAnythingElse) {
  Game game;
  game.Loaded();
  EXPECT_THROW(game.Press(kEscape), platform::EndRequested);
  EXPECT_TRUE(game.trace.empty());
}

// The struct sits in an unnamed namespace, so it does not collide with the differently laid out
// OverflowCase of win_screen_test.cpp.
struct OverflowCase {
  std::int16_t key;
  std::int32_t x, y;
};

class MoveOverflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(MoveOverflow, RaisesAndKeepsTheOldValueWithNoRedraw) {
  const OverflowCase& start = GetParam();
  Game game;
  game.Loaded();
  game.form.lngTruckX = start.x;
  game.form.lngTruckY = start.y;
  // FAIL returns from the test at once, so the checks after the catch block run only when the
  // error was raised. The empty trace then shows that the exception came before any drawing.
  try {
    game.Press(start.key);
    FAIL() << "no overflow";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::Overflow);
    EXPECT_STREQ(error.what(), "Run-time error '6': Overflow");
  }
  EXPECT_EQ(game.form.lngTruckX, start.x);
  EXPECT_EQ(game.form.lngTruckY, start.y);
  EXPECT_TRUE(game.trace.empty());
}

// Each start is one twip too close to the limit: INT_MAX - 49 + 50 is INT_MAX + 1, and INT_MIN +
// 49 - 50 is INT_MIN - 1.
INSTANTIATE_TEST_SUITE_P(Edges, MoveOverflow,
                         ::testing::Values(OverflowCase{kLeft, INT_MAX - 49, 8750},
                                           OverflowCase{kRight, INT_MIN + 49, 8750},
                                           OverflowCase{kDown, 6750, INT_MAX - 49}));

// INT_MAX - 50 + 50 is INT_MAX, the last value that fits. The redraw that follows must cope with
// that position as well.
TEST(MoveOverflow, OneStepShortIsFine) {
  Game game;
  game.Loaded();
  game.form.lngTruckX = INT_MAX - 50;
  game.Press(kLeft);
  EXPECT_EQ(game.form.lngTruckX, INT_MAX);
}

}  // namespace
}  // namespace game_test

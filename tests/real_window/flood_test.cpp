// A key flood: 2,000 arrow presses sent as fast as xdotool can, in four
// batches, are all handled, in order: the window ends up showing exactly what
// the headless game shows after the same presses, captions earned on the way
// included.
#include <cstdint>
#include <sstream>
#include <thread>

#include "test_support.h"

namespace rw {
namespace {

// A fixed pseudo-random walk that stays on the map and well below the end
// line: x in 450 .. 10350 twips, y in 1200 .. 9000, drifting towards a
// target that changes every 500 presses. Returns the keys and the end.
std::vector<std::string> Walk(int count, int& x, int& y) {
  const int targets[4][2] = {{2000, 5000}, {9500, 6500}, {3000, 1800}, {8000, 3000}};
  std::uint32_t state = 12345;
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    state = state * 1664525u + 1013904223u;
    const int* target = targets[(i / 500) % 4];
    int roll = static_cast<int>(state >> 24) % 10;
    std::string key;
    if (roll < 3) {
      key = x < target[0] ? "Left" : "Right";  // Left adds to x
    } else if (roll < 6) {
      key = y > target[1] ? "Up" : "Down";
    } else {
      const char* any[] = {"Left", "Right", "Up", "Down"};
      key = any[(state >> 8) % 4];
    }
    int nx = x + (key == "Left" ? 50 : key == "Right" ? -50 : 0);
    int ny = y + (key == "Down" ? 50 : key == "Up" ? -50 : 0);
    if (nx < 450 || nx > 10350 || ny < 1200 || ny > 9000) {
      // Step back the other way instead.
      key = key == "Left" ? "Right" : key == "Right" ? "Left" : key == "Up" ? "Down" : "Up";
      nx = x + (key == "Left" ? 50 : key == "Right" ? -50 : 0);
      ny = y + (key == "Down" ? 50 : key == "Up" ? -50 : 0);
    }
    x = nx, y = ny;
    keys.push_back(key);
  }
  return keys;
}

// Where the truck picture is in `shot`, if anywhere wholly visible.
std::string FindTruck(const RgbImage& shot) {
  const RgbImage& truck = Truck();
  std::ostringstream found;
  for (int y = 0; y + truck.height() <= shot.height(); ++y) {
    for (int x = 0; x + truck.width() <= shot.width(); ++x) {
      bool same = true;
      for (int ty = 0; same && ty < truck.height(); ++ty) {
        for (int tx = 0; same && tx < truck.width(); ++tx) same = shot.At(x + tx, y + ty) == truck.At(tx, ty);
      }
      if (same) found << "(" << x << ", " << y << ") ";
    }
  }
  std::string text = found.str();
  return text.empty() ? "nowhere whole" : text;
}

TEST(KeyFlood, TwoThousandPressesAreAllHandledInOrder) {
  int x_twips = 6750, y_twips = 8750;
  const std::vector<std::string> keys = Walk(2000, x_twips, y_twips);
  ASSERT_NE(x_twips, 6750);
  const RgbImage expected = HeadlessGame(keys);

  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  Difference diff;

  for (std::size_t at = 0; at < keys.size(); at += 500) {
    x.Keys(std::vector<std::string>(keys.begin() + static_cast<std::ptrdiff_t>(at),
                                    keys.begin() + static_cast<std::ptrdiff_t>(at + 500)));
  }
  RgbImage shot = game->WaitForPicture(expected, 30s, &diff);
  SaveShot(shot, "after-2000");
  SaveShot(expected, "headless");
  EXPECT_TRUE(diff.Equal()) << "after 2,000 presses the truck should stand at twips (" << x_twips << ", " << y_twips
                            << "), pixel (" << x_twips / 15 << ", " << y_twips / 15
                            << "); the truck picture is found at " << FindTruck(shot) << "; " << diff.Describe();
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}


// A held key: the X server's auto-repeat sends key-down events until the
// release, and each is a press. How many came depends on the
// timing, so the count is read back from where the truck stands.
TEST(KeyFlood, HeldKeyRepeatsAreEachAPress) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);

  x.Xdotool({"keydown", "Up"});
  std::this_thread::sleep_for(1200ms);
  x.Xdotool({"keyup", "Up"});
  RgbImage shot;
  game->WaitUntilStill([](const RgbImage&) { return true; }, 5s, &shot);
  // The truck's lower 40 rows (a caption may cover its top) in the start column.
  const RgbImage lower = Truck().Crop({0, 24, 26, 40});
  int found = -1;
  for (int y = 0; y + 64 <= shot.height() && found < 0; ++y) {
    if (Compare(lower, shot.Crop({450, y + 24, 26, 40})).Equal()) found = y;
  }
  ASSERT_GE(found, 0) << "the truck is not in its column after holding Up";
  int presses = -1;
  for (int n = 0; n <= 165; ++n) {
    if ((8750 - 50 * n) / 15 == found) presses = n;
  }
  ASSERT_GE(presses, 0) << "the truck stands at y " << found << ", on no 50-twip step from the start";
  SaveShot(shot, "held-up");
  EXPECT_GE(presses, 2) << "holding Up for 1.2 s gave no repeated press";
  Difference against = Compare(HeadlessGame(Repeat("Up", presses)), shot);
  EXPECT_TRUE(against.Equal()) << "after " << presses << " Up presses from holding the key: " << against.Describe();
}

}  // namespace
}  // namespace rw

// A full play: straight up from the start over the pig and the mouse, into
// the error band and on to the end screen, then the end screen's deafness to
// arrows, a click, and Escape.
#include <thread>

#include "end_screen.h"
#include "test_support.h"

namespace rw {
namespace {

// The truck's pixel place for a position in twips.
int Px(int twips) { return twips >= 0 ? twips / 15 : -((-twips + 14) / 15); }

TEST(FullPlay, CaptionErrorsMirroredLeftEndScreenAndEscape) {
  XvfbSession x;
  auto game = StartGame(x);
  std::vector<std::string> sent;
  Difference diff;
  RgbImage shot = game->WaitForPicture(HeadlessGame(sent), 10s, &diff);
  ASSERT_TRUE(diff.Equal()) << "first scene: " << diff.Describe();

  // 24 Up presses: y 7550, inside the pig's zone: "BAHH!" on the pig.
  Append(sent, Repeat("Up", 24));
  x.Keys(Repeat("Up", 24));
  shot = game->WaitForPicture(HeadlessGame(sent), 10s, &diff);
  SaveShot(shot, "24-up-bahh");
  EXPECT_TRUE(diff.Equal()) << "after 24 Up, against headless: " << diff.Describe();
  // The caption really is there: its box (caption point 396,493) is not the bare scene.
  RgbImage bare = MapWithTruck(Map(), Truck(), 450, Px(7550));
  EXPECT_GT(CountDifferent(bare, shot, {396, 493, 70, 20}), 40) << "no \"BAHH!\" printed at (396, 493)";
  // Below the caption, which overlaps its top, the truck is at (450, 503).
  EXPECT_TRUE(Compare(Truck().Crop({0, 20, 26, 44}), shot.Crop({450, Px(7550) + 20, 26, 44})).Equal())
      << "the truck is not at (450, 503)";

  // 100 Up: y 3750, a third of the width exactly: "WOOF!" but no error list yet.
  Append(sent, Repeat("Up", 76));
  x.Keys(Repeat("Up", 76));
  shot = game->WaitForPicture(HeadlessGame(sent), 10s, &diff);
  SaveShot(shot, "100-up");
  EXPECT_TRUE(diff.Equal()) << "after 100 Up, against headless: " << diff.Describe();
  const Rect error_band{0, 650 - 220, 390, 220};  // bottom left, left of "BAHH!"
  EXPECT_TRUE(Compare(Map(), shot, error_band).Equal()) << "an error list after 100 Up";

  // 101 Up: y 3700, above the third: the ten error lines at the bottom left.
  sent.push_back("Up");
  x.Keys({"Up"});
  shot = game->WaitForPicture(HeadlessGame(sent), 10s, &diff);
  SaveShot(shot, "101-up-errors");
  EXPECT_TRUE(diff.Equal()) << "after 101 Up, against headless: " << diff.Describe();
  EXPECT_GT(CountColour(shot, error_band, 0x000000) - CountColour(Map(), error_band, 0x000000), 1000)
      << "no error list at the bottom left after 101 Up";
  const int y101 = Px(3700);
  EXPECT_TRUE(Compare(Truck(), shot.Crop({450, y101, 26, 64})).Equal()) << "the truck is not at (450, " << y101 << ")";

  // Left adds 50 twips to x: the truck moves right on the screen, to pixel 453.
  sent.push_back("Left");
  x.Keys({"Left"});
  shot = game->WaitForPicture(HeadlessGame(sent), 10s, &diff);
  SaveShot(shot, "left");
  EXPECT_TRUE(diff.Equal()) << "after Left, against headless: " << diff.Describe();
  EXPECT_TRUE(Compare(Truck(), shot.Crop({453, y101, 26, 64})).Equal()) << "Left did not move the truck to x 453";
  EXPECT_TRUE(Compare(Map(), shot, {450, y101, 3, 64}).Equal()) << "the truck's old left columns are not map again";

  // 166 Up in all: y 450, the end screen.
  Append(sent, Repeat("Up", 65));
  const RgbImage before = shot;
  x.Keys(Repeat("Up", 65));
  RgbImage end_screen;
  // The end screen is drawn in one handler and presented once: wait until
  // the picture has changed all over and holds still.
  bool settled = game->WaitUntilStill(
      [&](const RgbImage& now) { return CountDifferent(before, now, {0, 0, 750, 650}) > 50000; }, 10s, &end_screen);
  SaveShot(end_screen, "end-screen");
  ASSERT_TRUE(settled) << "no end screen after 166 Up";

  EndScreenMatch match = MatchEndScreen(end_screen, sent, Px(6800), Px(450));
  SaveShot(match.reconstruction, "end-screen-headless");
  SaveShot(match.mask_image, "end-screen-mask");
  for (const std::string& problem : match.problems) ADD_FAILURE() << problem;
  EXPECT_TRUE(match.difference.Equal())
      << "against the headless end screen with the tiles found: " << match.difference.Describe();
  // Loosely, the words and the error list: many more black pixels than
  // their tiles have, in the word band and at the bottom left.
  RgbImage tiles = ComposeTiles(Map(), match.cells);
  const Rect word_band{0, 40, 750, 300};
  EXPECT_GT(CountColour(end_screen, word_band, 0) - CountColour(tiles, word_band, 0), 5000)
      << "\"You\" and \"B'winner\" are missing";
  EXPECT_GT(CountColour(end_screen, error_band, 0) - CountColour(tiles, error_band, 0), 1000)
      << "the error list is missing from the end screen";
  EXPECT_TRUE(Compare(Truck(), end_screen.Crop({Px(6800), Px(450), 26, 64}), {0, 0, 26, 64}).count <
              26 * 64)
      << "no trace of the truck at (453, 30)";

  // After it: arrows change no pixel; a click still writes the title. The
  // click comes after the arrows, so once the title shows, they were handled.
  x.Keys({"Up", "Down", "Left", "Right", "Up", "Up", "Left", "a"});
  x.Click(game->window(), 300, 300);
  std::string title;
  EXPECT_TRUE(x.WaitForTitle(game->window(), "4305x4020", 5s, &title)) << "title after a click: " << title;
  std::this_thread::sleep_for(300ms);
  shot = game->Shot();
  Difference after = Compare(end_screen, shot);
  EXPECT_TRUE(after.Equal()) << "arrows or a click on the end screen changed pixels: " << after.Describe();

  x.Keys({"Escape"});
  auto status = game->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "Escape on the end screen did not end the game";
  EXPECT_TRUE(status->Success()) << status->Describe();
  EXPECT_EQ(game->Stderr(), "");
}


// Shift, Ctrl and Alt change nothing about an arrow; the
// modifier keys themselves, like any other key, move nothing and redraw.
TEST(FullPlay, ModifiersDoNotChangeArrowsAndOtherKeysMoveNothing) {
  XvfbSession x;
  RgbImage first;
  auto game = StartGameAtFirstScene(x, &first);
  ASSERT_TRUE(game);
  Difference diff;

  // xdotool's shift+Up presses Shift_L, then Up, and releases both.
  x.Keys({"space", "a", "Shift_L", "Control_L"});
  x.Click(game->window(), 1, 1);
  std::string title;
  ASSERT_TRUE(x.WaitForTitle(game->window(), "-180x-465", 5s, &title)) << title;
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(Compare(first, game->Shot()).Equal()) << "keys other than the arrows moved something";

  x.Keys({"shift+Up", "ctrl+Up", "alt+Up", "shift+ctrl+Left"});
  const std::vector<std::string> pressed{"space", "a",       "Shift_L",   "Control_L", "Shift_L", "Up",
                                         "Control_L", "Up", "Alt_L",   "Up",        "Shift_L", "Control_L",
                                         "Left"};
  RgbImage shot = game->WaitForPicture(HeadlessGame(pressed), 10s, &diff);
  SaveShot(shot, "modified-arrows");
  EXPECT_TRUE(diff.Equal()) << "three modified Up and one Left, against headless: " << diff.Describe();
  EXPECT_TRUE(Compare(HeadlessGame({"Up", "Up", "Up", "Left"}), shot).Equal())
      << "modified arrows did not act as plain ones";
}

}  // namespace
}  // namespace rw

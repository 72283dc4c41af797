// The mouse: a press of any button writes the pressed point less half the
// truck's size, in twips, into the title, and changes no pixel.
#include <thread>

#include "test_support.h"

namespace rw {
namespace {

TEST(Mouse, EveryButtonWritesThePositionAndChangesNoPixel) {
  XvfbSession x;
  RgbImage first;
  auto game = StartGameAtFirstScene(x, &first);
  ASSERT_TRUE(game);

  struct Press {
    int x, y;
    const char* title;
  };
  // Pixel p is twip 15 p; the truck is 390 x 960 twips, so the title shows
  // X - 195 and Y - 480.
  const Press presses[] = {{0, 0, "-195x-480"}, {13, 32, "0x0"}, {200, 266, "2805x3510"}, {749, 649, "11040x9255"}};
  for (int button : {1, 3, 2}) {
    for (const Press& press : presses) {
      x.Click(game->window(), press.x, press.y, button);
      std::string title;
      EXPECT_TRUE(x.WaitForTitle(game->window(), press.title, 5s, &title))
          << "button " << button << " at (" << press.x << ", " << press.y << "): title \"" << title
          << "\", expected \"" << press.title << "\"";
    }
  }
  // With Shift held the same; Shift itself is a key that only redraws.
  x.Xdotool({"keydown", "Shift_L"});
  x.Click(game->window(), 13, 32, 1);
  x.Xdotool({"keyup", "Shift_L"});
  std::string title;
  EXPECT_TRUE(x.WaitForTitle(game->window(), "0x0", 5s, &title)) << "Shift+click: title \"" << title << "\"";
  // Once more, so the last press is known to be handled before the picture is read.
  x.Click(game->window(), 200, 266, 1);
  EXPECT_TRUE(x.WaitForTitle(game->window(), "2805x3510", 5s, &title)) << title;

  // Moving the pointer and releasing a button write nothing.
  x.Xdotool({"mousemove", "--window", std::to_string(game->window()), "400", "300"});
  x.Xdotool({"mousedown", "1"});
  EXPECT_TRUE(x.WaitForTitle(game->window(), "5805x4020", 5s, &title)) << title;
  x.Xdotool({"mousemove", "--window", std::to_string(game->window()), "500", "100"});
  x.Xdotool({"mouseup", "1"});
  x.Xdotool({"mousemove", "--window", std::to_string(game->window()), "20", "600"});
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(x.WindowName(game->window()), "5805x4020") << "a move or a release wrote the title";

  RgbImage shot = game->Shot();
  SaveShot(shot, "after-presses");
  Difference changed = Compare(first, shot);
  EXPECT_TRUE(changed.Equal()) << "mouse presses changed pixels: " << changed.Describe();
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}


// The click that gives the window the focus writes the title too, as it
// would under a window manager's click-to-focus (every press counts).
TEST(Mouse, PressThatBringsTheFocusWritesTheTitle) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  x.FocusNothing();
  std::this_thread::sleep_for(100ms);
  x.Xdotool({"windowfocus", std::to_string(game->window()), "mousemove", "--window", std::to_string(game->window()),
             "13", "32", "click", "1"});
  std::string title;
  EXPECT_TRUE(x.WaitForTitle(game->window(), "0x0", 3s, &title))
      << "the click that brought the focus was lost; title \"" << title << "\"";
}

}  // namespace
}  // namespace rw

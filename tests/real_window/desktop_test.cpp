// The game among other windows, on a laptop-sized screen under a window
// manager: the window with its frame stands whole and centred on the
// screen, offers no resizing or maximising, comes back unchanged from being
// minimised, and keeps its 750 x 650 inner area through every attempt from
// outside to resize it, maximise it or make it fullscreen.
#include <thread>

#include "end_screen.h"
#include "test_support.h"

namespace rw {
namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;

XvfbOptions Laptop(const std::string& window_manager) { return {kScreenWidth, kScreenHeight, window_manager}; }

// The window's outer rectangle on the screen: the inner area and its frame.
Rect FrameOf(const XvfbSession& x, WindowId window) {
  WindowInfo info = x.Info(window);
  FrameExtents frame = x.Frame(window);
  return {info.x - frame.left, info.y - frame.top, info.width + frame.left + frame.right,
          info.height + frame.top + frame.bottom};
}

std::string Describe(const Rect& r) {
  return std::to_string(r.width) + "x" + std::to_string(r.height) + " at (" + std::to_string(r.x) + ", " +
         std::to_string(r.y) + ")";
}

bool IsCentred(const Rect& frame) {
  return frame.x == (kScreenWidth - frame.width) / 2 && frame.y == (kScreenHeight - frame.height) / 2;
}

// Waits until the window manager has framed the window and the game has
// centred the frame; returns the frame as it stands then.
Rect WaitUntilCentred(const XvfbSession& x, WindowId window) {
  Rect frame;
  PollUntil(
      [&] {
        frame = FrameOf(x, window);
        return x.Frame(window).top > 0 && IsCentred(frame);
      },
      5s);
  return frame;
}

// Runs `command`, with {} standing for the window's id.
CommandResult RunOnWindow(const XvfbSession& x, std::vector<std::string> command, WindowId window) {
  for (std::string& part : command) {
    if (part == "{}") part = std::to_string(window);
  }
  return x.Run(command);
}

// Each attempt is a command, with {} for the window's id. Without a window
// manager only another client's resize applies.
struct Attempt {
  const char* what;
  std::vector<std::string> command;
  bool needs_window_manager;
};

const std::vector<Attempt>& Attempts() {
  static const std::vector<Attempt> attempts{
      {"fullscreen", {"wmctrl", "-i", "-r", "{}", "-b", "add,fullscreen"}, true},
      {"maximise", {"wmctrl", "-i", "-r", "{}", "-b", "add,maximized_vert,maximized_horz"}, true},
      {"resize by another client", {"xdotool", "windowsize", "{}", "1000", "740"}, false},
  };
  return attempts;
}

TEST(Desktop, WholeOnTheScreenAndCentred) {
  XvfbSession x(Laptop("openbox"));
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  Rect frame = WaitUntilCentred(x, game->window());
  SaveShot(x.Capture(x.RootWindow()), "screen");
  EXPECT_GT(x.Frame(game->window()).top, 0) << "openbox put no title bar on the window";
  EXPECT_TRUE(IsCentred(frame)) << "the frame is " << Describe(frame) << " on a " << kScreenWidth << "x"
                                << kScreenHeight << " screen";
  EXPECT_TRUE(frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= kScreenWidth &&
              frame.y + frame.height <= kScreenHeight)
      << "the frame " << Describe(frame) << " is not whole on the screen";
}

// A panel along the bottom edge, 80 pixels high, leaves a work area of
// 1024 x 688: the centred frame would reach below it, so it stands on the
// panel's top edge instead, still centred across.
TEST(Desktop, KeptInsideTheWorkArea) {
  XvfbSession x(Laptop("openbox"));
  auto panel = StartProbe(x);
  const std::string strut = "0, 0, 0, 80, 0, 0, 0, 0, 0, 0, 0, " + std::to_string(kScreenWidth - 1);
  CommandResult set = x.Run({"xprop", "-id", WindowIdText(panel->window()), "-f", "_NET_WM_STRUT_PARTIAL", "32c",
                             "-set", "_NET_WM_STRUT_PARTIAL", strut});
  ASSERT_TRUE(set.status.Success()) << set.Describe();
  std::string work_area;
  PollUntil(
      [&] {
        work_area = x.Run({"xprop", "-root", "_NET_WORKAREA"}).out;
        return work_area.find("= 0, 0, 1024, 688") != std::string::npos;
      },
      5s);
  ASSERT_NE(work_area.find("= 0, 0, 1024, 688"), std::string::npos) << work_area;

  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  Rect frame;
  PollUntil(
      [&] {
        frame = FrameOf(x, game->window());
        return frame.y + frame.height == 688;
      },
      5s);
  EXPECT_EQ(frame.y + frame.height, 688) << "the frame is " << Describe(frame);
  EXPECT_EQ(frame.x, (kScreenWidth - frame.width) / 2) << "the frame is " << Describe(frame);
}

// Once the user has moved the window, it is no longer centred: when icewm
// makes it fullscreen at the screen's size, or moves it as another client
// resizes it, the game's restore puts it back where the user had put it.
TEST(Desktop, MovedByTheUserComesBackThereAfterOutsideChanges) {
  XvfbSession x(Laptop("icewm"));
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  WaitUntilCentred(x, game->window());
  x.Xdotool({"windowmove", "--sync", std::to_string(game->window()), "40", "30"});
  std::this_thread::sleep_for(300ms);
  const Rect moved = FrameOf(x, game->window());
  ASSERT_FALSE(IsCentred(moved)) << "the move did not take: " << Describe(moved);

  for (const Attempt& attempt : Attempts()) {
    CommandResult result = RunOnWindow(x, attempt.command, game->window());
    ASSERT_TRUE(result.status.Success()) << attempt.what << ": " << result.Describe();
    std::this_thread::sleep_for(400ms);
    Rect frame;
    bool back = PollUntil(
        [&] {
          frame = FrameOf(x, game->window());
          return frame.x == moved.x && frame.y == moved.y && frame.width == moved.width;
        },
        5s);
    EXPECT_TRUE(back) << "after " << attempt.what << " the frame is " << Describe(frame) << ", not back at "
                      << Describe(moved);
  }
}

TEST(Desktop, MinimiseAndRestoreRepaintTheSamePicture) {
  XvfbSession x(Laptop("openbox"));
  RgbImage scene;
  auto game = StartGameAndPress(x, Repeat("Up", 24), &scene);  // "BAHH!" on the pig
  ASSERT_FALSE(testing::Test::HasFailure());

  x.Xdotool({"windowminimize", "--sync", std::to_string(game->window())});
  EXPECT_EQ(x.Info(game->window()).map_state, "IsUnMapped");
  x.Focus(game->window());  // activating a minimised window restores it
  Difference diff;
  RgbImage shot = game->WaitForPicture(scene, 5s, &diff);
  SaveShot(shot, "restored");
  EXPECT_TRUE(diff.Equal()) << "after minimise and restore: " << diff.Describe();
}

class SizeAttempts : public testing::TestWithParam<std::string> {};

TEST_P(SizeAttempts, AreOfferedNoneAndLeaveTheInnerAreaAndTheEndScreen) {
  XvfbSession x(Laptop(GetParam()));
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  const bool managed = !GetParam().empty();
  const Rect placed = managed ? WaitUntilCentred(x, game->window()) : FrameOf(x, game->window());
  if (managed) {
    // What the window manager offers for it, from the hints the game gave.
    CommandResult actions = x.Run({"xprop", "-id", WindowIdText(game->window()), "_NET_WM_ALLOWED_ACTIONS"});
    for (const char* offered : {"_NET_WM_ACTION_MOVE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}) {
      EXPECT_NE(actions.out.find(offered), std::string::npos) << offered << " missing: " << actions.out;
    }
    for (const char* withheld :
         {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"}) {
      EXPECT_EQ(actions.out.find(withheld), std::string::npos) << withheld << " offered: " << actions.out;
    }
  }

  for (const Attempt& attempt : Attempts()) {
    if (attempt.needs_window_manager && !managed) continue;
    CommandResult result = RunOnWindow(x, attempt.command, game->window());
    ASSERT_TRUE(result.status.Success()) << attempt.what << ": " << result.Describe();
    // The window manager acts, then the game undoes it; give both time
    // before reading back what stands.
    std::this_thread::sleep_for(400ms);
    WindowInfo info;
    Rect frame;
    std::string state;
    PollUntil(
        [&] {
          info = x.Info(game->window());
          frame = FrameOf(x, game->window());
          state = x.NetWmState(game->window());
          return info.width == 750 && info.height == 650 && state.find("FULLSCREEN") == std::string::npos &&
                 state.find("MAXIMIZED") == std::string::npos && frame.x == placed.x && frame.y == placed.y;
        },
        5s);
    EXPECT_EQ(info.width, 750) << "after " << attempt.what;
    EXPECT_EQ(info.height, 650) << "after " << attempt.what;
    EXPECT_EQ(state.find("FULLSCREEN"), std::string::npos) << "after " << attempt.what << ": " << state;
    EXPECT_EQ(state.find("MAXIMIZED"), std::string::npos) << "after " << attempt.what << ": " << state;
    EXPECT_TRUE(frame.x == placed.x && frame.y == placed.y)
        << "after " << attempt.what << " the frame is " << Describe(frame) << ", not back at " << Describe(placed);
  }

  // The game never saw another size: straight up to the end screen, with its
  // grid of 750 x 650 pixels.
  x.Focus(game->window());
  const std::vector<std::string> keys = Repeat("Up", 166);
  const RgbImage before = game->Shot();
  x.Keys(keys);
  RgbImage end_screen;
  bool settled = game->WaitUntilStill(
      [&](const RgbImage& now) { return CountDifferent(before, now, {0, 0, 750, 650}) > 50000; }, 10s, &end_screen);
  SaveShot(end_screen, "end-screen");
  ASSERT_TRUE(settled) << "no end screen after 166 Up; the game " << (game->process().Running() ? "runs" : "ended")
                       << ": " << game->Stderr();
  EndScreenMatch match = MatchEndScreen(end_screen, keys, 450, 30);
  for (const std::string& problem : match.problems) ADD_FAILURE() << problem;
  EXPECT_TRUE(match.difference.Equal()) << "against the headless end screen: " << match.difference.Describe();
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, SizeAttempts, testing::Values("", "openbox", "icewm"), WindowManagerName);

}  // namespace
}  // namespace rw

// Idle: no timers and no idle work, so the waiting game uses no CPU, after
// start-up and after a press; and the screensaver comes on over it.
#include <unistd.h>

#include <thread>

#include "test_support.h"

namespace rw {
namespace {

long IdleTicks(pid_t pid) {
  std::this_thread::sleep_for(500ms);  // let the last present finish
  long before = CpuTicks(pid);
  std::this_thread::sleep_for(3s);
  return CpuTicks(pid) - before;
}

TEST(Idle, NoCpuWhileWaiting) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  Difference diff;
  long ticks = IdleTicks(game->process().pid());
  EXPECT_LT(ticks, 2) << "CPU ticks (1/" << sysconf(_SC_CLK_TCK) << " s) used in 3 idle seconds after start-up";

  x.Keys({"Up"});
  game->WaitForPicture(HeadlessGame({"Up"}), 10s, &diff);
  ASSERT_TRUE(diff.Equal()) << diff.Describe();
  ticks = IdleTicks(game->process().pid());
  EXPECT_LT(ticks, 2) << "CPU ticks used in 3 idle seconds after a press";
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}

// Xvfb's screensaver after 3 idle seconds, bare and on a desktop; XTEST
// input (xdotool) would reset that timer, so none is sent once the game
// shows.
class Screensaver : public testing::TestWithParam<std::string> {};

TEST_P(Screensaver, ComesOnOverTheIdleGame) {
  XvfbSession x({.width = 1024, .height = 768, .window_manager = GetParam()});
  CommandResult set = x.Run({"xset", "s", "3", "0"});
  ASSERT_TRUE(set.status.Success()) << set.Describe();
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  // Counted from here: it may have come on already while the game started.
  CommandResult reset = x.Run({"xset", "s", "reset"});
  ASSERT_TRUE(reset.status.Success()) << reset.Describe();
  CommandResult query;
  PollUntil(
      [&] {
        query = x.Run({"xssstate", "-s"});
        return !query.status.Success() || query.out == "on\n";
      },
      10s, 200ms);
  ASSERT_TRUE(query.status.Success()) << query.Describe();
  const std::string& state = query.out;
  EXPECT_EQ(state, "on\n") << "xssstate -s, 10 s after the idle timer was reset";
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, Screensaver, testing::Values("", "openbox"), WindowManagerName);

}  // namespace
}  // namespace rw

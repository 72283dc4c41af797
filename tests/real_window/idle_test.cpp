// Idle: no timers and no idle work, so the waiting game uses no CPU, after
// start-up and after a press.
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

}  // namespace
}  // namespace rw

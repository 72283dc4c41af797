// Signals: SIGTERM, SIGINT and SIGHUP end the program at once, in play and
// with the run-time error's box up, by the signal itself (so that a shell
// reports 128 + its number), leaving no process and no window behind; a
// signal ignored at start stays ignored.
#include <signal.h>

#include <cstring>
#include <thread>

#include "process_checks.h"
#include "test_support.h"

namespace rw {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

std::string Name(int signal) { return std::string("SIG") + sigabbrev_np(signal); }

void ExpectEndedBy(int signal, const std::optional<ExitStatus>& status) {
  ASSERT_TRUE(status.has_value()) << "still running 1 s after " << Name(signal);
  EXPECT_TRUE(status->signaled && status->signal == signal)
      << "after " << Name(signal) << ": " << status->Describe();
  EXPECT_FALSE(status->core_dumped);
}

// Polls until no window is left on the server.
void ExpectNoWindowLeft(const XvfbSession& x, int signal) {
  int windows = 0;
  PollUntil([&] { return (windows = TopLevelWindows(x)) == 0; }, 2s, 20ms);
  EXPECT_EQ(windows, 0) << "windows still on the screen after " << Name(signal);
}

TEST(Signals, EndTheGameInPlay) {
  XvfbSession x;
  for (int signal : kSignals) {
    auto game = StartGameAtFirstScene(x);
    ASSERT_TRUE(game);
    game->process().Signal(signal);
    ExpectEndedBy(signal, game->WaitForExit(1s));
    ExpectNoWindowLeft(x, signal);
    EXPECT_EQ(game->Stderr(), "") << Name(signal);
  }
}

TEST(Signals, EndTheProgramAndItsBoxWhileTheBoxIsUp) {
  XvfbSession x;
  for (int signal : kSignals) {
    auto probe = std::make_unique<WindowedProgram>(x, kProbeBinary, "^Probe$", x.Env());
    x.Focus(probe->window());
    RaiseProbeErrorBox(x);
    // The box is shown by a child process, which holds a copy of the X
    // connection and so would keep both windows on the screen.
    std::vector<pid_t> box_processes = ChildrenOf(probe->process().pid());
    EXPECT_FALSE(box_processes.empty()) << "the box has no process of its own to check";
    probe->process().Signal(signal);
    ExpectEndedBy(signal, probe->WaitForExit(1s));
    ExpectNoWindowLeft(x, signal);
    for (pid_t pid : box_processes) EXPECT_FALSE(Alive(pid)) << "process " << pid << " lives on after " << Name(signal);
  }
}

// As under nohup.
TEST(Signals, IgnoredAtStartStaysIgnored) {
  XvfbSession x;
  std::string script = WriteScript(x.dir(), "nohup.sh", "trap '' HUP\nexec '" + kGameBinary + "'");
  WindowedProgram game(x, script, kGameTitleRegex, x.Env());
  ASSERT_TRUE(x.WaitForSize(game.window(), 750, 650, 10s));
  game.process().Signal(SIGHUP);
  EXPECT_FALSE(game.WaitForExit(1s).has_value()) << "an ignored SIGHUP ended the game";
  game.process().Signal(SIGTERM);
  ExpectEndedBy(SIGTERM, game.WaitForExit(1s));
}

}  // namespace
}  // namespace rw

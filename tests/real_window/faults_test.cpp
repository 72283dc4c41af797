// Failures and stops: a dead X server, no display and a display nobody serves
// each end the game with one line on stderr and a non-zero status, never by a
// signal; so does a run-time error with the standard streams closed; the
// close button and Escape end it with status 0.
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "process_checks.h"
#include "test_support.h"

namespace rw {
namespace {

void ExpectFailureWithOneLine(const ExitStatus& status, const std::string& err) {
  EXPECT_FALSE(status.timed_out) << "the game did not end: " << status.Describe();
  EXPECT_TRUE(status.exited) << "not a normal exit: " << status.Describe();
  EXPECT_NE(status.code, 0) << status.Describe();
  EXPECT_FALSE(status.core_dumped);
  EXPECT_TRUE(IsOneLine(err)) << "stderr is not one line: \"" << err << "\"";
}

// Whether some X server may serve display `number` here: a lock file, a
// socket file or a listening abstract socket of that name.
bool DisplayInUse(int number) {
  std::string n = std::to_string(number);
  if (std::filesystem::exists("/tmp/.X" + n + "-lock") || std::filesystem::exists("/tmp/.X11-unix/X" + n)) {
    return true;
  }
  return ReadFile("/proc/net/unix").find("@/tmp/.X11-unix/X" + n + "\n") != std::string::npos;
}

TEST(Faults, XServerKilledUnderTheGame) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);

  auto killed = Clock::now();
  x.KillServer(SIGKILL);
  auto status = game->WaitForExit(2s);
  auto took = std::chrono::duration_cast<Millis>(Clock::now() - killed);
  ASSERT_TRUE(status.has_value()) << "the game still runs 2 s after its X server died";
  EXPECT_LE(took.count(), 2000);
  ExpectFailureWithOneLine(*status, game->Stderr());
}

TEST(Faults, NoDisplaySet) {
  Environment env = WithoutVariable(WithoutVariable(CurrentEnvironment(), "DISPLAY"), "WAYLAND_DISPLAY");
  CommandResult result = RunCommand({kGameBinary}, env, 8s);
  ExpectFailureWithOneLine(result.status, result.err);
}

TEST(Faults, DisplayNobodyServes) {
  int number = 4321;
  while (DisplayInUse(number)) ++number;
  Environment env = WithVariable(WithoutVariable(CurrentEnvironment(), "WAYLAND_DISPLAY"), "DISPLAY",
                                 std::string(":").append(std::to_string(number)));
  CommandResult result = RunCommand({kGameBinary}, env, 8s);
  ExpectFailureWithOneLine(result.status, result.err);
}

// A descriptor closed at start would go to the next file or connection
// opened, the X connection say, and the error's line on stderr into the X
// protocol; so each closed one is found on /dev/null.
TEST(Faults, RunTimeErrorWithStandardStreamsClosed) {
  XvfbSession x;
  struct Case {
    const char* redirections;
    std::vector<int> closed;
  };
  for (const Case& c : {Case{"2>&-", {2}}, Case{"<&- >&- 2>&-", {0, 1, 2}}}) {
    std::string script =
        WriteScript(x.dir(), "closed.sh", std::string("exec '") + kProbeBinary + "' " + c.redirections);
    WindowedProgram probe(x, script, "^Probe$", x.Env());
    for (int fd : c.closed) {
      std::error_code error;
      auto target = std::filesystem::read_symlink(
          "/proc/" + std::to_string(probe.process().pid()) + "/fd/" + std::to_string(fd), error);
      EXPECT_EQ(target.string(), "/dev/null") << c.redirections << ": descriptor " << fd;
    }
    x.Focus(probe.window());
    WindowId box = RaiseProbeErrorBox(x);
    x.Focus(box);
    x.Keys({"Return"});
    auto status = probe.WaitForExit(5s);
    ASSERT_TRUE(status.has_value()) << c.redirections << ": the probe hangs after its error box";
    EXPECT_TRUE(status->exited && status->code != 0) << c.redirections << ": " << status->Describe();
  }
}

TEST(Faults, CloseButtonEndsWithStatusZero) {
  XvfbSession x;
  auto game = StartGame(x);
  Difference diff;
  game->WaitForPicture(HeadlessGame({}), 10s, &diff);
  CommandResult sent = x.Run({kSendWmDelete, WindowIdText(game->window())}, 5s);
  ASSERT_TRUE(sent.status.Success()) << "send_wm_delete: " << sent.Describe();
  auto status = game->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the game did not end on WM_DELETE_WINDOW";
  EXPECT_TRUE(status->Success()) << status->Describe();
  EXPECT_EQ(game->Stderr(), "");
}

TEST(Faults, EscapeEndsWithStatusZero) {
  XvfbSession x;
  auto game = StartGame(x);
  Difference diff;
  game->WaitForPicture(HeadlessGame({}), 10s, &diff);
  x.Keys({"Escape"});
  auto status = game->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the game did not end on Escape";
  EXPECT_TRUE(status->Success()) << status->Describe();
  EXPECT_EQ(game->Stderr(), "");
}

}  // namespace
}  // namespace rw

/*
 * Starts a program, finds its window by title and reads it back as screenshots, all by polling
 * against deadlines. The constructor returns only with a viewable window, so the later calls can
 * rely on window_. WaitForPicture and WaitUntilStill both go through WaitUntil, which takes a
 * fresh screenshot on each poll. Two free helpers judge a line of output and read a process's CPU
 * time.
 */
#include "windowed_program.h"

#include <sstream>
#include <stdexcept>
#include <thread>

namespace rw {

namespace {

// Numbers the output files, so that a second program on the same session gets program2.out rather
// than overwriting program1.out.
int counter = 0;

}  // namespace

WindowedProgram::WindowedProgram(const XvfbSession& x, const std::string& binary, const std::string& title_regex,
                                 const Environment& env, Millis timeout)
    : x_(x) {
  std::string tag = std::to_string(++counter);
  stdout_path_ = x.dir().File("program" + tag + ".out");
  stderr_path_ = x.dir().File("program" + tag + ".err");
  process_ = std::make_unique<Process>(
      StartOptions{.argv = {binary}, .env = env, .stdout_path = stdout_path_, .stderr_path = stderr_path_, .inherit_fds = {}});
  auto deadline = Clock::now() + timeout;
  for (;;) {
    // Checked before the search, so an early exit is reported with its stderr at once, not after
    // the timeout.
    if (!process_->Running()) {
      throw std::runtime_error(binary + " ended before its window appeared: " + process_->status()->Describe() +
                               "; stderr: " + Stderr() + "; Xvfb: " + ReadFile(x.dir().File("xvfb.log")));
    }
    std::vector<WindowId> windows = x.FindWindows(title_regex);
    if (!windows.empty()) {
      window_ = windows.front();
      // A window can be found by name before it is mapped; until it is viewable the loop goes on.
      if (x.Info(window_).map_state == "IsViewable") return;
    }
    if (Clock::now() >= deadline) {
      throw std::runtime_error("no viewable window named /" + title_regex + "/ from " + binary + " within " +
                               std::to_string(timeout.count()) + " ms; stderr: " + Stderr());
    }
    std::this_thread::sleep_for(20ms);
  }
}

RgbImage WindowedProgram::WaitForPicture(const RgbImage& expected, Millis timeout, Difference* diff) const {
  RgbImage last;
  WaitUntil([&](const RgbImage& shot) { return shot == expected; }, timeout, &last);
  if (diff) *diff = Compare(expected, last);
  return last;
}

bool WindowedProgram::WaitUntil(const std::function<bool(const RgbImage&)>& done, Millis timeout,
                                RgbImage* last) const {
  return PollUntil([&] {
    RgbImage shot = Shot();
    bool met = done(shot);
    // Moved only after `done` has seen it, since the move empties `shot`.
    if (last) *last = std::move(shot);
    return met;
  }, timeout);
}

bool WindowedProgram::WaitUntilStill(const std::function<bool(const RgbImage&)>& done, Millis timeout,
                                     RgbImage* last) const {
  // Starts empty, so the first real screenshot never counts as still; at least two are needed.
  RgbImage previous;
  return WaitUntil(
      [&](const RgbImage& now) {
        bool still = now == previous && done(now);
        previous = now;
        return still;
      },
      timeout, last);
}

bool IsOneLine(const std::string& text) {
  if (text.size() < 2 || text.back() != '\n') return false;
  // The first newline must be the last character: "a\nb\n" has its first at 1, not 3, and fails.
  if (text.find('\n') != text.size() - 1) return false;
  return text.find_first_not_of(" \t\r\n") != std::string::npos;
}

long CpuTicks(pid_t pid) {
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  // The command name may itself contain spaces and parentheses, so the last ')' ends it.
  std::size_t close = stat.rfind(')');
  if (close == std::string::npos) throw std::runtime_error("cannot read /proc/" + std::to_string(pid) + "/stat");
  // After the command name: state (field 3) ... utime (14), stime (15).
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number == 14) utime = std::stol(field);
    if (number == 15) stime = std::stol(field);
  }
  return utime + stime;
}

}  // namespace rw

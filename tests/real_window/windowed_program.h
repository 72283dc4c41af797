// A program under test in a real window on an XvfbSession: started as its
// own process with its stdout and stderr in files, found by its window's
// title, and read back by screenshots. Waits poll with deadlines; the
// process is killed when the object goes away, if it has not ended.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "process.h"
#include "rgb_image.h"
#include "xvfb_session.h"

namespace rw {

class WindowedProgram {
 public:
  // Starts `binary` with `env` and waits (up to `timeout`) for a viewable
  // window whose name matches `title_regex`; throws with the program's
  // stderr when it ends first or no window comes.
  WindowedProgram(const XvfbSession& x, const std::string& binary, const std::string& title_regex,
                  const Environment& env, Millis timeout = 20s);

  WindowId window() const { return window_; }
  Process& process() { return *process_; }
  std::string Stderr() const { return ReadFile(stderr_path_); }
  std::string Stdout() const { return ReadFile(stdout_path_); }
  std::optional<ExitStatus> WaitForExit(Millis timeout) { return process_->WaitFor(timeout); }

  RgbImage Shot() const { return x_.Capture(window_); }
  // Polls screenshots until one equals `expected`, or the deadline; returns
  // the last one, with how it differs from `expected` in `diff`.
  RgbImage WaitForPicture(const RgbImage& expected, Millis timeout, Difference* diff) const;
  // Polls screenshots until `done` holds for one (true) or the deadline
  // (false); `last` gets the last one.
  bool WaitUntil(const std::function<bool(const RgbImage&)>& done, Millis timeout, RgbImage* last) const;
  // The same, for a picture that also equals the shot before it: one the
  // program has finished drawing.
  bool WaitUntilStill(const std::function<bool(const RgbImage&)>& done, Millis timeout, RgbImage* last) const;

 private:
  const XvfbSession& x_;
  std::string stdout_path_;
  std::string stderr_path_;
  std::unique_ptr<Process> process_;
  WindowId window_ = 0;
};

// Whether `text` is exactly one non-blank line ending in a newline.
bool IsOneLine(const std::string& text);

// utime + stime of a running process, in clock ticks (/proc/PID/stat).
long CpuTicks(pid_t pid);

}  // namespace rw

// One private X server per test: Xvfb on a display it picks itself
// (-displayfd), so tests running in parallel never share or fight over one,
// and the X tools the tests drive it with (xdotool, xwininfo, xprop,
// import), each run as its own bounded child process on that display.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "process.h"
#include "rgb_image.h"

namespace rw {

using WindowId = unsigned long;

std::string WindowIdText(WindowId id);  // "0x400002"

struct WindowInfo {
  int x = 0, y = 0;           // absolute upper-left corner
  int width = 0, height = 0;  // inner size, pixels
  std::string map_state;      // IsViewable, IsUnMapped, IsUnviewable
};

struct XvfbOptions {
  int width = 1280, height = 1024;  // the screen, pixels
  // A window manager to run on the server once it serves ("openbox",
  // "icewm"); empty for a bare server, where nothing frames or places
  // windows.
  std::string window_manager;
};

// The frame a window manager put around a window (_NET_FRAME_EXTENTS), in
// pixels; all zero on a bare server.
struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

class XvfbSession {
 public:
  // Starts Xvfb -displayfd N -screen 0 WxHx24 -nolisten tcp -noreset and
  // waits (bounded) until it serves, then the window manager, if any, and
  // waits until it has taken over the screen; throws with their stderr when
  // either does not.
  explicit XvfbSession(const XvfbOptions& options = {});
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  const std::string& display() const { return display_; }  // ":N"
  const XvfbOptions& options() const { return options_; }
  // The test's own environment with DISPLAY set to this server.
  Environment Env() const;
  const TempDir& dir() const { return dir_; }
  Process& server() { return *server_; }
  // Ends the server with `signal` now (fault tests); waits until it is gone.
  ExitStatus KillServer(int signal);

  // Runs a command against this display; never longer than `timeout`.
  CommandResult Run(const std::vector<std::string>& argv, Millis timeout = 10s) const;
  // Runs xdotool with `args`; throws when it fails.
  std::string Xdotool(const std::vector<std::string>& args, Millis timeout = 10s) const;

  // Windows whose name matches the (extended, case-insensitive) regex.
  std::vector<WindowId> FindWindows(const std::string& name_regex) const;
  // Polls until such a window exists; throws at the deadline.
  WindowId WaitForWindow(const std::string& name_regex, Millis timeout) const;
  std::string WindowName(WindowId window) const;
  // Polls the title until it equals `expected`; false at the deadline, with
  // the last title read in `last`.
  bool WaitForTitle(WindowId window, const std::string& expected, Millis timeout, std::string* last = nullptr) const;
  WindowInfo Info(WindowId window) const;
  // Polls until the window is viewable at the given inner size.
  bool WaitForSize(WindowId window, int width, int height, Millis timeout, WindowInfo* last = nullptr) const;
  WindowId RootWindow() const;
  // The window's frame, once the window manager has published it.
  FrameExtents Frame(WindowId window) const;
  // The window's _NET_WM_STATE atoms, blank-separated ("" when none).
  std::string NetWmState(WindowId window) const;
  // Gives the window the keyboard focus (through the window manager, where
  // one runs), so that xdotool's XTEST key presses reach it.
  void Focus(WindowId window) const;
  // Gives the focus to the root window, so that no program has it.
  void FocusNothing() const;
  // Presses and releases each keysym in order, as fast as xdotool can.
  void Keys(const std::vector<std::string>& keysyms) const;
  // Moves the pointer to pixel (x, y) of the window's inner area and presses
  // and releases `button` (1 left, 2 middle, 3 right) there.
  void Click(WindowId window, int x, int y, int button = 1) const;
  // The window's inner area now: import -window ID -depth 8 rgb:-.
  RgbImage Capture(WindowId window) const;

 private:
  void StartWindowManager();

  XvfbOptions options_;
  TempDir dir_;
  std::unique_ptr<Process> server_;
  std::unique_ptr<Process> window_manager_;
  std::string display_;
  int number_ = -1;
};

}  // namespace rw

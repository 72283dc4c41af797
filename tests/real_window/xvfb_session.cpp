#include "xvfb_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace rw {

namespace {

constexpr Millis kPoll = 20ms;

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

int FieldAfter(const std::string& text, const std::string& label) {
  std::size_t at = text.find(label);
  if (at == std::string::npos) throw std::runtime_error("xwininfo gave no \"" + label + "\": " + text);
  return std::stoi(text.substr(at + label.size()));
}

}  // namespace

std::string WindowIdText(WindowId id) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%lx", id);
  return text;
}

XvfbSession::XvfbSession(const XvfbOptions& options) : options_(options) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  int read_end = fds[0], write_end = fds[1];
  std::string log = dir_.File("xvfb.log");
  try {
    server_ = std::make_unique<Process>(StartOptions{
        // -noreset: by default an X server resets whenever its last client
        // leaves, and a program connecting during that reset is refused;
        // between the tools' short connections that happens at random.
        .argv = {"Xvfb", "-displayfd", std::to_string(write_end), "-screen", "0",
                 std::to_string(options.width) + "x" + std::to_string(options.height) + "x24", "-nolisten", "tcp",
                 "-noreset"},
        .env = CurrentEnvironment(),
        .stdout_path = log,
        .stderr_path = log,
        .inherit_fds = {write_end}});
  } catch (...) {
    close(read_end);
    close(write_end);
    throw;
  }
  close(write_end);
  // Xvfb writes the display number, then a newline, once it accepts clients.
  std::string number;
  auto deadline = Clock::now() + 15s;
  while (number.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{read_end, POLLIN, 0};
    int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[64];
    ssize_t n = read(read_end, buffer, sizeof buffer);
    if (n <= 0) break;
    number.append(buffer, static_cast<std::size_t>(n));
  }
  close(read_end);
  if (number.find('\n') == std::string::npos) {
    server_->Stop();
    throw std::runtime_error("Xvfb did not report a display within 15 s: " + ReadFile(log));
  }
  number_ = std::stoi(number);
  display_ = std::string(":").append(std::to_string(number_));
  if (!options.window_manager.empty()) StartWindowManager();
}

void XvfbSession::StartWindowManager() {
  std::string log = dir_.File("window-manager.log");
  std::vector<std::string> argv{options_.window_manager};
  if (options_.window_manager == "openbox") argv.push_back("--sm-disable");
  // Its own home, so no settings of the machine's user play a part.
  Environment env = WithVariable(Env(), "HOME", dir_.path());
  window_manager_ = std::make_unique<Process>(
      StartOptions{.argv = argv, .env = env, .stdout_path = log, .stderr_path = log, .inherit_fds = {}});
  // A window manager announces itself with a check window on the root; it
  // sets that up once it manages the screen.
  bool ready = false;
  PollUntil(
      [&] {
        CommandResult check = Run({"xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"}, 5s);
        ready = check.out.find("window id") != std::string::npos;
        return ready || !window_manager_->Running();
      },
      15s, kPoll);
  if (!ready) {
    throw std::runtime_error(options_.window_manager + " did not take over " + display_ + ": " + ReadFile(log));
  }
}

XvfbSession::~XvfbSession() {
  if (window_manager_ && window_manager_->Running()) window_manager_->Stop();
  if (server_ && server_->Running()) server_->Stop();
}

ExitStatus XvfbSession::KillServer(int signal) {
  server_->Signal(signal);
  auto status = server_->WaitFor(5s);
  if (!status) return server_->Stop();
  // A server killed outright leaves its lock file and socket behind; they
  // are ours, so tidy them (another Xvfb would take them for stale anyway).
  std::string lock = "/tmp/.X" + std::to_string(number_) + "-lock";
  std::string pid_text = Trim(ReadFile(lock));
  if (!pid_text.empty() && std::stol(pid_text) == server_->pid()) {
    unlink(lock.c_str());
    unlink(("/tmp/.X11-unix/X" + std::to_string(number_)).c_str());
  }
  return *status;
}

Environment XvfbSession::Env() const { return WithVariable(CurrentEnvironment(), "DISPLAY", display_); }

CommandResult XvfbSession::Run(const std::vector<std::string>& argv, Millis timeout) const {
  return RunCommand(argv, Env(), timeout);
}

std::string XvfbSession::Xdotool(const std::vector<std::string>& args, Millis timeout) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandResult result = Run(argv, timeout);
  if (!result.status.Success()) {
    std::string command;
    for (const std::string& arg : args) command += " " + arg;
    throw std::runtime_error("xdotool" + command.substr(0, 200) + " failed: " + result.Describe());
  }
  return result.out;
}

std::vector<WindowId> XvfbSession::FindWindows(const std::string& name_regex) const {
  CommandResult result = Run({"xdotool", "search", "--name", name_regex}, 5s);
  std::vector<WindowId> windows;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) windows.push_back(std::stoul(line));
  }
  if (!windows.empty()) return windows;
  // xdotool search reads WM_NAME through XGetWMName, which cannot decode a
  // name typed "UTF-8" rather than UTF8_STRING, as SDL's message box sets
  // it; so the top-level windows are also listed with xwininfo and matched
  // here the way xdotool matches (extended, case-insensitive).
  CommandResult tree = Run({"xwininfo", "-root", "-children"}, 5s);
  std::regex pattern(name_regex, std::regex::extended | std::regex::icase);
  std::istringstream children(tree.out);
  for (std::string line; std::getline(children, line);) {
    std::size_t id = line.find("0x"), open = line.find(" \""), close = line.rfind("\":");
    if (id == std::string::npos || open == std::string::npos || close == std::string::npos || close <= open) continue;
    std::string name = line.substr(open + 2, close - open - 2);
    if (std::regex_search(name, pattern)) windows.push_back(std::stoul(line.substr(id), nullptr, 16));
  }
  return windows;
}

WindowId XvfbSession::WaitForWindow(const std::string& name_regex, Millis timeout) const {
  std::vector<WindowId> windows;
  if (!PollUntil([&] { return !(windows = FindWindows(name_regex)).empty(); }, timeout, kPoll)) {
    throw std::runtime_error("no window named /" + name_regex + "/ appeared on " + display_ + " within " +
                             std::to_string(timeout.count()) + " ms");
  }
  return windows.front();
}

std::string XvfbSession::WindowName(WindowId window) const {
  return Trim(Xdotool({"getwindowname", std::to_string(window)}));
}

bool XvfbSession::WaitForTitle(WindowId window, const std::string& expected, Millis timeout, std::string* last) const {
  return PollUntil(
      [&] {
        std::string title = WindowName(window);
        if (last) *last = title;
        return title == expected;
      },
      timeout, kPoll);
}

WindowInfo XvfbSession::Info(WindowId window) const {
  CommandResult result = Run({"xwininfo", "-id", WindowIdText(window)}, 5s);
  if (!result.status.Success()) throw std::runtime_error("xwininfo failed: " + result.Describe());
  WindowInfo info;
  info.x = FieldAfter(result.out, "Absolute upper-left X:");
  info.y = FieldAfter(result.out, "Absolute upper-left Y:");
  info.width = FieldAfter(result.out, "Width:");
  info.height = FieldAfter(result.out, "Height:");
  std::size_t at = result.out.find("Map State:");
  if (at != std::string::npos) {
    std::istringstream rest(result.out.substr(at + 10));
    rest >> info.map_state;
  }
  return info;
}

bool XvfbSession::WaitForSize(WindowId window, int width, int height, Millis timeout, WindowInfo* last) const {
  return PollUntil(
      [&] {
        WindowInfo info = Info(window);
        if (last) *last = info;
        return info.width == width && info.height == height && info.map_state == "IsViewable";
      },
      timeout, kPoll);
}

FrameExtents XvfbSession::Frame(WindowId window) const {
  CommandResult result = Run({"xprop", "-id", WindowIdText(window), "-notype", "_NET_FRAME_EXTENTS"}, 5s);
  FrameExtents frame;
  std::size_t equals = result.out.find('=');
  if (equals == std::string::npos) return frame;
  char comma;
  std::istringstream values(result.out.substr(equals + 1));
  values >> frame.left >> comma >> frame.right >> comma >> frame.top >> comma >> frame.bottom;
  return frame;
}

std::string XvfbSession::NetWmState(WindowId window) const {
  CommandResult result = Run({"xprop", "-id", WindowIdText(window), "-notype", "_NET_WM_STATE"}, 5s);
  std::size_t equals = result.out.find('=');
  if (equals == std::string::npos) return "";
  std::string atoms;
  std::istringstream values(result.out.substr(equals + 1));
  for (std::string atom; std::getline(values, atom, ',');) {
    std::istringstream word(atom);
    std::string name;
    if (word >> name) atoms += (atoms.empty() ? "" : " ") + name;
  }
  return atoms;
}

void XvfbSession::Focus(WindowId window) const {
  // A window manager is asked to activate the window; without one the
  // focus is set directly. --sync waits until the server reports the change.
  if (window_manager_) {
    Xdotool({"windowactivate", "--sync", std::to_string(window)});
  } else {
    Xdotool({"windowfocus", "--sync", std::to_string(window)});
  }
  // SDL drops a button press that it handles within 10 ms of the window's
  // FocusIn (the FocusClickThrough test shows it); presses sent right after
  // a focus change could be lost that way, so the program is given time to
  // take the focus first.
  std::this_thread::sleep_for(150ms);
}

WindowId XvfbSession::RootWindow() const {
  CommandResult root = Run({"xwininfo", "-root"}, 5s);
  std::size_t at = root.out.find("Window id: ");
  if (!root.status.Success() || at == std::string::npos) throw std::runtime_error("xwininfo -root: " + root.Describe());
  return std::stoul(root.out.substr(at + 11), nullptr, 16);
}

void XvfbSession::FocusNothing() const { Xdotool({"windowfocus", "--sync", std::to_string(RootWindow())}); }

void XvfbSession::Keys(const std::vector<std::string>& keysyms) const {
  std::vector<std::string> args{"key", "--delay", "0"};
  args.insert(args.end(), keysyms.begin(), keysyms.end());
  Xdotool(args, 60s);
}

void XvfbSession::Click(WindowId window, int x, int y, int button) const {
  // No --sync: it waits for a motion, and there is none when the pointer is
  // already there. XTEST's motion and button requests stay in order anyway.
  Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y), "click",
           std::to_string(button)});
}

RgbImage XvfbSession::Capture(WindowId window) const {
  // The raw stream carries no size, so it is read from the window and
  // checked against the byte count; a resize in between is tried again.
  for (int attempt = 0;; ++attempt) {
    WindowInfo info = Info(window);
    CommandResult result =
        Run({"import", "-display", display_, "-window", WindowIdText(window), "-depth", "8", "rgb:-"}, 10s);
    if (!result.status.Success()) throw std::runtime_error("import failed: " + result.Describe());
    std::size_t expected = static_cast<std::size_t>(info.width) * info.height * 3;
    if (result.out.size() != expected) {
      if (attempt < 3) continue;
      throw std::runtime_error("import gave " + std::to_string(result.out.size()) + " bytes for a " +
                               std::to_string(info.width) + "x" + std::to_string(info.height) + " window");
    }
    RgbImage image(info.width, info.height);
    const auto* bytes = reinterpret_cast<const unsigned char*>(result.out.data());
    for (int y = 0; y < info.height; ++y) {
      for (int x = 0; x < info.width; ++x) {
        const unsigned char* p = bytes + (static_cast<std::size_t>(y) * info.width + x) * 3;
        image.Set(x, y, static_cast<std::uint32_t>(p[0]) << 16 | static_cast<std::uint32_t>(p[1]) << 8 | p[2]);
      }
    }
    return image;
  }
}

}  // namespace rw

// Start-up time and idle memory of the game against a bare SDL window, both
// started again and again, in turn, on the display in DISPLAY (an Xvfb whose
// root is black, -br). Start-up runs from just before exec to the moment a
// 750 x 650 top-level window is mapped and shows, at one probe point, the
// colour the map has there; the bare window is told to paint that colour, so
// both are judged by the same test. Memory is VmRSS after one second idle.
//
//   startup_probe [--runs N] [--markdown FILE] GAME BARE_WINDOW
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "table_row.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 750;
constexpr int kHeight = 650;

struct Probe {
  int x = 0;
  int y = 0;
  unsigned long colour = 0;  // 0xRRGGBB
};

// The map's pixel nearest the centre, rightwards, that differs from the
// black root, so an unpainted window never passes. The truck starts near the
// bottom, well below this row.
std::optional<Probe> ProbeOfMap(const char* path) {
  SDL_Surface* loaded = SDL_LoadBMP(path);
  if (!loaded) return std::nullopt;
  SDL_Surface* map = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!map) return std::nullopt;
  std::optional<Probe> probe;
  if (map->w == kWidth && map->h == kHeight) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(map->pixels) + kHeight / 2 * map->pitch);
    for (int x = kWidth / 2; x < kWidth && !probe; ++x) {
      if ((row[x] & 0xFFFFFF) != 0) probe = Probe{x, kHeight / 2, row[x] & 0xFFFFFFul};
    }
  }
  SDL_FreeSurface(map);
  return probe;
}

// A window may go away between two requests; that is not a fault here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

struct Placement {
  int x = 0;
  int y = 0;
};

// The topmost mapped top-level window of the size looked for.
std::optional<Placement> FindWindow(Display* display) {
  Window root_return = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  std::optional<Placement> found;
  if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
        attributes.width == kWidth && attributes.height == kHeight) {
      found = Placement{attributes.x, attributes.y};
    }
  }
  if (children) XFree(children);
  return found;
}

std::optional<unsigned long> ScreenPixel(Display* display, int x, int y) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
  XDestroyImage(image);
  return pixel;
}

struct Sample {
  double startup_ms = 0;
  double rss_mib = 0;
};

double ResidentMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return 0;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (auto deadline = Clock::now() + 5s; Clock::now() < deadline; std::this_thread::sleep_for(5ms)) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

[[noreturn]] void Fail(const std::string& command, const char* what) {
  std::fprintf(stderr, "startup_probe: %s: %s\n", command.c_str(), what);
  std::exit(1);
}

Sample Measure(Display* display, const Probe& probe, std::vector<std::string> command) {
  // The window of the run before must be gone, or it would be found at once.
  for (auto deadline = Clock::now() + 5s; FindWindow(display); std::this_thread::sleep_for(1ms)) {
    if (Clock::now() > deadline) Fail(command[0], "a 750x650 window from before is still on the screen");
  }
  std::vector<char*> argv;
  for (std::string& part : command) argv.push_back(part.data());
  argv.push_back(nullptr);

  Clock::time_point start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) Fail(command[0], "cannot start it");
  std::optional<Sample> sample;
  for (auto deadline = start + 20s; Clock::now() < deadline;) {
    if (std::optional<Placement> window = FindWindow(display)) {
      if (ScreenPixel(display, window->x + probe.x, window->y + probe.y) == probe.colour) {
        sample = Sample{std::chrono::duration<double, std::milli>(Clock::now() - start).count(), 0};
        break;
      }
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) Fail(command[0], "it ended before showing its first frame");
    std::this_thread::sleep_for(200us);
  }
  if (!sample) {
    Stop(pid);
    Fail(command[0], "no 750x650 window showed the map's colour at the probe point within 20 s");
  }
  std::this_thread::sleep_for(1s);
  sample->rss_mib = ResidentMiB(pid);
  Stop(pid);
  return *sample;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series {
  std::vector<double> startup_ms;
  std::vector<double> rss_mib;
};

void Print(const char* name, const Series& series) {
  std::printf("%-12s start-up ms:", name);
  for (double value : series.startup_ms) std::printf(" %.1f", value);
  std::printf("  (median %.1f)\n%-12s VmRSS MiB: ", Median(series.startup_ms), name);
  for (double value : series.rss_mib) std::printf(" %.1f", value);
  std::printf("  (median %.1f)\n", Median(series.rss_mib));
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  std::string markdown;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (argument == "--markdown" && i + 1 < argc) {
      markdown = argv[++i];
    } else {
      programs.push_back(argument);
    }
  }
  if (programs.size() != 2) {
    std::fprintf(stderr, "usage: startup_probe [--runs N] [--markdown FILE] GAME BARE_WINDOW\n");
    return 2;
  }
  std::optional<Probe> probe = ProbeOfMap(QUILLMOOR_MAP_BMP);
  if (!probe) {
    std::fprintf(stderr, "startup_probe: cannot read a 750x650 map with a non-black pixel from %s\n", QUILLMOOR_MAP_BMP);
    return 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  XSetErrorHandler(IgnoreXError);

  char colour[16];
  std::snprintf(colour, sizeof colour, "%06lX", probe->colour);
  const std::vector<std::string> game{programs[0]};
  const std::vector<std::string> bare{programs[1], colour};
  Series game_series, bare_series;
  // The first start of each reads its files from disk; it is not counted.
  Measure(display, *probe, game);
  Measure(display, *probe, bare);
  for (int run = 0; run < runs; ++run) {
    for (auto [command, series] : {std::pair{&game, &game_series}, std::pair{&bare, &bare_series}}) {
      Sample sample = Measure(display, *probe, *command);
      series->startup_ms.push_back(sample.startup_ms);
      series->rss_mib.push_back(sample.rss_mib);
    }
  }
  XCloseDisplay(display);
  Print("quillmoor", game_series);
  Print("bare window", bare_series);

  double startup_ratio = Median(game_series.startup_ms) / Median(bare_series.startup_ms);
  double extra_mib = Median(game_series.rss_mib) - Median(bare_series.rss_mib);
  std::printf("start-up ratio %.2f, extra memory %+.1f MiB\n", startup_ratio, extra_mib);
  std::string runs_text = std::to_string(runs);
  std::string rows =
      bench::FormatRow({.what = "Start-up, exec to first frame visible (median of " + runs_text + ")",
                        .figure = bench::FormatNumber("%.1f ms", Median(game_series.startup_ms)),
                        .baseline = "bare SDL window, 750×650, one frame",
                        .baseline_figure = bench::FormatNumber("%.1f ms", Median(bare_series.startup_ms)),
                        .ratio = bench::FormatNumber("%.2f×", startup_ratio),
                        .target = "≤ 1.3×",
                        .met = startup_ratio <= 1.3}) +
      bench::FormatRow({.what = "Resident memory (VmRSS) after 1 s idle (median of " + runs_text + ")",
                        .figure = bench::FormatNumber("%.1f MiB", Median(game_series.rss_mib)),
                        .baseline = "bare SDL window, idle",
                        .baseline_figure = bench::FormatNumber("%.1f MiB", Median(bare_series.rss_mib)),
                        .ratio = bench::FormatNumber("%+.1f MiB", extra_mib),
                        .target = "≤ +10 MiB",
                        .met = extra_mib <= 10});
  if (!markdown.empty() && !bench::AppendRows(markdown, rows)) {
    std::fprintf(stderr, "startup_probe: cannot write %s\n", markdown.c_str());
    return 1;
  }
  return 0;
}

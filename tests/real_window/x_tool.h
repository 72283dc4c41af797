// What the tests' small X tools share: the one argument, a window id, and
// the display; either missing ends the tool with status 2 and a line saying
// which.
#pragma once

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace x_tool {

inline Window WindowArgument(int argc, char** argv, const char* tool) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WINDOW-ID\n", tool);
    std::exit(2);
  }
  char* end = nullptr;
  Window window = std::strtoul(argv[1], &end, 0);
  if (!end || *end || window == 0) {
    std::fprintf(stderr, "%s: not a window id: %s\n", tool, argv[1]);
    std::exit(2);
  }
  return window;
}

inline Display* OpenDisplay(const char* tool) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "%s: cannot open the display\n", tool);
    std::exit(2);
  }
  return display;
}

}  // namespace x_tool

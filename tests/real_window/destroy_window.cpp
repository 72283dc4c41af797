// destroy_window WINDOW-ID: destroys another client's window, as any client
// of the X server may, leaving that client running without it.
#include <X11/Xlib.h>

#include <cstdio>

#include "x_tool.h"

namespace {

bool failed = false;

int NoteError(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Window window = x_tool::WindowArgument(argc, argv, "destroy_window");
  Display* display = x_tool::OpenDisplay("destroy_window");
  XSetErrorHandler(NoteError);
  XDestroyWindow(display, window);
  XSync(display, False);
  XCloseDisplay(display);
  if (failed) {
    std::fprintf(stderr, "destroy_window: the X server refused to destroy %s\n", argv[1]);
    return 1;
  }
  return 0;
}

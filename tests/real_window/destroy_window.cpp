// destroy_window WINDOW-ID: destroys another client's window, as any client
// of the X server may, leaving that client running without it.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool failed = false;

int NoteError(Display*, XErrorEvent*) {
  failed = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: destroy_window WINDOW-ID\n");
    return 2;
  }
  char* end = nullptr;
  Window window = std::strtoul(argv[1], &end, 0);
  if (!end || *end || window == 0) {
    std::fprintf(stderr, "destroy_window: not a window id: %s\n", argv[1]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "destroy_window: cannot open the display\n");
    return 2;
  }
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

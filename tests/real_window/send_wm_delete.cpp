// send_wm_delete WINDOW-ID: does what a window manager's close button does,
// which xdotool cannot: sends the window a WM_PROTOCOLS client message
// carrying WM_DELETE_WINDOW. Fails (status 3) when the window does not take
// part in that protocol, since then no close button would reach it either.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

#include "x_tool.h"

int main(int argc, char** argv) {
  Window window = x_tool::WindowArgument(argc, argv, "send_wm_delete");
  Display* display = x_tool::OpenDisplay("send_wm_delete");
  Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
  Atom delete_window = XInternAtom(display, "WM_DELETE_WINDOW", False);

  Atom* listed = nullptr;
  int count = 0;
  bool takes_part = false;
  if (XGetWMProtocols(display, window, &listed, &count)) {
    for (int i = 0; i < count; ++i) takes_part = takes_part || listed[i] == delete_window;
    XFree(listed);
  }
  if (!takes_part) {
    std::fprintf(stderr, "send_wm_delete: window %s does not list WM_DELETE_WINDOW in WM_PROTOCOLS\n", argv[1]);
    XCloseDisplay(display);
    return 3;
  }

  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = protocols;
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(delete_window);
  event.xclient.data.l[1] = CurrentTime;
  Status sent = XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  XCloseDisplay(display);
  if (!sent) {
    std::fprintf(stderr, "send_wm_delete: XSendEvent failed\n");
    return 1;
  }
  return 0;
}

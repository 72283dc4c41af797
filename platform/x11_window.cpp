/*
 * Reaches past SDL to the X server for one window: it limits the frame, finds and clears size
 * states, and sorts raw window-system events. The constructors take the display and window from
 * SDL and look up the atoms that the other methods compare or send. Classify tells only which
 * property changed, not its new value; HasSizeState reads the state itself. DropSizeStates and
 * Resize send their requests and return without waiting for the outcome.
 */
#include "x11_window.h"

// First: Xlib's True and False macros would break its names.
#include "runtime.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <iterator>
#include <utility>

namespace platform {

namespace {

// The Motif window manager hints, as window managers still read them.
constexpr long kMwmHintsFunctions = 1L << 0;
constexpr long kMwmHintsDecorations = 1L << 1;
constexpr long kMwmFuncMove = 1L << 2;
constexpr long kMwmFuncMinimize = 1L << 3;
constexpr long kMwmFuncClose = 1L << 5;
constexpr long kMwmDecorBorder = 1L << 1;
constexpr long kMwmDecorTitle = 1L << 3;
constexpr long kMwmDecorMenu = 1L << 4;
constexpr long kMwmDecorMinimize = 1L << 5;

constexpr long kNetWmStateRemove = 0;
constexpr long kSourceApplication = 1;

SDL_SysWMinfo X11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version from the struct to see which layout the caller was built with, so it
  // must be set before the call.
  SDL_VERSION(&info.version);
  // The x11 part of info is a union member, so the subsystem is checked before anyone reads it.
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    throw RuntimeError(ErrorNumber::Environment, "cannot reach the X window");
  }
  return info;
}

}  // namespace

X11Window::X11Window(SDL_Window* window) : X11Window(X11InfoOf(window)) {}

X11Window::X11Window(const SDL_SysWMinfo& info) : display_(info.info.x11.display), window_(info.info.x11.window) {
  const char* names[] = {"_NET_WM_STATE",      "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                         "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_FRAME_EXTENTS", "_MOTIF_WM_HINTS"};
  Atom atoms[std::size(names)] = {};
  // One round trip for all of them. Xlib's prototype predates const; it
  // does not write the names.
  XInternAtoms(display_, const_cast<char**>(names), static_cast<int>(std::size(names)), False, atoms);
  // The indices follow the order of names above; a name added or moved there must be matched here.
  net_wm_state_ = atoms[0];
  fullscreen_ = atoms[1];
  maximized_vert_ = atoms[2];
  maximized_horz_ = atoms[3];
  frame_extents_ = atoms[4];
  motif_wm_hints_ = atoms[5];
}

void X11Window::OfferOnlyFixedFrame() {
  // Xlib takes format 32 data as an array of long, even where long has 64 bits. The first word is
  // 1 + 2 = 3, which makes both masks count: functions 4 + 8 + 32 = 44, decorations 2 + 8 + 16 +
  // 32 = 58.
  long hints[5] = {kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncMinimize | kMwmFuncClose,
                   kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu | kMwmDecorMinimize, 0, 0};
  XChangeProperty(display_, window_, motif_wm_hints_, motif_wm_hints_, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(hints), 5);
}

bool X11Window::HasSizeState() {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // A window without the property still gives Success, but with type None, which the check below
  // turns into false. The length is in 32-bit units, so up to 64 atoms are read.
  if (XGetWindowProperty(display_, window_, net_wm_state_, 0, 64, False, XA_ATOM, &type, &format, &count, &after,
                         &data) != Success) {
    return false;
  }
  bool found = false;
  if (data && type == XA_ATOM && format == 32) {
    const auto* states = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) {
      found |= states[i] == fullscreen_ || states[i] == maximized_vert_ || states[i] == maximized_horz_;
    }
  }
  // Xlib allocated the data, so it is released even when its type was not the wanted one.
  if (data) XFree(data);
  return found;
}

void X11Window::DropSizeStates() {
  // A mapped window's state belongs to the window manager: it is asked, by
  // a message to the root window, as the desktop conventions say.
  Window root = DefaultRootWindow(display_);
  // One message can name two states, so three states take two messages, with 0 for no second
  // state. It is written 0UL so that both pairs have the same type, as the list requires.
  for (auto [first, second] : {std::pair{fullscreen_, 0UL}, std::pair{maximized_vert_, maximized_horz_}}) {
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = window_;
    message.xclient.message_type = net_wm_state_;
    message.xclient.format = 32;
    message.xclient.data.l[0] = kNetWmStateRemove;
    message.xclient.data.l[1] = static_cast<long>(first);
    message.xclient.data.l[2] = static_cast<long>(second);
    message.xclient.data.l[3] = kSourceApplication;
    XSendEvent(display_, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
  }
  XFlush(display_);
}

void X11Window::Resize(int width, int height) {
  // Both sizes must be at least 1: the server answers zero with BadValue, and a negative number
  // would turn into a huge unsigned one.
  XResizeWindow(display_, window_, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XFlush(display_);
}

X11Window::Change X11Window::Classify(const SDL_Event& sdl) const {
  if (sdl.type != SDL_SYSWMEVENT || !sdl.syswm.msg || sdl.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return Change::Nothing;
  }
  const XEvent& event = sdl.syswm.msg->msg.x11.event;
  if (event.type != PropertyNotify || event.xproperty.window != window_) return Change::Nothing;
  if (event.xproperty.atom == frame_extents_) return Change::FrameExtents;
  if (event.xproperty.atom == net_wm_state_) return Change::WindowState;
  return Change::Nothing;
}

bool X11Window::ClientPosition(int& x, int& y) {
  // The call insists on a place for the child window; the result is not used.
  Window child = None;
  return XTranslateCoordinates(display_, window_, DefaultRootWindow(display_), 0, 0, &x, &y, &child) != 0;
}

}  // namespace platform

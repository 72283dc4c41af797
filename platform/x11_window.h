// What a fixed-size window needs from an X desktop beyond what SDL asks for:
// telling the window manager which actions the window allows, and noticing
// and undoing the size states (maximised, fullscreen) it may impose anyway.
// The program's own sizes and all positions go through SDL.
#pragma once

struct SDL_Window;
struct SDL_SysWMinfo;
union SDL_Event;
typedef struct _XDisplay Display;

namespace platform {

class X11Window {
 public:
  // Raises an Environment error when `window` is not an X window.
  explicit X11Window(SDL_Window* window);

  // Asks, through the Motif hints every common window manager reads, for a
  // frame with a title, a menu, a minimise and a close button, and for the
  // moves, minimising and closing only: no resize handles, no maximise.
  void OfferOnlyFixedFrame();

  // Whether the window manager holds the window maximised (either way) or
  // fullscreen.
  bool HasSizeState();
  // Asks the window manager to drop those states again.
  void DropSizeStates();

  // Asks for the inner area's size, and nothing else.
  void Resize(int width, int height);

  // What one of SDL's raw window-system events means for the window.
  enum class Change { Nothing, FrameExtents, WindowState };
  Change Classify(const SDL_Event& event) const;

  // The inner area's top-left corner on the root window, now; false when
  // the server cannot say.
  bool ClientPosition(int& x, int& y);

 private:
  explicit X11Window(const SDL_SysWMinfo& info);

  Display* display_;
  unsigned long window_;
  unsigned long net_wm_state_ = 0;
  unsigned long fullscreen_ = 0;
  unsigned long maximized_vert_ = 0;
  unsigned long maximized_horz_ = 0;
  unsigned long frame_extents_ = 0;
  unsigned long motif_wm_hints_ = 0;
};

}  // namespace platform

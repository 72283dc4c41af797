#include "sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>

#include "forked_children.h"
#include "icon.h"
#include "pixels.h"
#include "sdl_keys.h"
#include "window_place.h"
#include "x11_connection.h"
#include "x11_window.h"

namespace platform {

namespace {

// The standard screen resolution: 1440 twips an inch at 96 pixels an inch.
constexpr double kTwipsPerPixel = 15;

// A window manager that answers every restore with its own size again has
// the last word after this many tries; the program still sees its own.
constexpr int kMostRestoresInARow = 3;

[[noreturn]] void Fail(const std::string& what) {
  throw RuntimeError(ErrorNumber::Environment, what + ": " + SDL_GetError());
}

std::string DisplayProblem() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "cannot open the window: no display (DISPLAY is not set)";
  return std::string("cannot open the window: cannot connect to display \"") + display + "\"";
}

}  // namespace

SdlBackend::SdlBackend(const std::string& program_name) : screen_(kTwipsPerPixel, kTwipsPerPixel) {
  // The native X11 framebuffer (shared memory) starts faster and uses far
  // less memory than SDL's OpenGL-backed window surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A small window among others: the compositor stays in charge.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Only X11 (on a Wayland desktop, through Xwayland): any other driver
  // shows nothing and polls for events, or fails for reasons of its own.
  // SDL_VIDEODRIVER in the environment would win over a normal hint.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  // A map waiting for a key press is not a video: the screensaver and the
  // screen lock keep working.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SIGINT and SIGTERM keep their default action, as SIGHUP has it: the
  // simplest sound way out, as the program has nothing to save, and the
  // kernel and the X server free all it holds (the windows go with the
  // connection, the shared-memory framebuffer is marked for removal). So
  // it ends at once in every state, the error box included, with the status
  // a shell expects of a signal (128 + its number), and a signal ignored at
  // start (nohup) stays ignored. SDL's handlers would turn them into a quit
  // event, which nothing reads while the box is up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Every press counts, also the one that gives the window the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    SDL_Quit();
    throw RuntimeError(ErrorNumber::Environment, DisplayProblem());
  }
  ExitOnXFailure(program_name);
  SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
  canvas_.reset();  // it may be a view of the window's framebuffer
  x11_.reset();
  // SDL's own messages to a window being destroyed can come back as errors;
  // nothing is left to go wrong for the user by now.
  IgnoreXErrors();
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlBackend::Translate(const SDL_Event& sdl, Event& event) {
  switch (sdl.type) {
    case SDL_KEYDOWN:  // auto-repeats included: each one is a press
      event = Event{.kind = Event::Kind::KeyDown, .key_code = KeyCodeOf(sdl.key.keysym),
                    .shift = ShiftOf(sdl.key.keysym.mod)};
      return true;
    case SDL_MOUSEBUTTONDOWN:
      event = Event{.kind = Event::Kind::MouseDown, .button = ButtonOf(sdl.button.button),
                    .shift = ShiftOf(static_cast<std::uint16_t>(SDL_GetModState())),
                    .x = static_cast<float>(sdl.button.x * kTwipsPerPixel),
                    .y = static_cast<float>(sdl.button.y * kTwipsPerPixel)};
      return true;
    case SDL_WINDOWEVENT:
      switch (sdl.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          event = Event{.kind = Event::Kind::Close};
          return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          OnResized(sdl.window.data1, sdl.window.data2);
          event = Event{.kind = Event::Kind::Expose};
          return true;
        case SDL_WINDOWEVENT_MOVED:
          OnMoved();
          return false;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
          event = Event{.kind = Event::Kind::Expose};
          return true;
        default:
          return false;
      }
    case SDL_QUIT:
      event = Event{.kind = Event::Kind::Close};
      return true;
    case SDL_SYSWMEVENT:
      OnRawEvent(sdl);
      return false;
    default:
      return false;
  }
}

void SdlBackend::Create(const WindowSpec& spec) {
  fill_ = spec.fill;
  centred_ = spec.centred;
  inner_width_ = std::max(1, PixelFromTwips(spec.inner.width, kTwipsPerPixel));
  inner_height_ = std::max(1, PixelFromTwips(spec.inner.height, kTwipsPerPixel));
  Uint32 flags = SDL_WINDOW_HIDDEN | (spec.resizable ? SDL_WINDOW_RESIZABLE : 0);
  int position = spec.centred ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
  window_ = SDL_CreateWindow(spec.title.c_str(), position, position, inner_width_, inner_height_, flags);
  if (!window_) Fail("cannot create the window");
  x11_ = std::make_unique<X11Window>(window_);
  if (!spec.resizable) x11_->OfferOnlyFixedFrame();
  // The window manager's changes to the frame and the window's state come
  // only as raw X events.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  if (!spec.icon.empty()) {
    IconImage image = DecodeIcon(spec.icon);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.argb.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) Fail("cannot make the window icon");
    SDL_SetWindowIcon(window_, icon);  // copies the pixels
    SDL_FreeSurface(icon);
  }
}

void SdlBackend::Show() {
  SDL_ShowWindow(window_);
  // Placed at the first present: a handler that shows the window and then
  // sizes it, as a Load does, moves it once.
  place_pending_ = true;
}

void SdlBackend::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

SdlBackend::Frame SdlBackend::Borders() const {
  Frame frame;
  // Without a window manager there is no frame, and SDL says so by failing.
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return Frame{};
  return frame;
}

TwipSize SdlBackend::InnerSize() const { return {inner_width_ * kTwipsPerPixel, inner_height_ * kTwipsPerPixel}; }

TwipSize SdlBackend::OuterSize() const {
  Frame frame = Borders();
  TwipSize inner = InnerSize();
  return {inner.width + (frame.left + frame.right) * kTwipsPerPixel,
          inner.height + (frame.top + frame.bottom) * kTwipsPerPixel};
}

void SdlBackend::SetOuterSize(TwipSize outer, Colour fill) {
  Frame frame = Borders();
  int width = PixelFromTwips(outer.width, kTwipsPerPixel) - frame.left - frame.right;
  int height = PixelFromTwips(outer.height, kTwipsPerPixel) - frame.top - frame.bottom;
  fill_ = fill;
  inner_width_ = std::max(1, width);
  inner_height_ = std::max(1, height);
  restores_in_a_row_ = 0;
  SDL_SetWindowSize(window_, inner_width_, inner_height_);
  FitCanvas();
  place_pending_ = true;
}

void SdlBackend::FitCanvas() {
  if (!canvas_) return;
  if (inner_width_ == canvas_->width() && inner_height_ == canvas_->height()) return;
  // The framebuffer of the old size stays alive until the next
  // SDL_GetWindowSurface, so the drawing can still be copied out of it
  // into the image of our own that Resize makes.
  canvas_->Resize(inner_width_, inner_height_, fill_);
}

void SdlBackend::Place() {
  // While the window manager holds the window maximised or fullscreen, the
  // place is its own: the placing waits for the next present without it.
  place_pending_ = x11_->HasSizeState();
  if (place_pending_) return;
  int display = SDL_GetWindowDisplayIndex(window_);
  SDL_Rect screen, work_area;
  if (display < 0 || SDL_GetDisplayBounds(display, &screen) != 0) return;
  if (SDL_GetDisplayUsableBounds(display, &work_area) != 0) work_area = screen;
  int x = 0, y = 0;
  if (!x11_->ClientPosition(x, y)) return;
  Frame frame = Borders();
  // Once the user has put it somewhere, that is where it belongs.
  int from_x = moved_by_user_ ? placed_x_ : x, from_y = moved_by_user_ ? placed_y_ : y;
  PixelRect now{from_x - frame.left, from_y - frame.top, inner_width_ + frame.left + frame.right,
                inner_height_ + frame.top + frame.bottom};
  PixelRect place = PlaceFrame(now, {screen.x, screen.y, screen.w, screen.h},
                               {work_area.x, work_area.y, work_area.w, work_area.h}, centred_ && !moved_by_user_);
  placed_x_ = place.x + frame.left;
  placed_y_ = place.y + frame.top;
  placed_ = true;
  if (placed_x_ != x || placed_y_ != y) SDL_SetWindowPosition(window_, placed_x_, placed_y_);
}

void SdlBackend::OnRawEvent(const SDL_Event& sdl) {
  switch (x11_->Classify(sdl)) {
    case X11Window::Change::FrameExtents:
      // The frame is part of what is centred and kept on the screen. Later
      // changes come with states the window manager imposes and takes back
      // (a fullscreen window has no frame) and move nothing.
      if (frame_published_) break;
      frame_published_ = true;
      Place();
      break;
    case X11Window::Change::WindowState:
      if (x11_->HasSizeState()) {
        x11_->DropSizeStates();
      } else {
        // The state is gone; a window manager that keeps the size it gave
        // with it is asked for the program's.
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (width != inner_width_ || height != inner_height_) RestoreSize();
      }
      break;
    case X11Window::Change::Nothing:
      break;
  }
}

void SdlBackend::OnResized(int width, int height) {
  if (width == inner_width_ && height == inner_height_) {
    restores_in_a_row_ = 0;
    return;
  }
  // Maximised or fullscreen: the window manager gives back the size and the
  // place with the state.
  if (x11_->HasSizeState()) {
    x11_->DropSizeStates();
    return;
  }
  // Resized from outside: the program's own size comes back, and the
  // persistent image never changed. Some window managers moved it as they
  // resized it.
  RestoreSize();
  place_pending_ = true;
}

void SdlBackend::RestoreSize() {
  if (restores_in_a_row_ >= kMostRestoresInARow) return;
  ++restores_in_a_row_;
  // Not through SDL, which would also move the window to where it last saw
  // it, perhaps in the middle of the window manager's change.
  x11_->Resize(inner_width_, inner_height_);
}

void SdlBackend::OnMoved() {
  // A window manager moves a window it makes fullscreen or maximised, and
  // as it gives back the size: only a move of the window at rest is the
  // user's.
  if (!placed_ || place_pending_ || restores_in_a_row_ > 0 || x11_->HasSizeState()) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width != inner_width_ || height != inner_height_) return;
  int x = 0, y = 0;
  if (!x11_->ClientPosition(x, y) || (x == placed_x_ && y == placed_y_)) return;
  moved_by_user_ = true;
  placed_x_ = x;
  placed_y_ = y;
}

Image& SdlBackend::Canvas() {
  if (!canvas_) {
    canvas_.emplace(inner_width_, inner_height_);
    canvas_->Fill(fill_);
  }
  return *canvas_;
}

void SdlBackend::Present() {
  if (place_pending_) Place();
  bool on_framebuffer = canvas_ && canvas_->IsView();
  if (on_framebuffer && SDL_UpdateWindowSurface(window_) == 0) return;
  // SDL refuses a framebuffer it has marked stale (the window's size
  // changed), and frees it when asked for the new one: move the drawing
  // into an image of our own first.
  if (on_framebuffer) canvas_ = canvas_->Clone();
  Image& canvas = Canvas();
  SDL_Surface* framebuffer = SDL_GetWindowSurface(window_);
  if (!framebuffer) Fail("cannot draw into the window");
  bool same_pixels = framebuffer->format->format == SDL_PIXELFORMAT_XRGB8888 &&
                     framebuffer->w == canvas.width() && framebuffer->h == canvas.height();
  if (same_pixels) {
    Image view = Image::View(framebuffer);
    view.Blit(canvas, 0, 0);
    canvas_ = std::move(view);
  } else {
    SDL_Rect place{0, 0, 0, 0};
    if (SDL_BlitSurface(canvas.surface(), nullptr, framebuffer, &place) != 0) Fail("cannot draw into the window");
  }
  if (SDL_UpdateWindowSurface(window_) != 0) Fail("cannot draw into the window");
}

Event SdlBackend::WaitEvent() {
  for (;;) {
    SDL_Event sdl;
    if (!SDL_WaitEvent(&sdl)) Fail("lost the window's events");
    Event event;
    if (Translate(sdl, event)) return event;
  }
}

bool SdlBackend::PollEvent(Event& event) {
  SDL_Event sdl;
  while (SDL_PollEvent(&sdl)) {
    if (Translate(sdl, event)) return true;
  }
  return false;
}

void SdlBackend::ShowFatalError(const std::string& title, const std::string& text) {
  // SDL shows the box from a forked child and waits for it; a signal that
  // ends this process must take the box with it.
  KillForkedChildrenWithThisProcess();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), window_);
}

}  // namespace platform

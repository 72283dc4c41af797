#include "sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>

#include "forked_children.h"
#include "icon.h"
#include "pixels.h"
#include "sdl_keys.h"
#include "x11_connection.h"

namespace platform {

namespace {

// The standard screen resolution: 1440 twips an inch at 96 pixels an inch.
constexpr double kTwipsPerPixel = 15;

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
          // A window manager may override the fixed size; the drawing is
          // kept and the inner size reports the new one.
          FitCanvas();
          event = Event{.kind = Event::Kind::Expose};
          return true;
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
    default:
      return false;
  }
}

void SdlBackend::Create(const WindowSpec& spec) {
  fill_ = spec.fill;
  Uint32 flags = SDL_WINDOW_HIDDEN | (spec.resizable ? SDL_WINDOW_RESIZABLE : 0);
  int position = spec.centred ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
  window_ = SDL_CreateWindow(spec.title.c_str(), position, position,
                             std::max(1, PixelFromTwips(spec.inner.width, kTwipsPerPixel)),
                             std::max(1, PixelFromTwips(spec.inner.height, kTwipsPerPixel)), flags);
  if (!window_) Fail("cannot create the window");
  if (!spec.icon.empty()) {
    IconImage image = DecodeIcon(spec.icon);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(image.argb.data(), image.width, image.height, 32,
                                                           image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!icon) Fail("cannot make the window icon");
    SDL_SetWindowIcon(window_, icon);  // copies the pixels
    SDL_FreeSurface(icon);
  }
}

void SdlBackend::Show() { SDL_ShowWindow(window_); }

void SdlBackend::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

SdlBackend::Frame SdlBackend::Borders() const {
  Frame frame;
  // Without a window manager there is no frame, and SDL says so by failing.
  if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return Frame{};
  return frame;
}

TwipSize SdlBackend::InnerSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width * kTwipsPerPixel, height * kTwipsPerPixel};
}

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
  SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
  FitCanvas();
}

void SdlBackend::FitCanvas() {
  if (!canvas_) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width == canvas_->width() && height == canvas_->height()) return;
  // The framebuffer of the old size stays alive until the next
  // SDL_GetWindowSurface, so the drawing can still be copied out of it
  // into the image of our own that Resize makes.
  canvas_->Resize(width, height, fill_);
}

Image& SdlBackend::Canvas() {
  if (!canvas_) {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    canvas_.emplace(width, height);
    canvas_->Fill(fill_);
  }
  return *canvas_;
}

void SdlBackend::Present() {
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

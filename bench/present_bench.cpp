// A key press to pixels on the X server, in the real window: the game's
// handler and redraw, then the present, set against a bare SDL window beside
// it that presents the same frame with nothing in between. Both go through
// SDL's X11 shared-memory framebuffer, and SDL_UpdateWindowSurface there
// ends with XSync, so when either returns the server has drawn the frame.
#include <SDL.h>

#include <cstring>

#include "frame_copy.h"
#include "game_window.h"
#include "markdown_reporter.h"
#include "paired_timing.h"
#include "press_key.h"
#include "sdl_backend.h"

namespace {

// A window that SDL alone draws: a frame copied into its surface, shown.
class BareWindow {
 public:
  BareWindow() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("bare", 0, 0, bench::kFrameWidth, bench::kFrameHeight, SDL_WINDOW_SHOWN);
  }
  ~BareWindow() {
    if (window_) SDL_DestroyWindow(window_);
  }
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  SDL_Window* window() const { return window_; }

  bool Present(const platform::Image& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface || surface->w != frame.width() || surface->h != frame.height()) return false;
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    std::size_t row_bytes = static_cast<std::size_t>(frame.width()) * 4;
    for (int y = 0; y < frame.height(); ++y) std::memcpy(pixels + y * surface->pitch, frame.Row(y), row_bytes);
    return SDL_UpdateWindowSurface(window_) == 0;
  }

 private:
  SDL_Window* window_ = nullptr;
};

// The game's window is the other one SDL knows of.
SDL_Window* OtherWindow(SDL_Window* bare) {
  for (Uint32 id = 1; id < SDL_GetWindowID(bare); ++id) {
    if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
  }
  return nullptr;
}

SDL_Rect Placement(SDL_Window* window) {
  SDL_Rect rect{};
  SDL_GetWindowPosition(window, &rect.x, &rect.y);
  SDL_GetWindowSize(window, &rect.w, &rect.h);
  return rect;
}

// Lets the server map both windows before anything is timed.
void Settle() {
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

void TimeKeyPressToScreen(benchmark::State& state) {
  platform::SdlBackend backend("quillmoor_bench_present");
  frmMain form(backend);
  form.Load();
  backend.Present();
  BareWindow bare;
  if (!bare.window()) return state.SkipWithError(SDL_GetError());
  SDL_Window* game = OtherWindow(bare.window());
  SDL_Rect game_place = game ? Placement(game) : SDL_Rect{};
  SDL_Rect bare_place = Placement(bare.window());
  // A window that covers part of the other would be cheaper to present.
  if (!game || SDL_HasIntersection(&game_place, &bare_place)) {
    return state.SkipWithError("the two windows overlap: run on a screen of at least 2400x1200");
  }
  Settle();
  bool presented = true;
  bench::RunPaired(
      state, [] { SDL_PumpEvents(); },
      [&] {
        bench::PressKey(form, bench::kNoMoveKey);
        backend.Present();
      },
      [&] { presented = bare.Present(form.PersistentImage()) && presented; });
  if (!presented) state.SkipWithError("the bare window could not present the frame");
}

void KeyPressToScreen(benchmark::State& state) {
  try {
    TimeKeyPressToScreen(state);
  } catch (const platform::RuntimeError& error) {
    state.SkipWithError(error.what());
  }
}

const auto* key_press = bench::RegisterRatioBenchmark({.name = "KeyPressToScreen",
                                                       .what = "Key press to pixels on the X server (Xvfb)",
                                                       .baseline = "bare SDL window presenting the same frame",
                                                       .target = 1.2},
                                                      KeyPressToScreen);

}  // namespace

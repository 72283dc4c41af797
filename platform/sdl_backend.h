// The real window, through SDL2 on X11: a fixed-size window centred on the
// screen, drawn straight into its X shared-memory framebuffer (no OpenGL),
// idle in SDL_WaitEvent. Its size is the program's alone: a size or state a
// window manager imposes is undone, and the program keeps seeing its own. A
// lost X connection ends the process with one line on stderr; SIGTERM,
// SIGINT and SIGHUP end it by their default action.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform {

class X11Window;

class SdlBackend final : public Backend {
 public:
  // Raises an Environment error when no display can be opened.
  explicit SdlBackend(const std::string& program_name);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  const ScreenMetrics& Screen() const override { return screen_; }
  void Create(const WindowSpec& spec) override;
  void Show() override;
  void SetTitle(const std::string& title) override;
  TwipSize OuterSize() const override;
  TwipSize InnerSize() const override;
  void SetOuterSize(TwipSize outer, Colour fill) override;
  Image& Canvas() override;
  void Present() override;
  Event WaitEvent() override;
  bool PollEvent(Event& event) override;
  void ShowFatalError(const std::string& title, const std::string& text) override;

 private:
  struct Frame {
    int left = 0, right = 0, top = 0, bottom = 0;
  };
  Frame Borders() const;
  bool Translate(const SDL_Event& sdl, Event& event);
  void FitCanvas();
  void OnRawEvent(const SDL_Event& sdl);
  void OnResized(int width, int height);
  void RestoreSize();
  void OnMoved();
  // Moves the window where it belongs for its size (see PlaceFrame).
  void Place();

  ScreenMetrics screen_;
  SDL_Window* window_ = nullptr;
  std::unique_ptr<X11Window> x11_;
  // The inner size in pixels the program last set; the only one it sees.
  int inner_width_ = 1, inner_height_ = 1;
  bool centred_ = false;
  // Set once a move comes that the program did not make: from then on the
  // window goes back to where the user put it, the last place it was put.
  bool moved_by_user_ = false;
  bool frame_published_ = false;
  // A size change moves the window at the next present, so the two changes
  // of one handler make one move.
  bool place_pending_ = false;
  int placed_x_ = 0, placed_y_ = 0;  // the inner area's corner after the last placing
  bool placed_ = false;
  // Undoing a size that a window manager insists on would never end.
  int restores_in_a_row_ = 0;
  // Made on first use, so the sizes the window passes through while it is
  // set up cost nothing. Once presented it is, where the pixel formats
  // agree, a view of the window's framebuffer itself, so presenting copies
  // nothing.
  std::optional<Image> canvas_;
  Colour fill_ = 0;
};

}  // namespace platform

// The real window, through SDL2 on X11: a fixed-size window centred when
// first shown, drawn straight into its X shared-memory framebuffer (no
// OpenGL), idle in SDL_WaitEvent. A lost X connection ends the process with
// one line on stderr; SIGTERM, SIGINT and SIGHUP end it by their default
// action.
#pragma once

#include <optional>
#include <string>

#include "backend.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace platform {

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

  ScreenMetrics screen_;
  SDL_Window* window_ = nullptr;
  // Made on first use, so the sizes the window passes through while it is
  // set up cost nothing. Once presented it is, where the pixel formats
  // agree, a view of the window's framebuffer itself, so presenting copies
  // nothing.
  std::optional<Image> canvas_;
  Colour fill_ = 0;
};

}  // namespace platform

// A window that exists only in memory, for tests: any twips-per-pixel value,
// a frame of chosen size, optionally an inner size other than the one asked
// for, and a queue of events a test fills. What the form asked of it can be
// read back.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "backend.h"

namespace platform {

struct HeadlessOptions {
  double twips_per_pixel_x = 15;
  double twips_per_pixel_y = 15;
  int frame_width = 8;    // pixels the frame takes across
  int frame_height = 34;  // and down, title bar included
  // Given the inner size asked for, the one the window reports; by default
  // the one asked for, in whole pixels.
  std::function<TwipSize(TwipSize asked)> give_inner;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  const ScreenMetrics& Screen() const override { return screen_; }
  void Create(const WindowSpec& spec) override;
  void Show() override;
  void SetTitle(const std::string& title) override;
  TwipSize OuterSize() const override;
  TwipSize InnerSize() const override { return inner_; }
  void SetOuterSize(TwipSize outer, Colour fill) override;
  Image& Canvas() override { return canvas_; }
  void Present() override { ++presents_; }
  // An empty queue reads as the window being closed, so a loop under test
  // always ends.
  Event WaitEvent() override;
  bool PollEvent(Event& event) override;
  void ShowFatalError(const std::string& title, const std::string& text) override;

  void Push(const Event& event) { events_.push_back(event); }
  const WindowSpec& spec() const { return spec_; }
  const std::string& title() const { return title_; }
  bool shown() const { return shown_; }
  int presents() const { return presents_; }
  const std::vector<std::string>& fatal_errors() const { return fatal_errors_; }

 private:
  // Gives the inner area of that many whole pixels, or what give_inner says,
  // and fits the persistent image to it.
  void Resize(TwipSize pixels, Colour fill);

  HeadlessOptions options_;
  ScreenMetrics screen_;
  WindowSpec spec_;
  std::string title_;
  TwipSize inner_;
  Image canvas_{0, 0};
  bool shown_ = false;
  int presents_ = 0;
  std::deque<Event> events_;
  std::vector<std::string> fatal_errors_;
};

}  // namespace platform

// What a form needs of a window system: one window, its sizes in twips, a
// way to show the persistent image, and its input as plain events. The SDL
// backend is the real window; the headless one serves the tests.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "image.h"
#include "screen.h"

namespace platform {

struct TwipSize {
  double width = 0;
  double height = 0;
};

struct WindowSpec {
  std::string title;
  TwipSize inner;  // the size the window is first shown at
  Colour fill = 0;  // the persistent image's colour before anything is drawn
  bool resizable = false;
  bool centred = true;
  std::span<const unsigned char> icon;  // an ICO file, or empty
};

struct Event {
  enum class Kind { KeyDown, MouseDown, Expose, Close };
  Kind kind = Kind::Expose;
  std::int16_t key_code = 0;  // KeyDown
  std::int16_t button = 0;    // MouseDown: 1 left, 2 right, 4 middle
  std::int16_t shift = 0;     // 1 Shift, 2 Ctrl, 4 Alt
  float x = 0;                // MouseDown, twips from the inner area's top-left
  float y = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  virtual const ScreenMetrics& Screen() const = 0;
  // Creates the window, hidden. Called once, before anything else below.
  virtual void Create(const WindowSpec& spec) = 0;
  virtual void Show() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual TwipSize OuterSize() const = 0;
  virtual TwipSize InnerSize() const = 0;
  // Resizes at once, keeping the frame; InnerSize then says what was given.
  // The persistent image follows: what fits of the drawing stays, and new
  // area gets `fill`.
  virtual void SetOuterSize(TwipSize outer, Colour fill) = 0;
  // The persistent image, one pixel per pixel of the inner area: every
  // drawing goes here, and the window repaints from it.
  virtual Image& Canvas() = 0;
  // Puts the persistent image on the screen.
  virtual void Present() = 0;
  // Blocks until the next event.
  virtual Event WaitEvent() = 0;
  // The next event if one is pending.
  virtual bool PollEvent(Event& event) = 0;
  // Tells the user about a fatal error in whatever way the window system
  // offers, after it has gone to stderr.
  virtual void ShowFatalError(const std::string& title, const std::string& text) = 0;
};

}  // namespace platform

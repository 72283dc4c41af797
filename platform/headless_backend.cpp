/*
 * Plays the window in memory: sizes are computed from the options, drawings land in an ordinary
 * Image, and events come from a queue. Creating and resizing both go through Resize, which keeps
 * the reported inner size and the canvas in step.
 */
#include "headless_backend.h"

#include <algorithm>

#include "pixels.h"

namespace platform {

// The argument has been moved from by the time screen_ is built, so screen_ reads options_, which
// must stay declared before it.
HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : options_(std::move(options)), screen_(options_.twips_per_pixel_x, options_.twips_per_pixel_y) {}

void HeadlessBackend::Create(const WindowSpec& spec) {
  spec_ = spec;
  title_ = spec.title;
  // A window comes in whole pixels, like a real one.
  Resize({static_cast<double>(PixelFromTwips(spec.inner.width, options_.twips_per_pixel_x)),
          static_cast<double>(PixelFromTwips(spec.inner.height, options_.twips_per_pixel_y))},
         spec.fill);
}

void HeadlessBackend::Show() { shown_ = true; }

void HeadlessBackend::SetTitle(const std::string& title) { title_ = title; }

// Derived from the inner size at each call: 11250 twips inside plus 8 frame pixels of 15 gives
// 11370.
TwipSize HeadlessBackend::OuterSize() const {
  return {inner_.width + options_.frame_width * options_.twips_per_pixel_x,
          inner_.height + options_.frame_height * options_.twips_per_pixel_y};
}

void HeadlessBackend::SetOuterSize(TwipSize outer, Colour fill) {
  double tpp_x = options_.twips_per_pixel_x;
  double tpp_y = options_.twips_per_pixel_y;
  // The reverse of OuterSize: 11370 twips are 758 pixels, less 8 for the frame leaves 750.
  Resize({static_cast<double>(PixelFromTwips(outer.width, tpp_x) - options_.frame_width),
          static_cast<double>(PixelFromTwips(outer.height, tpp_y) - options_.frame_height)},
         fill);
}

void HeadlessBackend::Resize(TwipSize pixels, Colour fill) {
  // An outer size smaller than the frame gives an inner size of 0, not a negative one.
  TwipSize asked{std::max(pixels.width, 0.0) * options_.twips_per_pixel_x,
                 std::max(pixels.height, 0.0) * options_.twips_per_pixel_y};
  inner_ = options_.give_inner ? options_.give_inner(asked) : asked;
  canvas_.Resize(PixelFromTwips(inner_.width, options_.twips_per_pixel_x),
                 PixelFromTwips(inner_.height, options_.twips_per_pixel_y), fill);
}

Event HeadlessBackend::WaitEvent() {
  Event event;
  if (!PollEvent(event)) event.kind = Event::Kind::Close;
  return event;
}

bool HeadlessBackend::PollEvent(Event& event) {
  // On an empty queue the caller's event is left untouched.
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessBackend::ShowFatalError(const std::string&, const std::string& text) { fatal_errors_.push_back(text); }

}  // namespace platform

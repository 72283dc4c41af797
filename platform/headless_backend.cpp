#include "headless_backend.h"

#include "pixels.h"

namespace platform {

HeadlessBackend::HeadlessBackend(HeadlessOptions options)
    : options_(std::move(options)), screen_(options_.twips_per_pixel_x, options_.twips_per_pixel_y) {}

void HeadlessBackend::Create(const WindowSpec& spec) {
  spec_ = spec;
  title_ = spec.title;
  inner_ = spec.inner;
}

void HeadlessBackend::Show() { shown_ = true; }

void HeadlessBackend::SetTitle(const std::string& title) { title_ = title; }

TwipSize HeadlessBackend::OuterSize() const {
  return {inner_.width + options_.frame_width * options_.twips_per_pixel_x,
          inner_.height + options_.frame_height * options_.twips_per_pixel_y};
}

void HeadlessBackend::SetOuterSize(TwipSize outer) {
  double tpp_x = options_.twips_per_pixel_x;
  double tpp_y = options_.twips_per_pixel_y;
  TwipSize asked{(PixelFromTwips(outer.width, tpp_x) - options_.frame_width) * tpp_x,
                 (PixelFromTwips(outer.height, tpp_y) - options_.frame_height) * tpp_y};
  if (asked.width < 0) asked.width = 0;
  if (asked.height < 0) asked.height = 0;
  inner_ = options_.give_inner ? options_.give_inner(asked) : asked;
}

void HeadlessBackend::Present(const Image&) { ++presents_; }

Event HeadlessBackend::WaitEvent() {
  Event event;
  if (!PollEvent(event)) event.kind = Event::Kind::Close;
  return event;
}

bool HeadlessBackend::PollEvent(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

void HeadlessBackend::ShowFatalError(const std::string&, const std::string& text) { fatal_errors_.push_back(text); }

}  // namespace platform

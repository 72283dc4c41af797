// A game window on the headless backend, with its service calls traced, and
// the scenes it should show built straight from the built-in pictures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game_window.h"
#include "headless_backend.h"
#include "image.h"
#include "random.h"

namespace game_test {

constexpr std::int16_t kEscape = 27, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

struct Game {
  explicit Game(platform::HeadlessOptions options = {}) : backend(std::move(options)), form(backend) {}

  // Runs Load, then traces every service call from here on.
  Game& Loaded() {
    form.Load();
    form.SetTrace(&trace);
    return *this;
  }

  void Press(std::int16_t key_code, std::int16_t shift = 0) { form.KeyDown(key_code, shift); }
  void Press(std::int16_t key_code, int times) {
    for (int i = 0; i < times; ++i) Press(key_code);
  }

  const platform::Image& image() const { return form.PersistentImage(); }
  int px(double twips) const { return static_cast<int>(std::floor(twips / backend.Screen().TwipsPerPixelX())); }
  int py(double twips) const { return static_cast<int>(std::floor(twips / backend.Screen().TwipsPerPixelY())); }

  platform::HeadlessBackend backend;
  frmMain form;
  std::vector<std::string> trace;
};

inline platform::HeadlessOptions AtTwipsPerPixel(double across, double down) {
  platform::HeadlessOptions options;
  options.twips_per_pixel_x = across;
  options.twips_per_pixel_y = down;
  return options;
}
inline platform::HeadlessOptions AtTwipsPerPixel(double twips_per_pixel) {
  return AtTwipsPerPixel(twips_per_pixel, twips_per_pixel);
}

// The flag that a caption's zone sets: they belong together by name, since
// the record holds the flags in another order than the zones.
inline platform::Boolean frmMain::*FlagOf(std::string_view caption) {
  if (caption == "BAHH!") return &frmMain::blnBahh;
  if (caption == "REDDIT!") return &frmMain::blnReddit;
  if (caption == "MOOO!") return &frmMain::blnMooo;
  if (caption == "MIAOW!") return &frmMain::blnMiaow;
  if (caption == "SQUEAK!") return &frmMain::blnSqueak;
  if (caption == "WOOF!") return &frmMain::blnWoof;
  ADD_FAILURE() << "no flag for " << caption;
  return &frmMain::blnErrors;
}

// The map with the truck at the form's position: what DrawScene shows
// before any text.
inline platform::Image MapWithTruck(const Game& game) {
  platform::Image expected = game.form.picBackground.Picture().Clone();
  expected.Blit(game.form.picTruck.Picture(), game.px(game.form.lngTruckX), game.py(game.form.lngTruckY));
  return expected;
}

// Number of pixels that differ, and the first one, for readable failures.
inline ::testing::AssertionResult SameImage(const platform::Image& actual, const platform::Image& expected) {
  if (actual.width() != expected.width() || actual.height() != expected.height()) {
    return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << ", expected "
                                         << expected.width() << "x" << expected.height();
  }
  int differing = 0, first_x = -1, first_y = -1;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y) && differing++ == 0) first_x = x, first_y = y;
    }
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << differing << " pixels differ, first at (" << first_x << ", " << first_y
                                       << "): " << std::hex << actual.Pixel(first_x, first_y) << " instead of "
                                       << expected.Pixel(first_x, first_y);
}

// Feeds Rnd from a list (then zeros), noting each draw in a trace.
class FedRandom final : public platform::RandomSource {
 public:
  explicit FedRandom(std::vector<float> values = {}, std::vector<std::string>* trace = nullptr)
      : values_(std::move(values)), trace_(trace) {}
  float Next() override {
    if (trace_) trace_->push_back("Rnd");
    ++draws_;
    return next_ < values_.size() ? values_[next_++] : 0.0f;
  }
  int draws() const { return draws_; }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
  std::vector<std::string>* trace_;
  int draws_ = 0;
};

inline int Count(const std::vector<std::string>& trace, const std::string& prefix) {
  int count = 0;
  for (const auto& line : trace) count += line.rfind(prefix, 0) == 0;
  return count;
}

}  // namespace game_test

// What the platform tests share: BMP files built in memory, a plain test
// form on the headless backend, pixel snapshots to compare against, and a
// way to catch the run-time error a call raises.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form.h"
#include "headless_backend.h"
#include "image.h"
#include "picture.h"
#include "runtime.h"

namespace platform_test {

using platform::ErrorNumber;

// The error number a call raises, or nothing when it returns.
template <typename Call>
std::optional<ErrorNumber> ErrorOf(Call call) {
  try {
    call();
  } catch (const platform::RuntimeError& error) {
    return error.number();
  }
  return std::nullopt;
}

// Pixels as 0xRRGGBB, row by row from the top.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> values;
  std::uint32_t at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }
  bool operator==(const Pixels&) const = default;
};

inline Pixels PixelsOf(const platform::Image& image) {
  Pixels pixels{image.width(), image.height(), {}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) pixels.values.push_back(image.Pixel(x, y));
  }
  return pixels;
}

inline Pixels PixelsOf(int width, int height, const std::function<std::uint32_t(int x, int y)>& colour) {
  Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) pixels.values.push_back(colour(x, y));
  }
  return pixels;
}

// Number of differing pixels and the first of them, for readable failures.
inline std::string Difference(const Pixels& actual, const Pixels& expected) {
  if (actual.width != expected.width || actual.height != expected.height) {
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " instead of " +
           std::to_string(expected.width) + "x" + std::to_string(expected.height);
  }
  int count = 0;
  std::string first;
  for (int y = 0; y < actual.height; ++y) {
    for (int x = 0; x < actual.width; ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (count++ == 0) {
        char text[96];
        std::snprintf(text, sizeof text, "first at (%d, %d): %06X instead of %06X", x, y, actual.at(x, y),
                      expected.at(x, y));
        first = text;
      }
    }
  }
  return std::to_string(count) + " pixels differ, " + first;
}

enum class BmpLayout { BottomUp, TopDown };

// An uncompressed BMP of `pixels` with 24 or 32 bits per pixel, or with 8
// and a colour table holding each distinct colour.
inline std::vector<unsigned char> Bmp(const Pixels& pixels, int bits = 24, BmpLayout layout = BmpLayout::BottomUp) {
  std::vector<std::uint32_t> palette;
  if (bits == 8) {
    for (std::uint32_t value : pixels.values) {
      if (std::find(palette.begin(), palette.end(), value) == palette.end()) palette.push_back(value);
    }
  }
  const int row_bytes = (pixels.width * bits / 8 + 3) / 4 * 4;
  const int offset = 14 + 40 + static_cast<int>(palette.size()) * 4;
  const int size = offset + row_bytes * pixels.height;
  std::vector<unsigned char> file;
  auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  file.push_back('B');
  file.push_back('M');
  put(size, 4);
  put(0, 4);
  put(offset, 4);
  put(40, 4);
  put(pixels.width, 4);
  put(static_cast<std::uint32_t>(layout == BmpLayout::TopDown ? -pixels.height : pixels.height), 4);
  put(1, 2);
  put(bits, 2);
  put(0, 4);  // no compression
  put(row_bytes * pixels.height, 4);
  put(3780, 4);
  put(3780, 4);
  put(palette.size(), 4);
  put(0, 4);
  for (std::uint32_t colour : palette) put(colour, 4);  // blue, green, red, unused
  for (int row = 0; row < pixels.height; ++row) {
    int y = layout == BmpLayout::TopDown ? row : pixels.height - 1 - row;
    std::size_t start = file.size();
    for (int x = 0; x < pixels.width; ++x) {
      std::uint32_t value = pixels.at(x, y);
      if (bits == 8) {
        put(static_cast<std::uint32_t>(std::find(palette.begin(), palette.end(), value) - palette.begin()), 1);
      } else {
        put(value, bits / 8);  // blue, green, red (, unused)
      }
    }
    file.resize(start + row_bytes, 0);
  }
  return file;
}

inline platform::Image Picture(const Pixels& pixels) { return platform::DecodePicture(Bmp(pixels)); }

inline platform::HeadlessOptions AtTwipsPerPixel(double twips_per_pixel) {
  platform::HeadlessOptions options;
  options.twips_per_pixel_x = options.twips_per_pixel_y = twips_per_pixel;
  return options;
}

// Test names such as "TwipsPerPixel12" for a resolution parameter.
inline std::string ResolutionName(const testing::TestParamInfo<double>& info) {
  return "TwipsPerPixel" + std::to_string(static_cast<int>(info.param));
}

constexpr platform::Colour kGreen = 0x27E6A8;  // RGB(168, 230, 39)
constexpr std::uint32_t kGreenPixel = 0xA8E627;

// The game's window in miniature: its colours and font, any inner size.
inline platform::FormDesign TestDesign(double inner_width_twips, double inner_height_twips,
                                       platform::FontSpec font = {"Courier", 15, true}) {
  platform::FormDesign design;
  design.Caption = "Test form";
  design.BackColor = kGreen;
  design.ForeColor = 0;
  design.ClientWidth = static_cast<float>(inner_width_twips);
  design.ClientHeight = static_cast<float>(inner_height_twips);
  design.Font = std::move(font);
  return design;
}

class TestForm : public platform::Form {
 public:
  TestForm(platform::Backend& backend, const platform::FormDesign& design) : Form(backend, design) {}
};

// A form of `width` x `height` pixels on its own headless window.
struct Window {
  Window(double twips_per_pixel, int width, int height, platform::FontSpec font = {"Courier", 15, true})
      : tpp(twips_per_pixel),
        backend(AtTwipsPerPixel(twips_per_pixel)),
        form(backend, TestDesign(width * twips_per_pixel, height * twips_per_pixel, std::move(font))) {}

  float twips(double pixels) const { return static_cast<float>(pixels * tpp); }
  int pixel(double twips) const { return static_cast<int>(std::floor(twips / tpp)); }

  double tpp;
  platform::HeadlessBackend backend;
  TestForm form;
};

}  // namespace platform_test

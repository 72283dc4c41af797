// Pictures as the tests compare them: a plain grid of 0xRRGGBB pixels, read
// from the committed BMP files, written out as PNG for people to look at,
// and compared pixel for pixel with a message that says where and how two
// pictures differ.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

class RgbImage {
 public:
  RgbImage() = default;
  RgbImage(int width, int height, std::uint32_t fill = 0);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  void Set(int x, int y, std::uint32_t colour) { pixels_[static_cast<std::size_t>(y) * width_ + x] = colour; }
  bool operator==(const RgbImage&) const = default;

  // Copies `from` of `source` to (x, y), leaving out what falls outside either.
  void Blit(const RgbImage& source, Rect from, int x, int y);
  void Blit(const RgbImage& source, int x, int y) { Blit(source, {0, 0, source.width(), source.height()}, x, y); }
  RgbImage Crop(Rect area) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Reads an uncompressed 24-bit BMP (bottom-up or top-down); throws otherwise.
RgbImage ReadBmp(const std::string& path);

// Writes an 8-bit RGB PNG (stored, uncompressed deflate blocks); throws on
// an I/O error.
void SavePng(const RgbImage& image, const std::string& path);

// Where two pictures differ: the count, the bounding box and the first few
// pixels. Empty when they are equal.
struct Difference {
  bool size_differs = false;
  long count = 0;
  Rect box;
  std::string Describe() const;
  std::string details;
  bool Equal() const { return !size_differs && count == 0; }
};
// `area` limits the comparison (empty: everything); `skip` pixels are ignored.
Difference Compare(const RgbImage& expected, const RgbImage& actual, Rect area = {},
                   const std::vector<Rect>& skip = {});

// How many pixels of `area` have exactly `colour`.
long CountColour(const RgbImage& image, Rect area, std::uint32_t colour);
// How many pixels of `area` differ between the two pictures.
long CountDifferent(const RgbImage& a, const RgbImage& b, Rect area);

std::string HexColour(std::uint32_t colour);

}  // namespace rw

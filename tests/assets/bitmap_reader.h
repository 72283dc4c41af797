// A small, strict reader for the Windows bitmaps and icons the game ships,
// written apart from the tool that makes them so the tests check the files
// rather than the tool's own idea of them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace asset_tests {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend auto operator<=>(const Rgb&, const Rgb&) = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  int bits_per_pixel = 0;
  std::uint32_t compression = 0;
  std::uint32_t colours_used = 0;
  std::uint32_t pixel_offset = 0;  // where the pixels start in the file
  std::vector<Rgb> pixels;          // rows from the top

  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads a 24-bit uncompressed bitmap; throws std::runtime_error otherwise.
Bitmap read_bmp(std::span<const unsigned char> file);

struct IconImage {
  // From the icon's directory entry.
  int entry_width = 0, entry_height = 0, entry_colours = 0, entry_bits = 0;
  // From the image's own header.
  int width = 0, header_height = 0, bits_per_pixel = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // rows from the top
  std::vector<bool> transparent;      // the AND mask, rows from the top

  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

// Reads an icon of 1- and 4-bit images; throws std::runtime_error otherwise.
std::vector<IconImage> read_ico(std::span<const unsigned char> file);

}  // namespace asset_tests

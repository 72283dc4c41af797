// Encodes a Windows icon file: a directory followed by one device-
// independent bitmap per image, each with twice its height in the header,
// its palette, its colour pixels and then its 1-bit transparency mask.
#pragma once

#include <cstdint>
#include <vector>

#include "little_endian.h"
#include "rgb_image.h"

namespace make_assets {

struct IconImage {
  int size = 0;            // width and height, in pixels
  int bits_per_pixel = 0;  // 1 or 4
  std::vector<Rgb> palette;                // 2 or 16 colours
  std::vector<std::uint8_t> indices;       // size * size, rows from the top
  std::vector<std::uint8_t> transparent;   // size * size, 1 where the desktop shows through
};

Bytes encode_ico(const std::vector<IconImage>& images);

}  // namespace make_assets

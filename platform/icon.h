// The window icon, decoded from the ICO file the program carries. The
// decoder trusts nothing in the file: every field is checked before it is
// used, and anything malformed raises "Invalid picture".
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

struct IconImage {
  int width = 0;
  int height = 0;
  // 0xAARRGGBB, rows from the top. Where the mask lets the desktop show
  // through the pixel is 0; elsewhere it is opaque, unless the image has
  // its own alpha channel (32 bits per pixel), which is then taken as is.
  std::vector<std::uint32_t> argb;
};

// Decodes the image a title bar shows best: the largest, and of those the
// one with the most bits per pixel (the first on a tie). Every image in the
// file is checked, not only that one. Uncompressed images of 1, 4, 8, 24 or
// 32 bits per pixel are understood; PNG-compressed ones are refused.
// Raises RuntimeError(InvalidPicture, "Invalid picture: icon: ...").
IconImage DecodeIcon(std::span<const unsigned char> ico);

}  // namespace platform

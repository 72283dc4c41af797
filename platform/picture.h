// Pictures decoded from embedded BMP bytes, and the hidden holders that carry
// them on a form.
#pragma once

#include <span>

#include "image.h"
#include "screen.h"

namespace platform {

// Decodes a 24-bit uncompressed BMP. Anything else, or bytes that are not a
// BMP at all, raises "Invalid picture".
Image DecodePicture(std::span<const unsigned char> bmp);

// A hidden, borderless, auto-sized picture holder: its size is its
// picture's, in twips.
class PictureBox {
 public:
  PictureBox(std::span<const unsigned char> bmp, const ScreenMetrics& screen);

  const Image& Picture() const { return picture_; }
  float Width() const;
  float Height() const;

 private:
  Image picture_;
  const ScreenMetrics& screen_;
};

}  // namespace platform

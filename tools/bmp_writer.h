// Encodes a picture as an uncompressed 24-bit Windows bitmap: no colour
// table, rows stored bottom-up and padded to whole 32-bit words.
#pragma once

#include "little_endian.h"
#include "rgb_image.h"

namespace make_assets {

Bytes encode_bmp(const RgbImage& image);

}  // namespace make_assets

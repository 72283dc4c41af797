#include "bmp_writer.h"

namespace make_assets {

namespace {
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
// 96 dots per inch, the screen resolution at which a pixel is 15 twips.
constexpr std::uint32_t kPixelsPerMetre = 3780;
}  // namespace

Bytes encode_bmp(const RgbImage& image) {
  const std::uint32_t row_bytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t data_size = row_bytes * static_cast<std::uint32_t>(image.height);
  const std::uint32_t data_offset = kFileHeaderSize + kInfoHeaderSize;

  Bytes out;
  out.reserve(data_offset + data_size);
  put_u8(out, 'B');
  put_u8(out, 'M');
  put_u32(out, data_offset + data_size);
  put_u32(out, 0);  // two reserved words
  put_u32(out, data_offset);

  put_u32(out, kInfoHeaderSize);
  put_u32(out, static_cast<std::uint32_t>(image.width));
  put_u32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  put_u16(out, 1);                                         // planes
  put_u16(out, 24);                                        // bits per pixel
  put_u32(out, 0);                                         // BI_RGB
  put_u32(out, data_size);
  put_u32(out, kPixelsPerMetre);
  put_u32(out, kPixelsPerMetre);
  put_u32(out, 0);  // colours used: none, there is no table
  put_u32(out, 0);  // important colours

  for (int y = image.height - 1; y >= 0; --y) {
    const std::size_t row_start = out.size();
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      put_u8(out, p.b);
      put_u8(out, p.g);
      put_u8(out, p.r);
    }
    out.resize(row_start + row_bytes, 0);
  }
  return out;
}

}  // namespace make_assets

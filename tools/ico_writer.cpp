/*
 * Builds an icon file in two passes, because each directory entry holds the length and offset of
 * its bitmap. encode_ico first has encode_dib turn the images into complete bitmaps in memory,
 * then writes the directory from their sizes, then appends them in the same order. encode_dib
 * checks an image's dimensions before put_row packs its colour indices and mask into bottom-up
 * rows.
 */
#include "ico_writer.h"

#include <stdexcept>

namespace make_assets {

namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Rounds a row up to whole 32-bit words. 16 pixels at 1 bit need 16 bits but take (16 + 31) / 32 *
// 4 = 4 bytes; 32 pixels at 4 bits take 16.
std::uint32_t row_bytes(int width, int bits) { return ((static_cast<std::uint32_t>(width) * bits + 31) / 32) * 4; }

// Packs one row of values of `bits` each, leftmost pixel in the high bits.
void put_row(Bytes& out, const std::uint8_t* values, int width, int bits) {
  const std::size_t start = out.size();
  out.resize(start + row_bytes(width, bits), 0);
  for (int x = 0; x < width; ++x) {
    const int bit = x * bits;
    const int shift = 8 - bits - bit % 8;
    // At 4 bits, pixel 0 gets shift 4 and pixel 1 shift 0, so they share byte 0. This relies on
    // `bits` dividing 8, so that no value straddles two bytes, and on each value fitting in
    // `bits`, since extra high bits would be ORed into the pixel to its left.
    out[start + bit / 8] |= static_cast<std::uint8_t>(values[x] << shift);
  }
}

Bytes encode_dib(const IconImage& image) {
  const int n = image.size;
  // The row pointers taken below index these vectors without bounds checks, so their sizes must
  // match here. A 4-bit image needs exactly 1 << 4 = 16 palette entries, even if it uses fewer.
  if (image.palette.size() != (1u << image.bits_per_pixel) ||
      image.indices.size() != static_cast<std::size_t>(n) * n || image.transparent.size() != image.indices.size()) {
    throw std::runtime_error("icon image of size " + std::to_string(n) + " is malformed");
  }
  // Covers both planes: a 32-pixel image at 4 bits has 16 * 32 + 4 * 32 = 640 bytes.
  const std::uint32_t pixels_size = row_bytes(n, image.bits_per_pixel) * n + row_bytes(n, 1) * n;
  Bytes out;
  put_u32(out, kInfoHeaderSize);
  put_u32(out, static_cast<std::uint32_t>(n));
  put_u32(out, static_cast<std::uint32_t>(2 * n));  // colour pixels and mask, stacked
  put_u16(out, 1);
  put_u16(out, static_cast<std::uint32_t>(image.bits_per_pixel));
  put_u32(out, 0);  // BI_RGB
  put_u32(out, pixels_size);
  put_u32(out, 0);
  put_u32(out, 0);
  put_u32(out, 0);  // the whole palette is used
  put_u32(out, 0);
  for (const Rgb& c : image.palette) {
    put_u8(out, c.b);
    put_u8(out, c.g);
    put_u8(out, c.r);
    put_u8(out, 0);
  }
  // Where the mask is set the colour must be black, or Windows would
  // invert the desktop under it instead of letting it show.
  std::vector<std::uint8_t> colours = image.indices;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    if (image.transparent[i]) colours[i] = 0;
  }
  for (int y = n - 1; y >= 0; --y) put_row(out, &colours[static_cast<std::size_t>(y) * n], n, image.bits_per_pixel);
  for (int y = n - 1; y >= 0; --y) put_row(out, &image.transparent[static_cast<std::size_t>(y) * n], n, 1);
  return out;
}

}  // namespace

Bytes encode_ico(const std::vector<IconImage>& images) {
  std::vector<Bytes> dibs;
  for (const IconImage& image : images) dibs.push_back(encode_dib(image));

  Bytes out;
  put_u16(out, 0);
  put_u16(out, 1);  // an icon, not a cursor
  put_u16(out, static_cast<std::uint32_t>(images.size()));
  // Offsets count from the start of the file. With three images the first bitmap begins at 6 + 3 *
  // 16 = 54.
  std::uint32_t offset = kDirectorySize + kEntrySize * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    put_u8(out, static_cast<std::uint32_t>(images[i].size));
    put_u8(out, static_cast<std::uint32_t>(images[i].size));
    put_u8(out, static_cast<std::uint32_t>(images[i].palette.size()));
    put_u8(out, 0);
    put_u16(out, 1);  // planes
    put_u16(out, static_cast<std::uint32_t>(images[i].bits_per_pixel));
    put_u32(out, static_cast<std::uint32_t>(dibs[i].size()));
    put_u32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const Bytes& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

}  // namespace make_assets

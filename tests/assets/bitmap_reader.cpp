/*
 * Decodes bitmap and icon files held in memory into rows from the top, and throws
 * std::runtime_error as soon as a checked field or size is not as expected. Both readers step
 * through the headers with a Cursor, whose reads move it forward, so even fields of no interest
 * must be read to reach the next one. Pixels are then addressed by offset, using row_bytes for the
 * padded length of a stored row; the icon reader takes its packed pixels through bits_at.
 */
#include "bitmap_reader.h"

#include <stdexcept>
#include <string>

namespace asset_tests {

namespace {

class Cursor {
 public:
  Cursor(std::span<const unsigned char> file, std::size_t at) : file_(file), at_(at) {}
  std::uint32_t u8() {
    // Every read goes through this check, so a header cut short, or a start position past the end,
    // throws here.
    if (at_ >= file_.size()) throw std::runtime_error("file ends early at byte " + std::to_string(at_));
    return file_[at_++];
  }
  std::uint32_t u16() { return u8() | (u8() << 8); }
  std::uint32_t u32() { return u16() | (u16() << 16); }
  // Values from 2^31 up come out negative, which is how read_bmp notices a negative height.
  std::int32_t s32() { return static_cast<std::int32_t>(u32()); }
  std::size_t position() const { return at_; }

 private:
  std::span<const unsigned char> file_;
  std::size_t at_;
};

// Stored rows are padded to a multiple of 4 bytes. A row of 26 pixels at 24 bits has 624 bits:
// (624 + 31) / 32 = 20 words, so 80 bytes, 2 of them padding.
std::size_t row_bytes(int width, int bits) { return ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4; }

// The leftmost pixel sits in the highest bits of a byte. With 4 bits, x = 5 starts at bit 20: byte
// 2, shifted by 8 - 4 - 4 = 0, the low half. A pixel must not straddle two bytes, so bits has to
// divide 8.
std::uint32_t bits_at(std::span<const unsigned char> file, std::size_t row_start, int x, int bits) {
  const std::size_t bit = static_cast<std::size_t>(x) * bits;
  if (row_start + bit / 8 >= file.size()) throw std::runtime_error("pixels run past the end of the file");
  return (file[row_start + bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

}  // namespace

Bitmap read_bmp(std::span<const unsigned char> file) {
  Cursor in(file, 0);
  if (in.u8() != 'B' || in.u8() != 'M') throw std::runtime_error("not a bitmap");
  if (in.u32() != file.size()) throw std::runtime_error("file size field is wrong");
  in.u32();
  Bitmap bmp;
  bmp.pixel_offset = in.u32();
  if (in.u32() != 40) throw std::runtime_error("not a BITMAPINFOHEADER");
  bmp.width = in.s32();
  const std::int32_t height = in.s32();
  if (height <= 0) throw std::runtime_error("not stored bottom-up");
  bmp.height = height;
  if (in.u16() != 1) throw std::runtime_error("planes must be 1");
  bmp.bits_per_pixel = static_cast<int>(in.u16());
  bmp.compression = in.u32();
  // Image size and the two resolutions are passed over to reach the colour count.
  in.u32();
  in.u32();
  in.u32();
  bmp.colours_used = in.u32();
  if (bmp.bits_per_pixel != 24 || bmp.compression != 0) throw std::runtime_error("not 24-bit uncompressed");

  const std::size_t stride = row_bytes(bmp.width, 24);
  // An exact match also rules out trailing bytes, and it lets the loops below index the file
  // directly. For 26 by 64 pixels at offset 54 the file must have 54 + 80 * 64 = 5174 bytes.
  if (bmp.pixel_offset + stride * bmp.height != file.size()) throw std::runtime_error("pixel data has the wrong size");
  bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  for (int y = 0; y < bmp.height; ++y) {
    // The file holds the bottom row first, so y = 0 is read from the last stored row.
    const std::size_t row = bmp.pixel_offset + stride * (bmp.height - 1 - y);
    for (int x = 0; x < bmp.width; ++x) {
      const std::size_t p = row + 3 * static_cast<std::size_t>(x);
      // The file stores blue, green, red.
      bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x] = {file[p + 2], file[p + 1], file[p]};
    }
  }
  return bmp;
}

std::vector<IconImage> read_ico(std::span<const unsigned char> file) {
  Cursor in(file, 0);
  if (in.u16() != 0 || in.u16() != 1) throw std::runtime_error("not an icon");
  const std::uint32_t count = in.u16();
  std::vector<IconImage> images;
  for (std::uint32_t i = 0; i < count; ++i) {
    IconImage image;
    image.entry_width = static_cast<int>(in.u8());
    image.entry_height = static_cast<int>(in.u8());
    image.entry_colours = static_cast<int>(in.u8());
    in.u8();
    in.u16();
    image.entry_bits = static_cast<int>(in.u16());
    const std::uint32_t size = in.u32();
    const std::uint32_t offset = in.u32();
    // Widened before adding, so that a large offset and size do not wrap around in 32 bits.
    if (offset + static_cast<std::size_t>(size) > file.size()) throw std::runtime_error("image outside the file");

    // A second cursor reads the image, while the first stays in the directory, ready for the next
    // entry.
    Cursor dib(file, offset);
    if (dib.u32() != 40) throw std::runtime_error("image is not a BITMAPINFOHEADER DIB");
    image.width = dib.s32();
    image.header_height = dib.s32();
    dib.u16();
    image.bits_per_pixel = static_cast<int>(dib.u16());
    if (dib.u32() != 0) throw std::runtime_error("image is compressed");
    dib.u32();
    dib.u32();
    dib.u32();
    std::uint32_t colours = dib.u32();
    dib.u32();
    if (image.bits_per_pixel != 1 && image.bits_per_pixel != 4) throw std::runtime_error("unexpected bit depth");
    // Zero stands for the full palette of the depth, 16 colours at 4 bits.
    if (colours == 0) colours = 1u << image.bits_per_pixel;
    for (std::uint32_t c = 0; c < colours; ++c) {
      const std::uint8_t b = static_cast<std::uint8_t>(dib.u8());
      const std::uint8_t g = static_cast<std::uint8_t>(dib.u8());
      const std::uint8_t r = static_cast<std::uint8_t>(dib.u8());
      dib.u8();
      image.palette.push_back({r, g, b});
    }
    const int n = image.width;
    // The header's height counts the colour rows and the mask rows together, so 64 means 32 rows
    // of each.
    const int rows = image.header_height / 2;
    const std::size_t xor_start = dib.position();
    const std::size_t and_start = xor_start + row_bytes(n, image.bits_per_pixel) * rows;
    // The limit is the size given in the directory entry, not the end of the file. A 32 by 32
    // image at 4 bits needs 40 + 64 + 16 * 32 + 4 * 32 = 744 bytes; spare bytes after the mask are
    // accepted.
    if (and_start + row_bytes(n, 1) * rows > offset + static_cast<std::size_t>(size)) {
      throw std::runtime_error("image is shorter than its header says");
    }
    for (int y = 0; y < rows; ++y) {
      const int stored = rows - 1 - y;
      for (int x = 0; x < n; ++x) {
        image.indices.push_back(static_cast<std::uint8_t>(
            bits_at(file, xor_start + row_bytes(n, image.bits_per_pixel) * stored, x, image.bits_per_pixel)));
        image.transparent.push_back(bits_at(file, and_start + row_bytes(n, 1) * stored, x, 1) != 0);
      }
    }
    images.push_back(std::move(image));
  }
  return images;
}

}  // namespace asset_tests

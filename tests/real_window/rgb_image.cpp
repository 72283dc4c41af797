/*
 * Reads 24-bit BMP files into RgbImage, writes images as PNG and compares or counts pixels. Pixels
 * are 0xRRGGBB values with row 0 at the top, whatever the row order of the file. SavePng builds
 * the whole file in memory, without compression, using the chunk and checksum helpers. Compare
 * needs equal sizes and reports where pixels differ, while the two counting functions clip to what
 * the images cover and return a number.
 */
#include "rgb_image.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace rw {

namespace {

// Low byte first. The at() calls throw std::out_of_range when the field runs past the end of the
// data.
std::uint32_t Le16(const std::vector<unsigned char>& b, std::size_t at) {
  return static_cast<std::uint32_t>(b.at(at)) | static_cast<std::uint32_t>(b.at(at + 1)) << 8;
}
std::uint32_t Le32(const std::vector<unsigned char>& b, std::size_t at) { return Le16(b, at) | Le16(b, at + 2) << 16; }

// The CRC that PNG chunks use, one table lookup per byte. Since the value is inverted on entry and
// on return, passing an earlier result as crc continues it over further data.
std::uint32_t Crc32(const unsigned char* data, std::size_t size, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Each entry is the effect of shifting one byte value through the bit-reversed polynomial,
      // lowest bit first.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void PutBe32(std::vector<unsigned char>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// The type must have four characters. The length counts the data alone, but the checksum covers
// type and data, hence the joined body.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<unsigned char> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBe32(out, Crc32(body.data(), body.size()));
}

}  // namespace

RgbImage::RgbImage(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// Each pixel is clipped against both images, so from and the target position may lie partly or
// wholly outside; target pixels without a source pixel keep their colour.
void RgbImage::Blit(const RgbImage& source, Rect from, int x, int y) {
  for (int dy = 0; dy < from.height; ++dy) {
    for (int dx = 0; dx < from.width; ++dx) {
      int sx = from.x + dx, sy = from.y + dy, tx = x + dx, ty = y + dy;
      if (sx < 0 || sy < 0 || sx >= source.width() || sy >= source.height()) continue;
      if (tx < 0 || ty < 0 || tx >= width_ || ty >= height_) continue;
      Set(tx, ty, source.At(sx, sy));
    }
  }
}

// The result has the size of area even where that reaches outside the image; those pixels keep the
// fill. With x = -2 and width 4, columns 0 and 1 are fill, and columns 2 and 3 are source columns
// 0 and 1.
RgbImage RgbImage::Crop(Rect area) const {
  RgbImage part(area.width, area.height);
  part.Blit(*this, area, 0, 0);
  return part;
}

RgbImage ReadBmp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // 54 bytes are the file header (14) and the info header (40), so the field reads below stay
  // within the data.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') throw std::runtime_error(path + ": not a BMP file");
  std::uint32_t offset = Le32(b, 10);
  std::int32_t width = static_cast<std::int32_t>(Le32(b, 18));
  std::int32_t height = static_cast<std::int32_t>(Le32(b, 22));
  std::uint32_t bits = Le16(b, 28);
  std::uint32_t compression = Le32(b, 30);
  if (bits != 24 || compression != 0 || width <= 0 || height == 0) {
    throw std::runtime_error(path + ": not an uncompressed 24-bit BMP");
  }
  // A positive height means the last picture row is stored first; a negative one means top row
  // first, with its absolute value as the row count.
  bool bottom_up = height > 0;
  int rows = bottom_up ? height : -height;
  // Rows are padded to a multiple of four bytes: 5 pixels take 15 bytes and are stored in 16.
  std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  // Has to come before the loop, which indexes b without bounds checks.
  if (offset + stride * rows > b.size()) throw std::runtime_error(path + ": truncated pixel data");
  RgbImage image(width, rows);
  for (int y = 0; y < rows; ++y) {
    // With 24 bottom-up rows, picture row 0 is read from stored row 23.
    std::size_t row = offset + stride * static_cast<std::size_t>(bottom_up ? rows - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::size_t p = row + static_cast<std::size_t>(x) * 3;
      // The file stores blue, green, red.
      image.Set(x, y, static_cast<std::uint32_t>(b[p + 2]) << 16 | static_cast<std::uint32_t>(b[p + 1]) << 8 | b[p]);
    }
  }
  return image;
}

void SavePng(const RgbImage& image, const std::string& path) {
  std::vector<unsigned char> raw;
  raw.reserve(static_cast<std::size_t>(image.height()) * (image.width() * 3 + 1));
  for (int y = 0; y < image.height(); ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < image.width(); ++x) {
      std::uint32_t c = image.At(x, y);
      raw.push_back(static_cast<unsigned char>(c >> 16));
      raw.push_back(static_cast<unsigned char>(c >> 8));
      raw.push_back(static_cast<unsigned char>(c));
    }
  }
  // zlib stream of stored blocks.
  std::vector<unsigned char> z{0x78, 0x01};
  std::size_t at = 0;
  do {
    // A stored block has a 16-bit length, so longer data is split: 100000 bytes become blocks of
    // 65535 and 34465. Each starts with a flag byte, 1 on the last block, then the length and its
    // complement, low byte first. The do loop writes one block even for empty data, as the stream
    // needs a last block.
    std::size_t size = std::min<std::size_t>(65535, raw.size() - at);
    bool last = at + size == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<unsigned char>(size));
    z.push_back(static_cast<unsigned char>(size >> 8));
    z.push_back(static_cast<unsigned char>(~size));
    z.push_back(static_cast<unsigned char>(~size >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at), raw.begin() + static_cast<std::ptrdiff_t>(at + size));
    at += size;
  } while (at < raw.size());
  // Adler-32 over the uncompressed bytes, which closes the zlib stream. It is stored high byte
  // first, unlike the block lengths.
  std::uint32_t a = 1, b = 0;
  for (unsigned char byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(z, b << 16 | a);

  std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBe32(header, static_cast<std::uint32_t>(image.width()));
  PutBe32(header, static_cast<std::uint32_t>(image.height()));
  // The three zeros are the compression and filter methods and no interlacing.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

std::string HexColour(std::uint32_t colour) {
  char text[16];
  // The mask drops bits above the colour, so the text always has six digits.
  std::snprintf(text, sizeof text, "#%06X", colour & 0xFFFFFF);
  return text;
}

std::string Difference::Describe() const {
  if (size_differs) return details;
  if (count == 0) return "equal";
  std::ostringstream text;
  // The box is printed with inclusive ends: x 3 and width 2 read "3..4".
  text << count << " pixels differ, within x " << box.x << ".." << box.x + box.width - 1 << ", y " << box.y << ".."
       << box.y + box.height - 1 << "; first: " << details;
  return text.str();
}

Difference Compare(const RgbImage& expected, const RgbImage& actual, Rect area, const std::vector<Rect>& skip) {
  Difference diff;
  if (expected.width() != actual.width() || expected.height() != actual.height()) {
    diff.size_differs = true;
    diff.details = "sizes differ: expected " + std::to_string(expected.width()) + "x" +
                   std::to_string(expected.height()) + ", actual " + std::to_string(actual.width()) + "x" +
                   std::to_string(actual.height());
    return diff;
  }
  // An area without width or height stands for the whole image.
  if (area.width == 0 || area.height == 0) area = {0, 0, expected.width(), expected.height()};
  // Starting values beyond any real coordinate, so the first difference sets all four bounds.
  int min_x = 1 << 30, min_y = 1 << 30, max_x = -1, max_y = -1;
  int shown = 0;
  std::ostringstream details;
  for (int y = std::max(0, area.y); y < std::min(expected.height(), area.y + area.height); ++y) {
    for (int x = std::max(0, area.x); x < std::min(expected.width(), area.x + area.width); ++x) {
      if (expected.At(x, y) == actual.At(x, y)) continue;
      // The skip list is searched only for pixels that differ, which keeps equal images cheap to
      // compare.
      if (std::any_of(skip.begin(), skip.end(), [&](const Rect& r) { return r.Contains(x, y); })) continue;
      ++diff.count;
      min_x = std::min(min_x, x), min_y = std::min(min_y, y), max_x = std::max(max_x, x), max_y = std::max(max_y, y);
      // Only the first five differences are spelled out; count and box cover them all.
      if (shown++ < 5) {
        details << "(" << x << "," << y << ") expected " << HexColour(expected.At(x, y)) << " actual "
                << HexColour(actual.At(x, y)) << "; ";
      }
    }
  }
  // With no difference the bounds still hold their starting values, so the box is left alone.
  if (diff.count) diff.box = {min_x, min_y, max_x - min_x + 1, max_y - min_y + 1};
  diff.details = details.str();
  return diff;
}

// Counts exact matches within the part of area inside the image. An empty area gives 0 here and
// does not mean the whole image, as it does in Compare.
long CountColour(const RgbImage& image, Rect area, std::uint32_t colour) {
  long count = 0;
  for (int y = std::max(0, area.y); y < std::min(image.height(), area.y + area.height); ++y) {
    for (int x = std::max(0, area.x); x < std::min(image.width(), area.x + area.width); ++x) {
      if (image.At(x, y) == colour) ++count;
    }
  }
  return count;
}

// Sizes may differ: only the part of area that both images cover is compared, and pixels outside
// either one are not counted.
long CountDifferent(const RgbImage& a, const RgbImage& b, Rect area) {
  long count = 0;
  for (int y = std::max(0, area.y); y < std::min({a.height(), b.height(), area.y + area.height}); ++y) {
    for (int x = std::max(0, area.x); x < std::min({a.width(), b.width(), area.x + area.width}); ++x) {
      if (a.At(x, y) != b.At(x, y)) ++count;
    }
  }
  return count;
}

}  // namespace rw

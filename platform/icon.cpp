#include "icon.h"

#include <string>
#include <utility>

#include "runtime.h"

namespace platform {

namespace {

constexpr std::uint64_t kDirectorySize = 6;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kIconType = 1;  // 2 would be a cursor
constexpr std::uint32_t kUncompressed = 0;

[[noreturn]] void Fail(const std::string& what) {
  throw RuntimeError(ErrorNumber::InvalidPicture, "Invalid picture: icon: " + what);
}

std::string Text(std::uint64_t value) { return std::to_string(value); }
std::string Signed(std::uint32_t value) { return std::to_string(static_cast<std::int32_t>(value)); }

// Whether `length` bytes from `offset` lie within `size`; no sum can wrap.
bool Fits(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  return offset <= size && length <= size - offset;
}

// A little-endian field. Callers check their blocks first; this check only
// guarantees that no mistake of theirs becomes a read past the end.
std::uint32_t Field(std::span<const unsigned char> bytes, std::uint64_t at, int width) {
  if (!Fits(at, static_cast<std::uint64_t>(width), bytes.size())) Fail("a field lies past the end of its data");
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[static_cast<std::size_t>(at) + i];
  return value;
}

std::uint64_t RowBytes(std::uint64_t width, std::uint64_t bits) { return (width * bits + 31) / 32 * 4; }

bool IsBitCount(std::uint32_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32; }

// What the directory says of one image.
struct Entry {
  std::string name;  // "image 2", for messages
  std::uint32_t width = 0, height = 0, colours = 0, bits = 0;
  std::uint32_t size = 0, offset = 0;
};

Entry ReadEntry(std::span<const unsigned char> ico, std::uint64_t index, std::uint64_t directory_end) {
  const std::uint64_t at = kDirectorySize + index * kEntrySize;
  Entry entry;
  entry.name = "image " + Text(index + 1);
  const std::string& name = entry.name;
  entry.width = Field(ico, at, 1);
  entry.height = Field(ico, at + 1, 1);
  if (entry.width == 0) entry.width = 256;  // a byte cannot say 256
  if (entry.height == 0) entry.height = 256;
  entry.colours = Field(ico, at + 2, 1);
  if (const std::uint32_t reserved = Field(ico, at + 3, 1); reserved != 0) {
    Fail(name + ": reserved byte is " + Text(reserved) + ", not 0");
  }
  if (const std::uint32_t planes = Field(ico, at + 4, 2); planes > 1) {
    Fail(name + ": directory says " + Text(planes) + " planes, not 0 or 1");
  }
  entry.bits = Field(ico, at + 6, 2);
  if (entry.bits != 0 && !IsBitCount(entry.bits)) {
    Fail(name + ": directory says " + Text(entry.bits) + " bits per pixel");
  }
  entry.size = Field(ico, at + 8, 4);
  entry.offset = Field(ico, at + 12, 4);
  if (entry.offset < directory_end) Fail(name + ": starts inside the directory, at " + Text(entry.offset));
  if (!Fits(entry.offset, entry.size, ico.size())) {
    Fail(name + ": " + Text(entry.size) + " bytes at " + Text(entry.offset) + " run past the end of the file (" +
         Text(ico.size()) + " bytes)");
  }
  return entry;
}

// Where an image's parts lie in its bitmap, each checked to lie inside it.
struct Layout {
  std::uint32_t bits = 0;
  std::uint64_t table = 0;                     // colours in the table
  std::uint64_t colour_row = 0, mask_row = 0;  // bytes a row, padding included
  std::uint64_t table_at = 0, colours_at = 0, mask_at = 0;
};

Layout ReadHeader(const Entry& entry, std::span<const unsigned char> dib) {
  const std::string& name = entry.name;
  if (dib.size() >= 4 && dib[0] == 0x89 && dib[1] == 'P' && dib[2] == 'N' && dib[3] == 'G') {
    Fail(name + ": PNG-compressed images are not supported");
  }
  if (dib.size() < kInfoHeaderSize) Fail(name + ": header cut short at " + Text(dib.size()) + " bytes");
  if (const std::uint32_t size = Field(dib, 0, 4); size != kInfoHeaderSize) {
    Fail(name + ": header size " + Text(size) + ", not 40");
  }
  // Width and height are signed; a negative one cannot match the directory.
  if (const std::uint32_t width = Field(dib, 4, 4); width != entry.width) {
    Fail(name + ": width " + Signed(width) + ", but the directory says " + Text(entry.width));
  }
  if (const std::uint32_t height = Field(dib, 8, 4); height != 2 * entry.height) {
    Fail(name + ": height " + Signed(height) + ", not twice the directory's " + Text(entry.height) +
         " (colour bitmap and mask)");
  }
  if (const std::uint32_t planes = Field(dib, 12, 2); planes != 1) Fail(name + ": " + Text(planes) + " planes, not 1");
  Layout layout;
  const std::uint32_t bits = layout.bits = Field(dib, 14, 2);
  if (!IsBitCount(bits)) Fail(name + ": " + Text(bits) + " bits per pixel");
  if (entry.bits != 0 && entry.bits != bits) {
    Fail(name + ": " + Text(bits) + " bits per pixel, but the directory says " + Text(entry.bits));
  }
  if (const std::uint32_t compression = Field(dib, 16, 4); compression != kUncompressed) {
    Fail(name + ": compression " + Text(compression) + ", only uncompressed (0) is understood");
  }
  const std::uint32_t colours_used = Field(dib, 32, 4);
  const std::uint32_t colours_important = Field(dib, 36, 4);
  // Images of up to 8 bits index a table, by default a full one; deeper
  // ones may carry a table too, which only serves palette displays.
  layout.table = colours_used;
  if (bits <= 8) {
    const std::uint32_t full = 1u << bits;
    if (colours_used > full) Fail(name + ": " + Text(colours_used) + " colours for " + Text(bits) + " bits per pixel");
    if (colours_used == 0) layout.table = full;
  }
  if (colours_important > layout.table) {
    Fail(name + ": " + Text(colours_important) + " important colours, but the table holds " + Text(layout.table));
  }
  // The directory's byte says 0 for "256 or more, or no table".
  if (entry.colours != 0 && entry.colours != layout.table) {
    Fail(name + ": " + Text(layout.table) + " colours, but the directory says " + Text(entry.colours));
  }

  // Width and height are at most 256 and the table's size fits in 34 bits,
  // so none of these sums can wrap.
  const std::uint64_t height = entry.height;
  layout.colour_row = RowBytes(entry.width, bits);
  layout.mask_row = RowBytes(entry.width, 1);
  layout.table_at = kInfoHeaderSize;
  layout.colours_at = layout.table_at + 4 * layout.table;
  layout.mask_at = layout.colours_at + layout.colour_row * height;
  if (!Fits(layout.table_at, 4 * layout.table, dib.size())) {
    Fail(name + ": colour table of " + Text(layout.table) + " colours runs past the image's " + Text(dib.size()) +
         " bytes");
  }
  if (!Fits(layout.colours_at, layout.colour_row * height, dib.size())) {
    Fail(name + ": colour bitmap runs past the image's data");
  }
  if (!Fits(layout.mask_at, layout.mask_row * height, dib.size())) Fail(name + ": mask runs past the image's data");
  // Writers count the mask in the image size or leave it out; 0 means unstated.
  if (const std::uint32_t image_size = Field(dib, 20, 4);
      image_size != 0 && (image_size < layout.colour_row * height ||
                          image_size > (layout.colour_row + layout.mask_row) * height)) {
    Fail(name + ": image size " + Text(image_size) + " matches neither the bitmap nor the bitmap and mask");
  }
  // The resolution fields (24 and 28) may hold anything: nothing uses them.
  return layout;
}

// Pixel x of a stored row: a table index for up to 8 bits (leftmost pixel
// in the high bits), else the colour as 0xRRGGBB or 0xAARRGGBB.
std::uint32_t PixelValue(std::span<const unsigned char> row, std::uint32_t x, std::uint32_t bits) {
  if (bits <= 8) {
    const std::uint32_t bit = x * bits;
    return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
  }
  const std::size_t at = static_cast<std::size_t>(x) * (bits / 8);
  const std::uint32_t rgb = row[at + 2] << 16 | row[at + 1] << 8 | row[at];
  return bits == 32 ? static_cast<std::uint32_t>(row[at + 3]) << 24 | rgb : rgb;
}

IconImage ReadPixels(const Entry& entry, std::span<const unsigned char> dib, const Layout& layout) {
  const std::uint32_t bits = layout.bits;
  std::vector<std::uint32_t> palette;
  if (bits <= 8) {
    for (std::uint64_t i = 0; i < layout.table; ++i) {
      palette.push_back(Field(dib, layout.table_at + 4 * i, 3) | 0xFF000000u);
    }
  }
  // A 32-bit image whose alpha is all zero was written for its mask alone.
  bool alpha_channel = false;
  if (bits == 32) {
    for (std::uint64_t at = layout.colours_at + 3; at < layout.mask_at; at += 4) {
      alpha_channel = alpha_channel || dib[at] != 0;
    }
  }
  const std::uint32_t width = entry.width, height = entry.height;
  IconImage image{static_cast<int>(width), static_cast<int>(height), {}};
  image.argb.resize(static_cast<std::size_t>(width) * height);
  for (std::uint32_t row = 0; row < height; ++row) {
    const std::uint32_t y = height - 1 - row;  // rows are stored from the bottom
    const auto colours = dib.subspan(layout.colours_at + row * layout.colour_row, layout.colour_row);
    const auto mask = dib.subspan(layout.mask_at + row * layout.mask_row, layout.mask_row);
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::uint32_t value = PixelValue(colours, x, bits);
      std::uint32_t& pixel = image.argb[static_cast<std::size_t>(y) * width + x];
      if (bits <= 8) {
        if (value >= palette.size()) {
          Fail(entry.name + ": pixel (" + Text(x) + ", " + Text(y) + ") uses colour " + Text(value) +
               " of a table of " + Text(palette.size()));
        }
        pixel = palette[value];
      } else {
        pixel = alpha_channel ? value : (value & 0xFFFFFFu) | 0xFF000000u;
      }
      // With an alpha channel the mask only serves displays that lack one.
      if (!alpha_channel && PixelValue(mask, x, 1) != 0) pixel = 0;
    }
  }
  return image;
}

// Larger first, then deeper: what a title bar shows best.
bool Better(const IconImage& image, std::uint32_t bits, const IconImage& best, std::uint32_t best_bits) {
  const auto area = [](const IconImage& i) { return static_cast<std::int64_t>(i.width) * i.height; };
  return area(image) > area(best) || (area(image) == area(best) && bits > best_bits);
}

}  // namespace

IconImage DecodeIcon(std::span<const unsigned char> ico) {
  if (ico.size() < kDirectorySize) Fail("directory cut short at " + Text(ico.size()) + " bytes");
  if (const std::uint32_t reserved = Field(ico, 0, 2); reserved != 0) {
    Fail("reserved field is " + Text(reserved) + ", not 0");
  }
  if (const std::uint32_t type = Field(ico, 2, 2); type != kIconType) Fail("type " + Text(type) + ", not 1 (an icon)");
  const std::uint64_t count = Field(ico, 4, 2);
  if (count == 0) Fail("the directory lists no image");
  const std::uint64_t directory_end = kDirectorySize + count * kEntrySize;
  if (!Fits(0, directory_end, ico.size())) {
    Fail("directory of " + Text(count) + " images runs past the end of the file (" + Text(ico.size()) + " bytes)");
  }

  // Every image is decoded, not only the one returned: a file with any
  // malformed image is refused whole.
  IconImage best;
  std::uint32_t best_bits = 0;
  for (std::uint64_t index = 0; index < count; ++index) {
    const Entry entry = ReadEntry(ico, index, directory_end);
    const auto dib = ico.subspan(entry.offset, entry.size);
    const Layout layout = ReadHeader(entry, dib);
    IconImage image = ReadPixels(entry, dib, layout);
    if (Better(image, layout.bits, best, best_bits)) {
      best = std::move(image);
      best_bits = layout.bits;
    }
  }
  return best;
}

}  // namespace platform

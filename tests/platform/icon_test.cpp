// Decoding the window icon: exact pixels at every depth, the choice of
// image, the shipped icon, and "Invalid picture" for malformed files,
// whatever their bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets.h"
#include "icon.h"
#include "runtime.h"

namespace platform_test {
namespace {

using Bytes = std::vector<unsigned char>;
constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kOpaque = 0xFF000000;

void Put(Bytes& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void Patch(Bytes& file, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) file.at(at + i) = static_cast<unsigned char>(value >> (8 * i));
}

std::uint32_t Read32(const Bytes& file, std::size_t at) {
  return file.at(at) | file.at(at + 1) << 8 | file.at(at + 2) << 16 | static_cast<std::uint32_t>(file.at(at + 3)) << 24;
}

// One image of an icon written here. `values` are table indices for up to
// 8 bits, else the stored 0xAARRGGBB; `clear` is the mask, 1 where the
// desktop shows through. Both run row by row from the top.
struct Picture {
  int width = 0, height = 0, bits = 0;
  std::vector<std::uint32_t> table;  // 0xRRGGBB
  std::vector<std::uint32_t> values;
  std::vector<int> clear;
};

void PutRows(Bytes& out, const Picture& picture, const std::vector<std::uint32_t>& values, int bits) {
  for (int y = picture.height - 1; y >= 0; --y) {
    const std::size_t start = out.size();
    out.resize(start + (picture.width * bits + 31) / 32 * 4, 0);
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t value = values[static_cast<std::size_t>(y) * picture.width + x];
      const int bit = x * bits;
      if (bits <= 8) {
        out[start + bit / 8] |= static_cast<unsigned char>(value << (8 - bits - bit % 8));
      } else {
        for (int i = 0; i < bits / 8; ++i) out[start + bit / 8 + i] = static_cast<unsigned char>(value >> (8 * i));
      }
    }
  }
}

Bytes Dib(const Picture& picture) {
  Bytes out;
  Put(out, 40, 4);
  Put(out, picture.width, 4);
  Put(out, 2 * picture.height, 4);
  Put(out, 1, 2);
  Put(out, picture.bits, 2);
  Put(out, 0, 4);  // uncompressed
  Put(out, 0, 4);  // image size unstated
  Put(out, 0, 4);  // resolution
  Put(out, 0, 4);
  Put(out, picture.bits <= 8 ? static_cast<std::uint32_t>(picture.table.size()) : 0, 4);
  Put(out, 0, 4);
  for (std::uint32_t colour : picture.table) Put(out, colour, 4);
  PutRows(out, picture, picture.values, picture.bits);
  PutRows(out, picture, std::vector<std::uint32_t>(picture.clear.begin(), picture.clear.end()), 1);
  return out;
}

Bytes Ico(const std::vector<Picture>& pictures) {
  Bytes out;
  Put(out, 0, 2);
  Put(out, 1, 2);
  Put(out, static_cast<std::uint32_t>(pictures.size()), 2);
  std::vector<Bytes> dibs;
  for (const Picture& picture : pictures) dibs.push_back(Dib(picture));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    Put(out, pictures[i].width % 256, 1);  // 256 is written as 0
    Put(out, pictures[i].height % 256, 1);
    Put(out, pictures[i].table.size() < 256 ? static_cast<std::uint32_t>(pictures[i].table.size()) : 0, 1);
    Put(out, 0, 1);
    Put(out, 1, 2);
    Put(out, pictures[i].bits, 2);
    Put(out, static_cast<std::uint32_t>(dibs[i].size()), 4);
    Put(out, offset, 4);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  for (const Bytes& dib : dibs) out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

// A picture of one colour (table index 0 or the stored value) and no mask.
Picture Plain(int size, int bits, std::uint32_t colour) {
  const std::size_t pixels = static_cast<std::size_t>(size) * size;
  Picture picture{size, size, bits, {}, std::vector<std::uint32_t>(pixels, bits <= 8 ? 0 : colour),
                  std::vector<int>(pixels, 0)};
  if (bits <= 8) picture.table = std::vector<std::uint32_t>(std::size_t{1} << bits, colour);
  return picture;
}

// The description of the error decoding raises, or nothing when it decodes.
std::optional<std::string> ErrorOf(const Bytes& file) {
  try {
    platform::DecodeIcon(file);
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::InvalidPicture) << error.what();
    EXPECT_EQ(error.description().rfind("Invalid picture: icon: ", 0), 0u) << error.description();
    return error.description();
  }
  return std::nullopt;
}

// Nine pixels across pad every depth's rows (and the mask's); two rows
// show whether they are turned right way up. Each pixel differs from its
// neighbours, so a misplaced bit or byte shows.
TEST(DecodeIcon, GivesEveryPixelAtEveryDepth) {
  constexpr int kWidth = 9, kHeight = 2;
  const std::vector<int> clear{0, 1, 0, 0, 0, 0, 0, 0, 1,  //
                               1, 0, 0, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* what;
    int bits;
    std::uint32_t stored_alpha;  // for 24 and 32 bits
  };
  const Case cases[] = {{"1 bit", 1, 0},     {"4 bits", 4, 0},  {"8 bits", 8, 0},
                        {"24 bits", 24, 0},  {"32 bits with alpha", 32, 0x80000000},
                        {"32 bits, mask only", 32, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture picture{kWidth, kHeight, c.bits, {}, {}, clear};
    std::vector<std::uint32_t> expected;
    if (c.bits <= 8) {
      const std::uint32_t colours = std::min(1u << c.bits, 200u);  // 8 bits: a partial table
      for (std::uint32_t i = 0; i < colours; ++i) picture.table.push_back(0x010203 * (i + 1) ^ 0x804020);
    }
    for (int i = 0; i < kWidth * kHeight; ++i) {
      if (c.bits <= 8) {
        const auto index = static_cast<std::uint32_t>(i * 7 + 3) % picture.table.size();
        picture.values.push_back(index);
        expected.push_back(clear[i] ? kClear : kOpaque | picture.table[index]);
      } else {
        const std::uint32_t stored = c.stored_alpha + static_cast<std::uint32_t>(i) * 0x0B1D27 + 0x103050;
        picture.values.push_back(stored);
        if (c.stored_alpha != 0) {
          expected.push_back(stored);  // the alpha channel rules, not the mask
        } else {
          expected.push_back(clear[i] ? kClear : kOpaque | stored);
        }
      }
    }
    const platform::IconImage image = platform::DecodeIcon(Ico({picture}));
    EXPECT_EQ(image.width, kWidth);
    EXPECT_EQ(image.height, kHeight);
    EXPECT_EQ(image.argb, expected);
  }
}

TEST(DecodeIcon, ChoosesTheLargestImageThenTheMostBitsThenTheFirst) {
  struct Case {
    const char* what;
    std::vector<Picture> pictures;
    std::uint32_t colour;  // of the image expected
    int size;
  };
  const Case cases[] = {
      {"the largest, though it comes last and has fewest bits",
       {Plain(16, 24, 0x111111), Plain(16, 8, 0x222222), Plain(32, 1, 0xFFFFFF)}, 0xFFFFFF, 32},
      {"of one size, the most bits",
       {Plain(32, 1, 0x111111), Plain(32, 32, 0x80222222), Plain(32, 4, 0x333333)}, 0x80222222, 32},
      {"the first of two alike", {Plain(16, 4, 0x111111), Plain(16, 4, 0x222222)}, kOpaque | 0x111111, 16},
      {"256 pixels, written as 0 in the directory", {Plain(48, 8, 0x111111), Plain(256, 1, 0x222222)},
       kOpaque | 0x222222, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const platform::IconImage image = platform::DecodeIcon(Ico(c.pictures));
    EXPECT_EQ(image.width, c.size);
    EXPECT_EQ(image.height, c.size);
    EXPECT_EQ(image.argb, std::vector<std::uint32_t>(static_cast<std::size_t>(c.size) * c.size,
                                                     (c.colour >> 24) ? c.colour : kOpaque | c.colour));
  }
}

// The slanted window of the 16-colour 32 x 32 image: masked all round, and
// inside only its white body, black outline, cyan title bar and grey shadow.
TEST(DecodeIcon, ShowsTheShippedIconFromIts16ColourImage) {
  const platform::IconImage image = platform::DecodeIcon(assets::icon_ico);
  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  ASSERT_EQ(image.argb.size(), 32u * 32u);
  auto at = [&](int x, int y) { return image.argb[static_cast<std::size_t>(y) * 32 + x]; };
  for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
    EXPECT_EQ(at(x, y), kClear) << "corner " << x << "," << y;
  }
  EXPECT_EQ(at(16, 16) >> 24, 0xFFu) << "the middle is opaque";
  std::set<std::uint32_t> shown;
  for (std::uint32_t pixel : image.argb) {
    if (pixel != kClear) shown.insert(pixel);
  }
  const std::set<std::uint32_t> expected{kOpaque | 0x000000, kOpaque | 0xFFFFFF, kOpaque | 0x00FFFF,
                                         kOpaque | 0x808080};
  EXPECT_EQ(shown, expected);
}

TEST(DecodeIcon, RaisesInvalidPictureForMalformedFiles) {
  const Bytes good(assets::icon_ico.begin(), assets::icon_ico.end());
  ASSERT_EQ(ErrorOf(good), std::nullopt);
  constexpr std::size_t kEntry = 6 + 16;              // the second entry, of the image shown
  const std::size_t dib = Read32(good, kEntry + 12);  // its bitmap
  auto patched = [&good](std::size_t at, std::uint32_t value, int bytes) {
    Bytes file = good;
    Patch(file, at, value, bytes);
    return file;
  };
  Picture partial = Plain(8, 8, 0x123456);
  partial.table.resize(2);
  partial.values[9] = 5;
  const struct {
    const char* what;
    const char* says;  // a part of the message, to show the right check caught it
    Bytes file;
  } cases[] = {
      {"no bytes", "cut short", {}},
      {"reserved field set", "reserved field", patched(0, 1, 2)},
      {"a cursor", "type 2", patched(2, 2, 2)},
      {"no images", "no image", patched(4, 0, 2)},
      {"more entries than the file holds", "directory of 200", patched(4, 200, 2)},
      {"entry's reserved byte set", "reserved byte", patched(kEntry + 3, 1, 1)},
      {"entry with 2 planes", "2 planes", patched(kEntry + 4, 2, 2)},
      {"entry with 3 bits", "says 3 bits", patched(kEntry + 6, 3, 2)},
      {"entry's bits differ from the bitmap's", "says 8", patched(kEntry + 6, 8, 2)},
      {"entry's colours differ from the table", "says 2", patched(kEntry + 2, 2, 1)},
      {"entry's width differs from the bitmap's", "says 16", patched(kEntry, 16, 1)},
      {"entry beyond the end", "past the end", patched(kEntry + 12, static_cast<std::uint32_t>(good.size()), 4)},
      {"entry offset that wraps", "past the end", patched(kEntry + 12, 0xFFFFFFF0, 4)},
      {"entry size that wraps", "past the end", patched(kEntry + 8, 0xFFFFFFFF, 4)},
      {"entry inside the directory", "inside the directory", patched(kEntry + 12, 10, 4)},
      {"entry too small for the table", "colour table", patched(kEntry + 8, 48, 4)},
      {"entry too small for the mask", "mask", patched(kEntry + 8, Read32(good, kEntry + 8) - 1, 4)},
      {"PNG", "PNG", patched(dib, 0x474E5089, 4)},
      {"header size 12", "header size 12", patched(dib, 12, 4)},
      {"header size 108", "header size 108", patched(dib, 108, 4)},
      {"height not doubled", "not twice", patched(dib + 8, 32, 4)},
      {"negative height", "height -64", patched(dib + 8, static_cast<std::uint32_t>(-64), 4)},
      {"0 planes", "0 planes", patched(dib + 12, 0, 2)},
      {"3 bits", "3 bits per pixel", patched(dib + 14, 3, 2)},
      {"run-length compressed", "compression 2", patched(dib + 16, 2, 4)},
      {"bit fields", "compression 3", patched(dib + 16, 3, 4)},
      {"17 colours for 4 bits", "17 colours", patched(dib + 32, 17, 4)},
      {"more important colours than the table", "important", patched(dib + 36, 17, 4)},
      {"image size below the bitmap's", "image size 100 ", patched(dib + 20, 100, 4)},
      {"image size above the bitmap and mask", "image size 100000", patched(dib + 20, 100000, 4)},
      {"colour outside a partial table", "colour 5", Ico({partial})},
  };
  for (const auto& c : cases) {
    EXPECT_NE(ErrorOf(c.file).value_or("decoded").find(c.says), std::string::npos) << c.what;
  }
  for (std::size_t size = 0; size < good.size(); ++size) {
    EXPECT_NE(ErrorOf(Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size))), std::nullopt)
        << "cut at " << size;
  }
}

// What writers commonly leave unstated or count differently is no error.
TEST(DecodeIcon, AcceptsTheFieldsWritersLeaveAtZero) {
  const Bytes good(assets::icon_ico.begin(), assets::icon_ico.end());
  const std::vector<std::uint32_t> expected = platform::DecodeIcon(good).argb;
  constexpr std::size_t kEntry = 6 + 16;
  const std::size_t dib = Read32(good, kEntry + 12);
  constexpr std::uint32_t kBitmap = 16 * 32, kMask = 4 * 32;  // 32 x 32 at 4 bits, then 1 bit
  const struct {
    const char* what;
    std::size_t at;
    std::uint32_t value;
    int bytes;
  } cases[] = {
      {"no colour count in the directory", kEntry + 2, 0, 1},
      {"no planes in the directory", kEntry + 4, 0, 2},
      {"no bits in the directory", kEntry + 6, 0, 2},
      {"image size of the bitmap alone", dib + 20, kBitmap, 4},
      {"image size of bitmap and mask", dib + 20, kBitmap + kMask, 4},
      {"the full table counted", dib + 32, 16, 4},
  };
  for (const auto& c : cases) {
    Bytes file = good;
    Patch(file, c.at, c.value, c.bytes);
    ASSERT_EQ(ErrorOf(file), std::nullopt) << c.what;
    EXPECT_EQ(platform::DecodeIcon(file).argb, expected) << c.what;
  }
}

// One damaged byte, whatever it holds: in a colour table, a bitmap or a mask
// the file still decodes, and only damage to the image shown can change the
// picture; in the directory or a bitmap header the file is either refused
// (ErrorOf checks how) or shows the same picture. The sanitizers see no read
// outside the file either way.
TEST(DecodeIcon, AnswersEveryDamagedByteCleanly) {
  const Bytes good(assets::icon_ico.begin(), assets::icon_ico.end());
  const platform::IconImage shipped = platform::DecodeIcon(good);
  constexpr std::size_t kImages = 3, kShown = 1, kHeader = 40;
  ASSERT_EQ(Read32(good, 4) & 0xFFFF, kImages);
  auto image_holding = [&good](std::size_t at) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < kImages; ++i) {
      const std::size_t dib = Read32(good, 6 + 16 * i + 12), size = Read32(good, 6 + 16 * i + 8);
      if (at >= dib + kHeader && at < dib + size) return i;
    }
    return std::nullopt;
  };
  for (std::size_t at = 0; at < good.size(); ++at) {
    const std::optional<std::size_t> content_of = image_holding(at);
    for (unsigned char value : {0x00, 0x7F, 0xFF}) {
      SCOPED_TRACE(testing::Message() << "byte " << at << " set to " << int{value});
      Bytes file = good;
      file[at] = value;
      if (ErrorOf(file)) {
        EXPECT_FALSE(content_of) << "refused for a colour or mask value";
        continue;
      }
      const platform::IconImage image = platform::DecodeIcon(file);
      EXPECT_EQ(image.width, shipped.width);
      EXPECT_EQ(image.height, shipped.height);
      if (content_of != kShown) {
        EXPECT_EQ(image.argb, shipped.argb) << "a damage that decodes changes nothing shown";
      }
    }
  }
}

}  // namespace
}  // namespace platform_test

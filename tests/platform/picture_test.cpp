// Decoding the built-in pictures: exactly the pixels of a 24-bit BMP, and
// "Invalid picture" for anything else, whatever the bytes.
#include <cstring>

#include "platform_test_support.h"

namespace platform_test {
namespace {

// Five pixels across makes rows of 15 bytes padded to 16.
const Pixels kPicture = PixelsOf(5, 3, [](int x, int y) { return static_cast<std::uint32_t>(0x102030 * (x + 1) + 0x0A0000 * y); });

// The rows of kPicture differ from each other, and the top-down file stores them in the opposite
// order under a negative height, so a decoder that ignored the sign would return the picture
// upside down and fail one of the two passes.
TEST(DecodePicture, GivesEveryPixelOfA24BitBitmap) {
  for (BmpLayout layout : {BmpLayout::BottomUp, BmpLayout::TopDown}) {
    platform::Image image = platform::DecodePicture(Bmp(kPicture, 24, layout));
    Pixels decoded = PixelsOf(image);
    EXPECT_EQ(decoded, kPicture) << Difference(decoded, kPicture);
  }
}

TEST(DecodePicture, RaisesInvalidPictureForAnythingElse) {
  const std::vector<unsigned char> good = Bmp(kPicture);
  auto bytes = [](const char* text) { return std::vector<unsigned char>(text, text + std::strlen(text)); };
  // `size` must not exceed good.size(), which is 102 here: 54 header bytes and three rows of 16.
  // Cutting 20 leaves one row and 12 bytes; cutting one removes only the last row's padding, and
  // even that must be refused.
  auto cut = [&good](std::size_t size) { return std::vector<unsigned char>(good.begin(), good.begin() + size); };
  // Overwrites four bytes in a fresh copy without growing it, so `at` + 4 must stay within the
  // file. Bmp puts the width at 18 and the height at 22.
  auto patched = [&good](std::size_t at, std::uint32_t value) {
    const unsigned char little_endian[4] = {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
                                            static_cast<unsigned char>(value >> 16),
                                            static_cast<unsigned char>(value >> 24)};
    std::vector<unsigned char> file = good;
    std::copy(std::begin(little_endian), std::end(little_endian), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
  };
  const std::pair<const char*, std::vector<unsigned char>> cases[] = {
      {"no bytes", {}},
      {"text", bytes("this is not a picture at all, only some text")},
      {"BM and zeros", [] { std::vector<unsigned char> file(64, 0); file[0] = 'B'; file[1] = 'M'; return file; }()},
      {"8-bit with a colour table", Bmp(kPicture, 8)},
      {"32-bit", Bmp(kPicture, 32)},
      {"cut in the file header", cut(10)},
      {"cut in the info header", cut(30)},
      {"cut before the pixels", cut(54)},
      {"cut in the pixels", cut(good.size() - 20)},
      {"one byte short", cut(good.size() - 1)},
      {"width 0", patched(18, 0)},
      {"height 0", patched(22, 0)},
      {"more rows than bytes", patched(22, 4000)},
      {"negative width", patched(18, static_cast<std::uint32_t>(-5))},
  };
  for (const auto& [what, file] : cases) {
    // ErrorOf gives nothing when the call returns, so a file that decodes after all fails here as
    // well.
    EXPECT_EQ(ErrorOf([&] { platform::DecodePicture(file); }), ErrorNumber::InvalidPicture) << what;
  }
}

}  // namespace
}  // namespace platform_test

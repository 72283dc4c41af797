/*
 * Checks the built-in icon twice over: field by field and pixel by pixel through read_ico, then
 * through SDL_image as an independent decoder. The first test fixes the order, sizes, depths and
 * palettes of the images; the second checks which pixels are masked and which colours show. Both
 * palettes have black at index 0, and the mask test relies on that when it compares indices
 * instead of colours.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "assets.h"
#include "bitmap_reader.h"

namespace asset_tests {
namespace {

// The order matters: the palette is compared entry by entry, so the right colours in other places
// fail.
const std::vector<Rgb> kSixteen{
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};
const std::vector<Rgb> kTwo{{0, 0, 0}, {255, 255, 255}};

TEST(Icon, HoldsThreeImagesOfTheAgreedSizesAndDepths) {
  const std::vector<IconImage> images = read_ico(assets::icon_ico);
  struct Expected {
    int size, bits, colours;
    const std::vector<Rgb>* palette;
  };
  const std::vector<Expected> expected{{32, 1, 2, &kTwo}, {32, 4, 16, &kSixteen}, {16, 4, 16, &kSixteen}};
  // This must stop the test on a mismatch, because the loop uses one index for both lists.
  ASSERT_EQ(images.size(), expected.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    SCOPED_TRACE("image " + std::to_string(i));
    const IconImage& image = images[i];
    EXPECT_EQ(image.entry_width, expected[i].size);
    EXPECT_EQ(image.entry_height, expected[i].size);
    EXPECT_EQ(image.entry_bits, expected[i].bits);
    EXPECT_EQ(image.entry_colours, expected[i].colours);
    EXPECT_EQ(image.width, expected[i].size);
    EXPECT_EQ(image.header_height, 2 * expected[i].size) << "colour bitmap and mask are stacked";
    EXPECT_EQ(image.bits_per_pixel, expected[i].bits);
    EXPECT_EQ(image.palette, *expected[i].palette);
  }
}

// The mask lets the desktop show around the slanted window, and where it
// does the colour bitmap is black, as Windows requires.
TEST(Icon, MasksEverythingButTheDrawnWindow) {
  for (const IconImage& image : read_ico(assets::icon_ico)) {
    SCOPED_TRACE("image " + std::to_string(image.width) + " at " + std::to_string(image.bits_per_pixel) + " bits");
    const int last = image.width - 1;
    // One number serves for both directions here and for the middle below, as the images are
    // square.
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
      EXPECT_TRUE(image.transparent[image.at(x, y)]) << "corner " << x << "," << y;
    }
    EXPECT_FALSE(image.transparent[image.at(image.width / 2, image.width / 2)]) << "the middle";
    std::set<Rgb> shown;
    for (std::size_t i = 0; i < image.indices.size(); ++i) {
      if (image.transparent[i]) {
        // Windows combines the colour bitmap with the screen by exclusive or where the mask is
        // set, so anything but black would alter the desktop there.
        EXPECT_EQ(image.indices[i], 0) << "pixel " << i;
      } else {
        shown.insert(image.palette[image.indices[i]]);
      }
    }
    // The sets are compared whole, so a colour that is missing fails just as an extra one does. At
    // 1 bit there is no cyan or grey to draw with.
    const std::set<Rgb> expected = image.bits_per_pixel == 1
                                       ? std::set<Rgb>{{0, 0, 0}, {255, 255, 255}}
                                       : std::set<Rgb>{{0, 0, 0}, {255, 255, 255}, {0, 255, 255}, {128, 128, 128}};
    EXPECT_EQ(shown, expected) << "body, outline, title bar and shadow";
  }
}

TEST(Icon, DecodesWithSdlImage) {
  SDL_RWops* stream = SDL_RWFromConstMem(assets::icon_ico.data(), static_cast<int>(assets::icon_ico.size()));
  ASSERT_NE(stream, nullptr);
  SDL_Surface* decoded = IMG_LoadICO_RW(stream);
  // The loader leaves the stream open. It is closed before the check on the result, so a failed
  // decode does not leak it; the first surface below is freed early for the same reason.
  SDL_RWclose(stream);
  ASSERT_NE(decoded, nullptr) << IMG_GetError();
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(decoded);
  ASSERT_NE(rgba, nullptr) << SDL_GetError();
  EXPECT_EQ(rgba->w, 32);
  EXPECT_EQ(rgba->h, 32);
  auto pixel = [&](int x, int y) {
    // The pitch is in bytes and may exceed 4 * w, so rows are stepped by it. RGBA32 puts red,
    // green, blue and alpha in this byte order on any machine.
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + 4 * x;
    // Given back as int so that a failure prints numbers, not characters.
    return std::vector<int>{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(pixel(0, 0)[3], 0) << "corner is transparent";
  EXPECT_EQ(pixel(16, 16), (std::vector<int>{255, 255, 255, 255})) << "the window's white body";
  SDL_FreeSurface(rgba);
}

}  // namespace
}  // namespace asset_tests

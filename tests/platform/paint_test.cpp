// Cls and PaintPicture on the persistent image, at two screen resolutions:
// opaque copies, the floor rule between twips and pixels, and clipping at
// any position.
#include <limits>

#include "platform_test_support.h"

namespace platform_test {
namespace {

constexpr int kWidth = 40, kHeight = 30;

// A ground that no colour of the small picture matches (its blue is 0x40).
const Pixels kGround =
    PixelsOf(kWidth, kHeight, [](int x, int y) { return static_cast<std::uint32_t>((x * 6) << 16 | (y * 8) << 8 | 0x40); });

// Every pixel distinct, among them the form's back and text colours, which
// an opaque copy must not treat as transparent.
const Pixels kSmall{5, 3, {kGreenPixel, 0x000000, 0xFF0000, 0x00FF00, 0xFFFFFF,  //
                           0x0000FF, 0x123456, 0x808080, 0x010203, 0xFEDCBA,  //
                           0x7F007F, 0x00B7EF, 0xA8E61D, 0x111111, 0xEEEEEE}};

// The ground with `picture`'s rectangle `from` copied to (left, top), pixel
// by pixel, leaving out whatever falls outside the picture or the image.
Pixels Painted(const Pixels& ground, const Pixels& picture, platform::PixelRect from, std::int64_t left,
               std::int64_t top) {
  Pixels result = ground;
  for (int y = 0; y < ground.height; ++y) {
    for (int x = 0; x < ground.width; ++x) {
      std::int64_t dx = x - left, dy = y - top;
      if (dx < 0 || dy < 0 || dx >= from.width || dy >= from.height) continue;
      std::int64_t sx = from.x + dx, sy = from.y + dy;
      if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height) continue;
      result.at(x, y) = picture.at(static_cast<int>(sx), static_cast<int>(sy));
    }
  }
  return result;
}

// Pixel positions far beyond any image are pinned, so the oracle stays
// within int64.
std::int64_t FloorPixel(double pixels) { return static_cast<std::int64_t>(std::floor(std::clamp(pixels, -1e12, 1e12))); }

class Painting : public testing::TestWithParam<double> {
 protected:
  Painting() : window(GetParam(), kWidth, kHeight), small(Picture(kSmall)), ground(Picture(kGround)) {}

  // The form showing the ground, with the current position somewhere else
  // than (0, 0).
  void PaintGround() {
    form().PaintPicture(ground, 0, 0);
    ASSERT_EQ(PixelsOf(form().PersistentImage()), kGround);
    form().CurrentX(window.twips(7));
    form().CurrentY(window.twips(9));
  }
  void ExpectCurrentPositionKept() {
    EXPECT_EQ(form().CurrentX(), window.twips(7));
    EXPECT_EQ(form().CurrentY(), window.twips(9));
  }
  TestForm& form() { return window.form; }
  // The pixel a position lands on, from the twips the form is handed.
  std::int64_t At(double pixels) const { return FloorPixel(window.twips(pixels) / window.tpp); }

  Window window;
  platform::Image small;
  platform::Image ground;
};

INSTANTIATE_TEST_SUITE_P(Screens, Painting, testing::Values(15.0, 12.0), ResolutionName);

TEST_P(Painting, ClsFillsWithTheCurrentBackColourAndResetsThePosition) {
  PaintGround();
  form().BackColor(platform::RGB(1, 2, 3));
  form().Cls();
  Pixels expected = PixelsOf(kWidth, kHeight, [](int, int) { return 0x010203u; });
  Pixels actual = PixelsOf(form().PersistentImage());
  EXPECT_EQ(actual, expected) << Difference(actual, expected);
  EXPECT_EQ(form().CurrentX(), 0);
  EXPECT_EQ(form().CurrentY(), 0);
}

// Positions in pixels, possibly fractional; the form is handed twips.
struct Place {
  double x, y;
};

TEST_P(Painting, WholePictureIsCopiedOpaqueAtTheFlooredPixelAndClipped) {
  constexpr double kFar = 1e9;  // twips
  const double tpp = GetParam();
  const Place places[] = {
      {0, 0},
      {10, 12},
      {3.5, 4.99},            // within a pixel: its left, top pixel
      {-2, -1},               // off the left and top edges
      {-1.5, -0.25},          // floors to -2, -1
      {kWidth - 2, kHeight - 1},  // off the right and bottom edges
      {kWidth - 1.01, 5},
      {-4.9, kHeight - 2.5},
      {kWidth, kHeight},      // just outside
      {-5, -3},               // just outside the other way
      {-kFar / tpp, -kFar / tpp},
      {kFar / tpp, kFar / tpp},
      {-kFar / tpp, 4},
      {6, kFar / tpp},
      {-1e30, 1e30},
  };
  for (Place place : places) {
    SCOPED_TRACE(testing::Message() << "at pixel (" << place.x << ", " << place.y << ")");
    PaintGround();
    form().PaintPicture(small, window.twips(place.x), window.twips(place.y));
    Pixels expected = Painted(kGround, kSmall, {0, 0, kSmall.width, kSmall.height}, At(place.x), At(place.y));
    Pixels actual = PixelsOf(form().PersistentImage());
    EXPECT_EQ(actual, expected) << Difference(actual, expected);
    ExpectCurrentPositionKept();
  }
}

TEST_P(Painting, SourceRectangleLandsPixelForPixel) {
  struct Case {
    Place to, from;
    int width, height;
  };
  // Source positions are mid-pixel or on an edge, so the floor rule picks a
  // known pixel of the small picture.
  const Case cases[] = {
      {{10, 20}, {1.5, 1.5}, 2, 2},
      {{0, 0}, {0, 0}, 5, 3},
      {{3, 3}, {3, 0}, 2, 3},        // the two right columns
      {{7.5, 2.9}, {4.99, 2}, 1, 1},  // one pixel, both positions within a pixel
      {{-1, -1}, {0, 0}, 3, 2},      // off the top-left corner
      {{kWidth - 1, kHeight - 1}, {1, 1}, 4, 2},  // off the bottom-right corner
      {{5, 5}, {-1, -1}, 3, 3},      // the source reaches past the picture's top-left
      {{5, 5}, {3, 1}, 4, 4},        // and past its bottom-right
      {{5, 5}, {0, 0}, 0, 0},        // nothing
      {{-1e8, 1e8}, {0, 0}, 2, 2},
      {{1e8, 4}, {0, 0}, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << ") from (" << c.from.x << ", "
                                    << c.from.y << ") " << c.width << "x" << c.height);
    PaintGround();
    float w = window.twips(c.width), h = window.twips(c.height);
    form().PaintPicture(small, window.twips(c.to.x), window.twips(c.to.y), w, h, window.twips(c.from.x),
                        window.twips(c.from.y), w, h);
    platform::PixelRect from{static_cast<int>(At(c.from.x)), static_cast<int>(At(c.from.y)), c.width, c.height};
    Pixels expected = Painted(kGround, kSmall, from, At(c.to.x), At(c.to.y));
    Pixels actual = PixelsOf(form().PersistentImage());
    EXPECT_EQ(actual, expected) << Difference(actual, expected);
    ExpectCurrentPositionKept();
  }
}

// A destination and a source both some 2^32 twips out, 256 twips apart: the
// rectangle reaches back into view, and the picture must land where those
// 256 twips put it, however far out both corners are.
TEST_P(Painting, FarRectanglesKeepTheOffsetBetweenDestinationAndSource) {
  const float x1 = -4294967040.0f, x2 = -4294967296.0f, width = 4294967808.0f;  // -(2^32 - 256), -2^32, 2^32 + 512
  ASSERT_EQ(static_cast<double>(x1) - x2, 256.0);
  PaintGround();
  const float height = window.twips(3);
  form().PaintPicture(small, x1, 0, width, height, x2, 0, width, height);
  const std::int64_t left = FloorPixel(x1 / window.tpp), right = FloorPixel((static_cast<double>(x1) + width) / window.tpp);
  // The source's pixel s lands at left + s - floor(x2 / tpp).
  const std::int64_t shift = left - FloorPixel(x2 / window.tpp);
  ASSERT_GT(shift, 0);
  ASSERT_LT(shift + kSmall.width, kWidth);
  ASSERT_GT(right, shift + kSmall.width) << "the rectangle covers the whole picture";
  Pixels expected = Painted(kGround, kSmall, {0, 0, kSmall.width, kSmall.height}, shift, 0);
  Pixels actual = PixelsOf(form().PersistentImage());
  EXPECT_EQ(actual, expected) << Difference(actual, expected);
}

TEST_P(Painting, ScaledMirroredOrUndefinedRectanglesRaiseInvalidCall) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Sizes {
    float width1, height1, width2, height2;  // pixels
  };
  const Sizes cases[] = {
      {2, 2, 3, 2}, {2, 2, 2, 3}, {2, 2, 1, 1}, {2, 2, 2.5f, 2}, {-2, 2, -2, 2}, {2, -2, 2, -2}, {kNaN, 2, kNaN, 2},
  };
  PaintGround();
  for (Sizes s : cases) {
    SCOPED_TRACE(testing::Message() << s.width1 << "x" << s.height1 << " from " << s.width2 << "x" << s.height2);
    EXPECT_EQ(ErrorOf([&] {
                form().PaintPicture(small, window.twips(4), window.twips(4), window.twips(s.width1),
                                    window.twips(s.height1), 0, 0, window.twips(s.width2), window.twips(s.height2));
              }),
              ErrorNumber::InvalidCall);
    EXPECT_EQ(PixelsOf(form().PersistentImage()), kGround) << "nothing is drawn";
  }
}

}  // namespace
}  // namespace platform_test

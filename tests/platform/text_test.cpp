// Print, TextWidth, TextHeight and the font properties, at two screen
// resolutions: glyphs only, at the current position, a line lower after,
// and each font property changing only itself.
#include <filesystem>

#include "font_lookup.h"
#include "platform_test_support.h"

namespace platform_test {
namespace {

constexpr int kWidth = 160, kHeight = 100;
constexpr std::uint32_t kInk = 0x000000;  // the design's ForeColor

// No pixel of it is black (its blue is 0x40), and neighbours differ.
const Pixels kGround = PixelsOf(kWidth, kHeight, [](int x, int y) {
  return static_cast<std::uint32_t>((x * 37 % 256) << 16 | (y * 53 % 256) << 8 | 0x40);
});

class Text : public testing::TestWithParam<double> {
 protected:
  Text() : window(GetParam(), kWidth, kHeight) {}
  TestForm& form() { return window.form; }
  void PaintGround() { form().PaintPicture(Picture(kGround), 0, 0); }

  Window window;
};

INSTANTIATE_TEST_SUITE_P(Screens, Text, testing::Values(15.0, 12.0), ResolutionName);

TEST_P(Text, PrintMovesToTheStartOfTheNextLine) {
  const float line = form().TextHeight("X");
  ASSERT_GT(line, 0);
  EXPECT_EQ(std::fmod(line, window.tpp), 0) << "a line is whole pixels";
  form().CurrentX(window.twips(30.5));
  form().CurrentY(window.twips(10.25));
  const float y = form().CurrentY();
  form().Print("BAHH!");
  EXPECT_EQ(form().CurrentX(), 0);
  EXPECT_EQ(form().CurrentY(), y + line);
  form().Print("");
  EXPECT_EQ(form().CurrentY(), y + 2 * line) << "an empty text still takes a line";
  EXPECT_EQ(form().TextHeight("Xg|"), line) << "every one-line text is a line high";
}

struct Box {
  int left, top, right, bottom;  // right and bottom exclusive
};

TEST_P(Text, DrawsOnlyGlyphsInForeColorWithinItsBoxAtTheCurrentPosition) {
  const float x = window.twips(30.5), y = window.twips(20.7);
  // Its first and last glyphs stay within their advance, so the box holds
  // the ink however the width is measured.
  const std::string text = "XWI iX";
  // The design's black first, then a colour set later, printed alike: the
  // second must not come out in the first's ink.
  const std::pair<std::optional<platform::Colour>, std::uint32_t> inks[] = {{std::nullopt, kInk},
                                                                           {platform::RGB(230, 20, 110), 0xE6146E}};
  for (const auto& [fore_colour, ink_pixel] : inks) {
    SCOPED_TRACE(testing::Message() << "ink " << std::hex << ink_pixel);
    if (fore_colour) form().ForeColor(*fore_colour);
    PaintGround();
    form().CurrentX(x);
    form().CurrentY(y);
    const Box box{window.pixel(x), window.pixel(y), window.pixel(x + form().TextWidth(text)),
                  window.pixel(y + form().TextHeight(text))};
    ASSERT_LT(box.right, kWidth);
    ASSERT_LT(box.bottom, kHeight);
    form().Print(text);

    Pixels after = PixelsOf(form().PersistentImage());
    Box inked{kWidth, kHeight, -1, -1};
    int ink = 0, kept_in_box = 0;
    for (int py = 0; py < kHeight; ++py) {
      for (int px = 0; px < kWidth; ++px) {
        bool in_box = px >= box.left && px < box.right && py >= box.top && py < box.bottom;
        if (after.at(px, py) == kGround.at(px, py)) {
          kept_in_box += in_box;
          continue;
        }
        ASSERT_EQ(after.at(px, py), ink_pixel) << "pixel (" << px << ", " << py << ") is neither ground nor ink";
        ASSERT_TRUE(in_box) << "ink at (" << px << ", " << py << ") outside the text's box";
        ++ink;
        inked = {std::min(inked.left, px), std::min(inked.top, py), std::max(inked.right, px + 1),
                 std::max(inked.bottom, py + 1)};
      }
    }
    const int box_area = (box.right - box.left) * (box.bottom - box.top);
    EXPECT_GT(ink, box_area / 20) << "the glyphs are drawn";
    EXPECT_GT(kept_in_box, box_area / 2) << "the ground shows between the strokes";
    // The glyphs fill their box from end to end, so the text starts where the
    // current position is, not somewhere inside the box.
    const int glyph = window.pixel(form().TextWidth("X"));
    EXPECT_LT(inked.left - box.left, glyph / 2);
    EXPECT_LT(box.right - inked.right, glyph / 2);
    EXPECT_LT(inked.top - box.top, (box.bottom - box.top) / 2);
  }
}

TEST_P(Text, FixedPitchFacesMeasureEveryCharacterTheSame) {
  for (const char* name : {"Courier", "Courier New"}) {
    SCOPED_TRACE(name);
    form().FontName(name);
    const float one = form().TextWidth("X");
    ASSERT_GT(one, 0);
    for (int n : {2, 5, 17, 64}) EXPECT_EQ(form().TextWidth(std::string(n, 'X')), n * one) << n;
    for (const char* other : {"i", "W", "!", " ", "m"}) EXPECT_EQ(form().TextWidth(other), one) << other;
    EXPECT_EQ(form().TextWidth("You B'winner"), 12 * one);
    EXPECT_EQ(form().TextWidth(""), 0);
  }
}

// What can be seen of the current font: its measures and the ink of a
// sample printed on a cleared form.
struct Look {
  float width, height;
  Pixels ink;
  bool operator==(const Look&) const = default;
};

Look LookOf(TestForm& form) {
  form.Cls();
  form.Print("Wg");
  return {form.TextWidth("Wg"), form.TextHeight("Wg"), PixelsOf(form.PersistentImage())};
}

TEST_P(Text, EachFontPropertyChangesOnlyItself) {
  using platform::FontSpec;
  struct Case {
    const char* what;
    std::function<void(TestForm&)> change;
    FontSpec expected;
  };
  const Case cases[] = {
      {"FontSize", [](TestForm& f) { f.FontSize(30); }, {"Courier", 30, true}},
      {"FontName", [](TestForm& f) { f.FontName("Courier New"); }, {"Courier New", 15, true}},
      {"FontBold", [](TestForm& f) { f.FontBold(platform::False); }, {"Courier", 15, false}},
      {"FontBold with any non-zero value",
       [](TestForm& f) {
         f.FontBold(platform::False);
         f.FontBold(1);
       },
       {"Courier", 15, true}},
      {"the end screen's font",
       [](TestForm& f) {
         f.FontSize(100);
         f.FontName("Courier New");
         f.FontBold(platform::True);
       },
       {"Courier New", 100, true}},
  };
  const Look design = LookOf(form());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window changed(GetParam(), kWidth, kHeight);
    c.change(changed.form);
    EXPECT_EQ(changed.form.FontName(), c.expected.name);
    EXPECT_EQ(changed.form.FontSize(), c.expected.size);
    EXPECT_EQ(changed.form.FontBold(), c.expected.bold ? platform::True : platform::False);
    Window designed(GetParam(), kWidth, kHeight, c.expected);
    const Look look = LookOf(changed.form);
    EXPECT_TRUE(look == LookOf(designed.form)) << "looks like a form designed with that font";
    if (c.expected != FontSpec{"Courier", 15, true}) {
      EXPECT_FALSE(look == design) << "the change shows";
    }
  }
}

TEST(FontFiles, TheGameFacesResolveToFiles) {
  for (const char* name : {"Courier", "Courier New"}) {
    platform::FontFile file = platform::FindFontFile(name, true);
    EXPECT_TRUE(std::filesystem::is_regular_file(file.path)) << name << ": " << file.path;
  }
}

TEST(FontFiles, AMissingFamilyFallsBackToAFixedPitchFace) {
  Window window(15, kWidth, kHeight, platform::FontSpec{"No Such Face Anywhere", 15, true});
  EXPECT_EQ(window.form.TextWidth("W"), window.form.TextWidth("i"));
  EXPECT_EQ(window.form.TextWidth("WWWW"), 4 * window.form.TextWidth("i"));
}

}  // namespace
}  // namespace platform_test

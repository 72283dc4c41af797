// Outer and inner sizes: setting Width or Height resizes at once with the
// frame unchanged, and the persistent image follows the inner area.
#include <memory>

#include "platform_test_support.h"

namespace platform_test {
namespace {

struct Screen {
  double tpp;
  int frame_width, frame_height;  // pixels
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter of a failing
// test, so it has to stay in the same namespace as Screen.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.tpp << " twips a pixel, frame " << screen.frame_width << "x" << screen.frame_height;
}

class FormSize : public testing::TestWithParam<Screen> {
 protected:
  // Options() can run before any member exists because it reads only GetParam(), which is static.
  FormSize() : backend(Options()), form(backend, TestDesign(6765, 5250)) {}

  platform::HeadlessOptions Options() const {
    platform::HeadlessOptions options = AtTwipsPerPixel(GetParam().tpp);
    options.frame_width = GetParam().frame_width;
    options.frame_height = GetParam().frame_height;
    return options;
  }
  double tpp() const { return GetParam().tpp; }
  double frame_x() const { return GetParam().frame_width * tpp(); }
  double frame_y() const { return GetParam().frame_height * tpp(); }

  // Takes the inner size in twips. The frame is checked as outer minus inner, so a resize that
  // moved only one of the two fails here even if the inner size is right.
  void ExpectInner(double width, double height) {
    EXPECT_EQ(form.ScaleWidth(), static_cast<float>(width));
    EXPECT_EQ(form.ScaleHeight(), static_cast<float>(height));
    EXPECT_EQ(form.Width() - form.ScaleWidth(), static_cast<float>(frame_x())) << "the frame is unchanged";
    EXPECT_EQ(form.Height() - form.ScaleHeight(), static_cast<float>(frame_y()));
    EXPECT_EQ(form.PersistentImage().width(), static_cast<int>(std::floor(width / tpp())));
    EXPECT_EQ(form.PersistentImage().height(), static_cast<int>(std::floor(height / tpp())));
  }

  // Declared before form, which is constructed from it. Members are built in this order and
  // destroyed in reverse, so the backend outlives the form.
  platform::HeadlessBackend backend;
  TestForm form;
};

INSTANTIATE_TEST_SUITE_P(Screens, FormSize,
                         testing::Values(Screen{15, 8, 34}, Screen{12, 8, 34}, Screen{15, 0, 0}, Screen{12, 3, 51}),
                         [](const testing::TestParamInfo<Screen>& info) {
                           // Test names must be unique and free of punctuation, hence the cast: a
                           // double would print as 15.000000. The first screen gives
                           // TwipsPerPixel15Frame8x34. Two screens differing only in the fraction
                           // of tpp would clash.
                           return "TwipsPerPixel" + std::to_string(static_cast<int>(info.param.tpp)) + "Frame" +
                                  std::to_string(info.param.frame_width) + "x" +
                                  std::to_string(info.param.frame_height);
                         });

// As a real window would: 451 x 350 pixels at 15 twips a pixel, 563 x 437
// at 12.
TEST_P(FormSize, StartsAtTheDesignInnerSizeInWholePixels) {
  // At 12 twips a pixel, 6765 / 12 = 563.75, so 563 pixels or 6756 twips remain; the height
  // becomes 437 pixels or 5244 twips. At 15 both divide exactly.
  ExpectInner(std::floor(6765 / tpp()) * tpp(), std::floor(5250 / tpp()) * tpp());
}

TEST_P(FormSize, WidthAndHeightGiveTheInnerSizeAskedFor) {
  // The start-up's own sums: outer - inner + the pixels wanted.
  const float start_height = form.ScaleHeight();
  form.Width(form.Width() - form.ScaleWidth() + static_cast<float>(750 * tpp()));
  ExpectInner(750 * tpp(), start_height);
  form.Height(form.Height() - form.ScaleHeight() + static_cast<float>(650 * tpp()));
  ExpectInner(750 * tpp(), 650 * tpp());

  // Shrinking, and an outer size within a pixel: the inner area is whole
  // pixels.
  form.Width(static_cast<float>(frame_x() + 120 * tpp() + 0.6 * tpp()));
  // The extra 0.6 pixel must be dropped; rounding to the nearest would give 121 pixels.
  ExpectInner(120 * tpp(), 650 * tpp());
  form.Height(static_cast<float>(frame_y() + 80 * tpp()));
  ExpectInner(120 * tpp(), 80 * tpp());
}

TEST_P(FormSize, ThePersistentImageKeepsWhatWasDrawnWhenItGrows) {
  form.BackColor(platform::RGB(1, 2, 3));
  form.Cls();
  // Changed without another Cls, so the old pixels keep the first colour and only area added later
  // can show this one.
  form.BackColor(platform::RGB(4, 5, 6));
  const int old_width = form.PersistentImage().width();
  form.Width(form.Width() + static_cast<float>(10 * tpp()));
  const platform::Image& image = form.PersistentImage();
  // Fatal on failure, since the pixel reads below rely on this width.
  ASSERT_EQ(image.width(), old_width + 10);
  EXPECT_EQ(image.Pixel(0, 0), 0x010203u);
  EXPECT_EQ(image.Pixel(old_width - 1, image.height() - 1), 0x010203u);
  EXPECT_EQ(image.Pixel(old_width, 0), 0x040506u) << "new area in the back colour";
}

TEST(FormSizeOverride, ScaleWidthReportsWhatTheWindowGives) {
  auto given = std::make_shared<platform::TwipSize>();
  platform::HeadlessOptions options = AtTwipsPerPixel(15);
  // Answers 3 pixels narrower and 2 taller than asked, so a form that merely echoed its request
  // would fail. The shared pointer lets the test read the latest answer: 11250 asked gives 11205,
  // or 747 pixels.
  options.give_inner = [given](platform::TwipSize asked) {
    *given = {asked.width - 45, asked.height + 30};
    return *given;
  };
  platform::HeadlessBackend backend(options);
  TestForm form(backend, TestDesign(6765, 5250));
  form.Width(form.Width() - form.ScaleWidth() + 11250);
  EXPECT_EQ(form.ScaleWidth(), static_cast<float>(given->width));
  EXPECT_EQ(form.ScaleHeight(), static_cast<float>(given->height));
  EXPECT_EQ(form.PersistentImage().width(), static_cast<int>(given->width / 15));
  EXPECT_EQ(form.PersistentImage().height(), static_cast<int>(given->height / 15));
}

}  // namespace
}  // namespace platform_test

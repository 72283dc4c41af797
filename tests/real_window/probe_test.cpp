// The platform in a real window, through the probe form (probe_form.h): the
// title and inner size it was designed with, key codes with their shift
// state, mouse presses in twips, a screenshot equal to the headless frame,
// End, and a run-time error: its text on stderr, a message box that waits for
// the user, then a non-zero exit.
#include <thread>

#include "headless_backend.h"
#include "probe_form.h"
#include "test_support.h"

namespace rw {
namespace {

RgbImage HeadlessProbe() {
  platform::HeadlessBackend backend;
  probe::ProbeForm form(backend);
  form.Load();
  return ToRgb(form.PersistentImage());
}

TEST(Probe, TitleInnerSizeAndPictureEqualHeadless) {
  XvfbSession x;
  auto probe = StartProbe(x);
  EXPECT_EQ(x.WindowName(probe->window()), "Probe");
  WindowInfo info = x.Info(probe->window());
  EXPECT_EQ(info.width, 300);
  EXPECT_EQ(info.height, 200);
  Difference diff;
  RgbImage shot = probe->WaitForPicture(HeadlessProbe(), 5s, &diff);
  SaveShot(shot, "probe");
  EXPECT_TRUE(diff.Equal()) << "against the headless frame: " << diff.Describe();
}

TEST(Probe, KeysArriveWithCodeAndShift) {
  XvfbSession x;
  auto probe = StartProbe(x);
  struct Case {
    const char* keys;
    const char* title;
  };
  const Case cases[] = {
      {"Up", "key 38 shift 0"},          {"a", "key 65 shift 0"},       {"shift+Up", "key 38 shift 1"},
      {"Escape", "key 27 shift 0"},      {"ctrl+Down", "key 40 shift 2"}, {"alt+Left", "key 37 shift 4"},
      {"Right", "key 39 shift 0"},       {"5", "key 53 shift 0"},       {"F1", "key 112 shift 0"},
      {"shift+z", "key 90 shift 1"},
  };
  for (const Case& c : cases) {
    x.Keys({c.keys});
    std::string title;
    EXPECT_TRUE(x.WaitForTitle(probe->window(), c.title, 5s, &title))
        << c.keys << ": title \"" << title << "\", expected \"" << c.title << "\"";
  }
}

TEST(Probe, MousePressesArriveInTwips) {
  XvfbSession x;
  auto probe = StartProbe(x);
  struct Case {
    int x, y, button;
    const char* title;
  };
  // Pixel p is twip 15 p; X buttons 1, 2, 3 are left, middle, right, which
  // the platform numbers 1, 4, 2.
  const Case cases[] = {{10, 20, 1, "mouse 1 150x300"}, {10, 20, 3, "mouse 2 150x300"},
                        {10, 20, 2, "mouse 4 150x300"}, {0, 0, 1, "mouse 1 0x0"},
                        {299, 199, 1, "mouse 1 4485x2985"}};
  for (const Case& c : cases) {
    x.Click(probe->window(), c.x, c.y, c.button);
    std::string title;
    EXPECT_TRUE(x.WaitForTitle(probe->window(), c.title, 5s, &title))
        << "button " << c.button << " at (" << c.x << ", " << c.y << "): title \"" << title << "\"";
  }
  EXPECT_TRUE(probe->process().Running()) << probe->Stderr();
}

TEST(Probe, EndExitsWithStatusZero) {
  XvfbSession x;
  auto probe = StartProbe(x);
  x.Keys({"q"});
  auto status = probe->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the probe did not end on Q";
  EXPECT_TRUE(status->Success()) << status->Describe();
  EXPECT_EQ(probe->Stderr(), "");
}

TEST(Probe, RunTimeErrorShowsABoxThenExitsNonZero) {
  XvfbSession x;
  auto probe = StartProbe(x);
  x.Keys({"o"});  // CheckedAdd16(32767, 1)
  // The message box, titled with the project name, waits for the user.
  WindowId box = x.WaitForWindow(std::string("^") + probe::kProjectName + "$", 10s);
  WindowInfo info;
  for (int i = 0; i < 100 && (info = x.Info(box)).map_state != "IsViewable"; ++i) {
    std::this_thread::sleep_for(20ms);
  }
  ASSERT_EQ(info.map_state, "IsViewable");
  std::this_thread::sleep_for(200ms);
  SaveShot(x.Capture(box), "message-box");
  EXPECT_FALSE(probe->WaitForExit(300ms).has_value()) << "the probe did not wait for the box to be dismissed";
  EXPECT_EQ(probe->Stderr(), std::string(probe::kProjectName) + ": Run-time error '6': Overflow\n")
      << "the error is on stderr before the box";
  x.Focus(box);
  x.Keys({"Return"});
  auto status = probe->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the probe did not end after Return on its message box";
  EXPECT_TRUE(status->exited) << status->Describe();
  EXPECT_NE(status->code, 0);
  std::string err = probe->Stderr();
  EXPECT_NE(err.find("Run-time error '6': Overflow"), std::string::npos) << err;
  EXPECT_TRUE(IsOneLine(err)) << "\"" << err << "\"";
}


// A press that arrives together with the focus, as with a window manager's
// click-to-focus (the click that activates a window is replayed to it right
// after its FocusIn), is still a press (a MouseDown per press of
// any button in the inner area).
TEST(Probe, PressThatBringsTheFocusArrives) {
  XvfbSession x;
  auto probe = StartProbe(x);
  for (int attempt = 0; attempt < 3; ++attempt) {
    x.FocusNothing();
    std::this_thread::sleep_for(100ms);
    int px = 10 + attempt;
    // One xdotool command: the focus change and the press reach the probe
    // within a millisecond or two of each other.
    x.Xdotool({"windowfocus", std::to_string(probe->window()), "mousemove", "--window", std::to_string(probe->window()),
               std::to_string(px), "20", "click", "1"});
    std::string expected = "mouse 1 " + std::to_string(px * 15) + "x300", title;
    EXPECT_TRUE(x.WaitForTitle(probe->window(), expected, 2s, &title))
        << "attempt " << attempt << ": the press that came with the focus was lost; title \"" << title << "\"";
  }
}

}  // namespace
}  // namespace rw

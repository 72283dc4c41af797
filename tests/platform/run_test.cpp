// The event loop on the headless window: Load first, events in order with
// their arguments, a present after each batch, and the exit status for each
// way out.
#include <sstream>

#include "platform_test_support.h"
#include "run.h"

namespace platform_test {
namespace {

using Kind = platform::Event::Kind;

// Ordinary events in these tests must keep clear of these values, or they stop the run. Button 2
// in the first test is no clash, since kOverflowKey is compared with key codes only.
constexpr std::int16_t kEndKey = 1, kOverflowKey = 2, kOverflowButton = 9;
const char* const kOverflowText = "Run-time error '6': Overflow";

platform::Event Key(std::int16_t code, std::int16_t shift = 0) {
  return {.kind = Kind::KeyDown, .key_code = code, .shift = shift};
}
platform::Event Mouse(std::int16_t button, std::int16_t shift, float x, float y) {
  return {.kind = Kind::MouseDown, .button = button, .shift = shift, .x = x, .y = y};
}
platform::Event Close() { return {.kind = Kind::Close}; }

enum class OnLoad { Nothing, End, Overflow };

// Writes down each event it gets with the number of presents so far; some
// keys and buttons end the program or raise an overflow.
class LoggingForm : public TestForm {
 public:
  // Takes a HeadlessBackend rather than any Backend because the log needs presents(). The backend
  // is held by reference and must outlive the form.
  LoggingForm(platform::HeadlessBackend& backend, OnLoad on_load)
      : TestForm(backend, TestDesign(6765, 5250)), backend_(backend), on_load_(on_load) {}

  // Logs before it ends or overflows, so the log starts with a Load line in every case; the exit
  // status test counts on that when it skips entry 0.
  void Load() override {
    Log("Load");
    if (on_load_ == OnLoad::End) platform::End();
    if (on_load_ == OnLoad::Overflow) platform::CheckedAdd16(32767, 1);
  }
  // The line is logged first, so that the key that stops the run still shows up in the log.
  void KeyDown(std::int16_t& KeyCode, std::int16_t& Shift) override {
    Log("KeyDown " + std::to_string(KeyCode) + " " + std::to_string(Shift));
    if (KeyCode == kEndKey) platform::End();
    if (KeyCode == kOverflowKey) platform::CheckedAdd16(32767, 1);
  }
  void MouseDown(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y) override {
    // A stream writes 150.5 as it stands, where std::to_string would pad it to 150.500000. Its
    // default of six significant digits is just enough for 9000.25; a longer coordinate would be
    // rounded in the log.
    std::ostringstream text;
    text << "MouseDown " << Button << " " << Shift << " " << X << " " << Y;
    Log(text.str());
    // 1e10 is beyond 32 bits, so this reaches the same Overflow through a conversion instead of an
    // addition.
    if (Button == kOverflowButton) platform::FpI4(1e10);
  }

  std::vector<std::string> log;

 private:
  void Log(const std::string& line) { log.push_back(line + " after " + std::to_string(backend_.presents())); }

  platform::HeadlessBackend& backend_;
  OnLoad on_load_;
};

const platform::Project kProject{"Test project", nullptr};

// All four events are queued before the loop starts, so they form one batch: the three logged ones
// come after the single present that follows Load, and the second present comes when the batch is
// done. Expose leaves no line in the log.
TEST(Run, LoadFirstThenEachEventInOrderThenAPresentAfterTheBatch) {
  platform::HeadlessBackend backend;
  LoggingForm form(backend, OnLoad::Nothing);
  backend.Push(Key(38, 1));
  backend.Push(Mouse(2, 4, 150.5f, 9000.25f));
  backend.Push({.kind = Kind::Expose});
  backend.Push(Key(-32768, 7));
  testing::internal::CaptureStderr();
  EXPECT_EQ(platform::RunOn(kProject, form, backend), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load after 0", "KeyDown 38 1 after 1",
                                                "MouseDown 2 4 150.5 9000.25 after 1", "KeyDown -32768 7 after 1"}));
  EXPECT_EQ(backend.presents(), 2) << "once after Load, once after the batch";
  EXPECT_TRUE(backend.fatal_errors().empty());
}

// A window that hands over one event at a time, so that every event is a
// batch of its own.
class OneAtATime final : public platform::Backend {
 public:
  explicit OneAtATime(platform::HeadlessBackend& window) : window_(window) {}
  const platform::ScreenMetrics& Screen() const override { return window_.Screen(); }
  void Create(const platform::WindowSpec& spec) override { window_.Create(spec); }
  void Show() override { window_.Show(); }
  void SetTitle(const std::string& title) override { window_.SetTitle(title); }
  platform::TwipSize OuterSize() const override { return window_.OuterSize(); }
  platform::TwipSize InnerSize() const override { return window_.InnerSize(); }
  void SetOuterSize(platform::TwipSize outer, platform::Colour fill) override { window_.SetOuterSize(outer, fill); }
  platform::Image& Canvas() override { return window_.Canvas(); }
  void Present() override { window_.Present(); }
  platform::Event WaitEvent() override { return window_.WaitEvent(); }
  // Reports that nothing more is waiting and leaves the event untouched, so a batch ends after the
  // single event that WaitEvent gave, even with others still queued in the window.
  bool PollEvent(platform::Event&) override { return false; }
  void ShowFatalError(const std::string& title, const std::string& text) override {
    window_.ShowFatalError(title, text);
  }

 private:
  platform::HeadlessBackend& window_;
};

TEST(Run, PresentsAfterEveryBatch) {
  platform::HeadlessBackend window;
  // The form sits on the inner window and the loop runs on the wrapper. Both reach the same
  // window, so the presents the loop asks for are the ones the log counts.
  LoggingForm form(window, OnLoad::Nothing);
  OneAtATime backend(window);
  for (std::int16_t key : {37, 39, 40}) window.Push(Key(key));
  EXPECT_EQ(platform::RunOn(kProject, form, backend), 0);
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load after 0", "KeyDown 37 0 after 1", "KeyDown 39 0 after 2",
                                                "KeyDown 40 0 after 3"}));
  // One after Load and one for each of the three keys; the close that ends the run adds none.
  EXPECT_EQ(window.presents(), 4);
}

TEST(Run, ExitStatusAndReportForEachWayOut) {
  struct Case {
    const char* what;
    OnLoad on_load;
    std::vector<platform::Event> events;
    int status;
    std::vector<std::string> handled;  // after Load
    bool overflow_reported;
  };
  // Where Key(40) follows the event that stops the run, it must not be handled. When Load itself
  // stops the run, not even Key(38) is.
  const Case cases[] = {
      {"nothing left: the window closes", OnLoad::Nothing, {Key(38)}, 0, {"KeyDown 38 0"}, false},
      {"the window closes", OnLoad::Nothing, {Key(38), Close(), Key(40)}, 0, {"KeyDown 38 0"}, false},
      {"End in KeyDown", OnLoad::Nothing, {Key(38), Key(kEndKey), Key(40)}, 0, {"KeyDown 38 0", "KeyDown 1 0"}, false},
      {"End in Load", OnLoad::End, {Key(38)}, 0, {}, false},
      {"overflow in KeyDown", OnLoad::Nothing, {Key(kOverflowKey), Key(40)}, 1, {"KeyDown 2 0"}, true},
      {"overflow in MouseDown", OnLoad::Nothing, {Mouse(kOverflowButton, 0, 1, 2), Key(40)}, 1, {"MouseDown 9 0 1 2"},
       true},
      {"overflow in Load", OnLoad::Overflow, {Key(38)}, 1, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::HeadlessBackend backend;
    LoggingForm form(backend, c.on_load);
    for (const platform::Event& event : c.events) backend.Push(event);
    testing::internal::CaptureStderr();
    int status = platform::RunOn(kProject, form, backend);
    std::string stderr_text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status);
    std::vector<std::string> handled;
    // Skips the Load line and cuts off the present count, so "KeyDown 38 0 after 1" becomes
    // "KeyDown 38 0".
    for (std::size_t i = 1; i < form.log.size(); ++i) handled.push_back(form.log[i].substr(0, form.log[i].find(" after")));
    EXPECT_EQ(handled, c.handled);
    if (c.overflow_reported) {
      EXPECT_NE(stderr_text.find(kOverflowText), std::string::npos) << stderr_text;
      // Exactly one newline means the report is a single line, written once.
      EXPECT_EQ(std::count(stderr_text.begin(), stderr_text.end(), '\n'), 1) << stderr_text;
      EXPECT_EQ(backend.fatal_errors(), std::vector<std::string>{kOverflowText});
    } else {
      EXPECT_EQ(stderr_text, "");
      EXPECT_TRUE(backend.fatal_errors().empty());
    }
  }
}

}  // namespace
}  // namespace platform_test

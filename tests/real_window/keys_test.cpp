// Keys as the keyboard shows them: the keypad is the navigation block with
// NumLock off and digits with it on, and letters and top-row digits keep
// their codes under layouts other than the US one. Keys are pressed by their
// X key codes (evdev numbering, as Xvfb uses), so each press is a physical
// key whatever the layout, as a user's would be.
#include <string>
#include <vector>

#include "probe_form.h"
#include "test_support.h"

namespace rw {
namespace {

struct KeyCase {
  int x_keycode;
  int code;  // what the program receives
};

std::string Keycode(int x_keycode) { return std::to_string(x_keycode); }

// Presses each key in turn and checks the probe's title shows its code.
// Neighbouring cases have different codes, so each title is a new one.
void ExpectCodes(const XvfbSession& x, const WindowedProgram& probe, const std::vector<KeyCase>& cases,
                 const std::string& context) {
  for (const KeyCase& c : cases) {
    x.Keys({Keycode(c.x_keycode)});
    std::string expected = "key " + std::to_string(c.code) + " shift 0", title;
    EXPECT_TRUE(x.WaitForTitle(probe.window(), expected, 5s, &title))
        << context << ", X key code " << c.x_keycode << ": title \"" << title << "\", expected \"" << expected
        << "\"";
  }
}

// X key codes of the keypad: 7 8 9 / 4 5 6 / 1 2 3 / 0 and the point.
const std::vector<KeyCase> kKeypadNumLockOn = {{79, 103}, {80, 104}, {81, 105}, {83, 100}, {84, 101}, {85, 102},
                                               {87, 97},  {88, 98},  {89, 99},  {90, 96},  {91, 110}};
const std::vector<KeyCase> kKeypadNumLockOff = {{79, 36}, {80, 38}, {81, 33}, {83, 37}, {84, 12}, {85, 39},
                                                {87, 35}, {88, 40}, {89, 34}, {90, 45}, {91, 46}};

// NumLock is on before the probe starts, as a desktop that switches it on
// at login leaves it, then switched off in the probe's window.
TEST(Keys, KeypadWithNumLockOnThenOff) {
  XvfbSession x;
  x.Keys({"Num_Lock"});
  auto probe = StartProbe(x);
  ExpectCodes(x, *probe, kKeypadNumLockOn, "NumLock on");
  x.Keys({"Num_Lock"});
  std::string title;
  ASSERT_TRUE(x.WaitForTitle(probe->window(), "key 144 shift 0", 5s, &title)) << "NumLock: title \"" << title << "\"";
  ExpectCodes(x, *probe, kKeypadNumLockOff, "NumLock off");
}

// The probe ends on Q and fails on O, so neither is pressed here.
TEST(Keys, LettersAndDigitsUnderOtherLayouts) {
  struct Layout {
    const char* name;
    std::vector<KeyCase> cases;
  };
  const Layout layouts[] = {
      // No Latin letters: the letters the keys bear on a US keyboard
      // (W, Z, M, A), and the digits 1 and 0.
      {"ru", {{25, 'W'}, {52, 'Z'}, {58, 'M'}, {38, 'A'}, {10, '1'}, {19, '0'}}},
      // AZERTY: its own letters (A where US has Q, Z at W, W at Z, M right
      // of L), and the top row, unshifted & é à, still the digits 1 2 0.
      {"fr", {{24, 'A'}, {25, 'Z'}, {52, 'W'}, {47, 'M'}, {10, '1'}, {11, '2'}, {19, '0'}}},
  };
  for (const Layout& layout : layouts) {
    XvfbSession x;
    CommandResult set = x.Run({"setxkbmap", layout.name}, 10s);
    ASSERT_TRUE(set.status.Success()) << "setxkbmap " << layout.name << ": " << set.Describe();
    CommandResult query = x.Run({"setxkbmap", "-query"}, 10s);
    ASSERT_NE(query.out.find(std::string("layout:     ") + layout.name + "\n"), std::string::npos) << query.out;
    auto probe = StartProbe(x);
    ExpectCodes(x, *probe, layout.cases, std::string("layout ") + layout.name);
  }
}

// With NumLock off, the keypad's 8 4 6 2 drive the truck exactly as Up,
// Left, Right and Down do: the picture is the headless one after those.
TEST(Keys, KeypadSteersLikeTheArrows) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  // Counts that differ per direction, so a key steering the wrong way shows.
  struct Press {
    int x_keycode;
    const char* arrow;
    int count;
  };
  const Press presses[] = {{80, "Up", 5}, {83, "Left", 3}, {85, "Right", 1}, {88, "Down", 2}};
  std::vector<std::string> keys, arrows;
  for (const Press& p : presses) {
    Append(keys, Repeat(Keycode(p.x_keycode), p.count));
    Append(arrows, Repeat(p.arrow, p.count));
  }
  x.Keys(keys);
  Difference diff;
  RgbImage shot = game->WaitForPicture(HeadlessGame(arrows), 10s, &diff);
  SaveShot(shot, "keypad");
  EXPECT_TRUE(diff.Equal()) << "after the keypad's 8 4 6 2, against the arrows headless: " << diff.Describe();
  EXPECT_TRUE(game->process().Running()) << game->Stderr();
}

}  // namespace
}  // namespace rw

// What every real-window test shares: where the programs and the committed
// pictures are (compile definitions from CMakeLists.txt), saving
// screenshots for people to look at, and starting the game.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "headless.h"
#include "probe_form.h"
#include "rgb_image.h"
#include "windowed_program.h"
#include "xvfb_session.h"

namespace rw {

inline const std::string kGameBinary = QUILLMOOR_BINARY;
inline const std::string kProbeBinary = PLATFORM_PROBE_BINARY;
inline const std::string kSendWmDelete = SEND_WM_DELETE_BINARY;
inline const std::string kGameTitle = "Trolvane 2: Quillmoor";
inline const std::string kGameTitleRegex = "^Trolvane 2: Quillmoor$";

inline const RgbImage& Map() {
  static const RgbImage map = ReadBmp(MAP_BMP);
  return map;
}
inline const RgbImage& Truck() {
  static const RgbImage truck = ReadBmp(TRUCK_BMP);
  return truck;
}

// Writes `image` to screenshots/<Suite>.<Test>-<label>.png in the build tree.
inline void SaveShot(const RgbImage& image, const std::string& label) {
  if (image.empty()) return;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::create_directories(SCREENSHOT_DIR);
  // Parameterised tests have slashes in their names.
  std::string name = std::string(info->test_suite_name()) + "." + info->name() + "-" + label;
  std::replace(name.begin(), name.end(), '/', '_');
  SavePng(image, std::string(SCREENSHOT_DIR) + "/" + name + ".png");
}

// Starts the game on `x` and waits until its window is viewable at the
// 750 x 650 inner size and has the keyboard focus.
inline std::unique_ptr<WindowedProgram> StartGame(const XvfbSession& x) {
  auto game = std::make_unique<WindowedProgram>(x, kGameBinary, kGameTitleRegex, x.Env());
  WindowInfo info;
  if (!x.WaitForSize(game->window(), 750, 650, 10s, &info)) {
    ADD_FAILURE() << "the game's inner area is " << info.width << "x" << info.height << " (" << info.map_state
                  << "), not 750x650";
  }
  x.Focus(game->window());
  return game;
}

// Starts the platform probe and waits until its window is viewable at its
// inner size and has the keyboard focus.
inline std::unique_ptr<WindowedProgram> StartProbe(const XvfbSession& x) {
  auto program = std::make_unique<WindowedProgram>(x, kProbeBinary, "^Probe$", x.Env());
  WindowInfo info;
  EXPECT_TRUE(x.WaitForSize(program->window(), probe::kInnerWidth, probe::kInnerHeight, 5s, &info))
      << "the probe's inner area is " << info.width << "x" << info.height;
  x.Focus(program->window());
  return program;
}

// Starts the game, presses `keys` and waits for the scene they lead to,
// which must be the headless one; `scene` gets it.
inline std::unique_ptr<WindowedProgram> StartGameAndPress(const XvfbSession& x, const std::vector<std::string>& keys,
                                                          RgbImage* scene) {
  auto game = StartGame(x);
  x.Keys(keys);
  Difference diff;
  *scene = game->WaitForPicture(HeadlessGame(keys), 10s, &diff);
  EXPECT_TRUE(diff.Equal()) << "after the keys: " << diff.Describe();
  return game;
}

// Starts the game and waits for its first scene, which must be the headless
// one; `first` gets that screenshot. Null, with a failure noted, otherwise.
inline std::unique_ptr<WindowedProgram> StartGameAtFirstScene(const XvfbSession& x, RgbImage* first = nullptr) {
  auto game = StartGame(x);
  Difference diff;
  RgbImage shot = game->WaitForPicture(HeadlessGame({}), 10s, &diff);
  if (!diff.Equal()) {
    ADD_FAILURE() << "first scene: " << diff.Describe();
    return nullptr;
  }
  if (first) *first = std::move(shot);
  return game;
}

// `count` copies of `keysym`.
inline std::vector<std::string> Repeat(const std::string& keysym, int count) {
  return std::vector<std::string>(static_cast<std::size_t>(count), keysym);
}

// Names a test parameterised by window manager ("" for none).
inline std::string WindowManagerName(const testing::TestParamInfo<std::string>& info) {
  return info.param.empty() ? std::string("bare") : info.param;
}

inline void Append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

}  // namespace rw

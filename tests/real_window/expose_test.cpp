// Repainting: the window repaints from its persistent image, unchanged, when
// it is unmapped and mapped again, and when another window that covered it
// goes away. Xvfb keeps no backing store, so every uncovered pixel is the
// game's own repaint.
#include "headless.h"
#include "probe_form.h"
#include "headless_backend.h"
#include "test_support.h"

namespace rw {
namespace {

TEST(Expose, UnmapMapAndUncoverRepaintTheSamePicture) {
  XvfbSession x;
  std::vector<std::string> keys = Repeat("Up", 24);  // "BAHH!" on the pig
  RgbImage scene;
  auto game = StartGameAndPress(x, keys, &scene);
  ASSERT_FALSE(testing::Test::HasFailure());
  Difference diff;

  // Unmap and map.
  x.Xdotool({"windowunmap", "--sync", std::to_string(game->window())});
  EXPECT_EQ(x.Info(game->window()).map_state, "IsUnMapped");
  x.Xdotool({"windowmap", "--sync", std::to_string(game->window())});
  RgbImage shot = game->WaitForPicture(scene, 5s, &diff);
  SaveShot(shot, "after-map");
  EXPECT_TRUE(diff.Equal()) << "after unmap and map: " << diff.Describe();

  // Cover with another window (the platform probe, 300 x 200), moved over the
  // pig, the caption and the truck, then over the top left corner.
  WindowInfo place = x.Info(game->window());
  auto cover = std::make_unique<WindowedProgram>(x, kProbeBinary, "^Probe$", x.Env());
  platform::HeadlessBackend backend;
  probe::ProbeForm probe_form(backend);
  probe_form.Load();
  const RgbImage probe_picture = ToRgb(probe_form.PersistentImage());
  for (auto [dx, dy] : {std::pair{360, 440}, std::pair{-20, -20}}) {
    x.Xdotool({"windowmove", "--sync", std::to_string(cover->window()), std::to_string(place.x + dx),
               std::to_string(place.y + dy)});
    cover->WaitForPicture(probe_picture, 5s, &diff);
    ASSERT_TRUE(diff.Equal()) << "the covering window is not drawn: " << diff.Describe();
    // Read through the game's window, the covered part shows the probe.
    RgbImage covered = game->Shot();
    EXPECT_GT(CountDifferent(scene, covered, {std::max(0, dx), std::max(0, dy), 280, 180}), 10000)
        << "the other window did not cover the game at (" << dx << ", " << dy << ")";
    SaveShot(covered, "covered-" + std::to_string(dx));
  }
  x.Xdotool({"windowmove", "--sync", std::to_string(cover->window()), std::to_string(place.x + 360),
             std::to_string(place.y + 440)});
  x.Focus(cover->window());
  x.Keys({"q"});  // the probe ends on Q
  auto status = cover->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the covering probe did not end";
  shot = game->WaitForPicture(scene, 5s, &diff);
  SaveShot(shot, "uncovered");
  EXPECT_TRUE(diff.Equal()) << "after the covering window went away: " << diff.Describe();

  // Still playing afterwards.
  x.Focus(game->window());
  keys.push_back("Down");
  x.Keys({"Down"});
  shot = game->WaitForPicture(HeadlessGame(keys), 5s, &diff);
  EXPECT_TRUE(diff.Equal()) << "a press after the repaints: " << diff.Describe();
}

}  // namespace
}  // namespace rw

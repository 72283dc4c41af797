// Start-up: the title, the inner size, the first scene against the committed
// pictures and the headless rendering, and the window's icon.
#include <sstream>

#include "test_support.h"

namespace rw {
namespace {

TEST(Start, TitleSizeFirstSceneAndIcon) {
  ASSERT_EQ(Map().width(), 750);
  ASSERT_EQ(Map().height(), 650);
  ASSERT_EQ(Truck().width(), 26);
  ASSERT_EQ(Truck().height(), 64);
  // The truck's top-left corner at twips (6750, 8750) lies in pixel (450, 583).
  const RgbImage expected = MapWithTruck(Map(), Truck(), 450, 583);
  const RgbImage headless = HeadlessGame({});

  XvfbSession x;
  auto game = StartGame(x);
  EXPECT_EQ(x.WindowName(game->window()), kGameTitle);
  WindowInfo info = x.Info(game->window());
  EXPECT_EQ(info.width, 750);
  EXPECT_EQ(info.height, 650);

  Difference diff;
  RgbImage shot = game->WaitForPicture(expected, 10s, &diff);
  SaveShot(shot, "first-scene");
  ASSERT_EQ(shot.width(), 750);
  ASSERT_EQ(shot.height(), 650);
  // The truck rectangle is the truck picture, every other pixel the map's.
  Rect truck{450, 583, 26, 64};
  EXPECT_TRUE(Compare(Truck(), shot.Crop(truck)).Equal()) << "truck: " << Compare(Truck(), shot.Crop(truck)).Describe();
  Difference rest = Compare(Map(), shot, {}, {truck});
  EXPECT_TRUE(rest.Equal()) << "outside the truck: " << rest.Describe();
  EXPECT_TRUE(diff.Equal()) << diff.Describe();
  Difference against_headless = Compare(headless, shot);
  EXPECT_TRUE(against_headless.Equal()) << "against the headless first scene: " << against_headless.Describe();

  // The icon: _NET_WM_ICON holds width, height and that many ARGB pixels.
  CommandResult icon = x.Run({"xprop", "-id", WindowIdText(game->window()), "-notype", "32c", "_NET_WM_ICON"});
  ASSERT_TRUE(icon.status.Success()) << icon.Describe();
  std::size_t equals = icon.out.find('=');
  ASSERT_NE(equals, std::string::npos) << "no icon set: " << icon.out;
  std::istringstream values(icon.out.substr(equals + 1));
  std::vector<unsigned long> cardinals;
  for (std::string value; std::getline(values, value, ',');) cardinals.push_back(std::stoul(value));
  ASSERT_GE(cardinals.size(), 3u) << icon.out.substr(0, 200);
  unsigned long icon_width = cardinals[0], icon_height = cardinals[1];
  EXPECT_GT(icon_width, 0u);
  EXPECT_GT(icon_height, 0u);
  EXPECT_GE(cardinals.size(), 2 + icon_width * icon_height) << "the icon's pixels are cut short";

  // A fixed single border (BorderStyle 1, no maximise button): the size
  // hints pin the inner area at 750 x 650; and the window lies on the screen.
  CommandResult hints = x.Run({"xprop", "-id", WindowIdText(game->window()), "WM_NORMAL_HINTS"});
  EXPECT_NE(hints.out.find("minimum size: 750 by 650"), std::string::npos) << hints.out;
  EXPECT_NE(hints.out.find("maximum size: 750 by 650"), std::string::npos) << hints.out;
  EXPECT_GE(info.x, 0);
  EXPECT_GE(info.y, 0);
  EXPECT_LE(info.x + info.width, 1280);
  EXPECT_LE(info.y + info.height, 1024);

  EXPECT_TRUE(game->process().Running()) << "the game ended: " << game->Stderr();
}

}  // namespace
}  // namespace rw

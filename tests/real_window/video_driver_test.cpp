// The X11 window whatever video driver the environment names for SDL:
// another would show nothing (dummy, offscreen) or fail on a desktop
// without a Wayland compositor.
#include "test_support.h"

namespace rw {
namespace {

TEST(VideoDriver, EnvironmentNamingAnotherStillGivesTheX11Window) {
  XvfbSession x;
  for (const char* driver : {"dummy", "offscreen", "wayland"}) {
    Environment env = WithVariable(WithVariable(x.Env(), "SDL_VIDEODRIVER", driver), "WAYLAND_DISPLAY", "wayland-gone");
    WindowedProgram game(x, kGameBinary, kGameTitleRegex, env);
    EXPECT_TRUE(x.WaitForSize(game.window(), 750, 650, 10s)) << driver;
    CommandResult sent = x.Run({kSendWmDelete, WindowIdText(game.window())}, 5s);
    ASSERT_TRUE(sent.status.Success()) << "send_wm_delete: " << sent.Describe();
    auto status = game.WaitForExit(5s);
    ASSERT_TRUE(status.has_value()) << driver << ": the game did not end on WM_DELETE_WINDOW";
    EXPECT_TRUE(status->Success()) << driver << ": " << status->Describe();
    EXPECT_EQ(game.Stderr(), "") << driver;
  }
}

}  // namespace
}  // namespace rw

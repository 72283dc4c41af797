// The game's window destroyed by another client, which any client of the X
// server may do: the game ends with status 1 and one line on stderr that
// names the X error in words, as Xlib names it.
#include "test_support.h"

namespace rw {
namespace {

inline const std::string kDestroyWindow = DESTROY_WINDOW_BINARY;

TEST(Faults, WindowDestroyedByAnotherClient) {
  XvfbSession x;
  auto game = StartGameAtFirstScene(x);
  ASSERT_TRUE(game);
  CommandResult destroyed = x.Run({kDestroyWindow, WindowIdText(game->window())}, 5s);
  ASSERT_TRUE(destroyed.status.Success()) << "destroy_window: " << destroyed.Describe();
  auto status = game->WaitForExit(5s);
  ASSERT_TRUE(status.has_value()) << "the game still runs 5 s after its window was destroyed";
  EXPECT_TRUE(status->exited && status->code == 1) << status->Describe();
  std::string err = game->Stderr();
  EXPECT_TRUE(IsOneLine(err)) << "\"" << err << "\"";
  EXPECT_EQ(err.rfind("quillmoor: the X server refused a request: BadWindow (invalid Window parameter)", 0), 0u)
      << "\"" << err << "\"";
}

}  // namespace
}  // namespace rw

// Random key sequences against the invariants of play, not a copy of its
// rules: a press moves the truck by one step along one axis or not at all,
// flags only ever go from false to true, the end screen freezes everything,
// and nothing raises while the position is far from the 32-bit limits.
#include <random>

#include "game_fixture.h"

namespace game_test {
namespace {

constexpr int kSequences = 200;
constexpr int kPresses = 10'000;

struct State {
  std::int32_t x, y;
  std::array<platform::Boolean, 8> flags;
  bool operator==(const State&) const = default;
};

State StateOf(const frmMain& form) {
  return {form.lngTruckX,
          form.lngTruckY,
          {form.blnErrors, form.blnFinished, form.blnBahh, form.blnSqueak, form.blnMooo, form.blnReddit, form.blnWoof,
           form.blnMiaow}};
}

std::uint64_t Fingerprint(const platform::Image& image) {
  std::uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) hash = (hash ^ image.Pixel(x, y)) * 1099511628211ull;
  }
  return hash;
}

bool IsArrow(std::int16_t code) { return code >= 37 && code <= 40; }

// Up most often, so most sequences reach the end screen; every 16-bit code
// is possible.
std::int16_t NextKey(std::mt19937& random) {
  int pick = std::uniform_int_distribution<int>(0, 99)(random);
  if (pick < 40) return 38;
  if (pick < 50) return 37;
  if (pick < 60) return 39;
  if (pick < 70) return 40;
  return static_cast<std::int16_t>(std::uniform_int_distribution<int>(-32768, 32767)(random));
}

class KeySequence : public ::testing::TestWithParam<int> {};

TEST_P(KeySequence, KeepsTheInvariants) {
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  Game game;
  game.form.Load();
  FedRandom tiles;  // the end screen's draws, so a failure replays exactly
  platform::ScopedRandomSource feed(tiles);
  std::uint64_t frozen_image = 0;
  State frozen{};

  for (int press = 0; press < kPresses; ++press) {
    std::int16_t code = NextKey(random);
    State before = StateOf(game.form);
    try {
      game.Press(code);
    } catch (const platform::EndRequested&) {
      ASSERT_EQ(code, kEscape) << "press " << press;
      break;  // the program would end here
    }
    State after = StateOf(game.form);
    for (std::size_t i = 0; i < after.flags.size(); ++i) {
      ASSERT_TRUE(after.flags[i] == before.flags[i] || (before.flags[i] == platform::False && after.flags[i] == platform::True))
          << "flag " << i << " went from " << before.flags[i] << " to " << after.flags[i] << " at press " << press;
    }
    if (before.flags[1]) {
      ASSERT_EQ(after, before) << "press " << press << " changed the finished game";
      continue;
    }
    std::int64_t moved = std::abs(std::int64_t{after.x} - before.x) + std::abs(std::int64_t{after.y} - before.y);
    ASSERT_TRUE(after.x == before.x || after.y == before.y) << "press " << press;
    ASSERT_EQ(moved, IsArrow(code) ? 50 : 0) << "key " << code << " at press " << press;
    if (after.flags[1]) {
      frozen_image = Fingerprint(game.image());
      frozen = after;
    }
  }
  if (game.form.blnFinished) {
    EXPECT_EQ(StateOf(game.form), frozen);
    EXPECT_EQ(Fingerprint(game.image()), frozen_image) << "the end screen stays as it was drawn";
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeySequence, ::testing::Range(1, kSequences + 1));

}  // namespace
}  // namespace game_test

// The run time's random numbers: fed sequences for tests, and the default
// generator's range and resolution.
#include <cmath>
#include <vector>

#include "platform_test_support.h"
#include "random.h"

namespace platform_test {
namespace {

class Fed final : public platform::RandomSource {
 public:
  explicit Fed(std::vector<float> values) : values_(std::move(values)) {}
  float Next() override { return values_.at(next_++); }

 private:
  std::vector<float> values_;
  std::size_t next_ = 0;
};

bool FromTheDefaultGenerator(float r) { return r >= 0 && r < 1 && std::ldexp(r, 24) == std::floor(std::ldexp(r, 24)); }

TEST(Rnd, ReturnsTheFedValuesAndTheGeneratorOnceTheFeedEnds) {
  Fed outer({0.25f, 0.5f});
  Fed inner({0.0f, 0.99999994f});
  {
    platform::ScopedRandomSource feed_outer(outer);
    EXPECT_EQ(platform::Rnd(), 0.25f);
    {
      platform::ScopedRandomSource feed_inner(inner);
      EXPECT_EQ(platform::Rnd(), 0.0f);
      EXPECT_EQ(platform::Rnd(), 0.99999994f);
    }
    EXPECT_EQ(platform::Rnd(), 0.5f) << "the outer feed is back in place";
  }
  // A feed still in place would run out here and throw.
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(FromTheDefaultGenerator(platform::Rnd()));
}

TEST(Rnd, DefaultGeneratorGivesMultiplesOfTwoToTheMinus24InZeroToOne) {
  platform::Randomize();
  constexpr int kSamples = 5000;
  float low = 1, high = 0;
  int in_lowest_tenth = 0;
  for (int i = 0; i < kSamples; ++i) {
    float r = platform::Rnd();
    ASSERT_TRUE(FromTheDefaultGenerator(r)) << std::hexfloat << r;
    low = std::min(low, r);
    high = std::max(high, r);
    in_lowest_tenth += r < 0.1f;
  }
  // Loose bounds that a uniform generator misses with odds far below 1e-9.
  EXPECT_LT(low, 0.01f);
  EXPECT_GT(high, 0.99f);
  EXPECT_GT(in_lowest_tenth, kSamples / 10 - 150);
  EXPECT_LT(in_lowest_tenth, kSamples / 10 + 150);
}

}  // namespace
}  // namespace platform_test

// Number conversions, checked integer steps, number texts and colours.
#include <bit>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>

#include "platform_test_support.h"

namespace platform_test {
namespace {

using platform::CheckedAdd16;
using platform::CheckedAdd32;
using platform::CheckedSub32;
using platform::FpI2;
using platform::FpI4;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The converted value, or nothing for an Overflow (any other error fails).
template <typename Convert>
std::optional<std::int64_t> Converted(Convert convert, double value) {
  try {
    // Widens the result to 64 bits, so that both conversions compare against the same type.
    return convert(value);
  } catch (const platform::RuntimeError& error) {
    // EXPECT rather than ASSERT, because a failing ASSERT returns without a value, which only a
    // void function allows. A wrong error is recorded as a failure and the function goes on.
    EXPECT_EQ(error.number(), ErrorNumber::Overflow) << error.what();
    EXPECT_STREQ(error.what(), "Run-time error '6': Overflow");
    return std::nullopt;
  }
}

TEST(Conversions, NearestTiesToEvenAndOverflowPastTheRange) {
  constexpr std::nullopt_t overflow = std::nullopt;
  struct Case {
    double value;
    std::optional<std::int64_t> i2, i4;
  };
  // The range applies to the rounded value: 32767.5 ties to the even 32768 and overflows 16 bits,
  // while -32768.5 ties to -32768 and fits. NaN compares false with everything, so a check that
  // only asks whether a value lies below or above the range would let it through.
  const Case cases[] = {
      {0.5, 0, 0},
      {1.5, 2, 2},
      {2.5, 2, 2},
      {3.5, 4, 4},
      {-0.5, 0, 0},
      {-1.5, -2, -2},
      {-2.5, -2, -2},
      {-0.0, 0, 0},
      {3379.5, 3380, 3380},
      {5392.8, 5393, 5393},
      {-5392.8, -5393, -5393},
      {32767.4, 32767, 32767},
      {32767.5, overflow, 32768},
      {-32768.5, -32768, -32768},
      {-32768.6, overflow, -32769},
      {2147483647.4, overflow, 2147483647},
      {2147483647.5, overflow, overflow},
      {-2147483648.5, overflow, -2147483648LL},
      {-2147483648.6, overflow, overflow},
      {1e300, overflow, overflow},
      {kNaN, overflow, overflow},
      {kInf, overflow, overflow},
      {-kInf, overflow, overflow},
  };
  for (const Case& c : cases) {
    // With the default six digits, 2147483647.4 and 2147483647.5 would both print as 2.14748e+09.
    SCOPED_TRACE(testing::Message() << std::setprecision(17) << c.value);
    EXPECT_EQ(Converted(FpI2, c.value), c.i2);
    EXPECT_EQ(Converted(FpI4, c.value), c.i4);
  }
}

TEST(CheckedArithmetic, RaisesOverflowAtBothEnds) {
  enum Op { Add16, Add32, Sub32 };
  struct Case {
    Op op;
    // A row's operands must fit the type its operation takes, since the casts in the switch would
    // otherwise change them.
    std::int64_t a, b;
    std::optional<std::int64_t> result;
  };
  // 0 - INT32_MIN is 2147483648, one past the top, but -1 - INT32_MIN is 2147483647 and fits.
  // Subtracting by adding -b would fail there, as -INT32_MIN has no 32-bit value.
  const Case cases[] = {
      {Add16, 32767, 1, std::nullopt},
      {Add16, -32768, -1, std::nullopt},
      {Add16, 32766, 1, 32767},
      {Add16, -32767, -1, -32768},
      {Add16, 32767, -32768, -1},
      {Add32, INT32_MAX, 1, std::nullopt},
      {Add32, INT32_MIN, -1, std::nullopt},
      {Add32, INT32_MAX - 1, 1, INT32_MAX},
      {Add32, INT32_MIN + 1, -1, INT32_MIN},
      {Sub32, INT32_MIN, 1, std::nullopt},
      {Sub32, INT32_MAX, -1, std::nullopt},
      {Sub32, 0, INT32_MIN, std::nullopt},
      {Sub32, INT32_MIN + 1, 1, INT32_MIN},
      {Sub32, -1, INT32_MIN, INT32_MAX},
      {Sub32, 6750, 50, 6700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << c.op << ": " << c.a << ", " << c.b);
    // Stays empty when the call throws, as the assignment is never reached, so each row must end
    // with either a result or an error, not both.
    std::optional<std::int64_t> result;
    auto error = ErrorOf([&] {
      switch (c.op) {
        case Add16: result = CheckedAdd16(static_cast<std::int16_t>(c.a), static_cast<std::int16_t>(c.b)); break;
        case Add32: result = CheckedAdd32(static_cast<std::int32_t>(c.a), static_cast<std::int32_t>(c.b)); break;
        case Sub32: result = CheckedSub32(static_cast<std::int32_t>(c.a), static_cast<std::int32_t>(c.b)); break;
      }
    });
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(error, c.result ? std::nullopt : std::optional(ErrorNumber::Overflow));
  }
}

TEST(FPInt, RoundsDown) {
  // The negative fractions tell rounding down from truncation, which would give 0 for -0.5 and -1
  // for -1.0001.
  const std::pair<double, double> cases[] = {{-0.5, -1}, {-1, -1}, {-1.0001, -2}, {0.9999, 0}, {2.5, 2}, {7, 7}};
  for (auto [value, down] : cases) EXPECT_EQ(platform::FPInt(value), down) << value;
}

TEST(StrR4, WholeNumbersAsDigitsOthersShortestRoundTrip) {
  const std::pair<float, const char*> cases[] = {
      {2805, "2805"},         {-195, "-195"}, {0, "0"},      {-0.0f, "0"},   {2805.5f, "2805.5"},
      {0.1f, "0.1"},          {-0.25f, "-0.25"}, {16777216, "16777216"}, {195, "195"}, {1e7f, "10000000"},
  };
  for (auto [value, text] : cases) EXPECT_EQ(platform::StrR4(value), text) << value;
}

TEST(StrR4, EveryFiniteSingleReadsBackUnchanged) {
  // The fixed seed makes a failing value come up again on the next run.
  std::mt19937 random(20240601);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 5000; ++i) {
    float value = std::bit_cast<float>(bits(random));
    // Random bit patterns include infinities and NaNs; a NaN would fail the comparison below even
    // against itself.
    if (!std::isfinite(value)) continue;
    std::string text = platform::StrR4(value);
    ASSERT_FALSE(text.empty());
    ASSERT_NE(text.front(), ' ') << text;
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
  }
}

TEST(RGB, RedInTheLowByteAndRangeChecked) {
  // 168 + 230 * 256 + 39 * 65536 = 2614952, which is 0x27E6A8.
  EXPECT_EQ(platform::RGB(168, 230, 39), 2614952);
  EXPECT_EQ(platform::RGB(255, 255, 255), 0xFFFFFF);
  EXPECT_EQ(platform::RGB(0, 0, 0), 0);
  // Each row puts a single component one step outside 0 to 255, so a missing check on any one of
  // them shows.
  const int out_of_range[][3] = {{-1, 0, 0}, {256, 0, 0}, {0, -1, 0}, {0, 256, 0}, {0, 0, -1}, {0, 0, 256}};
  for (const auto& rgb : out_of_range) {
    EXPECT_EQ(ErrorOf([&] { platform::RGB(rgb[0], rgb[1], rgb[2]); }), ErrorNumber::InvalidCall)
        << rgb[0] << "," << rgb[1] << "," << rgb[2];
  }
}

}  // namespace
}  // namespace platform_test

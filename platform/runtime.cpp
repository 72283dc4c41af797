/*
 * Number conversions, checked arithmetic and text helpers that report failure by throwing: results
 * out of range go through RaiseOverflow, bad colour channels raise InvalidCall. End also unwinds
 * by a throw, but EndRequested is no std::exception, so handlers for errors do not catch it.
 */
#include "runtime.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {

namespace {

// Overflow reads "Run-time error '6': Overflow"; an Environment failure is its bare description.
std::string Describe(ErrorNumber number, const std::string& description) {
  if (number == ErrorNumber::Environment) return description;
  return "Run-time error '" + std::to_string(static_cast<int>(number)) + "': " + description;
}

// Rounds to the nearest whole number, ties to even, without depending on the
// floating-point environment's rounding mode.
double RoundHalfEven(double value) {
  double down = std::floor(value);
  double fraction = value - down;
  if (fraction > 0.5) return down + 1.0;
  if (fraction < 0.5) return down;
  // An exact tie goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5, floored to -3,
  // gives -2.
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

template <typename Int>
Int ConvertChecked(double value) {
  // The range is tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5 becomes
  // 32768 and overflows.
  double rounded = RoundHalfEven(value);
  // The comparisons are false for NaN, which therefore overflows too.
  if (!(rounded >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        rounded <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    RaiseOverflow();
  }
  return static_cast<Int>(rounded);
}

}  // namespace

RuntimeError::RuntimeError(ErrorNumber number, const std::string& description)
    : std::runtime_error(Describe(number, description)), number_(number), description_(description) {}

void RaiseOverflow() { throw RuntimeError(ErrorNumber::Overflow, "Overflow"); }

void End() { throw EndRequested{}; }

Colour RGB(int red, int green, int blue) {
  // Checked before shifting, so no channel spills into its neighbour: RGB(255, 128, 0) is
  // 0x0080FF.
  auto channel = [](int value) {
    if (value < 0 || value > 255) throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument");
    return static_cast<Colour>(value);
  };
  return channel(red) | channel(green) << 8 | channel(blue) << 16;
}

double FPInt(double value) { return std::floor(value); }

std::int16_t FpI2(double value) { return ConvertChecked<std::int16_t>(value); }
std::int32_t FpI4(double value) { return ConvertChecked<std::int32_t>(value); }

std::int16_t CheckedAdd16(std::int16_t a, std::int16_t b) {
  std::int16_t sum;
  // The builtin returns true when the exact sum does not fit `sum`.
  if (__builtin_add_overflow(a, b, &sum)) RaiseOverflow();
  return sum;
}

std::int32_t CheckedAdd32(std::int32_t a, std::int32_t b) {
  std::int32_t sum;
  if (__builtin_add_overflow(a, b, &sum)) RaiseOverflow();
  return sum;
}

std::int32_t CheckedSub32(std::int32_t a, std::int32_t b) {
  std::int32_t difference;
  if (__builtin_sub_overflow(a, b, &difference)) RaiseOverflow();
  return difference;
}

std::string StrR4(float value) {
  if (value == 0.0f) return "0";  // also for -0, which has no sign of its own
  // Room for the longest whole number, a minus sign and 39 digits.
  char text[64];
  // Fixed form writes 1e10 as 10000000000, where general would choose the exponent. Infinity
  // equals its own trunc, hence the isfinite test.
  auto format = std::isfinite(value) && value == std::trunc(value) ? std::chars_format::fixed
                                                                     : std::chars_format::general;
  auto [end, error] = std::to_chars(text, text + sizeof text, value, format);
  if (error != std::errc()) RaiseOverflow();
  return std::string(text, end);
}

std::string StrCat(std::string_view a, std::string_view b) {
  std::string joined;
  joined.reserve(a.size() + b.size());
  joined.append(a).append(b);
  return joined;
}

}  // namespace platform

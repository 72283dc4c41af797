// The run-time routines the game calls between drawing: number conversions,
// checked integer steps, number texts, colours, and ending the program.
// Every failure here is a RuntimeError; nothing wraps or truncates silently.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A 16-bit Boolean: true is -1 (all bits set), false 0; any non-zero value
// tests as true.
using Boolean = std::int16_t;
inline constexpr Boolean True = -1;
inline constexpr Boolean False = 0;

// A colour with red in the lowest byte, then green, then blue.
using Colour = std::int32_t;

// Error numbers the run time raises. Number 0 marks a failure of the
// environment (no display, no font) rather than of the program.
enum class ErrorNumber : int {
  Environment = 0,
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  InvalidPicture = 481,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorNumber number, const std::string& description);
  ErrorNumber number() const { return number_; }
  const std::string& description() const { return description_; }

 private:
  ErrorNumber number_;
  std::string description_;
};

[[noreturn]] void RaiseOverflow();

// Thrown by End and caught by the start-up entry, which then exits cleanly.
struct EndRequested {};
[[noreturn]] void End();

// RGB(red, green, blue), each 0 to 255.
Colour RGB(int red, int green, int blue);

// Rounds down to a whole number (the value stays floating).
double FPInt(double value);

// Nearest whole number, a tie to the even one; out of range (NaN and the
// infinities included) raises Overflow.
std::int16_t FpI2(double value);
std::int32_t FpI4(double value);

// Integer steps that raise Overflow instead of wrapping.
std::int16_t CheckedAdd16(std::int16_t a, std::int16_t b);
std::int32_t CheckedAdd32(std::int32_t a, std::int32_t b);
std::int32_t CheckedSub32(std::int32_t a, std::int32_t b);

// A single as text with no leading blank: a whole number as its digits (with
// its own minus sign), anything else in the shortest form that reads back to
// the same single, with "." as the decimal separator.
std::string StrR4(float value);
std::string StrCat(std::string_view a, std::string_view b);

}  // namespace platform

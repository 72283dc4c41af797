/*
 * Converts twips to a pixel index by flooring, so at 15 twips a pixel -1 gives pixel -1, not 0.
 */
#include "pixels.h"

#include <cmath>

#include "runtime.h"

namespace platform {

int PixelFromTwips(double twips, double twips_per_pixel) {
  double pixel = std::floor(twips / twips_per_pixel);
  // NaN would slip past both range tests below into an undefined cast.
  if (std::isnan(pixel)) throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument");
  constexpr double kFar = 1 << 28;
  if (pixel > kFar) return static_cast<int>(kFar);
  if (pixel < -kFar) return static_cast<int>(-kFar);
  return static_cast<int>(pixel);
}

}  // namespace platform

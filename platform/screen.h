// Screen metrics: how many twips make a pixel, as the backend reports it.
#pragma once

#include "runtime.h"

namespace platform {

class ScreenMetrics {
 public:
  ScreenMetrics(double twips_per_pixel_x, double twips_per_pixel_y)
      : twips_per_pixel_x_(Checked(twips_per_pixel_x)), twips_per_pixel_y_(Checked(twips_per_pixel_y)) {}
  float TwipsPerPixelX() const { return static_cast<float>(twips_per_pixel_x_); }
  float TwipsPerPixelY() const { return static_cast<float>(twips_per_pixel_y_); }

 private:
  // Between 1 and 1440 twips a pixel: from one pixel an inch to one a twip.
  static double Checked(double twips_per_pixel) {
    if (!(twips_per_pixel >= 1 && twips_per_pixel <= 1440)) {
      throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument: twips per pixel");
    }
    return twips_per_pixel;
  }

  double twips_per_pixel_x_;
  double twips_per_pixel_y_;
};

}  // namespace platform

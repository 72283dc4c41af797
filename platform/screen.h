// Screen metrics: how many twips make a pixel, as the backend reports it.
#pragma once

namespace platform {

class ScreenMetrics {
 public:
  ScreenMetrics(double twips_per_pixel_x, double twips_per_pixel_y)
      : twips_per_pixel_x_(twips_per_pixel_x), twips_per_pixel_y_(twips_per_pixel_y) {}
  float TwipsPerPixelX() const { return static_cast<float>(twips_per_pixel_x_); }
  float TwipsPerPixelY() const { return static_cast<float>(twips_per_pixel_y_); }

 private:
  double twips_per_pixel_x_;
  double twips_per_pixel_y_;
};

}  // namespace platform

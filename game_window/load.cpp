#include "game_window.h"
#include "random.h"

using platform::FpI4;

void frmMain::Load() {
  Show();
  platform::Randomize();
  BackColor(platform::RGB(168, 230, 39));

  // Whatever the frame takes stays; the inner area becomes the map's
  // 750 x 650 pixels. The reads are separate statements so they happen in
  // this order.
  double twips_per_pixel_x = Screen.TwipsPerPixelX();
  double outer_width = Width();
  double inner_width = ScaleWidth();
  Width(static_cast<float>((outer_width - inner_width) + twips_per_pixel_x * 750));
  double twips_per_pixel_y = Screen.TwipsPerPixelY();
  double outer_height = Height();
  double inner_height = ScaleHeight();
  Height(static_cast<float>((outer_height - inner_height) + twips_per_pixel_y * 650));

  // The start follows the inner size the window reports after the resize.
  lngTruckX = FpI4(ScaleWidth() * 0.6);
  lngTruckY = FpI4(ScaleHeight() - 1000.0);
  DrawScene();
}

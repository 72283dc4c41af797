// The map's drawing board. Every piece of the map is drawn alone on a
// transparent layer first, so its own pixels can be measured before it is
// laid onto the map: scenery must stay inside its area, and figures and
// labels are stretched until their pixels span their box exactly.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

#include "rgb_image.h"
#include "sketch.h"

namespace make_assets {

// Pixel rectangle, both ends included.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

std::string describe(const Box& box);

using Drawing = std::function<void(Pen&)>;

class MapCanvas {
 public:
  MapCanvas(int width, int height, Rgb ground);
  ~MapCanvas();
  MapCanvas(const MapCanvas&) = delete;
  MapCanvas& operator=(const MapCanvas&) = delete;

  // Draws in map pixels; throws if anything lands outside `area`.
  void draw_within(const std::string& name, const Box& area, const Drawing& drawing);
  // Draws in pixels relative to the box's top-left corner, fitted so that
  // the drawn pixels span exactly `box`; throws if that cannot be reached.
  void draw_exactly(const std::string& name, const Box& box, const Drawing& drawing);

  RgbImage to_image() const;

 private:
  Box render(const std::string& name, const Fit& fit, const Box* clip, const Drawing& drawing);
  void lay_down();

  int width_;
  int height_;
  cairo_surface_t* map_;
  cairo_surface_t* layer_;
};

}  // namespace make_assets

#include "map_picture.h"

#include <stdexcept>
#include <string>

#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

constexpr int kWidth = 750;
constexpr int kHeight = 650;

// The truck is first drawn here and must stand on bare grass, or its
// green frame would show.
constexpr Box kTruckStart{450, 583, 475, 646};

void check_truck_start(const RgbImage& map) {
  for (int y = kTruckStart.y0; y <= kTruckStart.y1; ++y) {
    for (int x = kTruckStart.x0; x <= kTruckStart.x1; ++x) {
      if (!(map.at(x, y) == pens::kGrass)) {
        throw std::runtime_error("map: the truck's start is not bare grass at " + std::to_string(x) + "," +
                                 std::to_string(y));
      }
    }
  }
}

}  // namespace

RgbImage draw_map() {
  MapCanvas canvas(kWidth, kHeight, pens::kGrass);
  draw_water_and_road(canvas);
  draw_upper_scenery(canvas);
  draw_lower_scenery(canvas);
  draw_landmarks(canvas);
  draw_farm_figures(canvas);
  draw_wild_figures(canvas);
  RgbImage map = canvas.to_image();
  check_truck_start(map);
  return map;
}

}  // namespace make_assets

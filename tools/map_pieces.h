// The map is drawn in layers, each of these adding one kind of thing.
// Later layers go over earlier ones: the ground first, the figures last.
#pragma once

#include "map_canvas.h"

namespace make_assets {

void draw_water_and_road(MapCanvas& canvas);
void draw_upper_scenery(MapCanvas& canvas);
void draw_lower_scenery(MapCanvas& canvas);
void draw_landmarks(MapCanvas& canvas);
void draw_farm_figures(MapCanvas& canvas);
void draw_wild_figures(MapCanvas& canvas);

}  // namespace make_assets

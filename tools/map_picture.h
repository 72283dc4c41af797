// The hand-drawn map the truck drives over.
#pragma once

#include "rgb_image.h"

namespace make_assets {

// Throws std::runtime_error when a piece of the map misses its place.
RgbImage draw_map();

}  // namespace make_assets

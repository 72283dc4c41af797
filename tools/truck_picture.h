// The truck seen from above, cab at the top, on grass so that it blends into
// the map wherever it stands on grass.
#pragma once

#include "rgb_image.h"

namespace make_assets {

// Throws std::runtime_error when the pixel grid is not the agreed picture.
RgbImage draw_truck();

}  // namespace make_assets

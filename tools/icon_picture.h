// The program's icon: a small window drawn at a slant, in a 2-colour
// 32 x 32 image and 16-colour 32 x 32 and 16 x 16 images.
#pragma once

#include <vector>

#include "ico_writer.h"

namespace make_assets {

std::vector<IconImage> draw_icon();

}  // namespace make_assets

// Where a window's frame stands on the screen after it is shown or resized:
// centred on the screen while its design says so and the user has not moved
// it, otherwise where it is; and a frame that fits the work area (the screen
// less the desktop's panels) is always kept wholly inside it, while one that
// does not starts at its top-left corner.
#pragma once

#include "image.h"

namespace platform {

// `frame` is the window's outer rectangle now, in screen pixels; the result
// is the same size, moved.
PixelRect PlaceFrame(PixelRect frame, PixelRect screen, PixelRect work_area, bool centre);

}  // namespace platform

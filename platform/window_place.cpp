#include "window_place.h"

#include <algorithm>

namespace platform {

namespace {

// The start of a span of `length` kept within [lowest, lowest + room). One
// too long for it starts at `lowest`, so that a frame larger than the work
// area keeps its title bar and buttons on the screen.
int KeepInside(int start, int length, int lowest, int room) {
  if (length > room) return lowest;
  return std::clamp(start, lowest, lowest + room - length);
}

}  // namespace

PixelRect PlaceFrame(PixelRect frame, PixelRect screen, PixelRect work_area, bool centre) {
  if (centre) {
    frame.x = screen.x + (screen.width - frame.width) / 2;
    frame.y = screen.y + (screen.height - frame.height) / 2;
  }
  frame.x = KeepInside(frame.x, frame.width, work_area.x, work_area.width);
  frame.y = KeepInside(frame.y, frame.height, work_area.y, work_area.height);
  return frame;
}

}  // namespace platform

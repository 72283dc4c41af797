#include "game_window.h"
#include "zone_table.h"

using platform::CheckedAdd32;
using platform::CheckedSub32;

namespace {

constexpr std::int16_t vbKeyEscape = 27;
constexpr std::int16_t vbKeyLeft = 37;
constexpr std::int16_t vbKeyUp = 38;
constexpr std::int16_t vbKeyRight = 39;
constexpr std::int16_t vbKeyDown = 40;

constexpr std::int32_t kStep = 50;      // twips per press
constexpr std::int32_t kEndLine = 500;  // an Up press above it ends play

}  // namespace

// The rules of the game. Left and Right are mirrored on purpose: Left moves
// the truck to the right. The shift state plays no part.
void frmMain::KeyDown(std::int16_t& KeyCode, std::int16_t&) {
  if (KeyCode == vbKeyEscape) platform::End();
  if (blnFinished) return;

  switch (KeyCode) {
    case vbKeyUp:
      lngTruckY = CheckedSub32(lngTruckY, kStep);
      if (lngTruckY < kEndLine) {
        ShowWinScreen();
        return;
      }
      // A third of the width, not the height.
      if (ScaleWidth() / 3.0 > lngTruckY) blnErrors = platform::True;
      break;
    case vbKeyDown:
      lngTruckY = CheckedAdd32(lngTruckY, kStep);
      break;
    case vbKeyLeft:
      lngTruckX = CheckedAdd32(lngTruckX, kStep);
      break;
    case vbKeyRight:
      lngTruckX = CheckedSub32(lngTruckX, kStep);
      break;
    default:
      break;
  }

  for (const ZoneRow& row : kZoneTable) {
    if (lngTruckX >= row.x_low && lngTruckX <= row.x_high && lngTruckY >= row.y_low && lngTruckY <= row.y_high) {
      this->*row.flag = platform::True;
    }
  }
  DrawScene();
}

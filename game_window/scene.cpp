#include "error_list.h"
#include "game_window.h"
#include "zone_table.h"

// Redraws everything from the map up. The map covers the whole inner area,
// so nothing of the previous scene survives and no clearing is needed.
void frmMain::DrawScene() {
  PaintPicture(picBackground.Picture(), 0, 0);
  PaintPicture(picTruck.Picture(), static_cast<float>(lngTruckX), static_cast<float>(lngTruckY));
  if (blnErrors) PrintErrorList();
  PrintEarnedCaptions();
}

// Ten lines at the left edge, the last one ending on the bottom edge. The
// line height is measured at every call, in whatever font is in effect.
void frmMain::PrintErrorList() {
  float line_height = TextHeight("X");
  float inner_height = ScaleHeight();
  CurrentY(static_cast<float>(inner_height - 10.0 * line_height));
  for (const char* line : kErrorList) Print(line);
}

void frmMain::PrintEarnedCaptions() {
  for (const ZoneRow& row : kZoneTable) {
    if (this->*row.flag) {
      CurrentX(row.caption_x);
      CurrentY(row.caption_y);
      Print(row.caption);
    }
  }
}

// The six rectangles that earn captions: a row is hit when the truck's
// top-left corner lies in it, both ends of both ranges included. Rows are
// tested and printed in this order; each names its own flag.
#pragma once

#include <array>
#include <cstdint>

#include "game_window.h"

struct ZoneRow {
  const char* caption;
  frmMain::Boolean frmMain::*flag;
  std::int32_t x_low, x_high;
  std::int32_t y_low, y_high;
  float caption_x, caption_y;
};

inline constexpr std::array<ZoneRow, 6> kZoneTable{{
    {"BAHH!", &frmMain::blnBahh, 5430, 7410, 6510, 7590, 5950, 7400},
    {"REDDIT!", &frmMain::blnReddit, 8445, 10650, 6120, 7635, 8300, 7600},
    {"MOOO!", &frmMain::blnMooo, 1635, 2745, 5130, 6105, 800, 6005},
    {"MIAOW!", &frmMain::blnMiaow, 1380, 2505, 3870, 4800, 2800, 4500},
    {"SQUEAK!", &frmMain::blnSqueak, 2460, 4005, 1080, 2205, 1300, 1900},
    {"WOOF!", &frmMain::blnWoof, 6750, 8310, 2445, 3795, 6000, 3200},
}};

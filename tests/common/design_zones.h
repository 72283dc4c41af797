// The six caption zones as the design lays them out, in table order: the
// rectangle that the truck's top-left corner must reach (both ends
// included) and where the caption is printed, all in twips. The game's
// tests hold its rules to these numbers and the map's tests check that each
// zone lies over its figure, so both answer to this one copy.
#pragma once

#include <array>
#include <cstdint>

namespace design {

struct Zone {
  const char* caption;
  std::int32_t x_low, x_high;
  std::int32_t y_low, y_high;
  float caption_x, caption_y;
};

inline constexpr std::array<Zone, 6> kZones{{
    {"BAHH!", 5430, 7410, 6510, 7590, 5950, 7400},
    {"REDDIT!", 8445, 10650, 6120, 7635, 8300, 7600},
    {"MOOO!", 1635, 2745, 5130, 6105, 800, 6005},
    {"MIAOW!", 1380, 2505, 3870, 4800, 2800, 4500},
    {"SQUEAK!", 2460, 4005, 1080, 2205, 1300, 1900},
    {"WOOF!", 6750, 8310, 2445, 3795, 6000, 3200},
}};

}  // namespace design

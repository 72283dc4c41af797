// The felt pens the map is drawn with. The grass is fixed (the truck's
// picture uses the same green so that it blends in), and so is the river.
#pragma once

#include "rgb_image.h"

namespace make_assets::pens {

inline constexpr Rgb kGrass{168, 230, 29};
inline constexpr Rgb kRiver{0, 183, 239};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kGrey{127, 127, 127};
inline constexpr Rgb kLightGrey{195, 195, 195};
inline constexpr Rgb kPink{255, 174, 201};
inline constexpr Rgb kLilac{200, 191, 231};
inline constexpr Rgb kPurple{163, 73, 164};
inline constexpr Rgb kOrange{255, 127, 39};
inline constexpr Rgb kRed{237, 28, 36};
inline constexpr Rgb kYellow{255, 242, 0};
inline constexpr Rgb kBlue{63, 72, 204};
inline constexpr Rgb kGreen{34, 177, 76};
inline constexpr Rgb kDarkGreen{0, 120, 40};
inline constexpr Rgb kBrown{185, 122, 87};
inline constexpr Rgb kDarkBrown{120, 67, 21};
inline constexpr Rgb kLightBlue{153, 217, 234};
inline constexpr Rgb kGreyBlue{112, 146, 190};
inline constexpr Rgb kPaleGrey{225, 225, 225};

}  // namespace make_assets::pens

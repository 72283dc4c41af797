// The game's built-in files, embedded at build time from this folder.
#pragma once

#include <span>

namespace assets {

extern const std::span<const unsigned char> map_bmp;    // 750 x 650, 24 bits per pixel
extern const std::span<const unsigned char> truck_bmp;  // 26 x 64, 24 bits per pixel
extern const std::span<const unsigned char> icon_ico;   // three images with masks

}  // namespace assets

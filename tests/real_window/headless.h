// The same scenes rendered in-process on platform::HeadlessBackend at 15
// twips per pixel, the real window's scale, for pixel-for-pixel comparison
// with screenshots: the game after a sequence of key presses, optionally
// with the random draws fixed, and any form's persistent image.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "form.h"
#include "rgb_image.h"

namespace rw {

RgbImage ToRgb(const platform::Image& image);

// The key code the game receives for an xdotool keysym ("Up" is 38).
std::int16_t KeyCodeOf(const std::string& keysym);

// frmMain after Load and then KeyDown for each key in order. With `draws`,
// Rnd returns those numbers in order (the end screen's tiles); without, the
// clock-seeded generator is used.
RgbImage HeadlessGame(const std::vector<std::string>& keysyms, const std::vector<float>* draws = nullptr);

// The map with the truck at its position in pixels: the first scene.
RgbImage MapWithTruck(const RgbImage& map, const RgbImage& truck, int truck_x, int truck_y);

}  // namespace rw

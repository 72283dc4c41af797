// SDL key and mouse codes as the forms know them.
#pragma once

#include <cstdint>

struct SDL_Keysym;

namespace platform {

// Escape 27, Left 37, Up 38, Right 39, Down 40, letters and digits their
// upper-case ASCII codes, the other keys their usual virtual-key codes, and
// keys without one a code of their own above 4096. The keypad is the
// navigation keys with NumLock off (8 is Up, 5 Clear 12) and 96-105 and 110
// with it on. A letter key is its layout's Latin letter, or on a layout
// without them the letter it bears on a US keyboard.
std::int16_t KeyCodeOf(const SDL_Keysym& key);
// 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ShiftOf(std::uint16_t modifiers);
// 1 left, 2 right, 4 middle, 8 and 16 the side buttons.
std::int16_t ButtonOf(std::uint8_t sdl_button);

}  // namespace platform

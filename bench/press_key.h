// Presses a key on the game window the way the run loop delivers one.
#pragma once

#include <cstdint>

#include "game_window.h"

namespace bench {

constexpr std::int16_t kNoMoveKey = 0;  // no rule moves on it: zone test and redraw only
constexpr std::int16_t kUpKey = 38;

inline void PressKey(frmMain& form, std::int16_t key) {
  std::int16_t code = key;
  std::int16_t shift = 0;
  form.KeyDown(code, shift);
}

}  // namespace bench

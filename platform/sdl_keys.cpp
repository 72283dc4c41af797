#include "sdl_keys.h"

#include <SDL.h>

namespace platform {

namespace {

// SDL names a keypad key by its digit whatever NumLock says. With NumLock
// off the keypad is a second navigation block and gives those keys' codes.
std::int16_t KeypadCodeOf(SDL_Scancode scancode, bool num_lock) {
  struct Codes {
    std::int16_t off, on;
  };
  // SDL_SCANCODE_KP_1 ... KP_9, KP_0, KP_PERIOD, in SDL's order.
  static constexpr Codes kKeypad[] = {{35, 97},  {40, 98}, {34, 99},  {37, 100}, {12, 101}, {39, 102},
                                      {36, 103}, {38, 104}, {33, 105}, {45, 96},  {46, 110}};
  const Codes& codes = kKeypad[scancode - SDL_SCANCODE_KP_1];
  return num_lock ? codes.on : codes.off;
}

}  // namespace

std::int16_t KeyCodeOf(const SDL_Keysym& key) {
  if (key.scancode >= SDL_SCANCODE_KP_1 && key.scancode <= SDL_SCANCODE_KP_PERIOD) {
    return KeypadCodeOf(key.scancode, (key.mod & KMOD_NUM) != 0);
  }
  SDL_Keycode sym = key.sym;
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<std::int16_t>('A' + (sym - SDLK_a));
  // SDL already gives the top-row keys their digits on every layout, also
  // where the unshifted key bears a symbol (French: & é " ...).
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<std::int16_t>(sym);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<std::int16_t>(112 + (sym - SDLK_F1));
  switch (sym) {
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_RETURN: case SDLK_KP_ENTER: return 13;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return 16;
    case SDLK_LCTRL: case SDLK_RCTRL: return 17;
    case SDLK_LALT: case SDLK_RALT: return 18;
    case SDLK_PAUSE: return 19;
    case SDLK_CAPSLOCK: return 20;
    case SDLK_ESCAPE: return 27;
    case SDLK_SPACE: return 32;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_END: return 35;
    case SDLK_HOME: return 36;
    case SDLK_LEFT: return 37;
    case SDLK_UP: return 38;
    case SDLK_RIGHT: return 39;
    case SDLK_DOWN: return 40;
    case SDLK_INSERT: return 45;
    case SDLK_DELETE: return 46;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_NUMLOCKCLEAR: return 144;
    case SDLK_SCROLLLOCK: return 145;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    default:
      // A layout without Latin letters (Russian): the letter keys are the
      // letters they bear on a US keyboard, which SDL's scancodes name.
      if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
        return static_cast<std::int16_t>('A' + (key.scancode - SDL_SCANCODE_A));
      }
      return static_cast<std::int16_t>(4096 + (key.scancode & 0xFFF));
  }
}

std::int16_t ShiftOf(std::uint16_t modifiers) {
  std::int16_t shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= 1;
  if (modifiers & KMOD_CTRL) shift |= 2;
  if (modifiers & KMOD_ALT) shift |= 4;
  return shift;
}

std::int16_t ButtonOf(std::uint8_t sdl_button) {
  switch (sdl_button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    case SDL_BUTTON_X1: return 8;
    case SDL_BUTTON_X2: return 16;
    default: return 0;
  }
}

}  // namespace platform

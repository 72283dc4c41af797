// The least a window can be, for the start-up and memory comparison: SDL
// alone opens a 750 x 650 window centred on the screen through the same X11
// shared-memory framebuffer the game uses, presents one frame of one colour
// (0xRRGGBB, the first argument; by default the map's green), and then idles
// in SDL_WaitEvent, presenting again when exposed, until it is closed.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

bool Present(SDL_Window* window, Uint32 colour) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return false;
  Uint32 pixel = SDL_MapRGB(surface->format, colour >> 16 & 0xFF, colour >> 8 & 0xFF, colour & 0xFF);
  return SDL_FillRect(surface, nullptr, pixel) == 0 && SDL_UpdateWindowSurface(window) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  Uint32 colour = argc > 1 ? static_cast<Uint32>(std::strtoul(argv[1], nullptr, 16)) : 0xA8E61D;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 750, 650, SDL_WINDOW_SHOWN);
  if (!window || !Present(window, colour)) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) Present(window, colour);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

// A bitmap of 32-bit pixels with the few verbs the forms need: fill, opaque
// blit and stamping text. The window's persistent image and every decoded
// picture are Images. Blits and text go through SDL's blitters, so clipping
// at any position is theirs.
#pragma once

#include <cstdint>

#include "runtime.h"

struct SDL_Surface;

namespace platform {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

class Image {
 public:
  Image(int width, int height);
  // An image drawn straight into a surface someone else owns, such as a
  // window's framebuffer; the surface must be XRGB8888 and outlive it.
  static Image View(SDL_Surface* surface);
  bool IsView() const { return !owned_; }
  // Copies rows of 3-byte pixels, blue first, as a 24-bit bitmap holds them.
  static Image FromBgr24(const std::uint8_t* pixels, int pitch, int width, int height);
  ~Image();
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const;
  int height() const;
  // 0xRRGGBB; x and y must lie inside the image.
  std::uint32_t Pixel(int x, int y) const;
  const std::uint32_t* Row(int y) const;

  void Fill(Colour colour);
  // Copies `from` (a rectangle of `source`) with its top-left corner at (x, y),
  // opaque; whatever falls outside either image is left out.
  void Blit(const Image& source, PixelRect from, int x, int y);
  void Blit(const Image& source, int x, int y);
  // Changes the size; the top-left part is kept and new area gets `colour`.
  void Resize(int width, int height, Colour colour);
  Image Clone() const;

  SDL_Surface* surface() const { return surface_; }

 private:
  Image(SDL_Surface* surface, bool owned) : surface_(surface), owned_(owned) {}
  std::uint32_t* MutableRow(int y);

  SDL_Surface* surface_ = nullptr;
  bool owned_ = true;
};

// The pixel form of a colour.
std::uint32_t PixelOf(Colour colour);

}  // namespace platform

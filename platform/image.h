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
  // Takes ownership of a surface, converting it to the image format.
  explicit Image(SDL_Surface* surface);
  ~Image();
  Image(Image&& other) noexcept;
  Image& operator=(Image&& other) noexcept;
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  int width() const;
  int height() const;
  // 0xRRGGBB.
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
  SDL_Surface* surface_ = nullptr;
};

// The pixel form of a colour.
std::uint32_t PixelOf(Colour colour);

}  // namespace platform

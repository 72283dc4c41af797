#include "image.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace platform {

namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_XRGB8888;

SDL_Surface* Check(SDL_Surface* surface) {
  if (!surface) throw RuntimeError(ErrorNumber::OutOfMemory, std::string("Out of memory: ") + SDL_GetError());
  return surface;
}

}  // namespace

std::uint32_t PixelOf(Colour colour) {
  auto value = static_cast<std::uint32_t>(colour);
  return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16 & 0xFF);
}

Image::Image(int width, int height)
    : surface_(Check(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 0), std::max(height, 0), 32, kFormat))) {}

Image Image::FromBgr24(const std::uint8_t* pixels, int pitch, int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    std::uint32_t* out = image.MutableRow(y);
    for (int x = 0; x < width; ++x, in += 3) out[x] = std::uint32_t{in[2]} << 16 | std::uint32_t{in[1]} << 8 | in[0];
  }
  return image;
}

Image Image::View(SDL_Surface* surface) { return Image(surface, false); }

Image::~Image() {
  if (owned_) SDL_FreeSurface(surface_);
}

Image::Image(Image&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), owned_(std::exchange(other.owned_, true)) {}

Image& Image::operator=(Image&& other) noexcept {
  std::swap(surface_, other.surface_);
  std::swap(owned_, other.owned_);
  return *this;
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

const std::uint32_t* Image::Row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
}

std::uint32_t Image::Pixel(int x, int y) const { return Row(y)[x] & 0xFFFFFF; }

std::uint32_t* Image::MutableRow(int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) + y * surface_->pitch);
}

// Plain row stores: SDL's fill streams past the cache, which makes the
// copies that always follow a clear slower than the clear itself.
void Image::Fill(Colour colour) {
  std::uint32_t pixel = PixelOf(colour);
  for (int y = 0; y < height(); ++y) std::fill_n(MutableRow(y), width(), pixel);
}

// Both images have one pixel format, so a blit is a clipped copy of rows;
// SDL's generic copy falls back to small moves for rows of this pitch.
void Image::Blit(const Image& source, PixelRect from, int x, int y) {
  // Clip the source to its image, moving the target with it, then the
  // target to this image, moving the source with it. Positions are ints
  // within a few hundred million, so none of the sums can overflow.
  auto clip = [](int& start, int& length, int& other, int limit) {
    if (start < 0) {
      length += start;
      other -= start;
      start = 0;
    }
    length = std::min(length, limit - start);
  };
  clip(from.x, from.width, x, source.width());
  clip(from.y, from.height, y, source.height());
  clip(x, from.width, from.x, width());
  clip(y, from.height, from.y, height());
  if (from.width <= 0 || from.height <= 0) return;
  for (int row = 0; row < from.height; ++row) {
    std::memcpy(MutableRow(y + row) + x, source.Row(from.y + row) + from.x, from.width * sizeof(std::uint32_t));
  }
}

void Image::Blit(const Image& source, int x, int y) { Blit(source, {0, 0, source.width(), source.height()}, x, y); }

void Image::Resize(int width, int height, Colour colour) {
  if (width == this->width() && height == this->height()) return;
  Image resized(width, height);
  resized.Fill(colour);
  resized.Blit(*this, 0, 0);
  *this = std::move(resized);
}

Image Image::Clone() const {
  Image copy(width(), height());
  copy.Blit(*this, 0, 0);
  return copy;
}

}  // namespace platform

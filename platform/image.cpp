#include "image.h"

#include <SDL.h>

#include <algorithm>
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

Image::Image(SDL_Surface* surface) {
  if (surface->format->format == kFormat) {
    surface_ = surface;
    return;
  }
  surface_ = SDL_ConvertSurfaceFormat(surface, kFormat, 0);
  SDL_FreeSurface(surface);
  Check(surface_);
}

Image::~Image() { SDL_FreeSurface(surface_); }

Image::Image(Image&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}

Image& Image::operator=(Image&& other) noexcept {
  std::swap(surface_, other.surface_);
  return *this;
}

int Image::width() const { return surface_->w; }
int Image::height() const { return surface_->h; }

const std::uint32_t* Image::Row(int y) const {
  return reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
}

std::uint32_t Image::Pixel(int x, int y) const { return Row(y)[x] & 0xFFFFFF; }

void Image::Fill(Colour colour) { SDL_FillRect(surface_, nullptr, PixelOf(colour)); }

void Image::Blit(const Image& source, PixelRect from, int x, int y) {
  if (from.width <= 0 || from.height <= 0) return;
  SDL_Rect source_rect{from.x, from.y, from.width, from.height};
  SDL_Rect target_rect{x, y, 0, 0};
  // SDL clips the source to its surface and moves the target with it, so a
  // rectangle reaching past the picture's edge still lands in the right place.
  if (SDL_BlitSurface(source.surface_, &source_rect, surface_, &target_rect) != 0) {
    throw RuntimeError(ErrorNumber::InvalidCall, std::string("Invalid procedure call or argument: ") + SDL_GetError());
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

/*
 * Lets SDL parse the BMP bytes, then copies the rows into an Image that owns its pixels.
 * PictureBox decodes once, on construction, and scales the pixel size to twips whenever it is
 * asked.
 */
#include "picture.h"

#include <SDL.h>

#include <string>

namespace platform {

Image DecodePicture(std::span<const unsigned char> bmp) {
  SDL_RWops* stream = SDL_RWFromConstMem(bmp.data(), static_cast<int>(bmp.size()));
  // The 1 makes SDL close the stream, on failure too.
  SDL_Surface* surface = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
  if (!surface) throw RuntimeError(ErrorNumber::InvalidPicture, std::string("Invalid picture: ") + SDL_GetError());
  // SDL's BGR24 has blue first in memory, the byte order FromBgr24 reads.
  bool is_bgr24 = surface->format->format == SDL_PIXELFORMAT_BGR24 && surface->w > 0 && surface->h > 0;
  if (!is_bgr24) {
    SDL_FreeSurface(surface);
    throw RuntimeError(ErrorNumber::InvalidPicture, "Invalid picture: not a 24-bit bitmap");
  }
  Image image = Image::FromBgr24(static_cast<const std::uint8_t*>(surface->pixels), surface->pitch, surface->w,
                                 surface->h);
  SDL_FreeSurface(surface);
  return image;
}

// Keeps only a reference to the metrics, so `screen` must outlive this object.
PictureBox::PictureBox(std::span<const unsigned char> bmp, const ScreenMetrics& screen)
    : picture_(DecodePicture(bmp)), screen_(screen) {}

float PictureBox::Width() const { return static_cast<float>(picture_.width() * screen_.TwipsPerPixelX()); }
float PictureBox::Height() const { return static_cast<float>(picture_.height() * screen_.TwipsPerPixelY()); }

}  // namespace platform

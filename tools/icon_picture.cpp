/*
 * Draws the icon with cairo and converts it to palette indices. draw_icon calls draw once per size
 * and depth, and the same shapes serve them all because they are laid out on a 32-unit grid that
 * is scaled to the pixel size. Every opaque pixel must match a palette colour exactly, so the
 * drawing uses only flat colours without antialiasing.
 */
#include "icon_picture.h"

#include <cairo.h>

#include <cstdint>
#include <stdexcept>

namespace make_assets {

namespace {

// Entry 0 is black in both palettes. draw gives transparent pixels index 0, and encode_dib also
// writes 0 under the mask, so black has to stay first.
const std::vector<Rgb> kMonochrome{{0, 0, 0}, {255, 255, 255}};

// The standard 16-colour Windows palette, in its usual order.
const std::vector<Rgb> kSixteen{
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0},   {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

constexpr Rgb kShadow{128, 128, 128};
constexpr Rgb kTitle{0, 255, 255};

void use(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

// Draws the tilted window on a transparent square of `size` pixels. In
// black and white the title bar turns black and the shadow a black and
// white checker, the usual stand-in for grey.
IconImage draw(int size, int bits) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  // Smoothed edges would blend neighbouring colours, and the exact palette search below would
  // throw on them.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double s = size / 32.0;
  cairo_scale(cr, s, s);
  // Moves the centre (16, 16) to the origin, turns, and moves back, so the window tilts about its
  // middle instead of swinging round the corner.
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, -0.21);
  cairo_translate(cr, -16, -16);

  const double left = 4, top = 7, width = 22, height = 17;
  // The shadow goes first, 3 units right and down, so the white body drawn next leaves only its
  // right and lower edges showing.
  cairo_rectangle(cr, left + 3, top + 3, width, height);
  use(cr, kShadow);
  cairo_fill(cr);
  cairo_rectangle(cr, left, top, width, height);
  use(cr, {255, 255, 255});
  cairo_fill(cr);
  cairo_rectangle(cr, left, top, width, 5);
  use(cr, kTitle);
  cairo_fill(cr);
  cairo_rectangle(cr, left, top, width, height);
  cairo_move_to(cr, left, top + 5);
  cairo_rel_line_to(cr, width, 0);
  use(cr, {0, 0, 0});
  // The width is in grid units and shrinks with the scale: at 16 pixels 2.2 * 0.5 gives a
  // 1.1-pixel line, where 1.6 would give only 0.8.
  cairo_set_line_width(cr, size >= 32 ? 1.6 : 2.2);
  cairo_stroke(cr);
  cairo_destroy(cr);
  // Cairo must finish its pending drawing before the pixels are read directly from memory.
  cairo_surface_flush(surface);

  IconImage image{size, bits, bits == 1 ? kMonochrome : kSixteen, {}, {}};
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < size; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < size; ++x) {
      const std::uint32_t p = row[x];
      const bool clear = (p >> 24) == 0;
      Rgb colour{static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p)};
      // Cyan and grey are not in the two-colour palette, so both are replaced before the search.
      // The checker follows x + y: pixel (4, 5) turns white, (5, 5) black.
      if (bits == 1 && colour == kTitle) colour = {0, 0, 0};
      if (bits == 1 && colour == kShadow) colour = (x + y) % 2 == 0 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
      std::uint8_t index = 0;
      if (!clear) {
        while (index < image.palette.size() && !(image.palette[index] == colour)) ++index;
        if (index == image.palette.size()) throw std::runtime_error("icon: colour outside the palette");
      }
      image.indices.push_back(index);
      image.transparent.push_back(clear ? 1 : 0);
    }
  }
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace

std::vector<IconImage> draw_icon() { return {draw(32, 1), draw(32, 4), draw(16, 4)}; }

}  // namespace make_assets

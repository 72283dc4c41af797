// Fonts and text: a face is found by name and weight through fontconfig and
// rendered by SDL_ttf at the resolution the twips scale implies, so a point
// is 20 twips on every backend. Only glyph pixels are drawn; what lies
// between the strokes stays visible.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "image.h"

namespace platform {

struct FontSpec {
  std::string name;
  float size = 0;  // points
  bool bold = false;
  bool operator==(const FontSpec&) const = default;
};

// One face at one size and resolution, with the texts drawn in it so far.
class Font {
 public:
  virtual ~Font() = default;
  // Width of a text and height of one line, in pixels.
  virtual int TextWidth(std::string_view text) = 0;
  virtual int LineHeight() const = 0;
  // Draws the glyphs of `text` with the top-left of its line at (x, y).
  virtual void Draw(Image& target, std::string_view text, int x, int y, Colour colour) = 0;
};

// Opens (or returns the already opened) font for `spec` at `dpi` dots per
// inch across and down. A face that cannot be found or opened raises a
// RuntimeError naming it.
Font& OpenFont(const FontSpec& spec, int dpi_x, int dpi_y);

}  // namespace platform

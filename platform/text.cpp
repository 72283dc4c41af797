#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "font_lookup.h"
#include "utf8.h"

namespace platform {

namespace {

[[noreturn]] void FontFailure(const std::string& what) {
  throw RuntimeError(ErrorNumber::Environment, what);
}

// Rendered texts are kept, since the game prints the same few lines on every
// redraw and rendering costs more than stamping.
class TtfFont final : public Font {
 public:
  explicit TtfFont(TTF_Font* font) : font_(font) {}
  ~TtfFont() override {
    ForgetRendered();
    TTF_CloseFont(font_);
  }

  int TextWidth(std::string_view text) override { return Measure(text).advance; }

  int LineHeight() const override { return TTF_FontHeight(font_); }

  void Draw(Image& target, std::string_view text, int x, int y, Colour colour) override {
    if (text.empty()) return;
    const Rendering& glyphs = Rendered(text, colour);
    // The rendered image starts at the leftmost ink, which for a glyph
    // reaching left of its origin lies before the pen's start.
    SDL_Rect place{x - glyphs.overhang, y, 0, 0};
    if (SDL_BlitSurface(glyphs.surface, nullptr, target.surface(), &place) != 0) FontFailure(SDL_GetError());
  }

 private:
  static constexpr std::size_t kMaxRendered = 256;

  struct Rendering {
    SDL_Surface* surface;
    int overhang;
  };

  const Rendering& Rendered(std::string_view text, Colour colour) {
    auto key = std::make_pair(std::string(text), colour);
    if (auto found = rendered_.find(key); found != rendered_.end()) return found->second;
    if (rendered_.size() >= kMaxRendered) ForgetRendered();
    std::uint32_t pixel = PixelOf(colour);
    SDL_Color ink{static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
    // Solid rendering gives a palette image whose background index is the
    // colour key: blitting it copies the glyph pixels and nothing else.
    int overhang = Measure(text).overhang;
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font_, key.first.c_str(), ink);
    if (!surface) FontFailure(TTF_GetError());
    return rendered_.emplace(std::move(key), Rendering{surface, overhang}).first->second;
  }

  void ForgetRendered() {
    for (auto& [key, rendering] : rendered_) SDL_FreeSurface(rendering.surface);
    rendered_.clear();
  }

  struct Extent {
    int advance = 0;   // where the pen ends: the text's width
    int overhang = 0;  // how far ink reaches left of the pen's start
  };

  // Widths are the glyphs' advances, as a fixed-pitch face promises, not
  // their ink, which may stick out on either side.
  Extent Measure(std::string_view text) {
    Extent extent;
    Uint32 previous = 0;
    for (std::size_t at = 0; at < text.size();) {
      Uint32 code = NextCodePoint(text, at);
      int min_x = 0, advance = 0;
      if (TTF_GlyphMetrics32(font_, code, &min_x, nullptr, nullptr, nullptr, &advance) != 0) FontFailure(TTF_GetError());
      if (previous) extent.advance += TTF_GetFontKerningSizeGlyphs32(font_, previous, code);
      extent.overhang = std::max(extent.overhang, -(extent.advance + min_x));
      extent.advance += advance;
      previous = code;
    }
    return extent;
  }

  TTF_Font* font_;
  std::map<std::pair<std::string, Colour>, Rendering> rendered_;
};

struct Library {
  Library() {
    if (TTF_Init() != 0) FontFailure(std::string("cannot start the font renderer: ") + TTF_GetError());
  }
  ~Library() {
    fonts.clear();
    TTF_Quit();
  }
  std::map<std::tuple<std::string, double, bool, int, int>, std::unique_ptr<Font>> fonts;
  std::map<std::pair<std::string, bool>, FontFile> files;
};

Library& Fonts() {
  static Library library;
  return library;
}

}  // namespace

Font& OpenFont(const FontSpec& spec, int dpi_x, int dpi_y) {
  // SDL_ttf takes whole points; the sizes the game asks for are whole.
  double points = std::nearbyint(spec.size);
  if (!(points >= 1 && points <= 2048)) throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument");
  Library& library = Fonts();
  auto key = std::make_tuple(spec.name, points, spec.bold, dpi_x, dpi_y);
  if (auto found = library.fonts.find(key); found != library.fonts.end()) return *found->second;

  auto file_key = std::make_pair(spec.name, spec.bold);
  auto file = library.files.find(file_key);
  if (file == library.files.end()) file = library.files.emplace(file_key, FindFontFile(spec.name, spec.bold)).first;

  TTF_Font* font = TTF_OpenFontDPI(file->second.path.c_str(), static_cast<int>(points), static_cast<unsigned>(dpi_x),
                                   static_cast<unsigned>(dpi_y));
  if (!font) FontFailure("cannot open font file " + file->second.path + " for \"" + spec.name + "\": " + TTF_GetError());
  // A family without a bold face is made bold by the renderer.
  if (file->second.embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return *library.fonts.emplace(key, std::make_unique<TtfFont>(font)).first->second;
}

}  // namespace platform

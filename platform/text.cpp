#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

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

  // Decodes one UTF-8 sequence; a malformed byte stands for itself as
  // U+FFFD so that no text can fail to print.
  static Uint32 NextCodePoint(std::string_view text, std::size_t& at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
      ++at;
      return lead < 0x80 ? lead : 0xFFFD;
    }
    Uint32 code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
      if ((byte(at + i) & 0xC0) != 0x80) {
        ++at;
        return 0xFFFD;
      }
      code = code << 6 | (byte(at + i) & 0x3F);
    }
    at += length;
    return code;
  }

  TTF_Font* font_;
  std::map<std::pair<std::string, Colour>, Rendering> rendered_;
};

struct Library {
  Library() {
    if (!FcInit()) FontFailure("cannot start fontconfig");
    if (TTF_Init() != 0) FontFailure(std::string("cannot start the font renderer: ") + TTF_GetError());
  }
  ~Library() {
    fonts.clear();
    TTF_Quit();
    FcFini();
  }
  std::map<std::tuple<std::string, float, bool, int, int>, std::unique_ptr<Font>> fonts;
  std::map<std::pair<std::string, bool>, FontFile> files;
};

Library& Fonts() {
  static Library library;
  return library;
}

}  // namespace

FontFile FindFontFile(const std::string& name, bool bold) {
  Fonts();  // fontconfig is set up, and released at exit, by the library
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FontFile file;
  FcChar8* path = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file.path = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  }
  if (match) FcPatternDestroy(match);
  file.embolden = bold && weight < FC_WEIGHT_BOLD;
  if (file.path.empty()) FontFailure("no usable font for \"" + name + "\"" + (bold ? " bold" : "") + ": fontconfig found none");
  return file;
}

Font& OpenFont(const FontSpec& spec, int dpi_x, int dpi_y) {
  Library& library = Fonts();
  auto key = std::make_tuple(spec.name, spec.size, spec.bold, dpi_x, dpi_y);
  if (auto found = library.fonts.find(key); found != library.fonts.end()) return *found->second;

  auto file_key = std::make_pair(spec.name, spec.bold);
  auto file = library.files.find(file_key);
  if (file == library.files.end()) file = library.files.emplace(file_key, FindFontFile(spec.name, spec.bold)).first;

  // SDL_ttf takes whole points; the sizes the game asks for are whole.
  double points = std::nearbyint(spec.size);
  if (!(points >= 1 && points <= 2048)) throw RuntimeError(ErrorNumber::InvalidCall, "Invalid procedure call or argument");
  TTF_Font* font = TTF_OpenFontDPI(file->second.path.c_str(), static_cast<int>(points), static_cast<unsigned>(dpi_x),
                                   static_cast<unsigned>(dpi_y));
  if (!font) FontFailure("cannot open font file " + file->second.path + " for \"" + spec.name + "\": " + TTF_GetError());
  // A family without a bold face is made bold by the renderer.
  if (file->second.embolden) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  return *library.fonts.emplace(key, std::make_unique<TtfFont>(font)).first->second;
}

}  // namespace platform

#include "text.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <list>
#include <map>
#include <tuple>
#include <unordered_map>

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
    for (auto& [key, surface] : rendered_) SDL_FreeSurface(surface);
    TTF_CloseFont(font_);
  }

  int TextWidth(std::string_view text) override {
    if (text.empty()) return 0;
    int width = 0;
    if (TTF_SizeUTF8(font_, std::string(text).c_str(), &width, nullptr) != 0) FontFailure(TTF_GetError());
    return width;
  }

  int LineHeight() const override { return TTF_FontHeight(font_); }

  void Draw(Image& target, std::string_view text, int x, int y, Colour colour) override {
    if (text.empty()) return;
    SDL_Surface* glyphs = Rendered(text, colour);
    SDL_Rect place{x, y, 0, 0};
    if (SDL_BlitSurface(glyphs, nullptr, target.surface(), &place) != 0) FontFailure(SDL_GetError());
  }

 private:
  static constexpr std::size_t kMaxRendered = 256;

  SDL_Surface* Rendered(std::string_view text, Colour colour) {
    auto key = std::make_pair(std::string(text), colour);
    if (auto found = rendered_.find(key); found != rendered_.end()) return found->second;
    if (rendered_.size() >= kMaxRendered) {
      for (auto& [unused, surface] : rendered_) SDL_FreeSurface(surface);
      rendered_.clear();
    }
    std::uint32_t pixel = PixelOf(colour);
    SDL_Color ink{static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
    // Solid rendering gives a palette image whose background index is the
    // colour key: blitting it copies the glyph pixels and nothing else.
    SDL_Surface* surface = TTF_RenderUTF8_Solid(font_, key.first.c_str(), ink);
    if (!surface) FontFailure(TTF_GetError());
    rendered_.emplace(std::move(key), surface);
    return surface;
  }

  TTF_Font* font_;
  std::map<std::pair<std::string, Colour>, SDL_Surface*> rendered_;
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

/*
 * Asks fontconfig for the file that best matches a family name and weight, and tells the caller
 * whether bold must be imitated. The library starts at the first lookup, and a failure there or in
 * the search is thrown as an Environment error.
 */
#include "font_lookup.h"

#include <fontconfig/fontconfig.h>

#include "runtime.h"

namespace platform {

namespace {

[[noreturn]] void Failure(const std::string& what) { throw RuntimeError(ErrorNumber::Environment, what); }

// fontconfig's configuration is loaded once and released at exit.
struct Configuration {
  Configuration() {
    // Throwing here leaves the static unbuilt, so the next lookup tries again and FcFini is not
    // run.
    if (!FcInit()) Failure("cannot start fontconfig");
  }
  ~Configuration() { FcFini(); }
};

}  // namespace

FontFile FindFontFile(const std::string& name, bool bold) {
  static Configuration configuration;
  std::string face = "\"" + name + "\"" + (bold ? " bold" : "");
  FcPattern* pattern = FcPatternCreate();
  if (!pattern) Failure("no usable font for " + face + ": out of memory");
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
  // Both substitutions must come before FcFontMatch, which expects a completed pattern.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FontFile file;
  FcChar8* path = nullptr;
  int weight = FC_WEIGHT_REGULAR;
  if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    // The path belongs to the match, so it is copied before the match is destroyed.
    file.path = reinterpret_cast<char*>(path);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
  }
  if (match) FcPatternDestroy(match);
  if (file.path.empty()) Failure("no usable font for " + face + ": fontconfig found none");
  // Bold wanted and a regular face found: 80 is below 200, so embolden is set.
  file.embolden = bold && weight < FC_WEIGHT_BOLD;
  return file;
}

}  // namespace platform

// Finding a face's file by family name and weight, through fontconfig.
#pragma once

#include <string>

namespace platform {

// The file fontconfig picks for a face name and weight; `embolden` is set
// when bold was asked for and the face found is not. A family the system
// lacks is stood in for by a fixed-pitch face, as the forms' texts are laid
// out for one. No face at all raises an Environment error.
struct FontFile {
  std::string path;
  bool embolden = false;
};
FontFile FindFontFile(const std::string& name, bool bold);

}  // namespace platform

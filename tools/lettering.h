// Hand-lettered words as pen strokes, for the labels on the map. Only the
// letters the map needs are known.
#pragma once

#include <string_view>
#include <vector>

#include "sketch.h"

namespace make_assets {

// Strokes of `word` with its letters `height` pixels tall, starting at
// (0, 0); throws std::invalid_argument for a letter it cannot write.
std::vector<Path> letter_strokes(std::string_view word, double height);

}  // namespace make_assets

/*
 * Turns a word into curves by looking up each character in a fixed table of letter shapes measured
 * in letter heights. letter_strokes keeps a running left edge, shifts every point by it, scales to
 * pixels, and passes each stroke to curve separately. An empty word gives an empty list.
 */
#include "lettering.h"

#include <stdexcept>
#include <string>

namespace make_assets {

namespace {

// A letter in a cell one unit tall: the top is 0, the base line 1, and
// small letters start near 0.4.
struct Letter {
  char name;
  // The advance to the next letter, before kGap is added.
  double width;
  std::vector<std::vector<Point>> strokes;  // each drawn as a smooth curve
};

const std::vector<Letter>& alphabet() {
  // Built once, on the first call, and kept for the life of the program, so letter_strokes can
  // hold a pointer into it.
  static const std::vector<Letter> letters{
      {'S', 0.5, {{{0.46, 0.12}, {0.3, 0.01}, {0.08, 0.07}, {0.07, 0.3}, {0.25, 0.46}, {0.45, 0.62}, {0.44, 0.88},
                   {0.24, 0.99}, {0.02, 0.9}}}},
      {'t', 0.34, {{{0.14, 0.08}, {0.15, 0.6}, {0.17, 0.92}, {0.32, 0.98}}, {{0.0, 0.38}, {0.34, 0.35}}}},
      {'r', 0.32, {{{0.05, 0.42}, {0.06, 1.0}}, {{0.06, 0.62}, {0.14, 0.46}, {0.31, 0.43}}}},
      {'a', 0.4,
       {{{0.34, 0.54}, {0.2, 0.44}, {0.05, 0.58}, {0.04, 0.86}, {0.2, 0.99}, {0.34, 0.84}},
        {{0.35, 0.44}, {0.36, 0.8}, {0.4, 1.0}}}},
      {'F', 0.42, {{{0.06, 0.02}, {0.05, 1.0}}, {{0.06, 0.02}, {0.42, 0.0}}, {{0.06, 0.48}, {0.32, 0.46}}}},
      {'i', 0.1, {{{0.05, 0.4}, {0.05, 1.0}}, {{0.04, 0.1}, {0.06, 0.13}}}},
      {'n', 0.38, {{{0.04, 0.4}, {0.04, 1.0}}, {{0.04, 0.56}, {0.18, 0.41}, {0.32, 0.5}, {0.34, 1.0}}}},
      {'s', 0.32,
       {{{0.3, 0.46}, {0.16, 0.39}, {0.03, 0.5}, {0.14, 0.66}, {0.28, 0.78}, {0.26, 0.96}, {0.1, 1.0}, {0.0, 0.92}}}},
      {'h', 0.38, {{{0.04, 0.0}, {0.04, 1.0}}, {{0.04, 0.6}, {0.18, 0.43}, {0.32, 0.52}, {0.34, 1.0}}}},
  };
  return letters;
}

constexpr double kGap = 0.14;

}  // namespace

std::vector<Path> letter_strokes(std::string_view word, double height) {
  std::vector<Path> strokes;
  double left = 0;
  for (char c : word) {
    const Letter* letter = nullptr;
    for (const Letter& l : alphabet()) {
      if (l.name == c) letter = &l;
    }
    // The match is case-sensitive and covers only the table, so a space throws too.
    if (letter == nullptr) throw std::invalid_argument(std::string("no hand for the letter ") + c);
    for (const auto& stroke : letter->strokes) {
      std::vector<Point> through;
      // In "St" at height 20, the t starts at left = 0.5 + 0.14 = 0.64, so its first point (0.14,
      // 0.08) lands at (15.6, 1.6).
      for (const Point& p : stroke) through.push_back({(left + p.x) * height, p.y * height});
      strokes.push_back(curve(through));
    }
    left += letter->width + kGap;
  }
  return strokes;
}

}  // namespace make_assets

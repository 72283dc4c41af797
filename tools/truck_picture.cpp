/*
 * Turns a picture typed as text into an image, one character per pixel, and refuses to return it
 * unless the text passes its checks. Each row's width is checked before its characters are looked
 * up in a small colour table, painted and tallied. The tallies are compared with the table's
 * expected counts once the whole grid is painted, so a caller gets either a finished image or an
 * exception. The tables are constants, so every call gives the same result.
 */
#include "truck_picture.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace make_assets {

namespace {

// These must change together with the grid. More than kHeight rows won't compile, while missing
// rows become empty views, which the width check in draw_truck rejects as 0 pixels wide.
constexpr int kWidth = 26;
constexpr int kHeight = 64;

// One character per pixel, top row first: '.' grass, '#' black, 'o' grey,
// 'b' window blue. Rows 2-14 are the cab, 18-60 the load.
constexpr std::array<std::string_view, kHeight> kGrid = {
    "..........................",  // 0
    "..##..................###.",  // 1
    "..######################..",  // 2
    ".##oooooooooooooooooooo##.",  // 3
    "##oooooooooooooooooooooo##",  // 4
    "##o###bbbbbbbbbbbbbb###o##",  // 5
    "##obbbbbbbbbbbbbbbbbbb#o##",  // 6
    "##o###bbbbbbbbbbbbbb###o##",  // 7
    "##oo##################oo##",  // 8
    "##oooooooooooooooooooooo##",  // 9
    "##oooooooooooooooooooooo##",  // 10
    "##oooooooooooooooooooooo##",  // 11
    "##oooooooooooooooooooooo##",  // 12
    ".##oooooooooooooooooooo##.",  // 13
    "..######################..",  // 14
    ".##....................##.",  // 15
    "..........................",  // 16
    ".##....................##.",  // 17
    "##########################",  // 18
    "##########################",  // 19
    "###ooo####ooooooooooooo###",  // 20
    "###ooo#####oooooooooooo###",  // 21
    "###ooo#####ooooooo##ooo###",  // 22
    "###oooo####oooooo####oo###",  // 23
    "###oooo###oooooo######o###",  // 24
    "###oooooooooooooo####oo###",  // 25
    "###oooooooooooooooooooo###",  // 26
    "###ooooooo####ooooooooo###",  // 27
    "###ooooooo#####oooooooo###",  // 28
    "###oooooo#######ooooooo###",  // 29
    "###ooooooo#####oooooooo###",  // 30
    "###ooooooo####oooooooooo##",  // 31
    "###o##ooooooooooooooooo###",  // 32
    "#######oooooooooooo##oo###",  // 33
    "######ooooooooooo#####o###",  // 34
    "###o##ooooooooooo######o##",  // 35
    "###oooooooooooooo#####o###",  // 36
    "###oooooooooooooooooooo###",  // 37
    "###oooooooo###ooooooooo###",  // 38
    "###ooooooo#####oooooooo###",  // 39
    "###oooooo######oooooooo###",  // 40
    "###ooooooo#####oooooooo###",  // 41
    "###oooooooo###oooooo#ooo##",  // 42
    "###oooooooooooooooo####o##",  // 43
    "###oooooooooooooo#######o#",  // 44
    "##o###oooooooooooo#####o##",  // 45
    "###o###oooooooooooo##ooo##",  // 46
    "###o####ooooooooooooooo###",  // 47
    "###oo###ooooooooooooooo###",  // 48
    "###oooooooooo#####ooooo###",  // 49
    "###oooooooooo#####ooooo###",  // 50
    "###ooooooooooo#####oooo###",  // 51
    "###oooooooooo######ooooo##",  // 52
    "###oooooooooooo###oooooo##",  // 53
    "###ooooo##oooooooooooooo##",  // 54
    "###oooo####oooooooo##oo###",  // 55
    "###ooooo####oooooo####ooo#",  // 56
    "###ooooo####ooooooo###ooo#",  // 57
    "###ooooooooooooooooo##o###",  // 58
    "##########################",  // 59
    "##########################",  // 60
    ".##....................##.",  // 61
    "..#....................#..",  // 62
    "..........................",  // 63
};

struct Ink {
  char key;
  Rgb colour;
  int expected_count;  // the game's palette promises exactly this many
};

// The expected counts add up to 762 + 654 + 201 + 47 = 1664, which is 26 x 64, so recolouring a
// pixel means adjusting two of them.
constexpr std::array<Ink, 4> kInks = {{
    {'o', {180, 180, 180}, 762},
    {'#', {0, 0, 0}, 654},
    {'.', {168, 230, 29}, 201},
    {'b', {153, 217, 234}, 47},
}};

// Returns a reference into kInks itself, not a copy, because draw_truck works out the ink's index
// from its address. The position serves only the error message.
const Ink& ink_for(char key, int x, int y) {
  for (const Ink& ink : kInks) {
    if (ink.key == key) return ink;
  }
  throw std::runtime_error("truck grid: unknown character '" + std::string(1, key) + "' at " +
                           std::to_string(x) + "," + std::to_string(y));
}

}  // namespace

RgbImage draw_truck() {
  RgbImage image(kWidth, kHeight);
  std::array<int, kInks.size()> counts{};
  for (int y = 0; y < kHeight; ++y) {
    // Must come before the inner loop, since indexing a string_view past its end is not checked.
    if (kGrid[y].size() != kWidth) {
      throw std::runtime_error("truck grid: row " + std::to_string(y) + " is " +
                               std::to_string(kGrid[y].size()) + " pixels wide");
    }
    for (int x = 0; x < kWidth; ++x) {
      const Ink& ink = ink_for(kGrid[y][x], x, y);
      image.at(x, y) = ink.colour;
      // The distance from the start of kInks is the ink's index, so 'b', the fourth entry, adds to
      // counts[3].
      ++counts[static_cast<std::size_t>(&ink - kInks.data())];
    }
  }
  // Turning one 'o' into '#' would give 761 and 655; the loop stops at the first mismatch in table
  // order and reports 'o'.
  for (std::size_t i = 0; i < kInks.size(); ++i) {
    if (counts[i] != kInks[i].expected_count) {
      throw std::runtime_error("truck grid: " + std::to_string(counts[i]) + " pixels of '" +
                               std::string(1, kInks[i].key) + "', expected " +
                               std::to_string(kInks[i].expected_count));
    }
  }
  return image;
}

}  // namespace make_assets

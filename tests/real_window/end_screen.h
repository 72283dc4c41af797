// Reading the end screen back. Its tiles are random, so a screenshot of it
// cannot be compared with a fixed picture; instead each tile of the grid is
// matched, away from the text and the truck, against the 64 cells of the
// map, and the cells found are fed as the random draws of a headless run,
// whose end screen must then equal the screenshot pixel for pixel.
#pragma once

#include <string>
#include <vector>

#include "rgb_image.h"

namespace rw {

// The grid at 15 twips per pixel: 9 columns at counters
// 0, 1406, ... 11248 and 8 rows at 0, 1219, ... 8533 twips, drawn column by
// column; each tile 1406.25 x 1218.75 twips; cell (k, j) of the map starts
// at twips (1406.25 k, 1218.75 j).
struct TileGrid {
  std::vector<Rect> tiles;        // destination pixels, in drawing order
  std::vector<int> cell_x, cell_y;  // source pixel origin of cell c = row * 8 + column
};
TileGrid EndScreenGrid();

// The tiles alone (after Cls to the back colour), cell `cells[t]` in tile t.
RgbImage ComposeTiles(const RgbImage& map, const std::vector<int>& cells);

// The random draws (two per tile: source column, then source row) that make
// the game pick `cells`.
std::vector<float> DrawsFor(const std::vector<int>& cells);

struct EndScreenMatch {
  std::vector<int> cells;                   // the cell chosen for each tile
  std::vector<std::vector<int>> candidates;  // every cell that fits each tile
  std::vector<int> unmasked;                // pixels of each tile that were compared
  RgbImage mask_image;                      // text and truck, for looking at
  RgbImage reconstruction;                  // the headless end screen with those cells
  Difference difference;                    // reconstruction against the screenshot
  std::vector<std::string> problems;        // tiles that fit no cell
};

// Matches `shot` against the end screen that `keysyms` (sent since start,
// Escape excluded) lead to, with the truck's top-left corner at pixel
// (truck_x, truck_y).
EndScreenMatch MatchEndScreen(const RgbImage& shot, const std::vector<std::string>& keysyms, int truck_x,
                              int truck_y);

}  // namespace rw

/*
 * Recovers which map cell each random tile of an end screen shows, then proves it by rendering the
 * same screen headlessly. The grid geometry is worked out once in EndScreenGrid and shared by the
 * compositor and the matcher. MatchEndScreen first masks what is not plain tile, then lists the
 * cells that fit each tile's remaining visible pixels, and last renders the choice and swaps cells
 * where the render still differs. The mask must be complete before candidates are judged, since
 * one unmasked text pixel would rule out the right cell.
 */
#include "end_screen.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "headless.h"
#include "test_support.h"

namespace rw {

namespace {

constexpr std::uint32_t kBackColour = 0xA8E627;  // RGB(168, 230, 39), what Cls leaves
// Nine columns but eight rows: at steps of 1406 twips the ninth column starts at 11248, just
// inside the 11250 twips of width, while a ninth row would start at 9752, past the height of 9750.
constexpr int kColumns = 9, kRows = 8;
constexpr double kTileWidth = 11250 / 8.0, kTileHeight = 9750 / 8.0;

int Pixel(double twips) { return static_cast<int>(std::floor(twips / 15)); }

// The map pixel that tile `tile` shows at destination (x, y) with cell
// `cell`, or false where the source lies outside the map (the back colour).
bool Source(const TileGrid& grid, const RgbImage& map, int tile, int cell, int x, int y, std::uint32_t& colour) {
  const Rect& dest = grid.tiles[static_cast<std::size_t>(tile)];
  int sx = grid.cell_x[static_cast<std::size_t>(cell)] + (x - dest.x);
  int sy = grid.cell_y[static_cast<std::size_t>(cell)] + (y - dest.y);
  if (sx < 0 || sy < 0 || sx >= map.width() || sy >= map.height()) return false;
  colour = map.At(sx, sy);
  return true;
}

// Source leaves `colour` untouched when it returns false, so the back colour set here stands for
// pixels outside the map.
std::uint32_t Expected(const TileGrid& grid, const RgbImage& map, int tile, int cell, int x, int y) {
  std::uint32_t colour = kBackColour;
  Source(grid, map, tile, cell, x, y, colour);
  return colour;
}

// Which tile is drawn last (so is seen) at each pixel.
std::vector<int> TopTile(const TileGrid& grid, int width, int height) {
  std::vector<int> top(static_cast<std::size_t>(width) * height, -1);
  // Later tiles overwrite earlier ones. The bounds are clipped because the last column runs from
  // pixel 749 to 843, beyond a 750-pixel screen.
  for (std::size_t t = 0; t < grid.tiles.size(); ++t) {
    const Rect& r = grid.tiles[t];
    for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y) {
      for (int x = std::max(0, r.x); x < std::min(width, r.x + r.width); ++x) {
        top[static_cast<std::size_t>(y) * width + x] = static_cast<int>(t);
      }
    }
  }
  return top;
}

}  // namespace

TileGrid EndScreenGrid() {
  TileGrid grid;
  for (int column = 0; column < kColumns; ++column) {
    for (int row = 0; row < kRows; ++row) {
      double x = column * 1406.0, y = row * 1219.0;
      int left = Pixel(x), top = Pixel(y);
      // Both edges are rounded down and the size is their difference, so neighbours meet without a
      // gap: column 0 covers pixels 0 to 93 and column 1 covers 93 to 187, widths 93 and 94.
      // Rounding the width itself would give 93 for both.
      grid.tiles.push_back({left, top, Pixel(x + kTileWidth) - left, Pixel(y + kTileHeight) - top});
    }
  }
  for (int j = 0; j < 8; ++j) {
    for (int k = 0; k < 8; ++k) {
      grid.cell_x.push_back(Pixel(k * kTileWidth));
      grid.cell_y.push_back(Pixel(j * kTileHeight));
    }
  }
  return grid;
}

RgbImage ComposeTiles(const RgbImage& map, const std::vector<int>& cells) {
  TileGrid grid = EndScreenGrid();
  RgbImage image(map.width(), map.height(), kBackColour);
  for (std::size_t t = 0; t < grid.tiles.size(); ++t) {
    int cell = cells[t];
    const Rect& dest = grid.tiles[t];
    image.Blit(map, {grid.cell_x[static_cast<std::size_t>(cell)], grid.cell_y[static_cast<std::size_t>(cell)],
                     dest.width, dest.height},
               dest.x, dest.y);
  }
  return image;
}

std::vector<float> DrawsFor(const std::vector<int>& cells) {
  std::vector<float> draws;
  for (int cell : cells) {
    // The middle of the eighth keeps each draw clear of the boundaries between cells: cell 10
    // (column 2, row 1) gives 0.3125 and 0.1875.
    draws.push_back(static_cast<float>((cell % 8 + 0.5) / 8));  // source column
    draws.push_back(static_cast<float>((cell / 8 + 0.5) / 8));  // source row
  }
  return draws;
}

EndScreenMatch MatchEndScreen(const RgbImage& shot, const std::vector<std::string>& keysyms, int truck_x,
                              int truck_y) {
  const RgbImage& map = Map();
  TileGrid grid = EndScreenGrid();
  const int width = shot.width(), height = shot.height();
  const std::size_t tiles = grid.tiles.size();
  EndScreenMatch match;

  // Text and truck: wherever the headless end screen differs from its bare
  // tiles, for several uniform choices of cell, grown by a pixel; plus the
  // whole truck rectangle, whose ground is grass on any tile.
  std::vector<char> masked(static_cast<std::size_t>(width) * height, 0);
  // These cells are the map's diagonal, one from each row and column. Text that happens to match
  // the ground of one cell can still show up against another, so the mask is the union over all
  // eight.
  for (int cell : {0, 63, 27, 36, 9, 54, 18, 45}) {
    std::vector<int> cells(tiles, cell);
    std::vector<float> draws = DrawsFor(cells);
    RgbImage full = HeadlessGame(keysyms, &draws);
    RgbImage bare = ComposeTiles(map, cells);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (full.At(x, y) == bare.At(x, y)) continue;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            int mx = x + dx, my = y + dy;
            if (mx >= 0 && my >= 0 && mx < width && my < height) masked[static_cast<std::size_t>(my) * width + mx] = 1;
          }
        }
      }
    }
  }
  Rect truck{truck_x, truck_y, Truck().width(), Truck().height()};
  match.mask_image = RgbImage(width, height, 0xFFFFFF);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (truck.Contains(x, y)) masked[static_cast<std::size_t>(y) * width + x] = 1;
      if (masked[static_cast<std::size_t>(y) * width + x]) match.mask_image.Set(x, y, 0);
    }
  }

  // Candidates: cells that every unmasked pixel of the tile's visible part fits.
  std::vector<int> top = TopTile(grid, width, height);
  match.candidates.resize(tiles);
  match.unmasked.assign(tiles, 0);
  match.cells.assign(tiles, 0);
  // A tile with few or no unmasked pixels may fit many cells; the last column shows a single pixel
  // column, for instance. All of them are kept for the later trials.
  for (std::size_t t = 0; t < tiles; ++t) {
    const Rect& r = grid.tiles[t];
    int best_score = -1;
    for (int cell = 0; cell < 64; ++cell) {
      bool fits = true;
      int unmasked = 0, score = 0;
      for (int y = std::max(0, r.y); y < std::min(height, r.y + r.height); ++y) {
        for (int x = std::max(0, r.x); x < std::min(width, r.x + r.width); ++x) {
          std::size_t at = static_cast<std::size_t>(y) * width + x;
          if (top[at] != static_cast<int>(t)) continue;
          bool same = shot.At(x, y) == Expected(grid, map, static_cast<int>(t), cell, x, y);
          // The score also counts matches under the mask, where ground may show between letters,
          // so it can rank cells that fit equally well elsewhere.
          score += same;
          if (masked[at]) continue;
          ++unmasked;
          if (!same) fits = false;
        }
      }
      match.unmasked[t] = unmasked;
      if (!fits) continue;
      match.candidates[t].push_back(cell);
      // Strictly greater, so the lowest-numbered cell wins a tie. A tile that no cell fits keeps
      // cell 0, and matching goes on to the render.
      if (score > best_score) best_score = score, match.cells[t] = cell;
    }
    if (match.candidates[t].empty()) {
      std::ostringstream problem;
      problem << "tile " << t << " (column " << t / kRows << ", row " << t % kRows << ", pixels " << r.x << ","
              << r.y << " " << r.width << "x" << r.height << ") equals no cell of the map away from text and truck";
      match.problems.push_back(problem.str());
    }
  }

  // The exact check: the headless end screen with those cells. Where some
  // tile still differs and other cells fit it too, those are tried in turn.
  auto render = [&](const std::vector<int>& cells) {
    std::vector<float> draws = DrawsFor(cells);
    return HeadlessGame(keysyms, &draws);
  };
  // Counts wrong pixels per tile, masked ones included. Each pixel is charged only to the tile
  // seen there, which lets many tiles be judged from one render.
  auto tile_errors = [&](const RgbImage& image) {
    std::vector<long> errors(tiles, 0);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        int t = top[static_cast<std::size_t>(y) * width + x];
        if (t >= 0 && image.At(x, y) != shot.At(x, y)) ++errors[static_cast<std::size_t>(t)];
      }
    }
    return errors;
  };
  match.reconstruction = render(match.cells);
  std::vector<long> errors = tile_errors(match.reconstruction);
  std::vector<std::size_t> next(tiles, 0);
  // A tile has at most 64 candidates and uses one per round, so 64 rounds can try them all.
  for (int round = 0; round < 64; ++round) {
    std::vector<int> trial = match.cells;
    bool any = false;
    for (std::size_t t = 0; t < tiles; ++t) {
      // Tiles already exact, or out of candidates, keep their cell.
      if (errors[t] == 0 || next[t] >= match.candidates[t].size()) continue;
      trial[t] = match.candidates[t][next[t]++];
      any = true;
    }
    if (!any) break;
    RgbImage image = render(trial);
    std::vector<long> trial_errors = tile_errors(image);
    for (std::size_t t = 0; t < tiles; ++t) {
      // A trial cell is kept only if it lowers its own tile's error count, so a poor guess in one
      // tile does not undo a gain in another.
      if (trial[t] != match.cells[t] && trial_errors[t] < errors[t]) match.cells[t] = trial[t];
    }
    // Rendered again because the trial image may hold rejected cells; the reconstruction and the
    // error counts must belong to the cells kept.
    match.reconstruction = render(match.cells);
    errors = tile_errors(match.reconstruction);
  }
  match.difference = Compare(match.reconstruction, shot);
  return match;
}

}  // namespace rw

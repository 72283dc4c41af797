// The end screen: the tile grid of shuffled map cells, then the error list,
// the truck, the captions and the two big words, and the finished flag last.
#include <cmath>

#include "error_list.h"
#include "game_fixture.h"

namespace game_test {
namespace {

// Puts the truck one step below the end line and presses Up.
void ReachEndScreen(Game& game) {
  // The press takes y to 450, below the limit of 500, and so leads straight to the end screen. The
  // form must be loaded and not yet finished, or the press would do nothing of the kind.
  game.form.lngTruckY = 500;
  game.Press(kUp);
}

// One tile as its traced PaintPicture call gives it.
struct Tile {
  float x, y, width, height, source_x, source_y;
};

// Picks the tile copies out of a trace, in drawing order. A full-map copy without a source
// rectangle converts only two numbers and a truck entry none, so asking for all eight leaves both
// out.
std::vector<Tile> TilesOf(const std::vector<std::string>& trace) {
  std::vector<Tile> tiles;
  for (const auto& line : trace) {
    Tile tile{};
    float source_width, source_height;
    if (std::sscanf(line.c_str(), "PaintPicture 750x650 %f,%f %fx%f from %f,%f %fx%f", &tile.x, &tile.y, &tile.width,
                    &tile.height, &tile.source_x, &tile.source_y, &source_width, &source_height) == 8) {
      // Equal sizes mean that a cell is copied and not stretched, which GridFromTrace relies on
      // when it uses a plain Blit.
      EXPECT_EQ(source_width, tile.width);
      EXPECT_EQ(source_height, tile.height);
      tiles.push_back(tile);
    }
  }
  return tiles;
}

// The grid as the traced copies describe it, built straight from the map.
platform::Image GridFromTrace(const Game& game, const std::vector<std::string>& trace) {
  const platform::Image& map = game.form.picBackground.Picture();
  platform::Image grid(game.image().width(), game.image().height());
  grid.Fill(game.form.BackColor());
  for (const Tile& tile : TilesOf(trace)) {
    int left = game.px(tile.x), top = game.py(tile.y);
    // The far edges are converted as positions and the pixel size is their difference. A cell of
    // 93.75 pixels covers 93 or 94 whole ones depending on where it begins, so converting the
    // width alone could miss by one. The sum is made in double to avoid float rounding.
    int right = game.px(static_cast<double>(tile.x) + tile.width);
    int bottom = game.py(static_cast<double>(tile.y) + tile.height);
    grid.Blit(map, {game.px(tile.source_x), game.py(tile.source_y), right - left, bottom - top}, left, top);
  }
  return grid;
}

// Keeps values in the order in which they first appear and does not sort them, so comparing the
// result with an ascending list also checks the direction of the loops.
std::vector<float> Distinct(const std::vector<Tile>& tiles, float Tile::*field) {
  std::vector<float> values;
  for (const Tile& tile : tiles) {
    if (std::find(values.begin(), values.end(), tile.*field) == values.end()) values.push_back(tile.*field);
  }
  return values;
}

// The lists hold the expected tile positions in twips, and their lengths give the number of
// columns and rows.
struct GridCase {
  double twips_per_pixel;
  std::vector<float> columns, rows;
};

class TileGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(TileGrid, CountersTilesAndDraws) {
  const GridCase& expected = GetParam();
  Game game(AtTwipsPerPixel(expected.twips_per_pixel));
  game.Loaded();
  // Shares the game's trace, so each draw leaves a "Rnd" entry among the form's calls and the
  // order between draws and size reads can be checked.
  FedRandom random({}, &game.trace);
  platform::ScopedRandomSource feed(random);
  ReachEndScreen(game);

  std::vector<Tile> tiles = TilesOf(game.trace);
  EXPECT_EQ(Distinct(tiles, &Tile::x), expected.columns);
  EXPECT_EQ(Distinct(tiles, &Tile::y), expected.rows);
  std::size_t count = expected.columns.size() * expected.rows.size();
  ASSERT_EQ(tiles.size(), count);
  EXPECT_EQ(random.draws(), static_cast<int>(2 * count));
  // Column by column from the left, each from the top.
  for (std::size_t k = 0; k < tiles.size(); ++k) {
    // With eight rows, tile 10 is column 10 / 8 = 1 and row 10 % 8 = 2.
    EXPECT_EQ(tiles[k].x, expected.columns[k / expected.rows.size()]);
    EXPECT_EQ(tiles[k].y, expected.rows[k % expected.rows.size()]);
  }
  // Every tile: map, size reads, its two draws between them, then the copy.
  auto first = std::find(game.trace.begin(), game.trace.end(), "Cls");
  ASSERT_NE(first, game.trace.end());
  // Cls and the four reads for the two loops come first, then nine entries for the first tile,
  // ending with its copy at index 13. The last three already belong to the second tile.
  std::vector<std::string> head(first, first + 17);
  // head[13] stands in its own expected list because its source cell depends on the draws. That
  // makes the comparison trivially true at this index, and the prefix check afterwards covers its
  // picture and target position.
  EXPECT_EQ(head, (std::vector<std::string>{"Cls", "ScaleWidth", "ScaleWidth", "ScaleHeight", "ScaleHeight",
                                            "ScaleWidth", "ScaleHeight", "ScaleWidth", "Rnd", "ScaleHeight", "Rnd",
                                            "ScaleWidth", "ScaleHeight", head[13], "ScaleWidth", "ScaleHeight",
                                            "ScaleWidth"}));
  EXPECT_EQ(head[13].rfind("PaintPicture 750x650 0,0 ", 0), 0u);
  // The next column sets up its rows anew before its first tile.
  auto last_of_first_column = game.trace.begin();
  // Adds one for each tile passed. The iterator still advances after the last one, so it stops on
  // the entry that follows the first column's final copy.
  for (std::size_t seen = 0; seen < expected.rows.size(); ++last_of_first_column) {
    seen += last_of_first_column->find(" from ") != std::string::npos;
  }
  // The two height reads belong to the new row loop and the width read to its first tile. The
  // column loop's own width is not read again.
  EXPECT_EQ(std::vector<std::string>(last_of_first_column, last_of_first_column + 3),
            (std::vector<std::string>{"ScaleHeight", "ScaleHeight", "ScaleWidth"}));
}

// Multiplies instead of adding up, so the expected positions carry no accumulated error.
std::vector<float> Steps(float step, int count) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(step * i);
  return values;
}

// The step is an eighth of the size, rounded to a whole number with ties to even, and the end
// value is included. 9750 / 8 gives 1219, and 8 * 1219 = 9752 passes the end, so 8 rows. 6500 / 8
// = 812.5 gives 812, and 6496 still fits, so 9 rows.
INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, TileGrid,
                         ::testing::Values(GridCase{15, Steps(1406, 9), Steps(1219, 8)},
                                           GridCase{12, Steps(1125, 9), Steps(975, 9)},
                                           GridCase{10, Steps(938, 8), Steps(812, 9)}));

TEST(TileGrid, DrawsChooseTheSourceCell) {
  Game game;
  game.Loaded();
  // The neighbouring floats below 0.125 and below 1 are the closest draws that must still fall
  // into the lower cell, so an index that is rounded instead of cut off shows up here.
  const float below_eighth = std::nextafter(0.125f, 0.0f);
  const float below_one = std::nextafter(1.0f, 0.0f);
  // Two draws per tile, the column first: 0.9 * 8 = 7.2 gives column 7 and 0.1 * 8 = 0.8 gives row
  // 0.
  FedRandom random({0.9f, 0.1f, 0.0f, 0.125f, below_eighth, below_one});
  platform::ScopedRandomSource feed(random);
  ReachEndScreen(game);
  std::vector<Tile> tiles = TilesOf(game.trace);
  ASSERT_GE(tiles.size(), 3u);
  EXPECT_EQ(tiles[0].x, 0);
  EXPECT_EQ(tiles[0].y, 0);
  EXPECT_EQ(tiles[0].source_x, 9843.75f);  // column 7
  EXPECT_EQ(tiles[0].source_y, 0);         // row 0
  // The size stays the exact eighth, although the positions advance by the rounded step of 1406.
  // Neighbouring columns therefore overlap by a quarter of a twip.
  EXPECT_EQ(tiles[0].width, 1406.25f);
  EXPECT_EQ(tiles[0].height, 1218.75f);
  EXPECT_EQ(tiles[1].source_x, 0) << "a draw of 0 gives index 0";
  EXPECT_EQ(tiles[1].source_y, 1218.75f) << "exactly 0.125 gives index 1";
  EXPECT_EQ(tiles[2].source_x, 0) << "just below 0.125 gives index 0";
  EXPECT_EQ(tiles[2].source_y, 7 * 1218.75f) << "just below 1 gives index 7";
}

// Twips per pixel across and down: different values show a size or position
// converted on the wrong axis. With 12 down the words would reach the error
// list; 12 across leaves a band of bare tiles between them.
class TileGridPixels : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(TileGridPixels, EveryTileIsItsSourceCellOfTheMap) {
  const auto [across, down] = GetParam();
  Game game(AtTwipsPerPixel(across, down));
  game.Loaded();
  // Measured before the end screen, which leaves the form in its 100 point font. The error list is
  // printed in the design font, so its height has to come from here.
  const float design_line = game.form.TextHeight("X");
  // Distinct cells all over, so a wrong source shows.
  std::vector<float> draws;
  // 81 pairs are enough for the largest grid of 9 by 9. Dividing by 8 hits the cells exactly: k =
  // 1 gives 5/8 and 4/8, so column 5 and row 4. Eight tiles in a row have eight different sources.
  for (int k = 0; k < 81; ++k) draws.push_back(static_cast<float>((k * 5) % 8) / 8), draws.push_back(static_cast<float>((k * 3 + 1) % 8) / 8);
  FedRandom random(draws);
  platform::ScopedRandomSource feed(random);
  game.form.lngTruckX = 100000;  // keeps the truck off the tiles
  ReachEndScreen(game);
  const std::vector<std::string>& trace = game.trace;
  platform::Image grid = GridFromTrace(game, trace);
  // Below the words and above the error list nothing but tiles is drawn.
  int words_bottom = game.py(game.form.CurrentY());
  int list_top = game.py(game.form.ScaleHeight() - 10 * static_cast<double>(design_line));
  // Without at least 50 free rows the loop below could run over little or nothing and still pass.
  ASSERT_LT(words_bottom + 50, list_top);
  for (int y = words_bottom; y < list_top; ++y) {
    for (int x = 0; x < 750; ++x) ASSERT_EQ(game.image().Pixel(x, y), grid.Pixel(x, y)) << x << ", " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(TwipsPerPixel, TileGridPixels,
                         ::testing::Values(std::pair{15.0, 15.0}, std::pair{12.0, 15.0}));

// The sizes are what the window reports in twips. The count tells how many tiles must be drawn
// before the error: 0 if a loop cannot even start, -1 if the whole screen succeeds.
struct OverflowCase {
  float inner_width, inner_height;
  int tiles_before_error;  // -1: no error
};

class TileGridOverflow : public ::testing::TestWithParam<OverflowCase> {};

// The loop counters hold at most 32767, and the advance past the last tile has to fit as well.
// With a width of 29250, the ninth column at 29248 is still drawn, but 29248 + 3656 = 32904 is too
// large.
TEST_P(TileGridOverflow, RaisesAtTheAdvanceThatPasses32767) {
  const OverflowCase& given = GetParam();
  platform::HeadlessOptions options;
  options.give_inner = [&](platform::TwipSize) { return platform::TwipSize{given.inner_width, given.inner_height}; };
  Game game(options);
  game.Loaded();
  FedRandom random;
  platform::ScopedRandomSource feed(random);
  // Covers the row that stays within range: 28496 + 3562 = 32058 lies past the end of 28500 but
  // still fits, so the loop ends normally.
  if (given.tiles_before_error < 0) {
    ASSERT_NO_THROW(ReachEndScreen(game));
    EXPECT_EQ(game.form.blnFinished, platform::True);
    return;
  }
  try {
    ReachEndScreen(game);
    FAIL() << "no overflow";
  } catch (const platform::RuntimeError& error) {
    EXPECT_EQ(error.number(), platform::ErrorNumber::Overflow);
  }
  std::vector<Tile> tiles = TilesOf(game.trace);
  EXPECT_EQ(static_cast<int>(tiles.size()), given.tiles_before_error);
  // With an end value that overflows there is no last tile to look at, and back() on an empty
  // vector would be undefined.
  if (!tiles.empty()) {
    if (given.inner_width == 29250) {
      EXPECT_EQ(tiles.back().x, 29248) << "the ninth column is drawn";
    }
    if (given.inner_height == 29250) {
      EXPECT_EQ(tiles.back().y, 29248) << "the ninth tile of the first column is drawn";
    }
  }
  // An error in the middle of the grid leaves the game unfinished, with no list and no words
  // printed, because all of these come after the tiles.
  EXPECT_EQ(game.form.blnFinished, platform::False) << "the flag comes last";
  EXPECT_EQ(Count(game.trace, "Print "), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TileGridOverflow,
                         ::testing::Values(OverflowCase{29250, 9750, 9 * 8},  // step 3656: 29248 + 3656 passes
                                           OverflowCase{11250, 29250, 9},     // the ninth row of column one
                                           OverflowCase{28500, 9750, -1},     // step 3562 ends at 28496
                                           OverflowCase{32767.5f, 9750, 0},   // the end value itself overflows
                                           OverflowCase{11250, 32767.5f, 0}));

// An eighth of 4 is 0.5, a tie that goes to 0. Such a step never moves the counter past the end,
// so the loops must stop after one pass instead of running on.
TEST(TileGrid, ZeroStepEndsAfterOnePass) {
  platform::HeadlessOptions options;
  options.give_inner = [](platform::TwipSize) { return platform::TwipSize{4, 4}; };
  Game game(options);
  game.Loaded();
  FedRandom random;
  platform::ScopedRandomSource feed(random);
  ASSERT_NO_THROW(ReachEndScreen(game));
  std::vector<Tile> tiles = TilesOf(game.trace);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].x, 0);
  EXPECT_EQ(tiles[0].width, 0.5f);
  EXPECT_EQ(game.form.blnFinished, platform::True);
}

TEST(EndScreen, StagesInOrder) {
  Game game;
  game.Loaded();
  // The first call made with the finished flag already set is marked in the
  // trace: the flag comes last, so no mark may appear.
  game.form.SetTrace(&game.trace, [&game, marked = false]() mutable {
    // `marked` limits the hook to a single entry, and `mutable` is needed because the lambda
    // changes its own copy of it.
    if (!game.form.blnFinished || marked) return;
    marked = true;
    game.trace.push_back("blnFinished already set");
  });
  // Two captions are enough to show their place between the truck and the words. blnErrors stays
  // false, yet the list is expected all the same.
  game.form.blnBahh = game.form.blnWoof = platform::True;
  FedRandom random;
  platform::ScopedRandomSource feed(random);
  ReachEndScreen(game);

  // Searches backwards for the last tile. base() turns the reverse iterator into a forward one
  // that points to the entry after it, where the remaining stages begin.
  auto after_grid = std::find_if(game.trace.rbegin(), game.trace.rend(),
                                 [](const std::string& line) { return line.find(" from ") != std::string::npos; })
                        .base();
  std::vector<std::string> rest(after_grid, game.trace.end());
  // The entries at 2, 26 and 30 are taken from the actual trace because they hold positions that
  // depend on font measurements. Only their place in the order is checked here;
  // WordsAreCentredByTheirOwnWidthInTheBigFont works out the last two.
  std::vector<std::string> expected{"TextHeight X", "ScaleHeight", rest.at(2)};
  for (const char* line : kErrorList) expected.push_back(std::string("Print ") + line);
  // The truck is drawn at y 450, after its last step, and on top of the list. Size, name and
  // weight of the font are set before the first TextWidth, or the words would be centred by the
  // width of the small font.
  expected.insert(expected.end(), {"PaintPicture 26x64 6750,450", "CurrentX=5950", "CurrentY=7400", "Print BAHH!",
                                   "CurrentX=6000", "CurrentY=3200", "Print WOOF!", "CurrentY=600", "FontSize=100",
                                   "FontName=Courier New", "FontBold=-1", "TextWidth You", "ScaleWidth", rest.at(26),
                                   "Print You", "TextWidth B'winner", "ScaleWidth", rest.at(30), "Print B'winner"});
  EXPECT_EQ(rest, expected);
  EXPECT_EQ(game.form.blnFinished, platform::True);
  EXPECT_EQ(game.form.FontName(), "Courier New");
  EXPECT_EQ(game.form.FontSize(), 100);
  EXPECT_EQ(game.form.FontBold(), platform::True);
}

TEST(EndScreen, WordsAreCentredByTheirOwnWidthInTheBigFont) {
  for (float inner_width : {11250.0f, 1500.0f}) {  // the second is narrower than the words
    platform::HeadlessOptions options;
    // Only the width varies. At 1500 twips the difference is negative, and the words must then
    // begin left of the window instead of being moved to 0.
    options.give_inner = [&](platform::TwipSize) { return platform::TwipSize{inner_width, 9750}; };
    Game game(options);
    game.Loaded();
    FedRandom random;
    platform::ScopedRandomSource feed(random);
    ReachEndScreen(game);
    for (const char* word : {"You", "B'winner"}) {
      // Measured before the trace is searched, since a traced call may append an entry and so
      // invalidate iterators into the vector.
      float width = game.form.TextWidth(word);  // measured in the end screen's font
      // Subtracts and halves in double and rounds to float once at the end, so the text matches
      // the traced number digit for digit.
      std::string centred = "CurrentX=" + platform::StrR4(static_cast<float>((inner_width - static_cast<double>(width)) / 2));
      auto print = std::find(game.trace.begin(), game.trace.end(), std::string("Print ") + word);
      ASSERT_NE(print, game.trace.end());
      // CurrentX has to be set immediately before the word, because each Print leaves it changed
      // for the next one.
      EXPECT_EQ(*(print - 1), centred) << word;
    }
    EXPECT_GT(game.form.TextWidth("B'winner"), game.form.TextWidth("You"));
    EXPECT_GT(game.form.TextHeight("X"), 1500) << "100 points is far taller than 15";
  }
}

TEST(EndScreen, WordsAreInkOverTheTilesFrom600TwipsDown) {
  Game game;
  game.Loaded();
  FedRandom random;
  platform::ScopedRandomSource feed(random);
  game.form.lngTruckX = 100000;  // out of the way
  ReachEndScreen(game);
  platform::Image grid = GridFromTrace(game, game.trace);
  int top = -1, bottom = -1;
  // Scans the upper 300 of the 650 rows, where the truck is out of view and the words are the only
  // thing expected over the tiles.
  for (int y = 0; y < 300; ++y) {
    for (int x = 0; x < 750; ++x) {
      if (game.image().Pixel(x, y) == grid.Pixel(x, y)) continue;
      ASSERT_EQ(game.image().Pixel(x, y), 0u) << x << ", " << y << ": only black ink over the tiles";
      if (top < 0) top = y;
      bottom = y;
    }
  }
  // 600 / 15 is 40, so ink above row 40 would mean that the first word starts too high.
  EXPECT_GE(top, 40) << "the top of \"You\" is 600 twips down";
  EXPECT_LT(top, 40 + game.py(game.form.TextHeight("X")));
  // The lowest ink lies below the first line's height, which shows that the second word did not
  // land on top of the first.
  EXPECT_GT(bottom, game.py(600 + game.form.TextHeight("X"))) << "\"B'winner\" stands on the line below";
  // CurrentY was set once, to 600, and moved on by two printed lines. The sum is made in double
  // and rounded once.
  EXPECT_EQ(game.form.CurrentY(), static_cast<float>(600 + 2 * static_cast<double>(game.form.TextHeight("X"))));
}

TEST(EndScreen, TruckCoversTheErrorListWhichShowsWithItsFlagUnset) {
  // A low window puts the error list's band over the truck's row.
  platform::HeadlessOptions options;
  // At 15 twips per pixel the area is only 200 pixels high, so ten lines counted up from the
  // bottom reach into the truck's rows.
  options.give_inner = [](platform::TwipSize) { return platform::TwipSize{11250, 3000}; };
  Game game(options);
  game.Loaded();
  // Makes sure that the list can come only from the end screen itself and not from a flag that was
  // already set.
  ASSERT_EQ(game.form.blnErrors, platform::False);
  FedRandom random;
  platform::ScopedRandomSource feed(random);
  game.form.lngTruckX = 0;
  ReachEndScreen(game);
  EXPECT_EQ(Count(game.trace, "Print Illegal Operation"), 1) << "the list shows whatever the flag holds";
  const platform::Image& truck = game.form.picTruck.Picture();
  for (int y = 0; y < truck.height(); ++y) {
    // The truck stands at 450 / 15 = row 30 and column 0. Each of its pixels must be intact, which
    // holds only if it is drawn after the list.
    for (int x = 0; x < truck.width(); ++x) ASSERT_EQ(game.image().Pixel(x, 30 + y), truck.Pixel(x, y)) << x << ", " << y;
  }
  // and the list is really there, beside the truck
  platform::Image grid = GridFromTrace(game, game.trace);
  int ink = 0;
  for (int y = 30; y < 94; ++y) {
    // Columns 26 to 119 lie just right of the truck in the same rows. Ink there shows that the
    // list really crosses this band, so the intact truck is proof of covering it.
    for (int x = 26; x < 120; ++x) ink += game.image().Pixel(x, y) != grid.Pixel(x, y);
  }
  EXPECT_GT(ink, 0);
}

}  // namespace
}  // namespace game_test

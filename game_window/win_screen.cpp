#include "game_window.h"
#include "random.h"

using platform::CheckedAdd16;
using platform::FPInt;
using platform::FpI2;
using platform::Rnd;

namespace {

// A pass runs while the counter has not passed the end value, which itself
// still gets its pass.
bool PassRuns(std::int16_t counter, std::int16_t end, std::int16_t step) {
  return step >= 0 ? counter <= end : counter >= end;
}

}  // namespace

// Covers the inner area, column by column, with tiles an eighth of its width
// and height, each a copy of one of the 64 cells of the map chosen by two
// draws. The counters advance by the eighths rounded to whole twips, the
// tiles measure the exact eighths.
void frmMain::DrawTileGrid() {
  Cls();
  std::int16_t column_end = FpI2(ScaleWidth());
  std::int16_t column_step = FpI2(ScaleWidth() / 8.0);
  for (std::int16_t column = 0; PassRuns(column, column_end, column_step);) {
    std::int16_t row_end = FpI2(ScaleHeight());
    std::int16_t row_step = FpI2(ScaleHeight() / 8.0);
    for (std::int16_t row = 0; PassRuns(row, row_end, row_step);) {
      // Each size is read where it is used, in this order, and never kept.
      const platform::Image& map = picBackground.Picture();
      float width_1 = ScaleWidth();
      float height_1 = ScaleHeight();
      float width_2 = ScaleWidth();
      float draw_1 = Rnd();
      float height_2 = ScaleHeight();
      float draw_2 = Rnd();
      float width_3 = ScaleWidth();
      float height_3 = ScaleHeight();
      PaintPicture(map, column, row, width_1 / 8, height_1 / 8,
                   static_cast<float>(FPInt(draw_1 * 8) * (width_2 / 8)),
                   static_cast<float>(FPInt(draw_2 * 8) * (height_2 / 8)), width_3 / 8, height_3 / 8);
      // An inner area of 4 twips or less gives a step of 0, which would
      // never reach the end: that loop stops after its one pass.
      if (row_step == 0) break;
      row = CheckedAdd16(row, row_step);
    }
    if (column_step == 0) break;
    column = CheckedAdd16(column, column_step);
  }
}

void frmMain::PrintCentred(const char* word) {
  float word_width = TextWidth(word);
  float inner_width = ScaleWidth();
  CurrentX(static_cast<float>((inner_width - static_cast<double>(word_width)) / 2));
  Print(word);
}

// The end of play: shuffled tiles, the error list whatever the flag says,
// the truck over it, the captions, and the two big words; the finished flag
// comes last.
void frmMain::ShowWinScreen() {
  DrawTileGrid();
  PrintErrorList();
  PaintPicture(picTruck.Picture(), static_cast<float>(lngTruckX), static_cast<float>(lngTruckY));
  PrintEarnedCaptions();
  CurrentY(600);
  FontSize(100);
  FontName("Courier New");
  FontBold(platform::True);
  PrintCentred("You");
  PrintCentred("B'winner");
  blnFinished = platform::True;
}

// The start and finish lines and their labels: the lines are the bands
// the player aims at, so their rows are held tightly rather than wobbled.
#include <cmath>
#include <numbers>

#include "lettering.h"
#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

// One piece of a thick line between pixel columns from and to (edges, so
// columns from .. to-1 are inked), its top and bottom edges given by x.
template <typename Top, typename Bottom>
void band(Pen& pen, double from, double to, Top top, Bottom bottom) {
  Path edge;
  for (double x = from; x < to; x += 1) edge.push_back({x, top(x + 0.5)});
  edge.push_back({to, top(to - 0.5)});
  edge.push_back({to, bottom(to - 0.5)});
  for (double x = to - 1; x >= from; x -= 1) edge.push_back({x, bottom(x + 0.5)});
  edge.push_back({from, bottom(from + 0.5)});
  pen.fill(edge, pens::kBlack);
}

// Drawn with a drifting hand from the left edge to the upper river, with
// gaps under the thrown-off carriage and where the river comes down.
void start_line(Pen& pen) {
  pen.set_wobble(0);
  auto top = [](double x) { return 83.9 + 2.0 * std::sin(x / 61.0) + 0.4 * std::sin(x / 13.0); };
  auto bottom = [&](double x) { return top(x) + 5.0 - 0.9 * (1 - std::cos(x / 23.0)) / 2; };
  band(pen, 0, 232, top, bottom);
  band(pen, 254, 583, top, bottom);
  band(pen, 602, 690, top, bottom);
}

// Sloping gently down from the road's edge to the map's right edge.
void finish_line(Pen& pen) {
  pen.set_wobble(0);
  auto share = [](double x) { return (x - 94) / 656.0; };
  auto top = [&](double x) {
    const double t = share(x);
    return 550.6 + 8.0 * t + 1.2 * (1 - t) * std::sin(t * 6 * std::numbers::pi);
  };
  auto bottom = [&](double x) {
    const double t = share(x);
    return top(x) + 4.3 - 1.0 * t + 0.4 * (1 - t) * std::sin(t * 17);
  };
  band(pen, 94, 750, top, bottom);
}

Drawing word(const char* text, double height) {
  return [text, height](Pen& pen) {
    pen.set_wobble(0.6);
    for (const Path& stroke : letter_strokes(text, height)) pen.stroke(stroke, pens::kBlack, 4);
  };
}

}  // namespace

void draw_landmarks(MapCanvas& canvas) {
  canvas.draw_within("start line", {0, 81, 690, 92}, start_line);
  canvas.draw_within("finish line", {94, 550, 749, 562}, finish_line);
  // The start label is misspelt on purpose: the map is a joke.
  canvas.draw_exactly("start label", {318, 35, 422, 79}, word("Strat", 44));
  canvas.draw_exactly("finish label", {287, 562, 395, 594}, word("Finish", 32));
}

}  // namespace make_assets

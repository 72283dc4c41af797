// The two rivers, the pond and the road: the big flat areas the rest of
// the map is drawn over.
#include <array>
#include <cmath>

#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

// The main river as stations along its course: x, upper bank, lower bank.
struct Station {
  double x, top, bottom;
};
// Ordered by rising x, which river_outline and current both rely on. The first and last stations
// lie beyond the 750 pixel wide map, so the river's ends stay out of sight. The pen colour has the
// same name and needs its pens:: prefix here.
constexpr std::array<Station, 18> kRiver{{
    {-10, 368, 440}, {30, 366, 442}, {80, 361, 445}, {130, 358, 447}, {180, 357, 449}, {208, 349, 448},
    {228, 339, 447}, {250, 339, 445}, {270, 348, 442}, {310, 355, 437}, {370, 352, 430}, {430, 347, 425},
    {490, 343, 421}, {550, 341, 418}, {610, 345, 413}, {670, 346, 403}, {720, 344, 394}, {760, 346, 388},
}};

Path river_outline() {
  Path points;
  for (const Station& s : kRiver) points.push_back({s.x, s.top});
  // The lower bank is walked backwards so that the two banks form one loop; in forward order the
  // outline would cross itself.
  for (auto it = kRiver.rbegin(); it != kRiver.rend(); ++it) points.push_back({it->x, it->bottom});
  Path loop;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Path piece = segment(points[i], points[(i + 1) % points.size()]);
    // Each piece ends on the corner where the next one starts, so its last point is dropped. The
    // modulo above joins the last corner to the first, and the loop ends without repeating its
    // start.
    loop.insert(loop.end(), piece.begin(), piece.end() - 1);
  }
  return loop;
}

// A current line a given share of the way from the upper to the lower bank,
// swaying a little so the water seems to move.
Path current(double share, double sway) {
  Path line;
  for (std::size_t i = 0; i + 1 < kRiver.size(); ++i) {
    const Station& a = kRiver[i];
    const Station& b = kRiver[i + 1];
    // Four points for each gap between stations; t stops short of 1 because the next station
    // supplies that point. The last gap ends at 720 + 40 * 0.75 = 750, just past the map's last
    // column.
    for (double t = 0; t < 1; t += 0.25) {
      const double x = a.x + (b.x - a.x) * t;
      const double top = a.top + (b.top - a.top) * t;
      const double bottom = a.bottom + (b.bottom - a.bottom) * t;
      // Adding share * 9 shifts the wave, so the current lines do not sway in step. Without sway,
      // share 0.28 at x 30 gives 366 + 76 * 0.28 = 387.28.
      line.push_back({x, top + (bottom - top) * share + sway * std::sin(x / 17.0 + share * 9)});
    }
  }
  return curve(line);
}

void main_river(Pen& pen) {
  pen.set_wobble(1.2);
  pen.fill(river_outline(), pens::kRiver);
  pen.set_wobble(1.0);
  pen.stroke(current(0.28, 2.0), pens::kGreyBlue, 1.5);
  pen.stroke(current(0.52, 2.5), pens::kGreyBlue, 1.5);
  pen.stroke(current(0.76, 2.0), pens::kGreyBlue, 1.5);
}

void upper_river(Pen& pen) {
  pen.set_wobble(1.2);
  // The points at -12 and 762 keep the rounded ends off the map. The dip to 591, 90 passes through
  // the gap that start_line leaves between 583 and 602, so the two depend on each other.
  pen.fill(closed_curve({{472, -12}, {479, 4},   {496, 25},  {522, 46},  {551, 62},  {572, 74},  {583, 84},
                         {591, 90},  {599, 85},  {607, 76},  {628, 70},  {656, 71},  {679, 76},  {692, 87},
                         {705, 104}, {724, 123}, {742, 135}, {762, 142}, {762, 76},  {736, 63},  {706, 45},
                         {668, 33},  {634, 33},  {612, 29},  {598, 18},  {592, 4},   {590, -12}}),
           pens::kRiver);
  pen.set_wobble(0.8);
  pen.stroke(curve({{510, 2}, {530, 26}, {560, 48}, {590, 62}, {620, 55}, {660, 52}, {700, 62}, {730, 88},
                    {752, 104}}),
             pens::kPurple, 1.5);
  pen.stroke(curve({{548, 4}, {566, 26}, {598, 42}, {636, 44}, {676, 46}, {712, 60}, {752, 84}}), pens::kPurple,
             1.5);
  pen.stroke(curve({{530, 36}, {556, 55}, {578, 70}}), pens::kPurple, 1.5);
  pen.stroke(curve({{640, 62}, {680, 64}, {704, 80}, {730, 108}, {752, 124}}), pens::kPurple, 1.5);
}

void pond(Pen& pen) {
  pen.set_wobble(1.0);
  pen.fill(closed_curve({{178, 306}, {186, 290}, {204, 280}, {226, 283}, {250, 278}, {270, 287}, {277, 305},
                         {270, 322}, {252, 337}, {232, 338}, {212, 333}, {190, 326}}),
           pens::kRiver);
  pen.set_wobble(0.5);
  for (const Point pad : {Point{206, 292}, Point{252, 296}, Point{232, 318}, Point{262, 320}}) {
    // A round pad with a wedge cut out, as lily pads are drawn.
    Path leaf = arc(pad, 8, 6, 30, 330);
    // The arc covers 300 degrees. Adding the centre last gives one side of the wedge, and closing
    // the shape gives the other, leaving 60 degrees open to the right.
    leaf.push_back(pad);
    pen.shape(leaf, pens::kGreen, pens::kDarkGreen, 1.5);
  }
}

void road(Pen& pen) {
  pen.set_wobble(0.5);
  pen.fill(closed_curve({{-14, 452}, {0, 458}, {30, 485}, {62, 518}, {93, 552}, {125, 587}, {153, 619},
                         {172, 642}, {178, 662}, {60, 662}, {48, 642}, {32, 622}, {15, 600}, {0, 581}, {-14, 566}}),
           pens::kGrey);
  pen.set_wobble(0.4);
  const Point from{0, 518};
  const Point to{118, 650};
  // Dashes start every ninth of the way and cover 0.055 of it, about half. On this line of roughly
  // 177 pixels that is a dash of 9.7 every 19.7, the last one ending at 0.944 of the way.
  for (int i = 0; i < 9; ++i) {
    const double a = i / 9.0;
    const double b = a + 0.055;
    pen.stroke(segment({from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a},
                       {from.x + (to.x - from.x) * b, from.y + (to.y - from.y) * b}),
               pens::kWhite, 3);
  }
}

}  // namespace

// The shapes run past the map's edges, but the boxes cover only the part on it, so they stop at 0,
// 749 and 649.
void draw_water_and_road(MapCanvas& canvas) {
  canvas.draw_within("upper river", {474, 0, 749, 142}, upper_river);
  canvas.draw_within("river", {0, 336, 749, 451}, main_river);
  canvas.draw_within("pond", {174, 276, 280, 340}, pond);
  canvas.draw_within("road", {0, 456, 182, 649}, road);
}

}  // namespace make_assets

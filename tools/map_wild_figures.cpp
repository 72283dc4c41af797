// The fish, the frog and the butterfly, drawn like the farm figures from
// their box's top-left corner and fitted onto the box exactly.
#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

using namespace pens;

void fish(Pen& pen) {
  pen.set_wobble(0.5);
  // Tail and fins come before the body, whose ellipse then covers their inner edges. The tail's
  // inner corner at x 58, for example, lies under a body that reaches to 68.
  pen.shape(polygon({{58, 36}, {77, 14}, {80, 22}, {73, 36}, {80, 52}, {77, 60}}), kPaleGrey, kBlack, 3);
  pen.shape(closed_curve({{20, 23}, {29, 7}, {40, 2}, {52, 21}}), kPaleGrey, kBlack, 3);
  pen.shape(polygon({{30, 54}, {38, 70}, {48, 54}}), kPaleGrey, kBlack, 3);
  pen.shape(ellipse({35, 37}, 33, 20), kLilac, kBlack, 3);
  pen.shape(ellipse({14, 32}, 5, 5), kWhite, kBlack, 1.5);
  pen.dot({13, 32}, 2, kBlack);
  pen.stroke(curve({{3, 42}, {8, 44}, {12, 42}}), kBlack, 2);
  pen.stroke(curve({{24, 24}, {28, 37}, {24, 50}}), kBlack, 2);
  for (const Point p : {Point{38, 30}, Point{48, 38}, Point{38, 45}, Point{56, 29}}) {
    // Each scale is a 140 degree arc that bulges to the right, towards the tail.
    pen.stroke(arc(p, 5, 5, -70, 70), kBlack, 1.5);
  }
}

void frog(Pen& pen) {
  pen.set_wobble(0.5);
  // The parts go from back to front, hind leg, body, foreleg, head and eye, so each one covers the
  // outline of what lies behind it. Reordering them would let hidden lines show.
  pen.shape(ellipse({20, 48}, 17, 12), kGreen, kBlack, 3);
  pen.shape(closed_curve({{6, 58}, {0, 65}, {12, 64}, {20, 65}, {30, 62}, {22, 57}}), kGreen, kBlack, 3);
  pen.shape(ellipse({36, 40}, 27, 19), kGreen, kBlack, 3);
  pen.shape(polygon({{52, 44}, {60, 44}, {64, 61}, {76, 64}, {58, 65}}), kGreen, kBlack, 3);
  pen.shape(ellipse({58, 30}, 19, 14), kGreen, kBlack, 3);
  pen.shape(ellipse({60, 13}, 9, 9), kGreen, kBlack, 3);
  // The white and the pupil each sit one pixel further right than the part before, so the eye
  // looks the way the frog faces.
  pen.fill(ellipse({61, 13}, 5, 5), kWhite);
  pen.dot({62, 13}, 2.5, kBlack);
  pen.stroke(curve({{50, 35}, {63, 39}, {76, 32}}), kBlack, 2);
  for (const Point p : {Point{28, 32}, Point{40, 46}, Point{20, 44}, Point{44, 30}}) pen.dot(p, 2.5, kDarkGreen);
}

void butterfly(Pen& pen) {
  pen.set_wobble(0.5);
  pen.stroke(curve({{50, 16}, {44, 6}, {36, 2}, {33, 7}}), kPurple, 2.5);
  pen.stroke(curve({{54, 16}, {60, 5}, {68, 1}, {71, 6}}), kPurple, 2.5);
  // The right half mirrors the left about x 52, so x becomes 104 - x: the spot at 29 has its
  // partner at 75. Upper wings and feelers differ by a pixel or two in height. Change both sides
  // together.
  pen.shape(closed_curve({{50, 34}, {36, 14}, {16, 5}, {3, 10}, {2, 28}, {14, 42}, {50, 44}}), kOrange, kPurple, 3);
  pen.shape(closed_curve({{54, 34}, {68, 12}, {88, 4}, {101, 10}, {102, 28}, {90, 42}, {54, 44}}), kOrange, kPurple, 3);
  pen.shape(closed_curve({{50, 46}, {30, 50}, {14, 62}, {16, 78}, {32, 81}, {46, 68}}), kOrange, kPurple, 3);
  pen.shape(closed_curve({{54, 46}, {74, 50}, {90, 62}, {88, 78}, {72, 81}, {58, 68}}), kOrange, kPurple, 3);
  for (const Point p : {Point{20, 22}, Point{84, 22}}) pen.dot(p, 6, kBlue);
  for (const Point p : {Point{36, 33}, Point{68, 33}}) pen.dot(p, 3, kRed);
  for (const Point p : {Point{29, 65}, Point{75, 65}}) pen.dot(p, 5, kRed);
  for (const Point p : {Point{40, 56}, Point{64, 56}}) pen.dot(p, 2.5, kBlue);
  // Body and head come last to close the gap between the upper wings, from x 50 to 54, and to
  // cover the feet of the feelers.
  pen.shape(ellipse({52, 46}, 5, 24), kPurple, kPurple, 2);
  pen.shape(ellipse({52, 20}, 6, 6), kPurple, kPurple, 2);
}

}  // namespace

// The figures use coordinates counted from near 0, unlike the scenery, so the boxes alone decide
// where they stand. The fish's box, rows 373 to 444, lies between the river's banks.
void draw_wild_figures(MapCanvas& canvas) {
  canvas.draw_exactly("fish", {117, 373, 197, 444}, fish);
  canvas.draw_exactly("frog", {104, 289, 181, 354}, frog);
  canvas.draw_exactly("butterfly", {176, 99, 279, 181}, butterfly);
}

}  // namespace make_assets

// The pig, the white animal and the mouse. Each is drawn in pixels from
// its box's top-left corner and then fitted onto the box exactly: the
// game's trigger zones were laid out over these boxes.
#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

using namespace pens;

// Painted from back to front: the tail and legs come before the body, and the head, snout and eyes
// after it, so each later piece hides the joins of the earlier ones. draw_exactly may run this up
// to six times, so it must draw the same pig on every call and keep no state between calls.
void pig(Pen& pen) {
  pen.set_wobble(0.6);
  pen.stroke(curve({{22, 40}, {12, 41}, {5, 35}, {7, 27}, {15, 26}, {16, 33}, {9, 36}, {2, 31}}), kBlack, 3);
  for (double x : {26.0, 44.0, 78.0, 94.0}) {
    pen.shape(polygon({{x, 56}, {x + 12, 56}, {x + 12, 83}, {x, 83}}), kPink, kBlack, 3);
    pen.stroke(segment({x + 1, 77}, {x + 11, 77}), kBlack, 2);
  }
  pen.shape(ellipse({62, 42}, 47, 28), kPink, kBlack, 3);
  pen.stroke(curve({{40, 30}, {56, 24}, {72, 27}}), kBlack, 2);
  pen.shape(polygon({{90, 24}, {94, 3}, {106, 19}}), kPink, kBlack, 3);
  pen.shape(polygon({{104, 19}, {117, 1}, {121, 25}}), kPink, kBlack, 3);
  pen.shape(ellipse({103, 39}, 22, 20), kPink, kBlack, 3);
  pen.shape(ellipse({125, 43}, 10, 12), kPink, kBlack, 3);
  pen.dot({122, 41}, 2, kBlack);
  pen.dot({128, 44}, 2, kBlack);
  pen.dot({108, 32}, 2.5, kBlack);
  pen.stroke(curve({{106, 51}, {112, 55}, {117, 53}}), kBlack, 2);
}

void white_animal(Pen& pen) {
  pen.set_wobble(0.7);
  pen.stroke(curve({{138, 36}, {147, 30}, {150, 16}}), kBlack, 5);
  // The legs start at y 58, inside the body ellipse drawn later, which covers their tops. Each
  // hoof spans y 95 to 103 and so hides the leg's outline at y 100.
  for (double x : {52.0, 72.0, 108.0, 127.0}) {
    pen.shape(polygon({{x, 58}, {x + 11, 58}, {x + 12, 100}, {x - 1, 100}}), kWhite, kBlack, 5);
    pen.fill(polygon({{x - 2, 95}, {x + 13, 95}, {x + 14, 103}, {x - 3, 103}}), kBlack);
  }
  // The neck precedes both body and head, so its two ends disappear under them.
  pen.shape(polygon({{30, 30}, {52, 22}, {60, 52}, {36, 48}}), kWhite, kBlack, 5);
  pen.shape(ellipse({92, 44}, 52, 27), kWhite, kBlack, 5);
  // The patches must follow the body, whose white fill would otherwise cover them.
  pen.fill(bumpy({80, 36}, 13, 8, 5, 0.2), kBlack);
  pen.fill(bumpy({117, 54}, 9, 7, 4, 0.2), kBlack);
  pen.shape(polygon({{13, 16}, {17, 1}, {28, 11}}), kWhite, kBlack, 4);
  pen.shape(polygon({{31, 11}, {41, 1}, {43, 18}}), kWhite, kBlack, 4);
  pen.shape(ellipse({29, 27}, 20, 16), kWhite, kBlack, 5);
  pen.shape(ellipse({12, 35}, 12, 9), kWhite, kBlack, 4);
  pen.dot({4, 33}, 3, kBlack);
  pen.dot({26, 22}, 3, kBlack);
  pen.stroke(curve({{8, 41}, {14, 43}, {20, 40}}), kBlack, 2);
}

void mouse(Pen& pen) {
  pen.set_wobble(0.5);
  // The tail begins at (74, 70), within the body ellipse that reaches x 80, so the body drawn
  // later hides its root.
  pen.stroke(curve({{74, 70}, {88, 72}, {96, 62}, {98, 44}, {96, 24}, {90, 10}, {82, 4}, {74, 8}, {76, 16}, {84, 16}}),
             kBlack, 3);
  pen.shape(ellipse({36, 85}, 7, 3.5), kLightGrey, kBlack, 2.5);
  pen.shape(ellipse({64, 85}, 7, 3.5), kLightGrey, kBlack, 2.5);
  pen.shape(ellipse({52, 66}, 28, 19), kLightGrey, kBlack, 3);
  pen.shape(ellipse({32, 46}, 10, 11), kLightGrey, kBlack, 3);
  // The pink inner ear goes over the grey ear, but before the head, whose outline then overlaps
  // the ear's lower edge.
  pen.fill(ellipse({32, 47}, 5, 6), kPink);
  pen.shape(closed_curve({{3, 66}, {12, 57}, {28, 52}, {40, 59}, {41, 72}, {26, 78}, {11, 74}}), kLightGrey, kBlack, 3);
  pen.dot({18, 61}, 2.5, kBlack);
  pen.dot({4, 66}, 3, kBlack);
  pen.stroke(segment({9, 64}, {0, 59}), kBlack, 1.5);
  pen.stroke(segment({9, 68}, {0, 71}), kBlack, 1.5);
}

}  // namespace

void draw_farm_figures(MapCanvas& canvas) {
  // Box ends are inclusive, so the pig gets 509 - 374 + 1 = 136 by 84 pixels, close to the size it
  // is drawn at, and the fitting barely distorts it. The name also seeds the pen's wobble, so
  // renaming a piece changes its lines as well as its error messages. The three boxes do not
  // overlap, so the order of these calls does not matter.
  canvas.draw_exactly("pig", {374, 465, 509, 548}, pig);
  canvas.draw_exactly("white animal", {577, 440, 728, 543}, white_animal);
  canvas.draw_exactly("mouse", {467, 197, 568, 286}, mouse);
}

}  // namespace make_assets

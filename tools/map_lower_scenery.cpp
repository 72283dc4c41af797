// Scenery of the lower map: the bare shrub, the bridge and the fin in the
// river, the fence, the flower and the little trees.
#include <cmath>
#include <numbers>

#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

// Curves pass through the points they are given, so the twigs starting at 62, 306 and 32, 309 sit
// on the middle points of two earlier branches. Move a branch and its twig has to move with it.
void bare_shrub(Pen& pen) {
  pen.set_wobble(0.7);
  pen.stroke(curve({{47, 351}, {46, 336}, {47, 322}}), pens::kDarkBrown, 4);
  pen.stroke(curve({{47, 326}, {32, 309}, {16, 296}}), pens::kDarkBrown, 3);
  pen.stroke(curve({{47, 324}, {62, 306}, {80, 291}}), pens::kDarkBrown, 3);
  pen.stroke(curve({{46, 336}, {26, 330}, {9, 320}}), pens::kDarkBrown, 2.5);
  pen.stroke(curve({{47, 322}, {49, 302}, {45, 286}}), pens::kDarkBrown, 2.5);
  pen.stroke(curve({{62, 306}, {74, 303}, {86, 308}}), pens::kDarkBrown, 2);
  pen.stroke(curve({{32, 309}, {28, 297}, {30, 288}}), pens::kDarkBrown, 2);
  pen.stroke(curve({{47, 338}, {66, 332}, {82, 326}}), pens::kDarkBrown, 2);
}

void bridge(Pen& pen) {
  pen.set_wobble(0.5);
  // Steps of 9 from 318 give fourteen planks, the last starting at 435, each 7 high. The river
  // here runs from about 343 to 421, so the bridge reaches land on both sides.
  for (double y = 318; y < 444; y += 9) {
    pen.shape(polygon({{478, y}, {544, y + 1}, {544, y + 8}, {478, y + 7}}), pens::kBrown, pens::kDarkBrown, 1.5);
  }
  pen.stroke(segment({474, 315}, {475, 447}), pens::kDarkBrown, 4);
  pen.stroke(segment({548, 315}, {547, 447}), pens::kDarkBrown, 4);
  for (double y : {318.0, 380.0, 444.0}) {
    pen.dot({474.5, y}, 3.5, pens::kDarkBrown);
    pen.dot({547.5, y}, 3.5, pens::kDarkBrown);
  }
}

void fin(Pen& pen) {
  pen.set_wobble(0.4);
  pen.shape(closed_curve({{604, 397}, {614, 386}, {624, 375}, {634, 369}, {631, 382}, {632, 397}}), pens::kGrey,
            pens::kBlack, 2);
  pen.stroke(curve({{602, 401}, {612, 398}, {622, 401}, {630, 398}, {639, 401}}), pens::kWhite, 1.5);
}

void fence(Pen& pen) {
  pen.set_wobble(0.5);
  pen.shape(polygon({{106, 486}, {246, 483}, {246, 491}, {106, 494}}), pens::kBrown, pens::kDarkBrown, 1.5);
  pen.shape(polygon({{106, 515}, {246, 512}, {246, 520}, {106, 523}}), pens::kBrown, pens::kDarkBrown, 1.5);
  // The pales go on after the two rails so that they stand in front. Steps of 19 from 108 give
  // seven, the last from 222 to 232, short of the rails' end at 246.
  for (double x = 108; x < 240; x += 19) {
    pen.shape(polygon({{x, 472}, {x + 5, 465}, {x + 10, 472}, {x + 10, 541}, {x, 541}}), pens::kBrown,
              pens::kDarkBrown, 1.5);
  }
}

void flower(Pen& pen) {
  pen.set_wobble(0.5);
  pen.stroke(curve({{315, 527}, {318, 502}, {314, 482}}), pens::kDarkGreen, 3);
  pen.shape(ellipse({302, 507}, 10, 5, 0), pens::kGreen, pens::kDarkGreen, 1.5);
  pen.shape(ellipse({329, 496}, 10, 5, 0), pens::kGreen, pens::kDarkGreen, 1.5);
  // Six petals, 60 degrees apart, on a ring 20.5 by 15.5 around the middle. They are drawn after
  // the stem to cover its top at 482, and before the yellow disc.
  for (int i = 0; i < 6; ++i) {
    const double a = i * std::numbers::pi / 3 + 0.3;
    pen.shape(ellipse({315 + 20.5 * std::cos(a), 470 + 15.5 * std::sin(a)}, 10, 8), pens::kRed, pens::kDarkBrown, 1.5);
  }
  pen.shape(ellipse({315, 470}, 9, 9), pens::kYellow, pens::kDarkBrown, 1.5);
}

void little_trees(Pen& pen) {
  pen.set_wobble(0.6);
  struct Tree {
    double x, crown_y, r, foot;
  };
  for (const Tree& t : {Tree{556, 598, 21, 641}, Tree{611, 592, 22, 636}, Tree{666, 603, 20, 643},
                        Tree{722, 595, 24, 640}}) {
    // The trunk runs up to the crown's middle, and the crown drawn next hides its upper part. The
    // first tree's trunk goes from 641 to 598 but shows only below about 617.
    pen.shape(polygon({{t.x - 4, t.foot}, {t.x - 3, t.crown_y}, {t.x + 3, t.crown_y}, {t.x + 4, t.foot}}),
              pens::kBrown, pens::kDarkBrown, 2);
    pen.shape(bumpy({t.x, t.crown_y}, t.r, t.r * 0.9, 9, 0.1), pens::kGreen, pens::kDarkGreen, 2);
  }
}

}  // namespace

void draw_lower_scenery(MapCanvas& canvas) {
  canvas.draw_within("bare shrub", {6, 283, 89, 352}, bare_shrub);
  canvas.draw_within("bridge", {471, 313, 551, 449}, bridge);
  canvas.draw_within("fin", {601, 367, 640, 403}, fin);
  canvas.draw_within("fence", {105, 463, 247, 543}, fence);
  canvas.draw_within("flower", {284, 444, 346, 528}, flower);
  canvas.draw_within("little trees", {533, 570, 749, 645}, little_trees);
}

}  // namespace make_assets

// Scenery of the upper map: the wrecked train, the berry bush, the
// mountains, the big tree and the smoking house.
#include <cmath>
#include <numbers>
#include <utility>

#include "map_palette.h"
#include "map_pieces.h"

namespace make_assets {

namespace {

// The three flames share the middle of their foot and differ only in scale, so the largest has to
// be filled first. With a base at 133, 36 and a size of 22, the red tip is at y 14 and the yellow
// one at 27.2.
void flames(Pen& pen, Point base, double size) {
  auto flame = [&](double k) {
    const double w = size * 0.5 * k;
    const double h = size * k;
    return closed_curve({{base.x - w, base.y}, {base.x - w * 0.8, base.y - h * 0.45}, {base.x - w * 0.2, base.y - h * 0.7},
                         {base.x, base.y - h}, {base.x + w * 0.35, base.y - h * 0.6}, {base.x + w * 0.9, base.y - h * 0.5},
                         {base.x + w, base.y}});
  };
  pen.fill(flame(1.0), pens::kRed);
  pen.fill(flame(0.7), pens::kOrange);
  pen.fill(flame(0.4), pens::kYellow);
}

void carriage(Pen& pen, Point centre, double turn_deg) {
  const double a = turn_deg * std::numbers::pi / 180.0;
  // Turns an offset from the carriage's middle into a map point, so wheels and windows follow the
  // body. As y runs downwards, a positive angle turns clockwise.
  auto at = [&](double dx, double dy) {
    return Point{centre.x + dx * std::cos(a) - dy * std::sin(a), centre.y + dx * std::sin(a) + dy * std::cos(a)};
  };
  // The wheels go first so that the body hides their tops: they reach from 7 to 15 below the
  // middle, the body down to 10.
  pen.dot(at(-15, 11), 4, pens::kBlack);
  pen.dot(at(15, 11), 4, pens::kBlack);
  pen.shape(turned_box(centre, 46, 20, turn_deg), pens::kGrey, pens::kBlack, 2);
  for (double dx : {-13.0, 0.0, 13.0}) pen.shape(turned_box(at(dx, -2), 8, 7, turn_deg), pens::kBlue, pens::kBlack, 1);
}

void railway(Pen& pen) {
  pen.set_wobble(0.6);
  const Path middle = curve({{-12, 62}, {60, 60}, {130, 56}, {185, 43}, {220, 26}, {238, 8}, {243, -12}});
  // Samples lie about 1.5 pixels apart, so every seventh puts the sleepers about 10 pixels apart.
  // Staying 4 samples away from both ends keeps i - 1 and i + 1 in range.
  for (std::size_t i = 4; i + 4 < middle.size(); i += 7) {
    const double dx = middle[i + 1].x - middle[i - 1].x;
    const double dy = middle[i + 1].y - middle[i - 1].y;
    const double n = std::hypot(dx, dy);
    const Point p = middle[i];
    // The direction along the track, turned a quarter and scaled to 9, gives each half of the
    // sleeper, 18 pixels in all.
    pen.stroke(segment({p.x + dy / n * 9, p.y - dx / n * 9}, {p.x - dy / n * 9, p.y + dx / n * 9}), pens::kDarkBrown, 3);
  }
  // The rails are lists of their own, kept about 5 pixels to either side of the middle: 57 and 67
  // against 62 at the left end. A new route has to be entered in all three.
  pen.stroke(curve({{-12, 57}, {60, 55}, {128, 51}, {180, 39}, {213, 23}, {230, 6}, {234, -12}}), pens::kBlack, 2);
  pen.stroke(curve({{-12, 67}, {60, 65}, {132, 61}, {190, 48}, {227, 29}, {247, 10}, {252, -12}}), pens::kBlack, 2);

  carriage(pen, {45, 50}, -6);
  carriage(pen, {128, 38}, -24);
  // start_line leaves columns 232 to 253 free below this carriage, so moving one means moving the
  // other.
  carriage(pen, {243, 56}, 28);  // thrown off the track onto the line
  // The fires start inside the second and third carriages, so they have to be drawn after them.
  flames(pen, {133, 36}, 22);
  flames(pen, {247, 50}, 24);
  pen.set_wobble(0.4);
  for (const auto& [c, r] : {std::pair{Point{140, 12}, 6.0}, {Point{151, 5}, 4.5}, {Point{128, 4}, 3.5},
                             {Point{262, 30}, 6.5}, {Point{276, 19}, 5.0}, {Point{285, 8}, 4.0}}) {
    pen.shape(ellipse(c, r + 1, r), pens::kLightGrey, pens::kGrey, 1.5);
  }
}

void berry_bush(Pen& pen) {
  pen.set_wobble(0.6);
  pen.shape(bumpy({51, 129}, 36, 22, 9, 0.16), pens::kGreen, pens::kDarkGreen, 2);
  for (const Point p : {Point{30, 122}, Point{44, 113}, Point{60, 120}, Point{75, 130}, Point{38, 138}, Point{55, 142},
                        Point{68, 116}, Point{24, 134}, Point{50, 127}}) {
    pen.dot(p, 2.6, pens::kRed);
  }
}

void mountains(Pen& pen) {
  pen.set_wobble(0.9);
  struct Peak {
    double left, top_x, top_y, right;
  };
  // The tallest peak comes first, so the two lower ones stand in front of its sides.
  for (const Peak& m : {Peak{72, 128, 149, 202}, Peak{36, 82, 180, 130}, Peak{136, 192, 198, 237}}) {
    const double base = 285;
    pen.shape(polygon({{m.left, base}, {m.top_x, m.top_y}, {m.right, base}}), pens::kGrey, pens::kRiver, 3);
    // The snow reaches a quarter of the way down, with a ragged lower edge.
    const double k = 0.26;
    // Both points lie on the flanks, the share k of the way down. The first peak is 136 high, so
    // its snow ends 35.36 below the top, with l at 113.44, 184.36 and r at 147.24, 184.36.
    const Point l{m.top_x + (m.left - m.top_x) * k, m.top_y + (base - m.top_y) * k};
    const Point r{m.top_x + (m.right - m.top_x) * k, m.top_y + (base - m.top_y) * k};
    pen.shape(polygon({{m.top_x, m.top_y}, r, {(r.x + m.top_x) / 2 + 2, r.y - 7}, {m.top_x, r.y + 2},
                       {(l.x + m.top_x) / 2 - 1, l.y - 6}, l}),
              pens::kWhite, pens::kRiver, 2);
  }
}

void big_tree(Pen& pen) {
  pen.set_wobble(0.8);
  pen.shape(polygon({{334, 326}, {348, 314}, {351, 240}, {370, 240}, {373, 314}, {388, 326}}), pens::kBrown,
            pens::kDarkBrown, 2.5);
  // Drawn after the trunk to hide its flat top at 240, as the crown's lower edge there lies
  // between about 242 and 249.
  pen.shape(bumpy({360, 189}, 64, 61, 11, 0.12), pens::kGreen, pens::kDarkGreen, 3);
  pen.stroke(curve({{330, 170}, {345, 160}, {362, 166}}), pens::kDarkGreen, 2);
  pen.stroke(curve({{370, 210}, {386, 200}, {400, 206}}), pens::kDarkGreen, 2);
  pen.stroke(curve({{322, 222}, {336, 214}, {350, 222}}), pens::kDarkGreen, 2);
  for (const Point p : {Point{340, 190}, Point{384, 172}, Point{356, 232}, Point{398, 226}}) pen.dot(p, 4, pens::kRed);
}

void smoke_clouds(Pen& pen) {
  pen.set_wobble(0.6);
  // The clouds grow with their distance from the chimney, which starts at x 604, and the larger
  // ones get more bumps.
  pen.shape(bumpy({451, 122}, 36, 20, 7, 0.2), pens::kLightGrey, pens::kGrey, 2);
  pen.shape(bumpy({521, 117}, 25, 14, 6, 0.2), pens::kLightGrey, pens::kGrey, 2);
  pen.shape(bumpy({573, 121}, 14, 9, 5, 0.2), pens::kLightGrey, pens::kGrey, 2);
}

void house(Pen& pen) {
  pen.set_wobble(0.7);
  pen.shape(polygon({{605, 119}, {620, 119}, {621, 175}, {604, 175}}), pens::kBrown, pens::kBlack, 2);
  pen.shape(polygon({{603, 196}, {711, 196}, {712, 293}, {602, 293}}), pens::kWhite, pens::kBlack, 2.5);
  // Goes over the walls and hides their top edge at 196: at the left wall the roof covers about
  // 189 to 204.
  pen.shape(polygon({{587, 204}, {656, 141}, {725, 204}}), pens::kGrey, pens::kBlack, 2.5);
  pen.shape(polygon({{620, 222}, {653, 222}, {653, 252}, {620, 252}}), pens::kLightBlue, pens::kBlack, 2);
  pen.stroke(segment({636, 222}, {636, 252}), pens::kBlack, 2);
  pen.stroke(segment({620, 237}, {653, 237}), pens::kBlack, 2);
  pen.shape(polygon({{670, 240}, {695, 240}, {695, 293}, {670, 293}}), pens::kLilac, pens::kBlack, 2);
  pen.dot({689, 268}, 2, pens::kBlack);
}

}  // namespace

// Has to run after the water is drawn, because the foot of the right-hand peak, at 285, covers
// part of the pond's upper rim.
void draw_upper_scenery(MapCanvas& canvas) {
  canvas.draw_within("railway", {0, 0, 295, 80}, railway);
  canvas.draw_within("berry bush", {13, 103, 90, 153}, berry_bush);
  canvas.draw_within("mountains", {33, 146, 240, 287}, mountains);
  canvas.draw_within("big tree", {292, 124, 429, 327}, big_tree);
  canvas.draw_within("house", {585, 118, 727, 295}, house);
  canvas.draw_within("smoke clouds", {412, 99, 590, 145}, smoke_clouds);
}

}  // namespace make_assets

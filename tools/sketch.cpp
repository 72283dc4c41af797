/*
 * Builds shapes as lists of closely spaced points and inks them through cairo with a slightly
 * unsteady hand. The shape functions only compute points; a Pen then fits a path to the paper,
 * sways it, traces it and fills or strokes it. Closed shapes leave out the repeat of their first
 * point, because the Pen closes the loop itself. The Pen's random state moves on with each path it
 * draws, so the same picture needs the same seed and the same order of calls.
 */
#include "sketch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace make_assets {

namespace {

// Straight edges are sampled too, since the wobble can only move points that exist.
constexpr double kStep = 1.5;  // spacing of shape samples, in design pixels

double radians(double deg) { return deg * std::numbers::pi / 180.0; }

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Leaves out a, which the caller has already added, and ends on b. At least one step is taken, so
// equal points cause no division by zero. A distance of 10 gives 7 steps of about 1.43.
void add_straight(Path& path, Point a, Point b) {
  const int n = std::max(1, static_cast<int>(std::ceil(distance(a, b) / kStep)));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    path.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
  }
}

// Catmull-Rom piece from p1 to p2.
void add_spline(Path& path, Point p0, Point p1, Point p2, Point p3) {
  const int n = std::max(2, static_cast<int>(std::ceil(distance(p1, p2) / kStep)));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // At t = 0 this gives b and at t = 1 it gives c, so the curve meets its points. The slope at b
    // is half of c - a, which neighbouring pieces share, so they join without a kink.
    auto blend = [&](double a, double b, double c, double d) {
      return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    path.push_back({blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)});
  }
}

std::uint64_t next(std::uint64_t& state) {  // splitmix64
  std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits and divides by 2 to the 53rd, so the result is exact, at least 0 and below
// 1.
double unit(std::uint64_t& state) { return static_cast<double>(next(state) >> 11) / 9007199254740992.0; }

}  // namespace

Path ellipse(Point c, double rx, double ry, double start_deg) {
  Path path = arc(c, rx, ry, start_deg, start_deg + 360);
  path.pop_back();  // the loop closes itself
  return path;
}

// Angles start at the right and grow clockwise on the page; a negative sweep runs the other way.
// The larger radius sets the step count: radius 5 over 140 degrees is 12.2 long, so 9 steps and 10
// points.
Path arc(Point c, double rx, double ry, double from_deg, double to_deg) {
  const double sweep = radians(to_deg - from_deg);
  const int n = std::max(4, static_cast<int>(std::ceil(std::abs(sweep) * std::max(rx, ry) / kStep)));
  Path path;
  for (int i = 0; i <= n; ++i) {
    const double a = radians(from_deg) + sweep * i / n;
    path.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
  }
  return path;
}

Path segment(Point a, Point b) { return polyline({a, b}); }

Path polyline(const std::vector<Point>& corners) {
  Path path;
  for (const Point& p : corners) {
    if (path.empty()) {
      path.push_back(p);
    } else {
      add_straight(path, path.back(), p);
    }
  }
  return path;
}

// Needs at least one corner. The closing edge ends on the first corner again, and that repeat is
// dropped.
Path polygon(const std::vector<Point>& corners) {
  Path path = polyline(corners);
  add_straight(path, path.back(), corners.front());
  path.pop_back();
  return path;
}

Path curve(const std::vector<Point>& p) {
  Path path{p.front()};
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    // An open curve has no point beyond its ends, so the end point stands in for its missing
    // neighbour. Two points therefore give a straight line.
    const Point before = i == 0 ? p[0] : p[i - 1];
    const Point after = i + 2 < p.size() ? p[i + 2] : p[i + 1];
    add_spline(path, before, p[i], p[i + 1], after);
  }
  return path;
}

Path closed_curve(const std::vector<Point>& p) {
  const std::size_t n = p.size();
  Path path{p.front()};
  for (std::size_t i = 0; i < n; ++i) {
    // Neighbours wrap around the loop; adding n before subtracting 1 keeps the unsigned index from
    // going below zero. With four points, piece 0 uses points 3, 0, 1 and 2.
    add_spline(path, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
  }
  path.pop_back();
  return path;
}

Path spiral(Point c, double r0, double r1, double from_deg, double to_deg) {
  const double sweep = radians(to_deg - from_deg);
  const int n = std::max(8, static_cast<int>(std::ceil(std::abs(sweep) * std::max(r0, r1) / kStep)));
  Path path;
  for (int i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    const double a = radians(from_deg) + sweep * t;
    const double r = r0 + (r1 - r0) * t;
    path.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return path;
}

Path turned_box(Point c, double w, double h, double turn_deg) {
  const double a = radians(turn_deg);
  auto corner = [&](double dx, double dy) {
    return Point{c.x + dx * std::cos(a) - dy * std::sin(a), c.y + dx * std::sin(a) + dy * std::cos(a)};
  };
  return polygon({corner(-w / 2, -h / 2), corner(w / 2, -h / 2), corner(w / 2, h / 2), corner(-w / 2, h / 2)});
}

// Places points alternately at the full radius and at 1 - depth of it, then rounds them into a
// loop. Nine bumps with depth 0.1 give 18 points, 20 degrees apart, at 1.0 and 0.9. At least one
// bump is needed, as closed_curve reads the first point.
Path bumpy(Point c, double rx, double ry, int bumps, double depth) {
  std::vector<Point> through;
  for (int i = 0; i < 2 * bumps; ++i) {
    const double a = 2 * std::numbers::pi * i / (2 * bumps);
    const double k = i % 2 == 0 ? 1.0 : 1.0 - depth;
    through.push_back({c.x + rx * k * std::cos(a), c.y + ry * k * std::sin(a)});
  }
  return closed_curve(through);
}

// No reference to the context is taken here, so it has to outlive the pen. Without antialiasing,
// pixels get pure pen colours, which exact colour comparisons such as the bare grass check depend
// on.
Pen::Pen(cairo_t* cr, std::uint64_t seed) : cr_(cr), rng_(seed) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
}

// Moves the shape onto the paper and lets it stray sideways by a smooth,
// seeded amount that depends on how far along the shape a point lies, so
// a slightly different fit gives nearly the same line.
Path Pen::to_paper(const Path& path, bool closed) {
  // Both phases are drawn before the early return, so switching the wobble off for one shape does
  // not change the shapes after it.
  const double phase1 = unit(rng_) * 2 * std::numbers::pi;
  const double phase2 = unit(rng_) * 2 * std::numbers::pi;
  Path paper;
  paper.reserve(path.size());
  for (const Point& p : path) paper.push_back(fit_.apply(p));
  if (wobble_ == 0 || path.size() < 3) return paper;

  Path moved = paper;
  const std::size_t n = paper.size();
  double along = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0) along += distance(path[i - 1], path[i]);
    // A closed path takes its neighbours across the seam; at the ends of an open one the point
    // itself stands in. Directions are read from paper, not moved, so earlier shifts do not add
    // up.
    const std::size_t before = i > 0 ? i - 1 : (closed ? n - 1 : 0);
    const std::size_t after = i + 1 < n ? i + 1 : (closed ? 0 : n - 1);
    const double dx = paper[after].x - paper[before].x;
    const double dy = paper[after].y - paper[before].y;
    const double length = std::hypot(dx, dy);
    // Neighbours that coincide give no direction, so the point stays put and nothing is divided by
    // zero.
    if (length == 0) continue;
    // The weights add up to 1, so a point never strays further than wobble_. The shift below goes
    // at right angles to the path.
    const double sway = wobble_ * (0.65 * std::sin(along / 31.0 * 2 * std::numbers::pi + phase1) +
                                   0.35 * std::sin(along / 11.5 * 2 * std::numbers::pi + phase2));
    moved[i] = {paper[i].x - dy / length * sway, paper[i].y + dx / length * sway};
  }
  return moved;
}

// The path must not be empty, as its first point is read at once.
void Pen::trace(const Path& paper, bool closed) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, paper.front().x, paper.front().y);
  for (std::size_t i = 1; i < paper.size(); ++i) cairo_line_to(cr_, paper[i].x, paper[i].y);
  if (closed) cairo_close_path(cr_);
}

void Pen::use(Rgb colour) { cairo_set_source_rgb(cr_, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0); }

void Pen::fill(const Path& closed, Rgb colour) {
  trace(to_paper(closed, true), true);
  use(colour);
  cairo_fill(cr_);
}

// The width goes to cairo as given, not through the fit, so lines stay equally thick when a shape
// is fitted to another size.
void Pen::stroke(const Path& open, Rgb colour, double width) {
  trace(to_paper(open, false), false);
  use(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Pen::outline(const Path& closed, Rgb colour, double width) {
  trace(to_paper(closed, true), true);
  use(colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

// The path is swayed once and kept for both steps. Calling fill and then outline would draw new
// phases for each, and the line would no longer follow the edge of the colour.
void Pen::shape(const Path& closed, Rgb fill_colour, Rgb line_colour, double width) {
  trace(to_paper(closed, true), true);
  use(fill_colour);
  cairo_fill_preserve(cr_);
  use(line_colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

// Only the centre is fitted; the radius stays as given and there is no wobble. No random numbers
// are used, so adding a dot leaves later shapes unchanged.
void Pen::dot(Point centre, double radius, Rgb colour) {
  const Point c = fit_.apply(centre);
  cairo_new_path(cr_);
  cairo_arc(cr_, c.x, c.y, radius, 0, 2 * std::numbers::pi);
  use(colour);
  cairo_fill(cr_);
}

}  // namespace make_assets

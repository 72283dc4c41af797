// Felt-pen drawing over cairo: shapes are dense polylines that get a small,
// smooth, seeded wobble before they are filled or stroked, so lines look
// drawn by hand yet every run draws the very same pixels. All drawing is
// without anti-aliasing, so only the chosen flat colours ever appear.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

#include "rgb_image.h"

namespace make_assets {

struct Point {
  double x = 0;
  double y = 0;
};

using Path = std::vector<Point>;

// Scale then shift, applied to shapes before the wobble, so that a figure
// can be stretched onto its box without its lines getting thicker.
struct Fit {
  double sx = 1, sy = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {p.x * sx + tx, p.y * sy + ty}; }
};

// Shape builders; angles in degrees, clockwise on screen from "east".
Path ellipse(Point centre, double rx, double ry, double start_deg = 0);
Path arc(Point centre, double rx, double ry, double from_deg, double to_deg);
Path segment(Point a, Point b);
Path polyline(const std::vector<Point>& corners);
Path polygon(const std::vector<Point>& corners);      // closed
Path curve(const std::vector<Point>& through);         // smooth, through every point
Path closed_curve(const std::vector<Point>& through);  // smooth loop
Path spiral(Point centre, double r0, double r1, double from_deg, double to_deg);
// A w x h rectangle about `centre`, turned clockwise by `turn_deg`.
Path turned_box(Point centre, double w, double h, double turn_deg);
// A cloud- or bush-like loop: an ellipse with `bumps` rounded bulges.
Path bumpy(Point centre, double rx, double ry, int bumps, double depth);

class Pen {
 public:
  Pen(cairo_t* cr, std::uint64_t seed);

  void set_fit(const Fit& fit) { fit_ = fit; }
  // How far, in pixels, lines stray from their shapes.
  void set_wobble(double pixels) { wobble_ = pixels; }

  void fill(const Path& closed, Rgb colour);
  void stroke(const Path& open, Rgb colour, double width);
  void outline(const Path& closed, Rgb colour, double width);
  // Fill and outline along one and the same wobbly edge.
  void shape(const Path& closed, Rgb fill_colour, Rgb line_colour, double width);
  void dot(Point centre, double radius, Rgb colour);

 private:
  Path to_paper(const Path& path, bool closed);
  void trace(const Path& paper, bool closed);
  void use(Rgb colour);

  cairo_t* cr_;
  std::uint64_t rng_;
  Fit fit_;
  double wobble_ = 0.7;
};

}  // namespace make_assets

#include "map_canvas.h"

#include <algorithm>
#include <stdexcept>

namespace make_assets {

namespace {

std::uint64_t seed_of(const std::string& name) {  // FNV-1a: a fixed wobble per piece
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

bool inside(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1;
}

// Maps the pixel span [from0, from1] onto [to0, to1], treating pixels as
// unit cells so that a one-pixel error moves an edge by one pixel.
void stretch(double& scale, double& shift, int from0, int from1, double to0, double to1) {
  const double k = (to1 + 1 - to0) / (from1 + 1 - from0);
  scale *= k;
  shift = (shift - from0) * k + to0;
}

}  // namespace

std::string describe(const Box& box) {
  return "x " + std::to_string(box.x0) + "-" + std::to_string(box.x1) + ", y " + std::to_string(box.y0) + "-" +
         std::to_string(box.y1);
}

MapCanvas::MapCanvas(int width, int height, Rgb ground)
    : width_(width),
      height_(height),
      map_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
      layer_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  cairo_t* cr = cairo_create(map_);
  cairo_set_source_rgb(cr, ground.r / 255.0, ground.g / 255.0, ground.b / 255.0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

MapCanvas::~MapCanvas() {
  cairo_surface_destroy(layer_);
  cairo_surface_destroy(map_);
}

// Draws one piece alone on the cleared layer and returns the box of its
// pixels (x0 > x1 when nothing was drawn).
Box MapCanvas::render(const std::string& name, const Fit& fit, const Box* clip, const Drawing& drawing) {
  cairo_t* cr = cairo_create(layer_);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  if (clip != nullptr) {
    cairo_rectangle(cr, clip->x0, clip->y0, clip->x1 + 1 - clip->x0, clip->y1 + 1 - clip->y0);
    cairo_clip(cr);
  }
  Pen pen(cr, seed_of(name));
  pen.set_fit(fit);
  drawing(pen);
  cairo_destroy(cr);
  cairo_surface_flush(layer_);

  const unsigned char* data = cairo_image_surface_get_data(layer_);
  const int stride = cairo_image_surface_get_stride(layer_);
  Box box{width_, height_, -1, -1};
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      if ((row[x] >> 24) == 0) continue;
      box.x0 = std::min(box.x0, x);
      box.y0 = std::min(box.y0, y);
      box.x1 = std::max(box.x1, x);
      box.y1 = std::max(box.y1, y);
    }
  }
  if (box.x1 < 0) throw std::runtime_error(name + ": nothing was drawn");
  return box;
}

void MapCanvas::lay_down() {
  cairo_t* cr = cairo_create(map_);
  cairo_set_source_surface(cr, layer_, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

void MapCanvas::draw_within(const std::string& name, const Box& area, const Drawing& drawing) {
  const Box drawn = render(name, Fit{}, nullptr, drawing);
  if (!inside(drawn, area)) {
    throw std::runtime_error(name + " spills out of its area: drawn " + describe(drawn) + ", allowed " +
                             describe(area));
  }
  lay_down();
}

void MapCanvas::draw_exactly(const std::string& name, const Box& box, const Drawing& drawing) {
  // A few rounds of measuring and stretching bring the edges to within a
  // pixel or so; then the piece is drawn two pixels too large all round
  // and cut back to the box, which puts every edge exactly in place.
  Fit fit{1, 1, static_cast<double>(box.x0), static_cast<double>(box.y0)};
  for (int round = 0; round < 4; ++round) {
    const Box drawn = render(name, fit, nullptr, drawing);
    if (drawn == box) break;
    stretch(fit.sx, fit.tx, drawn.x0, drawn.x1, box.x0, box.x1);
    stretch(fit.sy, fit.ty, drawn.y0, drawn.y1, box.y0, box.y1);
  }
  const Box drawn = render(name, fit, nullptr, drawing);
  stretch(fit.sx, fit.tx, drawn.x0, drawn.x1, box.x0 - 2, box.x1 + 2);
  stretch(fit.sy, fit.ty, drawn.y0, drawn.y1, box.y0 - 2, box.y1 + 2);
  const Box final_box = render(name, fit, &box, drawing);
  if (final_box != box) {
    throw std::runtime_error(name + " does not fill its box: drawn " + describe(final_box) + ", wanted " +
                             describe(box));
  }
  lay_down();
}

RgbImage MapCanvas::to_image() const {
  cairo_surface_flush(map_);
  const unsigned char* data = cairo_image_surface_get_data(map_);
  const int stride = cairo_image_surface_get_stride(map_);
  RgbImage image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      const std::uint32_t p = row[x];
      image.at(x, y) = {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                        static_cast<std::uint8_t>(p)};
    }
  }
  return image;
}

}  // namespace make_assets

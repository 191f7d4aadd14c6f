// Small cairo painting helpers for the dress-up and walker art: smooth outlines through
// control points, mirrored halves, top-left lit fills and outlined strokes.
// Coordinates are whatever user space the caller has set up (design points, y down).
#pragma once

#include "Draw.hpp"
#include "Style.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace assetgen::paint {

using style::Rgb;

struct Pt {
  double x, y;
};

inline constexpr double kPi = 3.14159265358979323846;

using draw::darker;
using draw::lighter;
using draw::mix;
using style::setColor;

// Catmull-Rom spline through the points, as cubic Béziers; a closed curve returns to the start.
inline void smooth(cairo_t* cr, const std::vector<Pt>& p, bool closed, double tension = 1.0) {
  const std::size_t n = p.size();
  if (n < 2) return;
  auto at = [&](long i) -> Pt {
    if (closed) return p[static_cast<std::size_t>((i % static_cast<long>(n) + static_cast<long>(n)) % static_cast<long>(n))];
    return p[static_cast<std::size_t>(std::clamp(i, 0L, static_cast<long>(n) - 1))];
  };
  cairo_move_to(cr, p[0].x, p[0].y);
  const long segments = closed ? static_cast<long>(n) : static_cast<long>(n) - 1;
  const double k = tension / 6.0;
  for (long i = 0; i < segments; ++i) {
    Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

// A left-right symmetric outline: `half` runs from the top of the axis down the right side to the
// bottom of the axis; the left side is its mirror image about x = axis.
inline std::vector<Pt> mirrored(const std::vector<Pt>& half, double axis) {
  std::vector<Pt> all(half);
  for (std::size_t i = half.size() - 1; i-- > 1;) all.push_back({2 * axis - half[i].x, half[i].y});
  return all;
}

inline std::vector<Pt> mirrorX(std::vector<Pt> pts, double axis) {
  for (Pt& q : pts) q.x = 2 * axis - q.x;
  return pts;
}

inline std::vector<Pt> shifted(std::vector<Pt> pts, double dx, double dy) {
  for (Pt& q : pts) {
    q.x += dx;
    q.y += dy;
  }
  return pts;
}

inline void polygon(cairo_t* cr, std::initializer_list<Pt> pts) {
  bool first = true;
  for (const Pt& q : pts) {
    if (first) cairo_move_to(cr, q.x, q.y);
    else cairo_line_to(cr, q.x, q.y);
    first = false;
  }
  cairo_close_path(cr);
}

// An ellipse path turned by `angle` (draw::ellipsePath has no rotation).
inline void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}


// Fills the current path with a soft diagonal gradient, light at the top left, and keeps the path.
inline void litFill(cairo_t* cr, Rgb base, double strength = 0.22) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x1, y1);
  Rgb hi = lighter(base, strength), lo = darker(base, strength * 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0.0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1.0, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
}

inline void flatFill(cairo_t* cr, Rgb base, double alpha = 1.0) {
  setColor(cr, base, alpha);
  cairo_fill_preserve(cr);
}

// Strokes and clears the current path in the shared outline colour.
inline void ink(cairo_t* cr, double width) { style::outline(cr, width); }

// The common case: lit fill, then outline.
inline void shape(cairo_t* cr, Rgb base, double width, double strength = 0.22) {
  litFill(cr, base, strength);
  ink(cr, width);
}

inline void strokeColor(cairo_t* cr, Rgb c, double width, double alpha = 1.0) {
  setColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Strokes the current path as a coloured band with a dark rim `edge` wide on each side, and
// clears the path (straps, chains, ribbons).
inline void rimmedStroke(cairo_t* cr, Rgb c, double width, double edge) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, style::kOutline);
  cairo_set_line_width(cr, width + 2 * edge);
  cairo_stroke_preserve(cr);
  setColor(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A glossy highlight: a pale, semi-transparent ellipse towards the light.
inline void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = -0.6,
                  double alpha = 0.55) {
  ellipse(cr, cx, cy, rx, ry, angle);
  setColor(cr, style::kWhite, alpha);
  cairo_fill(cr);
}



}  // namespace assetgen::paint

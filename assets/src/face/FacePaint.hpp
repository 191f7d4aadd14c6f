// Small cairo helpers for the face art: colour mixing, lit fills and soft spots.
// Drawing happens in scene coordinates with y up, so "top left" is towards -x, +y.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "../Draw.hpp"
#include "../Style.hpp"

namespace assetgen::face {

using style::Rgb;

using draw::darker;
using draw::lighter;
using draw::mix;
constexpr Rgb rgb255(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

// Fills the current path with a gradient that is lighter towards (x0, y0) and shaded towards
// (x1, y1), keeping the path.
void litFillPreserve(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
                     double light = 0.35, double shade = 0.18);

// Fills the current path with the base colour lit from the top left of its own extents.
void litFillExtentsPreserve(cairo_t* cr, Rgb base, double light = 0.35, double shade = 0.18,
                            bool yUp = true);

// A round, soft-edged spot: full colour in the middle fading to nothing at the radius.
void softSpot(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha);

// A five-pointed sparkle star and a heart, upright in scene coordinates (y up).
void sceneStarPath(cairo_t* cr, double x, double y, double outer, double inner);
void sceneHeartPath(cairo_t* cr, double x, double y, double size);

// A tiny deterministic random source, so the art is the same on every run.
class Lcg {
 public:
  explicit Lcg(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

}  // namespace assetgen::face

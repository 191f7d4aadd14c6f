/*
 * Fills shapes with lit gradients, paints soft spots and builds upright stars and hearts on a
 * cairo context. The lit fills keep the caller's path so it can still be outlined, while softSpot
 * uses it up. The star and heart helpers only add a path and leave the colouring to the caller.
 */
#include "FacePaint.hpp"

#include <cmath>
#include <numbers>

namespace assetgen::face {

void litFillPreserve(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1,
                     double light, double shade) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStop(p, 0.0, lighter(base, light));
  addStop(p, 0.5, base);
  addStop(p, 1.0, darker(base, shade));
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void litFillExtentsPreserve(cairo_t* cr, Rgb base, double light, double shade, bool yUp) {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  // Top left is the larger y when y runs up.
  if (yUp) {
    litFillPreserve(cr, base, x0, y1, x1, y0, light, shade);
  } else {
    litFillPreserve(cr, base, x0, y0, x1, y1, light, shade);
  }
}

void softSpot(cairo_t* cr, double x, double y, double rx, double ry, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Circle and gradient are stretched together, so the fade reaches zero exactly on the ellipse's
  // rim; neither radius may be zero.
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  addStop(p, 0.0, c, alpha);
  addStop(p, 0.55, c, alpha * 0.7);
  addStop(p, 1.0, c, 0.0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void sceneStarPath(cairo_t* cr, double x, double y, double outer, double inner) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Turns y down again for the shape; cairo stores points already transformed, so the path
  // survives the restore.
  cairo_scale(cr, 1, -1);
  draw::starPath(cr, 0, 0, outer, inner, 5);
  cairo_restore(cr);
}

void sceneHeartPath(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, -1);
  draw::heartPath(cr, 0, 0, size);
  cairo_restore(cr);
}

}  // namespace assetgen::face

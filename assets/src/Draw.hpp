// Shared cairo helpers for every drawing of the generator: paths (rounded rectangles, ellipses,
// stars, hearts, drops), fills with the house outline, gradients, soft drop shadows, glossy
// highlights and mobile-game button bodies. Units are canvas pixels (one pixel = one design point);
// angles are radians unless a name says degrees. Functions named ...Path only build a path and
// leave it current; the others paint and leave no path behind unless they say so.
#pragma once

#include <cairo.h>

#include <functional>

#include "Style.hpp"

namespace assetgen::draw {

using style::Rgb;

// Colour arithmetic: mix(a, b, 0) is a, mix(a, b, 1) is b.
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double amount);  // towards white
Rgb darker(Rgb c, double amount);   // towards the outline plum, so shades stay warm

// ---- Paths --------------------------------------------------------------------------------
void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
// A star with `points` tips; the first tip points up when rotation is 0.
void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points,
              double rotation = 0.0);
// A heart about `size` wide, centred on (cx, cy), point down.
void heartPath(cairo_t* cr, double cx, double cy, double size);
// A water drop with its round end at the bottom, `h` high and `w` wide, centred on (cx, cy).
void dropPath(cairo_t* cr, double cx, double cy, double w, double h);
// A closed smooth blob through the given points (Catmull-Rom turned into Bézier curves).
void smoothClosedPath(cairo_t* cr, const double* xy, int pointCount);

// ---- Fills and strokes --------------------------------------------------------------------
// Fill the current path with a flat colour, then stroke it with the house outline; clears it.
void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth = style::kOutlineWidth);
// Fill the current path with a top-to-bottom gradient between y0 and y1, keeping the path.
void fillVerticalPreserve(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          double alpha = 1.0);
// Gradient fill, then the house outline; clears the path.
void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          double outlineWidth = style::kOutlineWidth);
// Fill the current path with one colour fading from alpha a0 at y0 to a1 at y1; clears the path.
void fillFade(cairo_t* cr, Rgb colour, double a0, double a1, double y0, double y1);
// Fill the current path with a radial gradient lit from the top left of the circle (cx, cy, r).
void fillRadialLitPreserve(cairo_t* cr, Rgb light, Rgb dark, double cx, double cy, double r);
// Stroke the current path in the house outline colour; clears the path.
void strokeOutline(cairo_t* cr, double width = style::kOutlineWidth);

// ---- Shadows and light --------------------------------------------------------------------
// Paint a soft shadow of the shape that `path` builds (it is called with a fresh path), offset by
// (dx, dy) and blurred by about `blur` pixels. Drawn into a temporary mask; honours the current
// transformation of cr.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blur, double alpha = style::kShadowAlpha);
// A glossy white highlight: a soft ellipse of the given size at (cx, cy), fading to nothing.
void glossSpot(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.7);

// ---- Buttons ------------------------------------------------------------------------------
// A mobile-game button body: soft shadow down-right, gradient body in `base`, a darker lip at the
// bottom, the house outline and a glossy highlight on the upper half. (x, y, w, h) is the body
// without its shadow; leave about 8 px of canvas on the right and bottom for the shadow.
void glossyRoundedButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                         Rgb base);
// The same look for a round button of radius r centred on (cx, cy).
void glossyRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb base);
// A white pictogram with a soft dark edge, painted from `path`, as buttons carry them.
void pictogram(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgb fill = style::kWhite);

}  // namespace assetgen::draw

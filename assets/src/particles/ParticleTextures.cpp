/*
 * Draws six particle images with cairo, taking each coordinate as a fraction of the smaller canvas
 * side so a shape scales without distortion. The solid shapes build a path, fill it through
 * shadedFill, which keeps the path, and then either stroke it with rim or clear it before drawing
 * details. The soft shapes layer radial gradients that fade to zero alpha. All state travels in
 * the cairo context, and the helpers leave its source and line width changed.
 */
#include "particles/ParticleTextures.hpp"

#include "Draw.hpp"

#include <cmath>
#include <numbers>

namespace assetgen::particles {

namespace {

constexpr double kPi = std::numbers::pi;

// White at the top left fading to a light grey at the bottom right: the tint's own shading.
void shadedFill(cairo_t* cr, double size, double darkest) {
  // Beyond the two ends of this diagonal cairo pads with the end colours, so the corners outside
  // it stay pure white or `darkest`.
  cairo_pattern_t* shade = cairo_pattern_create_linear(size * 0.2, size * 0.15, size * 0.85, size * 0.9);
  cairo_pattern_add_color_stop_rgb(shade, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(shade, 1.0, darkest, darkest, darkest);
  cairo_set_source(cr, shade);
  // Preserving the path lets rim stroke the same outline; a caller that draws something else next
  // must clear it first.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
}

void rim(cairo_t* cr, double width, double grey) {
  cairo_set_source_rgba(cr, grey, grey, grey, 1.0);
  cairo_set_line_width(cr, width);
  // The stroke straddles the path, so half of `width` lies outside the shape. Round joins keep the
  // star's sharp points from growing long mitres.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void highlight(cairo_t* cr, double x, double y, double rx, double ry, double alpha) {
  // A unit circle under a scaled transform becomes an ellipse tilted by 36 degrees. The current
  // path must be empty here, or the arc would be joined to it and both filled.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, -kPi / 5.0);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * kPi);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, alpha);
  cairo_fill(cr);
}

void radialGlow(cairo_t* cr, double cx, double cy, double radius, double centreAlpha) {
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0.0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(glow, 0.0, 1.0, 1.0, 1.0, centreAlpha);
  // The middle stop bends the fade below a straight line: with centreAlpha 0.9, alpha is 0.405 at
  // 45% of the radius instead of 0.495.
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1.0, 1.0, 1.0, centreAlpha * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1.0, 1.0, 1.0, 1.0, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, cx, cy, radius, 0.0, 2.0 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

}  // namespace

void drawHeart(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  cairo_move_to(cr, s * 0.5, s * 0.88);
  // The left half runs from the bottom tip to the notch at (0.5, 0.28). The right half mirrors its
  // x values (0.46 becomes 0.54), so an edit to one side needs the same edit on the other.
  cairo_curve_to(cr, s * 0.12, s * 0.62, s * 0.02, s * 0.38, s * 0.14, s * 0.22);
  cairo_curve_to(cr, s * 0.26, s * 0.06, s * 0.46, s * 0.1, s * 0.5, s * 0.28);
  cairo_curve_to(cr, s * 0.54, s * 0.1, s * 0.74, s * 0.06, s * 0.86, s * 0.22);
  cairo_curve_to(cr, s * 0.98, s * 0.38, s * 0.88, s * 0.62, s * 0.5, s * 0.88);
  cairo_close_path(cr);
  shadedFill(cr, s, 0.82);
  rim(cr, s * 0.045, 0.62);
  highlight(cr, s * 0.28, s * 0.28, s * 0.1, s * 0.055, 0.9);
}

void drawStar(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  const double cx = s * 0.5, cy = s * 0.53;
  for (int i = 0; i < 10; ++i) {
    const double r = (i % 2 == 0 ? 0.44 : 0.2) * s;
    // Points are 36 degrees apart, starting straight up because y grows downwards; even steps are
    // tips and odd ones the inner corners.
    const double a = -kPi / 2.0 + i * kPi / 5.0;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
  shadedFill(cr, s, 0.8);
  rim(cr, s * 0.045, 0.6);
  highlight(cr, s * 0.4, s * 0.4, s * 0.07, s * 0.04, 0.9);
}

void drawSparkle(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  const double c = s * 0.5;
  radialGlow(cr, c, c, s * 0.32, 0.9);
  // Four tapering rays, the vertical pair longer, like a glint.
  for (int i = 0; i < 4; ++i) {
    const double length = (i % 2 == 0 ? 0.49 : 0.38) * s;
    const double a = i * kPi / 2.0;
    const double w = s * 0.06;
    cairo_move_to(cr, c + length * std::cos(a), c + length * std::sin(a));
    cairo_line_to(cr, c + w * std::cos(a + kPi / 2.0), c + w * std::sin(a + kPi / 2.0));
    cairo_line_to(cr, c, c);
    cairo_line_to(cr, c + w * std::cos(a - kPi / 2.0), c + w * std::sin(a - kPi / 2.0));
    cairo_close_path(cr);
  }
  // The rays overlap near the centre but wind the same way, so with cairo's default nonzero rule a
  // single fill leaves no holes there.
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
  cairo_fill(cr);
  radialGlow(cr, c, c, s * 0.12, 1.0);
}

void drawDroplet(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  const double c = s * 0.5, r = s * 0.42;
  // The small inner circle reaches about 0.52 r from the centre, well inside the outer one, so the
  // gradient covers the whole disc.
  cairo_pattern_t* body = cairo_pattern_create_radial(c - r * 0.3, c - r * 0.3, r * 0.1, c, c, r);
  cairo_pattern_add_color_stop_rgba(body, 0.0, 1.0, 1.0, 1.0, 0.95);
  cairo_pattern_add_color_stop_rgba(body, 0.7, 0.92, 0.95, 1.0, 0.75);
  cairo_pattern_add_color_stop_rgba(body, 1.0, 0.85, 0.9, 1.0, 0.0);
  cairo_set_source(cr, body);
  cairo_arc(cr, c, c, r, 0.0, 2.0 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  highlight(cr, c - r * 0.35, c - r * 0.35, r * 0.22, r * 0.13, 0.95);
}

void drawPuff(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  // Three overlapping soft blobs make an irregular, cloud-like edge.
  radialGlow(cr, s * 0.5, s * 0.56, s * 0.44, 0.7);
  // The first blob already reaches the bottom edge (0.56 + 0.44 = 1.0), so making it larger or
  // lower would cut it off.
  radialGlow(cr, s * 0.36, s * 0.42, s * 0.28, 0.55);
  radialGlow(cr, s * 0.64, s * 0.4, s * 0.26, 0.5);
}

void drawConfetti(cairo_t* cr, int width, int height) {
  const double s = std::fmin(width, height);
  const double w = s * 0.8, h = s * 0.42, r = s * 0.06;
  const double x = (s - w) / 2.0, y = (s - h) / 2.0;
  draw::roundedRectPath(cr, x, y, w, h, r);
  // Light shading only: the tint is the strip's colour, and grey in the texture would dull it.
  shadedFill(cr, s, 0.88);
  // shadedFill left the strip's outline in the context; without this the stroke below would trace
  // it together with the fold.
  cairo_new_path(cr);
  // A fold line across the strip catches the light.
  cairo_move_to(cr, x + w * 0.55, y);
  cairo_line_to(cr, x + w * 0.45, y + h);
  cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 0.9);
  cairo_set_line_width(cr, s * 0.04);
  cairo_stroke(cr);
}

}  // namespace assetgen::particles

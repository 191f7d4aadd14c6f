// Shared cairo helpers: see Draw.hpp.
#include "Draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen::draw {

namespace {

// Turns shapes into cairo paths, paints them with gradients and outlines, and layers those steps
// into shadows and button bodies. The link between the functions is the context's current path: a
// path builder adds to it, a preserving fill keeps it, and strokeOutline or a plain fill uses it
// up. softShadow takes a callback instead, because it has to build the same shape on two contexts.
// The buttons paint strictly back to front: shadow, lip, face, gloss, outline.
constexpr double kPi = 3.14159265358979323846;

// One box-blur pass over an 8-bit mask, along rows (dx = 1) or columns, with a running sum.
void boxBlurPass(std::uint8_t* data, int width, int height, int stride, int radius, bool rows) {
  const int lines = rows ? height : width;
  const int length = rows ? width : height;
  const int step = rows ? 1 : stride;
  // The pass writes back into data, so each line is copied first; otherwise the running sum would
  // read pixels that are already blurred.
  std::vector<std::uint8_t> line(static_cast<std::size_t>(length));
  for (int l = 0; l < lines; ++l) {
    std::uint8_t* base = rows ? data + l * stride : data + l;
    for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = base[i * step];
    int sum = 0;
    const int window = 2 * radius + 1;
    auto at = [&](int i) { return i < 0 || i >= length ? 0 : line[static_cast<std::size_t>(i)]; };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < length; ++i) {
      base[i * step] = static_cast<std::uint8_t>(sum / window);
      // Slides the window on for the next i: the pixel entering on the right is added and the one
      // leaving on the left is dropped, so the cost per pixel does not grow with radius.
      sum += at(i + radius + 1) - at(i - radius);
    }
  }
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  // t is not clamped, so a value outside 0 to 1 extrapolates past a or b.
  return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double amount) { return mix(c, style::kWhite, amount); }

Rgb darker(Rgb c, double amount) { return mix(c, style::kOutline, amount); }

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // A corner can take up at most half the shorter side: 100 by 20 with radius 15 gets corners of
  // 10. Negative values become square corners.
  const double r = std::max(0.0, std::min(radius, std::min(w, h) / 2.0));
  // Without a new sub-path, cairo_arc would draw a line from any existing current point to the
  // first corner. The straight sides come from that same joining behaviour between one arc and the
  // next.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // A scale of zero would make the matrix singular and put the context into an error state, hence
  // the tiny minimum.
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path outlives the restore, but the uneven scale does not, so a later stroke has the same
  // width all round.
  cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate, so 5 points give 10 vertices 36 degrees apart. Subtracting a
    // quarter turn puts the first tip at the top, since y grows downwards.
    const double a = rotation - kPi / 2 + i * kPi / points;
    const double r = (i % 2 == 0) ? outerR : innerR;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2.0;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.85 * s);
  cairo_curve_to(cr, cx - 0.35 * s, cy + 0.55 * s, cx - 1.0 * s, cy + 0.15 * s, cx - 1.0 * s,
                 cy - 0.3 * s);
  cairo_curve_to(cr, cx - 1.0 * s, cy - 0.85 * s, cx - 0.25 * s, cy - 1.0 * s, cx, cy - 0.45 * s);
  cairo_curve_to(cr, cx + 0.25 * s, cy - 1.0 * s, cx + 1.0 * s, cy - 0.85 * s, cx + 1.0 * s,
                 cy - 0.3 * s);
  cairo_curve_to(cr, cx + 1.0 * s, cy + 0.15 * s, cx + 0.35 * s, cy + 0.55 * s, cx, cy + 0.85 * s);
  cairo_close_path(cr);
}

void dropPath(cairo_t* cr, double cx, double cy, double w, double h) {
  const double r = w / 2.0;
  const double top = cy - h / 2.0;
  // Centre of the round end, placed so that its lowest point lands on cy + h / 2. For w = 20, h =
  // 40 and cy = 0 it is 10, with the tip at -20 and the bottom at 20.
  const double ccy = cy + h / 2.0 - r;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_curve_to(cr, cx + r * 0.35, top + (ccy - top) * 0.45, cx + r, ccy - r * 0.6, cx + r, ccy);
  cairo_arc(cr, cx, ccy, r, 0, kPi);
  cairo_curve_to(cr, cx - r, ccy - r * 0.6, cx - r * 0.35, top + (ccy - top) * 0.45, cx, top);
  cairo_close_path(cr);
}

void smoothClosedPath(cairo_t* cr, const double* xy, int pointCount) {
  if (pointCount < 3) return;
  // xy holds interleaved x, y pairs. The double modulo wraps negative indices too: with 5 points,
  // -1 % 5 is -1 in C++, and adding 5 turns it into 4, the last point.
  auto px = [&](int i) { return xy[2 * ((i % pointCount + pointCount) % pointCount)]; };
  auto py = [&](int i) { return xy[2 * ((i % pointCount + pointCount) % pointCount) + 1]; };
  cairo_new_sub_path(cr);
  cairo_move_to(cr, px(0), py(0));
  for (int i = 0; i < pointCount; ++i) {
    // The tangent at a point is half the difference between its neighbours, and a Bézier control
    // point sits a third of the tangent away, which gives the 6. Neighbours at x = 0 and x = 60
    // move the control point by 10.
    const double c1x = px(i) + (px(i + 1) - px(i - 1)) / 6.0;
    const double c1y = py(i) + (py(i + 1) - py(i - 1)) / 6.0;
    const double c2x = px(i + 1) - (px(i + 2) - px(i)) / 6.0;
    const double c2y = py(i + 1) - (py(i + 2) - py(i)) / 6.0;
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, px(i + 1), py(i + 1));
  }
  cairo_close_path(cr);
}

void strokeOutline(cairo_t* cr, double width) { style::outline(cr, width); }

void fillOutlined(cairo_t* cr, Rgb fill, double outlineWidth) {
  style::setColor(cr, fill);
  cairo_fill_preserve(cr);
  strokeOutline(cr, outlineWidth);
}

namespace {

// Fills the current path with a vertical two-stop gradient; keeps the path if asked.
void fillVertical(cairo_t* cr, Rgb top, double topAlpha, Rgb bottom, double bottomAlpha, double y0,
                  double y1, bool keepPath) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, topAlpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottomAlpha);
  cairo_set_source(cr, p);
  if (keepPath) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
  }
  // The context holds its own reference to the source pattern, so this releases only the one
  // created here.
  cairo_pattern_destroy(p);
}

}  // namespace

void fillVerticalPreserve(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double alpha) {
  fillVertical(cr, top, alpha, bottom, alpha, y0, y1, true);
}

void fillFade(cairo_t* cr, Rgb colour, double a0, double a1, double y0, double y1) {
  fillVertical(cr, colour, a0, colour, a1, y0, y1, false);
}

void fillGradientOutlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1,
                          double outlineWidth) {
  fillVerticalPreserve(cr, top, bottom, y0, y1);
  strokeOutline(cr, outlineWidth);
}

void fillRadialLitPreserve(cairo_t* cr, Rgb light, Rgb dark, double cx, double cy, double r) {
  // The small inner circle sits up and left of the centre, which is what makes the shape look lit
  // from there. The outer circle is slightly larger than r, so the rim stops just short of the
  // full dark colour.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx - 0.35 * r, cy - 0.35 * r, 0.05 * r, cx, cy, 1.05 * r);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& path, double dx, double dy,
                double blur, double alpha) {
  // Find where the shape lands in device pixels, then draw it alone into a small mask.
  cairo_save(cr);
  // The path is not part of what cairo_save keeps, so whatever path the caller had is lost here.
  cairo_new_path(cr);
  cairo_translate(cr, dx, dy);
  path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_matrix_t m;
  // m includes the dx, dy offset and is kept after the restore, so the mask below is drawn with
  // the same placement that was measured.
  cairo_get_matrix(cr, &m);
  cairo_new_path(cr);
  cairo_restore(cr);
  // Under a rotation any corner may become the outermost one, so all four are transformed before
  // the device box is taken.
  double xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (int i = 0; i < 4; ++i) {
    double x = xs[i], y = ys[i];
    cairo_matrix_transform_point(&m, &x, &y);
    minx = std::min(minx, x), maxx = std::max(maxx, x);
    miny = std::min(miny, y), maxy = std::max(maxy, y);
  }
  // Written as a negation so that NaN bounds are rejected along with empty shapes.
  if (!(maxx > minx && maxy > miny)) return;
  const int radius = std::max(1, static_cast<int>(std::lround(blur / 2.0)));
  // Each of the three passes spreads coverage by radius pixels, so the margin holds the whole blur
  // plus 2 spare. A blur of 6 gives radius 3 and margin 11. This is in device pixels and does not
  // follow the scale of cr.
  const int margin = 3 * radius + 2;
  const int ox = static_cast<int>(std::floor(minx)) - margin;
  const int oy = static_cast<int>(std::floor(miny)) - margin;
  const int w = static_cast<int>(std::ceil(maxx)) + margin - ox;
  const int h = static_cast<int>(std::ceil(maxy)) + margin - oy;
  if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return;

  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* mc = cairo_create(mask);
  cairo_matrix_t shifted;
  cairo_matrix_init_translate(&shifted, -ox, -oy);
  cairo_matrix_t full;
  // Applies m first and the shift second, so mask pixel (0, 0) stands for device pixel (ox, oy).
  cairo_matrix_multiply(&full, &m, &shifted);
  cairo_set_matrix(mc, &full);
  path(mc);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  cairo_fill(mc);
  cairo_destroy(mc);
  // Cairo requires a flush before its pixels are accessed directly, and the mark_dirty call after
  // they have been changed.
  cairo_surface_flush(mask);
  std::uint8_t* data = cairo_image_surface_get_data(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  // Three box passes each way approximate a Gaussian blur.
  for (int pass = 0; pass < 3; ++pass) {
    boxBlurPass(data, w, h, stride, radius, true);
    boxBlurPass(data, w, h, stride, radius, false);
  }
  cairo_surface_mark_dirty(mask);

  cairo_save(cr);
  // The mask is already in device pixels; leaving the caller's matrix on would transform the
  // shadow twice.
  cairo_identity_matrix(cr);
  style::setColor(cr, style::kOutline, alpha);
  cairo_mask_surface(cr, mask, ox, oy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void glossSpot(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, std::max(rx, 1e-6), std::max(ry, 1e-6));
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 1, 1, alpha * 0.5);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  // Expects an empty current path, since anything left on it would be joined to this circle and
  // filled too.
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void glossyRoundedButton(cairo_t* cr, double x, double y, double w, double h, double radius,
                         Rgb base) {
  auto body = [=](cairo_t* c) { roundedRectPath(c, x, y, w, h, radius); };
  softShadow(cr, body, style::kShadowOffset, style::kShadowOffset, 6.0, 0.32);

  // The lip: the whole body in a deeper shade; the face sits on it, a little shorter.
  body(cr);
  style::setColor(cr, darker(base, 0.28));
  cairo_fill(cr);
  // Height of the dark strip left showing below the face: 4.8 for h = 60, and never under 3.
  const double lip = std::max(3.0, h * 0.08);
  roundedRectPath(cr, x, y, w, h - lip, radius);
  fillVerticalPreserve(cr, lighter(base, 0.35), base, y, y + h - lip);
  // The preserving fill left the face on the path; without clearing it, the gloss fill would cover
  // the whole face as well.
  cairo_new_path(cr);

  // A glassy band over the upper half, brightest at the top.
  const double inset = std::max(3.0, std::min(w, h) * 0.07);
  roundedRectPath(cr, x + inset, y + inset * 0.8, w - 2 * inset, (h - lip) * 0.45,
                  std::max(0.0, radius - inset));
  fillFade(cr, style::kWhite, 0.65, 0.08, y + inset, y + (h - lip) * 0.5);
  glossSpot(cr, x + w * 0.22, y + h * 0.2, w * 0.09, h * 0.07, 0.9);

  // The outline comes last and follows the full body, so it covers the edges of both lip and face.
  body(cr);
  strokeOutline(cr);
}

void glossyRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb base) {
  auto body = [=](cairo_t* c) { circlePath(c, cx, cy, r); };
  softShadow(cr, body, style::kShadowOffset, style::kShadowOffset, 6.0, 0.32);

  body(cr);
  style::setColor(cr, darker(base, 0.28));
  cairo_fill(cr);
  const double lip = std::max(3.0, r * 0.12);
  // Shrinking the radius and raising the centre by the same half lip keeps the tops level. With r
  // = 50 the lip is 6, and the face of radius 47 ends 6 above the body's bottom.
  circlePath(cr, cx, cy - lip / 2, r - lip / 2);
  fillRadialLitPreserve(cr, lighter(base, 0.45), base, cx, cy - lip / 2, r - lip / 2);
  cairo_new_path(cr);

  // Gloss: a crescent of light across the top.
  cairo_save(cr);
  // Clips the gloss ellipse to 2 pixels inside the face; the restore below lifts the clip before
  // the spot and outline are drawn.
  circlePath(cr, cx, cy - lip / 2, r - lip / 2 - 2);
  cairo_clip(cr);
  ellipsePath(cr, cx - r * 0.05, cy - r * 0.45, r * 0.78, r * 0.48);
  fillFade(cr, style::kWhite, 0.7, 0.05, cy - r, cy - r * 0.05);
  cairo_restore(cr);
  glossSpot(cr, cx - r * 0.45, cy - r * 0.5, r * 0.16, r * 0.11, 0.9);

  body(cr);
  strokeOutline(cr);
}

void pictogram(cairo_t* cr, const std::function<void(cairo_t*)>& path, Rgb fill) {
  // softShadow may call path twice and it is called again below, so the callback must build the
  // same shape every time.
  softShadow(cr, path, 1.5, 2.5, 3.0, 0.35);
  cairo_new_path(cr);
  path(cr);
  style::setColor(cr, fill);
  cairo_fill_preserve(cr);
  strokeOutline(cr, 2.5);
}

}  // namespace assetgen::draw

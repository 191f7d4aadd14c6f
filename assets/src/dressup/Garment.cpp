// Garment building blocks: outlines traced from the body, so every dress covers the base layer.
#include "Garment.hpp"

#include <cmath>

namespace assetgen::dressup {

using namespace paint;

// Traces and paints dresses and their trimmings from the body's own measurements, so cloth follows
// the torso and arms. A DressForm carries the shape: dressPath turns it into one closed outline,
// which drawForm uses to fill, to clip decoration and to ink the edge. The skirt profile, usually
// wide at the hem, can come from flare, and folds reads the same profile to fan its lines.
double bodiceHalfWidth(const DressForm& form) { return torsoHalfWidth(form.sideY) + form.grow; }

// Runs clockwise on screen: top edge, right side, hem, left side. An empty top gives a straight
// edge at sideY and an empty hem a level one, but skirt must be set, as calling an empty
// std::function throws.
void dressPath(cairo_t* cr, const DressForm& f) {
  const double step = 2.0;
  std::vector<Pt> right;
  for (double y = f.sideY; y < f.waistY; y += step) right.push_back({kAxis + torsoHalfWidth(y) + f.grow, y});
  for (double y = f.waistY; y < f.hemY; y += step) right.push_back({kAxis + f.skirt(y), y});
  const double hemW = f.skirt(f.hemY);
  // Top edge, left to right.
  const double w = bodiceHalfWidth(f);
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    const double u = -1 + 2.0 * i / n;
    const double x = kAxis + u * w, y = f.top ? f.top(u) : f.sideY;
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  for (const Pt& p : right) cairo_line_to(cr, p.x, p.y);
  // Hem, right to left.
  const int m = 60;
  for (int i = 0; i <= m; ++i) {
    const double u = 1 - 2.0 * i / m;
    cairo_line_to(cr, kAxis + u * hemW, f.hemY + (f.hem ? f.hem(u) : 0));
  }
  // Walks back up the right side's points mirrored about the mid line, so x = 400 becomes 310.
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, 2 * kAxis - it->x, it->y);
  cairo_close_path(cr);
}

std::function<double(double)> flare(double waistY, double hemY, double hemW, double bell) {
  return [=](double y) {
    const double waistW = torsoHalfWidth(waistY) + 2.5;
    const double hipY = 415, hipW = 55;
    double w;
    if (y <= hipY) {
      const double t = (y - waistY) / (hipY - waistY);
      w = waistW + (hipW - waistW) * std::sin(t * kPi / 2);
    } else {
      // The exponent shapes the flare: a quarter of the way from hip to hem, bell 2 gives half of
      // the extra width (0.25 to the power 0.5), and bell 0.5 only a sixteenth.
      const double t = std::clamp((y - hipY) / (hemY - hipY), 0.0, 1.0);
      w = hipW + (hemW - hipW) * std::pow(t, 1.0 / bell);
    }
    // Never narrower than the legs beneath.
    const double legs = y < 500 ? 53 : y < 650 ? 53 - (y - 500) * 0.1 : 42;
    return std::max(w, legs);
  };
}

void sleeve(cairo_t* cr, int side, double fromY, double toY, Rgb color, double line) {
  // The cuff runs square across the forearm as she holds it (across the upper arm for a short
  // sleeve), so it is cut in that part's frame.
  auto useCuffFrame = [&] { toY > kElbowY ? useForearmFrame(cr, side) : useArmFrame(cr, side); };
  cairo_save(cr);
  cairo_rectangle(cr, kAxis - 200, fromY, 400, 1000);
  cairo_clip(cr);
  cairo_save(cr);
  useCuffFrame();
  cairo_rectangle(cr, kAxis - 200, toY - 1000, 400, 1000);
  // Leaves the cuff frame before clipping, because a restore after the clip would undo it. The
  // rectangle keeps its place, and the clip narrows the one already set at fromY.
  cairo_restore(cr);
  cairo_clip(cr);
  armPath(cr, side, 3);
  shape(cr, color, line);
  cairo_restore(cr);
  // Hem of the sleeve.
  cairo_save(cr);
  armPath(cr, side, 3);
  cairo_clip(cr);
  useCuffFrame();
  cairo_move_to(cr, kAxis + 40, toY - 2);
  cairo_line_to(cr, kAxis + 100, toY + 4);
  ink(cr, line);
  cairo_restore(cr);
}

void strap(cairo_t* cr, double x, double y, double shoulderX, Rgb color, double width, double line) {
  cairo_move_to(cr, x, y + 3);
  cairo_curve_to(cr, x, y - 12, shoulderX, 216, shoulderX, 204);
  rimmedStroke(cr, color, width, line * 0.8);
}

void folds(cairo_t* cr, const DressForm& f, int count, Rgb color, double fromY) {
  const double y0 = fromY < 0 ? f.waistY + 20 : fromY;
  const double w0 = f.skirt(y0), w1 = f.skirt(f.hemY);
  for (int i = 0; i < count; ++i) {
    // Centres the folds in equal slots across -0.8 to 0.8: four of them fall at -0.6, -0.2, 0.2
    // and 0.6.
    const double u = -0.8 + 1.6 * (i + 0.5) / count;
    cairo_move_to(cr, kAxis + u * w0 * 0.8, y0);
    cairo_curve_to(cr, kAxis + u * w0 * 0.9, y0 + (f.hemY - y0) * 0.4, kAxis + u * w1 * 0.8,
                   f.hemY - (f.hemY - y0) * 0.3, kAxis + u * w1 * 0.95, f.hemY - 4);
    strokeColor(cr, color, 2.0, 0.55);
  }
}

void sparkles(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb color,
              double size, std::uint32_t seed) {
  Dice d{seed};
  for (int i = 0; i < count; ++i) {
    const double x = x0 + d.next() * (x1 - x0), y = y0 + d.next() * (y1 - y0);
    // Third draw for each sparkle, after x and y; adding or reordering draws would change the
    // whole scatter for a given seed.
    const double s = size * (0.6 + 0.6 * d.next());
    draw::starPath(cr, x, y, s, s * 0.3, 4);
    setColor(cr, color, 0.9);
    cairo_fill(cr);
  }
}

void drawForm(cairo_t* cr, const DressForm& form, Rgb color, const Pen& pen,
              const std::function<void()>& inside) {
  cairo_save(cr);
  if (pen.worn) {
    clipOut(cr, [](cairo_t* c) {
      armPath(c, -1, 0.5);
      armPath(c, 1, 0.5);
    });
  }
  dressPath(cr, form);
  litFill(cr, color, 0.25);
  cairo_new_path(cr);
  if (inside) {
    cairo_save(cr);
    dressPath(cr, form);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
  }
  // Inked after the inner clip is lifted, so the decoration cannot cover the line and its outer
  // half is not cut off.
  dressPath(cr, form);
  ink(cr, pen.line);
  cairo_restore(cr);
}

}  // namespace assetgen::dressup

// Eight hair flowers, each drawn about the one spot on the hair where the flower layer pins them.
#include "Dressup.hpp"
#include "Garment.hpp"

#include <cmath>

namespace assetgen::dressup {

using namespace paint;

namespace {

// Builds flowers from petals, discs and leaves, all measured in one length s around a centre c.
// Shared helpers lay out petal rings, leaf pairs and small blossoms, and the flower functions
// stack them from back to front, since later paint covers earlier. A table turns an item number
// into a flower function, flowerItem binds that to the hair spot, and registerFlowers passes it to
// the wardrobe with one layer place for all items.
constexpr int kFlowerW = 330, kFlowerH = 410;

// Steps evenly round the circle from angle rot, so 12 petals stand 30 degrees apart. Each is
// turned by its own angle to point its len axis away from c, and where petals overlap the later
// one lies on top.
void petalRing(cairo_t* cr, Pt c, int n, double r, double len, double wid, double rot, Rgb col, double line) {
  for (int i = 0; i < n; ++i) {
    const double a = rot + i * 2 * kPi / n;
    ellipse(cr, c.x + r * std::cos(a), c.y + r * std::sin(a), len, wid, a);
    shape(cr, col, line, 0.25);
  }
}

// With y down, 0.15 pi (27 degrees) points to the lower right and 0.75 pi (135 degrees) to the
// lower left. Flowers with leaves draw them first, so the bloom covers their inner ends.
void leaves(cairo_t* cr, Pt c, double s, double line) {
  for (double a : {kPi * 0.15, kPi * 0.75}) {
    ellipse(cr, c.x + s * 1.05 * std::cos(a), c.y + s * 1.05 * std::sin(a), s * 0.6, s * 0.28, a);
    shape(cr, style::kMint, line, 0.3);
  }
}

void flowerRose(cairo_t* cr, Pt c, double s, double line) {
  leaves(cr, c, s, line);
  draw::circlePath(cr, c.x, c.y, s);
  shape(cr, style::kRose, line, 0.3);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, c.x, c.y, s * (0.75 - i * 0.22), kPi * (0.2 + i * 0.5), kPi * (1.5 + i * 0.5));
    strokeColor(cr, darker(style::kRose, 0.35), line * 0.8);
  }
}

void flowerDaisy(cairo_t* cr, Pt c, double s, double line) {
  petalRing(cr, c, 12, s * 0.62, s * 0.42, s * 0.16, 0, style::kWhite, line * 0.6);
  draw::circlePath(cr, c.x, c.y, s * 0.34);
  shape(cr, style::kLemon, line * 0.8, 0.3);
}

void flowerHibiscus(cairo_t* cr, Pt c, double s, double line) {
  leaves(cr, c, s * 1.05, line);
  petalRing(cr, c, 5, s * 0.5, s * 0.55, s * 0.42, -kPi / 2, mix(style::kRose, style::kPink, 0.3), line * 0.8);
  draw::circlePath(cr, c.x, c.y, s * 0.22);
  shape(cr, darker(style::kRose, 0.3), line * 0.6);
  cairo_move_to(cr, c.x, c.y);
  cairo_line_to(cr, c.x + s * 0.55, c.y - s * 0.45);
  strokeColor(cr, style::kLemon, line);
  draw::circlePath(cr, c.x + s * 0.58, c.y - s * 0.48, s * 0.09);
  shape(cr, style::kLemon, line * 0.5);
}

void blossom(cairo_t* cr, Pt c, double s, Rgb col, double line) {
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    draw::heartPath(cr, c.x + s * 0.5 * std::cos(a), c.y + s * 0.5 * std::sin(a), s * 0.75);
    shape(cr, col, line * 0.6, 0.25);
  }
  draw::circlePath(cr, c.x, c.y, s * 0.18);
  shape(cr, style::kLemon, line * 0.5);
}

void flowerSakura(cairo_t* cr, Pt c, double s, double line) {
  leaves(cr, c, s, line);
  blossom(cr, {c.x - s * 0.55, c.y + s * 0.35}, s * 0.7, lighter(style::kPink, 0.2), line);
  blossom(cr, {c.x + s * 0.5, c.y + s * 0.45}, s * 0.6, style::kPink, line);
  blossom(cr, {c.x, c.y - s * 0.35}, s * 0.75, lighter(style::kPink, 0.35), line);
}

void flowerSunflower(cairo_t* cr, Pt c, double s, double line) {
  petalRing(cr, c, 14, s * 0.7, s * 0.38, s * 0.16, 0.1, mix(style::kLemon, Rgb{0.98, 0.75, 0.25}, 0.5), line * 0.6);
  draw::circlePath(cr, c.x, c.y, s * 0.45);
  shape(cr, Rgb{0.55, 0.36, 0.22}, line * 0.8, 0.3);
  for (int i = 0; i < 10; ++i) {
    // Steps of 2.4 radians, about the golden angle, keep the seeds from lining up in spokes, and
    // the square root spreads them evenly over the area. The radius grows from 0.07 s to 0.29 s,
    // inside the 0.45 s disc.
    const double a = i * 2.4, r = s * 0.3 * std::sqrt((i + 0.5) / 10);
    draw::circlePath(cr, c.x + r * std::cos(a), c.y + r * std::sin(a), s * 0.05);
    setColor(cr, Rgb{0.35, 0.22, 0.14});
    cairo_fill(cr);
  }
}

void flowerPlumeria(cairo_t* cr, Pt c, double s, double line) {
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    // The extra 0.35 radians, about 20 degrees, tilts the petals off their radii like a pinwheel.
    ellipse(cr, c.x + s * 0.5 * std::cos(a), c.y + s * 0.5 * std::sin(a), s * 0.55, s * 0.3, a + 0.35);
    litFill(cr, style::kWhite, 0.1);
    ink(cr, line * 0.7);
  }
  // Only the alpha changes, reaching 0 at the radius of the disc filled below, so the glow ends
  // without a rim.
  cairo_pattern_t* g = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, s * 0.6);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.99, 0.85, 0.35, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.99, 0.85, 0.35, 0);
  cairo_set_source(cr, g);
  draw::circlePath(cr, c.x, c.y, s * 0.6);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void flowerForgetMeNot(cairo_t* cr, Pt c, double s, double line) {
  leaves(cr, c, s, line);
  const Pt spots[] = {{-0.5, -0.3}, {0.45, -0.4}, {0.0, 0.35}, {-0.6, 0.55}, {0.6, 0.45}};
  for (const Pt& p : spots) blossom(cr, {c.x + p.x * s, c.y + p.y * s}, s * 0.5, style::kSky, line);
}

void flowerPeony(cairo_t* cr, Pt c, double s, double line) {
  leaves(cr, c, s, line);
  const Rgb coral = mix(style::kPeach, style::kRose, 0.45);
  petalRing(cr, c, 8, s * 0.55, s * 0.45, s * 0.35, 0, coral, line * 0.7);
  petalRing(cr, c, 6, s * 0.3, s * 0.35, s * 0.28, 0.4, lighter(coral, 0.2), line * 0.6);
  draw::circlePath(cr, c.x, c.y, s * 0.22);
  shape(cr, lighter(coral, 0.4), line * 0.6);
}

using FlowerFn = void (*)(cairo_t*, Pt, double, double);
// The order is the item numbering: item 3 is entry 2, the hibiscus. The assertion below checks the
// count, not the order.
const FlowerFn kFlowers[8] = {flowerRose,     flowerDaisy,    flowerHibiscus,     flowerSakura,
                              flowerSunflower, flowerPlumeria, flowerForgetMeNot, flowerPeony};
constexpr double kFlowerSize = 17;

}  // namespace

// i counts from 1 to 8. A worn flower has a fixed 1.6 outline, while an icon takes its width from
// the pen, which allows for the icon's scale.
ItemDraw flowerItem(int i) {
  const FlowerFn fn = kFlowers[i - 1];
  return [fn](cairo_t* cr, const Pen& pen) { fn(cr, kFlowerSpot, kFlowerSize, pen.worn ? 1.6 : pen.line * 0.8); };
}

static_assert(std::size(kFlowers) == itemCount("flower"));

void registerFlowers(Registry& r) {
  registerWardrobe(r, "flower", {kFlowerW, kFlowerH}, {kIconW, kIconH}, style::kMint, &flowerItem,
                   [](int) { return kFlowerPlace; });
}

}  // namespace assetgen::dressup

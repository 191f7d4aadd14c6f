// What the spa treatment works on: dirt, foam and the two cream masks over the face skin, the
// under-eye marks, and the small sprites the tools find (stray hairs, pimples, water drops) plus
// the cucumber slice. The masks cover the skin only: they fade out towards the face outline and
// the towel's edge, and leave the eyes (as far as the closed lids reach) and the mouth free.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

constexpr double kPi = std::numbers::pi;

void clipToFaceSkin(cairo_t* cr) {
  const FaceLayout& face = spaFace();
  faceSkinPath(cr, face);
  cairo_clip(cr);
  cairo_rectangle(cr, -1000, -1000, 3000, 3000);
  towelCoverPath(cr, face);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

constexpr double kMouthHoleWidth = 78;

// Which outline the eye holes follow: the closed lid (masks that the lids lie on) or just the
// eye white (dirt, which goes right up to the eyes).
enum class EyeHole { Lid, White };

void eyeHolePath(cairo_t* cr, const Eye& eye, EyeHole hole) {
  if (hole == EyeHole::Lid) {
    closedLidPath(cr, eye);
  } else {
    eyeWhitePath(cr, eye);
  }
}

void holePaths(cairo_t* cr, EyeHole hole) {
  const FaceLayout& face = spaFace();
  for (const Eye* eye : eyesOf(face)) eyeHolePath(cr, *eye, hole);
  mouthPath(cr, face.mouth, kMouthHoleWidth, 1.0);
}

bool insideHole(cairo_t* cr, double x, double y, double margin, EyeHole hole = EyeHole::Lid) {
  cairo_new_path(cr);
  holePaths(cr, hole);
  bool inside = cairo_in_fill(cr, x, y);
  if (!inside && margin > 0) {
    cairo_set_line_width(cr, 2 * margin);
    inside = cairo_in_stroke(cr, x, y);
  }
  cairo_new_path(cr);
  return inside;
}

// Fades what the group drawn since `cairo_push_group` holds towards the face's outline, the
// towel's edge and the eye and mouth holes, over `feather` points, and paints it with `alpha`:
// the masks lie soft on the skin instead of stopping at a hard line.
void popFeathered(cairo_t* cr, double feather, double eyeMargin, double mouthMargin, double alpha,
                  EyeHole hole = EyeHole::Lid) {
  cairo_pattern_t* content = cairo_pop_group(cr);
  const FaceLayout& face = spaFace();
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  cairo_save(cr);
  clipToFaceSkin(cr);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  constexpr int kSteps = 8;
  for (int i = kSteps; i >= 1; --i) {
    const double reach = feather * i / kSteps;
    cairo_set_source_rgba(cr, 0, 0, 0, 0.34);
    cairo_set_line_width(cr, 2 * reach);
    faceSkinPath(cr, face);
    towelCoverPath(cr, face);
    cairo_stroke(cr);
    for (const Eye* eye : eyesOf(face)) {
      eyeHolePath(cr, *eye, hole);
      cairo_set_line_width(cr, 2 * (eyeMargin + reach * 0.5));
      cairo_stroke(cr);
    }
    mouthPath(cr, face.mouth, kMouthHoleWidth, 1.0);
    cairo_set_line_width(cr, 2 * (mouthMargin + reach * 0.5));
    cairo_stroke(cr);
  }
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  holePaths(cr, hole);
  cairo_fill(cr);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  cairo_push_group(cr);
  cairo_set_source(cr, content);
  cairo_mask(cr, shape);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_pattern_destroy(shape);
  cairo_pattern_destroy(content);
}

// A smudge of mud: overlapping soft blots with a few flecks, for a cartoon "wash me" look.
void mudSmudge(cairo_t* cr, Lcg& rng, double x, double y, double size) {
  constexpr Rgb kMud = rgb255(128, 88, 52);
  for (int i = 0; i < 6; ++i) {
    const double dx = rng.range(-0.6, 0.6) * size, dy = rng.range(-0.4, 0.4) * size;
    softSpot(cr, x + dx, y + dy, size * rng.range(0.45, 0.7), size * rng.range(0.3, 0.5), kMud, 0.32);
  }
  for (int i = 0; i < 7; ++i) {
    cairo_arc(cr, x + rng.range(-0.8, 0.8) * size, y + rng.range(-0.5, 0.5) * size, rng.range(1.5, 3.5), 0,
              2 * kPi);
    style::setColor(cr, darker(kMud, 0.25), 0.45);
    cairo_fill(cr);
  }
}

void drawDirt(cairo_t* cr) {
  constexpr Rgb kDust = rgb255(150, 116, 80);
  cairo_push_group(cr);
  style::setColor(cr, kDust, 0.1);
  cairo_paint(cr);
  // Smudges where a child gets dirty: forehead, both cheeks, nose, chin.
  constexpr double kSmudges[][3] = {{300, 740, 44}, {450, 752, 38}, {236, 470, 46}, {508, 462, 44},
                                    {372, 520, 26}, {372, 372, 34}, {205, 560, 30}, {540, 570, 28}};
  Lcg rng(11);
  for (const auto& m : kSmudges) mudSmudge(cr, rng, m[0], m[1], m[2]);
  popFeathered(cr, 14, 1, 4, 1.0, EyeHole::White);
}

// A soap bubble: clear inside, a bright rim and a window highlight towards the light.
void bubble(cairo_t* cr, double x, double y, double r) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
  addStop(p, 0.0, style::kWhite, 0.25);
  addStop(p, 0.75, style::kWhite, 0.55);
  addStop(p, 1.0, mix(style::kWhite, style::kSky, 0.5), 0.95);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  style::setColor(cr, mix(style::kSky, style::kLilac, 0.5), 0.6);
  cairo_set_line_width(cr, std::max(1.0, r * 0.09));
  cairo_stroke(cr);
  cairo_arc(cr, x - r * 0.38, y + r * 0.38, r * 0.22, 0, 2 * kPi);
  style::setColor(cr, style::kWhite, 0.95);
  cairo_fill(cr);
}

void drawFoam(cairo_t* cr) {
  cairo_push_group(cr);
  cairo_pattern_t* base = cairo_pattern_create_radial(300, 700, 0, 300, 700, 480);
  addStop(base, 0.0, style::kWhite, 0.97);
  addStop(base, 1.0, mix(style::kWhite, style::kSky, 0.25), 0.92);
  cairo_set_source(cr, base);
  cairo_paint(cr);
  cairo_pattern_destroy(base);
  // Soft billows in the lather, then bubbles on top of it.
  Lcg rng(7);
  for (int i = 0; i < 60; ++i) {
    softSpot(cr, rng.range(170, 575), rng.range(340, 830), rng.range(20, 40), rng.range(14, 28),
             mix(style::kWhite, style::kSky, 0.35), 0.35);
  }
  for (int i = 0; i < 260; ++i) {
    const double x = rng.range(165, 580);
    const double y = rng.range(335, 830);
    const double r = i < 40 ? rng.range(12, 22) : rng.range(3, 11);
    if (insideHole(cr, x, y, r * 0.6)) continue;
    bubble(cr, x, y, r);
  }
  popFeathered(cr, 20, 4, 6, 1.0);
}

void drawCreamMask(cairo_t* cr, Rgb colour, std::uint32_t seed, bool speckled) {
  cairo_push_group(cr);
  cairo_pattern_t* base = cairo_pattern_create_linear(200, 800, 560, 350);
  addStop(base, 0.0, lighter(colour, 0.45));
  addStop(base, 0.5, colour);
  addStop(base, 1.0, darker(colour, 0.1));
  cairo_set_source(cr, base);
  cairo_paint(cr);
  cairo_pattern_destroy(base);
  // Swirls left by the brush.
  Lcg rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 22; ++i) {
    const double x = rng.range(190, 550);
    const double y = rng.range(360, 790);
    const double r = rng.range(16, 34);
    const double a0 = rng.range(0, 2 * kPi);
    const double sweep = rng.range(1.4, 2.6);
    cairo_arc(cr, x, y, r, a0, a0 + sweep);
    style::setColor(cr, lighter(colour, 0.7), 0.7);
    cairo_set_line_width(cr, 4.0);
    cairo_stroke(cr);
    cairo_arc(cr, x + 1.5, y - 3, r, a0, a0 + sweep);
    style::setColor(cr, darker(colour, 0.2), 0.18);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  // The glossy sheen of wet cream: a broad soft light on the forehead and cheeks and a few glints.
  softSpot(cr, 300, 690, 120, 60, style::kWhite, 0.45);
  softSpot(cr, 250, 500, 50, 34, style::kWhite, 0.4);
  softSpot(cr, 470, 505, 44, 30, style::kWhite, 0.3);
  for (const auto& g : {std::array<double, 3>{262, 716, 18}, {232, 520, 10}, {452, 524, 8}}) {
    cairo_save(cr);
    cairo_translate(cr, g[0], g[1]);
    cairo_rotate(cr, 0.5);
    cairo_scale(cr, g[2], g[2] * 0.4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    style::setColor(cr, style::kWhite, 0.85);
    cairo_fill(cr);
  }
  if (speckled) {
    for (int i = 0; i < 70; ++i) {
      cairo_arc(cr, rng.range(185, 560), rng.range(350, 800), rng.range(1.0, 2.0), 0, 2 * kPi);
      style::setColor(cr, style::kWhite, rng.range(0.5, 0.9));
      cairo_fill(cr);
    }
  }
  // A little see-through, so that the brows and the face's shape show under the cream.
  popFeathered(cr, 22, 5, 9, 0.86);
}

void drawStrayHair(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  cairo_move_to(cr, cx, h - 4.0);
  cairo_curve_to(cr, cx - 4, h * 0.65, cx + 5, h * 0.4, cx - 1, 4);
  style::setColor(cr, rgb255(62, 38, 30));
  cairo_set_line_width(cr, 2.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, cx, h - 4.0, 2.2, 0, 2 * kPi);
  cairo_fill(cr);
}

// A small pink bump: a warm blush around a raised dome with one shine, nothing that glows.
void drawPimple(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  softSpot(cr, cx, cy + 1, 15, 13, rgb255(236, 120, 120), 0.35);
  draw::circlePath(cr, cx, cy + 1, 6.5);
  draw::fillRadialLitPreserve(cr, rgb255(248, 160, 150), rgb255(222, 104, 104), cx, cy + 1, 6.5);
  style::setColor(cr, rgb255(196, 92, 96), 0.5);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  draw::circlePath(cr, cx - 2, cy - 1.2, 1.6);
  style::setColor(cr, style::kWhite, 0.75);
  cairo_fill(cr);
}

void drawWaterDrop(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  const double cy = h / 2.0 + 1;
  const Rgb water = rgb255(120, 190, 245);
  draw::dropPath(cr, cx, cy, 26, 38);
  draw::fillVerticalPreserve(cr, lighter(water, 0.6), water, cy - 19, cy + 19, 0.92);
  style::setColor(cr, rgb255(50, 110, 180));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  draw::ellipsePath(cr, cx - 5, cy + 3, 3.4, 6.5);
  style::setColor(cr, style::kWhite, 0.9);
  cairo_fill(cr);
  draw::circlePath(cr, cx + 5, cy + 12, 2.0);
  style::setColor(cr, style::kWhite, 0.7);
  cairo_fill(cr);
}

void drawCucumberSlice(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  const double r = std::min(w, h) / 2.0 - 6;
  draw::circlePath(cr, cx, cy, r);
  draw::fillRadialLitPreserve(cr, rgb255(96, 170, 80), rgb255(40, 110, 50), cx, cy, r);
  cairo_new_path(cr);
  draw::circlePath(cr, cx, cy, r - 6);
  style::setColor(cr, rgb255(165, 214, 120));
  cairo_fill(cr);
  draw::circlePath(cr, cx, cy, r - 10);
  draw::fillRadialLitPreserve(cr, rgb255(232, 248, 200), rgb255(182, 226, 140), cx, cy, r - 10);
  cairo_new_path(cr);
  // Faint lines from the core outward.
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * kPi / 14;
    cairo_move_to(cr, cx + (r * 0.42) * std::cos(a), cy + (r * 0.42) * std::sin(a));
    cairo_line_to(cr, cx + (r - 14) * std::cos(a), cy + (r - 14) * std::sin(a));
  }
  style::setColor(cr, style::kWhite, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // The three seed chambers.
  for (int k = 0; k < 3; ++k) {
    const double a = -kPi / 2 + k * 2 * kPi / 3;
    const double lx = cx + r * 0.3 * std::cos(a);
    const double ly = cy + r * 0.3 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, lx, ly);
    cairo_rotate(cr, a);
    cairo_scale(cr, r * 0.26, r * 0.18);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    style::setColor(cr, rgb255(214, 238, 178), 0.95);
    cairo_fill(cr);
    for (int s = -1; s <= 1; ++s) {
      const double sx = lx + std::cos(a) * s * r * 0.12 - std::sin(a) * 0.0;
      const double sy = ly + std::sin(a) * s * r * 0.12;
      cairo_save(cr);
      cairo_translate(cr, sx, sy);
      cairo_rotate(cr, a + kPi / 2);
      cairo_scale(cr, 3.4, 2.0);
      cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
      cairo_restore(cr);
      style::setColor(cr, rgb255(252, 250, 230));
      cairo_fill_preserve(cr);
      style::setColor(cr, rgb255(150, 180, 100));
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }
  // Wet shine towards the light.
  cairo_arc(cr, cx, cy, r - 16, kPi * 1.05, kPi * 1.45);
  style::setColor(cr, style::kWhite, 0.6);
  cairo_set_line_width(cr, 4.0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  draw::circlePath(cr, cx, cy, r);
  draw::strokeOutline(cr);
}

void registerTreatment(Registry& registry) {
  sceneImage(registry, "dirty_mask.png", spa::kFaceMask, &drawDirt);
  sceneImage(registry, "soap_mask.png", spa::kFaceMask, &drawFoam);
  sceneImage(registry, "yellow_mask.png", spa::kFaceMask,
             [](cairo_t* cr) { drawCreamMask(cr, style::kLemon, 21, false); });
  sceneImage(registry, "pink_mask.png", spa::kFaceMask,
             [](cairo_t* cr) { drawCreamMask(cr, style::kPink, 33, true); });
  sceneImage(registry, "eye_sujan_left.png", spa::kEyeMarkLeft,
             [](cairo_t* cr) { drawUnderEyeMark(cr, spaFace().left); });
  sceneImage(registry, "eye_sujan_right.png", spa::kEyeMarkRight,
             [](cairo_t* cr) { drawUnderEyeMark(cr, spaFace().right); });
  // The small sprites stand at many places, so they are drawn centred in their own images.
  registry.image("plucker_hair.png", 28, 40, &drawStrayHair);
  registry.image("pimple.png", 44, 44, &drawPimple);
  registry.image("Water_Drop.png", 40, 50, &drawWaterDrop);
  registry.image("cucumber_use.png", spa::kLeftEyeSlice.w, spa::kLeftEyeSlice.h,
                 &drawCucumberSlice);
}

const bool registered = addGenerator("face-treatment", &registerTreatment);

}  // namespace
}  // namespace assetgen::face

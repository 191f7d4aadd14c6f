// What the spa treatment works on: dirt, foam and the two cream masks over the face skin, the
// under-eye marks, and the small sprites the tools find (stray hairs, pimples, water drops) plus
// the cucumber slice. The masks cover the skin only: they stop at the face outline and at the
// towel's edge, and leave the eyes (as far as the closed lids reach) and the mouth free.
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

// Paints a ring of the given colour around the eye and mouth holes (call before punching them).
void holeRims(cairo_t* cr, Rgb colour, double eyeMargin, double mouthMargin, double rim) {
  const FaceLayout& face = spaFace();
  style::setColor(cr, colour);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Eye* eye : eyesOf(face)) {
    closedLidPath(cr, *eye);
    cairo_set_line_width(cr, 2 * (eyeMargin + rim));
    cairo_stroke(cr);
  }
  mouthPath(cr, face.mouth, kMouthHoleWidth, 1.0);
  cairo_set_line_width(cr, 2 * (mouthMargin + rim));
  cairo_stroke(cr);
}

void punchHoles(cairo_t* cr, double eyeMargin, double mouthMargin, EyeHole hole = EyeHole::Lid) {
  const FaceLayout& face = spaFace();
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const Eye* eye : eyesOf(face)) {
    eyeHolePath(cr, *eye, hole);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 2 * eyeMargin);
    cairo_stroke(cr);
  }
  mouthPath(cr, face.mouth, kMouthHoleWidth, 1.0);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2 * mouthMargin);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A clean edge where a mask meets the face outline and the towel.
void edgeRim(cairo_t* cr, Rgb colour, double width) {
  const FaceLayout& face = spaFace();
  style::setColor(cr, colour);
  cairo_set_line_width(cr, 2 * width);
  faceSkinPath(cr, face);
  cairo_stroke(cr);
  towelCoverPath(cr, face);
  cairo_stroke(cr);
}

void drawDirt(cairo_t* cr) {
  constexpr Rgb kGrime = rgb255(140, 104, 70);
  cairo_save(cr);
  clipToFaceSkin(cr);
  style::setColor(cr, kGrime, 0.2);
  cairo_paint(cr);
  Lcg rng(11);
  for (int i = 0; i < 18; ++i) {
    const double x = rng.range(190, 550);
    const double y = rng.range(360, 780);
    const double r = rng.range(18, 40);
    if (insideHole(cr, x, y, r * 0.5, EyeHole::White)) continue;
    softSpot(cr, x, y, r, r * rng.range(0.6, 1.0), darker(kGrime, 0.2), 0.3);
  }
  for (int i = 0; i < 170; ++i) {
    const double x = rng.range(180, 560);
    const double y = rng.range(350, 800);
    if (insideHole(cr, x, y, 4, EyeHole::White)) continue;
    cairo_arc(cr, x, y, rng.range(0.8, 2.2), 0, 2 * kPi);
    style::setColor(cr, darker(kGrime, 0.45), rng.range(0.35, 0.7));
    cairo_fill(cr);
  }
  // Blackheads on the nose.
  for (int i = 0; i < 12; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = rng.range(4, 20);
    cairo_arc(cr, 374 + d * std::cos(a), 508 + d * std::sin(a) * 0.8, rng.range(1.0, 1.6), 0,
              2 * kPi);
    style::setColor(cr, darker(kGrime, 0.7), 0.75);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  punchHoles(cr, 1, 4, EyeHole::White);
}

void drawFoam(cairo_t* cr) {
  const Rgb bubbleShade = mix(style::kWhite, style::kSky, 0.4);
  cairo_save(cr);
  clipToFaceSkin(cr);
  cairo_pattern_t* base = cairo_pattern_create_radial(300, 700, 0, 300, 700, 480);
  addStop(base, 0.0, style::kWhite, 0.95);
  addStop(base, 1.0, mix(style::kWhite, style::kSky, 0.3), 0.95);
  cairo_set_source(cr, base);
  cairo_paint(cr);
  cairo_pattern_destroy(base);
  Lcg rng(7);
  for (int i = 0; i < 560; ++i) {
    const double x = rng.range(165, 580);
    const double y = rng.range(335, 830);
    const double r = rng.range(5, 17);
    if (insideHole(cr, x, y, r * 0.6)) continue;
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y + r * 0.35, 0, x, y, r);
    addStop(p, 0.0, style::kWhite);
    addStop(p, 0.7, style::kWhite);
    addStop(p, 1.0, bubbleShade);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    style::setColor(cr, mix(style::kSky, style::kOutline, 0.35), 0.5);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.38, y + r * 0.38, r * 0.2, 0, 2 * kPi);
    style::setColor(cr, style::kWhite);
    cairo_fill(cr);
  }
  edgeRim(cr, bubbleShade, 2.0);
  holeRims(cr, bubbleShade, 4, 6, 2);
  cairo_restore(cr);
  punchHoles(cr, 4, 6);
}

void drawCreamMask(cairo_t* cr, Rgb colour, std::uint32_t seed, bool speckled) {
  cairo_save(cr);
  clipToFaceSkin(cr);
  cairo_pattern_t* base = cairo_pattern_create_linear(200, 800, 560, 350);
  addStop(base, 0.0, lighter(colour, 0.45));
  addStop(base, 0.5, colour);
  addStop(base, 1.0, darker(colour, 0.12));
  cairo_set_source(cr, base);
  cairo_paint(cr);
  cairo_pattern_destroy(base);
  // Spatula strokes in the cream.
  Lcg rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 30; ++i) {
    const double x = rng.range(190, 550);
    const double y = rng.range(360, 790);
    const double r = rng.range(14, 34);
    const double a0 = rng.range(0, 2 * kPi);
    const double sweep = rng.range(1.4, 2.8);
    cairo_arc(cr, x, y, r, a0, a0 + sweep);
    style::setColor(cr, lighter(colour, 0.6), 0.75);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    cairo_arc(cr, x + 1.5, y - 2.5, r, a0, a0 + sweep);
    style::setColor(cr, darker(colour, 0.25), 0.22);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
  if (speckled) {
    for (int i = 0; i < 70; ++i) {
      cairo_arc(cr, rng.range(185, 560), rng.range(350, 800), rng.range(1.0, 2.0), 0, 2 * kPi);
      style::setColor(cr, style::kWhite, rng.range(0.5, 0.9));
      cairo_fill(cr);
    }
  }
  edgeRim(cr, darker(colour, 0.3), 2.0);
  holeRims(cr, darker(colour, 0.3), 5, 9, 2.5);
  cairo_restore(cr);
  punchHoles(cr, 5, 9);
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

void drawPimple(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0;
  const double cy = h / 2.0;
  softSpot(cr, cx, cy + 1, 17, 16, rgb255(240, 110, 110), 0.5);
  draw::circlePath(cr, cx, cy + 1, 9);
  draw::fillRadialLitPreserve(cr, rgb255(250, 150, 150), rgb255(212, 66, 78), cx, cy + 1, 9);
  style::setColor(cr, darker(rgb255(212, 66, 78), 0.4), 0.85);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  draw::circlePath(cr, cx - 1.5, cy - 0.5, 3.6);
  style::setColor(cr, rgb255(255, 246, 214));
  cairo_fill(cr);
  draw::circlePath(cr, cx - 2.6, cy - 1.6, 1.1);
  style::setColor(cr, style::kWhite);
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

// The girl in close-up ("character.png") and her hair towel ("towel.png"). Both are drawn for
// the spa's placement; the makeup scene shows the same two images a little further left and 11
// points higher, so the picture reaches 11 points below the spa's bottom edge and the robe runs
// on to it: in the makeup it still meets the screen's bottom.
// The face itself carries no eyes, brows or mouth: those are layers of their own.
#include <cmath>
#include <numbers>

#include "FaceParts.hpp"
#include "SceneImage.hpp"

namespace assetgen::face {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kTowel = style::kMint;
constexpr Rgb kRobe = style::kCream;
constexpr Rgb kRobeTrim = style::kPink;

void drawHairBack(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_move_to(cr, 371, 905);
  cairo_curve_to(cr, 560, 910, 628, 780, 614, 620);
  cairo_curve_to(cr, 606, 520, 628, 420, 598, 318);
  cairo_line_to(cr, 144, 318);
  cairo_curve_to(cr, 116, 420, 136, 520, 128, 620);
  cairo_curve_to(cr, 114, 780, 182, 910, 371, 905);
  cairo_close_path(cr);
  litFillPreserve(cr, style::kHair, 150, 900, 600, 330, 0.25, 0.2);
  draw::strokeOutline(cr);
  // A few strands give the mass its flow.
  const double strands[][8] = {{150, 700, 140, 600, 150, 480, 160, 360},
                               {175, 560, 162, 480, 170, 420, 182, 330},
                               {592, 700, 604, 600, 592, 480, 582, 360},
                               {567, 560, 580, 480, 572, 420, 560, 330}};
  for (const auto& s : strands) {
    cairo_move_to(cr, s[0], s[1]);
    cairo_curve_to(cr, s[2], s[3], s[4], s[5], s[6], s[7]);
  }
  style::setColor(cr, darker(style::kHair, 0.35), 0.7);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

void drawNeckAndRobe(cairo_t* cr) {
  // Neck, running down into the robe's opening and on below its lowest point (y 222), so that
  // the skin fills the whole V between the lapels.
  cairo_new_path(cr);
  cairo_move_to(cr, 316, 400);
  cairo_line_to(cr, 316, 240);
  cairo_curve_to(cr, 330, 190, 412, 190, 426, 240);
  cairo_line_to(cr, 426, 400);
  cairo_close_path(cr);
  litFillPreserve(cr, style::kSkin, 316, 400, 426, 260, 0.2, 0.25);
  draw::strokeOutline(cr);
  cairo_save(cr);
  cairo_rectangle(cr, 317, 0, 108, 400);
  cairo_clip(cr);
  softSpot(cr, 371, 352, 70, 26, style::kSkinShade, 0.9);
  cairo_restore(cr);

  // The bathrobe over the shoulders, with a pink trim on the lapels.
  cairo_new_path(cr);
  cairo_move_to(cr, 40, -16);
  cairo_line_to(cr, 56, 250);
  cairo_curve_to(cr, 66, 306, 150, 334, 262, 346);
  cairo_line_to(cr, 318, 332);
  cairo_line_to(cr, 371, 222);
  cairo_line_to(cr, 424, 332);
  cairo_line_to(cr, 480, 346);
  cairo_curve_to(cr, 592, 334, 676, 306, 686, 250);
  cairo_line_to(cr, 702, -16);
  cairo_close_path(cr);
  litFillPreserve(cr, kRobe, 60, 346, 680, 0, 0.3, 0.2);
  draw::strokeOutline(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 371 + side * 108, 350);
    cairo_line_to(cr, 371 + side * 53, 334);
    cairo_line_to(cr, 371, 222);
    cairo_line_to(cr, 371 - side * 40, -16);
    cairo_line_to(cr, 371 + side * 4, -16);
    cairo_line_to(cr, 371 + side * 72, 300);
    cairo_close_path(cr);
    litFillPreserve(cr, kRobeTrim, 371 + side * 108, 350, 371, 0, 0.3, 0.2);
    draw::strokeOutline(cr, 2.5);
  }
  // Folds.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 371 + side * 230, 318);
    cairo_curve_to(cr, 371 + side * 215, 240, 371 + side * 200, 120, 371 + side * 196, -16);
  }
  style::setColor(cr, darker(kRobe, 0.3), 0.6);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
}

void drawEars(cairo_t* cr) {
  const FaceLayout& face = spaFace();
  for (double side : {-1.0, 1.0}) {
    const double x = 371 + side * 197;
    earPath(cr, face, side);
    litFillPreserve(cr, style::kSkin, x - 21, 626, x + 21, 550, 0.25, 0.3);
    draw::strokeOutline(cr, 2.5);
    earFoldCurve(cr, face, side);
    style::setColor(cr, darker(style::kSkinShade, 0.3), 0.8);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
}

void drawFaceSkin(cairo_t* cr) {
  const FaceLayout& face = spaFace();
  faceSkinPath(cr, face);
  cairo_pattern_t* skin = createSkinPattern(face);
  cairo_set_source(cr, skin);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(skin);
  cairo_save(cr);
  cairo_clip(cr);
  // Shade along the jaw and the right side, away from the light.
  softSpot(cr, 520, 430, 110, 90, style::kSkinShade, 0.45);
  softSpot(cr, 371, 350, 120, 30, style::kSkinShade, 0.35);
  // A natural glow on the cheeks.
  softSpot(cr, face.leftCheek.x, face.leftCheek.y - 4, 38, 24, style::kPink, 0.35);
  softSpot(cr, face.rightCheek.x, face.rightCheek.y - 4, 38, 24, style::kPink, 0.35);
  cairo_restore(cr);
  faceSkinPath(cr, face);
  draw::strokeOutline(cr);
}

void drawNose(cairo_t* cr) {
  const FaceLayout& face = spaFace();
  softSpot(cr, 378, 506, 16, 12, style::kSkinShade, 0.55);
  noseCurve(cr, face);
  style::setColor(cr, darker(style::kSkinShade, 0.35), 0.85);
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_arc(cr, 366, 512, 4, 0, 2 * kPi);
  style::setColor(cr, style::kWhite, 0.55);
  cairo_fill(cr);
}

// The cheeks lift beside the mouth: the smile stays whichever lips the mouth layer shows.
void drawSmile(cairo_t* cr) {
  const FaceLayout& face = spaFace();
  smileCornerCurves(cr, face.mouth, kLipStyles[0].width);
  style::setColor(cr, darker(style::kSkinShade, 0.25), 0.7);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void drawSideLocks(cairo_t* cr) {
  for (double side : {-1.0, 1.0}) {
    auto x = [side](double dx) { return 371 + side * dx; };
    cairo_new_path(cr);
    cairo_move_to(cr, x(181), 772);
    cairo_curve_to(cr, x(197), 730, x(203), 690, x(193), 636);
    cairo_curve_to(cr, x(185), 676, x(175), 716, x(157), 756);
    cairo_close_path(cr);
    litFillPreserve(cr, style::kHair, x(200), 772, x(160), 640, 0.25, 0.2);
    draw::strokeOutline(cr, 2.5);
  }
}

void drawCharacter(cairo_t* cr) {
  drawHairBack(cr);
  drawNeckAndRobe(cr);
  drawEars(cr);
  drawFaceSkin(cr);
  drawNose(cr);
  drawSmile(cr);
  drawSideLocks(cr);
}

void drawTowel(cairo_t* cr) {
  // The dome of the wrapped towel.
  cairo_new_path(cr);
  cairo_move_to(cr, 158, 762);
  cairo_curve_to(cr, 118, 884, 218, 1000, 372, 998);
  cairo_curve_to(cr, 530, 1000, 626, 884, 586, 762);
  cairo_close_path(cr);
  litFillPreserve(cr, kTowel, 160, 1000, 590, 760, 0.35, 0.2);
  draw::strokeOutline(cr);
  const double folds[][8] = {{196, 860, 262, 944, 382, 978, 484, 962},
                             {224, 818, 300, 902, 434, 924, 566, 872},
                             {300, 980, 360, 930, 470, 900, 590, 820}};
  for (const auto& f : folds) {
    cairo_move_to(cr, f[0], f[1]);
    cairo_curve_to(cr, f[2], f[3], f[4], f[5], f[6], f[7]);
  }
  style::setColor(cr, darker(kTowel, 0.3), 0.75);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  for (const auto& f : folds) {
    cairo_move_to(cr, f[0] + 2, f[1] + 6);
    cairo_curve_to(cr, f[2] + 2, f[3] + 6, f[4] + 2, f[5] + 6, f[6] + 2, f[7] + 6);
  }
  style::setColor(cr, lighter(kTowel, 0.7), 0.7);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke(cr);

  // The tucked-in end at the top.
  cairo_new_path(cr);
  cairo_move_to(cr, 410, 968);
  cairo_curve_to(cr, 470, 1014, 566, 990, 582, 918);
  cairo_curve_to(cr, 548, 950, 482, 958, 410, 968);
  cairo_close_path(cr);
  litFillPreserve(cr, lighter(kTowel, 0.2), 410, 1000, 580, 920, 0.3, 0.2);
  draw::strokeOutline(cr, 2.5);

  // The band across the forehead; its lower edge is the line the masks stop at.
  cairo_new_path(cr);
  cairo_move_to(cr, 166, 714);
  cairo_curve_to(cr, 214, 802, 528, 802, 576, 714);
  cairo_line_to(cr, 586, 772);
  cairo_curve_to(cr, 534, 868, 208, 868, 156, 772);
  cairo_close_path(cr);
  litFillPreserve(cr, lighter(kTowel, 0.25), 160, 860, 580, 714, 0.35, 0.2);
  draw::strokeOutline(cr);
  // A woven stripe along the band, and terry loops along its edge.
  cairo_move_to(cr, 163, 744);
  cairo_curve_to(cr, 212, 834, 530, 834, 580, 744);
  style::setColor(cr, style::kWhite, 0.9);
  cairo_set_line_width(cr, 9);
  cairo_stroke(cr);
  cairo_move_to(cr, 163, 744);
  cairo_curve_to(cr, 212, 834, 530, 834, 580, 744);
  style::setColor(cr, style::kPink);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 1; i < 24; ++i) {
    const double t = i / 24.0;
    const double s = 1 - t;
    const double x = s * s * s * 166 + 3 * s * s * t * 214 + 3 * s * t * t * 528 + t * t * t * 576;
    const double y = s * s * s * 714 + 3 * s * s * t * 802 + 3 * s * t * t * 802 + t * t * t * 714;
    cairo_arc(cr, x, y + 8, 2.2, 0, 2 * kPi);
    style::setColor(cr, darker(kTowel, 0.15), 0.6);
    cairo_fill(cr);
  }
}

void registerHead(Registry& registry) {
  sceneImage(registry, "character.png", spa::kCharacter, &drawCharacter);
  sceneImage(registry, "towel.png", spa::kTowel, &drawTowel);
}

const bool registered = addGenerator("face-head", &registerHead);

}  // namespace
}  // namespace assetgen::face

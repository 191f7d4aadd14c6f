// The girl's body outlines and the icon fitting shared by every item category.
#include "Figure.hpp"

#include "face/FaceGeometry.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen::dressup {

using paint::mirrored;
using paint::smooth;

namespace {

// Right half of the torso, from the neck down to the crotch (the arms cover the armpits).
const std::vector<Pt> kTorsoHalf = {
    {355, 194}, {368, 196}, {380, 205}, {396, 211}, {408, 219}, {411, 234}, {403, 252},
    {399, 272}, {392, 305}, {388, 332}, {395, 360}, {404, 390}, {407, 415}, {400, 440},
    {378, 447}, {355, 450}};

// The arm on the picture's right, around from the shoulder top; the other arm is its mirror. Shoulder, a soft elbow, a slim wrist and a hand whose fingertips
// scallop its lower edge, with the thumb towards the body.
const std::vector<Pt> kRightArm = {
    {398, 210}, {414, 218}, {422, 241}, {424, 290}, {427, 334}, {430, 390}, {432, 428},
    {438, 444}, {442, 462}, {441, 480}, {438, 491}, {433, 497}, {428, 498}, {423, 494},
    {420, 484}, {416, 470}, {418, 452}, {419, 430}, {413, 390}, {408, 338}, {403, 285},
    {398, 245}};

// The legs part from the crotch down: knees and calves shaped, a gap between them.
const std::vector<Pt> kRightLeg = {
    {356, 442}, {380, 418}, {407, 410}, {407, 500}, {399, 588}, {393, 632}, {396, 662},
    {397, 716}, {390, 786}, {380, 850}, {378, 872}, {364, 872}, {362, 850}, {360, 786},
    {362, 716}, {361, 668}, {360, 640}, {361, 592}, {359, 520}, {357, 472}};

const std::vector<Pt> kRightFootPts = {
    {360, 862}, {373, 862}, {380, 876}, {390, 888}, {397, 896}, {397, 903},
    {380, 906}, {362, 905}, {356, 896}, {358, 878}};

std::vector<Pt> grown(const std::vector<Pt>& pts, double grow) {
  if (grow == 0) return pts;
  double cx = 0, cy = 0;
  for (const Pt& p : pts) {
    cx += p.x;
    cy += p.y;
  }
  cx /= static_cast<double>(pts.size());
  cy /= static_cast<double>(pts.size());
  std::vector<Pt> out;
  for (const Pt& p : pts) {
    double dx = p.x - cx, dy = p.y - cy, d = std::hypot(dx, dy);
    out.push_back(d > 0 ? Pt{p.x + dx / d * grow, p.y + dy / d * grow} : p);
  }
  return out;
}

std::vector<Pt> sided(const std::vector<Pt>& right, int side) {
  return side > 0 ? right : paint::mirrorX(right, kAxis);
}

// The relaxed pose, in the right arm's frame: the arm hangs from the shoulder turned a little in,
// so that the elbow stays by the waist, and the forearm turns out from the elbow, so that the hand
// comes away from the hip. The right arm, on the side her weight rests, turns out further; the
// left hand goes only as far as the body's 240-wide picture leaves it room.
constexpr Pt kShoulder{408, 214};
constexpr Pt kElbow{417, kElbowY};
struct ArmTurn {
  double in, out;  // radians: the whole arm about the shoulder, the forearm about the elbow
};
constexpr ArmTurn armTurn(int side) { return side < 0 ? ArmTurn{0.05, 0.09} : ArmTurn{0.02, 0.18}; }

cairo_matrix_t turnedAbout(Pt pivot, double angle, const cairo_matrix_t& before) {
  // Screen y points down: a positive angle swings what hangs below the pivot outwards (+x).
  cairo_matrix_t m;
  cairo_matrix_init_translate(&m, pivot.x, pivot.y);
  cairo_matrix_rotate(&m, -angle);
  cairo_matrix_translate(&m, -pivot.x, -pivot.y);
  cairo_matrix_t out;
  cairo_matrix_multiply(&out, &before, &m);
  return out;
}

cairo_matrix_t upperArmPose(int side) {
  cairo_matrix_t id;
  cairo_matrix_init_identity(&id);
  return turnedAbout(kShoulder, -armTurn(side).in, id);
}

cairo_matrix_t forearmPose(int side) {
  const cairo_matrix_t upper = upperArmPose(side);
  double ex = kElbow.x, ey = kElbow.y;
  cairo_matrix_transform_point(&upper, &ex, &ey);
  return turnedAbout({ex, ey}, armTurn(side).out, upper);
}

// The arm's outline posed: points blend from the upper arm's turn to the forearm's around the
// elbow, so that it bends softly.
std::vector<Pt> posedArm(int side) {
  const cairo_matrix_t upper = upperArmPose(side), fore = forearmPose(side);
  std::vector<Pt> out;
  for (const Pt& p : kRightArm) {
    const double t = std::clamp((p.y - (kElbow.y - 16)) / 40, 0.0, 1.0), w = t * t * (3 - 2 * t);
    double ux = p.x, uy = p.y, fx = p.x, fy = p.y;
    cairo_matrix_transform_point(&upper, &ux, &uy);
    cairo_matrix_transform_point(&fore, &fx, &fy);
    out.push_back({ux + (fx - ux) * w, uy + (fy - uy) * w});
  }
  return out;
}

}  // namespace

void useFaceFrame(cairo_t* cr) {
  cairo_translate(cr, kFaceAnchor.x, kFaceAnchor.y);
  cairo_scale(cr, kFaceScale, -kFaceScale);
  cairo_translate(cr, -369, -604);
}

void headPath(cairo_t* cr) {
  cairo_save(cr);
  useFaceFrame(cr);
  face::faceSkinPath(cr, face::spaFace());
  cairo_restore(cr);
}

void torsoPath(cairo_t* cr, double grow) {
  std::vector<Pt> half = kTorsoHalf;
  for (Pt& p : half)
    if (p.x > kAxis) p.x += grow;
  half.front().y -= grow;
  half.back().y += grow;
  smooth(cr, mirrored(half, kAxis), true);
}

double torsoHalfWidth(double y) {
  for (std::size_t i = 1; i < kTorsoHalf.size(); ++i) {
    const Pt& a = kTorsoHalf[i - 1];
    const Pt& b = kTorsoHalf[i];
    if (y >= a.y && y <= b.y && b.y > a.y) {
      double t = (y - a.y) / (b.y - a.y);
      return a.x + (b.x - a.x) * t - kAxis;
    }
  }
  return y < kTorsoHalf.front().y ? kNeckHalfW : 20;
}

void armPath(cairo_t* cr, int side, double grow) {
  smooth(cr, grown(sided(posedArm(side), side), grow), true);
}

// The right arm's frame, mirrored onto the left for side -1, then the part's pose.
static void usePosedFrame(cairo_t* cr, int side, const cairo_matrix_t& pose) {
  if (side < 0) {
    cairo_translate(cr, 2 * kAxis, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_transform(cr, &pose);
}

void useArmFrame(cairo_t* cr, int side) { usePosedFrame(cr, side, upperArmPose(side)); }

void useForearmFrame(cairo_t* cr, int side) { usePosedFrame(cr, side, forearmPose(side)); }

double kneeIn(int side, double y) {
  if (side > 0) return 0;
  const double t = std::clamp((y - 450) / (kAnkleY - 450), 0.0, 1.0);
  return 6 * std::sin(paint::kPi * t);
}

void legPath(cairo_t* cr, int side, double grow) {
  std::vector<Pt> leg = kRightLeg;
  for (Pt& p : leg) p.x -= kneeIn(side, p.y);
  smooth(cr, grown(sided(leg, side), grow), true);
}

void footPath(cairo_t* cr, int side, double grow) {
  smooth(cr, grown(sided(kRightFootPts, side), grow), true, 0.8);
}

void earPath(cairo_t* cr, int side) {
  cairo_save(cr);
  useFaceFrame(cr);
  face::earPath(cr, face::spaFace(), side);
  cairo_restore(cr);
}

void earringZones(cairo_t* cr) {
  for (const Pt& lobe : {kLeftLobe, kRightLobe}) paint::ellipse(cr, lobe.x, lobe.y + 15, 12, 23);
}

void clipOut(cairo_t* cr, const std::function<void(cairo_t*)>& path) {
  cairo_new_path(cr);
  cairo_rectangle(cr, -5000, -5000, 10000, 10000);
  path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_clip(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawItemIcon(cairo_t* cr, int w, int h, Rgb tile, const ItemDraw& draw) {
  const double shadow = style::kShadowOffset * 0.75;
  const double tw = w - shadow - 2, th = h - shadow - 2;
  draw::roundedRectPath(cr, 1 + shadow, 1 + shadow, tw, th, 18);
  paint::setColor(cr, style::kOutline, style::kShadowAlpha);
  cairo_fill(cr);
  draw::roundedRectPath(cr, 1, 1, tw, th, 18);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, tw, th);
  Rgb hi = paint::lighter(tile, 0.75), lo = paint::lighter(tile, 0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  paint::setColor(cr, paint::darker(tile, 0.25));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  const double pad = 12;
  fitItem(cr, 1 + pad, 1 + pad, tw - 2 * pad, th - 2 * pad, draw);
}

void fitItem(cairo_t* cr, double bx, double by, double bw, double bh, const ItemDraw& draw) {
  // Measure the item as drawn at worn size.
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  draw(rc, Pen{2.0, false, true});
  cairo_destroy(rc);
  double x, y, iw, ih;
  cairo_recording_surface_ink_extents(rec, &x, &y, &iw, &ih);
  cairo_surface_destroy(rec);
  if (iw <= 0 || ih <= 0) return;
  const double s = std::min(bw / iw, bh / ih);
  cairo_save(cr);
  cairo_translate(cr, bx + bw / 2, by + bh / 2);
  cairo_scale(cr, s, s);
  cairo_translate(cr, -(x + iw / 2), -(y + ih / 2));
  draw(cr, Pen{std::max(2.2 / s, 1.0), false});
  cairo_restore(cr);
}

}  // namespace assetgen::dressup

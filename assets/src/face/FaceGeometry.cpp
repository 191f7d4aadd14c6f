// The one definition of the face: where eyes, mouth, cheeks, skin and towel edge lie.
#include "face/FaceGeometry.hpp"

#include <numbers>

namespace assetgen::face {

void useSceneCoordinates(cairo_t* cr, const Placement& placement) {
  // Image x = X - px + w/2; image y = (py - Y) + h/2, because the scene's y runs up.
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1.0, 0.0, 0.0, -1.0, placement.w / 2.0 - placement.x,
                    placement.h / 2.0 + placement.y);
  cairo_transform(cr, &m);
}

const FaceLayout& spaFace() {
  static const FaceLayout layout{
      .shift = {0.0, 0.0},
      .left = {{spa::kLeftWhite.x, spa::kLeftWhite.y}, -1.0},
      .right = {{spa::kRightWhite.x, spa::kRightWhite.y}, 1.0},
      .mouth = {372.0, 414.0},
      .leftCheek = {262.0, 490.0},
      .rightCheek = {480.0, 490.0},
  };
  return layout;
}

// The makeup scene draws the head 50 points left and 11 up, and its eye whites a little lower
// and wider apart on that head; brows, lashes and lenses follow the whites there.
const FaceLayout& makeupFace() {
  static const FaceLayout layout{
      .shift = {makeup::kCharacter.x - spa::kCharacter.x, makeup::kCharacter.y - spa::kCharacter.y},
      .left = {{makeup::kLeftWhite.x, makeup::kLeftWhite.y}, -1.0},
      .right = {{makeup::kRightWhite.x, makeup::kRightWhite.y}, 1.0},
      .mouth = {322.0, 425.0},
      .leftCheek = {211.0, 490.0},
      .rightCheek = {428.0, 490.0},
  };
  return layout;
}

namespace {

constexpr double kPi = std::numbers::pi;

void moveTo(cairo_t* cr, Point p) { cairo_move_to(cr, p.x, p.y); }
void lineTo(cairo_t* cr, Point p) { cairo_line_to(cr, p.x, p.y); }
void curveTo(cairo_t* cr, Point a, Point b, Point c) {
  cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
}

Point lidPoint(const Eye& eye, const double (&uv)[2]) { return eye.at(uv[0], uv[1]); }

void lidCurve(cairo_t* cr, const Eye& eye, const double (&c)[4][2]) {
  curveTo(cr, lidPoint(eye, c[1]), lidPoint(eye, c[2]), lidPoint(eye, c[3]));
}

}  // namespace

void upperLidCurve(cairo_t* cr, const Eye& eye) {
  moveTo(cr, lidPoint(eye, kUpperLid[0]));
  lidCurve(cr, eye, kUpperLid);
}

void eyeWhitePath(cairo_t* cr, const Eye& eye) {
  cairo_new_sub_path(cr);
  upperLidCurve(cr, eye);
  lidCurve(cr, eye, kLowerLid);
  cairo_close_path(cr);
}

void closedLidPath(cairo_t* cr, const Eye& eye) {
  cairo_new_sub_path(cr);
  moveTo(cr, eye.at(-61, -4));
  curveTo(cr, eye.at(-56, 56), eye.at(42, 74), eye.at(73, 20));
  curveTo(cr, eye.at(66, -38), eye.at(-40, -44), eye.at(-61, -4));
  cairo_close_path(cr);
}

// The girl's head, the one outline both scenes draw her with: a round skull (hidden under the
// towel in the spa), full cheeks just below the eyes that round
// softly into a broad chin.
void faceSkinPath(cairo_t* cr, const FaceLayout& face) {
  auto p = [&face](double x, double y) { return face.head(x, y); };
  cairo_new_sub_path(cr);
  moveTo(cr, p(371, 352));
  curveTo(cr, p(452, 352), p(524, 402), p(549, 470));
  curveTo(cr, p(568, 522), p(572, 590), p(571, 680));
  curveTo(cr, p(571, 850), p(482, 918), p(371, 918));
  curveTo(cr, p(260, 918), p(171, 850), p(171, 680));
  curveTo(cr, p(170, 590), p(174, 522), p(193, 470));
  curveTo(cr, p(218, 402), p(290, 352), p(371, 352));
  cairo_close_path(cr);
}

void earPath(cairo_t* cr, const FaceLayout& face, double side) {
  const Point c = face.head(371 + side * 197, 588);
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, -side * 0.14);
  cairo_scale(cr, 21, 38);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void earFoldCurve(cairo_t* cr, const FaceLayout& face, double side) {
  auto p = [&face, side](double dx, double y) { return face.head(371 + side * dx, y); };
  moveTo(cr, p(203, 612));
  curveTo(cr, p(190, 606), p(190, 576), p(201, 566));
}

void noseCurve(cairo_t* cr, const FaceLayout& face) {
  auto p = [&face](double x, double y) { return face.head(x, y); };
  moveTo(cr, p(360, 500));
  curveTo(cr, p(366, 492), p(378, 492), p(384, 500));
}

void smileCornerCurves(cairo_t* cr, Point m, double width) {
  for (double side : {-1.0, 1.0}) {
    const double x = m.x + side * (width / 2 + 6);
    cairo_move_to(cr, x - side * 4, m.y + 19);
    cairo_curve_to(cr, x + side * 3, m.y + 17, x + side * 5, m.y + 11, x + side * 3, m.y + 6);
  }
}

void towelCoverPath(cairo_t* cr, const FaceLayout& face) {
  auto p = [&face](double x, double y) { return face.head(x, y); };
  cairo_new_sub_path(cr);
  moveTo(cr, p(166, 714));
  curveTo(cr, p(214, 802), p(528, 802), p(576, 714));
  lineTo(cr, p(640, 1100));
  lineTo(cr, p(100, 1100));
  cairo_close_path(cr);
}

void mouthPath(cairo_t* cr, Point m, double width, double fullness) {
  const double hw = width / 2.0;
  cairo_new_sub_path(cr);
  // The corners sit higher than the middle of the lips: she smiles in every look.
  cairo_move_to(cr, m.x - hw, m.y + 12);
  cairo_curve_to(cr, m.x - 0.7 * hw, m.y + 14 * fullness, m.x - 0.3 * hw, m.y + 15 * fullness,
                 m.x, m.y + 10 * fullness);
  cairo_curve_to(cr, m.x + 0.3 * hw, m.y + 15 * fullness, m.x + 0.7 * hw, m.y + 14 * fullness,
                 m.x + hw, m.y + 12);
  cairo_curve_to(cr, m.x + 0.7 * hw, m.y - 22 * fullness, m.x - 0.7 * hw, m.y - 22 * fullness,
                 m.x - hw, m.y + 12);
  cairo_close_path(cr);
}

}  // namespace assetgen::face

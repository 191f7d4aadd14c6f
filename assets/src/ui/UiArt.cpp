// Pictograms and spa tool drawings shared by the interface art; see UiArt.hpp.
// Every tool is drawn in its own frame of about 200 x 200 pixels around (0, 0) at size 200.
#include "ui/UiArt.hpp"

#include <cmath>

namespace assetgen::ui {

using draw::darker;
using draw::lighter;
using style::Rgb;

namespace {

// Cairo takes angles in radians, and with y pointing down they grow clockwise on screen. The arc
// directions and rotations below depend on that.
constexpr double kPi = 3.14159265358979323846;

// Enter the tool's own frame: (0, 0) at (cx, cy), 200 units across `size` pixels.
void enterFrame(cairo_t* cr, double cx, double cy, double size) {
  // This save is left open on purpose: each drawing that calls enterFrame must end with its own
  // cairo_restore, or the next drawing inherits the frame.
  cairo_save(cr);
  // Moving before scaling keeps cx and cy in the caller's pixels. The scale also shrinks line
  // widths: at size 100 a 3.5 outline comes out 1.75 pixels wide.
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size / 200.0, size / 200.0);
}

// Takes the outline as a function so that the same shape can be replayed for the shadow. Callers
// build their path again afterwards, so none of them relies on a path left over from here.
void shadowUnder(cairo_t* cr, const std::function<void(cairo_t*)>& path) {
  draw::softShadow(cr, path, 4, 5, 6, 0.28);
}

// A long rounded bar from (x0, y0) to (x1, y1), `w` thick.
void barPath(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  // The bar's direction gives a normal half the width long, which offsets both long edges. The
  // round caps add w / 2 beyond each end: (0, 10) to (0, 88) at width 28 covers y from -4 to 102.
  const double a = std::atan2(y1 - y0, x1 - x0);
  const double nx = -std::sin(a) * w / 2, ny = std::cos(a) * w / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x0 + nx, y0 + ny);
  cairo_line_to(cr, x1 + nx, y1 + ny);
  // The sweep has to run backwards, from a + 90 degrees down through a, to bulge outwards past the
  // end. A plain cairo_arc would go the other way round and cut back into the bar.
  cairo_arc_negative(cr, x1, y1, w / 2, a + kPi / 2, a - kPi / 2);
  cairo_line_to(cr, x0 - nx, y0 - ny);
  cairo_arc_negative(cr, x0, y0, w / 2, a - kPi / 2, a + kPi / 2);
  cairo_close_path(cr);
}

void metalBar(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
  barPath(cr, x0, y0, x1, y1, w);
  // The gradient reaches a full w past the end points, while the caps reach only w / 2. A level
  // bar therefore still gets a gradient 2w tall instead of one with no height.
  draw::fillVerticalPreserve(cr, lighter(style::kMetal, 0.6), darker(style::kMetal, 0.15),
                             std::min(y0, y1) - w, std::max(y0, y1) + w);
  draw::strokeOutline(cr);
}

// The white is slightly see-through, so whatever was painted before shows faintly inside. Bubbles
// therefore go on after the body they cling to.
void bubble(cairo_t* cr, double x, double y, double r) {
  draw::circlePath(cr, x, y, r);
  style::setColor(cr, style::kWhite, 0.85);
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  draw::glossSpot(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.25, 1.0);
}

}  // namespace

// Strokes the same path three times, widest first: a faint offset shadow, a dark rim, then white.
// At width 10 the strokes are 16, 15 and 10 wide, which leaves 2.5 of dark rim on either side of
// the white.
void strokePictogram(cairo_t* cr, const std::function<void(cairo_t*)>& path, double width) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_new_path(cr);
  // Cairo transforms points as they are added to a path, so the shift must come before path() is
  // called. Moving the origin afterwards would not move the shape.
  cairo_translate(cr, 1.5, 2.5);
  path(cr);
  style::setColor(cr, style::kOutline, 0.25);
  cairo_set_line_width(cr, width + 6);
  cairo_stroke(cr);
  cairo_translate(cr, -1.5, -2.5);
  // The shadow's cairo_stroke used up the path, so it is built a second time, now without the
  // shift. The preserving stroke below then keeps it for the white pass.
  path(cr);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, width + 5);
  cairo_stroke_preserve(cr);
  style::setColor(cr, style::kWhite);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// At s = 100 the corners lie at x = -32 and x = 48. That puts the centroid near -5, closer to cx
// than the middle of the box, which is at 8.
void playTrianglePath(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.12;
  const double ax = cx - s * 0.32, ay = cy - s * 0.45;
  const double bx = cx + s * 0.48, by = cy;
  const double dx = cx - s * 0.32, dy = cy + s * 0.45;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, ax, ay + r);
  cairo_curve_to(cr, ax, ay, ax + r * 0.5, ay - r * 0.3, ax + r, ay + r * 0.3);
  cairo_line_to(cr, bx - r, by - r * 0.6);
  // Both control points sit near x = bx, but the curve stops a quarter of r short of it. At s =
  // 100, r is 12 and the rounded tip reaches 45, not 48.
  cairo_curve_to(cr, bx, by - r * 0.1, bx, by + r * 0.1, bx - r, by + r * 0.6);
  cairo_line_to(cr, dx + r, dy - r * 0.3);
  cairo_curve_to(cr, dx + r * 0.5, dy + r * 0.3, dx, dy, dx, dy - r);
  cairo_close_path(cr);
}

// The door is a notch in the one continuous outline, not a separate hole, so it stays open
// whichever fill rule is set. At s = 100 the door runs from x = -8 to 8 and starts at y = 16.
void housePath(cairo_t* cr, double cx, double cy, double s) {
  const double w = s * 0.8, h = s * 0.8;
  const double left = cx - w / 2, top = cy - h / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, left + w, top + h * 0.45);
  cairo_line_to(cr, left + w * 0.85, top + h * 0.45);
  cairo_line_to(cr, left + w * 0.85, top + h);
  cairo_line_to(cr, left + w * 0.6, top + h);
  cairo_line_to(cr, left + w * 0.6, top + h * 0.7);
  cairo_line_to(cr, left + w * 0.4, top + h * 0.7);
  cairo_line_to(cr, left + w * 0.4, top + h);
  cairo_line_to(cr, left + w * 0.15, top + h);
  cairo_line_to(cr, left + w * 0.15, top + h * 0.45);
  cairo_line_to(cr, left, top + h * 0.45);
  cairo_close_path(cr);
}

void gearPath(cairo_t* cr, double cx, double cy, double outerR, double innerR, int teeth,
              double holeR) {
  cairo_new_sub_path(cr);
  // The offsets below are fractions of this step. With 8 teeth a step is 45 degrees, a tooth's top
  // spans 7.2 degrees either side of its centre, and its flanks reach the root circle at 12.6
  // degrees.
  const double step = 2 * kPi / teeth;
  for (int i = 0; i < teeth; ++i) {
    const double a = i * step;
    // Each tooth: a flat top over 40% of the step, flanks sloping into the root circle.
    const double a0 = a - step * 0.28, a1 = a - step * 0.16, a2 = a + step * 0.16,
                 a3 = a + step * 0.28;
    // Covers only the half of the gap next to this tooth. Cairo joins the previous tooth's foot to
    // the start of the arc with a straight line, which fills in the other half.
    cairo_arc(cr, cx, cy, innerR, a0 - step * 0.22, a0);
    cairo_line_to(cr, cx + outerR * std::cos(a1), cy + outerR * std::sin(a1));
    cairo_arc(cr, cx, cy, outerR, a1, a2);
    cairo_line_to(cr, cx + innerR * std::cos(a3), cy + innerR * std::sin(a3));
  }
  cairo_close_path(cr);
  // The hole is wound against the outer outline, so cairo's default winding rule leaves it empty.
  // A holeR of zero or less gives a solid gear.
  if (holeR > 0) {
    // Without a new sub-path cairo would draw a line from the gear's edge to the start of the
    // hole.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, holeR, 0, -2 * kPi);
    cairo_close_path(cr);
  }
}

// The box ends at -0.24s and the cone begins at -0.3s, so they overlap by 6 units at s = 100 and
// no gap shows. The shape stops at 0.12s, leaving the right of its s-wide square empty.
void speakerPath(cairo_t* cr, double cx, double cy, double s) {
  const double r = s * 0.06;
  draw::roundedRectPath(cr, cx - s * 0.5, cy - s * 0.17, s * 0.26, s * 0.34, r);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.3, cy - s * 0.17);
  cairo_line_to(cr, cx + s * 0.02, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.08, cy - s * 0.5, cx + s * 0.12, cy - s * 0.46, cx + s * 0.12,
                 cy - s * 0.4);
  cairo_line_to(cr, cx + s * 0.12, cy + s * 0.4);
  cairo_curve_to(cr, cx + s * 0.12, cy + s * 0.46, cx + s * 0.08, cy + s * 0.5, cx + s * 0.02,
                 cy + s * 0.45);
  cairo_line_to(cr, cx - s * 0.3, cy + s * 0.17);
  cairo_close_path(cr);
}

// Body and lens are separate pieces: the body ends at 0.18s and the lens starts at 0.22s, a gap of
// 4 units at s = 100.
void videoCameraPath(cairo_t* cr, double cx, double cy, double s) {
  draw::roundedRectPath(cr, cx - s * 0.5, cy - s * 0.28, s * 0.68, s * 0.56, s * 0.1);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx + s * 0.22, cy - s * 0.08);
  cairo_line_to(cr, cx + s * 0.5, cy - s * 0.28);
  cairo_line_to(cr, cx + s * 0.5, cy + s * 0.28);
  cairo_line_to(cr, cx + s * 0.22, cy + s * 0.08);
  cairo_close_path(cr);
}

void cameraPath(cairo_t* cr, double cx, double cy, double s) {
  // This is the top of the body, not of the whole shape: the raised middle goes another 0.12s
  // higher. At s = 100 the outline covers y from -42 to 30 around cy.
  const double top = cy - s * 0.3;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - s * 0.5 + s * 0.08, top);
  cairo_line_to(cr, cx - s * 0.2, top);
  cairo_line_to(cr, cx - s * 0.13, top - s * 0.12);
  cairo_line_to(cr, cx + s * 0.13, top - s * 0.12);
  cairo_line_to(cr, cx + s * 0.2, top);
  cairo_line_to(cr, cx + s * 0.5 - s * 0.08, top);
  cairo_arc(cr, cx + s * 0.42, top + s * 0.08, s * 0.08, -kPi / 2, 0);
  cairo_line_to(cr, cx + s * 0.5, cy + s * 0.3 - s * 0.08);
  cairo_arc(cr, cx + s * 0.42, cy + s * 0.22, s * 0.08, 0, kPi / 2);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.3);
  cairo_arc(cr, cx - s * 0.42, cy + s * 0.22, s * 0.08, kPi / 2, kPi);
  cairo_line_to(cr, cx - s * 0.5, top + s * 0.08);
  cairo_arc(cr, cx - s * 0.42, top + s * 0.08, s * 0.08, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
  // The lens as a hole.
  cairo_new_sub_path(cr);
  // Runs against the clockwise body outline, so the default winding rule cuts the lens out when
  // the path is filled.
  cairo_arc_negative(cr, cx, cy + s * 0.02, s * 0.19, 0, -2 * kPi);
  cairo_close_path(cr);
}

// Builds an upright plus and turns it by 45 degrees. Here s is the length of each bar, not the
// width on screen: with s = 100 and thickness 20 the finished cross is about 85 wide.
void crossPath(cairo_t* cr, double cx, double cy, double s, double thickness) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, kPi / 4);
  const double h = s / 2, t = thickness / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -t, -h);
  cairo_line_to(cr, t, -h);
  cairo_line_to(cr, t, -t);
  cairo_line_to(cr, h, -t);
  cairo_line_to(cr, h, t);
  cairo_line_to(cr, t, t);
  cairo_line_to(cr, t, h);
  cairo_line_to(cr, -t, h);
  cairo_line_to(cr, -t, t);
  cairo_line_to(cr, -h, t);
  cairo_line_to(cr, -h, -t);
  cairo_line_to(cr, -t, -t);
  cairo_close_path(cr);
  // Undoes the rotation for later drawing but not for the path, whose points were already
  // transformed. The caller can fill or stroke it in its own frame.
  cairo_restore(cr);
}

void gridPath(cairo_t* cr, double cx, double cy, double s) {
  const double cell = s * 0.42, gap = s * 0.14;
  for (int i = 0; i < 4; ++i) {
    // The remainder of i picks the column and the integer division below picks the row. At s = 100
    // the cells cover -50 to -8 and 6 to 48 on each axis.
    const double x = cx - s / 2 + (i % 2) * (cell + gap);
    const double y = cy - s / 2 + (i / 2) * (cell + gap);
    draw::roundedRectPath(cr, x, y, cell, cell, cell * 0.25);
  }
}

// Angle 0 points right and positive angles turn clockwise, so kPi / 2 points down. The tip and the
// tail lie s / 2 from the centre, which is also the point it turns about.
void arrowPath(cairo_t* cr, double cx, double cy, double s, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  const double h = s / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -h, -h * 0.28);
  cairo_line_to(cr, 0, -h * 0.28);
  cairo_line_to(cr, 0, -h * 0.8);
  cairo_line_to(cr, h, 0);
  cairo_line_to(cr, 0, h * 0.8);
  cairo_line_to(cr, 0, h * 0.28);
  cairo_line_to(cr, -h, h * 0.28);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// A soft glow at half strength goes under a four-pointed star. The doubled control points pull
// each side inwards: with r = 10 a side's midpoint is 2 units from the centre on each axis, where
// a straight side would be at 5.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  draw::glossSpot(cr, cx, cy, r * 0.9, r * 0.9, 0.5 * alpha);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.1, cy - r * 0.1, cx + r * 0.1, cy - r * 0.1, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.1, cx + r * 0.1, cy + r * 0.1, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.1, cx - r * 0.1, cy + r * 0.1, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.1, cx - r * 0.1, cy - r * 0.1, cx, cy - r);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
}

// ---- Spa tools --------------------------------------------------------------------------------

void drawSponge(cairo_t* cr, double cx, double cy, double size) {
  // The body outline is replayed three times: for the shadow, for the fill, and last for the
  // outline, so that the pores and the gloss cannot cover the line.
  enterFrame(cr, cx, cy, size);
  auto body = [](cairo_t* c) {
    const double pts[] = {-70, -30, -40, -48, 0, -42, 45, -50, 72, -28,
                          70, 20,   40, 42,   0, 36,  -45, 44, -72, 22};
    draw::smoothClosedPath(c, pts, 10);
  };
  shadowUnder(cr, body);
  body(cr);
  draw::fillVerticalPreserve(cr, style::kLemon, style::kPeach, -50, 45);
  // Drops the outline that the preserving fill kept, so it cannot become part of the first pore's
  // path and be filled with it.
  cairo_new_path(cr);
  // Pores: the holes that make a sponge read as a sponge.
  const double pores[][3] = {{-45, -18, 7}, {-20, 5, 9}, {12, -22, 6}, {38, 0, 8},
                             {-48, 20, 5},  {5, 22, 6},  {50, 25, 5},  {-15, -30, 4},
                             {28, -35, 4},  {60, -10, 4}, {-62, -2, 4}, {22, 30, 3}};
  for (const auto& p : pores) {
    draw::ellipsePath(cr, p[0], p[1], p[2], p[2] * 0.8);
    style::setColor(cr, darker(style::kPeach, 0.25));
    cairo_fill(cr);
    // A smaller, darker ellipse shifted down and right gives the pore depth. For a pore of radius
    // 6 it is 3.6 by 2.7 and moves by 1.2 and 1.5.
    draw::ellipsePath(cr, p[0] + p[2] * 0.2, p[1] + p[2] * 0.25, p[2] * 0.6, p[2] * 0.45);
    style::setColor(cr, darker(style::kPeach, 0.45));
    cairo_fill(cr);
  }
  draw::glossSpot(cr, -38, -34, 22, 8, 0.6);
  body(cr);
  draw::strokeOutline(cr, 3.5);
  // A few soap bubbles clinging to it.
  bubble(cr, 62, -48, 11);
  bubble(cr, 78, -28, 7);
  bubble(cr, -66, -44, 8);
  cairo_restore(cr);
}

void drawSoapBar(cairo_t* cr, double cx, double cy, double size) {
  enterFrame(cr, cx, cy, size);
  // The whole bar is 70 tall and painted dark. The lighter top face below is only 58 tall from the
  // same upper edge, so a 12-unit strip stays visible as the bar's side.
  auto bar = [](cairo_t* c) { draw::roundedRectPath(c, -70, -25, 140, 70, 28); };
  shadowUnder(cr, bar);
  bar(cr);
  style::setColor(cr, darker(style::kPink, 0.2));
  cairo_fill(cr);
  draw::roundedRectPath(cr, -70, -25, 140, 58, 28);
  draw::fillVerticalPreserve(cr, lighter(style::kPink, 0.4), style::kPink, -25, 33);
  cairo_new_path(cr);
  draw::roundedRectPath(cr, -45, -14, 90, 34, 16);
  style::setColor(cr, lighter(style::kPink, 0.55));
  cairo_fill_preserve(cr);
  draw::strokeOutline(cr, 2.0);
  draw::heartPath(cr, 0, 3, 20);
  style::setColor(cr, style::kRose);
  cairo_fill(cr);
  bar(cr);
  draw::strokeOutline(cr, 3.5);
  bubble(cr, -40, -45, 16);
  bubble(cr, -12, -60, 10);
  bubble(cr, 22, -48, 13);
  bubble(cr, 48, -66, 8);
  cairo_restore(cr);
}

void drawShower(cairo_t* cr, double cx, double cy, double size) {
  // Head up-left facing down-left, handle down to the grip at (60, 80) where the finger holds.
  enterFrame(cr, cx, cy, size);
  auto handle = [](cairo_t* c) { barPath(c, 5, -40, 62, 82, 26); };
  shadowUnder(cr, handle);
  handle(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kSky, 0.5), darker(style::kSky, 0.1), -40, 90);
  draw::strokeOutline(cr, 3.5);
  // Grip rings.
  for (int i = 0; i < 3; ++i) {
    // Steps along the handle's own line: t runs 0.55, 0.67, 0.79, with 0 at the head end and 1 at
    // the grip. The offsets of (6, -3) lie almost at right angles to the handle, so changing its
    // slope means changing them too.
    const double t = 0.55 + i * 0.12;
    const double x = 5 + (62 - 5) * t, y = -40 + (82 + 40) * t;
    barPath(cr, x - 6, y + 3, x + 6, y - 3, 6);
    style::setColor(cr, darker(style::kSky, 0.25));
    cairo_fill(cr);
  }
  // The head: a tilted disc whose face points down-left, with nozzles.
  cairo_save(cr);
  cairo_translate(cr, -5, -35);
  // After this turn the local +y axis points down-left. The back disc is centred at y = -6 and the
  // face at y = 6, so the face shows on that side and the 12 units between them read as thickness.
  cairo_rotate(cr, kPi / 4);
  auto head = [](cairo_t* c) { draw::ellipsePath(c, 0, 0, 58, 30); };
  shadowUnder(cr, head);
  draw::ellipsePath(cr, 0, -6, 56, 26);
  draw::fillVerticalPreserve(cr, lighter(style::kMetal, 0.6), style::kMetal, -32, 20);
  draw::strokeOutline(cr, 3.5);
  draw::ellipsePath(cr, 0, 6, 52, 20);
  draw::fillVerticalPreserve(cr, lighter(style::kSky, 0.3), darker(style::kSky, 0.15), -14, 26);
  draw::strokeOutline(cr, 3.0);
  for (int i = -3; i <= 3; ++i) {
    for (int j = -1; j <= 1; ++j) {
      // Skips the corners of the 7 by 3 grid, so the nozzles follow the oval face; 17 of the 21
      // places are drawn.
      if (std::abs(i) == 3 && j != 0) continue;
      draw::circlePath(cr, i * 13.0, 6 + j * 9.0, 2.8);
      style::setColor(cr, darker(style::kSky, 0.55));
      cairo_fill(cr);
    }
  }
  draw::glossSpot(cr, -24, -16, 16, 6, 0.8);
  // Leaves the tilted head frame, so the droplets below are placed in the tool's upright frame.
  cairo_restore(cr);
  // Droplets falling from the face.
  const double drops[][2] = {{-55, 10}, {-35, 28}, {-70, 32}, {-18, 44}};
  for (const auto& d : drops) {
    draw::dropPath(cr, d[0], d[1], 10, 16);
    style::setColor(cr, lighter(style::kSky, 0.2));
    cairo_fill_preserve(cr);
    draw::strokeOutline(cr, 2.0);
  }
  cairo_restore(cr);
}

// A towel folded in three, seen from the front and a little above: its rounded folded edges on
// the left, the layers' open ends on the right, and a woven pink band across all three layers.
void drawTowel(cairo_t* cr, double cx, double cy, double size) {
  enterFrame(cr, cx, cy, size);
  auto body = [](cairo_t* c) { draw::roundedRectPath(c, -80, -48, 160, 96, 20); };
  shadowUnder(cr, body);
  const Rgb terry = style::kMint;
  // The three layers, the lowest first; each sits a little back and up from the one in front.
  constexpr double kLayers[3][2] = {{14, 48}, {-17, 17}, {-48, -14}};  // top, bottom of each
  // Neighbouring layers overlap by 3 units, for example 14 to 17 for the first two. Drawing from
  // the lowest up lets each layer cover the top edge of the one below it.
  for (int i = 0; i < 3; ++i) {
    const double top = kLayers[i][0], bottom = kLayers[i][1];
    cairo_new_path(cr);
    cairo_move_to(cr, 78, top);
    cairo_line_to(cr, -62, top);
    // The control points at -86 bring the fold out to x = -80, the left edge of the shape used for
    // the shadow.
    cairo_curve_to(cr, -86, top, -86, bottom, -62, bottom);
    cairo_line_to(cr, 78, bottom);
    cairo_curve_to(cr, 81, bottom, 81, top, 78, top);
    cairo_close_path(cr);
    // The top layer is lightest at 0.45; the lowest gets 0.4 and the middle one 0.25, which keeps
    // the three apart.
    const Rgb face = i == 2 ? lighter(terry, 0.45) : lighter(terry, 0.15 * (2 - i) + 0.1);
    draw::fillVerticalPreserve(cr, lighter(face, 0.25), face, top, bottom);
    draw::strokeOutline(cr, 3.0);
    // The round of the fold catches the light.
    cairo_move_to(cr, -58, top + 6);
    cairo_curve_to(cr, -74, top + 8, -74, bottom - 8, -58, bottom - 5);
    style::setColor(cr, style::kWhite, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The woven band across this layer: white edges round a pink stripe.
    cairo_rectangle(cr, 28, top + 1.5, 26, bottom - top - 3);
    style::setColor(cr, style::kWhite, 0.95);
    cairo_fill(cr);
    // The pink is 16 wide inside a 26-wide white strip, which leaves a 5-unit white edge on each
    // side.
    cairo_rectangle(cr, 33, top + 1.5, 16, bottom - top - 3);
    style::setColor(cr, style::kPink);
    cairo_fill(cr);
    // Terry loops.
    for (int k = 0; k < 5; ++k) {
      const double x = -44 + k * 15, y = (top + bottom) / 2 + (k % 2 == 0 ? -5 : 5);
      cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
      style::setColor(cr, darker(terry, 0.2), 0.55);
      cairo_fill(cr);
    }
  }
  draw::glossSpot(cr, -30, -40, 24, 5, 0.7);
  cairo_restore(cr);
}

void drawEyeTool(cairo_t* cr, double cx, double cy, double size) {
  // An eye-cream roller: a pearl roller ball at the tip, up-left at (-45, -80).
  enterFrame(cr, cx, cy, size);
  auto bodyPath = [](cairo_t* c) { barPath(c, -30, -52, 42, 78, 30); };
  shadowUnder(cr, bodyPath);
  bodyPath(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kLilac, 0.4), style::kLilac, -60, 90);
  draw::strokeOutline(cr, 3.5);
  // The gold collar follows the body's slope and is 34 thick against its 30, so it stands out by 2
  // units on either side.
  barPath(cr, -30, -52, -14, -23, 34);
  draw::fillVerticalPreserve(cr, lighter(style::kGold, 0.4), style::kGold, -60, -15);
  draw::strokeOutline(cr, 3.0);
  // The ball's centre is about 32 units from the collar's end point. Its radius of 16 plus the
  // collar's cap of 17 makes 33, so the two just touch; moving either one opens a gap.
  draw::circlePath(cr, -45, -80, 16);
  draw::fillRadialLitPreserve(cr, style::kWhite, style::kPink, -45, -80, 16);
  draw::strokeOutline(cr, 3.0);
  draw::glossSpot(cr, -50, -85, 6, 4, 1.0);
  draw::heartPath(cr, 16, 36, 18);
  style::setColor(cr, style::kWhite, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawPimpleTool(cairo_t* cr, double cx, double cy, double size) {
  // A blemish extractor: a steel rod with a small loop at the tip (-70, -60) and a pastel grip.
  enterFrame(cr, cx, cy, size);
  auto rod = [](cairo_t* c) { barPath(c, -62, -52, 62, 66, 12); };
  shadowUnder(cr, rod);
  metalBar(cr, -62, -52, 62, 66, 12);
  // The grip starts on the rod's line and ends at the rod's own end point, so its wider bar fully
  // covers the lower half of the steel.
  barPath(cr, -5, 2, 62, 66, 26);
  draw::fillVerticalPreserve(cr, lighter(style::kButtonPink, 0.3), style::kButtonPink, 0, 70);
  draw::strokeOutline(cr, 3.5);
  for (int i = 0; i < 4; ++i) {
    const double t = 0.2 + i * 0.18;
    const double x = -5 + 67 * t, y = 2 + 64 * t;
    barPath(cr, x - 7, y + 7, x + 7, y - 7, 4);
    style::setColor(cr, darker(style::kButtonPink, 0.25));
    cairo_fill(cr);
  }
  // The loop.
  draw::circlePath(cr, -70, -60, 11);
  // The loop is made of strokes only, so its middle stays see-through. The 4.5 light stroke over
  // the 9 dark one leaves a rim of 2.25 on both sides.
  cairo_set_line_width(cr, 9);
  style::setColor(cr, style::kOutline);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4.5);
  style::setColor(cr, lighter(style::kMetal, 0.4));
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawTweezers(cairo_t* cr, double cx, double cy, double size, bool closed) {
  // Slanted tweezers, tips at (-100, -30), the hinge end at (100, 30).
  enterFrame(cr, cx, cy, size);
  // Turns a level drawing so that its ends meet the slanted tip and hinge. Half the length is
  // about 104, so a local x of -104 lands at roughly (-100, -30).
  cairo_rotate(cr, std::atan2(60.0, 200.0));
  // Sets how far apart the arms stand. At x = -90 the inner edges lie 5.2 from the centre line
  // when open and 1.3 when closed, but the points end at the same place either way, so the working
  // tip does not move.
  const double spread = closed ? 1.0 : 14.0;
  for (int side = -1; side <= 1; side += 2) {
    // One arm serves both sides, since multiplying y by side mirrors it. It captures side by
    // reference, so it must be used within the same pass of the loop.
    auto arm = [&](cairo_t* c) {
      cairo_new_sub_path(c);
      cairo_move_to(c, 104, side * 4.0);
      cairo_curve_to(c, 40, side * 12.0, 0, side * (spread + 4), -90, side * (spread * 0.3 + 1));
      cairo_line_to(c, -104, side * 0.5);
      cairo_line_to(c, -86, side * (spread * 0.3 + 12));
      cairo_curve_to(c, 0, side * (spread + 26), 40, side * 34.0, 104, side * 22.0);
      cairo_close_path(c);
    };
    shadowUnder(cr, arm);
    arm(cr);
    draw::fillVerticalPreserve(cr, lighter(style::kButtonPurple, 0.45), style::kButtonPurple, -30,
                               30);
    draw::strokeOutline(cr, 3.0);
  }
  // Grip ridges and a hinge cap.
  for (int i = 0; i < 4; ++i) {
    const double x = 8 + i * 10.0;
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x, side * (spread * 0.4 + 14));
      cairo_line_to(cr, x + 3, side * (spread * 0.4 + 22));
      style::setColor(cr, style::kWhite, 0.8);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
    }
  }
  // Drawn last to hide the arms' blunt ends: it spans x from 92 to 110 and y from -24 to 24, while
  // the arms stop at x = 104 and y = 22.
  draw::roundedRectPath(cr, 92, -24, 18, 48, 7);
  draw::fillOutlined(cr, style::kGold, 3.0);
  cairo_restore(cr);
}

void drawSteamer(cairo_t* cr, double cx, double cy, double size) {
  // A handheld facial steamer: a cone mouth open at the top around y -30, a round body below.
  enterFrame(cr, cx, cy, size);
  // Joins the base and the cone for one common shadow. The visible parts are built again below
  // because each has its own colours, so a change of shape has to be made in both places.
  auto body = [](cairo_t* c) {
    draw::roundedRectPath(c, -48, 0, 96, 70, 30);
    cairo_new_sub_path(c);
    cairo_move_to(c, -62, -34);
    cairo_line_to(c, 62, -34);
    cairo_line_to(c, 34, 10);
    cairo_line_to(c, -34, 10);
    cairo_close_path(c);
  };
  shadowUnder(cr, body);
  draw::roundedRectPath(cr, -48, 0, 96, 70, 30);
  draw::fillVerticalPreserve(cr, lighter(style::kButtonTeal, 0.5), style::kButtonTeal, 0, 70);
  draw::strokeOutline(cr, 3.5);
  cairo_new_path(cr);
  cairo_move_to(cr, -62, -34);
  cairo_line_to(cr, 62, -34);
  cairo_line_to(cr, 34, 10);
  cairo_line_to(cr, -34, 10);
  cairo_close_path(cr);
  draw::fillVerticalPreserve(cr, style::kWhite, lighter(style::kMetal, 0.3), -34, 10);
  draw::strokeOutline(cr, 3.5);
  // The opening has the same half width, 62, as the cone's top edge and is centred on it, so the
  // flat edge reads as a round mouth.
  draw::ellipsePath(cr, 0, -34, 62, 12);
  draw::fillVerticalPreserve(cr, darker(style::kMetal, 0.3), style::kMetal, -46, -22);
  draw::strokeOutline(cr, 3.0);
  // A little water window and a power button.
  draw::roundedRectPath(cr, -30, 24, 26, 30, 8);
  draw::fillVerticalPreserve(cr, lighter(style::kSky, 0.4), style::kSky, 24, 54);
  draw::strokeOutline(cr, 2.5);
  draw::circlePath(cr, 20, 38, 9);
  draw::fillOutlined(cr, style::kButtonPink, 2.5);
  draw::glossSpot(cr, -25, 12, 14, 5, 0.7);
  // Wisps of steam rising out of the mouth.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, i * 26.0, -46);
    // The control points swing 12 left and then 12 right, giving an S-shaped wisp. It starts at y
    // = -46, the far rim of the mouth, and ends at -92.
    cairo_curve_to(cr, i * 26.0 - 12, -62, i * 26.0 + 12, -74, i * 26.0, -92);
    style::setColor(cr, style::kWhite, 0.85);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void drawCucumber(cairo_t* cr, double cx, double cy, double size) {
  enterFrame(cr, cx, cy, size);
  // Paints one slice as a dark disc with a pale one of 0.86 r on top. At r = 52 that leaves about
  // 7 units of peel, and the seven seeds sit on a ring 23.4 from the centre.
  auto slice = [](cairo_t* c, double x, double y, double r) {
    draw::circlePath(c, x, y, r);
    style::setColor(c, style::kGrassDark);
    cairo_fill_preserve(c);
    draw::strokeOutline(c, 3.0);
    draw::circlePath(c, x, y, r * 0.86);
    draw::fillRadialLitPreserve(c, lighter(style::kMint, 0.6), lighter(style::kGrass, 0.2), x, y,
                                r * 0.86);
    cairo_new_path(c);
    for (int i = 0; i < 7; ++i) {
      const double a = i * 2 * kPi / 7;
      draw::ellipsePath(c, x + std::cos(a) * r * 0.45, y + std::sin(a) * r * 0.45, r * 0.08,
                        r * 0.13);
      style::setColor(c, lighter(style::kLemon, 0.5));
      cairo_fill(c);
    }
    draw::glossSpot(c, x - r * 0.4, y - r * 0.4, r * 0.25, r * 0.15, 0.8);
  };
  // Both shadows are laid down before either slice, so the front slice casts none on the one
  // behind it. The centres are about 72 units apart and the radii add up to 104, so the slices do
  // overlap.
  draw::softShadow(cr, [](cairo_t* c) { draw::circlePath(c, 30, 18, 52); }, 4, 5, 6, 0.28);
  draw::softShadow(cr, [](cairo_t* c) { draw::circlePath(c, -34, -16, 52); }, 4, 5, 6, 0.28);
  slice(cr, 30, 18, 52);
  slice(cr, -34, -16, 52);
  cairo_restore(cr);
}

void drawCreamJar(cairo_t* cr, double cx, double cy, double size, Rgb cream) {
  enterFrame(cr, cx, cy, size);
  auto jar = [](cairo_t* c) { draw::roundedRectPath(c, -62, -20, 124, 90, 24); };
  shadowUnder(cr, jar);
  jar(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kLilac, 0.5), style::kLilac, -20, 70);
  draw::strokeOutline(cr, 3.5);
  draw::roundedRectPath(cr, -62, 14, 124, 26, 4);
  style::setColor(cr, style::kWhite, 0.85);
  cairo_fill(cr);
  draw::heartPath(cr, 0, 27, 20);
  style::setColor(cr, style::kButtonPink);
  cairo_fill(cr);
  // The open top with a swirl of cream.
  draw::ellipsePath(cr, 0, -20, 62, 16);
  draw::fillOutlined(cr, darker(style::kLilac, 0.15), 3.0);
  // The swirl's lower edge lies inside the dark oval opening and is narrower than it, 52 against
  // 62 to each side, so some of the jar's inside shows around the cream.
  const double swirl[] = {-52, -22, -30, -44, 0, -58, 28, -46, 52, -24, 20, -14, -20, -14};
  draw::smoothClosedPath(cr, swirl, 7);
  draw::fillVerticalPreserve(cr, lighter(cream, 0.55), cream, -60, -12);
  draw::strokeOutline(cr, 3.0);
  cairo_move_to(cr, -26, -30);
  cairo_curve_to(cr, -8, -42, 14, -40, 30, -28);
  style::setColor(cr, darker(cream, 0.2));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  draw::glossSpot(cr, -44, 0, 8, 20, 0.7);
  cairo_restore(cr);
}

void drawSpatula(cairo_t* cr, double cx, double cy, double size, Rgb cream) {
  // A cosmetic spatula lying slanted, its blade loaded with cream at the centre.
  enterFrame(cr, cx, cy, size);
  auto handle = [](cairo_t* c) { barPath(c, 8, 6, 88, 58, 18); };
  shadowUnder(cr, handle);
  handle(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kWood, 0.3), style::kWood, 0, 66);
  draw::strokeOutline(cr, 3.0);
  auto blade = [](cairo_t* c) {
    cairo_save(c);
    // Gives the blade the handle's slope, 52 down for 80 across. The turn is undone before the
    // fill, so the gradient colours still run straight down the tool's frame.
    cairo_rotate(c, std::atan2(52.0, 80.0));
    draw::roundedRectPath(c, -80, -24, 100, 48, 22);
    cairo_restore(c);
  };
  shadowUnder(cr, blade);
  // The blade goes over the handle and hides its rounded start, which lies 10 units from the
  // centre while the blade reaches 20 along the same slope.
  blade(cr);
  draw::fillVerticalPreserve(cr, style::kWhite, style::kMetal, -60, 30);
  draw::strokeOutline(cr, 3.0);
  const double blob[] = {-70, -40, -44, -58, -14, -52, 8, -30, -2, -8, -30, 2, -60, -12};
  draw::smoothClosedPath(cr, blob, 7);
  draw::fillVerticalPreserve(cr, lighter(cream, 0.55), cream, -60, 4);
  draw::strokeOutline(cr, 3.0);
  draw::glossSpot(cr, -46, -42, 12, 6, 0.9);
  cairo_restore(cr);
}

void drawPowderBrush(cairo_t* cr, double cx, double cy, double size) {
  enterFrame(cr, cx, cy, size);
  auto handle = [](cairo_t* c) { barPath(c, 0, 10, 0, 88, 28); };
  shadowUnder(cr, handle);
  handle(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kButtonPink, 0.3), style::kRose, 10, 95);
  draw::strokeOutline(cr, 3.5);
  draw::roundedRectPath(cr, -24, -4, 48, 28, 8);
  draw::fillVerticalPreserve(cr, lighter(style::kGold, 0.5), style::kGold, -4, 24);
  draw::strokeOutline(cr, 3.0);
  const double bristles[] = {-24, -2, -46, -30, -50, -62, -30, -86, 0, -94,
                             30, -86, 50, -62, 46, -30, 24, -2};
  // Borrows the bristles array by reference, and the 9 must match its number of x, y pairs. The
  // tuft is drawn after the gold band so that its base overlaps the band's upper edge.
  auto tuft = [&](cairo_t* c) { draw::smoothClosedPath(c, bristles, 9); };
  shadowUnder(cr, tuft);
  tuft(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kPeach, 0.5), style::kPeach, -94, -2);
  draw::strokeOutline(cr, 3.5);
  for (int i = -2; i <= 2; ++i) {
    cairo_move_to(cr, i * 8.0, -8);
    // The hair lines fan out as they rise: the outermost starts 16 from the middle and ends at 24,
    // staying within the tuft.
    cairo_curve_to(cr, i * 14.0, -40, i * 16.0, -60, i * 12.0, -80);
    style::setColor(cr, darker(style::kPeach, 0.15), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  draw::ellipsePath(cr, 0, -88, 34, 10);
  style::setColor(cr, style::kPink, 0.8);
  cairo_fill(cr);
  draw::glossSpot(cr, -22, -60, 10, 16, 0.6);
  sparkle(cr, 52, -86, 12);
  sparkle(cr, -56, -74, 8);
  cairo_restore(cr);
}

void drawWand(cairo_t* cr, double cx, double cy, double size) {
  enterFrame(cr, cx, cy, size);
  auto stick = [](cairo_t* c) { barPath(c, -10, -10, 58, 82, 14); };
  shadowUnder(cr, stick);
  stick(cr);
  draw::fillVerticalPreserve(cr, lighter(style::kLilac, 0.4), style::kButtonPurple, -10, 90);
  draw::strokeOutline(cr, 3.0);
  for (int i = 1; i < 4; ++i) {
    // Starts at i = 1 so that no ring falls at the star end. The rings sit at 0.22, 0.44 and 0.66
    // of the stick's length.
    const double t = i * 0.22;
    const double x = -10 + 68 * t, y = -10 + 92 * t;
    barPath(cr, x - 6, y + 4, x + 6, y - 4, 4);
    style::setColor(cr, style::kWhite, 0.85);
    cairo_fill(cr);
  }
  auto star = [](cairo_t* c) { draw::starPath(c, -26, -38, 50, 22, 5, -0.2); };
  shadowUnder(cr, star);
  star(cr);
  // The gradient covers the star's centre height of -38 plus and minus its outer radius of 50, so
  // it must be changed together with the star.
  draw::fillVerticalPreserve(cr, lighter(style::kGold, 0.6), style::kGold, -88, 12);
  draw::strokeOutline(cr, 3.5);
  draw::glossSpot(cr, -36, -52, 10, 7, 0.9);
  sparkle(cr, 34, -70, 14);
  sparkle(cr, -80, 8, 10);
  sparkle(cr, 20, -14, 8);
  sparkle(cr, -64, -86, 7);
  cairo_restore(cr);
}

}  // namespace assetgen::ui

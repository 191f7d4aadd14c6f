// The loading screen's walkers: ten-frame walk cycles of a cartoon boy (facing left, he walks
// in from the right) and a girl (facing right, from the left). One cycle of leg swing, knee
// bend, arm swing and body bob spans the ten frames; the lower foot always touches the same
// ground line, so the figures do not float while they walk.
#include "Draw.hpp"
#include "Registry.hpp"
#include "Style.hpp"
#include "game/screens/LoadingLayout.hpp"
#include "walkers/WalkerFrame.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::walkers {

namespace {

using style::Rgb;

// One cycle of the walk, as many frames as the screen's loops show.
constexpr int kFrames = loading_layout::kBoyWalk.frames;
static_assert(loading_layout::kGirlWalk.frames == kFrames, "both walkers share one cycle");
constexpr double kPi = 3.14159265358979323846;
constexpr double kThigh = 42, kShin = 42;
constexpr double kLine = 2.6;

struct Look {
  bool girl;
  Rgb top, bottom, shoes, hair;
};

struct Pt {
  double x, y;
};

Pt along(Pt from, double angle, double len) { return {from.x + len * std::sin(angle), from.y + len * std::cos(angle)}; }

void limb(cairo_t* cr, Pt a, Pt b, Pt c, double width, Rgb color) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, width + 2 * kLine);
  cairo_stroke_preserve(cr);
  style::setColor(cr, color);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

struct Leg {
  Pt hip, knee, ankle;
};

// Thigh swings with the phase; the knee folds while the leg swings forward.
Leg legAt(Pt hip, double phase) {
  const double thigh = 0.45 * std::sin(phase);
  const double fold = 0.85 * std::pow(std::max(0.0, std::cos(phase)), 2);
  Leg l{hip, along(hip, thigh, kThigh), {}};
  l.ankle = along(l.knee, thigh - fold, kShin);
  return l;
}

void shoe(cairo_t* cr, Pt ankle, Rgb color, bool girl) {
  cairo_save(cr);
  cairo_translate(cr, ankle.x, ankle.y);
  cairo_move_to(cr, -7, -4);
  cairo_curve_to(cr, -8, 4, -6, 8, 0, 8);
  cairo_line_to(cr, 14, 8);
  cairo_curve_to(cr, 20, 8, 20, 0, 12, -2);
  cairo_curve_to(cr, 6, -4, 2, -6, -7, -4);
  cairo_close_path(cr);
  draw::fillOutlined(cr, color, kLine * 0.8);
  if (girl) {
    cairo_move_to(cr, -2, -4);
    cairo_line_to(cr, 6, -3);
    draw::strokeOutline(cr, 2.2);
  } else {
    cairo_rectangle(cr, -7, 5, 25, 3);
    style::setColor(cr, style::kWhite);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void head(cairo_t* cr, Pt c, const Look& look, double phase) {
  // Hair behind the head: the girl's ponytail swings a little with each step.
  if (look.girl) {
    const double sway = 0.15 * std::sin(phase * 2);
    cairo_save(cr);
    cairo_translate(cr, c.x - 24, c.y - 16);
    cairo_rotate(cr, sway);
    cairo_move_to(cr, 0, -6);
    cairo_curve_to(cr, -22, -2, -30, 30, -20, 56);
    cairo_curve_to(cr, -14, 44, -6, 40, -2, 24);
    cairo_curve_to(cr, 0, 14, 6, 6, 0, -6);
    cairo_close_path(cr);
    draw::fillGradientOutlined(cr, draw::lighter(look.hair, 0.2), look.hair, -6, 56, kLine);
    cairo_restore(cr);
  }
  // Face and skull.
  cairo_move_to(cr, c.x - 30, c.y - 8);
  cairo_curve_to(cr, c.x - 30, c.y - 40, c.x + 26, c.y - 44, c.x + 31, c.y - 8);
  cairo_curve_to(cr, c.x + 33, c.y + 2, c.x + 38, c.y + 4, c.x + 35, c.y + 10);
  cairo_curve_to(cr, c.x + 32, c.y + 30, c.x + 8, c.y + 38, c.x - 6, c.y + 32);
  cairo_curve_to(cr, c.x - 26, c.y + 26, c.x - 32, c.y + 12, c.x - 30, c.y - 8);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, draw::lighter(style::kSkin, 0.3), style::kSkin, c.y - 40, c.y + 34, kLine);
  // Ear.
  draw::ellipsePath(cr, c.x - 14, c.y + 6, 5, 7);
  draw::fillOutlined(cr, style::kSkin, kLine * 0.7);
  cairo_move_to(cr, c.x - 15, c.y + 3);
  cairo_curve_to(cr, c.x - 11, c.y + 4, c.x - 11, c.y + 8, c.x - 14, c.y + 10);
  style::setColor(cr, style::kSkinShade);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Eye, blush, smile.
  draw::ellipsePath(cr, c.x + 16, c.y - 2, 4.5, 6.5);
  style::setColor(cr, style::kOutline);
  cairo_fill(cr);
  draw::circlePath(cr, c.x + 17.5, c.y - 4.5, 1.8);
  style::setColor(cr, style::kWhite);
  cairo_fill(cr);
  draw::ellipsePath(cr, c.x + 14, c.y + 12, 6, 3.5);
  style::setColor(cr, style::kRose, 0.35);
  cairo_fill(cr);
  cairo_move_to(cr, c.x + 18, c.y + 19);
  cairo_curve_to(cr, c.x + 22, c.y + 23, c.x + 27, c.y + 22, c.x + 29, c.y + 18);
  draw::strokeOutline(cr, 2.0);
  // Hair on top.
  cairo_move_to(cr, c.x - 33, c.y + 6);
  cairo_curve_to(cr, c.x - 40, c.y - 30, c.x - 8, c.y - 52, c.x + 20, c.y - 40);
  if (look.girl) {
    cairo_curve_to(cr, c.x + 32, c.y - 34, c.x + 36, c.y - 20, c.x + 32, c.y - 12);
    cairo_curve_to(cr, c.x + 20, c.y - 22, c.x + 6, c.y - 24, c.x - 6, c.y - 20);
    cairo_curve_to(cr, c.x - 12, c.y - 8, c.x - 16, c.y, c.x - 18, c.y + 16);
  } else {
    cairo_line_to(cr, c.x + 34, c.y - 30);
    cairo_line_to(cr, c.x + 26, c.y - 24);
    cairo_line_to(cr, c.x + 32, c.y - 16);
    cairo_curve_to(cr, c.x + 14, c.y - 24, c.x - 4, c.y - 24, c.x - 12, c.y - 14);
    cairo_curve_to(cr, c.x - 16, c.y - 8, c.x - 18, c.y - 2, c.x - 20, c.y + 4);
  }
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, draw::lighter(look.hair, 0.25), look.hair, c.y - 50, c.y + 10, kLine);
  draw::glossSpot(cr, c.x - 6, c.y - 34, 12, 4, 0.45);
  if (look.girl) {
    // A bow at the ponytail.
    draw::heartPath(cr, c.x - 26, c.y - 22, 14);
    draw::fillOutlined(cr, style::kRose, kLine * 0.7);
  }
}

void walker(cairo_t* cr, const Look& look, int frame) {
  const double phase = 2 * kPi * frame / kFrames;
  // Place the hips so that the lower foot stands on the ground.
  const Leg a0 = legAt({0, 0}, phase), b0 = legAt({0, 0}, phase + kPi);
  const double hipY = kGround - 8 - std::max(a0.ankle.y, b0.ankle.y);
  const Pt hip{84, hipY};
  const Leg near = legAt(hip, phase), far = legAt(hip, phase + kPi);
  const Pt shoulder{86, hipY - 64};
  const double armSwing = 0.5 * std::sin(phase);
  const Rgb legColor = look.girl ? style::kSkin : look.bottom;
  const Rgb farShade = draw::darker(legColor, 0.12);

  // Far arm and leg, a shade darker.
  const Pt farElbow = along(shoulder, armSwing, 30);
  limb(cr, shoulder, farElbow, along(farElbow, armSwing + 0.35, 28), 11, draw::darker(style::kSkin, 0.12));
  limb(cr, far.hip, far.knee, far.ankle, look.girl ? 11 : 16, farShade);
  shoe(cr, far.ankle, draw::darker(look.shoes, 0.12), look.girl);
  limb(cr, near.hip, near.knee, near.ankle, look.girl ? 11 : 16, legColor);
  shoe(cr, near.ankle, look.shoes, look.girl);

  // Body: the boy's T-shirt and shorts, the girl's dress with a swinging hem.
  if (look.girl) {
    const double swing = 4 * std::sin(phase * 2);
    cairo_move_to(cr, shoulder.x - 14, shoulder.y - 2);
    cairo_curve_to(cr, shoulder.x + 4, shoulder.y - 6, shoulder.x + 16, shoulder.y - 2, shoulder.x + 16, shoulder.y + 10);
    cairo_line_to(cr, shoulder.x + 18, hipY - 14);
    cairo_curve_to(cr, hip.x + 30, hipY, hip.x + 36 + swing, hipY + 18, hip.x + 38 + swing, hipY + 26);
    cairo_curve_to(cr, hip.x + 10, hipY + 32, hip.x - 20, hipY + 32, hip.x - 36 + swing, hipY + 26);
    cairo_curve_to(cr, hip.x - 32, hipY + 14, hip.x - 20, hipY, shoulder.x - 16, hipY - 14);
    cairo_line_to(cr, shoulder.x - 16, shoulder.y + 10);
    cairo_close_path(cr);
    draw::fillGradientOutlined(cr, draw::lighter(look.top, 0.3), look.top, shoulder.y, hipY + 30, kLine);
    cairo_move_to(cr, hip.x - 30 + swing, hipY + 20);
    cairo_curve_to(cr, hip.x - 10, hipY + 25, hip.x + 12, hipY + 25, hip.x + 32 + swing, hipY + 20);
    style::setColor(cr, style::kWhite, 0.8);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    draw::heartPath(cr, shoulder.x + 4, shoulder.y + 24, 12);
    draw::fillOutlined(cr, style::kWhite, kLine * 0.6);
  } else {
    draw::roundedRectPath(cr, hip.x - 17, hipY - 10, 34, 22, 6);
    draw::fillOutlined(cr, look.bottom, kLine);
    draw::roundedRectPath(cr, shoulder.x - 17, shoulder.y - 4, 34, hipY - shoulder.y + 2, 10);
    draw::fillGradientOutlined(cr, draw::lighter(look.top, 0.3), look.top, shoulder.y, hipY, kLine);
    cairo_rectangle(cr, shoulder.x - 16, shoulder.y + 22, 32, 7);
    style::setColor(cr, style::kWhite, 0.85);
    cairo_fill(cr);
  }
  // Neck and head, bobbing with the body.
  head(cr, {shoulder.x + 4, shoulder.y - 34}, look, phase);

  // Near arm swings opposite to the near leg.
  const Pt nearElbow = along(shoulder, -armSwing, 30);
  const Pt hand = along(nearElbow, -armSwing + 0.35, 28);
  limb(cr, shoulder, nearElbow, hand, 11, style::kSkin);
  draw::circlePath(cr, hand.x, hand.y, 6.5);
  draw::fillOutlined(cr, style::kSkin, kLine * 0.8);
  // Short sleeve over the shoulder.
  draw::ellipsePath(cr, shoulder.x, shoulder.y + 6, 10, 13);
  draw::fillOutlined(cr, look.top, kLine);
}

void registerWalkers(Registry& r) {
  const Look boy{false, style::kSky, Rgb{0.50, 0.52, 0.78}, Rgb{0.93, 0.38, 0.42}, Rgb{0.45, 0.30, 0.20}};
  const Look girl{true, style::kPink, style::kPink, style::kRose, Rgb{0.95, 0.76, 0.42}};
  for (int i = 1; i <= kFrames; ++i) {
    // The boy walks left: he is drawn facing right and mirrored.
    r.image(layout::numbered(loading_layout::kBoyWalk.pattern, i), kFrameW, kFrameH,
            [boy, i](cairo_t* cr, int w, int) {
              cairo_translate(cr, w, 0);
              cairo_scale(cr, -1, 1);
              walker(cr, boy, i - 1);
            });
    r.image(layout::numbered(loading_layout::kGirlWalk.pattern, i), kFrameW, kFrameH,
            [girl, i](cairo_t* cr, int, int) { walker(cr, girl, i - 1); });
  }
}

const bool registered = assetgen::addGenerator("walkers", &registerWalkers);

}  // namespace

}  // namespace assetgen::walkers

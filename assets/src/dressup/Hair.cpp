// Ten hair styles. Hair is drawn above the face, the earrings and the dress, so each style is
// painted into a group and the face, the neck and the earring drops are cut out of it again: the
// hair then sits around the face and behind the ears.
#include "Dressup.hpp"
#include "Garment.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen::dressup {

using namespace paint;

namespace {

constexpr int kHairW = 260, kHairH = 420;

struct HairStyle {
  Rgb color;
  // Forehead edge of the hair across the face, x in figure coordinates -> y.
  std::function<double(double x)> hairline;
  // The hair masses, painted back to front.
  std::function<void(cairo_t*, Rgb, double line)> paint;
};

// The hair that covers the skull, slightly larger than the head.
void capPath(cairo_t* cr, double lift = 0) {
  smooth(cr,
         mirrored({{355, 22 - lift}, {392, 25 - lift}, {418, 46}, {427, 80}, {427, 108}, {416, 122},
                   {355, 122}},
                  kAxis),
         true);
}

// Points drawn for the right side (+1), mirrored for the left (-1).
std::vector<Pt> onSide(int side, std::vector<Pt> pts) { return side > 0 ? pts : mirrorX(std::move(pts), kAxis); }

void hairShape(cairo_t* cr, const std::vector<Pt>& pts, Rgb c, double line, bool closed = true) {
  smooth(cr, pts, closed);
  shape(cr, c, line, 0.2);
}

// Light strands and a shine band lit from the top left.
void strands(cairo_t* cr, const std::vector<std::vector<Pt>>& lines, Rgb c, double alpha = 0.6) {
  for (const auto& l : lines) {
    smooth(cr, l, false);
    strokeColor(cr, darker(c, 0.35), 1.4, alpha);
  }
}

void shine(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Rgb c) {
  cairo_arc(cr, cx, cy, r, a0, a1);
  strokeColor(cr, lighter(c, 0.5), 4, 0.55);
}

// Removes the face below the hairline, the neck and the earring drops from the painted hair,
// then outlines the new forehead edge.
void finishHair(cairo_t* cr, const HairStyle& s, double line) {
  auto below = [&](cairo_t* c) {
    cairo_move_to(c, 280, 400);
    for (double x = 280; x <= 430; x += 2) cairo_line_to(c, x, s.hairline(x));
    cairo_line_to(c, 430, 400);
    cairo_close_path(c);
  };
  // DEST_OUT with an opaque source erases like CLEAR but stays bounded to the shape.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  below(cr);
  cairo_clip(cr);
  headPath(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  cairo_rectangle(cr, kAxis - kNeckHalfW + 0.5, 150, 2 * kNeckHalfW - 1, 56);
  earringZones(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  // Outline the cut edges: the forehead line, and the rims around the ears.
  cairo_save(cr);
  headPath(cr);
  cairo_clip(cr);
  for (double x = 280; x <= 430; x += 2) cairo_line_to(cr, x, s.hairline(x));
  ink(cr, line);
  cairo_restore(cr);
}

void drawHair(cairo_t* cr, const HairStyle& s, const Pen& pen) {
  if (!pen.worn) {
    // The icon shows the style on the girl's head.
    for (int side : {-1, 1}) {
      earPath(cr, side);
      shape(cr, style::kSkin, pen.line, 0.1);
    }
    cairo_rectangle(cr, kAxis - kNeckHalfW, 150, 2 * kNeckHalfW, 40);
    shape(cr, style::kSkin, pen.line, 0.1);
    headPath(cr);
    shape(cr, style::kSkin, pen.line, 0.1);
    for (const Pt& e : {kLeftEye, kRightEye}) {
      ellipse(cr, e.x, e.y + 1, 4.5, 5.5);
      setColor(cr, style::kOutline);
      cairo_fill(cr);
    }
    cairo_move_to(cr, kMouth.x - 7, kMouth.y - 1);
    cairo_curve_to(cr, kMouth.x - 3, kMouth.y + 4, kMouth.x + 3, kMouth.y + 4, kMouth.x + 7, kMouth.y - 1);
    strokeColor(cr, style::kRose, 2.5);
  }
  if (pen.measuring) {
    s.paint(cr, s.color, pen.line);
    return;
  }
  cairo_push_group(cr);
  s.paint(cr, s.color, pen.line);
  finishHair(cr, s, pen.line);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// ---- The ten styles ----------------------------------------------------------------------

double flatBangs(double x) { return 84 + 2.5 * std::sin(x * 0.45) + (std::abs(x - kAxis) > 44 ? (std::abs(x - kAxis) - 44) * 1.6 : 0); }

double sidePart(double x) {
  // Sweeps from high on the picture's left to the right temple.
  const double t = std::clamp((x - 300) / 110, 0.0, 1.0);
  return 62 + 26 * std::sin(t * kPi * 0.5) + (x > 402 ? (x - 402) * 2.5 : 0) + (x < 312 ? (312 - x) * 3 : 0);
}

double centrePart(double x) {
  const double d = std::abs(x - kAxis);
  return 52 + d * d * 0.016 + (d > 44 ? (d - 44) * 1.5 : 0);
}

double pulledBack(double x) {
  const double d = std::abs(x - kAxis);
  return 56 + d * d * 0.013 + (d > 46 ? (d - 46) * 1.2 : 0);
}

// The flower is pinned at one spot whatever the style, and its leaves reach down to about 79 at
// the right temple. Styles whose hairline climbs high there bring a lock from the parting down
// over that temple, its edge at the bangs' height, so the flower rests on hair, not on her brow.
double sweptLock(double x) {
  if (x <= kAxis - 4) return 0;
  const double t = std::clamp((x - (kAxis - 4)) / 40, 0.0, 1.0);
  return 56 + 28 * std::sin(t * kPi / 2);
}
// The larger of the two edges, rounded where they meet so the temple has no corner.
double underTheLock(double hairline, double x) {
  const double lock = sweptLock(x), k = 6;
  return (hairline + lock + std::sqrt((hairline - lock) * (hairline - lock) + k * k)) / 2;
}
double pulledBackUnderTheFlower(double x) { return underTheLock(pulledBack(x), x); }
double centrePartUnderTheFlower(double x) { return underTheLock(centrePart(x), x); }

// Strands that follow the lock's edge up towards the parting.
void lockStrands(cairo_t* cr, Rgb c) {
  strands(cr, {{{362, 48}, {376, 60}, {388, 80}}, {{372, 44}, {388, 58}, {398, 80}}}, c, 0.5);
}

// 1. Long straight hair with blunt bangs.
void hairLongStraight(cairo_t* cr, Rgb c, double line) {
  for (int side : {-1, 1}) {
    hairShape(cr, onSide(side, {{402, 60}, {428, 90}, {432, 150}, {436, 230}, {440, 318}, {412, 322}, {420, 230}, {422, 150}, {410, 110}}), c, line);
  }
  capPath(cr);
  shape(cr, c, line, 0.2);
  shine(cr, kAxis - 10, 80, 42, kPi * 1.15, kPi * 1.55, c);
  strands(cr, {{{430, 160}, {432, 240}, {430, 310}}, {{280, 160}, {278, 240}, {280, 310}}, {{340, 32}, {330, 60}, {325, 84}}, {{372, 32}, {380, 60}, {385, 84}}}, c);
}

// 2. Chin-length bob with a side fringe.
void hairBob(cairo_t* cr, Rgb c, double line) {
  hairShape(cr, mirrored({{355, 24}, {392, 28}, {420, 52}, {430, 92}, {432, 140}, {434, 170}, {440, 186}, {424, 186}, {420, 160}, {418, 126}, {404, 110}, {355, 110}}, kAxis), c, line);
  // Fringe sweeping from the part.
  hairShape(cr, {{330, 34}, {372, 38}, {404, 60}, {412, 96}, {396, 84}, {370, 74}, {340, 66}, {312, 74}, {300, 92}, {298, 64}}, lighter(c, 0.06), line);
  shine(cr, kAxis - 14, 90, 50, kPi * 1.15, kPi * 1.5, c);
  // Strands only inside the hair's mass, ending above its ends.
  strands(cr, {{{424, 112}, {426, 146}, {428, 170}}, {{286, 112}, {284, 146}, {282, 170}}, {{345, 46}, {375, 56}, {398, 80}}}, c);
}

// 3. High ponytail swinging to the side.
void hairPonytail(cairo_t* cr, Rgb c, double line) {
  // The tail, from the tie at the back of the crown down past the shoulder.
  hairShape(cr, {{410, 34}, {448, 40}, {470, 80}, {468, 150}, {452, 230}, {440, 262}, {446, 200}, {444, 130}, {430, 80}, {404, 56}}, c, line);
  strands(cr, {{{430, 60}, {452, 110}, {452, 200}}, {{440, 52}, {462, 100}, {458, 170}}}, c);
  capPath(cr, 2);
  shape(cr, c, line, 0.2);
  lockStrands(cr, c);
  strands(cr, {{{330, 50}, {360, 36}, {400, 38}}, {{320, 70}, {360, 48}, {402, 44}}, {{390, 80}, {400, 56}, {406, 44}}}, c, 0.45);
  shine(cr, kAxis - 6, 88, 50, kPi * 1.2, kPi * 1.5, c);
  // Hair tie.
  ellipse(cr, 410, 40, 8, 11, 0.6);
  shape(cr, style::kRose, line);
}

// 4. Two braids hanging in front of the shoulders.
void hairBraids(cairo_t* cr, Rgb c, double line) {
  for (int side : {-1, 1}) {
    const double o = side;
    for (int i = 0; i < 8; ++i) {
      const double y = 120 + i * 25, x = kAxis + o * (72 + i * 1.2);
      ellipse(cr, x + o * ((i % 2) ? 3 : -3), y, 12 - i * 0.4, 15, o * ((i % 2) ? 0.5 : -0.5));
      shape(cr, c, line, 0.25);
    }
    // Tie and tuft.
    ellipse(cr, kAxis + o * 82, 318, 7, 4);
    shape(cr, style::kMint, line);
    hairShape(cr, {{kAxis + o * 78, 322}, {kAxis + o * 88, 322}, {kAxis + o * 92, 342}, {kAxis + o * 83, 336}, {kAxis + o * 74, 344}}, c, line);
  }
  capPath(cr);
  shape(cr, c, line, 0.2);
  cairo_move_to(cr, kAxis, 30);
  cairo_line_to(cr, kAxis, 52);
  ink(cr, line * 0.8);
  lockStrands(cr, c);
  strands(cr, {{{350, 36}, {330, 50}, {305, 80}}, {{360, 36}, {380, 50}, {405, 80}}}, c);
  shine(cr, kAxis - 10, 84, 46, kPi * 1.15, kPi * 1.45, c);
}

// 5. Long wavy hair with a side part (the girl's own).
void hairWavy(cairo_t* cr, Rgb c, double line) {
  for (int side : {-1, 1}) {
    std::vector<Pt> lock = {{410, 56}, {434, 90}, {440, 140}, {432, 180}, {444, 220}, {436, 262}, {448, 300}, {432, 340}, {416, 330}, {424, 296}, {414, 258}, {424, 220}, {414, 182}, {422, 140}, {412, 108}};
    hairShape(cr, side > 0 ? lock : mirrorX(lock, kAxis), c, line);
  }
  capPath(cr, 3);
  shape(cr, c, line, 0.2);
  // Side-swept fringe falling from the part towards the right temple.
  hairShape(cr, {{322, 30}, {370, 36}, {410, 62}, {418, 104}, {404, 96}, {384, 78}, {352, 66}, {326, 62}, {316, 60}}, lighter(c, 0.05), line);
  strands(cr, {{{432, 150}, {428, 220}, {436, 300}}, {{278, 150}, {282, 220}, {274, 300}}, {{340, 44}, {372, 54}, {400, 80}}}, c);
  shine(cr, kAxis - 16, 86, 48, kPi * 1.12, kPi * 1.42, c);
}

// 6. Ballerina top bun.
void hairBun(cairo_t* cr, Rgb c, double line) {
  draw::circlePath(cr, kAxis, 22, 20);
  shape(cr, c, line, 0.25);
  cairo_arc(cr, kAxis, 22, 11, kPi * 0.9, kPi * 2.3);
  strokeColor(cr, darker(c, 0.35), 1.6, 0.6);
  capPath(cr, 2);
  shape(cr, c, line, 0.2);
  lockStrands(cr, c);
  strands(cr, {{{320, 80}, {330, 50}, {352, 34}}, {{390, 80}, {382, 50}, {360, 34}}, {{300, 96}, {318, 60}, {345, 38}}}, c, 0.45);
  // Wisps at the temples.
  for (int side : {-1, 1}) {
    smooth(cr, {{kAxis + side * 46, 86}, {kAxis + side * 52, 104}, {kAxis + side * 49, 120}}, false);
    strokeColor(cr, c, 2.4);
  }
  // A ruffled pink scrunchie round the bun's base.
  for (int i = 0; i < 7; ++i) {
    const double x = kAxis - 18 + i * 6;
    ellipse(cr, x, 38 + (i % 2 == 0 ? 0.8 : -0.8), 5.2, 5.6);
    shape(cr, style::kRose, line * 0.8, 0.3);
  }
  shine(cr, kAxis - 8, 88, 48, kPi * 1.2, kPi * 1.45, c);
}

// 7. Big curly hair.
void hairCurly(cairo_t* cr, Rgb c, double line) {
  Dice d{7};
  std::vector<Pt> curls;
  for (int i = 0; i < 34; ++i) {
    const double a = kPi * (0.95 + 1.1 * i / 33.0) - kPi * 0.05;
    curls.push_back({kAxis + 86 * std::cos(a) * 1.05, 104 + 80 * std::sin(a)});
  }
  for (int side : {-1, 1})
    for (int i = 0; i < 6; ++i) curls.push_back({kAxis + side * (80 + (i % 2) * 10), 150.0 + i * 18});
  for (const Pt& p : curls) {
    draw::circlePath(cr, p.x, p.y, 17 + d.next() * 5);
    shape(cr, c, line, 0.3);
  }
  draw::ellipsePath(cr, kAxis, 106, 86, 78);
  flatFill(cr, c);
  cairo_new_path(cr);
  // Curls over the crown.
  for (int i = 0; i < 9; ++i) {
    const double x = 300 + i * 14, y = 56 + std::abs(i - 4) * 4 + (i % 2) * 6;
    draw::circlePath(cr, x, y, 12);
    shape(cr, lighter(c, 0.05), line, 0.3);
    cairo_arc(cr, x, y, 6, kPi, kPi * 2.2);
    strokeColor(cr, lighter(c, 0.35), 1.6, 0.6);
  }
}

// 8. Pastel space buns.
void hairSpaceBuns(cairo_t* cr, Rgb c, double line) {
  for (int side : {-1, 1}) {
    hairShape(cr, onSide(side, {{410, 80}, {430, 110}, {434, 160}, {432, 196}, {420, 192}, {422, 150}, {414, 112}}), c, line);
  }
  for (int side : {-1, 1}) {
    const double x = kAxis + side * 44;
    draw::circlePath(cr, x, 30, 23);
    shape(cr, c, line, 0.25);
    cairo_arc(cr, x, 30, 13, kPi * 0.8, kPi * 2.2);
    strokeColor(cr, darker(c, 0.3), 1.6, 0.6);
    draw::starPath(cr, x + side * 14, 48, 6, 2.6, 5);
    shape(cr, style::kLemon, line * 0.7);
  }
  capPath(cr);
  shape(cr, c, line, 0.2);
  cairo_move_to(cr, kAxis, 30);
  cairo_line_to(cr, kAxis, 52);
  ink(cr, line * 0.8);
  lockStrands(cr, c);
  shine(cr, kAxis - 10, 84, 46, kPi * 1.15, kPi * 1.45, c);
}

// 9. Long hair swept over one shoulder.
void hairSideSwept(cairo_t* cr, Rgb c, double line) {
  hairShape(cr, {{318, 50}, {290, 80}, {284, 140}, {272, 200}, {278, 260}, {266, 320}, {276, 370}, {300, 360}, {296, 300}, {306, 250}, {298, 190}, {300, 130}, {310, 100}}, c, line);
  strands(cr, {{{286, 120}, {280, 200}, {284, 280}, {276, 350}}, {{296, 150}, {290, 230}, {290, 320}}}, c);
  capPath(cr, 2);
  shape(cr, c, line, 0.2);
  hairShape(cr, {{300, 44}, {350, 30}, {400, 44}, {420, 80}, {420, 110}, {408, 96}, {394, 72}, {360, 62}, {326, 70}, {304, 88}, {296, 70}}, lighter(c, 0.04), line);
  shine(cr, kAxis - 8, 90, 52, kPi * 1.2, kPi * 1.5, c);
}

// 10. Pixie cut: soft volume on top, a fringe swept to one side and tapered locks at the ears.
void hairPixie(cairo_t* cr, Rgb c, double line) {
  hairShape(cr, mirrored({{355, 24}, {392, 27}, {416, 46}, {424, 80}, {418, 104}, {355, 100}}, kAxis), c, line);
  // Locks in front of the ears, each ending in a soft point towards the cheek.
  for (int side : {-1, 1}) {
    hairShape(cr, onSide(side, {{412, 70}, {424, 92}, {420, 118}, {410, 134}, {404, 118}, {402, 92}}), c, line);
  }
  // The fringe sweeps from a part on the picture's left across to the right temple.
  hairShape(cr, {{318, 34}, {364, 30}, {404, 48}, {418, 84}, {408, 98}, {392, 78}, {370, 70}, {344, 72},
                 {322, 84}, {306, 96}, {300, 74}},
            lighter(c, 0.06), line);
  strands(cr, {{{330, 44}, {364, 50}, {398, 72}}, {{316, 64}, {340, 58}, {372, 60}}}, c, 0.5);
  shine(cr, kAxis - 10, 84, 46, kPi * 1.2, kPi * 1.5, c);
}

const HairStyle kStyles[10] = {
    {{0.32, 0.20, 0.16}, flatBangs, hairLongStraight},
    {{0.22, 0.17, 0.25}, sidePart, hairBob},
    {{0.95, 0.80, 0.48}, pulledBackUnderTheFlower, hairPonytail},
    {{0.74, 0.38, 0.24}, centrePartUnderTheFlower, hairBraids},
    {style::kHair, sidePart, hairWavy},
    {{0.62, 0.44, 0.30}, pulledBackUnderTheFlower, hairBun},
    {{0.26, 0.17, 0.14}, flatBangs, hairCurly},
    {{0.96, 0.62, 0.76}, centrePartUnderTheFlower, hairSpaceBuns},
    {{0.84, 0.80, 0.93}, sidePart, hairSideSwept},
    {{0.82, 0.40, 0.24}, sidePart, hairPixie},
};

}  // namespace

ItemDraw hairItem(int i) {
  const HairStyle* s = &kStyles[i - 1];
  return [s](cairo_t* cr, const Pen& pen) { drawHair(cr, *s, pen); };
}

static_assert(std::size(kStyles) == itemCount("hair"));

void registerHair(Registry& r) {
  registerWardrobe(r, "hair", {kHairW, kHairH}, {kHairIconW, kHairIconH}, style::kLilac, &hairItem,
                   [](int) { return kHairPlace; });
}

}  // namespace assetgen::dressup

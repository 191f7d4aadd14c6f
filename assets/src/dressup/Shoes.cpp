// Ten pairs of shoes, drawn on the girl's out-turned feet (the right foot is designed, the left
// one mirrored): ballet flats, pumps, sneakers, sandals, ankle boots, Mary Janes, wedges,
// glitter heels, rain boots and loafers.
#include "Dressup.hpp"
#include "Garment.hpp"

#include <cmath>
#include <string>

namespace assetgen::dressup {

using namespace paint;

namespace {

// The worn picture's size, not the drawing space: the shoes are drawn around x 340 to 420 and y
// 810 to 920 in design points.
constexpr int kShoesW = 150, kShoesH = 210;

// Everything of one shoe is drawn for the right foot in a space mirrored for the left one.
struct FootSpace {
  cairo_t* cr;
  // The transform issued last acts first, so a point is moved out by kFootSpread and then, for
  // side -1, mirrored: x ends up at 2 * kAxis - (x + kFootSpread). Both feet therefore spread away
  // from the axis by the same amount.
  FootSpace(cairo_t* c, int side) : cr(c) {
    cairo_save(cr);
    if (side < 0) {
      cairo_translate(cr, 2 * kAxis, 0);
      cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, kFootSpread, 0);
  }
  // Balances the save in the constructor, so the object's scope must close before the other foot
  // is drawn.
  ~FootSpace() { cairo_restore(cr); }
};

// The shoe's upper: the foot's outline grown a little, below a collar line from the back of
// the ankle (x 356, backY) to the instep (x 384, frontY).
void upper(cairo_t* cr, double backY, double frontY, Rgb c, double line) {
  // The first pass clips to the area below the collar line and paints the whole grown foot into
  // it. What lies above the collar is cut off.
  cairo_save(cr);
  cairo_move_to(cr, 340, backY);
  cairo_curve_to(cr, 360, backY - 1, 372, (backY + frontY) / 2 - 2, 386, frontY);
  cairo_line_to(cr, 420, frontY - 10);
  cairo_line_to(cr, 420, 940);
  cairo_line_to(cr, 340, 940);
  cairo_close_path(cr);
  cairo_clip(cr);
  footPath(cr, 1, 2.5);
  // The gradient is measured from the full foot path, not from the clip, so the shading stays put
  // when the collar moves.
  shape(cr, c, line, 0.3);
  cairo_restore(cr);
  // The cut edge has no outline yet. The first clip has to be restored, since a clip can only
  // shrink; then the foot becomes the clip and the collar line is inked up to its borders.
  cairo_save(cr);
  footPath(cr, 1, 2.5);
  cairo_clip(cr);
  cairo_move_to(cr, 340, backY);
  // This must stay the same curve as in the first pass, or the ink leaves the cut edge.
  cairo_curve_to(cr, 360, backY - 1, 372, (backY + frontY) / 2 - 2, 386, frontY);
  cairo_line_to(cr, 420, frontY - 10);
  ink(cr, line);
  cairo_restore(cr);
}

// The top edge is fixed at y 904 and `thick` grows downwards, so 3 ends at 907.
void sole(cairo_t* cr, double thick, Rgb c, double line) {
  cairo_move_to(cr, 354, 904);
  cairo_line_to(cr, 400, 904);
  cairo_curve_to(cr, 403, 904, 403, 904 + thick, 399, 904 + thick);
  cairo_line_to(cr, 356, 904 + thick);
  cairo_curve_to(cr, 352, 904 + thick, 352, 904, 354, 904);
  cairo_close_path(cr);
  shape(cr, c, line, 0.2);
}

// Starts at y 902, a little above the sole's top edge, and tapers downwards. For height 14 and
// width 5 it goes from 7 wide to 3.5 wide at y 918.
void heel(cairo_t* cr, double height, double width, Rgb c, double line) {
  polygon(cr, {{359, 902}, {359 + width + 2, 902}, {359 + width * 0.7 + 1, 904 + height}, {360, 904 + height}});
  shape(cr, c, line, 0.2);
}

// `topY` must stay above the ankle points, so less than 836: topY + 30 has to come before 866 or
// the outline folds back. The boots use 832 and 812.
void shaft(cairo_t* cr, double topY, Rgb c, double line) {
  // Boot leg around the ankle: from the calf down to the foot.
  smooth(cr, {{352, topY}, {377, topY - 2}, {378, topY + 30}, {377, 866}, {386, 880}, {360, 890}, {353, 870}, {352, topY + 30}}, true);
  shape(cr, c, line, 0.3);
}

void toeBow(cairo_t* cr, Pt p, double s, Rgb c, double line) {
  for (int side : {-1, 1}) {
    polygon(cr, {{p.x, p.y}, {p.x + side * s, p.y - s * 0.6}, {p.x + side * s, p.y + s * 0.6}});
    shape(cr, c, line * 0.6);
  }
  draw::circlePath(cr, p.x, p.y, s * 0.3);
  shape(cr, c, line * 0.5);
}

void shoeFlats(cairo_t* cr, double line) {
  upper(cr, 892, 888, style::kPink, line);
  sole(cr, 3, darker(style::kPink, 0.2), line);
  toeBow(cr, {390, 891}, 4.5, style::kRose, line);
}

void shoePumps(cairo_t* cr, double line) {
  const Rgb c = mix(style::kRose, Rgb{0.85, 0.22, 0.35}, 0.4);
  // The heel goes first so that the upper and the sole cover its top.
  heel(cr, 14, 5, c, line);
  upper(cr, 880, 886, c, line);
  sole(cr, 2.5, darker(c, 0.3), line);
  gloss(cr, 388, 894, 4, 1.6, -0.4);
}

void shoeSneakers(cairo_t* cr, double line) {
  upper(cr, 862, 866, style::kWhite, line);
  sole(cr, 6, style::kLilac, line);
  cairo_move_to(cr, 362, 898);
  cairo_curve_to(cr, 372, 886, 382, 888, 392, 898);
  strokeColor(cr, style::kSky, 3);
  // Each lace sits 5 further right and 6 lower than the last, following the slope of the instep.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, 370 + i * 5, 868 + i * 6);
    cairo_line_to(cr, 378 + i * 5, 866 + i * 6);
  }
  strokeColor(cr, style::kOutline, 1.3);
}

void shoeSandals(cairo_t* cr, double line) {
  const Rgb gold{0.96, 0.78, 0.36};
  // There is no upper here, so the gaps between the straps stay unpainted.
  sole(cr, 4, gold, line);
  cairo_move_to(cr, 382, 902);
  cairo_curve_to(cr, 384, 890, 392, 888, 398, 898);
  cairo_move_to(cr, 356, 872);
  cairo_curve_to(cr, 364, 876, 372, 876, 377, 870);
  cairo_move_to(cr, 366, 876);
  cairo_line_to(cr, 380, 900);
  // The three straps share one path, so their rims are stroked before the gold and no dark line
  // cuts across where straps meet.
  rimmedStroke(cr, gold, 3, 0.5 + line * 0.3);
  draw::circlePath(cr, 388, 891, 2.6);
  shape(cr, style::kMint, line * 0.4);
}

void shoeAnkleBoots(cairo_t* cr, double line) {
  const Rgb c{0.78, 0.56, 0.40};
  heel(cr, 8, 7, darker(c, 0.3), line);
  // The shaft reaches down to y 890 and the upper begins at 858, so drawing the upper second hides
  // the lower end of the leg. The cuff comes last, over the shaft's top edge.
  shaft(cr, 832, c, line);
  upper(cr, 858, 858, c, line);
  sole(cr, 3, darker(c, 0.35), line);
  cairo_rectangle(cr, 351, 832, 28, 6);
  shape(cr, style::kCream, line * 0.6);
}

void shoeMaryJanes(cairo_t* cr, double line) {
  const Rgb c{0.35, 0.26, 0.40};
  upper(cr, 890, 886, c, line);
  sole(cr, 3.5, darker(c, 0.3), line);
  heel(cr, 4, 8, darker(c, 0.2), line);
  // The strap runs near y 882 at its middle, above the collar at 886 to 890, and so crosses the
  // open instep.
  cairo_move_to(cr, 358, 880);
  cairo_curve_to(cr, 366, 884, 376, 882, 382, 876);
  rimmedStroke(cr, c, 4, line * 0.3);
  draw::circlePath(cr, 378, 879, 2.3);
  shape(cr, style::kLemon, line * 0.4);
  gloss(cr, 388, 894, 4, 1.6, -0.4);
}

void shoeWedges(cairo_t* cr, double line) {
  const Rgb cork{0.90, 0.74, 0.52};
  // The cork block is painted before the upper and sole, which overlap its top edge. Its grain
  // lines end at y 913.5 at the lowest, just inside the block's bottom at 914.
  polygon(cr, {{352, 898}, {382, 904}, {386, 914}, {352, 914}});
  shape(cr, cork, line, 0.2);
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 355, 903 + i * 3);
    cairo_line_to(cr, 382, 906 + i * 2.5);
  }
  strokeColor(cr, darker(cork, 0.25), 0.8, 0.6);
  upper(cr, 884, 884, style::kMint, line);
  sole(cr, 3, darker(style::kMint, 0.3), line);
}

void shoeGlitter(cairo_t* cr, double line) {
  const Rgb c = mix(style::kLilac, Rgb{0.60, 0.45, 0.90}, 0.3);
  heel(cr, 14, 4.5, c, line);
  upper(cr, 882, 886, c, line);
  sole(cr, 2.5, darker(c, 0.3), line);
  cairo_save(cr);
  // Clipping to the same outline as in upper() keeps the sparkles from spilling past the foot.
  footPath(cr, 1, 2.5);
  cairo_clip(cr);
  sparkles(cr, 356, 884, 400, 904, 10, style::kWhite, 2.4, 77);
  cairo_restore(cr);
}

void shoeRainBoots(cairo_t* cr, double line) {
  const Rgb c = style::kLemon;
  shaft(cr, 812, c, line);
  upper(cr, 858, 858, c, line);
  sole(cr, 5, darker(c, 0.35), line);
  cairo_rectangle(cr, 351, 812, 28, 7);
  shape(cr, style::kWhite, line * 0.6);
  // The dots step down to y 854 with radius 2.4, so the last one ends just above the collar at
  // 858.
  for (int i = 0; i < 3; ++i) {
    draw::circlePath(cr, 360 + i * 7, 836 + i * 9, 2.4);
    setColor(cr, style::kWhite, 0.9);
    cairo_fill(cr);
  }
}

void shoeLoafers(cairo_t* cr, double line) {
  const Rgb c = mix(style::kPeach, Rgb{0.72, 0.42, 0.28}, 0.45);
  // The front is 10 higher than the back, which carries the upper up over the instep.
  upper(cr, 884, 874, c, line);
  sole(cr, 4, darker(c, 0.35), line);
  heel(cr, 3, 9, darker(c, 0.3), line);
  cairo_move_to(cr, 376, 882);
  cairo_line_to(cr, 390, 890);
  rimmedStroke(cr, darker(c, 0.15), 3, 0.8);
  draw::circlePath(cr, 383, 886, 1.6);
  setColor(cr, style::kLemon);
  cairo_fill(cr);
}

using ShoeFn = void (*)(cairo_t*, double);
// Item numbers follow this order, starting at 1.
const ShoeFn kShoes[10] = {shoeFlats,     shoePumps,  shoeSneakers, shoeSandals,   shoeAnkleBoots,
                           shoeMaryJanes, shoeWedges, shoeGlitter,  shoeRainBoots, shoeLoafers};

// Each pass builds and destroys its own FootSpace, so the mirroring of the left foot does not
// carry over to the right.
void pair(cairo_t* cr, ShoeFn fn, double line) {
  for (int side : {-1, 1}) {
    FootSpace space(cr, side);
    fn(cr, line);
  }
}

}  // namespace

ItemDraw shoesItem(int i) {
  const ShoeFn fn = kShoes[i - 1];
  return [fn](cairo_t* cr, const Pen& pen) {
    if (pen.worn) {
      pair(cr, fn, 1.6);
      return;
    }
    // The icon shows the pair as on a shelf: two right shoes, the far one a little behind.
    cairo_save(cr);
    // The far shoe is drawn first so the near one overlaps it. Neither goes through FootSpace, so
    // both point the same way and skip kFootSpread.
    cairo_translate(cr, -16, -10);
    fn(cr, pen.line * 0.8);
    cairo_restore(cr);
    fn(cr, pen.line * 0.8);
  };
}

static_assert(std::size(kShoes) == itemCount("shoes"));

void registerShoes(Registry& r) {
  registerWardrobe(r, "shoes", {kShoesW, kShoesH}, {kIconW, kIconH}, style::kLemon, &shoesItem,
                   [](int) { return kShoesPlace; });
}

}  // namespace assetgen::dressup

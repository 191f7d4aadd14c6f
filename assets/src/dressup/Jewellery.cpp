// Ten necklaces and ten pairs of earrings. Necklaces hang from the sides of the neck over the
// dress; earrings hang from both ear lobes inside the zones that every hair style leaves free.
#include "Dressup.hpp"
#include "Garment.hpp"

#include <cmath>
#include <string>

namespace assetgen::dressup {

using namespace paint;

namespace {

// These are the registered sizes of the worn pictures; icons use kIconW by kIconH. The drawing
// code works in design points, where necklace positions such as y 192 lie beyond 150, so it
// depends on the transform set before it runs.
constexpr int kNecklaceW = 150, kNecklaceH = 150;
constexpr int kEarringW = 150, kEarringH = 70;

constexpr Rgb kGold{0.96, 0.78, 0.36};
constexpr Rgb kSilver{0.86, 0.88, 0.94};
constexpr Rgb kPearl{0.99, 0.97, 0.93};

// A point on a necklace hanging from the neck's sides down to `depth`, t from 0 (left) to 1.
Pt chainPoint(double t, double depth, double spread = 0) {
  // The angle runs from 1.05 pi at t 0 through pi/2 at 0.5 to -0.05 pi at t 1, so both ends go
  // slightly past a half circle.
  const double a = kPi * (1.05 - 1.1 * t);
  // With y down, the middle of the curve lands exactly on `depth`. At the two ends the sine is
  // negative and the factor 0.2 flattens the rise: for depth 232 they sit near y 190.7 instead of
  // 185.7.
  return {kAxis + (14 + spread) * std::cos(a), 192 + (depth - 192) * std::sin(a) * (std::sin(a) > 0 ? 1 : 0.2)};
}

// Joins 41 points of chainPoint into a polyline and strokes it, which leaves the path empty for
// the pendant that follows. Callers draw pendants afterwards so that they cover the lowest links.
void chain(cairo_t* cr, double depth, Rgb c, double width, double line, double spread = 0) {
  for (int i = 0; i <= 40; ++i) {
    const Pt p = chainPoint(i / 40.0, depth, spread);
    if (i == 0) cairo_move_to(cr, p.x, p.y);
    else cairo_line_to(cr, p.x, p.y);
  }
  // The rim takes half of `line` on each side, so the whole band is width + line across.
  rimmedStroke(cr, c, width, line / 2);
}

void bead(cairo_t* cr, Pt p, double r, Rgb c, double line) {
  draw::circlePath(cr, p.x, p.y, r);
  shape(cr, c, line, 0.35);
  // The offset puts the highlight's centre about 0.5 r from the bead's centre, so with its radius
  // of 0.3 r it stays inside the bead.
  draw::circlePath(cr, p.x - r * 0.35, p.y - r * 0.35, r * 0.3);
  setColor(cr, style::kWhite, 0.8);
  cairo_fill(cr);
}

// Centres a drop on p: a pointed top at h/2 above, a round bottom at h/2 below. The control points
// reach out to 0.7 w, but the curve itself bulges to just under w/2 on each side, so w is close to
// the real width.
void gem(cairo_t* cr, Pt p, double w, double h, Rgb c, double line) {
  cairo_move_to(cr, p.x, p.y - h * 0.5);
  cairo_curve_to(cr, p.x + w * 0.7, p.y, p.x + w * 0.6, p.y + h * 0.5, p.x, p.y + h * 0.5);
  cairo_curve_to(cr, p.x - w * 0.6, p.y + h * 0.5, p.x - w * 0.7, p.y, p.x, p.y - h * 0.5);
  cairo_close_path(cr);
  shape(cr, c, line, 0.4);
  gloss(cr, p.x - w * 0.15, p.y + h * 0.05, w * 0.12, h * 0.15, -0.3, 0.8);
}

void necklaceHeart(cairo_t* cr, double line) {
  chain(cr, 232, kGold, 1.6, line * 0.6);
  draw::heartPath(cr, kAxis, 242, 16);
  shape(cr, style::kRose, line * 0.8, 0.35);
  gloss(cr, kAxis - 3.5, 238, 2, 1.3);
}

void necklacePearls(cairo_t* cr, double line) {
  // Equal steps of t are equal angles, not equal distances. Neighbours are about 2.7 apart at the
  // bottom and 7 at the sides, so the 6.8 wide pearls overlap most in the middle, later ones on
  // top.
  for (int i = 0; i <= 18; ++i) bead(cr, chainPoint(i / 18.0, 230), 3.4, kPearl, line * 0.5);
}

void necklaceCameo(cairo_t* cr, double line) {
  // The ribbon comes first because the medallion's top edge, y 187, has to lie over it. The
  // ellipses then go from largest to smallest.
  cairo_move_to(cr, kAxis - 13, 184);
  cairo_curve_to(cr, kAxis - 6, 189, kAxis + 6, 189, kAxis + 13, 184);
  rimmedStroke(cr, style::kLilac, 7, line / 2);
  ellipse(cr, kAxis, 196, 7, 9);
  shape(cr, kGold, line * 0.7);
  ellipse(cr, kAxis, 196, 5, 7);
  shape(cr, style::kPink, line * 0.5);
  ellipse(cr, kAxis + 0.5, 195, 2.2, 3.2);
  setColor(cr, style::kWhite, 0.9);
  cairo_fill(cr);
}

void necklaceBeads(cairo_t* cr, double line) {
  const Rgb colors[] = {style::kLilac, style::kMint, style::kPink, style::kLemon, style::kSky};
  // Bead 7 of 0 to 14 has t 0.5 and hangs on the axis, which is why it is the larger one. A
  // different count needs a new middle index.
  for (int i = 0; i <= 14; ++i) bead(cr, chainPoint(i / 14.0, 238, 1), i == 7 ? 5.5 : 4.2, colors[i % 5], line * 0.5);
}

void necklaceStar(cairo_t* cr, double line) {
  chain(cr, 240, kGold, 1.4, line * 0.6);
  draw::starPath(cr, kAxis, 250, 10, 4.5, 5);
  shape(cr, kGold, line * 0.8, 0.4);
  gloss(cr, kAxis - 3, 247, 2, 1.2);
}

void necklaceBib(cairo_t* cr, double line) {
  chain(cr, 212, kGold, 2.4, line * 0.6, 1);
  // Starting at 1 and stopping before 10 leaves the chain's ends at the neck free of gems. The
  // middle gem, i 5, is centred at y 220 and spans 214 to 226, just below the chain.
  for (int i = 1; i < 10; ++i) {
    const Pt p = chainPoint(i / 10.0, 212, 1);
    gem(cr, {p.x, p.y + 8}, 6.5, 12, i % 2 ? style::kSky : style::kRose, line * 0.5);
  }
  // The second row follows a deeper curve that has no chain of its own. Its middle gem spans y 229
  // to 239, clear of the row above.
  for (int i = 1; i < 6; ++i) {
    const Pt p = chainPoint(i / 6.0, 228, 2);
    gem(cr, {p.x, p.y + 6}, 5.5, 10, style::kMint, line * 0.5);
  }
}

void necklaceLocket(cairo_t* cr, double line) {
  chain(cr, 248, kGold, 1.4, line * 0.6);
  draw::circlePath(cr, kAxis, 258, 9.5);
  shape(cr, kGold, line * 0.8, 0.4);
  draw::circlePath(cr, kAxis, 258, 6.5);
  strokeColor(cr, darker(kGold, 0.35), 1.2);
  draw::heartPath(cr, kAxis, 258, 6);
  setColor(cr, darker(kGold, 0.3));
  cairo_fill(cr);
}

void necklaceLayered(cairo_t* cr, double line) {
  // The growing spread, 0, 2 and 4, keeps the chains apart at the sides as well as at the bottom.
  // The charms wait until the three chains are done, so no chain crosses a charm.
  chain(cr, 218, kGold, 1.2, line * 0.5);
  chain(cr, 236, kGold, 1.2, line * 0.5, 2);
  chain(cr, 256, kGold, 1.2, line * 0.5, 4);
  draw::circlePath(cr, kAxis, 221, 2.6);
  shape(cr, kPearl, line * 0.4);
  draw::heartPath(cr, kAxis, 241, 8);
  shape(cr, style::kPink, line * 0.5);
  draw::starPath(cr, kAxis, 262, 6, 2.6, 5);
  shape(cr, kGold, line * 0.5);
}

void necklaceBow(cairo_t* cr, double line) {
  cairo_move_to(cr, kAxis - 13, 186);
  cairo_curve_to(cr, kAxis - 6, 191, kAxis + 6, 191, kAxis + 13, 186);
  rimmedStroke(cr, style::kPink, 6, line / 2);
  // `side` mirrors a loop and its tail about the axis. Both loops start and end at y 190, where
  // the knot drawn last hides the join.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kAxis, 190);
    cairo_curve_to(cr, kAxis + side * 5, 182, kAxis + side * 12, 183, kAxis + side * 11, 190);
    cairo_curve_to(cr, kAxis + side * 12, 197, kAxis + side * 5, 198, kAxis, 190);
    shape(cr, style::kRose, line * 0.6);
    polygon(cr, {{kAxis + side * 1, 192}, {kAxis + side * 7, 206}, {kAxis + side * 3, 205}});
    shape(cr, style::kRose, line * 0.5);
  }
  draw::circlePath(cr, kAxis, 190, 3);
  shape(cr, lighter(style::kRose, 0.3), line * 0.5);
}

void necklaceTeardrop(cairo_t* cr, double line) {
  chain(cr, 234, kSilver, 1.4, line * 0.6);
  draw::circlePath(cr, kAxis, 236, 2.5);
  shape(cr, kSilver, line * 0.4);
  gem(cr, {kAxis, 250}, 12, 22, style::kSky, line * 0.7);
}

// ---- Earrings: each hangs from (lobe.x, lobe.y) -----------------------------------------

void hook(cairo_t* cr, Pt a, double len, Rgb c, double line) {
  // The hook goes straight down from a and clears the path, so the ornament below it starts
  // afresh.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, a.x, a.y + len);
  rimmedStroke(cr, c, 1.2, line * 0.25);
}

void earHoop(cairo_t* cr, Pt a, double line) {
  // The centre is one radius below the lobe, which makes the top of the hoop touch it.
  cairo_arc(cr, a.x, a.y + 9, 9, 0, 2 * kPi);
  rimmedStroke(cr, kGold, 3, line * 0.3);
  // Angles grow clockwise with y down, so 1.1 pi to 1.5 pi is the upper left part of the ring, on
  // the lit side.
  cairo_arc(cr, a.x, a.y + 9, 9, kPi * 1.1, kPi * 1.5);
  strokeColor(cr, style::kWhite, 1.2, 0.8);
}

void earPearlDrop(cairo_t* cr, Pt a, double line) {
  bead(cr, a, 2.6, kPearl, line * 0.4);
  hook(cr, {a.x, a.y + 2}, 8, kGold, line);
  bead(cr, {a.x, a.y + 14}, 4.6, kPearl, line * 0.5);
}

void earHeart(cairo_t* cr, Pt a, double line) {
  hook(cr, a, 8, kGold, line);
  draw::heartPath(cr, a.x, a.y + 15, 12);
  shape(cr, style::kRose, line * 0.6, 0.35);
}

void earStar(cairo_t* cr, Pt a, double line) {
  draw::starPath(cr, a.x, a.y + 2, 6.5, 3, 5);
  shape(cr, style::kLemon, line * 0.6, 0.35);
}

void earTeardrop(cairo_t* cr, Pt a, double line) {
  hook(cr, a, 7, kGold, line);
  gem(cr, {a.x, a.y + 16}, 8, 15, style::kSky, line * 0.6);
}

void earCherry(cairo_t* cr, Pt a, double line) {
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x - 2, a.y + 6, a.x - 5, a.y + 10, a.x - 5, a.y + 15);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, a.x + 2, a.y + 6, a.x + 5, a.y + 11, a.x + 4, a.y + 17);
  strokeColor(cr, Rgb{0.35, 0.55, 0.30}, 1.3);
  ellipse(cr, a.x + 3, a.y + 1, 4, 2, -0.4);
  shape(cr, style::kMint, line * 0.4);
  // The stems end at (-5, 15) and (4, 17) from the lobe. The cherries are centred 3 lower with
  // radius 4.2, so they cover the stem ends and must be drawn after them.
  bead(cr, {a.x - 5, a.y + 18}, 4.2, Rgb{0.93, 0.30, 0.38}, line * 0.5);
  bead(cr, {a.x + 4, a.y + 20}, 4.2, Rgb{0.93, 0.30, 0.38}, line * 0.5);
}

void earTassel(cairo_t* cr, Pt a, double line) {
  bead(cr, {a.x, a.y + 2}, 3, kGold, line * 0.4);
  // The seven threads fan out from 0.6 apart at the top to 1.4 at the bottom. That equals their
  // stroke width, so they read as one solid fringe.
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, a.x + i * 0.6, a.y + 5);
    cairo_line_to(cr, a.x + i * 1.4, a.y + 28);
  }
  // One stroke for the whole path lays down the dark rims before any colour; stroking thread by
  // thread would leave dark lines inside the fringe.
  rimmedStroke(cr, style::kMint, 1.4, 0.5);
  cairo_rectangle(cr, a.x - 3, a.y + 6, 6, 3);
  shape(cr, kGold, line * 0.4);
}

void earChandelier(cairo_t* cr, Pt a, double line) {
  hook(cr, a, 5, kGold, line);
  cairo_arc(cr, a.x, a.y + 5, 8, kPi * 0.1, kPi * 0.9);
  rimmedStroke(cr, kGold, 1.6, 0.5);
  for (int i = -1; i <= 1; ++i) gem(cr, {a.x + i * 6.5, a.y + 15 + (i == 0 ? 5 : 0)}, 4.5, 8, style::kLilac, line * 0.4);
}

void earMoon(cairo_t* cr, Pt a, double line) {
  hook(cr, a, 6, kSilver, line);
  cairo_arc(cr, a.x, a.y + 15, 8, kPi * 0.35, kPi * 1.65);
  // The inner edge runs back the other way along a smaller circle shifted to the right, leaving a
  // crescent open on that side. A plain cairo_arc would go round the right side instead and fill
  // the hollow.
  cairo_arc_negative(cr, a.x + 4, a.y + 14, 6.5, kPi * 1.55, kPi * 0.45);
  cairo_close_path(cr);
  shape(cr, style::kLemon, line * 0.6, 0.35);
}

void earFlower(cairo_t* cr, Pt a, double line) {
  for (int i = 0; i < 5; ++i) {
    // Starting at -pi/2 puts the first petal at the top; the others follow 72 degrees apart and
    // overlap their neighbours.
    const double ang = -kPi / 2 + i * 2 * kPi / 5;
    draw::circlePath(cr, a.x + 3.6 * std::cos(ang), a.y + 2 + 3.6 * std::sin(ang), 2.9);
    shape(cr, style::kPink, line * 0.4, 0.3);
  }
  draw::circlePath(cr, a.x, a.y + 2, 2.2);
  shape(cr, style::kLemon, line * 0.4);
}

using NecklaceFn = void (*)(cairo_t*, double);
// The position is the item number minus one, so reordering the table changes which necklace a
// number shows.
const NecklaceFn kNecklaces[10] = {necklaceHeart,  necklacePearls, necklaceCameo,   necklaceBeads, necklaceStar,
                                   necklaceBib,    necklaceLocket, necklaceLayered, necklaceBow,   necklaceTeardrop};
using EarringFn = void (*)(cairo_t*, Pt, double);
const EarringFn kEarrings[10] = {earHoop,  earPearlDrop, earHeart,      earStar, earTeardrop,
                                 earCherry, earTassel,   earChandelier, earMoon, earFlower};

}  // namespace

// `i` counts from 1 and must lie within the table. The returned drawer keeps a copy of the
// function pointer and does not need `i` again.
ItemDraw necklaceItem(int i) {
  const NecklaceFn fn = kNecklaces[i - 1];
  return [fn](cairo_t* cr, const Pen& pen) { fn(cr, pen.line); };
}

ItemDraw earringItem(int i) {
  const EarringFn fn = kEarrings[i - 1];
  return [fn](cairo_t* cr, const Pen& pen) {
    // Worn earrings use a fixed line of 1.6 and ignore pen.line. Both lobes get the same drawing,
    // not a mirrored one, so the cherries lean the same way on each side.
    if (pen.worn) {
      fn(cr, kLeftLobe, 1.6);
      fn(cr, kRightLobe, 1.6);
    } else {
      // The icon shows the pair side by side.
      fn(cr, {kAxis - 12, 133}, pen.line * 0.8);
      fn(cr, {kAxis + 12, 133}, pen.line * 0.8);
    }
  };
}

// registerWardrobe walks the numbers from 1 up to the category's count, so a table of another
// length must stop the build.
static_assert(std::size(kNecklaces) == itemCount("necklace"));
static_assert(std::size(kEarrings) == itemCount("earring"));

void registerJewellery(Registry& r) {
  registerWardrobe(r, "necklace", {kNecklaceW, kNecklaceH}, {kIconW, kIconH}, style::kSky, &necklaceItem,
                   [](int) { return kNecklacePlace; });
  registerWardrobe(r, "earring", {kEarringW, kEarringH}, {kIconW, kIconH}, style::kPeach, &earringItem,
                   [](int) { return kEarringPlace; });
}

}  // namespace assetgen::dressup

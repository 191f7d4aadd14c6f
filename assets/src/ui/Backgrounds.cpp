// The six full-screen backdrops (768 x 1024). The play areas draw the girl over the middle, so
// their backdrops keep the middle soft and put the detail at the edges; the front screens have
// room for a livelier scene. Scattered details come from a fixed-seed generator, so every run
// draws the same picture.
#include <cmath>
#include <cstdint>

#include "Registry.hpp"
#include "game/screens/LevelLayout.hpp"
#include "game/screens/LoadingLayout.hpp"
#include "game/screens/TitleLayout.hpp"
#include "ui/UiArt.hpp"
#include "walkers/WalkerFrame.hpp"

namespace assetgen::ui {
namespace {

using style::Rgb;
constexpr double kPi = 3.14159265358979323846;

// A design point of the game's layout (y up) as a point of this full-screen picture (y down).
struct Spot {
  double x, y;
};
// Only y is flipped: a design point at y = 0 lands on the bottom edge of the picture, and x passes
// through unchanged.
Spot onCanvas(layout::Point p) { return {p.x, layout::kCanvasHeight - p.y}; }

// A small fixed-seed generator (xorshift), for scattering flowers and sparkles reproducibly.
class Scatter {
 public:
  // A xorshift state of zero would stay zero for ever, so seed 0 is replaced by 1.
  explicit Scatter(std::uint32_t seed) : state_(seed ? seed : 1u) {}
  double next() {  // in [0, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the low 24 bits and divides by 2^24, so the largest result is 0xFFFFFF / 0x1000000,
    // just below 1.
    return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
  }
  // Maps one draw linearly: range(6, 13) with a draw of 0.5 gives 9.5. Each call uses up exactly
  // one number of the sequence.
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  std::uint32_t state_;
};

// cairo_paint covers the whole canvas, not just y0 to y1; beyond the two ends the gradient holds
// its end colours. With 0 to 700, everything below 700 is plain `bottom`. The context keeps its
// own reference to the pattern, so destroying it here releases only this function's.
void paintVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

// A band of rolling hills whose top wavers around `y`; filled down to the bottom of the canvas.
void hills(cairo_t* cr, int w, int h, double y, double amp, double waves, double phase, Rgb top,
           Rgb bottom, bool outline) {
  cairo_new_path(cr);
  cairo_move_to(cr, -10, h + 10);
  // The crest is sampled every 8 px and runs 10 px past both sides, which keeps the vertical edges
  // of an outlined band off the picture.
  for (int x = -10; x <= w + 10; x += 8) {
    const double t = x / static_cast<double>(w);
    // y grows downwards, so subtracting lifts the crest. The second, smaller sine breaks the
    // regular rhythm, and together they stay within 1.35 * amp of `y`: for y = 700 and amp = 40,
    // between 646 and 754.
    cairo_line_to(cr, x, y - amp * std::sin(t * waves * 2 * kPi + phase) -
                             amp * 0.35 * std::sin(t * waves * 5.1 + phase * 2));
  }
  cairo_line_to(cr, w + 10, h + 10);
  cairo_close_path(cr);
  draw::fillVerticalPreserve(cr, top, bottom, y - amp, h);
  if (outline) {
    draw::strokeOutline(cr, 3);
  } else {
    // The fill above keeps the path for a possible outline. Without one it has to be dropped here,
    // or it would become part of the next shape drawn.
    cairo_new_path(cr);
  }
}

// Each ray fills the first half of its slot and leaves the other half open: with 18 rays a slot is
// 20 degrees, 10 lit and 10 clear. All wedges form one path, filled once with a radial gradient
// that fades to nothing at `r`, so the rays have no hard outer end.
void sunburst(cairo_t* cr, double cx, double cy, double r, int rays, Rgb colour, double alpha) {
  for (int i = 0; i < rays; ++i) {
    const double a0 = i * 2 * kPi / rays, a1 = a0 + kPi / rays;
    cairo_move_to(cr, cx, cy);
    cairo_arc(cr, cx, cy, r, a0, a1);
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Five petals sit 72 degrees apart, the first pointing up. Their centres lie 0.62 r out with
// radius 0.5 r, so they reach from 0.12 r to 1.12 r. The middle disc of 0.36 r is painted
// afterwards to hide their inner ends.
void flower(cairo_t* cr, double x, double y, double r, Rgb petals) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2;
    draw::circlePath(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.5);
  }
  draw::fillOutlined(cr, petals, 1.8);
  draw::circlePath(cr, x, y, r * 0.36);
  draw::fillOutlined(cr, style::kLemon, 1.5);
}

void grassTuft(cairo_t* cr, double x, double y, double s) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - s, y);
  cairo_curve_to(cr, x - s * 0.8, y - s * 0.8, x - s * 1.2, y - s * 1.4, x - s * 1.4, y - s * 1.8);
  cairo_curve_to(cr, x - s * 0.5, y - s * 1.2, x - s * 0.2, y - s * 0.8, x, y - s * 0.4);
  cairo_curve_to(cr, x + s * 0.1, y - s * 1.2, x + s * 0.4, y - s * 1.6, x + s * 0.3, y - s * 2.2);
  cairo_curve_to(cr, x + s * 0.8, y - s * 1.4, x + s * 0.9, y - s * 0.8, x + s, y);
  cairo_close_path(cr);
  draw::fillOutlined(cr, style::kGrassDark, 2.0);
}

// The three circles and the bar below them go into one path and are filled once. Filled one by
// one, the translucent white would show denser patches wherever they overlap.
void cloudPuff(cairo_t* cr, double x, double y, double s, double alpha) {
  draw::circlePath(cr, x - s * 0.6, y, s * 0.45);
  draw::circlePath(cr, x, y - s * 0.2, s * 0.6);
  draw::circlePath(cr, x + s * 0.6, y, s * 0.42);
  draw::roundedRectPath(cr, x - s * 1.0, y - s * 0.1, s * 2.0, s * 0.5, s * 0.25);
  // The winding rule joins the overlapping parts into one shape; even-odd would cut holes where
  // two of them cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  style::setColor(cr, style::kWhite, alpha);
  cairo_fill(cr);
}

// Wall of soft vertical stripes, the common ground of the indoor backdrops.
void stripedWall(cairo_t* cr, int w, double y1, Rgb a, Rgb b, double stripe) {
  style::setColor(cr, a);
  cairo_rectangle(cr, 0, 0, w, y1);
  cairo_fill(cr);
  // Colour `a` already covers the wall, so only every second stripe is added: with stripe = 32,
  // `b` takes 0 to 32, 64 to 96 and so on. `stripe` must be above zero, or x would never advance
  // and the loop would not end.
  for (double x = 0; x < w; x += 2 * stripe) {
    cairo_rectangle(cr, x, 0, stripe, y1);
  }
  style::setColor(cr, b);
  cairo_fill(cr);
}

// A drawn-back stage curtain hanging from the top on one side (side -1 left, +1 right), held by
// a golden tie-back and flaring out below it.
void curtain(cairo_t* cr, int w, int side, Rgb colour, double length) {
  cairo_save(cr);
  // The shape is written for the left side only. On the right, the origin moves to x = w and the x
  // axis is flipped, so small x values again lie at the picture's edge. The save and restore
  // around it keep the flip from reaching later drawing.
  if (side > 0) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  // The outline is needed twice, once for the shadow and once for the cloth itself. The top and
  // side run 5 px outside the canvas, which hides the outline there.
  auto shape = [length](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, -5, -5);
    cairo_line_to(c, 170, -5);
    cairo_curve_to(c, 160, length * 0.25, 70, length * 0.42, 42, length * 0.55);
    cairo_curve_to(c, 40, length * 0.72, 90, length * 0.9, 120, length);
    cairo_line_to(c, -5, length);
    cairo_close_path(c);
  };
  draw::softShadow(cr, shape, 5, 6, 10, 0.25);
  shape(cr);
  draw::fillVerticalPreserve(cr, draw::lighter(colour, 0.2), draw::darker(colour, 0.1), 0, length);
  draw::strokeOutline(cr, 3);
  // Three fold lines start 38 px apart at the top, gather to 9 px apart at 0.55 of the length, and
  // spread again below. The tie-back is drawn after them at that same height, so it covers the
  // narrowest point; for length 560 that is y = 308.
  for (int i = 1; i <= 3; ++i) {
    cairo_move_to(cr, i * 38.0, 0);
    cairo_curve_to(cr, i * 30.0, length * 0.3, i * 10.0, length * 0.45, i * 9.0, length * 0.55);
    cairo_curve_to(cr, i * 12.0, length * 0.75, i * 26.0, length * 0.9, i * 32.0, length - 4);
    style::setColor(cr, draw::darker(colour, 0.3), 0.45);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  draw::roundedRectPath(cr, -10, length * 0.55 - 9, 64, 18, 9);
  draw::fillOutlined(cr, style::kGold, 2.5);
  cairo_restore(cr);
}

// How far a garland's rope hangs below its ends at x, on a canvas w wide.
double ropeSag(double x, int w, double sag) { return sag * std::sin(x / w * kPi); }

// The height of a garland's ends for its rope to pass through `spot`.
double garlandThrough(Spot spot, int w, double sag) { return spot.y - ropeSag(spot.x, w, sag); }

// `y` is the height of the rope's two ends, and the middle hangs `sag` lower. `seed` is no random
// seed: it only shifts which colour comes first, so 3 starts with kSky.
void bunting(cairo_t* cr, int w, double y, double sag, int flags, std::uint32_t seed) {
  static const Rgb colours[] = {style::kButtonPink, style::kLemon, style::kMint, style::kSky,
                                style::kLilac, style::kPeach};
  auto ropeY = [&](double x) { return y + ropeSag(x, w, sag); };
  cairo_move_to(cr, 0, y);
  for (int x = 0; x <= w; x += 8) cairo_line_to(cr, x, ropeY(x));
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < flags; ++i) {
    // Each flag fills the middle 80 percent of its share of the width. With w = 768 and 9 flags a
    // share is about 85 px, so the first flag runs from about 8.5 to 77. Both upper corners are
    // taken from ropeY, which keeps them on the curve of the rope.
    const double x0 = (i + 0.1) * w / flags, x1 = (i + 0.9) * w / flags;
    const double xm = (x0 + x1) / 2;
    cairo_move_to(cr, x0, ropeY(x0));
    cairo_line_to(cr, x1, ropeY(x1));
    cairo_line_to(cr, xm, ropeY(xm) + 52);
    cairo_close_path(cr);
    draw::fillOutlined(cr, colours[(i + seed) % 6], 2.5);
  }
}

void pottedPlant(cairo_t* cr, double x, double base, double s, Rgb pot) {
  // Leaves fanning out of a pot, drawn with their base on `base`.
  for (int i = -3; i <= 3; ++i) {
    // Seven leaves fan out 0.32 radians apart around straight up. The middle one is 1.1 s long and
    // the outermost 0.8 s, so for s = 110 the tallest tip stands 176 px above `base`.
    const double a = -kPi / 2 + i * 0.32;
    const double len = s * (1.1 - std::abs(i) * 0.1);
    const double tx = x + std::cos(a) * len, ty = base - s * 0.5 + std::sin(a) * len;
    cairo_move_to(cr, x, base - s * 0.45);
    // The second control point coincides with the tip, which makes the leaf end in a point; the
    // control points turned 0.4 radians to either side give it its belly.
    cairo_curve_to(cr, x + std::cos(a - 0.4) * len * 0.6, base - s * 0.5 + std::sin(a - 0.4) * len * 0.6,
                   tx, ty, tx, ty);
    cairo_curve_to(cr, tx, ty, x + std::cos(a + 0.4) * len * 0.6,
                   base - s * 0.5 + std::sin(a + 0.4) * len * 0.6, x, base - s * 0.45);
    cairo_close_path(cr);
    draw::fillVerticalPreserve(cr, draw::lighter(style::kLeaf, 0.3), style::kLeaf, ty, base);
    draw::strokeOutline(cr, 2.5);
  }
  // The pot comes after the leaves because they all start at 0.45 s above the base, below its
  // upper edge at 0.55 s, and it has to cover their roots. The rim then hides that edge.
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.42, base - s * 0.55);
  cairo_line_to(cr, x + s * 0.42, base - s * 0.55);
  cairo_line_to(cr, x + s * 0.32, base);
  cairo_line_to(cr, x - s * 0.32, base);
  cairo_close_path(cr);
  draw::fillVerticalPreserve(cr, draw::lighter(pot, 0.3), pot, base - s * 0.55, base);
  draw::strokeOutline(cr, 3);
  draw::roundedRectPath(cr, x - s * 0.48, base - s * 0.62, s * 0.96, s * 0.14, s * 0.05);
  draw::fillOutlined(cr, draw::lighter(pot, 0.15), 3);
}

// `base` is where the candle stands and `hgt` the height of the wax alone; the flame comes on top
// of that. The glow is painted first so that it lies behind wax and flame.
void candle(cairo_t* cr, double x, double base, double hgt) {
  draw::glossSpot(cr, x, base - hgt - 14, 30, 30, 0.55);
  draw::roundedRectPath(cr, x - 16, base - hgt, 32, hgt, 6);
  draw::fillVerticalPreserve(cr, style::kCream, style::kPeach, base - hgt, base);
  draw::strokeOutline(cr, 2.5);
  draw::dropPath(cr, x, base - hgt - 12, 12, 22);
  draw::fillVerticalPreserve(cr, style::kLemon, style::kButtonOrange, base - hgt - 24, base - hgt);
  draw::strokeOutline(cr, 2);
}

// `y` is the top of a board 16 px thick, so anything standing on the shelf must have its lowest
// point at `y`.
void shelf(cairo_t* cr, double x, double y, double w) {
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, x, y, w, 16, 6); }, 3, 5, 6, 0.25);
  draw::roundedRectPath(cr, x, y, w, 16, 6);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kWood, 0.3), style::kWood, y, y + 16);
  draw::strokeOutline(cr, 2.5);
}

// The generator comes in by reference, so the caller's sequence moves on by three draws per
// sparkle. A copy would make later scattering repeat the same numbers.
void sparkles(cairo_t* cr, Scatter& rnd, int count, double x0, double y0, double x1, double y1) {
  for (int i = 0; i < count; ++i) {
    sparkle(cr, rnd.range(x0, x1), rnd.range(y0, y1), rnd.range(6, 13), 0.85);
  }
}

// ---- The screens ------------------------------------------------------------------------------

void loadingBackground(cairo_t* cr, int w, int h) {
  // The scene is painted from back to front: sky, sun, clouds, far hills, near hills, path, then
  // flowers. Each later layer covers what lies below it, so the calls cannot be reordered freely.
  paintVertical(cr, style::kSkyTop, style::kSkyBottom, 0, 700);
  sunburst(cr, 130, 130, 700, 18, style::kWhite, 0.35);
  draw::circlePath(cr, 130, 130, 62);
  draw::fillRadialLitPreserve(cr, style::kCream, style::kLemon, 130, 130, 62);
  draw::strokeOutline(cr, 3);
  draw::glossSpot(cr, 110, 108, 18, 12, 0.9);
  // One generator feeds the clouds, the pebbles and the flowers in turn. Adding or removing a draw
  // in an earlier loop moves everything scattered after it.
  Scatter rnd(7);
  for (int i = 0; i < 5; ++i) cloudPuff(cr, rnd.range(60, 720), rnd.range(380, 560), rnd.range(28, 50), 0.6);
  hills(cr, w, h, 700, 40, 1.3, 0.6, draw::lighter(style::kMint, 0.45), style::kMint, false);
  hills(cr, w, h, 770, 28, 1.8, 2.0, draw::lighter(style::kGrass, 0.3), style::kGrass, true);
  // The walkers' path along the bottom, under the soles of the boy and the girl.
  const double sole = onCanvas(loading_layout::kBoy.row.at).y - walkers::kFrameH / 2.0 + walkers::kGround;
  // All heights of the path are offsets from `sole`, so it follows the walkers when their layout
  // moves. The far edge stays 70 to 110 px above that line and the near edge 0 to 40 px below it.
  cairo_new_path(cr);
  cairo_move_to(cr, -10, sole - 90);
  cairo_curve_to(cr, 200, sole - 110, 520, sole - 70, w + 10, sole - 100);
  cairo_line_to(cr, w + 10, sole + 15);
  cairo_curve_to(cr, 520, sole + 40, 220, sole, -10, sole + 20);
  cairo_close_path(cr);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kPeach, 0.35), style::kPeach, sole - 110, sole + 30);
  draw::strokeOutline(cr, 3);
  // The pebbles keep between 70 and 10 px above the soles, which puts their centres inside the
  // path's edges.
  for (int i = 0; i < 12; ++i) {
    draw::ellipsePath(cr, rnd.range(20, 750), rnd.range(sole - 70, sole - 10), rnd.range(6, 12), rnd.range(3, 5));
    style::setColor(cr, draw::darker(style::kPeach, 0.15), 0.6);
    cairo_fill(cr);
  }
  static const Rgb petals[] = {style::kButtonPink, style::kWhite, style::kLilac, style::kLemon};
  for (int i = 0; i < 28; ++i) {
    const double x = rnd.range(10, 758);
    // About six in ten plants go into the band from 800 to 860 and the others to the bottom margin
    // from 1000 to 1020, so none is rooted between the two.
    const double y = rnd.next() < 0.6 ? rnd.range(800, 860) : rnd.range(1000, 1020);
    if (rnd.next() < 0.45) {
      grassTuft(cr, x, y, rnd.range(7, 11));
    } else {
      flower(cr, x, y, rnd.range(7, 11), petals[i % 4]);
    }
  }
}

void titleBackground(cairo_t* cr, int w, int h) {
  paintVertical(cr, draw::lighter(style::kLilac, 0.2), draw::lighter(style::kPink, 0.5), 0, 760);
  // The rays fan out from behind the play button.
  const Spot play = onCanvas(title_layout::kPlayButton.at);
  // The centre comes from the button's layout position, so the rays follow if the button is moved.
  sunburst(cr, play.x, play.y, 900, 22, style::kWhite, 0.45);
  Scatter rnd(11);
  for (int i = 0; i < 6; ++i) cloudPuff(cr, rnd.range(40, 730), rnd.range(240, 640), rnd.range(30, 60), 0.7);
  // A little pink beauty-salon pavilion on the hill at the left.
  hills(cr, w, h, 740, 36, 1.2, 1.0, draw::lighter(style::kMint, 0.5), style::kMint, false);
  // `px` is the pavilion's centre line and `pb` its ground line. Roof, door, windows, heart and
  // star are all placed relative to them, so these two numbers move the whole building. The walls
  // span x 70 to 230 and y 620 to 760.
  const double px = 150, pb = 760;
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, px - 80, pb - 140, 160, 140, 12); }, 5, 6, 8, 0.3);
  draw::roundedRectPath(cr, px - 80, pb - 140, 160, 140, 12);
  draw::fillVerticalPreserve(cr, style::kWhite, style::kCream, pb - 140, pb);
  draw::strokeOutline(cr, 3);
  cairo_new_path(cr);
  cairo_move_to(cr, px - 100, pb - 130);
  cairo_curve_to(cr, px - 70, pb - 200, px - 30, pb - 230, px, pb - 250);
  cairo_curve_to(cr, px + 30, pb - 230, px + 70, pb - 200, px + 100, pb - 130);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, style::kPink, style::kButtonPink, pb - 250, pb - 130);
  // Five discs of radius 20 stand 40 px apart and so just touch. They run from px - 100 to px +
  // 100, exactly the width of the roof's lower edge, and form its scalloped trim.
  for (int i = 0; i < 5; ++i) {
    draw::circlePath(cr, px - 80 + i * 40, pb - 130, 20);
  }
  draw::fillOutlined(cr, style::kButtonPink, 3);
  draw::roundedRectPath(cr, px - 26, pb - 80, 52, 80, 24);
  draw::fillOutlined(cr, style::kLilac, 3);
  for (int side = -1; side <= 1; side += 2) {
    draw::circlePath(cr, px + side * 52, pb - 70, 16);
    draw::fillOutlined(cr, style::kSky, 2.5);
  }
  draw::heartPath(cr, px, pb - 190, 30);
  draw::fillOutlined(cr, style::kWhite, 2.5);
  draw::starPath(cr, px, pb - 262, 16, 7, 5);
  draw::fillOutlined(cr, style::kGold, 2.5);
  // These nearer hills come after the pavilion so that they lie in front of it; the flowers
  // follow, since the hills fill down to the bottom and would cover them.
  hills(cr, w, h, 820, 26, 1.7, 2.6, draw::lighter(style::kGrass, 0.35), style::kGrass, true);
  hills(cr, w, h, 920, 20, 1.1, 4.0, draw::lighter(style::kGrass, 0.15), style::kGrassDark, true);
  static const Rgb petals[] = {style::kButtonPink, style::kWhite, style::kLemon, style::kLilac};
  for (int i = 0; i < 34; ++i) {
    flower(cr, rnd.range(10, 758), rnd.range(850, 1015), rnd.range(7, 12), petals[i % 4]);
  }
  sparkles(cr, rnd, 14, 20, 20, 748, 700);
}

void levelBackground(cairo_t* cr, int w, int h) {
  stripedWall(cr, w, 880, draw::lighter(style::kLilac, 0.55), draw::lighter(style::kLilac, 0.42), 32);
  // A soft glow in the middle where the chosen card comes to rest, a little below its hanging point.
  const Spot rest = onCanvas(level_layout::kChosenRest);
  // onCanvas has already flipped y, so adding 96 moves the glow down.
  draw::glossSpot(cr, rest.x, rest.y + 96, 420, 380, 0.5);
  // Wainscot and floor.
  cairo_rectangle(cr, 0, 860, w, 30);
  // This strip starts 20 px above the end of the striped wall at 880 and so covers its lower edge;
  // the floor begins where the strip ends, at 890.
  draw::fillGradientOutlined(cr, style::kWhite, style::kCream, 860, 890, 3);
  cairo_rectangle(cr, 0, 890, w, h - 890);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kWood, 0.2), style::kWood, 890, h);
  cairo_new_path(cr);
  // Eight floor lines start 96 px apart, and each leans 40 px to the left by the time it reaches
  // the bottom.
  for (int x = 0; x < w; x += 96) {
    cairo_move_to(cr, x, 890);
    cairo_line_to(cr, x - 40, h);
  }
  style::setColor(cr, draw::darker(style::kWood, 0.2), 0.5);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The cards hang from two garlands: the upper one passes through the spa view's hanging point
  // (the makeup view's lies as high), the lower one through the dress-up view's.
  constexpr double kUpperSag = 24, kLowerSag = 20;
  // garlandThrough works back from the hanging point to the height of the rope's ends. A point in
  // the middle, at x = 384, would put them 24 px above it. The same sag has to go to both calls,
  // or the rope would miss the point.
  bunting(cr, w, garlandThrough(onCanvas(level_layout::kSpaView.to), w, kUpperSag), kUpperSag, 9, 0);
  bunting(cr, w, garlandThrough(onCanvas(level_layout::kDressupView.to), w, kLowerSag), kLowerSag, 9, 3);
  // Both pots have their base at 940, below the floor's upper edge at 890, so they stand on the
  // floor and not against the wall.
  pottedPlant(cr, 60, 940, 110, style::kButtonPink);
  pottedPlant(cr, 708, 940, 90, style::kSky);
  Scatter rnd(23);
  sparkles(cr, rnd, 12, 20, 200, 748, 840);
}

void spaBackground(cairo_t* cr, int w, int h) {
  // Mint tiles, with the detail kept to the sides: bamboo on the left, shelves and candles right.
  paintVertical(cr, draw::lighter(style::kMint, 0.55), draw::lighter(style::kMint, 0.25), 0, h);
  // The grid lines start one tile in, so none runs along the left or top border. They are
  // collected in one path and stroked once, which keeps the translucent white from getting denser
  // at the crossings.
  cairo_new_path(cr);
  for (int x = 64; x < w; x += 64) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (int y = 64; y < h; y += 64) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  style::setColor(cr, style::kWhite, 0.55);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  draw::glossSpot(cr, 390, 420, 360, 380, 0.55);
  // Bamboo stalks at the left edge.
  for (int i = 0; i < 3; ++i) {
    // The stalks stand 30 px apart at x = 14, 44 and 74. Their tops lie at 150, 210 and 270, so
    // each is shorter than the one to its left.
    const double x = 14 + i * 30.0;
    const double top = 150 + i * 60.0;
    cairo_rectangle(cr, x, top, 18, h - top);
    draw::fillVerticalPreserve(cr, draw::lighter(style::kGrass, 0.35), style::kGrass, top, h);
    draw::strokeOutline(cr, 2.5);
    // The joints are 90 px apart, beginning 70 px below the top, and stick out 2 px on both sides
    // of the 18 px stalk.
    for (double y = top + 70; y < h; y += 90) {
      cairo_move_to(cr, x - 2, y);
      cairo_line_to(cr, x + 20, y);
    }
    draw::strokeOutline(cr, 3);
    // Two leaves per stalk, 40 and 190 px below its top. The rightmost tip reaches x = 146, well
    // short of the middle.
    for (int k = 0; k < 2; ++k) {
      const double ly = top + 40 + k * 150;
      cairo_move_to(cr, x + 18, ly);
      cairo_curve_to(cr, x + 40, ly - 20, x + 60, ly - 14, x + 72, ly - 4);
      cairo_curve_to(cr, x + 56, ly + 6, x + 36, ly + 6, x + 18, ly);
      draw::fillOutlined(cr, style::kLeaf, 2.2);
    }
  }
  // Shelves with rolled towels, bottles and candles on the right edge.
  shelf(cr, 640, 300, 128);
  // Discs of radius 20 centred at 280 rest on the shelf's top at 300. The small inner ring makes
  // each one read as the end of a roll.
  for (int i = 0; i < 3; ++i) {
    draw::circlePath(cr, 668 + i * 38.0, 280, 20);
    draw::fillOutlined(cr, i == 1 ? style::kPink : style::kWhite, 2.5);
    draw::circlePath(cr, 668 + i * 38.0, 280, 8);
    draw::strokeOutline(cr, 2);
  }
  shelf(cr, 640, 520, 128);
  // The bottle's body runs from 442 down to 520, the top of the second shelf. The cap is drawn
  // later and overlaps the body by 4 px, so no gap shows between them.
  draw::roundedRectPath(cr, 662, 442, 34, 78, 10);
  draw::fillGradientOutlined(cr, style::kLilac, style::kButtonPurple, 442, 520, 2.5);
  draw::roundedRectPath(cr, 670, 424, 18, 22, 4);
  draw::fillOutlined(cr, style::kWhite, 2.5);
  candle(cr, 728, 520, 44);
  pottedPlant(cr, 700, 700, 80, style::kWhite);
  Scatter rnd(31);
  for (int i = 0; i < 10; ++i) {
    // One draw picks the side, a second the place within it: 100 to 170 on the left or 600 to 700
    // on the right. The bubbles' centres thus stay out of the middle.
    const double x = rnd.next() < 0.5 ? rnd.range(100, 170) : rnd.range(600, 700);
    const double y = rnd.range(120, 720);
    draw::circlePath(cr, x, y, rnd.range(6, 14));
    style::setColor(cr, style::kWhite, 0.6);
    cairo_fill_preserve(cr);
    style::setColor(cr, style::kSky, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

void makeupBackground(cairo_t* cr, int w, int h) {
  // A dressing room: pink wallpaper, a big mirror framed with bulbs behind the face.
  stripedWall(cr, w, h, draw::lighter(style::kPink, 0.55), draw::lighter(style::kPink, 0.42), 28);
  Scatter rnd(41);
  for (int i = 0; i < 40; ++i) {
    draw::heartPath(cr, rnd.range(0, w), rnd.range(0, h), rnd.range(10, 18));
    style::setColor(cr, style::kWhite, 0.35);
    cairo_fill(cr);
  }
  // Centre and radii of the glass. The frame is the same ellipse made 22 px larger and painted
  // first, so a gold rim of that width stays visible once the glass lies over it.
  const double mx = 372, my = 400, mrx = 300, mry = 330;
  draw::softShadow(cr, [=](cairo_t* c) { draw::ellipsePath(c, mx, my, mrx + 22, mry + 22); }, 6, 8,
                   12, 0.3);
  draw::ellipsePath(cr, mx, my, mrx + 22, mry + 22);
  draw::fillGradientOutlined(cr, draw::lighter(style::kGold, 0.4), style::kGold, my - mry, my + mry, 3);
  draw::ellipsePath(cr, mx, my, mrx, mry);
  // The inner circle is set up and to the left of the centre, which places the brightest spot
  // off-centre, as if lit from that side.
  cairo_pattern_t* glass = cairo_pattern_create_radial(mx - 80, my - 120, 20, mx, my, mry);
  cairo_pattern_add_color_stop_rgb(glass, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(glass, 1, 0.86, 0.90, 0.98);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  draw::strokeOutline(cr, 3);
  // Two diagonal glints on the glass, away from the face.
  cairo_save(cr);
  draw::ellipsePath(cr, mx, my, mrx, mry);
  // The glints run past the edge of the glass, so they are cut to its ellipse. A clip can only be
  // narrowed further, so the restore after the loop is what frees the rest of the canvas again.
  cairo_clip(cr);
  for (int i = 0; i < 2; ++i) {
    // Each glint is 40 px wide and slants 170 px to the left between its top and its bottom.
    cairo_move_to(cr, mx + 150 + i * 40, my - 320);
    cairo_line_to(cr, mx + 190 + i * 40, my - 320);
    cairo_line_to(cr, mx + 20 + i * 40, my + 340);
    cairo_line_to(cr, mx - 20 + i * 40, my + 340);
    cairo_close_path(cr);
    style::setColor(cr, style::kWhite, 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  for (int i = 0; i < 14; ++i) {
    // Fourteen bulbs have 13 gaps between them, hence the 13: the first sits at the far left (x =
    // 50) and the last at the far right (x = 694), both at y = 400. Angles from pi to 2 pi give
    // the upper half because y grows downwards.
    const double a = kPi + i * (kPi / 13);  // along the top half and sides
    const double bx = mx + std::cos(a) * (mrx + 22), by = my + std::sin(a) * (mry + 22) * 1.0;
    draw::circlePath(cr, bx, by, 13);
    draw::fillRadialLitPreserve(cr, style::kWhite, style::kLemon, bx, by, 13);
    draw::strokeOutline(cr, 2.5);
  }
  // The dressing table under the mirror, hidden mostly by the tool strip.
  cairo_rectangle(cr, 0, 720, w, h - 720);
  // The table's upper edge at 720 cuts across the mirror, whose frame reaches down to 752, so it
  // must be painted after it.
  draw::fillGradientOutlined(cr, style::kWhite, style::kLilac, 720, h, 3);
  // The curtains come last so that they hang in front of the wall and the frame; at 560 they end
  // above the table.
  curtain(cr, w, -1, style::kButtonPurple, 560);
  curtain(cr, w, 1, style::kButtonPurple, 560);
}

void dressUpBackground(cairo_t* cr, int w, int h) {
  // A boutique stage: lilac wall, spotlights from the top, a round rug where the girl stands.
  stripedWall(cr, w, 860, draw::lighter(style::kLilac, 0.5), draw::lighter(style::kLilac, 0.38), 36);
  for (int side = -1; side <= 1; side += 2) {
    // The lamps sit at x = 154 and 614. Each beam widens from 40 px to 300 px and leans inwards to
    // a centre 40 px from the middle, so the two overlap between 274 and 494 at y = 960. The floor
    // painted next covers them from 860 down.
    const double sx = 384 + side * 230;
    cairo_move_to(cr, sx - 20, 0);
    cairo_line_to(cr, sx + 20, 0);
    cairo_line_to(cr, 384 + side * 40 + 150, 960);
    cairo_line_to(cr, 384 + side * 40 - 150, 960);
    cairo_close_path(cr);
    draw::fillFade(cr, style::kCream, 0.55, 0.05, 0, 960);
  }
  cairo_rectangle(cr, 0, 860, w, h - 860);
  draw::fillGradientOutlined(cr, draw::lighter(style::kWood, 0.3), style::kWood, 860, h, 3);
  draw::softShadow(cr, [](cairo_t* c) { draw::ellipsePath(c, 384, 960, 250, 50); }, 4, 6, 10, 0.3);
  draw::ellipsePath(cr, 384, 960, 250, 50);
  draw::fillGradientOutlined(cr, style::kButtonPink, draw::darker(style::kButtonPink, 0.1), 910, 1010, 3);
  // The inner oval is smaller and sits 4 px higher than the rug, leaving a border of 18 px at the
  // front but only 10 px at the back, which makes the rug look seen from above at an angle.
  draw::ellipsePath(cr, 384, 956, 210, 36);
  style::setColor(cr, style::kPink);
  cairo_fill(cr);
  // Clothes rails at both edges, with a few hangers, behind the buttons and the panel.
  for (int side = -1; side <= 1; side += 2) {
    // Each rail is 130 px long and touches its edge of the canvas: 0 to 130 on the left, 638 to
    // 768 on the right for w = 768.
    const double x0 = side < 0 ? 0 : w - 130, x1 = side < 0 ? 130 : w;
    cairo_move_to(cr, x0, 120);
    cairo_line_to(cr, x1, 120);
    style::setColor(cr, style::kOutline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    static const Rgb clothes[] = {style::kSky, style::kPeach, style::kMint};
    for (int i = 0; i < 3; ++i) {
      // The hangers are 40 px apart while a garment is 56 px wide at its hem, so each overlaps the
      // one before it.
      const double cx = x0 + 25 + i * 40.0;
      cairo_move_to(cr, cx, 120);
      cairo_line_to(cr, cx, 135);
      cairo_move_to(cr, cx - 22, 148);
      cairo_line_to(cr, cx, 135);
      cairo_line_to(cr, cx + 22, 148);
      draw::strokeOutline(cr, 2.5);
      // The garment starts at 146, just above the ends of the hanger's arms at 148, and is drawn
      // over them.
      cairo_move_to(cr, cx - 18, 146);
      cairo_line_to(cr, cx + 18, 146);
      cairo_line_to(cr, cx + 28, 250);
      cairo_line_to(cr, cx - 28, 250);
      cairo_close_path(cr);
      draw::fillOutlined(cr, clothes[i], 2.5);
    }
  }
  draw::glossSpot(cr, 384, 480, 300, 420, 0.35);
  Scatter rnd(53);
  // The x range from 150 to 618 keeps the sparkles' centres clear of the two rails.
  sparkles(cr, rnd, 14, 150, 40, 618, 820);
}

// The painters take w and h but also place many things at fixed coordinates meant for 768 x 1024.
// Changing a size here alone would leave those details where they are.
void registerBackgrounds(Registry& reg) {
  reg.image("Loading_Background.png", 768, 1024, &loadingBackground);
  reg.image("main-screen-bg.png", 768, 1024, &titleBackground);
  reg.image("level_screen_bg.png", 768, 1024, &levelBackground);
  reg.image("spa_bg.png", 768, 1024, &spaBackground);
  reg.image("makeup_bg.png", 768, 1024, &makeupBackground);
  reg.image("dress_up_bg.png", 768, 1024, &dressUpBackground);
}

// Initialising this flag is what hands registerBackgrounds to the generator list; nothing else
// here calls it.
const bool registered = addGenerator("ui-backgrounds", &registerBackgrounds);

}  // namespace
}  // namespace assetgen::ui

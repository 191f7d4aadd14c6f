// The loading screen's moving scenery (clouds, trees, birds, the loading sign) and the title.
// Trees are anchored at their bottom centre and rock by 2 degrees, so each stands on the bottom
// row of its canvas with its trunk in the middle.
#include <cmath>
#include <string>

#include "Registry.hpp"
#include "game/screens/LoadingLayout.hpp"
#include "ui/UiArt.hpp"

namespace assetgen::ui {
namespace {

using style::Rgb;
constexpr double kPi = 3.14159265358979323846;

void cloud(cairo_t* cr, int w, int h, int puffs) {
  // A row of puffs on a flat-ish base; the shade sits low and right, away from the light.
  auto shape = [=](cairo_t* c) {
    const double base = h * 0.72;
    draw::roundedRectPath(c, w * 0.1, base - h * 0.25, w * 0.8, h * 0.25, h * 0.12);
    for (int i = 0; i < puffs; ++i) {
      const double t = (i + 0.5) / puffs;
      const double r = h * (0.22 + 0.16 * std::sin(t * kPi));
      draw::circlePath(c, w * (0.14 + 0.72 * t), base - r * 0.9, r);
    }
  };
  draw::softShadow(cr, shape, 3, 5, 8, 0.15);
  cairo_push_group(cr);
  shape(cr);
  style::setColor(cr, style::kWhite);
  cairo_fill(cr);
  // Bluish shade along the bottom, away from the light.
  cairo_save(cr);
  shape(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  draw::fillFade(cr, draw::lighter(style::kSky, 0.3), 0, 0.9, h * 0.3, h * 0.75);
  cairo_restore(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // One clean outline around the union: stroke every piece, then cover the inner strokes.
  cairo_push_group(cr);
  shape(cr);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  shape(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.85);
  draw::glossSpot(cr, w * 0.3, h * 0.3, w * 0.12, h * 0.08, 0.8);
}

// A tree standing on the bottom row of its canvas, trunk centred.
void tree(cairo_t* cr, int w, int h, int kind) {
  const double cx = w / 2.0;
  const double trunkTop = h * (kind == 1 ? 0.62 : 0.55);
  auto trunk = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - w * 0.09, h);
    cairo_curve_to(c, cx - w * 0.05, h * 0.85, cx - w * 0.06, trunkTop + 20, cx - w * 0.04, trunkTop);
    cairo_line_to(c, cx + w * 0.04, trunkTop);
    cairo_curve_to(c, cx + w * 0.06, trunkTop + 20, cx + w * 0.05, h * 0.85, cx + w * 0.09, h);
    cairo_close_path(c);
  };
  trunk(cr);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kBark, 0.2), style::kBark, trunkTop, h);
  cairo_set_line_width(cr, 3);
  draw::strokeOutline(cr, 3.5);
  cairo_move_to(cr, cx + w * 0.015, h - 6);
  cairo_line_to(cr, cx + w * 0.01, trunkTop + 30);
  style::setColor(cr, draw::darker(style::kBark, 0.3), 0.5);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);

  const Rgb leaf = kind == 2 ? draw::mix(style::kLeaf, style::kMint, 0.4) : style::kLeaf;
  auto crown = [=](cairo_t* c) {
    if (kind == 1) {
      // A round, bushy crown of overlapping puffs.
      const double puffs[][3] = {{0.5, 0.30, 0.30}, {0.28, 0.42, 0.22}, {0.72, 0.42, 0.22},
                                 {0.36, 0.22, 0.2}, {0.64, 0.22, 0.2},  {0.5, 0.5, 0.24}};
      for (const auto& p : puffs) draw::circlePath(c, w * p[0], h * p[1], w * p[2]);
    } else if (kind == 2) {
      // A tall pine in three tiers.
      for (int t = 0; t < 3; ++t) {
        const double top = h * (0.02 + t * 0.18), bottom = h * (0.32 + t * 0.18);
        const double half = w * (0.26 + t * 0.1);
        cairo_new_sub_path(c);
        cairo_move_to(c, cx, top);
        cairo_curve_to(c, cx + half * 0.4, top + (bottom - top) * 0.4, cx + half, bottom - 10,
                       cx + half, bottom);
        cairo_curve_to(c, cx + half * 0.3, bottom + 10, cx - half * 0.3, bottom + 10, cx - half,
                       bottom);
        cairo_curve_to(c, cx - half, bottom - 10, cx - half * 0.4, top + (bottom - top) * 0.4, cx,
                       top);
        cairo_close_path(c);
      }
    } else {
      // An oval crown, like a poplar, dotted with blossoms.
      draw::ellipsePath(c, cx, h * 0.33, w * 0.36, h * 0.31);
      draw::ellipsePath(c, cx - w * 0.16, h * 0.46, w * 0.22, h * 0.16);
      draw::ellipsePath(c, cx + w * 0.16, h * 0.46, w * 0.22, h * 0.16);
    }
  };
  draw::softShadow(cr, crown, 4, 6, 8, 0.2);
  cairo_push_group(cr);
  crown(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  draw::fillVerticalPreserve(cr, draw::lighter(leaf, 0.35), draw::darker(leaf, 0.12), 0, h * 0.7);
  cairo_new_path(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_push_group(cr);
  crown(cr);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  crown(cr);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  // Light on the upper left of the crown, and a few fruit or blossoms.
  draw::glossSpot(cr, cx - w * 0.16, h * 0.16, w * 0.14, h * 0.06, 0.55);
  if (kind != 2) {
    const double dots[][2] = {{0.32, 0.3}, {0.62, 0.18}, {0.7, 0.42}, {0.45, 0.45}, {0.26, 0.5}};
    for (const auto& d : dots) {
      draw::circlePath(cr, w * d[0], h * d[1], kind == 1 ? 8 : 6);
      draw::fillOutlined(cr, kind == 1 ? style::kButtonRed : style::kPink, 2.0);
    }
  }
}

// A little bluebird in flight. `phase` 0..4: wings from fully up to fully down and back.
void bird(cairo_t* cr, int w, int h, int phase) {
  static const double wingAngles[] = {-0.9, -0.35, 0.25, -0.35, -0.9};
  const double a = wingAngles[phase];
  const double cx = w * 0.5, cy = h * 0.55;
  auto wing = [&](cairo_t* c, double side) {
    cairo_save(c);
    cairo_translate(c, cx - 2, cy - 4);
    cairo_scale(c, 1, side);
    cairo_rotate(c, a);
    cairo_new_sub_path(c);
    cairo_move_to(c, -14, 0);
    cairo_curve_to(c, -18, -22, -4, -34, 10, -36);
    cairo_curve_to(c, 8, -22, 14, -8, 16, 0);
    cairo_close_path(c);
    cairo_restore(c);
  };
  // Far wing, darker, behind the body.
  wing(cr, 1);
  draw::fillOutlined(cr, draw::darker(style::kButtonBlue, 0.2), 2.5);
  // Body: head right, tail left.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 30, cy - 8);
  cairo_line_to(cr, cx - 20, cy - 2);
  cairo_curve_to(cr, cx - 10, cy - 16, cx + 12, cy - 18, cx + 22, cy - 8);
  cairo_curve_to(cr, cx + 30, cy - 2, cx + 26, cy + 12, cx + 12, cy + 12);
  cairo_curve_to(cr, cx - 4, cy + 14, cx - 16, cy + 8, cx - 22, cy + 4);
  cairo_line_to(cr, cx - 32, cy + 6);
  cairo_close_path(cr);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kButtonBlue, 0.3), style::kButtonBlue,
                             cy - 18, cy + 14);
  draw::strokeOutline(cr, 2.5);
  draw::ellipsePath(cr, cx + 6, cy + 6, 12, 5);
  style::setColor(cr, style::kCream);
  cairo_fill(cr);
  // Beak and eye.
  cairo_move_to(cr, cx + 25, cy - 6);
  cairo_line_to(cr, cx + 34, cy - 2);
  cairo_line_to(cr, cx + 25, cy + 1);
  cairo_close_path(cr);
  draw::fillOutlined(cr, style::kButtonOrange, 2.0);
  draw::circlePath(cr, cx + 16, cy - 6, 2.6);
  style::setColor(cr, style::kOutline);
  cairo_fill(cr);
  draw::circlePath(cr, cx + 16.8, cy - 6.8, 0.9);
  style::setColor(cr, style::kWhite);
  cairo_fill(cr);
  // Near wing over the body.
  wing(cr, phase == 2 ? -0.6 : -1);
  draw::fillOutlined(cr, draw::lighter(style::kButtonBlue, 0.25), 2.5);
}

// The loading sign: a ribbon banner with four hearts; frame k lights up the first k hearts, and
// a progress bar under them grows with them.
void loadingSign(cairo_t* cr, int w, int h, int lit) {
  // The tails reach 26 points out from the banner's ends; the margins keep them whole.
  const double x = 44, y = 18, bw = w - 88, bh = h - 40;
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, x, y, bw, bh, bh / 2); }, 4, 6,
                   8, 0.3);
  // Ribbon tails behind the banner.
  for (int side = -1; side <= 1; side += 2) {
    const double ex = side < 0 ? x + 10 : x + bw - 10;
    cairo_new_path(cr);
    cairo_move_to(cr, ex, y + bh * 0.35);
    cairo_line_to(cr, ex + side * 34, y + bh * 0.45);
    cairo_line_to(cr, ex + side * 20, y + bh * 0.75);
    cairo_line_to(cr, ex + side * 36, y + bh + 14);
    cairo_line_to(cr, ex, y + bh * 0.95);
    cairo_close_path(cr);
    draw::fillOutlined(cr, draw::darker(style::kButtonPink, 0.15));
  }
  draw::roundedRectPath(cr, x + 20, y, bw - 40, bh, bh / 2);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kButtonPink, 0.45), style::kButtonPink, y,
                             y + bh);
  draw::strokeOutline(cr);
  draw::roundedRectPath(cr, x + 36, y + 8, bw - 72, bh * 0.35, bh * 0.17);
  style::setColor(cr, style::kWhite, 0.35);
  cairo_fill(cr);
  // Four hearts.
  for (int i = 0; i < 4; ++i) {
    const double hx = x + bw / 2 + (i - 1.5) * 62, hy = y + bh * 0.42;
    const bool on = i < lit;
    draw::heartPath(cr, hx, hy, on ? 46 : 38);
    draw::fillOutlined(cr, on ? style::kButtonRed : draw::lighter(style::kPink, 0.5));
    if (on) draw::glossSpot(cr, hx - 9, hy - 8, 6, 4, 0.9);
  }
  // Progress track and fill.
  const double tx = x + 60, ty = y + bh * 0.74, tw = bw - 120, th = 14;
  draw::roundedRectPath(cr, tx, ty, tw, th, th / 2);
  draw::fillOutlined(cr, draw::lighter(style::kPink, 0.6), 2.5);
  draw::roundedRectPath(cr, tx + 2, ty + 2, (tw - 4) * lit / 4.0, th - 4, (th - 4) / 2);
  style::setColor(cr, style::kLemon);
  cairo_fill(cr);
  sparkle(cr, x + 30 + (bw - 60) * lit / 4.0, ty + th / 2, 12);
}

// "Quillaby" in rounded bold letters: each letter bounces a little and is filled with a gradient
// over a thick plum outline and a soft shadow.
void title(cairo_t* cr, int w, int h) {
  const std::string word = "Quillaby";
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // Fit the word, with its plaque and outline, inside the canvas.
  const double spacing = -4;
  cairo_set_font_size(cr, 100);
  cairo_text_extents_t total;
  cairo_text_extents(cr, word.c_str(), &total);
  const double size = 100 * (w - 100) / (total.x_advance + spacing * (word.size() - 1));
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, word.c_str(), &total);
  const double width = total.x_advance + spacing * (word.size() - 1);
  const double startX = (w - width) / 2.0;
  const double baseline = h * 0.70;
  static const Rgb tops[] = {style::kButtonPink, style::kButtonOrange, style::kGold,
                             style::kButtonGreen, style::kButtonTeal, style::kButtonBlue,
                             style::kButtonPurple, style::kButtonPink};

  auto letters = [&](cairo_t* c, int only) {
    double x = startX;
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char ch[2] = {word[i], 0};
      cairo_text_extents_t e;
      cairo_text_extents(c, ch, &e);
      if (only < 0 || static_cast<std::size_t>(only) == i) {
        cairo_save(c);
        const double bounce = (i % 2 == 0) ? -8 : 6;
        cairo_translate(c, x + e.x_advance / 2, baseline + bounce);
        cairo_rotate(c, (i % 2 == 0 ? -0.06 : 0.05));
        cairo_move_to(c, -e.x_advance / 2, 0);
        cairo_text_path(c, ch);
        cairo_restore(c);
      }
      x += e.x_advance + spacing;
    }
  };

  // A soft cloud-shaped plaque behind the word, so it reads on any background.
  auto plaque = [&](cairo_t* c) {
    draw::roundedRectPath(c, startX - 24, baseline - size * 0.86, width + 48, size * 1.12, 56);
  };
  draw::softShadow(cr, plaque, 5, 7, 10, 0.28);
  plaque(cr);
  draw::fillVerticalPreserve(cr, style::kWhite, draw::lighter(style::kLilac, 0.55),
                             baseline - size * 0.86, baseline + size * 0.26);
  draw::strokeOutline(cr, 4);
  for (double px : {startX - 24.0, startX + width + 24.0}) {
    draw::heartPath(cr, px, baseline - size * 0.3, 30);
    draw::fillOutlined(cr, style::kButtonPink, 3.0);
    draw::glossSpot(cr, px - 6, baseline - size * 0.3 - 6, 5, 4, 0.9);
  }

  // Outline first (thick), then each letter's gradient face, then shine.
  letters(cr, -1);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (std::size_t i = 0; i < word.size(); ++i) {
    letters(cr, static_cast<int>(i));
    const Rgb top = draw::lighter(tops[i], 0.45);
    draw::fillVerticalPreserve(cr, top, tops[i], baseline - size * 0.75, baseline + 10);
    cairo_new_path(cr);
  }
  cairo_save(cr);
  letters(cr, -1);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, w, baseline - size * 0.42);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_fill(cr);
  cairo_restore(cr);
  sparkle(cr, startX + width - 10, baseline - size * 0.8, 18);
  sparkle(cr, startX + 8, baseline - size * 0.1, 12);
  sparkle(cr, startX + width * 0.46, baseline - size * 0.86, 10);
}

void registerScenery(Registry& reg) {
  reg.image("Cloud-1.png", 240, 120, [](cairo_t* cr, int w, int h) { cloud(cr, w, h, 4); });
  reg.image("Cloud-2.png", 300, 130, [](cairo_t* cr, int w, int h) { cloud(cr, w, h, 5); });
  reg.image("Cloud-3.png", 190, 100, [](cairo_t* cr, int w, int h) { cloud(cr, w, h, 3); });

  reg.image("Tree-1.png", 180, 260, [](cairo_t* cr, int w, int h) { tree(cr, w, h, 1); });
  reg.image("Tree-2.png", 170, 300, [](cairo_t* cr, int w, int h) { tree(cr, w, h, 2); });
  reg.image("Tree-3.png", 160, 270, [](cairo_t* cr, int w, int h) { tree(cr, w, h, 3); });

  const loading_layout::FrameLoop& flap = loading_layout::kFlap;
  for (int i = 1; i <= flap.frames; ++i) {
    reg.image(layout::numbered(flap.pattern, i), 96, 80,
              [i](cairo_t* cr, int w, int h) { bird(cr, w, h, i - 1); });
  }
  const loading_layout::FrameLoop& sign = loading_layout::kLoading;
  for (int i = 1; i <= sign.frames; ++i) {
    reg.image(layout::numbered(sign.pattern, i), 480, 170,
              [i](cairo_t* cr, int w, int h) { loadingSign(cr, w, h, i); });
  }

  reg.image("title.png", 620, 240, [](cairo_t* cr, int w, int h) { title(cr, w, h); });

  // The popup's dimmer: plain black, which the game shows at opacity 150 and ten times its size,
  // so 80 x 104 covers the whole 768 x 1024 canvas from the centre.
  reg.image("black_bg.png", 80, 104, [](cairo_t* cr, int, int) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  });
}

const bool registered = addGenerator("ui-scenery", &registerScenery);

}  // namespace
}  // namespace assetgen::ui

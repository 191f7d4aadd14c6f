// Level cards, tool strip, item panels and the photo frame of the completion popup.
//
// Fit: the cards are shown at 0.8 and hang from their top centre 400 points apart, so 360 wide
// (288 shown) leaves a gap between them. The popup shows the 768 x 1024 photo at 0.5 x 0.68
// centred at (384, 540) inside this phone frame at 0.55 centred at (384, 550): the frame's
// transparent screen reaches 360 pixels either side of its centre, 630 above and 665 below,
// a little more than the photo needs (349, 615 and 651).
#include <cmath>

#include "Registry.hpp"
#include "game/dressup/DressupLayout.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "ui/UiArt.hpp"

namespace assetgen::ui {
namespace {

using style::Rgb;
constexpr double kPi = 3.14159265358979323846;

// ---- Small props for the card pictures --------------------------------------------------------

void lipstick(cairo_t* cr, double x, double y, double s, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100, s / 100);
  cairo_rotate(cr, 0.25);
  draw::roundedRectPath(cr, -22, 0, 44, 60, 6);
  draw::fillGradientOutlined(cr, draw::lighter(style::kGold, 0.4), style::kGold, 0, 60, 3);
  draw::roundedRectPath(cr, -17, -22, 34, 24, 4);
  draw::fillGradientOutlined(cr, style::kMetal, draw::darker(style::kMetal, 0.1), -22, 2, 3);
  cairo_move_to(cr, -14, -22);
  cairo_line_to(cr, -14, -50);
  cairo_line_to(cr, 14, -64);
  cairo_line_to(cr, 14, -22);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, draw::lighter(colour, 0.3), colour, -64, -22, 3);
  draw::glossSpot(cr, -6, -40, 4, 10, 0.8);
  cairo_restore(cr);
}

void palette(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100, s / 100);
  draw::roundedRectPath(cr, -60, -38, 120, 76, 18);
  draw::fillGradientOutlined(cr, draw::lighter(style::kLilac, 0.3), style::kButtonPurple, -38, 38, 3);
  static const Rgb pans[] = {style::kButtonPink, style::kSky, style::kPeach,
                             style::kMint,       style::kLilac, style::kGold};
  for (int i = 0; i < 6; ++i) {
    const double px = -38 + (i % 3) * 38.0, py = -16 + (i / 3) * 32.0;
    draw::circlePath(cr, px, py, 13);
    draw::fillRadialLitPreserve(cr, draw::lighter(pans[i], 0.5), pans[i], px, py, 13);
    draw::strokeOutline(cr, 2.5);
  }
  cairo_restore(cr);
}

void makeupBrush(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100, s / 100);
  cairo_rotate(cr, -0.6);
  draw::roundedRectPath(cr, -7, 0, 14, 70, 7);
  draw::fillGradientOutlined(cr, style::kButtonPink, style::kRose, 0, 70, 2.5);
  draw::roundedRectPath(cr, -10, -14, 20, 16, 3);
  draw::fillOutlined(cr, style::kGold, 2.5);
  cairo_move_to(cr, -10, -14);
  cairo_curve_to(cr, -18, -30, -10, -50, 0, -56);
  cairo_curve_to(cr, 10, -50, 18, -30, 10, -14);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, style::kPink, style::kPeach, -56, -14, 2.5);
  cairo_restore(cr);
}

void dressOnHanger(cairo_t* cr, double x, double y, double s, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100, s / 100);
  cairo_move_to(cr, 0, -70);
  cairo_curve_to(cr, 0, -82, 12, -82, 12, -72);
  cairo_move_to(cr, 0, -66);
  cairo_line_to(cr, -34, -50);
  cairo_line_to(cr, 34, -50);
  cairo_close_path(cr);
  draw::strokeOutline(cr, 3);
  cairo_move_to(cr, -18, -52);
  cairo_line_to(cr, 18, -52);
  cairo_line_to(cr, 16, -14);
  cairo_curve_to(cr, 36, 20, 50, 50, 56, 70);
  cairo_curve_to(cr, 20, 80, -20, 80, -56, 70);
  cairo_curve_to(cr, -50, 50, -36, 20, -16, -14);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, draw::lighter(colour, 0.35), colour, -52, 75, 3);
  cairo_rectangle(cr, -17, -18, 34, 8);
  draw::fillOutlined(cr, style::kWhite, 2);
  draw::heartPath(cr, 0, 30, 16);
  style::setColor(cr, style::kWhite, 0.85);
  cairo_fill(cr);
  cairo_restore(cr);
}

void highHeel(cairo_t* cr, double x, double y, double s, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s / 100, s / 100);
  cairo_move_to(cr, -46, 20);
  cairo_curve_to(cr, -40, -10, -30, -20, -14, -24);
  cairo_curve_to(cr, 0, -10, 20, 6, 46, 8);
  cairo_curve_to(cr, 54, 10, 54, 24, 44, 26);
  cairo_line_to(cr, -30, 26);
  cairo_line_to(cr, -34, 48);
  cairo_line_to(cr, -42, 48);
  cairo_close_path(cr);
  draw::fillGradientOutlined(cr, draw::lighter(colour, 0.35), colour, -24, 48, 3);
  draw::circlePath(cr, -20, -10, 7);
  draw::fillOutlined(cr, style::kWhite, 2);
  cairo_restore(cr);
}

// A hanging picture card: a ribbon from the top centre to a framed picture with a coloured
// banner at the bottom. `scene` paints the picture into the rectangle it is given.
template <typename Scene>
void levelCard(cairo_t* cr, int w, int h, Rgb frame, Scene scene) {
  const double cx = w / 2.0;
  const double x = 22, y = 70, cw = w - 48, ch = h - 96;
  // Strings and the bow at the hanging point.
  cairo_move_to(cr, x + 40, y + 8);
  cairo_line_to(cr, cx, 22);
  cairo_line_to(cr, x + cw - 40, y + 8);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, x, y, cw, ch, 28); }, 6, 8, 10, 0.3);
  draw::roundedRectPath(cr, x, y, cw, ch, 28);
  draw::fillGradientOutlined(cr, draw::lighter(frame, 0.35), frame, y, y + ch, 3.5);
  // The picture window.
  const double px = x + 18, py = y + 18, pw = cw - 36, ph = ch - 100;
  cairo_save(cr);
  draw::roundedRectPath(cr, px, py, pw, ph, 18);
  cairo_clip(cr);
  scene(cr, px, py, pw, ph);
  cairo_restore(cr);
  draw::roundedRectPath(cr, px, py, pw, ph, 18);
  draw::strokeOutline(cr, 3);
  // Gloss across the top of the picture.
  draw::roundedRectPath(cr, px + 8, py + 6, pw - 16, 28, 14);
  style::setColor(cr, style::kWhite, 0.3);
  cairo_fill(cr);
  // A row of three stars on the frame's foot, the card's "play me" promise.
  for (int i = -1; i <= 1; ++i) {
    draw::starPath(cr, cx + i * 56, y + ch - 42, i == 0 ? 26 : 20, i == 0 ? 11 : 8.5, 5);
    draw::fillGradientOutlined(cr, draw::lighter(style::kGold, 0.5), style::kGold, y + ch - 70,
                               y + ch - 20, 3);
  }
  // The bow.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx, 22);
    cairo_curve_to(cr, cx + side * 30, 0, cx + side * 40, 40, cx, 22);
    draw::fillOutlined(cr, style::kButtonPink, 3);
  }
  draw::circlePath(cr, cx, 22, 9);
  draw::fillOutlined(cr, style::kButtonRed, 3);
}

void spaScene(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kMint, 0.5), style::kMint, y, y + h);
  cairo_new_path(cr);
  for (double tx = x + 40; tx < x + w; tx += 40) {
    cairo_move_to(cr, tx, y);
    cairo_line_to(cr, tx, y + h * 0.62);
  }
  for (double ty = y + 40; ty < y + h * 0.62; ty += 40) {
    cairo_move_to(cr, x, ty);
    cairo_line_to(cr, x + w, ty);
  }
  style::setColor(cr, style::kWhite, 0.6);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_rectangle(cr, x, y + h * 0.62, w, h * 0.38);
  draw::fillGradientOutlined(cr, draw::lighter(style::kWood, 0.3), style::kWood, y + h * 0.62, y + h, 3);
  // A stack of rolled towels, a candle, cucumber slices, a sponge and bubbles.
  const double floor = y + h * 0.7;
  for (int i = 0; i < 3; ++i) {
    draw::roundedRectPath(cr, x + 20 + i * 8, floor - 30 - i * 34, 110 - i * 16, 34, 16);
    draw::fillGradientOutlined(cr, i == 1 ? style::kPink : style::kWhite,
                               i == 1 ? style::kButtonPink : style::kCream, floor - 30 - i * 34,
                               floor + 4 - i * 34, 3);
  }
  drawCucumber(cr, x + w * 0.72, floor - 10, 90);
  drawSponge(cr, x + w * 0.5, floor + 50, 100);
  drawSoapBar(cr, x + w * 0.8, floor + 60, 70);
  for (int i = 0; i < 6; ++i) {
    const double bx = x + w * (0.3 + 0.1 * i), by = y + 30 + (i % 3) * 26;
    draw::circlePath(cr, bx, by, 9 + (i % 2) * 5);
    style::setColor(cr, style::kWhite, 0.7);
    cairo_fill_preserve(cr);
    draw::strokeOutline(cr, 2);
  }
}

void makeupScene(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kPink, 0.5), style::kPink, y, y + h);
  cairo_new_path(cr);
  // A round mirror with bulbs, then the table with the makeup on it.
  const double mx = x + w / 2, my = y + h * 0.33;
  for (int i = 0; i < 10; ++i) {
    const double a = i * 2 * kPi / 10;
    draw::circlePath(cr, mx + std::cos(a) * 78, my + std::sin(a) * 62, 8);
    draw::fillOutlined(cr, style::kLemon, 2);
  }
  draw::ellipsePath(cr, mx, my, 66, 52);
  draw::fillGradientOutlined(cr, style::kWhite, style::kSky, my - 52, my + 52, 3);
  sparkle(cr, mx - 24, my - 18, 12);
  cairo_rectangle(cr, x, y + h * 0.62, w, h * 0.38);
  draw::fillGradientOutlined(cr, style::kWhite, style::kLilac, y + h * 0.62, y + h, 3);
  palette(cr, x + w * 0.3, y + h * 0.8, 90);
  lipstick(cr, x + w * 0.68, y + h * 0.74, 75, style::kButtonRed);
  lipstick(cr, x + w * 0.85, y + h * 0.77, 65, style::kButtonPink);
  makeupBrush(cr, x + w * 0.12, y + h * 0.7, 70);
}

void dressUpScene(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  draw::fillVerticalPreserve(cr, draw::lighter(style::kLilac, 0.5), style::kLilac, y, y + h);
  cairo_new_path(cr);
  cairo_move_to(cr, x, y + 36);
  cairo_line_to(cr, x + w, y + 36);
  style::setColor(cr, style::kOutline);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  dressOnHanger(cr, x + w * 0.28, y + 120, 80, style::kButtonPink);
  dressOnHanger(cr, x + w * 0.72, y + 120, 80, style::kSky);
  cairo_rectangle(cr, x, y + h * 0.75, w, h * 0.25);
  draw::fillGradientOutlined(cr, draw::lighter(style::kWood, 0.3), style::kWood, y + h * 0.75, y + h, 3);
  highHeel(cr, x + w * 0.3, y + h * 0.8, 55, style::kButtonRed);
  highHeel(cr, x + w * 0.48, y + h * 0.83, 55, style::kButtonRed);
  draw::roundedRectPath(cr, x + w * 0.65, y + h * 0.7, 60, 44, 10);
  draw::fillGradientOutlined(cr, style::kLemon, style::kGold, y + h * 0.7, y + h * 0.7 + 44, 3);
  cairo_move_to(cr, x + w * 0.65 + 14, y + h * 0.7);
  cairo_curve_to(cr, x + w * 0.65 + 14, y + h * 0.7 - 24, x + w * 0.65 + 46, y + h * 0.7 - 24,
                 x + w * 0.65 + 46, y + h * 0.7);
  draw::strokeOutline(cr, 3);
}

// ---- Strip and panels -------------------------------------------------------------------------

// The tool strip is shown stretched 1.35 times in height, so its rounded ends are drawn flatter.
void toolStrip(cairo_t* cr, int w, int h) {
  const double top = 22, bottom = h - 8;
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, -20, top, w + 40, bottom - top, 30); },
                   0, -6, 10, 0.25);
  draw::roundedRectPath(cr, -20, top, w + 40, bottom - top, 30);
  draw::fillGradientOutlined(cr, draw::lighter(style::kPink, 0.55), style::kPink, top, bottom, 3.5);
  // A scalloped trim along the top edge.
  for (double x = 0; x <= w; x += 32) {
    draw::circlePath(cr, x, top, 14);
  }
  draw::fillOutlined(cr, style::kButtonPink, 2.5);
  cairo_rectangle(cr, -10, top, w + 20, 12);
  style::setColor(cr, style::kButtonPink);
  cairo_fill(cr);
  cairo_move_to(cr, -10, top + 12);
  cairo_line_to(cr, w + 10, top + 12);
  draw::strokeOutline(cr, 2.5);
  // A stitched line and a soft gloss, so the shelf reads as cushioned.
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_move_to(cr, 10, top + 30);
  cairo_line_to(cr, w - 10, top + 30);
  cairo_move_to(cr, 10, bottom - 18);
  cairo_line_to(cr, w - 10, bottom - 18);
  style::setColor(cr, style::kWhite, 0.9);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  draw::glossSpot(cr, 160, top + 46, 140, 12, 0.5);
}

// A cushioned column centred on x = centre (image pixels) with the given half width, so that its
// drawing frames the items standing there even where the panel's own place is off their line.
// Its shadow stays small so that it ends inside the picture.
void verticalPanel(cairo_t* cr, int h, Rgb base, double centre, double halfWidth) {
  const double x = centre - halfWidth, w = 2 * halfWidth;
  draw::softShadow(cr, [=](cairo_t* c) { draw::roundedRectPath(c, x, 6, w, h - 16, 30); }, 0, 4, 2, 0.3);
  draw::roundedRectPath(cr, x, 6, w, h - 16, 30);
  draw::fillGradientOutlined(cr, draw::lighter(base, 0.6), draw::lighter(base, 0.2), 6, h - 10, 3.5);
  draw::roundedRectPath(cr, x + 5, 11, w - 10, h - 26, 25);
  const double dash[] = {9, 7};
  cairo_set_dash(cr, dash, 2, 0);
  style::setColor(cr, style::kWhite, 0.95);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  draw::glossSpot(cr, x + 20, 50, 10, 30, 0.6);
}

// ---- Phone frame ------------------------------------------------------------------------------

void phoneFrame(cairo_t* cr, int w, int h) {
  const double cx = w / 2.0, cy = h / 2.0;
  const double sx0 = cx - 360, sx1 = cx + 360, sy0 = cy - 630, sy1 = cy + 665;
  const double bx = 10, by = 10, bw = w - 20, bh = h - 20;
  auto body = [=](cairo_t* c) { draw::roundedRectPath(c, bx, by, bw, bh, 110); };
  // Body in brushed rose gold, with side buttons.
  for (double y : {300.0, 420.0, 520.0}) {
    draw::roundedRectPath(cr, bx - 8, y, 16, y == 300.0 ? 50 : 80, 6);
    draw::fillOutlined(cr, draw::darker(style::kRoseGold, 0.1), 3);
  }
  draw::roundedRectPath(cr, bx + bw - 8, 380, 16, 110, 6);
  draw::fillOutlined(cr, draw::darker(style::kRoseGold, 0.1), 3);
  body(cr);
  cairo_pattern_t* metal = cairo_pattern_create_linear(bx, by, bx + bw, by + bh);
  const Rgb light = draw::lighter(style::kRoseGold, 0.55), dark = draw::darker(style::kRoseGold, 0.12);
  cairo_pattern_add_color_stop_rgb(metal, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(metal, 0.45, style::kRoseGold.r, style::kRoseGold.g,
                                   style::kRoseGold.b);
  cairo_pattern_add_color_stop_rgb(metal, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, metal);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(metal);
  draw::strokeOutline(cr, 5);
  // Front glass: a white face around the screen.
  draw::roundedRectPath(cr, bx + 16, by + 16, bw - 32, bh - 32, 96);
  draw::fillVerticalPreserve(cr, style::kWhite, style::kCream, by, by + bh);
  draw::strokeOutline(cr, 3);
  // Speaker slot, camera, and a round home button below the screen.
  draw::roundedRectPath(cr, cx - 60, sy0 - 80, 120, 16, 8);
  draw::fillOutlined(cr, draw::lighter(style::kMetal, 0.2), 3);
  draw::circlePath(cr, cx - 110, sy0 - 72, 11);
  draw::fillOutlined(cr, draw::darker(style::kLilac, 0.5), 3);
  const double hy = (sy1 + by + bh) / 2.0;
  draw::circlePath(cr, cx, hy, 48);
  draw::fillRadialLitPreserve(cr, style::kWhite, style::kRoseGold, cx, hy, 48);
  draw::strokeOutline(cr, 4);
  draw::roundedRectPath(cr, cx - 16, hy - 16, 32, 32, 8);
  style::setColor(cr, style::kOutline, 0.4);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The screen: a dark rim, then cut clear so the photo underneath shows through.
  draw::roundedRectPath(cr, sx0 - 8, sy0 - 8, (sx1 - sx0) + 16, (sy1 - sy0) + 16, 18);
  style::setColor(cr, style::kOutline);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  draw::roundedRectPath(cr, sx0, sy0, sx1 - sx0, sy1 - sy0, 10);
  cairo_fill(cr);
  cairo_restore(cr);
  draw::glossSpot(cr, bx + 70, by + 120, 30, 60, 0.6);
}

void registerCards(Registry& reg) {
  reg.image("spa_view.png", 360, 440, [](cairo_t* cr, int w, int h) {
    levelCard(cr, w, h, style::kMint, &spaScene);
  });
  reg.image("makeup_view.png", 360, 440, [](cairo_t* cr, int w, int h) {
    levelCard(cr, w, h, style::kButtonPink, &makeupScene);
  });
  reg.image("dressup_view.png", 360, 440, [](cairo_t* cr, int w, int h) {
    levelCard(cr, w, h, style::kLilac, &dressUpScene);
  });

  reg.image("spa_panal.png", 768, 200, &toolStrip);
  // The makeup panel, 640 high, stands where an opening puts it, 15 points left of the item
  // column; its drawing is centred on the column. (No slot cushions: a page of four items would
  // leave the fifth one empty.)
  reg.image("makeup_side_panal.png", 140, 640, [](cairo_t* cr, int w, int h) {
    const double column = makeup::slot(1).x - makeup::kPanel.panel_open.x + w / 2.0;
    verticalPanel(cr, h, style::kButtonPink, column, 51);
  });
  // The dress-up panel is shown 1.1 x 1.2 times at (700, 500), its items at x 715: the drawing is
  // centred on their line, in the panel's own scale. (The panel's table, dressup/DressupPanel.hpp,
  // brings in the engine's geometry, which the generator does without: its x is repeated here.)
  constexpr double kDressupPanelOpenX = 700;
  reg.image("dress_up_panal.png", 128, 560, [](cairo_t* cr, int w, int h) {
    const double column = w / 2.0 + (::dressup::kItemColumnX - kDressupPanelOpenX) / ::dressup::kItemPanel.k.x;
    verticalPanel(cr, h, style::kLilac, column, 48);
  });

  reg.image("IPhone_6S_Rose_Gold.png", 820, 1610, &phoneFrame);
}

const bool registered = addGenerator("ui-cards", &registerCards);

}  // namespace
}  // namespace assetgen::ui

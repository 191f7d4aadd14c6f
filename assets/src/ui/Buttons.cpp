// Every button and arrow of the interface: glossy mobile-game bodies with white pictograms.
// Sizes: the fold-out settings buttons stand 120 points apart, so they stay under 110; the gear is
// shown 1.2 times larger, so it is drawn smaller; the popup close button is shown at half size.
#include <algorithm>
#include <cmath>

#include "LayoutRows.hpp"
#include "Registry.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "game/spa/SpaLayout.hpp"
#include "ui/UiArt.hpp"

namespace assetgen::ui {
namespace {

using style::Rgb;
constexpr double kPi = 3.14159265358979323846;

constexpr int kStripArrowW = 70, kStripArrowH = 84;

// On the first page the spa and the makeup park their strip's back arrow just left of the canvas,
// centred so close to the edge that its right end still reaches in this many points.
constexpr double reachIntoCanvas(const layout::NodeRow& row) {
  return row.at.x + kStripArrowW * (1 - row.anchor.x) * row.k.x;
}
constexpr double kParkedBackArrowReach =
    std::max(reachIntoCanvas(rowOf(spa_layout::kNodes, "strip_back_button")),
             reachIntoCanvas(rowOf(makeup::kHeadRows, "strip_back_button")));
static_assert(kParkedBackArrowReach >= 0 && kParkedBackArrowReach < 10,
              "the parked back arrow only grazes the canvas");

// Erases the drawing right of `clearFrom`, fading in over `ramp` points before it: the drop
// shadow, which falls to the right, then ends at that line instead of showing past it.
void eraseRightOf(cairo_t* cr, double clearFrom, double ramp, int w, int h) {
  cairo_pattern_t* fade = cairo_pattern_create_linear(clearFrom - ramp, 0, clearFrom, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 1);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source(cr, fade);
  cairo_rectangle(cr, clearFrom - ramp, 0, w - (clearFrom - ramp), h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(fade);
}

// A round button filling a square canvas of `size`, leaving room for its shadow.
void roundButton(cairo_t* cr, int size, Rgb base) {
  const double r = size / 2.0 - 6;
  draw::glossyRoundButton(cr, size / 2.0 - 2, size / 2.0 - 2, r, base);
}

void registerButtons(Registry& reg) {
  reg.image("play-button.png", 200, 200, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonGreen);
    draw::pictogram(cr, [&](cairo_t* c) { playTrianglePath(c, w / 2.0 + 4, w / 2.0 - 4, 92); });
    sparkle(cr, w * 0.78, w * 0.2, 14);
  });

  reg.image("video_ads.png", 130, 130, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonOrange);
    draw::pictogram(cr, [&](cairo_t* c) { videoCameraPath(c, w / 2.0 - 2, w / 2.0 - 3, 70); });
    // A small play mark on the camera body says "video".
    draw::pictogram(cr, [&](cairo_t* c) { playTrianglePath(c, w / 2.0 - 9, w / 2.0 - 3, 20); },
                    style::kButtonOrange);
  });

  reg.image("home_button.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonBlue);
    draw::pictogram(cr, [&](cairo_t* c) { housePath(c, w / 2.0 - 2, w / 2.0 - 4, 56); });
  });

  // The gear is shown 1.2 times larger, over the other four buttons stacked under it and over the
  // play areas' own level button at (60, 965), 0.8 times its size. Drawn on 80 points, it covers
  // the stacked buttons' discs but not that level button's top-left part, which peeks out.
  reg.image("setting.png", 80, 80, [](cairo_t* cr, int w, int) {
    // The gear is the button itself: a glossy purple cog with a white hub, drawn on a 100 grid.
    cairo_scale(cr, w / 100.0, w / 100.0);
    const double c = 48;
    auto gear = [c](cairo_t* g) { gearPath(g, c, c, 44, 34, 8, 0); };
    draw::softShadow(cr, gear, style::kShadowOffset, style::kShadowOffset, 6, 0.32);
    gear(cr);
    draw::fillRadialLitPreserve(cr, draw::lighter(style::kButtonPurple, 0.45), style::kButtonPurple,
                                c, c, 44);
    draw::strokeOutline(cr);
    draw::glossSpot(cr, c - 16, c - 18, 14, 9, 0.8);
    draw::pictogram(cr, [c](cairo_t* g) {
      draw::circlePath(g, c, c, 16);
      cairo_new_sub_path(g);
      cairo_arc_negative(g, c, c, 7, 0, -2 * kPi);
      cairo_close_path(g);
    });
  });

  reg.image("rate-us.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonPink);
    draw::pictogram(cr, [&](cairo_t* c) { draw::starPath(c, w / 2.0 - 2, w / 2.0 - 1, 30, 13, 5); },
                    style::kLemon);
  });

  auto speaker = [](cairo_t* cr, int w, bool on) {
    roundButton(cr, w, on ? style::kButtonTeal : style::kButtonRed);
    const double c = w / 2.0 - 2;
    draw::pictogram(cr, [c](cairo_t* g) { speakerPath(g, c - 10, c, 50); });
    if (on) {
      strokePictogram(cr, [c](cairo_t* g) {
        cairo_new_sub_path(g);
        cairo_arc(g, c + 2, c, 14, -0.8, 0.8);
        cairo_new_sub_path(g);
        cairo_arc(g, c + 2, c, 25, -0.8, 0.8);
      }, 4.5);
    } else {
      strokePictogram(cr, [c](cairo_t* g) {
        cairo_move_to(g, c + 8, c - 11);
        cairo_line_to(g, c + 28, c + 11);
        cairo_move_to(g, c + 28, c - 11);
        cairo_line_to(g, c + 8, c + 11);
      }, 5);
    }
  };
  reg.image("sound_on.png", 100, 100, [speaker](cairo_t* cr, int w, int) { speaker(cr, w, true); });
  reg.image("sound_off.png", 100, 100, [speaker](cairo_t* cr, int w, int) { speaker(cr, w, false); });

  reg.image("share_button.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonBlue);
    const double c = w / 2.0 - 2;
    strokePictogram(cr, [c](cairo_t* g) {
      cairo_move_to(g, c + 14, c - 16);
      cairo_line_to(g, c - 14, c);
      cairo_line_to(g, c + 14, c + 16);
    }, 4);
    draw::pictogram(cr, [c](cairo_t* g) {
      draw::circlePath(g, c + 15, c - 17, 9);
      draw::circlePath(g, c - 15, c, 9);
      draw::circlePath(g, c + 15, c + 17, 9);
    });
  });

  reg.image("more-button.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonPurple);
    const double c = w / 2.0 - 2;
    draw::pictogram(cr, [c](cairo_t* g) {
      for (int i = -1; i <= 1; ++i) draw::circlePath(g, c + i * 19.0, c, 7.5);
    });
  });

  reg.image("level_screen_button.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonOrange);
    const double c = w / 2.0 - 2;
    draw::pictogram(cr, [c](cairo_t* g) { gridPath(g, c, c, 44); });
  });

  reg.image("Setting_close.png", 120, 120, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonRed);
    const double c = w / 2.0 - 2;
    draw::pictogram(cr, [c](cairo_t* g) { crossPath(g, c, c, 62, 17); });
  });

  reg.image("Camera-Button.png", 100, 100, [](cairo_t* cr, int w, int) {
    roundButton(cr, w, style::kButtonPink);
    const double c = w / 2.0 - 2;
    draw::pictogram(cr, [c](cairo_t* g) { cameraPath(g, c, c + 3, 56); });
    draw::circlePath(cr, c, c + 3.5, 6);
    style::setColor(cr, style::kWhite);
    cairo_fill(cr);
  });

  // Paging arrows. The spa and makeup strip arrows point left and right; the item panels' arrows
  // sit at the bottom (next) and the top (back) of a vertical panel, so they point down and up.
  // The body leaves 3 points left and above it, 9 right and below for its shadow.
  auto arrowButton = [](cairo_t* cr, int w, int h, Rgb base, double angle) {
    draw::glossyRoundedButton(cr, 3, 3, w - 12, h - 12, std::min(w, h) * 0.3, base);
    draw::pictogram(cr, [=](cairo_t* g) {
      arrowPath(g, (w - 6) / 2.0, (h - 8) / 2.0, std::min(w, h) * 0.56, angle);
    });
  };
  reg.image("down_panal_next_button.png", kStripArrowW, kStripArrowH, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonPink, 0);
  });
  // What of the back arrow reaches into the canvas while it is parked is only the tail of its
  // shadow, a smudge at the canvas's edge: that strip stays empty, the shadow fading out between
  // the body's outline and it.
  reg.image("down_panal_back_button.png", kStripArrowW, kStripArrowH, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonPink, kPi);
    const double outlineEnd = w - 9 + style::kOutlineWidth / 2;
    const double clearFrom = w - std::ceil(kParkedBackArrowReach);
    eraseRightOf(cr, clearFrom, clearFrom - outlineEnd, w, h);
  });
  reg.image("makeup_panal_next_button.png", 84, 64, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonPurple, kPi / 2);
  });
  reg.image("makeup_panal_back_button.png", 84, 64, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonPurple, -kPi / 2);
  });
  reg.image("dress_up_next_button.png", 84, 64, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonTeal, kPi / 2);
  });
  reg.image("dress_up_back_button.png", 84, 64, [arrowButton](cairo_t* cr, int w, int h) {
    arrowButton(cr, w, h, style::kButtonTeal, -kPi / 2);
  });
}

const bool registered = addGenerator("ui-buttons", &registerButtons);

}  // namespace
}  // namespace assetgen::ui

// The spa's tools as held in the hand, their icons on the tool panel, and the invisible hit
// marker. The tools are life-sized over a face about 400 points wide; where the game puts a hit
// marker at an offset from the tool (shower (-80, +70), eye tool (-45, +80), pimple tool
// (-70, +60), plucker (-100, +30); y up), each drawing puts its working tip there.
#include "Registry.hpp"
#include "ui/UiArt.hpp"

namespace assetgen::ui {
namespace {

using style::Rgb;

// A panel icon: a soft glossy tile with the tool on it, 150 x 150 with room for the shadow.
void iconTile(cairo_t* cr, Rgb tint) {
  draw::softShadow(cr, [](cairo_t* c) { draw::roundedRectPath(c, 8, 8, 130, 130, 34); },
                   style::kShadowOffset, style::kShadowOffset, 7, 0.3);
  draw::roundedRectPath(cr, 8, 8, 130, 130, 34);
  draw::fillVerticalPreserve(cr, draw::lighter(tint, 0.65), draw::lighter(tint, 0.15), 8, 138);
  draw::strokeOutline(cr);
  draw::roundedRectPath(cr, 16, 14, 114, 50, 26);
  draw::fillFade(cr, style::kWhite, 0.7, 0.0, 14, 64);
}

using ToolDraw = void (*)(cairo_t*, double, double, double);

void registerSpaTools(Registry& reg) {
  // Tools in the hand. Each canvas centre is the tool's position, except the shower, which the
  // game anchors at (0.8, 0.1): its grip is at 80% across and 10% up from the bottom.
  reg.image("sponge.png", 170, 120, [](cairo_t* cr, int w, int h) {
    drawSponge(cr, w / 2.0, h / 2.0 + 4, 200);
  });
  reg.image("shower_use.png", 200, 200, [](cairo_t* cr, int, int) {
    // Grip at canvas (160, 180); in the tool's frame the grip sits at (60, 80).
    drawShower(cr, 100, 100, 200);
  });
  reg.image("towell_Use.png", 180, 130, [](cairo_t* cr, int w, int h) {
    drawTowel(cr, w / 2.0 - 2, h / 2.0 - 2, 200);
  });
  reg.image("eye_dirt_tool_use.png", 130, 210, [](cairo_t* cr, int w, int h) {
    drawEyeTool(cr, w / 2.0, h / 2.0, 200);
  });
  reg.image("pimple_remover_use.png", 170, 160, [](cairo_t* cr, int w, int h) {
    drawPimpleTool(cr, w / 2.0, h / 2.0, 200);
  });
  reg.image("plucker_1_use.png", 230, 120, [](cairo_t* cr, int w, int h) {
    drawTweezers(cr, w / 2.0, h / 2.0, 200, false);
  });
  reg.image("plucker_2_use.png", 230, 120, [](cairo_t* cr, int w, int h) {
    drawTweezers(cr, w / 2.0, h / 2.0, 200, true);
  });
  reg.image("stemar_use.png", 150, 180, [](cairo_t* cr, int w, int h) {
    drawSteamer(cr, w / 2.0 - 2, h / 2.0 + 4, 200);
  });
  reg.image("cream_stick.png", 210, 160, [](cairo_t* cr, int w, int h) {
    drawSpatula(cr, w / 2.0 - 2, h / 2.0 + 2, 200, style::kLemon);
  });
  reg.image("cream_2_stick_use.png", 210, 160, [](cairo_t* cr, int w, int h) {
    drawSpatula(cr, w / 2.0 - 2, h / 2.0 + 2, 200, style::kPink);
  });
  reg.image("powder_tool_use.png", 140, 200, [](cairo_t* cr, int w, int h) {
    drawPowderBrush(cr, w / 2.0, h / 2.0 - 2, 200);
  });
  reg.image("final_touch_use.png", 180, 200, [](cairo_t* cr, int w, int h) {
    drawWand(cr, w / 2.0 + 4, h / 2.0 + 2, 200);
  });

  // The hit marker the tools carry. The game never shows it; its 60 x 60 box (42 to 60 points
  // as the markers are scaled) is a fingertip's reach, enough to find a pimple or a stray hair.
  reg.image("CloseNormal.png", 60, 60, [](cairo_t* cr, int w, int h) {
    draw::circlePath(cr, w / 2.0, h / 2.0, w / 2.0 - 3);
    style::setColor(cr, style::kWhite, 0.25);
    cairo_fill_preserve(cr);
    const double dash[] = {6, 5};
    cairo_set_dash(cr, dash, 2, 0);
    style::setColor(cr, style::kRose, 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  });

  // Icons on the tool panel. Pages hold two or three of them about 250 points apart.
  struct Icon {
    const char* name;
    ToolDraw draw;
    Rgb tint;
    double size;
  };
  static const Icon icons[] = {
      {"soap_panal.png", &drawSoapBar, style::kPink, 104},
      {"shower_panal.png", &drawShower, style::kSky, 100},
      {"towel_panel.png", &drawTowel, style::kMint, 100},
      {"eye_dirt_tool_panal.png", &drawEyeTool, style::kLilac, 100},
      {"pimple_remover_panal.png", &drawPimpleTool, style::kPeach, 100},
      {"plucker_panal.png", [](cairo_t* c, double x, double y, double s) {
         drawTweezers(c, x, y, s, false);
       }, style::kLilac, 96},
      {"stemar_panal.png", &drawSteamer, style::kSky, 100},
      {"cucumber_panal.png", &drawCucumber, style::kMint, 96},
      {"cream_panal.png", [](cairo_t* c, double x, double y, double s) {
         drawCreamJar(c, x, y, s, style::kLemon);
       }, style::kLemon, 104},
      {"cream_2_panal.png", [](cairo_t* c, double x, double y, double s) {
         drawCreamJar(c, x, y, s, style::kPink);
       }, style::kPink, 104},
      {"powder_panal.png", &drawPowderBrush, style::kPeach, 100},
      {"final_touch_panal.png", &drawWand, style::kLemon, 100},
  };
  for (const Icon& icon : icons) {
    reg.image(icon.name, 150, 150, [&icon](cairo_t* cr, int, int) {
      iconTile(cr, icon.tint);
      icon.draw(cr, 73, 75, icon.size);
    });
  }
}

const bool registered = addGenerator("ui-spa-tools", &registerSpaTools);

}  // namespace
}  // namespace assetgen::ui

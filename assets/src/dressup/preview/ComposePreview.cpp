// Dress-up layout preview: stacks the generated figure, face parts and worn items as the dress-up's
// node table places, scales and orders them onto the 768 x 1024 canvas, to check by eye that
// the clothes sit on the body. A developer tool, not part of the generator: the whole file is
// compiled only with QUILLABY_DRESSUP_PREVIEW defined, for example
//
//   g++ -std=c++20 -O2 -DQUILLABY_DRESSUP_PREVIEW -Iassets/src -Igame -Iengine/include
//       assets/src/dressup/preview/ComposePreview.cpp
//       $(pkg-config --cflags --libs cairo) -o /tmp/dressup_compose      (one command line)
//   /tmp/dressup_compose build/assets-dressup/assets /tmp/dressup_compose.png            # start look
//   /tmp/dressup_compose build/assets-dressup/assets /tmp/look.png 1 2 3 4 5 6 moved      # an outfit
//   /tmp/dressup_compose build/assets-dressup/assets /tmp/dressup_outfits.png all         # ten looks
//
// An outfit is given as flower hair dress earring necklace shoes numbers; "moved" puts the dress
// layer where dress item 1 leaves it. Missing images are reported and skipped; missing brows are
// replaced by a stand-in pair so the eye spacing can still be judged.
#ifdef QUILLABY_DRESSUP_PREVIEW

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../Figure.hpp"
#include "game/common/NodeTable.hpp"
#include "game/dressup/DressupLayout.hpp"
#include "game/dressup/DressupPanel.hpp"

namespace {

struct Outfit {
  int flower = 3, hair = 5, dress = 3, earring = 1, necklace = 1, shoes = 1;
  bool moved = false;
};

struct Composer {
  std::string dir;
  cairo_t* cr;

  // Draws the image centred at game position (x, y) (y up), scaled by k; false if missing.
  bool sprite(const std::string& name, double x, double y, double k = 1.0) {
    cairo_surface_t* img = cairo_image_surface_create_from_png((dir + "/" + name).c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "compose: missing %s\n", name.c_str());
      cairo_surface_destroy(img);
      return false;
    }
    const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, x - w * k / 2, (1024 - y) - h * k / 2);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(img);
    return true;
  }

  void standInBrows() {
    cairo_save(cr);
    cairo_set_source_rgb(cr, 0.40, 0.25, 0.18);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double cx : {331.0, 377.0}) {
      cairo_move_to(cr, cx - 13, 101);
      cairo_curve_to(cr, cx - 6, 94, cx + 6, 94, cx + 13, 99);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  }

  // The figure and the category buttons at rest from the dress-up's node table, each worn layer
  // showing the outfit's item.
  void figure(const Outfit& o) {
    const std::pair<const char*, int> worn[] = {{"shoes_layer", o.shoes},     {"dress_layer", o.dress},
                                                {"necklace_layer", o.necklace}, {"earring_layer", o.earring},
                                                {"hair_layer", o.hair},       {"flower_layer", o.flower}};
    for (const layout::NodeRow& row : dressup::kFigure) {
      if (row.start != layout::Start::Shown || std::string_view(row.member) == "background") continue;
      std::string image = row.image;
      layout::Point at = row.at;
      for (const auto& [layer, item] : worn) {
        if (std::string_view(layer) != row.member) continue;
        for (const dressup::ItemCategory& c : dressup::kItemCategories) {
          if (std::string_view(c.layer) == layer) image = layout::numbered(c.look, item);
        }
        if (o.moved && std::string_view(layer) == "dress_layer") {
          at = {static_cast<float>(assetgen::dressup::kMovedDressPlace.x),
                static_cast<float>(assetgen::dressup::kMovedDressPlace.y)};
        }
      }
      if (!sprite(image, at.x, at.y, row.k.x) && std::string_view(row.member) == "eyebrows") standInBrows();
      // The category buttons come between the shoes and the dress.
      if (std::string_view(row.member) == "shoes_layer") {
        for (const dressup::CategoryButton& b : dressup::kCategoryButtons) sprite(b.image, b.rest.x, b.rest.y);
      }
    }
  }
};

cairo_surface_t* compose(const std::string& dir, const Outfit& o, bool panel) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
  cairo_t* cr = cairo_create(s);
  Composer c{dir, cr};
  const layout::NodeRow& background = dressup::kFigure.front();
  if (!c.sprite(background.image, background.at.x, background.at.y)) {
    cairo_set_source_rgb(cr, 0.93, 0.90, 0.97);
    cairo_paint(cr);
  }
  c.figure(o);
  if (panel) {
    // The dress category open on its first page, to judge the icon column, where the screen's
    // panel table puts the panel and the dresses (the wardrobes stand in the categories' order).
    c.sprite(dressup::kItemPanel.image, dressup::kPanel.panel_on_open.x, dressup::kPanel.panel_on_open.y);
    const auto& dresses = assetgen::entryOf(dressup::kItemCategories, &dressup::ItemCategory::name, "dress");
    const auto& wardrobe = dressup::kWardrobes[static_cast<std::size_t>(&dresses - dressup::kItemCategories.data())];
    for (int i = 0; i < item_panel::kPageSize; ++i) {
      const layout::Point at = wardrobe.items[static_cast<std::size_t>(i)].shown;
      c.sprite(layout::numbered(dresses.pattern, i + 1), at.x, at.y, dresses.k);
    }
  }
  cairo_destroy(cr);
  return s;
}

// Writes the region (x, y, w, h) of the picture, enlarged f times, to look at details.
void writeCrop(cairo_surface_t* s, const std::string& out, const double* r) {
  cairo_surface_t* crop = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(r[2] * r[4]),
                                                     static_cast<int>(r[3] * r[4]));
  cairo_t* cr = cairo_create(crop);
  cairo_scale(cr, r[4], r[4]);
  cairo_set_source_surface(cr, s, -r[0], -r[1]);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_write_to_png(crop, out.c_str());
  cairo_surface_destroy(crop);
}

}  // namespace

int main(int argc, char** argv) {
  // "--crop x y w h factor" at the end of the arguments zooms into a region of a single look.
  double cropBox[5] = {0, 0, 0, 0, 0};
  if (argc >= 9 && std::string(argv[argc - 6]) == "--crop") {
    for (int i = 0; i < 5; ++i) cropBox[i] = std::atof(argv[argc - 5 + i]);
    argc -= 6;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s ASSET_DIR OUT.png [all | F H D E N S [moved]]\n", argv[0]);
    return 1;
  }
  const std::string dir = argv[1], out = argv[2];
  if (argc > 3 && std::string(argv[3]) == "all") {
    // Ten looks side by side, item i of every category in look i, cropped to the figure.
    const int cols = 5, cw = 320, ch = 480;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cw, 2 * ch);
    cairo_t* cr = cairo_create(sheet);
    for (int i = 1; i <= 10; ++i) {
      Outfit o{(i - 1) % 8 + 1, i, i, i, i, i, i == 1};
      cairo_surface_t* look = compose(dir, o, false);
      cairo_save(cr);
      cairo_translate(cr, ((i - 1) % cols) * cw, ((i - 1) / cols) * ch);
      cairo_rectangle(cr, 0, 0, cw, ch);
      cairo_clip(cr);
      cairo_scale(cr, 0.5, 0.5);
      cairo_set_source_surface(cr, look, -180, 20);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(look);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, out.c_str());
    cairo_surface_destroy(sheet);
    return 0;
  }
  Outfit o;
  bool panel = true;
  if (argc >= 9) {
    int* fields[] = {&o.flower, &o.hair, &o.dress, &o.earring, &o.necklace, &o.shoes};
    for (int i = 0; i < 6; ++i) *fields[i] = std::atoi(argv[3 + i]);
    o.moved = argc > 9 && std::string(argv[9]) == "moved";
    panel = false;
  }
  cairo_surface_t* s = compose(dir, o, panel && cropBox[4] == 0);
  if (cropBox[4] > 0) writeCrop(s, out, cropBox);
  else cairo_surface_write_to_png(s, out.c_str());
  cairo_surface_destroy(s);
  return 0;
}

#endif  // QUILLABY_DRESSUP_PREVIEW

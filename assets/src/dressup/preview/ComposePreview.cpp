// Dress-up layout preview: stacks the generated figure, face parts and worn items at the play
// area's positions, scales and drawing order onto the 768 x 1024 canvas, to check by eye that
// the clothes sit on the body. A developer tool, not part of the generator: the whole file is
// compiled only with QUILLABY_DRESSUP_PREVIEW defined, for example
//
//   g++ -std=c++20 -O2 -DQUILLABY_DRESSUP_PREVIEW assets/src/dressup/preview/ComposePreview.cpp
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
#include <vector>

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

  void figure(const Outfit& o) {
    char name[64];
    auto item = [&](const char* pattern, int i) {
      std::snprintf(name, sizeof name, pattern, i);
      return std::string(name);
    };
    sprite("full_body.png", 384, 530);
    sprite("left_white_dress_up.png", 331, 914);
    sprite("right_white_dressup.png", 377, 914);
    sprite("left_lenas_dress_up.png", 330, 914, 0.95);
    sprite("right_lens_dressup.png", 378, 914, 0.95);
    sprite("right_lash_dressup.png", 402.968414, 859.412964);
    if (!sprite("eye_brow_use_10.png", 354, 926, 0.22)) standInBrows();
    sprite("lips_dressup.png", 357, 873);
    sprite(item("shoes_use_%d.png", o.shoes), 374, 127);
    const char* buttons[] = {"flower_button.png", "dress_button.png", "earring_button.png",
                             "hair_button.png", "neckles_button.png", "shoes_button.png"};
    const double buttonY[] = {300, 820, 690, 560, 430, 170};
    for (int i = 0; i < 6; ++i) sprite(buttons[i], 70, buttonY[i]);
    if (o.moved) sprite(item("dress_use_%d.png", o.dress), 400, 451);
    else sprite(item("dress_use_%d.png", o.dress), 401, 443);
    sprite(item("neckles_use_%d.png", o.necklace), 353, 819);
    sprite(item("earing_use_%d.png", o.earring), 355, 871);
    sprite(item("hair_use_%d.png", o.hair), 346.06192, 870.411316);
    sprite(item("flower_use_%d.png", o.flower), 531, 797);
  }
};

cairo_surface_t* compose(const std::string& dir, const Outfit& o, bool panel) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
  cairo_t* cr = cairo_create(s);
  Composer c{dir, cr};
  if (!c.sprite("dress_up_bg.png", 384, 512)) {
    cairo_set_source_rgb(cr, 0.93, 0.90, 0.97);
    cairo_paint(cr);
  }
  c.figure(o);
  if (panel) {
    // The dress category open on its first page, to judge the icon column.
    c.sprite("dress_up_panal.png", 700, 500);
    const double ys[] = {730, 610, 495, 380, 265};
    for (int i = 0; i < 5; ++i) c.sprite("panel_dress_" + std::to_string(i + 1) + ".png", 715, ys[i], 0.8);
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

// Face layout preview: stacks the generated face layers at the spa's and the makeup screen's
// positions, scales and drawing order onto the 768 x 1024 canvas, to check by eye that eyes,
// brows, lips, masks, marks and slices sit on the face. A developer tool, not part of the
// generator: the whole file is compiled only with QUILLABY_FACE_PREVIEW defined, for example
//
//   g++ -std=c++20 -O2 -DQUILLABY_FACE_PREVIEW assets/src/face/preview/FacePreview.cpp
//       $(pkg-config --cflags --libs cairo) -o /tmp/face_compose          (one command line)
//   /tmp/face_compose ASSETS /tmp/spa_compose.png spa start      # dirt, hairs, pimples, marks
//   /tmp/face_compose ASSETS /tmp/spa_foam.png spa foam          # also: drops yellow pink
//                                                                #   slices clean closed
//   /tmp/face_compose ASSETS /tmp/makeup.png makeup 3 5 2 4 6 7 lips
//   /tmp/face_compose - /tmp/sheet.png tile 0.5 /tmp/a.png /tmp/b.png ...  # side by side
//   /tmp/face_compose - /tmp/eyes.png zoom /tmp/a.png 150 330 480 160 2     # a close look
//
// A makeup look is given as lens lash shadow brow lips blush numbers (0 keeps shadow or blush
// hidden, as at the start); a last word opens that category's item column on the panel.
// Missing images are reported and skipped.
#ifdef QUILLABY_FACE_PREVIEW

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Composer {
  std::string dir;
  cairo_t* cr;

  // Draws the image centred at game position (x, y) (y up), scaled by (kx, ky), with an opacity.
  void sprite(const std::string& name, double x, double y, double kx = 1.0, double ky = 1.0,
              double alpha = 1.0) {
    cairo_surface_t* img = cairo_image_surface_create_from_png((dir + "/" + name).c_str());
    if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "compose: missing %s\n", name.c_str());
      cairo_surface_destroy(img);
      return;
    }
    const double w = cairo_image_surface_get_width(img);
    const double h = cairo_image_surface_get_height(img);
    cairo_save(cr);
    cairo_translate(cr, x, 1024 - y);
    cairo_scale(cr, kx, ky);
    cairo_set_source_surface(cr, img, -w / 2, -h / 2);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
  }
};

void spa(Composer& c, const std::string& state) {
  const bool clean = state == "clean" || state == "yellow" || state == "pink" || state == "slices";
  c.sprite("spa_bg.png", 384, 512);
  c.sprite("character.png", 413, 620);
  c.sprite("towel.png", 409, 638);
  c.sprite("left_white.png", 258, 604);
  c.sprite("right_white.png", 480, 604);
  c.sprite("left_lens.png", 258, 602);
  c.sprite("right_lens.png", 480, 602);
  c.sprite("left_lash.png", 256, 601);
  c.sprite("right_lash.png", 480, 601);
  c.sprite("eye_brow.png", 403, 636);
  c.sprite("lips.png", 412, 615);
  if (!clean && state != "drops") c.sprite("dirty_mask.png", 375, 545);
  const double hairs[8][2] = {{414.948761, 659.757324}, {445.897919, 673.734375},
                              {478.843781, 678.726135}, {510.791351, 679.724548},
                              {210.284912, 682.719604}, {238.238998, 683.718018},
                              {266.193085, 678.726135}, {296.14389, 667.744202}};
  const double pimples[6][2] = {{434.915955, 727.645813}, {314.11438, 739.62616},
                                {219.270157, 518.988525}, {254.212753, 440.118073},
                                {487.829071, 434.127899}, {429.924133, 518.988525}};
  const double drops[5][2] = {{205.293106, 540.952454}, {333.083221, 743.619568},
                              {471.855286, 718.660583}, {466.863495, 508.006592},
                              {528.761841, 449.103302}};
  if (!clean) {
    for (const auto& p : hairs) c.sprite("plucker_hair.png", p[0], p[1], 0.8, 0.8);
    for (const auto& p : pimples) c.sprite("pimple.png", p[0], p[1]);
    c.sprite("eye_sujan_left.png", 256, 568);
    c.sprite("eye_sujan_right.png", 473, 568);
  }
  c.sprite("down_panal_next_button.png", 735.422363, 380.334534);
  if (state == "foam") c.sprite("soap_mask.png", 375, 545);
  if (state == "drops" || state == "start" || state == "yellow")
    for (const auto& p : drops) c.sprite("Water_Drop.png", p[0], p[1]);
  if (state == "yellow") c.sprite("yellow_mask.png", 375, 545);
  if (state == "pink") c.sprite("pink_mask.png", 375, 545);
  c.sprite("level_screen_button.png", 60, 965, 0.8, 0.8);
  c.sprite("spa_panal.png", 384, 160.637901, 1.0, 1.35);
  if (state == "foam" || state == "yellow" || state == "pink" || state == "closed")
    c.sprite("close_eye.png", 364, 609);
  if (state == "slices") {
    c.sprite("cucumber_use.png", 249.220947, 584.88031);
    c.sprite("cucumber_use.png", 475.848755, 583.881958);
  }
}

void makeup(Composer& c, const std::vector<int>& look, const std::string& panel) {
  auto name = [](const char* pattern, int k) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, k);
    return std::string(buf);
  };
  c.sprite("makeup_bg.png", 384, 512);
  c.sprite("character.png", 363, 631);
  c.sprite("towel.png", 361, 636);
  c.sprite(name("eye_brow_use_%d.png", look[3]), 314, 661);
  if (look[2] > 0) c.sprite(name("eye_shadow_use_%d.png", look[2]), 319, 626);
  c.sprite("left_white.png", 205, 605);
  c.sprite("right_white.png", 432, 605);
  c.sprite(name("lens_use_%d.png", look[0]), 317, 602);
  c.sprite("left_lash.png", 207, 600);
  c.sprite(name("eye-lash-use_%d.png", look[1]), 317.109467, 616.82782);
  c.sprite(name("lips_use_%d.png", look[4]), 325, 425);
  if (look[5] > 0) c.sprite(name("eye_blush_use_%d.png", look[5]), 321, 473);
  c.sprite("spa_panal.png", 384, 160.637901, 1.0, 1.35);
  c.sprite("down_panal_next_button.png", 735.422363, 310.334534);
  c.sprite("lens_panal_tool.png", 150, 200);
  c.sprite("eye_lash_panal_tool.png", 390, 230);
  c.sprite("eye_shadow_panal_tool.png", 650, 180);
  if (!panel.empty()) {
    c.sprite("makeup_side_panal.png", 700, 680);
    c.sprite("makeup_panal_next_button.png", 725.437134, 375);
    const std::string patterns[][2] = {{"lens", "lens_panel_%d.png"},
                                       {"lash", "eye_lash_panal_%d.png"},
                                       {"shadow", "eye_shadow_panel_%d.png"},
                                       {"brow", "eye_brow_panal_%d.png"},
                                       {"lips", "lips_panel_%d.png"},
                                       {"blush", "eye_blush_panel_%d.png"}};
    const double slots[5] = {925, 810, 695, 580, 465};
    for (const auto& p : patterns) {
      if (panel.rfind(p[0], 0) != 0) continue;
      const int first = panel.size() > p[0].size() ? 6 : 1;  // "lips2": second page
      for (int s = 0; s < 5; ++s) c.sprite(name(p[1].c_str(), first + s), 715, slots[s], 0.8, 0.8);
    }
  }
  c.sprite("level_screen_button.png", 60, 965, 0.8, 0.8);
}

// Puts several pictures of one size side by side at one scale, in rows about 2300 pixels wide.
int tile(int argc, char** argv) {
  const double k = std::atof(argv[4]);
  std::vector<cairo_surface_t*> pictures;
  for (int i = 5; i < argc; ++i) pictures.push_back(cairo_image_surface_create_from_png(argv[i]));
  if (pictures.empty()) return 2;
  const int cw = static_cast<int>(cairo_image_surface_get_width(pictures[0]) * k);
  const int ch = static_cast<int>(cairo_image_surface_get_height(pictures[0]) * k);
  const int count = static_cast<int>(pictures.size());
  const int columns = std::max(1, std::min(count, 2304 / std::max(1, cw)));
  const int rows = (count + columns - 1) / columns;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cw * columns, ch * rows);
  cairo_t* cr = cairo_create(sheet);
  for (size_t i = 0; i < pictures.size(); ++i) {
    cairo_save(cr);
    cairo_translate(cr, static_cast<double>(i % columns) * cw, static_cast<double>(i / columns) * ch);
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, pictures[i], 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(pictures[i]);
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(sheet, argv[2]);
  cairo_surface_destroy(sheet);
  return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

// Enlarges one region (image pixels, y down) of a picture.
int zoom(char** argv) {
  cairo_surface_t* picture = cairo_image_surface_create_from_png(argv[4]);
  const double x = std::atof(argv[5]), y = std::atof(argv[6]);
  const double w = std::atof(argv[7]), h = std::atof(argv[8]), k = std::atof(argv[9]);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(w * k),
                                                    static_cast<int>(h * k));
  cairo_t* cr = cairo_create(out);
  cairo_scale(cr, k, k);
  cairo_set_source_surface(cr, picture, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(out, argv[2]);
  cairo_surface_destroy(out);
  cairo_surface_destroy(picture);
  return status == CAIRO_STATUS_SUCCESS ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 5 && std::string(argv[3]) == "tile") return tile(argc, argv);
  if (argc > 9 && std::string(argv[3]) == "zoom") return zoom(argv);
  if (argc < 4) {
    std::fprintf(stderr, "usage: face_compose ASSET_DIR OUT.png spa STATE | makeup L E S B P U [PANEL]\n");
    return 2;
  }
  cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 768, 1024);
  cairo_t* cr = cairo_create(canvas);
  cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
  cairo_paint(cr);
  Composer c{argv[1], cr};
  const std::string mode = argv[3];
  if (mode == "spa") {
    spa(c, argc > 4 ? argv[4] : "start");
  } else {
    std::vector<int> look = {1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 6 && 4 + i < argc; ++i) look[static_cast<size_t>(i)] = std::atoi(argv[4 + i]);
    makeup(c, look, argc > 10 ? argv[10] : "");
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(canvas, argv[2]);
  cairo_surface_destroy(canvas);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "compose: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}

#endif  // QUILLABY_FACE_PREVIEW

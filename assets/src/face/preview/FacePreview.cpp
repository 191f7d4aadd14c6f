// Face layout preview: stacks the generated face layers as the spa's and the makeup's node tables
// place, scale and order them onto the 768 x 1024 canvas, to check by eye that eyes, brows,
// lips, masks, marks and slices sit on the face. A developer tool, not part of the generator:
// the whole file is compiled only with QUILLABY_FACE_PREVIEW defined, for example
//
//   g++ -std=c++20 -O2 -DQUILLABY_FACE_PREVIEW -Iassets/src -Igame assets/src/face/preview/FacePreview.cpp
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
#include <string_view>
#include <vector>

#include "LayoutRows.hpp"
#include "game/common/NodeTable.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "game/spa/SpaLayout.hpp"

namespace {

using layout::NodeRow;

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
    cairo_translate(cr, x, layout::kCanvasHeight - y);
    cairo_scale(cr, kx, ky);
    cairo_set_source_surface(cr, img, -w / 2, -h / 2);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(img);
  }
};

// One picture to draw: a row of a node table, maybe with another image, place or scale.
struct Layer {
  const NodeRow* row;
  std::string image;
  layout::Point at;
  layout::Point k;
};

Layer layerOf(const NodeRow& row, std::string image, layout::Point at) { return {&row, std::move(image), at, row.k}; }
Layer layerOf(const NodeRow& row) { return layerOf(row, row.image, row.at); }

// Draws the layers as the engine does: by z, in creation order among equal z.
void drawLayers(Composer& c, std::vector<Layer> layers) {
  std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.row->z < b.row->z; });
  for (const Layer& l : layers) c.sprite(l.image, l.at.x, l.at.y, l.k.x, l.k.y);
}

bool isPicture(const NodeRow& row) {
  return row.image != nullptr && std::string_view(row.image).ends_with(".png");
}

bool listed(const std::vector<std::string_view>& members, std::string_view member) {
  return std::find(members.begin(), members.end(), member) != members.end();
}

// A moment of the treatment: the layers it takes away and the ones it brings (shown at full
// opacity and size), on top of the screen as it starts.
struct SpaState {
  const char* name;
  std::vector<std::string_view> hidden;
  std::vector<std::string_view> shown;
};

const std::vector<std::string_view> kDirt = {"dirty_mask", "plucker_hair", "pimple", "eye_sujan_left",
                                             "eye_sujan_right"};

const SpaState kSpaStates[] = {
    {"start", {}, {}},
    {"foam", {}, {"soap_mask", "close_eye"}},
    {"drops", {"dirty_mask"}, {"water_drop"}},
    {"clean", kDirt, {}},
    {"yellow", kDirt, {"yellow_mask", "water_drop", "close_eye"}},
    {"pink", kDirt, {"pink_mask", "close_eye"}},
    {"slices", kDirt, {"left_eye_slice", "right_eye_slice"}},
    {"closed", {}, {"close_eye"}},
};

// The spa screen from its node table, in one state of the treatment.
void spaScreen(Composer& c, const std::string& stateName) {
  const SpaState* state = &kSpaStates[0];
  for (const SpaState& s : kSpaStates) {
    if (stateName == s.name) state = &s;
  }
  std::vector<Layer> layers;
  auto spread = [&](const NodeRow& row, const auto& places, layout::Point k) {
    for (const layout::Point& p : places) layers.push_back({&row, row.image, p, k});
  };
  for (const NodeRow& row : spa_layout::kNodes) {
    if (!isPicture(row) || listed(state->hidden, row.member)) continue;
    const bool brought = listed(state->shown, row.member);
    if (row.start != layout::Start::Shown && !brought) continue;
    const std::string_view member = row.member;
    if (member == "plucker_hair") {
      spread(row, spa_layout::kPluckerHairs, row.k);
    } else if (member == "pimple") {
      spread(row, spa_layout::kPimples, row.k);
    } else if (member == "water_drop") {
      // Created at scale 0; a state that brings them shows them full size.
      if (brought) spread(row, spa_layout::kWaterDrops, {1, 1});
    } else {
      layers.push_back(layerOf(row));
    }
  }
  drawLayers(c, std::move(layers));
}

// The makeup screen from its node table, wearing a look (item numbers in the order of the
// categories; 0 keeps a layer that starts hidden hidden), with one category's item column open.
void makeupScreen(Composer& c, const std::vector<int>& look, const std::string& panel) {
  std::vector<Layer> layers;
  for (const NodeRow& row : makeup::kHeadRows) {
    if (!isPicture(row)) continue;
    std::string image = row.image;
    bool shown = row.start == layout::Start::Shown;
    for (std::size_t i = 0; i < makeup::kCategories.size(); ++i) {
      if (std::string_view(makeup::kCategories[i].layer) != row.member) continue;
      shown = look[i] > 0 || shown;
      image = layout::numbered(makeup::kCategories[i].look_pattern, std::max(look[i], 1));
    }
    if (shown) layers.push_back(layerOf(row, image, row.at));
  }
  // "lips" opens the lipsticks on their first page, "lips2" on their second.
  const char* const names[] = {"lens", "lash", "shadow", "brow", "lips", "blush"};
  for (std::size_t i = 0; i < makeup::kCategories.size() && !panel.empty(); ++i) {
    const std::string name = names[i];
    if (panel.rfind(name, 0) != 0) continue;
    const makeup::Category& category = makeup::kCategories[i];
    const NodeRow& panelRow = assetgen::rowOf(makeup::kHeadRows, "item_panel");
    const NodeRow& nextRow = assetgen::rowOf(makeup::kHeadRows, "next_button");
    layers.push_back(layerOf(panelRow, panelRow.image, makeup::kPanel.panel_open));
    layers.push_back(layerOf(nextRow, nextRow.image, makeup::kPanel.next_open));
    const int first = panel.size() > name.size() ? makeup::kSlots + 1 : 1;
    for (int s = 1; s <= makeup::kSlots && first + s - 1 <= category.count; ++s) {
      const int k = first + s - 1;
      const NodeRow& item = makeup::kRows[makeup::item_row(i, k)];
      layers.push_back(layerOf(item, item.image, makeup::slot(s)));
    }
  }
  layers.push_back(layerOf(makeup::kLevelButtonRow));
  drawLayers(c, std::move(layers));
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
    spaScreen(c, argc > 4 ? argv[4] : "start");
  } else {
    std::vector<int> look = {1, 1, 0, 1, 1, 0};
    for (int i = 0; i < 6 && 4 + i < argc; ++i) look[static_cast<size_t>(i)] = std::atoi(argv[4 + i]);
    makeupScreen(c, look, argc > 10 ? argv[10] : "");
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

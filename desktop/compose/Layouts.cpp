#include "Layouts.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace compose {

namespace {

using engine::Vec2;

std::string numbered(const char* pattern, int index) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, index);
  return name;
}

std::string indexed(const std::string& member, int index) { return member + "_" + std::to_string(index); }

void append(Layout& layout, const Layout& rows) { layout.insert(layout.end(), rows.begin(), rows.end()); }

// The play-area settings panel as it stands closed: five one-item menus on one spot, the gear
// (created last, 1.2 times larger) on top of the level, sound, share and more buttons.
Layout closedSettingsPanel() {
  const Vec2 spot{60, 960};
  return {
      {"settings_panel", "", {10, -10}, {1, 1}, 500},
      {"settings_level_item", "level_screen_button.png", spot, {1, 1}, 100, Show::Shown, {0.5f, 0.5f}, "settings_panel"},
      {"settings_sound_item", "sound_on.png", spot, {1, 1}, 100, Show::Shown, {0.5f, 0.5f}, "settings_panel"},
      {"settings_share_item", "share_button.png", spot, {1, 1}, 100, Show::Shown, {0.5f, 0.5f}, "settings_panel"},
      {"settings_more_item", "more-button.png", spot, {1, 1}, 100, Show::Shown, {0.5f, 0.5f}, "settings_panel"},
      {"settings_gear_item", "setting.png", spot, {1.2f, 1.2f}, 100, Show::Shown, {0.5f, 0.5f}, "settings_panel"},
  };
}

// Rows of one image at a list of positions, member_1 .. member_n.
Layout spread(const std::string& member, const std::string& image, const std::vector<Vec2>& at, float scale) {
  Layout rows;
  for (std::size_t i = 0; i < at.size(); ++i) {
    rows.push_back({indexed(member, int(i) + 1), image, at[i], {scale, scale}});
  }
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Spa

constexpr Vec2 kShowerAnchor{0.8f, 0.1f};

const std::vector<Vec2> kPluckerHairs{{414.948761f, 659.757324f}, {445.897919f, 673.734375f},
                                      {478.843781f, 678.726135f}, {510.791351f, 679.724548f},
                                      {210.284912f, 682.719604f}, {238.238998f, 683.718018f},
                                      {266.193085f, 678.726135f}, {296.14389f, 667.744202f}};
const std::vector<Vec2> kPimples{{434.915955f, 727.645813f}, {314.11438f, 739.62616f}, {219.270157f, 518.988525f},
                                 {254.212753f, 440.118073f}, {487.829071f, 434.127899f}, {429.924133f, 518.988525f}};
const std::vector<Vec2> kWaterDrops{{205.293106f, 540.952454f}, {333.083221f, 743.619568f},
                                    {471.855286f, 718.660583f}, {466.863495f, 508.006592f},
                                    {528.761841f, 449.103302f}};

struct SpaIcon {
  const char* image;
  Vec2 home;
  float scale;
};
// One icon per step (the two cucumber steps share one), in the layer's own coordinates.
const std::array<SpaIcon, 16> kSpaIcons{{
    {"soap_panal.png", {158.376724f, 248.416504f}, 1.0f},
    {"shower_panal.png", {418.948761f, 199.496857f}, 1.0f},
    {"towel_panel.png", {668.53717f, 185.519821f}, 1.0f},
    {"eye_dirt_tool_panal.png", {922, 182.549347f}, 1.0f},
    {"pimple_remover_panal.png", {1182, 182.549347f}, 1.0f},
    {"plucker_panal.png", {1433, 182.549347f}, 1.0f},
    {"stemar_panal.png", {1716, 248.416504f}, 1.0f},
    {"cucumber_panal.png", {2116, 190.416504f}, 1.0f},
    {"cream_panal.png", {2454, 215.416504f}, 0.9f},
    {"shower_panal.png", {2714, 190.496857f}, 1.0f},
    {"towel_panel.png", {2964, 185.519821f}, 1.0f},
    {"cream_2_panal.png", {3212, 210.416504f}, 0.9f},
    {"shower_panal.png", {3486, 199.496857f}, 1.0f},
    {"towel_panel.png", {3737, 185.519821f}, 1.0f},
    {"powder_panal.png", {4040, 240.416504f}, 0.9f},
    {"final_touch_panal.png", {4410, 210.416504f}, 0.9f},
}};

Layout buildSpa() {
  Layout spa = closedSettingsPanel();
  // The particle systems of the showers and the steamer start parked below the canvas with their
  // tools; a still picture of the start state does not show them, so they have no rows.
  append(spa, {
      {"spa_bg", "spa_bg.png", {384, 512}},
      {"character", "character.png", {413, 620}},
      {"towel", "towel.png", {409, 638}},
      {"left_white", "left_white.png", {258, 604}},
      {"right_white", "right_white.png", {480, 604}},
      {"left_lens", "left_lens.png", {258, 602}},
      {"right_lens", "right_lens.png", {480, 602}},
      {"left_lash", "left_lash.png", {256, 601}},
      {"right_lash", "right_lash.png", {480, 601}},
      {"eye_brow", "eye_brow.png", {403, 636}},
      {"close_eye", "close_eye.png", {364, 609}, {1, 1}, 5, Show::Hidden},
      {"lips", "lips.png", {412, 615}},
      {"dirty_mask", "dirty_mask.png", {375, 545}},
  });
  append(spa, spread("plucker_hair", "plucker_hair.png", kPluckerHairs, 0.8f));
  append(spa, spread("pimple", "pimple.png", kPimples, 1.0f));
  append(spa, {
      {"eye_sujan_left", "eye_sujan_left.png", {256, 568}},
      {"eye_sujan_right", "eye_sujan_right.png", {473, 568}},
      {"strip_next_button", "down_panal_next_button.png", {735.422363f, 380.334534f}},
      {"strip_back_button", "down_panal_back_button.png", {-30, 360.334534f}},
      {"soap_mask", "soap_mask.png", {375, 545}, {1, 1}, 0, Show::Invisible},
      {"sponge_marker", "CloseNormal.png", {154.376724f, -2000}, {0.7f, 0.7f}, 0, Show::Hidden},
      {"sponge", "sponge.png", {154.376724f, -2000}, {1, 1}, 500},
  });
  append(spa, spread("water_drop", "Water_Drop.png", kWaterDrops, 0.0f));
  append(spa, {
      {"shower_1_marker", "CloseNormal.png", {414.948761f, -2000}, {0.8f, 0.8f}, 0, Show::Hidden},
      {"shower_1", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Show::Shown, kShowerAnchor},
      {"towel_1", "towell_Use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"eye_tool_marker", "CloseNormal.png", {665.53717f, -2000}, {0.8f, 0.8f}, 0, Show::Hidden},
      {"eye_tool", "eye_dirt_tool_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"pimple_tool_marker", "CloseNormal.png", {665.53717f, -2000}, {0.8f, 0.8f}, 0, Show::Hidden},
      {"pimple_tool", "pimple_remover_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"plucker_marker", "CloseNormal.png", {665.53717f, -2000}, {0.7f, 0.7f}, 0, Show::Hidden},
      {"plucker", "plucker_1_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"steamer", "stemar_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"left_eye_slice", "cucumber_use.png", {249.220947f, 584.88031f}, {1, 1}, 101, Show::Hidden},
      {"right_eye_slice", "cucumber_use.png", {475.848755f, 583.881958f}, {1, 1}, 101, Show::Hidden},
      {"slice_1", "cucumber_use.png", {665.53717f, -2000}, {1, 1}, 101},
      {"slice_2", "cucumber_use.png", {665.53717f, -2000}, {1, 1}, 101},
      {"yellow_mask", "yellow_mask.png", {375, 545}, {1, 1}, 0, Show::Invisible},
      {"cream_marker", "CloseNormal.png", {364.03241f, -2000}, {0.7f, 0.7f}, 0, Show::Hidden},
      {"cream_stick", "cream_stick.png", {364.03241f, -2000}, {1, 1}, 500},
      {"shower_2_marker", "CloseNormal.png", {4140.948761f, -2000}, {1, 1}, 0, Show::Hidden},
      {"shower_2", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Show::Shown, kShowerAnchor},
      {"towel_2", "towell_Use.png", {6650.53717f, -2000}, {1, 1}, 500},
      {"pink_mask", "pink_mask.png", {375, 545}, {1, 1}, 0, Show::Invisible},
      {"cream_2_stick", "cream_2_stick_use.png", {364.03241f, -2000}, {1, 1}, 500},
      {"cream_2_marker", "CloseNormal.png", {364.03241f, -2000}, {0.7f, 0.7f}, 0, Show::Hidden},
      {"shower_3_marker", "CloseNormal.png", {4140.948761f, -2000}, {1, 1}, 0, Show::Hidden},
      {"shower_3", "shower_use.png", {414.948761f, -2000}, {1, 1}, 500, Show::Shown, kShowerAnchor},
      {"towel_3", "towell_Use.png", {6650.53717f, -2000}, {1, 1}, 500},
      {"powder_tool", "powder_tool_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"final_touch_tool", "final_touch_use.png", {665.53717f, -2000}, {1, 1}, 500},
      {"level_button", "level_screen_button.png", {60, 965}, {0.8f, 0.8f}},
      {"tool_strip", "spa_panal.png", {384, 160.637901f}, {1, 1.35f}},
      {"tool_panel_layer", "", {0, 10}, {1, 1}, 100},
  });
  for (std::size_t i = 0; i < kSpaIcons.size(); ++i) {
    const SpaIcon& icon = kSpaIcons[i];
    spa.push_back({indexed("tool_icon", int(i) + 1), icon.image, icon.home, {icon.scale, icon.scale}, 0, Show::Shown,
                   {0.5f, 0.5f}, "tool_panel_layer"});
  }
  return spa;
}

// The treatment's earlier steps done: dirt, marks, pimples and stray hairs gone, no foam.
std::vector<Edit> spaCleanFace() {
  std::vector<Edit> edits{setVisible("dirty_mask", false), setScale("eye_sujan_left", 0.0f),
                          setScale("eye_sujan_right", 0.0f)};
  for (int i = 1; i <= 6; ++i) edits.push_back(setScale(indexed("pimple", i), 0.0f));
  for (int i = 1; i <= 8; ++i) edits.push_back(setScale(indexed("plucker_hair", i), 0.0f));
  return edits;
}

std::vector<Edit> with(std::vector<Edit> base, const std::vector<Edit>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

// The tool panel slid to page p, with the arrows where the paging rules leave them.
std::vector<Edit> spaPanelPage(int page) {
  std::vector<Edit> edits{moveTo("tool_panel_layer", {-768.0f * float(page), 10})};
  if (page > 0) edits.push_back(moveTo("strip_back_button", {30, 380.334534f}));
  if (page == 5) edits.push_back(moveTo("strip_next_button", {1500, 360.334534f}));
  return edits;
}

// ---------------------------------------------------------------------------------------------
// Makeup

struct MakeupCategory {
  const char* name;
  const char* itemPattern;
  int count;
  std::array<float, 10> startY;
  const char* layer;
  const char* lookPattern;
  bool showsLayer;  // applying an item makes the layer visible (it may start hidden)
};

const std::array<MakeupCategory, 6> kMakeupCategories{{
    {"lens", "lens_panel_%d.png", 9, {770, 605, 580, 480, 380, 280, 780, 680, 580}, "lens_layer", "lens_use_%d.png",
     true},
    {"eye_lash", "eye_lash_panal_%d.png", 10, {770, 605, 580, 480, 380, 280, 780, 680, 580, 480}, "eye_lash_layer",
     "eye-lash-use_%d.png", false},
    {"eye_shadow", "eye_shadow_panel_%d.png", 10, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480},
     "eye_shadow_layer", "eye_shadow_use_%d.png", true},
    {"eye_brow", "eye_brow_panal_%d.png", 10, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}, "eye_brow_layer",
     "eye_brow_use_%d.png", true},
    {"lips", "lips_panel_%d.png", 9, {780, 680, 580, 480, 380, 280, 780, 680, 580}, "lips_layer", "lips_use_%d.png",
     false},
    {"blush", "eye_blush_panel_%d.png", 10, {780, 680, 580, 480, 380, 280, 780, 680, 580, 480}, "blush_layer",
     "eye_blush_use_%d.png", true},
}};

std::string itemMember(const char* category, int index) { return indexed(std::string(category) + "_items", index); }

Layout buildMakeup() {
  Layout makeup = closedSettingsPanel();
  append(makeup, {
      {"makeup_bg", "makeup_bg.png", {384, 512}},
      {"character", "character.png", {363, 631}},
      {"towel", "towel.png", {361, 636}},
      {"eye_brow_layer", "eye_brow_use_1.png", {314, 661}},
      {"eye_shadow_layer", "eye_shadow_use_1.png", {319, 626}, {1, 1}, 0, Show::Hidden},
      {"left_white", "left_white.png", {205, 605}},
      {"right_white", "right_white.png", {432, 605}},
      {"lens_layer", "lens_use_1.png", {317, 602}},
      {"left_lash", "left_lash.png", {207, 600}},
      {"eye_lash_layer", "eye-lash-use_1.png", {317.109467f, 616.82782f}},
      {"lips_layer", "lips_use_1.png", {325, 425}},
      {"blush_layer", "eye_blush_use_1.png", {321, 473}, {1, 1}, 0, Show::Hidden},
      {"tool_strip", "spa_panal.png", {384, 160.637901f}, {1, 1.35f}},
      {"strip_next_button", "down_panal_next_button.png", {735.422363f, 310.334534f}},
      {"strip_back_button", "down_panal_back_button.png", {-30, 310.334534f}},
      {"lens_button", "lens_panal_tool.png", {150, 200}},
      {"eye_lash_button", "eye_lash_panal_tool.png", {390, 230}},
      {"eye_shadow_button", "eye_shadow_panal_tool.png", {650, 180}},
      {"eye_brow_button", "eye_brow_panal_tool.png", {1500, 150}},
      {"lips_button", "lipsstick_panal_tool.png", {1500, 150}},
      {"blush_button", "blush_panal_tool.png", {1500, 150}},
      {"item_panel", "makeup_side_panal.png", {1500, 520}},
      {"next_button", "makeup_panal_next_button.png", {1500, 150}},
      {"back_button", "makeup_panal_back_button.png", {1500, 905}},
  });
  for (const MakeupCategory& c : kMakeupCategories) {
    for (int k = 1; k <= c.count; ++k) {
      makeup.push_back({itemMember(c.name, k), numbered(c.itemPattern, k), {1500, c.startY[std::size_t(k - 1)]},
                        {0.8f, 0.8f}});
    }
  }
  makeup.push_back({"level_button", "level_screen_button.png", {60, 965}, {0.8f, 0.8f}});
  return makeup;
}

// Item k applied in every category (the last item where a category has fewer).
std::vector<Edit> makeupLook(int k) {
  std::vector<Edit> edits;
  for (const MakeupCategory& c : kMakeupCategories) {
    const int item = std::min(k, c.count);
    edits.push_back(setTexture(c.layer, numbered(c.lookPattern, item)));
    if (c.showsLayer) edits.push_back(setVisible(c.layer));
  }
  return edits;
}

// The item column's five slots at x 715, 115 points apart from the top.
Vec2 makeupSlot(int slot) { return {715, 925.0f - 115.0f * float(slot - 1)}; }

std::vector<Edit> makeupOpen(const MakeupCategory& c, int page) {
  std::vector<Edit> edits{moveTo("item_panel", {700, 680})};
  if (page == 0) {
    edits.push_back(moveTo("next_button", {725.437134f, 375}));
    edits.push_back(moveTo("back_button", {1500, 970}));
  } else {
    edits.push_back(moveTo("next_button", {1500, 170}));
    edits.push_back(moveTo("back_button", {716, 1000}));
  }
  const int first = page == 0 ? 1 : 6;
  const int last = page == 0 ? 5 : c.count;
  for (int k = first; k <= last; ++k) edits.push_back(moveTo(itemMember(c.name, k), makeupSlot(k - first + 1)));
  return edits;
}

// ---------------------------------------------------------------------------------------------
// Dress-up

struct DressupCategory {
  const char* name;
  const char* button;
  float buttonY;  // where the button rests once it has slid in
  const char* itemPattern;
  int count;
  float itemScale;
  const char* layer;
  const char* lookPattern;
  std::array<float, 5> page0Y;  // shown y of items 1 to 5
  std::array<float, 5> page1Y;  // shown y of items 6 onward
};

// In the order the touch rules test them (and the items are created).
const std::array<DressupCategory, 6> kDressupCategories{{
    {"flower", "flower_button.png", 300, "flower_panel_%d.png", 8, 1.0f, "flower_layer", "flower_use_%d.png",
     {810, 710, 610, 510, 410}, {700, 600, 500}},
    {"hair", "hair_button.png", 560, "hair_panel_%d.png", 10, 0.9f, "hair_layer", "hair_use_%d.png",
     {755, 650, 530, 400, 280}, {740, 650, 540, 400, 280}},
    {"dress", "dress_button.png", 820, "panel_dress_%d.png", 10, 0.8f, "dress_layer", "dress_use_%d.png",
     {730, 610, 495, 380, 265}, {730, 610, 495, 380, 265}},
    {"earring", "earring_button.png", 690, "panel_earing_%d.png", 10, 1.0f, "earring_layer", "earing_use_%d.png",
     {750, 630, 515, 415, 300}, {750, 630, 515, 415, 300}},
    {"necklace", "neckles_button.png", 430, "neckles_panal_%d.png", 10, 1.0f, "necklace_layer", "neckles_use_%d.png",
     {730, 630, 530, 420, 300}, {730, 630, 530, 420, 300}},
    {"shoes", "shoes_button.png", 170, "shoes_panal_%d.png", 10, 1.0f, "shoes_layer", "shoes_use_%d.png",
     {725, 610, 485, 365, 250}, {725, 610, 485, 365, 260}},
}};

// The buttons are created in this order (flower, dress, earring, hair, necklace, shoes).
constexpr std::array<int, 6> kDressupButtonOrder{0, 2, 3, 1, 4, 5};

Layout buildDressup() {
  Layout dressup = closedSettingsPanel();
  append(dressup, {
      {"background", "dress_up_bg.png", {384, 512}},
      {"body", "full_body.png", {384, 530}},
      {"left_eye_white", "left_white_dress_up.png", {331, 914}},
      {"right_eye_white", "right_white_dressup.png", {377, 914}},
      {"left_lens", "left_lenas_dress_up.png", {330, 914}, {0.95f, 0.95f}},
      {"right_lens", "right_lens_dressup.png", {378, 914}, {0.95f, 0.95f}},
      {"left_lash", "left_lash_dress_up.png", {357.043854f, 859.412964f}, {1, 1}, 0, Show::Hidden},
      {"right_lash", "right_lash_dressup.png", {402.968414f, 859.412964f}},
      {"eyebrows", "eye_brow_use_10.png", {354, 926}, {0.22f, 0.22f}},
      {"lips", "lips_dressup.png", {357, 873}},
      {"shoes_layer", "shoes_use_1.png", {374, 127}},
      {"dress_layer", "dress_use_3.png", {401, 443}, {1, 1}, 5},
      {"necklace_layer", "neckles_use_1.png", {353, 819}, {1, 1}, 5},
      {"earring_layer", "earing_use_1.png", {355, 871}, {1, 1}, 6},
      {"hair_layer", "hair_use_5.png", {346.06192f, 870.411316f}, {1, 1}, 6},
      {"flower_layer", "flower_use_3.png", {531, 797}, {1, 1}, 51},
  });
  // The buttons as they rest once their half-second slide in from x -1500 has ended.
  for (int i : kDressupButtonOrder) {
    const DressupCategory& c = kDressupCategories[std::size_t(i)];
    dressup.push_back({std::string(c.name) + "_button", c.button, {70, c.buttonY}});
  }
  append(dressup, {
      {"item_panel", "dress_up_panal.png", {1500, 520}, {1.1f, 1.2f}},
      {"next_button", "dress_up_next_button.png", {1500, 150}},
      {"back_button", "dress_up_back_button.png", {1500, 905}},
  });
  // Items wait in the parking column; their start y only shapes their first slide.
  for (const DressupCategory& c : kDressupCategories) {
    for (int k = 1; k <= c.count; ++k) {
      dressup.push_back({itemMember(c.name, k), numbered(c.itemPattern, k), {1500, 500}, {c.itemScale, c.itemScale}});
    }
  }
  append(dressup, {
      {"popup_layer", "", {0, 0}, {0, 0}, 10000},
      {"camera_button", "Camera-Button.png", {710, 960}},
  });
  return dressup;
}

// Item k of every category worn (the last flower where there are fewer flowers).
std::vector<Edit> dressupOutfit(int k) {
  std::vector<Edit> edits;
  for (const DressupCategory& c : kDressupCategories) {
    edits.push_back(setTexture(c.layer, numbered(c.lookPattern, std::min(k, c.count))));
  }
  // Dress item 1 also moves the dress layer, without the layout factors, and it stays there.
  if (k == 1) edits.push_back(moveTo("dress_layer", {400, 451}));
  return edits;
}

std::vector<Edit> dressupOpen(const DressupCategory& c, int page) {
  const std::string name = c.name;
  std::vector<Edit> edits{moveTo("item_panel", {700, 500})};
  if (page == 0) {
    edits.push_back(moveTo("next_button", {726.437134f, name == "dress" ? 170.559189f : 171.559189f}));
    edits.push_back(moveTo("back_button", {name == "flower" ? 15000.0f : 1500.0f, name == "flower" ? 905.0f : 820.0f}));
    for (int k = 1; k <= 5; ++k) {
      // Flower items 1, 4 and 5 stand 3 points right of the column.
      const bool nudged = name == "flower" && (k == 1 || k == 4 || k == 5);
      edits.push_back(moveTo(itemMember(c.name, k), {nudged ? 718.0f : 715.0f, c.page0Y[std::size_t(k - 1)]}));
    }
  } else {
    edits.push_back(moveTo("next_button", {1500, 170}));
    edits.push_back(moveTo("back_button", {716, 839.46051f}));
    for (int k = 6; k <= c.count; ++k) edits.push_back(moveTo(itemMember(c.name, k), {715, c.page1Y[std::size_t(k - 6)]}));
  }
  return edits;
}

const engine::Rect kSpaFace{140, 340, 480, 480};
const engine::Rect kMakeupFace{90, 350, 480, 480};
const engine::Rect kDressupHead{250, 760, 200, 200};
// Where the skirt meets the hands, for the dress shown at another place.
const engine::Rect kDressupHands{245, 500, 220, 220};

}  // namespace

const Layout& spaLayout() {
  static const Layout layout = buildSpa();
  return layout;
}

const Layout& makeupLayout() {
  static const Layout layout = buildMakeup();
  return layout;
}

const Layout& dressupLayout() {
  static const Layout layout = buildDressup();
  return layout;
}

std::vector<Shot> allShots() {
  const Layout* spa = &spaLayout();
  const Layout* makeup = &makeupLayout();
  const Layout* dressup = &dressupLayout();
  std::vector<Edit> drops;
  for (int i = 1; i <= 5; ++i) drops.push_back(setScale(indexed("water_drop", i), 1.0f));

  std::vector<Shot> shots{
      {"spa_start.png", spa, {}, kSpaFace},
      {"spa_foam.png", spa, {setOpacity("soap_mask", 255)}, kSpaFace},
      {"spa_drops.png", spa, with({setVisible("dirty_mask", false)}, drops), kSpaFace},
      {"spa_close_eye.png", spa, {setVisible("close_eye")}, kSpaFace},
      // The lids close while the sponge and the creams work, so they show over half-made masks.
      {"spa_foam_close_eye.png", spa, {setOpacity("soap_mask", 128), setVisible("close_eye")}, kSpaFace},
      {"spa_clean.png", spa, spaCleanFace(), kSpaFace},
      {"spa_cucumber.png", spa, with(spaCleanFace(), {setVisible("left_eye_slice"), setVisible("right_eye_slice")}),
       kSpaFace},
      {"spa_yellow_mask.png", spa, with(spaCleanFace(), {setOpacity("yellow_mask", 255)}), kSpaFace},
      {"spa_pink_mask.png", spa, with(spaCleanFace(), {setOpacity("pink_mask", 255)}), kSpaFace},
      {"spa_yellow_mask_close_eye.png", spa,
       with(spaCleanFace(), {setOpacity("yellow_mask", 255), setVisible("close_eye")}), kSpaFace},
  };
  for (int page = 1; page <= 5; ++page) {
    shots.push_back({"spa_panel_page_" + std::to_string(page) + ".png", spa, spaPanelPage(page), {}});
  }

  shots.push_back({"makeup_start.png", makeup, {}, kMakeupFace});
  for (int k = 1; k <= 10; ++k) {
    shots.push_back({numbered("makeup_look_%02d.png", k), makeup, makeupLook(k), kMakeupFace});
  }
  for (const MakeupCategory& c : kMakeupCategories) {
    for (int page = 0; page <= 1; ++page) {
      shots.push_back({std::string("makeup_open_") + c.name + "_page_" + std::to_string(page) + ".png", makeup,
                       makeupOpen(c, page), {}});
    }
  }

  shots.push_back({"dressup_start.png", dressup, {}, kDressupHead});
  for (int k = 1; k <= 10; ++k) {
    shots.push_back({numbered("dressup_outfit_%02d.png", k), dressup, dressupOutfit(k), kDressupHead});
  }
  // The default dress where dress item 1 leaves the layer for the rest of the visit.
  shots.push_back({"dressup_outfit_03_moved.png", dressup, with(dressupOutfit(3), {moveTo("dress_layer", {400, 451})}),
                   kDressupHands});
  for (const DressupCategory& c : kDressupCategories) {
    for (int page = 0; page <= 1; ++page) {
      shots.push_back({std::string("dressup_open_") + c.name + "_page_" + std::to_string(page) + ".png", dressup,
                       dressupOpen(c, page), {}});
    }
  }
  return shots;
}

}  // namespace compose

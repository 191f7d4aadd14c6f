// Every asset file the game names, screen by screen. Names are written exactly as the game
// spells them (typos and spaces included); numbered families are expanded with numbered(), their
// patterns and counts read from the screens' tables where those hold them.
#include "Manifest.hpp"

#include <set>

#include "game/common/NodeTable.hpp"
#include "game/dressup/DressupLayout.hpp"
#include "game/makeup/MakeupLayout.hpp"
#include "game/screens/LoadingLayout.hpp"

namespace assetgen {

namespace {

void add(std::vector<std::string>& out, std::initializer_list<const char*> names) {
  for (const char* n : names) out.emplace_back(n);
}

void addNumbered(std::vector<std::string>& out, const char* pattern, int first, int last) {
  for (auto& n : numbered(pattern, first, last)) out.push_back(std::move(n));
}

std::vector<std::string> build() {
  std::vector<std::string> all;

  // Start-up and the background music.
  add(all, {"prom_bg.mp3"});

  // Loading screen: landscape, scenery loops and the two walkers.
  add(all, {"Loading_Background.png"});
  addNumbered(all, "Cloud-%d.png", 1, 3);
  addNumbered(all, "Tree-%d.png", 1, 3);
  for (const auto* loop : {&loading_layout::kFlap, &loading_layout::kLoading, &loading_layout::kBoyWalk,
                           &loading_layout::kGirlWalk}) {
    addNumbered(all, loop->pattern, 1, loop->frames);
  }

  // Title screen.
  add(all, {"main-screen-bg.png", "title.png", "play-button.png", "video_ads.png",
            "prom night title.mp3", "play_btn.mp3", "done.mp3"});

  // Level selection.
  add(all, {"level_screen_bg.png", "spa_view.png", "makeup_view.png", "dressup_view.png",
            "home_button.png", "click.mp3", "ExplodingRing.plist", "dress.plist",
            "SimpleTAskFinishStars2.plist"});

  // Both settings panels.
  add(all, {"setting.png", "rate-us.png", "level_screen_button.png", "sound_on.png",
            "sound_off.png", "share_button.png", "more-button.png", "tap_sound.mp3"});

  // Spa: backdrop, face layers, the treatment's sprites, tools and the tool panel.
  add(all, {"spa_bg.png", "character.png", "towel.png", "left_white.png", "right_white.png",
            "left_lens.png", "right_lens.png", "left_lash.png", "right_lash.png", "eye_brow.png",
            "close_eye.png", "lips.png", "dirty_mask.png", "plucker_hair.png", "pimple.png",
            "eye_sujan_left.png", "eye_sujan_right.png", "down_panal_next_button.png",
            "down_panal_back_button.png", "soap_mask.png", "yellow_mask.png", "pink_mask.png",
            "Water_Drop.png", "CloseNormal.png", "spa_panal.png"});
  add(all, {"sponge.png", "shower_use.png", "towell_Use.png", "eye_dirt_tool_use.png",
            "pimple_remover_use.png", "plucker_1_use.png", "plucker_2_use.png", "stemar_use.png",
            "cucumber_use.png", "cream_stick.png", "cream_2_stick_use.png",
            "powder_tool_use.png", "final_touch_use.png"});
  add(all, {"soap_panal.png", "shower_panal.png", "towel_panel.png", "eye_dirt_tool_panal.png",
            "pimple_remover_panal.png", "plucker_panal.png", "stemar_panal.png",
            "cucumber_panal.png", "cream_panal.png", "cream_2_panal.png", "powder_panal.png",
            "final_touch_panal.png"});
  add(all, {"shower_particle.plist", "steam.plist", "eyebrow.plist", "attrection_star.plist"});
  // The shower spray's drop, named by its particle file rather than embedded in it.
  add(all, {"particle_droplet.png"});
  add(all, {"Cream_playing.mp3", "shower.mp3", "towel_playing.mp3", "steam_playing.mp3",
            "ohwow.mp3", "cool.mp3", "nice1.mp3", "ohono.mp3", "Particle_sound.mp3"});

  // Makeup: backdrop, category buttons, item panel and the six item families.
  add(all, {"makeup_bg.png", "lens_panal_tool.png", "eye_lash_panal_tool.png",
            "eye_shadow_panal_tool.png", "eye_brow_panal_tool.png", "lipsstick_panal_tool.png",
            "blush_panal_tool.png", "makeup_side_panal.png", "makeup_panal_next_button.png",
            "makeup_panal_back_button.png", "texture_change.mp3"});
  for (const makeup::Category& c : makeup::kCategories) {
    addNumbered(all, c.item_pattern, 1, c.count);
    addNumbered(all, c.look_pattern, 1, c.count);
  }

  // Dress-up: backdrop, figure, category buttons, item panel and the six item families.
  add(all, {"dress_up_bg.png", "full_body.png", "left_white_dress_up.png",
            "right_white_dressup.png", "left_lenas_dress_up.png", "right_lens_dressup.png",
            "left_lash_dress_up.png", "right_lash_dressup.png", "lips_dressup.png",
            "flower_button.png", "dress_button.png", "earring_button.png", "hair_button.png",
            "neckles_button.png", "shoes_button.png", "dress_up_panal.png",
            "dress_up_next_button.png", "dress_up_back_button.png", "Camera-Button.png"});
  for (const dressup::ItemCategory& c : dressup::kItemCategories) {
    addNumbered(all, c.pattern, 1, c.count);
    addNumbered(all, c.look, 1, c.count);
  }

  // Completion popup and the celebration burst.
  add(all, {"black_bg.png", "IPhone_6S_Rose_Gold.png", "Setting_close.png", "camera_Click.wav",
            "like.plist", "ToolCompleteParticle.plist", "pretty.mp3", "Perfect.mp3"});

  // Keep the first mention of a name that two screens share.
  std::vector<std::string> unique;
  std::set<std::string> seen;
  for (auto& n : all) {
    if (seen.insert(n).second) unique.push_back(std::move(n));
  }
  return unique;
}

}  // namespace

AssetKind kindOf(std::string_view name) {
  auto endsWith = [&](std::string_view s) {
    return name.size() >= s.size() && name.substr(name.size() - s.size()) == s;
  };
  if (endsWith(".plist")) return AssetKind::ParticleSystem;
  if (endsWith(".mp3") || endsWith(".wav")) return AssetKind::Sound;
  return AssetKind::Image;
}

std::vector<std::string> numbered(const char* pattern, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(layout::numbered(pattern, i));
  return out;
}

const std::vector<std::string>& manifest() {
  static const std::vector<std::string> all = build();
  return all;
}

std::vector<std::string> manifestOf(AssetKind kind) {
  std::vector<std::string> out;
  for (const auto& n : manifest()) {
    if (kindOf(n) == kind) out.push_back(n);
  }
  return out;
}

}  // namespace assetgen

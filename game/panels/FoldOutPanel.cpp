/*
 * Builds the stacked buttons, moves them out and back, and keeps the sound icon in step with the
 * volumes. A panel's init sets item_count and open_direction and calls build_buttons; its
 * panel_clicked then starts with begin_tap and picks the action from the returned tag. The sound
 * state lives in the global is_music_on, so a panel built later starts from the same setting.
 */
#include "game/panels/FoldOutPanel.hpp"

#include <vector>

#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SoundEffects.hpp"

using namespace engine::actions;

namespace {

engine::AudioEngine& audio() { return engine::Director::instance().audio(); }

}  // namespace

// Averages the two axis ratios so that buttons keep their proportions on any window shape. A 1080
// by 1920 window gives (1.40625 + 1.875) / 2, about 1.64.
float FoldOutPanel::panel_scale() {
  const engine::Size w = engine::Director::instance().winSize();
  return (w.width / 768.0f + w.height / 1024.0f) / 2.0f;
}

engine::MenuItemImage* FoldOutPanel::add_button(std::string_view image, int tag, float scale, int entry, float x,
                                                float y) {
  auto item = engine::MenuItemImage::create(image, image, [this](engine::MenuItem* sender) { panel_clicked(sender); });
  item->setScale(scale);
  item->setTag(tag);
  // The plain pointer is taken before the move, after which item is empty. The menu owns the
  // button and the panel owns the menu.
  auto* raw = item.get();
  auto menu = engine::Menu::createWithItem(std::move(item));
  const engine::Size w = engine::Director::instance().winSize();
  menu->setPosition(w.width / 768.0f * x, w.height / 1024.0f * y);
  item_menus[entry] = addChild(std::move(menu), 100);
  return raw;
}

void FoldOutPanel::build_buttons(std::string_view secondImage, engine::MenuItemImage*& secondItem, float x, float y) {
  const float ps = panel_scale();
  secondItem = add_button(secondImage, kSecond, ps, 2, x, y);
  if (is_music_on == 1) {
    sound_item = add_button("sound_on.png", kSound, ps, 3, x, y);
    audio().setBackgroundMusicVolume(0.5f);
    audio().setEffectsVolume(1.0f);
    audio().resumeBackgroundMusic();
  } else {
    audio().setEffectsVolume(0.0f);
    audio().setBackgroundMusicVolume(0.0f);
    sound_item = add_button("sound_off.png", kSound, ps, 3, x, y);
  }
  share_item = add_button("share_button.png", kShare, ps, 4, x, y);
  more_item = add_button("more-button.png", kMore, ps, 5, x, y);
  // Made last but stored as entry 1, because fold_or_unfold moves entry 1 by zero and the gear
  // thus stays in place.
  gear_item = add_button("setting.png", kGear, 1.2f * ps, 1, x, y);
}

void FoldOutPanel::panel_desable(float) {
  for (int i = 1; i <= item_count; ++i) {
    if (item_menus[i] != nullptr) item_menus[i]->setEnabled(false);
  }
}

void FoldOutPanel::panel_enable(float) {
  for (int i = 1; i <= item_count; ++i) {
    if (item_menus[i] != nullptr) item_menus[i]->setEnabled(true);
  }
}

int FoldOutPanel::begin_tap(engine::Node* sender) {
  const int tag = sender->tag();
  panel_desable(0);
  scheduleOnce(&FoldOutPanel::panel_enable, 1.0);
  play_sound_effect("tap_sound.mp3");
  return tag;
}

// Turns k design units into a window offset along the opening direction, scaled by that axis
// alone. With kLeft, k 120 and a window 1536 wide, the result is (-240, 0). An unknown direction
// gives no movement.
engine::Vec2 FoldOutPanel::displacement(float k) const {
  const engine::Size w = engine::Director::instance().winSize();
  switch (open_direction) {
    case kDown:
      return {0, -k * w.height / 1024.0f};
    case kUp:
      return {0, k * w.height / 1024.0f};
    case kRight:
      return {k * w.width / 768.0f, 0};
    case kLeft:
      return {-k * w.width / 768.0f, 0};
    default:
      return {};
  }
}

void FoldOutPanel::fold_or_unfold(bool turnGear) {
  double d = 0.5;
  float k = 0.0f;
  const bool folding = panel_open;
  // Flipped when the moves start, not when they end. The last button travels for 1.3 seconds but
  // the lock lasts one, so a second tap can arrive mid-move and must already find the new state.
  panel_open = !folding;
  if (turnGear) {
    if (folding) {
      gear_item->runAction(sequence(delay(0), rotateBy(0.5, -180)));
    } else {
      gear_item->runAction(rotateBy(0.5, 180));
    }
  }
  // Relative moves: a fold takes each button back by exactly what the unfold moved it, even
  // while the unfold's last moves are still running.
  for (int i = 1; i <= item_count; ++i) {
    // While unfolding, k runs 0, 120, 240, 360, 480 and d runs 0.5 to 1.3 seconds, so farther
    // buttons take longer. Folding negates k, and the two moves cancel out.
    item_menus[i]->runAction(sequence(delay(0), easeBackOut(moveBy(d, displacement(k)))));
    k += folding ? -120.0f : 120.0f;
    d += 0.2;
  }
}

// The music is muted by volume and not paused, so switching back on needs no resume.
void FoldOutPanel::toggle_sound() {
  if (is_music_on == 1) {
    is_music_on = 0;
    sound_item->setNormalImage("sound_off.png");
    sound_item->setSelectedImage("sound_off.png");
    audio().setEffectsVolume(0.0f);
    audio().setBackgroundMusicVolume(0.0f);
  } else {
    is_music_on = 1;
    sound_item->setNormalImage("sound_on.png");
    sound_item->setSelectedImage("sound_on.png");
    audio().setEffectsVolume(1.0f);
    audio().setBackgroundMusicVolume(0.5f);
    // The tap sound of this tap started while the effects were silent.
    play_sound_effect("tap_sound.mp3");
  }
}

// Scales are absolute targets multiplied by panel_scale, not factors on the current size. A pulse
// should therefore end on 1.0, the size the buttons other than the gear were built with.
void FoldOutPanel::pulse(engine::Node* button, std::initializer_list<std::pair<float, double>> steps) {
  const float ps = panel_scale();
  std::vector<std::unique_ptr<engine::Action>> parts;
  for (const auto& [scale, seconds] : steps) {
    parts.push_back(scaleTo(seconds, scale * ps));
  }
  button->runAction(std::make_unique<engine::Sequence>(std::move(parts)));
}

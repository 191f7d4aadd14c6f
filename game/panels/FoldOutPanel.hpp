// What both settings panels share: five one-button menus stacked on one spot, a gear that fans
// the other four out in a row and folds them back, a one-second lock after every tap, and the
// sound switch. The title screen's panel and the play areas' panel differ in where the buttons
// stand, which way they fan out, whether the gear turns, their second button and the small
// pulses of their buttons; each says so in its own panel_clicked.
//
// A panel is a layer added to its screen's layer, which owns it; the menus are the panel's
// children and the item pointers below are plain, non-owning pointers into them.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "engine/scene/Layer.hpp"
#include "engine/ui/Menu.hpp"

class FoldOutPanel : public engine::Layer {
 public:
  enum Tag { kGear = 1, kSecond = 2, kSound = 3, kShare = 4, kMore = 5 };
  enum Direction { kDown = 1, kUp = 2, kRight = 3, kLeft = 4 };

  int item_count = 0;
  bool panel_open = false;
  int open_direction = 0;
  engine::Menu* item_menus[6] = {};  // entries 1 to item_count
  engine::MenuItemImage* gear_item = nullptr;
  engine::MenuItemImage* sound_item = nullptr;
  engine::MenuItemImage* share_item = nullptr;
  engine::MenuItemImage* more_item = nullptr;

  virtual void panel_clicked(engine::Node* sender) = 0;
  // Disables the menus of entries 1 to item_count: taps then pass through to the screen.
  void panel_desable(float);
  void panel_enable(float);

  // (W/768 + H/1024) / 2 of the window size at the moment it is asked.
  static float panel_scale();

 protected:
  // Creates the buttons in the order second, sound, share, more, gear, so that the gear lies on
  // top, each alone in its menu at design (x, y) and at z 100; applies the sound state.
  void build_buttons(std::string_view secondImage, engine::MenuItemImage*& secondItem, float x, float y);

  // Steps 1 to 3 of every tap: lock for a second and play the tap sound. Returns the tag.
  int begin_tap(engine::Node* sender);
  // Fans the buttons out, or folds them back when open; the gear turns half a turn if asked.
  void fold_or_unfold(bool turnGear);
  // Toggles is_music_on with its images and volumes.
  void toggle_sound();
  // Runs scale-to steps on a button, each (scale times panel_scale, seconds).
  static void pulse(engine::Node* button, std::initializer_list<std::pair<float, double>> steps);

 private:
  engine::MenuItemImage* add_button(std::string_view image, int tag, float scale, int entry, float x, float y);
  engine::Vec2 displacement(float k) const;
};

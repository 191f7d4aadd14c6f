// The dress-up play area: the girl's full figure with six worn-item layers, six category buttons
// sliding in along the left edge, the sliding item panel with two pages per category, a
// celebration after every item applied, and the camera button that captures the look into the
// completion popup and saves it as "Image_Save.png" in the writable folder.
//
// The nodes are children of this layer (owned by the scene graph); the members below are plain,
// non-owning pointers to them. The popup's nodes live in popup_layer and belong to the latest
// opening; the photo's file is written in the background by photo_saver.
// Units: design points of the 768 x 1024 canvas, seconds.
//
// Defined in two files: Dressup_playarea.cpp (the screen, its categories and items) and
// CompletionPopup.cpp (the camera button, the popup and the photo).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/frame/RenderTarget.hpp"
#include "game/common/Celebration.hpp"
#include "game/common/ItemPanel.hpp"
#include "game/common/PlayArea.hpp"
#include "game/dressup/PhotoSaver.hpp"

namespace engine {
class Layer;
class Menu;
class MenuItem;
class MenuItemImage;
class ParticleSystem;
}  // namespace engine

class Dressup_playarea : public PlayArea {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Dressup_playarea>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<Dressup_playarea> create() { return createInitialised<Dressup_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "Dressup_playarea"; }

  // Camera, panel arrows, category buttons, then every item, all on the one touch point.
  bool onTouchBegan(const engine::Touch& touch) override;
  // Runs only while the photo is read back or being written: reads the picture back a band of
  // rows a frame from the frame after the tap, takes it once whole, and collects the write once
  // it has ended.
  void update(double dt) override;

  void set_touch_enable(float);
  void finel_particle(float);
  void complete_popup(float);
  void Cancle_popup(engine::MenuItem* sender);
  void level(engine::MenuItem* sender);
  void VideoAd(engine::MenuItem* sender);
  void complete_bg(engine::MenuItem* sender);

  // The open category (at most one flag is 1) and its page: 0 shows items 1-5, 1 items 6 on.
  int flower_open = 0;
  int dress_open = 0;
  int earring_open = 0;
  int hair_open = 0;
  int necklace_open = 0;
  int shoes_open = 0;
  int page_index = 0;
  // Where the next burst goes (raw): the changed layer's place, truncated.
  int burst_x = 0;
  int burst_y = 0;
  engine::ParticleSystem* burst = nullptr;

  engine::Sprite* background = nullptr;
  engine::Sprite* body = nullptr;
  engine::Sprite* left_eye_white = nullptr;
  engine::Sprite* right_eye_white = nullptr;
  engine::Sprite* left_lens = nullptr;
  engine::Sprite* right_lens = nullptr;
  engine::Sprite* left_lash = nullptr;
  engine::Sprite* right_lash = nullptr;
  engine::Sprite* eyebrows = nullptr;
  engine::Sprite* lips = nullptr;
  engine::Sprite* shoes_layer = nullptr;
  engine::Sprite* dress_layer = nullptr;
  engine::Sprite* necklace_layer = nullptr;
  engine::Sprite* earring_layer = nullptr;
  engine::Sprite* hair_layer = nullptr;
  engine::Sprite* flower_layer = nullptr;

  engine::Sprite* flower_button = nullptr;
  engine::Sprite* dress_button = nullptr;
  engine::Sprite* earring_button = nullptr;
  engine::Sprite* hair_button = nullptr;
  engine::Sprite* necklace_button = nullptr;
  engine::Sprite* shoes_button = nullptr;

  engine::Sprite* item_panel = nullptr;
  engine::Sprite* next_button = nullptr;
  engine::Sprite* back_button = nullptr;

  // Item i of a category is entry i (1..8 for the flowers, 1..10 for the others).
  using Items = engine::Sprite* [item_panel::kMaxItems + 1];
  Items flower_items = {};
  Items hair_items = {};
  Items dress_items = {};
  Items earring_items = {};
  Items necklace_items = {};
  Items shoes_items = {};

  engine::Layer* popup_layer = nullptr;
  engine::Sprite* camera_button = nullptr;

  // The popup of the latest opening; photo and phone_frame are null once it closes.
  engine::Sprite* photo = nullptr;
  engine::Sprite* phone_frame = nullptr;
  engine::Menu* dim_menu = nullptr;
  engine::Menu* level_menu = nullptr;
  engine::Menu* video_menu = nullptr;
  engine::Menu* close_menu = nullptr;
  engine::MenuItemImage* dim_item = nullptr;
  engine::MenuItemImage* level_item = nullptr;
  engine::MenuItemImage* video_item = nullptr;
  engine::MenuItemImage* close_item = nullptr;

  PhotoSaver photo_saver;
  // The capture of the latest tap, drawn on the window's GPU, until its read-back over the next
  // frames is complete; null when the picture came at once (no GPU) or has been taken.
  std::unique_ptr<engine::RenderTarget> photo_target;

 private:
  void create_figure();
  void create_category_buttons();
  void create_items();
  // The camera rule: folds an open settings panel, clicks, asks for the advertisement and builds
  // the popup on the next tick.
  void camera_rule();
  // Every item under the point, in the touch rules' order, is applied.
  void item_rules(engine::Vec2 point);
  void apply(std::size_t category, int item);
  // Gives the photo sprite its picture and starts writing it to the photo's file.
  void take_picture(const std::shared_ptr<engine::Texture>& picture);
  // The controls the photo leaves out, shown or hidden together.
  void show_controls(bool shown);
  // Asks for the popup's images ahead: the phone frame alone takes longer to decode than a frame.
  static void ask_ahead_for_popup();
  engine::MenuItemImage* add_popup_item(engine::Menu*& menu, const char* name, const char* image,
                                        void (Dressup_playarea::*callback)(engine::MenuItem*), float k,
                                        engine::Vec2 at, int z);

  item_panel::ItemPanel wardrobe_panel;
  celebration::Celebration celebration;
};

// The camera button and the completion popup of the dress-up: the look captured without the
// screen's controls, saved as "Image_Save.png", and shown in a phone frame over a dimmed screen
// with a level button, a video button and a close button.
#include <initializer_list>
#include <string>

#include "engine/actions/Actions.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/frame/RenderTarget.hpp"
#include "engine/ui/Menu.hpp"
#include "game/app/GlobalState.hpp"
#include "game/app/SoundEffects.hpp"
#include "game/bridge/AdmobHelper.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/panels/Setting_Playarea.hpp"

using namespace engine::actions;

namespace {

constexpr const char* kPhotoFile = "Image_Save.png";
constexpr const char* kPhoneFrame = "IPhone_6S_Rose_Gold.png";
constexpr int kPhotoZ = 500;  // photo, frame and video button; the other menus lie at 0
// Read back from the GPU a quarter of the picture a frame: the whole 768 x 1024 in one frame
// costs a software GL more than a quarter of the frame.
constexpr int kPhotoRowsPerFrame = 256;

}  // namespace

void Dressup_playarea::ask_ahead_for_popup() { engine::Director::instance().textureCache().prefetch(kPhoneFrame); }

void Dressup_playarea::camera_rule() {
  if (dressup_setting != nullptr && dressup_setting->panel_open) {
    dressup_setting->panel_clicked(dressup_setting->gear_item);
  }
  play_sound_effect("camera_Click.wav");
  AdmobHelper::AppLovin_FullAd();
  scheduleOnce(&Dressup_playarea::complete_popup, 0);
}

void Dressup_playarea::show_controls(bool shown) {
  for (engine::Node* control : std::initializer_list<engine::Node*>{
           camera_button, dressup_setting, flower_button, dress_button, earring_button, hair_button,
           necklace_button, shoes_button, item_panel, next_button, back_button}) {
    if (control != nullptr) control->setVisible(shown);
  }
}

void Dressup_playarea::complete_popup(float) {
  // Each opening builds its own photo, frame and menus; those of an earlier opening would only
  // lie unseen under them.
  popup_layer->removeAllChildren();
  photo = phone_frame = nullptr;
  dim_menu = level_menu = video_menu = close_menu = nullptr;
  dim_item = level_item = video_item = close_item = nullptr;

  // The items standing in the column stay in the picture; the buttons and the panel do not.
  // Drawn on the window's GPU, the picture is read back over the next frames, when the GPU has
  // drawn it along with this frame; the popup waits half a second before it shows anyway.
  photo_target.reset();
  std::shared_ptr<engine::Texture> picture;
  if (auto target = engine::RenderTarget::create(layout::kCanvasWidth, layout::kCanvasHeight)) {
    show_controls(false);
    target->begin();
    target->draw(*this);
    target->endWithoutReadBack();
    show_controls(true);
    picture = target->texture();
    if (target->readBackPending()) photo_target = std::move(target);
  }

  auto captured = engine::Sprite::createWithTexture(picture);
  captured->setName("photo");
  captured->setScale(0.5f * scale_x, 0.68f * scale_y);
  captured->setPosition(384, 540);
  // The captured picture is stored upside down.
  captured->setFlippedY(true);
  photo = popup_layer->addChild(std::move(captured), kPhotoZ);
  if (photo_target != nullptr) {
    setWantsUpdate(true);
  } else {
    take_picture(picture);
  }
  auto frame = engine::Sprite::create(kPhoneFrame);
  frame->setName("phone_frame");
  scale_by_layout(frame.get(), 0.55f);
  frame->setPosition(384, 550);
  phone_frame = popup_layer->addChild(std::move(frame), kPhotoZ);

  popup_layer->runAction(sequence(delay(0.5), scaleTo(0.2, 1.1f), scaleTo(0.2, 0.9f), scaleTo(0.2, 1.0f)));

  dim_item = add_popup_item(dim_menu, "dim_item", "black_bg.png", &Dressup_playarea::complete_bg, 10, at(384, 512), 0);
  dim_item->setOpacity(150);
  level_item = add_popup_item(level_menu, "level_item", "level_screen_button.png", &Dressup_playarea::level, 0.8f,
                              at(100, 900), 0);
  video_item = add_popup_item(video_menu, "video_item", "video_ads.png", &Dressup_playarea::VideoAd, 0.8f,
                              at(390, 280), kPhotoZ);
  close_item = add_popup_item(close_menu, "close_item", "Setting_close.png", &Dressup_playarea::Cancle_popup, 0.5f,
                              at(610, 950), 0);
}

engine::MenuItemImage* Dressup_playarea::add_popup_item(engine::Menu*& menu, const char* name, const char* image,
                                                        void (Dressup_playarea::*callback)(engine::MenuItem*),
                                                        float k, engine::Vec2 place, int z) {
  auto item = engine::MenuItemImage::create(image, image, [this, callback](engine::MenuItem* sender) {
    (this->*callback)(sender);
  });
  item->setName(name);
  scale_by_layout(item.get(), k);
  engine::MenuItemImage* raw = item.get();
  auto owned = engine::Menu::createWithItem(std::move(item));
  owned->setName(std::string(name, std::string_view(name).find('_')) + "_menu");
  owned->setPosition(place);
  menu = popup_layer->addChild(std::move(owned), z);
  return raw;
}

void Dressup_playarea::take_picture(const std::shared_ptr<engine::Texture>& picture) {
  if (photo != nullptr && photo->texture() != picture) photo->setDisplayFrame(picture);
  // The popup shows it half a second from now: it goes to the GPU in the frames till then.
  engine::Director::instance().textureCache().uploadAhead(picture);
  if (auto file = engine::Files::writablePath(kPhotoFile)) {
    photo_saver.save(picture, std::move(*file));
  }
  if (photo_saver.busy()) {
    setWantsUpdate(true);
  }
}

void Dressup_playarea::update(double) {
  if (photo_target != nullptr && !photo_target->readBackRows(kPhotoRowsPerFrame)) {
    const std::unique_ptr<engine::RenderTarget> target = std::move(photo_target);
    take_picture(target->texture());
  }
  if (photo_saver.collect_if_done() && photo_target == nullptr) {
    setWantsUpdate(false);
  }
}

void Dressup_playarea::Cancle_popup(engine::MenuItem*) {
  popup_layer->runAction(sequence(delay(0), scaleTo(0.2, 1.1f), scaleTo(0.2, 0.9f), scaleTo(0.2, 0.0f)));
  // Null once removed: a second tap on the close button while the popup shrinks finds nothing to
  // remove.
  if (phone_frame != nullptr) {
    phone_frame->removeFromParent();
    phone_frame = nullptr;
  }
  if (photo != nullptr) {
    photo->removeFromParent();
    photo = nullptr;
  }
  if (dim_item != nullptr) {
    dim_item->setOpacity(0);
  }
}

void Dressup_playarea::level(engine::MenuItem*) { leave_from_completion_popup(); }

void Dressup_playarea::VideoAd(engine::MenuItem*) {
  play_sound_effect("click.mp3");
  AdmobHelper::showVideo();
}

void Dressup_playarea::complete_bg(engine::MenuItem*) {}

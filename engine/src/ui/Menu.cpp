#include "engine/ui/Menu.hpp"

#include <algorithm>

#include "engine/render/Texture.hpp"

namespace engine {

MenuItem::MenuItem() { setAnchorPoint({0.5f, 0.5f}); }

void MenuItem::activate() {
  if (enabled_ && callback_) {
    callback_(this);
  }
}

std::unique_ptr<MenuItemImage> MenuItemImage::create(std::string_view normalImage, std::string_view selectedImage,
                                                     Callback callback) {
  std::unique_ptr<MenuItemImage> item(new MenuItemImage());
  item->setNormalImage(normalImage);
  item->setSelectedImage(selectedImage);
  item->setCallback(std::move(callback));
  return item;
}

void MenuItemImage::setNormalImage(std::string_view file) {
  normal_ = contextImage(file);
  setContentSize(normal_ ? Size{static_cast<float>(normal_->width()), static_cast<float>(normal_->height())} : Size{});
}

void MenuItemImage::setSelectedImage(std::string_view file) { selectedImage_ = contextImage(file); }

std::string MenuItemImage::contentDescription() const { return normal_ ? normal_->name() : std::string("(no image)"); }

void MenuItemImage::draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const {
  const Texture* shown = isSelected() && selectedImage_ ? selectedImage_.get() : normal_.get();
  if (shown == nullptr || opacity == 0) {
    return;
  }
  const Color3B tint = color();
  const Rect pixels(0, 0, static_cast<float>(shown->width()), static_cast<float>(shown->height()));
  addTexturedQuad(list, shown, pixels, contentSize(), toWorld, {tint.r, tint.g, tint.b, opacity}, BlendMode::Alpha,
                  false, false);
}

Menu::Menu() {
  TouchListener listener;
  listener.swallowTouches = true;
  listener.onTouchBegan = [this](const Touch& touch) {
    if (!enabled_ || !isReachable()) {
      return false;
    }
    tracked_ = itemAt(touch.location);
    if (tracked_ == nullptr) {
      return false;
    }
    tracked_->selected();
    return true;
  };
  listener.onTouchMoved = [this](const Touch& touch) {
    MenuItem* under = itemAt(touch.location);
    if (under != tracked_) {
      if (tracked_ != nullptr) tracked_->unselected();
      tracked_ = under;
      if (tracked_ != nullptr) tracked_->selected();
    }
  };
  listener.onTouchEnded = [this](const Touch& touch) {
    MenuItem* item = tracked_;
    tracked_ = nullptr;
    if (item == nullptr) {
      return;
    }
    item->unselected();
    if (item == itemAt(touch.location)) {
      item->activate();
    }
  };
  listener.onTouchCancelled = [this](const Touch&) {
    if (tracked_ != nullptr) tracked_->unselected();
    tracked_ = nullptr;
  };
  addTouchListener(std::move(listener));
}

std::unique_ptr<Menu> Menu::create() {
  std::unique_ptr<Menu> menu(new Menu());
  menu->init();
  return menu;
}

std::unique_ptr<Menu> Menu::createWithItem(std::unique_ptr<MenuItem> item) {
  auto menu = create();
  menu->addItem(std::move(item));
  return menu;
}

MenuItem* Menu::addItem(std::unique_ptr<MenuItem> item) { return addChild(std::move(item)); }

void Menu::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && tracked_ != nullptr) {
    tracked_->unselected();
    tracked_ = nullptr;
  }
}

bool Menu::isReachable() const {
  for (const Node* n = this; n != nullptr; n = n->parent()) {
    if (!n->isVisible() || n->scaleX() == 0.0f || n->scaleY() == 0.0f) {
      return false;
    }
  }
  return true;
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  const auto& kids = children();
  // Topmost item first.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItem*>(*it);
    if (item != nullptr && item->isVisible() && item->isEnabled() && item->boundingBox().containsPoint(local)) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace engine

// Tappable image buttons. A MenuItemImage shows its normal image, or its selected image while a
// finger is on it; its callback runs when a touch that began on it is released over it.
// A Menu holds items and takes the touches that begin on one of its enabled items, so nothing
// below it sees them; a disabled menu, or one that is hidden or scaled to nothing anywhere up its
// tree, lets every touch through. The menu owns its items (they are its children).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Layer.hpp"
#include "engine/scene/Sprite.hpp"

namespace engine {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isSelected() const { return selected_; }
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  // Runs the callback, as a release over the item does.
  void activate();
  void setCallback(Callback cb) { callback_ = std::move(cb); }

  const char* typeName() const override { return "MenuItem"; }

 protected:
  MenuItem();

 private:
  Callback callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

class MenuItemImage : public MenuItem {
 public:
  static std::unique_ptr<MenuItemImage> create(std::string_view normalImage, std::string_view selectedImage,
                                               Callback callback);

  // New pictures for the item; its size follows the normal image.
  void setNormalImage(std::string_view file);
  void setSelectedImage(std::string_view file);

  const char* typeName() const override { return "MenuItemImage"; }
  std::string contentDescription() const override;

 protected:
  void draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const override;
  bool hasContentToDraw() const override { return normal_ != nullptr; }

 private:
  MenuItemImage() = default;

  std::shared_ptr<Texture> normal_;
  std::shared_ptr<Texture> selectedImage_;
};

class Menu : public Layer {
 public:
  static std::unique_ptr<Menu> create();
  static std::unique_ptr<Menu> createWithItem(std::unique_ptr<MenuItem> item);

  MenuItem* addItem(std::unique_ptr<MenuItem> item);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);

  const char* typeName() const override { return "Menu"; }

 private:
  Menu();
  // Whether this menu and every node above it are visible and not scaled to nothing.
  bool isReachable() const;
  MenuItem* itemAt(Vec2 worldPoint) const;

  bool enabled_ = true;
  MenuItem* tracked_ = nullptr;
};

}  // namespace engine

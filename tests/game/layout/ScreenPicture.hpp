// The real play-area screens drawn with the generated art, for tests that look at their pixels:
// a screen opened by kind, its nodes found by the names their dumps show, and the frame read back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/frame/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/spa/spa_screen_playarea.hpp"
#include "support/GameTest.hpp"
#include "support/Pixels.hpp"

namespace layouttest {

enum class Screen { Spa, Makeup, Dressup };

inline engine::Node* findNamed(engine::Node& node, const std::string& name) {
  if (node.name() == name) return &node;
  for (engine::Node* child : node.children()) {
    if (engine::Node* found = findNamed(*child, name)) return found;
  }
  return nullptr;
}

class ScreenPicture : public testsupport::GameTest {
 protected:
  void openScreen(Screen screen) {
    switch (screen) {
      case Screen::Spa: open<spa_screen_playarea>(); break;
      case Screen::Makeup: open<Makeup_screen_playarea>(); break;
      case Screen::Dressup: open<Dressup_playarea>(); break;
    }
  }

  engine::Node* member(const std::string& name) {
    engine::Node* node = driver.scene() != nullptr ? findNamed(*driver.scene(), name) : nullptr;
    if (node == nullptr) ADD_FAILURE() << "the screen has no node named " << name;
    return node;
  }

  // The running screen as drawn now; null (with a failure) when nothing could be read back.
  std::shared_ptr<engine::Texture> picture() {
    if (renderer == nullptr) {
      ADD_FAILURE() << "no headless renderer";
      return nullptr;
    }
    renderer->draw(engine::Director::instance().frame());
    std::shared_ptr<engine::Texture> read = renderer->readPixels();
    if (read == nullptr) ADD_FAILURE() << "no pixels read back";
    return read;
  }

  // The colour at a design point (origin bottom-left) of a picture of the whole canvas.
  static engine::Color4B at(const engine::Texture& picture, int x, int y) {
    return testsupport::pixelAt(picture, x, kCanvasHeight - 1 - y);
  }

  static constexpr int kCanvasWidth = 768;
  static constexpr int kCanvasHeight = 1024;
  std::unique_ptr<engine::Renderer> renderer = engine::Renderer::headless(kCanvasWidth, kCanvasHeight);
};

}  // namespace layouttest

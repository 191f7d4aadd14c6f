// The title screen: background, the rocking game title, a play button and a pulsing video
// button, with the title settings panel in the lower-right corner. Zooms in as it opens.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/ScreenLayer.hpp"

class HelloWorld : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<HelloWorld>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<HelloWorld> create() { return createInitialised<HelloWorld>(); }
  bool init() override;
  const char* typeName() const override { return "HelloWorld"; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void on_back_key() override;
  void set_touch_enable(float);

  engine::Sprite* background = nullptr;
  engine::Sprite* title = nullptr;
  engine::Sprite* play_button = nullptr;
  engine::Sprite* video_button = nullptr;
};

// The makeup play area. At this stage: the screen skeleton (the settings panel in
// makeup_setting, the back key, the level button, the touch-up log line).
#pragma once

#include <memory>

#include "app/PlayArea.hpp"

class Makeup_screen_playarea : public PlayArea {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Makeup_screen_playarea>(); }
  static std::unique_ptr<Makeup_screen_playarea> create() { return createInitialised<Makeup_screen_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "Makeup_screen_playarea"; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void set_touch_enable(float);

  engine::Sprite* level_button = nullptr;
};

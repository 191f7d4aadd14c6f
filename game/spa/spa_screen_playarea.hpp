// The spa play area. At this stage: the screen skeleton (input on at creation, the settings
// panel in spa_setting, the back key, the level button) and the state the treatment starts in.
#pragma once

#include <memory>

#include "app/PlayArea.hpp"

class spa_screen_playarea : public PlayArea {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<spa_screen_playarea>(); }
  static std::unique_ptr<spa_screen_playarea> create() { return createInitialised<spa_screen_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "spa_screen_playarea"; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void settouchenable_true(float);

  int tool_step = 0;
  int tool_in_hand = 0;
  int loop_sound_state = 1;
  int strip_page = 0;
  float touch_lock_delay = 0.0f;
  int log_index = 0;
  engine::Sprite* level_button = nullptr;
};

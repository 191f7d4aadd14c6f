// The dress-up play area. At this stage: the screen skeleton (the settings panel in
// dressup_setting, the back key, the touch-up log line).
#pragma once

#include <memory>

#include "app/PlayArea.hpp"

class Dressup_playarea : public PlayArea {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Dressup_playarea>(); }
  static std::unique_ptr<Dressup_playarea> create() { return createInitialised<Dressup_playarea>(); }
  bool init() override;
  const char* typeName() const override { return "Dressup_playarea"; }

  void set_touch_enable(float);
};

// Placeholder until the screen is built: an empty screen that follows the common skeleton.
#pragma once

#include <memory>

#include "app/ScreenLayer.hpp"

class level_screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<level_screen>(); }
  static std::unique_ptr<level_screen> create() { return createInitialised<level_screen>(); }
  bool init() override;
  const char* typeName() const override { return "level_screen"; }
};

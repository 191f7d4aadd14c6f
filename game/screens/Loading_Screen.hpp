// Placeholder until the screen is built: an empty screen that follows the common skeleton.
#pragma once

#include <memory>

#include "app/ScreenLayer.hpp"

class Loading_Screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Loading_Screen>(); }
  static std::unique_ptr<Loading_Screen> create() { return createInitialised<Loading_Screen>(); }
  bool init() override;
  const char* typeName() const override { return "Loading_Screen"; }
};

// Placeholder until the screen is built: an empty screen that follows the common skeleton.
#pragma once

#include <memory>

#include "app/ScreenLayer.hpp"

class HelloWorld : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<HelloWorld>(); }
  static std::unique_ptr<HelloWorld> create() { return createInitialised<HelloWorld>(); }
  bool init() override;
  const char* typeName() const override { return "HelloWorld"; }
};

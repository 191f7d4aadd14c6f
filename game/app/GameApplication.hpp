// The application the engine calls at launch and when the app goes to the background or comes
// back. It holds no state of its own: what the screens share lives in GlobalState.hpp. It is the
// one place above the screens: making it hands the scene flow the screens' factories.
#pragma once

#include "engine/app/Application.hpp"

class GameApplication : public engine::Application {
 public:
  GameApplication();

  void initGLContextAttrs() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

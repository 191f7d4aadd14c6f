// The game's entry points, called by the platform: once before the view exists, once when
// launching has finished, and each time the app goes to the background or comes back.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine

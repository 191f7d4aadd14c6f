// A game of one screen for driving the runner: it logs every touch, key and lifecycle call, and a
// one-shot timer 1 s after launch, so a script's effect shows up as lines with their times.
#pragma once

#include <memory>

#include "engine/app/Application.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"

namespace tiny {

class TinyScreen : public engine::Layer {
 public:
  bool init() override {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    engine::TouchListener touch;
    touch.onTouchBegan = [](const engine::Touch& t) {
      engine::log("down %g %g", t.location.x, t.location.y);
      return true;
    };
    touch.onTouchMoved = [](const engine::Touch& t) { engine::log("move %g %g", t.location.x, t.location.y); };
    touch.onTouchEnded = [](const engine::Touch& t) { engine::log("up %g %g", t.location.x, t.location.y); };
    addTouchListener(std::move(touch));
    scheduleOnce(&TinyScreen::ring, 1.0);
    return true;
  }
  void onKeyReleased(engine::KeyCode key) override {
    engine::log(key == engine::KeyCode::Back ? "key back" : "key other");
  }
  void ring(float) { engine::log("timer"); }
  const char* typeName() const override { return "TinyScreen"; }
};

class TinyGame : public engine::Application {
 public:
  bool applicationDidFinishLaunching() override {
    auto& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::create("tiny"));
    director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    auto scene = engine::Scene::create();
    auto screen = std::make_unique<TinyScreen>();
    screen->init();
    scene->addChild(std::move(screen));
    director.runWithScene(std::move(scene));
    return true;
  }
  void applicationDidEnterBackground() override {
    engine::log("background");
    engine::Director::instance().stopAnimation();
  }
  void applicationWillEnterForeground() override {
    engine::log("foreground");
    engine::Director::instance().startAnimation();
  }
};

}  // namespace tiny

// What every screen of the game has in common: the two factories, the window size and layout
// factors, placing nodes on the 768 x 1024 design canvas, the touch listener, the touch-up log
// line and the input lock that a one-shot callback lifts again.
//
// A screen is a layer owned by its scene; the nodes it creates are its children (owned by the
// scene graph) and it keeps plain pointers to them.
//
// Input dispatch is one switch for the whole game. The lock in force belongs to the screen that
// took it last, until some unlock_input; a screen destroyed while holding it lifts it, because its
// one-shot callback died with it.
#pragma once

#include <memory>
#include <new>
#include <string_view>

#include "engine/app/Director.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "game/common/NodeTable.hpp"

// The create idiom: allocate without throwing, initialise, and hand back only a screen whose
// initialisation succeeded.
template <class T>
std::unique_ptr<T> createInitialised() {
  std::unique_ptr<T> object(new (std::nothrow) T());
  if (!object || !object->init()) {
    return nullptr;
  }
  return object;
}

// A fresh scene holding a fresh screen of class T as its only child; null if the screen failed.
template <class T>
std::unique_ptr<engine::Scene> createSceneWith() {
  auto layer = T::create();
  if (!layer) {
    return nullptr;
  }
  auto scene = engine::Scene::create();
  scene->addChild(std::move(layer));
  return scene;
}

class ScreenLayer : public engine::Layer {
 public:
  ~ScreenLayer() override;

  engine::Size win_size;
  float scale_x = 0.0f;
  float scale_y = 0.0f;

  // Reacts to the back key only: writes its log line, then does the screen's on_back_key.
  void onKeyReleased(engine::KeyCode key) final;
  virtual void on_back_key() {}

  virtual bool onTouchBegan(const engine::Touch& touch);
  virtual void onTouchMoved(const engine::Touch& touch);
  // Writes the touch's position to the log, as every screen but the spa does.
  virtual void onTouchEnded(const engine::Touch& touch);

  // Switches input dispatch off and schedules the screen's own callback that turns it on again
  // (through unlock_input). Public for the pieces that lock on a screen's behalf (the burst).
  template <class T>
  void lock_input(void (T::*reenable)(float), double seconds) {
    hold_input_lock();
    scheduleOnce(reenable, seconds);
  }

 protected:
  // Reads the window size once and derives the layout factors from the 768 x 1024 canvas.
  void read_window_size();
  // One touch at a time, not swallowing; down, move and up go to the three handlers.
  void register_touch_listener();

  // (X, Y) on the design canvas.
  engine::Vec2 at(float x, float y) const { return {scale_x * x, scale_y * y}; }
  engine::Vec2 at(layout::Point p) const { return at(p.x, p.y); }
  // A sprite at design (X, Y), scaled by k times the layout factors, added at z and named after
  // the member that keeps it (scene dumps show the name).
  engine::Sprite* add_sprite(const char* name, std::string_view file, float x, float y, float k = 1.0f, int z = 0);
  void scale_by_layout(engine::Node* node, float k = 1.0f) const { node->setScale(k * scale_x, k * scale_y); }
  // The sprite of one layout row, placed, scaled, anchored, started as the row says and added at
  // its z. The name overrides the row's member (arrays: "pimple_3").
  engine::Sprite* add_row(const layout::NodeRow& row, const char* name = nullptr);
  // Where a row's position lands on this screen: through the layout factors unless it is raw.
  engine::Vec2 place_of(const layout::NodeRow& row) const;

  // Input on; no screen's lock is in force any more.
  static void unlock_input();

 private:
  // Input off, the lock now this screen's.
  void hold_input_lock();
};

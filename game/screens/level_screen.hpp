// Level selection: three hanging picture cards for the spa, the makeup and the dress-up. Touching
// one brings it to the centre, sets off a burst and, 2.5 s after the touch, opens that play area
// with a transition of its own. A home button leads back to the title, a video button asks the
// host for a video advertisement.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/app/SceneFlow.hpp"
#include "game/common/ScreenLayer.hpp"
#include "game/screens/LevelLayout.hpp"

namespace engine {
class ParticleSystem;
}

class level_screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<level_screen>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<level_screen> create() { return createInitialised<level_screen>(); }
  bool init() override;
  const char* typeName() const override { return "level_screen"; }

  bool onTouchBegan(const engine::Touch& touch) override;
  void on_back_key() override;
  void set_touch_enable(float);
  void particle(float);
  void spa_replace(float);
  void makeup_replace(float);
  void dress_replace(float);

  // 0 none yet, 1 spa, 2 makeup, 3 dress-up.
  int selected_area = 0;
  engine::Sprite* background = nullptr;
  engine::Sprite* spa_view = nullptr;
  engine::Sprite* makeup_view = nullptr;
  engine::Sprite* dressup_view = nullptr;
  engine::Sprite* home_button = nullptr;
  engine::Sprite* video_button = nullptr;
  engine::ParticleSystem* burst = nullptr;

 private:
  engine::Sprite* add_view(const level_layout::View& view);
  void choose(int area, engine::Sprite* chosen, scene_flow::Edge edge, void (level_screen::*replace)(float));
};

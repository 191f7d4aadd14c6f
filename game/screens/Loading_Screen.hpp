// The first screen: a ten-second animated landscape (drifting clouds, rocking trees, flapping
// birds, a growing loading sign, a boy and a girl walking in) that then hands over to the title.
// It loads nothing; it is a timed splash.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/ScreenLayer.hpp"
#include "game/screens/LoadingLayout.hpp"

class Loading_Screen : public ScreenLayer {
 public:
  static std::unique_ptr<engine::Scene> createScene() { return createSceneWith<Loading_Screen>(); }
  // The images its build shows, read off its rows, so the flow can decode them ahead.
  static std::vector<std::string> shownImages();
  static std::unique_ptr<Loading_Screen> create() { return createInitialised<Loading_Screen>(); }
  bool init() override;
  const char* typeName() const override { return "Loading_Screen"; }

  void Replace_scene(float);
  void onTouchMoved(const engine::Touch& touch) override;
  void on_back_key() override;

  engine::Sprite* background = nullptr;
  engine::Sprite* cloud_1 = nullptr;
  engine::Sprite* cloud_2 = nullptr;
  engine::Sprite* cloud_3 = nullptr;
  engine::Sprite* tree_1 = nullptr;
  engine::Sprite* tree_2 = nullptr;
  engine::Sprite* tree_3 = nullptr;
  engine::Sprite* bird_a = nullptr;
  engine::Sprite* bird_b = nullptr;
  engine::Sprite* bird_c = nullptr;
  engine::Sprite* loading_sign = nullptr;
  engine::Sprite* boy = nullptr;
  engine::Sprite* girl = nullptr;

 private:
  engine::Sprite* add_walker(const loading_layout::Walk& walk, const loading_layout::FrameLoop& frames);
};

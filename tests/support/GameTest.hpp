// The whole game, launched headless on the generated art and sound (or on the art of another
// folder, fixed before the launch): fixed 1/60 s frames, a seeded random source, every log line,
// sound, host call, scene change and input switch recorded.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "engine/core/Files.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/scene/Scene.hpp"
#include "support/EngineTest.hpp"
#include "support/TestFolders.hpp"

namespace testsupport {

// The folders a game is launched on, fixed for its run.
struct GameFolders {
  std::filesystem::path assets = testsupport::assetFolder();
  // The writable folder, inside the test's `data` folder: empty for `data` itself, nothing for
  // a run without one.
  std::optional<std::filesystem::path> writableInData = std::filesystem::path();
};

class GameTest : public ::testing::Test {
 public:
  explicit GameTest(const GameFolders& folders = {}) {
    EXPECT_TRUE(engine::Files::setAssetRoot(folders.assets));
    const auto& inData = folders.writableInData;
    EXPECT_TRUE(engine::Files::setWritableFolder(!inData ? std::filesystem::path()
                                                 : inData->empty() ? data.path()
                                                                   : data.path() / *inData));
    resetGlobalState();
    driver.launch(app);
  }
  ~GameTest() override { resetGlobalState(); }

  // Runs a fresh screen of class T at once (as if the flow had led there) and forgets the events
  // so far; returns the screen.
  template <class T>
  T* open() {
    engine::Director::instance().replaceScene(T::createScene());
    driver.frame();
    driver.clearEvents();
    return driver.screen<T>();
  }

  // The centre of a node's box, in the scene's coordinates.
  static engine::Vec2 centre(const engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    return node->parent() != nullptr ? node->parent()->convertToWorldSpace(box.center()) : box.center();
  }

  // The events recorded since the clock passed `from`, of one kind ("audio", "scene", ...).
  std::vector<std::string> since(double from, std::string_view prefix) const {
    std::vector<std::string> out;
    for (const auto& e : driver.events()) {
      if (e.time + 1e-9 >= from && std::string_view(e.text).substr(0, prefix.size()) == prefix) out.push_back(e.text);
    }
    return out;
  }

  TempFolder data;
  engine::HeadlessDriver driver;
  GameApplication app;
};

}  // namespace testsupport

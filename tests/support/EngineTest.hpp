// A running engine for one test: a headless driver (fixed frames, recorded events), a view with
// the 768 x 1024 design canvas, and a running scene with one full-window layer to put nodes in.
// Images for the test are written as real PNG files into a folder of its own that is the asset root
// (or the asset root is another folder, given at the start).
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/scene/Layer.hpp"
#include "engine/scene/Scene.hpp"
#include "support/TempFolder.hpp"

namespace testsupport {

// Writes a w x h PNG filled with one colour (RGBA).
inline void writePng(const std::filesystem::path& file, int w, int h, Uint32 rgba = 0xff0000ff) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, rgba);
  IMG_SavePNG(s, file.string().c_str());
  SDL_FreeSurface(s);
}

// A node that counts its destruction, for tests of when nodes die.
class CountedNode : public engine::Node {
 public:
  explicit CountedNode(int* deaths) : deaths_(deaths) {}
  ~CountedNode() override { ++*deaths_; }

 private:
  int* deaths_;
};

class EngineTest : public ::testing::Test {
 protected:
  // The asset folder is the test's own (image() writes into it) unless another is given; either
  // is fixed for the test, as the engine reads it.
  explicit EngineTest(const std::optional<std::filesystem::path>& assetFolder = std::nullopt) {
    auto& director = engine::Director::instance();
    director.setOpenGLView(engine::GLView::create("test"));
    director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    EXPECT_TRUE(engine::Files::setAssetRoot(assetFolder.value_or(assets.path())));
    auto root = engine::Scene::create();
    auto layerOwned = std::make_unique<engine::Layer>();
    layerOwned->init();
    layer = root->addChild(std::move(layerOwned));
    scene = root.get();
    director.runWithScene(std::move(root));
    driver.clearEvents();
  }

  engine::Director& director() { return engine::Director::instance(); }
  void image(const std::string& name, int w, int h) { writePng(assets.path() / name, w, h); }

  TempFolder assets;
  engine::HeadlessDriver driver;
  engine::Scene* scene = nullptr;
  engine::Layer* layer = nullptr;
};

}  // namespace testsupport

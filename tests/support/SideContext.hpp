// A scene context beside the director's, for tests of what nodes made outside any tree take from
// the context in force: a canvas of its own and a texture cache of its own. No tree joins it, so
// its timers, tracking and release are never asked for; they do nothing.
#pragma once

#include <memory>

#include "engine/render/TextureCache.hpp"
#include "engine/scene/SceneContext.hpp"
#include "engine/scheduler/Scheduler.hpp"

namespace testsupport {

class SideContext final : public engine::SceneContext {
 public:
  explicit SideContext(engine::Size canvas) : canvas_(canvas) {}

  engine::Scheduler& scheduler() override { return scheduler_; }
  void track(engine::Node*) override {}
  void forgetNode(const engine::Node*) override {}
  void forgetTouchesOf(const engine::Node*) override {}
  void releaseLater(std::unique_ptr<engine::Node>) override {}
  engine::Scene* runningScene() const override { return nullptr; }
  engine::TextureCache& textureCache() override { return textures; }
  engine::Size canvasSize() const override { return canvas_; }

  engine::TextureCache textures;

 private:
  engine::Size canvas_;
  engine::Scheduler scheduler_;
};

}  // namespace testsupport

// The root of a screen's node tree; the director runs one scene at a time.
#pragma once

#include <memory>

#include "engine/scene/Node.hpp"

namespace engine {

class Scene : public Node {
 public:
  Scene();
  static std::unique_ptr<Scene> create() { return std::make_unique<Scene>(); }

  // The class name of the screen this scene shows: its first child's type, else "Scene".
  const char* screenName() const;
  const char* typeName() const override { return "Scene"; }
  // Installs the services this scene's nodes reach (see Node); the context outlives the scene.
  void setContext(SceneContext& context) { joinContext(context); }
};

}  // namespace engine

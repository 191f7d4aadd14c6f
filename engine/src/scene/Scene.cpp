#include "engine/scene/Scene.hpp"

namespace engine {

Scene::Scene() {
  scene_ = this;
  setAnchorPoint({0.5f, 0.5f});
  setIgnoreAnchorForPosition(true);
  setContentSize(contextCanvasSize());
}

const char* Scene::screenName() const {
  for (const Node* child : children()) {
    return child->typeName();
  }
  return typeName();
}

}  // namespace engine

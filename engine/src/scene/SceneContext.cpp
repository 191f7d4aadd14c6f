#include "engine/scene/SceneContext.hpp"

namespace engine {
namespace {

SceneContext* inForce = nullptr;

}  // namespace

ContextInForce::ContextInForce(SceneContext* context) : previous_(inForce) { inForce = context; }

ContextInForce::~ContextInForce() { inForce = previous_; }

SceneContext* ContextInForce::current() { return inForce; }

}  // namespace engine

#include "engine/frame/Transition.hpp"

namespace engine {

const char* transitionName(TransitionKind kind) {
  switch (kind) {
    case TransitionKind::MoveInFromLeft:
      return "move-in-left";
    case TransitionKind::FlipHorizontal:
      return "flip-horizontal";
    case TransitionKind::FlipVertical:
      return "flip-vertical";
    case TransitionKind::VerticalBarWipe:
      return "bar-wipe-vertical";
    case TransitionKind::PageTurnBackward:
      return "page-turn-backward";
  }
  return "unknown";
}

}  // namespace engine

// The animated changes of scene the director can play, and how long one lasts.
#pragma once

namespace engine {

enum class TransitionKind {
  MoveInFromLeft,    // the new scene slides in from the left over the still old one, easing out
  FlipHorizontal,    // the old scene turns edge-on about the vertical axis, the new one turns in
  FlipVertical,      // the same about the horizontal axis
  VerticalBarWipe,   // a bar sweeping along the vertical axis cuts the old scene away
  PageTurnBackward,  // a page curl played in reverse lays the new scene over the old
};

struct Transition {
  TransitionKind kind;
  double seconds;
};

// Short stable names, as logs and the headless runner print them.
const char* transitionName(TransitionKind kind);

}  // namespace engine

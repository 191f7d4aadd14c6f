// The five transition kinds as test parameters, named after the kind.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/frame/Transition.hpp"

namespace testsupport {

inline auto everyTransitionKind() {
  using engine::TransitionKind;
  return ::testing::Values(TransitionKind::MoveInFromLeft, TransitionKind::FlipHorizontal,
                           TransitionKind::FlipVertical, TransitionKind::VerticalBarWipe,
                           TransitionKind::PageTurnBackward);
}

inline std::string transitionKindName(const ::testing::TestParamInfo<engine::TransitionKind>& info) {
  std::string name = engine::transitionName(info.param);
  std::erase(name, '-');
  return name;
}

}  // namespace testsupport

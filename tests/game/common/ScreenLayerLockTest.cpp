// Who owns the input lock: a screen destroyed while the lock in force is its own lifts it, and
// leaves alone a lock another screen took meanwhile and the input-off of a transition under way.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/common/ScreenLayer.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"

namespace {

// The least a screen is for the lock: its own re-enable callback.
class Locker : public ScreenLayer {
 public:
  void lock(double seconds) { lock_input(&Locker::set_touch_enable, seconds); }
  void set_touch_enable(float) { unlock_input(); }
};

std::unique_ptr<Locker> locker() {
  auto screen = std::make_unique<Locker>();
  screen->init();
  return screen;
}

class ScreenLockTest : public testsupport::EngineTest {
 protected:
  bool inputOn() { return director().eventDispatcher().isEnabled(); }
};

struct Meanwhile {
  const char* name;
  // Runs between the old screen's one-second lock and its destruction; may lock `newer`.
  std::function<void(engine::HeadlessDriver&, Locker& newer)> happen;
  bool inputOnAtDestruction;
  friend void PrintTo(const Meanwhile& m, std::ostream* os) { *os << m.name; }
};

class DestroyedWhileLocked : public ScreenLockTest, public ::testing::WithParamInterface<Meanwhile> {};

}  // namespace

TEST_P(DestroyedWhileLocked, LiftsOnlyItsOwnLock) {
  const Meanwhile& m = GetParam();
  // Screens in the running scene, where their re-enable timers run.
  Locker* old = layer->addChild(locker());
  Locker* newer = layer->addChild(locker());
  old->lock(1.0);
  m.happen(driver, *newer);
  old->removeFromParent();
  driver.frame();  // destroyed at the end of it
  EXPECT_EQ(inputOn(), m.inputOnAtDestruction);
  driver.advance(1.0);
  EXPECT_TRUE(inputOn()) << "the newer screen's own lock ends at its time";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DestroyedWhileLocked,
    ::testing::Values(
        Meanwhile{"nothing", [](engine::HeadlessDriver&, Locker&) {}, true},
        Meanwhile{"a newer screen locks", [](engine::HeadlessDriver&, Locker& newer) { newer.lock(1.0); }, false},
        Meanwhile{"its own lock ends, then a newer screen locks",
                  [](engine::HeadlessDriver& d, Locker& newer) {
                    d.advance(1.0);
                    newer.lock(1.0);
                  },
                  false}),
    testsupport::NamedAfter<&Meanwhile::name>{});

TEST_F(ScreenLockTest, AScreenReleasedDuringTheNextTransitionLeavesInputOffUntilThatTransitionEnds) {
  auto sceneWith = [](Locker** screen) {
    auto made = engine::Scene::create();
    *screen = made->addChild(locker());
    return made;
  };
  Locker* first = nullptr;
  Locker* second = nullptr;
  Locker* third = nullptr;
  director().replaceScene(sceneWith(&first));
  driver.frame();
  first->lock(3.0);
  director().replaceScene(sceneWith(&second), engine::Transition{engine::TransitionKind::FlipVertical, 1.0});
  driver.advance(0.5);
  // The first transition is cut short: the first screen is released as the third comes in.
  director().replaceScene(sceneWith(&third), engine::Transition{engine::TransitionKind::FlipHorizontal, 1.0});
  driver.frame();
  EXPECT_FALSE(inputOn());
  driver.advance(1.0 - 2.0 / 60.0);
  EXPECT_FALSE(inputOn());
  driver.advance(2.0 / 60.0);
  EXPECT_TRUE(inputOn());
}

/*
 * Drives the scheduler through the headless driver and checks when one-shot timers fire and what
 * cancels or freezes them. Each test sets timers on a node in the fixture's layer, steps time by
 * frames or seconds, then reads the counters the callbacks changed. Nothing fires between steps,
 * so an expectation placed before a driver call sees the state the last update left.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.hpp"
#include "support/EngineTest.hpp"

using namespace engine;

namespace {

class Target : public Node {
 public:
  void fire(float elapsed) {
    ++calls;
    lastElapsed = elapsed;
    firedAt.push_back(Director::instance().scheduler().now());
  }
  void other(float) { ++otherCalls; }
  int calls = 0;
  int otherCalls = 0;
  float lastElapsed = 0;
  // Scheduler clock at each firing, whereas lastElapsed holds what the callback was passed.
  std::vector<double> firedAt;
};

class Timers : public testsupport::EngineTest {
 protected:
  // Added to the layer on first use; the layer owns it and target_ only points at it. The pointer
  // is not reset when the scene is replaced, so set timers before that and leave target() alone
  // afterwards.
  Target* target() {
    if (target_ == nullptr) target_ = layer->addChild(std::make_unique<Target>());
    return target_;
  }
  Target* target_ = nullptr;
};

}  // namespace

TEST_F(Timers, AOneShotFiresOnceAtTheFirstFrameReachingItsDelay) {
  target()->scheduleOnce(&Target::fire, 0.5);
  // At 60 frames a second, 29 frames reach 0.483 s and the 30th reaches 0.5 s.
  driver.frames(29);
  EXPECT_EQ(target()->calls, 0);
  driver.frame();
  EXPECT_EQ(target()->calls, 1);
  EXPECT_NEAR(target()->lastElapsed, 0.5f, 1e-5) << "the callback is given the time elapsed";
  driver.frames(60);
  EXPECT_EQ(target()->calls, 1);
}

TEST_F(Timers, ADelayOfZeroRunsAtTheNextUpdateNotDuringTheOneThatSetIt) {
  target()->scheduleOnce(&Target::fire, 0.0);
  EXPECT_EQ(target()->calls, 0);
  driver.frame();
  EXPECT_EQ(target()->calls, 1);

  // Set from inside a firing timer: waits for the following update.
  target()->scheduleOnceKeyed([&](float) { target()->scheduleOnce(&Target::other, 0.0); }, 0.0, "chain");
  driver.frame();
  EXPECT_EQ(target()->otherCalls, 0);
  driver.frame();
  EXPECT_EQ(target()->otherCalls, 1);
}

TEST_F(Timers, AskingAgainWhileAMethodIsPendingKeepsTheFirstDeadline) {
  target()->scheduleOnce(&Target::fire, 2.5);
  driver.advance(1.0);
  // Were this to restart the timer, it would fire at 3.5 s and the count at 2.5 s would still be
  // 0.
  target()->scheduleOnce(&Target::fire, 2.5);
  target()->scheduleOnce(&Target::other, 0.5);  // another method is another timer
  driver.advance(1.5);
  EXPECT_EQ(target()->calls, 1);
  EXPECT_NEAR(target()->firedAt.front(), 2.5, 1e-9);
  EXPECT_EQ(target()->otherCalls, 1);
  // Once fired, the method can be asked for again.
  target()->scheduleOnce(&Target::fire, 0.5);
  driver.advance(0.5);
  EXPECT_EQ(target()->calls, 2);
}

TEST_F(Timers, TimersFireInDeadlineOrderWithinAFrame) {
  std::vector<std::string> order;
  target()->scheduleOnceKeyed([&](float) { order.push_back("late"); }, 0.010, "late");
  target()->scheduleOnceKeyed([&](float) { order.push_back("early"); }, 0.005, "early");
  target()->scheduleOnceKeyed([&](float) { order.push_back("early-too"); }, 0.005, "early-too");
  // One frame lasts about 0.0167 s, so all three are due in it; the equal deadlines keep the order
  // they were set in.
  driver.frame();
  EXPECT_EQ(order, (std::vector<std::string>{"early", "early-too", "late"}));
}

TEST_F(Timers, ACallbackMayDropATimerThatIsDueInTheSameFrame) {
  auto* second = layer->addChild(std::make_unique<Target>());
  int secondFired = 0;
  target()->scheduleOnceKeyed([&](float) { second->removeFromParent(); }, 0.1, "remove");
  second->scheduleOnceKeyed([&](float) { ++secondFired; }, 0.1, "fire");
  driver.advance(0.2);
  EXPECT_EQ(secondFired, 0);
}

TEST_F(Timers, TimersDieWithTheirNodeAndWithTheirScene) {
  target()->scheduleOnce(&Target::fire, 1.0);
  director().replaceScene(Scene::create());
  driver.advance(2.0);
  EXPECT_EQ(director().scheduler().pendingCount(), 0u);
}

TEST_F(Timers, AReplacedScreensTimersNeverFireEvenDuringTheTransition) {
  int fired = 0;
  target()->scheduleOnceKeyed([&](float) { ++fired; }, 0.5, "late");
  director().replaceScene(Scene::create(), Transition{TransitionKind::FlipHorizontal, 1.0});
  // The deadline at 0.5 s falls inside the one-second transition, and the run goes on past its
  // end.
  driver.advance(2.0);
  EXPECT_EQ(fired, 0);
}

TEST_F(Timers, BackgroundFreezesTimersAndActionsWithoutCatchingUp) {
  auto* mover = layer->addChild(std::make_unique<Node>());
  mover->runAction(actions::moveBy(10.0, {100, 0}));
  target()->scheduleOnce(&Target::fire, 10.0);
  driver.advance(4.0);
  director().stopAnimation();
  // Only 4 s count, so the mover stays at 100 * 4 / 10 = 40; the remaining 6 s run after the
  // restart.
  driver.advance(60.0);
  EXPECT_EQ(target()->calls, 0);
  EXPECT_NEAR(mover->position().x, 40, 1e-3);
  director().startAnimation();
  driver.advance(5.9);
  EXPECT_EQ(target()->calls, 0) << "no jump after a minute away";
  driver.advance(0.1);
  EXPECT_EQ(target()->calls, 1);
  EXPECT_NEAR(mover->position().x, 100, 1e-3);
}

/*
 * Runs actions on a node, moves the clock on by frames of 1/60 s and compares the node's position,
 * scale, rotation, visibility or texture with values worked out by hand. A typical test sets the
 * start state, hands the node its actions, runs some seconds and checks. Time adds up over
 * successive runs, so an expectation depends on the seconds run before it. Several tests start a
 * second action while the first is under way, to pin down whether the two add up, or which one
 * decides. The easing curves are checked as plain functions, with no node or clock.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/actions/Actions.hpp"
#include "engine/actions/Easing.hpp"
#include "engine/app/ProcessState.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"

using namespace engine;
using namespace engine::actions;

namespace {

class Actions : public testsupport::EngineTest {
 protected:
  // Made on first use and put in the fixture's layer, so its actions step with the running scene.
  // Tests that need a sprite or a loose node don't call this and get no spare node.
  Node* node() {
    if (node_ == nullptr) node_ = layer->addChild(std::make_unique<Node>());
    return node_;
  }
  // Frames of 1/60 s until `seconds` have passed.
  void run(double seconds) { driver.frames(static_cast<int>(std::lround(seconds * 60.0))); }

  // Not owned: addChild takes the unique_ptr and the layer keeps the node.
  Node* node_ = nullptr;
};

// The tolerance absorbs float rounding from adding up many small frame steps. Tests that need the
// exact target compare with EXPECT_EQ instead.
void expectAt(const Node* n, float x, float y, const char* when) {
  EXPECT_NEAR(n->position().x, x, 1e-3) << when;
  EXPECT_NEAR(n->position().y, y, 1e-3) << when;
}

}  // namespace

TEST_F(Actions, TimedActionsReachTheirValuesExactlyAtTheirDuration) {
  node()->setPosition(100, 100);
  node()->runAction(moveTo(0.5, {200, 300}));
  run(0.25);
  expectAt(node(), 150, 200, "half way");
  run(0.25);
  expectAt(node(), 200, 300, "at the end");
  // A finished action leaves the node's list in the frame that completes it, not one frame later.
  EXPECT_EQ(node()->numberOfRunningActions(), 0u);
}

// Both actions start from what the node has when they begin: x goes 0.8 to 0.7 and is 0.75 half
// way, y goes 0.8 to 1.2 and is 1.0, and the turn goes 10 to 370. The end stays 370 and is not
// wrapped to 10.
TEST_F(Actions, ScaleToAndRotateByAreAbsoluteFromTheirStart) {
  node()->setScale(0.8f);
  node()->setRotation(10);
  node()->runAction(scaleTo(1.0, 0.7f, 1.2f));
  node()->runAction(rotateBy(1.0, 360));
  run(0.5);
  EXPECT_NEAR(node()->scaleX(), 0.75f, 1e-4);
  EXPECT_NEAR(node()->scaleY(), 1.0f, 1e-4);
  EXPECT_NEAR(node()->rotation(), 190.0f, 1e-3);
  run(0.5);
  EXPECT_FLOAT_EQ(node()->scaleX(), 0.7f);
  EXPECT_FLOAT_EQ(node()->scaleY(), 1.2f);
  EXPECT_NEAR(node()->rotation(), 370.0f, 1e-3);
}

// From 170 to -170 is 20 degrees through 180, or 340 through 0. The remainder folds whole turns
// away for the half-way check; the end is compared unfolded, so the node must hold -170 as asked,
// not the equal direction 190.
TEST_F(Actions, RotateToTakesTheShorterWay) {
  node()->setRotation(170);
  node()->runAction(rotateTo(1.0, -170));
  run(0.5);
  EXPECT_NEAR(std::remainder(node()->rotation(), 360.0f), 180.0f, 1e-3) << "through 180, not through 0";
  run(0.5);
  EXPECT_NEAR(node()->rotation(), -170.0f, 1e-3);
}

TEST_F(Actions, SequencesPassLeftoverTimeOnSoRepeatsStayInStepWithTheClock) {
  // The cloud drift: 12 s across, hide, 0.1 s back, show.
  node()->setPosition(1000, 680);
  // One round is 12.1 s, or 726 frames, so the 121 s run below is ten rounds. Time lost at each
  // change of step would pile up over them and show as an offset in the last two positions.
  node()->runAction(repeatForever(sequence(moveTo(12.0, {-200, 680}), hide(), moveTo(0.1, {1000, 680}), show())));
  run(12.0);
  expectAt(node(), -200, 680, "end of the drift");
  EXPECT_FALSE(node()->isVisible());
  run(0.1);
  expectAt(node(), 1000, 680, "back at the start");
  EXPECT_TRUE(node()->isVisible());
  // Ten whole rounds later it is exactly where a fresh round starts.
  run(121.0);
  expectAt(node(), 1000, 680, "after ten more rounds");
  run(6.0);
  expectAt(node(), 400, 680, "mid-drift of the next round");
}

// Each move adds its own share per frame: after 0.5 s the first has given half of 100 and the
// second all of its 40.
TEST_F(Actions, MovesRunningTogetherAddUp) {
  node()->setPosition(0, 0);
  node()->runAction(moveBy(1.0, {100, 0}));
  node()->runAction(moveBy(0.5, {0, 40}));
  run(0.5);
  expectAt(node(), 50, 40, "half way");
  run(0.5);
  expectAt(node(), 100, 40, "both done");
}

TEST_F(Actions, AFoldStartedDuringAnUnfoldReturnsExactlyToTheStart) {
  // An eased unfold of 480 over 1.3 s, then after 0.5 s the fold back over the same time.
  node()->setPosition(60, 960);
  // Back-out easing goes past its end and returns, and the two moves overlap for 0.8 s. The sum
  // still comes to zero because each contributes exactly its own distance, 480 and -480, whatever
  // the curve did in between.
  node()->runAction(sequence(delay(0), easeBackOut(moveBy(1.3, {480, 0}))));
  run(0.5);
  node()->runAction(sequence(delay(0), easeBackOut(moveBy(1.3, {-480, 0}))));
  run(2.0);
  expectAt(node(), 60, 960, "fully folded");
}

// A move-to applies its progress as steps added to the current position. After a third of the 340
// is done, the jump to 2000 leaves two thirds to go, so x ends near 2226.67 rather than at 170.
TEST_F(Actions, ANodePutElsewhereDuringAMoveKeepsMovingFromThere) {
  node()->setPosition(-170, 868);
  node()->runAction(moveTo(1.5, {170, 868}));
  run(0.5);
  node()->setPosition(2000, 2000);
  run(1.0);
  expectAt(node(), 2000 + 340.0f * 2 / 3, 2000, "parked, still sliding the rest of its way");
}

TEST_F(Actions, AMoveToStartedDuringAnotherEndsExactlyOnItsOwnTarget) {
  // A level-selection card chosen two thirds into its slide-in.
  node()->setPosition(-170, 868.414612f);
  node()->runAction(moveTo(1.5, {170, 868.414612f}));
  run(1.0);
  // Both moves end in the same frame, 1.5 s after the start. The comparison is exact, so even a
  // tiny last step from the older move would fail it.
  node()->runAction(moveTo(0.5, {384, 700}));
  run(0.5);
  EXPECT_EQ(node()->position(), Vec2(384, 700));
  run(1.0);
  EXPECT_EQ(node()->position(), Vec2(384, 700)) << "the older move-to no longer moves it";
}

TEST_F(Actions, AMoveToOvertakenByANewerOneStillTakesItsTimeInItsSequence) {
  bool reached = false;
  node()->runAction(sequence(moveTo(1.0, {100, 0}), call([&] { reached = true; })));
  // A move-by running alongside still adds its way to the newest move-to's.
  node()->runAction(moveBy(1.0, {0, 10}));
  run(0.5);
  // From here the older move-to gives up the position but keeps its clock. At 0.9 s y is 50 plus
  // the 4 that the move-by added in the 0.4 s since, and at 1.0 s it is 55, while x stays 0.
  node()->runAction(moveTo(0.2, {0, 50}));
  run(0.4);
  EXPECT_FALSE(reached);
  expectAt(node(), 0, 54, "on the newer target, plus what the move-by added since it began");
  run(0.1);
  EXPECT_TRUE(reached) << "what follows the overtaken move-to comes when it would have";
  expectAt(node(), 0, 55, "the move-by has added its last");
}

// Unlike moves, scales don't add up. At 0.2 s the older action finishes at 1.0, yet the node shows
// 0.4, the newer one's value a fifth of the way from 0.5 to 0.
TEST_F(Actions, TheNewestScaleStillRunningDecidesAndTheLastToFinishSetsTheEnd) {
  node()->setScale(0);
  node()->runAction(scaleTo(0.2, 1.0f));
  run(0.1);
  node()->runAction(scaleTo(0.5, 0.0f));  // starts from 0.5
  run(0.1);
  EXPECT_NEAR(node()->scaleX(), 0.5f * (1 - 0.2f), 1e-4) << "the newer action decides while both change";
  run(0.4);
  EXPECT_FLOAT_EQ(node()->scaleX(), 0.0f);
}

TEST_F(Actions, ATurnOverARockingRotationTakesOverThenHandsBack) {
  node()->runAction(repeatForever(sequence(rotateTo(1.0, -6), rotateTo(1.0, 6))));
  run(0.5);
  const float rockAngle = node()->rotation();
  node()->runAction(rotateBy(1.0, 360));
  run(0.5);
  EXPECT_NEAR(node()->rotation(), rockAngle + 180, 1e-3) << "the newer turn is drawn over the rock";
  run(0.5);
  EXPECT_NEAR(node()->rotation(), -3 + 360, 1e-3) << "the turn's last frame";
  run(1.0 / 60.0);
  // The turn is over; the rock, half a second into its swing from -6 towards 6, shows again.
  EXPECT_NEAR(node()->rotation(), -6 + 12.0f * 31.0f / 60.0f, 1e-3);
  EXPECT_EQ(node()->numberOfRunningActions(), 1u);
}

TEST_F(Actions, AFrameAnimationShowsEachFrameForItsDelayAndStoppingKeepsTheFrame) {
  image("a.png", 8, 8);
  image("b.png", 8, 8);
  image("c.png", 8, 8);
  auto* sprite = layer->addChild(Sprite::create("a.png"));
  auto frames = Animation::fromFiles(director().textureCache(), {"a.png", "b.png", "c.png"}, 0.5);
  sprite->runAction(repeatForever(animate(std::move(frames))));
  // Each call moves the clock on before it reads the texture, so the checks fall at 0.25, 0.5, 1.0
  // and 1.5 s, the last three right on a change of frame.
  auto frameAt = [&](double seconds) {
    run(seconds);
    return sprite->texture()->name();
  };
  EXPECT_EQ(frameAt(0.25), "a.png");
  EXPECT_EQ(frameAt(0.25), "b.png");
  EXPECT_EQ(frameAt(0.5), "c.png");
  EXPECT_EQ(frameAt(0.5), "a.png") << "the play repeats";
  // Had the animation gone on, the next check, at 2.5 s, would show c.png.
  sprite->stopAllActions();
  EXPECT_EQ(frameAt(1.0), "a.png");
}

// A single frame is enough to pass through show() and begin the move; hide() then runs in the
// frame that completes the move.
TEST_F(Actions, InstantActionsTakeNoTime) {
  node()->setVisible(false);
  node()->runAction(sequence(show(), moveBy(0.5, {10, 0}), hide()));
  driver.frame();
  EXPECT_TRUE(node()->isVisible());
  run(0.5);
  EXPECT_FALSE(node()->isVisible());
  expectAt(node(), 10, 0, "moved in full");
}

TEST_F(Actions, StopAllActionsStopsEveryAction) {
  node()->runAction(moveBy(1.0, {100, 0}));
  node()->runAction(repeatForever(rotateBy(1.0, 90)));
  run(0.5);
  node()->stopAllActions();
  const Vec2 where = node()->position();
  const float angle = node()->rotation();
  run(1.0);
  EXPECT_EQ(node()->position(), where);
  EXPECT_EQ(node()->rotation(), angle);
}

TEST_F(Actions, ActionsOfANodeOutsideTheRunningSceneWaitUntilItJoins) {
  auto loose = std::make_unique<Node>();
  loose->runAction(moveBy(0.5, {100, 0}));
  // Twice the length of the move passes outside the scene, and none of it may count once the node
  // joins.
  run(1.0);
  EXPECT_EQ(loose->position(), Vec2(0, 0));
  auto* joined = layer->addChild(std::move(loose));
  run(0.5);
  expectAt(joined, 100, 0, "after joining");
}

struct EaseCase {
  const char* name;
  float (*curve)(float);
  float t;
  float expected;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, MapsProgress) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(c.curve(c.t), c.expected, 1e-4) << c.name << " at " << c.t;
}

// A value above 1 is past the target: at 0.7 a back-out move of 480 stands at about 518.5. A value
// below 0 lies behind the start.
INSTANTIATE_TEST_SUITE_P(Curves, Easing,
                         ::testing::Values(EaseCase{"backOut", &easing::backOut, 0.0f, 0.0f},
                                           EaseCase{"backOut", &easing::backOut, 1.0f, 1.0f},
                                           EaseCase{"backOut overshoots", &easing::backOut, 0.7f, 1.0802f},
                                           EaseCase{"backInOut", &easing::backInOut, 0.0f, 0.0f},
                                           EaseCase{"backInOut", &easing::backInOut, 0.5f, 0.5f},
                                           EaseCase{"backInOut", &easing::backInOut, 1.0f, 1.0f},
                                           EaseCase{"backInOut pulls back", &easing::backInOut, 0.1f, -0.0375f}),
                         [](const ::testing::TestParamInfo<EaseCase>& easeCase) {
                           // Curve names repeat in the table, so the progress is added to keep the
                           // labels distinct; gtest rejects duplicate names and ones with spaces
                           // or dots.
                           std::ostringstream label;
                           label << easeCase.param.name << " at " << easeCase.param.t;
                           return testsupport::caseName(label.str());
                         });

TEST_F(Actions, ANodeWhoseActionsEndedRunsTheNextOnesItIsGiven) {
  node()->runAction(moveBy(0.5, {10, 0}));
  // Half a second longer than the move, so the node stands idle before it is given another.
  run(1.0);
  node()->runAction(moveBy(0.5, {10, 0}));
  run(0.5);
  expectAt(node(), 20, 0, "the second move ran in full");
}

TEST_F(Actions, ANodeKeptOutsideAnySceneSurvivesTheDirectorsReset) {
  auto loose = std::make_unique<Node>();
  loose->runAction(moveBy(1.0, {10, 0}));
  // The reset has to come while the node still holds an unfinished action; destroying the node
  // first would not exercise the case.
  engine::resetProcessState();
  loose.reset();  // must not reach back into the director's forgotten bookkeeping
  SUCCEED();
}

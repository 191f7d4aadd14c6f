// Callbacks run from an action's step that reach back into the node the action runs on: the
// pattern of every action-end callback in the game. Run under the sanitizer build, where a freed
// sequence stepped on would stop the run.
#include <gtest/gtest.h>

#include "engine/actions/Actions.hpp"
#include "support/EngineTest.hpp"

using namespace engine;
using testsupport::CountedNode;
using namespace engine::actions;

namespace {

// What the callback is given to work on.
struct Reach {
  Node* node;
  Node* parent;
};

struct CallbackCase {
  const char* name;
  void (*callback)(const Reach&);
  bool fromInsideARepeat;  // the callback's sequence is repeated for ever
  bool sequenceGoesOn;     // the rest of the sequence still runs
  bool nodeSurvives;       // the node is still alive a frame later
  bool newMoveRuns;        // a move started by the callback takes the node 100 to the right
};

void startMove(Node* node) { node->runAction(moveBy(0.5, {100, 0})); }

const CallbackCase kCases[] = {
    {"StopsItsNodesActions", [](const Reach& r) { r.node->stopAllActions(); }, false, false, true, false},
    {"StopsThemFromInsideARepeat", [](const Reach& r) { r.node->stopAllActions(); }, true, false, true, false},
    {"RemovesItsNode", [](const Reach& r) { r.node->removeFromParent(); }, false, false, false, false},
    {"RemovesItsNodesParent", [](const Reach& r) { r.parent->removeFromParent(); }, false, false, false, false},
    // The change of scene comes at the start of the next frame; the old scene never steps again.
    {"ReplacesTheScene", [](const Reach&) { Director::instance().replaceScene(Scene::create()); }, false, true, false,
     false},
    {"StartsNewActionsOnItsNode", [](const Reach& r) { startMove(r.node); }, false, true, true, true},
    {"StopsItsNodesActionsAndStartsNewOnes",
     [](const Reach& r) {
       r.node->stopAllActions();
       startMove(r.node);
     },
     false, false, true, true},
    {"StartsNewActionsAndThenStopsThemAll",
     [](const Reach& r) {
       startMove(r.node);
       r.node->stopAllActions();
     },
     false, false, true, false},
    {"StopsItsNodesActionsFromInsideARepeatAndStartsNewOnes",
     [](const Reach& r) {
       r.node->stopAllActions();
       startMove(r.node);
     },
     true, false, true, true},
};

class ActionCallbacks : public testsupport::EngineTest, public ::testing::WithParamInterface<CallbackCase> {};

}  // namespace

TEST_P(ActionCallbacks, ThatReachBackIntoTheirNodeLeaveEverythingSound) {
  const CallbackCase& c = GetParam();
  // Outlives the test body: a node that survives is destroyed with the scene, after the body.
  static int deaths;
  deaths = 0;
  Node* parent = layer->addChild(std::make_unique<Node>());
  Node* node = parent->addChild(std::make_unique<CountedNode>(&deaths));
  int calls = 0;
  int wentOn = 0;
  // Actions before and after the sequence on the same node, so the pass has more to step after
  // the callback has done its work.
  node->runAction(repeatForever(rotateBy(1.0, 90)));
  auto steps = sequence(delay(0.1), call([&] {
                          ++calls;
                          c.callback({node, parent});
                        }),
                        call([&] { ++wentOn; }), delay(0.1));
  if (c.fromInsideARepeat) {
    node->runAction(repeatForever(std::move(steps)));
  } else {
    node->runAction(std::move(steps));
  }
  node->runAction(repeatForever(sequence(scaleTo(0.5, 2.0f), scaleTo(0.5, 1.0f))));

  driver.advance(0.1);
  ASSERT_EQ(calls, 1);
  EXPECT_EQ(wentOn, c.sequenceGoesOn ? 1 : 0) << "the rest of the sequence, in the same step";
  driver.frame();
  EXPECT_EQ(deaths, c.nodeSurvives ? 0 : 1);
  if (!c.nodeSurvives) {
    driver.advance(1.0);
    EXPECT_EQ(calls, 1) << "a node gone from the running scene runs nothing more";
    return;
  }
  const float angle = node->rotation();
  driver.advance(0.5);
  EXPECT_EQ(node->rotation() != angle, c.sequenceGoesOn) << "the node's other actions run on unless stopped";
  EXPECT_NEAR(node->position().x, c.newMoveRuns ? 100.0f : 0.0f, 1e-3) << "the new move ran its full length";
  driver.advance(1.0);
  EXPECT_EQ(calls, 1) << "a stopped repeat does not come round again";
}

INSTANTIATE_TEST_SUITE_P(Cases, ActionCallbacks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CallbackCase>& row) { return std::string(row.param.name); });

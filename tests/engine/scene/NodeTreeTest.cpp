#include <gtest/gtest.h>

#include <map>

#include "engine/actions/Actions.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/Sprite.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"

using namespace engine;
using testsupport::CountedNode;

namespace {

std::vector<std::string> drawingOrderNames(Node& root) {
  std::vector<std::string> names;
  root.forEachInDrawingOrder([&](Node& n) {
    if (!n.name().empty()) names.push_back(n.name());
  });
  return names;
}

}  // namespace

using NodeTree = testsupport::EngineTest;

TEST_F(NodeTree, ChildrenDrawByZThenByArrivalAlsoWhenTheirZChanges) {
  std::map<std::string, Node*> nodes;
  auto add = [&](const char* name, int z) {
    auto n = std::make_unique<Node>();
    n->setName(name);
    nodes[name] = layer->addChild(std::move(n), z);
  };
  add("a", 0);
  add("b", 5);
  add("c", -1);
  add("d", 0);
  add("e", 5);
  EXPECT_EQ(drawingOrderNames(*layer), (std::vector<std::string>{"c", "a", "d", "b", "e"}));
  // A new z places the node among its new equals by when it arrived, not at their end.
  nodes["a"]->setLocalZOrder(5);
  EXPECT_EQ(drawingOrderNames(*layer), (std::vector<std::string>{"c", "d", "a", "b", "e"}));
  nodes["e"]->setLocalZOrder(0);
  nodes["d"]->setLocalZOrder(-1);
  EXPECT_EQ(drawingOrderNames(*layer), (std::vector<std::string>{"c", "d", "e", "a", "b"}));
  add("f", 0);
  add("g", -1);
  nodes["b"]->setLocalZOrder(5);  // no change of z: no change of place
  EXPECT_EQ(drawingOrderNames(*layer), (std::vector<std::string>{"c", "d", "g", "e", "f", "a", "b"}));
  nodes["d"]->removeFromParent();
  nodes["a"]->setLocalZOrder(0);
  EXPECT_EQ(drawingOrderNames(*layer), (std::vector<std::string>{"c", "g", "a", "e", "f", "b"}));
}

TEST_F(NodeTree, EveryNodeKnowsItsSceneAsTreesAreJoinedAndSplit) {
  auto looseOwned = std::make_unique<Node>();
  Node* loose = looseOwned.get();
  Node* child = loose->addChild(std::make_unique<Node>());
  Node* grandchild = child->addChild(std::make_unique<Node>());
  EXPECT_EQ(grandchild->scene(), nullptr) << "a tree without a scene at its root";
  layer->addChild(std::move(looseOwned));
  for (Node* n : {loose, child, grandchild}) {
    EXPECT_EQ(n->scene(), scene);
    EXPECT_TRUE(n->isRunning());
  }
  EXPECT_EQ(scene->scene(), scene);
  child->addChild(std::make_unique<Node>())->addChild(std::make_unique<Node>());
  EXPECT_EQ(child->children().back()->children().front()->scene(), scene) << "added below a node of the scene";

  child->removeFromParent();
  EXPECT_EQ(loose->scene(), scene);
  EXPECT_EQ(child->scene(), nullptr);
  EXPECT_EQ(grandchild->scene(), nullptr);
  EXPECT_FALSE(grandchild->isRunning());

  auto nextOwned = Scene::create();
  Scene* next = nextOwned.get();
  director().replaceScene(std::move(nextOwned));
  director().applyPendingScene();
  EXPECT_EQ(loose->scene(), scene) << "the old scene's nodes keep their scene until it goes";
  EXPECT_FALSE(loose->isRunning());
  EXPECT_TRUE(next->isRunning());
}

TEST_F(NodeTree, RemovalStopsActionsAndTimersAtOnceAndDestroysAtFrameEnd) {
  int deaths = 0;
  auto* node = layer->addChild(std::make_unique<CountedNode>(&deaths));
  node->runAction(actions::moveBy(1.0, {100, 0}));
  bool fired = false;
  node->scheduleOnceKeyed([&](float) { fired = true; }, 0.1, "t");

  node->removeFromParent();
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(director().scheduler().pendingCount(), 0u);
  EXPECT_EQ(deaths, 0) << "a removed node lives until the end of the frame";
  driver.frame();
  EXPECT_EQ(deaths, 1);
  driver.advance(1.0);
  EXPECT_FALSE(fired);
}

// Screens build their nodes, start actions and set timers before the tree is in a scene the
// director runs: all of it must wait, then start as the tree joins, in the order it was asked for.
TEST_F(NodeTree, ANodeBuiltOutsideTheRunningSceneKeepsItsWorkUntilItJoins) {
  auto parentOwned = std::make_unique<Node>();
  Node* parent = parentOwned.get();
  Node* mover = parent->addChild(std::make_unique<Node>());
  Node* late = parent->addChild(std::make_unique<Node>());
  int deaths = 0;
  Node* doomed = parent->addChild(std::make_unique<CountedNode>(&deaths));
  std::vector<std::string> fired;
  late->scheduleOnceKeyed([&](float) { fired.push_back("late"); }, 0.5, "t");
  mover->scheduleOnceKeyed([&](float) { fired.push_back("mover"); }, 0.5, "t");
  mover->scheduleOnceKeyed([&](float) { fired.push_back("again"); }, 0.1, "t");
  mover->runAction(actions::moveBy(1.0, {100, 0}));
  doomed->removeFromParent();
  EXPECT_TRUE(mover->isScheduled("t"));
  EXPECT_FALSE(mover->isRunning());

  driver.advance(1.0);
  EXPECT_TRUE(fired.empty()) << "no timer runs outside a scene";
  EXPECT_EQ(mover->position().x, 0.0f) << "no action steps outside a scene";
  EXPECT_EQ(deaths, 0) << "a node removed outside a scene lives on, as the caller may still hold it";

  layer->addChild(std::move(parentOwned));
  EXPECT_TRUE(mover->isRunning());
  driver.frame();
  EXPECT_EQ(deaths, 1) << "the removed node goes at the end of the first frame in the scene";
  driver.advance(0.45);
  EXPECT_TRUE(fired.empty()) << "a delay counts from joining the scene";
  EXPECT_GT(mover->position().x, 0.0f);
  driver.advance(0.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"late", "mover"})) << "in the order they were set, the repeat ignored";

  // Dropped before joining: neither the timer nor the action ever reaches the scheduler.
  auto dropped = std::make_unique<Node>();
  dropped->scheduleOnceKeyed([&](float) { fired.push_back("dropped"); }, 0.1, "d");
  dropped->runAction(actions::moveBy(1.0, {100, 0}));
  dropped->unscheduleAllCallbacks();
  dropped->stopAllActions();
  Node* droppedNode = layer->addChild(std::move(dropped));
  driver.advance(1.0);
  EXPECT_EQ(fired.size(), 2u);
  EXPECT_EQ(droppedNode->position().x, 0.0f);
}

TEST_F(NodeTree, AScreenBuiltBeforeItIsHandedToTheDirectorStartsItsWorkThen) {
  auto next = Scene::create();
  Node* screen = next->addChild(std::make_unique<Node>());
  Node* node = screen->addChild(std::make_unique<Node>());
  bool fired = false;
  node->scheduleOnceKeyed([&](float) { fired = true; }, 0.2, "t");
  node->runAction(actions::moveBy(1.0, {60, 0}));
  driver.advance(1.0);
  director().replaceScene(std::move(next));
  driver.advance(0.1);
  EXPECT_FALSE(fired);
  EXPECT_GT(node->position().x, 0.0f);
  driver.advance(0.15);
  EXPECT_TRUE(fired);
}

TEST_F(NodeTree, ReplacingTheSceneDestroysEverythingInIt) {
  int deaths = 0;
  auto* parent = layer->addChild(std::make_unique<CountedNode>(&deaths));
  parent->addChild(std::make_unique<CountedNode>(&deaths));
  parent->addChild(std::make_unique<CountedNode>(&deaths))->addChild(std::make_unique<CountedNode>(&deaths));
  director().replaceScene(Scene::create());
  driver.frame();
  EXPECT_EQ(deaths, 4);
}

struct BoxCase {
  const char* what;
  Size size;
  Vec2 anchor;
  Vec2 position;
  float scaleX, scaleY, rotation;
  Rect expected;
};

class BoundingBox : public testsupport::EngineTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoundingBox, IsTheAxisAlignedBoxOfTheTransformedContent) {
  const BoxCase& c = GetParam();
  auto* n = layer->addChild(std::make_unique<Node>());
  n->setContentSize(c.size);
  n->setAnchorPoint(c.anchor);
  n->setPosition(c.position);
  n->setScale(c.scaleX, c.scaleY);
  n->setRotation(c.rotation);
  const Rect box = n->boundingBox();
  EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3) << c.what;
  EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3) << c.what;
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3) << c.what;
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBox,
    ::testing::Values(BoxCase{"centre anchor", {100, 50}, {0.5f, 0.5f}, {200, 300}, 1, 1, 0, {150, 275, 100, 50}},
                      BoxCase{"bottom-centre anchor", {100, 50}, {0.5f, 0}, {200, 300}, 1, 1, 0, {150, 300, 100, 50}},
                      BoxCase{"top-centre anchor", {100, 50}, {0.5f, 1}, {200, 300}, 1, 1, 0, {150, 250, 100, 50}},
                      BoxCase{"non-uniform scale", {100, 50}, {0.5f, 0.5f}, {0, 0}, 2, 0.5f, 0, {-100, -12.5f, 200, 25}},
                      BoxCase{"quarter turn", {100, 50}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, {-25, -50, 50, 100}},
                      BoxCase{"45 degrees", {100, 100}, {0.5f, 0.5f}, {0, 0}, 1, 1, 45, {-70.7107f, -70.7107f, 141.421f, 141.421f}},
                      BoxCase{"anchor (0.8, 0.1)", {100, 100}, {0.8f, 0.1f}, {0, 0}, 1, 1, 0, {-80, -10, 100, 100}},
                      BoxCase{"scaled to zero", {100, 50}, {0.5f, 0.5f}, {40, 60}, 0, 0, 0, {40, 60, 0, 0}}),
    testsupport::NamedAfter<&BoxCase::what>{});

TEST(RectEdges, ABoxOfNoSizeStillContainsAndMeetsItsPoint) {
  const Rect point(40, 60, 0, 0);
  EXPECT_TRUE(point.containsPoint({40, 60}));
  EXPECT_FALSE(point.containsPoint({40.01f, 60}));
  EXPECT_TRUE(Rect(0, 0, 50, 70).intersectsRect(point));
  EXPECT_TRUE(Rect(40, 60, 10, 10).intersectsRect(point)) << "touching at a corner counts";
  EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 0, 5, 5))) << "touching at an edge counts";
  EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(10.01f, 0, 5, 5)));
}

TEST_F(NodeTree, PointsConvertIntoANodesOwnCoordinatesThroughEveryAncestor) {
  auto* panel = layer->addChild(std::make_unique<Node>());
  panel->setPosition(-768, 10);
  auto* icon = panel->addChild(std::make_unique<Node>());
  icon->setPosition(922, 182);
  EXPECT_EQ(panel->convertToNodeSpace({154, 172}), Vec2(922, 162));
  const Vec2 world = icon->convertToWorldSpace({0, 0});
  EXPECT_NEAR(world.x, 154, 1e-4);
  EXPECT_NEAR(world.y, 192, 1e-4);

  layer->setScale(2.0f);
  // The layer scales about the centre of the window.
  const Vec2 local = layer->convertToNodeSpace({384 + 20, 512 + 10});
  EXPECT_NEAR(local.x, 394, 1e-3);
  EXPECT_NEAR(local.y, 517, 1e-3);
}

TEST_F(NodeTree, LayersCoverTheWindowWithTheirCornerAtTheirPosition) {
  EXPECT_EQ(layer->contentSize(), (Size{768, 1024}));
  EXPECT_EQ(layer->boundingBox(), Rect(0, 0, 768, 1024));
  layer->setScale(0.5f);
  EXPECT_EQ(layer->boundingBox(), Rect(192, 256, 384, 512));
}

TEST_F(NodeTree, SpritesTakeTheirImagesSizeAndDefaultToACentreAnchor) {
  image("card.png", 40, 30);
  auto* sprite = layer->addChild(Sprite::create("card.png"));
  EXPECT_EQ(sprite->contentSize(), (Size{40, 30}));
  EXPECT_EQ(sprite->anchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(sprite->contentDescription(), "card.png");
}

TEST_F(NodeTree, SwappingATextureKeepsTheDrawnRectangle) {
  image("small.png", 40, 30);
  image("large.png", 80, 60);
  auto* sprite = layer->addChild(Sprite::create("small.png"));
  sprite->setTexture("large.png");
  EXPECT_EQ(sprite->contentSize(), (Size{40, 30}));
  EXPECT_EQ(sprite->textureRect(), Rect(0, 0, 40, 30));
  EXPECT_EQ(sprite->contentDescription(), "large.png");
}

TEST_F(NodeTree, AVerticallyFlippedSpriteSamplesItsImageUpsideDown) {
  image("photo.png", 10, 10);
  auto* sprite = layer->addChild(Sprite::create("photo.png"));
  DrawList plain;
  scene->visit(plain, Affine::identity(), 255);
  sprite->setFlippedY(true);
  DrawList flipped;
  scene->visit(flipped, Affine::identity(), 255);
  ASSERT_EQ(plain.quadCount(), 1u);
  ASSERT_EQ(flipped.quadCount(), 1u);
  // Bottom-left corner: the bottom image row normally, the top row when flipped.
  EXPECT_FLOAT_EQ(plain.vertices()[0].v, 1.0f);
  EXPECT_FLOAT_EQ(flipped.vertices()[0].v, 0.0f);
}

TEST_F(NodeTree, HiddenNodesAndTheirChildrenDrawNothingAndOpacityCascades) {
  image("dot.png", 4, 4);
  auto* parent = layer->addChild(Sprite::create("dot.png"));
  auto* child = parent->addChild(Sprite::create("dot.png"));
  parent->setOpacity(128);
  child->setOpacity(128);
  DrawList list;
  scene->visit(list, Affine::identity(), 255);
  ASSERT_EQ(list.quadCount(), 2u);
  EXPECT_EQ(list.vertices()[0].color.a, 128);
  EXPECT_EQ(list.vertices()[4].color.a, 64);

  parent->setVisible(false);
  list.clear();
  scene->visit(list, Affine::identity(), 255);
  EXPECT_EQ(list.quadCount(), 0u);
}

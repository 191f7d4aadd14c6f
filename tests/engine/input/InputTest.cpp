#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/Sprite.hpp"
#include "engine/ui/Menu.hpp"
#include "support/CaseNames.hpp"
#include "support/EngineTest.hpp"

using namespace engine;

namespace {

// A node that records what its listener hears.
class Listening : public Node {
 public:
  explicit Listening(std::vector<std::string>* log, std::string name, bool claims = true, bool swallows = false)
      : log_(log), name_(std::move(name)) {
    TouchListener l;
    l.swallowTouches = swallows;
    l.onTouchBegan = [this, claims](const Touch&) {
      log_->push_back(name_ + " down");
      return claims;
    };
    l.onTouchMoved = [this](const Touch& t) { log_->push_back(name_ + " move " + std::to_string(int(t.location.x))); };
    l.onTouchEnded = [this](const Touch&) { log_->push_back(name_ + " up"); };
    addTouchListener(std::move(l));
    addKeyListener({nullptr, [this](KeyCode k) { log_->push_back(name_ + (k == KeyCode::Back ? " back" : " key")); }});
  }

 private:
  std::vector<std::string>* log_;
  std::string name_;
};

class Input : public testsupport::EngineTest {
 protected:
  Listening* add(Node* parent, std::string name, int z = 0, bool claims = true, bool swallows = false) {
    return parent->addChild(std::make_unique<Listening>(&heard, std::move(name), claims, swallows), z);
  }
  std::vector<std::string> heard;
};

}  // namespace

TEST_F(Input, TouchDownsReachListenersTopmostFirstAcrossTheWholeScene) {
  auto* back = add(layer, "back", 0);
  add(back, "back-child", 0);
  add(layer, "front", 10);
  add(back, "back-under", -1);
  driver.touchDown({10, 10});
  EXPECT_EQ(heard, (std::vector<std::string>{"front down", "back-child down", "back down", "back-under down"}));
}

TEST_F(Input, MovesAndTheReleaseGoOnlyToListenersThatClaimedTheTouch) {
  add(layer, "claims");
  add(layer, "declines", 1, /*claims=*/false);
  driver.touchDown({1, 1});
  driver.touchMove({5, 1});
  driver.touchUp({7, 1});
  EXPECT_EQ(heard, (std::vector<std::string>{"declines down", "claims down", "claims move 5", "claims up"}));
}

TEST_F(Input, ASwallowingClaimHidesTheTouchFromListenersBelow) {
  add(layer, "below");
  add(layer, "swallower", 1, true, /*swallows=*/true);
  driver.touchDown({1, 1});
  driver.touchUp({1, 1});
  EXPECT_EQ(heard, (std::vector<std::string>{"swallower down", "swallower up"}));
}

TEST_F(Input, WhileInputIsOffEventsAreDroppedNotQueued) {
  add(layer, "screen");
  director().eventDispatcher().setEnabled(false);
  driver.touchDown({1, 1});
  driver.keyRelease(KeyCode::Back);
  director().eventDispatcher().setEnabled(true);
  driver.frame();
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(driver.lines("input"), (std::vector<std::string>{"input: off", "input: on"}));
}

TEST_F(Input, AReleaseLostWhileInputWasOffBlocksNothingAfterwards) {
  add(layer, "screen");
  driver.touchDown({1, 1});
  director().eventDispatcher().setEnabled(false);
  driver.touchUp({1, 1});
  director().eventDispatcher().setEnabled(true);
  driver.touchDown({2, 2});
  driver.touchUp({2, 2});
  EXPECT_EQ(heard, (std::vector<std::string>{"screen down", "screen down", "screen up"}));
}

// A paused app hears nothing: what arrives while the loop is stopped is dropped, not queued, and
// so is a point that no finger can be at.
TEST_F(Input, NothingArrivesWhileInTheBackgroundOrAtAPointThatIsNotFinite) {
  add(layer, "node");
  director().stopAnimation();
  director().touchBegan({1, 1});
  director().touchEnded({1, 1});
  director().keyPressed(KeyCode::Back);
  director().keyReleased(KeyCode::Back);
  director().startAnimation();
  const float inf = std::numeric_limits<float>::infinity();
  director().touchBegan({inf, 1});
  director().touchBegan({1, std::numeric_limits<float>::quiet_NaN()});
  EXPECT_TRUE(heard.empty());
  director().touchBegan({2, 2});
  director().keyReleased(KeyCode::Back);
  EXPECT_EQ(heard, (std::vector<std::string>{"node down", "node back"}));
}

TEST_F(Input, KeyReleasesReachEveryKeyListenerOfTheRunningScene) {
  add(layer, "a");
  add(layer, "b", 1);
  driver.keyRelease(KeyCode::Back);
  driver.keyRelease(KeyCode::Other);
  EXPECT_EQ(heard, (std::vector<std::string>{"b back", "a back", "b key", "a key"}));
}

TEST_F(Input, ListenersOfNodesRemovedFromTheSceneHearNothing) {
  auto* gone = add(layer, "gone");
  driver.touchDown({1, 1});
  gone->removeFromParent();
  driver.touchUp({1, 1});
  driver.frame();
  driver.touchDown({1, 1});
  EXPECT_EQ(heard, (std::vector<std::string>{"gone down"}));
}

// ---- Menus ----------------------------------------------------------------------------------

class Menus : public Input {
 protected:
  void SetUp() override {
    image("button.png", 100, 60);
    image("pressed.png", 100, 60);
    image("other.png", 50, 50);
    add(layer, "screen");
    auto menuOwned = Menu::createWithItem(
        MenuItemImage::create("button.png", "pressed.png", [this](MenuItem* sender) { taps.push_back(sender->tag()); }));
    menu = layer->addChild(std::move(menuOwned), 100);
    menu->setPosition(60, 960);
    item = static_cast<MenuItemImage*>(menu->children().front());
    item->setTag(7);
  }
  Menu* menu = nullptr;
  MenuItemImage* item = nullptr;
  std::vector<int> taps;
};

TEST_F(Menus, ATouchBegunOnAnItemIsTheMenusAloneAndTapsOnRelease) {
  driver.touchDown({60, 960});
  EXPECT_TRUE(item->isSelected()) << "shows its selected image while the finger is on it";
  driver.touchMove({70, 970});
  EXPECT_TRUE(taps.empty());
  driver.touchUp({70, 970});
  EXPECT_EQ(taps, std::vector<int>{7});
  EXPECT_FALSE(item->isSelected());
  EXPECT_TRUE(heard.empty()) << "the screen saw neither the touch nor its move and release";
}

TEST_F(Menus, ReleasingAwayFromTheItemDoesNothing) {
  driver.touchDown({60, 960});
  driver.touchMove({300, 300});
  EXPECT_FALSE(item->isSelected());
  driver.touchUp({300, 300});
  EXPECT_TRUE(taps.empty());
}

TEST_F(Menus, TouchesMissingTheItemsGoThrough) {
  driver.touchDown({300, 300});
  EXPECT_EQ(heard, std::vector<std::string>{"screen down"});
}

struct PassCase {
  const char* why;
  std::function<void(Menu*, Layer*)> make;
};

class MenusThatLetTouchesThrough : public Menus, public ::testing::WithParamInterface<PassCase> {};

TEST_P(MenusThatLetTouchesThrough, HandTheTouchToTheScreen) {
  GetParam().make(menu, layer);
  driver.touchDown({60, 960});
  driver.touchUp({60, 960});
  EXPECT_TRUE(taps.empty()) << GetParam().why;
  EXPECT_EQ(heard, (std::vector<std::string>{"screen down", "screen up"})) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenusThatLetTouchesThrough,
    ::testing::Values(PassCase{"disabled menu", [](Menu* m, Layer*) { m->setEnabled(false); }},
                      PassCase{"hidden menu", [](Menu* m, Layer*) { m->setVisible(false); }},
                      PassCase{"hidden ancestor", [](Menu* m, Layer*) { m->parent()->setVisible(false); }},
                      PassCase{"ancestor scaled to nothing", [](Menu* m, Layer*) { m->parent()->setScale(0); }},
                      PassCase{"disabled item",
                               [](Menu* m, Layer*) { static_cast<MenuItem*>(m->children().front())->setEnabled(false); }}),
    testsupport::NamedAfter<&PassCase::why>{});

TEST_F(Menus, ItemsTakeNewImagesAndTheirSizeFollowsTheNormalOne) {
  item->setNormalImage("other.png");
  item->setSelectedImage("other.png");
  EXPECT_EQ(item->contentSize(), (Size{50, 50}));
  EXPECT_EQ(item->contentDescription(), "other.png");
}

TEST_F(Menus, ATapThatDisablesTheMenuLetsTheNextTouchThrough) {
  item->setCallback([this](MenuItem*) { menu->setEnabled(false); });
  driver.tap({60, 960});
  driver.tap({60, 960});
  EXPECT_EQ(heard, (std::vector<std::string>{"screen down", "screen up"}));
}

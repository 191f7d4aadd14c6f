// What the dress-up does where a plain reading would fail: pictures that do not load, and long
// visits that would pile up nodes.
#include <functional>

#include "DressupFixture.hpp"
#include "game/app/GlobalState.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/ui/Menu.hpp"
#include "support/ChangedArt.hpp"

namespace {

std::size_t nodesBelow(engine::Node* root) {
  std::size_t n = 0;
  root->forEachInDrawingOrder([&n](engine::Node&) { ++n; });
  return n;
}

}  // namespace

// The real art, but for one picture that is not a picture.
class DressupWithABrokenPicture : private testsupport::ChangedArt, public DressupTest {
 protected:
  DressupWithABrokenPicture()
      : ChangedArt(Changes{{"hair_use_4.png", "not a picture"}}), DressupTest({.assets = ChangedArt::path()}) {}
};

TEST_F(DressupWithABrokenPicture, APictureThatWillNotLoadLeavesTheLayerAsItWasWithOneLogLineAndTheRestRuns) {
  openCategory(s->hair_button);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    driver.clearEvents();
    tap(item(kHair, 4));
    EXPECT_EQ(s->hair_layer->texture()->name(), "hair_use_5.png");
    EXPECT_EQ(driver.count("log: dress-up: hair_use_4.png could not be loaded; hair_layer keeps hair_use_5.png"), 1u);
    EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 1u);
    EXPECT_EQ(FullScreen_ad, attempt);
    EXPECT_NE(s->burst, nullptr);
    settle();
  }
}

TEST_F(DressupTest, AThousandPopupsAndTenThousandApplicationsKeepTheScreenSmall) {
  auto& director = engine::Director::instance();
  // Big steps of the frame clock: every action, lock and burst runs its course in them.
  const auto touch = [&director](engine::Vec2 p) {
    director.touchBegan(p);
    director.touchEnded(p);
  };
  const std::size_t start = nodesBelow(s);
  openCategory(s->necklace_button);
  // The photo of an empty stage draws in a fraction of the time; the popup is the same.
  std::vector<engine::Node*> stage;
  for (engine::Node* child : s->children()) {
    if (child != s->popup_layer && child->isVisible()) stage.push_back(child);
  }
  for (engine::Node* n : stage) n->setVisible(false);
  std::size_t most = 0;
  for (int i = 0; i < 1000; ++i) {
    touch(centre(s->camera_button));
    director.mainLoop(1.0 / 60);  // built on the tick
    director.mainLoop(1.2);       // grown to full size
    touch(centre(s->close_item));
    director.mainLoop(0.7);
    most = std::max(most, nodesBelow(s));
  }
  for (engine::Node* n : stage) n->setVisible(true);
  EXPECT_EQ(driver.count("audio: effect camera_Click.wav loop=0"), 1000u);
  const std::vector<engine::Vec2> column{centre(item(kNecklace, 1)), centre(item(kNecklace, 3)),
                                         centre(item(kNecklace, 5))};
  for (int i = 0; i < 10000; ++i) {
    touch(column[std::size_t(i) % column.size()]);
    director.mainLoop(1.0);
    most = std::max(most, nodesBelow(s));
  }
  EXPECT_EQ(s->necklace_layer->texture()->name(), "neckles_use_1.png") << "the last was item 1";
  EXPECT_EQ(driver.count("audio: effect texture_change.mp3 loop=0"), 10000u);
  EXPECT_LE(most, start + 30) << "the popup's four menus and a few bursts still playing";
  ASSERT_NE(s->burst, nullptr);
  EXPECT_EQ(s->burst->parent(), s);
  s->photo_saver.wait();
}

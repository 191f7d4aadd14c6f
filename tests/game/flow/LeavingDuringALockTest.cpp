// Every way a screen can be replaced while its own input lock is on: the callback that would end
// the lock dies with the screen, and the next screen must still take touches once its transition
// (if any) is over. The title screen has no row: its one way out is a touch, and none gets
// through while its lock is on.
#include <gtest/gtest.h>

#include <functional>

#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/panels/Setting_Playarea.hpp"
#include "game/screens/level_screen.hpp"
#include "game/spa/spa_screen_playarea.hpp"
#include "support/CaseNames.hpp"
#include "support/GameTest.hpp"

using engine::KeyCode;
using testsupport::GameTest;

namespace {

struct Way {
  const char* name;
  // Opens the screen, starts its way out and takes its lock, so that the change comes while the
  // lock is on.
  std::function<void(GameTest&, engine::HeadlessDriver&)> lock_then_leave;
  const char* sceneLine;  // the change
  double transition;      // its seconds, 0 for an immediate change
  friend void PrintTo(const Way& way, std::ostream* os) { *os << way.name; }
};

class LeavingDuringALock : public GameTest, public ::testing::WithParamInterface<Way> {};

// Opens a play area; `pick` may play on and names what to tap later. Then the settings panel's
// level item, which changes the scene half a second after its tap, and 0.1 s after it the tap on
// what `pick` named, which locks input for a second (the panel lets it through).
template <class T>
void panelLevelItemThen(GameTest& game, engine::HeadlessDriver& d,
                        const std::function<engine::Node*(T&, engine::HeadlessDriver&)>& pick) {
  T* s = game.template open<T>();
  engine::Node* locking = pick(*s, d);
  Setting_Playarea* panel = nullptr;
  for (engine::Node* n : s->children()) {
    if ((panel = dynamic_cast<Setting_Playarea*>(n)) != nullptr) break;
  }
  ASSERT_NE(panel, nullptr);
  d.tap(GameTest::centre(panel->gear_item));
  d.advance(1.5);
  d.tap(GameTest::centre(panel->level_item));
  d.advance(0.1);
  d.tap(GameTest::centre(locking));
}

// The same, tapping the sprite `member` names.
template <class T, engine::Sprite* T::*member>
void panelLevelItemThenTap(GameTest& game, engine::HeadlessDriver& d) {
  panelLevelItemThen<T>(game, d, [](T& s, engine::HeadlessDriver&) -> engine::Node* { return s.*member; });
}

// A view chosen on level selection leaves 2.5 s after its touch; the video button tapped 2 s in
// locks input for 0.8 s.
template <engine::Sprite* level_screen::*view>
void levelViewThenVideo(GameTest& game, engine::HeadlessDriver& d) {
  auto* s = game.open<level_screen>();
  d.advance(1.6);
  d.tap(GameTest::centre(s->*view));
  d.advance(2.0);
  d.tap(GameTest::centre(s->video_button));
}

bool inputOn() { return engine::Director::instance().eventDispatcher().isEnabled(); }

}  // namespace

TEST_P(LeavingDuringALock, TheNextScreenTakesInputOnceItsTransitionHasEnded) {
  const Way& way = GetParam();
  way.lock_then_leave(*this, driver);
  ASSERT_FALSE(inputOn()) << "the leaving screen's lock is on";
  for (int i = 0; i < 180 && driver.lines("scene").empty(); ++i) driver.frame();
  ASSERT_EQ(driver.lines("scene"), std::vector<std::string>{way.sceneLine});
  if (way.transition > 0) {
    driver.advance(way.transition - 2.0 / 60.0);
    EXPECT_FALSE(inputOn()) << "the transition holds input off to its end";
    driver.advance(2.0 / 60.0);
  }
  EXPECT_TRUE(inputOn());
  driver.keyRelease(KeyCode::Back);
  driver.frame();
  EXPECT_EQ(driver.lines("scene").size(), 2u) << "the next screen answers the back key";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingDuringALock,
    ::testing::Values(
        Way{"makeup panel level item during an item's burst",
            [](GameTest& g, engine::HeadlessDriver& d) {
              panelLevelItemThen<Makeup_screen_playarea>(
                  g, d, [](Makeup_screen_playarea& s, engine::HeadlessDriver& dd) -> engine::Node* {
                    dd.tap(GameTest::centre(s.lens_button));
                    dd.advance(1.0);
                    return s.lens_items[2];
                  });
            },
            "scene: level_screen immediate", 0.0},
        Way{"makeup panel level item during a category's opening",
            &panelLevelItemThenTap<Makeup_screen_playarea, &Makeup_screen_playarea::eye_lash_button>,
            "scene: level_screen immediate", 0.0},
        Way{"spa panel level item during the tool strip's slide",
            &panelLevelItemThenTap<spa_screen_playarea, &spa_screen_playarea::strip_next_button>,
            "scene: level_screen immediate", 0.0},
        Way{"level selection spa view during the video lock", &levelViewThenVideo<&level_screen::spa_view>,
            "scene: spa_screen_playarea flip-horizontal 1.0", 1.0},
        Way{"level selection makeup view during the video lock", &levelViewThenVideo<&level_screen::makeup_view>,
            "scene: Makeup_screen_playarea flip-vertical 1.0", 1.0},
        Way{"level selection dress-up view during the video lock", &levelViewThenVideo<&level_screen::dressup_view>,
            "scene: Dressup_playarea bar-wipe-vertical 1.0", 1.0}),
    testsupport::NamedAfter<&Way::name>{});

// The player's timing and its one finger: commands apply at the first frame at or after their
// time, a tap lifts one frame later, a drag moves every frame, and a new touch first lifts a
// gesture still in progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/ScriptPlayer.hpp"
#include "engine/core/Log.hpp"

namespace {

class RecordingTarget final : public desktop::ScriptTarget {
 public:
  std::vector<std::string> calls;
  double clock = 0.0;

  void touchDown(engine::Vec2 p) override { add("down", p); }
  void touchMove(engine::Vec2 p) override { add("move", p); }
  void touchUp(engine::Vec2 p) override { add("up", p); }
  void key(engine::KeyCode k) override { add(k == engine::KeyCode::Back ? "back" : "other"); }
  void background() override { add("background"); }
  void foreground() override { add("foreground"); }
  void shot(const std::string& file) override { add("shot " + file); }
  void dump() override { add("dump"); }

 private:
  void add(const std::string& what, engine::Vec2 p) {
    char text[64];
    std::snprintf(text, sizeof text, " %g %g", p.x, p.y);
    add(what + text);
  }
  void add(const std::string& what) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%d ", static_cast<int>(clock * 60 + 0.5));
    calls.push_back(stamp + what);
  }
};

// Steps the player frame by frame (frame n at n/60 s) until it is finished or the frame limit.
std::vector<std::string> play(const std::string& text, int maxFrames = 1000) {
  auto script = desktop::parseScript(text);
  EXPECT_TRUE(script.ok()) << script.error->describe();
  desktop::ScriptPlayer player(script.commands);
  RecordingTarget target;
  for (int frame = 0; frame <= maxFrames && !player.finished(); ++frame) {
    target.clock = frame / 60.0;
    player.step(target.clock, target);
  }
  return target.calls;
}

using Calls = std::vector<std::string>;

TEST(ScriptTiming, CommandsApplyAtTheFirstFrameAtOrAfterTheirTime) {
  EXPECT_EQ(play("at 0 dump\nat 0.5 dump\nat 0.501 dump\nat 0.5166 dump\nat 1 key back\n"),
            (Calls{"0 dump", "30 dump", "31 dump", "31 dump", "60 back"}));
}

TEST(ScriptTiming, SameTimeKeepsFileOrder) {
  EXPECT_EQ(play("at 1 foreground\nat 1 shot a.png\nat 1 background\nat 1 key other\n"),
            (Calls{"60 foreground", "60 shot a.png", "60 background", "60 other"}));
}

TEST(ScriptGestures, TapLiftsOneFrameLater) {
  EXPECT_EQ(play("at 0.1 tap 5 6\n"), (Calls{"6 down 5 6", "7 up 5 6"}));
}

TEST(ScriptGestures, DragMovesEveryFrameAndEndsOnItsLastPoint) {
  // 0.1 s is six frames: five moves on the way, the sixth on the end point, then the lift.
  EXPECT_EQ(play("at 0 drag 0 0 6 -12 0.1\n"),
            (Calls{"0 down 0 0", "1 move 1 -2", "2 move 2 -4", "3 move 3 -6", "4 move 4 -8", "5 move 5 -10",
                   "6 move 6 -12", "6 up 6 -12"}));
}

TEST(ScriptGestures, ANewTouchLiftsTheFingerWhereItIs) {
  EXPECT_EQ(play("at 0 drag 0 0 60 0 1\nat 0.05 tap 100 100\n"),
            (Calls{"0 down 0 0", "1 move 1 0", "2 move 2 0", "3 move 3 0", "3 up 3 0", "3 down 100 100",
                   "4 up 100 100"}));
}

TEST(ScriptGestures, AnExplicitMoveOrUpTakesOverTheGesture) {
  EXPECT_EQ(play("at 0 drag 0 0 60 0 1\nat 0.0334 up 9 9\n"), (Calls{"0 down 0 0", "1 move 1 0", "2 move 2 0",
                                                                      "3 move 3 0", "3 up 9 9"}));
  EXPECT_EQ(play("at 0 tap 1 1\nat 0 move 2 2\nat 0.1 up 3 3\n"), (Calls{"0 down 1 1", "0 move 2 2", "6 up 3 3"}));
}

TEST(ScriptGestures, NothingOnceQuitIsReached) {
  EXPECT_EQ(play("at 0 tap 1 1\nat 0 quit\nat 0 dump\n"), (Calls{"0 down 1 1"}));
}

TEST(ScriptGestures, TheScriptIsOverWhenTheLastGestureHasLifted) {
  auto script = desktop::parseScript("at 0 drag 0 0 1 1 0.05\n");
  desktop::ScriptPlayer player(script.commands);
  RecordingTarget target;
  int frame = 0;
  for (; !player.finished(); ++frame) {
    target.clock = frame / 60.0;
    player.step(target.clock, target);
  }
  EXPECT_EQ(frame, 4);
  EXPECT_EQ(target.calls.back(), "3 up 1 1");
}

}  // namespace

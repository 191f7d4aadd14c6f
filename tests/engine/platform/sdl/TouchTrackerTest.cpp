// The window's touch: SDL's mouse and finger events made into one touch, and a touch the system
// takes away (the window hidden, minimised, unfocused or left with the button up, the game sent
// to the background, a release lost) ended at its last point, once, with nothing after it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/TouchTracker.hpp"

namespace {

using engine::Vec2;

// Feeds hand-made SDL events to a TouchTracker and compares the touches it reports, written down
// as text by a recording sink. The tracker turns window coordinates into design coordinates and
// keeps one touch at a time, which starts with a press and is ended once, by its release or by an
// event that takes it away. Events after that change nothing until the next press. The text holds
// both order and position, so a second end or a wrong end point fails the comparison.
class Recorder final : public engine::sdl::TouchSink {
 public:
  void touchBegan(Vec2 p) override { add("began", p); }
  void touchMoved(Vec2 p) override { add("moved", p); }
  void touchEnded(Vec2 p) override { add("ended", p); }
  std::vector<std::string> calls;

 private:
  void add(const char* what, Vec2 p) {
    calls.push_back(std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
  }
};

SDL_Event button(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = x;
  e.button.y = y;
  return e;
}
SDL_Event motion(int x, int y, bool leftDown) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.state = leftDown ? SDL_BUTTON_LMASK : 0;
  return e;
}
SDL_Event window(Uint8 event) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = event;
  return e;
}
// x and y are fractions of the window, not pixels as in the mouse events: (0.5, 0.25) lands on
// design (384, 768).
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// A 768 x 1024 window showing the 768 x 1024 canvas: design y runs up from the bottom.
class WindowTouches : public ::testing::Test {
 protected:
  WindowTouches() : view(engine::GLView::create("touch test")) {
    view->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);
    // The lambda reads buttonHeld at the moment of the call, so a test can change the answer
    // midway. The tracker is declared last and so destroyed first, before the view and the sink it
    // was given.
    tracker = std::make_unique<engine::sdl::TouchTracker>(*view, screen, [this] { return buttonHeld; });
  }
  void feed(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& e : events) tracker->handle(e);
  }

  std::unique_ptr<engine::GLView> view;
  Recorder screen;
  bool buttonHeld = true;
  std::unique_ptr<engine::sdl::TouchTracker> tracker;
};

TEST_F(WindowTouches, APressLostWithTheWindowEndsAtItsLastPointAndNothingFollows) {
  // One tracker serves all three rounds, so a touch left open by one event would add an extra end
  // to the next round.
  for (const Uint8 lost : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}) {
    screen.calls.clear();
    feed({button(SDL_MOUSEBUTTONDOWN, 100, 24), motion(110, 124, true), window(lost),
          // released while hidden, shown again, the bare pointer moving over the window
          button(SDL_MOUSEBUTTONUP, 300, 424), window(SDL_WINDOWEVENT_SHOWN), window(SDL_WINDOWEVENT_FOCUS_GAINED),
          motion(200, 524, false), motion(210, 534, false)});
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"began 100,1000", "moved 110,900", "ended 110,900"}))
        << "window event " << int(lost);
    EXPECT_FALSE(tracker->touching());
  }
}

TEST_F(WindowTouches, MotionWithTheButtonUpEndsATouchWhoseReleaseWasLost) {
  // The motion to (400, 524) reports the button up: the touch ends at its last known point, not
  // there. The later motion with the button down starts nothing, since that takes a press.
  feed({button(SDL_MOUSEBUTTONDOWN, 100, 24), motion(110, 124, true), motion(400, 524, false),
        motion(410, 534, true)});
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"began 100,1000", "moved 110,900", "ended 110,900"}));
}

TEST_F(WindowTouches, APressWhileTheLastOneIsStillDownEndsThatOneFirst) {
  feed({button(SDL_MOUSEBUTTONDOWN, 100, 24), button(SDL_MOUSEBUTTONDOWN, 300, 324),
        button(SDL_MOUSEBUTTONUP, 310, 324)});
  EXPECT_EQ(screen.calls,
            (std::vector<std::string>{"began 100,1000", "ended 100,1000", "began 300,700", "ended 310,700"}));
}

TEST_F(WindowTouches, LeavingTheWindowEndsTheTouchOnlyWithTheButtonUp) {
  buttonHeld = true;
  feed({button(SDL_MOUSEBUTTONDOWN, 100, 24), window(SDL_WINDOWEVENT_LEAVE), motion(-20, 24, true)});
  EXPECT_TRUE(tracker->touching()) << "a drag out of the window and back is still the drag";
  buttonHeld = false;
  // With the button up, leaving ends the touch at (-20, 1000), so the release at -40 finds nothing
  // to end.
  feed({window(SDL_WINDOWEVENT_LEAVE), button(SDL_MOUSEBUTTONUP, -40, 24)});
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"began 100,1000", "moved -20,1000", "ended -20,1000"}));
}

TEST_F(WindowTouches, AFingerDownWhenTheGameGoesToTheBackgroundIsReleasedThere) {
  SDL_Event background{};
  background.type = SDL_APP_WILLENTERBACKGROUND;
  feed({finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), background,
        finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), finger(SDL_FINGERUP, 7, 0.75f, 0.5f)});
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"began 384,512", "moved 192,512", "ended 192,512"}));
}

TEST_F(WindowTouches, OnlyTheFirstFingerOrTheMouseMakesTheTouch) {
  // While finger 1 is down, finger 2 and the mouse are ignored, and lifting finger 2 ends nothing.
  feed({finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f), button(SDL_MOUSEBUTTONDOWN, 0, 0),
        finger(SDL_FINGERUP, 2, 0.0f, 0.0f), finger(SDL_FINGERUP, 1, 0.5f, 0.25f)});
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"began 384,512", "ended 384,768"}));
}

}  // namespace

// SDL's keys as the game's: which key is the back key, and a held key pressed once.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl/InputEvents.hpp"

namespace {

using engine::KeyCode;

// Checks how SDL key events become the game's key calls. A table first pins which scancodes map to
// Back, Menu or Other. Then KeyLog, a sink that writes each call down as text, is handed to
// InputEvents, hand-made events are fed in, and the order of the recorded calls is compared, so a
// missing, extra or swapped call fails.
TEST(SdlKeys, EscapeBackspaceAndTheAndroidBackKeyAreAllTheBackKey) {
  struct Case {
    SDL_Scancode scancode;
    KeyCode key;
  };
  for (const Case c : {Case{SDL_SCANCODE_ESCAPE, KeyCode::Back}, Case{SDL_SCANCODE_BACKSPACE, KeyCode::Back},
                       Case{SDL_SCANCODE_AC_BACK, KeyCode::Back}, Case{SDL_SCANCODE_MENU, KeyCode::Menu},
                       Case{SDL_SCANCODE_RETURN, KeyCode::Other}, Case{SDL_SCANCODE_A, KeyCode::Other}}) {
    EXPECT_EQ(engine::sdl::keyFor(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
  }
}

class KeyLog final : public engine::sdl::InputSink {
 public:
  void touchBegan(engine::Vec2) override { calls.push_back("touch began"); }
  void touchMoved(engine::Vec2) override { calls.push_back("touch moved"); }
  void touchEnded(engine::Vec2) override { calls.push_back("touch ended"); }
  void keyPressed(KeyCode key) override { calls.push_back("pressed " + name(key)); }
  void keyReleased(KeyCode key) override { calls.push_back("released " + name(key)); }
  std::vector<std::string> calls;

 private:
  // Menu would be logged as other as well; the events fed below need just these two names.
  static std::string name(KeyCode key) { return key == KeyCode::Back ? "back" : "other"; }
};

SDL_Event key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = scancode;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlKeys, AHeldKeyIsPressedOnceWhateverItsRepeatsAndReleasedOnce) {
  auto view = engine::GLView::create("keys");
  KeyLog sink;
  engine::sdl::InputEvents input(*view, sink, [] { return false; });
  // SDL sets repeat on the key-downs it makes while a key is held, so six events give four calls:
  // the two repeats of Escape add nothing.
  for (const SDL_Event& e : {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1),
                             key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE),
                             key(SDL_KEYDOWN, SDL_SCANCODE_A), key(SDL_KEYUP, SDL_SCANCODE_A)}) {
    input.handle(e);
  }
  EXPECT_EQ(sink.calls, (std::vector<std::string>{"pressed back", "released back", "pressed other", "released other"}));
}

}  // namespace

#include <SDL.h>
#include <gtest/gtest.h>

#include "desktop/DesktopWindow.hpp"

using engine::KeyCode;

TEST(DesktopKeys, EscapeBackspaceAndTheAndroidBackKeyAreAllTheBackKey) {
  struct Case {
    int scancode;
    KeyCode key;
  };
  for (const Case c : {Case{SDL_SCANCODE_ESCAPE, KeyCode::Back}, Case{SDL_SCANCODE_BACKSPACE, KeyCode::Back},
                       Case{SDL_SCANCODE_AC_BACK, KeyCode::Back}, Case{SDL_SCANCODE_MENU, KeyCode::Menu},
                       Case{SDL_SCANCODE_RETURN, KeyCode::Other}, Case{SDL_SCANCODE_A, KeyCode::Other}}) {
    EXPECT_EQ(desktop::keyFor(c.scancode), c.key) << SDL_GetScancodeName(static_cast<SDL_Scancode>(c.scancode));
  }
}

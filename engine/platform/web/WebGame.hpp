// The game in a web page: the view is the page's canvas (an SDL window drawn through WebGL), the
// frame loop is the browser's (one frame per animation frame, at the display's rate), and the
// mouse, the finger and the keys arrive as SDL's events. The page itself tells the game what SDL
// cannot: the canvas's size on the page, the browser's back button, and the page being hidden or
// shown (exported functions, see web/site/page.js).
//
// Ownership: one game per page. runInPage() keeps the application and the options for the life
// of the page; the view and its renderer belong to the director, as on the desktop.
// Units: the canvas's CSS pixels in (SDL scales them to device pixels), design points out; the
// clock in seconds since launch.
#pragma once

#include <functional>

#include "engine/app/Application.hpp"

namespace engine::web {

struct PageRunOptions {
  // Called once the game has launched, before its first frame.
  std::function<void()> launched;
  // Called around every frame with the game's clock, moved on for that frame.
  std::function<void(double clock)> beforeFrame;
  std::function<void(double clock)> afterFrame;
  // When above zero, every animation frame moves the game's clock on by exactly this many
  // seconds, whatever time the frame took: the game plays in game time, frame for frame as the
  // headless runner does, however busy the machine. Zero: real time, as on the desktop.
  double fixedFrameSeconds = 0.0;
};

// Launches the game in the page's canvas and hands the frame loop to the browser; returns at
// once, the game running on in the page. False, with a log line and the message shown on the
// page, when the game did not launch or no view could be made (no WebGL). Call once.
bool runInPage(Application& app, PageRunOptions options);

// Calls the page's `quillabyPage[event](text)` when the page has it (the page's side of the game:
// "gameStarted", "firstFrame", "dataChanged", "fail").
void tellPage(const char* event, const char* text = nullptr);

// Shows a message over the page (what could not load, and what to do): the page's
// `quillabyPage.fail(text)`.
void showFailure(const char* text);

}  // namespace engine::web

// The SDL side of a Renderer, for the code that speaks to SDL: the engine's drawing, the platform
// that gives it a window, and tests and benchmarks that look at what it drew.
//
// Ownership: the state owns its off-screen textures, its headless surface, and its SDL renderer
// when it made that renderer (not when it took the window's own).
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/frame/Renderer.hpp"

namespace engine {

struct Renderer::Sdl {
  // Draws into the window through its renderer: the one it has, else one made here (accelerated
  // where SDL has it, else SDL's software one). Null, with a log line, when SDL cannot make one.
  static std::unique_ptr<Renderer> forWindow(SDL_Window* window, bool vsync = false);

  // The picture of one scene of a transition, w x h pixels; null if SDL cannot make it.
  SDL_Texture* picture(int index, int w, int h);
  // The capture target, lent to one RenderTarget of its size at a time (null: none free).
  SDL_Texture* lendCaptureTarget(int w, int h);
  void takeBackCaptureTarget(SDL_Texture* target);
  // Clears the target, draws a small image on it with the blends and samplings scenes' images are
  // drawn with, then draws it onto the output with each blend pictures and captures are drawn with.
  static void drawIntoAndFrom(Renderer& r, SDL_Texture* target, SDL_Texture* image, int w, int h);

  SDL_Renderer* renderer = nullptr;
  bool ownsRenderer = true;
  SDL_Surface* surface = nullptr;  // the headless output; null for a window
  SDL_Texture* pictures[2] = {nullptr, nullptr};
  int pictureWidth = 0;
  int pictureHeight = 0;
  bool picturesFailed = false;
  const Scene* outgoingPictured = nullptr;  // the outgoing scene pictures[0] shows, if any
  SDL_Texture* captureTarget = nullptr;     // made by prepareOffscreen(), of the canvas's size
  bool captureLent = false;
};

}  // namespace engine

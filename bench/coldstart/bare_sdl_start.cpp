// The least a start of the game could cost: a bare SDL program that opens the window the game
// opens (768 x 1024 fitted to the screen, resizable, a renderer with vsync), decodes the images
// named on its command line with libpng, uploads them, draws them, presents that one frame and
// prints how long after the process started it showed, in the words of the game's
// --frame-report. The cold start benchmark runs it in turn with the game.
//
// Usage: bench_bare_sdl_start ASSET_FOLDER IMAGE...
#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/desktop/ProcessAge.hpp"

namespace {

// The image's pixels as RGBA, or none (a line on standard error) when it cannot be read.
SDL_Surface* decode(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    std::fprintf(stderr, "bare: %s: %s\n", path.c_str(), image.message);
    return nullptr;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                        32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr || !png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
    std::fprintf(stderr, "bare: %s: %s\n", path.c_str(), surface == nullptr ? SDL_GetError() : image.message);
    png_image_free(&image);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return surface;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s ASSET_FOLDER IMAGE...\n", argv[0]);
    return 2;
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect usable{0, 0, 768, 1024};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float k = std::clamp(std::min(usable.w / 768.0f, (usable.h - 64) / 1024.0f), 0.25f, 1.0f);
  const int w = static_cast<int>(std::floor(768 * k)), h = static_cast<int>(std::floor(1024 * k));
  SDL_Window* window = SDL_CreateWindow("Quillaby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (renderer == nullptr) {
    std::fprintf(stderr, "bare: %s\n", SDL_GetError());
    return 1;
  }

  std::vector<SDL_Texture*> textures;
  for (int i = 2; i < argc; ++i) {
    if (SDL_Surface* pixels = decode(std::string(argv[1]) + "/" + argv[i])) {
      textures.push_back(SDL_CreateTextureFromSurface(renderer, pixels));
      SDL_FreeSurface(pixels);
    }
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
  }
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (SDL_Texture* texture : textures) {
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect at{(w - static_cast<int>(tw * k)) / 2, (h - static_cast<int>(th * k)) / 2, static_cast<int>(tw * k),
                      static_cast<int>(th * k)};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, texture, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  const double age = engine::desktop::processAgeSeconds().value_or(0.0);
  std::printf("frames: first shown %.1f ms after the program started; 1 frames, 0 over 16.7 ms\n", 1000.0 * age);

  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

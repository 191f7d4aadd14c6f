// The bare SDL page of the web benchmark: no game, only SDL's renderer in the page's canvas (WebGL,
// as the game's), drawing a frame a display refresh as the game does: a background over the whole
// canvas and the rest of `?sprites=N` sprites (96 x 96 design points, half transparent) moving
// about. Built with the game's toolchain and SDL; web/bench/web-bench.mjs times its frames as it
// times the game's, so the difference is what the game adds to the browser's own WebGL.
//
// Units: the canvas's CSS pixels for its box on the page (SDL gives it the device's pixels),
// design points (768 x 1024) for the sprites.
#include <SDL.h>
#include <emscripten.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

enum { kDesignWidth = 768, kDesignHeight = 1024, kSpriteSide = 96, kMaxSprites = 4096 };

static SDL_Window* window;
static SDL_Renderer* renderer;
static SDL_Texture* background;
static SDL_Texture* sprite;
static int spriteCount = 1;
static int frames = 0;

// A texture of w x h pixels, each from `paint`, RGBA.
static SDL_Texture* painted(int w, int h, Uint32 (*paint)(int x, int y, int w, int h)) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == NULL) return NULL;
  for (int y = 0; y < h; ++y) {
    Uint32* row = (Uint32*)((Uint8*)surface->pixels + y * surface->pitch);
    for (int x = 0; x < w; ++x) row[x] = paint(x, y, w, h);
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

static Uint32 rgba(int r, int g, int b, int a) {
  return (Uint32)r | ((Uint32)g << 8) | ((Uint32)b << 16) | ((Uint32)a << 24);
}

static Uint32 gradient(int x, int y, int w, int h) {
  return rgba(255 * x / w, 160, 255 * y / h, 255);
}

// A disc fading to transparent at its edge.
static Uint32 disc(int x, int y, int w, int h) {
  const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
  const float d = sqrtf(dx * dx + dy * dy) * 2.0f;
  const int a = d >= 1.0f ? 0 : (int)(255 * (1.0f - d));
  return rgba(250, 120, 180, a);
}

// The canvas as the largest 3:4 box in the viewport, as the game's page fits it.
static void fit(void) {
  const int width = EM_ASM_INT({
    return Math.floor(Math.min(window.innerWidth, window.innerHeight * $0 / $1));
  }, kDesignWidth, kDesignHeight);
  const int height = width * kDesignHeight / kDesignWidth;
  EM_ASM({
    const canvas = document.getElementById('canvas');
    canvas.style.width = $0 + 'px';
    canvas.style.height = $1 + 'px';
  }, width, height);
  SDL_SetWindowSize(window, width, height);
}

static void frame(void) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const float scale = (float)w / kDesignWidth;
  SDL_RenderCopy(renderer, background, NULL, NULL);
  const double t = frames / 60.0;
  for (int i = 1; i < spriteCount; ++i) {
    // Spread over the canvas, each on a slow circle of its own.
    const float cx = (float)((i * 97) % (kDesignWidth - kSpriteSide)) + 30.0f * (float)cos(t + i);
    const float cy = (float)((i * 61) % (kDesignHeight - kSpriteSide)) + 30.0f * (float)sin(t + i);
    const SDL_FRect at = {cx * scale, cy * scale, kSpriteSide * scale, kSpriteSide * scale};
    SDL_RenderCopyF(renderer, sprite, NULL, &at);
  }
  SDL_RenderPresent(renderer);
  if (++frames == 1) EM_ASM({ globalThis.bareFirstFrameAt = performance.now(); });
}

int main(int argc, char** argv) {
  if (argc > 1) spriteCount = SDL_clamp(atoi(argv[1]), 1, kMaxSprites);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    printf("bare: SDL could not start: %s\n", SDL_GetError());
    return 1;
  }
  window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kDesignWidth, kDesignHeight,
                            SDL_WINDOW_ALLOW_HIGHDPI);
  renderer = window != NULL ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
  if (renderer == NULL) {
    printf("bare: no renderer: %s\n", SDL_GetError());
    return 1;
  }
  fit();
  background = painted(kDesignWidth, kDesignHeight, gradient);
  sprite = painted(kSpriteSide, kSpriteSide, disc);
  if (background == NULL || sprite == NULL) {
    printf("bare: the textures could not be made: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  SDL_GetRendererInfo(renderer, &info);
  printf("bare: %d sprites a frame, renderer %s\n", spriteCount, info.name);
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}

// The window renderer's off-screen textures, made once and reused: the two pictures a transition
// draws its scenes into, as big as the output (or the canvas, see setPicturesAtCanvasSize), and one capture target of the canvas's size that
// RenderTarget borrows (the dress-up photo). A GL pays for the first use of a target (creating
// its frame buffer, and on a software GL compiling the pixel pipelines that draw into and from a
// texture of that format: up to 60 ms once); prepareOffscreen() pays it before the first frame,
// with the pipelines of the scenes' images drawn onto the output.
#include <cmath>
#include <vector>

#include "GeometryPainter.hpp"
#include "RendererSdl.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// A quad of w x h pixels showing the whole image, in the output's own pixels (y up, as the painter
// takes design points).
std::vector<Vertex> wholeQuad(float w, float h) {
  const Color4B white{255, 255, 255, 255};
  return {{{0, 0}, 0, 1, white}, {{w, 0}, 1, 1, white}, {{w, h}, 1, 0, white}, {{0, h}, 0, 0, white}};
}

const std::vector<int> kQuadIndices = {0, 1, 2, 0, 2, 3};

// The small image drawn as the scenes' images are: smoothed (on a 3 x 3 quad) with every blend
// but replacing, and one to one (nearest, on a 2 x 2 quad) as still sprites and backgrounds are.
// A software GL builds a pixel pipeline for each blend and sampling it meets (tens of
// milliseconds each, in the frame that first meets it); these are the ones a tour meets.
void drawAsScenesDo(GeometryPainter& painter, SDL_Texture* image, int w, int h) {
  const CanvasMapping onePerPixel =
      CanvasMapping::exactFit({static_cast<float>(w), static_cast<float>(h)}, w, h);
  for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive, BlendMode::Multiply}) {
    painter.paint(image, blend, wholeQuad(3, 3), kQuadIndices, onePerPixel);
  }
  for (BlendMode blend : {BlendMode::Alpha, BlendMode::Replace}) {
    painter.paint(image, blend, wholeQuad(2, 2), kQuadIndices, onePerPixel);
  }
}

bool drawsOnGpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
}

}  // namespace

void Renderer::prepareOffscreen(Size canvas) {
  if (isSoftware() || !drawsOnGpu(sdl_->renderer)) {
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  const int canvasW = static_cast<int>(std::lround(canvas.width));
  const int canvasH = static_cast<int>(std::lround(canvas.height));
  if (sdl_->captureTarget == nullptr && canvasW > 0 && canvasH > 0) {
    sdl_->captureTarget =
        SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, canvasW, canvasH);
    if (sdl_->captureTarget != nullptr) SDL_SetTextureBlendMode(sdl_->captureTarget, SDL_BLENDMODE_BLEND);
  }
  // A small opaque image, drawn as the scenes' images are.
  SDL_Texture* image = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
  if (image == nullptr || w <= 0 || h <= 0) {
    SDL_DestroyTexture(image);
    return;
  }
  const Uint32 white[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
  SDL_UpdateTexture(image, nullptr, white, 8);
  drawAsScenesDo(*painter_, image, w, h);
  const PixelSize picture = pictureSizeFor(canvasOf(canvas, w, h), w, h);
  for (int index = 0; index < 2; ++index) {
    if (SDL_Texture* target = sdl_->picture(index, picture.width, picture.height)) {
      Sdl::drawIntoAndFrom(*this, target, image, w, h);
    }
  }
  if (sdl_->captureTarget != nullptr) {
    Sdl::drawIntoAndFrom(*this, sdl_->captureTarget, image, w, h);
    // A capture is read back from its target.
    if (SDL_SetRenderTarget(sdl_->renderer, sdl_->captureTarget) == 0) {
      Uint32 pixel = 0;
      const SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(sdl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
      SDL_SetRenderTarget(sdl_->renderer, nullptr);
    }
  }
  // Reading a pixel makes the GL do all of it now.
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(sdl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_DestroyTexture(image);
  clearOutput();
}

void Renderer::Sdl::drawIntoAndFrom(Renderer& r, SDL_Texture* target, SDL_Texture* image, int w, int h) {
  if (SDL_SetRenderTarget(r.sdl_->renderer, target) != 0) {
    return;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(target, nullptr, nullptr, &tw, &th);
  r.clearOutput();
  drawAsScenesDo(*r.painter_, image, tw, th);
  SDL_SetRenderTarget(r.sdl_->renderer, nullptr);
  // A corner of it is enough: what is paid for is the first use, not the pixels. Pictures are
  // drawn replacing what is below them, a capture blended over it.
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  for (BlendMode blend : {BlendMode::Alpha, BlendMode::Replace}) {
    r.painter_->paint(target, blend, wholeQuad(2, 2), kQuadIndices, CanvasMapping::exactFit({fw, fh}, w, h));
  }
}

SDL_Texture* Renderer::Sdl::lendCaptureTarget(int w, int h) {
  int tw = 0, th = 0;
  if (captureTarget == nullptr || captureLent || SDL_QueryTexture(captureTarget, nullptr, nullptr, &tw, &th) != 0 ||
      tw != w || th != h) {
    return nullptr;
  }
  captureLent = true;
  return captureTarget;
}

void Renderer::Sdl::takeBackCaptureTarget(SDL_Texture* target) {
  if (target == captureTarget) captureLent = false;
}

}  // namespace engine

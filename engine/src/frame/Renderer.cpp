#include "engine/frame/Renderer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "GeometryPainter.hpp"
#include "RendererSdl.hpp"
#include "ShownFrame.hpp"
#include "engine/core/Log.hpp"
#include "engine/frame/TransitionGeometry.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Scene.hpp"
#include "render/TextureSdl.hpp"

namespace engine {
namespace {

// The window renderer in use, if any: off-screen captures draw through it.
Renderer* windowRenderer = nullptr;

// How a transition's picture is drawn. Cleared to an opaque colour (or covered by an opaque
// background in the clear's place), a picture is opaque all over
// (the scenes' blends keep or raise the alpha below them), and a mesh of opaque vertices then
// shows the same pixels replacing the output as blended over it, without the output being read.
BlendMode pictureBlend(Color4B clear, const transition::Mesh& mesh) {
  const bool opaque = clear.a == 255 && std::all_of(mesh.vertices.begin(), mesh.vertices.end(),
                                                    [](const Vertex& v) { return v.color.a == 255; });
  return opaque ? BlendMode::Replace : BlendMode::Alpha;
}

// Whether the bottom picture of a transition covers the whole output and replaces its pixels,
// leaving nothing of a clear beneath it to show.
bool hidesTheOutput(Color4B clear, const transition::Mesh& bottom, const CanvasMapping& mapping) {
  return pictureBlend(clear, bottom) == BlendMode::Replace && GeometryPainter::quadCoversOutput(bottom.vertices, mapping);
}

}  // namespace

Renderer::Renderer(std::unique_ptr<Sdl> sdl)
    : sdl_(std::move(sdl)),
      shown_(std::make_unique<ShownFrame>()),
      painter_(std::make_unique<GeometryPainter>(sdl_->renderer)) {
  SDL_Renderer* renderer = sdl_->renderer;
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  list_.setTrimming(!software);
  if (sdl_->surface == nullptr) {
    windowRenderer = this;
    // A GPU copy stands in for the pixels of asset images; software drawing needs them.
    if (!software) Texture::Sdl::setPixelsHeldBy(renderer);
  }
}

Renderer* Renderer::window() { return windowRenderer; }

bool Renderer::isSoftware() const { return sdl_->surface != nullptr; }

Renderer::~Renderer() {
  if (windowRenderer == this) {
    windowRenderer = nullptr;
    Texture::Sdl::setPixelsHeldBy(nullptr);
  }
  for (SDL_Texture*& p : sdl_->pictures) {
    if (p != nullptr) SDL_DestroyTexture(p);
  }
  if (sdl_->captureTarget != nullptr) SDL_DestroyTexture(sdl_->captureTarget);
  Texture::Sdl::releaseCopiesFor(sdl_->renderer);
  if (sdl_->ownsRenderer) {
    SDL_DestroyRenderer(sdl_->renderer);
  }
  SDL_FreeSurface(sdl_->surface);
}

std::unique_ptr<Renderer> Renderer::Sdl::forWindow(SDL_Window* window, bool vsync) {
  if (window == nullptr) {
    engine::log("renderer could not be made: no window");
    return nullptr;
  }
  if (SDL_Renderer* existing = SDL_GetRenderer(window)) {
    auto borrowed = std::make_unique<Sdl>(Sdl{.renderer = existing, .ownsRenderer = false});
    return std::unique_ptr<Renderer>(new Renderer(std::move(borrowed)));
  }
  // Target textures (for transitions) are not asked for: drivers announce them only once made,
  // so asking would pass over the accelerated ones; without them a transition shows the new scene.
  Uint32 flags = 0;
  if (vsync) {
    flags |= SDL_RENDERER_PRESENTVSYNC;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
  if (renderer == nullptr) {
    renderer = SDL_CreateRenderer(window, -1, flags);
  }
  if (renderer == nullptr) {
    engine::log("renderer could not be made for the window: %s", SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Sdl>(Sdl{.renderer = renderer})));
}

std::unique_ptr<Renderer> Renderer::headless(int width, int height) {
  if (width <= 0 || height <= 0) {
    engine::log("renderer could not be made: size %d x %d", width, height);
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    engine::log("renderer could not be made: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<Renderer>(new Renderer(std::make_unique<Sdl>(Sdl{.renderer = renderer, .surface = surface})));
}

int Renderer::width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  return h;
}

void Renderer::renderFrame(const Frame& frame) {
  if (!presentUnlessShown(frame)) {
    draw(frame);
    present();
  }
  // After the present, a quarter of a frame goes to the GPU's chores: the copies of images let go
  // are destroyed (a millisecond of it at most), then images decoded ahead go up, a few at a time.
  // Not while a transition's frames (two scenes drawn each) have no time to spare.
  if (frame.transitioning) return;
  constexpr double kChoresMs = 4.0;
  constexpr double kDestroyingMs = 1.0;
  const auto start = std::chrono::steady_clock::now();
  Texture::Sdl::destroyRetired(sdl_->renderer, kDestroyingMs);
  if (frame.uploads != nullptr) {
    const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    frame.uploads->uploadFinished(std::max(kChoresMs - spent, 0.0), [this](const Texture& t, int rows) {
      return Texture::Sdl::uploadRows(t, sdl_->renderer, rows);
    });
  }
}

void Renderer::present() {
  shown_->forget();
  SDL_RenderPresent(sdl_->renderer);
}

void Renderer::redrawNextFrame() { shown_->forget(); }

bool Renderer::presentUnlessShown(const Frame& frame) {
  if (!skipsUnchangedFrames_ || frame.scene == nullptr || frame.transitioning || frame.leaving ||
      sdl_->surface != nullptr) {
    return false;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  buildList(*frame.scene, frame.design, w, h);
  const ShownFrame::Output output{w, h, frame.design, clear_};
  if (shown_->shows(list_, output, sdl_->renderer)) return true;
  sdl_->outgoingPictured = nullptr;
  painter_->paintOverClear(list_, CanvasMapping::exactFit(frame.design, w, h), clear_);
  SDL_RenderPresent(sdl_->renderer);
  shown_->shownNow(list_, output);
  return true;
}

void Renderer::draw(const Frame& frame) {
  shown_->forget();
  if (frame.scene != nullptr && frame.transitioning && frame.outgoing != nullptr) {
    drawTransition(frame);
    return;
  }
  sdl_->outgoingPictured = nullptr;
  if (frame.scene == nullptr) {
    clearOutput();
    return;
  }
  // A window's last frame before a transition is drawn into the outgoing picture and shown from
  // there, so the transition's first frame has only the incoming scene to draw.
  if (frame.leaving && sdl_->surface == nullptr && drawThroughOutgoingPicture(frame)) {
    return;
  }
  drawNode(*frame.scene, frame.design);
}

Size Renderer::canvasOf(Size design, int w, int h) {
  return design.width > 0 && design.height > 0 ? design : Size{static_cast<float>(w), static_cast<float>(h)};
}

Renderer::PixelSize Renderer::pictureSizeFor(Size canvas, int w, int h) const {
  if (!picturesAtCanvasSize_) return {w, h};
  return {std::min(w, static_cast<int>(std::lround(canvas.width))),
          std::min(h, static_cast<int>(std::lround(canvas.height)))};
}

bool Renderer::drawThroughOutgoingPicture(const Frame& frame) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  const Size canvas = canvasOf(frame.design, w, h);
  const PixelSize picture = pictureSizeFor(canvas, w, h);
  SDL_Texture* target = sdl_->picture(0, picture.width, picture.height);
  if (target == nullptr || SDL_SetRenderTarget(sdl_->renderer, target) != 0) {
    return false;
  }
  paintTree(*frame.scene, canvas, picture.width, picture.height);
  SDL_SetRenderTarget(sdl_->renderer, nullptr);
  sdl_->outgoingPictured = frame.scene;
  transition::Mesh whole;
  const Rect all{0, 0, canvas.width, canvas.height};
  transition::pictureQuadInto(whole, transition::Picture::Outgoing, all, all, canvas);
  const CanvasMapping mapping = CanvasMapping::exactFit(canvas, w, h);
  if (!hidesTheOutput(clear_, whole, mapping)) clearOutput();
  painter_->paint(target, pictureBlend(clear_, whole), whole.vertices, whole.indices, mapping);
  return true;
}

void Renderer::clearOutput() { painter_->clear(clear_); }

void Renderer::buildList(const Node& root, Size design, int w, int h) {
  list_.clear();
  // The output shows the design canvas (without one, its pixels) and nothing beyond it.
  const bool hasDesign = design.width > 0 && design.height > 0;
  list_.setCullRect({0, 0, hasDesign ? design.width : static_cast<float>(w),
                     hasDesign ? design.height : static_cast<float>(h)});
  root.visit(list_, Affine::identity(), 255.0f);
}

void Renderer::paintTree(const Node& root, Size design, int w, int h) {
  buildList(root, design, w, h);
  painter_->paintOverClear(list_, CanvasMapping::exactFit(design, w, h), clear_);
}

void Renderer::drawNode(const Node& root, Size design) {
  shown_->forget();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  paintTree(root, design, w, h);
}

void Renderer::drawList(const DrawList& list, Size design) {
  shown_->forget();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  painter_->paint(list, CanvasMapping::exactFit(design, w, h));
}

SDL_Texture* Renderer::Sdl::picture(int index, int w, int h) {
  if (pictureWidth != w || pictureHeight != h) {
    for (SDL_Texture*& p : pictures) {
      if (p != nullptr) SDL_DestroyTexture(p);
      p = nullptr;
    }
    pictureWidth = w;
    pictureHeight = h;
    picturesFailed = false;
    outgoingPictured = nullptr;
  }
  if (pictures[index] == nullptr && !picturesFailed) {
    pictures[index] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (pictures[index] == nullptr) {
      // Logged once per output size; the transition then shows the new scene plainly.
      engine::log("transition picture could not be made: %s", SDL_GetError());
      picturesFailed = true;
    }
  }
  return pictures[index];
}

void Renderer::drawTransition(const Frame& frame) {
  const Scene& incoming = *frame.scene;
  const Size design = frame.design;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  const Size canvas = canvasOf(design, w, h);
  const PixelSize picture = pictureSizeFor(canvas, w, h);
  transition::frameInto(frame.transition.kind, frame.progress, canvas, meshes_);

  const Scene* scenes[2] = {frame.outgoing, &incoming};
  SDL_Texture* drawn[2] = {nullptr, nullptr};
  for (const transition::Mesh& mesh : meshes_) {
    const int index = mesh.picture == transition::Picture::Outgoing ? 0 : 1;
    if (drawn[index] != nullptr) {
      continue;
    }
    SDL_Texture* target = sdl_->picture(index, picture.width, picture.height);
    // The outgoing scene stands still for the whole transition (it gets no frames), so its
    // picture is drawn once: here, or in the frame before when the change was asked for by then.
    if (index == 0 && target != nullptr && sdl_->outgoingPictured == scenes[0]) {
      drawn[index] = target;
      continue;
    }
    if (target == nullptr || SDL_SetRenderTarget(sdl_->renderer, target) != 0) {
      drawNode(incoming, design);
      return;
    }
    paintTree(*scenes[index], canvas, picture.width, picture.height);
    SDL_SetRenderTarget(sdl_->renderer, nullptr);
    drawn[index] = target;
    if (index == 0) sdl_->outgoingPictured = scenes[0];
  }
  const CanvasMapping mapping = CanvasMapping::exactFit(canvas, w, h);
  if (meshes_.empty() || !hidesTheOutput(clear_, meshes_.front(), mapping)) clearOutput();
  for (const transition::Mesh& mesh : meshes_) {
    SDL_Texture* texture = drawn[mesh.picture == transition::Picture::Outgoing ? 0 : 1];
    painter_->paint(texture, pictureBlend(clear_, mesh), mesh.vertices, mesh.indices, mapping);
  }
}

std::shared_ptr<Texture> Renderer::readPixels() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_->renderer, &w, &h);
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (pixels == nullptr ||
      SDL_RenderReadPixels(sdl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
    engine::log("frame could not be read back: %s", SDL_GetError());
    SDL_FreeSurface(pixels);
    return nullptr;
  }
  return Texture::Sdl::fromSurface(pixels, "frame");
}

bool Renderer::savePng(const std::filesystem::path& path) const {
  const std::shared_ptr<Texture> frame = readPixels();
  return frame != nullptr && writePngAtomically(frame->pixels(), path);
}

}  // namespace engine

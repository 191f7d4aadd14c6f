#include "engine/frame/RenderTarget.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "GeometryPainter.hpp"
#include "RendererSdl.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"
#include "render/TextureSdl.hpp"

namespace engine {
namespace {

// Larger than any screen we draw; keeps an absurd request from asking for gigabytes.
constexpr int kMaxSide = 8192;

// Copies `rows` rows of `source` from its top into `target` in reverse order, the first of them
// to `target`'s row `lastRow`, the next to the row above it, and so on.
void copyRowsFlipped(const SDL_Surface* source, int rows, SDL_Surface* target, int lastRow) {
  const auto rowBytes = static_cast<std::size_t>(source->w) * 4;
  for (int y = 0; y < rows; ++y) {
    std::memcpy(static_cast<Uint8*>(target->pixels) + static_cast<std::ptrdiff_t>(lastRow - y) * target->pitch,
                static_cast<const Uint8*>(source->pixels) + static_cast<std::ptrdiff_t>(y) * source->pitch, rowBytes);
  }
}

// A copy with the rows in reverse order.
SDL_Surface* flippedCopy(SDL_Surface* source) {
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (copy != nullptr) copyRowsFlipped(source, source->h, copy, source->h - 1);
  return copy;
}

SDL_Surface* rgbaSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

}  // namespace

struct RenderTarget::Sdl {
  int width = 0;  // in pixels
  int height = 0;
  // The picture (software); on a window, the picture read back so far, already upside down,
  // made at the first band of a read-back and given to the texture once whole.
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;  // owned when software; the window's otherwise
  SDL_Texture* onWindow = nullptr;   // the window renderer's target texture, if drawn there
  bool lent = false;                 // onWindow is the window's capture target, given back at the end
  SDL_Surface* band = nullptr;       // on a window, where a band is read to, before it is flipped
};

RenderTarget::RenderTarget(Size size, const Sdl& sdl)
    : size_(size), sdl_(std::make_unique<Sdl>(sdl)), painter_(std::make_unique<GeometryPainter>(sdl.renderer)) {}

RenderTarget::~RenderTarget() {
  if (sdl_->onWindow != nullptr) {
    // The window's renderer takes its textures with it when it goes first.
    if (Renderer* window = Renderer::window(); window != nullptr && window->sdl().renderer == sdl_->renderer) {
      if (sdl_->lent) {
        window->sdl().takeBackCaptureTarget(sdl_->onWindow);
      } else {
        SDL_DestroyTexture(sdl_->onWindow);
      }
    }
  } else {
    Texture::Sdl::releaseCopiesFor(sdl_->renderer);
    SDL_DestroyRenderer(sdl_->renderer);
  }
  SDL_FreeSurface(sdl_->surface);
  SDL_FreeSurface(sdl_->band);
}

// Drawing onto the window renderer's target texture, and back to what it drew on before.
class RenderTarget::OnTarget {
 public:
  explicit OnTarget(const RenderTarget& t)
      : renderer_(t.sdl_->renderer), previous_(SDL_GetRenderTarget(t.sdl_->renderer)) {
    ok_ = t.sdl_->onWindow == nullptr || SDL_SetRenderTarget(renderer_, t.sdl_->onWindow) == 0;
    restore_ = t.sdl_->onWindow != nullptr;
  }
  ~OnTarget() {
    if (restore_) SDL_SetRenderTarget(renderer_, previous_);
  }
  bool ok() const { return ok_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  bool ok_ = true;
  bool restore_ = false;
};

std::unique_ptr<RenderTarget> RenderTarget::create(float widthPoints, float heightPoints) {
  const long w = std::isfinite(widthPoints) ? std::lround(widthPoints) : 0;
  const long h = std::isfinite(heightPoints) ? std::lround(heightPoints) : 0;
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
    engine::log("render target could not be made: size %g x %g", static_cast<double>(widthPoints),
                static_cast<double>(heightPoints));
    return nullptr;
  }
  const Size size{widthPoints, heightPoints};
  const int pw = static_cast<int>(w), ph = static_cast<int>(h);
  // With a window on a GPU, the picture is drawn by the window's own renderer into a texture of
  // its: the images it shows are there already (a software renderer would need every image's
  // pixels again, and upload them all), and the window's frame is left as it was. Its pixels
  // need memory only once read back: not in the frame that draws it.
  if (Renderer* window = Renderer::window(); window != nullptr && !window->isSoftware()) {
    SDL_RendererInfo info{};
    SDL_Renderer* r = window->sdl().renderer;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
      // The window's own capture target when it is free: made and used once at start already.
      if (SDL_Texture* lent = window->sdl().lendCaptureTarget(pw, ph)) {
        return std::unique_ptr<RenderTarget>(
            new RenderTarget(size, {.width = pw, .height = ph, .renderer = r, .onWindow = lent, .lent = true}));
      }
      if (SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pw, ph)) {
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        return std::unique_ptr<RenderTarget>(
            new RenderTarget(size, {.width = pw, .height = ph, .renderer = r, .onWindow = target}));
      }
    }
  }
  SDL_Surface* surface = rgbaSurface(pw, ph);
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    engine::log("render target could not be made: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<RenderTarget>(
      new RenderTarget(size, {.width = pw, .height = ph, .surface = surface, .renderer = renderer}));
}

int RenderTarget::pixelWidth() const { return sdl_->width; }
int RenderTarget::pixelHeight() const { return sdl_->height; }

void RenderTarget::begin() {
  const OnTarget on(*this);
  if (!on.ok()) {
    engine::log("render target could not be drawn on: %s", SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(sdl_->renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_->renderer, 0, 0, 0, 0);
  SDL_RenderClear(sdl_->renderer);
  drawing_ = true;
  readBackPending_ = false;  // the earlier picture is gone
  rowsRead_ = 0;
}

void RenderTarget::draw(const Node& node) {
  if (!drawing_) {
    return;
  }
  DrawList list;
  list.setCullRect({0, 0, size_.width, size_.height});
  list.setTrimming(sdl_->onWindow != nullptr);
  node.visit(list, Affine::identity(), 255.0f);
  const OnTarget on(*this);
  if (on.ok()) painter_->paint(list, CanvasMapping::exactFit(size_, sdl_->width, sdl_->height));
}

void RenderTarget::end() {
  endWithoutReadBack();
  readBack();
}

void RenderTarget::endWithoutReadBack() {
  if (!drawing_) {
    return;
  }
  drawing_ = false;
  readBackPending_ = true;
  if (sdl_->onWindow == nullptr) {
    readBack();
  }
}

void RenderTarget::readBack() { readBackRows(sdl_->height); }

bool RenderTarget::readBackRows(int maxRows) {
  if (!readBackPending_) {
    return false;
  }
  if (sdl_->onWindow == nullptr) {
    // Drawn in memory: the picture is there whole once the drawing is flushed.
    readBackPending_ = false;
    SDL_RenderFlush(sdl_->renderer);
    texture_ = Texture::Sdl::fromSurface(flippedCopy(sdl_->surface), "render target");
    if (!texture_) engine::log("render target could not be read back: %s", SDL_GetError());
    return false;
  }
  const int rows = std::clamp(maxRows, 0, sdl_->height - rowsRead_);
  if (rows > 0 && !readBand(rows)) {
    engine::log("render target could not be read back: %s", SDL_GetError());
    readBackPending_ = false;
    return false;
  }
  rowsRead_ += rows;
  if (rowsRead_ < sdl_->height) {
    return true;
  }
  readBackPending_ = false;
  SDL_FreeSurface(std::exchange(sdl_->band, nullptr));
  texture_ = Texture::Sdl::fromSurface(std::exchange(sdl_->surface, nullptr), "render target");
  if (!texture_) engine::log("render target could not be read back: %s", SDL_GetError());
  return false;
}

bool RenderTarget::readBand(int rows) {
  if (sdl_->surface == nullptr) sdl_->surface = rgbaSurface(sdl_->width, sdl_->height);
  if (sdl_->band == nullptr || sdl_->band->h < rows) {
    SDL_FreeSurface(sdl_->band);
    sdl_->band = rgbaSurface(sdl_->width, rows);
  }
  if (sdl_->surface == nullptr || sdl_->band == nullptr) {
    return false;
  }
  // The target's rows top down, as one read of it all gives them; stored upside down, as GPU
  // targets store theirs (the photo sprite is flipped to show it).
  const SDL_Rect band{0, rowsRead_, sdl_->width, rows};
  const OnTarget on(*this);
  if (!on.ok() ||
      SDL_RenderReadPixels(sdl_->renderer, &band, SDL_PIXELFORMAT_RGBA32, sdl_->band->pixels, sdl_->band->pitch) != 0) {
    return false;
  }
  copyRowsFlipped(sdl_->band, rows, sdl_->surface, sdl_->height - 1 - rowsRead_);
  return true;
}

bool RenderTarget::saveToFile(std::string_view fileName) const {
  if (!Files::isSafeRelativeName(fileName)) {
    engine::log("image could not be saved: %.*s (not a plain file name)", static_cast<int>(fileName.size()),
                fileName.data());
    return false;
  }
  const auto path = Files::writablePath(fileName);
  return path && saveToPath(*path);
}

bool RenderTarget::saveToPath(const std::filesystem::path& path) const {
  if (!texture_) {
    engine::log("image could not be saved: %s (nothing drawn yet)", path.string().c_str());
    return false;
  }
  SDL_Surface* upright = flippedCopy(Texture::Sdl::surfaceOf(*texture_));
  RgbaPixels pixels;
  if (upright != nullptr) {
    pixels = {static_cast<const std::uint8_t*>(upright->pixels), upright->w, upright->h, upright->pitch};
  }
  const bool saved = writePngAtomically(pixels, path);
  SDL_FreeSurface(upright);
  return saved;
}

}  // namespace engine

#include "engine/frame/RenderTarget.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// A copy with the rows in reverse order.
SDL_Surface* flippedCopy(SDL_Surface* source) {
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, source->w, source->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (copy == nullptr) {
    return nullptr;
  }
  const auto rowBytes = static_cast<std::size_t>(source->w) * 4;
  for (int y = 0; y < source->h; ++y) {
    std::memcpy(static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(y) * copy->pitch,
                static_cast<const Uint8*>(source->pixels) +
                    static_cast<std::ptrdiff_t>(source->h - 1 - y) * source->pitch,
                rowBytes);
  }
  return copy;
}

}  // namespace

struct RenderTarget::Sdl {
  SDL_Surface* surface = nullptr;    // the picture (software), or where it is read back to
  SDL_Renderer* renderer = nullptr;  // owned when software; the window's otherwise
  SDL_Texture* onWindow = nullptr;   // the window renderer's target texture, if drawn there
  bool lent = false;                 // onWindow is the window's capture target, given back at the end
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
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
  // With a window on a GPU, the picture is drawn by the window's own renderer into a texture of
  // its: the images it shows are there already (a software renderer would need every image's
  // pixels again, and upload them all), and the window's frame is left as it was.
  if (Renderer* window = Renderer::window(); surface != nullptr && window != nullptr && !window->isSoftware()) {
    SDL_RendererInfo info{};
    SDL_Renderer* r = window->sdl().renderer;
    if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
      // The window's own capture target when it is free: made and used once at start already.
      if (SDL_Texture* lent = window->sdl().lendCaptureTarget(static_cast<int>(w), static_cast<int>(h))) {
        return std::unique_ptr<RenderTarget>(new RenderTarget({widthPoints, heightPoints}, {surface, r, lent, true}));
      }
      if (SDL_Texture* target = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                  static_cast<int>(w), static_cast<int>(h))) {
        SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
        return std::unique_ptr<RenderTarget>(new RenderTarget({widthPoints, heightPoints}, {surface, r, target}));
      }
    }
  }
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    engine::log("render target could not be made: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<RenderTarget>(new RenderTarget({widthPoints, heightPoints}, {surface, renderer}));
}

int RenderTarget::pixelWidth() const { return sdl_->surface->w; }
int RenderTarget::pixelHeight() const { return sdl_->surface->h; }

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
  if (on.ok()) painter_->paint(list, CanvasMapping::exactFit(size_, sdl_->surface->w, sdl_->surface->h));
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

void RenderTarget::readBack() { readBackRows(sdl_->surface->h); }

bool RenderTarget::readBackRows(int maxRows) {
  if (!readBackPending_) {
    return false;
  }
  const int rows = std::clamp(maxRows, 0, sdl_->surface->h - rowsRead_);
  if (sdl_->onWindow != nullptr && rows > 0) {
    // The target's rows as the GPU stores them; each band lands where the whole read would put it.
    const SDL_Rect band{0, rowsRead_, sdl_->surface->w, rows};
    const OnTarget on(*this);
    if (!on.ok() || SDL_RenderReadPixels(sdl_->renderer, &band, SDL_PIXELFORMAT_RGBA32,
                                         static_cast<Uint8*>(sdl_->surface->pixels) + rowsRead_ * sdl_->surface->pitch,
                                         sdl_->surface->pitch) != 0) {
      engine::log("render target could not be read back: %s", SDL_GetError());
      readBackPending_ = false;
      return false;
    }
  }
  rowsRead_ += rows;
  if (sdl_->onWindow != nullptr && rowsRead_ < sdl_->surface->h) {
    return true;
  }
  readBackPending_ = false;
  SDL_RenderFlush(sdl_->renderer);
  // Stored upside down, as GPU targets store theirs: the photo sprite is flipped to show it.
  texture_ = Texture::Sdl::fromSurface(flippedCopy(sdl_->surface), "render target");
  if (!texture_) {
    engine::log("render target could not be read back: %s", SDL_GetError());
  }
  return false;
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

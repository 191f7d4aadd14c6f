#include "engine/render/RenderTarget.hpp"

#include <SDL.h>

#include <cmath>
#include <cstring>

#include "GeometryPainter.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Node.hpp"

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

RenderTarget::RenderTarget(Size size, SDL_Surface* surface, SDL_Renderer* renderer)
    : size_(size), surface_(surface), renderer_(renderer), painter_(std::make_unique<GeometryPainter>(renderer)) {}

RenderTarget::~RenderTarget() {
  Texture::releaseCopiesFor(renderer_);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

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
  SDL_Renderer* renderer = surface != nullptr ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    engine::log("render target could not be made: %s", SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<RenderTarget>(new RenderTarget({widthPoints, heightPoints}, surface, renderer));
}

int RenderTarget::pixelWidth() const { return surface_->w; }
int RenderTarget::pixelHeight() const { return surface_->h; }

void RenderTarget::begin() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  drawing_ = true;
}

void RenderTarget::draw(const Node& node) {
  if (!drawing_) {
    return;
  }
  DrawList list;
  list.setCullRect({0, 0, size_.width, size_.height});
  node.visit(list, Affine::identity(), 255.0f);
  painter_->paint(list, CanvasMapping::exactFit(size_, surface_->w, surface_->h));
}

void RenderTarget::end() {
  if (!drawing_) {
    return;
  }
  drawing_ = false;
  SDL_RenderFlush(renderer_);
  // Stored upside down, as GPU targets store theirs: the photo sprite is flipped to show it.
  texture_ = Texture::fromSurface(flippedCopy(surface_), "render target");
  if (!texture_) {
    engine::log("render target could not be read back: %s", SDL_GetError());
  }
}

bool RenderTarget::saveToFile(std::string_view fileName) const {
  if (!Files::isSafeRelativeName(fileName)) {
    engine::log("image could not be saved: %.*s (not a plain file name)", static_cast<int>(fileName.size()),
                fileName.data());
    return false;
  }
  return saveToPath(Files::writableFolder() / std::string(fileName));
}

bool RenderTarget::saveToPath(const std::filesystem::path& path) const {
  if (!texture_) {
    engine::log("image could not be saved: %s (nothing drawn yet)", path.string().c_str());
    return false;
  }
  SDL_Surface* upright = flippedCopy(texture_->surface());
  const bool saved = writePngAtomically(upright, path);
  SDL_FreeSurface(upright);
  return saved;
}

}  // namespace engine

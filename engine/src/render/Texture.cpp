#include "engine/render/Texture.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_set>

#include "TextureHeader.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Every live texture, so that a dying renderer can take its copies back. Textures may be made
// off the main thread (image decoding), hence the lock.
struct Registry {
  std::mutex mutex;
  std::unordered_set<const Texture*> textures;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name) : surface_(surface), name_(std::move(name)) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.textures.insert(this);
}

Texture::~Texture() {
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.textures.erase(this);
  }
  if (gpu_ != nullptr) {
    SDL_DestroyTexture(gpu_);
  }
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::fromSurface(SDL_Surface* surface, std::string name) {
  if (surface == nullptr) {
    return nullptr;
  }
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (converted == nullptr) {
      engine::log("image could not be converted: %s (%s)", name.c_str(), SDL_GetError());
      return nullptr;
    }
    surface = converted;
  }
  return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::fromEncoded(const void* data, std::size_t size, std::string name) {
  // The header decides, never the name: only PNG is decoded, and only up to the largest size
  // the game draws, so a hostile file costs its header's worth of reading and one log line.
  const std::span<const std::uint8_t> bytes(static_cast<const std::uint8_t*>(data), size);
  if (sniffImageType(bytes) != ImageType::Png) {
    engine::log("image refused: %s is not a PNG file", name.c_str());
    return nullptr;
  }
  const auto declared = readImageSize(bytes, ImageType::Png);
  if (!declared) {
    engine::log("image refused: %s has an unreadable PNG header", name.c_str());
    return nullptr;
  }
  if (declared->width > kMaxTextureSide || declared->height > kMaxTextureSide) {
    engine::log("image refused: %s is %u x %u pixels, more than %u a side", name.c_str(), declared->width,
                declared->height, kMaxTextureSide);
    return nullptr;
  }
  if (!pngChunksComplete(bytes)) {
    engine::log("image could not be decoded: %s (the PNG is cut short: its chunks run past its end)", name.c_str());
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  SDL_Surface* surface = rw != nullptr ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw != nullptr) SDL_RWclose(rw);
  if (surface == nullptr) {
    engine::log("image could not be decoded: %s (%s)", name.c_str(), IMG_GetError());
    return nullptr;
  }
  return fromSurface(surface, std::move(name));
}

int Texture::width() const { return surface_->w; }
int Texture::height() const { return surface_->h; }

SDL_Texture* Texture::sdlTexture(SDL_Renderer* renderer) const {
  if (gpuOwner_ == renderer && (gpu_ != nullptr || gpuRefused_)) {
    return gpu_;
  }
  if (gpu_ != nullptr) {
    SDL_DestroyTexture(gpu_);
    gpu_ = nullptr;
  }
  gpu_ = SDL_CreateTextureFromSurface(renderer, surface_);
  gpuOwner_ = renderer;
  // A renderer that refuses a texture (too large for it, out of memory) refuses it every frame:
  // tried once, logged once, then drawn as nothing by that renderer.
  gpuRefused_ = gpu_ == nullptr;
  if (gpu_ == nullptr) {
    engine::log("texture could not be made for drawing: %s (%s)", name_.c_str(), SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(gpu_, SDL_BLENDMODE_BLEND);
  }
  return gpu_;
}

void Texture::releaseCopiesFor(SDL_Renderer* renderer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  for (const Texture* texture : r.textures) {
    if (texture->gpuOwner_ == renderer) {
      if (texture->gpu_ != nullptr) SDL_DestroyTexture(texture->gpu_);
      texture->gpu_ = nullptr;
      texture->gpuOwner_ = nullptr;
      texture->gpuRefused_ = false;
    }
  }
}

}  // namespace engine

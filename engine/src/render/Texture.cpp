#include "engine/render/Texture.hpp"

#include <cstdint>
#include <mutex>
#include <span>
#include <unordered_set>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

#include "PngDecoder.hpp"
#include "TextureHeader.hpp"
#include "TextureSdl.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Every live texture, so that a dying renderer can take its copies back, and the copies of dead
// textures still to be destroyed. Textures may be made and let go off the main thread (image
// decoding), hence the lock.
struct Registry {
  std::mutex mutex;
  std::unordered_set<const Texture*> textures;
  std::vector<Texture::Sdl::Copy> retired;  // oldest first
};

// Never destroyed: a texture may die after the statics (a decoder's at the end of the process).
Registry& registry() {
  static auto* instance = new Registry;
  return *instance;
}

std::atomic<SDL_Renderer*> pixelsHolder{nullptr};

// A renderer that refuses a texture (too large for it, out of memory) refuses it every frame:
// tried once, logged once, then drawn as nothing by that renderer.
void logRefusal(const std::string& name, const SDL_Surface* pixels) {
  engine::log("texture could not be made for drawing: %s (%s)", name.c_str(),
              pixels != nullptr ? SDL_GetError() : "its pixels could not be read again");
}

// Below this share of the whole image, drawing only the opaque part pays for its arithmetic.
constexpr float kTrimmedShare = 0.75f;
// Grown by this many pixels on each side: smoothing reads one pixel beyond a sample's own.
constexpr int kOpaqueMargin = 2;

// The surface in RGBA32 (the one given, or a converted copy in its place); null, with one log
// line, when it cannot be converted.
SDL_Surface* toRgba32(SDL_Surface* surface, const std::string& name) {
  if (surface->format->format == SDL_PIXELFORMAT_RGBA32) {
    return surface;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (converted == nullptr) {
    engine::log("image could not be converted: %s (%s)", name.c_str(), SDL_GetError());
  }
  return converted;
}

// The PNG's pixels after its header checks; null, with one log line, on failure.
SDL_Surface* decodeChecked(const void* data, std::size_t size, const std::string& name) {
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
  std::string problem;
  SDL_Surface* surface = decodePng(bytes, problem);
  if (surface == nullptr) {
    engine::log("image could not be decoded: %s (%s)", name.c_str(), problem.c_str());
  }
  return surface;
}

}  // namespace

Texture::Texture(std::unique_ptr<Sdl> sdl, std::string name)
    : sdl_(std::move(sdl)), width_(sdl_->surface->w), height_(sdl_->surface->h), name_(std::move(name)) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.textures.insert(this);
}

Texture::~Texture() {
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    r.textures.erase(this);
    // A screen that goes lets go of its images all at once, and destroying a GPU texture can
    // cost a millisecond: the renderer destroys them over its next frames (destroyRetired).
    for (const Sdl::Copy& copy : sdl_->copies) {
      if (copy.texture != nullptr) r.retired.push_back(copy);
    }
  }
  SDL_FreeSurface(sdl_->surface);
}

void Texture::Sdl::setPixelsHeldBy(SDL_Renderer* renderer) { pixelsHolder = renderer; }

void Texture::measureOpaquePart() {
  const SDL_Surface* surface = sdl_->surface;
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  bool opaqueSoFar = width_ > 0 && height_ > 0;
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    // Most images with any transparency show it in their first row: few rows are read for them.
    if (opaqueSoFar) {
      std::uint8_t alphas = 255;
      for (int x = 0; x < width_; ++x) alphas &= row[4 * x + 3];
      opaqueSoFar = alphas == 255;
    }
    int first = -1, last = -1;
    for (int x = 0; x < width_; ++x) {
      if (row[4 * x + 3] != 0) {
        first = x;
        break;
      }
    }
    if (first < 0) continue;
    for (int x = width_ - 1; x >= first; --x) {
      if (row[4 * x + 3] != 0) {
        last = x;
        break;
      }
    }
    x0 = std::min(x0, first);
    x1 = std::max(x1, last);
    y0 = std::min(y0, y);
    y1 = y;
  }
  fullyOpaque_ = opaqueSoFar;
  if (x1 < 0) {
    // Wholly transparent: kept whole, as there is no part to prefer.
    return;
  }
  x0 = std::max(0, x0 - kOpaqueMargin);
  y0 = std::max(0, y0 - kOpaqueMargin);
  x1 = std::min(width_, x1 + 1 + kOpaqueMargin);
  y1 = std::min(height_, y1 + 1 + kOpaqueMargin);
  const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
  opaque_ = {static_cast<float>(x0) / w, static_cast<float>(y0) / h, static_cast<float>(x1) / w,
             static_cast<float>(y1) / h};
  trimmed_ = static_cast<float>((x1 - x0) * (y1 - y0)) < kTrimmedShare * w * h;
}

std::shared_ptr<Texture> Texture::Sdl::fromSurface(SDL_Surface* surface, std::string name) {
  if (surface == nullptr || (surface = toRgba32(surface, name)) == nullptr) {
    return nullptr;
  }
  return std::shared_ptr<Texture>(new Texture(std::make_unique<Sdl>(Sdl{.surface = surface}), std::move(name)));
}

std::shared_ptr<Texture> Texture::fromEncoded(const void* data, std::size_t size, std::string name) {
  SDL_Surface* surface = decodeChecked(data, size, name);
  if (surface == nullptr) {
    return nullptr;
  }
  std::shared_ptr<Texture> texture(new Texture(std::make_unique<Sdl>(Sdl{.surface = surface}), std::move(name)));
  texture->fromAsset_ = true;
  texture->measureOpaquePart();
  return texture;
}

SDL_Surface* Texture::Sdl::surfaceOf(const Texture& texture) {
  Sdl& sdl = *texture.sdl_;
  if (sdl.surface == nullptr && texture.fromAsset_) {
    if (auto bytes = Files::readAsset(texture.name_)) {
      sdl.surface = decodeChecked(bytes->data(), bytes->size(), texture.name_);
    }
  }
  return sdl.surface;
}

bool Texture::hasPixels() const { return sdl_->surface != nullptr; }

RgbaPixels Texture::pixels() const {
  const SDL_Surface* s = Sdl::surfaceOf(*this);
  if (s == nullptr) return {};
  return {static_cast<const std::uint8_t*>(s->pixels), s->w, s->h, s->pitch};
}

SDL_Texture* Texture::Sdl::makeCopy(const Texture& texture, SDL_Renderer* renderer) {
  Sdl& sdl = *texture.sdl_;
  SDL_Surface* pixels = surfaceOf(texture);
  SDL_Texture* made = pixels != nullptr ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
  sdl.copies.push_back({renderer, made});
  if (made == nullptr) {
    logRefusal(texture.name_, pixels);
    return nullptr;
  }
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  letPixelsGoFor(texture, renderer);
  return made;
}

void Texture::Sdl::letPixelsGoFor(const Texture& texture, SDL_Renderer* renderer) {
  Sdl& sdl = *texture.sdl_;
  if (texture.fromAsset_ && renderer == pixelsHolder.load()) {
    SDL_FreeSurface(sdl.surface);
    sdl.surface = nullptr;
  }
}

int Texture::Sdl::uploadRows(const Texture& texture, SDL_Renderer* renderer, int maxRows) {
  Sdl& sdl = *texture.sdl_;
  auto copy =
      std::find_if(sdl.copies.begin(), sdl.copies.end(), [renderer](const Copy& c) { return c.renderer == renderer; });
  if (copy == sdl.copies.end()) {
    if (maxRows >= texture.height_) {
      makeCopy(texture, renderer);
      return texture.height_;
    }
    // Made empty, of the image's size and in its pixels' format (RGBA32), so that the rows go as
    // they are; they follow over the next frames.
    SDL_Surface* pixels = surfaceOf(texture);
    SDL_Texture* made = pixels == nullptr ? nullptr
                                          : SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                              texture.width_, texture.height_);
    sdl.copies.push_back({renderer, made, made != nullptr ? texture.height_ : 0});
    if (made == nullptr) {
      logRefusal(texture.name_, pixels);
      return 0;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    copy = sdl.copies.end() - 1;
  }
  return sendRows(texture, *copy, maxRows);
}

int Texture::Sdl::sendRows(const Texture& texture, Copy& copy, int maxRows) {
  const int rows = std::min(std::max(maxRows, 0), copy.rowsLeft);
  if (rows == 0) {
    return 0;
  }
  const int first = texture.height_ - copy.rowsLeft;
  const SDL_Surface* pixels = surfaceOf(texture);
  const SDL_Rect band{0, first, texture.width_, rows};
  if (pixels == nullptr ||
      SDL_UpdateTexture(copy.texture, &band, static_cast<const std::uint8_t*>(pixels->pixels) + first * pixels->pitch,
                        pixels->pitch) != 0) {
    logRefusal(texture.name_, pixels);
    SDL_DestroyTexture(copy.texture);
    copy.texture = nullptr;
    copy.rowsLeft = 0;
    return 0;
  }
  copy.rowsLeft -= rows;
  if (copy.rowsLeft == 0) {
    letPixelsGoFor(texture, copy.renderer);
  }
  return rows;
}

SDL_Texture* Texture::Sdl::finishCopy(const Texture& texture, Copy& copy) {
  sendRows(texture, copy, copy.rowsLeft);
  return copy.texture;
}

std::size_t Texture::Sdl::destroyRetired(SDL_Renderer* renderer, double budgetMs) {
  const auto start = std::chrono::steady_clock::now();
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto next = r.retired.begin();
  for (bool first = true; next != r.retired.end(); first = false) {
    next = std::find_if(next, r.retired.end(), [renderer](const Copy& c) { return c.renderer == renderer; });
    if (next == r.retired.end()) break;
    if (!first && std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >= budgetMs) {
      break;
    }
    SDL_DestroyTexture(next->texture);
    next = r.retired.erase(next);
  }
  return static_cast<std::size_t>(
      std::count_if(next, r.retired.end(), [renderer](const Copy& c) { return c.renderer == renderer; }));
}

void Texture::Sdl::releaseCopiesFor(SDL_Renderer* renderer) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  std::erase_if(r.retired, [renderer](const Copy& copy) {
    if (copy.renderer != renderer) return false;
    SDL_DestroyTexture(copy.texture);
    return true;
  });
  for (const Texture* texture : r.textures) {
    std::erase_if(texture->sdl_->copies, [renderer](const Copy& copy) {
      if (copy.renderer != renderer) return false;
      if (copy.texture != nullptr) SDL_DestroyTexture(copy.texture);
      return true;
    });
  }
}

}  // namespace engine

// An image in memory: RGBA pixels decoded from a file (or read back from an off-screen target),
// with its size in pixels, one pixel per design point. The GPU copy for a renderer is made on
// first draw and kept until the texture dies or is drawn by another renderer.
// Textures are shared: sprites hold them by shared_ptr, the cache keeps one per file name.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
 public:
  // Takes ownership of the surface (converted to RGBA32 if it is not already). Null on failure.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
  // Decodes a PNG image from memory, after reading its header: anything that is not a PNG
  // (whatever its name says) or declares more than 4096 pixels a side is refused before decoding.
  // Null, with one log line, on failure.
  static std::shared_ptr<Texture> fromEncoded(const void* data, std::size_t size, std::string name);

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const;
  int height() const;
  // The file name it was loaded from, or a descriptive name for made textures.
  const std::string& name() const { return name_; }

  SDL_Surface* surface() const { return surface_; }
  // The renderer's copy, created on first use; null if the renderer cannot make one (asked once
  // per renderer: a refusal is remembered).
  SDL_Texture* sdlTexture(SDL_Renderer* renderer) const;

  // Destroys every texture's copy made by this renderer. A renderer calls it before it is
  // destroyed, as SDL frees the renderer's textures with it and a later use would be a dangling one.
  static void releaseCopiesFor(SDL_Renderer* renderer);

 private:
  Texture(SDL_Surface* surface, std::string name);

  SDL_Surface* surface_ = nullptr;
  std::string name_;
  mutable SDL_Texture* gpu_ = nullptr;
  mutable SDL_Renderer* gpuOwner_ = nullptr;
  mutable bool gpuRefused_ = false;  // gpuOwner_ would not make a copy
};

}  // namespace engine

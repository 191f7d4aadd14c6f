// An image: RGBA pixels decoded from a file (or read back from an off-screen target), with its
// size in pixels, one pixel per design point. Each renderer that draws it gets its own copy, made
// on first draw and kept until the texture or the renderer dies, so drawing through a second
// renderer (a capture) costs the first one nothing.
//
// Pixels of an image decoded from an asset file are let go once the window's GPU renderer holds
// its copy (setPixelsHeldBy): they are decoded again from the file, through the same checks, in
// the rare case something needs them later (a software renderer, surface()). Images made in
// memory keep their pixels.
//
// The opaque part: the rectangle of an asset image outside of which every pixel is fully
// transparent, grown by two pixels so that smoothing at its edge samples the same. Large images
// with wide transparent borders (face layers, masks) are drawn as that part only.
// Textures are shared: sprites hold them by shared_ptr, the cache keeps one per file name.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RgbaPixels.hpp"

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

  int width() const { return width_; }
  int height() const { return height_; }
  // The file name it was loaded from, or a descriptive name for made textures.
  const std::string& name() const { return name_; }

  // The pixels, decoded again from the asset file if they were let go (null if that fails).
  SDL_Surface* surface() const;
  // The same pixels as a view; no picture if they cannot be had. Valid while the texture keeps
  // its pixels: for as long as it lives, for a made texture.
  RgbaPixels pixels() const;
  // Whether the pixels are in memory now.
  bool hasPixels() const { return surface_ != nullptr; }

  // The opaque part (see above) in texture coordinates (u, v from 0 to 1, v = 0 at the top row),
  // and whether it is small enough that drawing only it is worth it.
  struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  };
  const UvRect& opaqueUv() const { return opaque_; }
  bool isTrimmed() const { return trimmed_; }
  // The renderer's copy, created on first use; null if the renderer cannot make one (asked once
  // per renderer: a refusal is remembered).
  SDL_Texture* sdlTexture(SDL_Renderer* renderer) const;

  // Destroys every texture's copy made by this renderer. A renderer calls it before it is
  // destroyed, as SDL frees the renderer's textures with it and a later use would be a dangling one.
  static void releaseCopiesFor(SDL_Renderer* renderer);

  // The renderer (a window's, on a GPU) whose copies stand in for the pixels of asset images;
  // null: every texture keeps its pixels. A renderer set here clears it before it goes.
  static void setPixelsHeldBy(SDL_Renderer* renderer);

 private:
  Texture(SDL_Surface* surface, std::string name);
  // Measures the opaque part; for images decoded from asset files.
  void measureOpaquePart();

  struct Copy {
    SDL_Renderer* renderer;
    SDL_Texture* texture;  // null: the renderer refused to make one, and is not asked again
  };

  mutable SDL_Surface* surface_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  bool fromAsset_ = false;  // its pixels can be decoded again from the file `name_`
  UvRect opaque_;
  bool trimmed_ = false;
  mutable std::vector<Copy> copies_;
};

}  // namespace engine

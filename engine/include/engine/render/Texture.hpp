// An image: RGBA pixels decoded from a file (or read back from an off-screen target), with its
// size in pixels, one pixel per design point. Each renderer that draws it gets its own copy, made
// on first draw and kept until the texture or the renderer dies, so drawing through a second
// renderer (a capture) costs the first one nothing.
//
// Pixels of an image decoded from an asset file are let go once the window's GPU renderer holds
// its copy (setPixelsHeldBy): they are decoded again from the file, through the same checks, in
// the rare case something needs them later (a software renderer, pixels()). Images made in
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

#include "engine/render/RgbaPixels.hpp"

namespace engine {

class Texture {
 public:
  // The pixels and each renderer's copy of them, in SDL's types: opaque here, and defined, with
  // the calls that make textures from SDL surfaces and draw them, for the code that speaks to SDL
  // in the engine's private render/TextureSdl.hpp.
  struct Sdl;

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

  // The pixels, decoded again from the asset file if they were let go; no picture if they cannot
  // be had. Valid while the texture keeps its pixels: for as long as it lives, for a made texture.
  RgbaPixels pixels() const;
  // Whether the pixels are in memory now.
  bool hasPixels() const;

  // The opaque part (see above) in texture coordinates (u, v from 0 to 1, v = 0 at the top row),
  // and whether it is small enough that drawing only it is worth it.
  struct UvRect {
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  };
  const UvRect& opaqueUv() const { return opaque_; }
  bool isTrimmed() const { return trimmed_; }
  // Whether every pixel is fully opaque (alpha 255), so that the image hides whatever it is drawn
  // over. Measured with the opaque part; false for images made in memory, which are not measured.
  bool isFullyOpaque() const { return fullyOpaque_; }

 private:
  Texture(std::unique_ptr<Sdl> sdl, std::string name);
  // Measures the opaque part; for images decoded from asset files.
  void measureOpaquePart();

  std::unique_ptr<Sdl> sdl_;  // owned; never null
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  bool fromAsset_ = false;  // its pixels can be decoded again from the file `name_`
  UvRect opaque_;
  bool trimmed_ = false;
  bool fullyOpaque_ = false;
};

}  // namespace engine

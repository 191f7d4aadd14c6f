/*
 * Finds a particle system's image by trying the embedded data, then the named file, then a dot
 * drawn in code. The embedded data passes a chain of checks, each needing the result of the one
 * before, and pixels are decoded only at the end. A step that fails returns null and leaves its
 * reason in a string; resolveParticleTexture joins these reasons into one message for the caller.
 * The dot is made once and shared until clearParticleTextures drops it.
 */
#include "ParticleTexture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "../render/PngDecoder.hpp"
#include "../render/TextureHeader.hpp"
#include "../render/TiffDecoder.hpp"
#include "EmbeddedImage.hpp"
#include "engine/core/Files.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/SceneContext.hpp"
#include "render/TextureSdl.hpp"

namespace engine {
namespace {

constexpr int kDotSide = 32;

// Never destroyed: the director, itself a static, clears it while the process exits.
std::shared_ptr<Texture>& dotStorage() {
  static auto* dot = new std::shared_ptr<Texture>;
  return *dot;
}

std::shared_ptr<Texture> builtInDot() {
  auto& dot = dotStorage();
  if (dot) return dot;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kDotSide, kDotSide, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  // 15.5, the point between the four middle pixels, so the dot is symmetrical.
  const float centre = (kDotSide - 1) / 2.0f;
  for (int y = 0; y < kDotSide; ++y) {
    // Rows are stepped by pitch, as SDL may pad them beyond 32 * 4 bytes.
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < kDotSide; ++x) {
      // Distance in units of the half side, 16: a corner pixel is about 1.37 away, which the clamp
      // below turns into alpha 0.
      const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / (kDotSide / 2.0f);
      const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
      row[x * 4 + 0] = row[x * 4 + 1] = row[x * 4 + 2] = 255;
      // The curve t * t * (3 - 2t) is flat at both ends, so neither the middle nor the rim shows
      // an edge. Halfway out, t = 0.5 gives 0.5 and an alpha of 128.
      row[x * 4 + 3] = static_cast<std::uint8_t>(255.0f * t * t * (3.0f - 2.0f * t) + 0.5f);
    }
  }
  dot = Texture::Sdl::fromSurface(surface, "(built-in particle dot)");
  return dot;
}

// The embedded image, or null with the reason in `problem`.
std::shared_ptr<Texture> decodeEmbedded(std::string_view base64, std::string_view plistName, std::string& problem) {
  using namespace particles;
  const auto compressed = decodeBase64(base64);
  if (!compressed) {
    problem = "textureImageData is not base64";
    return nullptr;
  }
  const InflateResult inflated = inflateBounded(*compressed);
  if (!inflated.error.empty()) {
    problem = "textureImageData refused: " + inflated.error;
    return nullptr;
  }
  // The type comes from the bytes themselves; the plist's name plays no part in it.
  const auto type = sniffImageType(inflated.bytes);
  if (!type) {
    problem = "textureImageData is neither PNG nor TIFF";
    return nullptr;
  }
  const auto size = readImageSize(inflated.bytes, *type);
  if (!size) {
    problem = "textureImageData has an unreadable image header";
    return nullptr;
  }
  // Judged from the header alone, so an oversized image is refused before memory for its pixels is
  // needed. One side over the limit is enough; a side equal to it passes.
  if (size->width > kMaxTextureSide || size->height > kMaxTextureSide) {
    problem = "textureImageData is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
              " pixels, more than " + std::to_string(kMaxTextureSide) + " a side";
    return nullptr;
  }
  // Tested ahead of decoding so that a truncated PNG gets its own reason. TIFF data goes straight
  // to its decoder.
  if (*type == ImageType::Png && !pngChunksComplete(inflated.bytes)) {
    problem = "textureImageData could not be decoded (the PNG is cut short)";
    return nullptr;
  }
  // Decoded here rather than through Texture::fromEncoded so that a failure makes one log line
  // (the particle file's), not two.
  std::string why;
  SDL_Surface* surface = *type == ImageType::Png ? decodePng(inflated.bytes, why) : decodeTiff(inflated.bytes, why);
  if (surface == nullptr) {
    problem = "textureImageData could not be decoded (" + why + ")";
    return nullptr;
  }
  auto texture = Texture::Sdl::fromSurface(surface, std::string(plistName) + " (embedded image)");
  if (!texture) problem = "textureImageData could not be converted";
  return texture;
}

// The named image from the asset folder, or null with the reason in `problem`.
std::shared_ptr<Texture> loadFile(std::string_view fileName, std::string& problem) {
  const std::string quoted = "\"" + std::string(fileName) + "\"";
  // Must come before the name is joined to the asset root: joining an absolute path replaces the
  // root, and ".." parts would climb out of it.
  if (!Files::isSafeRelativeName(fileName)) {
    problem = "textureFileName " + quoted + " refused (it must name a file inside the asset folder)";
    return nullptr;
  }
  // With an error_code the test returns false instead of throwing, so a path that cannot be
  // examined is reported as missing.
  std::error_code error;
  if (!std::filesystem::is_regular_file(Files::assetRoot() / std::filesystem::path(std::string(fileName)), error)) {
    problem = "textureFileName " + quoted + " is missing";
    return nullptr;
  }
  // A system is made before it joins a tree: the image comes from the context in force.
  SceneContext* context = ContextInForce::current();
  if (context == nullptr) {
    problem = "textureFileName " + quoted + " not loaded (no scene context is in force to load it from)";
    return nullptr;
  }
  // Given the name as written, not the joined path. As the file is known to exist by now, a null
  // here is reported as a decoding failure.
  auto texture = context->textureCache().get(fileName);
  if (!texture) problem = "textureFileName " + quoted + " could not be decoded";
  return texture;
}

}  // namespace

// An empty input is skipped without a complaint. The two reasons are kept apart so that a file
// that loads can still report why the embedded image did not.
ParticleTexture resolveParticleTexture(std::string_view embeddedBase64, std::string_view fileName,
                                       std::string_view plistName, std::string& problem) {
  problem.clear();
  std::string embeddedProblem, fileProblem;
  if (!embeddedBase64.empty()) {
    if (auto texture = decodeEmbedded(embeddedBase64, plistName, embeddedProblem)) {
      return {std::move(texture), ParticleTextureSource::Embedded};
    }
  }
  if (!fileName.empty()) {
    if (auto texture = loadFile(fileName, fileProblem)) {
      // The file stood in for a broken embedded image: still worth a line.
      problem = embeddedProblem.empty() ? "" : embeddedProblem + ", textureFileName used instead";
      return {std::move(texture), ParticleTextureSource::File};
    }
  }
  // Reached only when neither source gave a texture. Both reasons are joined in the order tried,
  // as in: textureImageData is not base64, textureFileName "a.png" is missing (built-in dot used).
  for (const std::string* part : {&embeddedProblem, &fileProblem}) {
    if (part->empty()) continue;
    if (!problem.empty()) problem += ", ";
    problem += *part;
  }
  // Still empty only when both inputs were empty, since a failed attempt leaves a reason.
  if (problem.empty()) problem = "no texture given";
  problem += " (built-in dot used)";
  return {builtInDot(), ParticleTextureSource::BuiltInDot};
}

// Releases only the stored reference: a system still holding the dot keeps its texture alive.
void clearParticleTextures() { dotStorage().reset(); }

}  // namespace engine

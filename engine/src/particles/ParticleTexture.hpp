// Finding the texture of a particle definition: the embedded image first, then the named file in
// the asset folder (through the texture cache of the context in force), and when neither gives
// one, a built-in soft white dot (32 x 32, alpha falling off smoothly from the centre), so a
// system always has something to draw.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/particles/ParticleDefinition.hpp"

namespace engine {

struct ParticleTexture {
  std::shared_ptr<Texture> texture;  // never null
  ParticleTextureSource source = ParticleTextureSource::BuiltInDot;
};

// `problem` receives a description of what failed, empty when the first choice worked.
ParticleTexture resolveParticleTexture(std::string_view embeddedBase64, std::string_view fileName,
                                       std::string_view plistName, std::string& problem);

// Drops the built-in dot (it is made again when next needed).
void clearParticleTextures();

}  // namespace engine

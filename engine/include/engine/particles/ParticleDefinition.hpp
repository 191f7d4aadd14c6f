// A particle effect as read from a particle-editor plist file: emitter kind, pool size, timing,
// motion, size, spin, colour, blending and texture, already checked and clamped to sane bounds.
// Definitions are immutable and shared: every system made from one file uses the same one.
//
// Units: seconds, design points, points per second (squared), degrees (counter-clockwise for
// emission angles, clockwise for particle spin, as the scene graph turns), colour channels 0..1.
// Every `...Var` member is the variance of the member before it: a value is base + var * r with r
// uniform in [-1, 1], drawn afresh for each particle.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class Texture;

enum class EmitterMode : std::uint8_t { Gravity = 0, Radius = 1 };

// How emitted particles follow the node once born.
enum class PositionType : std::uint8_t {
  Free = 0,      // stay where they were born in the scene, whatever the emitter or its parents do
  Relative = 1,  // stay where they were born in the parent: they follow the parent, not the emitter
  Grouped = 2,   // move with the emitter
};

// Where the texture of a definition came from.
enum class ParticleTextureSource : std::uint8_t { Embedded, File, BuiltInDot };

struct ParticleColor {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const ParticleColor&) const = default;
};

struct ParticleDefinition {
  // Bounds that every definition respects after loading.
  static constexpr int kMaxParticlesCap = 10000;
  static constexpr float kMinLifespan = 0.001f;
  static constexpr float kMaxMagnitude = 1.0e6f;
  // Sizes (and their variances) beyond a few canvas sides draw nothing more that can be seen.
  static constexpr float kMaxSize = 4096.0f;
  // The size a finish size (or a death radius) of -1 means: "same as at birth".
  static constexpr float kSameAsStart = -1.0f;

  std::string file;  // the name it was loaded under, for logs and dumps

  EmitterMode mode = EmitterMode::Gravity;
  int maxParticles = 0;
  float duration = -1.0f;  // seconds of emission; negative: forever
  float lifespan = 1.0f, lifespanVar = 0;
  float angle = 0, angleVar = 0;
  Vec2 sourcePositionVar;  // half size of the spawn box

  // Gravity mode.
  float speed = 0, speedVar = 0;
  Vec2 gravity;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  bool rotationIsDir = false;

  // Radius mode.
  float maxRadius = 0, maxRadiusVar = 0;  // at birth
  float minRadius = 0, minRadiusVar = 0;  // at death; kSameAsStart keeps the birth radius
  float rotatePerSecond = 0, rotatePerSecondVar = 0;

  float startSize = 0, startSizeVar = 0;
  float finishSize = 0, finishSizeVar = 0;  // kSameAsStart keeps the start size
  float rotationStart = 0, rotationStartVar = 0;
  float rotationEnd = 0, rotationEndVar = 0;
  ParticleColor startColor, startColorVar, finishColor, finishColorVar;

  int blendSource = 770;       // GL enum numbers, as in the file
  int blendDestination = 771;
  BlendMode blend = BlendMode::Alpha;  // the nearest mode the renderer has

  bool yCoordFlipped = false;
  PositionType positionType = PositionType::Free;

  std::string textureFileName;
  bool hasEmbeddedImage = false;
  std::shared_ptr<Texture> texture;  // never null once loaded
  ParticleTextureSource textureSource = ParticleTextureSource::BuiltInDot;

  // Particles per second: maxParticles / lifespan.
  float emissionRate() const { return static_cast<float>(maxParticles) / lifespan; }
};

// Reads, checks and caches the definition of an asset file. Null, with one log line naming the
// file and the problem, when the file is missing, is not a plist or cannot be used; a file that
// loads but needs clamping or a substitute texture logs one line too. Later calls with the same
// name (under the same asset folder) return the cached result without reading the file again.
std::shared_ptr<const ParticleDefinition> loadParticleDefinition(std::string_view file);

// The same from bytes already in memory (nothing is cached); `name` is used in log lines.
std::shared_ptr<const ParticleDefinition> parseParticleDefinition(std::span<const std::uint8_t> bytes,
                                                                  std::string_view name);

// Forgets every cached definition and texture (the director does this when it resets).
void clearParticleDefinitionCache();

}  // namespace engine

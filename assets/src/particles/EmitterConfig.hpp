// One particle effect as the particle-editor plist format describes it: emitter kind, pool,
// timing, motion, size, spin, colour, blending and texture. Units as in the format: seconds,
// points, points per second (squared), degrees, colour channels 0..1, GL blend enums.
#pragma once

#include "particles/Plist.hpp"

#include <string>

namespace assetgen::particles {

struct Varied {
  double value = 0.0;
  double variance = 0.0;  // the value is value + variance * r, r uniform in [-1, 1]
};

struct Colour {
  double r = 1.0, g = 1.0, b = 1.0, a = 1.0;
};

inline constexpr int kGlSrcAlpha = 770;
inline constexpr int kGlOneMinusSrcAlpha = 771;
inline constexpr int kGlOne = 1;

struct EmitterConfig {
  enum Kind { kGravity = 0, kRadius = 1 };
  enum Follow { kFree = 0, kRelative = 1, kGrouped = 2 };

  std::string name;
  Kind kind = kGravity;
  int maxParticles = 100;
  double duration = 1.0;  // -1 emits forever
  Varied lifespan{1.0, 0.0};
  Varied angle{90.0, 0.0};
  Follow follow = kFree;

  // Gravity mode.
  Varied speed;
  double spawnHalfWidth = 0.0, spawnHalfHeight = 0.0;
  double gravityX = 0.0, gravityY = 0.0;
  Varied radialAcceleration, tangentialAcceleration;
  bool rotationIsDir = false;

  // Radius mode.
  Varied birthRadius;          // maxRadius
  Varied deathRadius{-1.0, 0}; // minRadius; -1 keeps the birth radius
  Varied degreesPerSecond;     // rotatePerSecond

  Varied startSize{32.0, 0.0}, finishSize{-1.0, 0.0};
  Varied startSpin, finishSpin;
  Colour startColour, startColourVariance{0, 0, 0, 0};
  Colour finishColour, finishColourVariance{0, 0, 0, 0};
  int blendSource = kGlSrcAlpha;
  int blendDestination = kGlOneMinusSrcAlpha;

  // Exactly one of the two: an image in the asset folder, or the embedded image data.
  std::string textureFileName;
  std::string textureImageData;
};

PlistDict toPlist(const EmitterConfig& config);

}  // namespace assetgen::particles

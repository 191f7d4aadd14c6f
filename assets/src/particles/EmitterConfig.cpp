/*
 * Turns an emitter description into the key and value dictionary of the particle-editor plist
 * format. toPlist writes the fields one after another, and two small helpers spread a varied value
 * over two keys and a colour over four. The keys are fixed by the format, so they stay as they are
 * even where they differ from the field names.
 */
#include "particles/EmitterConfig.hpp"

namespace assetgen::particles {

namespace {

// Both keys are passed in because the format does not build them alike: "speedVariance" repeats
// its base name, while "radialAcceleration" goes with "radialAccelVariance".
void setVaried(PlistDict& dict, const std::string& key, const std::string& varianceKey, Varied v) {
  dict.setReal(key, v.value);
  dict.setReal(varianceKey, v.variance);
}

// The channel name is appended last, so the prefix "startColorVariance" gives
// "startColorVarianceRed".
void setColour(PlistDict& dict, const std::string& prefix, Colour c) {
  dict.setReal(prefix + "Red", c.r);
  dict.setReal(prefix + "Green", c.g);
  dict.setReal(prefix + "Blue", c.b);
  dict.setReal(prefix + "Alpha", c.a);
}

}  // namespace

PlistDict toPlist(const EmitterConfig& c) {
  PlistDict d;
  d.setString("configName", c.name);
  d.setInteger("emitterType", c.kind);
  d.setReal("maxParticles", c.maxParticles);
  d.setReal("duration", c.duration);
  setVaried(d, "particleLifespan", "particleLifespanVariance", c.lifespan);
  setVaried(d, "angle", "angleVariance", c.angle);
  d.setInteger("positionType", c.follow);
  d.setInteger("yCoordFlipped", 0);
  // The node's position places the emitter; the editor's own position stays at the origin.
  d.setReal("sourcePositionx", 0.0);
  d.setReal("sourcePositiony", 0.0);
  d.setReal("sourcePositionVariancex", c.spawnHalfWidth);
  d.setReal("sourcePositionVariancey", c.spawnHalfHeight);

  // The gravity and radius settings are both written whatever the kind; emitterType tells the
  // reader which group applies.
  setVaried(d, "speed", "speedVariance", c.speed);
  d.setReal("gravityx", c.gravityX);
  d.setReal("gravityy", c.gravityY);
  setVaried(d, "radialAcceleration", "radialAccelVariance", c.radialAcceleration);
  setVaried(d, "tangentialAcceleration", "tangentialAccelVariance", c.tangentialAcceleration);
  d.setBool("rotationIsDir", c.rotationIsDir);

  setVaried(d, "maxRadius", "maxRadiusVariance", c.birthRadius);
  setVaried(d, "minRadius", "minRadiusVariance", c.deathRadius);
  setVaried(d, "rotatePerSecond", "rotatePerSecondVariance", c.degreesPerSecond);

  setVaried(d, "startParticleSize", "startParticleSizeVariance", c.startSize);
  setVaried(d, "finishParticleSize", "finishParticleSizeVariance", c.finishSize);
  setVaried(d, "rotationStart", "rotationStartVariance", c.startSpin);
  setVaried(d, "rotationEnd", "rotationEndVariance", c.finishSpin);
  setColour(d, "startColor", c.startColour);
  setColour(d, "startColorVariance", c.startColourVariance);
  setColour(d, "finishColor", c.finishColour);
  setColour(d, "finishColorVariance", c.finishColourVariance);
  d.setInteger("blendFuncSource", c.blendSource);
  d.setInteger("blendFuncDestination", c.blendDestination);

  // Only one texture key is written. Embedded image data wins if both fields are filled, and the
  // file name is then dropped.
  if (!c.textureImageData.empty())
    d.setString("textureImageData", c.textureImageData);
  else
    d.setString("textureFileName", c.textureFileName);
  return d;
}

}  // namespace assetgen::particles

// Every particle file of the game, by the exact name the game loads it under, and the one
// particle image that a file refers to by name instead of embedding it.
// The game's y axis points up: angle 90 is straight up, 270 straight down.
#include "Registry.hpp"

#include "particles/EmitterConfig.hpp"
#include "particles/ParticleTextures.hpp"
#include "particles/TextureEmbedding.hpp"

namespace assetgen::particles {

namespace {

constexpr int kTextureSize = 64;
constexpr int kDropletSize = 32;
constexpr const char* kDropletFile = "particle_droplet.png";

// The celebration after an applied look: pink hearts that pop up and drift.
EmitterConfig hearts() {
  EmitterConfig c;
  c.name = "like";
  c.maxParticles = 40;
  c.duration = 1.0;
  c.lifespan = {1.4, 0.4};
  c.angle = {90.0, 55.0};
  c.speed = {200.0, 70.0};
  c.spawnHalfWidth = 60.0;
  c.spawnHalfHeight = 30.0;
  c.gravityY = -120.0;
  c.startSize = {48.0, 12.0};
  c.finishSize = {26.0, 8.0};
  c.startSpin = {0.0, 25.0};
  c.finishSpin = {0.0, 45.0};
  c.startColour = {1.0, 0.45, 0.65, 1.0};
  c.startColourVariance = {0.0, 0.15, 0.15, 0.0};
  c.finishColour = {1.0, 0.62, 0.8, 0.0};
  c.textureImageData = embeddedTexture(&drawHeart, kTextureSize);
  return c;
}

// A finished tool: a quick glittering fountain of warm sparkles, added on top.
EmitterConfig toolSparkles() {
  EmitterConfig c;
  c.name = "ToolCompleteParticle";
  c.maxParticles = 120;
  c.duration = 0.6;
  c.lifespan = {0.9, 0.3};
  c.angle = {90.0, 180.0};
  c.speed = {260.0, 120.0};
  c.spawnHalfWidth = 20.0;
  c.spawnHalfHeight = 20.0;
  c.gravityY = -220.0;
  c.radialAcceleration = {-60.0, 30.0};
  c.startSize = {38.0, 16.0};
  c.finishSize = {6.0, 4.0};
  c.startSpin = {0.0, 180.0};
  c.finishSpin = {180.0, 180.0};
  c.startColour = {1.0, 0.9, 0.5, 0.85};
  c.startColourVariance = {0.0, 0.05, 0.3, 0.0};
  c.finishColour = {1.0, 0.7, 0.9, 0.0};
  c.blendDestination = kGlOne;
  c.textureImageData = embeddedTexture(&drawSparkle, kTextureSize);
  return c;
}

// Confetti: bright paper strips thrown up, spinning as they fall. Each colour channel varies on
// its own, so a grey middle with wide variances gives muddy greys; with red kept full every strip
// is a clear red, coral, orange, yellow, pink, magenta or lilac, and none is grey.
EmitterConfig confetti() {
  EmitterConfig c;
  c.name = "dress";
  c.maxParticles = 150;
  c.duration = 0.8;
  c.lifespan = {1.6, 0.4};
  c.angle = {90.0, 65.0};
  c.speed = {460.0, 150.0};
  c.spawnHalfWidth = 80.0;
  c.spawnHalfHeight = 20.0;
  c.gravityY = -520.0;
  c.startSize = {30.0, 8.0};
  c.finishSize = {-1.0, 0.0};
  c.startSpin = {0.0, 180.0};
  c.finishSpin = {720.0, 360.0};
  c.startColour = {1.0, 0.55, 0.6, 1.0};
  c.startColourVariance = {0.0, 0.45, 0.4, 0.0};
  c.finishColour = {1.0, 0.55, 0.6, 0.4};
  c.finishColourVariance = {0.0, 0.45, 0.4, 0.0};
  c.textureImageData = embeddedTexture(&drawConfetti, kTextureSize);
  return c;
}

// The spa view's burst: a ring of glints thrown outwards from the centre, turning as it grows.
// All particles are born within a short time and live long, so they travel as a ring.
EmitterConfig explodingRing() {
  EmitterConfig c;
  c.name = "ExplodingRing";
  c.kind = EmitterConfig::kRadius;
  c.maxParticles = 300;
  c.duration = 0.35;
  c.lifespan = {1.1, 0.05};
  c.angle = {0.0, 180.0};
  c.birthRadius = {10.0, 4.0};
  c.deathRadius = {330.0, 15.0};
  c.degreesPerSecond = {60.0, 10.0};
  c.startSize = {30.0, 8.0};
  c.finishSize = {12.0, 4.0};
  c.startSpin = {0.0, 90.0};
  c.finishSpin = {90.0, 90.0};
  c.startColour = {0.72, 0.86, 1.0, 1.0};
  c.startColourVariance = {0.1, 0.08, 0.0, 0.0};
  c.finishColour = {1.0, 0.72, 0.95, 0.0};
  c.blendDestination = kGlOne;
  c.textureImageData = embeddedTexture(&drawSparkle, kTextureSize);
  return c;
}

// The dress-up view's burst: golden stars flung in every direction.
EmitterConfig finishStars() {
  EmitterConfig c;
  c.name = "SimpleTAskFinishStars2";
  c.maxParticles = 80;
  c.duration = 0.8;
  c.lifespan = {1.2, 0.3};
  c.angle = {90.0, 180.0};
  c.speed = {300.0, 100.0};
  c.spawnHalfWidth = 10.0;
  c.spawnHalfHeight = 10.0;
  c.gravityY = -250.0;
  c.startSize = {50.0, 15.0};
  c.finishSize = {20.0, 6.0};
  c.startSpin = {0.0, 180.0};
  c.finishSpin = {0.0, 360.0};
  c.startColour = {1.0, 0.86, 0.35, 1.0};
  c.startColourVariance = {0.0, 0.08, 0.2, 0.0};
  c.finishColour = {1.0, 0.62, 0.82, 0.0};
  c.textureImageData = embeddedTexture(&drawStar, kTextureSize);
  return c;
}

// The spa's completion burst: stars drawn in from a wide circle, swirling into the centre and
// growing as they arrive.
EmitterConfig attractionStars() {
  EmitterConfig c;
  c.name = "attrection_star";
  c.kind = EmitterConfig::kRadius;
  c.maxParticles = 100;
  c.duration = 1.0;
  c.lifespan = {1.1, 0.2};
  c.angle = {0.0, 180.0};
  c.birthRadius = {360.0, 40.0};
  c.deathRadius = {15.0, 10.0};
  c.degreesPerSecond = {110.0, 30.0};
  c.startSize = {22.0, 8.0};
  c.finishSize = {46.0, 10.0};
  c.startSpin = {0.0, 90.0};
  c.finishSpin = {360.0, 90.0};
  c.startColour = {1.0, 0.9, 0.45, 0.9};
  c.startColourVariance = {0.0, 0.1, 0.25, 0.1};
  c.finishColour = {1.0, 0.7, 0.9, 0.0};
  c.blendDestination = kGlOne;
  c.textureImageData = embeddedTexture(&drawStar, kTextureSize);
  return c;
}

// The shower's spray: it rides with the shower head, which points down and to the left onto the
// face; the drops keep their own way when the shower moves on. Runs for as long as it exists.
EmitterConfig showerSpray() {
  EmitterConfig c;
  c.name = "shower_particle";
  c.maxParticles = 200;
  c.duration = -1.0;
  c.lifespan = {0.5, 0.1};
  c.angle = {235.0, 12.0};
  c.speed = {480.0, 80.0};
  c.spawnHalfWidth = 14.0;
  c.spawnHalfHeight = 8.0;
  c.gravityY = -600.0;
  c.startSize = {14.0, 4.0};
  c.finishSize = {9.0, 3.0};
  c.startColour = {0.78, 0.9, 1.0, 0.85};
  c.startColourVariance = {0.05, 0.05, 0.0, 0.1};
  c.finishColour = {0.88, 0.96, 1.0, 0.0};
  c.textureFileName = kDropletFile;
  return c;
}

// The steamer's vapour: soft puffs rising slowly, widening and thinning out. Runs forever.
EmitterConfig steam() {
  EmitterConfig c;
  c.name = "steam";
  c.maxParticles = 50;
  c.duration = -1.0;
  c.lifespan = {1.6, 0.4};
  c.angle = {90.0, 18.0};
  c.speed = {90.0, 30.0};
  c.spawnHalfWidth = 26.0;
  c.spawnHalfHeight = 6.0;
  c.gravityY = 20.0;
  c.startSize = {40.0, 10.0};
  c.finishSize = {110.0, 20.0};
  c.startSpin = {0.0, 180.0};
  c.finishSpin = {0.0, 270.0};
  c.startColour = {1.0, 1.0, 1.0, 0.35};
  c.startColourVariance = {0.0, 0.0, 0.0, 0.1};
  c.finishColour = {1.0, 1.0, 1.0, 0.0};
  c.textureImageData = embeddedTexture(&drawPuff, kTextureSize);
  return c;
}

// A plucked hair: a tiny puff that spreads and fades at once.
EmitterConfig pluckPuff() {
  EmitterConfig c;
  c.name = "eyebrow";
  c.maxParticles = 30;
  c.duration = 0.4;
  c.lifespan = {0.6, 0.15};
  c.angle = {90.0, 180.0};
  c.speed = {60.0, 30.0};
  c.spawnHalfWidth = 6.0;
  c.spawnHalfHeight = 6.0;
  c.startSize = {22.0, 6.0};
  c.finishSize = {40.0, 8.0};
  c.startSpin = {0.0, 180.0};
  c.finishSpin = {0.0, 180.0};
  c.startColour = {1.0, 0.94, 0.88, 0.7};
  c.startColourVariance = {0.0, 0.03, 0.05, 0.1};
  c.finishColour = {1.0, 1.0, 1.0, 0.0};
  c.textureImageData = embeddedTexture(&drawPuff, kTextureSize);
  return c;
}

void addEffect(Registry& registry, const char* file, EmitterConfig (*make)()) {
  registry.file(file, [make] {
    const std::string xml = toPlist(make()).toXml();
    return std::vector<std::uint8_t>(xml.begin(), xml.end());
  });
}

void registerParticles(Registry& registry) {
  addEffect(registry, "like.plist", &hearts);
  addEffect(registry, "ToolCompleteParticle.plist", &toolSparkles);
  addEffect(registry, "dress.plist", &confetti);
  addEffect(registry, "ExplodingRing.plist", &explodingRing);
  addEffect(registry, "SimpleTAskFinishStars2.plist", &finishStars);
  addEffect(registry, "attrection_star.plist", &attractionStars);
  addEffect(registry, "shower_particle.plist", &showerSpray);
  addEffect(registry, "steam.plist", &steam);
  addEffect(registry, "eyebrow.plist", &pluckPuff);
  registry.image(kDropletFile, kDropletSize, kDropletSize, &drawDroplet);
}

const bool registered = addGenerator("particles", &registerParticles);

}  // namespace

}  // namespace assetgen::particles

// The particles of one system, field by field: each field is one array of floats, so a step or
// a draw reads only the fields it needs, and the compiler steps several particles at a time.
// Particle i is entry i of every array; the first `live` entries are alive.
//
// Ownership: a pool owns its arrays (one allocation of capacity() floats per field, made at
// construction; capacity() is the particles asked for, rounded up to a whole block of kBlock).
// Entries from the live count up to the next whole block hold stale values the steps work on
// along with the live ones, so no step needs a scalar tail.
// Units: the system's own (design points, seconds, degrees; colours in 0..1).
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Geometry.hpp"
#include "engine/particles/ParticleDefinition.hpp"

namespace engine {
class DrawList;
class Texture;
enum class BlendMode : std::uint8_t;
}  // namespace engine

namespace engine::particles {

class ParticlePool {
 public:
  static constexpr std::size_t kBlock = 4;
  static constexpr std::size_t kFields = 25;

  explicit ParticlePool(std::size_t particles);
  std::size_t capacity() const { return capacity_; }
  std::size_t bytes() const { return capacity_ * kFields * sizeof(float); }

  // Every field of particle `from` into particle `to`.
  void copy(std::size_t from, std::size_t to);
  // The first `live` particles lose dt of life; those whose life is spent leave, each taking the
  // last live particle into its place, in the order a forward walk meets them. Returns the
  // particles left alive.
  std::size_t age(std::size_t live, float dt);
  // One step of dt for the first `live` particles: gravity mode (velocity, radial and
  // tangential acceleration) or radius mode (turning and shrinking about the origin), then
  // colours, sizes and spins.
  void stepGravity(std::size_t live, float dt, Vec2 gravity);
  void stepRadius(std::size_t live, float dt);
  void stepLooks(std::size_t live, float dt);

  // Positions are offsets from the origin, the emitter's place at birth.
  float *x, *y, *originX, *originY;
  float *velocityX, *velocityY, *radialAccel, *tangentialAccel;  // gravity mode
  float *angle, *degreesPerSecond, *radius, *deltaRadius;        // radius mode
  float *r, *g, *b, *a, *deltaR, *deltaG, *deltaB, *deltaA;
  float *size, *deltaSize, *rotation, *deltaRotation, *timeToLive;

 private:
  std::size_t capacity_;
  std::unique_ptr<float[]> storage_;
};

// How one frame draws a system's particles.
struct QuadLook {
  Affine originToDraw;  // from where the origins live to the drawing space
  Affine linear;        // the node's turn and scale, no offset
  float ySign;          // -1 for files whose y axis points down
  Color3B tint;
  std::uint8_t opacity;
};

// Writes the live particles' quads straight into the list (none for particles of no size or
// alpha), culled together by the box of all their corners.
void drawQuads(const ParticlePool& pool, std::size_t live, const QuadLook& look, const Texture* texture,
               BlendMode blend, DrawList& list);

}  // namespace engine::particles

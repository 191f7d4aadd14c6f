#include "ParticlePool.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "SinCos.hpp"
#include "engine/render/DrawList.hpp"

namespace engine::particles {
namespace {

using Field = float* ParticlePool::*;
constexpr Field kEveryField[ParticlePool::kFields] = {
    &ParticlePool::x,         &ParticlePool::y,          &ParticlePool::originX,
    &ParticlePool::originY,   &ParticlePool::velocityX,  &ParticlePool::velocityY,
    &ParticlePool::radialAccel, &ParticlePool::tangentialAccel, &ParticlePool::angle,
    &ParticlePool::degreesPerSecond, &ParticlePool::radius, &ParticlePool::deltaRadius,
    &ParticlePool::r,         &ParticlePool::g,          &ParticlePool::b,
    &ParticlePool::a,         &ParticlePool::deltaR,     &ParticlePool::deltaG,
    &ParticlePool::deltaB,    &ParticlePool::deltaA,     &ParticlePool::size,
    &ParticlePool::deltaSize, &ParticlePool::rotation,   &ParticlePool::deltaRotation,
    &ParticlePool::timeToLive,
};

constexpr float kRadiansPerDegree = static_cast<float>(M_PI) / 180.0f;

std::size_t wholeBlocks(std::size_t particles) {
  return (particles + ParticlePool::kBlock - 1) / ParticlePool::kBlock * ParticlePool::kBlock;
}

// The kernels take each field as a pointer of its own that nothing else reaches (restrict), so
// the compiler steps four particles at a time. Their operations are the scalar step's, in the
// same order: a particle moves exactly as it would one at a time.

void changeKernel(std::size_t end, float dt, float* __restrict value, const float* __restrict change) {
  for (std::size_t i = 0; i < end; ++i) value[i] += change[i] * dt;
}

void gravityKernel(std::size_t end, float dt, Vec2 gravity, float* __restrict x, float* __restrict y,
                   float* __restrict vx, float* __restrict vy, const float* __restrict radial,
                   const float* __restrict tangential) {
  for (std::size_t i = 0; i < end; ++i) {
    // Not hypot: its care for overflow costs a call per particle, and offsets stay small.
    const float length = std::sqrt(x[i] * x[i] + y[i] * y[i]);
    const float inverse = 1.0f / length;
    // The unit vector away from the origin (none at the origin), and its turn counter-clockwise.
    // Both worked out and one chosen: the loop has no branch.
    const float awayX = x[i] * inverse, awayY = y[i] * inverse;
    const float ux = length > 0.0f ? awayX : 0.0f;
    const float uy = length > 0.0f ? awayY : 0.0f;
    const float ax = gravity.x + ux * radial[i] + -uy * tangential[i];
    const float ay = gravity.y + uy * radial[i] + ux * tangential[i];
    vx[i] += ax * dt;
    vy[i] += ay * dt;
    x[i] += vx[i] * dt;
    y[i] += vy[i] * dt;
  }
}

void radiusKernel(std::size_t end, float dt, float* __restrict x, float* __restrict y, float* __restrict angle,
                  float* __restrict radius, const float* __restrict turning, const float* __restrict shrinking) {
  for (std::size_t i = 0; i < end; ++i) {
    angle[i] += turning[i] * dt;
    radius[i] += shrinking[i] * dt;
    const SinCos turn = sinCos(angle[i] * kRadiansPerDegree);
    x[i] = -turn.cos * radius[i];
    y[i] = -turn.sin * radius[i];
  }
}

}  // namespace

ParticlePool::ParticlePool(std::size_t particles)
    : capacity_(wholeBlocks(particles)), storage_(new float[capacity_ * kFields]()) {
  for (std::size_t f = 0; f < kFields; ++f) {
    this->*kEveryField[f] = storage_.get() + f * capacity_;
  }
}

void ParticlePool::copy(std::size_t from, std::size_t to) {
  for (const Field f : kEveryField) {
    (this->*f)[to] = (this->*f)[from];
  }
}

std::size_t ParticlePool::age(std::size_t live, float dt) {
  const std::size_t end = wholeBlocks(live);
  for (std::size_t i = 0; i < end; ++i) timeToLive[i] -= dt;
  for (std::size_t i = 0; i < live;) {
    if (timeToLive[i] <= 0.0f) {
      copy(--live, i);
    } else {
      ++i;
    }
  }
  return live;
}

void ParticlePool::stepGravity(std::size_t live, float dt, Vec2 gravity) {
  gravityKernel(wholeBlocks(live), dt, gravity, x, y, velocityX, velocityY, radialAccel, tangentialAccel);
}

void ParticlePool::stepRadius(std::size_t live, float dt) {
  radiusKernel(wholeBlocks(live), dt, x, y, angle, radius, degreesPerSecond, deltaRadius);
}

void ParticlePool::stepLooks(std::size_t live, float dt) {
  const std::size_t end = wholeBlocks(live);
  for (const auto& [value, change] : {std::pair{r, deltaR}, {g, deltaG}, {b, deltaB}, {a, deltaA}, {size, deltaSize},
                                      {rotation, deltaRotation}}) {
    changeKernel(end, dt, value, change);
  }
}

}  // namespace engine::particles

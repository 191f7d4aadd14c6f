/*
 * Runs one emitter from birth of particles to drawing them. Each update adds the births that are
 * due, ages the pool, steps what is left and then asks whether the system is done. The live count
 * ties the steps together: births write at it and raise it, ageing packs the pool and lowers it,
 * and drawing reads the entries below it. The pool exists only while the system is emitting or has
 * live particles; a reset makes it again.
 */
#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "ParticlePool.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI) / 180.0f;

// Slack for sums of frame times that should land exactly on an emission interval.
constexpr double kEmitSlack = 1e-9;

// One random draw spreads a value evenly about its base: base 10 and variance 4 with a draw of
// -0.5 give 8.
float varied(float base, float variance) { return base + variance * randomMinus1To1(); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Clamped after the variance is added, so the start and finish colours both lie in 0..1 and the
// straight path between them does too.
ParticleColor variedColor(const ParticleColor& base, const ParticleColor& variance) {
  return {clamp01(varied(base.r, variance.r)), clamp01(varied(base.g, variance.g)), clamp01(varied(base.b, variance.b)),
          clamp01(varied(base.a, variance.a))};
}

// Without the translation, particle offsets are turned and scaled but not moved a second time; the
// origin's own transform already places them.
Affine linearPart(const Affine& t) { return {t.a, t.b, t.c, t.d, 0, 0}; }

}  // namespace

// The initialisers after the first read the member, since the parameter has been moved from;
// definition_ must therefore stay declared ahead of the others in the class. A negative
// maxParticles counts as 0.
ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition)
    : definition_(std::move(definition)),
      capacity_(static_cast<std::size_t>(std::max(0, definition_->maxParticles))),
      positionType_(definition_->positionType),
      blend_(definition_->blend) {
  resetSystem();
}

ParticleSystem::~ParticleSystem() = default;

std::unique_ptr<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
  return createWithDefinition(loadParticleDefinition(plistFile));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createFromMemory(std::span<const std::uint8_t> bytes, std::string_view name) {
  return createWithDefinition(parseParticleDefinition(bytes, name));
}

// A null definition passes through as a null system, so the factories above need no check of their
// own.
std::unique_ptr<ParticleSystem> ParticleSystem::createWithDefinition(std::shared_ptr<const ParticleDefinition> definition) {
  if (!definition) return nullptr;
  return std::unique_ptr<ParticleSystem>(new ParticleSystem(std::move(definition)));
}

const Texture* ParticleSystem::texture() const { return definition_->texture.get(); }

std::size_t ParticleSystem::poolBytes() const { return pool_ ? pool_->bytes() : 0; }

// Reads the pool without a check, so it may be called only while the system still holds one, with
// i below the live count; later entries hold stale values.
ParticleSystem::Particle ParticleSystem::particle(std::size_t i) const {
  const particles::ParticlePool& p = *pool_;
  Particle out;
  out.position = {p.x[i], p.y[i]};
  out.origin = {p.originX[i], p.originY[i]};
  out.velocity = {p.velocityX[i], p.velocityY[i]};
  out.radialAccel = p.radialAccel[i];
  out.tangentialAccel = p.tangentialAccel[i];
  out.angle = p.angle[i];
  out.degreesPerSecond = p.degreesPerSecond[i];
  out.radius = p.radius[i];
  out.deltaRadius = p.deltaRadius[i];
  out.color = {p.r[i], p.g[i], p.b[i], p.a[i]};
  out.deltaColor = {p.deltaR[i], p.deltaG[i], p.deltaB[i], p.deltaA[i]};
  out.size = p.size[i];
  out.deltaSize = p.deltaSize[i];
  out.rotation = p.rotation[i];
  out.deltaRotation = p.deltaRotation[i];
  out.timeToLive = p.timeToLive[i];
  return out;
}

// Only stores the wish. It is acted on the next time finishIfDone runs, from an update, a stop or
// a reset.
void ParticleSystem::setRemoveWhenFinished(bool remove, std::function<void()> removed) {
  removeWhenFinished_ = remove;
  removed_ = std::move(removed);
}

// Ends births only: particles already alive are still stepped until their lives run out. With none
// alive the system finishes within this call.
void ParticleSystem::stopSystem() {
  active_ = false;
  finishIfDone();
}

// Setting the count to 0 is enough to drop the old particles, as spawn rewrites an entry's fields.
// A pool still held is reused, and one released at the finish is made again.
void ParticleSystem::resetSystem() {
  live_ = 0;
  emitCounter_ = 0.0;
  elapsed_ = 0.0;
  // A system that can hold no particle has nothing to do, ever.
  active_ = capacity_ > 0;
  if (!pool_ && active_) pool_ = std::make_unique<particles::ParticlePool>(capacity_);
  setWantsUpdate(active_);
  finishIfDone();
}

void ParticleSystem::finishIfDone() {
  if (active_ || live_ > 0) return;
  // From here on the system costs nothing: not stepped, no pool held.
  setWantsUpdate(false);
  pool_.reset();
  // The callback runs while the node is still in the tree. Removal comes last because the parent
  // letting go may destroy this object, so no member may be touched after it.
  if (removeWhenFinished_ && parent() != nullptr) {
    if (removed_) removed_();
    removeFromParent();
  }
}

// Births come before ageing, so a new particle is aged and moved by the whole dt in the step that
// made it. The test is written as !(dt > 0.0) so that NaN is refused too.
void ParticleSystem::update(double dt) {
  // A finished system holds no pool: stepping it does nothing.
  if (!(dt > 0.0) || !std::isfinite(dt) || !pool_) return;
  const ParticleDefinition& d = *definition_;
  if (active_) {
    const double interval = 1.0 / static_cast<double>(d.emissionRate());
    if (live_ < capacity_) emitCounter_ += dt;
    int count = 0;
    // Whole intervals are taken out and the rest carried over: at 50 a second the interval is
    // 0.02, so a dt of 0.05 gives 2 births and leaves 0.01. live_ does not change until emit,
    // hence the count added to it in the capacity test.
    while (live_ + static_cast<std::size_t>(count) < capacity_ && emitCounter_ + kEmitSlack >= interval) {
      ++count;
      emitCounter_ -= interval;
    }
    // A full pool does not bank emissions for later: the rate stays the rate.
    if (live_ + static_cast<std::size_t>(count) == capacity_) emitCounter_ = std::min(emitCounter_, interval);
    if (count > 0) emit(count);
    elapsed_ += dt;
    // Tested after the births, so the step that passes the duration still emits in full. A
    // negative duration runs until stopSystem.
    if (d.duration >= 0.0f && elapsed_ > d.duration) active_ = false;
  }
  const auto step = static_cast<float>(dt);
  // Must precede the steps below: it closes the gaps left by the dead, and they work on the count
  // it returns.
  live_ = pool_->age(live_, step);
  if (d.mode == EmitterMode::Gravity) {
    pool_->stepGravity(live_, step, d.gravity);
  } else {
    pool_->stepRadius(live_, step);
  }
  pool_->stepLooks(live_, step);
  // Has to stay the last statement, since it may remove this node from its parent.
  finishIfDone();
}

// Records where the emitter is now, in the space its position type calls for: world for Free, the
// parent's for Relative, the node's own for Grouped. draw() undoes exactly this mapping, so the
// two must change together. The caller keeps live_ + count within capacity; nothing here checks
// it.
void ParticleSystem::emit(int count) {
  Vec2 origin;
  switch (positionType_) {
    case PositionType::Free:
      origin = nodeToWorldTransform().apply({0, 0});
      break;
    case PositionType::Relative:
      origin = nodeToParentTransform().apply({0, 0});
      break;
    case PositionType::Grouped:
      break;
  }
  for (int i = 0; i < count; ++i) {
    spawn(live_++, origin);
  }
}

void ParticleSystem::spawn(std::size_t i, Vec2 origin) {
  const ParticleDefinition& d = *definition_;
  particles::ParticlePool& p = *pool_;
  p.originX[i] = origin.x;
  p.originY[i] = origin.y;
  // Floored because the rates of change below are divided by it.
  const float life = std::max(ParticleDefinition::kMinLifespan, varied(d.lifespan, d.lifespanVar));
  p.timeToLive[i] = life;

  const ParticleColor start = variedColor(d.startColor, d.startColorVar);
  const ParticleColor end = variedColor(d.finishColor, d.finishColorVar);
  p.r[i] = start.r;
  p.g[i] = start.g;
  p.b[i] = start.b;
  p.a[i] = start.a;
  // Rates are per second of life: red going from 0.2 to 0.8 over 2 seconds changes by 0.3 a
  // second.
  p.deltaR[i] = (end.r - start.r) / life;
  p.deltaG[i] = (end.g - start.g) / life;
  p.deltaB[i] = (end.b - start.b) / life;
  p.deltaA[i] = (end.a - start.a) / life;

  const float size = std::max(0.0f, varied(d.startSize, d.startSizeVar));
  p.size[i] = size;
  p.deltaSize[i] = 0.0f;
  // The marker value means no growth, so it must be caught before it is used as a size.
  if (d.finishSize != ParticleDefinition::kSameAsStart) {
    p.deltaSize[i] = (std::max(0.0f, varied(d.finishSize, d.finishSizeVar)) - size) / life;
  }
  const float rotation = varied(d.rotationStart, d.rotationStartVar);
  p.rotation[i] = rotation;
  p.deltaRotation[i] = (varied(d.rotationEnd, d.rotationEndVar) - rotation) / life;

  // The other mode's fields read back as 0.
  p.velocityX[i] = p.velocityY[i] = p.radialAccel[i] = p.tangentialAccel[i] = 0.0f;
  p.angle[i] = p.degreesPerSecond[i] = p.radius[i] = p.deltaRadius[i] = 0.0f;
  const float angle = varied(d.angle, d.angleVar);
  if (d.mode == EmitterMode::Gravity) {
    p.x[i] = d.sourcePositionVar.x * randomMinus1To1();
    p.y[i] = d.sourcePositionVar.y * randomMinus1To1();
    const float speed = varied(d.speed, d.speedVar);
    const float a = angle * kRadiansPerDegree;
    const Vec2 velocity{std::cos(a) * speed, std::sin(a) * speed};
    p.velocityX[i] = velocity.x;
    p.velocityY[i] = velocity.y;
    p.radialAccel[i] = varied(d.radialAccel, d.radialAccelVar);
    p.tangentialAccel[i] = varied(d.tangentialAccel, d.tangentialAccelVar);
    // Taken from the velocity rather than the angle, so a negative speed turns the quad the way it
    // really moves: angle 90 at speed -10 heads down and gives a rotation of 90. A zero velocity
    // has no direction, so the angle is used.
    if (d.rotationIsDir) {
      // Spin is clockwise, the velocity's angle counter-clockwise.
      p.rotation[i] = velocity == Vec2{} ? -angle : -std::atan2(velocity.y, velocity.x) / kRadiansPerDegree;
    }
  } else {
    const float radius = varied(d.maxRadius, d.maxRadiusVar);
    p.radius[i] = radius;
    if (d.minRadius != ParticleDefinition::kSameAsStart) {
      p.deltaRadius[i] = (varied(d.minRadius, d.minRadiusVar) - radius) / life;
    }
    p.angle[i] = angle;
    p.degreesPerSecond[i] = varied(d.rotatePerSecond, d.rotatePerSecondVar);
    const float a = angle * kRadiansPerDegree;
    // The particle sits opposite its angle: angle 0 and radius 50 put it at (-50, 0).
    p.x[i] = -std::cos(a) * radius;
    p.y[i] = -std::sin(a) * radius;
  }
}

void ParticleSystem::draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const {
  // A live count of 0 also covers the finished system, whose pool is gone.
  if (live_ == 0 || opacity == 0) return;
  // Where the origins live, mapped into the space this frame is drawn in.
  Affine originToDraw = toWorld;
  // Undoing the node's present transform leaves Free particles where they were born when the node
  // moves on; Relative ones follow the parent but not the node's own moves, and Grouped ones
  // follow both.
  if (positionType_ == PositionType::Free) {
    originToDraw = toWorld * nodeToWorldTransform().inverse();
  } else if (positionType_ == PositionType::Relative) {
    originToDraw = toWorld * nodeToParentTransform().inverse();
  }
  // Offsets from the origin take the node's present turn and scale whatever the position type.
  const particles::QuadLook look{originToDraw, linearPart(toWorld), definition_->yCoordFlipped ? -1.0f : 1.0f,
                                 color(), opacity};
  particles::drawQuads(*pool_, live_, look, definition_->texture.get(), blend_, list);
}

}  // namespace engine

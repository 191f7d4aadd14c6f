#include "engine/particles/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = static_cast<float>(M_PI) / 180.0f;

// Sine and cosine of a spin angle in radians, inline: drawing turns every particle every frame,
// and the library's call cost more than the rest of its quad. Reduced to a quarter turn in three
// parts and summed by the usual single-precision polynomials, within a few units in the last
// place of the library's values for any spin a particle reaches.
struct SinCos {
  float sin, cos;
};
inline SinCos sinCos(float radians) {
  const float turns = radians * 0.636619772f;  // quarter turns
  const int quarter = static_cast<int>(turns + (turns >= 0.0f ? 0.5f : -0.5f));
  const auto q = static_cast<float>(quarter);
  float r = radians - q * 1.5703125f;
  r -= q * 4.837512969970703125e-4f;
  r -= q * 7.54978995489188216e-8f;
  const float z = r * r;
  const float sn = ((-1.9515295891e-4f * z + 8.3321608736e-3f) * z - 1.6666654611e-1f) * z * r + r;
  const float cs = ((2.443315711809948e-5f * z - 1.388731625493765e-3f) * z + 4.166664568298827e-2f) * z * z -
                   0.5f * z + 1.0f;
  switch (quarter & 3) {
    case 0:
      return {sn, cs};
    case 1:
      return {cs, -sn};
    case 2:
      return {-sn, -cs};
    default:
      return {-cs, sn};
  }
}
// Slack for sums of frame times that should land exactly on an emission interval.
constexpr double kEmitSlack = 1e-9;

float varied(float base, float variance) { return base + variance * randomMinus1To1(); }
float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
std::uint8_t toByte(float unit, float scale) { return static_cast<std::uint8_t>(clamp01(unit) * scale + 0.5f); }

ParticleColor variedColor(const ParticleColor& base, const ParticleColor& variance) {
  return {clamp01(varied(base.r, variance.r)), clamp01(varied(base.g, variance.g)), clamp01(varied(base.b, variance.b)),
          clamp01(varied(base.a, variance.a))};
}

Affine linearPart(const Affine& t) { return {t.a, t.b, t.c, t.d, 0, 0}; }

}  // namespace

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition)
    : definition_(std::move(definition)),
      capacity_(static_cast<std::size_t>(std::max(0, definition_->maxParticles))),
      positionType_(definition_->positionType),
      blend_(definition_->blend) {
  resetSystem();
}

std::unique_ptr<ParticleSystem> ParticleSystem::create(std::string_view plistFile) {
  return createWithDefinition(loadParticleDefinition(plistFile));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createFromMemory(std::span<const std::uint8_t> bytes, std::string_view name) {
  return createWithDefinition(parseParticleDefinition(bytes, name));
}

std::unique_ptr<ParticleSystem> ParticleSystem::createWithDefinition(std::shared_ptr<const ParticleDefinition> definition) {
  if (!definition) return nullptr;
  return std::unique_ptr<ParticleSystem>(new ParticleSystem(std::move(definition)));
}

const Texture* ParticleSystem::texture() const { return definition_->texture.get(); }

void ParticleSystem::stopSystem() {
  active_ = false;
  finishIfDone();
}

void ParticleSystem::resetSystem() {
  live_ = 0;
  emitCounter_ = 0.0;
  elapsed_ = 0.0;
  // A system that can hold no particle has nothing to do, ever.
  active_ = capacity_ > 0;
  if (pool_.size() != capacity_) pool_.resize(capacity_);
  setWantsUpdate(active_);
  finishIfDone();
}

void ParticleSystem::finishIfDone() {
  if (active_ || live_ > 0) return;
  // From here on the system costs nothing: not stepped, no pool held.
  setWantsUpdate(false);
  std::vector<Particle>().swap(pool_);
}

void ParticleSystem::update(double dt) {
  if (!(dt > 0.0) || !std::isfinite(dt)) return;
  const ParticleDefinition& d = *definition_;
  if (active_) {
    const double interval = 1.0 / static_cast<double>(d.emissionRate());
    if (live_ < capacity_) emitCounter_ += dt;
    int count = 0;
    while (live_ + static_cast<std::size_t>(count) < capacity_ && emitCounter_ + kEmitSlack >= interval) {
      ++count;
      emitCounter_ -= interval;
    }
    // A full pool does not bank emissions for later: the rate stays the rate.
    if (live_ + static_cast<std::size_t>(count) == capacity_) emitCounter_ = std::min(emitCounter_, interval);
    if (count > 0) emit(count);
    elapsed_ += dt;
    if (d.duration >= 0.0f && elapsed_ > d.duration) active_ = false;
  }
  stepParticles(static_cast<float>(dt));
  finishIfDone();
}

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
    spawn(pool_[live_++], origin);
  }
}

void ParticleSystem::spawn(Particle& p, Vec2 origin) {
  const ParticleDefinition& d = *definition_;
  p = Particle{};
  p.origin = origin;
  p.timeToLive = std::max(ParticleDefinition::kMinLifespan, varied(d.lifespan, d.lifespanVar));
  const float life = p.timeToLive;

  const ParticleColor start = variedColor(d.startColor, d.startColorVar);
  const ParticleColor end = variedColor(d.finishColor, d.finishColorVar);
  p.color = start;
  p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life, (end.a - start.a) / life};

  p.size = std::max(0.0f, varied(d.startSize, d.startSizeVar));
  if (d.finishSize != ParticleDefinition::kSameAsStart) {
    p.deltaSize = (std::max(0.0f, varied(d.finishSize, d.finishSizeVar)) - p.size) / life;
  }
  p.rotation = varied(d.rotationStart, d.rotationStartVar);
  p.deltaRotation = (varied(d.rotationEnd, d.rotationEndVar) - p.rotation) / life;

  const float angle = varied(d.angle, d.angleVar);
  if (d.mode == EmitterMode::Gravity) {
    p.position = {d.sourcePositionVar.x * randomMinus1To1(), d.sourcePositionVar.y * randomMinus1To1()};
    const float speed = varied(d.speed, d.speedVar);
    const float a = angle * kRadiansPerDegree;
    p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
    p.radialAccel = varied(d.radialAccel, d.radialAccelVar);
    p.tangentialAccel = varied(d.tangentialAccel, d.tangentialAccelVar);
    if (d.rotationIsDir) {
      // Spin is clockwise, the velocity's angle counter-clockwise.
      p.rotation = p.velocity == Vec2{} ? -angle : -std::atan2(p.velocity.y, p.velocity.x) / kRadiansPerDegree;
    }
  } else {
    p.radius = varied(d.maxRadius, d.maxRadiusVar);
    if (d.minRadius != ParticleDefinition::kSameAsStart) {
      p.deltaRadius = (varied(d.minRadius, d.minRadiusVar) - p.radius) / life;
    }
    p.angle = angle;
    p.degreesPerSecond = varied(d.rotatePerSecond, d.rotatePerSecondVar);
    const float a = angle * kRadiansPerDegree;
    p.position = {-std::cos(a) * p.radius, -std::sin(a) * p.radius};
  }
}

void ParticleSystem::stepParticles(float dt) {
  const ParticleDefinition& d = *definition_;
  const bool gravityMode = d.mode == EmitterMode::Gravity;
  for (std::size_t i = 0; i < live_;) {
    Particle& p = pool_[i];
    p.timeToLive -= dt;
    if (p.timeToLive <= 0.0f) {
      p = pool_[--live_];
      continue;
    }
    if (gravityMode) {
      Vec2 radial;
      // Not hypot: its care for overflow costs a call per particle, and offsets stay small.
      const float length = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
      if (length > 0.0f) radial = p.position * (1.0f / length);
      const Vec2 tangential{-radial.y, radial.x};
      const Vec2 acceleration = d.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
      p.velocity += acceleration * dt;
      p.position += p.velocity * dt;
    } else {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.deltaRadius * dt;
      const SinCos at = sinCos(p.angle * kRadiansPerDegree);
      p.position = {-at.cos * p.radius, -at.sin * p.radius};
    }
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size += p.deltaSize * dt;
    p.rotation += p.deltaRotation * dt;
    ++i;
  }
}

void ParticleSystem::draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const {
  if (live_ == 0 || opacity == 0) return;
  // Where the origins live, mapped into the space this frame is drawn in.
  Affine originToDraw = toWorld;
  if (positionType_ == PositionType::Free) {
    originToDraw = toWorld * nodeToWorldTransform().inverse();
  } else if (positionType_ == PositionType::Relative) {
    originToDraw = toWorld * nodeToParentTransform().inverse();
  }
  const Affine linear = linearPart(toWorld);
  const float ySign = definition_->yCoordFlipped ? -1.0f : 1.0f;
  const Color3B tint = color();
  const Texture* tex = definition_->texture.get();

  // Built here, handed to the list in one go: see DrawList::addQuads.
  static thread_local std::vector<Vertex> quads;
  quads.resize(4 * live_);
  Vertex* out = quads.data();
  for (std::size_t i = 0; i < live_; ++i) {
    const Particle& p = pool_[i];
    const float half = p.size * 0.5f;
    const std::uint8_t alpha = toByte(p.color.a, static_cast<float>(opacity));
    if (!(half > 0.0f) || alpha == 0) continue;
    const Vec2 centre = originToDraw.apply(p.origin) + linear.apply({p.position.x, p.position.y * ySign});
    float cs = 1.0f, sn = 0.0f;
    if (p.rotation != 0.0f) {
      const SinCos turn = sinCos(-p.rotation * ySign * kRadiansPerDegree);
      cs = turn.cos;
      sn = turn.sin;
    }
    // The quad's half axes, turned by the particle's spin and then by the node's transform.
    const Vec2 ex = linear.apply({cs * half, sn * half});
    const Vec2 ey = linear.apply({-sn * half, cs * half});
    const Color4B c{toByte(p.color.r, tint.r), toByte(p.color.g, tint.g), toByte(p.color.b, tint.b), alpha};
    *out++ = {centre - ex - ey, 0.0f, 1.0f, c};
    *out++ = {centre + ex - ey, 1.0f, 1.0f, c};
    *out++ = {centre + ex + ey, 1.0f, 0.0f, c};
    *out++ = {centre - ex + ey, 0.0f, 0.0f, c};
  }
  list.addQuads(tex, blend_, quads.data(), static_cast<std::size_t>(out - quads.data()) / 4);
}

}  // namespace engine

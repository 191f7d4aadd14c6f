// A node that emits and draws particles after a particle definition (ParticleDefinition.hpp).
// It is placed, scaled, rotated and added at a z-order like any other node; the director steps
// it once a frame, right after its actions, while it is part of the running scene.
//
// Ownership: the system owns its particle pool (allocated once, at creation, to maxParticles,
// kept field by field) and shares its definition and texture with every other system of the
// same file. A finished system (emission over, last particle dead) gives its pool back and is no
// longer stepped, so a screen may keep any number of finished bursts as children at no cost per
// frame, or have them leave by themselves (setRemoveWhenFinished).
//
// Each frame of dt seconds: new particles are emitted first, then every live particle (the new
// ones included) loses dt of life and, if still alive, moves by one step of dt.
// Units: design points in the node's own coordinates, seconds, degrees.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/particles/ParticleDefinition.hpp"
#include "engine/scene/Node.hpp"

namespace engine {
namespace particles {
class ParticlePool;
}

class ParticleSystem : public Node {
 public:
  // One live particle, as read back. `position` is its offset from `origin`, in the node's own
  // units; `origin` is the emitter's place at the particle's birth, in the coordinates its
  // position type lives in (the scene's for free, the parent's for relative, the node's own
  // (always 0) for grouped).
  struct Particle {
    Vec2 position;
    Vec2 origin;
    Vec2 velocity;                      // gravity mode
    float radialAccel = 0, tangentialAccel = 0;  // gravity mode
    float angle = 0, degreesPerSecond = 0;       // radius mode
    float radius = 0, deltaRadius = 0;           // radius mode
    ParticleColor color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
  };
  // The live particles, each read out of the pool as it is asked for.
  class Particles {
   public:
    class Iterator {
     public:
      Iterator(const ParticleSystem& system, std::size_t i) : system_(&system), i_(i) {}
      Particle operator*() const { return system_->particle(i_); }
      Iterator& operator++() {
        ++i_;
        return *this;
      }
      bool operator==(const Iterator& o) const { return i_ == o.i_; }

     private:
      const ParticleSystem* system_;
      std::size_t i_;
    };
    explicit Particles(const ParticleSystem& system) : system_(system) {}
    Particle operator[](std::size_t i) const { return system_.particle(i); }
    std::size_t size() const { return system_.particleCount(); }
    Iterator begin() const { return {system_, 0}; }
    Iterator end() const { return {system_, size()}; }

   private:
    const ParticleSystem& system_;
  };

  // From an asset file, through the definition cache. Null (one log line naming the file and the
  // problem) when the file is missing, not a plist or unusable.
  static std::unique_ptr<ParticleSystem> create(std::string_view plistFile);
  // From the bytes of a plist already in memory; nothing is cached. `name` appears in log lines.
  static std::unique_ptr<ParticleSystem> createFromMemory(std::span<const std::uint8_t> bytes, std::string_view name);
  static std::unique_ptr<ParticleSystem> createWithDefinition(std::shared_ptr<const ParticleDefinition> definition);
  ~ParticleSystem() override;

  const ParticleDefinition& definition() const { return *definition_; }

  // Still emitting (its duration has not ended and it was not stopped).
  bool isActive() const { return active_; }
  // Emission over and no particle left: draws nothing and is not stepped any more.
  bool isFinished() const { return !active_ && live_ == 0; }
  std::size_t particleCount() const { return live_; }
  std::size_t capacity() const { return capacity_; }
  // Bytes held by the particle pool (0 once finished).
  std::size_t poolBytes() const;
  Particles particles() const { return Particles(*this); }
  // Live particle i, i < particleCount().
  Particle particle(std::size_t i) const;
  // Seconds since emission (re)started.
  double elapsed() const { return elapsed_; }

  // Ends emission now; live particles finish their lives.
  void stopSystem();
  // Drops every particle and starts emitting again from the beginning.
  void resetSystem();
  // Whether the system takes itself off its parent (with cleanup; destroyed at the end of the
  // frame) as it finishes. `removed`, if given, is called just before, so whoever keeps a
  // pointer to the system can let it go. Off by default: a finished system stays where it is.
  void setRemoveWhenFinished(bool remove, std::function<void()> removed = {});

  PositionType positionType() const { return positionType_; }
  void setPositionType(PositionType type) { positionType_ = type; }
  BlendMode blendMode() const { return blend_; }
  void setBlendMode(BlendMode blend) { blend_ = blend; }
  const Texture* texture() const;

  void update(double dt) override;

  const char* typeName() const override { return "ParticleSystem"; }
  std::string contentDescription() const override { return definition_->file; }

 protected:
  explicit ParticleSystem(std::shared_ptr<const ParticleDefinition> definition);
  void draw(DrawList& list, const Affine& toWorld, std::uint8_t opacity) const override;
  bool hasContentToDraw() const override { return live_ > 0; }

 private:
  void emit(int count);
  void spawn(std::size_t i, Vec2 origin);
  void finishIfDone();

  std::shared_ptr<const ParticleDefinition> definition_;
  std::unique_ptr<particles::ParticlePool> pool_;  // the first live_ entries are alive; null once finished
  std::size_t live_ = 0;
  std::size_t capacity_ = 0;
  double emitCounter_ = 0.0;
  double elapsed_ = 0.0;
  bool active_ = true;
  PositionType positionType_ = PositionType::Free;
  BlendMode blend_ = BlendMode::Alpha;
  bool removeWhenFinished_ = false;
  std::function<void()> removed_;
};

}  // namespace engine

#include "engine/particles/ParticleSystem.hpp"

namespace engine {

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDefinition> definition) : definition_(std::move(definition)) {}
std::unique_ptr<ParticleSystem> ParticleSystem::create(std::string_view) { return nullptr; }
std::unique_ptr<ParticleSystem> ParticleSystem::createFromMemory(std::span<const std::uint8_t>, std::string_view) { return nullptr; }
std::unique_ptr<ParticleSystem> ParticleSystem::createWithDefinition(std::shared_ptr<const ParticleDefinition>) { return nullptr; }
void ParticleSystem::stopSystem() {}
void ParticleSystem::resetSystem() {}
const Texture* ParticleSystem::texture() const { return nullptr; }
void ParticleSystem::update(double) {}
void ParticleSystem::draw(DrawList&, const Affine&, std::uint8_t) const {}

}  // namespace engine

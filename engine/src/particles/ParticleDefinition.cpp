#include "engine/particles/ParticleDefinition.hpp"

namespace engine {

std::shared_ptr<const ParticleDefinition> loadParticleDefinition(std::string_view) { return nullptr; }
std::shared_ptr<const ParticleDefinition> parseParticleDefinition(std::span<const std::uint8_t>, std::string_view) {
  return nullptr;
}
void clearParticleDefinitionCache() {}

}  // namespace engine

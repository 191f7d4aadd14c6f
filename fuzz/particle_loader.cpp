// Feeds arbitrary bytes to the particle loader as the content of a plist file, then runs what
// it made for a few frames and draws it. Any crash, leak or undefined behaviour is a finding.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/DrawList.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Nothing to find: texture file names resolve in an empty folder.
  const auto root = std::filesystem::temp_directory_path() / "quillaby-fuzz-assets";
  std::filesystem::create_directories(root);
  engine::Files::setAssetRoot(root);
  engine::setLogSink([](std::string_view) {});
  engine::seedRandom(1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto system = engine::ParticleSystem::createFromMemory({data, size}, "fuzz.plist");
  if (!system) return 0;
  system->setPosition(100, 100);
  engine::DrawList list;
  for (int frame = 0; frame < 8; ++frame) {
    system->update(1.0 / 60.0);
    list.clear();
    system->visit(list, engine::Affine::identity(), 255.0f);
  }
  return 0;
}

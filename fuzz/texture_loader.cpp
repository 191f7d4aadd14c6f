// Feeds arbitrary bytes to the texture path as the content of an image file (the header check,
// then the PNG decoder), then draws what it made once in software. Any crash, leak or undefined
// behaviour is a finding; so is a texture of more than 4096 a side.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"

namespace {
std::unique_ptr<engine::Renderer>* renderer = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  engine::setLogSink([](std::string_view) {});
  // Never destroyed: the process ends with it.
  renderer = new std::unique_ptr<engine::Renderer>(engine::Renderer::headless(64, 64));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto texture = engine::Texture::fromEncoded(data, size, "fuzz.png");
  if (!texture) return 0;
  if (texture->width() > 4096 || texture->height() > 4096) std::abort();
  engine::Scene root;
  root.addChild(engine::Sprite::createWithTexture(std::move(texture)))->setPosition(32, 32);
  (*renderer)->drawNode(root, {64, 64});
  return 0;
}

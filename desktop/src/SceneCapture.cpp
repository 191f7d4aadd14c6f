#include "desktop/SceneCapture.hpp"

#include "engine/app/Director.hpp"
#include "engine/frame/Renderer.hpp"

namespace desktop {

bool captureScene(engine::Director& director, const std::filesystem::path& file, std::string& error) {
  // A renderer of its own for each picture: shots are rare, and a headless run keeps no pixels.
  auto renderer = engine::Renderer::headless(768, 1024);
  if (!renderer) {
    error = "the software renderer could not be made";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  renderer->draw(director.frame());
  if (!renderer->savePng(file)) {
    error = "the file could not be saved, see the log";
    return false;
  }
  return true;
}

}  // namespace desktop

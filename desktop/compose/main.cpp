// quillaby_compose_layouts OUTPUT_DIR [--assets DIR]
//
// Composes the spa, makeup and dress-up layouts from their node tables with the engine's own
// nodes and the generated art, and writes each state as a 768 x 1024 PNG into OUTPUT_DIR (and an
// enlarged picture of the face or head into OUTPUT_DIR/closeups), to check by eye that the
// layered art lines up. Exit status: 0 when every picture was written and every image was found.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "Layouts.hpp"
#include "NodeTable.hpp"
#include "engine/app/Director.hpp"
#include "engine/app/GLView.hpp"
#include "engine/core/Files.hpp"
#include "engine/render/Renderer.hpp"

#ifndef QUILLABY_ASSET_DIR
#define QUILLABY_ASSET_DIR "assets"
#endif

namespace {

constexpr int kCloseupPixels = 800;

int usage() {
  std::fprintf(stderr, "usage: quillaby_compose_layouts OUTPUT_DIR [--assets DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path output;
  std::filesystem::path assets = QUILLABY_ASSET_DIR;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--assets" && i + 1 < argc) {
      assets = argv[++i];
    } else if (!arg.starts_with("--") && output.empty()) {
      output = arg;
    } else {
      return usage();
    }
  }
  if (output.empty()) return usage();

  std::error_code ec;
  std::filesystem::create_directories(output / "closeups", ec);
  if (ec) {
    std::fprintf(stderr, "compose: cannot make %s: %s\n", output.c_str(), ec.message().c_str());
    return 1;
  }
  if (!std::filesystem::is_directory(assets)) {
    std::fprintf(stderr, "compose: no asset folder at %s\n", assets.c_str());
    return 1;
  }

  auto& director = engine::Director::instance();
  director.setOpenGLView(engine::GLView::create("compose"));
  director.openGLView()->setDesignResolutionSize(compose::kCanvas.width, compose::kCanvas.height,
                                                  engine::ResolutionPolicy::ExactFit);
  engine::Files::setAssetRoot(assets);

  auto canvas = engine::Renderer::headless(int(compose::kCanvas.width), int(compose::kCanvas.height));
  auto closeup = engine::Renderer::headless(kCloseupPixels, kCloseupPixels);
  if (!canvas || !closeup) {
    std::fprintf(stderr, "compose: the software renderer could not be made\n");
    return 1;
  }

  int written = 0;
  int failures = 0;
  for (const compose::Shot& shot : compose::allShots()) {
    compose::Composition composition(*shot.layout);
    composition.apply(shot.edits);
    failures += composition.problems();
    if (composition.savePng(*canvas, output / shot.file)) {
      ++written;
    } else {
      ++failures;
    }
    if (shot.closeup.size.width > 0) {
      if (composition.savePng(*closeup, output / "closeups" / shot.file, shot.closeup)) {
        ++written;
      } else {
        ++failures;
      }
    }
  }
  closeup.reset();
  canvas.reset();
  director.reset();
  std::printf("compose: %d pictures into %s, %d problems\n", written, output.c_str(), failures);
  return failures == 0 ? 0 : 1;
}

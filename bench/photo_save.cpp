// Saving the dress-up photo: the PNG encode of a full-canvas picture of the game's art (the
// dress-up screen as it opens, drawn in software) at zlib levels 1 to 6, size against time, and
// SDL_image's own writer for comparison. Counters: the file's size in bytes and in percent of
// level 6's. In the game the engine's writer, engine::writePngFile, saves the photo on a worker:
// this encode at kPngZlibLevel (of the render target's rows, bottom row first; here top row
// first), then the write to a temporary file, the flushes and the rename, which are not timed here.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeadlessDirector.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/render/PngWriter.hpp"
#include "engine/render/Texture.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "render/TextureSdl.hpp"

using namespace engine;

namespace {

// The dress-up screen drawn at 768 x 1024, read back: the picture the photo is made of.
const std::shared_ptr<Texture>& photo() {
  static const std::shared_ptr<Texture> picture = [] {
    HeadlessDirector director;
    auto renderer = Renderer::headless(768, 1024);
    auto scene = Dressup_playarea::createScene();
    renderer->drawNode(*scene, {768, 1024});
    return renderer->readPixels();
  }();
  return picture;
}

std::size_t sizeAtLevel6() {
  static const std::size_t size = encodePng(photo()->pixels(), 6).size();
  return size;
}

void BM_EncodePhotoPng(benchmark::State& state) {
  const RgbaPixels image = photo()->pixels();
  const int level = static_cast<int>(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = encodePng(image, level).size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["of_level_6_pct"] = 100.0 * static_cast<double>(bytes) / static_cast<double>(sizeAtLevel6());
}
BENCHMARK(BM_EncodePhotoPng)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

// SDL_image's writer into memory (libpng at its default level), as the engine saved before.
void BM_EncodePhotoPngWithSdlImage(benchmark::State& state) {
  SDL_Surface* image = Texture::Sdl::surfaceOf(*photo());
  std::vector<char> buffer(16 << 20);
  Sint64 bytes = 0;
  for (auto _ : state) {
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    IMG_SavePNG_RW(image, rw, 0);
    bytes = SDL_RWtell(rw);
    SDL_RWclose(rw);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["of_level_6_pct"] = 100.0 * static_cast<double>(bytes) / static_cast<double>(sizeAtLevel6());
}
BENCHMARK(BM_EncodePhotoPngWithSdlImage)->Unit(benchmark::kMillisecond);

}  // namespace

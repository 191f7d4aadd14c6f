// Asset files a modded pack, a truncated download or a hostile user could leave under a name the
// game loads: each gives one log line and an empty result, and nothing is read that should not be.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <fstream>

#include "engine/core/Files.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/particles/ParticleSystem.hpp"
#include "engine/render/Texture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Sprite.hpp"
#include "frame/RendererSdl.hpp"
#include "render/TextureSdl.hpp"
#include "support/EngineTest.hpp"
#include "support/TestFolders.hpp"

using namespace engine;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes readAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A real w x 1 PNG whose header is then made to declare `declaredW` x `declaredH` (its checksum
// mended, so that a decoder would believe it and allocate for the declared size).
Bytes pngDeclaring(std::uint32_t declaredW, std::uint32_t declaredH, const std::filesystem::path& scratch) {
  testsupport::writePng(scratch, 4, 1);
  Bytes png = readAll(scratch);
  std::filesystem::remove(scratch);
  for (int b = 0; b < 4; ++b) {
    png[16 + b] = static_cast<std::uint8_t>(declaredW >> (24 - 8 * b));
    png[20 + b] = static_cast<std::uint8_t>(declaredH >> (24 - 8 * b));
  }
  const std::uint32_t crc = crc32(png.data() + 12, 17);  // "IHDR" and its 13 bytes
  for (int b = 0; b < 4; ++b) png[29 + b] = static_cast<std::uint8_t>(crc >> (24 - 8 * b));
  return png;
}

struct HostileFile {
  const char* label;
  const char* name;
  // Makes whatever stands under the name in the asset folder.
  std::function<void(const std::filesystem::path& at)> make;
  const char* logged;  // a piece of the one log line
};

const HostileFile kHostileFiles[] = {
    {"a folder", "folder.png", [](const auto& at) { std::filesystem::create_directory(at); }, "is a folder"},
    {"a FIFO", "fifo.png", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "not a regular file"},
    {"a device", "zero.png", [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }, "not a regular file"},
    {"a file past 64 MiB", "sparse.png", [](const auto& at) {
       std::ofstream(at) << "x";
       std::filesystem::resize_file(at, Files::kMaxAssetBytes + 1);  // sparse: costs no disk
     }, "larger than 64 MiB"},
    {"a PNG declaring 16384 x 16384", "huge.png", [](const auto& at) { writeAll(at, pngDeclaring(16384, 16384, at)); },
     "16384 x 16384 pixels, more than 4096 a side"},
    {"a PNG declaring 4097 x 1", "wide.png", [](const auto& at) { writeAll(at, pngDeclaring(4097, 1, at)); }, "4097 x 1"},
    // SDL_image reads on past the end of a PNG cut short; libpng then read the same bytes for ever.
    {"a PNG cut short in a chunk", "cut.png", [](const auto& at) {
       Bytes png = pngDeclaring(4, 1, at);
       png.resize(png.size() - 20);
       writeAll(at, png);
     }, "cut short"},
    {"a BMP under a PNG name", "bitmap.png", [](const auto& at) {
       SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
       SDL_SaveBMP(s, at.c_str());
       SDL_FreeSurface(s);
     }, "not a PNG file"},
    {"an SVG under a PNG name", "vector.png", [](const auto& at) {
       std::ofstream(at) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"/>";
     }, "not a PNG file"},
};

class HostileAssets : public testsupport::EngineTest, public ::testing::WithParamInterface<HostileFile> {};

TEST_P(HostileAssets, AreRefusedWithOneLogLineAndGiveAnEmptySprite) {
  const HostileFile& c = GetParam();
  c.make(assets.path() / c.name);
  auto* sprite = layer->addChild(Sprite::create(c.name));
  layer->addChild(Sprite::create(c.name));  // asked again: remembered, not read again
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->contentSize(), (Size{0, 0}));
  const auto logs = driver.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find(c.name), std::string::npos) << logs[0];
  EXPECT_NE(logs[0].find(c.logged), std::string::npos) << logs[0];
  // The frame around the empty sprite draws as any other.
  auto renderer = Renderer::headless(96, 128);
  renderer->draw(director().frame());
}

INSTANTIATE_TEST_SUITE_P(Files, HostileAssets, ::testing::ValuesIn(kHostileFiles), [](const auto& tp) {
  std::string name;
  for (const char c : std::string(tp.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

TEST_F(HostileAssets, APngOf4096ASideIsStillAnImage) {
  image("widest.png", 4096, 1);
  auto* sprite = layer->addChild(Sprite::create("widest.png"));
  ASSERT_NE(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->texture()->width(), 4096);
  EXPECT_TRUE(driver.lines("log").empty());
}

TEST_F(HostileAssets, ParticleFilesGoThroughTheSameChecks) {
  std::filesystem::create_directory(assets.path() / "burst.plist");
  EXPECT_EQ(ParticleSystem::create("burst.plist"), nullptr);
  const auto logs = driver.lines("log");
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("is a folder"), std::string::npos) << logs[0];
}

TEST(AssetReading, ReadsTheWholeFileAndNeverMoreThanTheLimit) {
  testsupport::TempFolder folder;
  Bytes content(300000);
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<std::uint8_t>(i * 7);
  writeAll(folder.path() / "file.bin", content);
  std::string problem;
  EXPECT_EQ(Files::readRegularFile(folder.path() / "file.bin", content.size(), problem), content);
  EXPECT_EQ(Files::readRegularFile(folder.path() / "file.bin", content.size() - 1, problem), std::nullopt);
  EXPECT_NE(problem.find("larger than"), std::string::npos) << problem;
  EXPECT_EQ(Files::readRegularFile(folder.path() / "none.bin", 10, problem), std::nullopt);
  EXPECT_EQ(problem, "is missing");
}

// The image fuzzer's seeds and every input it found troublesome: each decodes to at most 4096 a
// side or is refused, with at most one log line, and draws.
TEST_F(HostileAssets, ImageFuzzerSeedsAndFindingsLoadOrAreRefused) {
  std::size_t inputs = 0;
  auto renderer = Renderer::headless(32, 32);
  for (const auto& folder : testsupport::fuzzInputFolders("fuzz_texture_loader")) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      ++inputs;
      driver.clearEvents();
      const Bytes bytes = readAll(entry.path());
      auto texture = Texture::fromEncoded(bytes.data(), bytes.size(), entry.path().filename().string());
      EXPECT_LE(driver.lines("log").size(), 1u) << entry.path();
      if (!texture) continue;
      EXPECT_LE(texture->width(), 4096) << entry.path();
      EXPECT_LE(texture->height(), 4096) << entry.path();
      Scene root;
      root.addChild(Sprite::createWithTexture(std::move(texture)))->setPosition(16, 16);
      renderer->drawNode(root, {32, 32});
    }
  }
  EXPECT_GE(inputs, 10u);
}

// A renderer that will not make a drawing copy (here: of an image with no pixels) refuses it
// every frame; asking it once is enough, and so is saying so once.
TEST_F(HostileAssets, ATextureTheRendererRefusesIsTriedOnceAndLoggedOnce) {
  auto texture =
      Texture::Sdl::fromSurface(SDL_CreateRGBSurfaceWithFormat(0, 0, 0, 32, SDL_PIXELFORMAT_RGBA32), "empty");
  ASSERT_NE(texture, nullptr);
  auto renderer = Renderer::headless(16, 16);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Texture::Sdl::copyFor(*texture, renderer->sdl().renderer), nullptr);
  EXPECT_EQ(driver.lines("log").size(), 1u);
  // Another renderer is asked afresh.
  auto other = Renderer::headless(16, 16);
  EXPECT_EQ(Texture::Sdl::copyFor(*texture, other->sdl().renderer), nullptr);
  EXPECT_EQ(driver.lines("log").size(), 2u);
}

}  // namespace

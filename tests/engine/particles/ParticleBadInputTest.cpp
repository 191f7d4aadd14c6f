// Files that are missing, broken or absurd: creation returns null or clamps, writes exactly one
// log line naming the file, and what it creates runs without harm.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ParticleFixtures.hpp"
#include "engine/render/Texture.hpp"
#include "support/TestFolders.hpp"

using namespace engine;
using namespace particletest;

namespace {

struct BadFile {
  const char* label;
  // Writes the file (or not) into the asset folder and returns its name.
  std::function<std::string(const std::filesystem::path& assets)> write;
  bool loads;                 // false: creation returns null
  const char* logMentions;    // besides the file name
  std::function<void(const ParticleSystem&)> check = nullptr;
};

std::string put(const std::filesystem::path& assets, const std::string& text) {
  writeFile(assets / "bad.plist", text);
  return "bad.plist";
}
std::string put(const std::filesystem::path& assets, const Bytes& bytes) {
  writeFile(assets / "bad.plist", bytes);
  return "bad.plist";
}

// 100 MB of zeros behind a PNG signature, gzip-compressed to about 100 KB.
Bytes decompressionBomb() {
  int chunks = 0;
  return deflateStream(Wrapper::Gzip, [&chunks](Bytes& chunk) {
    chunk.assign(1 << 20, 0);
    if (chunks == 0) {
      const Bytes signature = pngBytes(1, 1);
      std::copy(signature.begin(), signature.begin() + 16, chunk.begin());
    }
    return ++chunks < 100;
  });
}

// A PNG header claiming 100000 x 100000 pixels.
Bytes giantPngHeader() {
  Bytes png = pngBytes(1, 1);
  const std::uint32_t side = 100000;
  for (int i = 0; i < 2; ++i) {
    for (int b = 0; b < 4; ++b) png[16 + 4 * i + b] = static_cast<std::uint8_t>(side >> (24 - 8 * b));
  }
  return png;
}

// XML arrays nested `depth` deep inside the plist element.
std::string deepXml(int depth) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
  for (int i = 0; i < depth; ++i) xml += "<array>";
  for (int i = 0; i < depth; ++i) xml += "</array>";
  return xml + "</plist>\n";
}

// A binary plist whose object i is an array holding object i + 1, the last one empty.
Bytes deepBinary(std::uint32_t depth) {
  Bytes b = {'b', 'p', 'l', 'i', 's', 't', '0', '0'};
  auto be = [&b](std::uint64_t v, int size) {
    for (int k = size - 1; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
  };
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t i = 0; i < depth; ++i) {
    offsets.push_back(static_cast<std::uint32_t>(b.size()));
    if (i + 1 < depth) {
      b.push_back(0xA1);
      be(i + 1, 4);
    } else {
      b.push_back(0xA0);
    }
  }
  const std::uint64_t table = b.size();
  for (const std::uint32_t offset : offsets) be(offset, 4);
  b.insert(b.end(), 6, 0);
  b.push_back(4);  // offset size
  b.push_back(4);  // reference size
  be(depth, 8);
  be(0, 8);  // top object
  be(table, 8);
  return b;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const BadFile kBadFiles[] = {
    {"missing file", [](const auto&) { return std::string("nowhere.plist"); }, false, "nowhere.plist"},
    {"empty file", [](const auto& a) { return put(a, std::string()); }, false, "empty"},
    {"plain text", [](const auto& a) { return put(a, std::string("maxParticles = 10\n")); }, false, "not a property list"},
    {"truncated XML", [](const auto& a) { return put(a, gravityEmitter().xml().substr(0, 300)); }, false, "not a property list"},
    {"truncated binary", [](const auto& a) {
       Bytes b = gravityEmitter().binary();
       b.resize(b.size() / 2);
       return put(a, b);
     }, false, "not a property list"},
    {"array root", [](const auto& a) { return put(a, std::string(R"(<?xml version="1.0"?><plist version="1.0"><array><integer>1</integer></array></plist>)")); },
     false, "not a dictionary"},
    {"no maxParticles", [](const auto& a) { return put(a, gravityEmitter().remove("maxParticles").xml()); }, false, "maxParticles"},
    {"most keys missing", [](const auto& a) {
       return put(a, PlistBuilder().real("maxParticles", 5).real("particleLifespan", 1).string("textureImageData", base64(compress(pngBytes(2, 2)))).xml());
     }, true, "missing keys",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().startSize, 0.0f); }},
    {"negative maxParticles", [](const auto& a) { return put(a, gravityEmitter().integer("maxParticles", -40).xml()); }, true, "maxParticles",
     [](const ParticleSystem& s) {
       EXPECT_EQ(s.capacity(), 0u);
       EXPECT_TRUE(s.isFinished());
     }},
    {"maxParticles of 10^9", [](const auto& a) { return put(a, gravityEmitter().real("maxParticles", 1e9).xml()); }, true, "10000",
     [](const ParticleSystem& s) { EXPECT_EQ(s.capacity(), 10000u); }},
    {"maxParticles of 10^300", [](const auto& a) { return put(a, gravityEmitter().real("maxParticles", 1e300).xml()); }, true, "maxParticles",
     [](const ParticleSystem& s) { EXPECT_EQ(s.capacity(), 10000u); }},
    {"NaN speed", [](const auto& a) { return put(a, gravityEmitter().real("speed", kNaN).binary()); }, true, "speed is NaN",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().speed, 0.0f); }},
    {"NaN maxParticles", [](const auto& a) { return put(a, gravityEmitter().real("maxParticles", kNaN).binary()); }, true, "maxParticles",
     [](const ParticleSystem& s) { EXPECT_EQ(s.capacity(), 0u); }},
    {"infinite gravity", [](const auto& a) { return put(a, gravityEmitter().real("gravityy", -kInf).binary()); }, true, "gravityy",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().gravity.y, -ParticleDefinition::kMaxMagnitude); }},
    {"zero lifespan", [](const auto& a) { return put(a, gravityEmitter().real("particleLifespan", 0).xml()); }, true, "particleLifespan",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().lifespan, ParticleDefinition::kMinLifespan); }},
    {"negative lifespan", [](const auto& a) { return put(a, gravityEmitter().real("particleLifespan", -3).xml()); }, true, "particleLifespan",
     [](const ParticleSystem& s) { EXPECT_GT(s.definition().lifespan, 0.0f); }},
    {"odd negative duration", [](const auto& a) { return put(a, gravityEmitter().real("duration", -7).xml()); }, true, "duration",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().duration, -1.0f); }},
    {"unknown emitter type", [](const auto& a) { return put(a, gravityEmitter().integer("emitterType", 9).xml()); }, true, "emitterType",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().mode, EmitterMode::Gravity); }},
    {"a string for a number", [](const auto& a) { return put(a, gravityEmitter().string("angle", "up").xml()); }, true, "angle"},
    {"unknown blend factor", [](const auto& a) { return put(a, gravityEmitter().integer("blendFuncSource", 12345).xml()); }, true, "blend",
     [](const ParticleSystem& s) { EXPECT_EQ(s.blendMode(), BlendMode::Alpha); }},
    {"decompression bomb", [](const auto& a) { return put(a, gravityEmitter().string("textureImageData", base64(decompressionBomb())).xml()); },
     true, "16 MiB",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().textureSource, ParticleTextureSource::BuiltInDot); }},
    {"embedded image not base64", [](const auto& a) { return put(a, gravityEmitter().string("textureImageData", "<<>>").xml()); }, true, "base64"},
    {"embedded data not compressed", [](const auto& a) { return put(a, gravityEmitter().string("textureImageData", base64(pngBytes(2, 2))).xml()); },
     true, "textureImageData"},
    {"embedded data not an image", [](const auto& a) {
       return put(a, gravityEmitter().string("textureImageData", base64(compress(Bytes(500, 7)))).xml());
     }, true, "neither PNG nor TIFF"},
    {"embedded giant image", [](const auto& a) { return put(a, gravityEmitter().string("textureImageData", base64(compress(giantPngHeader()))).xml()); },
     true, "4096"},
    {"embedded PNG cut short", [](const auto& a) {
       Bytes png = pngBytes(8, 8);
       png.resize(40);
       return put(a, gravityEmitter().string("textureImageData", base64(compress(png))).xml());
     }, true, "could not be decoded"},
    {"absolute textureFileName", [](const auto& a) {
       testsupport::writePng(a / "abs.png", 2, 2);
       return put(a, gravityEmitter().string("textureFileName", (a / "abs.png").string()).xml());
     }, true, "refused",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().textureSource, ParticleTextureSource::BuiltInDot); }},
    {"textureFileName outside the asset folder", [](const auto& a) {
       testsupport::writePng(a.parent_path() / "quillaby-outside.png", 2, 2);
       return put(a, gravityEmitter().string("textureFileName", "../quillaby-outside.png").xml());
     }, true, "refused",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().textureSource, ParticleTextureSource::BuiltInDot); }},
    {"textureFileName missing", [](const auto& a) { return put(a, gravityEmitter().string("textureFileName", "gone.png").xml()); }, true, "gone.png"},
    // libplist parses and frees recursively: these overflowed its stack.
    {"XML arrays nested 200000 deep", [](const auto& a) { return put(a, deepXml(200000)); }, false, "nests deeper"},
    {"binary arrays nested 100000 deep", [](const auto& a) { return put(a, deepBinary(100000)); }, false, "nests deeper"},
    {"a folder under the file's name", [](const auto& a) {
       std::filesystem::create_directory(a / "folder.plist");
       return std::string("folder.plist");
     }, false, "folder"},
    // Four particles of a million points used to cost gigabytes of cells to draw.
    {"sizes at the largest number allowed", [](const auto& a) {
       return put(a, gravityEmitter().real("startParticleSize", 1e6).real("finishParticleSize", 1e6).real("maxParticles", 4).xml());
     }, true, "clamped to 4096",
     [](const ParticleSystem& s) { EXPECT_EQ(s.definition().startSize, ParticleDefinition::kMaxSize); }},
};

class ParticleFileBadInput : public ParticleTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ParticleFileBadInput, GivesNullOrAClampedSystemWithOneLogLineNamingTheFile) {
  const BadFile& c = GetParam();
  const std::string name = c.write(assets.path());
  driver.clearEvents();
  auto system = ParticleSystem::create(name);
  EXPECT_EQ(system != nullptr, c.loads);
  const auto lines = logLines();
  ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no line" : lines[0] + " / " + lines.back());
  EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(c.logMentions), std::string::npos) << lines[0];
  if (!system) return;
  if (c.check) c.check(*system);
  EXPECT_NE(system->texture(), nullptr);
  auto* added = add(std::move(system));
  driver.frames(120);
  EXPECT_LE(added->particleCount(), added->capacity());
  // Drawing works on whatever came out.
  EXPECT_LE(drawn().quadCount(), added->particleCount());
  // A second system of the same file neither reloads nor logs again.
  driver.clearEvents();
  EXPECT_NE(ParticleSystem::create(name), nullptr);
  EXPECT_TRUE(logLines().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, ParticleFileBadInput, ::testing::ValuesIn(kBadFiles), [](const auto& tp) {
  std::string name;
  for (const char c : std::string(tp.param.label)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});

using ParticleMemoryInput = ParticleTest;

TEST_F(ParticleMemoryInput, BytesInMemoryLoadWithoutTheCacheAndLogUnderTheirName) {
  const std::string xml = gravityEmitter().real("maxParticles", 3).xml();
  const Bytes bytes(xml.begin(), xml.end());
  auto a = ParticleSystem::createFromMemory(bytes, "memory-a");
  auto b = ParticleSystem::createFromMemory(bytes, "memory-a");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(&a->definition(), &b->definition());
  driver.clearEvents();
  EXPECT_EQ(ParticleSystem::createFromMemory({}, "memory-b"), nullptr);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("memory-b"), std::string::npos);
}

// The fuzzer's seed corpus and every input it ever found troublesome (fuzz/regressions/, one file
// per finding): each must load or fail with at most one log line, then run and draw without harm.
TEST_F(ParticleMemoryInput, SeedsAndFuzzerFindingsRunWithoutHarm) {
  std::size_t inputs = 0;
  for (const auto& folder : testsupport::fuzzInputFolders("fuzz_particle_loader")) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      driver.clearEvents();
      ++inputs;
      auto system = ParticleSystem::createFromMemory(bytes, entry.path().filename().string());
      EXPECT_LE(logLines().size(), 1u) << entry.path();
      if (!system) continue;
      system->setPosition(100, 100);
      for (int i = 0; i < 30; ++i) system->update(1.0 / 60.0);
      DrawList list;
      system->visit(list, Affine::identity(), 255.0f);
      EXPECT_LE(list.quadCount(), system->particleCount()) << entry.path();
    }
  }
  EXPECT_GT(inputs, 0u);
}

}  // namespace

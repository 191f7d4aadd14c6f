// Every particle file the game loads parses as a particle-editor property list with the keys the
// engine reads and values it can run, bursts end soon, the spray and the steam run forever, and
// every texture, embedded or by file name, decodes as a PNG.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <plist/plist.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>
#include "support/TestFolders.hpp"

namespace quillaby::test {
namespace {

enum class Runs { Burst, Forever };

struct ParticleCase {
  const char* file;
  Runs runs;
};

constexpr ParticleCase kParticleFiles[] = {
    {"like.plist", Runs::Burst},           {"ToolCompleteParticle.plist", Runs::Burst},
    {"dress.plist", Runs::Burst},          {"ExplodingRing.plist", Runs::Burst},
    {"SimpleTAskFinishStars2.plist", Runs::Burst}, {"attrection_star.plist", Runs::Burst},
    {"shower_particle.plist", Runs::Forever}, {"steam.plist", Runs::Forever},
    {"eyebrow.plist", Runs::Burst},
};

// Keys the engine's loader reads as numbers (engine/src/particles/ParticleDefinition.cpp).
const char* const kNumericKeys[] = {
    "emitterType", "maxParticles", "duration", "particleLifespan", "particleLifespanVariance", "angle",
    "angleVariance", "speed", "speedVariance", "sourcePositionVariancex", "sourcePositionVariancey",
    "gravityx", "gravityy", "radialAcceleration", "radialAccelVariance", "tangentialAcceleration",
    "tangentialAccelVariance", "startParticleSize", "startParticleSizeVariance", "finishParticleSize",
    "finishParticleSizeVariance", "rotationStart", "rotationStartVariance", "rotationEnd",
    "rotationEndVariance", "startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha",
    "startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue", "startColorVarianceAlpha",
    "finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha", "finishColorVarianceRed",
    "finishColorVarianceGreen", "finishColorVarianceBlue", "finishColorVarianceAlpha", "blendFuncSource",
    "blendFuncDestination", "maxRadius", "maxRadiusVariance", "minRadius", "minRadiusVariance",
    "rotatePerSecond", "rotatePerSecondVariance", "positionType", "yCoordFlipped"};

void PrintTo(const ParticleCase& c, std::ostream* os) { *os << c.file; }

std::string assetPath(const std::string& file) { return (testsupport::assetFolder() / file).string(); }

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct PlistFree {
  void operator()(plist_t node) const { plist_free(node); }
};
using Plist = std::unique_ptr<void, PlistFree>;

// A parsed particle file with the loader's reading rules: reals or integers, integers signed.
class Effect {
 public:
  explicit Effect(const std::string& file) {
    const std::vector<std::uint8_t> bytes = readFile(assetPath(file));
    plist_t root = nullptr;
    if (!bytes.empty())
      plist_from_memory(reinterpret_cast<const char*>(bytes.data()), static_cast<std::uint32_t>(bytes.size()), &root);
    root_.reset(root);
  }

  bool isDictionary() const { return root_ && plist_get_node_type(root_.get()) == PLIST_DICT; }
  bool hasNumber(const char* key) const {
    const plist_t node = item(key);
    return node != nullptr && (plist_get_node_type(node) == PLIST_REAL || plist_get_node_type(node) == PLIST_UINT);
  }
  double number(const char* key) const {
    const plist_t node = item(key);
    if (node == nullptr) return 0.0;
    if (plist_get_node_type(node) == PLIST_REAL) {
      double v = 0.0;
      plist_get_real_val(node, &v);
      return v;
    }
    std::uint64_t v = 0;
    plist_get_uint_val(node, &v);
    return static_cast<double>(static_cast<std::int64_t>(v));
  }
  std::string text(const char* key) const {
    const plist_t node = item(key);
    if (node == nullptr || plist_get_node_type(node) != PLIST_STRING) return {};
    char* value = nullptr;
    plist_get_string_val(node, &value);
    std::string out = value != nullptr ? value : "";
    std::free(value);
    return out;
  }

 private:
  plist_t item(const char* key) const { return isDictionary() ? plist_dict_get_item(root_.get(), key) : nullptr; }
  Plist root_;
};

std::vector<std::uint8_t> fromBase64(const std::string& text) {
  std::vector<std::uint8_t> out;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    int v;
    if (c >= 'A' && c <= 'Z') v = c - 'A';
    else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
    else if (c >= '0' && c <= '9') v = c - '0' + 52;
    else if (c == '+') v = 62;
    else if (c == '/') v = 63;
    else continue;
    buffer = (buffer << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>(buffer >> bits));
    }
  }
  return out;
}

// gzip or zlib, with a hard limit as the engine applies one; empty on failure.
std::vector<std::uint8_t> inflated(const std::vector<std::uint8_t>& packed, std::size_t limit) {
  z_stream stream{};
  if (inflateInit2(&stream, 15 + 32) != Z_OK) return {};
  std::vector<std::uint8_t> out(limit);
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  inflateEnd(&stream);
  return status == Z_STREAM_END ? out : std::vector<std::uint8_t>{};
}

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// PNG bytes decoded to 8-bit RGBA; null when they are not a decodable PNG.
Surface decodedPng(const std::vector<std::uint8_t>& png) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  if (rw == nullptr || !IMG_isPNG(rw)) {
    if (rw) SDL_RWclose(rw);
    return nullptr;
  }
  Surface loaded(IMG_LoadPNG_RW(rw));
  SDL_RWclose(rw);
  if (!loaded) return nullptr;
  return Surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Calls visit(r, g, b, a) for every pixel, channels 0..255.
template <class Visit>
void eachPixel(const SDL_Surface& rgba, Visit visit) {
  for (int y = 0; y < rgba.h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(rgba.pixels) + y * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x) visit(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]);
  }
}

// The texture a particle file uses, embedded or by file name, as PNG bytes; empty when neither.
std::vector<std::uint8_t> texturePng(const Effect& effect) {
  const std::string data = effect.text("textureImageData");
  if (!data.empty()) return inflated(fromBase64(data), 1 << 20);
  const std::string name = effect.text("textureFileName");
  return name.empty() ? std::vector<std::uint8_t>{} : readFile(assetPath(name));
}

std::string caseName(const testing::TestParamInfo<ParticleCase>& info) {
  std::string name = info.param.file;
  return name.substr(0, name.find('.'));
}

class ParticleFile : public testing::TestWithParam<ParticleCase> {
 protected:
  Effect effect_{GetParam().file};
};

TEST_P(ParticleFile, HasEveryKeyTheLoaderReadsAsANumber) {
  ASSERT_TRUE(effect_.isDictionary()) << GetParam().file << " is not a property list dictionary";
  for (const char* key : kNumericKeys) EXPECT_TRUE(effect_.hasNumber(key)) << key;
}

TEST_P(ParticleFile, HasValuesTheEngineCanRun) {
  ASSERT_TRUE(effect_.isDictionary());
  const double kind = effect_.number("emitterType");
  EXPECT_TRUE(kind == 0.0 || kind == 1.0);
  EXPECT_GE(effect_.number("maxParticles"), 30.0);
  EXPECT_LE(effect_.number("maxParticles"), 300.0);
  // Every particle lives a positive time, even at the low end of its variance.
  EXPECT_GT(effect_.number("particleLifespan") - effect_.number("particleLifespanVariance"), 0.0);
  const double position = effect_.number("positionType");
  EXPECT_TRUE(position == 0.0 || position == 1.0 || position == 2.0);
  EXPECT_GT(effect_.number("startParticleSize") - effect_.number("startParticleSizeVariance"), 0.0);
  const double finish = effect_.number("finishParticleSize");
  EXPECT_TRUE(finish == -1.0 || finish - effect_.number("finishParticleSizeVariance") >= 0.0);
  for (const char* prefix : {"startColor", "finishColor"})
    for (const char* channel : {"Red", "Green", "Blue", "Alpha"}) {
      const double c = effect_.number((std::string(prefix) + channel).c_str());
      EXPECT_GE(c, 0.0) << prefix << channel;
      EXPECT_LE(c, 1.0) << prefix << channel;
    }
  // A particle that is born visible: some start alpha.
  EXPECT_GT(effect_.number("startColorAlpha"), 0.3);
  const double source = effect_.number("blendFuncSource");
  const double destination = effect_.number("blendFuncDestination");
  EXPECT_EQ(source, 770.0);
  EXPECT_TRUE(destination == 771.0 || destination == 1.0) << destination;
  if (kind == 1.0) EXPECT_GT(std::fabs(effect_.number("minRadius") - effect_.number("maxRadius")), 50.0);
  else EXPECT_GT(effect_.number("speed"), 0.0);
}

TEST_P(ParticleFile, RunsAsLongAsItsUseNeeds) {
  ASSERT_TRUE(effect_.isDictionary());
  const double duration = effect_.number("duration");
  if (GetParam().runs == Runs::Forever) {
    EXPECT_EQ(duration, -1.0);
  } else {
    EXPECT_GT(duration, 0.0);
    EXPECT_LE(duration, 2.0);
    // Its last particle is gone soon after the emission stops.
    const double longestLife = effect_.number("particleLifespan") + effect_.number("particleLifespanVariance");
    EXPECT_LE(duration + longestLife, 4.0);
  }
}

TEST_P(ParticleFile, TextureDecodesAsAPng) {
  ASSERT_TRUE(effect_.isDictionary());
  const std::string data = effect_.text("textureImageData");
  if (!data.empty()) {
    const std::vector<std::uint8_t> packed = fromBase64(data);
    ASSERT_GE(packed.size(), 2u);
    EXPECT_EQ(packed[0], 0x1F) << "not a gzip stream";
    EXPECT_EQ(packed[1], 0x8B) << "not a gzip stream";
  } else {
    const std::string name = effect_.text("textureFileName");
    ASSERT_FALSE(name.empty()) << "neither embedded image nor file name";
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(name.find(".."), std::string::npos);
  }
  const std::vector<std::uint8_t> png = texturePng(effect_);
  ASSERT_FALSE(png.empty()) << "the texture does not inflate within 1 MiB, or is not in the asset folder";
  const Surface texture = decodedPng(png);
  ASSERT_TRUE(texture) << "texture is not a decodable PNG";
  int visible = 0;
  eachPixel(*texture, [&](int, int, int, int a) { visible += a > 0 ? 1 : 0; });
  EXPECT_GE(texture->w, 16);
  EXPECT_LE(texture->w, 256);
  EXPECT_EQ(texture->w, texture->h);
  EXPECT_GT(visible, texture->w * texture->h / 10) << "texture is (nearly) empty";
}

INSTANTIATE_TEST_SUITE_P(EveryParticleFile, ParticleFile, testing::ValuesIn(kParticleFiles), caseName);

// Across the set: both emitter kinds, both blend pairs and both texture routes are exercised,
// and the two effects that ride with a tool point the right way.
TEST(ParticleSet, UsesBothEmitterKindsBlendPairsAndTextureRoutes) {
  std::set<double> kinds, destinations;
  int embedded = 0, byName = 0;
  for (const ParticleCase& c : kParticleFiles) {
    const Effect effect(c.file);
    kinds.insert(effect.number("emitterType"));
    destinations.insert(effect.number("blendFuncDestination"));
    (effect.text("textureImageData").empty() ? byName : embedded) += 1;
  }
  EXPECT_EQ(kinds, (std::set<double>{0.0, 1.0}));
  EXPECT_EQ(destinations, (std::set<double>{1.0, 771.0}));
  EXPECT_GE(embedded, 1);
  EXPECT_GE(byName, 1);
}

// Each colour channel of a particle varies on its own, so a colour range around a grey middle
// gives muddy greys. The level selection's confetti must take clear colours only: at every corner
// of its start and finish ranges one channel is near full or the colour is clearly saturated, and
// the strip's texture, which the colour tints, is light.
TEST(ParticleSet, ConfettiTakesClearColoursOnly) {
  const Effect confetti("dress.plist");
  ASSERT_TRUE(confetti.isDictionary());
  for (const std::string prefix : {"startColor", "finishColor"}) {
    double low[3], high[3];
    const char* channels[] = {"Red", "Green", "Blue"};
    for (int c = 0; c < 3; ++c) {
      const double base = confetti.number((prefix + channels[c]).c_str());
      const double spread = confetti.number((prefix + "Variance" + channels[c]).c_str());
      low[c] = std::clamp(base - spread, 0.0, 1.0);
      high[c] = std::clamp(base + spread, 0.0, 1.0);
    }
    for (int corner = 0; corner < 8; ++corner) {
      double rgb[3];
      for (int c = 0; c < 3; ++c) rgb[c] = (corner >> c & 1) ? high[c] : low[c];
      const double top = std::max({rgb[0], rgb[1], rgb[2]});
      const double saturation = top > 0 ? (top - std::min({rgb[0], rgb[1], rgb[2]})) / top : 0.0;
      EXPECT_TRUE(top >= 0.9 || saturation >= 0.45)
          << prefix << " (" << rgb[0] << ", " << rgb[1] << ", " << rgb[2] << ") is a dull grey";
    }
  }
  const Surface texture = decodedPng(texturePng(confetti));
  ASSERT_TRUE(texture);
  double light = 0, weight = 0;
  eachPixel(*texture, [&](int r, int g, int b, int a) {
    light += a * (r + g + b) / (3.0 * 255.0);
    weight += a;
  });
  ASSERT_GT(weight, 0);
  EXPECT_GT(light / weight, 0.9) << "a grey texture dulls every tint";
}

TEST(ParticleSet, SprayFallsDownLeftAndSteamRisesBothLeftWhereTheyWereBorn) {
  const Effect spray("shower_particle.plist");
  const Effect steam("steam.plist");
  ASSERT_TRUE(spray.isDictionary());
  ASSERT_TRUE(steam.isDictionary());
  // y points up: down-left lies between 180 and 270 degrees, and the whole cone stays there.
  EXPECT_GT(spray.number("angle") - spray.number("angleVariance"), 180.0);
  EXPECT_LT(spray.number("angle") + spray.number("angleVariance"), 270.0);
  EXPECT_LE(spray.number("gravityy"), 0.0);
  EXPECT_NEAR(steam.number("angle"), 90.0, 20.0);
  EXPECT_GE(steam.number("gravityy"), 0.0);
  EXPECT_EQ(spray.number("positionType"), 0.0);
  EXPECT_EQ(steam.number("positionType"), 0.0);
}

}  // namespace
}  // namespace quillaby::test

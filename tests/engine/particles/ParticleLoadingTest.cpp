// Reading particle files: every key into the definition (XML and binary, reals and integers),
// blend pairs, the three texture sources, the cache, and the game's own files.
#include <gtest/gtest.h>

#include "ParticleFixtures.hpp"
#include "engine/app/ProcessState.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "support/SideContext.hpp"
#include "support/TestFolders.hpp"

using namespace engine;
using namespace particletest;

namespace {

// Every key at a value of its own; integers where editors write them, including negative ones.
PlistBuilder everyKeyDistinct() {
  PlistBuilder b = gravityEmitter();
  b.integer("emitterType", 1).integer("maxParticles", 321).real("duration", 2.5).real("particleLifespan", 1.75)
      .real("particleLifespanVariance", 0.25).real("angle", 33).real("angleVariance", 4).real("speed", 120)
      .real("speedVariance", 11).real("sourcePositionVariancex", 7).real("sourcePositionVariancey", 9)
      .real("gravityx", 13).integer("gravityy", -17).real("radialAcceleration", 19).real("radialAccelVariance", 23)
      .real("tangentialAcceleration", -29).real("tangentialAccelVariance", 31).real("maxRadius", 37)
      .real("maxRadiusVariance", 41).real("minRadius", 43).real("minRadiusVariance", 47).real("rotatePerSecond", 53)
      .real("rotatePerSecondVariance", 59).real("startParticleSize", 61).real("startParticleSizeVariance", 67)
      .real("finishParticleSize", 71).real("finishParticleSizeVariance", 73).real("rotationStart", 79)
      .real("rotationStartVariance", 83).real("rotationEnd", 89).real("rotationEndVariance", 97)
      .real("startColorRed", 0.11).real("startColorGreen", 0.12).real("startColorBlue", 0.13).real("startColorAlpha", 0.14)
      .real("startColorVarianceRed", 0.21).real("startColorVarianceGreen", 0.22).real("startColorVarianceBlue", 0.23)
      .real("startColorVarianceAlpha", 0.24).real("finishColorRed", 0.31).real("finishColorGreen", 0.32)
      .real("finishColorBlue", 0.33).real("finishColorAlpha", 0.34).real("finishColorVarianceRed", 0.41)
      .real("finishColorVarianceGreen", 0.42).real("finishColorVarianceBlue", 0.43).real("finishColorVarianceAlpha", 0.44)
      .integer("blendFuncSource", 770).integer("blendFuncDestination", 1).integer("positionType", 2)
      .integer("yCoordFlipped", 1).boolean("rotationIsDir", true).string("textureFileName", "spark.png");
  return b;
}

void expectEveryKeyDistinct(const ParticleDefinition& d) {
  EXPECT_EQ(d.mode, EmitterMode::Radius);
  EXPECT_EQ(d.maxParticles, 321);
  EXPECT_FLOAT_EQ(d.duration, 2.5f);
  EXPECT_FLOAT_EQ(d.lifespan, 1.75f);
  EXPECT_FLOAT_EQ(d.lifespanVar, 0.25f);
  EXPECT_FLOAT_EQ(d.angle, 33);
  EXPECT_FLOAT_EQ(d.angleVar, 4);
  EXPECT_FLOAT_EQ(d.speed, 120);
  EXPECT_FLOAT_EQ(d.speedVar, 11);
  EXPECT_EQ(d.sourcePositionVar, (Vec2{7, 9}));
  EXPECT_EQ(d.gravity, (Vec2{13, -17}));
  EXPECT_FLOAT_EQ(d.radialAccel, 19);
  EXPECT_FLOAT_EQ(d.radialAccelVar, 23);
  EXPECT_FLOAT_EQ(d.tangentialAccel, -29);
  EXPECT_FLOAT_EQ(d.tangentialAccelVar, 31);
  EXPECT_FLOAT_EQ(d.maxRadius, 37);
  EXPECT_FLOAT_EQ(d.maxRadiusVar, 41);
  EXPECT_FLOAT_EQ(d.minRadius, 43);
  EXPECT_FLOAT_EQ(d.minRadiusVar, 47);
  EXPECT_FLOAT_EQ(d.rotatePerSecond, 53);
  EXPECT_FLOAT_EQ(d.rotatePerSecondVar, 59);
  EXPECT_FLOAT_EQ(d.startSize, 61);
  EXPECT_FLOAT_EQ(d.startSizeVar, 67);
  EXPECT_FLOAT_EQ(d.finishSize, 71);
  EXPECT_FLOAT_EQ(d.finishSizeVar, 73);
  EXPECT_FLOAT_EQ(d.rotationStart, 79);
  EXPECT_FLOAT_EQ(d.rotationStartVar, 83);
  EXPECT_FLOAT_EQ(d.rotationEnd, 89);
  EXPECT_FLOAT_EQ(d.rotationEndVar, 97);
  EXPECT_EQ(d.startColor, (ParticleColor{0.11f, 0.12f, 0.13f, 0.14f}));
  EXPECT_EQ(d.startColorVar, (ParticleColor{0.21f, 0.22f, 0.23f, 0.24f}));
  EXPECT_EQ(d.finishColor, (ParticleColor{0.31f, 0.32f, 0.33f, 0.34f}));
  EXPECT_EQ(d.finishColorVar, (ParticleColor{0.41f, 0.42f, 0.43f, 0.44f}));
  EXPECT_EQ(d.blendSource, 770);
  EXPECT_EQ(d.blendDestination, 1);
  EXPECT_EQ(d.blend, BlendMode::Additive);
  EXPECT_EQ(d.positionType, PositionType::Grouped);
  EXPECT_TRUE(d.yCoordFlipped);
  EXPECT_TRUE(d.rotationIsDir);
  EXPECT_EQ(d.textureFileName, "spark.png");
  EXPECT_EQ(d.textureSource, ParticleTextureSource::File);
  ASSERT_NE(d.texture, nullptr);
  EXPECT_EQ(d.texture->width(), 6);
  EXPECT_FLOAT_EQ(d.emissionRate(), 321 / 1.75f);
}

using ParticleFileLoading = ParticleTest;

TEST_F(ParticleFileLoading, ReadsEveryKeyOfAnXmlFile) {
  image("spark.png", 6, 6);
  auto system = load("every.plist", everyKeyDistinct());
  ASSERT_NE(system, nullptr);
  expectEveryKeyDistinct(system->definition());
  EXPECT_EQ(system->positionType(), PositionType::Grouped);
  EXPECT_EQ(system->blendMode(), BlendMode::Additive);
  EXPECT_EQ(system->contentDescription(), "every.plist");
  EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(ParticleFileLoading, ReadsEveryKeyOfABinaryFile) {
  image("spark.png", 6, 6);
  writeFile(assets.path() / "every.plist", everyKeyDistinct().binary());
  auto system = ParticleSystem::create("every.plist");
  ASSERT_NE(system, nullptr);
  expectEveryKeyDistinct(system->definition());
}

TEST_F(ParticleFileLoading, MapsGlBlendPairsToTheNearestRendererMode) {
  struct Case {
    int src, dst;
    BlendMode expected;
  };
  const Case cases[] = {
      {770, 771, BlendMode::Alpha},     // normal
      {770, 1, BlendMode::Additive},    // additive
      {1, 1, BlendMode::Additive},      // additive, premultiplied
      {1, 771, BlendMode::Alpha},       // premultiplied: our textures are straight alpha
      {774, 0, BlendMode::Multiply},    // multiply
      {0, 768, BlendMode::Multiply},    // multiply, the other way round
      {772, 773, BlendMode::Alpha},     // rare pairs fall back to normal
  };
  for (const Case& c : cases) {
    auto system = load("blend.plist", gravityEmitter().integer("blendFuncSource", c.src).integer("blendFuncDestination", c.dst));
    clearParticleDefinitionCache();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->blendMode(), c.expected) << c.src << ", " << c.dst;
  }
}

TEST_F(ParticleFileLoading, DecodesEmbeddedImagesOfEveryWrapperAndType) {
  struct Case {
    const char* label;
    Bytes image;
    Wrapper wrapper;
  };
  const Case cases[] = {
      {"gzip PNG", pngBytes(5, 3), Wrapper::Gzip},
      {"zlib PNG", pngBytes(5, 3), Wrapper::Zlib},
      {"gzip TIFF", tiffBytes(5, 3), Wrapper::Gzip},
  };
  for (const Case& c : cases) {
    auto system = load("embedded.plist", gravityEmitter().string("textureImageData", base64(compress(c.image, c.wrapper)))
                                             .string("textureFileName", "not-there.png"));
    clearParticleDefinitionCache();
    ASSERT_NE(system, nullptr) << c.label;
    EXPECT_EQ(system->definition().textureSource, ParticleTextureSource::Embedded) << c.label;
    ASSERT_NE(system->texture(), nullptr);
    EXPECT_EQ(system->texture()->width(), 5) << c.label;
    EXPECT_EQ(system->texture()->height(), 3) << c.label;
    EXPECT_TRUE(logLines().empty()) << c.label << ": " << logLines().front();
  }
}

TEST_F(ParticleFileLoading, FallsBackFromABrokenEmbeddedImageToTheFileThenToTheBuiltInDot) {
  image("spark.png", 4, 4);
  auto fromFile = load("a.plist", gravityEmitter().string("textureImageData", "!!!").string("textureFileName", "spark.png"));
  ASSERT_NE(fromFile, nullptr);
  EXPECT_EQ(fromFile->definition().textureSource, ParticleTextureSource::File);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("a.plist"), std::string::npos);

  auto dot = load("b.plist", gravityEmitter());
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->definition().textureSource, ParticleTextureSource::BuiltInDot);
  ASSERT_NE(dot->texture(), nullptr);
  EXPECT_EQ(dot->texture()->width(), 32);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("b.plist"), std::string::npos);
  EXPECT_NE(logLines()[0].find("no texture"), std::string::npos);
}

TEST_F(ParticleFileLoading, TakesItsImageFileFromTheContextInForce) {
  image("spark.png", 4, 4);
  testsupport::SideContext side({100, 50});
  {
    ContextInForce installed(&side);
    auto system = load("a.plist", gravityEmitter().string("textureFileName", "spark.png"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->definition().textureSource, ParticleTextureSource::File);
    EXPECT_TRUE(side.textures.contains("spark.png"));
    EXPECT_FALSE(director().textureCache().contains("spark.png"));
  }
  ContextInForce none(nullptr);
  auto system = load("b.plist", gravityEmitter().string("textureFileName", "spark.png"));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->definition().textureSource, ParticleTextureSource::BuiltInDot);
  ASSERT_EQ(logLines().size(), 1u);
  EXPECT_NE(logLines()[0].find("\"spark.png\" not loaded (no scene context is in force"), std::string::npos)
      << logLines()[0];
}

TEST_F(ParticleFileLoading, ParsesAFileOnceHoweverManySystemsAreMadeFromIt) {
  write("burst.plist", gravityEmitter().string("textureImageData", base64(compress(pngBytes(4, 4)))));
  auto first = ParticleSystem::create("burst.plist");
  ASSERT_NE(first, nullptr);
  // Gone from the disk: later systems can only come from the cache.
  std::filesystem::remove(assets.path() / "burst.plist");
  for (int i = 0; i < 10; ++i) {
    auto again = ParticleSystem::create("burst.plist");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(&again->definition(), &first->definition());
    EXPECT_EQ(again->texture(), first->texture());
  }
}

TEST_F(ParticleFileLoading, TheSameNameInAnotherAssetFolderIsAnotherFile) {
  write("burst.plist", gravityEmitter().real("maxParticles", 5));
  auto first = ParticleSystem::create("burst.plist");
  const auto other = assets.path() / "other";
  std::filesystem::create_directories(other);
  writeFile(other / "burst.plist", gravityEmitter().real("maxParticles", 7).xml());
  EXPECT_FALSE(Files::setAssetRoot(other)) << "not while the engine that read the first runs";
  resetProcessState();
  ASSERT_TRUE(Files::setAssetRoot(other));
  auto second = ParticleSystem::create("burst.plist");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(first->capacity(), 5u);
  EXPECT_EQ(second->capacity(), 7u);
}

// The files the game names, as the asset generator writes them.
class GameParticleFiles : public ::testing::TestWithParam<const char*> {
 protected:
  GameParticleFiles() { EXPECT_TRUE(Files::setAssetRoot(testsupport::assetFolder())); }
  HeadlessDriver driver;
};

TEST_P(GameParticleFiles, LoadsWithATextureOfItsOwnAndNoComplaint) {
  auto system = ParticleSystem::create(GetParam());
  ASSERT_NE(system, nullptr);
  ASSERT_NE(system->texture(), nullptr);
  EXPECT_NE(system->definition().textureSource, ParticleTextureSource::BuiltInDot);
  EXPECT_GT(system->capacity(), 0u);
  EXPECT_TRUE(driver.lines("log: ").empty()) << driver.lines("log: ").front();
  // It emits.
  for (int i = 0; i < 30; ++i) system->update(1.0 / 60.0);
  EXPECT_GT(system->particleCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Assets, GameParticleFiles,
                         ::testing::Values("like.plist", "ToolCompleteParticle.plist", "dress.plist", "ExplodingRing.plist",
                                           "SimpleTAskFinishStars2.plist", "attrection_star.plist",
                                           "shower_particle.plist", "steam.plist", "eyebrow.plist"),
                         [](const auto& tp) {
                           std::string name = tp.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace

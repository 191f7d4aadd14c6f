// What nodes take from the context they are made in: a node outside any tree the canvas size and
// its images from the context in force, a node of a tree from its tree's context.
#include <gtest/gtest.h>

#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/ui/Menu.hpp"
#include "support/EngineTest.hpp"
#include "support/SideContext.hpp"

using namespace engine;
using testsupport::SideContext;

using NodesMadeOutsideATree = testsupport::EngineTest;

TEST_F(NodesMadeOutsideATree, TakeTheCanvasAndImagesOfTheContextInForce) {
  image("a.png", 12, 8);
  image("b.png", 6, 4);
  SideContext side({100, 50});
  {
    ContextInForce installed(&side);
    auto sprite = Sprite::create("a.png");
    auto item = MenuItemImage::create("b.png", "a.png", nullptr);
    EXPECT_EQ(Scene::create()->contentSize(), (Size{100, 50}));
    EXPECT_EQ(Layer().contentSize(), (Size{100, 50}));
    EXPECT_EQ(sprite->contentSize(), (Size{12, 8}));
    EXPECT_EQ(item->contentSize(), (Size{6, 4}));
    EXPECT_TRUE(side.textures.contains("a.png"));
    EXPECT_TRUE(side.textures.contains("b.png"));
    EXPECT_FALSE(director().textureCache().contains("a.png"));
  }
  EXPECT_EQ(ContextInForce::current(), &director()) << "the director is in force again once the scope ends";
  EXPECT_EQ(Layer().contentSize(), (Size{768, 1024}));
  EXPECT_EQ(Sprite::create("a.png")->contentSize(), (Size{12, 8}));
  EXPECT_TRUE(director().textureCache().contains("a.png"));
}

TEST_F(NodesMadeOutsideATree, WithNoContextInForceAreEmptyAndSayWhy) {
  image("a.png", 12, 8);
  SideContext side({100, 50});
  ContextInForce none(nullptr);
  {
    ContextInForce installed(&side);
    EXPECT_EQ(Layer().contentSize(), (Size{100, 50}));
  }
  EXPECT_EQ(ContextInForce::current(), nullptr) << "an inner scope gives back the outer one's choice";
  auto sprite = Sprite::create("a.png");
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->contentSize(), Size{});
  EXPECT_EQ(Layer().contentSize(), Size{});
  EXPECT_EQ(driver.lines("log: "),
            std::vector<std::string>{"log: image \"a.png\" not loaded: no scene context is in force to load it from"});
}

TEST_F(NodesMadeOutsideATree, OnceInATreeTakeImagesAndCanvasFromTheTreesContext) {
  image("a.png", 12, 8);
  Sprite* sprite = layer->addChild(Sprite::create("a.png"));
  Layer* inner = layer->addChild(std::make_unique<Layer>());
  SideContext side({100, 50});
  ContextInForce installed(&side);
  image("b.png", 6, 4);
  sprite->setTexture("b.png");
  inner->init();
  EXPECT_EQ(sprite->texture()->width(), 6);
  EXPECT_TRUE(director().textureCache().contains("b.png"));
  EXPECT_FALSE(side.textures.contains("b.png"));
  EXPECT_EQ(inner->contentSize(), (Size{768, 1024}));
}

/*
 * Steps the director frame by frame through scene changes, transitions and a stopped loop, and
 * checks which scene runs, whether input is on and what was logged. A change asked for between
 * frames shows after the next one, so the tests ask, step and then look. The view tests check the
 * mapping between frame pixels and design points by arithmetic. The last tests install a renderer
 * that notes whether each frame came with uploads; it is a local object, so it has to be taken out
 * of the director before the test returns.
 */
#include <gtest/gtest.h>

#include <thread>

#include "audio/Mixer.hpp"
#include "engine/actions/Actions.hpp"
#include "support/EngineTest.hpp"

using namespace engine;

namespace {

class Screen : public Layer {
 public:
  // Keeps the pointer, not a copy, so the name must outlive the layer; the tests pass string
  // literals.
  explicit Screen(const char* name) : name_(name) {}
  const char* typeName() const override { return name_; }

 private:
  const char* name_;
};

std::unique_ptr<Scene> sceneOf(const char* name) {
  auto scene = Scene::create();
  scene->addChild(std::make_unique<Screen>(name));
  return scene;
}

}  // namespace

using Scenes = testsupport::EngineTest;

// A second request before the frame replaces the first, which leaves no trace: the log holds a
// line for Second and none for First.
TEST_F(Scenes, AReplacementTakesEffectAtTheNextFrameAndTheLastRequestWins) {
  Scene* before = director().runningScene();
  director().replaceScene(sceneOf("First"));
  director().replaceScene(sceneOf("Second"));
  EXPECT_EQ(director().runningScene(), before);
  driver.frame();
  EXPECT_STREQ(director().runningScene()->screenName(), "Second");
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: Second immediate"});
}

TEST_F(Scenes, InputIsOffForTheWholeTransitionAndTheNewSceneRunsMeanwhile) {
  auto next = sceneOf("Next");
  // Put under the new scene's screen before the scene is handed over, because the director owns it
  // afterwards.
  Node* mover = next->children().front()->addChild(std::make_unique<Node>());
  mover->runAction(actions::moveBy(1.0, {60, 0}));
  director().replaceScene(std::move(next), Transition{TransitionKind::PageTurnBackward, 2.0});
  driver.frame();
  ASSERT_NE(director().transition(), nullptr);
  EXPECT_FALSE(director().eventDispatcher().isEnabled());
  EXPECT_NE(director().transition()->outgoing, nullptr) << "the old scene is kept to be drawn";
  driver.advance(1.0);
  EXPECT_NEAR(mover->position().x, 60, 1e-3);
  // The frame that started it counted too.
  EXPECT_NEAR(director().transition()->progress(), 61.0 / 120.0, 1e-6);
  // The transition lasts 120 frames. One frame started it and 60 followed, so these 60 bring the
  // count to 121 and take it past its end.
  driver.advance(1.0);
  EXPECT_EQ(director().transition(), nullptr);
  EXPECT_TRUE(director().eventDispatcher().isEnabled());
  EXPECT_EQ(driver.lines("scene"), std::vector<std::string>{"scene: Next page-turn-backward 2.0"});
  EXPECT_EQ(driver.lines("input"), (std::vector<std::string>{"input: off", "input: on"}));
}

TEST_F(Scenes, StoppingTheLoopFreezesFramesUntilItStartsAgain) {
  director().replaceScene(sceneOf("Later"));
  // The request stays pending while the loop is stopped: ten frames leave the old scene running,
  // and the first frame after the restart makes the change.
  director().stopAnimation();
  driver.frames(10);
  EXPECT_EQ(director().runningScene(), scene);
  director().startAnimation();
  driver.frame();
  EXPECT_STREQ(director().runningScene()->screenName(), "Later");
}

// The axes scale by 1.40625 and 1.875, so the picture is stretched rather than letterboxed. Frame
// pixels count down from the top and design points up from the bottom, which is why y is flipped:
// 960 / 1.875 is 512, and 1024 - 512 is 512 again.
TEST(View, ExactFitStretchesEachAxisOnItsOwn) {
  auto view = GLView::create("Quillaby");
  EXPECT_EQ(view->viewName(), "Quillaby");
  view->setFrameSize({1080, 1920});
  view->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  EXPECT_EQ(view->designResolutionSize(), (Size{768, 1024}));
  EXPECT_NEAR(view->scale().x, 1080.0f / 768.0f, 1e-6);
  EXPECT_NEAR(view->scale().y, 1920.0f / 1024.0f, 1e-6);
  // The frame's top-left pixel is the canvas's top-left point; its bottom-right the canvas's.
  EXPECT_EQ(view->frameToDesign({0, 0}), Vec2(0, 1024));
  const Vec2 corner = view->frameToDesign({1080, 1920});
  EXPECT_NEAR(corner.x, 768, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
  const Vec2 middle = view->frameToDesign({540, 960});
  EXPECT_NEAR(middle.x, 384, 1e-3);
  EXPECT_NEAR(middle.y, 512, 1e-3);
}

TEST(View, TheWindowSizeIsTheDesignSizeWhateverTheFrame) {
  HeadlessDriver driver;
  auto& director = Director::instance();
  EXPECT_EQ(director.openGLView(), nullptr);
  director.setOpenGLView(GLView::create("Quillaby"));
  director.openGLView()->setFrameSize({400, 300});
  // Until a design size is set, the window size falls back to the frame's.
  EXPECT_EQ(director.winSize(), (Size{400, 300}));
  director.openGLView()->setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  EXPECT_EQ(director.winSize(), (Size{768, 1024}));
}

TEST(View, APlatformFactoryMakesTheViewsTheGameAsksFor) {
  struct Windowed : GLView {
    explicit Windowed(const std::string& n) : GLView(n, {1536, 2048}) {}
  };
  GLView::setFactory([](const std::string& name) { return std::make_unique<Windowed>(name); });
  auto view = GLView::create("Quillaby");
  // The factory belongs to the class, not to a view, so it would otherwise go on serving later
  // tests in the process.
  GLView::setFactory(nullptr);
  EXPECT_NE(dynamic_cast<Windowed*>(view.get()), nullptr);
  EXPECT_EQ(view->frameSize(), (Size{1536, 2048}));
}

// ---- The first frame ---------------------------------------------------------------------------

namespace {

// Notes one flag per frame and draws nothing, so the vector's length also shows how many frames
// were rendered.
struct FrameLog final : FrameRenderer {
  std::vector<bool> uploadsHanded;
  void renderFrame(const Frame& frame) override { uploadsHanded.push_back(frame.uploads != nullptr); }
};

}  // namespace

TEST_F(Scenes, ARenderersFirstFrameUploadsNothingAheadAndTheFramesAfterItDo) {
  FrameLog renderer;
  director().setFrameRenderer(&renderer);
  driver.frame();
  driver.frame();
  // Setting the same object again still counts as a new renderer, so the third frame has no
  // uploads.
  director().setFrameRenderer(&renderer);  // a new window's renderer: its first frame again
  driver.frame();
  director().setFrameRenderer(nullptr);
  EXPECT_EQ(renderer.uploadsHanded, (std::vector<bool>{false, true, false}));
}

TEST_F(Scenes, AFrameThatOpensTheHeldSoundDeviceLeavesTheUploadsAheadToTheFramesAfterIt) {
  while (!mixerLoadedAhead()) std::this_thread::yield();
  director().audio().holdDevice();
  // Skips before the renderer is installed, so nothing is left to undo.
  if (director().audio().hasDevice()) GTEST_SKIP() << "an earlier test in this process left the device open";
  FrameLog renderer;
  director().setFrameRenderer(&renderer);
  driver.frame();  // shown: the device may open from the next frame on
  driver.frame();  // opens it
  driver.frame();
  director().setFrameRenderer(nullptr);
  EXPECT_TRUE(director().audio().hasDevice());
  // The first frame has no uploads because the renderer is new, the second because it opens the
  // device; the third is the first ordinary one.
  EXPECT_EQ(renderer.uploadsHanded, (std::vector<bool>{false, false, true}));
}

TEST_F(Scenes, AFrameThatBuildsTheNextSceneLeavesTheUploadsAheadToTheFramesAfterIt) {
  director().runWithScene(sceneOf("Loading"));
  FrameLog renderer;
  director().setFrameRenderer(&renderer);
  // Uses up the renderer's own first frame, so that the missing uploads in the next one can be put
  // down to the scene being built.
  driver.frame();
  // The title is built inside the action's step, so its cost falls within a frame. Building it
  // here and passing it in would not test that.
  director().runningScene()->runAction(
      actions::sequence(actions::delay(0.0), actions::call([] { Director::instance().replaceScene(sceneOf("Title")); })));
  driver.frame();  // the action builds the title
  driver.frame();  // the title runs
  director().setFrameRenderer(nullptr);
  EXPECT_EQ(renderer.uploadsHanded, (std::vector<bool>{false, false, true}));
}

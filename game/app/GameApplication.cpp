#include "game/app/GameApplication.hpp"

#include "engine/app/Director.hpp"
#include "game/app/SceneFlow.hpp"
#include "game/app/ScreenImages.hpp"
#include "game/dressup/Dressup_playarea.hpp"
#include "game/makeup/Makeup_screen_playarea.hpp"
#include "game/screens/HelloWorld.hpp"
#include "game/screens/Loading_Screen.hpp"
#include "game/screens/level_screen.hpp"
#include "game/spa/spa_screen_playarea.hpp"

namespace {

using scene_flow::Screen;

// Each screen's factory and the images its build shows, in the order of Screen.
template <Screen S>
std::vector<std::string> imagesOf() {
  return scene_flow::images_of(S);
}

constexpr scene_flow::ScreenRow kScreens[] = {
    {Screen::Loading_Screen, "Loading_Screen", &Loading_Screen::createScene, &imagesOf<Screen::Loading_Screen>},
    {Screen::HelloWorld, "HelloWorld", &HelloWorld::createScene, &imagesOf<Screen::HelloWorld>},
    {Screen::level_screen, "level_screen", &level_screen::createScene, &imagesOf<Screen::level_screen>},
    {Screen::spa_screen_playarea, "spa_screen_playarea", &spa_screen_playarea::createScene,
     &imagesOf<Screen::spa_screen_playarea>},
    {Screen::Makeup_screen_playarea, "Makeup_screen_playarea", &Makeup_screen_playarea::createScene,
     &imagesOf<Screen::Makeup_screen_playarea>},
    {Screen::Dressup_playarea, "Dressup_playarea", &Dressup_playarea::createScene,
     &imagesOf<Screen::Dressup_playarea>},
};

}  // namespace

GameApplication::GameApplication() { scene_flow::useScreens(kScreens); }

void GameApplication::initGLContextAttrs() {
  engine::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
  auto& director = engine::Director::instance();
  // The first screen's images decode on the workers while the view and its renderer are made.
  scene_flow::prefetch(scene_flow::edge(scene_flow::Edge::Launch).to);
  // The platform may have made the view already; then it stays and the name is not used.
  if (director.openGLView() == nullptr) {
    director.setOpenGLView(engine::GLView::create("Quillaby"));
  }
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0 / 60.0);
  director.openGLView()->setDesignResolutionSize(768, 1024, engine::ResolutionPolicy::ExactFit);

  auto& audio = director.audio();
  audio.playBackgroundMusic("prom_bg.mp3", true);
  audio.setBackgroundMusicVolume(0.4f);
  audio.setEffectsVolume(1.0f);

  director.runWithScene(scene_flow::createScene(scene_flow::edge(scene_flow::Edge::Launch).to));
  return true;
}

void GameApplication::applicationDidEnterBackground() { engine::Director::instance().stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { engine::Director::instance().startAnimation(); }

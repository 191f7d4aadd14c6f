#include "desktop/WindowPlay.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "desktop/RunnerOutput.hpp"
#include "desktop/ScriptPlayer.hpp"
#include "engine/app/Director.hpp"
#include "engine/frame/Renderer.hpp"
#include "engine/platform/desktop/DesktopWindow.hpp"

namespace desktop {
namespace {

// What the script does to the game in a window: the same calls the mouse and keyboard make.
class WindowTarget final : public ScriptTarget {
 public:
  WindowTarget(engine::Application& app, engine::Renderer* renderer, const WindowPlayOptions& options,
               std::ostream& out, const double& clock)
      : app_(app), renderer_(renderer), options_(options), out_(out), clock_(clock) {}

  void touchDown(engine::Vec2 p) override { engine::Director::instance().touchBegan(p); }
  void touchMove(engine::Vec2 p) override { engine::Director::instance().touchMoved(p); }
  void touchUp(engine::Vec2 p) override { engine::Director::instance().touchEnded(p); }
  void key(engine::KeyCode key) override {
    engine::Director::instance().keyPressed(key);
    engine::Director::instance().keyReleased(key);
  }
  void background() override { app_.applicationDidEnterBackground(); }
  void foreground() override { app_.applicationWillEnterForeground(); }

  // The window as it is drawn: one frame drawn now and read back before it is shown.
  void shot(const std::string& name) override {
    print(shootShownFrame(renderer_, shotPath(options_.shotFolder, name), "the window"));
  }

  void dump() override {
    dumpRunningScene([this](std::string_view line) { print(line); });
  }

 private:
  void print(std::string_view text) {
    out_ << formatEventLine(clock_, text) << '\n';
    out_.flush();
  }

  engine::Application& app_;
  engine::Renderer* renderer_;
  const WindowPlayOptions& options_;
  std::ostream& out_;
  const double& clock_;
};

}  // namespace

int playInWindow(engine::Application& app, const WindowPlayOptions& options, std::ostream& out) {
  engine::desktop::WindowRunOptions run;
  run.frameReport = options.frameReport;
  if (!options.script) return engine::desktop::runInWindow(app, run, out);

  double clock = 0.0;
  ScriptPlayer player(*options.script);
  std::optional<WindowTarget> target;
  run.launched = [&](engine::Renderer* renderer) {
    target.emplace(app, renderer, options, out, clock);
    player.step(clock, *target);
    return !player.finished();
  };
  run.afterFrame = [&](double now) {
    clock = now;
    player.step(clock, *target);
    return !player.finished();
  };
  return engine::desktop::runInWindow(app, run, out);
}

}  // namespace desktop

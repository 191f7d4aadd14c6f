/*
 * Runs the game without a window from a script and prints what happens as it happens. The loop in
 * runHeadless alternates one driver frame with one step of the script player, which acts on the
 * game through HeadlessTarget. What the engine reports goes through PrintingObserver to the driver
 * and from there to the output, and the target's shot and dump lines use the same printer, so all
 * lines come out in order. SIGINT and SIGTERM only set a flag that the loop reads between frames.
 */
#include "desktop/HeadlessRunner.hpp"

#include <SDL.h>

#include <csignal>

#include "desktop/RunnerOutput.hpp"
#include "desktop/SceneCapture.hpp"
#include "desktop/ScriptPlayer.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Observer.hpp"
#include "engine/headless/HeadlessDriver.hpp"

namespace desktop {
namespace {

// Stands in front of the driver as the engine's observer, so that each event is printed the
// moment the driver has recorded it, not at the end of a frame.
class PrintingObserver final : public engine::Observer {
 public:
  PrintingObserver(engine::HeadlessDriver& driver, std::ostream& out) : driver_(driver), out_(out) {}

  // As in the other callbacks, the driver records first: it gives the event its time and text,
  // which flush() then prints.
  void onLog(std::string_view line) override {
    driver_.onLog(line);
    flush();
  }
  void onAudio(std::string_view kind, std::string_view file, double value, bool loop) override {
    driver_.onAudio(kind, file, value, loop);
    flush();
  }
  void onHostCall(std::string_view method, bool found) override {
    driver_.onHostCall(method, found);
    flush();
  }
  void onSceneChange(std::string_view sceneClass, std::string_view transition, double seconds) override {
    driver_.onSceneChange(sceneClass, transition, seconds);
    flush();
  }
  void onInputSwitch(bool enabled) override {
    driver_.onInputSwitch(enabled);
    flush();
  }

  // The runner's own lines (dumps, shots), at the driver's clock.
  void print(std::string_view text) {
    out_ << formatEventLine(driver_.clock(), text) << '\n';
    out_.flush();
  }

 private:
  // Prints everything the driver holds and empties it, so an event is printed once. Flushing the
  // stream each time keeps the lines already printed if the game crashes later.
  void flush() {
    for (const auto& event : driver_.events()) {
      out_ << formatEventLine(event.time, event.text) << '\n';
    }
    out_.flush();
    // Printed is done with: a long run keeps no history.
    driver_.clearEvents();
  }

  engine::HeadlessDriver& driver_;
  std::ostream& out_;
};

class HeadlessTarget final : public ScriptTarget {
 public:
  HeadlessTarget(engine::HeadlessDriver& driver, PrintingObserver& printer, const RunnerOptions& options)
      : driver_(driver), printer_(printer), options_(options) {}

  void touchDown(engine::Vec2 p) override { driver_.touchDown(p); }
  void touchMove(engine::Vec2 p) override { driver_.touchMove(p); }
  void touchUp(engine::Vec2 p) override { driver_.touchUp(p); }
  // Press and release come in the same step, with no frame between them.
  void key(engine::KeyCode key) override {
    engine::Director::instance().keyPressed(key);
    driver_.keyRelease(key);
  }
  void background() override { driver_.enterBackground(); }
  void foreground() override { driver_.enterForeground(); }

  void shot(const std::string& name) override {
    const auto path = shotPath(options_.shotFolder, name);
    std::string error;
    // A writeShot given in the options replaces the capture of the running scene. A failed shot is
    // only reported in its line; the run goes on.
    const bool written = options_.writeShot ? options_.writeShot(path, error)
                                            : captureScene(engine::Director::instance(), path, error);
    printer_.print(shotReport(path, written, error));
  }

  void dump() override {
    dumpRunningScene([this](std::string_view line) { printer_.print(line); });
  }

 private:
  engine::HeadlessDriver& driver_;
  PrintingObserver& printer_;
  const RunnerOptions& options_;
};

// The handler may do little more than set a flag of this type; everything else happens in the
// loops that poll it.
volatile std::sig_atomic_t caughtSignal = 0;
struct sigaction previousInt {}, previousTerm {};

extern "C" void noteSignal(int signal) { caughtSignal = signal; }

}  // namespace

// The previous actions are kept in two globals, so only one instance may live at a time: a second
// would save noteSignal as the action to restore.
StopOnSignals::StopOnSignals() {
  // Cleared before the handlers are set, so a signal from an earlier run does not end this one.
  caughtSignal = 0;
  // Keeps SDL from installing its own handlers for these two signals, which would turn them into
  // quit events.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

StopOnSignals::~StopOnSignals() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

int StopOnSignals::caught() { return caughtSignal; }

// Returns 0 when the script is finished, 1 when the launch fails, and the signal's exit code when
// one stopped the run.
int runHeadless(engine::Application& app, const std::vector<ScriptCommand>& script, const RunnerOptions& options,
                std::ostream& out) {
  // Declared first and so destroyed last, after the printer and the target that refer to it.
  engine::HeadlessDriver driver(options.seed);
  PrintingObserver printer(driver, out);
  engine::setObserver(&printer);
  HeadlessTarget target(driver, printer, options);
  ScriptPlayer player(script);
  const StopOnSignals signals;

  int code = 0;
  if (!driver.launch(app)) {
    printer.print("runner: the application did not launch");
    code = 1;
  } else {
    // Commands due at launch are applied before the first frame. With an empty script the player
    // is finished here and no frame runs.
    player.step(driver.clock(), target);
    while (!player.finished() && StopOnSignals::caught() == 0) {
      driver.frame();
      player.step(driver.clock(), target);
    }
    if (const int signal = StopOnSignals::caught()) {
      printer.print(std::string("runner: stopped by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM"));
      code = StopOnSignals::exitCode(signal);
    }
  }
  // The driver ends the game (director reset) on its way out; it must find itself observing.
  engine::setObserver(&driver);
  return code;
}

}  // namespace desktop

/*
 * Plays the game headless with seeded random input and looks for broken rules: a scene change
 * outside the flow table, input locked for too long, or too many nodes to visit. runMonkey sets up
 * the crash report and lets Monkey play one launch after another, each with its own driver and
 * Watcher. Monkey makes the events and frames, while the Watcher hears the engine's reports and is
 * told the length of each frame. They share one MonkeyReport, and the first violation in it stops
 * the play at every level. Its event count, together with the seed, is what a replay needs.
 */
#include "desktop/Monkey.hpp"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "desktop/CrashReport.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "game/app/SceneFlow.hpp"
#include "desktop/SceneDump.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Observer.hpp"
#include "engine/headless/HeadlessDriver.hpp"
#include "engine/particles/ParticleSystem.hpp"

namespace desktop {
namespace {

constexpr double kFrame = engine::HeadlessDriver::kFrameSeconds;

// Whether the game's flow table has this scene change: from the screen that ran (empty: the
// launch), to the new one, with its transition and length ("immediate" for none).
bool inTheFlow(std::string_view from, std::string_view to, std::string_view transition, double secs) {
  const auto edges = scene_flow::edges();
  return std::any_of(edges.begin(), edges.end(), [&](const scene_flow::FlowEdge& e) {
    // "from" lists the screens an edge leaves, comma-separated, or "launch".
    const std::string_view leaves = e.from;
    // An edge may leave several screens, so the name is searched for within the list. No screen
    // yet means the launch, which must be the edge's whole text.
    const bool fromMatches = from.empty() ? leaves == "launch" : leaves.find(from) != std::string_view::npos;
    const std::string_view kind = e.transition ? engine::transitionName(e.transition->kind) : "immediate";
    const double length = e.transition ? e.transition->seconds : 0.0;
    // Lengths are compared with a small tolerance because they are floating-point seconds.
    return fromMatches && to == scene_flow::screenName(e.to) && transition == kind && std::abs(length - secs) < 1e-6;
  });
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f s", s);
  return text;
}

// Watches one run: scene changes against the flow, and how long input stays off in the
// foreground. The first violation is kept; later ones are ignored.
class Watcher final : public engine::Observer {
 public:
  explicit Watcher(MonkeyReport& report) : report_(report) {}

  void onSceneChange(std::string_view sceneClass, std::string_view transition, double secs) override {
    // screen_ is still empty at the first change of a run, which is then looked up as the launch.
    if (!inTheFlow(screen_, sceneClass, transition, secs)) {
      violate("scene change from " + (screen_.empty() ? std::string("the launch") : screen_) + " to " +
              std::string(sceneClass) + " (" + std::string(transition) + " " + seconds(secs) +
              ") is not in the game's flow");
    }
    screen_ = std::string(sceneClass);
    ++report_.screens[screen_];
  }

  void onInputSwitch(bool enabled) override {
    if (!enabled) {
      // Time is taken from the foreground clock, so a stay in the background does not count: off
      // at 12.0, away for 30 s and on again 1.2 s of play later is a lock of 1.2 s.
      offSince_ = foreground_;
    } else if (offSince_) {
      report_.longestInputOff = std::max(report_.longestInputOff, foreground_ - *offSince_);
      offSince_.reset();
    }
  }

  // After a frame of the given length that the game was in the foreground for (0 if not).
  void advance(double foregroundSeconds) {
    foreground_ += foregroundSeconds;
    // The small margin absorbs the rounding of many added frame lengths, so a lock of exactly the
    // bound passes.
    if (offSince_ && foreground_ - *offSince_ > kInputOffBound + 1e-9) {
      // A lock that is still on has not reached onInputSwitch, so its length is recorded here.
      report_.longestInputOff = std::max(report_.longestInputOff, foreground_ - *offSince_);
      violate("input off for " + seconds(foreground_ - *offSince_) + " in the foreground, more than the bound of " +
              seconds(kInputOffBound) + " (longest lock plus longest transition)");
      // The lock is no longer timed after it was reported; the later switch-on then finds nothing
      // to measure.
      offSince_.reset();
    }
  }

  // The event count is raised before an event is played, so it names the event during which the
  // rule was broken. It is 0 when the first launch already fails.
  void violate(std::string what) {
    if (!report_.violation) {
      report_.violation = std::move(what);
      report_.violationEvent = report_.events;
    }
  }

 private:
  MonkeyReport& report_;
  std::string screen_;
  double foreground_ = 0.0;
  std::optional<double> offSince_;
};

// The boxes of what the running screen shows and can be touched on, in design points: every
// visible node with content (sprites, menu items) whose box reaches into the canvas.
void collectTargets(const engine::Node& node, const engine::Rect& canvas, std::vector<engine::Rect>& out) {
  // A hidden node hides its whole subtree, so its children are not looked at either.
  if (!node.isVisible()) return;
  const engine::Size size = node.contentSize();
  if (size.width > 0 && size.height > 0) {
    const engine::Rect box = worldBox(node);
    const float x0 = std::max(box.minX(), canvas.minX()), x1 = std::min(box.maxX(), canvas.maxX());
    const float y0 = std::max(box.minY(), canvas.minY()), y1 = std::min(box.maxY(), canvas.maxY());
    // Only the part on the canvas is kept: on a canvas starting at 0, a box from x -20 to 100
    // becomes 0 to 100. A box that merely touches the edge has no area left and is dropped.
    if (x0 < x1 && y0 < y1) out.push_back({x0, y0, x1 - x0, y1 - y0});
  }
  // Children are visited even when the node itself has no size, as a plain container has none.
  for (const engine::Node* child : node.children()) collectTargets(*child, canvas, out);
}

// Nodes a frame visits, and all nodes; a finished burst has nothing to visit.
void countNodes(const engine::Node& node, std::size_t& visited, std::size_t& all) {
  ++all;
  const auto* burst = dynamic_cast<const engine::ParticleSystem*>(&node);
  if (burst == nullptr || !burst->isFinished()) ++visited;
  for (const engine::Node* child : node.children()) countNodes(*child, visited, all);
}

// The order must match the list of weights in Monkey's constructor, because the index drawn there
// is cast to a Kind. A new kind needs its weight at the same place.
enum class Kind { TapOnTarget, TapAnywhere, Drag, LongPress, Wander, BackKey, OtherKey, BackgroundPair, Burst, Idle };

class Monkey {
 public:
  // The generator depends on the seed alone, so the same seed and options draw the same numbers.
  // The unsigned arithmetic may wrap, which is well defined.
  Monkey(engine::Application& app, const MonkeyOptions& options, MonkeyReport& report)
      : app_(app), options_(options), report_(report), rng_(options.seed * 0x9E3779B97F4A7C15ull + 0x51ab) {
    const MonkeyMix& m = options.mix;
    // Weights are relative: a kind with 3 of a total of 12 is drawn for a quarter of the events,
    // and one with 0 is not drawn.
    weights_ = std::discrete_distribution<int>(
        {double(m.tapOnTarget), double(m.tapAnywhere), double(m.drag), double(m.longPress), double(m.wander),
         double(m.backKey), double(m.otherKey), double(m.backgroundPair), double(m.burst), double(m.idle)});
  }

  void run() {
    // One launch at least: a run of no events still checks the launch.
    while ((report_.events < options_.events || report_.runs == 0) && !report_.violation &&
           StopOnSignals::caught() == 0 && !playTimeUp_) {
      playOneRun();
    }
  }

 private:
  void playOneRun() {
    // The first launch gets the seed itself, the next one seed + 1 and so on, so launches differ
    // but can be repeated.
    engine::HeadlessDriver driver(options_.seed + report_.runs);
    Watcher watcher(report_);
    // Set before the launch, so that the first scene change is checked too.
    engine::setObserver(&watcher);
    driver_ = &driver;
    watcher_ = &watcher;
    ++report_.runs;
    nextSample_ = options_.sampleEvery;
    // No return here: the violation keeps the loop below from starting, and the cleanup after it
    // still runs.
    if (!driver.launch(app_)) {
      watcher.violate("the game did not launch");
    }
    // The last run takes what is left: 2500 events at 1000 per run are played as 1000, 1000 and
    // 500.
    const std::uint64_t end = std::min(options_.events, report_.events + options_.eventsPerRun);
    while (report_.events < end && !report_.violation && StopOnSignals::caught() == 0 && !playTimeUp_) {
      ++report_.events;
      // Told before the event is played, so that a crash inside it is reported with its number.
      CrashReporter::atEvent(report_.events);
      play(static_cast<Kind>(weights_(rng_)));
      // With 0 frames the next event arrives in the same frame as this one ended.
      frames(pick(0, 10));
      checkNodes();
      // A limit of 0 means none. It is compared with the clock of the current launch, but reaching
      // it ends the whole play, since run() tests the same flag.
      playTimeUp_ = options_.playSecondsLimit > 0 && driver.clock() >= options_.playSecondsLimit;
    }
    // The driver ends the game (director reset) on its way out; it must find itself observing.
    engine::setObserver(&driver);
    driver_ = nullptr;
    watcher_ = nullptr;
  }

  // Both ends are included, so pick(0, 1) is a coin toss.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  float between(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

  engine::Size canvas() const {
    const engine::Size s = engine::Director::instance().winSize();
    // Falls back to a fixed size while the director reports none, so that points can still be
    // drawn.
    return s.width > 0 && s.height > 0 ? s : engine::Size{768, 1024};
  }

  engine::Vec2 anywhere() {
    const engine::Size c = canvas();
    // Reaches 20 points past each edge, so touches outside the canvas occur as well.
    return {between(-20, c.width + 20), between(-20, c.height + 20)};
  }

  // A point inside a box the screen can be touched on, or anywhere when it shows none.
  engine::Vec2 onTarget() {
    // Collected anew for each point, because the frames before it may have moved nodes or changed
    // the scene.
    targets_.clear();
    if (const engine::Scene* scene = engine::Director::instance().runningScene()) {
      const engine::Size c = canvas();
      collectTargets(*scene, {0, 0, c.width, c.height}, targets_);
    }
    if (targets_.empty()) return anywhere();
    // Each box is equally likely, whatever its size. The empty list was dealt with above; here it
    // would give pick() a range ending at -1.
    const engine::Rect& box = targets_[static_cast<std::size_t>(pick(0, static_cast<int>(targets_.size()) - 1))];
    return {between(box.minX(), box.maxX()), between(box.minY(), box.maxY())};
  }

  // All of the monkey's frames go through here, so none escapes the watcher or the sampling. It
  // stops at a violation, even in the middle of a gesture.
  void frames(int count) {
    for (int i = 0; i < count && !report_.violation; ++i) {
      // Read before the frame, so it tells the state in which the frame began.
      const bool foreground = engine::Director::instance().isAnimating();
      driver_->frame();
      ++report_.frames;
      watcher_->advance(foreground ? kFrame : 0.0);
      if (options_.sample && driver_->clock() + 1e-9 >= nextSample_) {
        options_.sample(driver_->clock());
        // Advances from the planned time and not from the clock, so the samples do not drift by
        // the part of a frame each comes late.
        nextSample_ += options_.sampleEvery;
      }
    }
  }

  void key(engine::KeyCode code) {
    engine::Director::instance().keyPressed(code);
    driver_->keyRelease(code);
  }

  // Moves in equal parts, one frame each: 4 steps from x 100 to 300 move to 150, 200, 250 and 300.
  // The last move is at the end point, where the finger is then released. steps must be above 0
  // for the finger to move.
  void gesture(engine::Vec2 from, engine::Vec2 to, int steps) {
    driver_->touchDown(from);
    for (int i = 1; i <= steps; ++i) {
      frames(1);
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      driver_->touchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    driver_->touchUp(to);
  }

  void play(Kind kind) {
    switch (kind) {
      case Kind::TapOnTarget:
      case Kind::TapAnywhere: {
        const engine::Vec2 p = kind == Kind::TapOnTarget ? onTarget() : anywhere();
        driver_->touchDown(p);
        // One frame with the finger down, as in a script's tap; Burst below leaves it out.
        frames(1);
        driver_->touchUp(p);
        break;
      }
      case Kind::Drag: {
        const engine::Vec2 from = onTarget();
        gesture(from, pick(0, 1) == 0 ? onTarget() : anywhere(), pick(4, 60));
        break;
      }
      case Kind::LongPress: {
        const engine::Vec2 p = onTarget();
        driver_->touchDown(p);
        // The finger rests without any move, so whatever the game does over time during a press
        // gets 40 to 120 frames to happen.
        frames(pick(40, 120));
        driver_->touchUp(p);
        break;
      }
      case Kind::Wander: {
        engine::Vec2 p = onTarget();
        driver_->touchDown(p);
        for (int i = pick(10, 40); i > 0; --i) {
          frames(1);
          // Each step starts from the last point, up to 30 points away on each axis. Nothing holds
          // the path on the canvas, so it can leave it and come back.
          p = {p.x + between(-30, 30), p.y + between(-30, 30)};
          driver_->touchMove(p);
        }
        driver_->touchUp(p);
        break;
      }
      case Kind::BackKey:
        key(engine::KeyCode::Back);
        break;
      case Kind::OtherKey:
        key(engine::KeyCode::Other);
        break;
      case Kind::BackgroundPair: {
        driver_->enterBackground();
        // Frames go on while away; frames() adds nothing to the foreground time for those in which
        // the director is not animating.
        frames(pick(1, 120));
        // What arrives while away must not reach the game.
        if (pick(0, 1) == 0) {
          const engine::Vec2 p = onTarget();
          driver_->touchDown(p);
          driver_->touchUp(p);
          key(engine::KeyCode::Back);
        }
        driver_->enterForeground();
        break;
      }
      case Kind::Burst:
        // Several events in one frame, as a quick finger or a stalled frame delivers them.
        for (int i = pick(2, 6); i > 0; --i) {
          // One event in five is a key, the others are taps. No frame runs between them, so each
          // tap goes down and up at once.
          if (pick(0, 4) == 0) {
            key(pick(0, 1) == 0 ? engine::KeyCode::Back : engine::KeyCode::Other);
          } else {
            const engine::Vec2 p = onTarget();
            driver_->touchDown(p);
            driver_->touchUp(p);
          }
        }
        break;
      case Kind::Idle:
        frames(pick(30, 240));
        break;
    }
  }

  void checkNodes() {
    const engine::Scene* scene = engine::Director::instance().runningScene();
    // Without a running scene there is nothing to count.
    if (scene == nullptr) return;
    std::size_t visited = 0, all = 0;
    countNodes(*scene, visited, all);
    report_.peakNodes = std::max(report_.peakNodes, visited);
    report_.peakAllNodes = std::max(report_.peakAllNodes, all);
    // The bound is on the nodes a frame visits; finished bursts are only in the second count,
    // which is reported but not limited.
    if (visited > kNodeBound) {
      watcher_->violate(std::string(scene->screenName()) + " has " + std::to_string(visited) +
                        " nodes to visit each frame, more than " + std::to_string(kNodeBound));
    }
  }

  engine::Application& app_;
  const MonkeyOptions& options_;
  MonkeyReport& report_;
  std::mt19937_64 rng_;
  std::discrete_distribution<int> weights_;
  // This and watcher_ point to locals of playOneRun() and are null outside it, so the methods that
  // use them may be called only from there.
  engine::HeadlessDriver* driver_ = nullptr;
  Watcher* watcher_ = nullptr;
  std::vector<engine::Rect> targets_;
  double nextSample_ = 0.0;
  bool playTimeUp_ = false;
};

}  // namespace

// The second number of statm is the resident size in pages. With pages of 4096 bytes, 2560 pages
// give 10240 KiB. Where the file cannot be read the result is 0.
long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

MonkeyReport runMonkey(engine::Application& app, const MonkeyOptions& options) {
  MonkeyReport report;
  // Lives as long as the play, and puts the former signal actions back when the function returns.
  const CrashReporter crashes(options.seed);
  Monkey(app, options, report).run();
  rusage usage{};
  // The peak of the whole process since its start, not of this play alone; Linux gives it in KiB.
  if (getrusage(RUSAGE_SELF, &usage) == 0) report.peakResidentKiB = usage.ru_maxrss;
  return report;
}

std::string describeMonkeyReport(const MonkeyReport& r, const MonkeyOptions& options) {
  const std::string seed = std::to_string(options.seed);
  if (r.violation) {
    const std::string event = std::to_string(r.violationEvent);
    // Only the event number and the seed are named, so a replay meets the same event only if the
    // mix and the events per run are the same too.
    return "monkey: violation at event " + event + " (seed " + seed + "): " + *r.violation +
           "; replay with: quillaby --headless --monkey " + event + " --seed " + seed;
  }
  std::string screens;
  for (const auto& [name, count] : r.screens) {
    screens += (screens.empty() ? "" : ", ") + name + " " + std::to_string(count);
  }
  char memory[32];
  std::snprintf(memory, sizeof memory, "%.1f MiB", static_cast<double>(r.peakResidentKiB) / 1024.0);
  return "monkey: " + std::to_string(r.events) + " events, " + std::to_string(r.runs) + " runs, " +
         std::to_string(r.frames) + " frames (seed " + seed + "); screens reached: " + screens +
         "; longest input off " + seconds(r.longestInputOff) + " (bound " + seconds(kInputOffBound) +
         "); peak nodes " + std::to_string(r.peakNodes) + " (" + std::to_string(r.peakAllNodes) +
         " with finished bursts); peak memory " + memory + "; no violation";
}

// Returns 0 for a clean play, 1 for a violation, and the signal's exit code when one stopped it.
int playMonkey(engine::Application& app, const MonkeyOptions& options, std::ostream& out) {
  const StopOnSignals signals;
  // From this line on, SIGINT and SIGTERM end the run with its summary.
  out << "monkey: playing " << options.events << " events (seed " << options.seed << ")" << std::endl;
  const MonkeyReport report = runMonkey(app, options);
  // Tested before the violation, so a stopped play returns the signal's code even if a rule was
  // broken; the description still tells of it.
  if (const int signal = StopOnSignals::caught()) {
    out << "monkey: stopped by " << (signal == SIGINT ? "SIGINT" : "SIGTERM") << " after " << report.events
        << " events\n"
        << describeMonkeyReport(report, options) << "\n";
    return StopOnSignals::exitCode(signal);
  }
  out << describeMonkeyReport(report, options) << "\n";
  return report.violation ? 1 : 0;
}

}  // namespace desktop

#include "desktop/Program.hpp"

#include <SDL.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <ostream>
#include <streambuf>
#include <unistd.h>

#include "desktop/DataFolder.hpp"
#include "desktop/DemoTour.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Monkey.hpp"
#include "desktop/Options.hpp"
#include "desktop/Script.hpp"
#include "desktop/WindowPlay.hpp"
#include "engine/app/Director.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TerminalText.hpp"
#include "engine/platform/desktop/DesktopWindow.hpp"
#include "engine/core/DurableFile.hpp"
#include "engine/platform/sdl/LibraryLogs.hpp"

namespace desktop {
namespace {

// Scripts are small text files: a folder, a device or anything past this size is not one.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

// The script's text, or nothing with the reason in `why`.
std::optional<std::string> readScript(const std::filesystem::path& path, std::string& why) {
  std::string problem;
  const auto bytes = engine::Files::readRegularFile(path, kMaxScriptBytes, problem);
  if (!bytes) {
    why = "it " + problem;
    return std::nullopt;
  }
  return std::string(bytes->begin(), bytes->end());
}

// Why the asset folder cannot serve the game, or empty when it holds at least one of its files.
// A folder with some files missing still serves: each missing one is logged where it is asked for.
std::string assetFolderProblem(const std::filesystem::path& folder, const std::vector<std::string>& names) {
  if (names.empty()) return {};
  const std::string named = "the asset folder " + folder.string();
  std::error_code ec;
  const auto state = std::filesystem::status(folder, ec);
  if (state.type() == std::filesystem::file_type::not_found) return named + " does not exist";
  if (ec) return named + " cannot be read (" + ec.message() + ")";
  if (!std::filesystem::is_directory(state)) return named + " is not a folder";
  for (const auto& name : names) {
    const auto file = std::filesystem::status(folder / name, ec);
    if (std::filesystem::exists(file)) return {};
    if (ec && file.type() != std::filesystem::file_type::not_found) {
      return named + " cannot be read (" + ec.message() + ")";
    }
  }
  return named + " holds no game assets";
}

// The game's log on standard error, each line marked as the program's.
void logTo(std::ostream& err, const std::string& name) {
  engine::setLogSink([&err, name](std::string_view line) { err << name << ": " << line << '\n' << std::flush; });
}

// Takes every line and keeps none, and never reports a failed write.
std::ostream& discarded() {
  struct Nowhere final : std::streambuf {
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
  };
  static Nowhere nowhere;
  static std::ostream stream(&nowhere);
  return stream;
}

// A path the user gave, as one printable line.
std::string shown(const std::filesystem::path& path) { return engine::printable(path.string(), engine::kMaxLogLineBytes); }

// demo-<date>-<time> in the writable folder, or /tmp/quillaby-demo-<pid> when that refuses.
std::filesystem::path freshDemoFolder(const std::filesystem::path& data, bool dataWritable) {
  std::error_code ec;
  if (dataWritable) {
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "demo-%Y%m%d-%H%M%S", &local);
    for (int n = 1; n < 100; ++n) {
      auto folder = data / (n == 1 ? std::string(stamp) : std::string(stamp) + "-" + std::to_string(n));
      if (std::filesystem::create_directory(folder, ec)) return folder;
      if (ec) break;
    }
  }
  auto folder = std::filesystem::temp_directory_path(ec) / ("quillaby-demo-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder, ec);
  return folder;
}

}  // namespace

std::filesystem::path defaultAssetFolder(const std::filesystem::path& builtIn) {
  std::error_code ec;
  if (!builtIn.empty() && std::filesystem::is_directory(builtIn, ec)) return builtIn;
  std::filesystem::path beside = "assets";
  if (char* base = SDL_GetBasePath()) {
    beside = std::filesystem::path(base) / "assets";
    SDL_free(base);
  }
  return beside;
}

namespace {

int play(const std::vector<std::string>& args, engine::Application& app, const ProgramDefaults& defaults,
         std::ostream& out, std::ostream& err) {
  const std::string& name = defaults.programName;
  logTo(err, name);
  engine::sdl::routeLibraryLogs();
  const std::vector<std::string_view> words(args.begin(), args.end());
  const ParsedOptions parsed = parseOptions(words);
  if (parsed.error) {
    err << name << ": " << *parsed.error << "\nTry '" << name << " --help'.\n";
    return 2;
  }
  const Options& o = parsed.options;
  if (o.help) {
    out << helpText(name);
    return 0;
  }

  // A malformed script stops everything before the game starts.
  std::vector<ScriptCommand> commands;
  if (o.script) {
    std::string why;
    const auto text = readScript(*o.script, why);
    if (!text) {
      err << name << ": cannot read the script " << shown(*o.script) << " (" << why << ")\n";
      return 2;
    }
    ParsedScript script = parseScript(*text);
    if (!script.ok()) {
      err << name << ": " << shown(*o.script) << ": " << script.error->describe() << "\n";
      return 2;
    }
    commands = std::move(script.commands);
  }

  const auto assets = o.assets ? *o.assets : defaults.assetFolder;
  if (const std::string problem = assetFolderProblem(assets, defaults.assetNames); !problem.empty()) {
    err << name << ": " << problem << "\n";
    return 1;
  }
  engine::Files::setAssetRoot(assets);
  const auto data = o.data ? *o.data : defaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const bool dataWritable = prepareWritableFolder(data);
  engine::Files::setWritableFolder(data);
  if (dataWritable) engine::posix::removeAbandonedTemporaries(data);
  if (o.imageBudgetMiB) {
    engine::Director::instance().textureCache().setImageBudget(static_cast<std::size_t>(*o.imageBudgetMiB) << 20);
  }

  if (o.monkey) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    MonkeyOptions monkey;
    monkey.events = *o.monkey;
    monkey.seed = o.seed.value_or(1);
    return playMonkey(app, monkey, out);
  }

  bool headless = o.headless;
  bool demo = o.demo || (o.headless && !o.script);
  // Without a display a script still prints its trace, which is what it was run for; the game or
  // its demo, which nobody asked to trace, plays the demo quietly (--headless shows the trace).
  const std::string noDisplay = headless ? std::string() : engine::desktop::displayProblem();
  const bool quiet = !noDisplay.empty() && !o.script;
  if (!noDisplay.empty()) {
    headless = true;
    demo = !o.script;
  }
  const bool scripted = demo || o.script;
  if (demo) {
    commands = parseScript(demoTourScript()).commands;
  }
  std::filesystem::path shots;
  if (o.shots) {
    shots = *o.shots;
  } else if (demo) {
    shots = freshDemoFolder(data, dataWritable);
  }
  if (!noDisplay.empty()) {
    err << name << ": " << noDisplay << "; "
        << (o.script ? "running the script headless" : "playing the demo tour headless, screenshots in " + shots.string())
        << "\n";
  }

  int code = 0;
  if (headless) {
    // No sound device, whatever the environment asks for.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RunnerOptions options;
    options.seed = o.seed.value_or(1);
    options.shotFolder = shots;
    code = runHeadless(app, commands, options, quiet ? discarded() : out);
    logTo(err, name);  // the headless driver kept the log to itself while it ran
  } else {
    if (o.seed) engine::seedRandom(*o.seed);
    WindowPlayOptions options;
    if (scripted) options.script = commands;
    options.shotFolder = shots;
    options.frameReport = o.frameReport;
    code = playInWindow(app, options, out);
    logTo(err, name);  // the end of the window's run put the log back on plain standard error
    SDL_Quit();
  }
  if (quiet && code != 0) {
    err << name << ": the demo tour stopped early (exit code " << code << "); --headless --demo shows its trace\n";
  } else if (demo && !quiet) {
    out << "demo: screenshots in " << shots.string() << "\n";
  }
  return code;
}

}  // namespace

int runProgram(const std::vector<std::string>& args, engine::Application& app, const ProgramDefaults& defaults,
               std::ostream& out, std::ostream& err) {
  const int code = play(args, app, defaults, out, err);
  // A trace that never reached its reader (a full disk, a closed pipe) is no successful run.
  out.flush();
  if (!out) {
    err << defaults.programName << ": the output could not be written (standard output refused it); it is lost\n"
        << std::flush;
    return code == 0 ? 1 : code;
  }
  return code;
}

}  // namespace desktop

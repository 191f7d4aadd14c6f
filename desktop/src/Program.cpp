#include "desktop/Program.hpp"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <unistd.h>

#include "desktop/DataFolder.hpp"
#include "desktop/DemoTour.hpp"
#include "desktop/DesktopWindow.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Options.hpp"
#include "desktop/Script.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace desktop {
namespace {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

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

std::string displayProblem() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) {
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return std::string("SDL cannot open the video: ") + SDL_GetError();
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "dummy" || driver == "offscreen") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return "SDL's video driver is \"" + driver + "\"";
  }
  return {};
}

int runProgram(const std::vector<std::string>& args, engine::Application& app, const ProgramDefaults& defaults,
               std::ostream& out, std::ostream& err) {
  const std::string& name = defaults.programName;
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
    const auto text = readFile(*o.script);
    if (!text) {
      err << name << ": cannot read the script " << o.script->string() << "\n";
      return 2;
    }
    ParsedScript script = parseScript(*text);
    if (!script.ok()) {
      err << name << ": " << o.script->string() << ": " << script.error->describe() << "\n";
      return 2;
    }
    commands = std::move(script.commands);
  }

  const auto assets = o.assets ? *o.assets : defaults.assetFolder;
  std::error_code ec;
  if (!std::filesystem::is_directory(assets, ec)) {
    engine::log("asset folder %s not found; images and sounds will be missing", assets.string().c_str());
  }
  engine::Files::setAssetRoot(assets);
  const auto data = o.data ? *o.data : defaultDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
  const bool dataWritable = prepareWritableFolder(data);
  engine::Files::setWritableFolder(data);

  bool headless = o.headless;
  bool demo = o.demo || (o.headless && !o.script);
  if (!headless) {
    if (const std::string problem = displayProblem(); !problem.empty()) {
      err << name << ": no display (" << problem << "), "
          << (o.script ? "running the script headless" : "playing the demo tour headless") << "\n";
      headless = true;
      demo = !o.script;
    }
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

  int code = 0;
  if (headless) {
    // No sound device, whatever the environment asks for.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    RunnerOptions options;
    options.seed = o.seed.value_or(1);
    options.shotFolder = shots;
    code = runHeadless(app, commands, options, out);
  } else {
    if (o.seed) engine::seedRandom(*o.seed);
    WindowRunOptions options;
    if (scripted) options.script = commands;
    options.shotFolder = shots;
    code = runInWindow(app, options, out);
    SDL_Quit();
  }
  if (demo) {
    out << "demo: screenshots in " << shots.string() << "\n";
  }
  return code;
}

}  // namespace desktop

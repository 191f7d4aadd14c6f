// quillaby in the browser: the game in the page's canvas. With `--script FILE` (the page's
// ?script=NAME&seed=N) it plays the script in game time (PageTrace) and writes every event line
// to the console as the headless runner prints them; a script's shot saves the canvas into the data
// folder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "PageTrace.hpp"
#include "WebGame.hpp"
#include "game/app/GameApplication.hpp"
#include "desktop/Options.hpp"
#include "desktop/Script.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

namespace {

// Where the page puts things in the browser's file system (web/src/pre.js).
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kDataFolder = "/data";
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

std::vector<desktop::ScriptCommand> readScript(const std::filesystem::path& path, bool& ok) {
  std::string problem;
  const auto bytes = engine::Files::readRegularFile(path, kMaxScriptBytes, problem);
  ok = false;
  if (!bytes) {
    std::printf("runner: cannot read the script %s (it %s)\n", path.c_str(), problem.c_str());
    return {};
  }
  desktop::ParsedScript script = desktop::parseScript(std::string_view(
      reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!script.ok()) {
    std::printf("runner: %s: %s\n", path.c_str(), script.error->describe().c_str());
    return {};
  }
  ok = true;
  return std::move(script.commands);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const std::vector<std::string_view> words(args.begin(), args.end());
  const desktop::ParsedOptions parsed = desktop::parseOptions(words);
  if (parsed.error) {
    std::printf("runner: %s\n", parsed.error->c_str());
    return 2;
  }
  engine::Files::setAssetRoot(kAssetFolder);
  engine::Files::setWritableFolder(kDataFolder);
  engine::setLogSink([](std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); });

  // The game and what plays it live as long as the page: main returns while the game runs on.
  static GameApplication app;
  engine::web::PageRunOptions options;
  if (parsed.options.script) {
    bool ok = false;
    auto commands = readScript(*parsed.options.script, ok);
    if (!ok) return 2;
    static web::PageTrace trace(app, std::move(commands), parsed.options.seed.value_or(1));
    options = trace.runOptions();
  } else if (parsed.options.seed) {
    engine::seedRandom(*parsed.options.seed);
  }
  return engine::web::runInPage(app, std::move(options)) ? 0 : 1;
}

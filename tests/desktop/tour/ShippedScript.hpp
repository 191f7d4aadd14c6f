// A shipped script played through the headless runner on the real game and its real art, and
// its printed lines read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/app/GameApplication.hpp"
#include "game/app/GlobalState.hpp"
#include "desktop/HeadlessRunner.hpp"
#include "desktop/Script.hpp"
#include "engine/core/Files.hpp"
#include "support/EngineTest.hpp"
#include "support/TestFolders.hpp"

namespace tour {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The printed lines of one kind, without their clock.
inline std::vector<std::string> linesOf(const std::string& output, std::string_view kind) {
  std::vector<std::string> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    const auto text = line.size() > 11 ? line.substr(11) : std::string();
    if (text.rfind(kind, 0) == 0) out.push_back(text);
  }
  return out;
}

// Plays desktop/scripts/<file> headless, shots into a fresh folder; `output` holds what it printed.
class ShippedScript : public ::testing::Test {
 protected:
  void play(const char* file) {
    const auto script = desktop::parseScript(readFile(testsupport::scriptFolder() / file));
    ASSERT_TRUE(script.ok()) << script.error->describe();
    engine::Files::setAssetRoot(testsupport::assetFolder());
    engine::Files::setWritableFolder(data.path());
    resetGlobalState();
    GameApplication app;
    std::ostringstream out;
    desktop::RunnerOptions options;
    options.shotFolder = data.path();
    ASSERT_EQ(desktop::runHeadless(app, script.commands, options, out), 0);
    output = out.str();
  }
  testsupport::TempFolder data;
  std::string output;
};

}  // namespace tour

// quillaby: the desktop game, its headless script runner and its demo tour (see --help).
#include <iostream>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "game/app/GameApplication.hpp"
#include "desktop/Program.hpp"

#ifndef QUILLABY_ASSET_DIR
#define QUILLABY_ASSET_DIR ""
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  desktop::ProgramDefaults defaults;
  defaults.assetFolder = desktop::defaultAssetFolder(QUILLABY_ASSET_DIR);
  defaults.assetNames = assetgen::manifest();
  GameApplication app;
  return desktop::runProgram(args, app, defaults, std::cout, std::cerr);
}

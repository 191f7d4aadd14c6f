// quillaby: the desktop game, its headless script runner and its demo tour (see --help).
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "Manifest.hpp"
#include "game/app/GameApplication.hpp"
#include "desktop/Program.hpp"
#include "engine/core/Allocator.hpp"

#ifndef QUILLABY_ASSET_DIR
#define QUILLABY_ASSET_DIR ""
#endif

namespace {

// A standard stream the program was started without would be the number the next opened file
// gets, and what is printed would go into that file (the photo being written, say). Its place is
// held by a descriptor nothing can be written through, so that printing there fails as it should.
void holdClosedStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
      ::open("/dev/null", O_RDONLY);  // takes the lowest free number: this one
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  engine::keepLargeBlocksOffTheHeap();
  holdClosedStandardStreams();
  const std::vector<std::string> args(argv + 1, argv + argc);
  desktop::ProgramDefaults defaults;
  defaults.assetFolder = desktop::defaultAssetFolder(QUILLABY_ASSET_DIR);
  defaults.assetNames = assetgen::manifest();
  GameApplication app;
  return desktop::runProgram(args, app, defaults, std::cout, std::cerr);
}

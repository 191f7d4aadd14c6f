#include "WebInput.hpp"

#include <SDL.h>

namespace engine::web {

bool PageInput::pump() {
  SDL_Event e;
  bool going = true;
  while (SDL_PollEvent(&e) != 0) {
    if (e.type == SDL_QUIT) going = false;
    input_.handle(e);
  }
  return going;
}

}  // namespace engine::web

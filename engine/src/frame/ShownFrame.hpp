// What the output shows since the last present of a plain scene frame: its draw list, the
// renderer's copy of each batch's image, the output's size in pixels, the design canvas and the
// clear colour. A frame that would draw the same again can leave the output as it is.
//
// The copies tell images apart where a texture's address alone could not: a texture that dies
// keeps its copy until the frames after (Texture::Sdl::destroyRetired), so a new texture at the
// same address in the next frame has a copy of its own. Drawn images never change their pixels.
//
// Ownership: owns its list; the textures and copies it names are compared, never used.
// Units: pixels for the output, design points for the canvas.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/Geometry.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class ShownFrame {
 public:
  struct Output {
    int width = 0;
    int height = 0;
    Size design;
    Color4B clear;
    bool operator==(const Output&) const = default;
  };

  // Whether `list`, drawn onto `output` through `renderer`, shows what is shown already.
  bool shows(const DrawList& list, const Output& output, SDL_Renderer* renderer);
  // `list`, last asked about in shows(), is now shown on `output`: a copy of it is kept.
  void shownNow(const DrawList& list, const Output& output);
  // Something else was drawn or presented: nothing is known to be shown.
  void forget() { known_ = false; }

 private:
  void findCopies(const DrawList& list, SDL_Renderer* renderer);

  bool known_ = false;
  DrawList list_;
  Output output_;
  std::vector<const SDL_Texture*> copies_;  // of list_'s batches
  std::vector<const SDL_Texture*> found_;   // of the list shows() was last asked about
};

}  // namespace engine

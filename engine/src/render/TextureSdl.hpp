// The SDL side of a Texture, for the code that speaks to SDL: textures made from SDL surfaces
// (decoders, read-backs, tests' pictures), the renderers' copies the painter draws, and the
// renderers that hold an image's pixels in its place.
//
// Ownership: the state owns its surface and every copy made of it; a renderer's copies go with
// the renderer (releaseCopiesFor). A dead texture's copies are the engine's until their renderer
// destroys them (destroyRetired), in the frames after, or with itself.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.hpp"

namespace engine {

struct Texture::Sdl {
  // Takes ownership of the surface (converted to RGBA32 if it is not already). Null on failure.
  static std::shared_ptr<Texture> fromSurface(SDL_Surface* surface, std::string name);
  // The pixels, decoded again from the asset file if they were let go (null if that fails).
  static SDL_Surface* surfaceOf(const Texture& texture);

  // The renderer's copy, created on first use and complete (the rows an upload ahead left are
  // sent first); null if the renderer cannot make one (asked once per renderer: a refusal is
  // remembered). Looked up for every draw, so the lookup is inline.
  static SDL_Texture* copyFor(const Texture& texture, SDL_Renderer* renderer) {
    for (Copy& copy : texture.sdl_->copies) {
      if (copy.renderer == renderer) return copy.rowsLeft == 0 ? copy.texture : finishCopy(texture, copy);
    }
    return makeCopy(texture, renderer);
  }
  // Uploads ahead of need, a band of rows at a time, so that no frame sends more than its share:
  // sends up to `maxRows` more rows of the renderer's copy (made at the first call, whole when
  // `maxRows` covers the image). Returns how many it sent: fewer than `maxRows` once the copy is
  // complete (or refused, with one log line). A copy not yet complete is drawn by nobody.
  static int uploadRows(const Texture& texture, SDL_Renderer* renderer, int maxRows);

  // A texture's copies outlive it a little: they are destroyed by their renderer, on its own
  // thread, after its frames. This destroys the oldest of this renderer's copies for as long as
  // `budgetMs` milliseconds last, one at least; returns how many are left for later frames.
  static std::size_t destroyRetired(SDL_Renderer* renderer, double budgetMs);
  // Destroys every texture's copy made by this renderer, those of dead textures too. A renderer
  // calls it before it is destroyed, as SDL frees the renderer's textures with it and a later use
  // would be a dangling one.
  static void releaseCopiesFor(SDL_Renderer* renderer);

  // The renderer (a window's, on a GPU) whose copies stand in for the pixels of asset images;
  // null: every texture keeps its pixels. A renderer set here clears it before it goes.
  static void setPixelsHeldBy(SDL_Renderer* renderer);

  struct Copy {
    SDL_Renderer* renderer;
    SDL_Texture* texture;  // null: the renderer refused to make one, and is not asked again
    int rowsLeft = 0;      // the image's last rows, not yet sent to it; 0: complete
  };
  SDL_Surface* surface = nullptr;  // RGBA32; null while let go for a GPU copy
  std::vector<Copy> copies = {};

 private:
  static SDL_Texture* makeCopy(const Texture& texture, SDL_Renderer* renderer);
  static SDL_Texture* finishCopy(const Texture& texture, Copy& copy);
  // Sends the next rows (at most maxRows) of a copy under way; how many it sent.
  static int sendRows(const Texture& texture, Copy& copy, int maxRows);
  // Once the window's renderer holds a complete copy, an asset image's pixels can go.
  static void letPixelsGoFor(const Texture& texture, SDL_Renderer* renderer);
};

}  // namespace engine

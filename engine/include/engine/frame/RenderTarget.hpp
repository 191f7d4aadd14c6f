// An off-screen picture of a given size in points (one pixel per point): begin, draw nodes with
// all their children, end; then take its texture for a sprite or save it as a PNG with alpha.
//
// With a window on a GPU, the drawing is done by the window's own renderer into a texture of its
// (the images are on the GPU already, and the window's frame is left as it was), then read back.
// Otherwise (headless, software windows) a software renderer over a surface of its own draws it.
//
// The texture is stored upside down (its top row is the bottom of the picture), as GPU render
// targets store theirs: a sprite made from it must be flipped vertically to show the picture
// upright. The saved file is upright.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/Geometry.hpp"

namespace engine {

class GeometryPainter;
class Node;
class Texture;

class RenderTarget {
 public:
  // Null, with a log line, when the size is not positive or SDL cannot make the target.
  static std::unique_ptr<RenderTarget> create(float widthPoints, float heightPoints);

  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // Clears the picture to transparent and starts a drawing.
  void begin();
  // Draws the node and its visible descendants, placed by the node's own transform (not its
  // parents'), at the node's own opacity. Outside begin()/end() it does nothing.
  void draw(const Node& node);
  // Ends the drawing and reads the picture back into a new texture.
  void end();
  // Ends the drawing and leaves the read-back to readBack(): on a window's GPU the drawing then
  // runs with the frame, and a read-back in a later frame finds it done instead of waiting for
  // it. Elsewhere the picture is in memory already, and this is end().
  void endWithoutReadBack();
  // Reads the picture of the last drawing back into a new texture; nothing if none waits.
  void readBack();
  // Reads up to `maxRows` more rows of the picture waiting to be read back, so that a large
  // picture's read-back is spread over several frames; the picture becomes texture() whole, once
  // its last row is in. Until then texture() is the earlier picture, and stays so if a read
  // fails (one log line). Returns whether rows are left to read.
  bool readBackRows(int maxRows);
  bool readBackPending() const { return readBackPending_; }

  Size size() const { return size_; }
  int pixelWidth() const;
  int pixelHeight() const;

  // The picture as of the last end(), upside down (see above); null before the first end().
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  // Saves the last picture, upright, as a PNG with alpha under Files::writableFolder(),
  // replacing an earlier file atomically: an unwritable folder or a failed write leaves the
  // earlier file as it was. False, with one log line, on failure; false without a file when no
  // writable folder was set.
  bool saveToFile(std::string_view fileName) const;
  // The same into any path.
  bool saveToPath(const std::filesystem::path& path) const;

 private:
  // The picture's surface and what draws on it; defined with the drawing, the one place that
  // speaks to SDL.
  struct Sdl;
  RenderTarget(Size size, const Sdl& sdl);
  class OnTarget;
  // Reads the next `rows` rows from the window's target into the picture; false if SDL cannot.
  bool readBand(int rows);

  Size size_;
  std::unique_ptr<Sdl> sdl_;  // owned; never null
  std::unique_ptr<GeometryPainter> painter_;
  std::shared_ptr<Texture> texture_;
  bool drawing_ = false;
  bool readBackPending_ = false;
  int rowsRead_ = 0;  // of the picture waiting to be read back
};

}  // namespace engine

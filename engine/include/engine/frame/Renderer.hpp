// Draws a frame (the running scene, or the transition in progress) onto an SDL
// renderer: a window's renderer (accelerated where SDL offers one) or a software renderer over a
// surface in memory (headless: no display, no GPU). The design canvas is stretched to the whole
// output along each axis on its own (exact fit); the output size is read every frame, so a
// resized window stays filled.
//
// Ownership: a window renderer borrows the window and owns its SDL_Renderer; a headless renderer
// owns its surface and its software renderer. Each owns its transition pictures, and a window's
// renderer the capture target it lends to one RenderTarget at a time. Textures keep their drawing
// copies per renderer and drop them when the renderer goes away.
//
// Headless runs install no renderer and so pay nothing for pixels; a capture draws one frame on
// demand: `auto r = Renderer::headless(768, 1024); r->draw(director.frame()); r->savePng(path);`
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Geometry.hpp"
#include "engine/frame/Frame.hpp"
#include "engine/frame/TransitionGeometry.hpp"
#include "engine/render/DrawList.hpp"

namespace engine {

class Node;
class Scene;
class Texture;
class GeometryPainter;
class ShownFrame;

class Renderer final : public FrameRenderer {
 public:
  // SDL's renderer, the headless surface and the off-screen textures with what they show; opaque
  // here, and defined for the code that speaks to SDL (the engine's drawing, the platform, tests)
  // in the engine's private frame/RendererSdl.hpp, which also makes a renderer for a window.
  struct Sdl;
  Sdl& sdl() const { return *sdl_; }

  // A software renderer over a fresh RGBA surface of width x height pixels.
  static std::unique_ptr<Renderer> headless(int width, int height);
  // The window's renderer while there is one (the latest made), else null.
  static Renderer* window();

  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Makes the off-screen textures a transition and a capture of the `canvas` (one pixel a point)
  // draw into, and draws into and from each once, so that the GL's first use of a target (tens
  // of milliseconds on a software GL) falls before the first frame and not into the first
  // transition or tap. The platform calls it once the canvas is known; renderers without a GPU
  // have nothing to prepare.
  void prepareOffscreen(Size canvas);

  // Whether a transition's pictures are drawn at the design canvas's size when the output is
  // larger (a phone's backing store at three device pixels a point), rather than at the output's.
  // A picture shown for half a second is not visibly softer scaled up, and it fills a fraction
  // of the pixels; the scenes themselves still draw at the output's size outside transitions.
  // Off by default: the pictures are as big as the output. Set it before prepareOffscreen().
  void setPicturesAtCanvasSize(bool atCanvasSize) { picturesAtCanvasSize_ = atCanvasSize; }

  // Whether a scene's frame that would draw exactly what the output shows already (the same draw
  // list of the same images onto an output of the same size) is neither drawn nor presented. For
  // a page's canvas: a browser keeps showing the last frame drawn when an animation frame draws
  // nothing, and painting and compositing a phone's canvas is most of a frame's time there. Off
  // by default: a window's swap paces its frame loop, and its back buffer is not kept.
  void setSkipsUnchangedFrames(bool skips) { skipsUnchangedFrames_ = skips; }
  // The next frame is drawn even if it shows what the output showed (a page shown again: the
  // browser may have let its last picture go while the page was hidden).
  void redrawNextFrame();

  // The director's frame hook: draw, then present, then (no transition running) destroy a few
  // copies of images let go and take a few decoded-ahead images up to the GPU.
  void renderFrame(const Frame& frame) override;
  // Draws the frame without presenting it; on a window, read pixels between draw() and
  // present(), as the back buffer is undefined after presenting.
  void draw(const Frame& frame);
  void present();

  // Draws one node with all its children over a cleared output, the design canvas `design`
  // stretched to the output; the node is placed by its own transform (no parent).
  void drawNode(const Node& root, Size design);
  // Draws a prepared list over whatever is on the output already.
  void drawList(const DrawList& list, Size design);

  // The output in pixels, as it is now.
  int width() const;
  int height() const;
  void setClearColor(Color4B color) { clear_ = color; }

  // The output's pixels as they are now, RGBA, top row first. Null, with a log line, on failure.
  std::shared_ptr<Texture> readPixels() const;
  // readPixels() written as a PNG, atomically (see PngWriter.hpp). False, with a log line, on failure.
  bool savePng(const std::filesystem::path& path) const;

  // Whether it draws into memory (headless) rather than onto a window.
  bool isSoftware() const;

 private:
  explicit Renderer(std::unique_ptr<Sdl> sdl);
  void clearOutput();
  // The node's tree as the frame's draw list, for an output of w x h pixels.
  void buildList(const Node& root, Size design, int w, int h);
  // The node's tree over the output cleared to the clear colour (see GeometryPainter::paintOverClear).
  void paintTree(const Node& root, Size design, int w, int h);
  // Draws and presents a scene's frame unless the output shows it already; false for the frames
  // it does not judge (a transition's, a scene's last before one, skipping off), left to draw().
  bool presentUnlessShown(const Frame& frame);
  void drawTransition(const Frame& frame);
  // The scene into the outgoing picture, then the picture onto the output; false if SDL cannot.
  bool drawThroughOutgoingPicture(const Frame& frame);
  // The design canvas, or without one the output's pixels.
  static Size canvasOf(Size design, int w, int h);
  struct PixelSize {
    int width = 0;
    int height = 0;
  };
  // The size of a transition's pictures of the canvas on a w x h output.
  PixelSize pictureSizeFor(Size canvas, int w, int h) const;

  std::unique_ptr<Sdl> sdl_;  // owned; never null
  Color4B clear_{0, 0, 0, 255};
  bool picturesAtCanvasSize_ = false;
  bool skipsUnchangedFrames_ = false;
  std::unique_ptr<ShownFrame> shown_;  // never null
  std::unique_ptr<GeometryPainter> painter_;
  DrawList list_;
  std::vector<transition::Mesh> meshes_;  // the transition's, kept from frame to frame
};

}  // namespace engine

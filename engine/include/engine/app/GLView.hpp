// The view the game draws into: a name, the real frame size in pixels and the design resolution
// that the scene graph works in. Under the exact-fit policy the design canvas is stretched along
// each axis on its own to fill the frame, so the window size the game sees is the design size
// whatever the real window is.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Geometry.hpp"

namespace engine {

enum class ResolutionPolicy { ExactFit };

struct GLContextAttrs {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
  bool operator==(const GLContextAttrs&) const = default;
};

class GLView {
 public:
  using Factory = std::function<std::unique_ptr<GLView>(const std::string& name)>;

  virtual ~GLView() = default;

  // A view made by the platform's factory (a window on the desktop), or a plain view without
  // a window when no factory is installed (headless runs, tests).
  static std::unique_ptr<GLView> create(const std::string& name);
  static void setFactory(Factory factory);

  static void setGLContextAttrs(GLContextAttrs attrs);
  static GLContextAttrs glContextAttrs();

  const std::string& viewName() const { return name_; }
  Size frameSize() const { return frameSize_; }
  virtual void setFrameSize(Size pixels) { frameSize_ = pixels; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  bool hasDesignResolution() const { return design_.width > 0 && design_.height > 0; }
  Size designResolutionSize() const { return design_; }
  ResolutionPolicy resolutionPolicy() const { return policy_; }

  // A point of the frame (pixels, origin top-left, y down) in design points (origin bottom-left).
  Vec2 frameToDesign(Vec2 framePixels) const;
  // Pixels per design point along each axis.
  Vec2 scale() const;

 protected:
  explicit GLView(std::string name, Size frameSize = {768, 1024});

 private:
  std::string name_;
  Size frameSize_;
  Size design_;
  ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine

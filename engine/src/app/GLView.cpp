/*
 * Creates views through a process-wide factory, which affects only later create calls, and
 * converts frame points to design units.
 */
#include "engine/app/GLView.hpp"

namespace engine {
namespace {

GLView::Factory& factory() {
  static GLView::Factory instance;
  return instance;
}

GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}

class PlainView final : public GLView {
 public:
  explicit PlainView(const std::string& name) : GLView(name) {}
};

}  // namespace

GLView::GLView(std::string name, Size frameSize) : name_(std::move(name)), frameSize_(frameSize) {}

std::unique_ptr<GLView> GLView::create(const std::string& name) {
  // With no factory set, or one that returns null, the plain view is used.
  if (factory()) {
    if (auto view = factory()(name)) {
      return view;
    }
  }
  return std::make_unique<PlainView>(name);
}

void GLView::setFactory(Factory f) { factory() = std::move(f); }
void GLView::setGLContextAttrs(GLContextAttrs attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::glContextAttrs() { return contextAttrs(); }

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  design_ = {width, height};
  policy_ = policy;
}

Vec2 GLView::scale() const {
  // A frame without area gets scale 1, so frameToDesign does not divide by zero.
  if (!hasDesignResolution() || frameSize_.width <= 0 || frameSize_.height <= 0) {
    return {1, 1};
  }
  return {frameSize_.width / design_.width, frameSize_.height / design_.height};
}

Vec2 GLView::frameToDesign(Vec2 framePixels) const {
  const Vec2 s = scale();
  // Flips y, which design space counts from the bottom: frame height 600, scale 2 and y = 100 give
  // 250.
  return {framePixels.x / s.x, (frameSize_.height - framePixels.y) / s.y};
}

}  // namespace engine

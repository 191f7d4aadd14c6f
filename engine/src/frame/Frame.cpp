#include "engine/frame/Frame.hpp"

namespace engine {

// Out of line, so the renderer interface's vtable is emitted once, here, rather than in every
// file that draws.
FrameRenderer::~FrameRenderer() = default;

}  // namespace engine

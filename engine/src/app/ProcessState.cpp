#include "engine/app/ProcessState.hpp"

#include "engine/app/Director.hpp"
#include "engine/app/GLView.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Observer.hpp"
#include "engine/core/Random.hpp"

namespace engine {

void resetProcessState() {
  // The director first: its reset waits for the decodes under way and reports to the observer
  // still in force, so that nothing reads the folders once they are open again.
  Director::instance().reset();
  Files::reopenRoots();
  setObserver(nullptr);
  setLogSink(nullptr);
  seedRandom(std::nullopt);
  GLView::setFactory(nullptr);
  GLView::setGLContextAttrs({});
}

}  // namespace engine

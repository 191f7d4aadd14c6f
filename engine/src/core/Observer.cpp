#include "engine/core/Observer.hpp"

namespace engine {
namespace {
Observer* current = nullptr;
}

Observer* observer() { return current; }
void setObserver(Observer* o) { current = o; }

}  // namespace engine

// A full-window node: it covers the canvas of the context it is made in (see Node), places its
// bottom-left corner at its position and scales and turns about its centre. Screens and panels
// are layers.
#pragma once

#include "engine/scene/Node.hpp"

namespace engine {

class Layer : public Node {
 public:
  Layer();
  // The base initialisation every layer subclass calls first; false stops the subclass.
  virtual bool init();

  // Delivers key releases (the back key) to onKeyReleased while the layer is in the running scene.
  void setKeypadEnabled(bool enabled);
  virtual void onKeyReleased(KeyCode /*key*/) {}

  const char* typeName() const override { return "Layer"; }

 private:
  KeyListener* keypad_ = nullptr;
};

}  // namespace engine

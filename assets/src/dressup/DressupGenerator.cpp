// Announces the dress-up art (figure, worn items, item icons, category buttons) to the generator.
#include "Dressup.hpp"

namespace {

void registerDressup(assetgen::Registry& registry) {
  using namespace assetgen::dressup;
  registerBody(registry);
  registerDresses(registry);
  registerHair(registry);
  registerFlowers(registry);
  registerJewellery(registry);
  registerShoes(registry);
  registerButtons(registry);
}

const bool registered = assetgen::addGenerator("dressup", &registerDressup);

}  // namespace

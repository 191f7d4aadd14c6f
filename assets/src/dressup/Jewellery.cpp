#include "Dressup.hpp"

namespace assetgen::dressup {

void registerJewellery(Registry&) {}

}  // namespace assetgen::dressup

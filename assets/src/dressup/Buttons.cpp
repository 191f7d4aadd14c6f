#include "Dressup.hpp"

namespace assetgen::dressup {

void registerButtons(Registry&) {}

}  // namespace assetgen::dressup

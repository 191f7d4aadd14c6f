#include "Dressup.hpp"

namespace assetgen::dressup {

void registerHair(Registry&) {}

}  // namespace assetgen::dressup

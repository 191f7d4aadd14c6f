#include "Dressup.hpp"

namespace assetgen::dressup {

void registerShoes(Registry&) {}

}  // namespace assetgen::dressup

// The one list, in code, of every asset file the game loads by name: images, particle plists
// and sounds, with the numbered families expanded. The generator checks its output against it
// and the asset tests check the folder against it. Free of cairo on purpose.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

enum class AssetKind { Image, ParticleSystem, Sound };

// The kind of a file, from its extension (.png, .plist, .mp3/.wav).
AssetKind kindOf(std::string_view name);

// The names of a numbered family, first..last, each as the game spells it (layout::numbered):
// numbered("lens_use_%d.png", 1, 3) is lens_use_1.png, lens_use_2.png, lens_use_3.png.
std::vector<std::string> numbered(const char* pattern, int first, int last);

// Every file name the game names, each once, in a fixed order.
const std::vector<std::string>& manifest();

// The same, restricted to one kind.
std::vector<std::string> manifestOf(AssetKind kind);

}  // namespace assetgen

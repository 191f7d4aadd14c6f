#include "support/TestFolders.hpp"

namespace testsupport {

std::filesystem::path assetFolder() { return QUILLABY_ASSET_DIR; }
std::filesystem::path fuzzFolder() { return QUILLABY_FUZZ_DIR; }
std::vector<std::filesystem::path> fuzzInputFolders(const std::string& fuzzer) {
  return {fuzzFolder() / "corpus" / fuzzer, fuzzFolder() / "regressions" / fuzzer};
}
std::filesystem::path scriptFolder() { return QUILLABY_SCRIPT_DIR; }

}  // namespace testsupport

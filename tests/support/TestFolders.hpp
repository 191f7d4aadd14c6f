// The absolute folders the tests read from: this build's generated art and sound, and the
// checkout's fuzzing inputs and shipped scripts. Only TestFolders.cpp is compiled with them, so
// that every other test file compiles the same in any clone and build folder, and a compiler
// cache made in one clone serves the next.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// The build's generated assets (the asset generator's output folder).
std::filesystem::path assetFolder();
// The checkout's fuzz/ folder: the fuzzers' seed corpora and past findings.
std::filesystem::path fuzzFolder();
// A fuzzer's committed inputs: its seed corpus and its past findings (fuzz/corpus/<fuzzer>,
// fuzz/regressions/<fuzzer>).
std::vector<std::filesystem::path> fuzzInputFolders(const std::string& fuzzer);
// The checkout's desktop/scripts/ folder: the scripts the game ships.
std::filesystem::path scriptFolder();

}  // namespace testsupport

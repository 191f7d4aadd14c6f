// The lines a scripted run prints on standard output, headless or in a window: each prefixed by
// the run's clock ("[%8.3f] "), a shot's result and a scene dump ("dump: " before each line).
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

namespace desktop {

// "[  12.017] text".
std::string formatEventLine(double clock, std::string_view text);

// The path a shot name stands for: absolute names as they are, others inside the folder.
std::filesystem::path shotPath(const std::filesystem::path& folder, const std::string& name);

// "shot: <file>" or "shot: <file> not written (<why>)".
std::string shotReport(const std::filesystem::path& file, bool written, const std::string& error);

// A shot of what a window or a page shows: the frame drawn into its renderer now, saved, then
// presented; gives the line that reports it. A null renderer writes nothing, and the line says
// that `whose` (the window, the canvas) has none.
std::string shootShownFrame(engine::Renderer* renderer, const std::filesystem::path& file, const std::string& whose);

// The running scene's dump (SceneDump.hpp), each line after "dump: "; "dump: (no scene)" without one.
void dumpRunningScene(const std::function<void(std::string_view)>& line);

}  // namespace desktop

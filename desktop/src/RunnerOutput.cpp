/*
 * Makes the text and pictures a run leaves behind: clock-stamped event lines, screenshots with a
 * report of how they went, and the dump of the running scene. The text is returned or passed to a
 * callback, so the caller decides where it goes.
 */
#include "desktop/RunnerOutput.hpp"

#include <cstdio>
#include <system_error>

#include "desktop/SceneDump.hpp"
#include "engine/app/Director.hpp"
#include "engine/frame/Renderer.hpp"

namespace desktop {

std::string formatEventLine(double clock, std::string_view text) {
  char stamp[32];
  // 12.017 gives "[  12.017] "; from 10000 s on the number outgrows its eight columns and pushes
  // the text right.
  std::snprintf(stamp, sizeof stamp, "[%8.3f] ", clock);
  return stamp + std::string(text);
}

std::filesystem::path shotPath(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path file(name);
  // With no folder, a relative name is left to the working directory.
  if (file.is_absolute() || folder.empty()) return file;
  return folder / file;
}

std::string shotReport(const std::filesystem::path& file, bool written, const std::string& error) {
  return written ? "shot: " + file.string() : "shot: " + file.string() + " not written (" + error + ")";
}

std::string shootShownFrame(engine::Renderer* renderer, const std::filesystem::path& file, const std::string& whose) {
  if (renderer == nullptr) return shotReport(file, false, whose + " has no renderer");
  std::error_code ec;
  // ec is not looked at: the report goes by savePng's result alone.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  renderer->draw(engine::Director::instance().frame());
  const bool written = renderer->savePng(file);
  // Presented even after a failed save, so that the frame is not lost with the picture.
  renderer->present();
  return shotReport(file, written, "the file could not be saved, see the log");
}

void dumpRunningScene(const std::function<void(std::string_view)>& line) {
  engine::Scene* scene = engine::Director::instance().runningScene();
  if (scene == nullptr) {
    line("dump: (no scene)");
    return;
  }
  dumpTree(*scene, [&line](std::string_view text) { line("dump: " + std::string(text)); });
}

}  // namespace desktop

// Feeds arbitrary bytes to the headless runner's script parser as a script file's text, then
// plays what it accepted through the script player against a target that only checks what it is
// given. A crash, undefined behaviour, or a command outside the script's limits is a finding.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "desktop/Script.hpp"
#include "desktop/ScriptPlayer.hpp"

namespace {

void check(bool ok) {
  if (!ok) std::abort();
}

void checkPoint(engine::Vec2 p) { check(std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= 1e6f && std::abs(p.y) <= 1e6f); }

class CheckingTarget final : public desktop::ScriptTarget {
 public:
  void touchDown(engine::Vec2 p) override { checkPoint(p); }
  void touchMove(engine::Vec2 p) override { checkPoint(p); }
  void touchUp(engine::Vec2 p) override { checkPoint(p); }
  void key(engine::KeyCode) override {}
  void background() override {}
  void foreground() override {}
  void shot(const std::string& file) override { check(file.size() > 4); }
  void dump() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const desktop::ParsedScript script = desktop::parseScript({reinterpret_cast<const char*>(data), size});
  if (!script.ok()) {
    check(script.commands.empty() && script.error->line >= 1);
    return 0;
  }
  double last = 0.0;
  for (const desktop::ScriptCommand& c : script.commands) {
    check(c.time >= last && c.time <= 86400.0);
    check(c.kind != desktop::CommandKind::Drag || (c.seconds > 0.0 && c.seconds <= 86400.0));
    last = c.time;
  }
  // Played at each command's time and a few frames after it: every gesture starts and moves.
  desktop::ScriptPlayer player(script.commands);
  CheckingTarget target;
  for (const desktop::ScriptCommand& c : script.commands) {
    for (int frame = 0; frame < 3 && !player.finished(); ++frame) player.step(c.time + frame / 60.0, target);
  }
  return 0;
}

// A battle set-up from outside input (the LevelInfo bytes of a start reply) played through the
// headless battle runner over the packed sample content, for at most 600 frames: the battle ends
// or reaches the cap, and nothing may crash, hang or trip a sanitizer. One runner serves every
// input, each battle after the previous one's recycle, as the runner serves several set-ups.
// Waves too large to play in a fuzzer's time (more than 64 codes or repeats above 20 per wave, or
// more than 16 waves or 16 definitions a side) are left out: their cost, not their handling, grows;
// a set-up the director refuses (a wave unfolding beyond its bound, a wave off the field) is played
// whatever its size, since it ends before anything is built. A level that never loads ends as an
// error with its reason.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "battle/LevelBehaviour.h"
#include "battle/runner/BattleRunner.h"
#include "battle/runner/BattleSetup.h"
#include "platform/engine/Log.h"
#include "records/LevelInfo.h"

namespace {

bool Playable(const LevelInfo& level) {
  if (!LevelBehaviour::CheckSetUp(level, nullptr)) return true;
  if (level.playerWarrior.size() > 16 || level.enemyWarrior.size() > 16) return false;
  for (const auto* side : {&level.playerFlockData, &level.enemyFlockData}) {
    if (side->size() > 16) return false;
    for (const auto& f : *side) {
      if (!f) continue;
      if (f->warriorId.size() > 64) return false;
      for (int32_t code : f->warriorId)
        if (code > 10020) return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static BattleRunner* runner = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    auto* r = new BattleRunner();
    std::string why;
    if (!r->Open(NIMBLY_CONTENT_DATA, &why)) __builtin_trap();
    return r;
  }();
  std::string error;
  BattleSetup setup;
  setup.level = BattleSetup::LevelFromBytes(std::string(reinterpret_cast<const char*>(data), size), &error);
  if (!setup.level || !Playable(*setup.level)) return 0;
  setup.engineSeed = 1;
  setup.frameCap = 600;
  const BattleRunner::Result r = runner->Run(setup);
  if (r.frames > setup.frameCap) __builtin_trap();
  if (r.outcome == "error" ? r.error.empty() : r.outcome != "cap" && !r.end) __builtin_trap();
  return 0;
}

// Wave codes from outside input (the set-up's FlockData lists): the first byte gives the number of
// unit definitions of the side (0 to 7) and the wave's first batch size, the rest is read as up to
// 64 little-endian 32-bit codes. The codes are normalised, unfolded, counted and placed by a
// continuous wave of each camp (a first batch, then reinforcements), and what is left is reported
// as unplaced enemies. Nothing may crash, hang, read past a definition list or trip a sanitizer.
// A wave that unfolds beyond FlockDataOps::kMaxCodes is one the director refuses before any wave is
// made: it is only unfolded, which must stop at the bound. Its cost is the bound's ten thousand
// codes on every pass, and most inputs with a repeat marker are such waves, so the passes that
// would only repeat that work on the cut codes (the counts, the placement) are left to the waves
// within the bound.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleEnd.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"

namespace {

struct World {
  plat::Engine engine;
  LevelBehaviour* director = nullptr;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    director = plat::SceneObject::Create("director")->AddComponent<LevelBehaviour>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  if (size < 1) return 0;
  LevelBehaviour& d = *world.director;
  const int32_t defs = data[0] & 7;
  FlockData fd;
  fd.typeId = 2;
  fd.dirY = 1;
  fd.createCnt = (data[0] >> 3) & 31;
  fd.supplementCnt = 1;
  for (size_t at = 1; at + 4 <= size && fd.warriorId.size() < 64; at += 4) {
    int32_t code = 0;
    std::memcpy(&code, data + at, 4);
    fd.warriorId.push_back(code);
  }
  FlockDataOps::PreExcute(fd);
  const std::vector<int32_t> unfolded = FlockDataOps::UnfoldWarriorId(fd);
  const uint64_t codes = FlockDataOps::UnfoldedSize(fd);
  if (unfolded.size() != std::min<uint64_t>(codes, FlockDataOps::kMaxCodes)) __builtin_trap();
  if (codes > FlockDataOps::kMaxCodes) return 0;
  int64_t visited = 0;
  FlockDataOps::ForeachWarrior(fd, [&visited](int32_t) { ++visited; });
  if (visited != FlockDataOps::WarriorCnt(fd) || static_cast<size_t>(visited) > unfolded.size()) __builtin_trap();

  for (Soldier::CampType camp : {Soldier::CampType::Red, Soldier::CampType::Black}) {
    d.playerData.clear();
    d.enemyData.clear();
    for (int32_t i = 0; i < defs; ++i) {
      auto wd = std::make_shared<WarriorData>();
      wd->warriorName = "fuzz_unit";
      wd->flag = WarriorData::FLAG_DEF_TARGET;  // a scene model the (absent) scene lacks: no unit
      (camp == Soldier::CampType::Red ? d.playerData : d.enemyData).push_back(wd);
    }
    LevelBehaviour::ContiFlock flock(fd, 12, camp);
    const size_t before = flock.rec.size();
    flock.PlaceSoldier(false);
    for (int i = 0; i < 4 && !flock.rec.empty(); ++i) {
      world.engine.driver().Run(1);
      flock.PlaceSoldier(false);
    }
    if (flock.rec.size() > before) __builtin_trap();
    std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> left;
    flock.ExtractInactiveTo(left);
    if (!flock.rec.empty() && camp == Soldier::CampType::Black) __builtin_trap();
    if (left.size() > before) __builtin_trap();
  }
  return 0;
}

// A unit whose main skill comes from outside input (any lock, scope, trigger, preparation, hit time,
// entry lists of any length and ids, stage numbers out of range, flight pairs) releases it in a small
// battle against two enemies for 300 frames, once by request and once started directly. Nothing may
// crash, hang or trip a sanitizer, and the time scale is back at 1 once the field is cleared.
// The content, the director and the unit definitions are made once; every input builds its own
// field, starts both random sources over from its bytes and clears the field after it. An input's
// cost is its 300 frames of battle (some 50 ms in the sanitizer tree, the field's building a tenth
// of it).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "records/BattleUnit.h"
#include "support/BattleField.h"
#include "support/TestPaths.h"

namespace {

struct World {
  std::unique_ptr<plat::Engine> engine;
  testing_support::BattleContent content;
  bool ok = false;
  World() {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    engine = std::make_unique<plat::Engine>();
    std::string why;
    ok = content.Start(*engine, testing_support::ContentDataDir(), &why) &&
         content.CacheUnits({"guanyu", "soldier_daobing", "zhaohuan_wusheng"}, &why);
  }
};

class Reader {
 public:
  Reader(const uint8_t* d, size_t n) : d_(d), n_(n) {}
  int32_t Int() {
    int32_t v = 0;
    if (at_ + 4 <= n_) std::memcpy(&v, d_ + at_, 4);
    at_ += 4;
    return v;
  }
  uint8_t Byte() { return at_ < n_ ? d_[at_++] : 0; }
  bool More() const { return at_ < n_; }

 private:
  const uint8_t* d_;
  size_t n_;
  size_t at_ = 0;
};

void Play(World& world, const uint8_t* data, size_t size) {
  Reader r(data, size);
  auto sk = std::make_shared<SkillData>();
  sk->name = (r.Byte() & 1) ? "wusheng" : "fuzz_skill";
  sk->lockType = r.Byte() % 12;
  sk->scopeType = r.Byte() % 10;
  sk->triggerType = SkillData::TRIGGER_QI;
  sk->triggerVal = 100;
  sk->prepareSec = (r.Byte() % 40) / 10.0f;
  sk->hitTime = (r.Byte() % 30) / 10.0f;
  sk->delayReleaseSec = (r.Byte() % 10) / 10.0f;
  sk->damFactor = (r.Byte() % 20) / 10.0f;
  sk->bootTime = (r.Byte() % 10) / 10.0f;
  const uint8_t lists = r.Byte();
  if (lists & 1) sk->flyInfo = {(r.Byte() % 20) / 10.0f, (r.Byte() % 30) / 1.0f};
  if (lists & 2) sk->flySpeed = (r.Byte() % 30) / 1.0f;
  const size_t nEn = r.Byte() % 24, nDe = r.Byte() % 24;
  for (size_t i = 0; i < nEn && r.More(); ++i) {
    const uint8_t kind = r.Byte();
    // Small numbers most of the time, so that ids and target types hit real ones.
    sk->enbuffs.push_back((kind & 1) ? r.Int() : static_cast<int32_t>(r.Byte() % 80) - 2);
  }
  for (size_t i = 0; i < nDe && r.More(); ++i) {
    const uint8_t kind = r.Byte();
    sk->debuffs.push_back((kind & 1) ? r.Int() : static_cast<int32_t>(r.Byte() % 80) - 2);
  }

  LevelBehaviour& d = *world.content.director;
  // Both random sources start over from the input's own bytes, so that the rolls (hits, criticals,
  // chances) do not depend on earlier inputs and still differ from input to input.
  uint64_t seed = 14695981039346656037ULL;
  for (size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 1099511628211ULL;
  plat::Random::Seed(seed);
  d.randGenerator = XSRandom(static_cast<int64_t>(seed));
  WarriorData red;
  if (auto base = d.GetWarriorData("guanyu")) red = *base;
  red.skill = {sk};
  red.mainSkillId = 0;
  red.lq = 100;
  std::vector<Soldier*> u = testing_support::BattleFieldBuilder(d)
                                .Mode(LevelBehaviour::Mode::PVE)
                                .Road(10)
                                .Unit(Soldier::CampType::Red, red, {0, 0})
                                .Unit(Soldier::CampType::Black, "soldier_daobing", {0, 4})
                                .Unit(Soldier::CampType::Black, "soldier_daobing", {1, 6})
                                .Build();
  d.gaming = true;
  if (u[0]) {
    u[0]->TryReleaseMainSkill();
    plat::LiveRef<Soldier> caster(u[0]);
    for (int f = 0; f < 300; ++f) {
      world.engine->driver().Run(1);
      if (f == 150)
        if (Soldier* c = caster.get(); c && c->skills && c->skills->MainSkill())
          c->RunImmediate(c->skills->MainSkill()->doSkillId);
    }
  }
  d.gaming = false;
  d.ClearState();
  d.ClearFX();
  world.engine->driver().Run(2);
  if (world.engine->clock().timeScale() != 1.0f) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = [] {
    auto* w = new World();
    // A first battle of a plain skill, so that what the first battle of a process loads on first use
    // (and so plays a frame later) is loaded before the first input.
    static const uint8_t plain[16] = {};
    if (w->ok) Play(*w, plain, sizeof plain);
    return w;
  }();
  if (!world->ok || size < 8) return 0;
  Play(*world, data, size);
  return 0;
}

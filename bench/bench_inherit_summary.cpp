// The inheritance window's attribute summary over one general with every source filled (5
// destinies, 5 fight souls, 20 legion technologies, 7 book techniques, 8 awakening values, the
// horse, a weapon among 30, 4 team lists of 10 and 10 mentor attributes), one call per iteration,
// reported in microseconds. A preview and an inheritance compute twelve summaries, against one
// frame at 30 fps (33.3 ms), so one call must stay well below 2.7 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "generals/NimblyDestinyHelper.h"
#include "generals/growth/InheritAttributeSummary.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "records/Bonds.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

// These ten names fill each team list and the mentor's attributes, so adding one here lengthens
// all of those lists together.
const char* const kTeamNames[] = {"life", "hurt", "phyDam", "magDam", "phyDef", "magDef", "crit", "hit", "dodge", "defCrit"};
const char* const kTechs[] = {"life", "hurt", "crit", "dodge", "hit"};

// Each call allocates new records, so no two of the lists in the sources share an entry.
std::vector<std::shared_ptr<AttributeTeamAdd>> TeamList() {
  std::vector<std::shared_ptr<AttributeTeamAdd>> out;
  for (const char* n : kTeamNames) {
    auto a = std::make_shared<AttributeTeamAdd>();
    a->name = n, a->addVal = 3.5f;
    out.push_back(a);
  }
  return out;
}

// The members, the engine among them, are built before the constructor body runs, so scene objects
// can be created there. The library may call the benchmark function several times while it settles
// on an iteration count, so a rig has to set up and tear down completely each time.
struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->sysInfo = std::make_shared<NimblySysInfo>();
    // The helper's state is static and outlives a rig; it is emptied here and again in the
    // destructor so that nothing carries over to the next one.
    NimblyDestinyHelper::Clear();
    // The cached summary, the destinies, the general g and the last exclusive weapon all use the
    // name "A"; change it in every place or the records no longer refer to one general.
    auto summary = std::make_shared<WuJiangBase>();
    summary->name = "A", summary->isWuJiang = true;
    holder->wuJCache.NimblyUpdateWuJiangInfo(summary);
    for (int k = 0; k < 5; ++k) {
      auto d = std::make_shared<NimblyDestiny>();
      d->id = k + 1, d->wuJiang = "A", d->wuJiangs = {"A"};
      d->currentdestinyLv = std::make_shared<NimblyDestinyLvItem>();
      d->currentdestinyLv->hurt = 2, d->currentdestinyLv->life = 3, d->currentdestinyLv->crit = 1;
      holder->sysInfo->destinyItems.push_back(d);
    }
    // Side, technology and digit together give twenty different names, since k % 2 and k % 5 pair
    // up differently for each k within a block of ten. For k = 13 the name is "backdodge1" and the
    // level 1 + 13 % 3 = 2.
    for (int k = 0; k < 20; ++k)
      holder->wuJCache.NimblyupdateLegionTechInfo(std::string(k % 2 ? "back" : "front") + kTechs[k % 5] + std::to_string(k / 10),
                                                  1 + k % 3, 0.05);
    // These names have no digit at the end ("frontlife"), so they add to the twenty above instead
    // of overwriting any of them.
    for (int k = 0; k < 5; ++k) holder->wuJCache.NimblyupdateLegionTechInfo(std::string("front") + kTechs[k], 2, 0.05);

    g.name = "A";
    g.county = 1;
    // The detail is written through its pointer without being allocated here, so constructing g
    // must already have made it. The same holds for the horse, the awakening records, the sworn
    // info and the mentor below.
    auto& d = *g.detail;
    d.level = 60, d.life = 50000, d.hurt = 9000, d.normalDefense = 800, d.magicDefense = 700, d.hitRate = 300;
    d.dodge = 200, d.crit = 250;
    // The five souls get the odd types 1, 3, 5, 7 and 9.
    for (int k = 0; k < 5; ++k) {
      auto s = std::make_shared<FightSoul>();
      s->soulItem->type = 1 + k * 2, s->soulItem->addVal = 4.5f, s->soulItem->addVal_1 = 2;
      g.fightSouls.push_back(s);
    }
    g.horse->horseName = "horse", g.horse->life = 500, g.horse->lifeRate = 2.5f, g.horse->crit = 10;
    for (const char* t : {"qns", "mdxs", "yj", "zl", "sj", "wq", "bf"}) {
      auto b = std::make_shared<NimblyBookTech>();
      b->techType = t, b->isActive = true, b->level = 3, b->addVal = 0.04;
      g.bookTechs.push_back(b);
    }
    // The awakening items keep their default values; just their number is set here.
    for (int k = 0; k < 8; ++k) g.wujiangAwakeInfo->curAwakeItems.push_back(std::make_shared<NimblyAwakeItemMat>());
    auto& a = *g.wuJiangAwakeTotalAttribute;
    a.life = 5, a.hurt = 5, a.normalDefense = 20, a.magicDefense = 20, a.hitRate = 10, a.dodge = 10, a.crit = 10, a.defCrit = 10;
    // Types 0 to 7 each appear once with the same value.
    for (int k = 0; k < 8; ++k) {
      auto p = std::make_shared<AddProperty>();
      p->type = k, p->addValue = 12;
      g.favorInfo->swornInfo->addProperties.push_back(p);
    }
    for (const char* n : kTeamNames) {
      auto m = std::make_shared<AttributeItems>();
      m->name = n, m->value = 6;
      g.mentor->attributes.push_back(m);
    }

    s.exclusiveWeaponsResp = std::make_shared<ExclusiveWeaponsAttributeResp>();
    for (int k = 0; k < 30; ++k) {
      auto w = std::make_shared<ExclusiveWeapon>();
      // The general's own weapon comes last, so a search by name from the front passes 29 others
      // ("other0" to "other28") before it matches.
      w->wuJiangName = k == 29 ? "A" : "other" + std::to_string(k);
      for (const char* n : {"life", "hurt", "crit", "dodge", "hitRate"}) {
        auto e = std::make_shared<ExclusiveAttributeItem>();
        e->attributeName = n, e->formerAttribute = 12.5f;
        w->exclusiveAttributes.push_back(e);
      }
      s.exclusiveWeaponsResp->exclusiveWeapons.push_back(w);
    }
    // These four records are present but keep their defaults, so their pointers are not null.
    s.zlzyAttirbute = std::make_shared<NimblyZlzyAttribute>();
    s.yybgAddAtrributte = std::make_shared<YybgAddAtrributte>();
    s.prestigeInfo = std::make_shared<PrestigeInfo>();
    s.wiseSkillPassiveAdd = std::make_shared<WiseSkillPassiveAdd>();
    s.therionBossTeamAdd = TeamList();
    // The general's county is 1, so one of the two faction lists carries the same number and the
    // other does not.
    for (int c = 1; c <= 2; ++c) {
      auto f = std::make_shared<FactionWeaponAttr>();
      f->country = c, f->weaponFactionAdd = TeamList();
      s.factionWeaponAttr.push_back(f);
    }
    s.weaponTrainTeamAdd = TeamList();
  }
  // The body runs before the members are destroyed, so the engine still exists while the wrapper
  // is reset.
  ~Rig() {
    NimblyDestinyHelper::Clear();
    NimblyHttpWrapper::ResetInstance();
  }
  plat::Engine engine;  // first: the scene objects live in it
  NimblyHttpWrapper* holder = nullptr;
  NimblyWuJiang g;
  growth::InheritAttributeSources s;
};

// The rig is built outside the loop, so its setup is not timed. Adding life to a sum that is
// handed to DoNotOptimize keeps the compiler from dropping the call.
void BM_InheritSummary(benchmark::State& state) {
  Rig rig;
  int64_t sum = 0;
  for (auto _ : state) {
    const growth::WuJiangAttribute a = growth::GetWuJiangAttributeInfo(rig.g, rig.s);
    sum += a.life;
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_InheritSummary)->Unit(benchmark::kMicrosecond);

}  // namespace

// An unknown flag ends the program with status 1 before anything is measured.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The legion war's lane team manager built from 30 own war teams (five cached generals each, two
// wise skills, ten on each lane) and 300 member teams (five generals each, a hundred a lane), as the
// war window rebuilds it after every successful team change, against copying the same 330
// formation records (each cloned) in the same run (PairedRatio: alternating batches, this thread's
// CPU time). Target: at most 3x.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/LegionWar.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"

namespace {

// Own teams share no generals, so 30 teams of five need 30 * 5 = 150 cached summaries; the rig's
// loops derive that number from these constants.
constexpr int kOwnTeams = 30;
constexpr int kMemberTeams = 300;
constexpr int kPerTeam = 5;

// Filled by the benchmark and read by main once the run is over; main prints its line just when
// the ratio is above zero.
benchsupport::Ratio g_result;

// The cached summaries and the formations both take their names from here, so the two sides match
// by string.
std::string Name(int i) { return "wujiang_" + std::to_string(i); }

std::shared_ptr<NimblyWiseSkillData> Skill(const char* id) {
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = id;
  d->state = 1;
  return d;
}

// Holds the input that both timed sides read: the cached generals, the tables and one set of
// formations.
struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->playerInfo->nickName = "me";
    holder->sysInfo = std::make_shared<NimblySysInfo>();
    // Both tables are given column names but no rows.
    auto root = pack::BuildRoot({pack::TableSource{"legiontech", {"type", "fightPerLevel"}, {}},
                                 pack::TableSource{"location", {"key", "zh-hans"}, {}}});
    ResTableContainer::UnloadAll();
    // The lambda keeps its own copy of the root, which therefore outlives this constructor, and
    // returns it whatever arguments it gets.
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    std::vector<std::shared_ptr<WuJiangBase>> summaries;
    for (int i = 0; i < kOwnTeams * kPerTeam; ++i) {
      auto w = std::make_shared<WuJiangBase>();
      w->name = Name(i);
      w->isWuJiang = true;
      // Fights spread over 20000 to 24999 and wrap at 5000: general 7 gets 20259, general 136 gets
      // 20000 + 5032 % 5000 = 20032.
      w->fight = 20000 + (i * 37) % 5000;
      w->star = 1 + i % 5;
      w->level = 60;
      summaries.push_back(w);
    }
    holder->wuJCache.NimblyUpdateWuJiangs(summaries);

    all = std::make_shared<NimblyLegionWarAllFormation>();
    for (int t = 0; t < kOwnTeams; ++t) {
      auto f = std::make_shared<NimblyLegionWarFormation>();
      // Positions run 1, 2, 3 in turn, which deals the teams evenly over the lanes.
      f->pos = 1 + t % 3;
      // Team t takes the block of five names starting at t * 5, so team 2 holds wujiang_10 to
      // wujiang_14 and team 29 ends at wujiang_149, the last cached summary.
      for (int k = 0; k < kPerTeam; ++k) f->formation->wuJiangs.push_back(Name(t * kPerTeam + k));
      f->formation->name = f->formation->wuJiangs.front();
      f->formation->wiseSkillDatas = {Skill("wiseskill_fire"), Skill("wiseskill_wind")};
      // The ids repeat those in the skill data above; keep the two lists in step.
      f->formation->wiseSkillIds = {"wiseskill_fire", "wiseskill_wind"};
      all->myformations.push_back(f);
    }
    for (int t = 0; t < kMemberTeams; ++t) {
      auto m = std::make_shared<NimblyLegionWarMemberFormation>();
      // Forty nicknames cover the 300 teams, so each member owns seven or eight of them, and none
      // is called "me" like the player.
      m->nickName = "member_" + std::to_string(t % 40);
      m->pos = 1 + t % 3;
      for (int k = 0; k < kPerTeam; ++k) {
        auto w = std::make_shared<NimblyLegionWarWuJiangBase>();
        // Every member team uses the names wujiang_0 to wujiang_4, which are also in the player's
        // cache, but with its own fight of 10000 + t, below any cached one.
        w->name = Name(k);
        w->fight = 10000 + t;
        m->wuJiangs.push_back(w);
      }
      m->wiseskillDatas = {Skill("wiseskill_stone")};
      all->allMemberFormations.push_back(m);
    }
  }
  // The loader is dropped along with the tables, so a later user of these globals does not read
  // this rig's root.
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    NimblyHttpWrapper::ResetInstance();
  }
  plat::Engine engine;  // first: the scene objects live in it
  NimblyHttpWrapper* holder = nullptr;
  std::shared_ptr<NimblyLegionWarAllFormation> all;
};

void BM_TeamManager(benchmark::State& state) {
  Rig rig;
  size_t built = 0, copied = 0;
  // The manager is local, so its destruction is timed with its construction, just as the copies
  // are freed inside the other side.
  auto ours = [&] {
    NimblyLegionWarAllTeamManager m(rig.all);
    built = m.myUnAssignTeam.size() + m.topLegionTeam.size() + m.middleLegionTeam.size() + m.bottomLegionTeam.size();
    benchmark::DoNotOptimize(m.topMyAssignTeamCount);
  };
  auto theirs = [&] {
    std::vector<std::shared_ptr<NimblyLegionWarFormation>> own;
    std::vector<std::shared_ptr<NimblyLegionWarMemberFormation>> members;
    // Reserving first keeps regrowth of the vectors out of the copying time.
    own.reserve(rig.all->myformations.size());
    members.reserve(rig.all->allMemberFormations.size());
    for (const auto& f : rig.all->myformations) own.push_back(plat::proto::Clone(*f));
    for (const auto& m : rig.all->allMemberFormations) members.push_back(plat::proto::Clone(*m));
    copied = own.size() + members.size();
    benchmark::DoNotOptimize(own.data());
  };
  // One untimed call of each side fills the counts checked below.
  ours();
  theirs();
  // The four lists must total 2 * 30 + 300 = 360, as own teams count twice across them and member
  // teams once; the copy must hold 330. On a mismatch the error is set before the loop, whose body
  // then does not run.
  if (built != static_cast<size_t>(2 * kOwnTeams + kMemberTeams) || copied != static_cast<size_t>(kOwnTeams + kMemberTeams))
    state.SkipWithError("the manager or the copy left teams out");
  for (auto _ : state) {
    // Each of the three iterations is a full paired measurement of 21 rounds and overwrites the
    // previous one, so the last is reported.
    g_result = benchsupport::PairedRatio(ours, theirs, 21, 20);
    state.counters["ratio"] = g_result.ratio;
    state.counters["us_per_build"] = g_result.ours * 1e6;
  }
}
BENCHMARK(BM_TeamManager)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0) {
    std::printf("lane team manager over %d own and %d member teams: %.1f us per construction; copying the %d "
                "formation records: %.1f us; %.2fx (target at most 3x)\n",
                kOwnTeams, kMemberTeams, g_result.ours * 1e6, kOwnTeams + kMemberTeams, g_result.theirs * 1e6,
                g_result.ratio);
  }
  return 0;
}

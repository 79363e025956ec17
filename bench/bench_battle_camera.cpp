// The battle camera's per-frame cost with 400 live units on the shared battle fixture, paired in
// the same run with its peer, one bare pass over the live units (the living test and the position
// of each, summed). BM_CameraFrame/0 is a PVP frame (the focus follows the smoothed mean of all
// live units, the touch check, the late placement); BM_CameraFrame/1 a PVE frame (a player_maxmin
// state recomputed from the player's generals and applied, the late placement). Target: a camera
// frame costs no more than the bare pass (ratio at most 1).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "PairedRatio.h"
#include "battle/BattleCamera.h"
#include "battle/CamStates.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "support/BattleField.h"

namespace {

constexpr int32_t kUnits = 400;

struct Result {
  double ratio = 0;
  double oursNs = 0;
  double bareNs = 0;
};
Result g_results[2];

WarriorData Definition(const std::string& name, int32_t flag) {
  WarriorData wd;
  wd.warriorName = name;
  wd.flag = flag;
  wd.height = 2;
  wd.bodyRadius = 0.5f;
  wd.atkRange = 2;
  wd.speed = 4;
  wd.mass = 70;
  wd.data.life = 1000;
  return wd;
}

void BM_CameraFrame(benchmark::State& state) {
  const bool pve = state.range(0) == 1;
  // The units bind their job's clips, which plain units (no models) do not hold: each says so at
  // the information level, in the set-up; warnings and errors still show.
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Warning);
  auto engine = std::make_unique<plat::Engine>();
  auto world = std::make_unique<testing_support::BattleContent>();
  std::string why;
  if (!world->Start(*engine, NIMBLY_CONTENT_DATA, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  LevelBehaviour& director = *world->director;
  testing_support::BattleFieldBuilder(director)
      .Mode(pve ? LevelBehaviour::Mode::PVE : LevelBehaviour::Mode::PVP)
      .Build();
  // Plain units (no models) placed and listed on their sides, one general in twenty; their names
  // are rows of the sample content's "actor" table, whose jobs have state tables to bind from.
  const WarriorData general = Definition("guanyu", WarriorData::FLAG_WUJIANG);
  const WarriorData trooper = Definition("soldier_daobing", 0);
  for (int32_t i = 0; i < kUnits; ++i) {
    const bool red = i % 2 == 0;
    const auto camp = red ? Soldier::CampType::Red : Soldier::CampType::Black;
    const WarriorData& wd = i % 40 < 2 ? general : trooper;
    Soldier* s = Soldier::Attach(wd, camp, plat::SceneObject::Create(wd.warriorName));
    const auto x = static_cast<float>((i * 7) % 23) - 11;
    const auto z = static_cast<float>(i / 2) * 0.25f + (red ? 0.0f : 30.0f);
    s->Place(x, z, red ? plat::Vec2{0, 1} : plat::Vec2{0, -1});
    (red ? director.player : director.activeEnemy).emplace_back(s);
  }

  plat::SceneObject* o = plat::SceneObject::Create("BattleCam");
  o->AddComponent<plat::Camera>();
  BattleCamera* cam = o->AddComponent<BattleCamera>();
  cam->Close();
  cam->Init(director.GameMode(), "");
  std::shared_ptr<BattleCamera::Cam> wide;
  if (pve) {
    wide = BattleCamera::Cam::Create("player_maxmin", {12, 10, -6}, plat::Quat::Euler(35, 300, 0), 30, 30, 50, {});
    cam->nowCam = wide;
  }
  float sink = 0;
  auto cameraFrame = [&] {
    if (pve) {
      wide->UpdateCamera(*cam);
    } else {
      cam->FollowUnits();
      cam->CheckTouch();
    }
    cam->LateFrame();
    sink += cam->focusPos.z;
  };
  auto barePass = [&] {
    plat::Vec2 sum;
    for (const LevelBehaviour::SoldierList* list : {&director.player, &director.activeEnemy})
      for (const auto& ref : *list)
        if (Soldier* s = ref.get(); Soldier::Alive(s)) sum += s->Pos();
    sink += sum.y;
  };
  if (director.player.size() + director.activeEnemy.size() != static_cast<size_t>(kUnits)) {
    state.SkipWithError("the units were not made");
    return;
  }
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio(cameraFrame, barePass, 21, 2000);
    g_results[pve ? 1 : 0] = Result{r.ratio, r.ours * 1e9, r.theirs * 1e9};
    state.counters["ratio"] = r.ratio;
    state.counters["camera_ns_per_frame"] = r.ours * 1e9;
    state.counters["bare_pass_ns"] = r.theirs * 1e9;
  }
  benchmark::DoNotOptimize(sink);
  world->Stop();
}
BENCHMARK(BM_CameraFrame)->Arg(0)->Arg(1)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const char* names[2] = {"PVP follow", "PVE state"};
  for (int i = 0; i < 2; ++i)
    if (g_results[i].ratio > 0)
      std::printf("camera frame (%s), %d live units / bare pass: %.2fx (%.0f ns / %.0f ns; target <= 1)\n", names[i],
                  kUnits, g_results[i].ratio, g_results[i].oursNs, g_results[i].bareNs);
  return 0;
}

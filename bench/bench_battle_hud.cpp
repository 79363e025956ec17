// The HUD's per-frame cost: 200 combat texts kept in flight over 100 targets and 100 health bars
// shown over the same targets, for 900 frames, on the real managers with the asset cache's pools
// over the packed sample content. Its peer, in the same run, is a bare loop over the same items
// that does only the placement arithmetic (each text's curve offset written to its position, each
// bar's point projected through both cameras and written). Reported per item-frame; target: the
// HUD frame costs at most 3 times the bare loop.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "battle/hud/FightHUDInfo.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/hud/HudTitleManager.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "battle/hud/NimblyHudDecreaseBloodText.h"
#include "core/MyTween.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "platform/widgets/BoxedColor.h"
#include "resources/ObjectCache.h"
#include "support/BattleField.h"

namespace {

constexpr int kTargets = 100;
constexpr int kTextsPerTarget = 2;
constexpr int kFrames = 900;

struct Result {
  double ratio = 0;
  double oursNs = 0;
  double bareNs = 0;
} g_result;

std::vector<plat::Value> Pars(int32_t v) {
  const plat::Color c = plat::Color::White();
  return {plat::Value(FightHUDInfoType::Hit), plat::Value(FlyType::flyDownRight), plat::Value(false),
          plat::Value(Effect::Outline),        plat::Value(v),                     plat::ui::BoxedColor::Box(c),
          plat::ui::BoxedColor::Box(c),        plat::ui::BoxedColor::Box(c),       plat::Value(Soldier::CampType::Red),
          plat::Value(true)};
}

void BM_HudItems(benchmark::State& state) {
  auto engine = std::make_unique<plat::Engine>();
  auto world = std::make_unique<testing_support::BattleContent>();
  std::string why;
  if (!world->Start(*engine, NIMBLY_CONTENT_DATA, &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const int layer = plat::Layers::NameToLayer("HudText");
  plat::SceneObject* camObj = plat::SceneObject::Create("BattleCam");
  camObj->SetPosition({0, 6, -14});
  camObj->SetEulerAngles({20, 0, 0});
  plat::Camera* gameCam = camObj->AddComponent<plat::Camera>();
  plat::SceneObject* hc = plat::SceneObject::Create("HudTextCamera");
  hc->SetLayer(layer);
  plat::Camera* hudCam = hc->AddComponent<plat::Camera>();
  hudCam->orthographic = true;
  hudCam->orthographicSize = 360;
  hudCam->cullingMask = plat::Layers::MaskOf(layer);
  plat::SceneObject* root = plat::SceneObject::Create("HudTextRoot");
  root->SetLayer(layer);
  plat::SceneObject* tp = plat::SceneObject::Create("HudTextRoot", root);
  tp->SetLayer(layer);
  HUDTextManager* texts = tp->AddComponent<HUDTextManager>();
  texts->templateName = "ui_item_hudtext";
  plat::SceneObject* bp = plat::SceneObject::Create("HudTitleRoot", root);
  bp->SetLayer(layer);
  HudTitleManager* titles = bp->AddComponent<HudTitleManager>();
  titles->templateName = "ui_item_hudtitle";
  if (!world->CacheAssets({"ui_item_decreasebloodtext", "ui_item_hudblood"}, &why) ||
      !world->StepUntil([&] { return world->cache->IsCached("ui_item_hudtext") && world->cache->IsCached("ui_item_hudtitle"); })) {
    state.SkipWithError("the HUD templates were not cached");
    return;
  }
  std::vector<plat::SceneObject*> targets;
  std::vector<NimblyHUDText*> emitters;
  std::vector<HudTitle*> bars;
  for (int i = 0; i < kTargets; ++i) {
    plat::SceneObject* t = plat::SceneObject::Create("target");
    t->SetPosition({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10)});
    targets.push_back(t);
    emitters.push_back(texts->NimblyCreateHudText(gameCam, t, "ui_item_decreasebloodtext", 2.3f, 16));
    bars.push_back(titles->CreateHudTitle(gameCam, t, "ui_item_hudblood",
                                          {plat::Value(int64_t{1000000}), plat::Value(Soldier::CampType::Black),
                                           plat::Value(int64_t{1000000})},
                                          2.3f, NimblyHudTitleKind::Of<NimblyHudBloodTitle>()));
  }
  plat::Clock& clock = engine->clock();
  int frame = 0;
  int32_t value = 0;
  // One HUD frame: keep two texts per target going, hit each bar every 20 frames, then the
  // emitters' and the holders' frame steps.
  auto hudFrame = [&] {
    clock.BeginFrame();
    for (int i = 0; i < kTargets; ++i) {
      NimblyHUDText* e = emitters[i];
      if (e->NimblyactiveCnt() + static_cast<int32_t>(e->waitQueue.size()) < kTextsPerTarget)
        texts->NimblyAddText(targets[i], Pars(++value), NimblyHudItemType::Of<NimblyHudDecreaseBloodText>());
      if ((frame + i) % 20 == 0) titles->UpdateValue(targets[i], {plat::Value(int64_t{1})});
    }
    for (NimblyHUDText* e : emitters)
      if (e->sceneObject()->activeInHierarchy()) e->EveryFrame();
    for (HudTitle* b : bars)
      if (b->sceneObject()->activeInHierarchy()) b->Step();
    ++frame;
  };
  // The bare loop over the same items: the placement arithmetic only.
  float sink = 0;
  auto barePass = [&] {
    const float t = static_cast<float>(frame % 18) / 18.0f;
    for (NimblyHUDText* e : emitters)
      for (const NimblyHUDText::NimblyEntry& entry : e->mList)
        if (NimblyHudTextItemBase* item = entry.script.get()) {
          using Tw = LocalUtils::Animations::MyTween;
          const plat::Vec3 off{Tw::Linear(0, 120, t), Tw::Linear(10, 80, t) - Tw::EaseInCubic(10, 70, t), 0};
          item->sceneObject()->SetLocalPosition(e->startPos + off);
          sink += off.y;
        }
    for (HudTitle* b : bars) {
      const plat::Vec3 p = b->Target()->position();
      const plat::Vec3 w = hudCam->ViewportToWorldPoint(gameCam->WorldToViewportPoint({p.x, 2.3f, p.z}));
      b->sceneObject()->SetLocalPosition({std::floor(w.x), std::floor(w.y), 0});
      sink += w.x;
    }
  };
  // Warm up to the steady state, counting the texts in flight on each frame (the emitters run in
  // step, so the count dips together for a frame whenever the oldest texts expire).
  double inFlight = 0;
  for (int i = 0; i < 60; ++i) {
    hudFrame();
    for (NimblyHUDText* e : emitters) inFlight += static_cast<double>(e->mList.size() + e->waitQueue.size());
  }
  state.counters["texts_in_flight"] = inFlight / 60;
  const double items = kTargets * kTextsPerTarget + kTargets;
  for (auto _ : state) {
    auto r = benchsupport::PairedRatio(hudFrame, barePass, 9, kFrames / 9);
    g_result = Result{r.ratio, r.ours * 1e9 / items, r.theirs * 1e9 / items};
    state.counters["ratio"] = r.ratio;
    state.counters["hud_ns_per_item_frame"] = g_result.oursNs;
    state.counters["bare_ns_per_item_frame"] = g_result.bareNs;
  }
  benchmark::DoNotOptimize(sink);
  texts->NimblyClear();
  titles->Clear();
  world->Stop();
}
BENCHMARK(BM_HudItems)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_result.ratio > 0)
    std::printf("HUD frame, %d texts and %d bars / bare placement loop: %.2fx (%.0f ns / %.0f ns per item-frame; target <= 3)\n",
                kTargets * kTextsPerTarget, kTargets, g_result.ratio, g_result.oursNs, g_result.bareNs);
  return 0;
}

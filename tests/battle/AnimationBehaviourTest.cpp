// The animated model base over real parts: clip and effect assets packed from sources into bundles
// and cached by the asset cache, the legacy animation stand-in advancing the clips with the game
// frame time, the effect player, and the frame driver in simulated time (1/30 s a frame).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/AnimationBehaviour.h"
#include "core/FXManager.h"
#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"
#include "platform/media/Renderer.h"
#include "platform/media/layout/MediaLayouts.h"
#include "resources/ObjectCache.h"
#include "resources/ResDelegateBinding.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"

namespace {

using StatePtr = std::shared_ptr<plat::AnimationState>;

// Clip ids of the test model.
constexpr int32_t kLoop = 1, kClamp = 2, kOnce = 3, kOther = 4, kWithFx = 5, kMissing = 6;
constexpr double kFrame = 1.0 / 30;

class AnimationBehaviourTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plat::Paths::SetPersistentDataPath(data.path());
    ResManager::ResetFlags();
    SysDelegate::Reset();
    ResDelegate::Reset();
    plat::RegisterMediaLayouts();
    Source("pack.json", R"({"folders": {"script": "Sources/Product/Lua", "pb": "Sources/Product/Pb"}})");
    Source("Sources/Product/GlobalConfig/single_build_directory.txt", "Sources/Product/Single\n");
    Source("Sources/Product/GlobalConfig/localresources.txt", "");
    Source("Sources/Product/Lua/Core.Main.lua.txt", "print('main')");
    Source("Sources/Product/Pb/login.pb.bytes", "\x0a\x05login");
    Source("Sources/Product/Anim/clip_loop.anim", R"({"length": 1, "wrapMode": "loop"})");
    Source("Sources/Product/Anim/clip_clamp.anim", R"({"length": 1, "wrapMode": "clampforever"})");
    Source("Sources/Product/Anim/clip_once.anim", R"({"length": 1, "wrapMode": "once"})");
    Source("Sources/Product/Anim/clip_other.anim", R"({"length": 1, "wrapMode": "once"})");
    Source("Sources/Product/Anim/clip_atk.anim", R"({"length": 0.5, "wrapMode": "once"})");
    Source("Sources/Product/Fx/fx_glow.prefab",
           R"({"name": "fx_glow", "components": [{"type": "ParticleSystem", "loop": true}, {"type": "Renderer"}]})");
    pack::BundlesOptions o;
    o.sourceDir = src.path();
    o.outDir = data.path();
    pack::BundlesResult r = pack::PackBundles(o);
    ASSERT_TRUE(r.ok) << r.error;
    ResDelegateBinding::Fill();
    res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
    cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
    res->StartRoutine("Init", res->Init());
    ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 50));
    bool cached = false;
    cache->CacheAssets(false, "test", nullptr, [&] { cached = true; },
                       {"clip_loop", "clip_clamp", "clip_once", "clip_other", "clip_atk", "fx_glow"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    fx = plat::SceneObject::Create("FX")->AddComponent<FXManager>();

    hero = plat::SceneObject::Create("hero");
    ani = AnimationBehaviour::Decorate(hero);
    ani->BindAni(kLoop, "clip_loop", 0.1f);
    ani->BindAni(kClamp, "clip_clamp", 0.1f);
    ani->BindAni(kOnce, "clip_once", 0.1f);
    ani->BindAni(kOther, "clip_other", 0.1f);
    ani->BindAniAndFx(kWithFx, "clip_atk", 0.1f, "fx_glow", "fx_hand");
    ani->BindAni(kMissing, "clip_missing", 0.1f);
    log().Clear();
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& line : log().texts()) std::cerr << "log: " << line << "\n";
    EngineTest::TearDown();
    ResManager::ResetFlags();
    SysDelegate::Reset();
    ResDelegate::Reset();
    plat::Paths::Reset();
  }
  void Source(const std::string& path, const std::string& content) {
    std::string full = src.File(path);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    ASSERT_TRUE(plat::Files::WriteAll(full, content)) << full;
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
    return engine().driver().RunUntil(done, maxFrames);
  }
  StatePtr StateOf(int32_t id) const { return ani->GetAniInfo(id)->state; }
  double Now() { return clock().timeD(); }

  TempDir src, data;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  FXManager* fx = nullptr;
  plat::SceneObject* hero = nullptr;
  AnimationBehaviour* ani = nullptr;
};

TEST_F(AnimationBehaviourTest, BindingTakesTheModelsStateOrTheCachedClipAndKeepsAnEqualBinding) {
  auto* anim = hero->GetComponent<plat::LegacyAnimation>();
  ASSERT_NE(anim, nullptr) << "the model's animation is added when missing";
  // The cached clips were added to the model under their names; the missing one was not.
  EXPECT_EQ(anim->GetClipCount(), 5);
  ASSERT_TRUE(StateOf(kLoop));
  EXPECT_EQ(StateOf(kLoop), anim->State("clip_loop"));
  EXPECT_EQ(StateOf(kLoop)->wrapMode, plat::WrapMode::Loop);
  EXPECT_FLOAT_EQ(StateOf(kLoop)->length(), 1);
  EXPECT_EQ(StateOf(kMissing), nullptr);
  EXPECT_EQ(ani->GetAniState(kMissing), nullptr);

  struct Case {
    const char* name;
    std::string clip, fxName;
    bool kept;
  };
  for (const Case& c : {Case{"the same clip and effect", "clip_atk", "fx_glow", true},
                        Case{"another effect", "clip_atk", "fx_other", false},
                        Case{"another clip", "clip_once", "fx_glow", false}}) {
    SCOPED_TRACE(c.name);
    ani->BindAniAndFx(kWithFx, "clip_atk", 0.1f, "fx_glow", "fx_hand");
    const AnimationBehaviour::AniInfoPtr before = ani->GetAniInfo(kWithFx);
    ani->BindAniAndFx(kWithFx, c.clip, 0.7f, c.fxName, "");
    const AnimationBehaviour::AniInfoPtr after = ani->GetAniInfo(kWithFx);
    EXPECT_EQ(after == before, c.kept);
    EXPECT_EQ(after->aniName, c.clip);
    EXPECT_EQ(after->fxName, c.fxName);
    EXPECT_FLOAT_EQ(after->fadeLength, c.kept ? 0.1f : 0.7f);
    EXPECT_EQ(after->subFxName, c.kept ? "fx_hand" : "");
    EXPECT_EQ(after->state, anim->State(c.clip));
  }
  EXPECT_EQ(anim->GetClipCount(), 5) << "clips the model has are not added again";

  // A state the model has already is used as it is, whatever the cache holds.
  auto own = std::make_shared<plat::AnimationClipData>();
  own->length = 3;
  anim->AddClip(own, "clip_own");
  ani->BindAni(7, "clip_own", 0);
  EXPECT_FLOAT_EQ(StateOf(7)->length(), 3);
  // No clip name: bound without a state.
  ani->BindAniAndFx(8, "", 0, "fx_glow");
  EXPECT_TRUE(ani->Has(8));
  EXPECT_FALSE(ani->HasAni(8));
  EXPECT_TRUE(ani->HasAni(kLoop));
  EXPECT_EQ(StateOf(8), nullptr);
  EXPECT_EQ(ani->GetFxName(8), std::optional<std::string>("fx_glow"));
  EXPECT_TRUE(log().lines().empty());

  // Unbound ids.
  EXPECT_FALSE(ani->Has(9));
  EXPECT_EQ(ani->GetAniInfo(9), nullptr);
  EXPECT_EQ(ani->GetFxName(9), std::nullopt);
  EXPECT_EQ(ani->GetAniState(9), nullptr);
  ASSERT_EQ(log().lines().size(), 1u);
  EXPECT_EQ(log().lines()[0].severity, plat::LogSeverity::Warning);
  EXPECT_EQ(log().lines()[0].text, "no fx of id 9");
}

TEST_F(AnimationBehaviourTest, PlayingTheClipAlreadyPlayingFollowsItsWrapMode) {
  struct Case {
    const char* name;
    int32_t id;
    bool byInfo;  // Play(info, ...) rather than Play(id, ...)
    bool restarted;
    int32_t counterRaise;
  };
  for (const Case& c : {Case{"looping, by id", kLoop, false, false, 0}, Case{"clamp-forever, by id", kClamp, false, true, 0},
                        Case{"once, by id", kOnce, false, true, 1}, Case{"looping, by binding", kLoop, true, false, 1},
                        Case{"clamp-forever, by binding", kClamp, true, true, 1}}) {
    SCOPED_TRACE(c.name);
    ani->Play(kOther, false, false);
    ani->Play(c.id, false, false);
    Step(10);
    const StatePtr s = StateOf(c.id);
    const float played = s->time;
    ASSERT_GT(played, 0.1f);
    const int32_t counter = ani->playingId;
    if (c.byInfo)
      ani->Play(ani->GetAniInfo(c.id), false, false, 1);
    else
      ani->Play(c.id, false, false);
    EXPECT_EQ(s->time, c.restarted ? 0 : played);
    EXPECT_EQ(ani->playingId, counter + c.counterRaise);
    EXPECT_TRUE(ani->IsPlaying(c.id));
    EXPECT_TRUE(s->enabled());
  }
  // Unbound ids and bindings without state are ignored silently.
  const int32_t counter = ani->playingId;
  ani->Play(9, false, false);
  ani->Play(kMissing, true, true);
  EXPECT_EQ(ani->playingId, counter);
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(AnimationBehaviourTest, AClipStartsAtZeroOrAtARandomTimeAtHalfItsFactorAndFadesOverAFifthOfASecond) {
  ani->Play(kOnce, false, false);
  Step(4);
  // Without fade the others stop at once.
  ani->Play(kLoop, false, false);
  EXPECT_FALSE(StateOf(kOnce)->enabled());
  EXPECT_EQ(StateOf(kLoop)->time, 0);
  EXPECT_FLOAT_EQ(StateOf(kLoop)->speed, 0.5f);
  // Random start: the engine's source, between 0 and the clip's length.
  plat::Random::Seed(99);
  ani->Play(kClamp, true, false);
  plat::RandomSource expected;
  expected.Seed(99);
  EXPECT_EQ(StateOf(kClamp)->time, expected.Range(0.0f, 1.0f));
  // A cross-fade of 0.2 s, whatever fade length the binding keeps.
  ani->Play(kOnce, false, true);
  Step(3);
  EXPECT_NEAR(StateOf(kOnce)->weight, 0.5f, 1e-4);
  EXPECT_NEAR(StateOf(kClamp)->weight, 0.5f, 1e-4);
  Step(4);
  EXPECT_FALSE(StateOf(kClamp)->enabled());
  EXPECT_FLOAT_EQ(StateOf(kOnce)->weight, 1);
  // The factor of PlayWithFx.
  ani->PlayWithFx(kLoop, false, false, 3);
  EXPECT_FLOAT_EQ(StateOf(kLoop)->speed, 1.5f);
  log().Clear();
  ani->PlayWithFx(9, false, false, 1);
  ani->PlayWithFx(kMissing, false, false, 1);
  EXPECT_EQ(log().texts(), (std::vector<std::string>{"no animation of id 9", "no animation of id 6"}));
  EXPECT_TRUE(ani->IsPlaying(kLoop));
}

TEST_F(AnimationBehaviourTest, AOncePlayLastsTwiceTheClipLengthOverItsFactor) {
  struct Case {
    float factor;
    double seconds;
  };
  for (const Case& c : {Case{2, 1.0}, Case{1, 2.0}, Case{4, 0.5}}) {
    SCOPED_TRACE(c.factor);
    StatePtr started;
    int updates = 0;
    double finishedAt = -1;
    const double from = Now();
    ani->PlayAnimationOnce(
        kOnce, [&](const StatePtr& s) { started = s; },
        [&](const StatePtr& s) {
          ++updates;
          return s == StateOf(kOnce);
        },
        [&] { finishedAt = Now(); }, false, c.factor);
    EXPECT_EQ(started, StateOf(kOnce));
    EXPECT_EQ(updates, 1) << "the first test runs inside the call";
    ASSERT_TRUE(StepUntil([&] { return finishedAt >= 0; }));
    EXPECT_GE(finishedAt - from, c.seconds - 1e-6);
    EXPECT_LE(finishedAt - from, c.seconds + kFrame + 1e-6);
    EXPECT_FALSE(ani->bPlaying()) << "the clip stands at its end";
    EXPECT_TRUE(ani->IsPlaying(kOnce));
  }
}

TEST_F(AnimationBehaviourTest, AOncePlayEndsOnAnotherPlayOnItsUpdateOrAtOnceWithoutAClip) {
  struct Case {
    const char* name;
    int32_t id;
    std::function<void()> during;  // after the start, before stepping
    int stopAtUpdate;       // the update answering false (0: never)
    int framesToFinish;     // -1: not within two frames
    std::string error;      // logged at the start
  };
  const std::vector<Case> cases = {
      {"another clip", kOnce, [this] { ani->Play(kOther, false, false); }, 0, 1, ""},
      {"a play of the same looping clip by id raises no counter", kLoop,
       [this] { ani->Play(kLoop, false, false); }, 0, -1, ""},
      {"a play of the same looping binding raises the counter", kLoop,
       [this] { ani->Play(ani->GetAniInfo(kLoop), false, false, 1); }, 0, 1, ""},
      {"the update answers false", kOnce, nullptr, 3, 2, ""},
      {"an unbound id", 9, nullptr, 0, 0, "no animation of id 9,hero"},
      {"a binding without state", kMissing, nullptr, 0, 0, "id 6, aniName clip_missing fxName . info.state == null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ani->Play(kOther, false, false);
    log().Clear();
    int updates = 0, finished = 0, starts = 0;
    ani->PlayAnimationOnce(
        c.id, [&](const StatePtr&) { ++starts; },
        [&](const StatePtr&) { return ++updates != c.stopAtUpdate; }, [&] { ++finished; }, false, 1);
    if (c.during) c.during();
    if (c.error.empty()) {
      EXPECT_TRUE(log().lines().empty());
      EXPECT_EQ(starts, 1);
    } else {
      ASSERT_EQ(log().lines().size(), 1u);
      EXPECT_EQ(log().lines()[0].severity, plat::LogSeverity::Error);
      EXPECT_EQ(log().lines()[0].text, c.error);
      EXPECT_EQ(starts, 0);
      EXPECT_EQ(updates, 0) << "nothing played: only the finish is called";
    }
    if (c.framesToFinish == 0) {
      EXPECT_EQ(finished, 1) << "finished inside the call";
    } else if (c.framesToFinish > 0) {
      Step(c.framesToFinish - 1);
      EXPECT_EQ(finished, 0);
      Step();
      EXPECT_EQ(finished, 1);
    } else {
      Step(2);
      EXPECT_EQ(finished, 0);
    }
    Step(61);
    EXPECT_EQ(finished, 1) << "once only";
    ani->StopRoutine("PlayAniOnce");
  }
  // With an effect, the same end for a missing clip.
  log().Clear();
  int finished = 0;
  ani->PlayAniOnceWithFx(9, true, nullptr, nullptr, [&] { ++finished; }, false, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(log().texts(), std::vector<std::string>{"no animation of id 9"});
}

TEST_F(AnimationBehaviourTest, EffectsEndWithTheirClip) {
  // PlayWithFx: the effect under the model ends once another play starts.
  ani->PlayWithFx(kWithFx, false, false, 1);
  ASSERT_FALSE(fx->cache.empty());
  plat::LiveRef<plat::SceneObject> glow = fx->cache.back();
  Step();
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->parent(), hero);
  Step(30);
  EXPECT_TRUE(glow) << "a looping effect lives while its clip is the last played";
  ani->Play(kOther, false, false);
  EXPECT_TRUE(StepUntil([&] { return !glow; }, 5));

  // PlayAniOnceWithFx: the effect starts first and, controlled, halts when the clip has played.
  int fxStarts = 0, finished = 0, updates = 0;
  ani->PlayAniOnceWithFx(
      kWithFx, true, [&](plat::SceneObject* o, const std::vector<plat::ParticleSystem*>& systems) {
        fxStarts += o && systems.size() == 1;
      },
      [&](const StatePtr&) { return ++updates > 0; }, [&] { ++finished; }, false, 1);
  glow = fx->cache.back();
  Step();
  EXPECT_EQ(fxStarts, 1);
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }, 60));  // 0.5 s at half speed: 1 s
  EXPECT_GT(updates, 25);
  EXPECT_TRUE(StepUntil([&] { return !glow; }, 5));
  // Uncontrolled, it outlives the clip.
  ani->PlayAniOnceWithFx(kWithFx, false, nullptr, nullptr, [&] { ++finished; }, false, 2);
  glow = fx->cache.back();
  ASSERT_TRUE(StepUntil([&] { return finished == 2; }, 60));
  Step(5);
  EXPECT_TRUE(glow);

  // In the world: an unbound id is logged, a binding without effect gives nothing.
  plat::LiveRef<plat::SceneObject> world(ani->PlayFxWorld(kWithFx, {1, 2, 3}, nullptr, [] { return true; }, nullptr));
  ASSERT_TRUE(world);
  EXPECT_EQ(world->parent(), nullptr);
  EXPECT_EQ(world->position(), (plat::Vec3{1, 2, 3}));
  EXPECT_TRUE(StepUntil([&] { return !world; }, 5));
  EXPECT_EQ(ani->PlayFxWorld(kLoop, {}, nullptr, nullptr, nullptr), nullptr);
  log().Clear();
  EXPECT_EQ(ani->PlayFxWorld(9, {}, nullptr, nullptr, nullptr), nullptr);
  EXPECT_EQ(log().texts(), std::vector<std::string>{"no fx of id 9"});
}

TEST_F(AnimationBehaviourTest, ResumingSetsTheDefaultSpeedWhateverTheFactorWas) {
  ani->PlayWithFx(kLoop, false, false, 2);
  EXPECT_FLOAT_EQ(StateOf(kLoop)->speed, 1);
  ani->PauseAni();
  ani->PauseAni();
  EXPECT_TRUE(ani->paused);
  EXPECT_EQ(StateOf(kLoop)->speed, 0);
  Step(5);
  const float at = StateOf(kLoop)->time;
  Step(5);
  EXPECT_EQ(StateOf(kLoop)->time, at);
  ani->ResumeAni();
  EXPECT_FALSE(ani->paused);
  EXPECT_FLOAT_EQ(StateOf(kLoop)->speed, AnimationBehaviour::DEF_ANI_SPEED);
  // A clip started while paused starts at speed 0.
  ani->PauseAni();
  ani->Play(kOnce, false, false);
  EXPECT_EQ(StateOf(kOnce)->speed, 0);
  ani->ResumeAni();
  EXPECT_FLOAT_EQ(StateOf(kOnce)->speed, 0.5f);
}

TEST_F(AnimationBehaviourTest, WhatIsPlayingAndTheBindings) {
  EXPECT_TRUE(ani->bPlaying()) << "nothing plays";
  EXPECT_FALSE(ani->IsPlaying(kLoop));
  EXPECT_EQ(ani->GetPlayingState(), "Nothing Playing");
  ani->Play(kLoop, false, false);
  EXPECT_EQ(ani->GetPlayingState(),
            "aniName clip_loop, wrapMode Loop, nowTime 0, nowNormalizedTime 0, length 1, speed 0.5");
  ani->Play(kOnce, false, false);
  EXPECT_TRUE(ani->bPlaying());
  ASSERT_TRUE(StepUntil([&] { return !ani->bPlaying(); }, 90));
  EXPECT_TRUE(ani->IsPlaying(kOnce)) << "the binding played last";

  log().Clear();
  ani->PrintAniDict();
  EXPECT_EQ(log().texts(), (std::vector<std::string>{"----------PrintAniDict----------", "(1, clip_loop, clip_loop)",
                                                      "(2, clip_clamp, clip_clamp)", "(3, clip_once, clip_once)",
                                                      "(4, clip_other, clip_other)", "(5, clip_atk, clip_atk)",
                                                      "(6, clip_missing, )", "----------EndAniDict----------"}));

  // Disabled: nothing plays and the bound routines stop.
  ani->Bind(RoutineId_AB::End_AB, [](int32_t, CoroutineBehaviour::Params) -> plat::Routine {
    for (;;) co_yield plat::NextFrame();
  }, false);
  ani->RunImmediate(RoutineId_AB::End_AB, {});
  ani->SetEnabled(false);
  EXPECT_EQ(ani->playing, nullptr);
  EXPECT_EQ(ani->GetState(RoutineId_AB::End_AB), CoroutineBehaviour::State::Ended);
}

TEST_F(AnimationBehaviourTest, IntensityReachesEveryRendererOfTheModel) {
  auto withMaterial = [](plat::SceneObject* o) {
    o->AddComponent<plat::Renderer>()->SetSharedMaterial(std::make_shared<plat::Material>("m", "Toon/Body"));
  };
  withMaterial(hero);
  plat::SceneObject* arm = plat::SceneObject::Create("arm", hero);
  plat::SceneObject* hand = plat::SceneObject::Create("hand", arm);
  withMaterial(hand);
  hand->SetActive(false);
  plat::SceneObject::Create("bare", arm)->AddComponent<plat::Renderer>();  // no material
  ani->SetIntensity(2.5f);
  for (plat::SceneObject* o : {hero, hand}) {
    SCOPED_TRACE(o->name());
    auto* r = o->GetComponent<plat::Renderer>();
    ASSERT_TRUE(r->material());
    EXPECT_FLOAT_EQ(r->material()->GetFloat("_LocalIntensity"), 2.5f);
  }
}

}  // namespace

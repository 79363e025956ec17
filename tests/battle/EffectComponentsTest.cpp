// The small components effect assets carry, on real objects, the real effect player and the frame
// driver in simulated time.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/DelayEffectInChildren.h"
#include "battle/DestroyOnDisable.h"
#include "battle/FXConnector.h"
#include "battle/InternalTime.h"
#include "battle/LookAtMainCamera.h"
#include "battle/NimblyDecoratedCache.h"
#include "platform/engine/SceneObject.h"

namespace {

class EffectComponents : public BattleTest {};

TEST_F(EffectComponents, AConnectorStretchesItsEffectFromOneLiveUnitToTheOtherEveryTenthOfASecond) {
  // Placed, not begun: the units stand where the test puts them.
  std::vector<Soldier*> u =
      Field().Unit(Camp::Red, "guanyu", {0, 0}).Unit(Camp::Black, "soldier_daobing", {3, 4}).Begin(false).Build();
  ASSERT_TRUE(u[0] && u[1]);
  ASSERT_TRUE(world.CacheAssets({"fx_link"}));
  bool halt = false;
  FXConnector* c = FXConnector::Connect("fx_link", u[0], u[1], 1.5f, [&] { return halt; });
  ASSERT_TRUE(c);
  plat::SceneObject* o = c->sceneObject();
  Step();
  EXPECT_EQ(o->position(), (plat::Vec3{0, 1.5f, 0}));
  EXPECT_EQ(o->localScale(), (plat::Vec3{3, 1, 5}));
  EXPECT_NEAR(o->forward().x, 0.6f, 1e-5);
  EXPECT_NEAR(o->forward().z, 0.8f, 1e-5);
  // Refreshed at most every 0.1 s of real time: a move shows within 4 frames, not in the next one.
  u[1]->pos = {0, 8};
  Step();
  const bool refreshedAtOnce = o->localScale().z == 8;
  EXPECT_TRUE(StepUntil([&] { return o->localScale().z == 8; }, 4));
  EXPECT_FALSE(refreshedAtOnce);
  // Units standing together, or a dead one, leave it as it was.
  u[1]->pos = {0.05f, 0.05f};
  Step(4);
  EXPECT_EQ(o->localScale().z, 8.0f);
  u[1]->pos = {0, 2};
  u[1]->fightData->life = 0;
  Step(4);
  EXPECT_EQ(o->localScale().z, 8.0f);
  plat::LiveRef<plat::SceneObject> effect(o);
  halt = true;
  Step(2);
  EXPECT_FALSE(effect) << "the effect ends when its condition says so";
}

TEST_F(EffectComponents, DelayedChildrenComeOnAsTheBattlesScaledTimeReachesTheirDurations) {
  plat::SceneObject* root = plat::SceneObject::Create("fx");
  plat::SceneObject* a = plat::SceneObject::Create("a", root);
  plat::SceneObject* b = plat::SceneObject::Create("b", root);
  plat::SceneObject* c = plat::SceneObject::Create("c", root);  // more objects than durations: never delayed back on
  auto* d = root->AddComponent<DelayEffectInChildren>();
  d->NeedDelayObjList = {a, b, c};
  d->DelayDurationList = std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.5f});
  // The battle's factor 0.5: the engine runs at half speed and the battle's frame time is half of
  // that, 1/120 s a frame.
  InternalTime::SetTimeScalefactor(0.5f);
  Step();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(c->activeSelf());
  int frames = 0;
  while (!a->activeSelf() && frames < 100) {
    Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 12, 1) << "0.1 s at 1/120 s a frame";
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return b->activeSelf(); }, 60));
  Step(80);
  EXPECT_FALSE(c->activeSelf());
  InternalTime::Reset();

  // Without durations nothing is switched off.
  plat::SceneObject* plain = plat::SceneObject::Create("plain");
  plat::SceneObject* kid = plat::SceneObject::Create("kid", plain);
  plain->AddComponent<DelayEffectInChildren>()->NeedDelayObjList = {kid};
  Step(2);
  EXPECT_TRUE(kid->activeSelf());
}

TEST_F(EffectComponents, DisablingCallsBackAndFreesTheObjectAndTheCacheHandsOutTheLastOneKept) {
  int finished = 0;
  plat::SceneObject* o = plat::SceneObject::Create("once");
  DestroyOnDisable::Decorate(o, [&] { ++finished; });
  plat::LiveRef<plat::SceneObject> ref(o);
  o->SetActive(false);
  Step();
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ref);

  auto* cache = plat::SceneObject::Create("cache")->AddComponent<NimblyDecoratedCache>();
  plat::SceneObject* holder = plat::SceneObject::Create("holder");
  plat::SceneObject* first = plat::SceneObject::Create("mark", holder);
  plat::SceneObject* second = plat::SceneObject::Create("mark", holder);
  cache->NimblyCache(first);
  cache->NimblyCache(second);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_FALSE(first->activeSelf());
  EXPECT_EQ(cache->NimblyGet("mark"), second);
  EXPECT_EQ(cache->NimblyGet("mark"), first);
  EXPECT_EQ(cache->NimblyGet("mark"), nullptr);
  EXPECT_EQ(cache->NimblyGet("other"), nullptr);
  cache->NimblyCache(first);
  plat::LiveRef<plat::SceneObject> kept(first);
  cache->NimblyClear();
  Step();
  EXPECT_FALSE(kept);
  EXPECT_TRUE(cache->cache.empty());
}

TEST_F(EffectComponents, ABillboardFacesTheBattleCamera) {
  plat::SceneObject* cam = plat::SceneObject::Create("BattleCam");
  cam->SetPosition({0, 10, -10});
  plat::SceneObject* o = plat::SceneObject::Create("board");
  auto* look = o->AddComponent<LookAtMainCamera>();
  ASSERT_EQ(look->CameraTran.get(), cam);
  Step();
  const plat::Vec3 f = o->forward();
  EXPECT_NEAR(f.y, 0.70710678f, 1e-4);
  EXPECT_NEAR(f.z, -0.70710678f, 1e-4);
  // Keeping its own upright axis, it turns only about it (its up stays the world's up).
  look->LookMode = true;
  o->SetRotation(plat::Quat::Identity());
  cam->SetPosition({10, 10, 0});
  Step();
  EXPECT_NEAR(o->up().y, 1, 1e-4);
  EXPECT_NEAR(std::abs(o->forward().x), 1, 1e-4);
}

}  // namespace

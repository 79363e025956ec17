// The skill collider's windows over game time: when its object is on, the rounds it counts, what
// stops or restarts a run, and an enemy inside it hit once per window through real contacts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/SkillColliderNew.h"
#include "battle/SoldierSkill.h"
#include "core/LayerManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace {

class SkillCollider : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    std::vector<Soldier*> u = Field()
                                  .Mode(Mode::PVE)
                                  .Begin(false)
                                  .Unit(Camp::Red, "guanyu", {0, -5})
                                  .Unit(Camp::Black, "soldier_daobing", {0, 0})
                                  .Build();
    ASSERT_TRUE(u[0] && u[1]);
    caster = u[0];
    victim = u[1];
    ASSERT_FALSE(caster->skills->allSkill.empty());
    skill = caster->skills->allSkill[0];
  }
  // A trigger box of 2 x 2 x 2 around the victim's body with the collider component.
  SkillColliderNew* Volume(std::vector<int32_t> start, std::vector<int32_t> end) {
    plat::SceneObject* o = plat::SceneObject::Create("skill_volume");
    o->SetPosition({0, 1, 0});
    auto* box = o->AddComponent<plat::BoxCollider>();
    box->size = {2, 2, 2};
    auto* c = o->AddComponent<SkillColliderNew>();
    c->SetFrames(std::move(start), std::move(end));
    c->SetSkill(skill);
    o->SetActive(false);
    return c;
  }
  struct Edge {
    float at;
    bool on;
  };
  // Steps frames until `seconds` of game time have passed since now, noting every switch of the
  // object and the time since now at which it was seen.
  std::vector<Edge> Watch(SkillColliderNew* c, float seconds, float since) {
    std::vector<Edge> edges;
    bool on = c->sceneObject()->activeSelf();
    while (Now() - since < seconds) {
      Step();
      if (c->sceneObject()->activeSelf() != on) {
        on = !on;
        edges.push_back({Now() - since, on});
      }
    }
    return edges;
  }
  float Now() { return engine().clock().time(); }
  Soldier* caster = nullptr;
  Soldier* victim = nullptr;
  std::shared_ptr<Soldier::Skill> skill;
};

TEST_F(SkillCollider, OpensItsWindowsOnGameTimeAndHitsAnEnemyInsideOncePerWindow) {
  SkillColliderNew* c = Volume({6, 20}, {12, 26});
  EXPECT_EQ(c->GetComponent<plat::BoxCollider>()->isTrigger, true);
  ASSERT_TRUE(c->GetComponent<plat::Rigidbody>());
  EXPECT_TRUE(c->GetComponent<plat::Rigidbody>()->isKinematic);
  const int32_t round0 = caster->Round();
  const int32_t stage0 = skill->multiSkillRound;
  const float start = Now();
  c->StartTest();
  const std::vector<Edge> edges = Watch(c, 2.5f, start);
  const float frame = 1.0f / 30 + 1e-3f;
  const float want[] = {0.4f, 0.8f, 1.3333f, 1.7333f};
  ASSERT_EQ(edges.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(edges[i].on, i % 2 == 0) << i;
    EXPECT_GE(edges[i].at, want[i] - 1e-3f) << i;
    EXPECT_LE(edges[i].at, want[i] + frame) << i;
  }
  EXPECT_EQ(caster->Round() - round0, 2) << "a round per window, without rage";
  EXPECT_EQ(skill->multiSkillRound - stage0, 2);
  EXPECT_EQ(c->sceneObject()->layer(), LayerManager::Weapon) << "the player camp's weapon layer";
  EXPECT_EQ(hits.BySkill(victim, caster), 2) << "once per window";
}

TEST_F(SkillCollider, HaltRestartAndOwnerDeathStopARun) {
  // Halt inside the first window: off at once, and the run never reopens.
  SkillColliderNew* c = Volume({6, 20}, {12, 26});
  float start = Now();
  c->StartTest();
  ASSERT_TRUE(StepUntil([&] { return c->sceneObject()->activeSelf(); }));
  c->Halt();
  EXPECT_FALSE(c->sceneObject()->activeSelf());
  const int32_t round = caster->Round();
  EXPECT_TRUE(Watch(c, 2.5f, start).empty());
  EXPECT_EQ(caster->Round(), round);

  // A restart inside the first window: the old run ends without switching the object off, and
  // the windows count from the new start.
  start = Now();
  c->StartTest();
  ASSERT_TRUE(StepUntil([&] { return c->sceneObject()->activeSelf(); }));
  Step(3);
  const float restart = Now();
  c->StartTest();
  Step();
  EXPECT_TRUE(c->sceneObject()->activeSelf()) << "the replaced run leaves the object as it was";
  const int32_t roundAtRestart = caster->Round();
  std::vector<Edge> edges = Watch(c, 2.5f, restart);
  // The object stays on through the new run's first window (0.4 s to 0.8 s after the restart).
  ASSERT_EQ(edges.size(), 3u);
  EXPECT_FALSE(edges[0].on);
  EXPECT_GE(edges[0].at, 0.8f - 1e-3f);
  EXPECT_LE(edges[0].at, 0.8f + 1.0f / 30 + 1e-3f);
  EXPECT_TRUE(edges[1].on);
  EXPECT_GE(edges[1].at, 1.3333f - 1e-3f);
  EXPECT_EQ(caster->Round() - roundAtRestart, 2) << "both windows of the new run";

  // The owner dies during a window: off at the next frame.
  c->StartTest();
  ASSERT_TRUE(StepUntil([&] { return c->sceneObject()->activeSelf(); }));
  caster->fightData->life = 0;
  Step();
  EXPECT_FALSE(c->sceneObject()->activeSelf());
  // No run starts for a dead owner.
  const int32_t id = c->runningId;
  c->StartTest();
  EXPECT_EQ(c->runningId, id);
}

TEST_F(SkillCollider, AWindowBetweenTwoFramesIsSkippedAndBadFrameListsNeverOpen) {
  // Frames of half a second: the window of frames 6 to 7 (0.4 s to 0.467 s) falls between two.
  engine().clock().SetSimulatedFrameSeconds(0.5);
  SkillColliderNew* c = Volume({6}, {7});
  const int32_t round = caster->Round();
  const float start = Now();
  c->StartTest();
  EXPECT_TRUE(Watch(c, 2, start).empty());
  EXPECT_EQ(caster->Round(), round) << "no round for a skipped window";
  engine().clock().SetSimulatedFrameSeconds(1.0 / 30);

  struct Case {
    std::vector<int32_t> start, end;
  } cases[] = {{{}, {}}, {{6, 20}, {12}}, {{12}, {6}}};
  for (const Case& k : cases) {
    SkillColliderNew* bad = Volume(k.start, k.end);
    const float t = Now();
    bad->StartTest();
    EXPECT_TRUE(Watch(bad, 1.5f, t).empty()) << k.start.size();
  }
  EXPECT_EQ(caster->Round(), round);
}

}  // namespace

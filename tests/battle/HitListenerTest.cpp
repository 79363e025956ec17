// The hit receivers over real contacts: units of the sample content made by the director, their
// weapons' trigger boxes, shots and skill volumes moved through the physics stand-in's fixed
// steps, and the receivers' round rules counted at the damage entry points.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/FlyBinder.h"
#include "battle/HitListener.h"
#include "battle/ISkill.h"
#include "battle/ISkillCollider.h"
#include "battle/ModelComponents.h"
#include "battle/SoldierSkill.h"
#include "core/LayerManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace {

// A skill's hit volume as the skill collider will be: a trigger box on its skill's camp weapon layer.
class TestSkillVolume : public ISkillCollider {
 public:
  void StartTest() override {}
  void Halt() override {}
  std::shared_ptr<ISkill> skill() const override { return skill_; }
  void SetSkill(std::shared_ptr<ISkill> s) override { skill_ = std::move(s); }
  bool IsIndependent() const override { return false; }

 private:
  std::shared_ptr<ISkill> skill_;
};

class HitListener : public BattleTest {
 protected:
  // Moves a unit's object away from everything for a step, then back where it was.
  void LeaveAndComeBack(Soldier* s) {
    plat::SceneObject* o = s->sceneObject();
    const plat::Vec3 at = o->position();
    o->SetPosition({at.x, at.y, at.z + 50});
    Step(2);
    o->SetPosition(at);
    Step(2);
  }
  // A trigger sphere on the camp's weapon layer, moved by hand.
  static plat::SceneObject* Missile(const char* name, plat::Vec3 at) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(at);
    auto* sphere = o->AddComponent<plat::SphereCollider>();
    sphere->radius = 0.2f;
    sphere->SetEnabled(false);  // FlyBinder::Decorate switches it on and makes it a trigger
    return o;
  }
};

TEST_F(HitListener, AMeleeWeaponHitsABodyOncePerRoundAndAttackersAreKeptApartByTheirIds) {
  // The blade of a unit facing +z points ahead from its hand, at chest height: a victim 1.5 in
  // front of the attacker stands in it.
  std::vector<Soldier*> u = Field()
                                .Mode(Mode::PVE)
                                .Unit(Camp::Red, "guanyu", {0, 0})
                                .Unit(Camp::Red, "soldier_daobing", {0, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 1.5f})
                                .Begin(false)  // weapons switched by hand only: nobody attacks
                                .Build();
  Soldier *guanyu = u[0], *second = u[1], *victim = u[2];
  ASSERT_TRUE(guanyu && second && victim);
  Step(2);
  EXPECT_EQ(hits.AllByAttack(victim), 0) << "weapon colliders start switched off";

  guanyu->EnableWeaponCollision(true);
  Step(2);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 1);
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 1) << "the same round hits a body once";
  ++guanyu->round;
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 2) << "a new round hits again";

  // Another attacker with the same round number is not blocked by the first one's entry.
  second->round = guanyu->round;
  second->EnableWeaponCollision(true);
  Step(2);
  EXPECT_EQ(hits.ByAttack(victim, second), 1);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 2);
  EXPECT_EQ(victim->hitListener->lastHitRound.size(), 2u);

  // A weapon that carries a skill hits as the skill (no borrowed hit window: every contact).
  guanyu->rightWeapon->skill = guanyu->skills->allSkill[1];
  LeaveAndComeBack(victim);
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.BySkill(victim, guanyu), 2);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 2);
  guanyu->rightWeapon->skill = nullptr;

  // Nothing from a dead attacker; the friends' own bodies are never hit by their weapons.
  guanyu->fightData->life = 0;
  ++guanyu->round;
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.ByAttack(victim, guanyu), 2);
  EXPECT_EQ(hits.AllByAttack(second), 0);
  EXPECT_EQ(hits.AllByAttack(guanyu), 0);

  // Switching the receiver off forgets every round.
  victim->hitListener->SetEnabled(false);
  EXPECT_TRUE(victim->hitListener->lastHitRound.empty());
  EXPECT_TRUE(victim->hitListener->lastSkillHitRound.empty());
}

TEST_F(HitListener, APlainShotStopsAtItsFirstBodyUnlessItsKindPassesThroughAndAFlightSkillHitsEachBodyOnce) {
  struct Case {
    const char* what;
    bool withSkill, penetrating;
    int32_t attackHits0, attackHits1, skillHits0, skillHits1;
    bool enabledAfter;
  } cases[] = {
      {"a plain shot", false, false, 1, 0, 0, 0, false},
      {"a shot of a kind that passes through bodies", false, true, 1, 1, 0, 0, true},
      {"a flight skill", true, false, 0, 0, 1, 1, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20;
    std::vector<Soldier*> u = Field()
                                  .Mode(Mode::PVE)
                                  .Unit(Camp::Red, "liubei", {x, 0})
                                  .Unit(Camp::Black, "soldier_daobing", {x, 4})
                                  .Unit(Camp::Black, "soldier_daobing", {x, 7})
                                  .Begin(false)  // the bodies stand where they were placed
                                  .Build();
    Soldier *archer = u[0], *near = u[1], *far = u[2];
    ASSERT_TRUE(archer && near && far);
    if (c.penetrating) archer->flag |= WarriorData::FLAG_FLY_PENETRATABLE;
    archer->round = 3;
    plat::SceneObject* shot = Missile("shot", {x, 1, 1});
    FlyBinder* fly = FlyBinder::Decorate(shot);
    ASSERT_TRUE(fly);
    EXPECT_TRUE(shot->GetComponent<plat::Collider>()->isTrigger);
    EXPECT_TRUE(shot->GetComponent<plat::Rigidbody>()->isKinematic);
    fly->SetOwner(archer);
    EXPECT_EQ(shot->layer(), LayerManager::GetWeaponLayer(0));
    fly->round = archer->round;
    if (c.withSkill) fly->skill = archer->skills->allSkill[0];
    // Forth through both bodies and back again: the same round never hits a body twice.
    for (float z = 1; z <= 9; z += 0.25f) {
      shot->SetPosition({x, 1, z});
      Step();
    }
    for (float z = 9; z >= 1; z -= 0.25f) {
      shot->SetPosition({x, 1, z});
      Step();
    }
    EXPECT_EQ(hits.ByAttack(near, archer), c.attackHits0);
    EXPECT_EQ(hits.ByAttack(far, archer), c.attackHits1);
    EXPECT_EQ(hits.BySkill(near, archer), c.skillHits0);
    EXPECT_EQ(hits.BySkill(far, archer), c.skillHits1);
    EXPECT_EQ(fly->IsEnabled(), c.enabledAfter);
    EXPECT_EQ(shot->activeSelf(), c.enabledAfter);
  }
}

TEST_F(HitListener, SkillVolumesHitOncePerRoundAndAnythingElseOnTheWeaponLayerIsLogged) {
  std::vector<Soldier*> u =
      Field().Mode(Mode::PVE).Unit(Camp::Red, "guanyu", {0, -5}).Unit(Camp::Black, "soldier_daobing", {0, 0}).Build();
  Soldier *caster = u[0], *victim = u[1];
  ASSERT_TRUE(caster && victim);
  auto volume = [](const char* name, plat::Vec3 at) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    o->SetPosition(at);
    o->SetLayer(LayerManager::GetWeaponLayer(0));
    o->AddComponent<plat::Rigidbody>()->isKinematic = true;
    auto* box = o->AddComponent<plat::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    return o;
  };
  plat::SceneObject* area = volume("area", {0, 1, 0});
  area->AddComponent<TestSkillVolume>()->SetSkill(caster->skills->allSkill[0]);
  Step(2);
  EXPECT_EQ(hits.BySkill(victim, caster), 1);
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.BySkill(victim, caster), 1);
  ++caster->round;
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.BySkill(victim, caster), 2);
  EXPECT_EQ(hits.AllByAttack(victim), 0);
  caster->fightData->life = 0;
  ++caster->round;
  LeaveAndComeBack(victim);
  EXPECT_EQ(hits.BySkill(victim, caster), 2) << "nothing from a dead caster";

  log().Clear();
  volume("stray", {0, 1, 0});
  Step(2);
  EXPECT_TRUE(log().Contains("no weapon, skill volume or flight: stray"));
}

// The project's layer matrix keeps the body layers apart from every other layer, so a receiver
// meets a friend's body only where the matrix lets the two meet; this fixture lets them.
TEST_F(HitListener, AMovingUnitThatBumpsIntoAMovingFriendReportsItselfToTheCrowd) {
  using MS = Soldier::MoveState;
  plat::Physics::Matrix().SetCollides(LayerManager::Body, LayerManager::SBody, true);
  plat::Physics::Matrix().SetCollides(LayerManager::Body1, LayerManager::SBody1, true);
  struct Case {
    const char* what;
    Camp camp;
    Mode mode;
    MS first, second;
    size_t reported;  // units in the camp's crowd list
  } cases[] = {
      {"two marching friends", Camp::Red, Mode::PVE, MS::Forward, MS::Forward, 2},
      {"one defending, one seeking", Camp::Red, Mode::PVE, MS::DefenceAt, MS::Seek, 1},
      {"a friend standing still", Camp::Red, Mode::PVE, MS::Forward, MS::NotInMove, 0},
      {"enemies outside PVP-like battles", Camp::Black, Mode::PVE, MS::Forward, MS::Forward, 0},
      {"enemies in a PVP-like battle", Camp::Black, Mode::PVE_SHOWSKILL, MS::Forward, MS::Forward, 2},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20;
    director->crowdPlayer.clear();
    director->crowdEnemy.clear();
    std::vector<Soldier*> u = Field()
                                  .Mode(c.mode)
                                  .Road(200)
                                  .Unit(c.camp, "soldier_daobing", {x, 0})
                                  .Unit(c.camp, "soldier_daobing", {x + 1, 0})
                                  .Build();
    ASSERT_TRUE(u[0] && u[1]);
    u[0]->moveState = c.first;
    u[1]->moveState = c.second;
    Step(2);
    const LevelBehaviour::SoldierList& crowd = c.camp == Camp::Red ? director->crowdPlayer : director->crowdEnemy;
    EXPECT_EQ(crowd.size(), c.reported);
  }
}

}  // namespace

// How units leave the battle, are pushed around, look and sound, on the real frame driver: the
// death's events and body, doors, castle attackers and push deaths, the voices, the victory pose,
// float-up and pushback, the crowd state of a unit that does not move like a player, the counted
// freezes and shaders, and the muting while other units' main skills sound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierDub.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Renderer.h"
#include "platform/physics/CharacterController.h"

namespace {

using Ids = RoutineId_Soldier;
using State = CoroutineBehaviour::State;
using DieType = Soldier::DieType;

class SoldierDeath : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    world.bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [this](const plat::Value& v) {
                           events.push_back({112, v.AsEngine<plat::SceneObject>(), Clip8Playing(v)});
                         }));
    world.bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction::Named(this, "vanish", [this](const plat::Value& v) {
                           auto* o = v.AsEngine<plat::SceneObject>();
                           events.push_back({113, o, false, o ? o->position().y : 0.0f});
                         }));
  }
  struct Event {
    int32_t id;
    plat::SceneObject* unit;
    bool clipPlaying;
    float height = 0;
  };
  static bool Clip8Playing(const plat::Value& v) {
    auto* o = v.AsEngine<plat::SceneObject>();
    Soldier* s = o ? o->GetComponent<Soldier>() : nullptr;
    return s && (s->IsPlaying(8) || s->IsPlaying(9));
  }
  int Count(int32_t id, const Soldier* s) const {
    int n = 0;
    for (const Event& e : events) n += e.id == id && e.unit == s->sceneObject();
    return n;
  }
  std::vector<Soldier*> Put(std::vector<std::pair<Camp, plat::Vec2>> at, const char* name = "soldier_daobing") {
    testing_support::BattleFieldBuilder f = Field();
    f.Mode(Mode::PVE).Road(40).Begin(false);
    for (auto& [camp, p] : at) f.Unit(camp, name, p);
    std::vector<Soldier*> u = f.Build();
    for (Soldier* s : u) EXPECT_TRUE(s);
    return u;
  }
  std::vector<Event> events;
};

TEST_F(SoldierDeath, EachDeathAnnouncesItselfBeforeItsClipAndVanishesAfterTheClipAndEightSinkingFrames) {
  struct Case {
    const char* what;
    plat::ValueArray body;
    int32_t castleFlag;
    float moved;  // along +x
  } cases[] = {
      {"an empty body", {}, 0, 0},
      {"a push", {plat::Value(DieType::Push), plat::Value(plat::ValueArray{plat::Value(1.0f), plat::Value(0.0f)})}, 0, 3},
      {"a castle attacker pushed",
       {plat::Value(DieType::Push), plat::Value(plat::ValueArray{plat::Value(1.0f), plat::Value(0.0f)})},
       WarriorData::FLAG_CASTLE_ATTACKER,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}});
    Soldier* s = u[0];
    s->flag |= c.castleFlag;
    director->StartSoldier(s);
    Step(2);
    s->fightData->life = 0;
    s->Run(Ids::Dead, plat::ValueArray(c.body));
    ASSERT_TRUE(StepUntil([&] { return Count(113, s) > 0; }, 600));
    Step(5);
    EXPECT_EQ(Count(112, s), 1);
    EXPECT_EQ(Count(113, s), 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, 112);
    EXPECT_FALSE(events[0].clipPlaying);  // announced before the clip starts
    EXPECT_NEAR(events[1].height, -0.8f, 1e-4f);
    // A push ends on the frame its time is up: the eased slide stops just short of its distance.
    EXPECT_NEAR(s->sceneObject()->position().x, c.moved, 0.05f);
    EXPECT_EQ(s->GetState(Ids::Dead), State::Ended);
  }
}

TEST_F(SoldierDeath, ADoorAnnouncesItsDeathButNeverVanishes) {
  WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  Soldier* door = Soldier::Attach(wd, Camp::Black, plat::SceneObject::Create("gate"));
  door->BindAni(2, "jianshi_hitLoop", 0.1f);
  door->Begin();
  Step(2);
  door->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return Count(112, door) > 0; }, 30));
  Step(120);
  EXPECT_EQ(Count(112, door), 1);
  EXPECT_EQ(Count(113, door), 0);
  EXPECT_TRUE(door->IsPlaying(2));
  EXPECT_TRUE(door->sceneObject());
}

TEST_F(SoldierDeath, TheLinkedSummonRevivesAFifthOfItsLifePerSecondWhileItsGeneralLivesAndDiesWithIt) {
  std::vector<int32_t> heals;
  world.bus->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "heal", [&](const plat::Value& v) {
                         if (v.IsArray() && v.AsArray().size() > 2) heals.push_back(v.AsArray()[2].AsInt32());
                       }));
  WarriorData gd = Definition("wujiang_huangyueying", WarriorData::FLAG_WUJIANG);
  WarriorData sd = Definition("zhaohuan_huangyueying2_huli", WarriorData::FLAG_SUMMON);
  sd.data.life = 1000;
  Soldier* general = Soldier::Attach(gd, Camp::Red, plat::SceneObject::Create("wujiang_huangyueying"));
  Soldier* summon = Soldier::Attach(sd, Camp::Red, plat::SceneObject::Create("zhaohuan_huangyueying2_huli"));
  director->GetUs(Camp::Red).emplace_back(general);
  director->GetUs(Camp::Red).emplace_back(summon);
  general->Place(0, 0, {0, 1});
  summon->Place(3, 0, {0, 1});
  general->mode = summon->mode = FightMode::Alarm;
  general->Begin();
  summon->Begin();
  Step(2);
  summon->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return summon->GetState(Ids::AutoRevive) == State::Running; }, 30));
  ASSERT_TRUE(StepUntil([&] { return summon->GetState(Ids::AutoRevive) != State::Running; }, 400));
  EXPECT_EQ(Count(112, summon), 0);
  EXPECT_EQ(summon->fightData->life, 1000);
  EXPECT_EQ(heals, (std::vector<int32_t>{-200, -200, -200, -200, -199}));
  // The spot 1.5 behind and 1 to the right of its general.
  // Its general falls: the summon dies for good.
  general->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return Count(112, summon) > 0; }, 60));
  ASSERT_TRUE(StepUntil([&] { return Count(113, summon) > 0; }, 600));
  EXPECT_EQ(summon->fightData->life, 0);
}

TEST_F(SoldierDeath, WinWaitsForARunningSkillThenPlaysTheVictoryClips) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}});
  Soldier* s = u[0];
  director->StartSoldier(s);
  Step(2);
  s->isSkilling = true;
  s->Win(true, true);
  Step(10);
  EXPECT_FALSE(s->IsPlaying(11));
  EXPECT_FALSE(s->IsPlaying(12));
  s->isSkilling = false;
  if (s->HasAni(11)) { ASSERT_TRUE(StepUntil([&] { return s->IsPlaying(11); }, 30)); }
  ASSERT_TRUE(StepUntil([&] { return s->IsPlaying(12); }, 600));
  EXPECT_EQ(s->GetState(Ids::Move), State::Ended);
}

TEST_F(SoldierDeath, VoiceLinesPlayTheirClipAtTheirVolumeAndAttackIdThreeSaysNothing) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}});
  Soldier::DubManager dub("nobody", u[0]->dubChannel.get());
  auto clip = [](const char* n, float len) { return std::make_shared<const plat::AudioClip>(plat::AudioClip{n, len}); };
  dub.dubAtk1 = clip("a1", 1);
  dub.dubAtk2 = clip("a2", 1);
  dub.dubAtk3 = clip("a3", 1);
  dub.dubAtk4 = clip("a4", 1.5f);
  dub.dubMainSkill = clip("main", 2.5f);
  struct Case {
    const char* what;
    std::function<float()> say;
    const char* clip;
    float volume;
    float length;
  } cases[] = {
      {"attack 0", [&] { return dub.DubAtk(0); }, "a1", 0.3f, 1},
      {"attack 16 is the fourth", [&] { return dub.DubAtk(16); }, "a4", 0.3f, 1.5f},
      {"attack 3 says nothing", [&] { return dub.DubAtk(3); }, nullptr, 0, 0},
      {"no hurt clip", [&] { return dub.DubHurt(); }, nullptr, 0, 0},
      {"the main skill", [&] { return dub.DubMainSkill(); }, "main", 0.8f, 2.5f},
  };
  plat::AudioSource* ch = u[0]->dubChannel.get();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ch->clip = nullptr;
    ch->volume = 1;
    EXPECT_FLOAT_EQ(c.say(), c.length);
    if (c.clip) {
      ASSERT_TRUE(ch->clip);
      EXPECT_EQ(ch->clip->name, c.clip);
      EXPECT_FLOAT_EQ(ch->volume, c.volume);
    } else {
      EXPECT_FALSE(ch->clip);
    }
  }
}

class SoldierCrowd : public SoldierDeath {};

TEST_F(SoldierCrowd, FloatUpUsesMassSeventyForAMasslessUnitAndASecondLaunchGoesOnFromTheCurrentHeight) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {6, 0}}});
  u[0]->mass = 0;
  u[1]->mass = 35;
  for (Soldier* s : u) {
    s->mode = FightMode::Alarm;
    director->StartSoldier(s);
  }
  Step(2);
  for (Soldier* s : u) s->FloatUp(2000, 10, 0);
  ASSERT_TRUE(StepUntil([&] { return u[0]->GetState(Ids::FloatUp) == State::Running; }, 10));
  Step(5);
  const float h70 = u[0]->sceneObject()->position().y;
  const float h35 = u[1]->sceneObject()->position().y;
  EXPECT_GT(h70, 0);
  EXPECT_NEAR(h35 / h70, 2, 1e-3);  // the same push on half the mass
  // Relaunch in the air: from where it is, not from the ground.
  u[0]->FloatUp(0, 0, 9.8f * 70);
  Step(1);
  EXPECT_GT(u[0]->sceneObject()->position().y, h70 * 0.5f);
  ASSERT_TRUE(StepUntil([&] { return u[0]->GetState(Ids::FloatUp) != State::Running; }, 600));
  EXPECT_FLOAT_EQ(u[0]->sceneObject()->position().y, 0);
  EXPECT_EQ(u[0]->GetState(Ids::Idle), State::Running);  // the pushing state resumes
}

TEST_F(SoldierCrowd, PushbackOfNoTimeEndsAtOnceAndAPushIntoTheRoadEdgeStopsAtTheEdge) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {15, 5}}});
  Soldier* s = u[0];
  s->StartCoroutine(s->DoPushback({1, 0}, 3, 0, false));
  EXPECT_FALSE(s->isForcing);
  Step(3);
  EXPECT_FLOAT_EQ(s->pos.x, 0);
  Soldier* e = u[1];
  e->StartCoroutine(e->DoPushback({1, 0}, 20, 0.3f, false));
  EXPECT_TRUE(e->isForcing);
  ASSERT_TRUE(StepUntil([&] { return !e->isForcing; }, 60));
  plat::Vec2 edge{1e6f, 5};
  director->TestIfOutOfWall(edge);
  EXPECT_NEAR(e->pos.x, edge.x, 1e-3f);
  EXPECT_LE(e->pos.x, 20);
}

TEST_F(SoldierCrowd, AUnitThatDoesNotMoveLikeAPlayerOnlyWaitsInTheCrowd) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {0, 2}}, {Camp::Red, {1.6f, 1.6f}},
                                 {Camp::Red, {-1.6f, 1.6f}}});
  Soldier* s = u[0];
  ASSERT_FALSE(s->MoveAsPlayer());
  // Brothers standing idle ahead and beside it; the crowd state alone, entered from a forward march.
  for (size_t k = 1; k < u.size(); ++k) {
    u[k]->mode = FightMode::Alarm;
    director->StartSoldier(u[k]);
  }
  Step(2);
  ASSERT_TRUE(s->IsObstacled({0, 1}, 2));
  s->Bind(Ids::Crowd, [s](int32_t id, CoroutineBehaviour::Params p) { return s->DoCrowd(id, std::move(p)); }, true);
  s->moveState = Soldier::MoveState::Forward;
  s->RunImmediate(Ids::Crowd, plat::ValueArray{plat::Value(static_cast<Soldier*>(nullptr))});
  Step(30);
  EXPECT_EQ(s->GetState(Ids::Crowd), State::Running);
  EXPECT_NEAR(s->pos.x, 0, 1e-4f);
  EXPECT_NEAR(s->pos.y, 0, 1e-4f);
  EXPECT_TRUE(s->IsPlaying(6));
  // The way opens: it marches on.
  u[1]->sceneObject()->SetPosition({0, 0, 30});
  u[1]->pos = {0, 30};
  ASSERT_TRUE(StepUntil([&] { return s->GetState(Ids::Crowd) != State::Running; }, 60));
}

class SoldierLooks : public SoldierDeath {};

TEST_F(SoldierLooks, FreezesCountAndTheShaderAlreadyInPlaceTouchesNoMaterial) {
  WarriorData wd = Definition("plain", 0);
  Soldier* s = Soldier::Attach(wd, Camp::Red, plat::SceneObject::Create("plain"));
  plat::SceneObject* body = plat::SceneObject::Create("body");
  plat::Renderer* r = body->AddComponent<plat::Renderer>();
  r->SetSharedMaterial(std::make_shared<plat::Material>("m", "My/Mobile/Person"));
  std::shared_ptr<plat::Material> mat = r->material();
  s->allMat = body;
  s->FreezeOne();
  s->FreezeOne();
  EXPECT_EQ(mat->shader, "My/Mobile/PersonTinted");
  s->UnFreezeOne();
  EXPECT_EQ(mat->shader, "My/Mobile/PersonTinted");
  EXPECT_EQ(s->nowShader, Soldier::ShaderType::Freeze);
  s->UnFreezeOne();
  EXPECT_EQ(mat->shader, "My/Mobile/Person");
  s->UnFreezeOne();  // nothing left to end
  EXPECT_EQ(s->freezeCnt, 0);
  mat->shader = "touched";
  s->SwitchShader(Soldier::ShaderType::Normal);
  EXPECT_EQ(mat->shader, "touched");
}

TEST_F(SoldierLooks, WhileTwoOtherMainSkillsSoundAThirdUnitStaysSilentUntilBothEnd) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {3, 0}}, {Camp::Black, {6, 0}}});
  Soldier* third = u[2];
  third->dubChannel->volume = 0.8f;
  third->hitChannel->volume = 0.3f;
  third->actChannel->volume = 0.3f;
  auto sounding = [&](Soldier* who, bool on) {
    world.bus->Broadcast(MsgDef::Notify_MainSkillSounding, plat::Value(plat::ValueArray{plat::Value(who), plat::Value(on)}));
  };
  sounding(u[0], true);
  sounding(u[1], true);
  EXPECT_EQ(third->otherSkillSounding, 2);
  auto clip = std::make_shared<const plat::AudioClip>(plat::AudioClip{"x", 1});
  EXPECT_FLOAT_EQ(third->PlaySound(third->hitChannel.get(), clip, 0, 0.3f, false), 1);
  EXPECT_FLOAT_EQ(third->hitChannel->volume, 0);
  sounding(u[0], false);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0);
  sounding(u[1], false);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0.8f);
  EXPECT_FLOAT_EQ(third->actChannel->volume, 0.3f);
  // Its own main skill does not mute it; a stray end restores nothing.
  sounding(third, true);
  sounding(u[0], false);
  EXPECT_EQ(third->otherSkillSounding, 0);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0.8f);
}

}  // namespace

// How units leave the battle, are pushed around, look and sound, on the real frame driver: the
// death's events and body, doors, castle attackers and push deaths, the voices, the victory pose,
// float-up, pushback and force, the crowd state (waiting, sidestepping and its turns and waits, a
// post far behind, the targets it may seek), the counted freezes and shaders, the light intensity,
// weapons, star effects and the full-rage hint, the skill preview's reloads, and the muting while
// other units' main skills sound.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/ModelComponents.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/BattleDelegate.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "battle/SoldierDub.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Renderer.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace {

using Ids = RoutineId_Soldier;
using State = CoroutineBehaviour::State;
using DieType = Soldier::DieType;

// Fixture for the unit tests here: it records the death and vanish messages from the battle's bus
// in the order they arrive, with facts sampled inside the handler, since the clip and the height
// may differ by the time a test looks at them.
class SoldierDeath : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // 112 and 113 are the tags under which deaths and vanishings are stored and counted in this
    // fixture. The clip state is read during the broadcast, which is what lets a test tell
    // "announced, then played" from "played, then announced".
    world.bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [this](const plat::Value& v) {
                           events.push_back({112, v.AsEngine<plat::SceneObject>(), Clip8Playing(v)});
                         }));
    // The height is taken at the moment of vanishing because the body has sunk by then. A message
    // without a scene object is still recorded, with height 0, so a stray one would show in the
    // event count.
    world.bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction::Named(this, "vanish", [this](const plat::Value& v) {
                           auto* o = v.AsEngine<plat::SceneObject>();
                           events.push_back({113, o, false, o ? o->position().y : 0.0f});
                         }));
  }
  // clipPlaying carries meaning for deaths only and height for vanishings only; the other kind
  // leaves them at false and 0.
  struct Event {
    int32_t id;
    plat::SceneObject* unit;
    bool clipPlaying;
    float height = 0;
  };
  // Clips 8 and 9 both count as the death clip. A message with no object, or with an object that
  // carries no Soldier, reads as not playing.
  static bool Clip8Playing(const plat::Value& v) {
    auto* o = v.AsEngine<plat::SceneObject>();
    Soldier* s = o ? o->GetComponent<Soldier>() : nullptr;
    return s && (s->IsPlaying(8) || s->IsPlaying(9));
  }
  // Matches on the scene object and not on the Soldier, because the messages carry the scene
  // object. Each comparison adds 0 or 1 to the sum.
  int Count(int32_t id, const Soldier* s) const {
    int n = 0;
    for (const Event& e : events) n += e.id == id && e.unit == s->sceneObject();
    return n;
  }
  // Builds a PVE field on a road 40 wide and returns the units in the order given, so u[0] is the
  // first entry. Begin(false) leaves them unstarted: a test sets mode, mass or flags first and
  // then starts them itself, or binds a single routine. The null check uses EXPECT because a fatal
  // gtest assertion cannot be used in a function that returns a value.
  std::vector<Soldier*> Put(std::vector<std::pair<Camp, plat::Vec2>> at, const char* name = "soldier_daobing") {
    testing_support::BattleFieldBuilder f = Field();
    f.Mode(Mode::PVE).Road(40).Begin(false);
    for (auto& [camp, p] : at) f.Unit(camp, name, p);
    std::vector<Soldier*> u = f.Build();
    for (Soldier* s : u) { EXPECT_TRUE(s); }
    return u;
  }
  std::vector<Event> events;
};

// Runs the Dead routine with three different bodies and checks the same event sequence for each.
// The push bodies carry a direction of (1, 0); the third has the same body as the second, so its
// missing slide can come only from the castle flag.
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
    // The total event count is checked below as well as the count per unit, so the previous case's
    // two events must be gone.
    events.clear();
    std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}});
    Soldier* s = u[0];
    s->flag |= c.castleFlag;
    director->StartSoldier(s);
    Step(2);
    // No frame passes between emptying the life and running Dead. Zero life is enough to start a
    // death by itself, as the door test shows, and that death would not carry the body under test.
    s->fightData->life = 0;
    s->Run(Ids::Dead, plat::ValueArray(c.body));
    ASSERT_TRUE(StepUntil([&] { return Count(113, s) > 0; }, 600));
    // Some frames beyond the vanishing, so that a second death or vanish message would be caught
    // by the counts.
    Step(5);
    EXPECT_EQ(Count(112, s), 1);
    EXPECT_EQ(Count(113, s), 1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, 112);
    EXPECT_FALSE(events[0].clipPlaying);  // announced before the clip starts
    // Eight sinking frames down to -0.8 come to 0.1 a frame. The tolerance is far below one
    // frame's share, so a seventh or ninth frame would fail.
    EXPECT_NEAR(events[1].height, -0.8f, 1e-4f);
    // A push ends on the frame its time is up: the eased slide stops just short of its distance.
    EXPECT_NEAR(s->sceneObject()->position().x, c.moved, 0.05f);
    EXPECT_EQ(s->GetState(Ids::Dead), State::Ended);
  }
}

// The door is attached to a bare scene object and gets one clip by hand. Only its life is emptied
// here, so the death must be noticed by the unit's own running routines.
TEST_F(SoldierDeath, ADoorAnnouncesItsDeathButNeverVanishes) {
  WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  Soldier* door = Soldier::Attach(wd, Camp::Black, plat::SceneObject::Create("gate"));
  // The bare object brings no clips of its own to the test, and the check at the end needs clip 2
  // to be there and still playing after the death.
  door->BindAni(2, "jianshi_hitLoop", 0.1f);
  door->Begin();
  Step(2);
  door->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return Count(112, door) > 0; }, 30));
  // Time for a vanish message to arrive if one were coming; a check right after the death would
  // prove nothing.
  Step(120);
  EXPECT_EQ(Count(112, door), 1);
  EXPECT_EQ(Count(113, door), 0);
  EXPECT_TRUE(door->IsPlaying(2));
  EXPECT_TRUE(door->sceneObject());
}

// Follows one summon through two deaths: the first turns into a revival because its general lives,
// the second is final because the general has fallen.
TEST_F(SoldierDeath, TheLinkedSummonRevivesAFifthOfItsLifePerSecondWhileItsGeneralLivesAndDiesWithIt) {
  std::vector<int32_t> heals;
  // The third element of the message is the change of life, where a negative number is a gain. The
  // handler does not look at whose life it is, so any other unit losing or gaining life in this
  // test would upset the expected list.
  world.bus->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "heal", [&](const plat::Value& v) {
                         if (v.IsArray() && v.AsArray().size() > 2) heals.push_back(v.AsArray()[2].AsInt32());
                       }));
  WarriorData gd = Definition("wujiang_huangyueying", WarriorData::FLAG_WUJIANG);
  WarriorData sd = Definition("zhaohuan_huangyueying2_huli", WarriorData::FLAG_SUMMON);
  sd.data.life = 1000;
  Soldier* general = Soldier::Attach(gd, Camp::Red, plat::SceneObject::Create("wujiang_huangyueying"));
  Soldier* summon = Soldier::Attach(sd, Camp::Red, plat::SceneObject::Create("zhaohuan_huangyueying2_huli"));
  // Both units are attached by hand and not through the field builder, so the test itself enters
  // them in their side's list.
  director->GetUs(Camp::Red).emplace_back(general);
  director->GetUs(Camp::Red).emplace_back(summon);
  general->Place(0, 0, {0, 1});
  summon->Place(3, 0, {0, 1});
  general->mode = summon->mode = FightMode::Alarm;
  general->Begin();
  summon->Begin();
  Step(2);
  summon->fightData->life = 0;
  // The wait for Running has to come first: before the revival starts the routine is not running
  // either, and the next wait would pass at once.
  ASSERT_TRUE(StepUntil([&] { return summon->GetState(Ids::AutoRevive) == State::Running; }, 30));
  ASSERT_TRUE(StepUntil([&] { return summon->GetState(Ids::AutoRevive) != State::Running; }, 400));
  EXPECT_EQ(Count(112, summon), 0);
  EXPECT_EQ(summon->fightData->life, 1000);
  // A fifth of 1000 is 200 a step. Four gains of 200 and one of 199 make 999, which with a final
  // life of 1000 means the revival counts up from 1 and the last gain is cut to what is missing.
  EXPECT_EQ(heals, (std::vector<int32_t>{-200, -200, -200, -200, -199}));
  // The spot 1.5 behind and 1 to the right of its general.
  // Its general falls: the summon dies for good.
  general->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return Count(112, summon) > 0; }, 60));
  ASSERT_TRUE(StepUntil([&] { return Count(113, summon) > 0; }, 600));
  // The life stays at 0 through the whole second death, so no revival step has slipped in between.
  EXPECT_EQ(summon->fightData->life, 0);
}

// Sets isSkilling by hand to stand for a running skill. Win is called while it is set and must
// hold back both victory clips until it is cleared.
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
  // Clip 11 is optional for a model. Without this guard a unit lacking it would run into the time
  // limit, while clip 12 is required either way.
  if (s->HasAni(11)) { ASSERT_TRUE(StepUntil([&] { return s->IsPlaying(11); }, 30)); }
  ASSERT_TRUE(StepUntil([&] { return s->IsPlaying(12); }, 600));
  EXPECT_EQ(s->GetState(Ids::Move), State::Ended);
}

// A separate DubManager speaks through the unit's real voice channel, with clips of known names
// and lengths. Each call returns the length of the clip it started, or 0 when it says nothing.
TEST_F(SoldierDeath, VoiceLinesPlayTheirClipAtTheirVolumeAndAttackIdThreeSaysNothing) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}});
  Soldier::DubManager dub("nobody", u[0]->dubChannel.get());
  auto clip = [](const char* n, float len) { return std::make_shared<const plat::AudioClip>(plat::AudioClip{n, len}); };
  dub.dubAtk1 = clip("a1", 1);
  dub.dubAtk2 = clip("a2", 1);
  // Filled in although attack id 3 stays silent, so that the silence comes from the id and not
  // from an empty slot. The hurt clip, by contrast, is left unset to cover the empty slot.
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
    // Cleared for each case: a silent call leaves the channel alone, and the clip of the case
    // before would otherwise look like its result. Volume 1 differs from both expected levels, 0.3
    // and 0.8.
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

// An empty subclass gives these tests a gtest suite name of their own, and so a filter, while they
// keep the recorder and Put of the base fixture. SoldierLooks does the same.
class SoldierCrowd : public SoldierDeath {};

TEST_F(SoldierCrowd, FloatUpUsesMassSeventyForAMasslessUnitAndASecondLaunchGoesOnFromTheCurrentHeight) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {6, 0}}});
  u[0]->mass = 0;
  u[1]->mass = 35;
  for (Soldier* s : u) {
    // Alarm keeps the units standing idle once started, which is why Idle is the state expected
    // back after the landing.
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
  // One frame is enough to tell the two apart: a relaunch that began at the ground would leave the
  // unit near 0, well under half of the height it had.
  Step(1);
  EXPECT_GT(u[0]->sceneObject()->position().y, h70 * 0.5f);
  ASSERT_TRUE(StepUntil([&] { return u[0]->GetState(Ids::FloatUp) != State::Running; }, 600));
  // An exact 0 and not merely a small number: the landing must put the unit on the ground, with no
  // remainder of the last frame's fall above or below it.
  EXPECT_FLOAT_EQ(u[0]->sceneObject()->position().y, 0);
  EXPECT_EQ(u[0]->GetState(Ids::Idle), State::Running);  // the pushing state resumes
}

TEST_F(SoldierCrowd, PushbackOfNoTimeEndsAtOnceAndAPushIntoTheRoadEdgeStopsAtTheEdge) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {15, 5}}});
  Soldier* s = u[0];
  // The routine runs up to its first wait inside StartCoroutine, so isForcing can be checked with
  // no frame in between. With a time of 0 it must be over by then, and the unit stays at 0 and
  // does not jump along the push.
  s->StartCoroutine(s->DoPushback({1, 0}, 3, 0, false));
  EXPECT_FALSE(s->isForcing);
  Step(3);
  EXPECT_FLOAT_EQ(s->pos.x, 0);
  Soldier* e = u[1];
  e->StartCoroutine(e->DoPushback({1, 0}, 20, 0.3f, false));
  EXPECT_TRUE(e->isForcing);
  ASSERT_TRUE(StepUntil([&] { return !e->isForcing; }, 60));
  // TestIfOutOfWall changes the point it is given, so a point far outside comes back as the edge
  // at that height of the road. The expected value thus follows the director's own limit, which on
  // a road of 40 lies at 20 or less from the middle.
  plat::Vec2 edge{1e6f, 5};
  director->TestIfOutOfWall(edge);
  EXPECT_NEAR(e->pos.x, edge.x, 1e-3f);
  EXPECT_LE(e->pos.x, 20);
}

// The unit under test is never started: Crowd is the one routine bound to it, so whatever it does
// or leaves undone comes from the crowd state alone.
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
  // The set-up is worthless if the way is open, since the unit would leave the crowd at once; the
  // brother 2 ahead has to be seen as an obstacle first.
  ASSERT_TRUE(s->IsObstacled({0, 1}, 2));
  s->Bind(Ids::Crowd, [s](int32_t id, CoroutineBehaviour::Params p) { return s->DoCrowd(id, std::move(p)); }, true);
  // Set before Crowd is run, as the state the crowd was entered from and the one it should return
  // to when the way opens.
  s->moveState = Soldier::MoveState::Forward;
  // The cast gives the null the type Soldier*, so the parameter is an absent unit and not an
  // untyped null. No target is handed to the crowd state.
  s->RunImmediate(Ids::Crowd, plat::ValueArray{plat::Value(static_cast<Soldier*>(nullptr))});
  Step(30);
  EXPECT_EQ(s->GetState(Ids::Crowd), State::Running);
  // Both axes are checked: a sidestep would show in x and a step forward in y. Clip 6, the idle
  // clip, tells waiting from running on the spot.
  EXPECT_NEAR(s->pos.x, 0, 1e-4f);
  EXPECT_NEAR(s->pos.y, 0, 1e-4f);
  EXPECT_TRUE(s->IsPlaying(6));
  // The way opens: it marches on.
  u[1]->sceneObject()->SetPosition({0, 0, 30});
  // A unit keeps its own ground position beside that of its scene object, and pos.y stands for the
  // scene's z. Both are moved so that the brother is gone from the way whichever of the two is
  // read.
  u[1]->pos = {0, 30};
  ASSERT_TRUE(StepUntil([&] { return s->GetState(Ids::Crowd) != State::Running; }, 60));
}

class SoldierLooks : public SoldierDeath {};

// Counts two freezes against three ends. The shader must change on the first freeze and come back
// on the second end, not the first.
TEST_F(SoldierLooks, FreezesCountAndTheShaderAlreadyInPlaceTouchesNoMaterial) {
  WarriorData wd = Definition("plain", 0);
  Soldier* s = Soldier::Attach(wd, Camp::Red, plat::SceneObject::Create("plain"));
  plat::SceneObject* body = plat::SceneObject::Create("body");
  plat::Renderer* r = body->AddComponent<plat::Renderer>();
  r->SetSharedMaterial(std::make_shared<plat::Material>("m", "My/Mobile/Person"));
  // The material is held here so that the swaps can be seen on it: the shader name changes in
  // place and the material itself is not replaced.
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
  // The count must stop at 0. If it fell to -1, the next freeze would bring it only to 0 and would
  // be lost.
  s->UnFreezeOne();  // nothing left to end
  EXPECT_EQ(s->freezeCnt, 0);
  // A marker no real shader has. The unit already counts as Normal, so asking for Normal again
  // must not write to the material; any write would erase the marker.
  mat->shader = "touched";
  s->SwitchShader(Soldier::ShaderType::Normal);
  EXPECT_EQ(mat->shader, "touched");
}

// The muting is a count of other units' main skills and not a switch, so two overlapping skills
// need two ends before the volumes return.
TEST_F(SoldierLooks, WhileTwoOtherMainSkillsSoundAThirdUnitStaysSilentUntilBothEnd) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {3, 0}}, {Camp::Black, {6, 0}}});
  Soldier* third = u[2];
  // The levels expected back after the mute. The voice differs from the other two, so a restore
  // that mixed up the channels would show.
  third->dubChannel->volume = 0.8f;
  third->hitChannel->volume = 0.3f;
  third->actChannel->volume = 0.3f;
  // Sends the same message a skill would, with the unit and whether its skill starts or ends.
  // Every unit hears it, the one named included.
  auto sounding = [&](Soldier* who, bool on) {
    world.bus->Broadcast(MsgDef::Notify_MainSkillSounding, plat::Value(plat::ValueArray{plat::Value(who), plat::Value(on)}));
  };
  sounding(u[0], true);
  sounding(u[1], true);
  EXPECT_EQ(third->otherSkillSounding, 2);
  auto clip = std::make_shared<const plat::AudioClip>(plat::AudioClip{"x", 1});
  // A muted sound still starts and still returns its length of 1, so callers that time themselves
  // by the sound are not thrown off; only the volume is held at 0 in place of the 0.3 asked for.
  EXPECT_FLOAT_EQ(third->PlaySound(third->hitChannel.get(), clip, 0, 0.3f, false), 1);
  EXPECT_FLOAT_EQ(third->hitChannel->volume, 0);
  // The count goes from 2 to 1, so the third unit stays mute.
  sounding(u[0], false);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0);
  sounding(u[1], false);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0.8f);
  EXPECT_FLOAT_EQ(third->actChannel->volume, 0.3f);
  // Its own main skill does not mute it; a stray end restores nothing.
  sounding(third, true);
  // At this point the count is 0, because the unit's own skill was not added. An end without a
  // start must neither take it below 0 nor change a volume.
  sounding(u[0], false);
  EXPECT_EQ(third->otherSkillSounding, 0);
  EXPECT_FLOAT_EQ(third->dubChannel->volume, 0.8f);
}

// The effect objects of that name directly under a scene object.
int FxUnder(plat::SceneObject* o, const std::string& fx) {
  // Looks for the name as a part of the child's name, so extra text around it does no harm. An
  // object already marked for destruction still hangs under its parent and is left out, and a null
  // parent counts as having none.
  int n = 0;
  if (o)
    for (plat::SceneObject* c : o->children()) n += c->name().find(fx) != std::string::npos && !c->destroyPending();
  return n;
}

// The three mesh slots are filled in different combinations on a bare unit. The value is written
// to the whole-body mesh if there is one, or to head and body together; half a pair is left alone.
TEST_F(SoldierLooks, LocalIntensityNeedsTheWholeBodyMeshOrBothTheHeadAndTheBodyMesh) {
  struct Case {
    const char* what;
    bool all, head, body;
    float expected;  // on every mesh there
  } cases[] = {
      {"the whole body", true, false, false, 0.3f},
      {"head and body", false, true, true, 0.3f},
      {"only a head keeps its intensity", false, true, false, 0.7f},
      {"only a body keeps its intensity", false, false, true, 0.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* s = Soldier::Attach(Definition("plain", 0), Camp::Red, plat::SceneObject::Create("plain"));
    std::vector<std::shared_ptr<plat::Material>> mats;
    // Leaves the slot empty when the part is switched off. The material starts at 0.7, so an
    // untouched one can be told from one set to 0.3.
    auto mesh = [&](plat::LiveRef<plat::SceneObject>& slot, bool on) {
      if (!on) return;
      plat::SceneObject* o = plat::SceneObject::Create("mesh");
      plat::Renderer* r = o->AddComponent<plat::Renderer>();
      r->SetSharedMaterial(std::make_shared<plat::Material>("m", "My/Mobile/Person"));
      r->material()->SetFloat("_LocalIntensity", 0.7f);
      mats.push_back(r->material());
      slot = o;
    };
    mesh(s->allMat, c.all);
    mesh(s->headMat, c.head);
    mesh(s->bodyMat, c.body);
    s->SetLocalIntensity(0.3f);
    for (const auto& m : mats) { EXPECT_FLOAT_EQ(m->GetFloat("_LocalIntensity"), c.expected); }
  }
}

// Walks one unit through the conditions that block a queue change: the queue already in use, the
// quality setting and the flag of a scene model. Each is tried while the others would let the
// change through.
TEST_F(SoldierLooks, RenderQueuesReachTheBodyAndWeaponMaterialsOnlyWhenTheQueueChangesAndTheSettingAllows) {
  Soldier* s = Make("guanyu", Camp::Red);
  ASSERT_TRUE(s && s->allMat && s->rightWeapon);
  plat::Material* body = s->allMat->GetComponent<plat::Renderer>()->material().get();
  plat::Material* weapon = s->rightWeapon->sceneObject()->GetComponent<plat::Renderer>()->material().get();
  ASSERT_TRUE(body && weapon);
  s->RenderLastQueue();
  EXPECT_EQ(s->renderQueue, Soldier::LAST_QUEUE);
  EXPECT_EQ(body->renderQueue, Soldier::LAST_QUEUE);
  EXPECT_EQ(weapon->renderQueue, Soldier::LAST_QUEUE);
  // A marker value: if the second call wrote to the materials again, it would be replaced by
  // LAST_QUEUE.
  body->renderQueue = 1;
  s->RenderLastQueue();  // the queue in use: no material touched
  EXPECT_EQ(body->renderQueue, 1);
  testing_support::BattleContent::Quality(1);  // actor render queues off
  s->RenderNormalQueue();
  // A blocked call must not record the new queue either. If the field changed while the materials
  // did not, the last call below would take the normal queue as already in use and skip them.
  EXPECT_EQ(s->renderQueue, Soldier::LAST_QUEUE);
  EXPECT_EQ(weapon->renderQueue, Soldier::LAST_QUEUE);
  testing_support::BattleContent::Quality(2);
  s->flag |= WarriorData::FLAG_DEF_TARGET;  // a model of the scene keeps its queues
  s->RenderNormalQueue();
  EXPECT_EQ(weapon->renderQueue, Soldier::LAST_QUEUE);
  s->flag &= ~WarriorData::FLAG_DEF_TARGET;
  s->RenderNormalQueue();
  // This also replaces the marker 1 set above, so the body is written afresh together with the
  // weapon.
  EXPECT_EQ(body->renderQueue, Soldier::NORMAL_QUEUE);
  EXPECT_EQ(weapon->renderQueue, Soldier::NORMAL_QUEUE);
}

// Follows one hand through a swap to the same name, a swap to another name, a forced rebind and a
// bind with effects switched off.
TEST_F(SoldierLooks, WeaponsAreSwappedWithTheirTableScaleAndEffectAndTheBoundNameRebuildsNothing) {
  std::string why;
  // The effect is loaded up front so that the weapon can show it as soon as it is equipped;
  // without it the counts of 1 below would fail for lack of the asset.
  ASSERT_TRUE(world.CacheAssets({"fx_wep_glow"}, &why)) << why;
  Soldier* s = Make("guanyu", Camp::Red);
  ASSERT_TRUE(s);
  // A LiveRef turns false once its object is gone, which a raw pointer could not show. It is used
  // below to see whether the old weapon was kept or freed.
  plat::LiveRef<WeaponBinder> first = s->rightWeapon;
  ASSERT_TRUE(first);
  ASSERT_EQ(s->rightWeaponName, "weapon_qinglong");

  // The bound name: nothing rebuilt, nothing freed.
  s->ChangeWeapon("", "weapon_qinglong");
  // Destruction may take until the next frame, so the step comes before the check that the first
  // weapon is still alive.
  Step(1);
  EXPECT_EQ(s->rightWeapon.get(), first.get());
  EXPECT_TRUE(first);

  // Another name: the old weapon leaves the hand, the new one takes its table scale (an unparsable
  // or empty cell is 1), the weapon layer, a switched-off collider and its effect once.
  s->ChangeWeapon("", "weapon_fangtian");
  WeaponBinder* second = s->rightWeapon.get();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first.get());
  EXPECT_EQ(s->rightWeaponName, "weapon_fangtian");
  plat::SceneObject* w = second->sceneObject();
  EXPECT_EQ(w->parent(), s->rightWeaponPivot.get());
  EXPECT_EQ(w->localScale(), (plat::Vec3{1.5f, 1, 1}));
  EXPECT_EQ(w->layer(), LayerManager::GetWeaponLayerBy(s->sceneObject()->layer()));
  ASSERT_TRUE(second->collider());
  // A weapon in the hand must not hit anything until EnableWeaponCollision turns its collider on.
  EXPECT_FALSE(second->collider()->enabled());
  EXPECT_EQ(FxUnder(w, "fx_wep_glow"), 1);
  s->EnableWeaponCollision(true);
  EXPECT_TRUE(second->collider()->enabled());
  Step(1);
  EXPECT_FALSE(first);
  // Inactive objects are searched too, so an old weapon that was merely hidden would be counted as
  // a second one.
  EXPECT_EQ(s->rightWeaponPivot->GetComponentsInChildren<WeaponBinder>(true).size(), 1u);

  // BindWeapon always equips anew; an empty name leaves its hand alone.
  s->BindWeapon("", "weapon_fangtian");
  EXPECT_NE(s->rightWeapon.get(), second);
  EXPECT_FALSE(s->leftWeapon);
  EXPECT_EQ(s->leftWeaponName, "");

  // Weapon effects switched off: the running effect stops, a new weapon plays none.
  testing_support::BattleContent::Quality(0);
  s->BindWeapon("", "weapon_fangtian");
  // Gives the stopped effects time to go before they are counted. The scale from the table is
  // checked again afterwards, since switching effects off must not affect it.
  Step(2);
  ASSERT_TRUE(s->rightWeapon);
  EXPECT_EQ(FxUnder(s->rightWeapon->sceneObject(), "fx_wep_glow"), 0);
  EXPECT_EQ(s->rightWeapon->sceneObject()->localScale(), (plat::Vec3{1.5f, 1, 1}));
}

TEST_F(SoldierLooks, StarEffectsPlayUnderTheirBonesOnceAndStopWhenSwitchedOff) {
  std::string why;
  ASSERT_TRUE(world.CacheAssets({"fx_star_glow"}, &why)) << why;
  std::shared_ptr<WarriorData> base = director->GetWarriorData("guanyu");
  ASSERT_TRUE(base);
  // A copy, because the second unit is made from the same name and has to keep its own star.
  // Changing the shared record would give both of them the effect.
  WarriorData six = *base;
  six.data.star = 6;  // the sample table has a row for a six-star guanyu only
  Soldier* s = Make(six, Camp::Red);
  Soldier* four = Make("guanyu", Camp::Red);
  ASSERT_TRUE(s && four);
  EXPECT_EQ(FxUnder(s->top.get(), "fx_star_glow"), 1);
  EXPECT_EQ(FxUnder(s->waist.get(), "fx_star_glow"), 1);
  EXPECT_EQ(FxUnder(s->chest.get(), "fx_star_glow"), 0);
  EXPECT_EQ(FxUnder(four->top.get(), "fx_star_glow"), 0) << "no row for its star";
  // Once per bone however often it is asked; the star is the starting record's.
  s->fightData->star = 4;
  s->PlayFxOfCharacter();
  EXPECT_EQ(FxUnder(s->top.get(), "fx_star_glow"), 1);
  // HaltFxOfCharacter is static and asks the setting first: it reports false and stops nothing
  // while star effects are allowed, and reports true once it has halted them.
  EXPECT_FALSE(Soldier::HaltFxOfCharacter());
  testing_support::BattleContent::Quality(1);  // star effects off
  EXPECT_TRUE(Soldier::HaltFxOfCharacter());
  Step(2);
  EXPECT_EQ(FxUnder(s->top.get(), "fx_star_glow"), 0);
  s->PlayFxOfCharacter();
  EXPECT_EQ(FxUnder(s->top.get(), "fx_star_glow"), 0);
}

TEST_F(SoldierLooks, TheFullRageHintShowsOneEffectUntilItEnds) {
  Soldier* s = Make("soldier_daobing", Camp::Red);
  ASSERT_TRUE(s);
  const std::string fx = SpecialFX::sf_name()[SpecialFX::sf_fullQi];
  // FxUnder searches for a part of the name, and an empty one is found in every name, so each
  // child would count as the effect.
  ASSERT_FALSE(fx.empty());
  // Asked twice on purpose: the second request finds the hint already shown and must not add
  // another effect.
  s->HintUseMainSkill(true);
  s->HintUseMainSkill(true);
  Step(1);
  EXPECT_TRUE(s->hintUseMainSkill);
  EXPECT_EQ(FxUnder(s->sceneObject(), fx), 1);
  s->HintUseMainSkill(false);
  EXPECT_FALSE(s->hintUseMainSkill);
  Step(2);
  EXPECT_EQ(FxUnder(s->sceneObject(), fx), 0);
  testing_support::BattleContent::Quality(1);  // the full-rage effect not allowed
  s->HintUseMainSkill(true);
  Step(1);
  // When the setting forbids the effect the flag stays false as well, so the hint does not count
  // as shown while nothing is visible.
  EXPECT_FALSE(s->hintUseMainSkill);
  EXPECT_EQ(FxUnder(s->sceneObject(), fx), 0);
}

// The preview weapon needs both conditions, the name of a previewed general and grade 1. The
// second case changes only the grade and the third only the name, and either one leads back to the
// record's own weapon.
TEST_F(SoldierLooks, TheSkillPreviewEndsEveryBuffReloadsTheSkillsAndTakesTheWeaponOfTheGrade) {
  std::shared_ptr<WarriorData> base = director->GetWarriorData("guanyu");
  ASSERT_TRUE(base);
  struct Case {
    const char* what;
    const char* name;
    int32_t grade;
    const char* right;
  } cases[] = {
      {"a previewed general at grade 1 takes its preview weapon", "wujiang_xiaoqiao", 1, "equip1_12_10b"},
      {"the same general at grade 2 takes its own", "wujiang_xiaoqiao", 2, "weapon_fangtian"},
      {"any other unit takes its own", "guanyu", 1, "weapon_fangtian"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WarriorData wd = *base;
    wd.warriorName = c.name;
    wd.rightHandWeapon.weaponName = "weapon_fangtian";
    // The skills are reached through pointers, so a copied record may share them with the
    // original. All grades are therefore reset in every case, and the first skill alone decides
    // the grade the unit takes.
    for (auto& sk : wd.skill) sk->grade = 0;
    wd.skill.front()->grade = c.grade;
    // The model is the same in all cases, so a different weapon can come only from the record's
    // name and grade.
    plat::SceneObject* model = BattleDelegate::createModel3D("guanyu", 0, false);
    ASSERT_TRUE(model);
    Soldier* s = Soldier::Attach(wd, Camp::Red, model);
    Soldier* enemy = Make("soldier_daobing", Camp::Black);
    ASSERT_TRUE(s && enemy);
    // The enemy is entered in its side's list because the reload must clear the buffs of other
    // units too, not just those of the previewed one.
    director->GetUs(Camp::Black).emplace_back(enemy);
    PutRecord(s, SkillData::BuffIds::stun, 1, enemy);
    PutRecord(enemy, SkillData::BuffIds::stun, 1, s);
    ASSERT_TRUE(s->buff->IsEnabled(SkillData::BuffIds::stun));
    s->ReloadSkillForShow(wd);
    EXPECT_FALSE(s->buff->IsEnabled(SkillData::BuffIds::stun));
    EXPECT_FALSE(enemy->buff->IsEnabled(SkillData::BuffIds::stun));
    EXPECT_EQ(s->grade, c.grade);
    EXPECT_EQ(s->rightWeaponName, c.right);
    ASSERT_TRUE(s->rightWeapon);
    EXPECT_EQ(s->rightWeapon->wepFullName, c.right);
    EXPECT_EQ(s->skills->allSkill.size(), wd.skill.size());
    // Empties the side again, so that the next case's reload does not meet this enemy.
    director->GetUs(Camp::Black).clear();
  }
}

// Covers DoForce, which moves the unit through its physics body, with a shove that runs its time
// and one whose run test stops it at the start.
TEST_F(SoldierCrowd, ForceShovesTheBodyAndEndsWhereTheShoveTookIt) {
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {6, 0}}});
  for (Soldier* s : u) {
    // Kinematic and without gravity, as the body should be at rest; the shove has to bring it back
    // to the same condition when it ends.
    plat::Rigidbody* body = s->sceneObject()->AddComponent<plat::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
  }
  // For 0.3 s at 3 a second: about 0.9 along the push, once.
  Soldier* s = u[0];
  s->StartCoroutine(s->DoForce({1, 0}, 3, 0.3f, nullptr));
  EXPECT_TRUE(s->isForcing);
  ASSERT_TRUE(StepUntil([&] { return !s->isForcing; }, 60));
  // The window around 0.9 allows for a frame more or less, yet shuts out both a shove that did not
  // move the body and one applied twice, which would reach 1.8.
  EXPECT_GT(s->pos.x, 0.6f);
  EXPECT_LT(s->pos.x, 1.4f);
  EXPECT_NEAR(s->pos.y, 0, 1e-4f);
  EXPECT_TRUE(s->rigidbody()->isKinematic);
  EXPECT_NEAR(s->rigidbody()->velocity.x, 0, 1e-4f);
  Step(5);
  // Compares the scene object with the unit's own position some frames later: if only one had been
  // updated at the end, the unit would jump back or drift.
  EXPECT_NEAR(s->sceneObject()->position().x, s->pos.x, 1e-4f) << "at rest";
  // A run test that fails at once ends it before the body moves.
  Soldier* e = u[1];
  // The run test is asked before the first wait, so the flag is already false when StartCoroutine
  // returns. With 5 seconds on the clock, nothing but the test can have ended it.
  e->StartCoroutine(e->DoForce({1, 0}, 3, 5, [] { return false; }));
  EXPECT_FALSE(e->isForcing);
  Step(3);
  EXPECT_NEAR(e->pos.x, 6, 1e-4f);
}

// Records the unit's state frame by frame and afterwards splits the record into runs of waiting
// and sidestepping. The waits grow by 8 each time: 9, 17, 25.
TEST_F(SoldierCrowd, APlayerLikeUnitStuckSidesteppingTurnsBackFiveTimesThenWaitsNineSeventeenAndTwentyFiveFrames) {
  struct Case {
    const char* what;
    float road;
    bool sideBrothers;
    // Between the first two waits: the sidestep's turns (reversals of its velocity across the road)
    // and the frames it sidesteps; -1 leaves one open.
    int turns, activeFrames;
  } cases[] = {
      // Each turn after more than 5 slow frames.
      {"slowed by brothers at its sides", 40, true, 5, -1},
      // Off the road it turns back on every frame: five frames, then it waits again.
      {"off a narrow road", 3, false, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A row of standing brothers ahead across the road.
    testing_support::BattleFieldBuilder f = Field();
    f.Mode(Mode::PVE).Road(c.road).Begin(false).Unit(Camp::Red, "soldier_daobing", {0, 0});
    if (c.sideBrothers) f.Unit(Camp::Red, "soldier_daobing", {-1.25f, 0}).Unit(Camp::Red, "soldier_daobing", {1.25f, 0});
    // Seven brothers 1.2 apart, from x -3.6 to 3.6, close the way ahead so that a short sidestep
    // finds no gap.
    for (int k = -3; k <= 3; ++k) f.Unit(Camp::Red, "soldier_daobing", {1.2f * static_cast<float>(k), 1.3f});
    std::vector<Soldier*> u = f.Build();
    Soldier* s = u[0];
    s->flag |= WarriorData::FLAG_MOVE_AS_PLAYER;
    ASSERT_TRUE(s->MoveAsPlayer());
    for (size_t k = 1; k < u.size(); ++k) {
      u[k]->mode = FightMode::Alarm;
      director->StartSoldier(u[k]);
    }
    // Started last, when the brothers already stand in their places, so the march ends in front of
    // a finished row. Here the unit enters the crowd by its own routines and is not put into it by
    // the test.
    director->StartSoldier(s);  // marches forward into the row, then into the crowd
    ASSERT_TRUE(StepUntil([&] { return s->GetState(Ids::Crowd) == State::Running; }, 60));
    // Per frame: waiting (the idle clip) or sidestepping (the run clip), and the side it steps to.
    struct Frame {
      bool waiting;
      bool right;
    };
    std::vector<Frame> frames;
    // Each frame is read before stepping, so the first one in the crowd is included; leaving it
    // out would make the first wait 8. The limit ends the record even if the unit never leaves.
    for (int k = 0; k < 300 && s->GetState(Ids::Crowd) == State::Running; ++k) {
      ASSERT_TRUE(s->IsPlaying(6) || s->IsPlaying(13));
      frames.push_back({s->IsPlaying(6), s->vel.x > 0});
      Step(1);
    }
    // The runs of waiting frames and, between the first two, the sidestep frames and their turns.
    std::vector<int> waits;
    int activeBetween = 0, turnsBetween = 0;
    for (size_t k = 0; k < frames.size(); ++k) {
      // A run opens on the first waiting frame or on one that follows a sidestep. Nine waiting
      // frames, five sidestepping and seventeen waiting thus give waits of 9 and 17 with 5 active
      // frames between them.
      if (frames[k].waiting) {
        if (k == 0 || !frames[k - 1].waiting) waits.push_back(0);
        ++waits.back();
      } else if (waits.size() == 1) {
        // One run so far means the time between the first and second wait, and also that an
        // earlier frame exists, so k - 1 is valid.
        ++activeBetween;
        // The first sidestep after a wait is a start and not a turn. Right, right, left, left,
        // right counts as 2.
        turnsBetween += !frames[k - 1].waiting && frames[k].right != frames[k - 1].right;
      }
    }
    // Fatal, since the three waits are read by index right after it.
    ASSERT_GE(waits.size(), 3u);
    EXPECT_EQ(waits[0], 9);
    EXPECT_EQ(waits[1], 17);
    EXPECT_EQ(waits[2], 25);
    if (c.turns >= 0) { EXPECT_EQ(turnsBetween, c.turns); }
    if (c.activeFrames >= 0) { EXPECT_EQ(activeBetween, c.activeFrames); }
  }
}

TEST_F(SoldierCrowd, APostFarBehindTurnsTheForwardRound) {
  // A brother blocks the way ahead and another the way to the new post behind, but not the way
  // straight back.
  std::vector<Soldier*> u = Put({{Camp::Red, {0, 0}}, {Camp::Red, {0, 1.5f}}, {Camp::Red, {1.2f, -4}}});
  Soldier* s = u[0];
  s->flag |= WarriorData::FLAG_MOVE_AS_PLAYER;
  for (size_t k = 1; k < u.size(); ++k) {
    u[k]->mode = FightMode::Alarm;
    director->StartSoldier(u[k]);
  }
  Step(2);
  s->Bind(Ids::Crowd, [s](int32_t id, CoroutineBehaviour::Params p) { return s->DoCrowd(id, std::move(p)); }, true);
  s->moveState = Soldier::MoveState::DefenceAt;
  // The first post lies straight ahead, behind the brother at 1.5, so the unit stays in the crowd
  // and sidesteps before the post is moved.
  s->DefendAt({0, 10});
  s->RunImmediate(Ids::Crowd, plat::ValueArray{plat::Value(static_cast<Soldier*>(nullptr))});
  Step(1);
  ASSERT_EQ(s->GetState(Ids::Crowd), State::Running);
  // The post moves far behind (more than 5 back along the signed forward): the unit turns from its
  // sidestep to head straight back.
  s->DefendAt({3, -10});
  // The straight line from the start to (3, -10) passes x 1.2 at y -4, exactly where the second
  // brother stands, so heading for the post itself is blocked while straight back is free. The
  // frames give the unit time to turn before its step is measured.
  Step(5);
  const plat::Vec2 before = s->pos;
  Step(1);
  const plat::Vec2 step = s->pos - before;
  EXPECT_EQ(s->GetState(Ids::Crowd), State::Running);
  EXPECT_LT(step.y, -0.05f);
  // The step is more backward than sideways, which tells heading back from a sidestep that merely
  // drifts backward.
  EXPECT_LT(std::abs(step.x), -step.y);
}

// The same crowd is built for every case, and only the mode and the kind of enemy change. Seeking
// shows as the unit leaving Crowd for Move with the enemy locked.
TEST_F(SoldierCrowd, APVPLikeBattleNeverSeeksARangedEnemyOutOfReachFromTheCrowd) {
  struct Case {
    const char* what;
    Mode mode;
    const char* enemy;
    bool sought;
  } cases[] = {
      {"a ranged enemy in a PVE battle", Mode::PVE, "soldier_gongbing", true},
      {"a ranged enemy in a PVP battle", Mode::PVP, "soldier_gongbing", false},
      {"a ranged enemy in the skill preview", Mode::PVE_SHOWSKILL, "soldier_gongbing", false},
      {"a melee enemy in a PVP battle", Mode::PVP, "soldier_daobing", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Brothers ahead and at its left; the enemy to its right, in sight, out of reach, nobody between.
    testing_support::BattleFieldBuilder f = Field();
    f.Mode(c.mode).Road(40).Begin(false).Unit(Camp::Red, "soldier_daobing", {0, 0});
    for (plat::Vec2 p : {plat::Vec2{-1.25f, 0}, plat::Vec2{-1.2f, 1.3f}, plat::Vec2{0, 1.3f}, plat::Vec2{1.2f, 1.3f}})
      f.Unit(Camp::Red, "soldier_daobing", p);
    f.Unit(Camp::Black, c.enemy, {5, -1});
    std::vector<Soldier*> u = f.Build();
    Soldier* s = u[0];
    Soldier* enemy = u.back();
    // Leaves out the unit under test and, being last in the list, the enemy; neither is started,
    // so the enemy cannot walk into reach and change the outcome.
    for (size_t k = 1; k + 1 < u.size(); ++k) {
      u[k]->mode = FightMode::Alarm;
      director->StartSoldier(u[k]);
    }
    Step(2);
    // Rules out the other reasons for seeking or not seeking: an enemy in reach would be a
    // different case, and a brother between them could block the way to it.
    ASSERT_FALSE(s->IsInAtkRange(enemy));
    ASSERT_FALSE(s->HasBrotherBetween(enemy));
    s->Bind(Ids::Crowd, [s](int32_t id, CoroutineBehaviour::Params p) { return s->DoCrowd(id, std::move(p)); }, true);
    // Move is bound as well because the crowd state hands over to it when it finds a target; no
    // other routines are bound here, so the result is not disturbed by them.
    s->Bind(Ids::Move, [s](int32_t id, CoroutineBehaviour::Params p) { return s->DoMove(id, std::move(p)); }, true);
    s->moveState = Soldier::MoveState::Forward;
    s->RunImmediate(Ids::Crowd, plat::ValueArray{plat::Value(static_cast<Soldier*>(nullptr))});
    Step(3);
    const bool seeking = s->GetState(Ids::Move) == State::Running && s->lockTarget.get() == enemy;
    EXPECT_EQ(seeking, c.sought);
    if (!c.sought) { EXPECT_EQ(s->GetState(Ids::Crowd), State::Running); }
    // Clears the field for the next case: the routines are stopped before their objects are freed,
    // then the lists are emptied, and the last frame lets the destruction take effect before new
    // units are built on the same spots.
    for (Soldier* o : u) {
      o->RecycleState(true);
      LocalUtils::Utils::Free(o->sceneObject());
    }
    director->GetUs(Camp::Red).clear();
    director->GetUs(Camp::Black).clear();
    Step(1);
  }
}

}  // namespace

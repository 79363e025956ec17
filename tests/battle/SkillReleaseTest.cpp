// The release routine on begun units: the main skill's preparation in real time under slow motion,
// a second preparation scaled while the first holds it, the time scale back at 1 on every way out,
// interruption, requests and float-ups during the final wait, the half-rage rule, the one weapon
// change and the preparation sound's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/FightHUDInfoType.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/ResDelegate.h"
#include "platform/assets/Asset.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Particles.h"

namespace {

using Skill = Soldier::Skill;
using Ids = SkillData::BuffIds;
using RIds = RoutineId_Soldier;

// Builds one skill definition with its other fields at their defaults; tests add the preparation,
// hit or weapon fields they need before building the field.
std::shared_ptr<SkillData> Sk(const std::string& name, int32_t trigger, float value) {
  auto s = std::make_shared<SkillData>();
  s->name = name;
  s->triggerType = trigger;
  s->triggerVal = value;
  return s;
}

// Fixture for whole releases. Units stand on a field and frames are stepped, because preparation,
// slow motion and delayed hits are spread over time and compared against both the real clock and
// the time scale.
class SkillRelease : public BattleTest {
 protected:
  void TearDown() override {
    // A test may install a handler that refers to its local variables; it has to go before the
    // base tear-down can trigger another text.
    GlobalDelegate::showFightHUDText = nullptr;
    BattleTest::TearDown();
  }
  // A general of the camp with one main skill of full rage at x, 60 from anything else.
  WarriorData General(const std::shared_ptr<SkillData>& main) {
    WarriorData wd = Definition("guanyu", WarriorData::FLAG_WUJIANG);
    wd.skill = {main};
    wd.mainSkillId = 0;
    // Starting rage equal to the threshold, so the main skill can be requested at once.
    wd.lq = main->triggerVal;
    // Enough life that no general dies while a test is watching its skill.
    wd.data.life = wd.data.totalLife = 100000;
    return wd;
  }
  // The real clock is not slowed by the time scale, so comparing it with Scale() tells real
  // seconds from battle seconds.
  float Real() { return engine().clock().realtimeSinceStartup(); }
  float Scale() { return engine().clock().timeScale(); }
  // A red general with a breaker and a black one with a main skill preparing for 1 s, 60 apart.
  void BreakerAndCaster(Soldier*& red, Soldier*& black) {
    // The units come back through references because the fatal assertion below needs a function
    // returning void. It leaves just this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE; otherwise they would go on with null pointers.
    auto casting = Sk("casting", SkillData::TRIGGER_QI, 100);
    casting->prepareSec = 1;
    std::vector<Soldier*> u = Field()
                                  .Mode(Mode::PVE)
                                  .Road(10)
                                  .Unit(Camp::Red, General(Breaker()), {0, 0})
                                  .Unit(Camp::Black, General(casting), {0, 60})
                                  .Build();
    ASSERT_TRUE(u[0] && u[1]);
    red = u[0];
    black = u[1];
  }
  // A main skill that can break an enemy's main skill (a stun), aimed at nobody.
  static std::shared_ptr<SkillData> Breaker(float prepareSec = 1) {
    auto s = Sk("breaker", SkillData::TRIGGER_QI, 100);
    s->prepareSec = prepareSec;
    s->debuffs = {Ids::stun, 1000, 1000};
    return s;
  }
};

// Two preparations of 1 s each overlap. The one that causes the slow motion is timed by the real
// clock, the other by the slowed battle clock, so they last differently in real time.
TEST_F(SkillRelease, PreparationsRunInRealTimeUnderTheirOwnSlowMotionAndScaledUnderAnothers) {
  Soldier *red = nullptr, *black = nullptr;
  ASSERT_NO_FATAL_FAILURE(BreakerAndCaster(red, black));
  Skill *rs = red->skills->MainSkill(), *bs = black->skills->MainSkill();
  ASSERT_TRUE(rs && bs);
  // The enemy starts preparing first; then the breaker, which slows the battle.
  ASSERT_TRUE(black->TryReleaseMainSkill());
  // The caster has to be seen preparing before the breaker is asked; in the other order the
  // breaker would find no enemy skill to break and the battle would not slow.
  ASSERT_TRUE(StepUntil([&] { return bs->isPreparing; }, 30));
  const float blackStart = Real();
  ASSERT_TRUE(red->TryReleaseMainSkill());
  ASSERT_TRUE(StepUntil([&] { return rs->isPreparing; }, 30));
  const float redStart = Real();
  EXPECT_FLOAT_EQ(Scale(), 0.02f) << "the battle runs at 2 %";
  // The director remembers whose preparation slowed the battle; the reference has to be empty
  // again at the end.
  EXPECT_EQ(director->LastSlow.get(), red);
  float redEnd = 0, blackEnd = 0;
  ASSERT_TRUE(StepUntil(
      [&] {
        // Zero marks an end not seen yet, so each time is taken once, in the first frame after the
        // preparation stopped.
        if (!redEnd && !rs->isPreparing) redEnd = Real();
        if (!blackEnd && !bs->isPreparing) blackEnd = Real();
        return redEnd && blackEnd;
      },
      300));
  const float frame = 1.0f / 30 + 1e-3f;
  // Two frames of tolerance, since the start and the end are each noticed up to a frame late.
  EXPECT_NEAR(redEnd - redStart, 1.0f, 2 * frame) << "1 s of real time under its own slow motion";
  // The enemy's second ran scaled by 0.02 while the breaker held the slow motion.
  EXPECT_GT(blackEnd - blackStart, 1.7f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(director->LastSlow.get());
}

TEST_F(SkillRelease, ASlowedPreparationsEffectsRunAtNormalSpeedUntilThePreparationEnds) {
  Soldier *red = nullptr, *black = nullptr;
  ASSERT_NO_FATAL_FAILURE(BreakerAndCaster(red, black));
  Skill *rs = red->skills->MainSkill(), *bs = black->skills->MainSkill();
  ASSERT_TRUE(rs && bs);
  // The effect is named on the live skill and put in the cache before the release, so that the
  // preparation can show it from its first frames.
  rs->prepareFxFullName = "fx_star_glow";
  ASSERT_TRUE(world.CacheAssets({"fx_star_glow"}));
  // An enemy's main skill in preparation: the breaker's preparation slows the battle.
  ASSERT_TRUE(black->TryReleaseMainSkill());
  ASSERT_TRUE(StepUntil([&] { return bs->isPreparing; }, 30));
  ASSERT_TRUE(red->TryReleaseMainSkill());
  plat::SceneObject* fx = nullptr;
  // The effect is looked up under the general's own object. The assignment inside the condition
  // keeps the pointer from the frame in which it turned active.
  ASSERT_TRUE(StepUntil([&] { return (fx = red->sceneObject()->Find("fx_star_glow")) && fx->activeInHierarchy(); }, 30));
  auto* ps = fx->GetComponent<plat::ParticleSystem>();
  ASSERT_TRUE(ps && rs->isPreparing);
  // 1 / 0.02 = 50, and 50 x 0.02 gives the particles their normal speed.
  EXPECT_FLOAT_EQ(ps->simulationSpeed, 1 / 0.02f) << "the slow motion's scale countered";
  // Live references are taken while the objects exist; they turn empty if the effect is destroyed,
  // where a raw pointer would dangle.
  plat::LiveRef<plat::ParticleSystem> held(ps);
  plat::LiveRef<plat::SceneObject> effect(fx);
  ASSERT_TRUE(StepUntil([&] { return !rs->isPreparing; }, 300));
  // stopped with the preparation (handed back to the cache or freed), its systems at speed 1 again
  ASSERT_TRUE(StepUntil([&] { return !effect || !effect->activeInHierarchy(); }, 30));
  // An effect handed back to the cache can be shown again in another battle and would run 50 times
  // too fast if the speed stayed. A freed one has nothing left to check.
  if (held) { EXPECT_FLOAT_EQ(held->simulationSpeed, 1.0f); }
}

// The time scale is global, so a preparation that ends without restoring it would leave the whole
// battle at 2 %. Each way out stops the routine from a different side: a stun, the object switched
// off, the director cleared, the routine halted.
TEST_F(SkillRelease, TheTimeScaleIsBackAtOneOnEveryWayOutOfAPreparation) {
  auto casting = Sk("casting", SkillData::TRIGGER_QI, 100);
  // 30 s on both sides, far longer than the frames stepped here, so the scale cannot return
  // because a preparation simply ran out.
  casting->prepareSec = 30;
  enum class Way { Broken, Recycled, BattleCleared, Halted };
  for (Way way : {Way::Broken, Way::Recycled, Way::BattleCleared, Way::Halted}) {
    std::vector<Soldier*> u = Field()
                                  .Mode(Mode::PVE)
                                  .Road(10)
                                  .Unit(Camp::Red, General(Breaker(30)), {0, 0})
                                  .Unit(Camp::Black, General(casting), {0, 60})
                                  .Build();
    ASSERT_TRUE(u[0] && u[1]);
    Soldier *red = u[0], *black = u[1];
    // Some ways out may destroy the units, so the clean-up below reaches them through live
    // references.
    const plat::LiveRef<Soldier> redRef(red), blackRef(black);
    Skill* rs = red->skills->MainSkill();
    ASSERT_TRUE(black->TryReleaseMainSkill());
    ASSERT_TRUE(StepUntil([&] { return black->skills->MainSkill()->isPreparing; }, 30));
    ASSERT_TRUE(red->TryReleaseMainSkill());
    ASSERT_TRUE(StepUntil([&] { return rs->isPreparing; }, 30));
    // Without this check a battle that had not slowed at all would pass the test.
    ASSERT_FLOAT_EQ(Scale(), 0.02f);
    switch (way) {
      case Way::Broken: red->buff->Enable(Ids::stun, black, nullptr, 1000, 10); break;
      case Way::Recycled: red->sceneObject()->SetActive(false); break;
      case Way::BattleCleared: director->ClearState(); break;
      case Way::Halted: red->Halt(rs->doSkillId); break;
    }
    // An expectation instead of an assertion, so a failing case still reaches the clean-up and the
    // remaining ways are tried.
    EXPECT_TRUE(StepUntil([&] { return Scale() == 1.0f; }, 10)) << static_cast<int>(way);
    // A few more frames, to catch a routine that sets the slow scale again after it was restored.
    Step(3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << static_cast<int>(way);
    if (way == Way::Broken) {
      // (the unit lives on in this case only)
      EXPECT_TRUE(rs->beInterrupted);
      EXPECT_FALSE(rs->isPreparing);
    }
    // The next case on a fresh field.
    director->GetUs(Camp::Red).clear();
    director->GetUs(Camp::Black).clear();
    director->LastSlow = nullptr;
    director->SkillSlow().Clear();
    for (const plat::LiveRef<Soldier>& r : {redRef, blackRef})
      if (Soldier* s = r.get()) s->sceneObject()->SetActive(false);
  }
}

TEST_F(SkillRelease, AStunnedMainSkillRequestEndsInterruptedWithItsText) {
  std::vector<int32_t> texts;
  // Records the kind of each text; the handler refers to the local list and is removed in
  // TearDown.
  GlobalDelegate::showFightHUDText = [&](Soldier*, bool, FightHUDInfoType t, float) {
    texts.push_back(static_cast<int32_t>(t));
  };
  std::vector<Soldier*> u = Field().Mode(Mode::PVE).Road(10).Unit(Camp::Red, General(Breaker()), {0, 0}).Build();
  ASSERT_TRUE(u[0]);
  Soldier* red = u[0];
  Skill* rs = red->skills->MainSkill();
  // The stun is in place before the skill starts, so the refusal comes from the routine's own
  // check and not from a later interruption.
  red->buff->Enable(Ids::stun, red, nullptr, 1000, 10);
  // Started directly under its routine id: canNotSkill breaks it off at once.
  red->RunImmediate(rs->doSkillId);
  EXPECT_TRUE(rs->beInterrupted);
  EXPECT_FALSE(rs->routining);
  // A release that was refused is not counted, although its routine did start.
  EXPECT_EQ(rs->releaseCnt, 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), static_cast<int32_t>(FightHUDInfoType::Interupted)), 1)
      << "besides the stun's own text";
}

// After acting, a skill waits for its delayed parts. A message that arrives meanwhile ends the
// skill, is passed on to the parent routine, and the outstanding hit is given up.
TEST_F(SkillRelease, TheFinalWaitHandsRequestsAndFloatUpsToTheParent) {
  // A minor time skill with a delayed direct hit on everyone (hit time 2 s); the unit's main skill.
  auto main = Sk("main", SkillData::TRIGGER_QI, 100);
  // A 1000 s trigger keeps the skill from becoming ready by itself; the test starts it by hand.
  auto minor = Sk("minor", SkillData::TRIGGER_TIME, 1000);
  // The whole field as its scope, so the enemy 60 away is hit without any approach.
  minor->scopeType = SkillData::SCOPE_ALL;
  minor->damFactor = 0.01f;
  // 2 s is 60 frames, well after the message, which is posted in the first few.
  minor->hitTime = 2;
  WarriorData wd = General(main);
  wd.skill = {main, minor};
  std::vector<Soldier*> u = Field()
                                .Mode(Mode::PVE)
                                .Road(10)
                                .Begin(false)
                                .Unit(Camp::Red, wd, {0, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 60})
                                .Build();
  ASSERT_TRUE(u[0] && u[1]);
  Soldier *red = u[0], *enemy = u[1];
  Skill* mainSk = red->skills->MainSkill();
  Skill* minorSk = red->skills->activeSkill.at(1).get();
  ASSERT_TRUE(mainSk && minorSk && mainSk != minorSk);

  struct Case {
    const char* what;
    int32_t msg;
    bool hitLands;
  } cases[] = {{"the main skill's request cuts the minor skill", mainSk->doSkillId, false},
               {"a float-up ends it and is queued in front", RIds::FloatUp, false}};
  for (const Case& c : cases) {
    // The hit counter runs on over both cases, so each compares with its own starting count.
    const int32_t hitsBefore = hits.BySkill(enemy, red);
    // The minor skill runs as a child of the idle state (4), as the states start skills.
    red->Bind(RIds::Idle, [](int32_t, CoroutineBehaviour::Params) -> plat::Routine {
      while (true) co_yield plat::NextFrame();
    }, true);
    red->RunImmediate(RIds::Idle);
    // Pushing makes the minor skill a child of the idle routine, which gives it a parent to hand
    // the message to.
    red->PushRunImmediate(RIds::Idle, minorSk->doSkillId);
    ASSERT_TRUE(minorSk->routining) << c.what;
    Step(2);
    EXPECT_TRUE(minorSk->routining) << c.what << ": waiting for its delayed hit";
    // Addressed to the child, yet it is read below from the idle state's queue: the child must
    // pass it on unchanged, not answer it.
    red->PostTo(minorSk->doSkillId, c.msg);
    Step(2);
    EXPECT_FALSE(minorSk->routining) << c.what;
    int32_t id = 0;
    CoroutineBehaviour::MsgBody body;
    ASSERT_TRUE(red->GetMessage(RIds::Idle, id, body)) << c.what;
    EXPECT_EQ(id, c.msg) << c.what;
    // 3 s of frames, past the 2 s hit time, so a hit that was merely late would still be noticed.
    Step(90);
    EXPECT_EQ(hits.BySkill(enemy, red) - hitsBefore, c.hitLands ? 1 : 0) << c.what << ": the delayed hit dropped";
    red->Halt(RIds::Idle);
  }
}

// With nothing to wait for, the routine runs from start to end without giving up a frame.
TEST_F(SkillRelease, ASkillWithoutActionOrDelayedPartsEndsInTheFrameItActs) {
  auto quick = Sk("quick", SkillData::TRIGGER_TIME, 1000);
  WarriorData wd = General(Sk("main", SkillData::TRIGGER_QI, 100));
  wd.skill.push_back(quick);
  std::vector<Soldier*> u = Field().Mode(Mode::PVE).Road(10).Begin(false).Unit(Camp::Red, wd, {0, 0}).Build();
  ASSERT_TRUE(u[0]);
  Skill* sk = u[0]->skills->activeSkill.at(1).get();
  // A negative id means the skill has no action. With one the routine would wait for it and the
  // checks below would not apply.
  ASSERT_LT(sk->aniId, 0);
  u[0]->RunImmediate(sk->doSkillId);
  EXPECT_EQ(sk->releaseCnt, 1);
  EXPECT_FALSE(sk->routining) << "ended inside the start call";
  // The running count is raised and lowered within the same call; a leftover would make the skill
  // look busy.
  EXPECT_EQ(sk->runningCnt, 0);
}

// In this mode a main skill gets cheaper as it is used: 800 becomes 400, 200 and 100 after the
// first three releases, and the fourth changes nothing.
TEST_F(SkillRelease, HalfRageLevelsHalveTheFirstThreeReleasesAndTheWeaponChangesOnce) {
  auto main = Sk("main", SkillData::TRIGGER_QI, 800);
  main->prepareSec = 0.1f;
  // Only the right hand is given a weapon. The skill names none for the left, so that hand must
  // keep what it holds.
  main->rightWeaponName = "no_such_weapon";
  std::vector<Soldier*> u = Field().Mode(Mode::PVE_HEROS).Road(10).Begin(false).Unit(Camp::Red, General(main), {0, 0}).Build();
  ASSERT_TRUE(u[0]);
  Soldier* red = u[0];
  Skill* sk = red->skills->MainSkill();
  ASSERT_TRUE(sk);
  // Taken before the first release, so a change made by any of the four would show.
  const std::string left = red->leftWeaponName;
  const float want[] = {400, 200, 100, 100};
  for (int i = 0; i < 4; ++i) {
    // Started under its routine id; the loop does not refill the rage a request would need.
    red->RunImmediate(sk->doSkillId);
    ASSERT_TRUE(StepUntil([&] { return !sk->routining; }, 300)) << i;
    // Read after the release has ended, so the first value is already the halved 400.
    EXPECT_FLOAT_EQ(sk->TriggerValue(), want[i]) << i;
    EXPECT_TRUE(sk->weaponChanged);
    EXPECT_EQ(red->leftWeaponName, left) << "an empty hand keeps its weapon";
  }
  EXPECT_EQ(sk->releaseCnt, 4);
}

// Listeners get a start and an end for each preparation sound. An end that went missing would
// leave them believing that the sound still plays, so it must be sent even when the routine is cut
// off.
TEST_F(SkillRelease, ThePreparationSoundsEventsPairUpEvenWhenTheRoutineIsStopped) {
  std::vector<bool> events;
  // The message carries two values, the second being true at the start and false at the end. The
  // owner and the name identify the subscription for its removal.
  world.bus->Subscribe(MsgDef::Notify_MainSkillSounding, MsgAction::Named(this, "sounding", [&](const plat::Value& v) {
                         if (v.IsArray() && v.AsArray().size() == 2) events.push_back(v.AsArray()[1].AsBool());
                       }));
  auto main = Sk("main", SkillData::TRIGGER_QI, 100);
  main->prepareSec = 5;
  std::vector<Soldier*> u = Field().Mode(Mode::PVE).Road(10).Begin(false).Unit(Camp::Red, General(main), {0, 0}).Build();
  ASSERT_TRUE(u[0]);
  Soldier* red = u[0];
  Skill* sk = red->skills->MainSkill();
  sk->prepareSoundFullName.clear();
  red->RunImmediate(sk->doSkillId);
  // Both events arrive within 30 frames although the preparation lasts 5 s: the end follows the
  // sound's length, not the preparation's.
  ASSERT_TRUE(StepUntil([&] { return events.size() == 2; }, 30)) << "a sound of no length plays out at once";
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  // The first general is still preparing and is stopped here, so that it sends nothing during the
  // second part.
  red->Halt(sk->doSkillId);
  Step(2);

  // A routine stopped while its sound of 2 s plays still sends the end.
  auto asset = std::make_shared<plat::AudioClipAsset>("prepare_2s");
  asset->length = 2;
  // Supplies a clip with a known length of 2 s. The lookup holds the asset by shared pointer,
  // which keeps it alive as long as the delegate is set.
  ResDelegate::sharedAudioClip = [asset](const std::string& n) { return n == "prepare_2s" ? asset : nullptr; };
  auto wusheng = Sk("wusheng", SkillData::TRIGGER_QI, 100);
  std::vector<Soldier*> g = Field().Mode(Mode::PVE).Road(10).Begin(false).Unit(Camp::Red, General(wusheng), {5, 0}).Build();
  ASSERT_TRUE(g[0]);
  Skill* ws = g[0]->skills->MainSkill();
  ws->prepareSoundFullName = "prepare_2s";
  events.clear();
  // The sound routine runs by itself, apart from a release, so that stopping it is the only thing
  // under test. It sends the start before its first wait, inside this call.
  g[0]->StartCoroutine(ws->PlayPrepareSound());
  EXPECT_EQ(events, (std::vector<bool>{true}));
  // Five frames are about 0.17 s of the 2 s, so an end event at this point would be too early.
  Step(5);
  EXPECT_EQ(events, (std::vector<bool>{true})) << "the sound still plays";
  // Stopping drops the routine in the middle of its wait. The end can then come only from its
  // clean-up, not from the code after the wait.
  g[0]->StopAllCoroutines();
  Step(2);
  EXPECT_EQ(events, (std::vector<bool>{true, false}));
  ResDelegate::sharedAudioClip = nullptr;  // the next set-up fills it again
  // The owner and the name match the earlier subscription, so the empty function serves just to
  // build the key. Without the removal the bus would keep a handler that refers to the local event
  // list.
  world.bus->Unsubscribe(MsgDef::Notify_MainSkillSounding, MsgAction::Named(this, "sounding", [](const plat::Value&) {}));
}

}  // namespace

// The battle loop of the director: how a loaded battle starts by mode and scripted level, and the
// work of each frame (crowds, wave hand-over, tap picking, the endless road, the marching count).
#include <gtest/gtest.h>

#include <algorithm>

#include "DirectorFixture.h"
#include "core/BattleDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/QualityManager.h"
#include "platform/engine/Input.h"
#include "platform/media/Camera.h"

namespace {

// Takes sample levels through loading, start and single frames of battle, and checks the
// director's state along with the messages and camera calls recorded on the way. Load stops at a
// loaded field and returns the start action, so a test can look at the moment before and after it;
// Run goes straight on to the fighting. The recorded messages pile up by type, so a test either
// clears a list first or compares it with an earlier size.
class BattleLoop : public DirectorTest {
 protected:
  // Looks through the camera calls recorded so far for this name with exactly this value; neither
  // the order nor the number of such calls matters.
  bool Recorded(const std::string& what, float value) const {
    return std::any_of(trace.cameraCalls.begin(), trace.cameraCalls.end(),
                       [&](const LevelBehaviour::CameraCall& c) { return c.what == what && c.value == value; });
  }
  // The objects of the units announced with event 114, in order.
  std::vector<plat::SceneObject*> Created() {
    std::vector<plat::SceneObject*> out;
    for (const plat::Value& v : events[MsgDef::Notify_SoldierCreate]) out.push_back(v.AsEngine<plat::SceneObject>());
    return out;
  }
};

TEST_F(BattleLoop, TheStartActionStartsAtOnceAfterTheBattleWindowOrLaterByModeAndScriptedLevel) {
  // Mode and scripted level decide together. PVE alone shows three outcomes: specId 0 sends event
  // 129 and waits, 5 is gaming at once, and 4 does neither, so both flags are false.
  struct Case {
    Mode mode;
    int32_t specId;
    bool pveStart;  // event 129 with the start request; the window starts the battle
    bool atOnce;    // gaming right after the start action
  } cases[] = {
      {Mode::PVE, 0, true, false},         {Mode::PVE_WORLDBOSS, 0, true, false},
      {Mode::PVE_LIMIT_WORLDBOSS, 0, true, false}, {Mode::PVE_HEROS, 0, true, false},
      {Mode::None, 0, false, true},        {Mode::PVP, 0, false, true},
      {Mode::PVP_TONGTIAN, 0, false, true}, {Mode::PVE, 5, false, true},
      {Mode::PVE, 4, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " spec " << c.specId);
    // The framework sets the fixture up once per test, so each row after the first renews it by
    // hand. Messages of one row would otherwise count in the next.
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    std::vector<bool> told;
    // Refers to this row's own vector and is therefore installed anew for every row.
    BattleDelegate::setGaming = [&told](bool g) { told.push_back(g); };
    auto level = Level(c.mode, {102, 0, 1}, {Wave({102, 1, 0}, 80, -1)});
    level->specId = c.specId;
    auto wise = std::make_shared<SkillData>();
    wise->name = "wise_fire";
    level->enemyWiseSkill->skill = {wise};
    auto request = std::make_shared<LevelInfo>();
    director->info = plat::Value(request);
    std::function<void()> start = Load(level);
    ASSERT_TRUE(start);
    EXPECT_FALSE(director->IsGaming());
    start();
    ASSERT_EQ(events[MsgDef::Notify_PVEStart].size(), c.pveStart ? 1u : 0u);
    if (c.pveStart) { EXPECT_EQ(events[MsgDef::Notify_PVEStart][0].As<LevelInfo>(), request); }
    EXPECT_EQ(director->IsGaming(), c.atOnce);
    if (c.specId == 4 || c.specId == 5) { EXPECT_TRUE(Recorded("BattleCamera.Open", 0)); }
    // Takes the place of whatever starts a waiting battle. On both paths setGaming must be told
    // true exactly once.
    if (!director->IsGaming()) director->DoStartBattle();
    EXPECT_EQ(told, std::vector<bool>{true});
    // Player units, then active enemies, each announced; the strategist starts unannounced.
    ASSERT_EQ(director->wiseEnemy.size(), 1u);
    EXPECT_TRUE(director->wiseEnemy[0]->started);
    std::vector<plat::SceneObject*> expected;
    for (const auto* list : {&director->player, &director->activeEnemy})
      for (const auto& s : *list) expected.push_back(s->sceneObject());
    EXPECT_EQ(Created(), expected);
    for (const auto& s : director->activeEnemy) { EXPECT_EQ(s->sceneObject()->activeSelf(), c.specId != 5); }
  }
}

TEST_F(BattleLoop, ThePrologueStartsItsUnitsOnlyWhenTheOpeningDialogueEnds) {
  struct Call {
    std::string key, player;
    bool redialog = false;
    GlobalDelegate::Action onFinished;
  };
  std::vector<Call> calls;
  // Keeps the closing callback without running it, so the test itself decides when the dialogue
  // ends.
  GlobalDelegate::debate = [&calls](const std::string& key, GlobalDelegate::Action, GlobalDelegate::Action onFinished,
                                    const std::string& player, bool redialog) {
    calls.push_back({key, player, redialog, std::move(onFinished)});
  };
  auto level = Level(Mode::PVE_PROLOGUE, {102, 0, 1}, {Wave({101, 1}, 80, -1)});
  level->specId = 1;
  std::function<void()> start = Load(level);
  ASSERT_TRUE(start);
  start();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].key, "PVE_PROLOGUE_BEGIN");
  EXPECT_EQ(calls[0].player, "");
  EXPECT_TRUE(calls[0].redialog);
  EXPECT_TRUE(Recorded("BattleCamera.Open", 1)) << "the camera opens waiting";
  // Thirty frames show that time alone does not start the battle.
  Step(30);
  EXPECT_FALSE(director->IsGaming());
  EXPECT_FALSE(Player(0)->started);
  EXPECT_TRUE(events[MsgDef::Notify_SoldierCreate].empty());
  calls[0].onFinished();
  EXPECT_TRUE(director->IsGaming());
  EXPECT_TRUE(Player(0)->started);
  EXPECT_EQ(events[MsgDef::Notify_SoldierCreate].size(), 3u);
  EXPECT_TRUE(Recorded("BattleCamera.ClearSeqWait", 0));
  // The delegate outlives this test while its lambda refers to the local calls, so it is taken out
  // before that vector goes.
  GlobalDelegate::debate = nullptr;
}

TEST_F(BattleLoop, OfTwoCrowdedUnitsOfASideOnlyTheLastLivingOneWaits) {
  ASSERT_TRUE(Run(Level(Mode::PVE, {103, 2, 2, 2}, {Wave({101, 1}, 80, -1)})));
  Soldier* a = Player(0);
  Soldier* b = Player(1);
  Soldier* c = Player(2);
  Step(2);
  for (Soldier* s : {a, b, c}) ASSERT_FALSE(s->wait);
  director->AddCrowdMove(a);
  director->AddCrowdMove(b);
  // A repeated entry within the frame is dropped, leaving a and b. The next step makes b, the
  // last, wait and empties the list, so units must be added again each frame.
  director->AddCrowdMove(b);
  EXPECT_EQ(director->crowdPlayer.size(), 2u) << "once a frame";
  Step();
  EXPECT_FALSE(a->wait);
  EXPECT_TRUE(b->wait);
  EXPECT_TRUE(director->crowdPlayer.empty());
  // A dead last entry passes the wait on to the one before.
  director->AddCrowdMove(a);
  director->AddCrowdMove(c);
  // With the list at a, c and the last one dead, the search goes back one place and a has to wait.
  c->fightData->life = 0;
  Step();
  EXPECT_TRUE(a->wait);
  EXPECT_FALSE(c->wait);
}

TEST_F(BattleLoop, AnExhaustedWaveHandsOverToTheNextInTheSameFrame) {
  auto first = Wave({102, 1, 1}, 80, -1, 1);
  // Removes the delay before reinforcements. Each wave has two units and a first batch of one, so
  // both still have a code left once the battle runs.
  first->supplementDt = 0;
  ASSERT_TRUE(Run(Level(Mode::PVE, {102, 0, 1}, {first, Wave({102, 2, 2}, 90, -1, 1)})));
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  ASSERT_EQ(director->enemyFlock.size(), 2u);
  // Waves may already have been announced by now, so only the increase is checked.
  const size_t waves = events[MsgDef::Notify_NextWave].size();
  ASSERT_TRUE(Kill(Enemy(0)));
  // The first wave's reinforcement and the second wave's first batch come in one frame.
  ASSERT_TRUE(StepUntil([&] { return !director->activeEnemy.empty(); }));
  ASSERT_EQ(director->activeEnemy.size(), 2u);
  EXPECT_EQ(Enemy(0)->FlockId, 0);
  EXPECT_EQ(Enemy(1)->FlockId, 1);
  EXPECT_EQ(Enemy(1)->sceneObject()->name(), "soldier_gongbing");
  // The first wave has used its second and last code and is gone; the second has placed one of two
  // and stays queued.
  EXPECT_EQ(director->enemyFlock.size(), 1u);
  EXPECT_EQ(events[MsgDef::Notify_NextWave].size(), waves + 1);
  EXPECT_TRUE(director->IsGaming());
}

TEST_F(BattleLoop, TapsPickLivingUnitsAndTheEndlessRoadLeapsExceptInModesWithoutTapPicking) {
  plat::SceneObject* camObject = plat::SceneObject::Create("battle camera");
  plat::Camera* camera = camObject->AddComponent<plat::Camera>();
  LevelBehaviour::seams().battleCamera = [camera] { return camera; };
  int roadChecks = 0;
  // Counting the calls shows whether a mode looks at the road at all, even when nothing moves.
  LevelBehaviour::seams().camInvisibleBeginZ = [&roadChecks] {
    ++roadChecks;
    return 50.0f;
  };
  struct Case {
    Mode mode;
    bool picks;
    bool road;
  } cases[] = {{Mode::PVE_ALLWAYSATTACK, true, true}, {Mode::PVE, true, false}, {Mode::PVP, false, false},
               {Mode::PVE_WORLDBOSS, false, false}, {Mode::PVE_LIMIT_WORLDBOSS, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    events[MsgDef::Notify_ClickWujiang].clear();
    roadChecks = 0;
    // Ends the previous row's battle. The recycle clears leveling, without which the next level
    // would not be set up.
    world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
    std::function<void()> start = Load(Level(c.mode, {101, 0}, {Wave({101, 1}, 80, -1)}));
    ASSERT_TRUE(start);
    if (c.mode == Mode::PVE_ALLWAYSATTACK) {
      // The loader lays two copies of the sample scene, at 0 and 40.
      ASSERT_TRUE(director->scene);
      ASSERT_EQ(director->zOffset, 80);
      ASSERT_EQ(director->scene->childCount(), 2u);
      EXPECT_FLOAT_EQ(director->scene->GetChild(1)->localPosition().z, 40);
    }
    start();
    if (!director->IsGaming()) director->DoStartBattle();
    Soldier* guanyu = Player(0);
    const plat::Vec3 chest{guanyu->Pos().x, 1, guanyu->Pos().y};
    // The camera stands 6 above and 8 behind the chest and looks along (0, -6, 8), straight at it.
    // The screen point is valid only for this pose, so it is computed afterwards.
    camObject->SetPosition(chest + plat::Vec3{0, 6, -8});
    camObject->SetRotation(plat::Quat::LookRotation(plat::Vec3{0, -6, 8}));
    const plat::Vec3 screen = camera->WorldToScreenPoint(chest);
    plat::InputState& input = plat::InputState::Current();
    input.SetMousePosition({screen.x, screen.y});
    input.PressMouseButton(0);
    Step(3);
    input.ReleaseMouseButton(0);
    Step();
    const auto& clicks = events[MsgDef::Notify_ClickWujiang];
    if (c.picks) {
      ASSERT_EQ(clicks.size(), 3u) << "every frame the button is held";
      EXPECT_EQ(clicks[0].AsEngine<plat::SceneObject>(), guanyu->sceneObject());
    } else {
      EXPECT_TRUE(clicks.empty());
    }
    EXPECT_EQ(roadChecks > 0, c.road);
    if (c.road) {
      // The copy at 0 lies behind the invisible depth: it leaps to 80; the one at 40 stays.
      ASSERT_TRUE(director->scene);
      ASSERT_EQ(director->scene->childCount(), 2u);
      EXPECT_FLOAT_EQ(director->scene->GetChild(0)->localPosition().z, 80);
      EXPECT_FLOAT_EQ(director->scene->GetChild(1)->localPosition().z, 40);
      // The leaping copy lands on the old offset of 80, which then grows by the spacing of the
      // copies: 80 + 40 = 120.
      EXPECT_FLOAT_EQ(director->zOffset, 120);
      EXPECT_LE(roadChecks, 2) << "paced by 0.1 s of real time";
    }
    // A dead unit is not picked.
    if (c.picks) {
      events[MsgDef::Notify_ClickWujiang].clear();
      guanyu->fightData->life = 0;
      input.PressMouseButton(0);
      Step();
      input.ReleaseMouseButton(0);
      EXPECT_TRUE(events[MsgDef::Notify_ClickWujiang].empty());
      guanyu->fightData->life = 1;
    }
  }
}

TEST_F(BattleLoop, TheMarchingGeneralsAreCountedAfterTheUnitsMoved) {
  // Two generals and one soldier: the soldier marches along but must not be counted, so both
  // counts stop at 2.
  auto level = Level(Mode::PVE, {103, 0, 1, 2}, {Wave({101, 1}, 200, -1)});
  level->playerFlockData[0]->fightMode = static_cast<int32_t>(FightMode::Positive);
  ASSERT_TRUE(Run(level));
  EXPECT_EQ(director->playerBossCnt, 2);
  ASSERT_TRUE(StepUntil([&] { return director->forwardBossPlayerCnt == 2; }));
  EXPECT_TRUE(director->KeepLane(Camp::Red));
  EXPECT_FALSE(director->KeepLane(Camp::Black));
  director->SkipGame();
  // The count stood at 2 before SkipGame, so it can reach 0 only if it is still being renewed
  // afterwards.
  ASSERT_TRUE(StepUntil([&] { return director->forwardBossPlayerCnt == 0; })) << "counted in every state";
}

TEST_F(BattleLoop, MainSkillCastersAndHintsGoByCamp) {
  ASSERT_TRUE(Run(Level(Mode::PVE, {102, 0, 1}, {Wave({101, 0}, 80, -1)})));
  Soldier* mine = Player(0);
  Soldier* theirs = Enemy(0);
  director->AddMainSkilling(mine);
  director->AddMainSkilling(mine);
  director->AddMainSkilling(theirs);
  ASSERT_TRUE(director->GetMainSkilling(Camp::Red));
  EXPECT_EQ(director->GetMainSkilling(Camp::Red)->size(), 1u);
  EXPECT_EQ(director->GetMainSkilling(Camp::Black)->size(), 1u);
  // A camp other than Red and Black has no list and gives null, whereas a known camp without
  // casters gives an empty list.
  EXPECT_EQ(director->GetMainSkilling(static_cast<Camp>(2)), nullptr);
  director->RemoveMainSkilling(mine);
  EXPECT_TRUE(director->GetMainSkilling(Camp::Red)->empty());

  // Event 130 [unit, canUse] reaches living units only.
  auto hint = [&](Soldier* s, bool canUse) {
    world.bus->Broadcast(MsgDef::Notify_IfCanUseMainSkill,
                         plat::Value(plat::ValueArray{plat::Value(s->sceneObject()), plat::Value(canUse)}));
  };
  hint(mine, true);
  EXPECT_EQ(mine->hintUseMainSkill, QualityManager::FullQiFx());
  hint(mine, false);
  EXPECT_FALSE(mine->hintUseMainSkill);
  // Life is set to zero before the hint, so the flag stays false although the message says the
  // skill can be used.
  theirs->fightData->life = 0;
  hint(theirs, true);
  EXPECT_FALSE(theirs->hintUseMainSkill);
}

}  // namespace

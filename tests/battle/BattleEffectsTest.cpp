// The battle effects on the real director and battle camera in simulated time: the win flash (its
// row of "gameover", its exposure over the camera's slow motion, and its end when the camera cannot
// slow the game), the souls of dead enemies flying to the kill counter (event 136), and the boss
// entrance of scripted level 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "battle/ModelComponents.h"
#include "core/FXManager.h"
#include "core/GlobalDelegate.h"
#include "platform/engine/Layers.h"
#include "platform/media/Particles.h"
#include "resources/ObjectCache.h"

namespace {

using plat::Vec2;
using plat::Vec3;

class BattleEffects : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    if (HasFatalFailure()) return;
    combos.clear();
    world.bus->Subscribe(MsgDef::Notify_ShowCombo, MsgAction::Named(this, "combo", [this](const plat::Value& v) {
                           combos.push_back(v.AsBool());
                         }));
  }
  void TearDown() override {
    GlobalDelegate::getPixelScale = nullptr;
    testing_support::BattleContent::Quality(2);
    EffectsTest::TearDown();
  }
  // Steps frames until event 111 (or the bound); whether it came.
  bool WaitEnd(int maxFrames = 300) {
    return StepUntil([&] { return !events[MsgDef::Notify_BattleEnd].empty(); }, maxFrames);
  }

  std::vector<bool> combos;
};

// ---- the win flash ----

TEST_F(BattleEffects, TheWinFlashTakesItsValuesFromTheWinRowCellByCell) {
  using FX = LevelBehaviour::GameOverFX;
  using Tween = FX::TweenType;
  const std::vector<std::string> columns = {"key",  "beginSlowF", "exposeFactor", "slowFactor",
                                            "slowSec", "zoomInDist", "zoomTweenType"};
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> rows;  // none: no table
    float beginSlowF, exposeFactor, slowFactor, slowTime, zoomInDist;
    Tween zoomInTween;
  };
  const Case cases[] = {
      {"no table", {}, 0.6f, 2.5f, 0.3f, 0.8f, 2.5f, Tween::EaseInOutBounce},
      {"a full row beside another",
       {{"lose", "0.1", "9", "0.9", "3", "1", "0"}, {"win", "0.5", "3", "0.25", "1.2", "4", "2"}},
       0.5f, 3, 0.25f, 1.2f, 4, Tween::EaseInOutQuad},
      {"cells that are empty or do not parse, and easings outside the table",
       {{"win", "", "x", "0.4", "1e99", "2", "32"}}, 0.6f, 2.5f, 0.4f, 0.8f, 2, Tween::EaseInOutBounce},
      {"a negative easing", {{"win", "0.7", "", "", "", "", "-1"}}, 0.7f, 2.5f, 0.3f, 0.8f, 2.5f,
       Tween::EaseInOutBounce},
      {"no row \"win\"", {{"lose", "0.1", "9", "0.9", "3", "1", "0"}}, 0.6f, 2.5f, 0.3f, 0.8f, 2.5f,
       Tween::EaseInOutBounce},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    tables.Clear();
    if (!c.rows.empty()) tables.Put(FX::kTable, columns, c.rows);
    const FX fx(*director);
    EXPECT_FLOAT_EQ(fx.beginSlowF, c.beginSlowF);
    EXPECT_FLOAT_EQ(fx.exposeFactor, c.exposeFactor);
    EXPECT_FLOAT_EQ(fx.slowFactor, c.slowFactor);
    EXPECT_FLOAT_EQ(fx.slowTime, c.slowTime);
    EXPECT_FLOAT_EQ(fx.zoomInDist, c.zoomInDist);
    EXPECT_EQ(fx.zoomInTween, c.zoomInTween);
  }
}

TEST_F(BattleEffects, TheWinFlashBrightensToItsPeakAndBackOverTheCamerasSlowMotionWhileTheCameraZoomsIn) {
  LevelBehaviour::GameOverFX& fx = *director->gameOverFx;
  // Up from 1 to 2.5 over the first 0.6 of the show, back to 1 over the rest.
  const std::pair<float, float> curve[] = {{0, 1}, {0.3f, 1.75f}, {0.6f, 2.5f}, {0.8f, 1.75f}, {1, 1}};
  for (const auto& [t, expose] : curve) { EXPECT_NEAR(fx.ExposeAt(t), expose, 1e-5) << t; }
  const double start = RealTime();
  const plat::RoutineRef flash = director->StartRoutine(fx.DoGameOverShowWin());
  ASSERT_TRUE(flash.Running());
  EXPECT_TRUE(scene->Overexpose());
  EXPECT_TRUE(fx.Showing());
  EXPECT_TRUE(cam->IsZooming());
  float peak = 0;
  double ended = -1;
  for (int frame = 0; frame < 60 && ended < 0; ++frame) {
    Step();
    const double t = (RealTime() - start) / fx.slowTime;
    SCOPED_TRACE(t);
    if (!flash.Running()) {
      ended = RealTime() - start;
      break;
    }
    if (t < 1 - 1e-6) {
      EXPECT_TRUE(scene->Overexpose());
      EXPECT_FLOAT_EQ(clock().timeScale(), fx.slowFactor);
      EXPECT_NEAR(scene->ExposeFactor(), fx.ExposeAt(static_cast<float>(t)), 1e-4);
    }
    peak = std::max(peak, scene->ExposeFactor());
  }
  // The exposure climbs to 2.5 at 0.6 of the show (at most a frame's worth short of it), then
  // falls back to 1; everything is back when the slow motion has run its 0.8 s of real time.
  EXPECT_GT(peak, 2.3f);
  EXPECT_LE(peak, 2.5f);
  EXPECT_NEAR(ended, 0.8, 0.1);
  EXPECT_FALSE(fx.Showing());
  EXPECT_FALSE(scene->Overexpose());
  EXPECT_FLOAT_EQ(scene->ExposeFactor(), 1);
  EXPECT_FLOAT_EQ(clock().timeScale(), 1);
  EXPECT_FLOAT_EQ(cam->zoomDist, 2.5f);
}

// A flash the camera cannot slow for would never end, and the battle with it: it ends at once, or
// as soon as the camera's slow motion is stopped, and event 111 still comes two seconds later.
TEST_F(BattleEffects, AWinFlashThatTheCameraCannotSlowForEndsAndTheBattleStillEnds) {
  struct Case {
    const char* name;
    std::function<void(BattleCamera*)> before;  // before the game over
    std::function<void(BattleCamera*)> during;  // 5 frames after it
    bool overexposed;                            // the flash turned the over-exposure on
  } cases[] = {
      {"no battle camera", [](BattleCamera* c) { plat::Destroy(c->sceneObject()); }, nullptr, false},
      {"the camera slows the game already", [](BattleCamera* c) { c->SlowTime(0.5f, 3); }, nullptr, false},
      {"the camera is cleared during the flash", nullptr, [](BattleCamera* c) { c->ClearStates(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    ASSERT_TRUE(Run(Level(Mode::None, {102, 0, 1}, {Wave({101, 1}, 80, -1)})));
    if (c.before) c.before(cam);
    Step();
    const double start = GameTime();
    director->OnGameOver(LevelBehaviour::GameOverType::Win);
    EXPECT_EQ(scene->Overexpose(), c.overexposed);
    Step(5);
    if (c.during) c.during(cam);
    ASSERT_TRUE(WaitEnd(400));
    EXPECT_FALSE(scene->Overexpose());
    EXPECT_FALSE(director->gameOverFx->Showing());
    EXPECT_NEAR(GameTime() - start, 2, c.during ? 0.2 : 0.05) << "the end routine's two seconds";
  }
}

// ---- souls ----

TEST_F(BattleEffects, ADeadEnemysSoulFliesOnlyWhereAndWhileSoulsAreShown) {
  struct Case {
    const char* name;
    Mode mode;
    int32_t specId;
    int32_t quality;
    bool gaming;
    bool camera;
    bool flies;
  } cases[] = {
      {"a stage battle", Mode::PVE, 0, 2, true, true, true},
      {"a scripted level other than 1", Mode::PVE, 3, 2, true, true, true},
      {"PVP", Mode::PVP, 0, 2, true, true, false},
      {"the world boss", Mode::PVE_WORLDBOSS, 0, 2, true, true, false},
      {"the limited world boss", Mode::PVE_LIMIT_WORLDBOSS, 0, 2, true, true, false},
      {"scripted level 1", Mode::PVE_PROLOGUE, 1, 2, true, true, false},
      {"souls off by the quality settings", Mode::PVE, 0, 1, true, true, false},
      {"no battle running", Mode::PVE, 0, 2, false, true, false},
      {"no battle camera to project from", Mode::PVE, 0, 2, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    Field().Mode(c.mode).SpecId(c.specId).Build();
    testing_support::BattleContent::Quality(c.quality);
    director->gaming = c.gaming;
    if (!c.camera) plat::Destroy(cam->sceneObject());
    Step();
    director->PlaySoulFx({0, 10});
    if (!c.flies) {
      EXPECT_EQ(combos, std::vector<bool>{false}) << "at once";
      EXPECT_EQ(director->soulPlayingCnt, 0);
      continue;
    }
    EXPECT_TRUE(combos.empty());
    EXPECT_EQ(director->soulPlayingCnt, 1);
    ASSERT_TRUE(StepUntil([&] { return !combos.empty(); }, 120));
    EXPECT_EQ(combos, std::vector<bool>{true});
    EXPECT_EQ(director->soulPlayingCnt, 0);
  }
}

TEST_F(BattleEffects, FifteenSoulsFlyAtOnceAndTheSixteenthIsReportedWithoutOne) {
  Field().Mode(Mode::PVE).Build();
  director->gaming = true;
  for (int i = 0; i < 15; ++i) director->PlaySoulFx({static_cast<float>(i - 7), 10});
  EXPECT_EQ(director->soulPlayingCnt, 15);
  EXPECT_TRUE(combos.empty());
  director->PlaySoulFx({0, 12});
  EXPECT_EQ(combos, std::vector<bool>{false});
  EXPECT_EQ(director->soulPlayingCnt, 15);
  ASSERT_TRUE(StepUntil([&] { return director->soulPlayingCnt == 0; }, 120));
  EXPECT_EQ(std::count(combos.begin(), combos.end(), true), 15);
  // A room made by an arrival takes the next soul.
  director->PlaySoulFx({0, 12});
  EXPECT_EQ(director->soulPlayingCnt, 1);
}

// The flight on the HUD layer, in pixels from the screen's centre: from the dead unit's point
// raised by 2 to the upper left corner inset by 65 x the UI scale, over 4 x its length / the
// screen width in game seconds. A battle that stops meanwhile holds the soul where it is; the
// flight still ends in time and reports its arrival.
TEST_F(BattleEffects, ASoulFliesFromTheDeadUnitToTheUpperLeftCornerInGameTime) {
  struct Case {
    const char* name;
    bool battleStops;
  } cases[] = {{"the battle runs", false}, {"the battle stops midway", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (&c != &cases[0]) {
      TearDown();
      SetUp();
    }
    GlobalDelegate::getPixelScale = [] { return 2.0f; };
    Field().Mode(Mode::PVE).Build();
    director->gaming = true;
    cam->sceneObject()->SetPosition({0, 12, -6});
    cam->sceneObject()->SetRotation(plat::Quat::Euler(50, 0, 0));
    plat::Camera* camera = cam->Camera();
    const Vec2 dead{3, 8};
    const Vec3 s = camera->WorldToScreenPoint({dead.x, 2, dead.y});
    const Vec3 start{s.x - 640, s.y - 360, 0};
    const Vec3 corner{130 - 640, 360 - 130, 0};
    const double during = 4 * (corner - start).Length() / 1280;
    ASSERT_GT(during, 0.5);

    const std::string& name = SpecialFX::sf_name()[SpecialFX::sf_deadSoul];
    ASSERT_FALSE(name.empty());
    const double from = GameTime();
    director->PlaySoulFx(dead);
    plat::SceneObject* soul = nullptr;
    for (const auto& ref : world.fx->cache)
      if (ref && ref->name() == name) soul = ref.get();
    ASSERT_TRUE(soul) << "the soul effect plays";
    const plat::LiveRef<plat::SceneObject> soulRef(soul);
    EXPECT_EQ(soul->position(), start);
    const int hud = plat::Layers::NameToLayer("HudText");
    soul->ForEachDescendant([hud](plat::SceneObject* o) { EXPECT_EQ(o->layer(), hud) << o->name(); });
    Step();
    std::vector<plat::ParticleSystem*> systems;
    FXManager::GetAllParticleSystem(soul, systems);
    ASSERT_FALSE(systems.empty());
    const plat::ParticleSystem* authored = nullptr;
    if (auto* o = world.cache->CreateObject(name, false)) {
      std::vector<plat::ParticleSystem*> fresh;
      FXManager::GetAllParticleSystem(o, fresh);
      ASSERT_EQ(fresh.size(), systems.size());
      authored = fresh[0];
      EXPECT_FLOAT_EQ(systems[0]->startSize, 2 * authored->startSize) << "scaled by the UI scale";
      plat::Destroy(o);
    }

    Vec3 held;
    while (combos.empty() && GameTime() - from < during + 1) {
      if (c.battleStops && director->gaming && GameTime() - from > during / 2) {
        director->gaming = false;
        held = soulRef->position();
      }
      Step();
      if (soulRef && !director->gaming && c.battleStops) { EXPECT_EQ(soulRef->position(), held) << "it stays"; }
    }
    ASSERT_EQ(combos, std::vector<bool>{true});
    EXPECT_NEAR(GameTime() - from, during, 1.5 / 30) << "the flight's game seconds";
    EXPECT_EQ(director->soulPlayingCnt, 0);
    if (!c.battleStops) {
      ASSERT_TRUE(soulRef) << "the effect lives until the end of its frame";
      EXPECT_NEAR((soulRef->position() - corner).Length(), 0, 1e-2) << "at the corner";
    }
    StepUntil([&] { return !soulRef; }, 60);
    EXPECT_FALSE(soulRef) << "the effect ends once the flight is over";
  }
}

TEST_F(BattleEffects, SoulsInFlightGoWithTheFieldAndLeaveTheCountAtZero) {
  Field().Mode(Mode::PVE).Build();
  director->gaming = true;
  director->PlaySoulFx({0, 10});
  director->PlaySoulFx({1, 10});
  ASSERT_EQ(director->soulPlayingCnt, 2);
  world.bus->Broadcast(SysMsgDef::Notify_Battle_Recyle, plat::Value());
  EXPECT_EQ(director->soulPlayingCnt, 0);
  Step(120);
  EXPECT_EQ(director->soulPlayingCnt, 0) << "no flight of the old field counts down the new one";
  EXPECT_TRUE(combos.empty());
}

// ---- the boss entrance of scripted level 1 ----

TEST_F(BattleEffects, TheFirstScriptedLevelsBossEntranceLinesUpThePlayerAndBringsTheBossIn) {
  autoClose = true;  // the opening dialogue
  // The first wave: a soldier at once, the second once it has fallen; the boss's wave waits.
  auto first = Wave({102, 1, 1}, 30, -1, 1);
  first->supplementDt = 0.2f;
  auto level = Level(Mode::PVE_PROLOGUE, {102, 0, 1, 101, 2}, {first, Wave({101, 0}, 40, -1, 1)});
  level->specId = 1;
  for (auto* side : {&level->playerWarrior, &level->enemyWarrior})
    for (const auto& wd : *side) wd->data.life = wd->data.totalLife = 1'000'000'000;
  ASSERT_TRUE(Run(level));
  ASSERT_EQ(director->player.size(), 3u);
  ASSERT_EQ(director->activeEnemy.size(), 1u);
  ASSERT_TRUE(Kill(Enemy(0)));
  ASSERT_TRUE(StepUntil([&] { return director->enemyFlock.size() == 1 && director->activeEnemy.size() == 1; }, 60));
  EXPECT_EQ(director->SpecPhase, 0);
  EXPECT_FALSE(Enemy(0)->IsWujiang());
  autoClose = false;
  const size_t talks = dialogues.size();

  // The last soldier of the first wave: the win flash first.
  ASSERT_TRUE(Kill(Enemy(0)));
  EXPECT_TRUE(scene->Overexpose());
  EXPECT_EQ(director->SpecPhase, 0);
  const double flashFrom = RealTime();
  ASSERT_TRUE(StepUntil([&] { return director->SpecPhase == 1; }, 60));
  EXPECT_NEAR(RealTime() - flashFrom, 0.8, 0.1) << "after the flash";
  EXPECT_FALSE(scene->Overexpose());
  EXPECT_EQ(CameraCalls("BattleCamera.StopSpecialEffect"), 1);
  const Vec2 line[] = {{-3, 41}, {0, 41}, {3, 41}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    Soldier* s = Player(i);
    EXPECT_EQ(s->Pos(), line[i]);
    EXPECT_NEAR(s->sceneObject()->forward().z, 1, 1e-5) << "facing +y";
    EXPECT_FLOAT_EQ(s->VisionRange(), 1);
  }
  EXPECT_TRUE(director->activeEnemy.empty());

  // 1.5 s later the boss's wave comes, its boss shown far away, then at its place a frame later.
  const double phaseAt = GameTime();
  ASSERT_TRUE(StepUntil([&] { return !director->activeEnemy.empty(); }, 90));
  EXPECT_NEAR(GameTime() - phaseAt, 1.5, 1.5 / 30);
  const plat::LiveRef<Soldier> boss(Enemy(0));
  EXPECT_TRUE(boss->IsWujiang());
  EXPECT_EQ(boss->Pos(), (Vec2{100000, 100000}));
  EXPECT_EQ(boss->animation()->cullingType, plat::AnimationCulling::AlwaysAnimate);
  Step();
  EXPECT_EQ(boss->Pos(), (Vec2{0, 53}));
  EXPECT_NEAR(boss->sceneObject()->forward().z, -1, 1e-5) << "facing -y";
  EXPECT_FALSE(boss->started);

  // 3.5 s later the boss starts and its dialogue plays with time running; the player marches once
  // it has closed.
  const double shownAt = GameTime();
  ASSERT_TRUE(StepUntil([&] { return dialogues.size() > talks; }, 150));
  EXPECT_NEAR(GameTime() - shownAt, 3.5, 1.5 / 30);
  EXPECT_TRUE(boss->started);
  EXPECT_EQ(dialogues.back().key, "PVE_PROLOGUE_WAR");
  EXPECT_FLOAT_EQ(dialogues.back().timeScale, 1);
  // Each unit is ordered forward once the dialogue has closed (its move state takes the order;
  // these Alarm units go back to standing when no enemy is near enough).
  auto movesWithin = [&](int frames) {
    std::vector<bool> moved(3, false);
    for (int f = 0; f < frames; ++f) {
      Step();
      for (size_t i = 0; i < 3; ++i) {
        auto it = Player(i)->routineDict.find(RoutineId_Soldier::Move);
        if (it != Player(i)->routineDict.end() && it->second->running) moved[i] = true;
      }
    }
    return moved;
  };
  EXPECT_EQ(movesWithin(10), std::vector<bool>(3, false)) << "the dialogue holds the march";
  EXPECT_FLOAT_EQ(Player(0)->VisionRange(), 1);
  CloseDialogue();
  EXPECT_EQ(movesWithin(5), std::vector<bool>(3, true));
  for (size_t i = 0; i < 3; ++i) { EXPECT_FLOAT_EQ(Player(i)->VisionRange(), 12) << i; }
  EXPECT_TRUE(events[MsgDef::Notify_BattleEnd].empty());
}

}  // namespace

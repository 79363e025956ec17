// The win show of the stage modes on the real director, units and battle camera in simulated time:
// nothing without player units; the win flash, the poses and the winner of ordinary stages (a
// random general that is no door, none at all without one) and of scripted levels 2 to 4, and the
// field left to the winner in the camera's special-win shot.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "EffectsFixture.h"
#include "battle/ModelComponents.h"
#include "platform/engine/Random.h"
#include "platform/media/Animation.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace {

using plat::Vec2;

class SpecialWin : public EffectsTest {
 protected:
  // The field of a won stage battle of that scripted level: the player's units as named (sample
  // definitions; "door" is a city door, flagged as a general too, an object all the same), an
  // enemy standing and one dying.
  std::vector<Soldier*> Field(int32_t specId, const std::vector<std::string>& names) {
    auto b = EffectsTest::Field().Mode(Mode::PVE).SpecId(specId);
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] != "door") b.Unit(Camp::Red, names[i], {3.0f * static_cast<float>(i) - 4, 2});
    b.Unit(Camp::Black, "caocao", {0, 30}).Unit(Camp::Black, "soldier_daobing", {2, 30});
    std::vector<Soldier*> built = b.Build();
    EXPECT_TRUE(b.missing().empty()) << b.missing().front();
    std::vector<Soldier*> units(built.begin(), built.end() - 2);
    dying = plat::LiveRef<Soldier>(built.back());
    std::erase(director->activeEnemy, dying);
    director->deading.emplace_back(dying.get());
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == "door") {
        WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET | WarriorData::FLAG_WUJIANG);
        LevelBehaviour::PatchData(wd);
        plat::SceneObject* o = plat::SceneObject::Create("door_city");
        o->AddComponent<plat::LegacyAnimation>();
        Soldier* door = Soldier::Attach(wd, Camp::Red, o);
        director->player.insert(director->player.begin() + static_cast<std::ptrdiff_t>(i), plat::LiveRef<Soldier>(door));
        units.insert(units.begin() + static_cast<std::ptrdiff_t>(i), door);
      }
    director->leveling = true;
    return units;
  }
  void Start() { show = director->StartRoutine("PlaySpecialWin", director->PlaySpecialWin()); }
  // Steps until the win flash is over (it runs on real time).
  bool AfterFlash() {
    return StepUntil([&] { return !director->gameOverFx->Showing(); }, 60);
  }
  bool WaitShow(int frames = 300) { return StepUntil([&] { return !show.Running(); }, frames); }
  static bool Posing(const Soldier* s) { return !s->started; }
  bool OnField(const plat::LiveRef<Soldier>& s) const { return s && s->sceneObject()->activeInHierarchy(); }
  Soldier* ShotTarget() const {
    for (auto it = trace.cameraCalls.rbegin(); it != trace.cameraCalls.rend(); ++it)
      if (it->what == "BattleCamera.PlaySpecialWin") {
        plat::SceneObject* o = it->target.get();
        return o ? o->GetComponent<Soldier>() : nullptr;
      }
    return nullptr;
  }

  plat::RoutineRef show;
  plat::LiveRef<Soldier> dying;
};

TEST_F(SpecialWin, APlayerWithoutUnitsHasNoWinShowAtAll) {
  Field(0, {});
  Start();
  EXPECT_FALSE(show.Running());
  EXPECT_FALSE(scene->Overexpose()) << "no flash";
  EXPECT_EQ(CameraCalls("BattleCamera.PlaySpecialWin"), 0);
  EXPECT_EQ(director->activeEnemy.size(), 1u) << "the field is left as it is";
  EXPECT_EQ(director->deading.size(), 1u);
}

// After the flash every unit poses; half a second later a general that is no door, drawn by the
// engine's unseeded random, is left alone on the field in the camera's shot, its weapons bound
// again from its definition, posing with its voice. A side without such a general keeps its poses.
TEST_F(SpecialWin, AStageWinLeavesARandomGeneralThatIsNoDoorAloneInTheCamerasShot) {
  struct Case {
    const char* name;
    std::vector<std::string> units;
    std::set<std::string> winners;  // over the seeds; none: nobody wins
  } cases[] = {
      {"generals, a soldier and a door", {"soldier_daobing", "guanyu", "door", "liubei"}, {"guanyu", "liubei"}},
      {"a soldier and a door", {"soldier_daobing", "door"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::set<std::string> winners;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(seed);
      TearDown();
      SetUp();
      plat::Random::Seed(seed);
      const std::vector<Soldier*> built = Field(0, c.units);
      const std::vector<plat::LiveRef<Soldier>> units(built.begin(), built.end());
      const plat::LiveRef<Soldier> foe(Enemy(0));
      std::map<std::string, plat::SceneObject*> weapons;
      for (Soldier* s : built) weapons[s->sceneObject()->name()] = s->rightWeapon ? s->rightWeapon->sceneObject() : nullptr;
      Start();
      EXPECT_TRUE(scene->Overexpose()) << "the win flash first";
      ASSERT_TRUE(AfterFlash());
      for (const auto& u : units) { EXPECT_TRUE(Posing(u.get())) << u->sceneObject()->name(); }
      const double posed = GameTime();
      ASSERT_TRUE(WaitShow());
      EXPECT_NEAR(GameTime() - posed, 0.5, 1.5 / 30);
      if (c.winners.empty()) {
        EXPECT_EQ(director->player.size(), units.size()) << "nobody leaves";
        EXPECT_EQ(CameraCalls("BattleCamera.PlaySpecialWin"), 0);
        EXPECT_TRUE(OnField(foe));
        continue;
      }
      ASSERT_EQ(director->player.size(), 1u);
      Soldier* winner = director->player.front().get();
      const std::string name = winner->sceneObject()->name();
      winners.insert(name);
      EXPECT_EQ(ShotTarget(), winner);
      // The others are recycled: back to the cache, but a door belongs to the scene and stays.
      for (const auto& u : units)
        if (u.get() != winner) { EXPECT_EQ(OnField(u), u && u->IsDoor()); }
      EXPECT_TRUE(director->activeEnemy.empty());
      EXPECT_TRUE(director->deading.empty());
      EXPECT_FALSE(OnField(foe));
      EXPECT_FALSE(OnField(dying));
      EXPECT_TRUE(Posing(winner));
      // Its own win starts afresh (the one of the poses had played half a second).
      ASSERT_TRUE(winner->IsPlaying(11));
      EXPECT_LT(winner->GetAniState(11)->time, 0.05f);
      ASSERT_TRUE(weapons[name] && winner->rightWeapon);
      EXPECT_NE(winner->rightWeapon->sceneObject(), weapons[name]) << "its weapon bound again";
    }
    EXPECT_EQ(winners, c.winners);
  }
}

TEST_F(SpecialWin, ScriptedLevelsTwoAndThreeChooseTheirWinners) {
  struct Case {
    const char* name;
    int32_t specId;
    std::vector<std::string> units;
    std::vector<std::string> renames;  // by unit, empty: kept
    const char* dialogue;              // with time stopped
    int32_t clip;                      // every unit's pose, -1: its win
    double poseSeconds;
    const char* winner;
  } cases[] = {
      {"level 2 with Sun Shangxiang", 2, {"guanyu", "liubei", "caocao"}, {"", "sunshangxiang", ""}, nullptr, -1, 0.5,
       "sunshangxiang"},
      {"level 2 without her", 2, {"guanyu", "liubei"}, {}, nullptr, -1, 0.5, "guanyu"},
      {"level 3", 3, {"soldier_daobing", "liubei"}, {}, "PVE_01_S_4", 6, 1, "soldier_daobing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    const std::vector<Soldier*> units = Field(c.specId, c.units);
    ASSERT_EQ(std::count(units.begin(), units.end(), nullptr), 0);
    for (size_t i = 0; i < c.renames.size(); ++i)
      if (!c.renames[i].empty()) units[i]->sceneObject()->SetName(c.renames[i]);
    Start();
    ASSERT_TRUE(AfterFlash());
    if (c.dialogue) {
      ASSERT_TRUE(DialogueOpen());
      EXPECT_EQ(dialogues.back().key, c.dialogue);
      EXPECT_FLOAT_EQ(dialogues.back().timeScale, 0.0001f) << "time stopped";
      Step(10);
      for (Soldier* s : units) { EXPECT_FALSE(s->IsPlaying(c.clip)) << "not before the dialogue closes"; }
      CloseDialogue();
      Step();
      EXPECT_FLOAT_EQ(clock().timeScale(), 1);
    } else {
      EXPECT_TRUE(dialogues.empty());
    }
    for (Soldier* s : units) {
      if (c.clip >= 0)
        EXPECT_TRUE(s->IsPlaying(c.clip)) << s->sceneObject()->name();
      else
        EXPECT_TRUE(Posing(s)) << s->sceneObject()->name();
    }
    const double posed = GameTime();
    ASSERT_TRUE(WaitShow());
    EXPECT_NEAR(GameTime() - posed, c.poseSeconds, 1.5 / 30);
    ASSERT_EQ(director->player.size(), 1u);
    EXPECT_EQ(director->player.front()->sceneObject()->name(), c.winner);
    EXPECT_EQ(ShotTarget(), director->player.front().get());
  }
}

// Da Qiao (the last "wangyi") poses, then runs to 3 ahead of the winner (the last "sunjian" or
// "zhaoyun") at 0.25 s of game time per unit of the way, bows, and the show ends with its dialogue.
TEST_F(SpecialWin, TheFourthScriptedLevelRunsDaQiaoToTheWinnerAndEndsWithItsDialogue) {
  const std::vector<Soldier*> units = Field(4, {"guanyu", "liubei", "caocao", "soldier_daobing"});
  Soldier* sunjian = units[0];
  Soldier* daQiao = units[1];
  Soldier* zhaoyun = units[2];
  sunjian->sceneObject()->SetName("sunjian");
  daQiao->sceneObject()->SetName("wangyi");
  zhaoyun->sceneObject()->SetName("zhaoyun");
  daQiao->Place(4, 2, {0, 1});
  zhaoyun->Place(0, 5, {0, 1});  // both may still march until the show stops them
  daQiao->BindAni(100, daQiao->GetAniInfo(11)->aniName, 0.15f);  // the bow the level binds when it starts
  Start();
  ASSERT_TRUE(AfterFlash());
  EXPECT_TRUE(daQiao->IsPlaying(6));
  EXPECT_FALSE(zhaoyun->IsPlaying(7));
  const double from = GameTime();
  ASSERT_TRUE(StepUntil([&] { return zhaoyun->IsPlaying(7); }, 90));
  EXPECT_NEAR(GameTime() - from, 1.5, 1.5 / 30);
  EXPECT_TRUE(daQiao->IsPlaying(13));
  for (Soldier* s : {zhaoyun, daQiao}) {
    if (plat::Collider* col = s->collider()) { EXPECT_FALSE(col->enabled()); }
    if (plat::CharacterController* cc = s->cc.get()) { EXPECT_FALSE(cc->enabled()); }
  }
  EXPECT_NEAR(zhaoyun->sceneObject()->forward().z, 1, 1e-5);
  EXPECT_NEAR(daQiao->sceneObject()->forward().z, 1, 1e-5) << "the way leads forward";

  // The way from where she stands to 3 ahead of the winner (both stopped now): about 7 long.
  const Vec2 start = daQiao->Pos();
  const Vec2 end = zhaoyun->Pos() + Vec2{0, 3};
  ASSERT_GT((end - start).Length(), 5);
  const double during = 0.25 * (end - start).Length();
  const double runFrom = GameTime();
  while (GameTime() - runFrom < during - 0.1) {
    Step();
    const float t = static_cast<float>((GameTime() - runFrom) / during);
    const Vec2 expect = start + (end - start) * t;
    EXPECT_NEAR((daQiao->Pos() - expect).Length(), 0, 0.2) << t;
  }
  ASSERT_TRUE(StepUntil([&] { return daQiao->Pos() == end; }, 10));
  EXPECT_NEAR(GameTime() - runFrom, during, 1.5 / 30);
  Step();
  EXPECT_TRUE(daQiao->IsPlaying(100)) << "she bows";
  EXPECT_NEAR(daQiao->sceneObject()->forward().z, -1, 1e-5) << "to the winner behind her";

  const double bowed = runFrom + during;
  ASSERT_TRUE(StepUntil([&] { return !dialogues.empty(); }, 60));
  EXPECT_NEAR(GameTime() - bowed, 1, 0.1);
  EXPECT_EQ(dialogues.back().key, "PVE_01_01_OVER");
  EXPECT_FLOAT_EQ(dialogues.back().timeScale, 1) << "time runs";
  ASSERT_TRUE(StepUntil([&] { return daQiao->IsPlaying(7); }, 150)) << "her win pose after the bow";
  EXPECT_TRUE(show.Running()) << "the dialogue holds the show";
  EXPECT_EQ(director->player.size(), 4u);
  CloseDialogue();
  ASSERT_TRUE(WaitShow(5));
  ASSERT_EQ(director->player.size(), 1u);
  EXPECT_EQ(director->player.front().get(), zhaoyun);
  EXPECT_EQ(ShotTarget(), zhaoyun);
}

TEST_F(SpecialWin, TheFourthScriptedLevelWithoutItsPairPlaysTheStageWinShow) {
  plat::Random::Seed(3);
  const std::vector<Soldier*> units = Field(4, {"guanyu", "soldier_daobing"});
  units[0]->sceneObject()->SetName("zhaoyun");
  Start();
  ASSERT_TRUE(AfterFlash());
  for (Soldier* s : units) { EXPECT_TRUE(Posing(s)); }
  ASSERT_TRUE(WaitShow(30));
  ASSERT_EQ(director->player.size(), 1u);
  EXPECT_EQ(director->player.front().get(), units[0]) << "the only general";
  EXPECT_TRUE(dialogues.empty());
}

}  // namespace

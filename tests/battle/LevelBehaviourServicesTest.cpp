// What the director offers the units, over the director made by its class name and units of the
// sample content made through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/XSRandom.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyPlatformWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"

namespace {

using List = LevelBehaviour::SoldierList;

// The helpers here turn battle state into values that expectations can compare. The tests set the
// director's public fields directly, and a check that changes them puts them back only where later
// checks need the ordinary state.
class LevelBehaviourServices : public BattleTest {
 protected:
  // Raw pointers let one comparison with the vector from Field() check both which units are listed
  // and their order.
  static std::vector<Soldier*> Units(const List& list) {
    std::vector<Soldier*> out;
    for (const auto& s : list) out.push_back(s.get());
    return out;
  }
  // Needs a unit whose allMat carries a Renderer, since neither pointer is checked here.
  static float Intensity(Soldier* s) {
    return s->allMat->GetComponent<plat::Renderer>()->material()->GetFloat("_LocalIntensity");
  }
};

TEST_F(LevelBehaviourServices, TheDirectorIsFoundByItsObjectAndItsInstance) {
  EXPECT_EQ(LevelBehaviour::instance(), director);
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviourObj(), director->sceneObject());
  EXPECT_EQ(director->GetWarriorData("guanyu")->warriorName, "guanyu") << "the general definitions of \"allWarrior\"";
  EXPECT_EQ(director->GetMaxGrade("liubei"), 2);
  // An unknown name gives -1, which cannot be mistaken for a real grade.
  EXPECT_EQ(director->GetMaxGrade("nobody"), -1);
  WarriorData wd = Definition("x", 0);
  // A mass of 0 counts as not set, so the patch replaces it with 70.
  wd.mass = 0;
  LevelBehaviour::PatchData(wd);
  EXPECT_EQ(wd.mass, 70.0f);
  EXPECT_EQ(wd.data.DEF_FACTOR, FightData::INI_DEF_FACTOR);
}

TEST_F(LevelBehaviourServices, SideListsEnemiesWithoutTherionsAndTheSidesOwnListItself) {
  // Taken by value, so that setting the flag leaves the director's own definition of the soldier
  // alone.
  WarriorData therion = *director->GetWarriorData("soldier_daobing");
  therion.flag = WarriorData::FLAG_THERION;
  std::vector<Soldier*> u = Field()
                                .Unit(Camp::Red, "guanyu", {0, 0})
                                .Unit(Camp::Red, therion, {1, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 10})
                                .Unit(Camp::Black, therion, {1, 10})
                                .Unit(Camp::Black, "soldier_gongbing", {2, 10})
                                .Build();
  for (Soldier* s : u) { ASSERT_TRUE(s); }
  // u[3] and u[1] carry the therion flag, which leaves Red facing u[2] and u[4], and Black facing
  // u[0].
  EXPECT_EQ(Units(director->GetEnemies(Camp::Red)), (std::vector<Soldier*>{u[2], u[4]}));
  EXPECT_EQ(Units(director->GetEnemies(Camp::Black)), (std::vector<Soldier*>{u[0]}));
  List enemies = director->GetEnemies(Camp::Red);
  enemies.clear();
  // All three Black units are still active, the therion included: neither the filter nor the clear
  // reaches the director's list.
  EXPECT_EQ(director->activeEnemy.size(), 3u) << "a copy";
  // In scripted level 5 only the enemies whose objects are switched on.
  director->specId = 5;
  u[4]->sceneObject()->SetActive(false);
  EXPECT_EQ(Units(director->GetEnemies(Camp::Red)), (std::vector<Soldier*>{u[2]}));
  director->specId = 0;
  u[4]->sceneObject()->SetActive(true);

  // The own list is the director's: a summon appended to it is seen by everyone.
  List& us = director->GetUs(Camp::Red);
  // Compares addresses, because callers rely on getting the list itself here, unlike the copy from
  // GetEnemies.
  EXPECT_EQ(&us, &director->player);
  EXPECT_EQ(&director->GetUs(Camp::Black), &director->activeEnemy);
  std::vector<Soldier*> seen;
  // The first flag picks the camp's own units, the second those of the other camp. Therions are
  // visited too, so this differs from walking GetEnemies.
  director->Foreach(Camp::Black, true, false, [&](Soldier* s) { seen.push_back(s); });
  EXPECT_EQ(seen, (std::vector<Soldier*>{u[2], u[3], u[4]}));
  seen.clear();
  director->Foreach(Camp::Black, false, true, [&](Soldier* s) { seen.push_back(s); });
  EXPECT_EQ(seen, (std::vector<Soldier*>{u[0], u[1]}));
  // The definitions of a side, as a copy.
  EXPECT_EQ(director->GetWarriorData(Camp::Black).size(), 3u);
  EXPECT_EQ(director->GetWarriorData(Camp::Black)[0]->warriorName, "soldier_daobing");

  // The player's side has no enemy left once the active enemies and the waves are gone.
  EXPECT_FALSE(director->NoEnemy(Camp::Red));
  EXPECT_FALSE(director->NoEnemy(Camp::Black));
  director->activeEnemy.clear();
  EXPECT_TRUE(director->NoEnemy(Camp::Red));
  // A null entry is enough: a wave counts by being in the list, whatever it holds.
  director->enemyFlock.push_back(nullptr);  // a wave still to come
  EXPECT_FALSE(director->NoEnemy(Camp::Red));
}

TEST_F(LevelBehaviourServices, DirectionsRoadAndSeededChance) {
  EXPECT_EQ(LevelBehaviour::GetForward(Camp::Red), (plat::Vec2{0, 1}));
  EXPECT_EQ(LevelBehaviour::GetForward(Camp::Black), (plat::Vec2{0, -1}));
  // Black looks down the y axis, so its right hand points to negative x.
  EXPECT_EQ(LevelBehaviour::GetRight(Camp::Black), (plat::Vec2{-1, 0}));
  // Defence mode mirrors the field: Black runs from left to right there, while in PVE Red does.
  director->mode = Mode::PVE_DEF;
  EXPECT_TRUE(director->FromLeftToRight(Camp::Black));
  EXPECT_FALSE(director->FromLeftToRight(Camp::Red));
  director->mode = Mode::PVE;
  EXPECT_TRUE(director->FromLeftToRight(Camp::Red));
  EXPECT_FALSE(director->FromLeftToRight(Camp::Black));

  // A width of 12 gives x from -6 to 6. The length of 40 starts 5 behind the origin, so y runs
  // from -5 to 40 - 5 = 35.
  director->SetRoad(12, 40, 5);
  EXPECT_EQ(director->RoadMaxX(), 6.0f);
  EXPECT_EQ(director->RoadWidth(), 12.0f);
  // Points past an edge are pulled back to it on that axis alone, as {7, 10} becomes {6, 10}. A
  // point exactly on the corner, {6, 35}, still counts as inside.
  struct Case {
    plat::Vec2 in, out;
    bool outside;
  } cases[] = {{{3, 10}, {3, 10}, false}, {{7, 10}, {6, 10}, true},  {{-9, 0}, {-6, 0}, true},
               {{0, -6}, {0, -5}, true},  {{0, 36}, {0, 35}, true}, {{6, 35}, {6, 35}, false}};
  for (const Case& c : cases) {
    // The call moves its argument in place, so each case hands over a copy.
    plat::Vec2 p = c.in;
    EXPECT_EQ(director->TestIfOutOfWall(p), c.outside) << c.in.x << ", " << c.in.y;
    EXPECT_EQ(p, c.out);
  }

  director->randGenerator = XSRandom(77);
  XSRandom same(77);
  // Both generators start from seed 77 and stay in step only if WouldHappen draws exactly one
  // number a call. An extra draw would shift every later answer and break the repeatability of a
  // seeded battle.
  for (int i = 0; i < 50; ++i) { EXPECT_EQ(director->WouldHappen(0.3f), same.Randf() < 0.3f) << i; }
  EXPECT_FALSE(director->WouldHappen(0));
  EXPECT_TRUE(director->WouldHappen(1));
  EXPECT_EQ(&director->Rand(), &director->randGenerator);
}

TEST_F(LevelBehaviourServices, LanesCastersCrowdsAndPreCacheCounts) {
  director->playerBossCnt = 2;
  director->forwardBossPlayerCnt = 1;
  EXPECT_FALSE(director->KeepLane(Camp::Red));
  // Red keeps its lane when the forward count reaches the boss count: 1 of 2 is too few, 2 of 2 is
  // enough. These counters say nothing about Black.
  director->forwardBossPlayerCnt = 2;
  EXPECT_TRUE(director->KeepLane(Camp::Red));
  EXPECT_FALSE(director->KeepLane(Camp::Black));

  // Has to run before the boot object is created below, since 5 is the fallback without one. With
  // it, the siege mode takes the boot object's count for Black, while Red and PVP stay at 5.
  EXPECT_EQ(director->EstimateCnt(Camp::Black), 5) << "no boot object";
  auto* boot = plat::SceneObject::Create("boot")->AddComponent<InitBehaviour>();
  director->mode = Mode::PVE_SIEGE;
  EXPECT_EQ(director->EstimateCnt(Camp::Black), boot->PreCacheEnemySoldierCnt());
  EXPECT_EQ(director->EstimateCnt(Camp::Red), 5);
  director->mode = Mode::PVP;
  EXPECT_EQ(director->EstimateCnt(Camp::Black), 5);

  std::vector<Soldier*> u = Field()
                                .Unit(Camp::Red, "guanyu", {0, 0})
                                .Unit(Camp::Red, "soldier_daobing", {2, 0})
                                .Unit(Camp::Red, "soldier_gongbing", {4, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 9})
                                .Build();
  director->AddMainSkilling(u[0]);
  // Adding the same unit twice leaves one entry, so the single removal below empties the list.
  director->AddMainSkilling(u[0]);
  director->AddMainSkilling(u[3]);
  EXPECT_EQ(Units(*director->GetMainSkilling(Camp::Red)), (std::vector<Soldier*>{u[0]}));
  EXPECT_EQ(director->GetMainSkilling(Camp::Black), &director->enemyMainSkilling);
  // A camp value other than the two sides has no list, so callers with unchecked values must
  // expect null.
  EXPECT_EQ(director->GetMainSkilling(static_cast<Camp>(2)), nullptr);
  director->RemoveMainSkilling(u[0]);
  EXPECT_TRUE(director->playerMainSkilling.empty());

  // Each unit joins its camp's crowd list once; the last living one of it waits and the list empties.
  for (Soldier* s : {u[0], u[1], u[0], u[2], u[3]}) director->AddCrowdMove(s);
  EXPECT_EQ(Units(director->crowdPlayer), (std::vector<Soldier*>{u[0], u[1], u[2]}));
  EXPECT_EQ(Units(director->crowdEnemy), (std::vector<Soldier*>{u[3]}));
  // u[2] is last in the list but now dead, so the search goes back to u[1], and that is the unit
  // told to wait.
  u[2]->fightData->life = 0;
  director->DealWithCrowd(director->crowdPlayer);
  EXPECT_TRUE(director->crowdPlayer.empty());
  EXPECT_TRUE(u[1]->wait);
  EXPECT_FALSE(u[0]->wait);
  EXPECT_FALSE(u[2]->wait);
}

TEST_F(LevelBehaviourServices, TheHighlightBrightensReleasersAndTargetsAgainstADimmedSceneUntilTheLastReleaseEnds) {
  // This component holds the scene's dimming, so it must exist before the first highlight.
  auto* scene = plat::SceneObject::Create("boot")->AddComponent<InitBehaviour>();
  std::vector<Soldier*> u = Field()
                                .Unit(Camp::Red, "guanyu", {0, 0})
                                .Unit(Camp::Red, "liubei", {2, 0})
                                .Unit(Camp::Black, "caocao", {0, 9})
                                .Build();
  using Type = LevelBehaviour::Highlight::Type;
  LevelBehaviour::Highlight& h = director->SkillHighlight();
  h.Enable(u[0], Type::Release);
  EXPECT_TRUE(scene->Highlight());
  EXPECT_FLOAT_EQ(scene->Intensity(), 0.3f);
  EXPECT_FLOAT_EQ(Intensity(u[0]), 5);
  h.Enable(u[2], Type::Hitable);
  EXPECT_FLOAT_EQ(Intensity(u[2]), 4);
  h.Enable(u[1], Type::Release);
  // Two releasers and one target are lit, but the count covers releases alone, because they decide
  // when the highlight ends.
  EXPECT_EQ(h.cnt, 2);
  EXPECT_EQ(h.highlighted.size(), 3u);
  // A dead unit is not highlighted, and one that dies meanwhile is left as it is by the clear.
  u[2]->fightData->life = 0;
  h.Enable(u[2], Type::Release);
  EXPECT_EQ(h.cnt, 2);
  h.DisableOne();
  EXPECT_TRUE(scene->Highlight()) << "one release still runs";
  EXPECT_FLOAT_EQ(Intensity(u[0]), 5);
  h.DisableOne();
  EXPECT_EQ(h.cnt, 0);
  EXPECT_TRUE(h.highlighted.empty());
  EXPECT_FALSE(scene->Highlight());
  EXPECT_FLOAT_EQ(scene->Intensity(), 1);
  EXPECT_FLOAT_EQ(Intensity(u[0]), 1);
  EXPECT_FLOAT_EQ(Intensity(u[1]), 1);
  // u[2] died while lit at 4, and the clear passed it over.
  EXPECT_FLOAT_EQ(Intensity(u[2]), 4);
  // One call too many stops at 0. A count of -1 would put the next release out of balance.
  h.DisableOne();
  EXPECT_EQ(h.cnt, 0);
  // The factors must remain reciprocals, so changing one means changing the other.
  EXPECT_FLOAT_EQ(LevelBehaviour::Highlight::normalFactor * LevelBehaviour::Highlight::otherFactor, 1.0f);
}

TEST_F(LevelBehaviourServices, SceneModelsTakeTheirUnitsAndStartingAUnitAnnouncesIt) {
  WarriorData door = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  plat::SceneObject* sceneRoot = plat::SceneObject::Create("scene_gate");
  director->scene = sceneRoot;
  // A unit of this kind takes its model from the scene, so without a matching object there is no
  // unit, just a log entry.
  EXPECT_EQ(director->CreateSoldier(Camp::Black, door), nullptr);
  EXPECT_TRUE(log().Contains("find no mod mod_job200_door in scene scene_gate"));
  // The model sits below "walls" and not directly under the root, so the search has to go deeper
  // than the first level.
  plat::SceneObject* model = plat::SceneObject::Create("mod_job200_door", plat::SceneObject::Create("walls", sceneRoot));
  model->SetPosition({0, 0, 30});
  Soldier* gate = director->CreateSoldier(Camp::Black, door);
  ASSERT_TRUE(gate);
  EXPECT_EQ(gate->sceneObject(), model);
  // The world's z becomes the battlefield's y: {0, 0, 30} is read as {0, 30}.
  EXPECT_EQ(gate->pos, (plat::Vec2{0, 30}));
  gate->Place(5, 5, {0, -1});
  EXPECT_EQ(model->position(), (plat::Vec3{0, 0, 30})) << "a scene model stays where the scene has it";
  // A pooled scene unit is recycled but stays in the scene.
  gate->Recycle();
  EXPECT_EQ(model->parent()->name(), "walls");

  std::vector<plat::SceneObject*> created;
  // Subscribed before the units are started, or the announcement would be missed. The message
  // carries the unit's scene object.
  world.bus->Subscribe(MsgDef::Notify_SoldierCreate, MsgAction::Named(this, "created", [&](const plat::Value& v) {
                         created.push_back(v.AsEngine<plat::SceneObject>());
                       }));
  Soldier* gy = Make("guanyu", Camp::Red);
  Soldier* wise = Soldier::Attach(Definition("wujiang_playerwise", WarriorData::FLAG_WISE), Camp::Red,
                                  plat::SceneObject::Create("tmp"));
  director->StartSoldier(gy);
  director->StartSoldier(wise);
  EXPECT_TRUE(gy->started);
  EXPECT_TRUE(wise->started);
  EXPECT_EQ(created, std::vector<plat::SceneObject*>{gy->sceneObject()}) << "strategists are not announced";
}

}  // namespace

// The AlwaysAttack and TongTian caches: carried general states, the run over, floor merges and the
// clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyTongTianCache.h"

namespace {

// Each call makes a new object, so a pointer comparison in the tests tells a state copied into the
// cached object from one that took its place.
std::shared_ptr<NimblyAlwaysAttackWuJiang> Blood(const std::string& name, int32_t loss, bool dead = false) {
  auto w = std::make_shared<NimblyAlwaysAttackWuJiang>();
  w->name = name;
  w->bloodLoss = loss;
  w->isDead = dead;
  return w;
}

TEST(AlwaysAttackCacheTest, FightRepliesCarryGeneralStatesUntilTheRunIsOver) {
  NimblyAlwaysAttackCache cache;
  auto info = cache.alwaysAttackInfo;
  auto run = std::make_shared<NimblyAlwaysAttackInfo>();
  run->status = 1;
  run->wuJiangs = {"ZhaoYun", "GuanYu"};
  // The answer is the cache's own info, not the reply: the values are copied in, so a pointer
  // taken before the update still sees them.
  EXPECT_EQ(cache.NimblyUpdateAlwaysAttackInfo(run), info);
  EXPECT_EQ(info->wuJiangs, run->wuJiangs);

  // Kept in a variable because the cache adopts this object on first sight; the later checks read
  // the merged values through it.
  auto zhao = Blood("ZhaoYun", 100);
  cache.NimblyUpdateAlwaysAttackWuJiangs({zhao, Blood("GuanYu", 50)});
  // A later fight names only one general: the other keeps its state; the named one is copied.
  EXPECT_EQ(cache.NimblyUpdateAlwaysAttackWuJiang(Blood("ZhaoYun", 400, true)), zhao);
  EXPECT_EQ(zhao->bloodLoss, 400);
  EXPECT_TRUE(zhao->isDead);
  EXPECT_EQ(cache.bloodWuJiangs.at("GuanYu")->bloodLoss, 50);
  cache.NimblyUpdateAlwaysAttackWuJiang(Blood("zhaoyun", 1));  // another name
  // ZhaoYun, GuanYu and zhaoyun: names are compared exactly, so the last one adds a state instead
  // of overwriting the first.
  EXPECT_EQ(cache.bloodWuJiangs.size(), 3u);

  // The run is over: the carried states and the run's names go.
  cache.NimblyClearWuJiangs();
  EXPECT_TRUE(cache.bloodWuJiangs.empty());
  EXPECT_TRUE(info->wuJiangs.empty());
  EXPECT_EQ(info->status, 1);
}

TEST(AlwaysAttackCacheTest, TheResetKeepsTheRunInfoAndTheLogoutDropsIt) {
  NimblyAlwaysAttackCache cache;
  auto run = std::make_shared<NimblyAlwaysAttackInfo>();
  run->todayCount = 2;
  run->wuJiangs = {"ZhaoYun"};
  cache.NimblyUpdateAlwaysAttackInfo(run);
  cache.NimblyAddDaGuans({std::make_shared<NimblyAlwaysAttackDaGuanItem>()});
  cache.NimblyAddDaGuans({std::make_shared<NimblyAlwaysAttackDaGuanItem>(), std::make_shared<NimblyAlwaysAttackDaGuanItem>()});
  EXPECT_EQ(cache.daGuans.size(), 2u);  // replaced, not appended
  cache.NimblyUpdateAlwaysAttackWuJiang(Blood("ZhaoYun", 1));

  // The reset must come before the logout here: the logout sets todayCount to 0, and the check
  // that the reset keeps 2 would then have nothing to show.
  cache.NimblyClear();
  EXPECT_TRUE(cache.daGuans.empty());
  EXPECT_TRUE(cache.bloodWuJiangs.empty());
  EXPECT_EQ(cache.alwaysAttackInfo->todayCount, 2);

  // Held across the logout to show that the info is emptied in place and not exchanged for a new
  // object.
  auto info = cache.alwaysAttackInfo;
  cache.ClearAtLogout();
  EXPECT_EQ(cache.alwaysAttackInfo, info);
  EXPECT_EQ(info->todayCount, 0);
  EXPECT_TRUE(info->wuJiangs.empty());
}

// The dead flag goes to every guard of the floor. Fight and wise skills keep their defaults, so a
// test sets them where it needs them.
std::shared_ptr<NimblyTongTianFloorItem> Floor(int32_t id, const std::vector<std::string>& guards, bool dead = false) {
  auto f = std::make_shared<NimblyTongTianFloorItem>();
  f->floorId = id;
  for (const auto& name : guards) {
    auto g = std::make_shared<NimblyNimblyTongTianGuardWuJiang>();
    g->wuJiangName = name;
    g->isDead = dead;
    f->wuJiangs.push_back(g);
  }
  f->dropItems = {"silver"};
  return f;
}

TEST(TongTianCacheTest, FloorsAppendFirstThenMergeByIdKeepingTheirWiseSkills) {
  NimblyTongTianCache cache;
  auto a = Floor(1, {"x"});
  auto twin = Floor(1, {"y"});
  cache.NimblyUpdateFloorItems({a, twin});
  EXPECT_EQ(cache.floorItems.size(), 2u);  // the first list as it comes, an id twice included
  // Without this clear, both floors with id 1 would still be cached and the next list would merge
  // into them instead of being adopted as a first list.
  cache.Nimblyclear();

  a->wiseSkillIds = {"ws1"};
  cache.NimblyUpdateFloorItems({a});
  auto again = Floor(1, {"y", "z"});
  again->fight = 900;
  again->wiseSkillIds = {"ws9"};
  // Id 1 is known and merges into a; id 2 is unknown and is appended, which gives the two floors
  // checked next.
  cache.NimblyUpdateFloorItems({again, Floor(2, {})});
  ASSERT_EQ(cache.floorItems.size(), 2u);
  EXPECT_EQ(cache.NimblyfindFloor(1), a);
  EXPECT_EQ(a->fight, 900);
  // The guards are replaced, not joined: x gives way to y and z. Adding them to the old list would
  // give 3.
  EXPECT_EQ(a->wuJiangs.size(), 2u);
  EXPECT_EQ(a->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  EXPECT_EQ(cache.NimblyfindFloor(3), nullptr);
}

TEST(TongTianCacheTest, TheRunOverRevivesEveryGuardAndKeepsTheFloors) {
  NimblyTongTianCache cache;
  // All three guards start dead, so the revival checked below can only come from the clear.
  cache.NimblyUpdateFloorItems({Floor(1, {"x", "y"}, true), Floor(2, {"z"}, true)});
  auto run = std::make_shared<NimblyTongTianInfo>();
  run->currentFloor = 2;
  auto mine = std::make_shared<NimblyTongTianWuJiangItem>();
  mine->name = "ZhaoYun";
  run->wuJiangs = {mine};
  auto info = cache.info;
  cache.NimblyUpdateTongTianInfo(run);
  EXPECT_EQ(cache.info, info);
  ASSERT_EQ(info->wuJiangs.size(), 1u);
  EXPECT_NE(info->wuJiangs[0], mine);  // refilled with copies

  // Only the run's own generals go and the guards' deaths are undone; the floors, their drops and
  // currentFloor stay.
  cache.NimblyclearBattleInfo();
  EXPECT_TRUE(info->wuJiangs.empty());
  ASSERT_EQ(cache.floorItems.size(), 2u);
  for (const auto& f : cache.floorItems) {
    EXPECT_EQ(f->dropItems, (std::vector<std::string>{"silver"}));
    for (const auto& g : f->wuJiangs) { EXPECT_FALSE(g->isDead) << g->wuJiangName; }
  }
  EXPECT_EQ(info->currentFloor, 2);

  cache.Nimblyclear();
  EXPECT_TRUE(cache.floorItems.empty());
  EXPECT_EQ(cache.info->currentFloor, 2);  // the reset keeps the run's progress
  cache.ClearAtLogout();
  EXPECT_EQ(cache.info->currentFloor, 0);
  // The logout resets the progress but still leaves a formation object in place, not a null
  // pointer.
  EXPECT_TRUE(cache.info->formation);
}

}  // namespace

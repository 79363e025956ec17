// The cache update "updataCache" that the level-up popups send without callbacks: the endless-
// attack and TongTian states are refilled in place (what a window holds shows the change), a
// reply without those records leaves them, and a failure with no callbacks changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "api/ConquestTavernFixture.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyTongTianCache.h"
#include "records/AllRecords.h"

namespace {

using sample::PostFault;

class UpdateCacheRequest : public conquest_test::ConquestTavernTest {};

TEST_F(UpdateCacheRequest, RefillsTheEndlessAttackAndTowerStatesInPlaceWithoutCallbacks) {
  // What the endless-attack and tower windows hold.
  auto attack = wrapper->alwaysAttackCache.alwaysAttackInfo;
  auto tower = wrapper->tongTianCache.info;
  ASSERT_NE(attack, nullptr);
  ASSERT_NE(tower, nullptr);
  attack->wuJiangs = {"ZhaoYun"};
  tower->currentFloor = 3;

  wrapper->NimblyUpdateCache(nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return tower->currentFloor == 12; }));
  EXPECT_EQ(wrapper->alwaysAttackCache.alwaysAttackInfo, attack) << "the same record, refilled";
  EXPECT_EQ(wrapper->tongTianCache.info, tower);
  EXPECT_EQ(attack->todayCount, 2);
  EXPECT_EQ(attack->chongFengCount, 1);
  EXPECT_EQ(tower->todayCount, 1);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, "updataCache");
  EXPECT_TRUE(sent[0].deciphered);
  EXPECT_EQ(sent[0].Decode<ServerAccept>()->accStr, "") << "an empty ServerAccept";

  // With a callback: the reply after the merge.
  std::shared_ptr<UpdataCacheResp> got;
  int towerFloorAtCallback = 0;
  wrapper->NimblyUpdateCache([&](auto r) {
    got = r;
    towerFloorAtCallback = wrapper->tongTianCache.info->currentFloor;
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(towerFloorAtCallback, 12);
  EXPECT_EQ(got->tongTianInfo->currentFloor, 12);
}

TEST_F(UpdateCacheRequest, AReplyWithoutStatesAndAFailureLeaveTheCaches) {
  auto attack = wrapper->alwaysAttackCache.alwaysAttackInfo;
  auto tower = wrapper->tongTianCache.info;
  attack->todayCount = 7;
  tower->currentFloor = 5;

  Reply("updataCache", UpdataCacheResp());
  int calls = 0;
  wrapper->NimblyUpdateCache([&](auto) { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(attack->todayCount, 7);
  EXPECT_EQ(tower->currentFloor, 5);

  // A refusal with no callbacks: the error alert, nothing else.
  Fault("updataCache", PostFault::Status(7));
  wrapper->NimblyUpdateCache(nullptr, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  Alerts()[0].onSure();
  StepForWallTime(std::chrono::milliseconds(30));
  EXPECT_FALSE(wrapper->isRequiring);
  EXPECT_EQ(wrapper->alwaysAttackCache.alwaysAttackInfo, attack);
  EXPECT_EQ(attack->todayCount, 7);
  EXPECT_EQ(tower->currentFloor, 5);
}

}  // namespace

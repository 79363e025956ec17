// The holder's nested caches under its resets: the reset (logout, after a login, start of every
// main sync) empties what each cache's clear empties and keeps the rest; the logout clearing then
// leaves nothing of the account that leaves, while the server's own records stay.
#include <gtest/gtest.h>

#include "support/SessionFixture.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/TimedModes.h"

namespace {

using session_test::HolderTest;

// Fills the session's nested caches with one account's data and checks what two levels of clearing
// leave behind. FillCaches writes through the fixture's wrapper, partly by the caches' update
// methods and partly by setting fields directly. Both tests call it first, so that an empty list
// or a zero seen later comes from the clear and not from an untouched default. One test then runs
// NimblyClear and the other NimblyClearForLogout; a field that outlives the first but not the
// second marks the difference between them.
class CachesResetTest : public HolderTest {
 protected:
  // One account's state in every nested cache.
  void FillCaches() {
    auto& w = *wrapper;
    auto general = std::make_shared<WuJiangBase>();
    // The reset test looks this name up again and expects null. The two strings must stay equal,
    // or that lookup would miss for the wrong reason.
    general->name = "ZhaoYun";
    w.wuJCache.NimblyUpdateWuJiangs({general});
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = "gold";
    item->count = 3;
    w.wuJCache.NimblyUpdatePackageItems({item});
    // Two lists of one formation object with different fates: the reset empties wuJiangs, while
    // wiseSkillIds lasts until the logout. Each needs an entry for the tests to tell them apart.
    w.wuJCache.formation->wuJiangs = {"ZhaoYun"};
    w.wuJCache.formation->wiseSkillIds = {"ws1"};
    w.wuJCache.prestigeInfo = std::make_shared<PrestigeInfo>();
    w.wuJCache.NimblyUpdateStoreRefreshItems({std::make_shared<StoreRefreshItem>()});

    w.payCache.NimblyUpdateGifts({std::make_shared<NimblyGiftItem>()});
    w.payCache.NimblyUpdateMonthCard(std::make_shared<NimblyMonthCardResp>());
    w.payCache.NimblyUpdateVIPLevelGiftResp(std::make_shared<NimblyVIPLevelGiftResp>());
    w.payCache.microsoftPayMoneyLimit = 300;
    auto role = std::make_shared<CreateRoleRewardResp>();
    role->allRecieved = true;
    w.payCache.UpdateCreateRoleGift(role);

    // Both indexes are non-zero, so the level id expected after the reset differs from the filled
    // state.
    w.pveCache.currentDaGuanIndex = 2;
    w.pveCache.currentXiaoGuanIndex = 5;
    w.pveCache.daGuans.push_back(std::make_shared<NimblyDaGuanIndex>());

    // Written straight through initPb, changbanpo and info, so a new cache must already own that
    // whole chain. A null link would crash the fill before any check runs.
    w.hengsaoCache.initPb->changbanpo->info->leaveCount = 4;
    auto qunxiong = std::make_shared<NimblyQunXiongInitPB>();
    qunxiong->daGuans.push_back(std::make_shared<NimblyQunXiongDaGuanAll>());
    w.qunxiongCache.NimblyUpdateAll(qunxiong);

    w.alwaysAttackCache.alwaysAttackInfo->todayCount = 2;
    auto blood = std::make_shared<NimblyAlwaysAttackWuJiang>();
    blood->name = "ZhaoYun";
    w.alwaysAttackCache.NimblyUpdateAlwaysAttackWuJiang(blood);
    w.tongTianCache.info->currentFloor = 6;
    w.tongTianCache.NimblyUpdateFloorItems({std::make_shared<NimblyTongTianFloorItem>()});

    // The 9 used from here on is only a marker: any value other than the 0 expected after the
    // logout would do.
    w.moWangCache.resp->myRank = 9;
    w.moWangCache.AddRewardRecords({std::make_shared<NimblyRewardRecord>()});
    w.xianRenCache.resp->myRank = 9;
    w.pvpCache.pvpInfo->rank = 9;
    w.pvpCache.NimblyAddRewardRecords({std::make_shared<NimblyRewardRecord>()});
    w.wangZheCache.NimblyUpdateRank(9);
    w.rouletteCache.resp->rouletteCount = 9;
    w.rouletteCache.rewards = {std::make_shared<NimblyRewardRecord>()};
    w.limitWuJiangCache.resp->limitWuJiangCount = 9;
    w.bigMillionaireCache.resp->laps = 9;
    w.exploreCache.resp->levelId = 9;
    w.huBaoCache.resp->robPower = 9;
    w.huBaoCache.huSongItems = {std::make_shared<NimblyHuSongItem>()};
    // A pair with opposite fates at logout: the configuration stays and the attribute is dropped.
    w.conquerCache.conquerConfigInfo = std::make_shared<NimblyConquerConfigInfo>();
    w.conquerCache.zlzyAttribute = std::make_shared<NimblyZlzyAttribute>();
  }
};

TEST_F(CachesResetTest, TheResetEmptiesTheSessionListsAndKeepsWhatTheNextSyncCopiesOver) {
  FillCaches();
  auto& w = *wrapper;
  // Compares pointers, so the holder must hand out the cache's own formation object and not a copy
  // of it. The arena formation on the next line follows the same rule.
  EXPECT_EQ(w.BattleFormation(), w.wuJCache.formation);
  EXPECT_EQ(w.PVPBattleFormation(), w.pvpCache.pvpInfo->formation);
  EXPECT_TRUE(w.NimblyCreateRoleGift());

  w.NimblyClear();

  EXPECT_TRUE(w.wuJCache.wuJiangs.empty());
  EXPECT_EQ(w.wuJCache.NimblyFindWuJiangInfo("ZhaoYun"), nullptr);
  EXPECT_TRUE(w.wuJCache.packageItems.empty());
  // Reads through the formation after the reset, so the object itself has to survive; only its
  // list of generals is emptied.
  EXPECT_TRUE(w.wuJCache.formation->wuJiangs.empty());
  EXPECT_TRUE(w.payCache.gifts.empty());
  EXPECT_FALSE(w.payCache.monthCard);
  EXPECT_FALSE(w.NimblyCreateRoleGift());
  EXPECT_EQ(w.CurrentLevelId(), -11);  // chapter 0, stage 0
  EXPECT_TRUE(w.pveCache.daGuans.empty());
  EXPECT_TRUE(w.alwaysAttackCache.bloodWuJiangs.empty());
  EXPECT_TRUE(w.tongTianCache.floorItems.empty());
  EXPECT_TRUE(w.moWangCache.rewards.empty());
  EXPECT_TRUE(w.pvpCache.rewards.empty());
  EXPECT_TRUE(w.huBaoCache.huSongItems.empty());

  // Kept until a later reply copies over them.
  EXPECT_EQ(w.wuJCache.formation->wiseSkillIds.size(), 1u);
  EXPECT_TRUE(w.wuJCache.prestigeInfo);
  EXPECT_TRUE(w.payCache.vipLevelGiftResp);
  EXPECT_EQ(w.hengsaoCache.initPb->changbanpo->info->leaveCount, 4);
  EXPECT_EQ(w.qunxiongCache.initPb->daGuans.size(), 1u);
  EXPECT_EQ(w.alwaysAttackCache.alwaysAttackInfo->todayCount, 2);
  EXPECT_EQ(w.tongTianCache.info->currentFloor, 6);
  EXPECT_EQ(w.moWangCache.resp->myRank, 9);
  EXPECT_EQ(w.pvpCache.pvpInfo->rank, 9);
  EXPECT_EQ(w.wangZheCache.wangZheInfo->info->rank, 9);
  EXPECT_EQ(w.rouletteCache.resp->rouletteCount, 9);
  EXPECT_EQ(w.limitWuJiangCache.resp->limitWuJiangCount, 9);
  EXPECT_EQ(w.bigMillionaireCache.resp->laps, 9);
  EXPECT_EQ(w.exploreCache.resp->levelId, 9);
  EXPECT_EQ(w.huBaoCache.resp->robPower, 9);
  EXPECT_TRUE(w.conquerCache.zlzyAttribute);
}

TEST_F(CachesResetTest, TheLogoutLeavesNoPlayerStateInTheCachesButKeepsTheServersRecords) {
  FillCaches();
  auto& w = *wrapper;
  // Taken before the logout so that identity can be compared afterwards: the clear has to empty
  // this object in place, not put a new one into the cache.
  auto formation = w.wuJCache.formation;

  w.NimblyClearForLogout();

  EXPECT_EQ(w.BattleFormation(), formation);  // holders keep the object
  EXPECT_TRUE(formation->wiseSkillIds.empty());
  EXPECT_FALSE(w.wuJCache.prestigeInfo);
  EXPECT_FALSE(w.payCache.vipLevelGiftResp);
  // The chain is followed again after the logout, so it must end in usable objects with zeroed
  // counters, not in null pointers.
  EXPECT_EQ(w.hengsaoCache.initPb->changbanpo->info->leaveCount, 0);
  EXPECT_TRUE(w.qunxiongCache.initPb->daGuans.empty());
  EXPECT_EQ(w.alwaysAttackCache.alwaysAttackInfo->todayCount, 0);
  EXPECT_EQ(w.tongTianCache.info->currentFloor, 0);
  EXPECT_EQ(w.moWangCache.resp->myRank, 0);
  EXPECT_EQ(w.xianRenCache.resp->myRank, 0);
  EXPECT_EQ(w.pvpCache.pvpInfo->rank, 0);
  // The arena info is back to rank 0 but still has to offer a formation, because a null here would
  // reach whoever asks the holder for it.
  EXPECT_TRUE(w.PVPBattleFormation());
  EXPECT_EQ(w.wangZheCache.wangZheInfo->info->rank, 0);
  EXPECT_EQ(w.rouletteCache.resp->rouletteCount, 0);
  EXPECT_EQ(w.limitWuJiangCache.resp->limitWuJiangCount, 0);
  EXPECT_EQ(w.bigMillionaireCache.resp->laps, 0);
  EXPECT_EQ(w.exploreCache.resp->levelId, 0);
  EXPECT_EQ(w.huBaoCache.resp->robPower, 0);
  EXPECT_FALSE(w.conquerCache.zlzyAttribute);

  // The same for every account: the server's schedules, settings, ranking bands and map.
  EXPECT_EQ(w.wuJCache.storeRefreshItems.size(), 1u);
  EXPECT_EQ(w.payCache.microsoftPayMoneyLimit, 300);
  EXPECT_EQ(w.rouletteCache.rewards.size(), 1u);
  EXPECT_TRUE(w.conquerCache.conquerConfigInfo);
}

}  // namespace

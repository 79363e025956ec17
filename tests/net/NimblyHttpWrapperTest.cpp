// The session holder itself: its records at creation, the server limits' initial values and
// look-ups, the unlock gates at their boundaries, the campaign position numbers, and what the
// holder's reset and the logout clearing empty and keep.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "support/SessionFixture.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblySignCache.h"
#include "net/NimblySysInfoGates.h"
#include "net/NimblyTaskCache.h"
#include "platform/proto/Record.h"
#include "records/Bonds.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

namespace {

using session_test::HolderTest;

// The fixture's wrapper must be the very object instance() answers, since code under test may
// reach the holder either way. Casting to const void* lets records of different types share one
// list, and each has to exist as soon as the holder does.
TEST_F(HolderTest, HolderIsTheSingletonOnItsObjectWithItsRecords) {
  EXPECT_EQ(NimblyHttpWrapper::instance(), wrapper);
  EXPECT_EQ(wrapper->sceneObject()->name(), "httpWrapper");
  for (const void* r : {static_cast<const void*>(wrapper->playerInfo.get()), static_cast<const void*>(wrapper->sysInfo.get()),
                        static_cast<const void*>(wrapper->lookForInit.get()), static_cast<const void*>(wrapper->initDescendant.get()),
                        static_cast<const void*>(wrapper->mailCache.mailInfo.get()),
                        static_cast<const void*>(wrapper->signCache.signInitResp.get())})
    EXPECT_NE(r, nullptr);
  EXPECT_EQ(wrapper->checkWaitTime, 120.0f);
  EXPECT_EQ(wrapper->user, "");
  // Unlike the records checked above, info starts null, so a reader has to test it before use.
  EXPECT_EQ(wrapper->info, nullptr);
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_FALSE(wrapper->isRequiring);
}

// The stage members by field number: 29 start at -1, six at 0, on creation and when a reply lacks them.
TEST(SysInfoRecord, StageMembersStartAtTheirInitialValues) {
  // One lambda checks both a default-constructed record and a decoded one, so the initial values
  // in the constructor and in the decoder can't drift apart.
  auto check = [](const NimblySysInfo& s) {
    const int32_t minusOne[] = {s.pveLevelId, s.equipupLevelId, s.weaponupLevelId, s.unlockLiezhuanLevelId,
                                s.starupLevelId, s.unlockPvpLadderLevelId, s.unlockLilianLevelId, s.skillupLevelId,
                                s.levelupLevelId, s.cashcowLevelId, s.lookForLevelId, s.wujiangDetailLevelId,
                                s.huodongLevelId, s.zhaoxiangLevelId, s.dailyTaskLevelId, s.otherLevelId,
                                s.unlockFightSoulLevelId, s.unLockQunXiongLevelId, s.unlockMoWangLevelId,
                                s.unlockXianRenLevelId, s.unlockRankLevelId, s.unLockHuBaoLevelId,
                                s.unlockTongTianLevelId, s.unlockWangZheLevelId, s.unlockJiangliLevelId,
                                s.unlockKillLevelId, s.unlockExploreLevelId, s.unlockJTLevelId, s.unlockSwornLevelId};
    // Apart from the list: the record holds exactly 29 members at -1.
    const nlohmann::json j = plat::proto::ToJson(s);
    // The loop below only notices a listed member that has changed. The count also notices an
    // unlisted member that starts at -1, so adding such a member means changing both the list and
    // this number.
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](const nlohmann::json& v) { return v == -1; }), 29);
    for (int32_t v : minusOne) { EXPECT_EQ(v, -1); }
    // The two starting values are not interchangeable: as the needed stage of
    // NimblyUnlockGate::Check, -1 means no requirement, while 0 asks for the first stage.
    for (int32_t v : {s.unlockHorseLevelId, s.unlockWiseskillLevelId, s.unlockconquerLevelId, s.unlockBaGuaLevelId,
                      s.unlockWujiangInhertLevelId, s.unLockMagicWeaponLevelId})
      EXPECT_EQ(v, 0);
  };
  check(NimblySysInfo());
  // Empty bytes stand for a reply that carries no field at all. Decoding them still gives a
  // record, with each checked member at its initial value.
  auto decoded = plat::proto::Decode<NimblySysInfo>(plat::Bytes{});
  ASSERT_NE(decoded, nullptr);
  check(*decoded);
  // Member n is field n, in declaration order, 1 to 136.
  const auto& info = NimblySysInfo::Schema();
  ASSERT_EQ(info.fields.size(), 136u);
  for (size_t i = 0; i < info.fields.size(); ++i) { EXPECT_EQ(info.fields[i].number, static_cast<int>(i + 1)); }
  // The loop above looks at positions only and would pass if two members traded places. These
  // three names, spread over the record, catch a member that was inserted, removed or moved before
  // them.
  EXPECT_EQ(info.FindField("pveLevelId")->number, 49);
  EXPECT_EQ(info.FindField("unlockSwornLevelId")->number, 102);
  EXPECT_EQ(info.FindField("unLockMagicWeaponLevelId")->number, 132);
}

// Ten stages make a chapter and the numbers start at 0: (chapter - 1) * 10 + stage - 1. Chapter 2
// stage 3 gives 10 + 2 = 12, and chapter 3 stage 10 gives 20 + 9 = 29.
TEST(CampaignPosition, StageNumbers) {
  struct Case {
    int32_t chapter, stage, levelId;
  };
  // Chapter 0 stage 0 is not clamped: -10 + 0 - 1 = -11. The gate cases below use this number for
  // a player whose campaign position is not known yet.
  for (const Case& c : {Case{1, 1, 0}, Case{2, 3, 12}, Case{3, 4, 23}, Case{3, 10, 29}, Case{0, 0, -11}}) {
    EXPECT_EQ(NimblyHttpWrapper::LevelIdOf(c.chapter, c.stage), c.levelId) << c.chapter << "-" << c.stage;
  }
}

// Chapter 3 stage 10 is number 29. The guide number moves on to 30 only when the cached chapter
// has difficulty 0 and no stage left open; in the other cases it stays at 29.
TEST(CampaignPosition, GuideNumberAfterANormalChapterIsPassed) {
  // Builds a chapter with one stage for each flag. The id is fixed at 3 to agree with the chapter
  // asked for in the loop below.
  auto chapter = [](int difficulty, std::vector<bool> passed) {
    auto d = std::make_shared<NimblyDaGuanDetail>();
    d->info = std::make_shared<NimblyDaGuanInfo>();
    d->info->id = 3;
    d->info->difficulty = difficulty;
    for (bool p : passed) {
      auto x = std::make_shared<NimblyXiaoGuan>();
      x->pass = p;
      d->xiaoGuans.push_back(x);
    }
    return d;
  };
  struct Case {
    const char* name;
    std::shared_ptr<NimblyDaGuanDetail> detail;
    int32_t expected;
  };
  // A chapter with an empty stage list counts as passed, because no stage in it is open. A null
  // chapter does not: without a record the plain number 29 is the answer.
  const Case cases[] = {
      {"normal chapter, all passed", chapter(0, {true, true, true}), 30},
      {"normal chapter, no stages", chapter(0, {}), 30},
      {"normal chapter, one open", chapter(0, {true, false, true}), 29},
      {"hard chapter, all passed", chapter(1, {true, true}), 29},
      {"chapter not cached", nullptr, 29},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NimblyHttpWrapper::LevelIdForGuideOf(3, 10, c.detail.get()), c.expected) << c.name;
}

// Both needs are met at equality, and the level is looked at before the stage, so a player who
// lacks both gets the Level refusal.
TEST(UnlockGate, Boundaries) {
  struct Case {
    const char* name;
    int32_t level, stage, needLevel, needStage;
    NimblyGateRefusal expected;
  };
  // A needed stage of -1 has to be a case of its own: the unknown position -11 is below -1, so a
  // plain comparison would refuse it. A needed stage of 0 is compared as usual, and there -11
  // fails.
  const Case cases[] = {
      {"level one below", 9, 50, 10, 12, NimblyGateRefusal::Level},
      {"level equal, stage equal", 10, 12, 10, 12, NimblyGateRefusal::None},
      {"stage one below", 10, 11, 10, 12, NimblyGateRefusal::Stage},
      {"level missing is refused first", 1, 0, 10, 12, NimblyGateRefusal::Level},
      {"stage -1: no requirement, even before any stage", 10, -11, 10, -1, NimblyGateRefusal::None},
      {"stage 0 holds from the first stage", 10, 0, 10, 0, NimblyGateRefusal::None},
      {"stage 0 fails before the campaign is known", 10, -11, 10, 0, NimblyGateRefusal::Stage},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NimblyUnlockGate::Check(c.level, c.stage, c.needLevel, c.needStage), c.expected) << c.name;
  EXPECT_EQ(NimblyUnlockGate::CheckLevel(4, 5), NimblyGateRefusal::Level);
  EXPECT_EQ(NimblyUnlockGate::CheckLevel(5, 5), NimblyGateRefusal::None);
  // The key is the feature's name plus a suffix that depends on the refusal. None gives an empty
  // key, so callers can tell that there is no text to show.
  EXPECT_EQ(NimblyUnlockGate::RefusalKey("leitai", NimblyGateRefusal::Level), "leitaiUnlock");
  EXPECT_EQ(NimblyUnlockGate::RefusalKey("leitai", NimblyGateRefusal::Stage), "leitaiUnlockLevelId");
  EXPECT_EQ(NimblyUnlockGate::RefusalKey("leitai", NimblyGateRefusal::None), "");
}

// Adds purchase rows to the holder's own sysInfo, which the look-ups under test read directly.
class LimitsTest : public HolderTest {
 protected:
  // Rows are appended in call order. The last three arguments are the price and the VIP and player
  // levels the row asks for; 0 asks for nothing.
  void AddRow(int32_t type, int32_t count, int32_t gold, int32_t vip, int32_t level) {
    auto r = std::make_shared<BuyCountLimit>();
    r->type = type;
    r->buyCount = count;
    r->needGold = gold;
    r->needVipLevel = vip;
    r->needLevel = level;
    wrapper->sysInfo->buyCountLimit.push_back(r);
  }
};

TEST_F(LimitsTest, CountedPurchasesForThePlayersVipLevel) {
  AddRow(0, 1, 10, 0, 0);
  AddRow(0, 2, 20, 0, 0);
  AddRow(0, 3, 30, 5, 0);
  // A row of another type with the same count. Its price of 99 would show up in the results below
  // if a look-up forgot to compare the type.
  AddRow(1, 2, 99, 0, 0);
  wrapper->playerInfo->VipLevel = 2;
  // The second argument is the number of the purchase to start from. VIP 2 can use rows 1 and 2,
  // so from the second purchase on just one is left, at 20 gold.
  EXPECT_EQ(wrapper->GetTodayCanBuyCount(0, 2), 1);
  EXPECT_EQ(wrapper->GetTodayBuyCountMaxNeedGold(0, 2), 20);
  // The VIP level plays no part here: row 3 asks for VIP 5 and the player has 2, yet purchase 3
  // does not count as past the end. Purchase 4 does, as no row reaches it.
  EXPECT_FALSE(wrapper->IsTodayBuyAllCount(0, 3));
  EXPECT_TRUE(wrapper->IsTodayBuyAllCount(0, 4));
  EXPECT_EQ(wrapper->GetTodayBuyCountOnceGold(0, 3), 0);  // VIP too low
  wrapper->playerInfo->VipLevel = 5;  // read at the call
  EXPECT_EQ(wrapper->GetTodayBuyCountOnceGold(0, 3), 30);
  // With VIP 5 row 3 opens too, so purchases 2 and 3 are both available.
  EXPECT_EQ(wrapper->GetTodayCanBuyCount(0, 2), 2);
}

TEST_F(LimitsTest, LevelLimitOfAPurchase) {
  // Only the one key gets a text with a placeholder. Other keys come back unchanged, so a wrong
  // key would show in the floating text.
  SysDelegate::getLocalStr = [](const std::string& key) {
    return key == "Descendant_levelNotEnough" ? std::string("needs level {0}") : key;
  };
  AddRow(0, 1, 10, 0, 30);
  wrapper->playerInfo->Level = 29;
  // Level 29 is below the row's 30: the check fails and also shows the text, with {0} replaced by
  // the needed level. It is therefore not a silent query.
  EXPECT_FALSE(wrapper->CheckBuyCountLevelLimit(0, 1));
  EXPECT_EQ(floats, (std::vector<std::string>{"needs level 30"}));
  wrapper->playerInfo->Level = 30;
  EXPECT_TRUE(wrapper->CheckBuyCountLevelLimit(0, 1));
  EXPECT_FALSE(wrapper->CheckBuyCountLevelLimit(0, 2));  // no row of that count: false, no text
  // Still the single text from the first call, so neither the success at level 30 nor the missing
  // row added another.
  EXPECT_EQ(floats.size(), 1u);
}

TEST_F(LimitsTest, VipRowsAndPassRewardsAnswerTheFirstMatch) {
  // Two rows with the same VIP level make the order matter: the look-up must return the first
  // object, which the pointer comparison below can tell from its twin.
  for (int i = 0; i < 2; ++i) {
    auto row = std::make_shared<NimblyBuyCount>();
    row->vip = 3;
    wrapper->sysInfo->buyCountList.push_back(row);
  }
  wrapper->playerInfo->VipLevel = 3;
  EXPECT_EQ(wrapper->CurrentVIPBuyCount(), wrapper->sysInfo->buyCountList[0]);
  // Null is the answer when no level info matches; the rows in buyCountList don't serve as a
  // substitute.
  EXPECT_EQ(wrapper->CurrentVIPLevelInfo(), nullptr);
  auto reward = std::make_shared<NimblyPassReward>();
  reward->levelId = 12;
  wrapper->sysInfo->passRewards.push_back(reward);
  // A reward counts as still open when a row has the next level id. Stage 12 has one, so rewards
  // remain; the hard counter's 13 has none, which reads as everything received.
  wrapper->NimblyNextPassRewardLevelId = 12;
  wrapper->NimblyNextHardPassRewardLevelId = 13;
  EXPECT_EQ(wrapper->NextPassReward(), reward);
  EXPECT_FALSE(wrapper->PassRewardAllReceived());
  EXPECT_TRUE(wrapper->PassHardRewardAllReceived());
}

TEST_F(HolderTest, FeatureGatesReadTheCampaignPosition) {
  // Both indexes count from 1: chapter 2 stage 3 is position 12, the same as LevelIdOf(2, 3).
  wrapper->pveCache.currentDaGuanIndex = 2;
  wrapper->pveCache.currentXiaoGuanIndex = 3;
  wrapper->playerInfo->Level = 20;
  EXPECT_EQ(wrapper->CurrentLevelId(), 12);
  EXPECT_TRUE(wrapper->IsFeatureOpen(20, 12));
  EXPECT_FALSE(wrapper->IsFeatureOpen(20, 13));
  // The stage need of -1 is waived, so this refusal comes from the level alone: 20 is below 21.
  EXPECT_FALSE(wrapper->IsFeatureOpen(21, -1));
}

// The two allowed counts outlive a run, while the flags and the counters of the run start over.
// The values differ from each other and from 0, so a wrongly cleared or swapped member shows.
TEST_F(HolderTest, ClearHostingFightKeepsTheAllowedCounts) {
  wrapper->InHostingFight = true;
  wrapper->StopHostingFight = true;
  wrapper->HostingFightCount = 7;
  wrapper->HostingRefreshCount = 4;
  wrapper->HostingHadFightCount = 5;
  wrapper->HostingWinCount = 3;
  wrapper->ClearHostingFight();
  EXPECT_FALSE(wrapper->InHostingFight);
  EXPECT_FALSE(wrapper->StopHostingFight);
  EXPECT_EQ(wrapper->HostingFightCount, 7);
  EXPECT_EQ(wrapper->HostingRefreshCount, 4);
  EXPECT_EQ(wrapper->HostingHadFightCount, 0);
  EXPECT_EQ(wrapper->HostingWinCount, 0);
}

// Both resets start from the same filled session, so the two tests together show how far each one
// reaches. A member newly covered by a reset needs a value in FillSession that differs from its
// cleared one, or its check proves nothing.
class ResetTest : public HolderTest {
 protected:
  // One account's state in every member the resets look at.
  void FillSession() {
    wrapper->NimblyserverDbName = "3";
    wrapper->user = "alice";
    wrapper->RegTime = "2020-01-01";
    wrapper->playerInfo->playerId = "p-alice";
    wrapper->playerInfo->Level = 40;
    wrapper->playerInfo->gold = 500;
    wrapper->sysInfo->pveLevel = 8;
    wrapper->lookForInit->nextFreeTime = 1000;
    wrapper->isInited = true;
    wrapper->isEnteredGame = true;
    wrapper->isStartCheckOrder = true;
    wrapper->isRequiring = true;
    wrapper->friends.push_back(std::make_shared<NimblyFriendRecord>());
    wrapper->conditionGiftRespsCache.push_back(std::make_shared<NimblyConditionGiftResp>());
    wrapper->trrigerConditions.push_back(std::make_shared<NimblyConditionGiftResp>());
    wrapper->allConditionTradeDic[1] = true;
    wrapper->guoGuanFormation.push_back("zhaoyun");
    wrapper->guoGuanWiseSkillIds.push_back("w1");
    wrapper->guoGuanCurrent = 1003;
    auto mail = std::make_shared<NimblyPlayerMailDetail>();
    wrapper->mailCache.NimblyUpdateMail(mail);
    wrapper->fightSoulCache.NimblyUpdateFightSoul(std::make_shared<FightSoulItem>());
    auto task = std::make_shared<NimblyTaskContent>();
    task->taskId = "t";
    wrapper->taskCache.NimblyUpdateTaskContent(task);
    wrapper->NimblyTeamFightSum = 1.5f;
    wrapper->NimblyHasLegion = true;
    wrapper->NimblyNextPassRewardLevelId = 12;
    wrapper->orderId = "order-1";
    // The body is empty because only the presence of the callback is checked after the logout.
    wrapper->doPaySuccesAction = [](std::shared_ptr<NimblyCheckOrderResp>) {};
    wrapper->nextPowerTime = 3000;
    wrapper->NimblyServerTime = 99;
  }
};

TEST_F(ResetTest, ClearEmptiesTheSessionCachesAndKeepsThePlayerAndTheLimits) {
  FillSession();
  // These extra references let the test compare object identity after the reset, and keep the old
  // objects alive even if the holder were to let go of them.
  auto player = wrapper->playerInfo;
  auto limits = wrapper->sysInfo;
  auto mailBox = wrapper->mailCache.mailInfo;
  int destiny = 0, lua = 0;
  // The reset hands part of the work to these two hooks. Counting the calls shows that each runs
  // exactly once.
  wrapper->destinyHelperClear = [&] { ++destiny; };
  wrapper->removeAllLuaAction = [&] { ++lua; };
  wrapper->NimblyClear();
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_FALSE(wrapper->isEnteredGame);
  EXPECT_FALSE(wrapper->isStartCheckOrder);
  EXPECT_FALSE(wrapper->isRequiring);
  EXPECT_TRUE(wrapper->friends.empty());
  EXPECT_TRUE(wrapper->conditionGiftRespsCache.empty());
  EXPECT_TRUE(wrapper->trrigerConditions.empty());
  EXPECT_TRUE(wrapper->allConditionTradeDic.empty());
  EXPECT_TRUE(wrapper->guoGuanFormation.empty());
  EXPECT_TRUE(wrapper->mailCache.mailInfo->mails.empty());
  // The mailbox is emptied in place and remains the same object, whereas the sign-in record is
  // dropped. After a reset signInitResp is null although a new holder has one, so readers must
  // check it.
  EXPECT_EQ(wrapper->mailCache.mailInfo, mailBox);
  EXPECT_EQ(wrapper->signCache.signInitResp, nullptr);
  EXPECT_TRUE(wrapper->fightSoulCache.soulItems.empty());
  EXPECT_EQ(destiny, 1);
  EXPECT_EQ(lua, 1);
  // kept until the next main sync
  EXPECT_EQ(wrapper->playerInfo, player);
  EXPECT_EQ(player->Level, 40);
  EXPECT_EQ(wrapper->sysInfo, limits);
  EXPECT_EQ(limits->pveLevel, 8);
  EXPECT_EQ(wrapper->taskCache.taskContents.size(), 1u);
  // The formation is emptied but the skill ids beside it are kept. The logout clearing below
  // empties them as well.
  EXPECT_EQ(wrapper->guoGuanWiseSkillIds.size(), 1u);
  EXPECT_EQ(wrapper->NimblyTeamFightSum, 1.5f);
  EXPECT_EQ(wrapper->user, "alice");
}

// Goes further than NimblyClear: the player fields, tasks, skill ids, fight sum and account name,
// which that reset keeps, must be blank here.
TEST_F(ResetTest, LogoutClearingLeavesNothingOfTheAccountForTheNext) {
  FillSession();
  auto player = wrapper->playerInfo;
  auto draws = wrapper->lookForInit;
  wrapper->NimblyClearForLogout();
  EXPECT_EQ(wrapper->playerInfo, player);  // holders keep the object
  EXPECT_EQ(player->playerId, "");
  EXPECT_EQ(player->Level, 0);
  EXPECT_EQ(player->gold, 0);
  // Cleared in place like the player record: the object stays and its fields go back to their
  // initial values. Replacing it would leave other holders with the old account's data.
  EXPECT_EQ(wrapper->lookForInit, draws);
  EXPECT_EQ(draws->nextFreeTime, 0);
  EXPECT_EQ(wrapper->user, "");
  EXPECT_EQ(wrapper->RegTime, "");
  EXPECT_TRUE(wrapper->taskCache.taskContents.empty());
  EXPECT_TRUE(wrapper->guoGuanWiseSkillIds.empty());
  EXPECT_EQ(wrapper->guoGuanCurrent, 0);
  EXPECT_EQ(wrapper->NimblyTeamFightSum, 0.0f);
  EXPECT_FALSE(wrapper->NimblyHasLegion);
  EXPECT_EQ(wrapper->NimblyNextPassRewardLevelId, 0);
  EXPECT_EQ(wrapper->orderId, "");
  // A callback left here would belong to the previous account's order and could still be called in
  // the next session.
  EXPECT_FALSE(static_cast<bool>(wrapper->doPaySuccesAction));
  EXPECT_EQ(wrapper->nextPowerTime, 0);
  EXPECT_TRUE(wrapper->mailCache.mailInfo->mails.empty());
  // the zone, its limits and the server clock stay
  EXPECT_EQ(wrapper->NimblyserverDbName, "3");
  EXPECT_EQ(wrapper->sysInfo->pveLevel, 8);
  EXPECT_EQ(wrapper->NimblyServerTime, 99);
}

// Copying in place keeps the pointers held elsewhere valid, which assigning a new record to
// playerInfo would not do.
TEST_F(ResetTest, PlayerRecordIsCopiedInPlaceAndTotally) {
  auto held = wrapper->playerInfo;
  held->gold = 70;
  held->Level = 3;
  auto reply = std::make_shared<NimblyPlayerInfo>();
  reply->Level = 4;  // gold absent on the wire: 0
  // The copy is total, not a merge: the reply's gold of 0 overwrites 70, because an absent field
  // can't be told from a zero.
  wrapper->playerInfo->CopyFrom(reply);
  EXPECT_EQ(wrapper->playerInfo, held);
  EXPECT_EQ(held->Level, 4);
  EXPECT_EQ(held->gold, 0);
  // A null source is ignored. Level stays 4 rather than being cleared or the call crashing.
  wrapper->playerInfo->CopyFrom(std::shared_ptr<NimblyPlayerInfo>());
  EXPECT_EQ(held->Level, 4);
}

}  // namespace

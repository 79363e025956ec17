// The biography and activity-campaign operations against the sample server: a biography opened
// once from the server and then from the cache (the same object), the empty name with and without
// a general in the formation, the activity campaign's cached answer and its misses, and the shared
// battle-end merge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;

// Returns a fresh object on each call. When a test finds two pointers equal, the match therefore
// comes from the cache and not from this builder.
std::shared_ptr<NimblyLieZhuanItem> Biography(const std::string& name) {
  auto item = std::make_shared<NimblyLieZhuanItem>();
  item->wuJiang = name;
  auto stage = std::make_shared<NimblyLieZhuanXiaoGuan>();
  stage->wuJiang = name;
  stage->xiaoguanId = 1;
  item->xiaoGuans.push_back(stage);
  return item;
}

// Stage ids run from 1 to count. The tests give each source its own count (2 seeded, 3 from the
// server, 4 for the second general), so the size of a stage list tells where it came from.
std::shared_ptr<ActivityItem> Stages(const std::string& name, int32_t count) {
  auto item = std::make_shared<ActivityItem>();
  item->wuJiang = name;
  for (int32_t i = 1; i <= count; ++i) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->wuJiang = name;
    s->guanqiaId = i;
    item->xiaoGuans.push_back(s);
  }
  return item;
}

class BiographyRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    // The answer carries the requested name back, so a cached entry under "ZhaoYun" also shows
    // which name went out.
    ReplyWith<NimblyLieZhuanReq>("LieZhuanDetail",
                                 [](const NimblyLieZhuanReq& req) { return Answer::Ok(*Biography(req.wuJiangName)); });
  }
  // Decodes each match as NimblyLieZhuanReq, so pass only commands that carry that record, as
  // LieZhuanDetail and ActivityPveDetail do here. Names come back in the order of SentCommands().
  std::vector<std::string> SentNames(const std::string& command) const {
    std::vector<std::string> out;
    for (const auto& s : SentCommands())
      if (s.command == command) out.push_back(s.Decode<NimblyLieZhuanReq>()->wuJiangName);
    return out;
  }
};

TEST_F(BiographyRequests, EmptyNameOpensTheFormationsFirstGeneralOnceThenFromTheCache) {
  // The blank first slot has to be passed over. The general after ZhaoYun shows that the search
  // stops at the first filled slot and not at the last.
  wrapper->wuJCache.formation->wuJiangs = {"", "ZhaoYun", "MaChao"};
  std::vector<std::shared_ptr<NimblyLieZhuanInitResp>> got;
  auto onFinished = [&](std::shared_ptr<NimblyLieZhuanInitResp> r) { got.push_back(r); };
  wrapper->NimblyInitLieZhuan("", onFinished, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  EXPECT_EQ(SentNames("LieZhuanDetail"), std::vector<std::string>{"ZhaoYun"});
  auto cached = wrapper->wuJCache.NimblyFindLieZhuanItem("ZhaoYun");
  ASSERT_NE(cached, nullptr);
  // Compares pointers: the first caller already receives the object that later calls will find in
  // the cache.
  EXPECT_EQ(got[0]->liezhuanDetail, cached);

  wrapper->NimblyInitLieZhuan("ZhaoYun", onFinished, nullptr);
  ASSERT_EQ(got.size(), 2u) << "a cached biography answers inside the call";
  EXPECT_EQ(got[1]->liezhuanDetail, cached) << "the same cached object";
  ExpectNothingSent();
}

TEST_F(BiographyRequests, EmptyNameWithNoGeneralInTheFormationSendsNothingAndEndsThroughOnError) {
  // The list has entries but none names a general, so this covers running off the end of the
  // blanks, which is a different path from an empty list.
  wrapper->wuJCache.formation->wuJiangs = {"", ""};
  int finished = 0;
  int errors = 0;
  wrapper->NimblyInitLieZhuan("", [&](auto) { ++finished; }, [&] { ++errors; });
  // There is no stepping before these checks, so onError has to run inside the call, exactly once
  // and with no dialog beside it.
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(dialogs.empty());
  ExpectNothingSent();
}

TEST_F(BiographyRequests, ActivityCampaignAnswersFromTheCacheOnlyWithACachedInitRecord) {
  // Stages of LvBu are cached, but no init record yet: the operation goes to the server.
  wrapper->wuJCache.UpdateActivityItem(Stages("LvBu", 2));
  // Holds the precondition of the first half: cached stages alone are not enough for a local
  // answer while this record is null.
  ASSERT_EQ(wrapper->wuJCache.activityPveInitResp, nullptr);
  ReplyWith<NimblyLieZhuanReq>("ActivityPveDetail", [](const NimblyLieZhuanReq& req) {
    ActivityPveInitResp r;
    r.leaveCount = 5;
    // Three stages against the two already cached, so the size check further down can tell a
    // merged reply from the old entry.
    r.detail = Stages(req.wuJiangName, 3);
    return Answer::Ok(r);
  });
  std::vector<std::shared_ptr<ActivityPveInitResp>> got;
  auto onFinished = [&](std::shared_ptr<ActivityPveInitResp> r) { got.push_back(r); };
  wrapper->InitActivityPve("LvBu", onFinished, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  EXPECT_EQ(SentNames("ActivityPveDetail"), std::vector<std::string>{"LvBu"});
  // Needed before the next comparison, which would also pass if both sides were null.
  ASSERT_NE(got[0], nullptr);
  EXPECT_EQ(got[0], wrapper->wuJCache.activityPveInitResp);
  EXPECT_EQ(wrapper->wuJCache.FindActivityItem("LvBu")->xiaoGuans.size(), 3u);

  // DiaoChan's stages are cached too: the cached init record now holds hers, and LvBu's cached
  // stages are left as they were.
  wrapper->wuJCache.UpdateActivityItem(Stages("DiaoChan", 4));
  // Drops the LvBu request from the log, so the closing check concerns the DiaoChan call alone.
  game.ClearLog();
  wrapper->InitActivityPve("DiaoChan", onFinished, nullptr);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], wrapper->wuJCache.activityPveInitResp);
  EXPECT_EQ(got[1]->detail->wuJiang, "DiaoChan");
  EXPECT_EQ(got[1]->detail->xiaoGuans.size(), 4u);
  // Switching the init record to another general must not write into the stages it showed before.
  // If it did, this entry would read DiaoChan with 4 stages.
  EXPECT_EQ(wrapper->wuJCache.FindActivityItem("LvBu")->wuJiang, "LvBu");
  EXPECT_EQ(wrapper->wuJCache.FindActivityItem("LvBu")->xiaoGuans.size(), 3u);
  ExpectNothingSent();
}

TEST_F(BiographyRequests, ActivityCampaignReplyWithoutDetailDeliversNullAndMergesNothing) {
  // A default record leaves detail null, which stands for a general the server has no campaign
  // for.
  Reply("ActivityPveDetail", ActivityPveInitResp{});
  bool called = false;
  // Starts as a non-null object so that the later null check proves the callback really delivered
  // null. For the same reason the wait uses the called flag and not got.
  std::shared_ptr<ActivityPveInitResp> got = std::make_shared<ActivityPveInitResp>();
  wrapper->InitActivityPve("Nobody", [&](std::shared_ptr<ActivityPveInitResp> r) {
    called = true;
    got = r;
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(wrapper->wuJCache.activityPveInitResp, nullptr);
  EXPECT_EQ(wrapper->wuJCache.FindActivityItem("Nobody"), nullptr);
}

TEST_F(BiographyRequests, BattleEndMergesTheModeAndKillCountsOfCachedFullRecordsAndSetsInited) {
  // This full record makes GuanYu eligible for the kill count merge. "Nobody" gets no such record.
  auto detail = std::make_shared<NimblyWuJiang>();
  detail->name = "GuanYu";
  detail->killNum = 3;
  wrapper->wuJCache.NimblyUpdateWuJiangDetail(detail);
  // Cleared by hand, so finding it true at the end can only be the work of the battle end.
  wrapper->isInited = false;

  NimblyLieZhuanBattleResp reply;
  reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
  reply.battleEndResp->resp = std::make_shared<NimblyBattleEndResp>();
  reply.battleEndResp->resp->isWin = true;
  // Gives GuanYu 3 + 10 = 13 and Nobody 8 + 10 = 18. Only the first pair spells out its type, and
  // the loop's list takes its element type from it.
  for (auto [name, kills] : {std::pair<const char*, int32_t>{"GuanYu", 3}, {"Nobody", 8}}) {
    auto g = std::make_shared<NimblyBattleEndWuJiang>();
    g->name = name;
    g->killNum = kills + 10;
    reply.battleEndResp->resp->wuJiangs.push_back(g);
  }
  reply.battleEndResp->playerInfo = std::make_shared<NimblyPlayerInfo>();
  reply.battleEndResp->playerInfo->Level = 44;
  reply.lieZhuan = Biography("GuanYu");
  Reply("LieZhuanBattleEnd", reply);

  std::shared_ptr<NimblyBattleEndResp> got;
  // Active count 3 and duration 70 differ from each other and from stage 1, so arguments passed in
  // the wrong order would show in the decoded request.
  wrapper->NimblyLieZhuanBattleEnd("GuanYu", 1, true, 3, {}, 70, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  auto req = SentCommands().at(0).Decode<NimblyLieZhuanEndReq>();
  EXPECT_EQ(req->wuJiangName, "GuanYu");
  EXPECT_EQ(req->activeCount, 3);
  EXPECT_EQ(req->duration, 70);
  EXPECT_TRUE(wrapper->isInited);
  EXPECT_EQ(wrapper->playerInfo->Level, 44);
  // The reply's total replaces the cached count. Adding it would give 3 + 13 = 16.
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->killNum, 13);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("Nobody"), nullptr);
  // The biography inside the reply reaches the cache as well, without a LieZhuanDetail request.
  EXPECT_NE(wrapper->wuJCache.NimblyFindLieZhuanItem("GuanYu"), nullptr);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(BiographyRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row gives the command that fails, the expected end and a call that takes the wrapper and
  // an error callback. Two commands appear twice because two operations send each of them, and
  // each operation is checked for itself. "guanyu" is not cached, so the cache-first operations do
  // go to the server.
  ExpectFailuresEndByFlags({
      {"LieZhuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitLieZhuan(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"ActivityPveDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.InitActivityPve(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"LieZhuanDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLieZhuanDetail(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"ActivityPveDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.ActivityPveDetail(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"BuyLieZhuanCount", End::Alert,
       [](auto& w, auto e) {
         // The only row that expects an alert; the other six expect the retry dialog.
         w.NimblyBuyLieZhuanCount(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"LieZhuanBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLieZhuanBattleEnd(
             "guanyu", 1, false, 1, {}, 1, [](auto&&...) {}, e);
       }},
      {"ActivityPveBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.ActivityPveBattleEnd(
             "guanyu", 1, false, 1, {}, 1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace

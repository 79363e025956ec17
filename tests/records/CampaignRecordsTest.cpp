// The campaign and stage-mode records: their bytes against libprotobuf (every field written at its
// default, lists unpacked, a negative number as ten bytes), the lists that copies share and those
// they copy, through the records and through the campaign cache, and the campaign state's opening
// values and look-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Oracle.h"
#include "net/NimblyPVECache.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"

namespace {

using records_test::Oracle;

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

// One record of each kind of the campaign: ours bytes are the golden ones, libprotobuf reads them
// as complete (every required field present) and writes them back byte for byte.
TEST(CampaignRecords, GoldenBytesAgreeWithLibprotobuf) {
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  using B = plat::Bytes;
  const B minusOne = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01};
  auto join = [](std::initializer_list<B> parts) {
    B out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };

  NimblyXiaoGuan stage;  // every field at its default but the drops
  stage.dropItems = {"a", "b"};
  NimblyDaGuanInfo chapter;
  chapter.id = 101;
  chapter.boxStatusList = {2, 1};
  chapter.difficulty = 1;
  ActivityPveInitResp event;
  event.wuJiangs.push_back(Make<ActivtySummon>());
  event.wuJiangs[0]->wujiangName = "LvBu";
  event.totalCount = 3;
  event.leaveTime = -1;
  NimblyStartGlobalPVEPB start;
  start.levelID = 3;
  start.activityID = -1;
  start.wuJiangs = {"a", "b"};
  NimblyBuyPVECountResp bought;
  bought.daguanID = 2;
  bought.xiaoguanID = 5;
  bought.success = true;

  const struct {
    const plat::proto::Record& record;
    B golden;
  } cases[] = {
      {stage, {0x08, 0, 0x10, 0, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 0, 0x38, 0, 0x40, 0, 0x48, 0, 0x50, 0, 0x58, 0,
               0x60, 0, 0x6a, 1, 'a', 0x6a, 1, 'b', 0x70, 0, 0x78, 0, 0x80, 0x01, 0}},
      {chapter, {0x08, 101, 0x10, 0, 0x18, 0, 0x20, 0, 0x28, 0, 0x30, 2, 0x30, 1, 0x38, 1, 0x40, 0}},
      {event, join({{0x0a, 8, 0x0a, 4, 'L', 'v', 'B', 'u', 0x12, 0}, {0x18, 0, 0x20, 3, 0x2a, 0, 0x30}, minusOne,
                    {0x3a, 0}})},
      {start, join({{0x08, 3, 0x10}, minusOne, {0x1a, 1, 'a', 0x1a, 1, 'b', 0x2a, 0}})},
      {bought, {0x08, 2, 0x10, 5, 0x18, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record.TypeName());
    const B ours = plat::proto::Encode(c.record);
    EXPECT_EQ(ours, c.golden);
    auto message = oracle.New(c.record.Info());
    ASSERT_TRUE(message->ParseFromArray(ours.data(), static_cast<int>(ours.size())))
        << message->InitializationErrorString();
    EXPECT_EQ(Oracle::Serialize(*message), ours);
    std::string error;
    auto back = plat::proto::DecodeAs(c.record.Info(), ours.data(), ours.size(), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(plat::proto::Diff(*back, c.record), "");
  }
}

// The lists a copy shares with its source (one list object: a later change through either record
// is seen by both) and the one it copies.
TEST(CampaignRecords, CopiesShareTheListsTheRecordsHoldByReference) {
  struct Case {
    const char* what;
    std::function<void(bool& same, bool& seen)> run;  // copy, then change the source's list
    bool shared;
  };
  auto check = [](auto make, auto list, auto value) {
    return [=](bool& same, bool& seen) {
      auto src = make();
      auto dst = make();
      (*src).*list = {value};
      dst->CopyFrom(*src);
      const auto& held = (*dst).*list;
      same = held.size() == 1 && held[0] == value;
      ((*src).*list)[0] = decltype(value){};
      seen = held[0] != value;
    };
  };
  const std::string name = "wujiang_guanyu";
  const Case cases[] = {
      {"chapter index boxes", check(&Make<NimblyDaGuanIndex>, &NimblyDaGuanIndex::boxStatusList, 1), true},
      {"chapter boxes", check(&Make<NimblyDaGuanInfo>, &NimblyDaGuanInfo::boxStatusList, 2), true},
      {"event stage drops", check(&Make<ActivityXiaoGuan>, &ActivityXiaoGuan::dropItems, name), true},
      {"event group recommendations", check(&Make<ActivityItem>, &ActivityItem::recommendWujiangs, name), true},
      {"campaign stage drops", check(&Make<NimblyXiaoGuan>, &NimblyXiaoGuan::dropItems, name), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    bool same = false, seen = false;
    c.run(same, seen);
    EXPECT_TRUE(same) << "the copy holds the source's values";
    EXPECT_EQ(seen, c.shared) << "a later change of the source's list reaches the copy";
  }

  // A clone, a decoded record and a record given new values hold lists of their own.
  NimblyDaGuanInfo info;
  info.boxStatusList = {0, 1};
  NimblyDaGuanInfo copy;
  copy.CopyFrom(info);
  EXPECT_TRUE(copy.boxStatusList.SameList(info.boxStatusList));
  EXPECT_FALSE(plat::proto::Clone(info)->boxStatusList.SameList(info.boxStatusList));
  copy.boxStatusList = {2, 2};
  EXPECT_EQ(info.boxStatusList, (std::vector<int32_t>{0, 1}));
}

// The cache's chapter merge: the index entry, the cached chapter and the reply's chapter end up
// holding one box list, so a box claimed through any of them shows in the others; the cached
// chapter's stage objects stay when the stage count does.
TEST(CampaignRecords, TheCacheMergeLeavesIndexAndChapterOnOneBoxList) {
  NimblyPVECache cache;
  auto entry = Make<NimblyDaGuanIndex>();
  entry->id = 4;
  cache.daGuans = {entry};
  auto detail = Make<NimblyDaGuanDetail>();
  detail->info = Make<NimblyDaGuanInfo>();
  detail->info->id = 4;
  detail->xiaoGuans = {Make<NimblyXiaoGuan>(), Make<NimblyXiaoGuan>()};
  const auto heldInfo = detail->info;
  const auto heldStages = detail->xiaoGuans;
  cache.UpdateDaGuanDetails({detail});

  std::string error;
  NimblyDaGuanInfo replyInfo;
  replyInfo.id = 4;
  replyInfo.star = 12;
  replyInfo.boxStatusList = {1, 0, 0};
  auto reply = plat::proto::Decode<NimblyDaGuanInfo>(plat::proto::Encode(replyInfo), &error);
  ASSERT_TRUE(reply) << error;
  EXPECT_EQ(cache.NimblyUpdateDaGuanDetailInfo(reply), heldInfo);
  EXPECT_EQ(heldInfo->star, 12);
  EXPECT_TRUE(entry->boxStatusList.SameList(heldInfo->boxStatusList));
  EXPECT_TRUE(entry->boxStatusList.SameList(reply->boxStatusList));
  heldInfo->boxStatusList[0] = 2;
  EXPECT_EQ(entry->boxStatusList, (std::vector<int32_t>{2, 0, 0}));

  // A whole chapter of the same stage count: the info and the stages stay the cached objects.
  auto again = plat::proto::Clone(*detail);
  again->xiaoGuans[1]->star = 3;
  again->info->boxStatusList = {2, 2, 0};
  EXPECT_EQ(cache.NimblyUpdateDaGuanDetail(again), detail);
  EXPECT_EQ(detail->info, heldInfo);
  EXPECT_EQ(detail->xiaoGuans, heldStages);
  EXPECT_EQ(heldStages[1]->star, 3);
  EXPECT_EQ(entry->boxStatusList, (std::vector<int32_t>{2, 2, 0}));
}

TEST(CampaignRecords, TheCampaignStateOpensWithAnEmptyChapterAndFindsTheFirstIndexEntry) {
  NimblyInitPVEResp state;
  ASSERT_TRUE(state.currentDaGuan);
  EXPECT_FALSE(state.currentDaGuan->info);
  EXPECT_TRUE(state.currentDaGuan->xiaoGuans.empty());
  EXPECT_EQ(plat::proto::Encode(state), (plat::Bytes{0x12, 0, 0x18, 0, 0x20, 0}));

  for (int32_t id : {1, 101, 1}) {
    state.daguans.push_back(Make<NimblyDaGuanIndex>());
    state.daguans.back()->id = id;
  }
  EXPECT_EQ(state.FindDaGuanIndex(1), state.daguans[0]);
  EXPECT_EQ(state.FindDaGuanIndex(101), state.daguans[1]);
  EXPECT_EQ(state.FindDaGuanIndex(201), nullptr);
}

}  // namespace

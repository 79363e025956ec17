// The barrier fight's and the pass awards' records on the wire: the start record's tags and its
// lists through the codec, the end reply's carried fields beside its result, the receipt's reply
// with its changed player data, and what new records hold.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Conquest.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// Compares the conquest records' schemas with fixed tables of tag number and field name, checks
// what new records hold, and sends filled records through Encode and Decode. The map is ordered by
// number, so the order in which a schema lists its fields does not matter, but a renamed, moved,
// added or removed field fails a whole-table comparison. If two fields shared a number, the later
// name would replace the earlier one.
std::map<int, std::string> Tags(const plat::proto::RecordInfo& info) {
  std::map<int, std::string> out;
  for (const auto& f : info.fields) out[f.number] = f.name;
  return out;
}

TEST(ConquestBarrierRecords, TheRecordsKeepTheServersTags) {
  EXPECT_EQ(Tags(NimblyreqConquerBattleBegin::Schema()),
            (std::map<int, std::string>{{1, "stateId"}, {2, "citySid"}, {3, "barrierSid"}, {4, "wuJiangs"},
                                        {5, "wiseSkillIds"}, {6, "bossID"}}));
  EXPECT_EQ(Tags(NimblyRespConquerBattleEnd::Schema()),
            (std::map<int, std::string>{{1, "validation"}, {2, "powEnough"}, {3, "stateStatus"}, {4, "battleEndResp"}}));
  EXPECT_EQ(Tags(NimblyReqGetStatePassAward::Schema()),
            (std::map<int, std::string>{{1, "stateSid"}, {2, "difficulty"}, {3, "citySid"}}));
  EXPECT_EQ(Tags(NimblyRespGetStatePassAward::Schema()),
            (std::map<int, std::string>{{1, "success"}, {2, "difficultyStateAwards"}, {3, "itemsInfo"}, {4, "wujiangs"},
                                        {5, "playerInfo"}}));
  // Only tag 4 of this record is pinned; at() throws when the tag is absent, which fails the test
  // as well.
  EXPECT_EQ(Tags(NimblyCityAward::Schema()).at(4), "difficlty");
}

TEST(ConquestBarrierRecords, NewRecordsHoldEmptyListsAndAnEmptyFightLimit) {
  NimblyBarrierInfoResp r;
  EXPECT_TRUE(r.barriersStatus.empty() && r.barriers.empty() && r.barrierItems.empty());
  // Asserted, not just expected, because the next line reads through the pointer.
  ASSERT_NE(r.fightLimit, nullptr);
  EXPECT_EQ(r.fightLimit->leaveFightCount, 0);
  NimblyreqConquerBattleBegin b;
  EXPECT_TRUE(b.wuJiangs.empty() && b.wiseSkillIds.empty() && b.bossID.empty());
  EXPECT_TRUE(NimblyBarrierItem().dropItems.empty());
  EXPECT_EQ(NimblyCityAwardItem().status, NimblyconquerAward::Locked);
}

TEST(ConquestBarrierRecords, TheStartAndTheReceiptCrossTheCodecWhole) {
  NimblyreqConquerBattleBegin b;
  b.stateId = 5;
  b.citySid = 18;
  b.barrierSid = 182;
  b.wuJiangs = {"liubei", "guanyu"};
  b.wiseSkillIds = {"ws1"};
  b.bossID = "boss1";
  auto back = plat::proto::Decode<NimblyreqConquerBattleBegin>(plat::proto::Encode(b));
  ASSERT_NE(back, nullptr);
  // Equal bytes alone would not show a field that Encode leaves out both times, so the lines below
  // also compare decoded values with the ones set.
  EXPECT_EQ(plat::proto::Encode(*back), plat::proto::Encode(b));
  EXPECT_EQ(back->wuJiangs, b.wuJiangs);
  EXPECT_EQ(back->bossID, "boss1");

  NimblyRespGetStatePassAward g;
  g.success = true;
  auto d = std::make_shared<NimblyDifficultyStateAward>();
  d->difficulty = 1;
  d->stateAwardCanGet = NimblyconquerAward::Received;
  // The list begins with 0, which has to come back as an element: were it dropped as a default
  // value, three entries would return and each would sit one place too early.
  d->cityAwardsCanGet = {0, 1, 2, 3};
  g.difficultyStateAwards = {d};
  g.playerInfo = std::make_shared<NimblyPlayerInfo>();
  g.playerInfo->gold = 77;
  auto gb = plat::proto::Decode<NimblyRespGetStatePassAward>(plat::proto::Encode(g));
  ASSERT_NE(gb, nullptr);
  ASSERT_EQ(gb->difficultyStateAwards.size(), 1u);
  EXPECT_EQ(gb->difficultyStateAwards[0]->cityAwardsCanGet, (std::vector<int32_t>{0, 1, 2, 3}));
  ASSERT_NE(gb->playerInfo, nullptr);
  EXPECT_EQ(gb->playerInfo->gold, 77);

  // battleEndResp is left unset here; the check is that the result flag and the nested state
  // record arrive side by side.
  NimblyRespConquerBattleEnd e;
  e.validation = true;
  e.stateStatus = std::make_shared<NimblyStateDso>();
  e.stateStatus->stateSid = 5;
  auto eb = plat::proto::Decode<NimblyRespConquerBattleEnd>(plat::proto::Encode(e));
  ASSERT_NE(eb, nullptr);
  EXPECT_TRUE(eb->validation);
  ASSERT_NE(eb->stateStatus, nullptr);
  EXPECT_EQ(eb->stateStatus->stateSid, 5);
}

}  // namespace

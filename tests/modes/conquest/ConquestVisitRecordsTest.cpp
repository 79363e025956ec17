// The territory visits' records on the wire and in their copies, and the readings the visits window
// makes of them: the price of finishing the journey now, the route marker's place, the speed-up
// materials by position and the quiz's questioner.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "modes/conquest/ConquestVisitRules.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Conquest.h"
#include "records/ConquestTavern.h"
#include "records/SessionCore.h"

namespace {

using Tags = std::map<int, std::string>;

// Flattens a schema into a map from field number to field name, so one map comparison catches a
// missing, extra, renamed or renumbered field. Field types are not compared, and two fields with
// the same number would collapse into the later one.
Tags TagsOf(const plat::proto::RecordInfo& info) {
  Tags out;
  for (const auto& f : info.fields) out[f.number] = f.name;
  return out;
}

std::shared_ptr<NimblyRewardItem> Reward(const std::string& name) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = 1;
  return r;
}

// Seven records are compared as whole maps. The last two have only tag 2 looked up, so their other
// fields can change without failing here.
TEST(ConquestVisitRecords, TheRecordsKeepTheServersTags) {
  struct Case {
    const char* record;
    Tags got, want;
  } const cases[] = {
      {"NimblyGoldLookFor", TagsOf(NimblyGoldLookFor::Schema()), {{1, "leaveCount"}, {2, "totalCount"}, {3, "needGold"}}},
      {"NimblySilverLookFor",
       TagsOf(NimblySilverLookFor::Schema()),
       {{1, "lookForStatus"},
        {2, "needSiliver"},
        {3, "nextRecoverTime"},
        {4, "visitStateID"},
        {5, "nextVisitStateID"},
        {6, "horesSpend"},
        {7, "playerInfo"}}},
      {"NimblyReqUpToSilverLookFor", TagsOf(NimblyReqUpToSilverLookFor::Schema()), {{1, "hour"}, {2, "spendMat"}}},
      {"NimblyRespUpToSilverLookFor",
       TagsOf(NimblyRespUpToSilverLookFor::Schema()),
       {{1, "silverLookFor"}, {2, "gold"}, {3, "item"}}},
      {"NimblyRandomEventItem",
       TagsOf(NimblyRandomEventItem::Schema()),
       {{1, "posID"}, {2, "type"}, {3, "questionID"}, {4, "rewards"}}},
      {"NimblyRespRandomEventItem", TagsOf(NimblyRespRandomEventItem::Schema()), {{1, "nextTime"}, {2, "randomEventList"}}},
      {"NimblyInitConquerLookFor", TagsOf(NimblyInitConquerLookFor::Schema()), {{1, "goldLookFor"}, {2, "silverLookFor"}}},
  };
  for (const Case& k : cases) EXPECT_EQ(k.got, k.want) << k.record;
  // at() throws when tag 2 is absent, which fails the test instead of comparing against an empty
  // name.
  EXPECT_EQ(TagsOf(NimblyrespTianziLookFor::Schema()).at(2), "goldLookFor");
  EXPECT_EQ(TagsOf(NimblyRespLingDiLookForReward::Schema()).at(2), "silverLookFor");
}

TEST(ConquestVisitRecords, AVisitConfigurationCrossesTheCodecAndCopiesShareTheirLists) {
  NimblyInitConquerLookFor init;
  init.goldLookFor = std::make_shared<NimblyGoldLookFor>();
  init.goldLookFor->leaveCount = 3;
  init.goldLookFor->totalCount = 5;
  init.goldLookFor->needGold = -20;  // carried as sent
  init.silverLookFor = std::make_shared<NimblySilverLookFor>();
  init.silverLookFor->lookForStatus = static_cast<int32_t>(NimblyLookforStatus::Lookfor);
  init.silverLookFor->nextRecoverTime = 90'000'000'000LL;  // beyond 32 bits
  init.silverLookFor->visitStateID = 2;
  init.silverLookFor->nextVisitStateID = 7;
  auto mat = std::make_shared<NimblySpendMat>();
  mat->name = "item_lingpai5";
  mat->needCount = 1;
  mat->hours = 5;
  init.silverLookFor->horesSpend = {mat};
  // Encoding and decoding builds a separate object tree, so the checks below read what went over
  // the wire and not the pointers set above.
  auto back = plat::proto::Decode<NimblyInitConquerLookFor>(plat::proto::Encode(init));
  ASSERT_TRUE(back && back->goldLookFor && back->silverLookFor);
  EXPECT_EQ(back->goldLookFor->needGold, -20);
  EXPECT_EQ(back->silverLookFor->nextRecoverTime, 90'000'000'000LL);
  EXPECT_EQ(back->silverLookFor->nextVisitStateID, 7);
  ASSERT_EQ(back->silverLookFor->horesSpend.size(), 1u);
  EXPECT_EQ(back->silverLookFor->horesSpend[0]->hours, 5);
  // playerInfo was left unset before encoding, and an unset nested record must come back as null,
  // not as an empty record.
  EXPECT_EQ(back->silverLookFor->playerInfo, nullptr);

  // A speed-up paid with gold carries no material.
  NimblyReqUpToSilverLookFor gold;
  gold.hour = 24;
  auto req = plat::proto::Decode<NimblyReqUpToSilverLookFor>(plat::proto::Encode(gold));
  ASSERT_TRUE(req);
  EXPECT_EQ(req->spendMat, nullptr);

  // Copies share the material list's entries and the player record; the event's rewards likewise.
  NimblySilverLookFor copy;
  // Set only now, after the round trip, because the null check above needs it unset at encoding
  // time.
  init.silverLookFor->playerInfo = std::make_shared<NimblyPlayerInfo>();
  copy.CopyFrom(*init.silverLookFor);
  EXPECT_EQ(copy.playerInfo, init.silverLookFor->playerInfo);
  ASSERT_EQ(copy.horesSpend.size(), 1u);
  // This compares pointers, not contents: the copy holds the same material object, so a change
  // made through one record shows in the other.
  EXPECT_EQ(copy.horesSpend[0], mat);
  NimblyRandomEventItem event;
  event.posID = 4;
  event.type = static_cast<int32_t>(NimblyLookForEventType::Question);
  event.questionID = 9;
  event.rewards = {Reward("jiangling_ZhaoYun")};
  NimblyRandomEventItem eventCopy;
  eventCopy.CopyFrom(event);
  EXPECT_EQ(eventCopy.questionID, 9);
  EXPECT_EQ(eventCopy.rewards[0], event.rewards[0]);
  NimblyRespRandomEventItem events;
  events.nextTime = 3000;
  // Built with the copy constructor from the event above, then sent nested three deep: the
  // response holds the event, which holds the reward.
  events.randomEventList = {std::make_shared<NimblyRandomEventItem>(event)};
  auto eventsBack = plat::proto::Decode<NimblyRespRandomEventItem>(plat::proto::Encode(events));
  ASSERT_TRUE(eventsBack && eventsBack->randomEventList.size() == 1u);
  EXPECT_EQ(eventsBack->randomEventList[0]->rewards[0]->itemName, "jiangling_ZhaoYun");
}

TEST(ConquestVisitRecords, MaterialsByPositionAndTheQuestioner) {
  NimblySilverLookFor silver;
  EXPECT_EQ(conquest::NimblySpendMatAt(silver, 0), nullptr) << "no material: no read past the list";
  silver.horesSpend = {std::make_shared<NimblySpendMat>()};
  EXPECT_NE(conquest::NimblySpendMatAt(silver, 0), nullptr);
  // With one entry, position 1 equals the list's size and is the first position out of range.
  EXPECT_EQ(conquest::NimblySpendMatAt(silver, 1), nullptr);

  // The expected questioner is what follows "jiangling_" in the first reward that has the prefix.
  // In the first row "item_tongqian" is passed over and "jiangling_ZhaoYun" gives "ZhaoYun"; in
  // the second, two rewards match and the earlier one wins.
  struct Case {
    std::vector<std::string> rewards;
    std::optional<std::string> questioner;
  } const cases[] = {
      {{"item_tongqian", "jiangling_ZhaoYun"}, "ZhaoYun"},
      {{"jiangling_GuanYu", "jiangling_ZhaoYun"}, "GuanYu"},
      {{"item_tongqian"}, std::nullopt},
      {{"jiangling_"}, std::nullopt},  // nothing after the prefix: the picture stays
      {{}, std::nullopt},
  };
  for (const Case& k : cases) {
    std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
    for (const auto& n : k.rewards) rewards.push_back(Reward(n));
    // Each list ends with a null entry, so in the rows without a match the search must get past it
    // without dereferencing it. It also means the last row passes a list holding one null, not an
    // empty list.
    rewards.push_back(nullptr);
    EXPECT_EQ(conquest::NimblyQuestioner(rewards), k.questioner);
  }
}

// The price is 200 gold per 1,440 minutes, rounded down: 80 minutes give 16,000 / 1,440 = 11, and
// 719 give 143,800 / 1,440 = 99. Zero and negative minutes still cost 10.
TEST(ConquestSpendGold, ThePriceOfFinishingNowByMinutesLeft) {
  struct Case {
    int64_t minutes;
    int32_t gold;
  } const cases[] = {
      {0, 10},         {-30, 10},       {79, 10},  // 1 h 19 min: below 15,840
      {80, 11},        {12 * 60, 100},  {24 * 60, 200},
      {11 * 60 + 59, 99},  // the first tick of a half-day journey: 11:59:59
      {INT64_C(1) << 40, static_cast<int32_t>((INT64_C(1) << 40) * 200 / 1440)},
  };
  for (const Case& k : cases) EXPECT_EQ(conquest::NimblyCalculateSpendGold(k.minutes), k.gold) << k.minutes;
  // Whole minutes, rounded down: 43,199,000 ms / 60,000 is 719.98, so 719, the input that is
  // priced at 99 in the table above.
  EXPECT_EQ(conquest::NimblyMinutesLeft(43'200'000 - 1000), 11 * 60 + 59);
  // A time just past the end counts as no minutes left.
  EXPECT_EQ(conquest::NimblyMinutesLeft(-5), 0);
}

// While travelling, the marker lies at a + (b - a) * (1 - left / total). With half the day left, x
// is -100 + 400 * 0.5 = 100. The share is not clamped: two days left make it -1, so x is -100 -
// 400 = -500. The rows that pair a status with a time that does not fit it, such as a journey
// under way with 0 left, expect no position.
TEST(ConquestSpendGold, TheRouteMarkerByStatusAndTimeLeft) {
  // The two z values are non-zero and differ, so a result of 0 shows that z is neither copied from
  // an end nor interpolated.
  const plat::Vec3 a{-100, 50, 3}, b{300, -150, 7};
  using S = NimblyLookforStatus;
  struct Case {
    S status;
    int64_t left;
    std::optional<plat::Vec3> at;
  } const cases[] = {
      {S::NoStart, 0, plat::Vec3{-100, 50, 0}},
      {S::Lookfor, 43'200'000, plat::Vec3{100, -50, 0}},  // halfway
      {S::Lookfor, conquest::kLookForTotalMs, plat::Vec3{-100, 50, 0}},
      {S::Lookfor, 2 * conquest::kLookForTotalMs, plat::Vec3{-500, 250, 0}},  // beyond a day: before the start
      {S::End, -1, plat::Vec3{300, -150, 0}},
      {S::NoStart, 500, std::nullopt},
      {S::Lookfor, 0, std::nullopt},
      {S::End, 500, std::nullopt},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.status));
    const auto got = conquest::NimblyRoutePosition(static_cast<int32_t>(k.status), k.left, a, b);
    // Stops the case on a mismatch, because the block below reads k.at after testing only got. The
    // message adds the time left, as the trace carries just the status.
    ASSERT_EQ(got.has_value(), k.at.has_value()) << k.left;
    if (got) {
      EXPECT_FLOAT_EQ(got->x, k.at->x);
      EXPECT_FLOAT_EQ(got->y, k.at->y);
      EXPECT_FLOAT_EQ(got->z, 0);
    }
  }
}

}  // namespace

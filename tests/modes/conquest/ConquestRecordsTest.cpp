// The conquest records on the wire and in their copies: the progress record's tags (8 and 9 left
// unused), a summary through the codec with its nested records and lists, what a new record holds,
// and the copy rules the map relies on (lists shared, every level field copied).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Conquest.h"

namespace {

// Turns a schema into number-to-name pairs. The map sorts by number, so comparisons below ignore
// the order in which a schema lists its fields.
std::map<int, std::string> Tags(const plat::proto::RecordInfo& info) {
  std::map<int, std::string> out;
  for (const auto& f : info.fields) out[f.number] = f.name;
  return out;
}

TEST(ConquestRecords, TheProgressRecordsKeepTheServersTags) {
  // Comparing the whole map pins the record in both directions: a field renamed, renumbered,
  // dropped or added fails, and so does one placed under 8 or 9.
  const std::map<int, std::string> state = Tags(NimblyStateDso::Schema());
  EXPECT_EQ(state, (std::map<int, std::string>{{1, "stateSid"},      {2, "currentLevel"},        {3, "currentBoom"},
                                               {4, "currentAward"},  {5, "isPass"},              {6, "show"},
                                               {7, "cityInfos"},     {10, "stateArrtributeSid"}, {11, "addBoomSpeed"},
                                               {12, "difficultyStateAwards"}, {13, "difficulty"}}));
  // These records are pinned more loosely, by field count or by a single tag. at() throws when the
  // number is missing, which fails the test instead of adding an entry.
  EXPECT_EQ(Tags(NimblyCityDso::Schema()).size(), 7u);
  EXPECT_EQ(Tags(NimblyStateAttribute::Schema()).at(13), "defBao");
  EXPECT_EQ(Tags(NimblyRespZlzyRankInfo::Schema()).at(4), "playerRankInfos");
  EXPECT_EQ(Tags(NimblyQuickAppointReq::Schema()), (std::map<int, std::string>{{1, "isAppoint"}, {2, "stateId"}}));
}

TEST(ConquestRecords, ASummaryCrossesTheCodecWholeAndUnknownTagsAreSkipped) {
  NimblyConquerSummaryInfo s;
  // 2^40 does not fit in 32 bits, so a capacity narrowed anywhere on the way would come back
  // different. The shift has to be done on an int64_t for the same reason.
  s.capacity = int64_t{1} << 40;
  s.fightLimit = std::make_shared<NimblyZlzyFightLimit>();
  s.fightLimit->leaveFightCount = 3;
  auto full = std::make_shared<NimblyStateFull>();
  full->stateDeo = std::make_shared<NimblyStateDso>();
  full->stateDeo->stateSid = 4;
  full->stateDeo->stateArrtributeSid = 9;
  // The -1 checks that a negative element keeps its sign inside a list, as needBoom -7 does for a
  // single field.
  full->stateDeo->difficultyStateAwards = {3, 2, -1};
  auto city = std::make_shared<NimblyCityDso>();
  city->wuJiangName = "GuanYu";
  city->barrierDso = {std::make_shared<NimblyBarrierDso>()};
  city->barrierDso[0]->isPass = true;
  full->stateDeo->cityInfos = {city};
  full->stateUp = std::make_shared<NimblyStateUp>();
  full->stateUp->needBoom = -7;
  s.states = {full};
  auto back = plat::proto::Decode<NimblyConquerSummaryInfo>(plat::proto::Encode(s));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->capacity, s.capacity);
  EXPECT_EQ(back->fightLimit->leaveFightCount, 3);
  ASSERT_EQ(back->states.size(), 1u);
  const NimblyStateDso& d = *back->states[0]->stateDeo;
  EXPECT_EQ(d.stateArrtributeSid, 9);
  EXPECT_EQ(d.difficultyStateAwards, (std::vector<int32_t>{3, 2, -1}));
  EXPECT_EQ(d.cityInfos[0]->wuJiangName, "GuanYu");
  EXPECT_TRUE(d.cityInfos[0]->barrierDso[0]->isPass);
  EXPECT_EQ(back->states[0]->stateUp->needBoom, -7);
  // A progress record with values under tags 8 and 9 (varint 5 and a string) keeps its known fields.
  const plat::Bytes odd{0x08, 0x04, 0x40, 0x05, 0x4a, 0x01, 'x', 0x50, 0x09};
  auto dso = plat::proto::Decode<NimblyStateDso>(odd);
  ASSERT_NE(dso, nullptr);
  EXPECT_EQ(dso->stateSid, 4);
  // This value comes after the two unknown ones in the bytes, so reading 9 here shows that the
  // decoder stepped over exactly their length and did not stop at them.
  EXPECT_EQ(dso->stateArrtributeSid, 9);
}

TEST(ConquestRecords, NewRecordsHoldEmptyListsAndNullMessagesAndCopiesShareTheLists) {
  NimblyConquerSummaryInfo s;
  EXPECT_TRUE(s.states.empty());
  EXPECT_EQ(s.fightLimit, nullptr);
  NimblyStateFull f;
  EXPECT_EQ(f.stateDeo, nullptr);
  EXPECT_EQ(f.stateUp, nullptr);
  EXPECT_TRUE(f.stateAttribute.empty());
  NimblyRespStateUpLevel up;
  EXPECT_EQ(up.stateFull, nullptr);
  NimblyRespAppointedManager appointed;
  EXPECT_EQ(appointed.stateDso, nullptr);

  NimblyStateDso from;
  from.stateSid = 2;
  from.currentAward = 11;
  from.show = true;
  from.difficulty = 3;
  from.cityInfos = {std::make_shared<NimblyCityDso>()};
  from.difficultyStateAwards = {1};
  NimblyStateDso to;
  to.CopyFrom(from);
  EXPECT_EQ(to.stateSid, 2);
  EXPECT_EQ(to.currentAward, 11);
  EXPECT_TRUE(to.show);
  EXPECT_EQ(to.difficulty, 3);
  ASSERT_EQ(to.cityInfos.size(), 1u);
  // Compares the pointers, not the contents: a CopyFrom that cloned the cities would fail. A city
  // changed through one record is therefore seen through the other.
  EXPECT_EQ(to.cityInfos[0], from.cityInfos[0]) << "the same city records";
  EXPECT_EQ(to.difficultyStateAwards, from.difficultyStateAwards);

  NimblyStateUp level;
  level.id = 1;
  level.name = "n";
  level.needBoom = 2;
  level.outResource = 3;
  level.awardMax = 4;
  NimblyStateUp copy;
  copy.CopyFrom(level);
  // Each field set above has its own non-zero value, so one that CopyFrom missed would change the
  // bytes. A field added to the record must be set above too, or both sides hold its default and
  // the omission goes unnoticed.
  EXPECT_EQ(plat::proto::Encode(copy), plat::proto::Encode(level));
}

}  // namespace

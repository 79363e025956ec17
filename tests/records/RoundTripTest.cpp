// Records filled in every field by libprotobuf (through reflection over the compiled schema) are
// read by our codec and written back byte for byte; libprotobuf reads our bytes back unchanged.
#include <gtest/gtest.h>
#include <google/protobuf/util/message_differencer.h>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"

namespace {

using records_test::Oracle;

// Takes one record type through both codecs, from libprotobuf's bytes to our record, to our bytes
// and back to a libprotobuf message. A failed ASSERT returns from this helper only, so a caller's
// loop goes on to the next record; SCOPED_TRACE puts the record's name on each failure.
void RoundTrip(const plat::proto::RecordInfo& info) {
  SCOPED_TRACE(info.name);
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  auto filled = oracle.Filled(info);
  const plat::Bytes theirs = Oracle::Serialize(*filled);
  std::string error;
  auto record = plat::proto::DecodeAs(info, theirs.data(), theirs.size(), &error);
  ASSERT_TRUE(record) << error;
  const plat::Bytes ours = plat::proto::Encode(*record);
  // Equal bytes ask for more than equal values: field order and number encoding must match too. A
  // mismatch does not stop here, so the comparison below can still name the fields that differ.
  EXPECT_EQ(ours, theirs);
  auto back = oracle.New(info);
  ASSERT_TRUE(back->ParseFromArray(ours.data(), static_cast<int>(ours.size())));
  std::string report;
  google::protobuf::util::MessageDifferencer diff;
  // Has to be set before Compare, which writes the differences into report.
  diff.ReportDifferencesToString(&report);
  EXPECT_TRUE(diff.Compare(*filled, *back)) << report;
}

TEST(RecordRoundTrip, MainSyncReplyFilledInEveryField) {
  RoundTrip(NimblyMainPBRespExt::Schema());
  RoundTrip(NimblyObjPackage<NimblyMainPBRespExt>::Schema());

  // The decoded reply reaches the deepest records with their values.
  Oracle& oracle = Oracle::Get();
  // A fatal failure inside RoundTrip does not end this test, so the schema is checked again before
  // Filled needs it.
  ASSERT_NE(oracle.file(), nullptr);
  const plat::Bytes bytes = Oracle::Serialize(*oracle.Filled(NimblyMainPBRespExt::Schema()));
  auto reply = plat::proto::Decode<NimblyMainPBRespExt>(bytes);
  ASSERT_TRUE(reply);
  ASSERT_TRUE(reply->sysInfo);
  EXPECT_NE(reply->sysInfo->searchFightLimit, 0.0f);
  EXPECT_NE(reply->sysInfo->unlockCountryWarLevel, 0);
  // Fatal, because the next line reads index 1, the second of the two elements.
  ASSERT_EQ(reply->wuJiangDetails.size(), 2u);
  const auto& general = reply->wuJiangDetails[1];
  ASSERT_TRUE(general->mentor);
  ASSERT_FALSE(general->mentor->apprenticesIn.empty());
  const auto& partner = general->mentor->apprenticesIn[0]->partner;
  ASSERT_TRUE(partner && partner->stageInfo);
  EXPECT_NE(partner->stageInfo->totalTime, 0);
  ASSERT_TRUE(general->horse);
  EXPECT_FALSE(general->horse->horseName.empty());
  EXPECT_NE(reply->serverTime, 0);
  EXPECT_FALSE(reply->weekActivities.empty());
}

// Takes the schemas straight from the types, so these records are covered whatever the registry
// holds.
TEST(RecordRoundTrip, TheLargestRecords) {
  for (const auto* info : {&NimblySysInfo::Schema(), &NimblyWuJiang::Schema(), &WuJiangBase::Schema(),
                           &NimblyHorseDetailPB::Schema(), &NimblyPlayerInfo::Schema(), &NimblyMoWangResp::Schema(),
                           &NimblyLoadTimeResp::Schema(), &XianRenResp::Schema(), &NimblyDiceResp::Schema(),
                           &NimblyRouletteResp::Schema(), &NimblyZlzyAttribute::Schema()})
    RoundTrip(*info);
}

// An empty registry would pass here with nothing checked; RecordRegistry is the test that fails on
// missing records.
TEST(RecordRoundTrip, EveryRegisteredRecord) {
  for (const auto* info : records_test::AllRegistered()) RoundTrip(*info);
}

}  // namespace

// Every record declaration is a valid protocol-buffer schema: the .proto our writer emits for every
// registered record compiles with protoc, and its messages carry the numbers the records declare.
#include <gtest/gtest.h>

#include <set>

#include "Oracle.h"
#include "platform/proto/ProtoSchema.h"
#include "records/AllRecords.h"

namespace {

using records_test::Oracle;

std::set<int> Numbers(const plat::proto::RecordInfo& info) {
  std::set<int> out;
  for (const auto& f : info.fields) out.insert(f.number);
  return out;
}

TEST(RecordSchema, EveryRecordCompilesWithProtoc) {
  Oracle& oracle = Oracle::Get();
  ASSERT_EQ(oracle.protocStatus, 0) << oracle.protocErrors;
  EXPECT_EQ(oracle.protocErrors, "");
  ASSERT_NE(oracle.file(), nullptr);
  // Every registered record type (RecordRegistry checks that they are all the declared ones), each
  // once, each a message, and no message for a type the registry lacks.
  const auto all = records_test::AllRegistered();
  EXPECT_EQ(std::set<const plat::proto::RecordInfo*>(all.begin(), all.end()).size(), all.size());
  EXPECT_EQ(oracle.file()->message_type_count(), static_cast<int>(all.size()));
  for (const auto* info : all) {
    const auto* d = oracle.Find(*info);
    ASSERT_NE(d, nullptr) << info->name;
    EXPECT_EQ(d->field_count(), static_cast<int>(info->fields.size())) << info->name;
    const std::vector<std::string> names = plat::proto::ProtoFieldNames(*info);
    for (size_t i = 0; i < info->fields.size(); ++i) {
      const auto& f = info->fields[i];
      const auto* fd = d->FindFieldByNumber(f.number);
      ASSERT_NE(fd, nullptr) << info->name << " " << f.number;
      EXPECT_EQ(fd->name(), names[i]) << info->name;
    }
  }
}

TEST(RecordSchema, NumberingOfTheLargeRecords) {
  std::set<int> sys;
  for (int i = 1; i <= 136; ++i) sys.insert(i);
  EXPECT_EQ(Numbers(NimblySysInfo::Schema()), sys);

  std::set<int> ext;
  for (int i = 1; i <= 111; ++i) ext.insert(i);
  for (int unused : {39, 69, 70, 72, 81, 83, 104, 106, 109, 110}) ext.erase(unused);
  EXPECT_EQ(Numbers(NimblyMainPBRespExt::Schema()), ext);

  std::set<int> zlzy;
  for (int i = 4; i <= 21; ++i) zlzy.insert(i);
  EXPECT_EQ(Numbers(NimblyZlzyAttribute::Schema()), zlzy);
  EXPECT_EQ(Numbers(NimblyPlayerInfo::Schema()).size(), 32u);
  EXPECT_EQ(Numbers(WuJiangBase::Schema()).size(), 47u);
  EXPECT_EQ(Numbers(NimblyWuJiang::Schema()).size(), 55u);
  EXPECT_EQ(Numbers(NimblyHorseDetailPB::Schema()).size(), 42u);
}

// Optional-presence members are the few the owning definitions mark optional; members without a
// field number stay off the wire.
TEST(RecordSchema, PresenceAndWireOnlyMembers) {
  auto label = [](const plat::proto::RecordInfo& info, const char* name) {
    const auto* f = info.FindField(std::string(name));
    return f ? f->label : plat::proto::Label::Map;
  };
  using plat::proto::Label;
  EXPECT_EQ(label(NimblyTaskContent::Schema(), "activityPower"), Label::Optional);
  EXPECT_EQ(label(NimblyTaskContent::Schema(), "curTime"), Label::Required);
  for (const auto* info : {&SnowmanInitResp::Schema(), &CaoChuanJieJianInitResp::Schema(), &DaYanSanJunInitResp::Schema()}) {
    EXPECT_EQ(label(*info, "leaveTime"), Label::Optional);
    EXPECT_EQ(label(*info, "activityDes"), Label::Optional);
    EXPECT_EQ(label(*info, "myRank"), Label::Optional);
    EXPECT_EQ(label(*info, "activityID"), Label::Required);
  }
  EXPECT_EQ(WuJiangBase::Schema().FindField(std::string("FactionSkillFightRate")), nullptr);
  EXPECT_EQ(WuJiangBase::Schema().FindField(std::string("countryFightRate")), nullptr);
  EXPECT_EQ(NimblyEventResult::Schema().FindField(std::string("wuJiang")), nullptr);
  EXPECT_TRUE(NimblyPassReward::Schema().FindField(std::string("rewardItems"))->nullableList);
}

}  // namespace

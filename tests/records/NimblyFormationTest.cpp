// The formation record and the formation window's in-memory records: adding a general to the
// slots, the reply merge on an empty source, the bytes of a new formation and of both forms of the
// change request against libprotobuf (an absent name or boss is not written; a set one is, even
// when empty), and the copy of a list entry.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"

namespace {

using records_test::Oracle;
using Names = std::vector<std::string>;

TEST(NimblyFormation, AddWuJiangFillsFiveSlotsOrTheGivenMaximumAndRefusesADuplicate) {
  const struct {
    const char* what;
    Names before;
    std::string name;
    Names after;
    size_t maxCount = NimblyFormation::kMaxWuJiangs;
  } cases[] = {
      {"the first", {}, "a", {"a"}},
      {"the fifth", {"a", "b", "c", "d"}, "e", {"a", "b", "c", "d", "e"}},
      {"a sixth", {"a", "b", "c", "d", "e"}, "f", {"a", "b", "c", "d", "e"}},
      {"a name already there", {"a", "b"}, "a", {"a", "b"}},
      {"a second empty slot", {"a", ""}, "", {"a", ""}},
      // Only the count of five counts, not which slots are empty.
      {"five slots, some empty", {"", "", "", "", ""}, "a", {"", "", "", "", ""}},
      // A window of ten slots passes its maximum: a sixth goes in, an eleventh does not.
      {"a sixth of ten", {"a", "b", "c", "d", "e"}, "f", {"a", "b", "c", "d", "e", "f"}, 10},
      {"an eleventh of ten", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, "k",
       {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}, 10},
      {"a duplicate under ten", {"a", "b", "c", "d", "e", "f"}, "c", {"a", "b", "c", "d", "e", "f"}, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyFormation f;
    f.wuJiangs = c.before;
    if (c.maxCount == NimblyFormation::kMaxWuJiangs)
      f.addWuJiang(c.name);
    else
      f.addWuJiang(c.name, c.maxCount);
    EXPECT_EQ(f.wuJiangs, c.after);
  }
}

TEST(NimblyFormation, CopyFromAnEmptyFormationEmptiesTheListsAndNeverTouchesTheBoss) {
  NimblyFormation held;
  held.name = "main";
  held.wuJiangs = {"a", "b"};
  held.wiseSkillIds = {"s1"};
  held.wiseSkillDatas = {std::make_shared<NimblyWiseSkillData>()};
  held.bossID = "tiger";
  NimblyFormation empty;
  empty.name = "";
  held.CopyFrom(empty);
  EXPECT_TRUE(held.wuJiangs.empty());
  EXPECT_TRUE(held.wiseSkillIds.empty());
  EXPECT_TRUE(held.wiseSkillDatas.empty());
  EXPECT_EQ(held.name, "");
  EXPECT_EQ(held.bossID, "tiger");

  // A formation without a boss gets none from a source that has one; a source without a name
  // takes the name away.
  NimblyFormation fresh;
  NimblyFormation withBoss;
  withBoss.bossID = "dragon";
  held.CopyFrom(withBoss);
  fresh.CopyFrom(withBoss);
  EXPECT_EQ(fresh.bossID, std::nullopt);
  EXPECT_EQ(held.bossID, "tiger");
  EXPECT_EQ(held.name, std::nullopt);
}

// Ours are the golden bytes; libprotobuf reads each as complete and writes it back byte for byte.
TEST(NimblyFormation, AbsentNamesAndBossesAreNotWrittenAndAgreeWithLibprotobuf) {
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  using B = plat::Bytes;

  NimblyFormation fresh;
  NimblyFormation emptyBoss;
  emptyBoss.wuJiangs = {"a"};
  emptyBoss.bossID = "";
  // "ChangeFormation" with names only, as the catalogue builds it, and with everything set.
  NimblyChangeFormationReq namesOnly;
  namesOnly.wuJiangs = {"A", ""};
  NimblyChangeFormationReq full;
  full.formationName = "east";
  full.wuJiangs = {"A"};
  full.wiseSkillIds = {"s"};
  full.bossID = "t";

  const struct {
    const plat::proto::Record& record;
    B golden;
  } cases[] = {
      {fresh, {}},
      {emptyBoss, {0x12, 1, 'a', 0x2a, 0}},
      {namesOnly, {0x12, 1, 'A', 0x12, 0}},
      {full, {0x0a, 4, 'e', 'a', 's', 't', 0x12, 1, 'A', 0x1a, 1, 's', 0x22, 1, 't'}},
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

TEST(NimblyFormation, WindowRecordsStartEmptyAndAListEntryCopiesAllThreeFields) {
  FormationResp<FormationWuJiangEx> resp;
  EXPECT_TRUE(resp.wuJiangs.empty());
  EXPECT_TRUE(resp.formationWuJiangs.empty());
  ASSERT_TRUE(resp.wiseskillIds);
  EXPECT_TRUE(resp.wiseskillIds->empty());
  EXPECT_EQ(resp.bossID, std::nullopt);

  using Entry = FormationWuJiangExt<FormationWuJiangEx>;
  auto source = std::make_shared<Entry>();
  source->wuJiangEx = std::make_shared<FormationWuJiangEx>();
  source->isLock = true;
  source->isSelected = true;
  Entry entry;
  entry.CopyFrom(source);
  EXPECT_EQ(entry.wuJiangEx, source->wuJiangEx) << "the same candidate";
  EXPECT_TRUE(entry.isLock);
  EXPECT_TRUE(entry.isSelected);
  entry.CopyFrom(nullptr);
  EXPECT_EQ(entry.wuJiangEx, source->wuJiangEx);
  EXPECT_TRUE(entry.isLock && entry.isSelected) << "a null source changes nothing";
}

}  // namespace

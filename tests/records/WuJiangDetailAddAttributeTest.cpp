// The general detail's added-attribute reply: its bytes against libprotobuf's for a reply with
// every block and list, and what a reply that leaves the sworn value and the lists out decodes to.
#include <gtest/gtest.h>
#include <google/protobuf/util/json_util.h>

#include <memory>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/TimedModes.h"

namespace {

using records_test::Oracle;

// Both parsers read this one text. It covers a negative number (defBao is -18), floats in several
// blocks, lists with one and with two entries, and a nested list that is empty for country 2.
constexpr const char* kFull = R"({
  "zlzyAttribute": {"teamPhyAtk": 1, "teamMogAtk": 2, "teamHp": 3, "teamHit": 4, "teamDodge": 5, "teamCrit": 6,
    "teamPhyAtkPercent": 7, "teamMogAtkPercent": 8, "teamHpPercent": 9, "atkShu": 10, "defShu": 11, "atkWei": 12,
    "defWei": 13, "atkWu": 14, "defWu": 15, "atkQun": 16, "defQun": 17, "defBao": -18},
  "yybgAddAtrributte": {"atkShu": 1.5, "defShu": 2.5, "atkWei": 3.5, "defWei": 4.5, "atkWu": 5.5, "defWu": 6.5,
    "atkQun": 7.5, "defQun": 8.5, "defBao": 9.5},
  "prestigeInfo": {"prestige": 300, "crit": 4, "defCrit": 5},
  "wiseSkillPassiveAdd": {"life": 1, "phyHurt": 2, "magHurt": 3, "defBao": 4, "phyDef": 5, "magDef": 6, "hit": 7,
    "dodge": 8, "crit": 9},
  "swornTeamAddValue": {"hurtAddValue": 0.25, "finalLifeAddValue": 0.125},
  "therionBossTeamAdd": [{"name": "T1", "addVal": 0.5}, {"name": "life", "addVal": 100}],
  "factionWeaponAttr": [{"country": 1, "weaponFactionAdd": [{"name": "hit", "addVal": 3}]}, {"country": 2,
    "weaponFactionAdd": []}],
  "weaponTrainTeamAdd": [{"name": "crit", "addVal": 2}],
  "extraAdd": [{"name": "phyCritDam", "addVal": 0.1}]
})";

// The same JSON is read once into the record and once into a libprotobuf message built from the
// record's own schema. A difference in the bytes therefore comes from reading or encoding, not
// from two differing schemas.
TEST(WuJiangDetailAddAttribute, BytesAreLibprotobufsForAFullReply) {
  WuJiangDetailAddAttribute ours;
  std::string why;
  ASSERT_TRUE(plat::proto::FromJsonText(ours, kFull, &why)) << why;
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  auto theirs = oracle.New(WuJiangDetailAddAttribute::Schema());
  ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(kFull, theirs.get()).ok());

  const plat::Bytes golden = Oracle::Serialize(*theirs);
  const plat::Bytes bytes = plat::proto::Encode(ours);
  EXPECT_EQ(bytes, golden);
  // ParseFromArray also fails when a required field is missing, and InitializationErrorString
  // names that field.
  ASSERT_TRUE(theirs->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
      << theirs->InitializationErrorString();
  // The decoder gets libprotobuf's bytes rather than the record's own, so a mistake shared by our
  // encoder and decoder cannot cancel itself out.
  auto back = plat::proto::Decode<WuJiangDetailAddAttribute>(golden);
  ASSERT_TRUE(back);
  EXPECT_EQ(plat::proto::Diff(*back, ours), "");
  // The blocks are pointers, so their presence is asserted before the lines below read through
  // them.
  ASSERT_TRUE(back->zlzyAttribute && back->yybgAddAtrributte && back->prestigeInfo && back->wiseSkillPassiveAdd &&
              back->swornTeamAddValue);
  EXPECT_EQ(back->zlzyAttribute->defBao, -18);
  // 0.125 is a power of two and exact in a float, so plain equality holds.
  EXPECT_EQ(back->swornTeamAddValue->finalLifeAddValue, 0.125f);
  ASSERT_EQ(back->factionWeaponAttr.size(), 2u);
  EXPECT_EQ(back->factionWeaponAttr[0]->weaponFactionAdd.size(), 1u);
  EXPECT_EQ(back->extraAdd.at(0)->name, "phyCritDam");
}

TEST(WuJiangDetailAddAttribute, AReplyWithoutTheSwornValueAndTheListsLeavesThemOut) {
  WuJiangDetailAddAttribute fresh;
  EXPECT_TRUE(fresh.therionBossTeamAdd.empty() && fresh.factionWeaponAttr.empty() &&
              fresh.weaponTrainTeamAdd.empty() && fresh.extraAdd.empty());
  // A fresh record writes nothing: every block is absent until a reply brings it.
  EXPECT_TRUE(plat::proto::Encode(fresh).empty());

  // 1 {} 2 {} 3 {2: 7} 4 {}: the four blocks, no sworn value, no lists.
  const plat::Bytes bytes = {0x0a, 0x00, 0x12, 0x00, 0x1a, 0x02, 0x10, 0x07, 0x22, 0x00};
  // 0x1a is 3 << 3 | 2, field 3 with a length. Its two bytes are 0x10, field 2 as a varint, and
  // the value 7. A block of length zero still counts as present.
  auto r = plat::proto::Decode<WuJiangDetailAddAttribute>(bytes);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->zlzyAttribute && r->yybgAddAtrributte && r->wiseSkillPassiveAdd);
  ASSERT_TRUE(r->prestigeInfo);
  EXPECT_EQ(r->prestigeInfo->crit, 7);
  // A block that the bytes leave out stays null instead of becoming an empty record, so a reader
  // has to test the pointer first.
  EXPECT_EQ(r->swornTeamAddValue, nullptr);
  EXPECT_TRUE(r->therionBossTeamAdd.empty() && r->extraAdd.empty());
  // 0x2a opens field 5 and 0x05 promises five bytes, but only one follows, so Decode returns
  // nothing rather than a half-filled record.
  EXPECT_FALSE(plat::proto::Decode<WuJiangDetailAddAttribute>(plat::Bytes{0x2a, 0x05, 0x0d}));  // truncated
}

}  // namespace

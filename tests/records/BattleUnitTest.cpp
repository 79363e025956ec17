// The unit and skill definitions as records: their bytes against libprotobuf's, the constructor
// values a sender that omits fields leaves in place, deep copies, the name index and the kind bits.
#include <gtest/gtest.h>
#include <google/protobuf/util/json_util.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/BattleUnit.h"

namespace {

using records_test::Oracle;

// A definition with both weapons, two skills, a negative main skill and every field set to a value
// of its own (every FightData field included), in the JSON form both libraries read.
constexpr const char* kDefinition = R"({
  "warriorName": "guanyu", "hasLeftHandWeapon": true, "hasRightHandWeapon": true,
  "leftHandWeapon": {"weaponName": "shield"}, "rightHandWeapon": {"weaponName": "blade"},
  "data": {
    "life": 10000000001, "normalDamage": 820, "normalDefense": -30, "magicDamage": 7, "magicDefense": 180,
    "hitRate": 120, "dodgeRate": 60, "critRate": 300, "attackInterval": 1.25, "totalLife": 20000000002,
    "breakLevel": 2, "star": 4, "critMulti": 1.5, "skillCritMulti": 1.75, "DEF_FACTOR": 1000,
    "DODGE_FACTOR": 400, "CRIT_FACTOR": 0.0625, "minDefPercent": 0.125, "maxDefPercent": 2,
    "maxCritPercent": 0.875, "minHitPercent": 0.75, "minDodgePercent": 0.25, "qiDamFactor": 1.5,
    "qiRoundFactor": 6, "qiKillFactor": 3, "antiWei": 11, "antiShu": 12, "antiWu": 13, "antiQun": -14,
    "desWei": 21, "desShu": 22, "desWu": 23, "desQun": 24, "minCountryFactor": 50, "maxCountryFactor": 10000,
    "antiCritRate": 40},
  "skill": [
    {"name": "wusheng", "lockType": 4, "scopeType": 5, "flyStart": 0.5, "flySpeed": 12, "effectDist": 5,
     "triggerType": 1, "triggerVal": 100, "hitTime": 0.375, "enbuffs": [1, 66, 300, 10000],
     "debuffs": [34, 0, 1500, 60, -600, -1], "paramBoxData": {"type": 2, "param": [120, 0, 4]},
     "prepareSec": 1.5, "breakableAfterPrepare": true, "bootTime": 2, "flyInfo": [0.25, 10],
     "damFactor": 2.5, "grade": 1, "leftWeaponName": "l2", "rightWeaponName": "r2", "delayReleaseSec": 0.125,
     "incQiStartSec": 3, "incQiValEverySec": 5, "incQiTotalCnt": 4, "releaseType": 1},
    {"name": "slash", "lockType": 6, "scopeType": 4, "flyStart": 0.25, "flySpeed": 1, "effectDist": -1,
     "triggerType": 2, "triggerVal": 1, "hitTime": 0.5, "enbuffs": [], "debuffs": [19, 250, 3000],
     "paramBoxData": {"type": 1, "param": [3]}, "prepareSec": 0, "breakableAfterPrepare": false,
     "bootTime": 0.5, "flyInfo": [], "damFactor": 1, "grade": 2, "leftWeaponName": "", "rightWeaponName": "r3",
     "delayReleaseSec": 0.25, "incQiStartSec": 1, "incQiValEverySec": 2, "incQiTotalCnt": 3, "releaseType": 0}
  ],
  "mainSkillId": -1, "height": 2.5, "bodyRadius": 0.75, "mass": 90, "speed": 4.5, "visionRange": 10,
  "atkRange": 1.75, "rangeSpeed1": 8, "rangeSpeedY1": 2, "flag": 65, "startOffsetZ": -1.25, "lq": 20,
  "maxGrade": 3, "country": 2
})";

// True if the needle occurs in one unbroken run. The needle used below begins with the tag byte
// 0x40 (field 8 << 3, wire type 0), which ties the run to the main skill's field and not just to
// some -1.
bool Contains(const plat::Bytes& hay, const plat::Bytes& needle) {
  return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
}

// The same JSON text fills our record and a libprotobuf message of the same schema, so the two
// encodings can be compared byte for byte. The bytes decoded afterwards are libprotobuf's, which
// checks reading separately from our own writer.
TEST(WarriorDataRecords, BytesAreLibprotobufsForAFullDefinition) {
  WarriorData ours;
  std::string why;
  ASSERT_TRUE(plat::proto::FromJsonText(ours, kDefinition, &why)) << why;
  Oracle& oracle = Oracle::Get();
  // Without the compiled schema there is nothing to compare with, so the test stops here and
  // prints what protoc said.
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  auto theirs = oracle.New(WarriorData::Schema());
  ASSERT_TRUE(google::protobuf::util::JsonStringToMessage(kDefinition, theirs.get()).ok());

  const plat::Bytes golden = Oracle::Serialize(*theirs);
  EXPECT_EQ(plat::proto::Encode(ours), golden);
  // The main skill -1 is a 10-byte varint, life beyond 32 bits keeps its digits.
  EXPECT_TRUE(Contains(golden, {0x40, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x01}));
  auto back = plat::proto::Decode<WarriorData>(golden);
  ASSERT_TRUE(back);
  EXPECT_EQ(plat::proto::Diff(*back, ours), "");
  // Both values exceed 32 bits: cut to the low 32, 10000000001 would come back as 1410065409.
  EXPECT_EQ(back->data.life, 10000000001);
  EXPECT_EQ(back->data.totalLife, 20000000002);
  ASSERT_EQ(back->skill.size(), 2u);
  EXPECT_EQ(back->skill[0]->debuffs, (std::vector<int32_t>{34, 0, 1500, 60, -600, -1}));
  EXPECT_EQ(back->mainSkillId, -1);

  // Every stored field of the fight data differs from a fresh record's.
  const std::set<std::string> differing =
      oracle.DifferingFields(FightData::Schema(), plat::proto::Encode(FightData()), plat::proto::Encode(ours.data));
  // 36 is the number of keys under "data" in kDefinition. A stored field added to FightData needs
  // a value there that differs from its default, and a higher count here; a value equal to the
  // default could hide a field that is lost on the way.
  EXPECT_EQ(differing.size(), 36u);
}

TEST(WarriorDataRecords, OmittedFieldsKeepTheConstructorValues) {
  // 1 warriorName "x", 7 skill {1 name "s"}: nothing else.
  const plat::Bytes bytes = {0x0a, 0x01, 'x', 0x3a, 0x03, 0x0a, 0x01, 's'};
  // 0x3a is field 7 with a length (7 << 3 | 2), and the 3 bytes after its length are a whole skill
  // holding just a name.
  auto wd = plat::proto::Decode<WarriorData>(bytes);
  ASSERT_TRUE(wd);
  EXPECT_EQ(wd->warriorName, "x");
  // A reader that cleared absent fields would give 0 here, not the constructor's -1.
  EXPECT_EQ(wd->mainSkillId, -1);
  EXPECT_EQ(plat::proto::Diff(wd->data, FightData()), "");
  EXPECT_EQ(wd->leftHandWeapon.weaponName, "");
  ASSERT_EQ(wd->skill.size(), 1u);
  EXPECT_EQ(wd->skill[0]->name, "s");
  EXPECT_EQ(wd->skill[0]->prepareSec, 1.0f);
  // The box is held by pointer, so its absence stays visible as null, while the weapons and fight
  // data are held by value and exist even when nothing was sent.
  EXPECT_EQ(wd->skill[0]->paramBoxData, nullptr);
  // A fresh definition writes its nested weapons and fight data although they hold nothing.
  auto again = plat::proto::Decode<WarriorData>(plat::proto::Encode(WarriorData()));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->mainSkillId, -1);

  // The first entry has length 0 and still counts as a definition, with its constructor values;
  // the second carries the name "b".
  auto dict = plat::proto::Decode<WarriorDataDict>(plat::Bytes{0x0a, 0x00, 0x0a, 0x03, 0x0a, 0x01, 'b'});
  ASSERT_TRUE(dict);
  ASSERT_EQ(dict->wdData.size(), 2u);
  EXPECT_EQ(dict->wdData[0]->mainSkillId, -1);
  EXPECT_TRUE(dict->wdIndex.empty());  // the index is not on the wire
  // The length says 5 bytes but one follows, and decoding gives null instead of a partly filled
  // dictionary.
  EXPECT_FALSE(plat::proto::Decode<WarriorDataDict>(plat::Bytes{0x0a, 0x05, 0x0a}));  // truncated
}

// Three ways of copying are held to the same result: the copy constructor, Create and assignment.
// SkillData's own DeepClone differs, as it adds to the lists already in the target.
TEST(WarriorDataRecords, CopiesAreDeepAndSkillListsAreReplacedWhileSkillEntriesAppend) {
  WarriorData src;
  ASSERT_TRUE(plat::proto::FromJsonText(src, kDefinition));
  src.data._atk = 55;  // derived: no copy carries it

  WarriorData copy(src);
  auto created = WarriorData::Create(src);
  WarriorData assigned;
  // Three skills are put in first so that the assignment has something to replace: appending would
  // leave 5, overwriting by position 3, and the source has 2.
  assigned.skill.push_back(std::make_shared<SkillData>());
  assigned.skill.push_back(std::make_shared<SkillData>());
  assigned.skill.push_back(std::make_shared<SkillData>());
  assigned = src;
  for (const WarriorData* c : {&copy, created.get(), &assigned}) {
    EXPECT_EQ(plat::proto::Diff(*c, src), "");
    // The empty Diff above does not show this, because Diff passes over _atk: the source holds 55
    // and the copy 0.
    EXPECT_EQ(c->data._atk, 0.0f);
    ASSERT_EQ(c->skill.size(), 2u);
    // Skills and their boxes are shared pointers, so equal contents are not enough; the addresses
    // must differ at both levels.
    EXPECT_NE(c->skill[0], src.skill[0]);
    EXPECT_NE(c->skill[0]->paramBoxData, src.skill[0]->paramBoxData);
  }
  // One change at each kind of depth: a box inside a skill, a skill's list and a weapon held by
  // value. None may reach the source.
  copy.skill[0]->paramBoxData->param[0] = 1;
  copy.skill[1]->debuffs.push_back(9);
  copy.rightHandWeapon.weaponName = "other";
  EXPECT_EQ(src.skill[0]->paramBoxData->param[0], 120.0f);
  EXPECT_EQ(src.skill[1]->debuffs.size(), 3u);
  EXPECT_EQ(src.rightHandWeapon.weaponName, "blade");

  // A skill's DeepClone appends the three lists to what the record holds; a null box stays null.
  SkillData into;
  // The target is given contents beforehand so that appending can be told from replacing: {7} plus
  // four source values makes five. The box is set so that the null from the source is seen to
  // clear it.
  into.enbuffs = {7};
  into.flyInfo = {1.0f};
  into.paramBoxData = std::make_shared<ParamBoxData>();
  SkillData boxless = *src.skill[0];
  boxless.paramBoxData = nullptr;
  into.DeepClone(boxless);
  EXPECT_EQ(into.enbuffs, (std::vector<int32_t>{7, 1, 66, 300, 10000}));
  EXPECT_EQ(into.flyInfo, (std::vector<float>{1.0f, 0.25f, 10.0f}));
  // The target's debuffs were empty, so here appending looks the same as a plain copy.
  EXPECT_EQ(into.debuffs, src.skill[0]->debuffs);
  EXPECT_EQ(into.paramBoxData, nullptr);
  // Plain values such as this one are overwritten, unlike the lists.
  EXPECT_EQ(into.releaseType, 1);
  EXPECT_EQ(plat::proto::Diff(*SkillData::Create(*src.skill[1]), *src.skill[1]), "");

  // The fight data's DeepClone copies the stored part only.
  FightData fd;
  // The target's own derived value must survive the clone, just as the source's _atk of 55 must
  // not arrive.
  fd._hitPercent = 3;
  fd.DeepClone(src.data);
  EXPECT_EQ(plat::proto::Diff(fd, src.data), "");
  EXPECT_EQ(fd._hitPercent, 3.0f);
  EXPECT_EQ(fd._atk, 0.0f);
}

// The index maps a name to its position in wdData. It has to be rebuilt with ReIndex after the
// list changes, since pushing an entry does not touch it.
TEST(WarriorDataRecords, ReIndexFindsEachNameAndRefusesARepeatedOne) {
  auto named = [](const char* n) {
    auto wd = std::make_shared<WarriorData>();
    wd->warriorName = n;
    return wd;
  };
  WarriorDataDict dict;
  // The null entry is skipped but keeps its place, so "b" is indexed at 2 and not at 1.
  dict.wdData = {named("a"), nullptr, named("b")};
  std::string error;
  EXPECT_TRUE(dict.ReIndex(&error));
  EXPECT_EQ(dict.wdIndex, (std::map<std::string, int32_t>{{"a", 0}, {"b", 2}}));

  dict.wdData.push_back(named("c"));
  dict.wdData.push_back(named("a"));
  // The index still holds "a" and "b" from the first call, yet the repeat is reported at 0 and 4:
  // old entries do not count as repeats.
  EXPECT_FALSE(dict.ReIndex(&error));
  EXPECT_EQ(error, "warrior name \"a\" given twice, at positions 0 and 4");
  // A refusal does not empty the index. The first position of "a" stays, and "c" at 3 has been
  // added.
  EXPECT_EQ(dict.wdIndex, (std::map<std::string, int32_t>{{"a", 0}, {"b", 2}, {"c", 3}}));
  EXPECT_FALSE(dict.ReIndex());  // no place for the reason: still refused
}

// A flag goes through the whole predicate table and the set of names answering true must match
// exactly, so an extra yes fails as much as a missing one. A new predicate is covered once it is
// in the table and in the rows of its bits.
TEST(WarriorDataKinds, EachBitAnswersItsPredicatesAndTheMasksCombineThem) {
  // The predicates in a fixed order; each case lists those that answer true.
  using P = bool (*)(int32_t);
  const std::vector<std::pair<const char*, P>> predicates = {
      {"IsWujiang", &WarriorData::IsWujiang},
      {"IsMainBoss", &WarriorData::IsMainBoss},
      {"IsCastleAttacker", &WarriorData::IsCastleAttacker},
      {"IsSpecialAttacker", &WarriorData::IsSpecialAttacker},
      {"IsDefTarget", &WarriorData::IsDefTarget},
      {"IsDoor", &WarriorData::IsDoor},
      {"MeshInScene", &WarriorData::MeshInScene},
      {"IsFlyPenetratable", &WarriorData::IsFlyPenetratable},
      {"IsWorldBoss", &WarriorData::IsWorldBoss},
      {"IsSummon", &WarriorData::IsSummon},
      {"IsTherion", &WarriorData::IsTherion},
      {"IsWise", &WarriorData::IsWise},
      {"IsBoss", &WarriorData::IsBoss},
      {"IsMoveAsPlayer", &WarriorData::IsMoveAsPlayer},
      {"IsObject", &WarriorData::IsObject},
  };
  struct Case {
    int32_t flag;
    std::vector<std::string> yes;
  };
  // Read by column, the rows give the combined masks: IsBoss answers to 0x1, 0x2 and 0x40,
  // IsMoveAsPlayer to those and to 0x80 and 0x100, and IsObject to 0x8, 0x10 and 0x100000.
  const Case cases[] = {
      {0x0, {}},
      {0x1, {"IsWujiang", "IsBoss", "IsMoveAsPlayer"}},
      {0x2, {"IsMainBoss", "IsBoss", "IsMoveAsPlayer"}},
      {0x4, {"IsCastleAttacker", "IsSpecialAttacker"}},
      {0x8, {"IsObject"}},
      {0x10, {"IsDefTarget", "IsDoor", "MeshInScene", "IsObject"}},
      {0x20, {"IsFlyPenetratable"}},
      {0x40, {"IsWorldBoss", "IsBoss", "IsMoveAsPlayer"}},
      {0x80, {"IsSummon", "IsMoveAsPlayer"}},
      {0x100, {"IsMoveAsPlayer"}},
      {0x200, {"IsTherion"}},
      {0x100000, {"IsWise", "IsObject"}},
      {0x400 | 0x80000 | 0x200000, {}},  // bits nothing reads
  };
  for (const Case& c : cases) {
    // The trace prints the flag in decimal, so the row 0x100000 shows as 1048576.
    SCOPED_TRACE(c.flag);
    std::set<std::string> yes;
    for (const auto& [name, p] : predicates)
      if (p(c.flag)) yes.insert(name);
    EXPECT_EQ(yes, std::set<std::string>(c.yes.begin(), c.yes.end()));
  }
}

TEST(WarriorDataKinds, CountryBitsOfCountryIndexes) {
  // From index 0 on, the result is 1 shifted left by the index: 4 gives 16, and 31 gives the sign
  // bit, INT32_MIN. Negative indexes give no bit. An index beyond 31 gives the same as 31, since
  // C++ does not define a shift of a 32-bit value by 32 or more.
  const std::pair<int32_t, int32_t> cases[] = {{0, WarriorData::COUNTRY_WEI}, {1, WarriorData::COUNTRY_SHU},
                                               {2, WarriorData::COUNTRY_WU},  {3, WarriorData::COUNTRY_QUN},
                                               {-1, WarriorData::COUNTRY_NONE}, {INT32_MIN, 0},
                                               {4, 16},  {30, 1 << 30}, {31, INT32_MIN}, {1000, INT32_MIN}};
  for (const auto& [index, bit] : cases) {
    SCOPED_TRACE(index);
    EXPECT_EQ(WarriorData::CountryBitOf(index), bit);
    // The low four bits belong to the countries at indexes 0 to 3, so a larger index must leave
    // them clear: 16 & 0xF is 0.
    if (index >= 4) { EXPECT_EQ(WarriorData::CountryBitOf(index) & 0xF, 0) << "matches no country"; }
  }
}

}  // namespace

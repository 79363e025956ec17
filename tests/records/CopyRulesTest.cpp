// The CopyFrom rules, field by field: every field copied but the ones the rules leave (the first
// half of the table of cached records, and every other registered record).
#include "CopyRules.h"

namespace copy_rules_test {

// Checks which fields a record's copy carries over. The table gives each record a name, a copy
// function for its type and the names of the fields expected to stay uncopied. One test runs this
// half together with the half from CopyCasesSecondHalf and compares each result with its row. The
// other collects the names from both halves and puts the remaining registered records through a
// generic round: fill, encode, decode, copy, compare. A name in the table therefore takes its
// record out of the generic round.
const std::vector<CopyCase>& CopyCasesFirstHalf() {
  // Built on the first call and kept until the program ends, so both tests can hold its address.
  // Empty braces mean that every field must arrive; {"bossID"} means that exactly this field must
  // not.
  static const std::vector<CopyCase> cases = {
    {"NimblyConditionGiftResp", &CopyIntoFresh<NimblyConditionGiftResp>, {}},
    {"NimblyTaskContent", &CopyIntoFresh<NimblyTaskContent>, {}},
    {"NimblyTaskContent::NimblyReward", &CopyIntoFresh<NimblyTaskContent::NimblyReward>, {}},
    {"NimblyPlayerInfo", &CopyIntoFresh<NimblyPlayerInfo>, {}},
    {"NimblyPlayerBaseInfo", &CopyIntoFresh<NimblyPlayerBaseInfo>, {}},
    {"NimblyRewardItem", &CopyIntoFresh<NimblyRewardItem>, {}},
    {"NimblyDestiny", &CopyIntoFresh<NimblyDestiny>, {}},
    {"NimblyFormation", &CopyIntoFresh<NimblyFormation>, {"bossID"}},
    {"NimblyWiseSkillData", &CopyIntoFresh<NimblyWiseSkillData>, {}},
    {"WuJiangBase", &CopyIntoFresh<WuJiangBase>, {}},
    {"NimblyWuJiang", &CopyIntoFresh<NimblyWuJiang>, {}},
    {"NimblyWuJiangAttrDetail", &CopyIntoFresh<NimblyWuJiangAttrDetail>, {}},
    {"NimblyEquipment", &CopyIntoFresh<NimblyEquipment>, {}},
    {"NimblyEquipAttrDetail", &CopyIntoFresh<NimblyEquipAttrDetail>, {}},
    {"NimblySkill", &CopyIntoFresh<NimblySkill>, {}},
    {"NimblySkillAttr", &CopyIntoFresh<NimblySkillAttr>, {}},
    {"NimblyKillDetail", &CopyIntoFresh<NimblyKillDetail>, {}},
    {"NimblyWujiangAwakeAttribute", &CopyIntoFresh<NimblyWujiangAwakeAttribute>, {}},
    {"NimblyWuJiangAwakeInfo", &CopyIntoFresh<NimblyWuJiangAwakeInfo>, {}},
    {"GradeInfo", &CopyIntoFresh<GradeInfo>, {}},
    {"FactionSkillInfo", &CopyIntoFresh<FactionSkillInfo>, {}},
    {"FactionSkillAttr", &CopyIntoFresh<FactionSkillAttr>, {}},
    {"AttributeTeamAdd", &CopyIntoFresh<AttributeTeamAdd>, {}},
    {"NimblyUseMaterial", &CopyIntoFresh<NimblyUseMaterial>, {}},
    {"FightSoul", &CopyIntoFresh<FightSoul>, {}},
    {"FightSoulItem", &CopyIntoFresh<FightSoulItem>, {}},
    {"NimblyHorseDetailPB", &CopyIntoFresh<NimblyHorseDetailPB>, {}},
    {"NimblyHorseTalentInfo", &CopyIntoFresh<NimblyHorseTalentInfo>, {}},
    {"NimblyBookTech", &CopyIntoFresh<NimblyBookTech>, {}},
    {"NimblyFavorInfo", &CopyIntoFresh<NimblyFavorInfo>, {}},
    {"NimblyYaoShuiItem", &CopyIntoFresh<NimblyYaoShuiItem>, {}},
    {"WiseSkillPassiveInfo", &CopyIntoFresh<WiseSkillPassiveInfo>, {}},
    {"WiseSkillPassiveItem", &CopyIntoFresh<WiseSkillPassiveItem>, {}},
    {"NimblyPackageItemInfo", &CopyIntoFresh<NimblyPackageItemInfo>, {}},
    {"StoreResp", &CopyIntoFresh<StoreResp>, {}},
    {"StoreItem", &CopyIntoFresh<StoreItem>, {}},
    {"ExclusiveWeapon", &CopyIntoFresh<ExclusiveWeapon>, {}},
    {"LegionTechInfo", &CopyIntoFresh<LegionTechInfo>, {}},
    {"PrestigeInfo", &CopyIntoFresh<PrestigeInfo>, {}},
    {"NimblyLookForInitResp", &CopyIntoFresh<NimblyLookForInitResp>, {}},
    {"NimblyHuntSoulInitResp", &CopyIntoFresh<NimblyHuntSoulInitResp>, {}},
    {"NimblyHuntHorseInitResp", &CopyIntoFresh<NimblyHuntHorseInitResp>, {}},
    {"NimblyRewardWuJiangInitResp", &CopyIntoFresh<NimblyRewardWuJiangInitResp>, {}},
    {"NimblyDaGuanIndex", &CopyIntoFresh<NimblyDaGuanIndex>, {}},
    {"NimblyDaGuanInfo", &CopyIntoFresh<NimblyDaGuanInfo>, {}},
    {"NimblyDaGuanDetail", &CopyIntoFresh<NimblyDaGuanDetail>, {}},
    {"NimblyXiaoGuan", &CopyIntoFresh<NimblyXiaoGuan>, {}},
    {"NimblyPveChapterRewardResp", &CopyIntoFresh<NimblyPveChapterRewardResp>, {}},
    {"NimblyLieZhuanItem", &CopyIntoFresh<NimblyLieZhuanItem>, {"xiaoGuans"}},
    {"NimblyLieZhuanXiaoGuan", &CopyIntoFresh<NimblyLieZhuanXiaoGuan>, {"fight"}},
    {"ActivityItem", &CopyIntoFresh<ActivityItem>, {}},
    {"ActivityXiaoGuan", &CopyIntoFresh<ActivityXiaoGuan>, {}},
    {"NimblyHengSaoInitPB", &CopyIntoFresh<NimblyHengSaoInitPB>, {"changbanpo", "qixingguan"}},
    {"NimblyHengSaoDaGuanAll", &CopyIntoFresh<NimblyHengSaoDaGuanAll>, {"info"}},
    {"NimblyHengSaoDaGuanInfo", &CopyIntoFresh<NimblyHengSaoDaGuanInfo>, {"formation"}},
    {"NimblyHengSaoXiaoGuanInfo", &CopyIntoFresh<NimblyHengSaoXiaoGuanInfo>, {}},
    {"NimblyQunXiongInitPB", &CopyIntoFresh<NimblyQunXiongInitPB>, {}},
    {"NimblyQunXiongDaGuanAll", &CopyIntoFresh<NimblyQunXiongDaGuanAll>, {"info"}},
    {"NimblyQunXiongDaGuanInfo", &CopyIntoFresh<NimblyQunXiongDaGuanInfo>, {"formation"}},
    {"NimblyQunXiongXiaoGuanInfo", &CopyIntoFresh<NimblyQunXiongXiaoGuanInfo>, {}},
    {"AfterSwornInfo", &CopyIntoFresh<AfterSwornInfo>, {}},
    {"AddProperty", &CopyIntoFresh<AddProperty>, {}},
    {"BiographyInfo", &CopyIntoFresh<BiographyInfo>, {}},
    {"PreferenceInfo", &CopyIntoFresh<PreferenceInfo>, {}},
    {"Preference", &CopyIntoFresh<Preference>, {}},
    {"InitDescendant", &CopyIntoFresh<InitDescendant>, {}},
    {"Descendant", &CopyIntoFresh<Descendant>, {}},
    {"StageInfo", &CopyIntoFresh<StageInfo>, {}},
    {"Aptitude", &CopyIntoFresh<Aptitude>, {}},
    {"SearchingInfo", &CopyIntoFresh<SearchingInfo>, {}},
    {"NimblyLegionMember", &CopyIntoFresh<NimblyLegionMember>, {}},
    {"NimblyAddLegionInfo", &CopyIntoFresh<NimblyAddLegionInfo>, {"legionName", "createMoney"}},
  };
  return cases;
}

namespace {

// A formation's bossID is never copied, so every record that copies a formation into its own
// keeps its own boss; likewise a biography stage keeps its fight and an activity gift its
// subTaskId, in the records that copy them. The allReceived records stop early when the source has
// it set.
TEST(RecordCopy, EveryFieldIsCopiedButTheRulesExceptions) {
  ASSERT_NE(Oracle::Get().file(), nullptr) << Oracle::Get().protocErrors;
  // The comparison is for equality, so it fails both when a field stops being copied and when a
  // listed exception starts to be. NimblyFormation, for example, must yield bossID and nothing
  // else. A mismatch does not stop the loop, and the record's name tells which row it was.
  for (const auto* cases : {&CopyCasesFirstHalf(), &CopyCasesSecondHalf()})
    for (const auto& c : *cases) { EXPECT_EQ(c.copy(), c.notCopied) << c.record; }
}

// Every other registered record (the envelope instances included) takes every field.
TEST(RecordCopy, EveryOtherRecordCopiesEveryField) {
  ASSERT_NE(Oracle::Get().file(), nullptr) << Oracle::Get().protocErrors;
  // These strings must equal the registered names. Were NimblyFormation spelt differently in its
  // row, it would not be skipped below and would fail there over bossID.
  std::set<std::string> inTable;
  for (const auto* cases : {&CopyCasesFirstHalf(), &CopyCasesSecondHalf()})
    for (const auto& c : *cases) inTable.insert(c.record);
  size_t checked = 0;
  // Walking the registry means a newly registered record is checked without being listed. It needs
  // a table row only if its copy leaves a field out.
  for (const auto* info : records_test::AllRegistered()) {
    if (inTable.count(info->name)) continue;
    // Adds the record's name to failures in this pass, which otherwise show just a decode error or
    // a set of fields.
    SCOPED_TRACE(info->name);
    Oracle& oracle = Oracle::Get();
    // The source is filled through the oracle and passed on as bytes, so no code for the
    // particular record type is needed here.
    const auto bytes = Oracle::Serialize(*oracle.Filled(*info));
    std::string error;
    auto src = plat::proto::DecodeAs(*info, bytes.data(), bytes.size(), &error);
    // Being fatal, this ends the whole test, and the records after this one are not checked.
    ASSERT_TRUE(src) << error;
    // The destination starts with its initial values, so a field the copy leaves out keeps them
    // and can show up as a difference. Note the argument order of copyFrom: destination first,
    // then source.
    auto dst = info->create();
    info->copyFrom(*dst, *src);
    // Both sides are compared in encoded form, so this covers what the records write on the wire.
    // Shared and freshly copied list elements encode alike; telling them apart is left to the list
    // cases.
    EXPECT_EQ(oracle.DifferingFields(*info, plat::proto::Encode(*dst), plat::proto::Encode(*src)),
              std::set<std::string>{});
    // Reached only after a record has been decoded and compared; skipped ones do not count.
    ++checked;
  }
  // Keeps the test from passing on an empty or nearly empty registry, where the loop would have
  // little to compare. Exactly 100 records is still a failure; 101 is the least that passes.
  EXPECT_GT(checked, 100u);
}

}  // namespace
}  // namespace copy_rules_test

// The CopyFrom rules for nested records: cached nested records keep their identity where the
// rules copy into them.
#include "CopyRules.h"

namespace copy_rules_test {
namespace {

// Each row names an owner's nested member and what CopyFrom must leave there. CheckNested gives
// the destination a nested record if it has none, sets a filled one in the source, copies and
// looks at the pointer. For "general detail" it must still be the destination's old object, now
// with the copied values; for "general mentor" it must be the source's object. The source owner is
// otherwise as constructed, so these rows say nothing about the owner's other fields.
TEST(RecordCopy, NestedRecordsKeepTheirIdentityWhereTheRulesCopyIntoThem) {
  // The filled nested records are serialized from the oracle's messages and decoded, so no row is
  // tried when the oracle has no file.
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
  // The outcome decides who sees later changes. After InPlace, code that kept a pointer to the
  // destination's nested record finds the new values through it, and the two owners stay separate.
  // After SourceElements both owners hold one object, so a change through either shows in the
  // other, while a pointer taken earlier from the destination still leads to the old object. The
  // rule belongs to the member and not to its name: the detail of NimblyEquipment is copied in
  // place, that of NimblySkill is shared. A row therefore has to change together with its owner's
  // CopyFrom.
  const std::vector<IdentityCase> cases = {
      Nested("general detail", &NimblyWuJiang::detail, O::InPlace),
      Nested("general next star", &NimblyWuJiang::nextStarAttr, O::InPlace),
      Nested("general weapon", &NimblyWuJiang::weapon, O::InPlace),
      Nested("general armour material", &NimblyWuJiang::clothMat1, O::InPlace),
      Nested("general accessory preview", &NimblyWuJiang::nextLevelAccessory, O::InPlace),
      Nested("general active skill", &NimblyWuJiang::activeSkill, O::InPlace),
      Nested("general skill preview", &NimblyWuJiang::autoSkill2NextAttr, O::InPlace),
      Nested("general horse", &NimblyWuJiang::horse, O::InPlace),
      Nested("general favour", &NimblyWuJiang::favorInfo, O::InPlace),
      Nested("general talent skill", &NimblyWuJiang::factionSkill, O::InPlace),
      Nested("general awakening totals", &NimblyWuJiang::wuJiangAwakeTotalAttribute, O::SourceElements),
      Nested("general awakening", &NimblyWuJiang::wujiangAwakeInfo, O::SourceElements),
      Nested("general mentor", &NimblyWuJiang::mentor, O::SourceElements),
      Nested("summary mentor", &WuJiangBase::mentor, O::SourceElements),
      Nested("equipment detail", &NimblyEquipment::detail, O::InPlace),
      Nested("skill detail", &NimblySkill::detail, O::SourceElements),
      Nested("talent totals", &FactionSkillInfo::factionSkillTotalAdd, O::InPlace),
      Nested("fight-soul slot item", &FightSoul::soulItem, O::InPlace),
      Nested("favour bond", &NimblyFavorInfo::swornInfo, O::InPlace),
      Nested("bond preferences", &AfterSwornInfo::prefer, O::InPlace),
      Nested("descendant stage", &Descendant::stageInfo, O::InPlace),
      Nested("descendant posting", &Descendant::searchingInfo, O::InPlace),
      Nested("descendant aptitude", &Descendant::aptitude, O::SourceElements),
      Nested("descendant partner", &Descendant::partner, O::SourceElements),
      Nested("descendants training", &InitDescendant::trainInfo, O::SourceElements),
      Nested("campaign chapter", &NimblyDaGuanDetail::info, O::InPlace),
      Nested("HengSao chapter", &NimblyHengSaoInitPB::changbanpo, O::InPlace),
      Nested("HengSao chapter info", &NimblyHengSaoDaGuanAll::info, O::InPlace),
      Nested("HengSao formation", &NimblyHengSaoDaGuanInfo::formation, O::InPlace),
      Nested("QunXiong chapter info", &NimblyQunXiongDaGuanAll::info, O::InPlace),
      Nested("QunXiong formation", &NimblyQunXiongDaGuanInfo::formation, O::InPlace),
      Nested("tower formation", &NimblyTongTianInfo::formation, O::InPlace),
      Nested("MoWang formation", &NimblyMoWangResp::formation, O::InPlace),
      Nested("XianRen formation", &XianRenResp::formation, O::InPlace),
      Nested("ladder formation", &NimblyPVPInfo::formation, O::InPlace),
      Nested("limited boss formation", &NimblyLimitBossResp::formation, O::InPlace),
      Nested("escort formation", &NimblyHuBaoResp::formation, O::InPlace),
      Nested("escort slot formation", &NimblyHuBaoItem::formation, O::InPlace),
      Nested("WangZhe counters", &NimblyWangZhePB::info, O::InPlace),
      Nested("pay-day total gift", &NimblyPayDayGiftResp::totalGift, O::InPlace),
      Nested("sign-in entry reward", &SignReward::rewardItem, O::InPlace),
      Nested("sign-in total", &SignInitResp::totalSignReward, O::InPlace),
      Nested("roulette ranking", &NimblyRouletteResp::singleRankResp, O::SourceElements),
      Nested("dice ranking", &NimblyDiceResp::singleRankResp, O::SourceElements),
      Nested("dice lap box", &NimblyDiceResp::lapRewardItem, O::SourceElements),
      Nested("money-god claims", &NimblyCaiShenResp::rewardItemList, O::SourceElements),
      Nested("gate record holder", &NimblyGuoGuanGuanQiaInfo::fastestPlayer, O::SourceElements),
      Nested("destiny level", &NimblyDestiny::currentdestinyLv, O::SourceElements),
      Nested("country-war team line-up", &CountryWarFormation::formation, O::InPlace),
      Nested("country-war city buff", &CountryWarCity::buff, O::SourceElements),
      Nested("country task chain", &NimblyInitCountryTaskVitalityBox::countryTaskVitalityBox, O::InPlace),
      Nested("country task own chain", &NimblyInitCountryTaskVitalityBox::singleTaskVitalityBox, O::InPlace),
      Nested("country daily boxes", &NimblyInitCountryDailyTask::myBoxInfo, O::InPlace),
  };
  // Every row makes its own owners, so the order of the rows does not matter and a failed one does
  // not stop the rest. The trace tells them apart, as in "general mentor: source's objects".
  for (const auto& c : cases) c.check();
}

}  // namespace
}  // namespace copy_rules_test

// The CopyFrom rules: every field copied but the ones the rules leave; cached nested records keep
// their identity; lists are copied element by element, refilled with copies, given the source's
// elements or left alone, as each record's rule says.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"

namespace {

using records_test::Oracle;

template <class T>
std::shared_ptr<T> FilledRecord() {
  Oracle& oracle = Oracle::Get();
  auto bytes = Oracle::Serialize(*oracle.Filled(T::Schema()));
  return plat::proto::Decode<T>(bytes);
}

// Copies a record filled in every field into a new one and answers the fields that still differ;
// also checks that copying a record onto itself changes nothing.
template <class T>
std::set<std::string> CopyIntoFresh() {
  auto src = FilledRecord<T>();
  if (!src) return {"<decode failed>"};
  T dst;
  dst.CopyFrom(*src);
  auto before = plat::proto::Clone(*src);
  src->CopyFrom(*src);
  EXPECT_EQ(plat::proto::Diff(*before, *src), "") << T::Schema().name << " copied onto itself";
  return Oracle::Get().DifferingFields(T::Schema(), plat::proto::Encode(dst), plat::proto::Encode(*src));
}

struct CopyCase {
  const char* record;
  std::set<std::string> (*copy)();
  std::set<std::string> notCopied;  // fields a fresh record does not take from a full source
};

// The records the caches merge with CopyFrom, and the fields a fresh record does not take from a
// full source. Kept here, apart from the records' declarations and their copy rules, as the check
// on them.
const std::vector<CopyCase>& CopyCases() {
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
    {"TrainBookInfo", &CopyIntoFresh<TrainBookInfo>, {}},
    {"NimblyGiftItem", &CopyIntoFresh<NimblyGiftItem>, {}},
    {"NimblyHuoDongGift", &CopyIntoFresh<NimblyHuoDongGift>, {"subTaskId"}},
    {"NimblyPayGiftResp", &CopyIntoFresh<NimblyPayGiftResp>, {"huoDongGifts"}},
    {"NimblyLookForGiftResp", &CopyIntoFresh<NimblyLookForGiftResp>, {"huoDongGifts"}},
    {"NimblyHuntSoulGiftResp", &CopyIntoFresh<NimblyHuntSoulGiftResp>, {"huoDongGifts"}},
    {"NimblyDailyPayGiftResp", &CopyIntoFresh<NimblyDailyPayGiftResp>, {"huoDongGifts"}},
    {"NimblyPayDayGiftResp", &CopyIntoFresh<NimblyPayDayGiftResp>, {"huoDongGifts", "totalGift"}},
    {"NimblySpendGoldGiftResp", &CopyIntoFresh<NimblySpendGoldGiftResp>, {"startTime", "endTime", "startTimeString", "endTimeString", "huoDongGifts"}},
    {"NimblyBuySilver", &CopyIntoFresh<NimblyBuySilver>, {}},
    {"BuyResp", &CopyIntoFresh<BuyResp>, {}},
    {"NimblyMonthCardResp", &CopyIntoFresh<NimblyMonthCardResp>, {}},
    {"NimblyWelfareItem", &CopyIntoFresh<NimblyWelfareItem>, {}},
    {"LifeTimeCardResp", &CopyIntoFresh<LifeTimeCardResp>, {}},
    {"NimblyFirstPayGiftResp", &CopyIntoFresh<NimblyFirstPayGiftResp>, {}},
    {"NimblyVIPGiftResp", &CopyIntoFresh<NimblyVIPGiftResp>, {}},
    {"NimblyVIPLevelGiftResp", &CopyIntoFresh<NimblyVIPLevelGiftResp>, {}},
    {"NimblyVIPLevelGiftItem", &CopyIntoFresh<NimblyVIPLevelGiftItem>, {}},
    {"NimblyGrowthFundResp", &CopyIntoFresh<NimblyGrowthFundResp>, {}},
    {"NimblyGrowthFundLevelItem", &CopyIntoFresh<NimblyGrowthFundLevelItem>, {}},
    {"NimblyLevelGiftResp", &CopyIntoFresh<NimblyLevelGiftResp>, {"items"}},
    {"NimblyLevelGiftItem", &CopyIntoFresh<NimblyLevelGiftItem>, {}},
    {"NimblyLoginGiftResp", &CopyIntoFresh<NimblyLoginGiftResp>, {"items"}},
    {"NimblyLoginGiftItem", &CopyIntoFresh<NimblyLoginGiftItem>, {}},
    {"NimblyOnlineGiftResp", &CopyIntoFresh<NimblyOnlineGiftResp>, {}},
    {"NimblyCaiShenResp", &CopyIntoFresh<NimblyCaiShenResp>, {}},
    {"NimblyJuBaoPenResp", &CopyIntoFresh<NimblyJuBaoPenResp>, {}},
    {"NimblyFightRewardResp", &CopyIntoFresh<NimblyFightRewardResp>, {"allReceived", "items"}},
    {"NimblyFightRewardItem", &CopyIntoFresh<NimblyFightRewardItem>, {}},
    {"NimblyCallOutGiftResp", &CopyIntoFresh<NimblyCallOutGiftResp>, {"description", "ruleContent", "content"}},
    {"CreateRoleRewardResp", &CopyIntoFresh<CreateRoleRewardResp>, {}},
    {"NimblyDayPayLittleResp", &CopyIntoFresh<NimblyDayPayLittleResp>, {}},
    {"NimblyDayPayLittleItem", &CopyIntoFresh<NimblyDayPayLittleItem>, {}},
    {"NimblyLeiJiLoginGiftResp", &CopyIntoFresh<NimblyLeiJiLoginGiftResp>, {}},
    {"NimblyLeiJiLoginTab", &CopyIntoFresh<NimblyLeiJiLoginTab>, {}},
    {"NimblyLeiJiLoginGiftItem", &CopyIntoFresh<NimblyLeiJiLoginGiftItem>, {}},
    {"NimblyAlwaysAttackInfo", &CopyIntoFresh<NimblyAlwaysAttackInfo>, {}},
    {"BattleDropItem", &CopyIntoFresh<BattleDropItem>, {}},
    {"NimblyAlwaysAttackWuJiang", &CopyIntoFresh<NimblyAlwaysAttackWuJiang>, {}},
    {"NimblyTongTianInfo", &CopyIntoFresh<NimblyTongTianInfo>, {"formation"}},
    {"NimblyTongTianWuJiangItem", &CopyIntoFresh<NimblyTongTianWuJiangItem>, {}},
    {"NimblyTongTianFloorItem", &CopyIntoFresh<NimblyTongTianFloorItem>, {"wiseSkillIds", "wiseskillDatas"}},
    {"NimblyNimblyTongTianGuardWuJiang", &CopyIntoFresh<NimblyNimblyTongTianGuardWuJiang>, {}},
    {"NimblyGuoGuanInfo", &CopyIntoFresh<NimblyGuoGuanInfo>, {}},
    {"NimblyGuoGuanGuanQiaInfo", &CopyIntoFresh<NimblyGuoGuanGuanQiaInfo>, {}},
    {"NimblyGuoGuanEnemy", &CopyIntoFresh<NimblyGuoGuanEnemy>, {}},
    {"NimblyMoWangResp", &CopyIntoFresh<NimblyMoWangResp>, {"formation"}},
    {"XianRenResp", &CopyIntoFresh<XianRenResp>, {"formation"}},
    {"NimblyPVPInfo", &CopyIntoFresh<NimblyPVPInfo>, {"formation"}},
    {"NimblyWangZhePB", &CopyIntoFresh<NimblyWangZhePB>, {"formations"}},
    {"NimblyWangZheInfo", &CopyIntoFresh<NimblyWangZheInfo>, {}},
    {"NimblyRouletteResp", &CopyIntoFresh<NimblyRouletteResp>, {}},
    {"NimblyBoxRewardItem", &CopyIntoFresh<NimblyBoxRewardItem>, {}},
    {"NimblyLimitWuJiangResp", &CopyIntoFresh<NimblyLimitWuJiangResp>, {}},
    {"NimblyDiceResp", &CopyIntoFresh<NimblyDiceResp>, {}},
    {"NimblyNimblyDiceItem", &CopyIntoFresh<NimblyNimblyDiceItem>, {}},
    {"NimblyExploreResp", &CopyIntoFresh<NimblyExploreResp>, {}},
    {"NimblyHuBaoResp", &CopyIntoFresh<NimblyHuBaoResp>, {"formation"}},
    {"NimblyHuBaoItem", &CopyIntoFresh<NimblyHuBaoItem>, {"formation"}},
    {"NimblyLimitBossResp", &CopyIntoFresh<NimblyLimitBossResp>, {"formation"}},
    {"NimblyFreePowerResp", &CopyIntoFresh<NimblyFreePowerResp>, {}},
    {"NimblyFreePowerTime", &CopyIntoFresh<NimblyFreePowerTime>, {}},
    {"NimblyPlayerMailInfo", &CopyIntoFresh<NimblyPlayerMailInfo>, {}},
    {"NimblyPlayerMailDetail", &CopyIntoFresh<NimblyPlayerMailDetail>, {}},
    {"NimblyAttachement", &CopyIntoFresh<NimblyAttachement>, {}},
    {"SignInitResp", &CopyIntoFresh<SignInitResp>, {}},
    {"SignReward", &CopyIntoFresh<SignReward>, {}},
    {"TotalSignReward", &CopyIntoFresh<TotalSignReward>, {}},
    {"NimblyInitTaskVitalityBox", &CopyIntoFresh<NimblyInitTaskVitalityBox>, {}},
    {"NimblyDailyTaskVitalityBox", &CopyIntoFresh<NimblyDailyTaskVitalityBox>, {}},
  };
  return cases;
}

// A formation's bossID is never copied, so every record that copies a formation into its own
// keeps its own boss; likewise a biography stage keeps its fight and an activity gift its
// subTaskId, in the records that copy them. The allReceived records stop early when the source has
// it set.
TEST(RecordCopy, EveryFieldIsCopiedButTheRulesExceptions) {
  ASSERT_NE(Oracle::Get().file(), nullptr) << Oracle::Get().protocErrors;
  for (const auto& c : CopyCases()) EXPECT_EQ(c.copy(), c.notCopied) << c.record;
}

// Every other registered record (the envelope instances included) takes every field.
TEST(RecordCopy, EveryOtherRecordCopiesEveryField) {
  ASSERT_NE(Oracle::Get().file(), nullptr) << Oracle::Get().protocErrors;
  std::set<std::string> inTable;
  for (const auto& c : CopyCases()) inTable.insert(c.record);
  size_t checked = 0;
  for (const auto* info : records_test::AllRegistered()) {
    if (inTable.count(info->name)) continue;
    SCOPED_TRACE(info->name);
    Oracle& oracle = Oracle::Get();
    const auto bytes = Oracle::Serialize(*oracle.Filled(*info));
    std::string error;
    auto src = plat::proto::DecodeAs(*info, bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(src) << error;
    auto dst = info->create();
    info->copyFrom(*dst, *src);
    EXPECT_EQ(oracle.DifferingFields(*info, plat::proto::Encode(*dst), plat::proto::Encode(*src)),
              std::set<std::string>{});
    ++checked;
  }
  EXPECT_GT(checked, 100u);
}

// ---- Identity ----

enum class Outcome {
  InPlace,         // copied into the objects the destination already held
  FreshCopies,     // new objects, copies of the source's
  SourceElements,  // the source's objects themselves
  Unchanged,       // the destination's objects, untouched
};

const char* Name(Outcome o) {
  switch (o) {
    case Outcome::InPlace: return "in place";
    case Outcome::FreshCopies: return "fresh copies";
    case Outcome::SourceElements: return "source's objects";
    case Outcome::Unchanged: return "unchanged";
  }
  return "";
}

// What copying the source element into a fresh one gives (the element's own CopyFrom rule).
// Records without a CopyFrom of their own are only ever shared, never copied.
template <class E>
std::shared_ptr<E> Expected(const E& src) {
  if constexpr (requires(E& e) { e.CopyFrom(src); }) {
    auto e = std::make_shared<E>();
    e->CopyFrom(src);
    return e;
  } else {
    return plat::proto::Clone(src);
  }
}

struct IdentityCase {
  std::string what;
  std::function<void()> check;
};

template <class R, class N>
IdentityCase Nested(const char* what, std::shared_ptr<N> R::*member, Outcome expect) {
  return {what, [=] {
            SCOPED_TRACE(std::string(what) + ": " + Name(expect));
            auto dst = std::make_shared<R>();
            if (!((*dst).*member)) (*dst).*member = std::make_shared<N>();
            const N* held = ((*dst).*member).get();
            auto src = std::make_shared<R>();
            (*src).*member = FilledRecord<N>();
            dst->CopyFrom(*src);
            const auto& now = (*dst).*member;
            ASSERT_TRUE(now);
            if (expect == Outcome::InPlace) {
              EXPECT_EQ(now.get(), held);
              EXPECT_EQ(plat::proto::Diff(*now, *Expected(*((*src).*member))), "");
            } else {
              EXPECT_EQ(now, (*src).*member);
            }
          }};
}

template <class R, class E>
IdentityCase List(const char* what, std::vector<std::shared_ptr<E>> R::*list, size_t dstLen, size_t srcLen,
                  Outcome expect) {
  return {what, [=] {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(dstLen) + " <- " + std::to_string(srcLen) + ": " +
                         Name(expect));
            auto dst = std::make_shared<R>();
            for (size_t i = 0; i < dstLen; ++i) ((*dst).*list).push_back(std::make_shared<E>());
            const auto held = (*dst).*list;
            std::vector<std::shared_ptr<E>> heldCopies;
            for (const auto& e : held) heldCopies.push_back(plat::proto::Clone(*e));
            auto src = std::make_shared<R>();
            for (size_t i = 0; i < srcLen; ++i) ((*src).*list).push_back(FilledRecord<E>());
            dst->CopyFrom(*src);
            const auto& now = (*dst).*list;
            const auto& from = (*src).*list;
            if (expect == Outcome::Unchanged) {
              ASSERT_EQ(now.size(), dstLen);
              for (size_t i = 0; i < dstLen; ++i) {
                EXPECT_EQ(now[i], held[i]);
                EXPECT_EQ(plat::proto::Diff(*now[i], *heldCopies[i]), "");
              }
              return;
            }
            ASSERT_EQ(now.size(), srcLen);
            for (size_t i = 0; i < srcLen; ++i) {
              SCOPED_TRACE(i);
              switch (expect) {
                case Outcome::InPlace:
                  EXPECT_EQ(now[i], held[i]);
                  EXPECT_EQ(plat::proto::Diff(*now[i], *Expected(*from[i])), "");
                  break;
                case Outcome::FreshCopies:
                  EXPECT_NE(now[i], from[i]);
                  for (const auto& h : held) EXPECT_NE(now[i], h);
                  EXPECT_EQ(plat::proto::Diff(*now[i], *Expected(*from[i])), "");
                  break;
                case Outcome::SourceElements:
                  EXPECT_EQ(now[i], from[i]);
                  break;
                case Outcome::Unchanged:
                  break;
              }
            }
          }};
}

TEST(RecordCopy, NestedRecordsKeepTheirIdentityWhereTheRulesCopyIntoThem) {
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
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
  };
  for (const auto& c : cases) c.check();
}

TEST(RecordCopy, ListsOfEqualLengthAreCopiedIntoTheSameElements) {
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
  const std::vector<IdentityCase> cases = {
      List("campaign stages", &NimblyDaGuanDetail::xiaoGuans, 3, 3, O::InPlace),
      List("biography stages", &NimblyLieZhuanItem::xiaoGuans, 2, 2, O::InPlace),
      List("event stages", &ActivityItem::xiaoGuans, 2, 2, O::InPlace),
      List("task rewards", &NimblyTaskContent::rewards, 2, 2, O::InPlace),
      List("mail attachments", &NimblyPlayerMailDetail::attachements, 2, 2, O::InPlace),
      List("mails", &NimblyPlayerMailInfo::mails, 2, 2, O::InPlace),
      List("fight-soul slots", &NimblyWuJiang::fightSouls, 3, 3, O::InPlace),
      List("kill levels", &NimblyWuJiang::killDetails, 2, 2, O::InPlace),
      List("book techniques", &NimblyWuJiang::bookTechs, 2, 2, O::InPlace),
      List("grades", &NimblyWuJiang::fightGrades, 2, 2, O::InPlace),
      List("magic weapon bonuses", &NimblyWuJiang::magicWeapon, 2, 2, O::InPlace),
      List("recharge gift gifts", &NimblyPayGiftResp::huoDongGifts, 2, 2, O::InPlace),
      List("spend-gold gifts", &NimblySpendGoldGiftResp::huoDongGifts, 2, 2, O::InPlace),
      List("free-stamina windows", &NimblyFreePowerResp::times, 2, 2, O::InPlace),
      List("VIP level offers", &NimblyVIPLevelGiftResp::items, 2, 2, O::InPlace),
      List("level gifts", &NimblyLevelGiftResp::items, 2, 2, O::InPlace),
      List("login gifts", &NimblyLoginGiftResp::items, 2, 2, O::InPlace),
      List("fight rewards", &NimblyFightRewardResp::items, 2, 2, O::InPlace),
      List("WangZhe formations", &NimblyWangZhePB::formations, 3, 3, O::InPlace),
      List("escort slots", &NimblyHuBaoResp::items, 2, 2, O::InPlace),
      List("QunXiong chapters", &NimblyQunXiongInitPB::daGuans, 2, 2, O::InPlace),
      List("roulette boxes", &NimblyRouletteResp::rewards, 2, 2, O::InPlace),
      List("limited-general boxes", &NimblyLimitWuJiangResp::rewards, 2, 2, O::InPlace),
      List("expedition generals", &NimblyExploreResp::items, 2, 2, O::InPlace),
  };
  for (const auto& c : cases) c.check();
}

TEST(RecordCopy, ListsOfOtherLengthsAreRefilledAdoptedOrKept) {
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
  const std::vector<IdentityCase> cases = {
      // refilled with fresh copies
      List("campaign stages", &NimblyDaGuanDetail::xiaoGuans, 3, 2, O::FreshCopies),
      List("biography stages", &NimblyLieZhuanItem::xiaoGuans, 1, 2, O::FreshCopies),
      List("expedition generals", &NimblyExploreResp::items, 2, 3, O::FreshCopies),
      List("expedition generals", &NimblyExploreResp::items, 0, 2, O::FreshCopies),
      List("event stages", &ActivityItem::xiaoGuans, 0, 2, O::FreshCopies),
      List("task rewards", &NimblyTaskContent::rewards, 1, 2, O::FreshCopies),
      List("mail attachments", &NimblyPlayerMailDetail::attachements, 2, 1, O::FreshCopies),
      List("mails", &NimblyPlayerMailInfo::mails, 0, 2, O::FreshCopies),
      List("escort slots", &NimblyHuBaoResp::items, 2, 3, O::FreshCopies),
      List("escort slots", &NimblyHuBaoResp::items, 3, 1, O::FreshCopies),
      List("fight-soul slots", &NimblyWuJiang::fightSouls, 2, 3, O::FreshCopies),
      List("recharge gift gifts", &NimblyPayGiftResp::huoDongGifts, 1, 2, O::FreshCopies),
      List("WangZhe formations", &NimblyWangZhePB::formations, 2, 3, O::FreshCopies),
      // refilled with fresh copies whatever the lengths
      List("HengSao stages", &NimblyHengSaoDaGuanAll::xiaoguans, 2, 2, O::FreshCopies),
      List("QunXiong stages", &NimblyQunXiongDaGuanAll::xiaoguans, 2, 2, O::FreshCopies),
      List("tower generals", &NimblyTongTianInfo::wuJiangs, 2, 2, O::FreshCopies),
      List("tower guards", &NimblyTongTianFloorItem::wuJiangs, 2, 2, O::FreshCopies),
      List("gates", &NimblyGuoGuanInfo::guanQias, 2, 2, O::FreshCopies),
      List("gate defenders", &NimblyGuoGuanGuanQiaInfo::enemies, 2, 2, O::FreshCopies),
      List("month card welfare rows", &NimblyMonthCardResp::items, 2, 2, O::FreshCopies),
      List("month card rewards", &NimblyMonthCardResp::rewardItemList, 2, 2, O::FreshCopies),
      List("lifetime card rewards", &LifeTimeCardResp::buyItemList, 2, 2, O::FreshCopies),
      List("first-payment rewards", &NimblyFirstPayGiftResp::rewardItemList, 2, 2, O::FreshCopies),
      List("call-out rewards", &NimblyCallOutGiftResp::rewardItemList, 2, 2, O::FreshCopies),
      List("small recharge tiers", &NimblyDayPayLittleResp::items, 2, 2, O::FreshCopies),
      List("cumulative login tabs", &NimblyLeiJiLoginGiftResp::tabs, 2, 2, O::FreshCopies),
      List("cumulative login rows", &NimblyLeiJiLoginTab::leiJiItems, 2, 2, O::FreshCopies),
      List("bond bonuses", &AfterSwornInfo::addProperties, 2, 2, O::FreshCopies),
      List("bond biographies", &AfterSwornInfo::biographies, 2, 2, O::FreshCopies),
      List("liked items", &PreferenceInfo::likeItems, 2, 2, O::FreshCopies),
      List("passive bonuses", &WiseSkillPassiveInfo::passsiveItems, 2, 2, O::FreshCopies),
      List("sign-in entries", &SignInitResp::signRewards, 2, 2, O::FreshCopies),
      List("vitality boxes", &NimblyInitTaskVitalityBox::dailyTaskVitalityBoxes, 2, 2, O::FreshCopies),
      List("vitality box rewards", &NimblyDailyTaskVitalityBox::items, 2, 2, O::FreshCopies),
      // the source's elements themselves
      List("kill levels", &NimblyWuJiang::killDetails, 1, 2, O::SourceElements),
      List("book techniques", &NimblyWuJiang::bookTechs, 2, 1, O::SourceElements),
      List("grades", &NimblyWuJiang::fightGrades, 0, 2, O::SourceElements),
      List("magic weapon bonuses", &NimblyWuJiang::magicWeapon, 1, 2, O::SourceElements),
      List("VIP level offers", &NimblyVIPLevelGiftResp::items, 1, 2, O::SourceElements),
      List("level gifts", &NimblyLevelGiftResp::items, 1, 2, O::SourceElements),
      List("fight rewards", &NimblyFightRewardResp::items, 1, 2, O::SourceElements),
      List("free-stamina windows", &NimblyFreePowerResp::times, 1, 2, O::SourceElements),
      List("formation wise skills", &NimblyFormation::wiseSkillDatas, 2, 2, O::SourceElements),
      List("shown generals", &NimblyPlayerBaseInfo::wuJiangs, 2, 2, O::SourceElements),
      List("box choices", &NimblyPackageItemInfo::rewardItems, 2, 2, O::SourceElements),
      List("store goods", &StoreResp::items, 2, 2, O::SourceElements),
      List("horse talents", &NimblyHorseDetailPB::horseTalent, 2, 2, O::SourceElements),
      List("weapon attributes", &ExclusiveWeapon::exclusiveAttributes, 2, 2, O::SourceElements),
      List("chapter reward items", &NimblyPveChapterRewardResp::rewardItems, 2, 2, O::SourceElements),
      List("activity gift rewards", &NimblyHuoDongGift::rewarItemList, 2, 2, O::SourceElements),
      List("growth fund rows", &NimblyGrowthFundResp::levelItems, 2, 2, O::SourceElements),
      List("dice cells", &NimblyDiceResp::items, 2, 2, O::SourceElements),
      List("limited boss windows", &NimblyLimitBossResp::times, 2, 2, O::SourceElements),
      List("descendants", &InitDescendant::descendants, 2, 2, O::SourceElements),
      List("VIP offer rewards", &NimblyVIPLevelGiftItem::rewardItems, 1, 2, O::SourceElements),
      List("roulette boxes", &NimblyRouletteResp::rewards, 0, 2, O::SourceElements),
      List("QunXiong chapters", &NimblyQunXiongInitPB::daGuans, 0, 2, O::SourceElements),
      List("escort slots", &NimblyHuBaoResp::items, 0, 2, O::SourceElements),
      // left alone
      List("roulette boxes", &NimblyRouletteResp::rewards, 3, 2, O::Unchanged),
      List("limited-general boxes", &NimblyLimitWuJiangResp::rewards, 2, 3, O::Unchanged),
      List("QunXiong chapters", &NimblyQunXiongInitPB::daGuans, 2, 3, O::Unchanged),
      List("VIP offer rewards", &NimblyVIPLevelGiftItem::rewardItems, 2, 0, O::Unchanged),
      List("fight reward row rewards", &NimblyFightRewardItem::rewardItemList, 2, 0, O::Unchanged),
      List("level gift rewards", &NimblyLevelGiftItem::rewardItems, 2, 0, O::Unchanged),
  };
  for (const auto& c : cases) c.check();
}

}  // namespace

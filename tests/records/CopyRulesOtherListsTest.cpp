// The CopyFrom rules for lists of other lengths: refilled with copies, given the source's
// elements or left alone, as each record's rule says.
#include "CopyRules.h"

namespace copy_rules_test {
namespace {

// Runs a table of list copies and checks, for each row, where the destination's elements come from
// afterwards. A row names a list member, two list lengths and one of three outcomes: fresh copies,
// the source's own elements, or a list left unchanged. List turns these into an IdentityCase, and
// the loop at the end calls check on each in table order. The outcome belongs to the pairing of
// member and lengths, not to the member alone, so several members appear more than once. The
// schema oracle has to be loaded before the table is built and run.
TEST(RecordCopy, ListsOfOtherLengthsAreRefilledAdoptedOrKept) {
  // A fatal assertion returns from the test at once, so if the oracle has no schema file the run
  // ends with this single failure and no row is tried. The tests that walk the copy tables start
  // with the same condition and also print protoc's errors.
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
  // The last argument alone decides what a row expects; the group comments only sort the rows for
  // reading. Lengths matter as much as the member: the escort slots expect fresh copies for 2, 3
  // and for 3, 1, but the source's elements for 0, 2. The roulette boxes expect the source's
  // elements for 0, 2 and no change for 3, 2. The expedition generals, in contrast, expect fresh
  // copies for both 2, 3 and 0, 2. When a record's copy rule changes, look for every row of that
  // member, since they can sit in different groups.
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
      List("legion member packets", &NimblyLegionMember::packets, 2, 2, O::FreshCopies),
      List("legion member packets", &NimblyLegionMember::packets, 1, 3, O::FreshCopies),
      List("personal event rewards", &CountryWarPersonEvent::rewardItems, 2, 2, O::FreshCopies),
      List("personal event generals", &CountryWarPersonEvent::npcWuJiangs, 2, 2, O::FreshCopies),
      List("country task boxes", &NimblyCountryTaskVitalityBox::countryTaskVitalityBoxes, 2, 2, O::FreshCopies),
      List("country task own boxes", &NimblySingleTaskVitalityBox::singleTaskVitalityBoxes, 2, 2, O::FreshCopies),
      List("country task box rewards", &NimblyTaskVitalityBox::items, 2, 2, O::FreshCopies),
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
      List("country daily tasks", &NimblyInitCountryDailyTask::tasks, 2, 2, O::SourceElements),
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
  // Rows that share a label, such as the two for legion member packets, differ only in their
  // lengths, so the label alone does not identify a row. A fatal googletest assertion inside check
  // would by default leave just that call, and the loop would still go on to the next row. The
  // reference avoids copying each case.
  for (const auto& c : cases) c.check();
}

}  // namespace
}  // namespace copy_rules_test

// The CopyFrom rules for lists of equal length: copied element by element into the held elements.
#include "CopyRules.h"

namespace copy_rules_test {
namespace {

// Each row gives an owner's list member, the destination and source lengths and the outcome. For
// the campaign stages, 3 and 3, CheckList puts three default elements in the destination and three
// filled ones in the source, copies, and expects now[i] to be the very pointer held[i], with the
// values that the element's own CopyFrom gives.
TEST(RecordCopy, ListsOfEqualLengthAreCopiedIntoTheSameElements) {
  // The filled elements are made through the oracle, so the test stops here when its file did not
  // load.
  ASSERT_NE(Oracle::Get().file(), nullptr);
  using O = Outcome;
  // Building a row only stores its operations; records are made when check runs. Keep both lengths
  // of a row equal, since this test covers that case alone.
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
  // A failed ASSERT in CheckList leaves only that call, so the later rows still run; the trace
  // names the row, as in "campaign stages 3 <- 3: in place".
  for (const auto& c : cases) c.check();
}

}  // namespace
}  // namespace copy_rules_test

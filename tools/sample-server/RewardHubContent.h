#pragma once
// The reward hub's timed activity gifts as the sample server keeps them. The main sync carries the
// six activity records (their times are those the time sync sets later; a test that needs these
// sets them on the cached records):
//  - summon (activity 801) and soul hunt (1401): running, ending in 1 day 01:01:01, gifts of every
//    state (one counted past its target, one with four rewards, one of a general and a soul);
//  - pay gift (501): ended (timesup false, endTime 0);
//  - recharge days (901): not yet started (startTime above 0), with a total gift;
//  - daily recharge (1201) and gold spending (1301): running, with their date texts.
// The call-out gift (gift 1701, running, five rewards) goes with the main sync too; "hanHuaInit"
// answers it with its time lowered by a minute and its rule and shout texts changed (which a held
// record keeps as first cached), and "hanHuarewards" gives it once (status 2, kClaimGold gold). "LoadLookForGift" and "LoadHuntSoulGift" answer the kept record; the claims "GetLookForGift",
// "GetHuntSoulGift", "GetPayDayGift" (the total gift by its id too), "GetDailyPayGift" and
// "GetSpendGoldGift" move a claimable gift to status 2 and give 100 gold; a gift that is not
// claimable, an unknown one, or any claim after FailNextClaim is answered success false. "GetPayGift"
// stays with the cards' module, which answers every claim with status 2.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "records/MainSync.h"
#include "records/CardRequests.h"
#include "records/GiftRequests.h"
#include "records/Payment.h"

namespace sample {

class GameServer;

class RewardHubContent {
 public:
  static constexpr int32_t kLookFor = 801, kHuntSoul = 1401, kPay = 501, kPayDay = 901, kDailyPay = 1201, kSpendGold = 1301;
  static constexpr int32_t kTotalGiftId = 99;
  static constexpr int64_t kEndsIn = 90061000;  // 1 day, 01:01:01
  static constexpr int32_t kClaimGold = 100;
  static constexpr int32_t kCallOutGift = 1701;
  static constexpr int32_t kCaiShenCost = 100;

  void Register(GameServer& game);
  // Puts the six records (fresh copies of the kept ones) into a main sync reply and keeps its player.
  void ShapeMainSync(NimblyMainPBRespExt& r);
  // The next claim of any of them is answered success false.
  void FailNextClaim();
  // The gold the next money-god claims pay out.
  void SetCaiShenWin(int32_t gold);
  void SetJuBaoPenVip(int32_t vip);
  // "RewardLevelGift" claims the named level with 100 gold, "RewardLoginGift" the named day without
  // gold (both success false after FailNextClaim). "GetFightReward" marks the named row claimed with 100 gold; after this, the next one is
  // refused with the status and the row left without claims.
  void RefuseNextFightClaim(int32_t status);

  // The cards, the VIP gift and the growth fund the claims below act on (copies kept; none until
  // set). "InitMonthCard" / "InitLifeTimeCard" answer the kept card. "GetMonthCard" claims today's
  // reward of a card with days left, "GetLifeTimeCard" that of a bought card; "RewardMonthCardWelfare"
  // claims a welfare row of status 1 of a held card; "GetMonthCardGift" / "GetLifeTimeCardGift" claim
  // a gift of status 2 (answering its rewards; the gift goes to 0); "RewardVIPGift" claims an
  // unclaimed VIP gift. Each of these gives the card gold (100 unless set), and answers status /
  // success false when the claim cannot be made or after FailNextClaim. "RewardVIPLevelGift" buys an
  // offer of status 1 of the main sync's list for its nowPrice; "RewardGrowthFund" claims a row of
  // status 1 of the kept fund for the row's gold (the whole fund answered).
  void SetMonthCard(const NimblyMonthCardResp& card);
  void SetLifeTimeCard(const LifeTimeCardResp& card);
  void SetVIPGift(const NimblyVIPGiftResp& gift);
  void SetGrowthFund(const NimblyGrowthFundResp& fund);
  void SetCardGold(int32_t gold);

 private:
  struct Kept {
    std::vector<std::shared_ptr<NimblyHuoDongGift>>* gifts = nullptr;
    std::shared_ptr<NimblyHuoDongGift>* total = nullptr;
  };
  void Build();
  void RegisterCards(GameServer& game);
  // True (and the flag cleared) when the next claim is to fail.
  bool TakeFail();
  // The player after gaining gold, for a reply; null before the main sync.
  std::shared_ptr<NimblyPlayerInfo> Pay(int32_t gold);
  NimblyGetHuoDongGiftResp Claim(const std::string& command, int32_t giftId);

  std::mutex mu_;
  bool built_ = false, failNext_ = false;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::shared_ptr<NimblyLookForGiftResp> lookFor_;
  std::shared_ptr<NimblyHuntSoulGiftResp> huntSoul_;
  std::shared_ptr<NimblyPayGiftResp> pay_;
  std::shared_ptr<NimblyPayDayGiftResp> payDay_;
  std::shared_ptr<NimblyDailyPayGiftResp> dailyPay_;
  std::shared_ptr<NimblySpendGoldGiftResp> spendGold_;
  std::shared_ptr<NimblyCallOutGiftResp> callOut_;
  std::shared_ptr<NimblyCaiShenResp> caiShen_;
  int32_t caiShenWin_ = 150;
  std::shared_ptr<NimblyJuBaoPenResp> juBaoPen_;
  int32_t fightRefusal_ = 0;
  std::map<std::string, Kept> byCommand_;
  std::shared_ptr<NimblyMonthCardResp> monthCard_;
  std::shared_ptr<LifeTimeCardResp> lifeTimeCard_;
  std::shared_ptr<NimblyVIPGiftResp> vipGift_;
  std::shared_ptr<NimblyVIPLevelGiftResp> vipOffers_;
  std::shared_ptr<NimblyGrowthFundResp> growthFund_;
  int32_t cardGold_ = kClaimGold;
};

}  // namespace sample

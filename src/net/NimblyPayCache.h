#pragma once
// The payment and gift cache of the session: the recharge list, the time-limited activity gifts,
// the level, login, VIP-level and fight-value gift rows, the growth funds, the cards and offers,
// the purchase and hunt prices, the pay item to payment good id map, and the payment-open flag.
//
// Merges copy into the cached record with the record's CopyFrom, or adopt the given record when
// none is cached, and answer the cached record. A gift, row or count update for a record that is
// not cached stores nothing. No operation sends a request, reports or logs (bad good-id JSON is
// logged by the JSON reader).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "records/Draws.h"
#include "records/Payment.h"

class NimblyPayCache {
 public:
  std::vector<std::shared_ptr<NimblyGiftItem>> gifts;  // the recharge list, keyed by id
  std::shared_ptr<NimblyPayGiftResp> payGiftResp;
  std::shared_ptr<NimblyBuySilver> buySilver;
  std::shared_ptr<BuyResp> buyPower;
  std::shared_ptr<NimblyMonthCardResp> monthCard;
  std::shared_ptr<LifeTimeCardResp> lifeTimeCard;
  std::shared_ptr<NimblyFirstPayGiftResp> firstPayGift;
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;
  std::shared_ptr<NimblyVIPLevelGiftResp> vipLevelGiftResp;  // rows keyed by vipLevel
  std::vector<std::shared_ptr<NimblyGrowthFundResp>> growthFundResps;  // keyed by id
  std::shared_ptr<NimblyGrowthFundResp> growthFundResp;  // the fund a catalogue reply last stored
  std::shared_ptr<NimblyLevelGiftResp> levelGiftResp;  // rows keyed by level
  std::shared_ptr<NimblyLoginGiftResp> loginGiftResp;  // rows keyed by day
  std::shared_ptr<NimblyLookForGiftResp> lookForGiftResp;
  std::shared_ptr<NimblyPayDayGiftResp> payDayGiftResp;
  std::shared_ptr<NimblyOnlineGiftResp> onlineGiftResp;
  std::shared_ptr<NimblyCaiShenResp> caiShenResp;
  std::shared_ptr<NimblyJuBaoPenResp> juBaoPenResp;
  std::shared_ptr<NimblyFightRewardResp> fightRewardResp;  // rows keyed by needFight
  std::shared_ptr<NimblyDailyPayGiftResp> dailyPayGiftResp;
  std::shared_ptr<NimblySpendGoldGiftResp> spendgoldGiftResp;
  std::shared_ptr<NimblyHuntSoulGiftResp> huntSoulGiftResp;
  std::shared_ptr<NimblyCallOutGiftResp> callOutGiftResp;
  std::shared_ptr<CreateRoleRewardResp> createRoleRewardResp;
  std::shared_ptr<NimblyDayPayLittleResp> dayPayLittleResp;
  std::shared_ptr<NimblyHuntHorseInitResp> huntHorseInitResp;
  std::shared_ptr<NimblyHuntSoulInitResp> huntSoulInitResp;
  std::shared_ptr<NimblyLeiJiLoginGiftResp> leiJiLoginGiftResp;
  std::map<std::string, std::string> goodIdMap;  // pay item id to payment good id
  bool _isOpenPayment = false;
  int32_t microsoftPayMoneyLimit = 0;  // stored from the main sync; nothing reads it further
  // Writes the platform bridge's payment-open flag; the bridge sets it when it is made.
  std::function<void(bool)> bridgeIsOpenPayment;

  // ---- recharge list and good ids ----
  std::shared_ptr<NimblyGiftItem> NimblyFindGiftItem(int32_t id) const;
  void NimblyUpdateGift(const std::shared_ptr<NimblyGiftItem>& item);
  // Into an empty list every item is appended as it comes (an id twice included).
  const std::vector<std::shared_ptr<NimblyGiftItem>>& NimblyUpdateGifts(const std::vector<std::shared_ptr<NimblyGiftItem>>& items);
  void NimblyReSetGift(const std::vector<std::shared_ptr<NimblyGiftItem>>& items);
  // A JSON object of text keys and values replaces the map; an empty text, or one that is not such
  // an object, leaves the map as it was.
  void NimblyGetgoodIdMap(const std::string& json);

  // ---- activity gifts ----
  std::shared_ptr<NimblyHuoDongGift> NimblyFindPayGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdatePayGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyPayGiftResp> NimblyUpdatePayGiftResp(const std::shared_ptr<NimblyPayGiftResp>& resp);
  std::shared_ptr<NimblyHuoDongGift> NimblyFindLookForGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdateLookForGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyLookForGiftResp> NimblyUpdateLookForGiftResp(const std::shared_ptr<NimblyLookForGiftResp>& resp);
  void NimblyUpdateLookForCount(int32_t goldLookForCount);
  std::shared_ptr<NimblyHuoDongGift> NimblyFindHuntSoulGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdateHuntSoulGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyHuntSoulGiftResp> NimblyUpdateHuntSoulGiftResp(const std::shared_ptr<NimblyHuntSoulGiftResp>& resp);
  void NimblyUpdateHuntSoulCount(int32_t goldHuntSoulCount);
  std::shared_ptr<NimblyHuoDongGift> NimblyFindPayDayGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdatePayDayGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyPayDayGiftResp> NimblyUpdatePayDayGiftResp(const std::shared_ptr<NimblyPayDayGiftResp>& resp);
  void NimblyUpdatePayDayTotalGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyHuoDongGift> NimblyFindDailyPayGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdateDailyPayGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblyDailyPayGiftResp> NimblyUpdateDailyPayGiftResp(const std::shared_ptr<NimblyDailyPayGiftResp>& resp);
  std::shared_ptr<NimblyHuoDongGift> NimblyFindSpendGoldGift(int32_t id) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyUpdateSpendGoldGift(const std::shared_ptr<NimblyHuoDongGift>& gift);
  std::shared_ptr<NimblySpendGoldGiftResp> NimblyUpdateSpendGoldGiftResp(const std::shared_ptr<NimblySpendGoldGiftResp>& resp);

  // ---- gift rows ----
  void NimblyUpdateVIPLevelGiftItem(const std::shared_ptr<NimblyVIPLevelGiftItem>& row);
  void NimblyUpdateLevelGiftItem(const std::shared_ptr<NimblyLevelGiftItem>& row);
  void NimblyUpdateLoginGiftItem(const std::shared_ptr<NimblyLoginGiftItem>& row);
  void NimblyUpdateFightRewardItem(const std::shared_ptr<NimblyFightRewardItem>& row);
  std::shared_ptr<NimblyVIPLevelGiftResp> NimblyUpdateVIPLevelGiftResp(const std::shared_ptr<NimblyVIPLevelGiftResp>& resp);
  std::shared_ptr<NimblyLevelGiftResp> NimblyUpdateLevelGiftResp(const std::shared_ptr<NimblyLevelGiftResp>& resp);
  std::shared_ptr<NimblyLoginGiftResp> NimblyUpdateLoginGiftResp(const std::shared_ptr<NimblyLoginGiftResp>& resp);
  std::shared_ptr<NimblyFightRewardResp> NimblyUpdateFightRewardResp(const std::shared_ptr<NimblyFightRewardResp>& resp);

  // ---- growth funds ----
  std::shared_ptr<NimblyGrowthFundResp> NimblyFindGrowthFundResp(const std::string& id) const;
  void UpdateGrowthFund(const std::shared_ptr<NimblyGrowthFundResp>& fund);
  // An empty fund list takes the given funds themselves.
  void NimblyUpdateGrowthFunds(const std::vector<std::shared_ptr<NimblyGrowthFundResp>>& funds);

  // ---- whole replies ----
  std::shared_ptr<NimblyBuySilver> NimblyUpdateBuySilver(const std::shared_ptr<NimblyBuySilver>& value);
  std::shared_ptr<NimblyBuySilver> NimblyGetBuySilver() const { return buySilver; }
  std::shared_ptr<BuyResp> NimblyUpdateBuyPower(const std::shared_ptr<BuyResp>& value);
  std::shared_ptr<BuyResp> NimblyGetBuyPower() const { return buyPower; }
  std::shared_ptr<NimblyMonthCardResp> NimblyUpdateMonthCard(const std::shared_ptr<NimblyMonthCardResp>& value);
  std::shared_ptr<NimblyMonthCardResp> NimblyGetMonthCard() const { return monthCard; }
  std::shared_ptr<LifeTimeCardResp> UpdateLifeTimeCard(const std::shared_ptr<LifeTimeCardResp>& value);
  std::shared_ptr<LifeTimeCardResp> getLifeTimeCard() const { return lifeTimeCard; }
  std::shared_ptr<NimblyFirstPayGiftResp> NimblyUpdateFirstPayGift(const std::shared_ptr<NimblyFirstPayGiftResp>& value);
  std::shared_ptr<NimblyFirstPayGiftResp> NimblyGetFirstPayGift() const { return firstPayGift; }
  std::shared_ptr<NimblyVIPGiftResp> NimblyUpdateVIPGiftResp(const std::shared_ptr<NimblyVIPGiftResp>& value);
  std::shared_ptr<NimblyVIPGiftResp> NimblyGetVIPGiftResp() const { return vipGiftResp; }
  std::shared_ptr<NimblyOnlineGiftResp> NimblyUpdateOnlineGiftResp(const std::shared_ptr<NimblyOnlineGiftResp>& value);
  std::shared_ptr<NimblyCaiShenResp> NimblyUpdateCaiShenResp(const std::shared_ptr<NimblyCaiShenResp>& value);
  std::shared_ptr<NimblyJuBaoPenResp> NimblyUpdateJuBaoPenResp(const std::shared_ptr<NimblyJuBaoPenResp>& value);
  std::shared_ptr<NimblyCallOutGiftResp> NimblyUpdateCallOutGift(const std::shared_ptr<NimblyCallOutGiftResp>& value);
  std::shared_ptr<NimblyCallOutGiftResp> GetCallOutGift() const { return callOutGiftResp; }
  std::shared_ptr<CreateRoleRewardResp> UpdateCreateRoleGift(const std::shared_ptr<CreateRoleRewardResp>& value);
  // Sets allRecieved of the cached reward; null when none is cached.
  std::shared_ptr<CreateRoleRewardResp> UpdateCreateRoleGift(bool isRecived);
  void NimblyUpdateDayPayLittleResp(const std::shared_ptr<NimblyDayPayLittleResp>& value);
  void NimblyUpdateHuntHorseResp(const std::shared_ptr<NimblyHuntHorseInitResp>& value);
  void NimblyUpdateHuntSoulResp(const std::shared_ptr<NimblyHuntSoulInitResp>& value);
  void NimblyUpdateLeiJiLoginGiftResp(const std::shared_ptr<NimblyLeiJiLoginGiftResp>& value);

  // ---- payment-open flag ----
  bool isOpenPayment() const { return _isOpenPayment; }
  // Stores false, whatever the value, in the cache and in the bridge: the order check then always
  // takes its closed-payment path.
  void isOpenPayment(bool value);

  // The clear of the holder's reset (logout, after a login, start of each main sync). The
  // VIP-level gift rows, the payment-open flag and the amount limit stay.
  void NimblyClear();
  // At logout, after NimblyClear: the VIP-level gift rows (the leaving player's purchases) go too.
  void ClearAtLogout();
};

#pragma once
// The count purchases as the sample server keeps them. The main sync carries the stamina state
// (50 gold for 60 stamina, none bought yet), the silver state (10 gold for 10000 silver a shake,
// ten for 90 instead of 100), the daily allowances per VIP level (VIP 0: no silver shakes and 2
// stamina purchases; from VIP 1 on, 3 + level stamina purchases and 10 + level shakes), the two
// consumables on offer (sweep tokens at 2 gold, at most 99 a purchase; inheritance stones at 20,
// at most 10) and the money tree open from level 1. "BuyPower", "BuySilver" and "BuyConsumeGood"
// charge the kept player and count the purchase; one purchase past the allowance, short of gold,
// or after FailNext is answered success false. Ten shakes yield ten results, the fourth critical
// (multiple 2), with the reply's own total deliberately wrong.
#include <cstdint>
#include <memory>
#include <mutex>

#include "records/MainSync.h"
#include "records/Payment.h"

namespace sample {

class GameServer;

class BuyCountContent {
 public:
  static constexpr int32_t kPowerPrice = 50, kPowerNum = 60;
  static constexpr int32_t kSilverPrice = 10, kSilverNum = 10000, kTenOldPrice = 100, kTenPrice = 90;
  static constexpr int32_t kTokenPrice = 2, kTokenMax = 99, kStonePrice = 20, kStoneMax = 10;
  static constexpr int32_t kVip0Power = 2;
  // The reply's own total of a ten-shake purchase (not the sum of its results).
  static constexpr int32_t kWrongTotal = 1;

  void Register(GameServer& game);
  // Puts the purchase states, allowances and offers into a main sync reply and keeps its player.
  void ShapeMainSync(NimblyMainPBRespExt& r);
  // The next purchase of any kind is answered success false.
  void FailNext();
  // The kept purchase counts of today.
  void SetBought(int32_t power, int32_t silver);
  // Stamina allowance per VIP level, silver allowance per VIP level (level 0 excluded: 0).
  static int32_t PowerAllowance(int32_t vip) { return vip == 0 ? kVip0Power : 3 + vip; }
  static int32_t SilverAllowance(int32_t vip) { return vip == 0 ? 0 : 10 + vip; }

 private:
  std::mutex mu_;
  bool failNext_ = false;
  int32_t powerBought_ = 0, silverBought_ = 0;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::shared_ptr<BuyResp> PowerState() const;
  std::shared_ptr<NimblyBuySilver> SilverState() const;
  bool TakeFailure();
};

}  // namespace sample

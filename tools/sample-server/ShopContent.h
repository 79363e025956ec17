#pragma once
// The shop as the sample server keeps it: the recharge list of the main sync (one item of each
// gift type: ordinary packages 0 and 3, month card 1, growth fund 2, lifetime card 5 and the
// unbuyable type 4, with first-pay and repeat bonuses), the VIP-level offers of every level from 1
// to the top level (statuses 0, 1 and 2), the pay route of the host's own payment, and the orders:
//  - "CreateOnlyOrder" and the scripts' "createOrder" (NimblyCreateOrderReq): a new serial for a
//    known product, remembered as the pending order; an unknown product gets created false;
//  - the order check (through OrderCheckService::answer): the pending order credited (its gold, a
//    repeat purchase from then on; the VIP level raised to `raiseVipTo` when its product is
//    `raiseVipOn`), answered once; without a pending order, or when `FailNextCheck` was called,
//    success false.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "records/MainSync.h"
#include "records/Orders.h"

namespace sample {

class GameServer;
class OrderCheckService;

class ShopContent {
 public:
  // Product ids of the recharge list, by gift type.
  static constexpr int32_t kGold = 1, kMonthCard = 2, kFund = 3, kBigGold = 4, kLifeTime = 5, kOther = 6;
  static constexpr int32_t kTopVip = 15;

  // Registers "CreateOnlyOrder" and "createOrder" and points the order checks at this content.
  void Register(GameServer& game, OrderCheckService& checks);
  // Puts the recharge list, the offers, the VIP limits and the pay route into a main sync reply,
  // and keeps its player record for the checks to credit.
  void ShapeMainSync(NimblyMainPBRespExt& r);

  // A credited payment of this product raises the VIP level to raiseVipTo.
  void RaiseVipOn(int32_t productId, int32_t raiseVipTo);
  void FailNextCheck();
  // The products orders were created for, in order.
  std::vector<int32_t> orders() const;
  // A product of other content (a condition offer's tier, the daily buy gift): orders are created
  // for it too, and a credited check of it (the VIP rise applies as for the list's products) calls
  // credited with the reply before it goes out (on the server's thread, the shop's lock held).
  using Credited = std::function<void(NimblyCheckOrderResp&)>;
  void AddOrderable(int32_t productId, Credited credited);
  // A copy of the player record the checks credit (null before the main sync).
  std::shared_ptr<NimblyPlayerInfo> player() const;

 private:
  NimblyCheckOrderResp Check();
  mutable std::mutex mu_;
  std::vector<std::shared_ptr<NimblyGiftItem>> gifts_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::optional<int32_t> pending_;
  std::vector<int32_t> orders_;
  int32_t raiseOn_ = 0, raiseTo_ = 0;
  bool failNext_ = false;
  std::map<int32_t, Credited> orderable_;
};

}  // namespace sample

#pragma once
// The daily buy gift of the sample player: "checkBuyGift" answers the day's offer while it is open
// (id 5, pay key "buygift_5", price 6, 60 gold, two rewards; SetOffer(false) closes it) and, once,
// the rewards of a delivery set with Deliver or made by a credited payment (Orderable); "DoBuyGift"
// notes the purchase.
#include <memory>
#include <mutex>
#include <vector>

struct NimblyPlayerInfo;
struct NimblyRewardItem;

namespace sample {

class GameServer;
class ShopContent;

class BuyGiftContent {
 public:
  void Register(GameServer& server);
  // The offer becomes orderable through the shop (product kOfferId): a credited check delivers
  // the offer's rewards with the checked player record to the next "checkBuyGift".
  void Orderable(ShopContent& shop);
  static constexpr int32_t kOfferId = 5;
  void SetOffer(bool open);
  // The next check hands out these rewards with this player record (none: no record).
  void Deliver(std::vector<std::shared_ptr<NimblyRewardItem>> rewards, std::shared_ptr<NimblyPlayerInfo> player);
  bool Bought() const;

 private:
  mutable std::mutex mu_;
  bool open_ = true;
  bool bought_ = false;
  bool pending_ = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards_;
  std::shared_ptr<NimblyPlayerInfo> player_;
};

}  // namespace sample

/*
 * Holds the offer's open flag, the purchase mark and one delivery slot, all under mu_. The slot is
 * filled by Deliver, directly or through the shop's order callback, and the next "checkBuyGift"
 * hands it out.
 */
#include "BuyGiftContent.h"

#include <string>
#include <utility>

#include "GameServer.h"
#include "ShopContent.h"
#include "records/AllRecords.h"

namespace sample {

void BuyGiftContent::SetOffer(bool open) {
  std::lock_guard lock(mu_);
  open_ = open;
}

// A second delivery before the next check replaces the first; they do not add up.
void BuyGiftContent::Deliver(std::vector<std::shared_ptr<NimblyRewardItem>> rewards,
                             std::shared_ptr<NimblyPlayerInfo> player) {
  std::lock_guard lock(mu_);
  rewards_ = std::move(rewards);
  player_ = std::move(player);
  pending_ = true;
}

bool BuyGiftContent::Bought() const {
  std::lock_guard lock(mu_);
  return bought_;
}

namespace {

std::vector<std::shared_ptr<NimblyRewardItem>> OfferRewards() {
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  for (const auto& [name, count] : {std::pair<const char*, int32_t>{"silver", 100}, {"gold", 10}}) {
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = name;
    item->count = count;
    out.push_back(item);
  }
  return out;
}

}  // namespace

// The callback captures this, so the object must outlive the shop's use of it. Deliver takes mu_
// itself, so the callback must not run with it held.
void BuyGiftContent::Orderable(ShopContent& shop) {
  shop.AddOrderable(kOfferId, [this](NimblyCheckOrderResp& r) {
    Deliver(OfferRewards(), r.playerInfo ? plat::proto::Clone(*r.playerInfo) : nullptr);
  });
}

void BuyGiftContent::Register(GameServer& server) {
  server.Handle("checkBuyGift", [this](const GameServer::Command&) {
    std::lock_guard lock(mu_);
    NimblyCheckBuyGiftResp r;
    if (pending_) {
      r.hasRewardItem = true;
      r.buyGiftResp = std::make_shared<NimblyBuyGiftResp>();
      r.buyGiftResp->rewardItems = rewards_;
      r.buyGiftResp->playerInfo = player_;
      // Clearing the flag is enough to make the delivery single: rewards_ and player_ are read
      // only while it is set.
      pending_ = false;
    }
    r.hasShowItem = open_;
    if (r.hasShowItem) {
      r.showItem = std::make_shared<NimblyBuyGiftShowItem>();
      r.showItem->id = kOfferId;
      r.showItem->itemId = "buygift_5";
      r.showItem->price = 6;
      r.showItem->point = 60;
      r.showItem->items = OfferRewards();
    }
    return GameServer::Answer::Ok(r);
  });
  // Only notes the purchase; it neither fills the delivery slot nor closes the offer.
  server.Handle("DoBuyGift", [this](const GameServer::Command&) {
    std::lock_guard lock(mu_);
    bought_ = true;
    return GameServer::Answer::Ok(ServerAccept());
  });
}

}  // namespace sample

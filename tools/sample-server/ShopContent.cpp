/*
 * Keeps a small shop in memory and plays its payments through. ShapeMainSync fills the list and
 * stores the player, an order command marks one product as pending, and the next check credits
 * that product to the stored player and answers with copies. Handlers, checks and setters share
 * this state under mu_.
 */
#include "ShopContent.h"

#include <utility>

#include "GameServer.h"
#include "OrderCheckService.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"

namespace sample {

namespace {

std::shared_ptr<NimblyGiftItem> Item(int32_t id, int32_t type, const std::string& itemId, float price, int32_t count) {
  auto g = std::make_shared<NimblyGiftItem>();
  g->id = id;
  g->giftType = type;
  g->itemId = itemId;
  g->price = price;
  g->count = count;
  g->isCanBuy = true;
  return g;
}


}  // namespace

// The registered callbacks hold this object's pointer, so it must outlive their use by game and
// checks.
void ShopContent::Register(GameServer& game, OrderCheckService& checks) {
  // The recharge window's order and the scripts' purchase order are made alike.
  const auto createOrder = [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyCreateOrderReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyCreateOrderResp r;
    // The list is empty until ShapeMainSync has run; before that only products from AddOrderable
    // can be ordered.
    for (const auto& g : gifts_)
      if (g->id == req->productId) r.created = true;
    if (orderable_.contains(req->productId)) r.created = true;
    if (r.created) {
      orders_.push_back(req->productId);
      // One order is pending at a time: a newer one replaces it, while an unknown product leaves
      // it alone.
      pending_ = req->productId;
      // orders_ only grows, so serials don't repeat; the third order is "order-3".
      r.serialNum = "order-" + std::to_string(orders_.size());
    }
    return GameServer::Answer::Ok(r);
  };
  game.Handle("CreateOnlyOrder", createOrder);
  game.Handle("createOrder", createOrder);
  checks.answer = [this] { return Check(); };
}

void ShopContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  std::lock_guard<std::mutex> lock(mu_);
  // The bonuses below address items by position, so reordering this list would move them to other
  // products. Each main sync rebuilds it, which makes the first-pay bonus available again.
  gifts_ = {Item(kGold, 0, "gold_small", 6, 60), Item(kMonthCard, 1, "monthcard", 30, 300),
            Item(kFund, 2, "fund", 98, 980), Item(kBigGold, 3, "gold_big", 648, 6480),
            Item(kLifeTime, 5, "lifetime", 198, 1980), Item(kOther, 4, "other", 1, 10)};
  gifts_[0]->isFirstPay = true;
  gifts_[0]->firstAddCount = 60;
  gifts_[3]->addCount = 500;
  r.gifts.clear();
  for (const auto& g : gifts_) r.gifts.push_back(plat::proto::Clone(*g));
  r.goodIdMap = R"({"gold_small":"pay_gold_small","gold_big":"pay_gold_big"})";
  r.payType = 0;
  if (r.sysInfo) {
    r.sysInfo->maxVipLevel = kTopVip;
    r.sysInfo->vipLimitShow.assign(kTopVip + 1, 0);
    // Levels 0 to 5 get 0, level 6 gets 4 and level 15 gets 13.
    for (int32_t v = 0; v <= kTopVip; ++v) r.sysInfo->vipLimitShow[v] = v <= 5 ? 0 : v - 2;
  }
  r.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
  for (int32_t v = 1; v <= kTopVip; ++v) {
    auto o = std::make_shared<NimblyVIPLevelGiftItem>();
    o->vipLevel = v;
    // Levels 1 and 2 get status 2, levels 3 to 5 status 1, and the rest 0.
    o->status = v <= 2 ? 2 : (v <= 5 ? 1 : 0);
    o->oriPrice = 200 * v;
    o->nowPrice = 100 * v;
    o->rewardItems = {SampleReward("wujiang_guanyu", 1), SampleReward("soul_liubei", 10 * v)};
    r.vipLevelGiftResp->items.push_back(o);
  }
  if (r.resp && r.resp->playerInfo) player_ = plat::proto::Clone(*r.resp->playerInfo);
}

void ShopContent::RaiseVipOn(int32_t productId, int32_t raiseVipTo) {
  std::lock_guard<std::mutex> lock(mu_);
  raiseOn_ = productId;
  raiseTo_ = raiseVipTo;
}

void ShopContent::FailNextCheck() {
  std::lock_guard<std::mutex> lock(mu_);
  failNext_ = true;
}

void ShopContent::AddOrderable(int32_t productId, Credited credited) {
  std::lock_guard<std::mutex> lock(mu_);
  orderable_[productId] = std::move(credited);
}

std::shared_ptr<NimblyPlayerInfo> ShopContent::player() const {
  std::lock_guard<std::mutex> lock(mu_);
  return player_ ? plat::proto::Clone(*player_) : nullptr;
}

std::vector<int32_t> ShopContent::orders() const {
  std::lock_guard<std::mutex> lock(mu_);
  return orders_;
}

NimblyCheckOrderResp ShopContent::Check() {
  std::lock_guard<std::mutex> lock(mu_);
  NimblyCheckOrderResp r;
  if (!pending_ || !player_) return r;
  const int32_t id = *pending_;
  // Cleared before the failure test, so a failed check uses up the order too. A requested failure
  // stays armed while nothing is pending.
  pending_.reset();
  if (failNext_) {
    failNext_ = false;
    return r;
  }
  for (const auto& g : gifts_) {
    if (g->id != id) continue;
    // The first check of "gold_small" adds 60 + 60 = 120 gold. The flag is then cleared before the
    // clone, so the reply already shows the repeat state.
    player_->gold += g->count + (g->isFirstPay ? g->firstAddCount : g->addCount);
    player_->currentMoney += static_cast<int32_t>(g->price);
    g->isFirstPay = false;
    r.giftItems.push_back(plat::proto::Clone(*g));
  }
  // Read before the raise, so the reply carries both levels; a target at or below the current
  // level changes nothing.
  r.oldLevel = player_->VipLevel;
  if (id == raiseOn_ && raiseTo_ > player_->VipLevel) player_->VipLevel = raiseTo_;
  r.playerInfo = plat::proto::Clone(*player_);
  r.success = true;
  // Runs last, on a finished reply. The callback must not call this object's locking methods,
  // since mu_ is held and not recursive.
  if (auto it = orderable_.find(id); it != orderable_.end() && it->second) it->second(r);
  return r;
}

}  // namespace sample

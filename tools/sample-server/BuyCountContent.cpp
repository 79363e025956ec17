/*
 * Keeps one player and today's purchase counts in memory and answers three buy commands from them.
 * ShapeMainSync supplies the player to charge, so until it has seen one each purchase is answered
 * without success. Each handler takes mu_, tests the armed failure, the limit and the gold in one
 * condition, and changes the kept state only when all of it holds. Refused or not, a well-formed
 * request gets a clone of the kept player back.
 */
#include "BuyCountContent.h"

#include <string>
#include <tuple>

#include "GameServer.h"
#include "records/Bag.h"
#include "records/Orders.h"
#include "records/SessionCore.h"

namespace sample {

namespace {
template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}
}  // namespace

// Reads the count without locking: callers already hold mu_, which is not recursive.
std::shared_ptr<BuyResp> BuyCountContent::PowerState() const {
  auto s = Make<BuyResp>();
  s->price = kPowerPrice;
  s->num = kPowerNum;
  s->buyCount = powerBought_;
  s->totalCount = powerBought_;
  return s;
}

std::shared_ptr<NimblyBuySilver> BuyCountContent::SilverState() const {
  auto s = Make<NimblyBuySilver>();
  s->price = kSilverPrice;
  s->num = kSilverNum;
  s->buyCount = silverBought_;
  s->totalCount = silverBought_;
  s->tenOldPrice = kTenOldPrice;
  s->tenPrice = kTenPrice;
  s->tenNum = 10 * kSilverNum;
  return s;
}

// Reads and clears the flag in one go, so one FailNext spoils one purchase. The caller must hold
// mu_.
bool BuyCountContent::TakeFailure() {
  const bool fail = failNext_;
  failNext_ = false;
  return fail;
}

void BuyCountContent::FailNext() {
  std::lock_guard<std::mutex> lock(mu_);
  failNext_ = true;
}

void BuyCountContent::SetBought(int32_t power, int32_t silver) {
  std::lock_guard<std::mutex> lock(mu_);
  powerBought_ = power;
  silverBought_ = silver;
}

void BuyCountContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  std::lock_guard<std::mutex> lock(mu_);
  r.buyPower = PowerState();
  r.buySilver = SilverState();
  if (r.sysInfo) {
    for (const auto& row : r.sysInfo->buyCountList)
      if (row) {
        row->pveCount = PowerAllowance(row->vip);
        row->silverCount = SilverAllowance(row->vip);
      }
    // Emptied first, so that shaping the same reply twice does not list the offers twice.
    r.sysInfo->consumeGoodInfos.clear();
    for (const auto& [id, price, most] : {std::tuple{"item_xiaohao_saodangling", kTokenPrice, kTokenMax},
                                          std::tuple{"inherite_stone", kStonePrice, kStoneMax}}) {
      auto offer = Make<BuyConsumeGoodInfo>();
      offer->itemId = id;
      offer->itemPrice = price;
      offer->itemMaxBuyCount = most;
      r.sysInfo->consumeGoodInfos.push_back(offer);
    }
    r.sysInfo->cashcowLevel = 1;
    r.sysInfo->cashcowLevelId = -1;
  }
  // Keeps a clone, so later purchases do not alter the sync reply. A sync without a player leaves
  // the earlier one in place.
  if (r.resp && r.resp->playerInfo) player_ = plat::proto::Clone(*r.resp->playerInfo);
}

void BuyCountContent::Register(GameServer& game) {
  game.Handle("BuyPower", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    BuyPowerResp r;
    r.resp = PowerState();
    const int32_t vip = player_ ? player_->VipLevel : 0;
    // TakeFailure stands first so that the flag is used up even when another condition would
    // refuse the purchase. The test of player_ must precede its dereferences.
    if (!TakeFailure() && player_ && powerBought_ < PowerAllowance(vip) && player_->gold >= kPowerPrice) {
      player_->gold -= kPowerPrice;
      player_->power += kPowerNum;
      ++powerBought_;
      // Built again because the state made above still holds the count from before this purchase.
      r.resp = PowerState();
      r.resp->success = true;
    }
    if (player_) r.playerInfo = plat::proto::Clone(*player_);
    return GameServer::Answer::Ok(r);
  });
  game.Handle("BuySilver", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<BuyReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyBuySilverResp r;
    r.resp = SilverState();
    // Any count other than 10 buys a single shake.
    const int32_t count = req->count == 10 ? 10 : 1;
    const int32_t price = count == 10 ? kTenPrice : kSilverPrice;
    const int32_t vip = player_ ? player_->VipLevel : 0;
    // A ten-shake purchase has to fit as a whole: VIP 1 may shake 11 times, so ten more fit after
    // 1 bought but not after 2.
    if (!TakeFailure() && player_ && silverBought_ + count <= SilverAllowance(vip) && player_->gold >= price) {
      int32_t total = 0;
      for (int32_t i = 0; i < count; ++i) {
        auto one = Make<NimblyBuySilverResult>();
        one->multiple = count == 10 && i == 3 ? 2 : 1;
        // Adding i makes the results tell apart: 10000, 10001, 10002, then 20003 for the doubled
        // fourth, up to 10009. Ten of them credit 110045 silver.
        one->addSilver = kSilverNum * one->multiple + i;
        one->gold = price / count;
        total += one->addSilver;
        r.results.push_back(one);
      }
      player_->gold -= price;
      player_->silver += total;
      silverBought_ += count;
      r.resp = SilverState();
      r.resp->success = true;
      r.multiple = count == 10 ? 2 : 1;
      r.addSilver = count == 10 ? kWrongTotal : total;
    }
    if (player_) r.playerInfo = plat::proto::Clone(*player_);
    return GameServer::Answer::Ok(r);
  });
  game.Handle("BuyConsumeGood", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<BuyConsumeGoodReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    BuyConsumeGoodResp r;
    int32_t price = 0, most = 0;
    if (req->itemName == "item_xiaohao_saodangling") price = kTokenPrice, most = kTokenMax;
    if (req->itemName == "inherite_stone") price = kStonePrice, most = kStoneMax;
    // Computed in 64 bits so that a huge count cannot overflow before it is compared with most.
    // Once accepted, the cost is at most 200, which makes the cast back lossless.
    const int64_t cost = static_cast<int64_t>(price) * req->count;
    // An unknown item name leaves price at 0 and is refused by price > 0.
    if (!TakeFailure() && player_ && price > 0 && req->count > 0 && req->count <= most && player_->gold >= cost) {
      player_->gold -= static_cast<int32_t>(cost);
      r.success = true;
      r.item = Make<NimblyPackageItemInfo>();
      r.item->itemId = req->itemName;
      r.item->count = req->count;
    }
    if (player_) r.playerInfo = plat::proto::Clone(*player_);
    return GameServer::Answer::Ok(r);
  });
}

}  // namespace sample

/*
 * Serves sample gift offers whose tiers move through a status: 0 waits for an order, 1 can be
 * claimed, 2 has been claimed. Register() hooks the tiers at 0 into the shop, whose order callback
 * moves them to 1, and takes over the claim command, which moves them to 2 and answers with the
 * changed offer. ShapeMainSync() and Announce() pass copies of the offers to the client. The
 * offers and the refusal flag are shared under one mutex.
 */
#include "ConditionGiftContent.h"

#include <utility>

#include "EnvelopeSide.h"
#include "GameServer.h"
#include "SampleRewards.h"
#include "ShopContent.h"
#include "records/AllRecords.h"

namespace sample {

namespace {

// An hour in milliseconds, so 30 * kHour is 108,000,000.
constexpr int64_t kHour = 3'600'000;


// Holds what is set by hand for a tier; MakeOffer works out the price, title and worth from the
// tier's place in the offer.
struct TierShape {
  int32_t tradeId;
  int32_t status;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::vector<std::string> fx;
  std::string detail;
};

std::shared_ptr<NimblyConditionGiftResp> MakeOffer(const std::string& id, const std::string& name, int64_t leave,
                                                   const std::string& picture, const std::vector<TierShape>& tiers) {
  auto o = std::make_shared<NimblyConditionGiftResp>();
  o->giftID = id;
  o->giftName = name;
  o->conditionalType = 1;
  o->leaveTime = leave;
  o->textureName = picture;
  o->isConditionGift = true;
  for (const TierShape& s : tiers) {
    auto t = std::make_shared<NimblyConditionGiftTab>();
    t->tradeId = s.tradeId;
    t->itemId = ConditionGiftContent::PayKey(s.tradeId);
    t->status = s.status;
    // The size is the number of tiers added so far, so this tier must be pushed only after its
    // fields are set. The second tier gets price 12, old price 60, "Tier 2" and worth 200.
    t->price = 6.0f * static_cast<float>(o->conditionGiftTabs.size() + 1);
    t->oriPrice = t->price * 5;
    t->title1 = "Tier " + std::to_string(o->conditionGiftTabs.size() + 1);
    t->desc = name + " bundle";
    t->worth = 100 * static_cast<int32_t>(o->conditionGiftTabs.size() + 1);
    t->rewardItems = s.rewards;
    t->fxList = s.fx;
    t->detail = s.detail;
    o->conditionGiftTabs.push_back(t);
  }
  return o;
}

}  // namespace

// A claim names its tier by this key, for example "cond_905" for trade id 905. Trade ids must
// differ across all offers, since TierOf returns the first match.
std::string ConditionGiftContent::PayKey(int32_t tradeId) { return "cond_" + std::to_string(tradeId); }

ConditionGiftContent::ConditionGiftContent() {
  // The offer kFour starts with tiers in all three statuses: 905 can be claimed without an order,
  // 906 is already claimed and 907 waits for one.
  offers_ = {
      MakeOffer(kOne, "Level gift", kOneLeave, "conditiongift_level",
            {{kOneTrade, 0, {SampleReward("wujiang_sample_1", 1), SampleReward("silver", 5000)}, {"fx_reward", ""}, ""}}),
      MakeOffer(kTwo, "Comeback gift", 30 * kHour, "conditiongift_defeat",
            {{kTwoTrade, 0, {SampleReward("soul_wujiang_sample_2", 10), SampleReward("gold", 60)}, {"fx_reward"}, ""},
             {kTwoClaimable, 1, {SampleReward("skill_book_wusheng", 2)}, {""}, ""}}),
      MakeOffer(kFour, "Grand gift", 2 * kHour, "conditiongift_level",
            {{kFourTrade, 0,
              {SampleReward("silver", 1000), SampleReward("gold", 10), SampleReward("jiangling_wujiang_sample_3", 5), SampleReward("silver", 9)},
              {"fx_reward", "", "", ""},
              "Three generals' worth of rewards."},
             {905, 1, {SampleReward("silver", 2000)}, {""}, ""},
             {906, 2, {SampleReward("silver", 3000)}, {""}, ""},
             {907, 0, {SampleReward("silver", 4000)}, {""}, ""}}),
      MakeOffer(kOut, "Old gift", 0, "conditiongift_defeat", {{908, 2, {SampleReward("silver", 10)}, {""}, ""}}),
      MakeOffer(kNew, "New gift", 5 * kHour, "conditiongift_level", {{kNewTrade, 0, {SampleReward("silver", 20)}, {""}, ""}}),
  };
}

// The caller must hold mu_. The result is the live tier, not a copy, so a status written to it
// lasts; the offer is set only when a tier is found.
std::shared_ptr<NimblyConditionGiftTab> ConditionGiftContent::TierOf(const std::string& itemId,
                                                                     std::shared_ptr<NimblyConditionGiftResp>* offer) {
  for (const auto& o : offers_)
    for (const auto& t : o->conditionGiftTabs)
      if (t->itemId == itemId) {
        if (offer) *offer = o;
        return t;
      }
  return nullptr;
}

void ConditionGiftContent::Register(GameServer& server, ShopContent& shop) {
  {
    std::lock_guard lock(mu_);
    for (const auto& o : offers_)
      for (const auto& t : o->conditionGiftTabs) {
        // Only tiers waiting for an order at registration become orderable.
        if (t->status != 0) continue;
        shop.AddOrderable(t->tradeId, [this, tier = t](NimblyCheckOrderResp&) {
          std::lock_guard inner(mu_);
          // A repeated order check finds 1 or 2 and changes nothing, so it cannot make a claimed
          // tier claimable again.
          if (tier->status == 0) tier->status = 1;
        });
      }
  }
  // The landed claim handler answers every other item.
  auto landed = std::make_shared<GameServer::Handler>();
  *landed = server.Replace("getConditionalReward", [this, landed, &shop](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyConditionGiftReq>();
    if (!req) return GameServer::Answer::Code(908);
    // The shop's record first: a check takes the shop's lock, then this content's.
    auto player = shop.player();
    std::lock_guard lock(mu_);
    std::shared_ptr<NimblyConditionGiftResp> offer;
    auto tier = TierOf(req->itemId, &offer);
    if (!tier) {
      // The former handler is known only once Replace returns, so the lambda captures a shared
      // holder that is filled afterwards. That handler runs with mu_ held and must not call back
      // into this content. With no former handler the answer is 922.
      if (*landed) return (*landed)(cmd);
      return GameServer::Answer::Code(922);
    }
    ConditionalRewardResp r;
    r.success = tier->status == 1 && !refuseNext_;
    // The first claim of a known tier uses up the refusal, even if the tier could not be claimed
    // anyway. A claim for another item returns earlier and leaves it set.
    refuseNext_ = false;
    if (!r.success) return GameServer::Answer::Ok(r);  // nothing happened: no offer changed
    // Set before the offer is cloned, so the reply shows the tier as claimed.
    tier->status = 2;
    r.conditionGiftResps.push_back(plat::proto::Clone(*offer));
    r.playerInfo = player;
    return GameServer::Answer::Ok(r);
  });
}

void ConditionGiftContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  std::lock_guard lock(mu_);
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> offers;
  // kNew is held back from the main sync; Announce() can bring it to the client later.
  for (const auto& o : offers_)
    if (o->giftID != kNew) offers.push_back(plat::proto::Clone(*o));
  // Put in front of any offers already in the reply, in the order of offers_.
  r.conditionGiftResps.insert(r.conditionGiftResps.begin(), offers.begin(), offers.end());
}

void ConditionGiftContent::Announce(GameServer& server, const std::string& command, const std::string& giftID) {
  EnvelopeSide::Data side;
  side.activeConditionInfo = std::make_shared<ActiveConditionGiftResp>();
  side.activeConditionInfo->hasNewConditionGift = true;
  // Offer() takes mu_ itself, so Announce() does not lock. An unknown giftID still raises the
  // new-gift flag, with an empty list.
  if (auto o = Offer(giftID)) side.activeConditionInfo->conditionGiftResps.push_back(o);
  server.envelopeSide().Set(command, std::move(side));
}

void ConditionGiftContent::RefuseNextClaim() {
  std::lock_guard lock(mu_);
  // A flag, not a count: two calls before a claim refuse only one.
  refuseNext_ = true;
}

std::shared_ptr<NimblyConditionGiftResp> ConditionGiftContent::Offer(const std::string& giftID) const {
  std::lock_guard lock(mu_);
  for (const auto& o : offers_)
    if (o->giftID == giftID) return plat::proto::Clone(*o);
  return nullptr;
}

}  // namespace sample

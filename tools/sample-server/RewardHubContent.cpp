#include "RewardHubContent.h"

#include "GameServer.h"
#include "SampleRewards.h"
#include "records/ActivityGiftRequests.h"
#include "records/CardRequests.h"
#include "records/Login.h"
#include "records/WelfareRequests.h"
#include "records/SessionCore.h"

namespace sample {

namespace {

std::shared_ptr<NimblyHuoDongGift> Gift(int32_t id, int32_t count, int32_t need, int32_t status,
                                        std::vector<std::shared_ptr<NimblyRewardItem>> rewards) {
  auto g = std::make_shared<NimblyHuoDongGift>();
  g->id = id;
  g->count = count;
  g->needCount = need;
  g->ReceivedStatus = status;
  g->rewarItemList = std::move(rewards);
  return g;
}

// Gifts in id order 1..5: not reached, claimable past its target, claimed, claimable with four
// rewards (one of count 0), not reached with a general and a soul.
std::vector<std::shared_ptr<NimblyHuoDongGift>> Gifts() {
  return {Gift(1, 3, 10, 0, {SampleReward("gold", 50)}),
          Gift(2, 15, 10, 1, {SampleReward("gold", 100), SampleReward("silver", 5000)}),
          Gift(3, 20, 20, 2, {SampleReward("gold", 200)}),
          Gift(4, 30, 30, 1, {SampleReward("gold", 300), SampleReward("silver", 1), SampleReward("item_exp", 0), SampleReward("gold", 9)}),
          Gift(5, 1, 40, 0, {SampleReward("wujiang_zhaoyun", 1), SampleReward("soul_liubei", 10)})};
}

template <class R>
std::shared_ptr<R> Activity(int32_t id, bool timesup, int64_t start, int64_t end) {
  auto r = std::make_shared<R>();
  r->activityID = id;
  r->timesup = timesup;
  r->startTime = start;
  r->endTime = end;
  r->startTimeString = "2026-12-30";
  r->endTimeString = "2027-01-01";
  r->huoDongGifts = Gifts();
  return r;
}

}  // namespace

void RewardHubContent::Build() {
  if (built_) return;
  built_ = true;
  lookFor_ = Activity<NimblyLookForGiftResp>(kLookFor, true, 0, kEndsIn);
  huntSoul_ = Activity<NimblyHuntSoulGiftResp>(kHuntSoul, true, 0, kEndsIn);
  pay_ = Activity<NimblyPayGiftResp>(kPay, false, 0, 0);
  payDay_ = Activity<NimblyPayDayGiftResp>(kPayDay, true, 3600000, kEndsIn);
  payDay_->totalGift = Gift(kTotalGiftId, 2, 7, 1, {SampleReward("gold", 500), SampleReward("silver", 100), SampleReward("gold", 1)});
  dailyPay_ = Activity<NimblyDailyPayGiftResp>(kDailyPay, true, 0, kEndsIn);
  spendGold_ = Activity<NimblySpendGoldGiftResp>(kSpendGold, true, 0, kEndsIn);
  callOut_ = std::make_shared<NimblyCallOutGiftResp>();
  callOut_->giftId = kCallOutGift;
  callOut_->ruleContent = "Shout the line in the zone channel";
  callOut_->content = "Join the sample legion!";
  callOut_->rewardItemList = {SampleReward("gold", 10), SampleReward("silver", 20), SampleReward("gold", 30), SampleReward("silver", 40),
                              SampleReward("gold", 50)};
  callOut_->reminTime = kEndsIn;
  callOut_->timesup = true;
  caiShen_ = std::make_shared<NimblyCaiShenResp>();
  caiShen_->timesup = true;
  caiShen_->activityID = 1001;
  caiShen_->endTime = kEndsIn;
  caiShen_->startTimeString = "2026-12-30";
  caiShen_->endTimeString = "2027-01-01";
  caiShen_->needGold = kCaiShenCost;
  caiShen_->rewardItemList = std::make_shared<NimblyCaiShenRewardItemList>();
  for (const auto& [name, won] : std::vector<std::pair<std::string, int32_t>>{{"Zhou", 120}, {"Wang", 90}, {"Li", 300}}) {
    auto item = std::make_shared<NimblyCaiShenRewardItem>();
    item->playerName = name;
    item->useGold = kCaiShenCost;
    item->rewardGold = won;
    caiShen_->rewardItemList->items.push_back(item);
  }
  juBaoPen_ = std::make_shared<NimblyJuBaoPenResp>();
  juBaoPen_->timesup = true;
  juBaoPen_->activityID = 1002;
  juBaoPen_->endTime = kEndsIn;
  juBaoPen_->startTimeString = "2026-12-30";
  juBaoPen_->endTimeString = "2027-01-01";
  juBaoPen_->needGold = kCaiShenCost;
  juBaoPen_->rewardItemList = std::make_shared<NimblyJuBaoPenRewardItemList>();
  for (const auto& [name, won] : std::vector<std::pair<std::string, int32_t>>{{"Zhao", 80}, {"Sun", 200}}) {
    auto item = std::make_shared<NimblyJuBaoPenRewardItem>();
    item->playerName = name;
    item->useGold = kCaiShenCost;
    item->rewardGold = won;
    juBaoPen_->rewardItemList->items.push_back(item);
  }
  byCommand_ = {{"GetLookForGift", {&lookFor_->huoDongGifts, nullptr}},
                {"GetHuntSoulGift", {&huntSoul_->huoDongGifts, nullptr}},
                {"GetPayDayGift", {&payDay_->huoDongGifts, &payDay_->totalGift}},
                {"GetDailyPayGift", {&dailyPay_->huoDongGifts, nullptr}},
                {"GetSpendGoldGift", {&spendGold_->huoDongGifts, nullptr}}};
}

void RewardHubContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  std::lock_guard<std::mutex> lock(mu_);
  Build();
  r.lookForGiftResp = plat::proto::Clone(*lookFor_);
  r.huntSoulGiftResp = plat::proto::Clone(*huntSoul_);
  r.payGiftResp = plat::proto::Clone(*pay_);
  r.payDayGiftResp = plat::proto::Clone(*payDay_);
  r.dailyPayGiftResp = plat::proto::Clone(*dailyPay_);
  r.spendGoldGiftResp = plat::proto::Clone(*spendGold_);
  r.callOutGiftResp = plat::proto::Clone(*callOut_);
  r.caiShenResp = plat::proto::Clone(*caiShen_);
  if (r.resp && r.resp->playerInfo) player_ = plat::proto::Clone(*r.resp->playerInfo);
  vipOffers_ = r.vipLevelGiftResp ? plat::proto::Clone(*r.vipLevelGiftResp) : nullptr;
}

void RewardHubContent::SetMonthCard(const NimblyMonthCardResp& card) {
  std::lock_guard<std::mutex> lock(mu_);
  monthCard_ = plat::proto::Clone(card);
}

void RewardHubContent::SetLifeTimeCard(const LifeTimeCardResp& card) {
  std::lock_guard<std::mutex> lock(mu_);
  lifeTimeCard_ = plat::proto::Clone(card);
}

void RewardHubContent::SetVIPGift(const NimblyVIPGiftResp& gift) {
  std::lock_guard<std::mutex> lock(mu_);
  vipGift_ = plat::proto::Clone(gift);
}

void RewardHubContent::SetGrowthFund(const NimblyGrowthFundResp& fund) {
  std::lock_guard<std::mutex> lock(mu_);
  growthFund_ = plat::proto::Clone(fund);
}

void RewardHubContent::SetCardGold(int32_t gold) {
  std::lock_guard<std::mutex> lock(mu_);
  cardGold_ = gold;
}

bool RewardHubContent::TakeFail() {
  const bool fail = failNext_;
  failNext_ = false;
  return fail;
}

std::shared_ptr<NimblyPlayerInfo> RewardHubContent::Pay(int32_t gold) {
  if (!player_) return nullptr;
  player_->gold += gold;
  return plat::proto::Clone(*player_);
}

void RewardHubContent::RegisterCards(GameServer& game) {
  // These commands have plain handlers elsewhere; these act on the kept records.
  game.Replace("InitMonthCard", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return GameServer::Answer::Ok(monthCard_ ? *monthCard_ : NimblyMonthCardResp{});
  });
  game.Replace("InitLifeTimeCard", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return GameServer::Answer::Ok(lifeTimeCard_ ? *lifeTimeCard_ : LifeTimeCardResp{});
  });
  game.Replace("GetMonthCard", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardMonthCardResp r;
    if (TakeFail() || !monthCard_ || monthCard_->remainDays < 1 || monthCard_->received) return GameServer::Answer::Ok(r);
    monthCard_->received = true;
    r.status = true;
    r.monthCard = plat::proto::Clone(*monthCard_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("RewardMonthCardWelfare", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<RewardWelfareReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardWelfareResp r;
    if (TakeFail() || !monthCard_ || monthCard_->remainDays < 0) return GameServer::Answer::Ok(r);
    std::shared_ptr<NimblyWelfareItem> row;
    for (const auto& w : monthCard_->items)
      if (w && w->id == req->id) row = w;
    if (!row || row->status != 1) return GameServer::Answer::Ok(r);
    row->status = 2;
    r.status = true;
    r.monthCard = plat::proto::Clone(*monthCard_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("GetLifeTimeCard", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    RewardLifeTimeCardResp r;
    if (TakeFail() || !lifeTimeCard_ || !lifeTimeCard_->isbuy || lifeTimeCard_->received) return GameServer::Answer::Ok(r);
    lifeTimeCard_->received = true;
    r.status = true;
    r.lifeTimeCard = plat::proto::Clone(*lifeTimeCard_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("GetMonthCardGift", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardMonthCardGiftResp r;
    if (TakeFail() || !monthCard_ || monthCard_->monthCardGiftStatus != 2) return GameServer::Answer::Ok(r);
    monthCard_->monthCardGiftStatus = 0;
    r.success = true;
    r.rewardItemList = monthCard_->buyItemList;
    r.monthCardResp = plat::proto::Clone(*monthCard_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("GetLifeTimeCardGift", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    RewardLifeTimeCardGiftResp r;
    if (TakeFail() || !lifeTimeCard_ || lifeTimeCard_->lifeTimeCardGiftStatus != 2) return GameServer::Answer::Ok(r);
    lifeTimeCard_->lifeTimeCardGiftStatus = 0;
    r.success = true;
    r.rewardItemList = lifeTimeCard_->buyItemList;
    r.lifeTimeCardResp = plat::proto::Clone(*lifeTimeCard_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("RewardVIPGift", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardVIPGiftResp r;
    if (TakeFail() || !vipGift_ || vipGift_->received) return GameServer::Answer::Ok(r);
    vipGift_->received = true;
    r.status = true;
    r.vipGiftResp = plat::proto::Clone(*vipGift_);
    r.playerInfo = Pay(cardGold_);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("RewardVIPLevelGift", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyRewardVIPLevelGiftReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardVIPLevelGiftResp r;
    std::shared_ptr<NimblyVIPLevelGiftItem> offer;
    if (vipOffers_)
      for (const auto& o : vipOffers_->items)
        if (o && o->vipLevel == req->vipLevel) offer = o;
    if (TakeFail() || !offer || offer->status != 1) return GameServer::Answer::Ok(r);
    offer->status = 2;
    r.success = true;
    r.item = plat::proto::Clone(*offer);
    r.playerInfo = Pay(-offer->nowPrice);
    return GameServer::Answer::Ok(r);
  });
  game.Replace("RewardGrowthFund", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyRewardGrowthFundReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardGrowthFundResp r;
    std::shared_ptr<NimblyGrowthFundLevelItem> row;
    if (growthFund_ && growthFund_->id == req->id)
      for (const auto& l : growthFund_->levelItems)
        if (l && l->level == req->level) row = l;
    if (TakeFail() || !row || row->status != 1) return GameServer::Answer::Ok(r);
    row->status = 2;
    r.success = true;
    r.resp = plat::proto::Clone(*growthFund_);
    r.playerInfo = Pay(row->gold);
    return GameServer::Answer::Ok(r);
  });
}

void RewardHubContent::SetCaiShenWin(int32_t gold) {
  std::lock_guard<std::mutex> lock(mu_);
  caiShenWin_ = gold;
}

void RewardHubContent::SetJuBaoPenVip(int32_t vip) {
  std::lock_guard<std::mutex> lock(mu_);
  Build();
  juBaoPen_->vipLevel = vip;
}

void RewardHubContent::RefuseNextFightClaim(int32_t status) {
  std::lock_guard<std::mutex> lock(mu_);
  fightRefusal_ = status;
}

void RewardHubContent::FailNextClaim() {
  std::lock_guard<std::mutex> lock(mu_);
  failNext_ = true;
}

NimblyGetHuoDongGiftResp RewardHubContent::Claim(const std::string& command, int32_t giftId) {
  std::lock_guard<std::mutex> lock(mu_);
  Build();
  NimblyGetHuoDongGiftResp r;
  if (failNext_) {
    failNext_ = false;
    return r;
  }
  auto it = byCommand_.find(command);
  if (it == byCommand_.end()) return r;
  std::shared_ptr<NimblyHuoDongGift> gift;
  for (const auto& g : *it->second.gifts)
    if (g && g->id == giftId) gift = g;
  if (!gift && it->second.total && *it->second.total && (*it->second.total)->id == giftId) gift = *it->second.total;
  if (!gift || gift->ReceivedStatus != 1) return r;
  gift->ReceivedStatus = 2;
  r.success = true;
  r.gift = plat::proto::Clone(*gift);
  if (player_) {
    player_->gold += kClaimGold;
    r.playerInfo = plat::proto::Clone(*player_);
  }
  return r;
}

void RewardHubContent::Register(GameServer& game) {
  RegisterCards(game);
  game.Handle("LoadLookForGift", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    return GameServer::Answer::Ok(*lookFor_);
  });
  game.Handle("LoadHuntSoulGift", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    return GameServer::Answer::Ok(*huntSoul_);
  });
  game.Handle("RefreshCaiShen", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    return GameServer::Answer::Ok(*caiShen_);
  });
  game.Handle("RewardCaiShen", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    NimblyRewardCaiShenResp r;
    if (failNext_ || caiShen_->allRecieved) {
      failNext_ = false;
      return GameServer::Answer::Ok(r);
    }
    caiShen_->allRecieved = true;
    auto item = std::make_shared<NimblyCaiShenRewardItem>();
    item->playerName = player_ ? player_->nickName : std::string();
    item->useGold = caiShen_->needGold;
    item->rewardGold = caiShenWin_;
    caiShen_->rewardItemList->items.insert(caiShen_->rewardItemList->items.begin(), item);
    r.success = true;
    r.rewardGold = caiShenWin_;
    r.resp = plat::proto::Clone(*caiShen_);
    if (player_) {
      player_->gold += caiShenWin_ - caiShen_->needGold;
      r.playerInfo = plat::proto::Clone(*player_);
    }
    return GameServer::Answer::Ok(r);
  });
  game.Handle("RefreshJuBaoPen", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    return GameServer::Answer::Ok(*juBaoPen_);
  });
  game.Handle("RewardJuBaoPen", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    NimblyRewardJuBaoPenResp r;
    if (failNext_ || juBaoPen_->allRecieved) {
      failNext_ = false;
      return GameServer::Answer::Ok(r);
    }
    juBaoPen_->allRecieved = true;
    r.success = true;
    r.rewardGold = caiShenWin_;
    r.resp = plat::proto::Clone(*juBaoPen_);
    if (player_) {
      player_->gold += caiShenWin_ - juBaoPen_->needGold;
      r.playerInfo = plat::proto::Clone(*player_);
    }
    return GameServer::Answer::Ok(r);
  });
  game.Handle("GetFightReward", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyGetFightRewardReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyGetFightRewardResp r;
    r.item = std::make_shared<NimblyFightRewardItem>();
    r.item->needFight = req->fight;
    r.item->totalCount = 10;
    if (fightRefusal_ != 0) {
      r.status = fightRefusal_;
      fightRefusal_ = 0;
      return GameServer::Answer::Ok(r);
    }
    r.item->received = true;
    r.item->leaveCount = 5;
    if (player_) {
      player_->gold += kClaimGold;
      r.playerInfo = plat::proto::Clone(*player_);
    }
    return GameServer::Answer::Ok(r);
  });
  game.Handle("RewardLevelGift", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyRewardLevelGiftReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardLevelGiftResp r;
    if (failNext_) {
      failNext_ = false;
      return GameServer::Answer::Ok(r);
    }
    r.success = true;
    r.item = std::make_shared<NimblyLevelGiftItem>();
    r.item->level = req->Level;
    r.item->received = true;
    if (player_) {
      player_->gold += kClaimGold;
      r.playerInfo = plat::proto::Clone(*player_);
    }
    return GameServer::Answer::Ok(r);
  });
  game.Handle("RewardLoginGift", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyRewardLoginGiftReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRewardLoginGiftResp r;
    if (failNext_) {
      failNext_ = false;
      return GameServer::Answer::Ok(r);
    }
    r.success = true;
    r.item = std::make_shared<NimblyLoginGiftItem>();
    r.item->day = req->day;
    r.item->status = 2;
    if (player_) r.playerInfo = plat::proto::Clone(*player_);
    return GameServer::Answer::Ok(r);
  });
  game.Handle("hanHuaInit", [this](const GameServer::Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    auto r = plat::proto::Clone(*callOut_);
    r->reminTime -= 60000;
    r->ruleContent = "a later rule";
    r->content = "a later line";
    return GameServer::Answer::Ok(*r);
  });
  // The call-out gift's claim: a gift not given yet is given (status 2) with kClaimGold; a second
  // claim, an unknown gift or one after FailNextClaim is answered success false with the status as
  // it stands.
  game.Handle("hanHuarewards", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<CallOutGiftRewardsReq>();
    if (!req) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    Build();
    NimblyRewardCallOutGiftResp r;
    r.status = callOut_->status;
    if (TakeFail() || req->giftId != callOut_->giftId || callOut_->status == 2) return GameServer::Answer::Ok(r);
    callOut_->status = r.status = 2;
    r.success = true;
    r.playerInfo = Pay(kClaimGold);
    return GameServer::Answer::Ok(r);
  });
  for (const char* command : {"GetLookForGift", "GetHuntSoulGift", "GetPayDayGift", "GetDailyPayGift", "GetSpendGoldGift"})
    game.Handle(command, [this, name = std::string(command)](const GameServer::Command& cmd) {
      auto req = cmd.Decode<NimblyGetHuoDongGiftReq>();
      if (!req) return GameServer::Answer::Code(908);
      return GameServer::Answer::Ok(Claim(name, req->giftID));
    });
}

}  // namespace sample

#include "ArenaGiftContent.h"

#include <memory>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

std::shared_ptr<NimblyPlayerInfo> Player() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "sample-player";
  p->nickName = "Sample";
  p->Level = 30;
  p->gold = 5000;
  p->silver = 120000;
  return p;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  i->price = 10;
  return i;
}

std::shared_ptr<NimblyPVPInfo> PvpInfo(int32_t leaveCount) {
  auto info = std::make_shared<NimblyPVPInfo>();
  info->rank = 42;
  info->leaveCount = leaveCount;
  info->totalCount = 5;
  info->buyMoney = 20;
  return info;
}

std::shared_ptr<StoreResp> Store(const std::string& typeId, int32_t refreshCount) {
  auto s = std::make_shared<StoreResp>();
  s->typeId = typeId;
  s->refreshCount = refreshCount;
  s->refreshMoney = 20;
  for (int32_t id = 1; id <= 2; ++id) {
    auto item = std::make_shared<StoreItem>();
    item->id = id;
    item->typeId = typeId;
    item->itemId = "item_store_" + std::to_string(id);
    item->price = 100 * id;
    item->count = 1;
    s->items.push_back(item);
  }
  return s;
}

template <class TReq, class Fn>
GameServer::Handler From(Fn fn) {
  return [fn](const Command& cmd) {
    auto req = cmd.Decode<TReq>();
    return req ? Answer::Ok(*fn(*req)) : Answer::Code(908);
  };
}

template <class Fn>
GameServer::Handler Always(Fn fn) {
  return [fn](const Command&) { return Answer::Ok(*fn()); };
}

void RegisterArena(GameServer& s) {
  s.Handle("GetPVPInfo", Always([] { return PvpInfo(5); }));
  s.Handle("InitPVPLadder", From<NimblyPVPLadderReq>([](const NimblyPVPLadderReq& req) {
             auto r = std::make_shared<NimblyPVPLadderResp>();
             for (int32_t i = 0; i < req.count && i < 20; ++i) r->first20.push_back(std::make_shared<NimblyRankPlayerInfo>());
             return r;
           }));
  auto fightRecords = From<NimblyPVPLadderReq>([](const NimblyPVPLadderReq& req) {
    auto r = std::make_shared<NimblyPVPFightRecordResp>();
    for (int32_t i = 0; i < req.count && i < 20; ++i) r->records.push_back(plat::Bytes{0x08, static_cast<uint8_t>(i + 1)});
    return r;
  });
  s.Handle("InitPVPFightRecord", fightRecords);
  s.Handle("InitCrossPVPFightRecord", fightRecords);
  s.Handle("InitWangZheFightRecord", fightRecords);
  s.Handle("CheckOpponent", From<NimblyPVPOppReq>([](const NimblyPVPOppReq& req) {
             auto r = std::make_shared<NimblyPVPOppResp>();
             for (int32_t i = 0; i < req.count && i < 10; ++i) r->opponents.push_back(plat::Bytes{0x08, static_cast<uint8_t>(i + 1)});
             return r;
           }));
  s.Handle("getWorshipReward", Always([] {
             auto r = std::make_shared<NimblyWorshipResp>();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("BuyPvpCount", Always([] {
             auto r = std::make_shared<NimblyBuyPvpCountResp>();
             r->success = true;
             r->info = PvpInfo(6);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("PVPBattleEnd", From<NimblyPVPBattleEndReq>([](const NimblyPVPBattleEndReq& req) {
             auto r = std::make_shared<NimblyPVPBattleEndResp>();
             r->battleEnd = std::make_shared<NimblyBattleEndRespExt>();
             r->battleEnd->playerInfo = Player();
             r->pvpInfo = PvpInfo(4);
             r->pvpInfo->rank = req.isWin ? 41 : 42;
             if (req.isWin) {
               r->rankMail = std::make_shared<NimblyPlayerMailDetail>();
               r->rankMail->id = 9001;
               r->rankMail->title = "rank";
             }
             return r;
           }));
  s.Handle("PVPResetCD", Always([] {
             auto r = std::make_shared<NimblyPVPResetCDResp>();
             r->success = true;
             r->info = PvpInfo(5);
             r->playerInfo = Player();
             return r;
           }));
}

void RegisterBagAndStore(GameServer& s) {
  s.Handle("useItem", From<NimblyPackageUseItem>([](const NimblyPackageUseItem& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             r->success = true;
             r->items.push_back(Item(req.itemId, 0));
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("sellItem", From<NimblyPackageSellItem>([](const NimblyPackageSellItem& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             r->success = req.sellCount > 0;
             r->items.push_back(Item(req.itemId, 0));
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("sellItems", From<NimblyPackageSellItems>([](const NimblyPackageSellItems& req) {
             auto r = std::make_shared<NimblyPackageResp>();
             r->success = !req.itemIds.empty();
             for (const auto& id : req.itemIds) r->items.push_back(Item(id, 0));
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("InitStore", From<StoreReq>([](const StoreReq& req) { return Store(req.typeId, 0); }));
  s.Handle("RefreshStore", From<StoreReq>([](const StoreReq& req) {
             auto r = std::make_shared<StoreRefreshResp>();
             r->playerInfo = Player();
             r->storeResp = Store(req.typeId, 1);
             return r;
           }));
  s.Handle("buyStoreItem", From<StoreBuyItemReq>([](const StoreBuyItemReq& req) {
             auto r = std::make_shared<StoreBuyItemResp>();
             r->status = 0;
             r->playerInfo = Player();
             r->item = Item("item_store_" + std::to_string(req.id), 1);
             r->storeItem = std::make_shared<StoreItem>();
             r->storeItem->id = req.id;
             r->storeItem->typeId = "1";
             r->storeItem->isBought = true;
             return r;
           }));
  // The client sends "RewardGoalTaskLimitTimeBuy " (one trailing blank); the HTTP header parser
  // drops trailing blanks of a header value, so the command reaches the router without it.
  s.Handle("RewardGoalTaskLimitTimeBuy", From<NimblyBuyOnSaleItemReq>([](const NimblyBuyOnSaleItemReq& req) {
             auto r = std::make_shared<NimblyRewardGoalTaskLimitTimeBuy>();
             r->playerInfo = Player();
             r->items.push_back(Item("item_goal_" + req.taskId, 1));
             return r;
           }));
}

void RegisterChatAndFriends(GameServer& s) {
  s.Handle("chooseChatHead", From<NimblyChooseHeadReq>([](const NimblyChooseHeadReq& req) {
             auto r = std::make_shared<NimblyChatInfo>();
             r->headTex = req.wuJiangId;
             r->serverTime = 1766000000000LL;
             return r;
           }));
  s.Handle("DoNewChat", From<NimblyDoChatReq>([](const NimblyDoChatReq&) {
             auto r = std::make_shared<NimblyChatInfo>();
             r->serverTime = 1766000123000LL;
             return r;
           }));
  s.Handle("CheckFriends", Always([] {
             auto r = std::make_shared<NimblyInitFriendResp>();
             for (const char* name : {"Friend A", "Friend B"}) {
               auto f = std::make_shared<NimblyFriendRecord>();
               f->playerId = std::string("id-") + name;
               f->nickName = name;
               f->level = 20;
               r->friends.push_back(f);
             }
             return r;
           }));
}

void RegisterCards(GameServer& s) {
  auto lifeTimeCard = [] {
    auto c = std::make_shared<LifeTimeCardResp>();
    c->isbuy = true;
    c->received = true;
    return c;
  };
  auto monthCard = [] {
    auto c = std::make_shared<NimblyMonthCardResp>();
    c->id = "month";
    c->received = true;
    c->remainDays = 29;
    return c;
  };
  s.Handle("InitLifeTimeCard", Always(lifeTimeCard));
  s.Handle("InitMonthCard", Always(monthCard));
  s.Handle("GetPayGift", From<NimblyGetHuoDongGiftReq>([](const NimblyGetHuoDongGiftReq& req) {
             auto r = std::make_shared<NimblyGetHuoDongGiftResp>();
             r->success = true;
             r->gift = std::make_shared<NimblyHuoDongGift>();
             r->gift->id = req.giftID;
             r->gift->ReceivedStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetLifeTimeCard", Always([lifeTimeCard] {
             auto r = std::make_shared<RewardLifeTimeCardResp>();
             r->lifeTimeCard = lifeTimeCard();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetLifeTimeCardGift", Always([lifeTimeCard] {
             auto r = std::make_shared<RewardLifeTimeCardGiftResp>();
             r->lifeTimeCardResp = lifeTimeCard();
             r->lifeTimeCardResp->lifeTimeCardGiftStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetMonthCard", Always([monthCard] {
             auto r = std::make_shared<NimblyRewardMonthCardResp>();
             r->monthCard = monthCard();
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardMonthCardWelfare", From<RewardWelfareReq>([monthCard](const RewardWelfareReq& req) {
             auto r = std::make_shared<NimblyRewardWelfareResp>();
             r->monthCard = monthCard();
             auto row = std::make_shared<NimblyWelfareItem>();
             row->id = req.id;
             row->status = 2;
             r->monthCard->items.push_back(row);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetMonthCardGift", Always([monthCard] {
             auto r = std::make_shared<NimblyRewardMonthCardGiftResp>();
             r->monthCardResp = monthCard();
             r->monthCardResp->monthCardGiftStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardVIPGift", Always([] {
             auto r = std::make_shared<NimblyRewardVIPGiftResp>();
             r->vipGiftResp = std::make_shared<NimblyVIPGiftResp>();
             r->vipGiftResp->received = true;
             r->playerInfo = Player();
             r->packageItems.push_back(Item("item_vip_box", 1));
             return r;
           }));
  s.Handle("GetFirstPayGift", Always([] {
             auto r = std::make_shared<NimblyRewardFirstPayGiftResp>();
             r->firstPayGift = std::make_shared<NimblyFirstPayGiftResp>();
             r->firstPayGift->ReceivedStatus = 2;
             r->playerInfo = Player();
             return r;
           }));
}

void RegisterGifts(GameServer& s) {
  s.Handle("RewardVIPLevelGift", From<NimblyRewardVIPLevelGiftReq>([](const NimblyRewardVIPLevelGiftReq& req) {
             auto r = std::make_shared<NimblyRewardVIPLevelGiftResp>();
             r->success = true;
             r->item = std::make_shared<NimblyVIPLevelGiftItem>();
             r->item->vipLevel = req.vipLevel;
             r->item->status = 2;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetDaguanReward", From<NimblyGetDaguanRewardReq>([](const NimblyGetDaguanRewardReq& req) {
             auto r = std::make_shared<NimblyGetDaguanRewardResp>();
             r->success = true;
             r->daguan = std::make_shared<NimblyDaGuanInfo>();
             r->daguan->id = req.daguanID;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetPassReward", From<NimblyGetPassRewardReq>([](const NimblyGetPassRewardReq& req) {
             auto r = std::make_shared<NimblyGetPassRewardResp>();
             r->success = true;
             r->nextPassRewardLevelId = {req.levelId + 5, 1005, 2005};
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("GetPassChapterReward", Always([] {
             auto r = std::make_shared<NimblyGetPassChapterRewardResp>();
             r->success = true;
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardWuJiang", Always([] {
             auto r = std::make_shared<NimblyRewardWuJiangResp>();
             r->success = true;
             r->rewardWuJiangStatus = 1;
             return r;
           }));
  s.Handle("RewardGrowthFund", From<NimblyRewardGrowthFundReq>([](const NimblyRewardGrowthFundReq& req) {
             auto r = std::make_shared<NimblyRewardGrowthFundResp>();
             r->success = true;
             r->resp = std::make_shared<NimblyGrowthFundResp>();
             r->resp->id = req.id;
             r->resp->isBought = true;
             auto row = std::make_shared<NimblyGrowthFundLevelItem>();
             row->level = req.level;
             row->status = 2;
             r->resp->levelItems.push_back(row);
             r->playerInfo = Player();
             return r;
           }));
  s.Handle("RewardGiftCode", From<NimblyGiftCodeReq>([](const NimblyGiftCodeReq& req) {
             auto r = std::make_shared<NimblyGiftCodeResp>();
             r->status = req.code == ArenaGiftContent::kAcceptedGiftCode ? 0 : 3;
             r->playerInfo = Player();
             return r;
           }));
}

}  // namespace

void ArenaGiftContent::Register(GameServer& server) {
  RegisterArena(server);
  RegisterBagAndStore(server);
  RegisterChatAndFriends(server);
  RegisterCards(server);
  RegisterGifts(server);
}

}  // namespace sample

/*
 * Keeps one store per type for the sample server and answers the commands that open, refresh, buy
 * and sell. Stores are made when first asked for, and a good's id encodes its store, which is how
 * a purchase finds the right one. ShapeMainSync copies the player out of a main sync, and later
 * purchases, sales and refreshes change that copy; before that, replies carry no player. The
 * setters let a caller fix the next answers in advance. Handlers and setters share one mutex,
 * which StoreOf expects its caller to hold.
 */
#include "StoreContent.h"

#include <iterator>
#include <utility>

#include "GameServer.h"
#include "records/AllRecords.h"

namespace sample {

namespace {

size_t TypeIndex(const std::string& type) {
  size_t i = 0;
  for (const char* t : StoreContent::kTypes) {
    if (type == t) return i;
    ++i;
  }
  // An unknown type yields 13, the length of kTypes, so its ids start in the 1300s, past those of
  // the last listed type.
  return i;
}

std::shared_ptr<StoreItem> MakeGood(int32_t id, const std::string& type, std::string itemId, int32_t price, int32_t count,
                                int32_t levelId) {
  auto g = std::make_shared<StoreItem>();
  g->id = id;
  g->typeId = type;
  g->itemId = std::move(itemId);
  g->price = price;
  g->count = count;
  g->levelId = levelId;
  return g;
}

std::shared_ptr<StoreRefreshItem> Refresh(const std::string& type, int64_t time, std::string text) {
  auto r = std::make_shared<StoreRefreshItem>();
  r->typeId = type;
  r->time = time;
  r->timeStr = std::move(text);
  return r;
}

std::shared_ptr<NimblyPackageItemInfo> BagItem(const std::string& id, int32_t count, int32_t price) {
  auto i = std::make_shared<NimblyPackageItemInfo>();
  i->itemId = id;
  i->count = count;
  i->price = price;
  return i;
}

// The player's amount of a store type's currency (every other code: jt).
int32_t* Amount(NimblyPlayerInfo& p, const std::string& type) {
  // The result points into p, so the caller can subtract in place. The type shenmi has no line of
  // its own and therefore pays from jt too.
  if (type == "yuanbao") return &p.gold;
  if (type == "jjc") return &p.honor;
  if (type == "gcbz") return &p.popularity;
  if (type == "wz") return &p.moneyWZ;
  if (type == "jg") return &p.jg;
  if (type == "hb") return &p.hb;
  if (type == "zlzy") return &p.zl;
  if (type == "zj") return &p.zj;
  if (type == "jf") return &p.jf;
  if (type == "hc") return &p.hc;
  if (type == "sjbs") return &p.sjbs;
  return &p.jt;
}

}  // namespace

// For example, kSoul in the jjc store, at position 1, is 1 * 100 + 2 = 102. This matches the first
// assortment, not one made by RefreshStore.
int32_t StoreContent::Id(const std::string& type, Good g) { return static_cast<int32_t>(TypeIndex(type)) * 100 + g; }

std::vector<std::shared_ptr<StoreItem>> StoreContent::Goods(const std::string& type, const std::string& general,
                                                            int32_t first) {
  // With first 1 the jjc store gets ids 101 to 112, and with first 50 it gets 150 to 161. The
  // offsets must stay below 100, because buyStoreItem recovers the type by dividing the id by 100.
  const int32_t base = static_cast<int32_t>(TypeIndex(type)) * 100 + first - 1;
  std::vector<std::shared_ptr<StoreItem>> out = {
      MakeGood(base + kPlain, type, "item_2", 10, 5, kOpenLevel),
      MakeGood(base + kSoul, type, "soul_" + general, 20, 10, kOpenLevel),
      MakeGood(base + kGeneral, type, general, 300, 1, kOpenLevel),
      MakeGood(base + kToken, type, "jiangling_" + general, 15, 2, kOpenLevel),
      MakeGood(base + kHorseSoul, type, "chip_horse_chitu", 30, 3, kOpenLevel),
      MakeGood(base + kWiseChip, type, "wiseskillChip_1", 40, 1, kOpenLevel),
      MakeGood(base + kFightSoul, type, "fightsoul_1_3", 60, 1, kOpenLevel),
      MakeGood(base + kBought, type, "item_3", 10, 1, kOpenLevel),
      MakeGood(base + kDiscount, type, "item_4", 8, 2, kOpenLevel),
      MakeGood(base + kLockedAt, type, "item_5", 10, 1, kLevelId),
      MakeGood(base + kLockedAbove, type, "item_5", 10, 1, kLevelId + 1),
      MakeGood(base + kUnknown, type, "nothing_known_by_any_table", 5, 1, 0),
  };
  // These indexes rely on the list above being in the order of the Good enum, so a new kind must
  // be added at the same place in both.
  out[kBought - 1]->isBought = true;
  out[kDiscount - 1]->disCount = 8;
  return out;
}

std::shared_ptr<StoreResp> StoreContent::StoreOf(const std::string& type) {
  // The general's name is read when the goods are made, so changing general later shows only in
  // stores created or refreshed after that.
  auto& s = stores_[type];
  if (!s) {
    s = std::make_shared<StoreResp>();
    s->typeId = type;
    s->refreshTypeId = "yuanbao";
    s->refreshMoney = kRefreshMoney;
    s->items = Goods(type, general, 1);
  }
  return s;
}

void StoreContent::NextBuyStatus(int32_t status) {
  std::lock_guard<std::mutex> lock(mu_);
  // The value waits for the next buy request that decodes, which uses it up. Setting it again
  // before then replaces it.
  nextStatus_ = status;
}

void StoreContent::SetGoods(const std::string& type, std::vector<std::shared_ptr<StoreItem>> goods) {
  std::lock_guard<std::mutex> lock(mu_);
  StoreOf(type)->items = std::move(goods);
}

void StoreContent::SetExchange(std::vector<std::shared_ptr<NimblyPackageItemInfo>> items) {
  std::lock_guard<std::mutex> lock(mu_);
  // An empty list is not the same as never calling this: it puts no exchange items into the bag,
  // while an unset value brings the two defaults.
  exchange_ = std::move(items);
}

void StoreContent::SetRefreshItems(std::vector<std::shared_ptr<StoreRefreshItem>> items) {
  std::lock_guard<std::mutex> lock(mu_);
  refresh_ = std::move(items);
}

void StoreContent::ShapeMainSync(NimblyMainPBRespExt& r) {
  std::lock_guard<std::mutex> lock(mu_);
  r.currentDaGuanID = kChapter;
  r.currentXiaoGuanID = kStage;
  // The refresh list replaces whatever r held, whereas the exchange items below are appended to
  // the bag already there.
  r.storeRefreshItems = refresh_.value_or(std::vector<std::shared_ptr<StoreRefreshItem>>{
      Refresh("yuanbao", kSoonMs, "12:00"), Refresh("yuanbao", 6 * 3600 * 1000, "18:00"),
      Refresh("jjc", 0, "09:00"), Refresh("jjc", 0, "21:00")});
  for (const auto& i : exchange_.value_or(std::vector<std::shared_ptr<NimblyPackageItemInfo>>{
           BagItem(kExchange1, 3, 1000), BagItem(kExchange2, 2, 250)}))
    r.packageItems.push_back(i);
  // A separate copy is kept, so later purchases do not alter r. Each sync that has a player starts
  // the copy afresh and drops the changes made since the last one.
  if (r.resp && r.resp->playerInfo) player_ = std::make_shared<NimblyPlayerInfo>(*r.resp->playerInfo);
}

void StoreContent::Register(GameServer& game) {
  using Command = GameServer::Command;
  using Answer = GameServer::Answer;
  game.Replace("InitStore", [this](const Command& cmd) {
    auto req = cmd.Decode<StoreReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*StoreOf(req->typeId));
  });
  game.Replace("RefreshStore", [this](const Command& cmd) {
    auto req = cmd.Decode<StoreReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    std::shared_ptr<StoreResp> s = StoreOf(req->typeId);
    s->refreshCount += 1;
    // Numbering from 50 makes ids of the first assortment invalid: after a refresh of the yuanbao
    // store, buying id 1 finds nothing and gets status 3.
    s->items = Goods(req->typeId, general, 50);
    StoreRefreshResp r;
    if (player_) {
      player_->gold -= s->refreshMoney;
      r.playerInfo = std::make_shared<NimblyPlayerInfo>(*player_);
    }
    r.storeResp = std::make_shared<StoreResp>(*s);
    return Answer::Ok(r);
  });
  game.Replace("buyStoreItem", [this](const Command& cmd) {
    auto req = cmd.Decode<StoreBuyItemReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    StoreBuyItemResp r;
    const int32_t status = nextStatus_.value_or(0);
    // Reset before any branch, so the preset status affects exactly one purchase.
    nextStatus_.reset();
    // Id 102 gives index 1, the jjc store. Negative ids are sent past the end explicitly, since -5
    // / 100 would be 0 and a larger negative would wrap in the cast; an index past the end falls
    // back to yuanbao.
    const size_t index = req->id >= 0 ? static_cast<size_t>(req->id / 100) : std::size(kTypes);
    const std::string type = index < std::size(kTypes) ? kTypes[index] : "yuanbao";
    if (status == 2) {
      r.status = 2;
      auto s = StoreOf(type);
      // The kept store itself is changed, so a later InitStore for this type also shows the single
      // good.
      s->items = {MakeGood(99, type, "item_2", 10, 1, kOpenLevel)};
      r.storeResp = std::make_shared<StoreResp>(*s);
      return Answer::Ok(r);
    }
    r.status = status;
    if (status != 0) return Answer::Ok(r);
    std::shared_ptr<StoreItem> good;
    for (const auto& g : StoreOf(type)->items)
      if (g && g->id == req->id) good = g;
    if (!good || good->isBought) {
      r.status = 3;
      return Answer::Ok(r);
    }
    // The kept good is marked before it is copied, so the reply shows it as bought and a second
    // purchase of the same id gets status 3.
    good->isBought = true;
    r.storeItem = std::make_shared<StoreItem>(*good);
    // The price is per unit: a soul good at 20 with count 10 costs 200 of the store's currency.
    if (player_) {
      *Amount(*player_, type) -= good->price * good->count;
      r.playerInfo = std::make_shared<NimblyPlayerInfo>(*player_);
    }
    // Only goods with the item_ prefix are returned as a bag item, with the count bought; others,
    // such as souls or generals, leave item unset.
    if (good->itemId.starts_with("item_")) {
      auto item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = good->itemId;
      item->count = good->count;
      r.item = item;
    }
    return Answer::Ok(r);
  });
  game.Replace("sellItems", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyPackageSellItems>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyPackageResp r;
    r.success = !req->itemIds.empty();
    int64_t worth = 0;
    // The same defaults as in ShapeMainSync are used, so the worth agrees with the bag the client
    // was sent.
    const auto bag = exchange_.value_or(std::vector<std::shared_ptr<NimblyPackageItemInfo>>{
        BagItem(kExchange1, 3, 1000), BagItem(kExchange2, 2, 250)});
    // Each id sells its whole stack: both default items bring 3 * 1000 + 2 * 250 = 3500 silver. An
    // id outside the exchange items adds nothing but is still returned with count 0.
    for (const auto& id : req->itemIds) {
      for (const auto& i : bag)
        if (i->itemId == id) worth += static_cast<int64_t>(i->count) * i->price;
      r.items.push_back(BagItem(id, 0, 0));
    }
    if (player_) {
      player_->silver += static_cast<int32_t>(worth);
      r.playerInfo = std::make_shared<NimblyPlayerInfo>(*player_);
    }
    return Answer::Ok(r);
  });
  game.Replace("checkHorseSoulCount", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHorseSoulCountReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHorseSoulCountResp r;
    r.count = horseSouls;
    return Answer::Ok(r);
  });
}

}  // namespace sample

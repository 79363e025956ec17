/*
 * Answers the yin-yang growth commands from one mutable state and potion bag, created at
 * registration and shared by the handlers. A request is checked first, then potions are spent one
 * at a time, each raising an item's experience and possibly its level. The reply is built from the
 * updated state, so later requests see what earlier ones spent. The helpers take no lock
 * themselves; each handler holds the mutex for its whole call.
 */
#include "BaGuaContent.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"
#include "SampleReplyParts.h"
#include "SampleRewards.h"
#include "records/AllRecords.h"
#include "records/ConquestTavern.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;
using Content = BaGuaContent;
using namespace parts;

// The yin-yang growth the handlers keep: the sample state and the potions in the bag.
struct BaGuaState {
  // Guards both state and bag. It is not recursive, so a helper called from a handler must not
  // lock it again.
  std::mutex mu;
  std::shared_ptr<NimblyBaGuaYinYangInitResp> state = Content::SampleBaGuaYinYang();
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> bag = Content::SampleBaGuaBag();

  // A potion used up stays in the bag with count 0, so a non-null result does not mean one is
  // left; callers check the count too.
  NimblyPackageItemInfo* Held(const std::string& name) {
    for (const auto& b : bag)
      if (b && b->itemId == name) return b.get();
    return nullptr;
  }
  NimblyBaGuaItem* ItemOf(int32_t type) {
    for (const auto& i : state->items)
      if (i && i->type == type) return i.get();
    return nullptr;
  }
  // The potion kind that suits the item (the yin-yang's kind for the yin-yang).
  static bool Suits(const NimblyBaGuaYaoShui& y, const NimblyBaGuaItem& item) {
    return y.type == (item.type == Content::kBaGuaYinYang ? 1 : 0);
  }
  // Why the item cannot take experience now (0: it can).
  int32_t Refusal(const NimblyBaGuaItem& item) {
    // The highest level is tested before the yin-yang's cap, so an item at both answers 2. With
    // the yin-yang at 3 and an allowance of 2, a trigram at 4 may still grow and one at 5 gets 3.
    // Raising the yin-yang to 4 lets it grow again.
    if (item.level >= state->maxLevel) return 2;
    const NimblyBaGuaItem* yinYang = ItemOf(Content::kBaGuaYinYang);
    if (item.type != Content::kBaGuaYinYang && item.level >= (yinYang ? yinYang->level : 0) + state->BaGuaOverYinYangLevel)
      return 3;
    return 0;
  }
  // One potion into the item; true when it gained a level.
  bool Use(NimblyBaGuaItem& item, const NimblyBaGuaYaoShui& y, NimblyPackageItemInfo& held,
           std::vector<std::shared_ptr<NimblyPackageItemInfo>>& changed) {
    // Precondition: the caller has checked that the potion is held, suits the item and that
    // Refusal gives 0. Nothing is checked again here, and the count would go below zero.
    --held.count;
    if (std::none_of(changed.begin(), changed.end(), [&](const auto& c) { return c->itemId == held.itemId; }))
      changed.push_back(Item(held.itemId, 0));
    // The entry carries the count left in the bag, not the number used, so repeated use of one
    // potion overwrites a single entry.
    for (auto& c : changed)
      if (c->itemId == held.itemId) c->count = held.count;
    item.exp += y.exp;
    if (item.exp < item.needExp) return false;
    // Taken before SetBaGuaLevel replaces needExp. At 250 of 300, a potion of 150 leaves 100 for
    // the next level.
    const int32_t rest = item.exp - item.needExp;
    Content::SetBaGuaLevel(item, item.level + 1, state->maxLevel);
    // At the highest level needExp is 0, so leftover experience is dropped rather than carried.
    item.exp = item.level >= state->maxLevel ? 0 : rest;
    return true;
  }
  // The first suitable potion held, or none.
  const NimblyBaGuaYaoShui* NextPotion(const NimblyBaGuaItem& item) {
    for (const auto& y : state->yaoshuis)
      if (y && Suits(*y, item))
        if (NimblyPackageItemInfo* h = Held(y->name); h && h->count > 0) return y.get();
    return nullptr;
  }
  std::shared_ptr<NimblyBaGuaLevelUpResp> Reply(int32_t status, std::vector<std::shared_ptr<NimblyPackageItemInfo>> changed) {
    auto r = std::make_shared<NimblyBaGuaLevelUpResp>();
    r->status = status;
    r->packageItemsInfo = std::move(changed);
    // The reply outlives the handler's lock, so it gets a copy instead of the live state.
    r->baguaResp = plat::proto::Clone(*state);
    return r;
  }
  // Potions into the item until it gains a level (once) or up to its cap (auto), the server
  // picking the suitable potions held in the state's order.
  std::shared_ptr<NimblyBaGuaLevelUpResp> Auto(int32_t type, bool toTheCap) {
    NimblyBaGuaItem* item = ItemOf(type);
    if (!item) return Reply(4, {});
    if (const int32_t refusal = Refusal(*item)) return Reply(refusal, {});
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> changed;
    bool levelled = false;
    // The refusal is tested again before each potion because a gained level can reach the cap.
    // From the starting state, "yybgAutoLevelup" on trigram 2 spends 6, 8 and 10 small potions to
    // go from level 2 to 5, then stops with 16 left and status 1.
    while (Refusal(*item) == 0) {
      const NimblyBaGuaYaoShui* y = NextPotion(*item);
      if (!y) break;
      if (Use(*item, *y, *Held(y->name), changed)) {
        levelled = true;
        if (!toTheCap) break;
      }
    }
    // Running out partway still counts as use: the experience stays and the status is 0 when no
    // level was gained.
    if (changed.empty()) return Reply(4, {});
    return Reply(levelled ? 1 : 0, std::move(changed));
  }
};
void RegisterBaGua(GameServer& s) {
  auto bagua = std::make_shared<BaGuaState>();
  s.Handle("initYybgFoster", Always([bagua] {
             std::lock_guard<std::mutex> lock(bagua->mu);
             return plat::proto::Clone(*bagua->state);
           }));
  // One named potion into the item: refused without it in the bag or of another kind (4), at the
  // highest level (2) or at the yin-yang's cap (3).
  s.Handle("yybgLevelup", From<NimblyBaGuaLevelUpReq>([bagua](const NimblyBaGuaLevelUpReq& req) {
             std::lock_guard<std::mutex> lock(bagua->mu);
             NimblyBaGuaItem* item = bagua->ItemOf(req.id);
             const NimblyBaGuaYaoShui* potion = nullptr;
             for (const auto& y : bagua->state->yaoshuis)
               if (y && y->name == req.yaoshuiName) potion = y.get();
             NimblyPackageItemInfo* held = bagua->Held(req.yaoshuiName);
             if (!item || !potion || !held || held->count < 1 || !BaGuaState::Suits(*potion, *item))
               return bagua->Reply(4, {});
             // Tested after the potion checks, so an unsuitable potion for a capped trigram
             // answers 4, not 3. Nothing has been spent up to here.
             if (const int32_t refusal = bagua->Refusal(*item)) return bagua->Reply(refusal, {});
             std::vector<std::shared_ptr<NimblyPackageItemInfo>> changed;
             const bool levelled = bagua->Use(*item, *potion, *held, changed);
             return bagua->Reply(levelled ? 1 : 0, std::move(changed));
           }));
  s.Handle("yybgAutoLevelOnce", From<NimblyBaGuaLevelUpReq>([bagua](const NimblyBaGuaLevelUpReq& req) {
             std::lock_guard<std::mutex> lock(bagua->mu);
             return bagua->Auto(req.id, false);
           }));
  s.Handle("yybgAutoLevelup", From<NimblyBaGuaLevelUpReq>([bagua](const NimblyBaGuaLevelUpReq& req) {
             std::lock_guard<std::mutex> lock(bagua->mu);
             return bagua->Auto(req.id, true);
           }));
}

}  // namespace

// Reads item.type, which must be set beforehand, and leaves exp to the caller. A trigram set to
// level 5 of 10 gets needExp 600, addVal 2.5 and nextAddVal 3; at level 10 the next values equal
// the current ones.
void BaGuaContent::SetBaGuaLevel(NimblyBaGuaItem& item, int32_t level, int32_t maxLevel) {
  const bool yinYang = item.type == kBaGuaYinYang;
  const double step = yinYang ? 10 : 0.5;
  item.level = level;
  item.nextLevel = level < maxLevel ? level + 1 : level;
  item.needExp = level < maxLevel ? 100 * (level + 1) : 0;
  item.addVal = step * level;
  item.nextAddVal = step * item.nextLevel;
}

std::shared_ptr<NimblyBaGuaYinYangInitResp> BaGuaContent::SampleBaGuaYinYang() {
  auto r = std::make_shared<NimblyBaGuaYinYangInitResp>();
  r->maxLevel = kBaGuaMaxLevel;
  r->BaGuaOverYinYangLevel = kBaGuaOver;
  for (int32_t type = 0; type <= kBaGuaYinYang; ++type) {
    auto item = std::make_shared<NimblyBaGuaItem>();
    item->type = type;
    const int32_t level = type == kBaGuaYinYang ? kBaGuaYinYangLevel
                          : type == 0          ? kBaGuaYinYangLevel + kBaGuaOver
                          : type == 1          ? kBaGuaYinYangLevel + kBaGuaOver - 1
                                               : 2;
    SetBaGuaLevel(*item, level, kBaGuaMaxLevel);
    r->items.push_back(std::move(item));
  }
  // NextPotion walks this order, so small potions are used up before large ones.
  const struct {
    int32_t id, exp;
    const char* name;
    int32_t type;
  } potions[] = {{1, 50, kBaGuaSmallPotion, 0}, {2, 150, kBaGuaLargePotion, 0}, {3, 100, kBaGuaYinYangPotion, 1}};
  for (const auto& p : potions) {
    auto y = std::make_shared<NimblyBaGuaYaoShui>();
    y->id = p.id;
    y->exp = p.exp;
    y->name = p.name;
    y->type = p.type;
    r->yaoshuis.push_back(std::move(y));
  }
  return r;
}

std::vector<std::shared_ptr<NimblyPackageItemInfo>> BaGuaContent::SampleBaGuaBag() {
  return {Item(kBaGuaSmallPotion, kBaGuaSmallHeld), Item(kBaGuaLargePotion, 0), Item(kBaGuaYinYangPotion, kBaGuaYinYangHeld)};
}


void BaGuaContent::Register(GameServer& server) { RegisterBaGua(server); }

}  // namespace sample

// The arena, bag, store, chat-head and friend operations of the session holder.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/Catalogue.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/ArenaRequests.h"
#include "records/Envelope.h"

// Turns arena, bag, store, chat-head and friend calls into request records that go out under a
// command name through api::Queued or api::PassThrough. The Queued operations fold the reply into
// the session holder's caches inside their reply handler and call the caller's callback last, so a
// callback that reads those caches finds the new state. The PassThrough operations hand over the
// caller's callback with no merge step of their own. Others send nothing and answer from cached
// state: the reward check, the bag list, the soul and token counts, the store item filter and the
// chat heads. The friend list does both, asking the server only while the session's list is empty.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPLadderResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPFightRecordResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPOppResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWorshipResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyPvpCountResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPResetCDResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVPBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPackageResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<StoreResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<StoreRefreshResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<StoreBuyItemResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardGoalTaskLimitTimeBuy>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitFriendResp>);

namespace {

// Shared by the ladder and the three fight-record lists, whose requests differ only in command
// name. The count goes into the record as given, with no range check here.
std::shared_ptr<NimblyPVPLadderReq> LadderReq(int32_t count) {
  auto req = std::make_shared<NimblyPVPLadderReq>();
  req->count = count;
  return req;
}

// A caller's request record that is missing: logged, onError, nothing sent.
bool RefuseNullRequest(const char* operation, bool present, const api::OnError& onError) {
  // False means the record is there and the caller goes on. True means the refusal is already
  // complete, error callback included, so the caller has only to return.
  if (present) return false;
  plat::EngineLog::Error(std::string(operation) + ": no request record given; nothing sent");
  // The error callback is optional, so an empty one is skipped rather than called.
  if (onError) onError();
  return true;
}

}  // namespace

// ---- arenas ----

void NimblyHttpWrapper::NimblyGetPVPInfo(OnFinished<NimblyPVPInfo> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyPVPReq>();
  // Without a player record the request still goes out, with playerId left at the record's
  // default.
  if (playerInfo) req->playerId = playerInfo->playerId;
  api::Queued<NimblyPVPInfo>(*this, "GetPVPInfo", std::move(req), std::move(onError), api::kNoRetry,
                             [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                               // The callback receives what NimblyUpdatePvpInfo returns, not the
                               // raw reply, so the caller works with the cache's result.
                               api::Call(onFinished, w.pvpCache.NimblyUpdatePvpInfo(resp));
                             });
}

void NimblyHttpWrapper::NimblyInitPVPLadder(int32_t count, OnFinished<NimblyPVPLadderResp> onFinished,
                                            OnError onError) {
  // No merge step is passed, so a caller that wants to keep the ladder must store it from its own
  // callback.
  api::PassThrough<NimblyPVPLadderResp>(*this, "InitPVPLadder", LadderReq(count), std::move(onFinished),
                                        std::move(onError));
}

// The ordinary, cross and WangZhe fight records share one request type and one reply type. Only
// the command name tells the server which list is meant, so a copied call with the wrong name
// would still compile.
void NimblyHttpWrapper::NimblyInitPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                                 OnError onError) {
  api::PassThrough<NimblyPVPFightRecordResp>(*this, "InitPVPFightRecord", LadderReq(count), std::move(onFinished),
                                             std::move(onError));
}

void NimblyHttpWrapper::NimblyInitCrossPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                                      OnError onError) {
  api::PassThrough<NimblyPVPFightRecordResp>(*this, "InitCrossPVPFightRecord", LadderReq(count),
                                             std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyInitWangZheFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                                     OnError onError) {
  api::PassThrough<NimblyPVPFightRecordResp>(*this, "InitWangZheFightRecord", LadderReq(count),
                                             std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyCheckOpponent(int32_t count, OnFinished<NimblyPVPOppResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyPVPOppReq>();
  // This request has a record type of its own, so LadderReq cannot be reused although it too
  // carries just a count.
  req->count = count;
  api::PassThrough<NimblyPVPOppResp>(*this, "CheckOpponent", std::move(req), std::move(onFinished),
                                     std::move(onError));
}

void NimblyHttpWrapper::NimblygetWorshipReward(std::string num, OnFinished<NimblyWorshipResp> onFinished,
                                               OnError onError) {
  // The string num travels in the general accept record instead of a request type of its own.
  api::Queued<NimblyWorshipResp>(*this, "getWorshipReward", api::Accept(std::move(num)), std::move(onError),
                                 api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   // The player is merged before the callback runs, so a screen
                                   // that redraws from playerInfo in its callback shows the state
                                   // after the reward.
                                   api::MergePlayer(w, resp->playerInfo);
                                   api::Call(onFinished, resp);
                                 });
}

std::shared_ptr<NimblyCheckRewardResp> NimblyHttpWrapper::NimblyGetPVPReward() const {
  // A new record is built on each call, and no request is sent. A change to its rank by the caller
  // does not reach the cache.
  auto out = std::make_shared<NimblyCheckRewardResp>();
  out->records = pvpCache.rewards;
  // Until arena info has been cached there is no rank to give, and myRank keeps its default.
  // Callers should not take that default for a real rank.
  if (pvpCache.pvpInfo) out->myRank = pvpCache.pvpInfo->rank;
  return out;
}

void NimblyHttpWrapper::NimblyBuyPvpCount(std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyBuyPvpCountReq>();
  // The value is fixed, so a caller cannot ask for a particular number of attempts through this
  // method.
  req->val = 0;
  api::Queued<NimblyBuyPvpCountResp>(*this, "BuyPvpCount", std::move(req), std::move(onError), api::kNoRetry,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       // The merges do not depend on success. A reply with success
                                       // false still updates the player and arena info, and the
                                       // callback then gets false.
                                       api::MergePlayer(w, resp->playerInfo);
                                       w.pvpCache.NimblyUpdatePvpInfo(resp->info);
                                       api::Call(onFinished, resp->success);
                                     });
}

void NimblyHttpWrapper::NimblyPVPResetCD(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<NimblyPVPResetCDResp>(*this, "PVPResetCD", api::Accept(), std::move(onError), api::kNoRetry,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                      // This follows the same pattern as NimblyBuyPvpCount: player
                                      // first, then arena info, both whatever the success flag
                                      // says. Only the flag reaches the caller, who reads any new
                                      // values from the caches.
                                      api::MergePlayer(w, resp->playerInfo);
                                      w.pvpCache.NimblyUpdatePvpInfo(resp->info);
                                      api::Call(onFinished, resp->success);
                                    });
}

void NimblyHttpWrapper::NimblyPVPBattleEnd(std::string oppId, std::string oppName, bool isWin,
                                           std::shared_ptr<NimblyHurtRecord> hurtRecord,
                                           OnFinished<NimblyPVPBattleEndResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyPVPBattleEndReq>();
  req->opponentId = std::move(oppId);
  req->opponentName = std::move(oppName);
  req->isWin = isWin;
  // The hurt record is shared with the caller, not copied, so the caller should not alter it after
  // this call. A null one is sent on as null.
  req->hurtRecord = std::move(hurtRecord);
  api::Queued<NimblyPVPBattleEndResp>(*this, "PVPBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        // The battleEnd and rankMail parts are optional and tested
                                        // one by one. A reply that lacks both still updates the
                                        // arena info, sets isInited and reaches the callback.
                                        if (resp->battleEnd) api::MergePlayer(w, resp->battleEnd->playerInfo);
                                        w.pvpCache.NimblyUpdatePvpInfo(resp->pvpInfo);
                                        if (resp->rankMail) w.mailCache.NimblyUpdateMail(resp->rankMail);
                                        // Set after the merges and before the callback, so code
                                        // started from the callback already sees the flag as true.
                                        w.isInited = true;
                                        api::Call(onFinished, resp);
                                      });
}

// ---- bag ----

std::shared_ptr<NimblyPackagePlayerItems> NimblyHttpWrapper::BuildPackageItemList() const {
  // The list is the bag's items, then one entry for each general with souls, then one for each
  // with tokens. With 5 bag items and three generals whose soul counts are 10, 0 and 3 and token
  // counts 0, 2 and 1, the result has 5 + 2 + 2 = 9 entries. The third general appears twice, once
  // in each group.
  auto out = std::make_shared<NimblyPackagePlayerItems>();
  out->items = GetPackageItems();
  const auto& generals = wuJCache.wuJiangs;
  // The first pass only counts, so that room for the whole list can be reserved once. Its
  // conditions must stay the same as those of the two loops that add the entries, or the reserved
  // size will no longer match.
  size_t souls = 0;
  size_t tokens = 0;
  for (const auto& g : generals) {
    // The list of generals may hold null entries, so each pass tests for them before reading a
    // count.
    if (!g) continue;
    if (g->soulCount > 0) ++souls;
    if (g->jianglingCount > 0) ++tokens;
  }
  out->items.reserve(out->items.size() + souls + tokens);
  // Souls and tokens are added in separate loops so that all soul entries stand before all token
  // entries. A single loop would mix the two groups general by general.
  for (const auto& g : generals)
    if (g && g->soulCount > 0) out->items.push_back(NimblytransSoulToPackageItem(*g));
  for (const auto& g : generals)
    if (g && g->jianglingCount > 0) out->items.push_back(NimblytransJianglingToPackageItem(*g));
  return out;
}

void NimblyHttpWrapper::NimblylistPackageItems(OnFinished<NimblyPackagePlayerItems> onFinished, OnError) {
  // Without a callback nobody would receive the list, so it is not built at all. Otherwise the
  // callback runs before this method returns, and the error callback is never used.
  if (!onFinished) return;
  onFinished(BuildPackageItemList());
}

int32_t NimblyHttpWrapper::NimblyGetJiangHunCount(const std::string& wuJiangName) const {
  auto g = wuJCache.NimblyFindWuJiangInfo(wuJiangName);
  // Zero stands both for a general who is not in the cache and for one without souls, so callers
  // cannot tell the two apart from the result.
  return g ? g->soulCount : 0;
}

int32_t NimblyHttpWrapper::NimblyGetJiangLingCount(const std::string& wuJiangName) const {
  auto g = wuJCache.NimblyFindWuJiangInfo(wuJiangName);
  // The same rule as for the souls: an unknown general counts as having zero.
  return g ? g->jianglingCount : 0;
}

void NimblyHttpWrapper::NimblyuseItem(std::string itemId, bool isBatchUse, OnFinished<NimblyPackageResp> onFinished,
                                      OnError onError, int32_t useCount, std::string rewardName) {
  auto req = std::make_shared<NimblyPackageUseItem>();
  req->itemId = std::move(itemId);
  req->isBatchUse = isBatchUse;
  // The batch flag and the count are sent side by side, and nothing here checks that they agree.
  req->useCount = useCount;
  req->rewardName = std::move(rewardName);
  api::Queued<NimblyPackageResp>(*this, "useItem", std::move(req), std::move(onError), api::kNoRetry,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   // Using an item can change the player, generals, bag and fight
                                   // souls, so all four are merged before the callback gets the
                                   // whole reply. A new kind of reward in the reply would need its
                                   // own merge here, or the screens would show old data.
                                   api::MergePlayer(w, resp->playerInfo);
                                   w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                   w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                   w.fightSoulCache.NimblyUpdateFightSouls(resp->fightSoulItems);
                                   api::Call(onFinished, resp);
                                 });
}

void NimblyHttpWrapper::NimblysellItem(std::string itemId, int32_t count, std::function<void(bool)> onFinished,
                                       OnError onError) {
  auto req = std::make_shared<NimblyPackageSellItem>();
  req->itemId = std::move(itemId);
  req->sellCount = count;
  api::Queued<NimblyPackageResp>(*this, "sellItem", std::move(req), std::move(onError), api::kNoRetry,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   api::MergePlayer(w, resp->playerInfo);
                                   w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                   // Generals are merged as well as the bag because their soul and
                                   // token counts live in the general records.
                                   // BuildPackageItemList derives its extra entries from those
                                   // counts, so the next list reflects whatever the reply changed
                                   // there.
                                   w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                   api::Call(onFinished, resp->success);
                                 });
}

void NimblyHttpWrapper::NimblysellItems(std::shared_ptr<NimblyPackageSellItems> req,
                                        std::function<void(bool)> onFinished, OnError onError) {
  // This test has to come before the moves below: the refusal still needs onError, and req would
  // be empty once it had been moved.
  if (RefuseNullRequest("NimblysellItems", req != nullptr, onError)) return;
  api::Queued<NimblyPackageResp>(*this, "sellItems", std::move(req), std::move(onError), api::kNoRetry,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   api::MergePlayer(w, resp->playerInfo);
                                   w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                   // The caller learns only whether the sale succeeded. The new
                                   // bag and player state are read from the caches, which are
                                   // already up to date at this point.
                                   api::Call(onFinished, resp->success);
                                 });
}

// ---- store ----

void NimblyHttpWrapper::NimblyInitStore(std::string typeId, OnFinished<StoreResp> onFinished, OnError onError) {
  auto req = std::make_shared<StoreReq>();
  req->typeId = std::move(typeId);
  api::Queued<StoreResp>(*this, "InitStore", std::move(req), std::move(onError), api::kNoRetry,
                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                           // Here the reply itself is the store page, while the refresh below
                           // carries the page in its storeResp field.
                           w.wuJCache.NimblyUpdateStoreResp(resp);
                           api::Call(onFinished, resp);
                         });
}

void NimblyHttpWrapper::NimblyRefreshStore(std::string typeId, OnFinished<StoreRefreshResp> onFinished,
                                           OnError onError) {
  auto req = std::make_shared<StoreReq>();
  req->typeId = std::move(typeId);
  api::Queued<StoreRefreshResp>(*this, "RefreshStore", std::move(req), std::move(onError), api::kNoRetry,
                                [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                  // A refresh reply also brings the player, which opening the
                                  // store does not, so the player is merged before the page.
                                  api::MergePlayer(w, resp->playerInfo);
                                  w.wuJCache.NimblyUpdateStoreResp(resp->storeResp);
                                  api::Call(onFinished, resp);
                                });
}

std::vector<std::shared_ptr<StoreRefreshItem>> NimblyHttpWrapper::NimblyGetStoreRefreshItemList(
    const std::string& typeId) const {
  // The filter returns shared pointers to the cached items in cache order, not copies, so a change
  // made through the result shows in the cache too. The type must match exactly, and an unknown
  // type gives an empty list.
  std::vector<std::shared_ptr<StoreRefreshItem>> out;
  for (const auto& item : wuJCache.storeRefreshItems)
    if (item && item->typeId == typeId) out.push_back(item);
  return out;
}

void NimblyHttpWrapper::NimblybuyStoreItem(int32_t id, int32_t /*count*/, std::function<void(int32_t)> onFinished,
                                           OnError onError) {
  auto req = std::make_shared<StoreBuyItemReq>();
  // Only the id is sent. The count parameter has no effect, so asking for 3 sends the same request
  // as asking for 1.
  req->id = id;
  api::Queued<StoreBuyItemResp>(*this, "buyStoreItem", std::move(req), std::move(onError), api::kNoRetry,
                                [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                  // Status 2 is the one value that skips the purchase merges.
                                  // Every other status takes the full merge below, and the
                                  // callback gets the status in both cases, so the caller must
                                  // test it before showing a purchase as done.
                                  if (resp->status == 2) {
                                    // The store has changed: only its page is refreshed.
                                    w.wuJCache.NimblyUpdateStoreResp(resp->storeResp);
                                  } else {
                                    api::MergePlayer(w, resp->playerInfo);
                                    w.wuJCache.NimblyUpdatePackageItem(resp->item);
                                    w.wuJCache.NimblyUpdateWuJiangInfo(resp->info);
                                    w.wuJCache.NimblyUpdateStoreItem(resp->storeItem);
                                    w.fightSoulCache.NimblyUpdateFightSoul(resp->fightSoulItem);
                                    w.wuJCache.NimblyUpdatePackageItem(resp->secretItem);
                                  }
                                  api::Call(onFinished, resp->status);
                                });
}

// Inside the class this name finds the method, which hides the record type of the same name. The
// leading :: reaches the record type, and without it the template arguments here and in the
// api::Queued call would not compile.
void NimblyHttpWrapper::NimblyRewardGoalTaskLimitTimeBuy(std::string id,
                                                         OnFinished<::NimblyRewardGoalTaskLimitTimeBuy> onFinished,
                                                         OnError onError) {
  auto req = std::make_shared<NimblyBuyOnSaleItemReq>();
  req->taskId = std::move(id);
  // The command name ends in one blank.
  api::Queued<::NimblyRewardGoalTaskLimitTimeBuy>(
      *this, "RewardGoalTaskLimitTimeBuy ", std::move(req), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        api::MergePlayer(w, resp->playerInfo);
        // Items and generals are merged one at a time with the single-entry updates, so empty
        // lists simply leave the caches as they are.
        for (const auto& item : resp->items) w.wuJCache.NimblyUpdatePackageItem(item);
        for (const auto& info : resp->infos) w.wuJCache.NimblyUpdateWuJiangInfo(info);
        // The notice goes out after the merges, so whoever reacts to it reads the new values, and
        // before the caller's callback.
        api::NotifyPlayerInfoChanged();
        api::Call(onFinished, resp);
      });
}

// ---- chat and friends ----

void NimblyHttpWrapper::NimblygetChatHeads(std::shared_ptr<ServerAccept>, OnFinished<NimblyChatHeadsInfo> onFinished,
                                           OnError) {
  // The sort runs first because the names are then read through NimblyGetAllWuJiangs. It works on
  // the cache itself, so opening the chat heads can also change the order other screens see.
  wuJCache.NimblySort(false, wuJiangFight);
  auto heads = std::make_shared<NimblyChatHeadsInfo>();
  for (const auto& g : NimblyGetAllWuJiangs()) heads->wujiangIds.push_back(g->name);
  api::Call(onFinished, std::move(heads));
}

void NimblyHttpWrapper::NimblychooseChatHead(std::shared_ptr<NimblyChooseHeadReq> req,
                                             OnFinished<NimblyChatInfo> onFinished, OnError onError) {
  if (RefuseNullRequest("NimblychooseChatHead", req != nullptr, onError)) return;
  api::Queued<NimblyChatInfo>(*this, "chooseChatHead", std::move(req), std::move(onError), api::kNoRetry,
                              [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                // Without a player record there is nowhere to store the new head,
                                // so it is dropped here, though the callback still receives the
                                // reply with it.
                                if (w.playerInfo) w.playerInfo->headTexture = resp->headTex;
                                api::Call(onFinished, resp);
                              });
}

void NimblyHttpWrapper::NimblydoNewChat(std::shared_ptr<NimblyDoChatReq> req, OnFinished<NimblyChatInfo> onFinished,
                                        OnError onError) {
  if (RefuseNullRequest("NimblydoNewChat", req != nullptr, onError)) return;
  api::Queued<NimblyChatInfo>(*this, "DoNewChat", std::move(req), std::move(onError), api::kNoRetry,
                              [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                // Each chat reply also sets the session's server time, so code
                                // that reads NimblyServerTime may see it move after a chat
                                // message.
                                w.NimblyServerTime = resp->serverTime;
                                api::Call(onFinished, resp);
                              });
}

void NimblyHttpWrapper::NimblyGetFriends(std::function<void(const FriendList&)> getResp) {
  // An empty list also stands for one not yet loaded, so a player without friends causes a request
  // on each call. With friends present the callback runs before this method returns, while after a
  // request it runs later, and callers must cope with both.
  if (!friends.empty()) return api::Call(getResp, friends);
  api::Queued<NimblyInitFriendResp>(*this, "CheckFriends", api::Accept(), nullptr, api::kDefault,
                                    [getResp = std::move(getResp)](NimblyHttpWrapper& w, const auto& resp) {
                                      // The list is stored first and the callback then gets a
                                      // reference to the session's own copy. A caller that keeps
                                      // the list beyond the callback should copy it.
                                      w.friends = resp->friends;
                                      api::Call(getResp, w.friends);
                                    });
}

// The escort (HuBao) and tower (TongTian) modes: their getters over the caches, the escort
// requests (load, start, collect, search, robbery end, robbery records), and the tower's formation
// builder, reset, battle end, sweep and charge. A reply without a record that a merge step copies
// skips that step and merges the rest.
#include <algorithm>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Challenge.h"
#include "records/Envelope.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Answers escort and tower questions from huBaoCache and tongTianCache, and sends the commands
// that change them. A request method fills a record, or passes api::Accept() when it has nothing
// to fill in, and hands it to api::Queued with an operation name, the error callback, a retry
// setting and a reply handler. The handler writes the reply's parts into the caches first and
// calls onFinished last, so a callback that reads a getter finds the merged state. Player data,
// items and fight souls go to caches shared with other windows, not to the escort or tower cache.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuBaoResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEndHuSongResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuBaoRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuBaoSearchResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuBaoBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRobRecordResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyTongTianResetResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TongTianBattleEndRespEx>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyTongTianSaoDangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyTongTianChongFengResp>);

namespace {

// Gives an empty string while no player record is loaded. The callers don't test for that, so the
// request still goes out, with an empty playerId.
std::string OwnPlayerId(const NimblyHttpWrapper& w) { return w.playerInfo ? w.playerInfo->playerId : std::string(); }

// A request record the caller builds: without one nothing is sent and onError ends the call.
template <class TReq>
bool RefuseNullRequest(const char* operation, const std::shared_ptr<TReq>& req, const api::OnError& onError) {
  // The result reads "refused": true tells the caller to return at once. Callers must ask before
  // they move req into api::Queued, because a moved-from shared_ptr is null and would be refused.
  if (req) return false;
  plat::EngineLog::Warning(std::string(operation) + ": no request record; nothing sent");
  api::Call(onError);
  return true;
}

}  // namespace

// ---- escort getters ----

std::shared_ptr<NimblyHuBaoResp> NimblyHttpWrapper::NimblyGetHuBaoResp() const { return huBaoCache.resp; }

// Returns a reference to the cache's own vector, so a later escort merge can change what the
// caller is looking at. Copy it to keep a snapshot.
const std::vector<std::shared_ptr<NimblyHuSongItem>>& NimblyHttpWrapper::NimblyGetHuSongItems() const {
  return huBaoCache.huSongItems;
}

// Null has two meanings here: no escort state is loaded yet, or the loaded state carries no
// formation.
std::shared_ptr<::NimblyFormation> NimblyHttpWrapper::NimblyHuBaoFormation() const {
  return huBaoCache.resp ? huBaoCache.resp->formation : nullptr;
}

// Tells whether a general is already tied up in an escort slot. Slots with status 0 don't count,
// even if they still carry a formation, so a general named only in such a slot gives false. Before
// the escort state is loaded the answer is false for every name.
bool NimblyHttpWrapper::NimblyHuBaoWuJiangExist(const std::string& wuJiangName) const {
  if (!huBaoCache.resp) return false;
  for (const auto& slot : huBaoCache.resp->items) {
    if (!slot || slot->status == 0 || !slot->formation) continue;
    const auto& names = slot->formation->wuJiangs;
    if (std::find(names.begin(), names.end(), wuJiangName) != names.end()) return true;
  }
  return false;
}

// Joins the wise skill ids of the slots' formations in slot order and keeps duplicates: slots with
// {5, 8} and {8} give {5, 8, 8}. Unlike NimblyHuBaoWuJiangExist it doesn't look at the status, so
// a slot with status 0 adds its ids too.
std::vector<std::string> NimblyHttpWrapper::NimblyGetHubaoItemsWiseskillIds() const {
  std::vector<std::string> out;
  if (!huBaoCache.resp) return out;
  for (const auto& slot : huBaoCache.resp->items)
    if (slot && slot->formation)
      out.insert(out.end(), slot->formation->wiseSkillIds.begin(), slot->formation->wiseSkillIds.end());
  return out;
}

// ---- escort requests ----

void NimblyHttpWrapper::NimblyLoadHuBao(std::function<void(std::shared_ptr<NimblyHuBaoResp>)> onFinished,
                                        OnError onError) {
  auto req = std::make_shared<NimblyHuBaoReq>();
  req->playerId = OwnPlayerId(*this);
  api::Queued<NimblyHuBaoResp>(*this, "LoadHuBaoResp", std::move(req), std::move(onError), api::kDefault,
                               [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                 w.huBaoCache.NimblyUpdateHuBaoResp(resp);
                                 // Hands out the cached record after the merge rather than the
                                 // reply, so the caller holds the same object that
                                 // NimblyGetHuBaoResp returns.
                                 api::Call(onFinished, w.huBaoCache.resp);
                               });
}

void NimblyHttpWrapper::NimblyStartHuSong(std::shared_ptr<NimblyStartHuSongReq> req,
                                          std::function<void(bool)> onFinished, OnError onError) {
  // Has to come before the std::move(req) below, which empties the pointer.
  if (RefuseNullRequest("NimblyStartHuSong", req, onError)) return;
  api::Queued<NimblyEndHuSongResp>(*this, "StartHuSong", std::move(req), std::move(onError), api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // A refusal is told by the missing callback alone.
                                     if (!resp->success) return;
                                     // Only the one slot named by the reply is merged; the rest of
                                     // the escort state stays as it was loaded. Because of the
                                     // return above, onFinished is never called with false, so a
                                     // caller can't wait on it to learn of a refusal.
                                     w.huBaoCache.NimblyUpdateHuBaoItem(resp->item);
                                     api::Call(onFinished, resp->success);
                                   });
}

void NimblyHttpWrapper::NimblyGetHuBaoReward(int32_t pos,
                                             std::function<void(std::shared_ptr<NimblyHuBaoRewardResp>)> onFinished,
                                             OnError onError) {
  // The slot position is the only thing filled in; unlike NimblyLoadHuBao, no player id is set.
  auto req = std::make_shared<NimblyHuBaoRewardReq>();
  req->pos = pos;
  api::Queued<NimblyHuBaoRewardResp>(*this, "GetHuBaoReward", std::move(req), std::move(onError), api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       // The slot, the player record and the single reward item
                                       // live in different places, so each needs its own merge.
                                       // All three come before the callback, which may redraw from
                                       // any of them.
                                       w.huBaoCache.NimblyUpdateHuBaoItem(resp->item);
                                       api::MergePlayer(w, resp->playerInfo);
                                       w.wuJCache.NimblyUpdatePackageItem(resp->packageItem);
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::NimblyHuBaoSearch(const std::string& playerId,
                                          std::function<void(std::shared_ptr<NimblyHuBaoSearchResp>)> onFinished,
                                          OnError onError) {
  auto req = std::make_shared<NimblyHuBaoSearchReq>();
  // This is the id the caller passes in, not the session's own player as in NimblyLoadHuBao.
  req->playerId = playerId;
  api::Queued<NimblyHuBaoSearchResp>(*this, "HuBaoSearch", std::move(req), std::move(onError), api::kDefault,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       // The search price belongs to the loaded escort state and
                                       // is written only if there is one. Without it the value is
                                       // found only in the reply given to onFinished. The search
                                       // result itself is not cached.
                                       if (w.huBaoCache.resp) w.huBaoCache.resp->searchMoney = resp->searchMoney;
                                       api::MergePlayer(w, resp->playerInfo);
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::NimblyHuBaoBattleEnd(
    const std::string& playerId, bool isWin,
    std::function<void(std::shared_ptr<NimblyHuBaoBattleEndResp>)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyHuBaoBattleEndReq>();
  // Again the id comes from the caller; OwnPlayerId is not used here.
  req->playerId = playerId;
  req->isWin = isWin;
  api::Queued<NimblyHuBaoBattleEndResp>(*this, "HuBaoBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          api::MergePlayer(w, resp->playerInfo);
                                          w.wuJCache.NimblyUpdatePackageItems(resp->items);
                                          // The battle reply nests an escort state in its resp
                                          // field, and it goes through the same merge as the reply
                                          // of NimblyLoadHuBao. Slots, money and items are
                                          // therefore up to date together when onFinished runs.
                                          w.huBaoCache.NimblyUpdateHuBaoResp(resp->resp);
                                          // Set before the callback, so code called from
                                          // onFinished already sees the session as initialised.
                                          w.isInited = true;
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyGetRobRecords(int32_t count,
                                            std::function<void(std::shared_ptr<NimblyRobRecordResp>)> onFinished,
                                            OnError onError) {
  auto req = std::make_shared<NimblyRobRecordReq>();
  // The count is passed on as given; no range is checked here.
  req->count = count;
  api::Queued<NimblyRobRecordResp>(*this, "GetRobRecords", std::move(req), std::move(onError), api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // Nothing is merged, yet the reply counts as a complete state.
                                     w.isInited = true;
                                     api::Call(onFinished, resp);
                                   });
}

// ---- tower ----

std::shared_ptr<NimblyTongTianInfo> NimblyHttpWrapper::NimblyGetTongTianInfo() const { return tongTianCache.info; }

// Looks only in the cached floors and sends nothing. Floors get into the cache through the floor
// merge in NimblyTongTianBattleEnd.
std::shared_ptr<NimblyTongTianFloorItem> NimblyHttpWrapper::NimblyGetTongTianFloorItem(int32_t floorID) const {
  return tongTianCache.NimblyfindFloor(floorID);
}

// Builds the tower's formation window from cached data alone. No request is sent, onFinished runs
// before this method returns, and there is no path that ends in an error.
void NimblyHttpWrapper::NimblyTongTianFormation(
    std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished, OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<TongTianWuJiangEx>>();
  // Stands in while no tower state is loaded, so the code below needs no null checks. It must be
  // declared in this scope, since info may refer to it until the end of the method.
  const NimblyTongTianInfo empty;
  const NimblyTongTianInfo& info = tongTianCache.info ? *tongTianCache.info : empty;
  // The predicate keeps only records flagged isWuJiang; other entries of the general cache never
  // become rows.
  for (const auto& g : wuJCache.NimblyFindWuJiangs([](const WuJiangBase& b) { return b.isWuJiang; })) {
    auto row = std::make_shared<TongTianWuJiangEx>();
    row->wuJiang = g;
    row->isDead = info.isDead(g->name);
    r->wuJiangs.push_back(std::move(row));
  }
  // The saved line-up is offered again without its dead members and in its old order: with three
  // names and the second one dead, the first and third remain. Without a saved formation the list
  // stays empty.
  if (info.formation)
    for (const auto& name : info.formation->wuJiangs)
      if (!info.isDead(name)) r->formationWuJiangs.push_back(name);
  // The living first, then higher star, then higher level; equal rows keep no defined order.
  std::sort(r->wuJiangs.begin(), r->wuJiangs.end(), [](const auto& a, const auto& b) {
    // Each rule decides only when the one before it ties. A living 3-star general comes before a
    // dead 5-star one, and among the living a 5-star at level 10 comes before a 4-star at level
    // 80. Equal rows compare false both ways, which std::sort requires, so don't turn these tests
    // into >= or <=.
    if (a->isDead != b->isDead) return !a->isDead;
    if (a->wuJiang->star != b->wuJiang->star) return a->wuJiang->star > b->wuJiang->star;
    return a->wuJiang->level > b->wuJiang->level;
  });
  api::Call(onFinished, std::move(r));
}

void NimblyHttpWrapper::NimblyResetTongTian(std::function<void()> onFinished, OnError onError) {
  api::Queued<NimblyTongTianResetResp>(*this, "ResetTongTian", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The reply's player record is not read: the currencies
                                         // shown change with the next reply that carries one.
                                         w.tongTianCache.NimblyUpdateTongTianInfo(resp->info);
                                         api::Call(onFinished);
                                       });
}

void NimblyHttpWrapper::NimblyTongTianBattleEnd(
    std::shared_ptr<NimblyTongTianBattleEndReq> req,
    std::function<void(std::shared_ptr<TongTianBattleEndRespEx>)> onFinished, OnError onError) {
  // Checked before req is moved into the queue; a null record ends in onError and leaves the
  // caches untouched.
  if (RefuseNullRequest("NimblyTongTianBattleEnd", req, onError)) return;
  api::Queued<TongTianBattleEndRespEx>(*this, "TongTianBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         api::MergePlayer(w, resp->playerInfo);
                                         w.tongTianCache.NimblyUpdateTongTianInfo(resp->info);
                                         // Floors are merged separately from the tower info; of
                                         // the tower replies here, only this one carries them into
                                         // the cache.
                                         w.tongTianCache.NimblyUpdateFloorItems(resp->floors);
                                         w.fightSoulCache.NimblyUpdateFightSouls(resp->fightSoulItems);
                                         // Comes after both tower merges, so the same reply can't
                                         // put back what is cleared here. A reply without the
                                         // nested resp record counts as not over and clears
                                         // nothing.
                                         if (resp->resp && resp->resp->isGameOver)
                                           w.tongTianCache.NimblyclearBattleInfo();
                                         w.isInited = true;
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyTongTianSaoDang(
    std::function<void(std::shared_ptr<NimblyTongTianSaoDangResp>)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyTongTianSaoDangReq>();
  req->playerId = OwnPlayerId(*this);
  // Queued with kNoRetry, as the charge below is, while reset and battle end use kDefault. Keep
  // that difference when copying one of these methods.
  api::Queued<NimblyTongTianSaoDangResp>(*this, "TongTianSaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           api::MergePlayer(w, resp->playerInfo);
                                           // The sweep refreshes the tower info and the fight
                                           // souls but merges no floors, so
                                           // NimblyGetTongTianFloorItem answers as before. It
                                           // doesn't touch isInited either, unlike the battle end.
                                           w.tongTianCache.NimblyUpdateTongTianInfo(resp->info);
                                           w.fightSoulCache.NimblyUpdateFightSouls(resp->fightSoulItems);
                                           api::Call(onFinished, resp);
                                         });
}

void NimblyHttpWrapper::NimblyTongTianChongFeng(
    std::function<void(std::shared_ptr<NimblyTongTianChongFengResp>)> onFinished, OnError onError) {
  // Sends no player id, unlike the sweep, but merges the same three parts: player, tower info and
  // fight souls. A change to how one of the two replies is merged probably concerns the other as
  // well.
  api::Queued<NimblyTongTianChongFengResp>(*this, "TongTianChongFeng", api::Accept(), std::move(onError),
                                           api::kNoRetry,
                                           [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                             api::MergePlayer(w, resp->playerInfo);
                                             w.tongTianCache.NimblyUpdateTongTianInfo(resp->info);
                                             w.fightSoulCache.NimblyUpdateFightSouls(resp->fightSoulItems);
                                             api::Call(onFinished, resp);
                                           });
}

// The eight-trigram array's battle end and sweep, the best-of-three arena (WangZhe) and the ladder
// arena's formation. The arena record is the one cached record handed out as a copy. A reply
// without a record that a merge step copies skips that step and merges the rest.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WangZheRequests.h"
#include "records/ArenaRequests.h"
#include "records/LevelInfo.h"

// Sends the array, arena and ladder requests and folds what the replies carry into the caches
// before the caller's callback runs. Most methods use api::Queued, whose handler is given the
// wrapper and a reply record, so the lambdas need not capture this. The arena methods share
// wangZheCache: the getters read it, the purchase, reset and battle end pass it the info from
// their replies, and formation changes are written from what the caller sent. The ladder change
// writes pvpCache and borrows one field from the formation in wuJCache.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheChangeFormationResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheRank>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyWangZheResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheResetCDResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySelectWangZheOppResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheBattleEndResp>);

namespace {

// The array's four merges: player, summaries, full records and bag; kill counts and the main
// formation are not merged.
void MergeArrayEnd(NimblyHttpWrapper& w, const NimblyBattleEndRespExt& resp) {
  api::MergePlayer(w, resp.playerInfo);
  w.wuJCache.NimblyUpdateWuJiangs(resp.infos);
  w.wuJCache.NimblyUpdateWuJiangDetails(resp.wuJiangDetails);
  w.wuJCache.NimblyUpdatePackageItems(resp.packageItems);
}

}  // namespace

// ---- eight-trigram array ----

void NimblyHttpWrapper::NimblyBaZhenTuBattleEnd(std::shared_ptr<NimblyBaZhenTuBattleEndReq> req,
                                                std::function<void(std::shared_ptr<NimblyBattleEndRespExt>)> onFinished,
                                                OnError onError) {
  // Without a request record the caller still hears of it through onError, while isInited and the
  // caches stay untouched.
  if (!req) {
    plat::EngineLog::Warning("NimblyBaZhenTuBattleEnd: no request record; nothing sent");
    return api::Call(onError);
  }
  // The handler reads resp without a null test because api::Queued runs it only with a record; a
  // method that must accept an empty reply needs another route, as NimblyPVPChangeFormation shows.
  api::Queued<NimblyBattleEndRespExt>(*this, "BaZhenTuFightEnd", std::move(req), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeArrayEnd(w, *resp);
                                        // Set after the merges and before the callback, so
                                        // onFinished sees both the merged caches and the raised
                                        // flag. If the request fails, this handler does not run
                                        // and the flag keeps its value.
                                        w.isInited = true;
                                        api::Call(onFinished, resp);
                                      });
}

void NimblyHttpWrapper::NimblyBaZhenTuSaoDang(int32_t curLayer, int32_t guanQiaId,
                                              std::function<void(std::shared_ptr<NimblyBattleEndResp>)> onFinished,
                                              OnError onError) {
  auto req = std::make_shared<NimblyBaZhenTuSaoDangReq>();
  req->curLayer = curLayer;
  req->guanQia = guanQiaId;
  // The reply is the extended record, but the caller is given just the battle result inside it.
  // The outer fields (player, summaries, full records, bag) have reached the caches by then, so
  // the callback should read them there. Unlike the battle end, a sweep leaves isInited alone.
  api::Queued<NimblyBattleEndRespExt>(*this, "BaZhenTuSaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        MergeArrayEnd(w, *resp);
                                        api::Call(onFinished, resp->resp);
                                      });
}

// ---- best-of-three arena ----

std::shared_ptr<NimblyWangZhePB> NimblyHttpWrapper::NimblyGetWangZheInfo() const {
  // The copy keeps a caller's edits from replacing fields of the cached record. Before a record
  // has been cached the caller gets a fresh empty one instead of null, so an empty result can
  // simply mean that nothing is loaded yet.
  return wangZheCache.wangZheInfo ? wangZheCache.wangZheInfo->Copied() : std::make_shared<NimblyWangZhePB>();
}

float NimblyHttpWrapper::NimblyWangZheNextFightTime() const {
  const auto& pb = wangZheCache.wangZheInfo;
  // Both levels are tested: no cached record, or a record whose info is null, reads as 0. A caller
  // therefore cannot tell a missing record from a stored time of 0.
  return pb && pb->info ? static_cast<float>(pb->info->nextFightTime) : 0.0f;
}

void NimblyHttpWrapper::NimblywangzheChangeFormation(const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                                     std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyWangZheChangeFormationReq>();
  // This copies the vector but not the formations in it: the request, the handler's capture below
  // and the caller share the same records. A formation edited before the reply arrives is thus
  // also changed in what the cache is later given.
  req->formations = formations;
  api::Queued<NimblyWangZheChangeFormationResp>(
      *this, "WangZheChangeFormation", std::move(req), std::move(onError), api::kDefault,
      [formations, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The reply carries no formations: the saved ones are the caller's.
        if (resp->success) w.wangZheCache.NimblyUpdateFormation(formations);
        // A reply with success false is not an error: the cache keeps its old formations and
        // onFinished receives false, while onError is not called from here.
        api::Call(onFinished, resp->success);
      });
}

void NimblyHttpWrapper::NimblyLoadWangZheRank(std::function<void(int32_t)> onFinished, OnError onError) {
  api::Queued<NimblyWangZheRank>(*this, "LoadWangZheRank", api::Accept(), std::move(onError), api::kDefault,
                                 [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                   // The cached rank is written first, so a callback that reads
                                   // the cache finds the same number it was passed.
                                   w.wangZheCache.NimblyUpdateRank(resp->rank);
                                   api::Call(onFinished, resp->rank);
                                 });
}

void NimblyHttpWrapper::NimblyBuyWangZheCount(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<NimblyBuyWangZheResp>(*this, "BuyWangZheCount", api::Accept(), std::move(onError), api::kDefault,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                      // Both merges run whatever resp->success says; the flag is
                                      // just handed to the caller. Code that adds a step for a
                                      // completed purchase has to test it.
                                      w.wangZheCache.NimblyUpdateInfo(resp->wangZheInfo);
                                      api::MergePlayer(w, resp->playerInfo);
                                      api::Call(onFinished, resp->success);
                                    });
}

void NimblyHttpWrapper::NimblyWangZheResetCD(std::function<void(bool)> onFinished, OnError onError) {
  api::Queued<NimblyWangZheResetCDResp>(*this, "WangZheResetCD", api::Accept(), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // The player is merged before the arena info here, the
                                          // reverse of NimblyBuyWangZheCount. As there, success
                                          // does not gate the merges.
                                          api::MergePlayer(w, resp->playerInfo);
                                          w.wangZheCache.NimblyUpdateInfo(resp->wangZheInfo);
                                          api::Call(onFinished, resp->success);
                                        });
}

void NimblyHttpWrapper::NimblyLoadOpp(const std::vector<std::shared_ptr<::NimblyFormation>>& formations, bool changed,
                                      std::function<void(std::shared_ptr<NimblySelectWangZheOppResp>)> onFinished,
                                      OnError onError) {
  auto req = std::make_shared<NimblyWangZheSelectOppReq>();
  req->changeFormation = changed;
  // The list is sent only together with the changed flag. With changed false and three formations
  // passed in, the request carries changeFormation false and an unfilled list, and the cache is
  // not written on reply.
  if (changed) req->formations = formations;
  // The parameter is a reference that may no longer be valid when the reply arrives, so the
  // handler owns its own vector. It stays empty when there is nothing to save, which spares the
  // copy.
  auto saved = changed ? formations : std::vector<std::shared_ptr<::NimblyFormation>>();
  api::Queued<NimblySelectWangZheOppResp>(
      *this, "SelectWangZheOpp", std::move(req), std::move(onError), api::kDefault,
      [changed, saved = std::move(saved), onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The arrival of the reply record is what confirms the change; no success flag is
        // consulted here, unlike in NimblywangzheChangeFormation. The test on changed matters,
        // because without it an empty list would be handed to the cache.
        if (changed) w.wangZheCache.NimblyUpdateFormation(saved);
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyStartWangZheBattle(const std::string& oppId,
                                                 const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                                 bool changed,
                                                 std::function<void(std::shared_ptr<NimblyWangZheBattleResp>)> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyWangZheBattleReq>();
  req->oppId = oppId;
  req->changeFormation = changed;
  // Same rule as in NimblyLoadOpp: the formations travel only when changed is true. Nothing in
  // this method writes them to wangZheCache, so a caller that needs them there must use one of the
  // two methods that do.
  if (changed) req->formations = formations;
  api::PassThrough<NimblyWangZheBattleResp>(*this, "WangZheBattle", std::move(req), std::move(onFinished),
                                            std::move(onError));
}

void NimblyHttpWrapper::NimblyWangZheBattleEnd(const std::string& oppId, int32_t winCount, int32_t loseCount,
                                               const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords,
                                               std::function<void(std::shared_ptr<NimblyWangZheBattleEndResp>)> onFinished,
                                               OnError onError) {
  auto req = std::make_shared<NimblyWangZheBattleEndReq>();
  req->oppId = oppId;
  req->winCount = winCount;
  req->loseCount = loseCount;
  // The counts and the hurt records are sent as the caller gives them. The vector is copied but
  // its records are shared, so they should not be altered while the request is pending.
  req->hurtRecords = hurtRecords;
  api::Queued<NimblyWangZheBattleEndResp>(*this, "WangZheBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                            // Only the arena info is merged here. Whatever else
                                            // the reply holds reaches the caller through resp and
                                            // has to be handled in onFinished.
                                            w.wangZheCache.NimblyUpdateInfo(resp->wangZheInfo);
                                            api::Call(onFinished, resp);
                                          });
}

// ---- ladder arena ----

void NimblyHttpWrapper::NimblyPVPChangeFormation(const std::vector<std::string>& wuJiangs,
                                                 const std::vector<std::string>& wiseSkillIds,
                                                 std::function<void()> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyChangeFormationReq>();
  req->wuJiangs = wuJiangs;
  req->wiseSkillIds = wiseSkillIds;
  // The caller passes no bossID, so it is taken from the formation cached in wuJCache, not from
  // the ladder's own in pvpCache. With no cached formation the request keeps the field's default.
  if (wuJCache.formation) req->bossID = wuJCache.formation->bossID;
  // An empty reply (no formation record) still calls back, so the queue's bare reply is taken
  // here rather than through the handler that needs a record.
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<NimblyChangeFormationReq, ::NimblyFormation>(
      "PVPChangeFormation", std::move(req),
      [me, onFinished = std::move(onFinished)](std::shared_ptr<::NimblyFormation> resp) {
        NimblyHttpWrapper* w = me.get();
        // This handler is given no wrapper by the queue, so it holds a LiveRef and tests it. If
        // the wrapper is gone, the callback is skipped too.
        if (!w) return;
        // An empty reply keeps the ladder formation already cached; onFinished has no argument and
        // cannot tell the two cases apart.
        if (resp) w->pvpCache.NimblyUpdateFormation(resp);
        api::Call(onFinished);
      },
      std::move(onError), api::detail::QueueFlags(api::kDefault));
}

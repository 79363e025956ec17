// The campaign, sweep and formation operations of the session holder: the chapter list and chapter
// details (cache first), the formation window's input, the campaign and conquest battle ends, the
// sweeps of the campaign, biography, activity-campaign and QunXiong stages, the sweep windows'
// stage look-ups, the HengSao and QunXiong stage getters, extra campaign attempts and the saving of
// the main formation.
#include <utility>

#include "api/Catalogue.h"
#include "api/ConquestBattleEnd.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"
#include "records/Generals.h"

// Builds a request record for each server operation, queues it through api::Queued under an
// operation name with a retry policy, and writes the reply into the holder's caches before calling
// the caller back. That order lets a callback read the caches and find the reply already applied.
// Look-ups that a cache can answer call back before the method returns and send nothing, so
// callers must cope with both an immediate and a later callback. Reply handlers work on the holder
// passed to them and do not capture this. Campaign and conquest battle ends merge whatever the
// reply carries, while sweeps first test the outcome with IsWin.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDaGuanDetail>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPVEBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRespConquerBattleEnd>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLieZhuanBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ActivityPveBattleResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyQunXiongBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLieZhuanItem>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyPVECountResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyFormation>);

namespace {

// Shared by the three look-ups that fetch a whole chapter, so they all send the same operation.
constexpr const char* kLoadDaGuan = "LoadPVEDaGuanDetail";

// The ID goes out exactly as given. Turning 0 into the current chapter, where wanted, is up to the
// caller.
std::shared_ptr<NimblyDaGuanDetailReq> DaGuanReq(int32_t daguanID) {
  auto req = std::make_shared<NimblyDaGuanDetailReq>();
  req->daguanID = daguanID;
  return req;
}

// The campaign window's opening record around a cached chapter, with the cache's current indexes.
std::shared_ptr<NimblyInitPVEResp> InitPVEAround(NimblyHttpWrapper& w, std::shared_ptr<NimblyDaGuanDetail> chapter) {
  auto r = std::make_shared<NimblyInitPVEResp>();
  r->daguans = w.pveCache.DaGuans();
  // The indexes describe the player's progress, not the chapter passed in. Opening chapter 3 while
  // the cache's current index is 5 gives currentDaGuanIndex 5 beside the details of chapter 3.
  // They are read at call time, so a reply has to be merged before this runs.
  r->currentDaGuanIndex = w.pveCache.currentDaGuanIndex;
  r->currentXiaoGuanIndex = w.pveCache.currentXiaoGuanIndex;
  r->currentDaGuan = std::move(chapter);
  return r;
}

// The general details, summaries and bag items of a battle end.
void MergeBattleGoods(NimblyHttpWrapper& w, const NimblyBattleEndRespExt& be) {
  // be is dereferenced without a test, so callers check it first: the battle ends with if (be),
  // the sweeps through IsWin.
  w.wuJCache.NimblyUpdateWuJiangDetails(be.wuJiangDetails);
  w.wuJCache.NimblyUpdateWuJiangs(be.infos);
  w.wuJCache.NimblyUpdatePackageItems(be.packageItems);
}

// The kill numbers sit in the inner result, which can be absent even when the extended record is
// there, hence the extra test. Callers run this after MergeBattleGoods, so the numbers are applied
// once the generals' own updates are in.
void MergeBattleKills(NimblyHttpWrapper& w, const NimblyBattleEndRespExt& be) {
  if (be.resp) api::MergeKillNums(w, be.resp->wuJiangs);
}

// A true result also proves that be and be->resp are not null. The sweep handlers rely on this
// when they dereference be straight after the test.
bool IsWin(const std::shared_ptr<NimblyBattleEndRespExt>& be) { return be && be->resp && be->resp->isWin; }

// Yields null when the extended record is missing, and also when that record holds no inner
// result, so battle callbacks must accept a null result.
std::shared_ptr<NimblyBattleEndResp> ResultOf(const std::shared_ptr<NimblyBattleEndRespExt>& be) {
  return be ? be->resp : nullptr;
}

// Stage IDs count from 1 and map to positions in the vector: in a chapter of 10 stages, ID 1 gives
// element 0 and ID 10 gives element 9, while 0 and 11 give null. The test against 1 is needed
// because 0 would pass the size comparison, and the subtraction would then wrap to a huge index.
std::shared_ptr<NimblyXiaoGuan> StageAt(const std::shared_ptr<NimblyDaGuanDetail>& chapter, int32_t xiaoguanID) {
  if (!chapter || xiaoguanID < 1 || static_cast<size_t>(xiaoguanID) > chapter->xiaoGuans.size()) return nullptr;
  return chapter->xiaoGuans[static_cast<size_t>(xiaoguanID) - 1];
}

}  // namespace

// ---- chapters ----

void NimblyHttpWrapper::NimblyInitPVE(int32_t daGuanID, int32_t /*xiaoGuanID*/,
                                      OnFinished<NimblyInitPVEResp> onFinished, OnError onError) {
  // lookup is the chapter to try in the cache. An ID of 4 gives 4, and an ID of 0 with current
  // index 7 gives 7. An ID of 0 without a current index, or a negative ID, leaves lookup at 0,
  // which skips the cache.
  int32_t lookup = 0;
  if (daGuanID >= 1) {
    lookup = daGuanID;
  } else if (daGuanID == 0 && pveCache.currentDaGuanIndex >= 1) {
    lookup = pveCache.currentDaGuanIndex;
  }
  if (lookup >= 1) {
    // On a hit the callback runs before this method returns, and onError is dropped unused.
    if (auto cached = pveCache.NimblyGetDaGuanDetail(lookup)) return api::Call(onFinished, InitPVEAround(*this, cached));
  }
  // The request carries the caller's daGuanID and not lookup. With ID 0 and current index 7 not
  // cached, 0 is sent, whereas NimblyLoadPVEDaGuanDetail would send 7.
  api::Queued<NimblyDaGuanDetail>(*this, kLoadDaGuan, DaGuanReq(daGuanID), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // The window gets the record the cache hands back, so the
                                    // fetched path and the cached path both answer from the cache.
                                    auto cached = w.pveCache.NimblyUpdateDaGuanDetail(resp);
                                    // InitPVEAround has to follow the update, because it reads the
                                    // chapter list and the indexes from the cache. Testing
                                    // onFinished first avoids building the record when nobody
                                    // waits for it.
                                    if (onFinished) onFinished(InitPVEAround(w, cached));
                                  });
}

void NimblyHttpWrapper::NimblyLoadPVEDaGuanDetail(int32_t daguanID, OnFinished<NimblyDaGuanDetail> onFinished,
                                                  OnError onError) {
  // Here 0 is resolved once, for the cache and the request alike: with current index 5, chapter 5
  // is looked up and, if absent, requested. If the resolved ID is still below 1, the cache is
  // skipped and that value is sent.
  const int32_t id = daguanID == 0 ? pveCache.currentDaGuanIndex : daguanID;
  if (id >= 1) {
    if (auto cached = pveCache.NimblyGetDaGuanDetail(id)) return api::Call(onFinished, cached);
  }
  api::Queued<NimblyDaGuanDetail>(*this, kLoadDaGuan, DaGuanReq(id), std::move(onError), api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    api::Call(onFinished, w.pveCache.NimblyUpdateDaGuanDetail(resp));
                                  });
}

void NimblyHttpWrapper::NimblyGetPVESaoDangInfo(int32_t daguanID, int32_t xiaoguanID,
                                                OnFinished<NimblyXiaoGuan> onFinished, OnError onError) {
  // The ID is not resolved here, so 0 does not stand for the current chapter as it does in the two
  // look-ups above. A miss on the stage loads its whole chapter.
  if (auto stage = pveCache.NimblyGetXiaoGuan(daguanID, xiaoguanID)) return api::Call(onFinished, stage);
  api::Queued<NimblyDaGuanDetail>(
      *this, kLoadDaGuan, DaGuanReq(daguanID), std::move(onError), api::kDefault,
      [xiaoguanID, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Storing the whole chapter first lets later look-ups in it be answered from the cache. A
        // stage ID outside the chapter reaches the callback as null and does not trigger onError.
        api::Call(onFinished, StageAt(w.pveCache.NimblyUpdateDaGuanDetail(resp), xiaoguanID));
      });
}

void NimblyHttpWrapper::NimblyGetLieZhuanSaoDangInfo(const std::string& wujiangName, int32_t xiaoguanID,
                                                     OnFinished<NimblyLieZhuanXiaoGuan> onFinished,
                                                     OnError onError) {
  // Once the item is cached its answer is final: whatever FindXiaoGuan returns is passed on, and
  // no request follows even if the stage is not found.
  if (auto cached = wuJCache.NimblyFindLieZhuanItem(wujiangName))
    return api::Call(onFinished, cached->FindXiaoGuan(xiaoguanID));
  auto req = std::make_shared<NimblyLieZhuanReq>();
  req->wuJiangName = wujiangName;
  api::Queued<NimblyLieZhuanItem>(
      *this, "LieZhuanDetail", std::move(req), std::move(onError), api::kDefault,
      [xiaoguanID, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        auto stored = w.wuJCache.NimblyUpdateLieZhuanItem(resp);
        // The stage is searched in the stored item, not in the raw reply. If the cache hands back
        // no item, the callback receives null.
        api::Call(onFinished, stored ? stored->FindXiaoGuan(xiaoguanID) : nullptr);
      });
}

// ---- the formation window's input ----

void NimblyHttpWrapper::NimblyLoadFormation(
    const std::shared_ptr<NimblyFormation>& formation, std::function<bool(const WuJiangBase&)> cond,
    std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished, OnError /*onError*/) {
  auto r = std::make_shared<FormationResp<FormationWuJiangEx>>();
  // The sort must come before the candidates are read, because the rows below keep the order in
  // which the cache yields them.
  wuJCache.NimblySort(false, wuJiangFight);
  // An empty cond means no filter, so every general becomes a candidate. Testing it here also
  // keeps an empty function from reaching the search.
  const auto candidates = cond ? wuJCache.NimblyFindWuJiangs(cond) : NimblyGetAllWuJiangs();
  for (const auto& g : candidates) {
    auto row = std::make_shared<FormationWuJiangEx>();
    row->wuJiang = g;
    r->wuJiangs.push_back(std::move(row));
  }
  // Without a formation these three fields keep their defaults, and the window still receives the
  // candidate rows.
  if (formation) {
    r->formationWuJiangs = formation->wuJiangs;
    // This shared_ptr points at the vector inside formation but shares ownership of the formation
    // itself. Nothing is copied, the whole formation stays alive as long as the pointer does, and
    // a change made through either is seen by both.
    r->wiseskillIds = std::shared_ptr<std::vector<std::string>>(formation, &formation->wiseSkillIds);
    r->bossID = formation->bossID;
  }
  // The answer is built from local data alone, so the callback runs before the method returns and
  // the error handler is never called.
  api::Call(onFinished, std::move(r));
}

// ---- battle ends ----

void NimblyHttpWrapper::NimblyDoPVEBattleEnd(int32_t daguanID, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                                             KillItems killItems, int32_t duration, BattleEndFinished onFinished,
                                             OnError onError) {
  // A lost battle is reported in the same way as a won one. The handler below does not look at the
  // outcome and merges whatever the reply contains.
  auto req = std::make_shared<NimblyPVEBattleEndReq>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  req->isWin = isWin;
  req->activePlayerCount = activeCount;
  req->killItems = std::move(killItems);
  req->duration = duration;
  api::Queued<NimblyPVEBattleResp>(
      *this, "PVEBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The battle record is optional. Without it the chapter, reward and index updates still
        // run, and the callback receives null.
        const auto& be = resp->battleEndResp;
        if (be) api::MergePlayer(w, be->playerInfo);
        // The current chapter goes through the info update, while newly opened chapters below are
        // stored through the full detail update.
        if (resp->currentDaGuan) w.pveCache.NimblyUpdateDaGuanDetailInfo(resp->currentDaGuan);
        w.pveCache.NimblyUpdateXiaoGuan(resp->currentXiaoGuan);
        if (resp->nextXiaoGuan) w.pveCache.NimblyUpdateXiaoGuan(resp->nextXiaoGuan);
        // The loop runs over the addresses of the three fields, so no shared_ptr is copied. Each
        // is optional: a reply that opens only the hard chapter stores that one and skips the
        // other two.
        for (const auto* unlocked : {&resp->newDaGuan, &resp->newHardDaGuan, &resp->newHellDaGuan})
          if (*unlocked) w.pveCache.NimblyUpdateDaGuanDetail(*unlocked);
        w.pveCache.UpdatePveChapterRewards(resp->pvePassRewardResps);
        // The indexes move on after the chapters are stored. Look-ups with ID 0 start from this
        // index, so a chapter opened by this battle is already in the cache when it becomes
        // current.
        w.pveCache.currentDaGuanIndex = resp->currentDaGuanIndex;
        w.pveCache.currentXiaoGuanIndex = resp->currentXiaoGuanIndex;
        if (be) {
          MergeBattleGoods(w, *be);
          // The formation follows the goods, so that generals gained or changed in this battle are
          // merged before the formation that may name them.
          api::MergeFormation(w, be->formation);
          MergeBattleKills(w, *be);
        }
        // Set for every reply that reaches this handler, even one without a battle record.
        w.isInited = true;
        api::Call(onFinished, ResultOf(be));
      });
}

// Passes nullptr as the error handler, so a caller of this method is not told when the request
// fails. Code that needs to know can call api::DoConquerBattleEnd and supply its own handler.
void NimblyHttpWrapper::NimblyDoConquerBattleEnd(bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                                                 int32_t alivePlayerCnt, KillItems killItems, int32_t duaration,
                                                 BattleEndFinished onFinished) {
  api::DoConquerBattleEnd(*this, isWin, stateId, citySid, barrierSid, alivePlayerCnt, std::move(killItems), duaration,
                          std::move(onFinished), nullptr);
}

// Does the work for the member above, taking the holder as a parameter. Goods, formation and kill
// numbers are merged whether the battle was won or lost, and a reply without a battle record
// changes no cache and hands null to the callback.
void api::DoConquerBattleEnd(NimblyHttpWrapper& w, bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                             int32_t alivePlayerCnt, NimblyHttpWrapper::KillItems killItems, int32_t duration,
                             NimblyHttpWrapper::BattleEndFinished onFinished, NimblyHttpWrapper::OnError onError) {
  auto req = std::make_shared<NimblyReqConquerBattleEnd>();
  req->stateId = stateId;
  req->citySid = citySid;
  req->barrierSid = barrierSid;
  // The count of surviving players travels under the name actionPlayerCount, where the campaign
  // request uses activePlayerCount.
  req->actionPlayerCount = alivePlayerCnt;
  req->isWin = isWin;
  req->killWuJiangs = std::move(killItems);
  req->duration = duration;
  api::Queued<NimblyRespConquerBattleEnd>(w, "reqZlzyBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& h, const auto& resp) {
                                            const auto& be = resp->battleEndResp;
                                            if (be) {
                                              MergeBattleGoods(h, *be);
                                              api::MergeFormation(h, be->formation);
                                              MergeBattleKills(h, *be);
                                            }
                                            api::Call(onFinished, ResultOf(be));
                                          });
}

// ---- sweeps: merged only on a win, the result always handed back ----

void NimblyHttpWrapper::NimblyPVESaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count,
                                         BattleEndFinished onFinished, OnError onError) {
  auto req = std::make_shared<NimblyPVESaoDangReq>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  req->count = count;
  // Sent with kNoRetry, unlike the battle ends, because repeating a sweep whose reply was lost
  // could carry it out twice.
  api::Queued<NimblyPVEBattleResp>(*this, "PVESaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     const auto& be = resp->battleEndResp;
                                     if (IsWin(be)) {
                                       api::MergePlayer(w, be->playerInfo);
                                       // Only the swept stage is replaced. A sweep leaves the
                                       // chapter's info, the unlocked chapters and the current
                                       // indexes alone, all of which a battle end may change.
                                       w.pveCache.NimblyUpdateXiaoGuan(resp->currentXiaoGuan);
                                       MergeBattleGoods(w, *be);
                                     }
                                     api::Call(onFinished, ResultOf(be));
                                   });
}

// Follows the same course as the campaign sweep, but the general's name takes the place of the
// chapter ID.
void NimblyHttpWrapper::NimblyLieZhuanSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                                              BattleEndFinished onFinished, OnError onError) {
  auto req = std::make_shared<NimblyLieZhuanSaoDangReq>();
  req->wuJiangName = wujiangName;
  req->xiaoguanId = xiaoguanID;
  req->count = count;
  api::Queued<NimblyLieZhuanBattleResp>(*this, "LieZhuanSaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          const auto& be = resp->battleEndResp;
                                          if (IsWin(be)) {
                                            api::MergePlayer(w, be->playerInfo);
                                            // Refreshing the stored item keeps
                                            // NimblyGetLieZhuanSaoDangInfo correct, since that
                                            // look-up trusts a cached item and would go on showing
                                            // the stage as it was before the sweep.
                                            w.wuJCache.NimblyUpdateLieZhuanItem(resp->lieZhuan);
                                            MergeBattleGoods(w, *be);
                                          }
                                          api::Call(onFinished, ResultOf(be));
                                        });
}

// Differs from the other sweeps in its callback, which receives the whole reply and not just the
// battle result, and in also merging kill numbers and setting isInited on a win.
void NimblyHttpWrapper::ActivityPveSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                                           OnFinished<ActivityPveBattleResp> onFinished, OnError onError) {
  auto req = std::make_shared<ActivityPveSaoDangReq>();
  req->wuJiangName = wujiangName;
  req->xiaoguanId = xiaoguanID;
  req->count = count;
  api::Queued<ActivityPveBattleResp>(*this, "ActivityPveSaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       const auto& be = resp->battleEndResp;
                                       if (IsWin(be)) {
                                         api::MergePlayer(w, be->playerInfo);
                                         // The activity record is optional. When present it
                                         // replaces the cached one as a whole, and its detail is
                                         // then merged separately so that the item kept by the
                                         // cache matches it.
                                         if (resp->ActivityPve) {
                                           w.wuJCache.activityPveInitResp = resp->ActivityPve;
                                           w.wuJCache.UpdateActivityItem(resp->ActivityPve->detail);
                                         }
                                         MergeBattleGoods(w, *be);
                                         MergeBattleKills(w, *be);
                                         w.isInited = true;
                                       }
                                       // The reply is passed on even after a loss or without a
                                       // battle record, so the receiver has to test battleEndResp
                                       // itself.
                                       api::Call(onFinished, resp);
                                     });
}

void NimblyHttpWrapper::NimblyQunXiongSaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count,
                                              BattleEndFinished onFinished, OnError onError) {
  auto req = std::make_shared<NimblyQunXiongSaoDangReq>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  req->count = count;
  api::Queued<NimblyQunXiongBattleEndResp>(
      *this, "QunXiongSaoDang", std::move(req), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        const auto& be = resp->battleEndResp;
        if (IsWin(be)) {
          api::MergePlayer(w, be->playerInfo);
          // Stage and chapter arrive as separate optional records, so a reply may update either,
          // both or neither.
          if (resp->xiaoGuanInfo) w.qunxiongCache.NimblyUpdateXiaoGuanInfo(resp->xiaoGuanInfo);
          if (resp->daGuanInfo) w.qunxiongCache.NimblyUpdateDaGuanInfo(resp->daGuanInfo);
          MergeBattleGoods(w, *be);
        }
        api::Call(onFinished, ResultOf(be));
      });
}

// ---- stage getters ----

std::shared_ptr<NimblyHengSaoDaGuanInfo> NimblyHttpWrapper::NimblyGetHengSaoDaGuanInfo(int32_t daguanID) const {
  // Answers from what the cache already holds and never sends a request, as do the three getters
  // that follow. The data must have been loaded by another operation beforehand.
  return hengsaoCache.NimblyFindDaGuanInfo(daguanID);
}

std::shared_ptr<NimblyHengSaoXiaoGuanInfo> NimblyHttpWrapper::NimblyGetHengSaoXiaoGuanInfo(int32_t daguanID,
                                                                                          int32_t xiaoguanID) const {
  return hengsaoCache.NimblyFindXiaoGuanInfo(daguanID, xiaoguanID);
}

std::shared_ptr<NimblyQunXiongDaGuanInfo> NimblyHttpWrapper::NimblyGetQunXiongDaGuanInfo(int32_t daguanID) const {
  return qunxiongCache.NimblyFindDaGuanInfo(daguanID);
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyHttpWrapper::NimblyGetQunXiongXiaoGuanInfo(int32_t daguanID,
                                                                                            int32_t xiaoguanID) const {
  return qunxiongCache.NimblyFindXiaoGuanInfo(daguanID, xiaoguanID);
}

// ---- attempts and the main formation ----

void NimblyHttpWrapper::NimblyBuyPVECount(int32_t daguanID, int32_t xiaoguanID, std::function<void(bool)> onFinished,
                                          OnError onError) {
  auto req = std::make_shared<NimblyBuyPVECountReq>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  // Sent with kNoRetry because a repeated request could buy the attempts twice.
  api::Queued<NimblyBuyPVECountResp>(*this, "BuyPVECount", std::move(req), std::move(onError), api::kNoRetry,
                                     [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                       api::MergePlayer(w, resp->playerInfo);
                                       // The reply's stage is swapped for the one the cache hands
                                       // back. This and the player merge run whatever success
                                       // says.
                                       resp->xiaoGuan = w.pveCache.NimblyUpdateXiaoGuan(resp->xiaoGuan);
                                       // The callback gets only the flag, so a refusal sent in a
                                       // normal reply arrives here as false, and the updated stage
                                       // has to be read from the cache.
                                       api::Call(onFinished, resp->success);
                                     });
}

namespace {

// Common end of both NimblyChangeFormation overloads. The formation in the reply is what gets
// merged, not the lists that were sent, so the cache shows what the server answered. The callback
// takes no argument, and the result is read from the cache.
void SendChangeFormation(NimblyHttpWrapper& w, std::shared_ptr<NimblyChangeFormationReq> req,
                         std::function<void()> onFinished, NimblyHttpWrapper::OnError onError) {
  api::Queued<NimblyFormation>(w, "ChangeFormation", std::move(req), std::move(onError), api::kDefault,
                               [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                 api::MergeFormation(self, resp);
                                 api::Call(onFinished);
                               });
}

}  // namespace

// Sends the generals alone, leaving wiseSkillIds and bossID at the request record's defaults.
void NimblyHttpWrapper::NimblyChangeFormation(std::vector<std::string> wuJiangs, std::function<void()> onFinished,
                                              OnError onError) {
  auto req = std::make_shared<NimblyChangeFormationReq>();
  req->wuJiangs = std::move(wuJiangs);
  SendChangeFormation(*this, std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyChangeFormation(std::vector<std::string> wuJiangs, std::vector<std::string> wiseSkillIds,
                                              std::function<void()> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyChangeFormationReq>();
  req->wuJiangs = std::move(wuJiangs);
  req->wiseSkillIds = std::move(wiseSkillIds);
  // This overload's caller cannot choose a boss, so the cached formation's bossID is sent along
  // with the new lists. Without a cached formation the field keeps its default.
  if (wuJCache.formation) req->bossID = wuJCache.formation->bossID;
  SendChangeFormation(*this, std::move(req), std::move(onFinished), std::move(onError));
}

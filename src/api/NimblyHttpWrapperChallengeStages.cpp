// The HengSao, QunXiong, global-stage and MoWang operations of the session holder, and the two
// rank-reward views built from the MoWang and WangZhe caches.
#include "api/Catalogue.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/ChallengeRequests.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Runs the battles, sweeps, loads and rank views of several stage modes against the caches of the
// session holder. A server operation fills a request record, queues it under a command name and
// merges the reply before the caller's callback runs. Where a battle reply carries them, the
// player, generals and bag go in first, then the chapter and stage progress, then the kill
// numbers. The local operations hand out cached records without a request, so they show what the
// last merge left there.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHengSaoSaoDangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHengSaoBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBattleEndRespExt>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMoWangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMoWangBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMoWangBuffResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySingleRankResp>);

namespace {

// A local builder whose callback is required: without one it logs and hands out nothing.
bool MissingCallback(bool present, const char* operation) {
  // A true result tells the caller to stop. Callers cast the std::function to bool themselves,
  // because its conversion is explicit and does not apply when passing an argument.
  if (present) return false;
  plat::EngineLog::Error(std::string("Delegate 'onFinished' can't be null: ") + operation);
  return true;
}

// Steps 1 to 4 of the stage battle-end merge: the player, the generals' full records and
// summaries, the bag. The HengSao merge leaves out the summaries.
void MergeBattlePart(NimblyHttpWrapper& w, const NimblyBattleEndRespExt& part, bool withSummaries) {
  // The kill numbers are left to the callers: they need the inner battle result, which may be
  // null, and they follow the update of the mode's own cache where there is one.
  api::MergePlayer(w, part.playerInfo);
  w.wuJCache.NimblyUpdateWuJiangDetails(part.wuJiangDetails);
  // HengSao passes false here, while QunXiong and the global stages pass true.
  if (withSummaries) w.wuJCache.NimblyUpdateWuJiangs(part.infos);
  w.wuJCache.NimblyUpdatePackageItems(part.packageItems);
}

// Copies the list but not the rewards: the entries are shared pointers, so the view and the cache
// refer to the same records.
std::shared_ptr<NimblyCheckRewardResp> RewardView(const std::vector<std::shared_ptr<NimblyRewardRecord>>& records,
                                                  int32_t myRank) {
  auto out = std::make_shared<NimblyCheckRewardResp>();
  out->records = records;
  out->myRank = myRank;
  return out;
}

}  // namespace

// ---- HengSao ----

void NimblyHttpWrapper::NimblyLoadHengSaoDaGuanInfo(
    std::function<void(std::shared_ptr<NimblyHengSaoDaGuanAll>, std::shared_ptr<NimblyHengSaoDaGuanAll>)> onFinished,
    OnError) {
  if (MissingCallback(static_cast<bool>(onFinished), "NimblyLoadHengSaoDaGuanInfo")) return;
  // Both arguments have the same type, so the compiler would not notice a swap: changbanpo goes
  // first, qixingguan second.
  onFinished(hengsaoCache.initPb->changbanpo, hengsaoCache.initPb->qixingguan);
}

// Sends one request for count sweeps of a stage. It is queued with kDefault, like the battle ends,
// and not with kNoRetry as the endless-attack sweep is.
void NimblyHttpWrapper::NimblyHengSaoSaoDang(int32_t daguanId, int32_t xiaoguanId, int32_t count,
                                             OnFinished<NimblyBattleEndResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyHengSaoSaoDangReq>();
  req->daguanId = daguanId;
  req->xiaoguanId = xiaoguanId;
  req->count = count;
  api::Queued<NimblyHengSaoSaoDangResp>(
      *this, "HengSaoSaoDang", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        // A reference into the reply, valid as long as resp lives. The battle part is optional;
        // without it the chapter and stage progress is still merged.
        const auto& part = resp->battleEndResp;
        if (part) MergeBattlePart(self, *part, false);
        self.hengsaoCache.NimblyUpdateDaGuanInfo(resp->daGuanInfo);
        self.hengsaoCache.NimblyUpdateXiaoGuanInfo(resp->xiaoGuanInfo);
        // Two levels can be missing, the battle part and the result inside it, so both are tested
        // before the generals are read.
        if (part && part->resp) api::MergeKillNums(self, part->resp->wuJiangs);
        self.isInited = true;
        // The caller must expect null here: a reply without a battle part still counts as finished
        // and does not go to onError.
        api::Call(onFinished, part ? part->resp : nullptr);
      });
}

// The leading :: in the callback type is needed: within the parameter list the plain name would
// find this method instead of the record of the same name.
void NimblyHttpWrapper::NimblyHengSaoBattleEnd(std::shared_ptr<NimblyHengSaoEndPB> req,
                                               OnFinished<::NimblyHengSaoBattleEnd> onFinished, OnError onError) {
  api::Queued<NimblyHengSaoBattleEndResp>(
      *this, "HengSaoBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        // This reply holds the player, details and items directly and not in a nested battle part,
        // so MergeBattlePart does not fit and its steps are written out, without the summaries.
        api::MergePlayer(self, resp->playerInfo);
        self.wuJCache.NimblyUpdateWuJiangDetails(resp->wuJiangDetails);
        self.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        self.hengsaoCache.NimblyUpdateDaGuanInfo(resp->daGuanInfo);
        self.hengsaoCache.NimblyUpdateXiaoGuanInfo(resp->xiaoGuanInfo);
        if (resp->battleEnd) api::MergeKillNums(self, resp->battleEnd->wuJiangs);
        self.isInited = true;
        api::Call(onFinished, resp->battleEnd);
      });
}

// ---- QunXiong and the global stages ----

std::shared_ptr<NimblyFormation> NimblyHttpWrapper::NimblyQunXiongFormation(int32_t daguanID) const {
  // Looks the formation up by chapter id in the cached QunXiong record; no request is sent.
  return qunxiongCache.initPb->FindFormation(daguanID);
}

void NimblyHttpWrapper::NimblyLoadQunXiongInfo(std::function<void(std::shared_ptr<NimblyQunXiongInitPB>)> onFinished,
                                               OnError) {
  if (MissingCallback(static_cast<bool>(onFinished), "NimblyLoadQunXiongInfo")) return;
  // Passes the cached record itself, so changes made through it are seen by the other readers of
  // the cache.
  onFinished(qunxiongCache.initPb);
}

// Reports a finished fight. The kill list is taken by value and moved into the request, which
// avoids a second copy of the vector.
void NimblyHttpWrapper::NimblyQunXiongBattleEnd(int32_t daGuanId, int32_t xiaoGuanId, bool isWin, int32_t activeCount,
                                                std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                                                int32_t duration, OnFinished<NimblyBattleEndResp> onFinished,
                                                OnError onError) {
  auto req = std::make_shared<NimblyQunXiongEndPB>();
  req->daguanID = daGuanId;
  req->xiaoguanID = xiaoGuanId;
  req->isWin = isWin;
  req->activePlayerCount = activeCount;
  req->killItems = std::move(killItems);
  req->duration = duration;
  api::Queued<NimblyQunXiongBattleEndResp>(
      *this, "QunXiongBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        const auto& part = resp->battleEndResp;
        // True adds the generals' summaries to the merge, which the HengSao operations leave out.
        if (part) MergeBattlePart(self, *part, true);
        // The cache copies only into chapters and stages it holds: an uncached one is not added.
        self.qunxiongCache.NimblyUpdateDaGuanInfo(resp->daGuanInfo);
        self.qunxiongCache.NimblyUpdateXiaoGuanInfo(resp->xiaoGuanInfo);
        if (part && part->resp) api::MergeKillNums(self, part->resp->wuJiangs);
        self.isInited = true;
        api::Call(onFinished, part ? part->resp : nullptr);
      });
}

// Differs from the QunXiong report in two ways: the reply is itself the battle part, so there is
// no outer record to test, and no chapter or stage cache is updated.
void NimblyHttpWrapper::NimblyGlobalPVEBattleEnd(int32_t activityID, int32_t levelId, bool isWin, int32_t activeCount,
                                                 std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                                                 int32_t duration, OnFinished<NimblyBattleEndResp> onFinished,
                                                 OnError onError) {
  auto req = std::make_shared<NimblyGlobalPVEEndReq>();
  req->activityID = activityID;
  req->levelID = levelId;
  req->isWin = isWin;
  req->activeCount = activeCount;
  req->killItems = std::move(killItems);
  req->duration = duration;
  api::Queued<NimblyBattleEndRespExt>(
      *this, "endGeneralBattle", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        MergeBattlePart(self, *resp, true);
        // The battle result is still optional: the player, generals and bag are merged without it,
        // and the caller then receives null.
        if (resp->resp) api::MergeKillNums(self, resp->resp->wuJiangs);
        self.isInited = true;
        api::Call(onFinished, resp->resp);
      });
}

// ---- MoWang ----

void NimblyHttpWrapper::NimblyInitMoWangResp(std::function<void(std::shared_ptr<NimblyMoWangResp>)> onFinished,
                                             OnError) {
  if (MissingCallback(static_cast<bool>(onFinished), "NimblyInitMoWangResp")) return;
  // Gives the state as it stands in the cache; NimblyLoadMoWangResp is the operation that asks the
  // server for a new one.
  onFinished(moWangCache.resp);
}

std::shared_ptr<NimblyMoWangResp> NimblyHttpWrapper::NimblyGetMoWangResp() const { return moWangCache.resp; }

std::shared_ptr<NimblyFormation> NimblyHttpWrapper::NimblyMoWangFormation() const {
  return moWangCache.resp->formation;
}

void NimblyHttpWrapper::NimblyLoadMoWangResp(OnFinished<NimblyMoWangResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyMoWangReq>();
  // Without a player record the request keeps the default id and is still sent.
  if (playerInfo) req->playerId = playerInfo->playerId;
  api::Queued<NimblyMoWangResp>(*this, "LoadMoWangResp", std::move(req), std::move(onError), api::kNoRetry,
                                [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                  self.moWangCache.NimblyUpdateMoWangResp(resp);
                                  // The caller gets the cache's record and not the reply, so it
                                  // holds the same object that the getters above return.
                                  api::Call(onFinished, self.moWangCache.resp);
                                });
}

// Sends only the damage, as a 64-bit value. The reply refreshes the MoWang state, no player record
// is merged here, and the caller receives the whole reply.
void NimblyHttpWrapper::NimblyMoWangBattleEnd(int64_t hurt, OnFinished<NimblyMoWangBattleEndResp> onFinished,
                                              OnError onError) {
  auto req = std::make_shared<NimblyMoWangBattleEndReq>();
  req->hurt = hurt;
  api::Queued<NimblyMoWangBattleEndResp>(
      *this, "MoWangBattleEnd", std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
        self.moWangCache.NimblyUpdateMoWangResp(resp->moWangResp);
        self.isInited = true;
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyMoWangBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyMoWangBuffReq>();
  req->buffType = buffType;
  api::Queued<NimblyMoWangBuffResp>(*this, "MoWangBuff", std::move(req), std::move(onError), api::kNoRetry,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                      // Both merges run whatever resp->success says. They come
                                      // before the callback, so a caller that reads the player or
                                      // the MoWang state there finds the values of this reply.
                                      api::MergePlayer(self, resp->playerInfo);
                                      self.moWangCache.NimblyUpdateMoWangResp(resp->moWangResp);
                                      api::Call(onFinished, resp->success);
                                    });
}

// The ranking is not kept: no merge step is given, and both callbacks are handed straight to
// PassThrough.
void NimblyHttpWrapper::NimblyGetMoWangRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                                            OnError onError) {
  auto req = std::make_shared<NimblySingleRankReq>();
  req->count = count;
  api::PassThrough<NimblySingleRankResp>(*this, "GetMoWangRank", std::move(req), std::move(onFinished),
                                         std::move(onError));
}

// ---- rank rewards ----

std::shared_ptr<NimblyCheckRewardResp> NimblyHttpWrapper::NimblyGetMoWangReward() const {
  // Joins two separate fields of the cache, the reward table and the player's own rank from the
  // last event state.
  return RewardView(moWangCache.rewards, moWangCache.resp->myRank);
}

std::shared_ptr<NimblyCheckRewardResp> NimblyHttpWrapper::NimblyGetWangZheReward() const {
  const auto& info = wangZheCache.wangZheInfo;
  // The player's own entry may be absent while the reward table is there; the rank is then 0. With
  // an entry of rank 12 the view shows 12.
  return RewardView(info->records, info->info ? info->info->rank : 0);
}

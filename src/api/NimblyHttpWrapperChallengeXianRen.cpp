// The XianRen event operations of the session holder: the cached event state, the fight report,
// the buff, the sweep, the ranking and the rank-reward view. A reply without its event state
// merges the rest (the player record) and still calls back.
#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyXianRenCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/ChallengeRequests.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Keeps the XianRen event state in xianRenCache.resp and works on it in two ways. The getters, the
// formation and the reward view read it without a request, while the load, fight, buff and sweep
// queue one and merge the reply before the caller's callback runs. The ranking goes past the cache
// straight to the caller. Unlike the stage battle ends, the fight report leaves isInited alone.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<XianRenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<XianRenBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<XianRenBuffResp>);

namespace {

// The fight and the sweep: the event state first, then the player record.
void MergeBattleEnd(NimblyHttpWrapper& w, const XianRenBattleEndResp& resp) {
  // The event state may be null and is passed on untested, so the cache's update has to accept
  // null for the player record below to be merged.
  w.xianRenCache.NimblyUpdateXianRenResp(resp.xianRenResp);
  api::MergePlayer(w, resp.playerInfo);
}

}  // namespace

void NimblyHttpWrapper::NimblyInitXianRenResp(std::function<void(std::shared_ptr<XianRenResp>)> onFinished, OnError) {
  // Error and return share one statement, which works because both the logger call and this method
  // yield void. Nothing is called back in this case.
  if (!onFinished) return plat::EngineLog::Error("Delegate 'onFinished' can't be null: NimblyInitXianRenResp");
  onFinished(xianRenCache.resp);
}

// Returns the cached pointer and not a copy, so the caller shares the record with the cache.
std::shared_ptr<XianRenResp> NimblyHttpWrapper::NimblyGetXianRenResp() const { return xianRenCache.resp; }

std::shared_ptr<NimblyFormation> NimblyHttpWrapper::NimblyXianRenFormation() const {
  return xianRenCache.resp->formation;
}

void NimblyHttpWrapper::NimblyLoadXianRenResp(OnFinished<XianRenResp> onFinished, OnError onError) {
  auto req = std::make_shared<XianRenReq>();
  // Before a player record exists the request goes out with the default id.
  if (playerInfo) req->playerId = playerInfo->playerId;
  api::Queued<XianRenResp>(*this, "LoadXianRenResp", std::move(req), std::move(onError), api::kNoRetry,
                           [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                             self.xianRenCache.NimblyUpdateXianRenResp(resp);
                             // Passes the cache's record instead of the reply, so the caller ends
                             // up with the same object as the getter returns.
                             api::Call(onFinished, self.xianRenCache.resp);
                           });
}

// Reports the result and the damage as two independent values: a lost fight can still carry
// damage. Queued with kDefault, while the load, buff and sweep use kNoRetry.
void NimblyHttpWrapper::NimblyXianRenBattleEnd(bool isWin, int64_t hurt, OnFinished<XianRenBattleEndResp> onFinished,
                                               OnError onError) {
  auto req = std::make_shared<XianRenBattleEndReq>();
  req->isWin = isWin;
  req->hurt = hurt;
  api::Queued<XianRenBattleEndResp>(*this, "XianRenBattleEnd", std::move(req), std::move(onError), api::kDefault,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                      MergeBattleEnd(self, *resp);
                                      api::Call(onFinished, resp);
                                    });
}

void NimblyHttpWrapper::NimblyXianRenBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<XianRenBuffReq>();
  req->buffType = buffType;
  api::Queued<XianRenBuffResp>(*this, "XianRenBuff", std::move(req), std::move(onError), api::kNoRetry,
                               [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                 // The player goes in first here, the reverse of MergeBattleEnd.
                                 // Both merges run whatever the success flag says, and the flag
                                 // alone reaches the caller.
                                 api::MergePlayer(self, resp->playerInfo);
                                 self.xianRenCache.NimblyUpdateXianRenResp(resp->xianRenResp);
                                 api::Call(onFinished, resp->success);
                               });
}

// The sweep is answered with the same record type as the fight, so both share MergeBattleEnd and
// give the caller the whole reply.
void NimblyHttpWrapper::NimblyXianRenSaoDang(int32_t levelId, OnFinished<XianRenBattleEndResp> onFinished,
                                             OnError onError) {
  auto req = std::make_shared<XianRenSaoDangReq>();
  req->levelId = levelId;
  api::Queued<XianRenBattleEndResp>(*this, "XianRenSaoDang", std::move(req), std::move(onError), api::kNoRetry,
                                    [onFinished = std::move(onFinished)](NimblyHttpWrapper& self, const auto& resp) {
                                      MergeBattleEnd(self, *resp);
                                      api::Call(onFinished, resp);
                                    });
}

std::shared_ptr<NimblyCheckRewardResp> NimblyHttpWrapper::NimblyGetXianRenReward() const {
  auto out = std::make_shared<NimblyCheckRewardResp>();
  out->records = xianRenCache.rewards;
  // The rank comes from the last merged event state and not from the ranking request, so fetching
  // the ranking does not change it.
  out->myRank = xianRenCache.resp->myRank;
  return out;
}

// Nothing is merged: the list goes to the caller only, and a later view has to ask again.
void NimblyHttpWrapper::NimblyGetXianRenRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                                             OnError onError) {
  auto req = std::make_shared<NimblySingleRankReq>();
  req->count = count;
  api::PassThrough<NimblySingleRankResp>(*this, "GetXianRenRank", std::move(req), std::move(onFinished),
                                         std::move(onError));
}

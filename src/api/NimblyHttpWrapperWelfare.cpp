// The welfare gift, goal-task, rank and block-list operations of the session holder: the cached
// welfare states (answered from the pay cache without a request), the level, login and online gift
// claims with the reward merge, the goal-task init and reward claims, the rank look-ups (handed to
// the caller unchanged) and the block list commands.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"

// Answers welfare queries from payCache and sends claims, goal-task, rank and block commands
// through the api helpers. A claim's handler merges the reply into the caches first and calls the
// caller last, so callbacks see the new state. The goal-task replies also drive
// NimblyShowGoalTask, which the init and the total claim both set. Rank and block replies are
// passed on without a cache write in these methods.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardLevelGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardLoginGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetOnlineGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGoalTaskResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardGoalTaskResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardGoalTaskTotalResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRankResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRankPlayerDetailResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyWangZheRankPlayerInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBlockPlayerResp>);

namespace {

// Blocking and unblocking send the same record; the command name alone tells them apart, so a
// field added here goes out with both.
std::shared_ptr<NimblyBlockPlayerReq> BlockReq(const std::string& playerId, const std::string& serverId) {
  auto req = std::make_shared<NimblyBlockPlayerReq>();
  req->playerId = playerId;
  req->serverId = serverId;
  return req;
}

}  // namespace

// ---- cache answers and getters ----

void NimblyHttpWrapper::NimblyLevelGift(OnFinished<NimblyLevelGiftResp> onFinished, OnError /*onError*/) {
  // onError is unnamed because no request is made that could fail. The cached pointer is handed
  // over as it stands, without a null test, so the callback has to cope with a state that has not
  // been loaded.
  api::Call(onFinished, payCache.levelGiftResp);
}

void NimblyHttpWrapper::NimblyLoginGift(OnFinished<NimblyLoginGiftResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.loginGiftResp);
}

void NimblyHttpWrapper::NimblyInitOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError /*onError*/) {
  // This gives the state held now; the claim overload of NimblyGetOnlineGift is what refreshes it
  // from a reply.
  api::Call(onFinished, payCache.onlineGiftResp);
}

void NimblyHttpWrapper::GetCreateRoleInfo(OnFinished<CreateRoleRewardResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.createRoleRewardResp);
}

// This overload without arguments is a plain read, while the one with callbacks below sends a
// claim. It shares the cached record instead of copying it, so a change made through the pointer
// changes the cache.
std::shared_ptr<NimblyOnlineGiftResp> NimblyHttpWrapper::NimblyGetOnlineGift() const { return payCache.onlineGiftResp; }

std::shared_ptr<CreateRoleRewardResp> NimblyHttpWrapper::GetCreateRoleGift() const {
  // The same shared record that GetCreateRoleInfo passes to its callback, for callers that want it
  // directly.
  return payCache.createRoleRewardResp;
}

// The result refers to the vector inside wuJCache. It is valid only as long as the wrapper and
// shows later cache changes, so a caller that keeps the items or loops over them across an update
// should copy the vector.
const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyHttpWrapper::NimblygetWuJiangKillYaoShuiItems() const {
  return wuJCache.wuJiangKillItems;
}

// ---- welfare claims ----

void NimblyHttpWrapper::NimblyGetLevelGift(int32_t level, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRewardLevelGiftReq>();
  req->Level = level;
  api::Queued<NimblyRewardLevelGiftResp>(*this, "RewardLevelGift", std::move(req), std::move(onError), api::kDefault,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           // The gift's own entry is updated before the reward is
                                           // merged. Neither step looks at success: a reply with
                                           // success false still goes through both, and the caller
                                           // then receives false.
                                           w.payCache.NimblyUpdateLevelGiftItem(resp->item);
                                           // The whole reply is passed, not one field, because
                                           // MergeReward picks the reward parts out of it; the
                                           // gift item is specific to this reply and so has its
                                           // own step above.
                                           api::MergeReward(w, *resp);
                                           api::Call(onFinished, resp->success);
                                         });
}

void NimblyHttpWrapper::NimblyGetLoginGift(int32_t day, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRewardLoginGiftReq>();
  req->day = day;
  api::Queued<NimblyRewardLoginGiftResp>(*this, "RewardLoginGift", std::move(req), std::move(onError), api::kDefault,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           // Same order as the level gift: entry, reward,
                                           // callback. A listener called from onFinished can thus
                                           // redraw from the caches alone.
                                           w.payCache.NimblyUpdateLoginGiftItem(resp->item);
                                           api::MergeReward(w, *resp);
                                           api::Call(onFinished, resp->success);
                                         });
}

void NimblyHttpWrapper::NimblyGetOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError onError) {
  api::Queued<NimblyGetOnlineGiftResp>(*this, "GetOnlineGift", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The reply wraps the new online gift state in its inner
                                         // resp; that part goes to payCache, and the outer record
                                         // supplies the reward.
                                         w.payCache.NimblyUpdateOnlineGiftResp(resp->resp);
                                         api::MergeReward(w, *resp);
                                         // The caller is given the record read back from payCache
                                         // after the update, not the one in the reply, so it sees
                                         // the same state as NimblyInitOnlineGift and the getter.
                                         api::Call(onFinished, w.payCache.onlineGiftResp);
                                       });
}

// ---- goal tasks ----

void NimblyHttpWrapper::NimblyInitGoalTask(OnFinished<NimblyGoalTaskResp> onFinished, OnError onError) {
  api::Queued<NimblyGoalTaskResp>(*this, "InitGoalTask", api::Accept(), std::move(onError), api::kNoRetry,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // The flag is the inverse of the reply's: totalReceived true
                                    // gives false here, and totalReceived false gives true. It is
                                    // set before the callback, so onFinished can already rely on
                                    // it.
                                    w.NimblyShowGoalTask = !resp->totalReceived;
                                    api::Call(onFinished, resp);
                                  });
}

void NimblyHttpWrapper::NimblyRewardGoalTask(const std::string& taskId, OnFinished<NimblyRewardGoalTaskResp> onFinished,
                                             OnError onError) {
  auto req = std::make_shared<NimblyRewardGoalTaskReq>();
  req->taskId = taskId;
  api::Queued<NimblyRewardGoalTaskResp>(*this, "RewardGoalTask", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // The fight souls are merged in a step of their own
                                          // after the common reward. Dropping that step would
                                          // leave fightSoulCache behind the reply until some other
                                          // update.
                                          api::MergeReward(w, *resp);
                                          w.fightSoulCache.NimblyUpdateFightSouls(resp->fightSoulItems);
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyRewardGoalTaskTotal(OnFinished<NimblyRewardGoalTaskTotalResp> onFinished,
                                                  OnError onError) {
  // This claim does its merges one by one instead of through MergeReward, because the change
  // notice has to fall between the player and the rest. A listener that needs the new generals or
  // bag must therefore not read them during that notice.
  api::Queued<NimblyRewardGoalTaskTotalResp>(
      *this, "RewardGoalTaskTotal", api::Accept(), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // Listeners of 134 see the new player record before the generals and the bag change.
        api::MergePlayer(w, resp->playerInfo);
        api::NotifyPlayerInfoChanged();
        w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        // Inverted like the flag in NimblyInitGoalTask, but from another field: isCloseInterFace
        // true turns the goal-task flag off, false leaves it on. Set after the merges and before
        // the callback.
        w.NimblyShowGoalTask = !resp->isCloseInterFace;
        api::Call(onFinished, resp);
      });
}

// ---- ranks ----

void NimblyHttpWrapper::NimblyLoadLadder(int32_t type, int32_t count, OnFinished<NimblyRankResp> onFinished,
                                         OnError onError) {
  auto req = std::make_shared<NimblyRankReq>();
  // The type is sent as given, with no range check or mapping here, so a caller must use a value
  // the server knows.
  req->rankType = type;
  req->count = count;
  api::PassThrough<NimblyRankResp>(*this, "LoadLadder", std::move(req), std::move(onFinished), std::move(onError));
}

void NimblyHttpWrapper::NimblyRankPlayerDetail(int32_t rankType, const std::string& playerId,
                                               OnFinished<NimblyRankPlayerDetailResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRankPlayerDetailReq>();
  req->rankType = rankType;
  req->playerId = playerId;
  // The handler has no use for the wrapper, hence the unnamed parameter: the record goes straight
  // to the caller and nothing is cached, so a repeated look-up sends a new request.
  api::Queued<NimblyRankPlayerDetailResp>(*this, "RankPlayerDetail", std::move(req), std::move(onError),
                                          api::kNoRetry,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                            api::Call(onFinished, resp);
                                          });
}

void NimblyHttpWrapper::NimblyWangZheRankPlayerDetail(const std::string& playerId,
                                                      OnFinished<NimblyWangZheRankPlayerInfo> onFinished,
                                                      OnError onError) {
  // The request type is shared with NimblyRankPlayerDetail, but the command and the reply record
  // differ, so the two calls cannot stand in for each other.
  auto req = std::make_shared<NimblyRankPlayerDetailReq>();  // rankType stays 0
  req->playerId = playerId;
  api::Queued<NimblyWangZheRankPlayerInfo>(*this, "WangZheRankPlayerDetail", std::move(req), std::move(onError),
                                           api::kNoRetry,
                                           [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                             api::Call(onFinished, resp);
                                           });
}

void NimblyHttpWrapper::NimblyGetHengSaoRank(int32_t count, int32_t daguan, int32_t xiaoguan,
                                             OnFinished<NimblySingleRankResp> onFinished, OnError onError) {
  // The two ids are separate fields, and both parameters are int32_t like count, so the compiler
  // will not catch arguments passed in the wrong order.
  auto req = std::make_shared<NimblyHengSaoRankReq>();
  req->count = count;
  req->daguanId = daguan;
  req->xiaoguanId = xiaoguan;
  api::PassThrough<NimblySingleRankResp>(*this, "GetHengSaoRank", std::move(req), std::move(onFinished),
                                         std::move(onError));
}

// ---- block list ----

void NimblyHttpWrapper::NimblyBlockPlayer(const std::string& playerId, const std::string& serverId,
                                          OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError) {
  // No block list is kept in this method: the caller has to update its own view from the reply it
  // receives.
  api::PassThrough<NimblyBlockPlayerResp>(*this, "BlockPlayer", BlockReq(playerId, serverId), std::move(onFinished),
                                          std::move(onError), api::kNoRetry);
}

void NimblyHttpWrapper::NimblyUnBlockPlayer(const std::string& playerId, const std::string& serverId,
                                            OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError) {
  // The player is named by the same pair of ids as when blocking, so a caller needs to keep the
  // server id along with the player id to undo a block.
  api::PassThrough<NimblyBlockPlayerResp>(*this, "UnBlockPlayer", BlockReq(playerId, serverId), std::move(onFinished),
                                          std::move(onError), api::kNoRetry);
}

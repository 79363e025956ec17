/*
 * Sends the cross-server arena's commands and turns refusals into text. Each public command names
 * its request and reply types and goes through Send, which finds the request holder and passes the
 * request on; commands whose one argument is the player id get there by way of SendOwn. The
 * replies reach the callers' callbacks as they come, so reading the status, with the header's two
 * tests and RefusalText, is left to the caller. The one state kept here is the mark behind
 * HostingMatchAwaitingEnd.
 */
#include "modes/arena/CrossPvpCommands.h"

#include <utility>

#include "core/SysDelegate.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Challenge.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitCrossPvpInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySelectCrossPvpOppResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCrossFormationResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCrossPvpBuyResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCrossPvpRewardResp>);

namespace crosspvp {
namespace {

// Default options; kNoRetry turns off that one field and keeps the other defaults.
constexpr RequestOptions kRetry{};
constexpr RequestOptions kNoRetry{.retry = false};

// The own player id as the one argument of the commands that take it.
std::shared_ptr<ServerAccept> OwnAccept(const NimblyHttpWrapper& h) {
  auto req = std::make_shared<ServerAccept>();
  // Without a player record accStr keeps its default value and the request is still made.
  if (h.playerInfo) req->accStr = h.playerInfo->playerId;
  return req;
}

template <class TReq, class TResp>
void Send(const char* command, std::shared_ptr<TReq> req, NimblyHttpWrapper::OnFinished<TResp> onFinished,
          OnError onError, const RequestOptions& options) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a holder neither callback runs, so a caller must not count on one of them being
  // called.
  if (!h) return;
  h->NimblyHttpRequest<TReq, TResp>(command, std::move(req), std::move(onFinished), std::move(onError), options);
}

template <class TResp>
void SendOwn(const char* command, NimblyHttpWrapper::OnFinished<TResp> onFinished, OnError onError) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // The holder is looked up here as well as in Send because OwnAccept reads the player id from it.
  Send<ServerAccept, TResp>(command, OwnAccept(*h), std::move(onFinished), std::move(onError), kRetry);
}

}  // namespace

std::string RefusalText(const char* prefix, int32_t status, const std::string& msg) {
  // With an empty msg, kBuyPrefix and status 3 give the key "crosspvp_reset_3".
  if (!msg.empty()) return msg;
  return SysDelegate::Localised(std::string(prefix) + std::to_string(status));
}

void InitCrossPvp(NimblyHttpWrapper::OnFinished<NimblyInitCrossPvpInfo> onFinished, OnError onError) {
  SendOwn<NimblyInitCrossPvpInfo>("initCrossPvp", std::move(onFinished), std::move(onError));
}

void SelectCrossPvpOpp(NimblyHttpWrapper::OnFinished<NimblySelectCrossPvpOppResp> onFinished, OnError onError) {
  SendOwn<NimblySelectCrossPvpOppResp>("selectCrossPvpOpp", std::move(onFinished), std::move(onError));
}

void GetRevengeCrossPvpOpp(int64_t time, NimblyHttpWrapper::OnFinished<NimblySelectCrossPvpOppResp> onFinished) {
  auto req = std::make_shared<NimblyCrossRevengeReq>();
  // The time tells the server which fight is to be avenged; the main window passes the fight
  // record's timestamp.
  req->time = time;
  Send<NimblyCrossRevengeReq, NimblySelectCrossPvpOppResp>("getRevengeCrossPvpOpp", std::move(req),
                                                           std::move(onFinished), nullptr, kNoRetry);
}

void ChangeCrossFormation(std::shared_ptr<NimblyCrossFormationPB> req,
                          NimblyHttpWrapper::OnFinished<NimblyCrossFormationResp> onFinished) {
  Send<NimblyCrossFormationPB, NimblyCrossFormationResp>("ChangeCrossFormation", std::move(req),
                                                         std::move(onFinished), nullptr, kRetry);
}

void StartCrossPvpBattle(std::shared_ptr<NimblyCrossFormationPB> req, NimblyHttpWrapper::OnFinished<NimblyBattleResp> onFinished,
                         OnError onError) {
  Send<NimblyCrossFormationPB, NimblyBattleResp>("startCrossPvpBattle", std::move(req), std::move(onFinished),
                                                 std::move(onError), kRetry);
}

void CrossPvpBuyCount(NimblyHttpWrapper::OnFinished<NimblyCrossPvpBuyResp> onFinished, OnError onError) {
  SendOwn<NimblyCrossPvpBuyResp>("CrossPvpBuyCount", std::move(onFinished), std::move(onError));
}

void CrossPvpResetCD(NimblyHttpWrapper::OnFinished<NimblyCrossPvpBuyResp> onFinished) {
  SendOwn<NimblyCrossPvpBuyResp>("CrossPvpResetCD", std::move(onFinished), nullptr);
}

void CheckCrossPvpReward(NimblyHttpWrapper::OnFinished<NimblyCrossPvpRewardResp> onFinished) {
  SendOwn<NimblyCrossPvpRewardResp>("CheckCrossPvpReward", std::move(onFinished), nullptr);
}

bool& HostingMatchAwaitingEnd() {
  // The static lives as long as the process, so the mark outlasts the windows that set and clear
  // it. Callers assign through the returned reference.
  static bool awaiting = false;
  return awaiting;
}

}  // namespace crosspvp

/*
 * Sends the melee arena's commands through the shared NimblyHttpWrapper and passes the typed
 * replies to the caller's callbacks; no state is kept here. Commands that need no more than the
 * player id go through SendAccept, changes of horses and fight souls through SendChange, and the
 * rest build and send their own request. When there is no wrapper instance, a call returns without
 * running either callback, so a caller must not count on hearing back.
 */
#include "modes/arena/MeleeCommands.h"

#include <utility>

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/FightSouls.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"

// Defines the reply envelope for every reply type used by the functions below; a command with a
// new reply type calls for a line of its own here.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPEquipInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPDeclarationResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPRefreshWuJiangResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePvpBattleEndResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitMeleePvpInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePvpInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetBattleRewardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleeRankResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPJoinResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPRefreshOPPResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleeStartBattleResp>);

namespace melee {

namespace {

// A command whose request is the own player id.
template <class Resp>
void SendAccept(const char* command, NimblyHttpWrapper::OnFinished<Resp> onFinished, OnError onError) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<ServerAccept>();
  // Without player info the request is still sent, with accStr as ServerAccept leaves it by
  // default.
  if (h->playerInfo) req->accStr = h->playerInfo->playerId;
  h->NimblyHttpRequest<ServerAccept, Resp>(command, std::move(req), std::move(onFinished), std::move(onError),
                                           RequestOptions{});
}

}  // namespace

void InitMeleePVPEquip(NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished, OnError onError) {
  SendAccept(melee_cmd::kInitEquip, std::move(onFinished), std::move(onError));
}

void InitMeleePvp(NimblyHttpWrapper::OnFinished<NimblyInitMeleePvpInfo> onFinished, OnError onError) {
  SendAccept(melee_cmd::kInit, std::move(onFinished), std::move(onError));
}

void RefreshMeleePVP(NimblyHttpWrapper::OnFinished<NimblyMeleePvpInfo> onFinished, OnError onError) {
  SendAccept(melee_cmd::kRefresh, std::move(onFinished), std::move(onError));
}

void GetBattleReward(NimblyHttpWrapper::OnFinished<NimblyGetBattleRewardResp> onFinished) {
  // No error callback is passed, so this function gives its caller no way to hear of a failed
  // request; MeleeRank and MeleeRankAsInit do the same.
  SendAccept(melee_cmd::kGetBattleReward, std::move(onFinished), nullptr);
}

void MeleeRank(NimblyHttpWrapper::OnFinished<NimblyMeleeRankResp> onFinished) {
  SendAccept(melee_cmd::kRank, std::move(onFinished), nullptr);
}

void MeleePVPJoin(NimblyHttpWrapper::OnFinished<NimblyMeleePVPJoinResp> onFinished, OnError onError) {
  SendAccept(melee_cmd::kJoin, std::move(onFinished), std::move(onError));
}

void MeleeRankAsInit(NimblyHttpWrapper::OnFinished<NimblyInitMeleePvpInfo> onFinished) {
  // The same command as in MeleeRank, but with the reply read as NimblyInitMeleePvpInfo, so code
  // that works with the opening data can take it directly. The choice of function decides how the
  // reply is read.
  SendAccept(melee_cmd::kRank, std::move(onFinished), nullptr);
}

void RefreshMeleePVPOPP(NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshOPPResp> onFinished, OnError onError) {
  SendAccept(melee_cmd::kRefreshOpp, std::move(onFinished), std::move(onError));
}

void MeleeStartBattle(std::shared_ptr<NimblyMeleeStartBattleReq> req,
                      NimblyHttpWrapper::OnFinished<NimblyMeleeStartBattleResp> onFinished, OnError onError) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // The caller builds this request itself, so it may be null; a null one is dropped without a call
  // to onFinished or onError.
  if (!h || !req) return;
  h->NimblyHttpRequest<NimblyMeleeStartBattleReq, NimblyMeleeStartBattleResp>(
      melee_cmd::kStartBattle, std::move(req), std::move(onFinished), std::move(onError), RequestOptions{});
}

void MeleePVPAutoEquip(std::vector<std::string> wuJiangs, NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyMeleePVPAutoEquipReq>();
  // The list is sent in the order given and unchecked, even when empty. The reply type is that of
  // InitMeleePVPEquip, so one handler can serve both.
  req->wuJiangs = std::move(wuJiangs);
  h->NimblyHttpRequest<NimblyMeleePVPAutoEquipReq, NimblyMeleePVPEquipInfo>(
      melee_cmd::kAutoEquip, std::move(req), std::move(onFinished), nullptr, RequestOptions{});
}

void MeleePVPDeclaration(std::string declaration, NimblyHttpWrapper::OnFinished<NimblyMeleePVPDeclarationResp> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyMeleePVPDeclarationReq>();
  req->declaration = std::move(declaration);
  h->NimblyHttpRequest<NimblyMeleePVPDeclarationReq, NimblyMeleePVPDeclarationResp>(
      melee_cmd::kDeclaration, std::move(req), std::move(onFinished), nullptr, RequestOptions{});
}

namespace {

// A change of the arena's copies: every such command answers with the changed copy.
template <class Req>
void SendChange(const char* command, std::shared_ptr<Req> req,
                NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  // The request type varies while the reply type is fixed, so a new change command needs just its
  // request, provided that it answers with NimblyMeleePVPRefreshWuJiangResp. The caller gets no
  // error callback here either.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyHttpRequest<Req, NimblyMeleePVPRefreshWuJiangResp>(command, std::move(req), std::move(onFinished), nullptr,
                                                              RequestOptions{});
}

}  // namespace

void MeleeHorse(const char* command, std::string wuJiang, int32_t horseId,
                NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  // The command is the caller's choice, unlike in the functions below, and has to be one that
  // takes NimblyEquipHorseReq; the compiler cannot check that the two match.
  auto req = std::make_shared<NimblyEquipHorseReq>();
  req->wuJiang = std::move(wuJiang);
  req->horseId = horseId;
  SendChange(command, std::move(req), std::move(onFinished));
}

void MeleeUnloadHorse(std::string wuJiang, NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  auto req = std::make_shared<NimblyUnloadHorseReq>();
  req->wuJiang = std::move(wuJiang);
  SendChange(melee_cmd::kUnloadHorse, std::move(req), std::move(onFinished));
}

void MeleeEquipFightSoul(std::string wuJiang, int32_t pos, int32_t soulId,
                         NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  auto req = std::make_shared<NimblyEquipFightSoulReq>();
  // Both pos and soulId are sent unchecked; for taking a soul off, MeleeUnloadFightSoul sends the
  // pos alone.
  req->wuJiang = std::move(wuJiang);
  req->pos = pos;
  req->soulId = soulId;
  SendChange(melee_cmd::kEquipFightSoul, std::move(req), std::move(onFinished));
}

void MeleeUnloadFightSoul(std::string wuJiang, int32_t pos,
                          NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  auto req = std::make_shared<NimblyUnloadFightSoulReq>();
  req->wuJiang = std::move(wuJiang);
  req->pos = pos;
  SendChange(melee_cmd::kUnloadFightSoul, std::move(req), std::move(onFinished));
}

void MeleeFightSoulOne(bool unload, std::string wuJiang,
                       NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  // Two branches are needed because the commands differ in request type, not just in name. With
  // unload true, kUnloadFightSoulOne is sent and the function ends there; with false,
  // kEquipFightSoulOne is sent. Neither branch sets a pos or a soulId.
  if (unload) {
    auto req = std::make_shared<NimblyUnloadFightSoulOneReq>();
    req->wuJiang = std::move(wuJiang);
    return SendChange(melee_cmd::kUnloadFightSoulOne, std::move(req), std::move(onFinished));
  }
  auto req = std::make_shared<NimblyEquipFightSoulOneReq>();
  req->wuJiang = std::move(wuJiang);
  SendChange(melee_cmd::kEquipFightSoulOne, std::move(req), std::move(onFinished));
}

void MeleePvpBattleEnd(bool isWin, NimblyHttpWrapper::OnFinished<NimblyMeleePvpBattleEndResp> onFinished,
                       OnError onError) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyMeleePvpBattleEndReq>();
  // The outcome is the one value set in this request. Unlike the change commands, this one passes
  // onError on, so the caller can react when the result does not get through.
  req->isWin = isWin;
  h->NimblyHttpRequest<NimblyMeleePvpBattleEndReq, NimblyMeleePvpBattleEndResp>(
      melee_cmd::kBattleEnd, std::move(req), std::move(onFinished), std::move(onError), RequestOptions{});
}

}  // namespace melee

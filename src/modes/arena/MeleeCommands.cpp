#include "modes/arena/MeleeCommands.h"

#include <utility>

#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/SessionCore.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPEquipInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPDeclarationResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMeleePVPRefreshWuJiangResp>);

namespace melee {

void InitMeleePVPEquip(NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished, OnError onError) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<ServerAccept>();
  if (h->playerInfo) req->accStr = h->playerInfo->playerId;
  h->NimblyHttpRequest<ServerAccept, NimblyMeleePVPEquipInfo>(melee_cmd::kInitEquip, std::move(req), std::move(onFinished),
                                                              std::move(onError), RequestOptions{});
}

void MeleePVPAutoEquip(std::vector<std::string> wuJiangs, NimblyHttpWrapper::OnFinished<NimblyMeleePVPEquipInfo> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyMeleePVPAutoEquipReq>();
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

void MeleeHorse(const char* command, std::string wuJiang, int32_t horseId,
                NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyEquipHorseReq>();
  req->wuJiang = std::move(wuJiang);
  req->horseId = horseId;
  h->NimblyHttpRequest<NimblyEquipHorseReq, NimblyMeleePVPRefreshWuJiangResp>(command, std::move(req), std::move(onFinished),
                                                                             nullptr, RequestOptions{});
}

void MeleeUnloadHorse(std::string wuJiang, NimblyHttpWrapper::OnFinished<NimblyMeleePVPRefreshWuJiangResp> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<NimblyUnloadHorseReq>();
  req->wuJiang = std::move(wuJiang);
  h->NimblyHttpRequest<NimblyUnloadHorseReq, NimblyMeleePVPRefreshWuJiangResp>(
      melee_cmd::kUnloadHorse, std::move(req), std::move(onFinished), nullptr, RequestOptions{});
}

}  // namespace melee

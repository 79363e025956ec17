/*
 * Prepares the tower's data for the shared carried-formation window, which does the remaining
 * work. Opening takes the fight parameters, fills formationInfo with the candidates and hands the
 * run's wise skill ids to the base for loading.
 */
#include "modes/challenge/tongtianformationNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"
#include "records/Generals.h"

using namespace challenge_detail;

void tongtianformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<tongtianformationNimblyUIManager>("tongtianformationNimblyUIManager");
}

void tongtianformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  TakeFightPars(p);
  // Older or shorter parameter lists are accepted: without a third entry there is simply no update
  // callback.
  onUpdate = p.size() > 2 ? BoxedAction::From(p[2]) : nullptr;
  plat::LiveRef<tongtianformationNimblyUIManager> self(this);
  NimblyHttpWrapper* h = Holder();
  // The catalogue answers at once from the tower cache.
  if (h)
    h->NimblyTongTianFormation(
        [self](std::shared_ptr<FormationResp<TongTianWuJiangEx>> resp) {
          if (tongtianformationNimblyUIManager* w = self.get(); w && resp) w->formationInfo = std::move(resp);
        },
        nullptr);
  const auto info = h ? h->NimblyGetTongTianInfo() : nullptr;
  std::vector<std::string> ids;
  // Without a saved formation the list stays empty, and loading goes on without wise skills.
  if (info && info->formation) ids = NimblyHttpWrapper::NimblyGetWiseskillIds(info->formation->wiseSkillDatas);
  LoadWhenCached(std::move(ids), std::move(onFinished));
}

int32_t tongtianformationNimblyUIManager::NimblyEntryClass(const Entry& entry) {
  return CarriedEntryClass<TongTianWuJiangEx>(entry);
}

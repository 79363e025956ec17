/*
 * Opens the gates' formation window. It keeps the opening parameters, asks the catalogue for the
 * candidates of the gate in parameter 2, then passes the remembered wise-skill ids and the
 * completion to LoadWhenCached.
 */
#include "modes/challenge/GuoGuanFormationNimblyUIManager.h"

#include <utility>
#include <vector>

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Generals.h"

using namespace challenge_detail;

void GuoGuanFormationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<GuoGuanFormationNimblyUIManager>("GuoGuanFormationNimblyUIManager");
}

void GuoGuanFormationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  TakeFightPars(p);
  // A missing or non-int32 third parameter becomes 0, so a short or null parameter list still
  // opens the window.
  const int32_t current = p.size() > 2 && p[2].IsInt32() ? p[2].AsInt32() : 0;
  plat::LiveRef<GuoGuanFormationNimblyUIManager> self(this);
  NimblyHttpWrapper* h = Holder();
  std::vector<std::string> ids;
  // The catalogue answers at once from the stored GuoGuan record.
  if (h) {
    h->NimblyGuoGuanFormation(
        current,
        [self](std::shared_ptr<FormationResp<TongTianWuJiangEx>> resp) {
          // A null reply keeps the formation info already held.
          if (GuoGuanFormationNimblyUIManager* w = self.get(); w && resp) w->formationInfo = std::move(resp);
        },
        nullptr);
    ids = h->NimblyGetGuoGuanWiseSKillIds();
  }
  LoadWhenCached(std::move(ids), std::move(onFinished));
}

/*
 * Prepares the formation window before it shows: keeps the fight parameters, takes the candidates,
 * then loads with the run's wise skill ids. The order counts, as formationInfo has to be filled
 * before LoadWhenCached goes on.
 */
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"

#include <utility>
#include <vector>

#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"

using namespace challenge_detail;

void alwaysAttackformationNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<alwaysAttackformationNimblyUIManager>("alwaysAttackformationNimblyUIManager");
}

void alwaysAttackformationNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  TakeFightPars(pars ? *pars : plat::ValueArray{});
  NimblyHttpWrapper* h = Holder();
  // The catalogue answers at once from the endless attack's cache.
  plat::LiveRef<alwaysAttackformationNimblyUIManager> self(this);
  if (h)
    h->NimblyAlwaysAttackFormation(
        [self](std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>> resp) {
          // An empty reply leaves the earlier formationInfo in place.
          if (alwaysAttackformationNimblyUIManager* w = self.get(); w && resp) w->formationInfo = std::move(resp);
        },
        nullptr);
  // Without a run the id list is empty, but the load still goes ahead and receives onFinished.
  const auto run = h ? h->NimblyAlwaysAttackInfo() : nullptr;
  LoadWhenCached(run ? NimblyHttpWrapper::NimblyGetWiseskillIds(run->wiseskillDatas) : std::vector<std::string>{},
                 std::move(onFinished));
}

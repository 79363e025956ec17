/*
 * Shows what a sweep of the endless attack brought: silver, items and generals, followed by any
 * destinies the new generals complete. The reply and the names owned before the sweep come in as
 * opening values, as the sweep is already done by then. NimblyLoadValue fills the lists once their
 * row assets are cached, and NimblyDoShowUI lays them out and starts the delayed destiny routine.
 * That routine runs under the name kDestinyTask, by which closing or deactivating the popup stops
 * it.
 */
#include "modes/challenge/alwaysattacksaodangNimblyUIManager.h"

#include <utility>

#include "battle/windows/NimblyBattleEndItemList.h"
#include "battle/windows/NimblyBattleEndPVEWuJiangList.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/NimblyDestinyHelper.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "resources/ObjectCache.h"

using namespace challenge_detail;

void alwaysattacksaodangNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<alwaysattacksaodangNimblyUIManager>("alwaysattacksaodangNimblyUIManager");
}

const UIHandlers& alwaysattacksaodangNimblyUIManager::Handlers() const {
  using W = alwaysattacksaodangNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseNimblyClick).NIMBLY_ON(W, OnsureNimblyClick);
  return table;
}

void alwaysattacksaodangNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) itemList = l->GetOrAddComponent<NimblyBattleEndItemList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndPVEWuJiangList>();
  silverLabel = At<plat::ui::Label>(o, "labels", 0);
}

void alwaysattacksaodangNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  resp = p.size() > 0 ? p[0].As<NimblyAlwaysAttackSaoDangResp>() : nullptr;
  // These names must date from before the sweep, or the generals it brought would not count as new
  // in ShowDestinies.
  allWuJiangNames = TextsAt(p, 1);
  plat::LiveRef<alwaysattacksaodangNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    // Filling is skipped for a window that is gone, but the opening is reported as finished either
    // way.
    if (alwaysattacksaodangNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached),
                       {NimblyBattleEndItemList::kRowAsset, NimblyBattleEndPVEWuJiangList::kRowAsset});
  else
    cached();
}

void alwaysattacksaodangNimblyUIManager::NimblyLoadValue() {
  // Without a reply the popup shows empty lists; the destiny routine checks resp itself and then
  // offers nothing.
  const NimblyAlwaysAttackSaoDangResp empty;
  const NimblyAlwaysAttackSaoDangResp& r = resp ? *resp : empty;
  if (NimblyBattleEndPVEWuJiangList* l = wujiangList.get()) {
    l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(r.wuJiangs), 0, false);
    // Follows the update, so that the effect plays on the rows of this sweep.
    l->NimblyplayFx();
  }
  SetText(silverLabel.get(), "+" + std::to_string(r.silver));
  if (NimblyBattleEndItemList* l = itemList.get())
    l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(r.rewardItems), 0, false);
}

void alwaysattacksaodangNimblyUIManager::NimblyDoShowUI() {
  // The base's show step comes first, then the layout, then the routine, so its delay counts from
  // the moment the popup is shown.
  UIManager::NimblyDoShowUI();
  if (NimblyBattleEndItemList* l = itemList.get()) l->Reposition();
  if (NimblyBattleEndPVEWuJiangList* l = wujiangList.get()) l->Reposition();
  StartRoutine(kDestinyTask, ShowDestinies(plat::LiveRef<alwaysattacksaodangNimblyUIManager>(this)));
}

void alwaysattacksaodangNimblyUIManager::NimblyDeActive() {
  UIManager::NimblyDeActive();
  // Keeps a waiting routine from bringing up destinies over another window once this one is
  // inactive.
  StopRoutine(kDestinyTask);
}

void alwaysattacksaodangNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<alwaysattacksaodangNimblyUIManager> self(this);
  formation_base::BindShadeClick([self] {
    if (alwaysattacksaodangNimblyUIManager* w = self.get()) w->OnCloseNimblyClick(nullptr);
  });
}

plat::Routine alwaysattacksaodangNimblyUIManager::ShowDestinies(plat::LiveRef<alwaysattacksaodangNimblyUIManager> self) {
  co_yield plat::WaitSeconds(kDestinyDelay);
  // The popup can close during the delay, so the reference is resolved only after the wait. The
  // routine is static for the same reason and keeps no raw pointer across it.
  alwaysattacksaodangNimblyUIManager* w = self.get();
  if (!w || !w->resp) co_return;
  NimblyDestinyHelper::NimblyShowUnlockedDestines(NewGenerals(w->resp->rewardItems, w->allWuJiangNames));
}

// The destinies are not offered once the popup is on its way out.
void alwaysattacksaodangNimblyUIManager::OnCloseNimblyClick(plat::SceneObject*) {
  StopRoutine(kDestinyTask);
  NimblyReturnBack(sceneObject(), nullptr);
}

// Confirming is the same as closing, so this path stops the destiny routine too.
void alwaysattacksaodangNimblyUIManager::OnsureNimblyClick(plat::SceneObject* sender) { OnCloseNimblyClick(sender); }

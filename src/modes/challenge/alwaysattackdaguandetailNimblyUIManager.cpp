/*
 * Shows one chapter of the endless attack and passes the player on to the formation window.
 * NimblyDoInitShow reads the opening values into fields, waits for the reward row asset and then
 * lets NimblyLoadValue fill the labels, the fight button and the reward list. The popup never runs
 * the fight callback itself: it keeps it in onFight and hands it to the formation window. canFight
 * governs both the look of the button and whether a tap does anything.
 */
#include "modes/challenge/alwaysattackdaguandetailNimblyUIManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/Format.h"
#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/NimblyAlwaysAttackTbl.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyDropItemList.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Challenge.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"

using namespace challenge_detail;

void alwaysattackdaguandetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<alwaysattackdaguandetailNimblyUIManager>(
      "alwaysattackdaguandetailNimblyUIManager");
}

const UIHandlers& alwaysattackdaguandetailNimblyUIManager::Handlers() const {
  using W = alwaysattackdaguandetailNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick).NIMBLY_ON(W, OnTiaoZhanNimblyClick);
  return table;
}

void alwaysattackdaguandetailNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  desp = At<plat::ui::Label>(o, "labels", 1);
  number = At<plat::ui::Label>(o, "labels", 2);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 0)) rewardList = l->GetOrAddComponent<NimblyDropItemList>();
  tiaoZhanBtn = ObjectAt(o, "objects", 1);
}

void alwaysattackdaguandetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  daguan = p.size() > 0 ? p[0].As<NimblyAlwaysAttackDaGuanItem>() : nullptr;
  // A missing or wrongly typed value counts as false, so the fight stays closed unless the opener
  // clearly allows it.
  canFight = p.size() > 1 && p[1].IsBool() && p[1].AsBool();
  onFight = p.size() > 2 ? p[2] : plat::Value();
  total = p.size() > 3 && p[3].IsInt32() ? p[3].AsInt32() : kDefaultTotal;
  plat::LiveRef<alwaysattackdaguandetailNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // The opening is finished even if the window went away while the asset loaded, so whoever waits
  // for it is not left hanging; only the filling is skipped.
  auto cached = [self, done] {
    if (alwaysattackdaguandetailNimblyUIManager* w = self.get()) w->NimblyLoadValue();
    (*done)();
  };
  // The rows are made from this asset, so the list is filled only once it is cached. Without a
  // cache object the popup fills at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), {NimblyDropItemList::kRowAsset});
  else
    cached();
}

std::vector<std::string> alwaysattackdaguandetailNimblyUIManager::NimblyRewardNames(const NimblyAlwaysAttackDaGuanItem& d) {
  std::vector<std::string> names;
  for (const auto& r : d.rewards) {
    if (!r) continue;
    // The mapping comes before the duplicate check, because two different rewards can be shown as
    // the same item. Rewards that map to "a", "c" and "a" give "c", "a" after the sort.
    std::string shown = NimblyAlwaysAttackDaGuanItem::ConvertDropItem(r->name);
    if (std::find(names.begin(), names.end(), shown) == names.end()) names.push_back(std::move(shown));
  }
  std::stable_sort(names.begin(), names.end(), std::greater<>());
  return names;
}

void alwaysattackdaguandetailNimblyUIManager::NimblyLoadValue() {
  // Stands in when no chapter was passed, so the popup opens with an empty title and description
  // instead of failing.
  const NimblyAlwaysAttackDaGuanItem none;
  const NimblyAlwaysAttackDaGuanItem& d = daguan ? *daguan : none;
  // The id widened, so the last id has a number too
  SetText(number.get(), StringFormatArgs(kNumberFormat, static_cast<int64_t>(d.id) + 1, total));
  SetText(title.get(), daguan ? NimblyAlwaysAttackTbl::Cell(d.id, NimblyAlwaysAttackTbl::title) : std::string());
  SetText(desp.get(), daguan ? NimblyAlwaysAttackTbl::Cell(d.id, NimblyAlwaysAttackTbl::desp) : std::string());
  NimblyButtonHelper::NimblySetButtonEnabledOrange(tiaoZhanBtn.get(), canFight);
  if (NimblyDropItemList* l = rewardList.get()) l->UpdateList(NimblyRewardNames(d), 0, false);
}

void alwaysattackdaguandetailNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  // The rows were created while the window was still opening; they are laid out here, after the
  // base's show step.
  if (NimblyDropItemList* l = rewardList.get()) l->Reposition();
}

void alwaysattackdaguandetailNimblyUIManager::NimblyDoAfterEnable() {
  plat::LiveRef<alwaysattackdaguandetailNimblyUIManager> self(this);
  // A tap outside the popup takes the same path as the close button. The window is looked up at
  // the tap, since the binding may outlast it.
  formation_base::BindShadeClick([self] {
    if (alwaysattackdaguandetailNimblyUIManager* w = self.get()) w->OnCloseBtnNimblyClick(nullptr);
  });
}

void alwaysattackdaguandetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  NimblyReturnBack(sceneObject(), nullptr);
}

void alwaysattackdaguandetailNimblyUIManager::OnTiaoZhanNimblyClick(plat::SceneObject*) {
  // The button is off then; a call from elsewhere is refused all the same.
  if (!canFight) return;
  NimblyShowWindow(sceneObject(), kFormationWindow, plat::ValueArray{onFight, plat::Value(int32_t{2})}, false, nullptr);
}

#include "generals/growth/WuJiangInheritNimblyUIManager.h"

#include <utility>

#include "api/GeneralDetailRequests.h"
#include "core/LayerManager.h"
#include "generals/growth/WuJiangInheritList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

using W = WuJiangInheritNimblyUIManager;
using widget_steps::SetShown;

void WuJiangInheritNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& WuJiangInheritNimblyUIManager::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(BaseNimblyUIManager::Handlers()).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void WuJiangInheritNimblyUIManager::NimblyInitOther() {
  // The shared currency bar hides while this window is on top.
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  plat::LiveRef<plat::SceneObject>* objects[] = {&choicePanel,     &backgroundPanel, &scrollView,    &leftAddPanel,
                                                 &rightAddPanel,   &leftWuJiangBtn,  &rightWuJiangBtn, &leftStars,
                                                 &rightStars,      &leftNameGroup,   &rightNameGroup,  &costGroup};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = plat::ui::ObjectAt(o, "objects", i);
  for (size_t i = 0; i < kLabels; ++i) labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  leftAddFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  rightAddFx = plat::ui::At<UI3DFX>(o, "effects", 1);
  // Both sides start empty: no differences, no cost, both add panels offered.
  for (const auto* diffs : {&kLeftDiffs, &kRightDiffs})
    for (size_t i : *diffs)
      if (plat::ui::Label* l = labels[i].get()) SetShown(l->sceneObject(), false);
  SetShown(costGroup.get(), false);
  SetShown(choicePanel.get(), false);
  SetShown(leftAddPanel.get(), true);
  SetShown(rightAddPanel.get(), true);
  for (UI3DFX* fx : {leftAddFx.get(), rightAddFx.get()})
    if (fx) fx->Play(nullptr);
}

void WuJiangInheritNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (pars && !pars->empty())
    if (auto left = (*pars)[0].As<WuJiangBase>()) _leftWuJiangBase = std::move(left);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Either opening request failed (its error is shown by the request path): the opening ends and
  // the window goes back one window.
  auto failed = [self, done] {
    (*done)();
    if (auto* w = self.get()) w->ReturnAfterFailure();
  };
  auto cached = [self, done, failed] {
    auto* w = self.get();
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!w) return;
    if (!h) return failed();
    api::GetWujiangAttrInfo(*h, [self, done, failed](std::shared_ptr<WuJiangDetailAddAttribute> added) {
      auto* w = self.get();
      NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
      if (!w) return;
      if (!h) return failed();
      if (added) w->TakeAddAttribute(*added);
      api::ExclusiveWeapons(*h, [self, done](std::shared_ptr<ExclusiveWeaponsAttributeResp> weapons) {
        auto* w = self.get();
        if (!w || done->called()) return;
        w->sources.exclusiveWeaponsResp = std::move(weapons);
        (*done)();
        if (plat::SceneObject* b = w->backgroundPanel.get()) b->SetLayer(LayerManager::After3DUILayer);
      }, failed);
    }, failed);
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {growth::WuJiangInheritList::kRowAsset});
  else
    cached();
}

void WuJiangInheritNimblyUIManager::TakeAddAttribute(const WuJiangDetailAddAttribute& added) {
  sources.zlzyAttirbute = added.zlzyAttribute;
  sources.yybgAddAtrributte = added.yybgAddAtrributte;
  sources.prestigeInfo = added.prestigeInfo;
  sources.wiseSkillPassiveAdd = added.wiseSkillPassiveAdd;
  sources.therionBossTeamAdd = added.therionBossTeamAdd;
  sources.factionWeaponAttr = added.factionWeaponAttr;
  sources.weaponTrainTeamAdd = added.weaponTrainTeamAdd;
  swornTeamAddValue = added.swornTeamAddValue;
}

void WuJiangInheritNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = h ? h->sysInfo.get() : nullptr;
  _wuJiangInheritCostArr = sys ? sys->wuJiangInheritCostArr : std::vector<int32_t>{};
  _inheritItemId = sys ? sys->inheritItemId : std::string();
}

// The counting animation stops when the window object goes inactive, before it would clear the
// flag: clearing it here keeps the inherit and general buttons working when the window shows again.
void WuJiangInheritNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  _isAttributeChanging = false;
}

void WuJiangInheritNimblyUIManager::NimblyDeActive() { _isAttributeChanging = false; }

void WuJiangInheritNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

void WuJiangInheritNimblyUIManager::ReturnAfterFailure() { NimblyReturnBack(sceneObject(), nullptr); }

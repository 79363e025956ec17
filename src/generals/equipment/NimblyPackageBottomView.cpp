/*
 * Builds and runs the bag's tab bar. The static NimblyShow loads the asset and creates the bar,
 * and DoEnable then filters the strip by unlock state before marking the tab, setting the red dot
 * and starting the effect. Player data, limits and stage are read from the HTTP wrapper at each
 * use and not stored in the bar. Work that may run later holds LiveRefs, so it does nothing once
 * its target is gone.
 */
#include "generals/equipment/NimblyPackageBottomView.h"

#include <memory>
#include <utility>

#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/ButtonList.h"
#include "ui/ButtonListContainer.h"
#include "ui/NimblyFloatView.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

namespace {

constexpr float kToastMoveTime = 2.0f;
constexpr float kToastWaitTime = 0.5f;

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, kToastMoveTime, kToastWaitTime);
}

// Null without the HTTP wrapper or without a player record. The pointer carries no ownership, so
// callers use it at once and do not keep it.
const NimblyPlayerInfo* Player() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblyPlayerInfo().get() : nullptr;
}

const NimblySysInfo* Sys() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblySysInfo().get() : nullptr;
}

// Falls back to 0 without the HTTP wrapper, which fails any positive stage limit.
int32_t StageId() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->CurrentLevelId() : 0;
}

// Without an SDK helper instance purchases count as not hidden, so the "Horse" tab then depends on
// level and stage alone.
bool PurchasesHidden() {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  return sdk && sdk->HideSubmit();
}

// Replaces the current window by the named one (no parameters, 3D scene not first), unless it is
// the current window already.
void ChangeTo(const std::string& windowName, plat::SceneObject* sender) {
  UIController* ctrl = UIController::instance();
  if (!ctrl || ctrl->currentWindow == windowName) return;
  // The window manager makes the change when there is one; the controller is the fallback and gets
  // the same arguments.
  if (UIManager* current = ctrl->uiManager.get()) current->NimblyChangeWindow(sender, windowName, std::nullopt, false, nullptr);
  else ctrl->ChangeWindow(sender, windowName, std::nullopt, false, nullptr);
}

}  // namespace

void NimblyPackageBottomView::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblyPackageBottomView>("NimblyPackageBottomView");
}

void NimblyPackageBottomView::SetUp() {
  plat::SceneObject* o = sceneObject();
  // An asset without a bar leaves bottomList unset, which DoEnable handles by skipping the
  // filtering.
  if (auto* bars = o->GetComponent<ButtonListContainer>(); bars && !bars->buttonLists.empty())
    bottomList = bars->buttonLists.front();
  packageObj = plat::ui::ObjectAt(o, "objects", 0);
  horseObj = plat::ui::ObjectAt(o, "objects", 1);
  plat::LiveRef<NimblyPackageBottomView> self(this);
  if (plat::SceneObject* tab = packageObj.get())
    tab->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyPackageBottomView* v = self.get()) v->OnPackageNimblyClick(sender);
    };
  if (plat::SceneObject* tab = horseObj.get())
    tab->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyPackageBottomView* v = self.get()) v->OnHorseNimblyClick(sender);
    };
}

void NimblyPackageBottomView::OnDestroy() {
  // The group name is one constant shared by all bars, so this clears what the static NimblyShow
  // cached and not something kept per bar.
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, false);
}

void NimblyPackageBottomView::NimblyShow(plat::SceneObject* parent, NimblyEPackageType huodongType) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  plat::LiveRef<plat::SceneObject> under(parent);
  cache->CacheAssets(
      false, kGroup, nullptr,
      [under, huodongType] {
        // The cache is looked up again and the parent checked, since either may have gone by the
        // time the asset is ready.
        ObjectCache* c = ObjectCache::instance();
        if (!c || !under) return;
        plat::SceneObject* obj = c->CreateObject(kAssetName, false, nullptr);
        if (!obj) return;
        LocalUtils::Utils::MakeRelation(obj, under.get(), true);
        obj->SetActive(true);
        obj->GetOrAddComponent<NimblyPackageBottomView>()->DoEnable(huodongType);
      },
      {kAssetName});
}

void NimblyPackageBottomView::NimblyShow(NimblyEPackageType curType) { DoEnable(curType); }

bool NimblyPackageBottomView::NimblyIsUnlocked(const std::string& buttonName) {
  const bool package = buttonName == "Package";
  const bool horse = buttonName == "Horse";
  if (!package && !horse) return true;
  const NimblyPlayerInfo* p = Player();
  const NimblySysInfo* s = Sys();
  // While player or system data is missing, both tabs count as locked.
  if (!p || !s) return false;
  const int32_t stage = StageId();
  // Both limits must be met: with otherLevel 10 and otherLevelId 105, a level 12 player at stage
  // 104 does not get the tab.
  if (package) return p->Level >= s->otherLevel && stage >= s->otherLevelId;
  return p->Level >= s->unlockHorseLevel && stage >= s->unlockHorseLevelId && !PurchasesHidden();
}

void NimblyPackageBottomView::DoEnable(NimblyEPackageType curType) {
  plat::LiveRef<NimblyPackageBottomView> self(this);
  auto finished = [self, curType] {
    NimblyPackageBottomView* v = self.get();
    if (!v) return;
    // Must come before Play, because it points fx at the effect of the tab being marked. In the
    // other order the effect of the tab marked earlier would start, or none on the first call.
    v->NimblyShowSelect(curType);
    v->NimblyLoadHint();
    // An effect already playing is left to run, so enabling the bar again for the same tab does
    // not restart it.
    if (UI3DFX* f = v->fx.get(); f && !f->IsPlaying()) f->Play(nullptr);
  };
  ButtonList* strip = bottomList.get();
  // Without a strip the closing steps run at once, so the tab is still marked and the red dot
  // still set.
  if (!strip) return finished();
  strip->ForeachEnable([](plat::SceneObject* button) { return button && NimblyIsUnlocked(button->name()); },
                       std::move(finished), true);
}

bool NimblyPackageBottomView::NimblyPackageHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyHasBox();
}

void NimblyPackageBottomView::NimblyLoadHint() {
  plat::SceneObject* tab = packageObj.get();
  // The check for children guards front(), which is undefined on an empty list.
  if (!tab || tab->children().empty()) return;
  tab->children().front()->SetActive(NimblyPackageHint());
}

void NimblyPackageBottomView::NimblyShowSelect(NimblyEPackageType curType) {
  if (curType == NimblyEPackageType::Horse) NimblyShowSelectedObj(horseObj.get());
  else if (curType == NimblyEPackageType::Package) NimblyShowSelectedObj(packageObj.get());
}

void NimblyPackageBottomView::NimblyShowSelectedObj(plat::SceneObject* tab) {
  if (!tab) return;
  // Becomes null when the tab has no effect, and DoEnable then plays nothing.
  fx = tab->GetComponentInChildren<UI3DFX>(true);
  if (auto* title = tab->GetComponentInChildren<plat::ui::Label>(true)) {
    // Only red, green and blue are written; the label keeps its alpha.
    title->color.r = kMarkedR;
    title->color.g = kMarkedG;
    title->color.b = kMarkedB;
  }
}

void NimblyPackageBottomView::OnPackageNimblyClick(plat::SceneObject* sender) { ChangeTo(kPackageWindow, sender); }

void NimblyPackageBottomView::OnHorseNimblyClick(plat::SceneObject* sender) {
  UIController* ctrl = UIController::instance();
  // ChangeTo makes the same check, but here it has to come before the limits, so that a tap inside
  // the horse window never raises a locked message.
  if (ctrl && ctrl->currentWindow == kHorseWindow) return;
  const NimblyPlayerInfo* p = Player();
  const NimblySysInfo* s = Sys();
  // Missing data counts as 0: without a player record any positive level limit refuses the tap,
  // and without system data both limits are 0.
  const int32_t level = p ? p->Level : 0;
  const int32_t needLevel = s ? s->unlockHorseLevel : 0;
  const int32_t needStage = s ? s->unlockHorseLevelId : 0;
  // The level is tested first, so a player short of both level and stage sees only the level
  // message.
  if (level < needLevel) return Toast(StringFormatArgs(SysDelegate::Localised("wangzheClick"), needLevel));
  if (StageId() < needStage) {
    // levelTitle is a hook that may be unset; the message is then formatted with an empty title.
    const std::string title = CampaignDelegate::levelTitle ? CampaignDelegate::levelTitle(needStage) : std::string();
    return Toast(StringFormatArgs(SysDelegate::Localised("hengsaoClickLevelId"), title));
  }
  ChangeTo(kHorseWindow, sender);
}

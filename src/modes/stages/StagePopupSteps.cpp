#include "modes/stages/StagePopupSteps.h"

#include <cmath>
#include <limits>
#include <utility>

#include "battle/windows/NimblyBattleLoading.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/NimblyDropItemList.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

namespace stages_detail {

// ---- the life-cycle steps of a stage popup ----

void CacheDropRows(const std::string& group, std::function<void()> then) {
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, std::move(then), {NimblyDropItemList::kRowAsset});
  else
    then();
}

void PlaceDrops(const plat::LiveRef<NimblyDropItemList>& list) {
  if (NimblyDropItemList* l = list.get()) l->Reposition();
}

void FillDrops(const plat::LiveRef<NimblyDropItemList>& list, std::vector<std::string> names) {
  NimblyDropItemList* l = list.get();
  if (!l) return;
  l->UpdateList(names, 0, false);
  l->Reposition();
}

void BindShadowToClose(UIManager* window) {
  NimblyShadow* s = NimblyShadow::instance();
  if (!s || !window) return;
  plat::LiveRef<UIManager> self(window);
  s->BindBackgroundClickAction([self](plat::SceneObject*) {
    if (UIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

void CloseOnReload(UIManager* popup) {
  if (popup) popup->NimblyReturnBack(popup->sceneObject(), nullptr);
}

void ReleaseCurrencyRefresh() { BindCurrencyRefresh(nullptr); }

// ---- the fight and the line-up ----

plat::Value Texts(const std::vector<std::string>& texts) {
  plat::ValueArray out;
  for (const std::string& t : texts) out.emplace_back(t);
  return plat::Value(std::move(out));
}

std::vector<std::string> TextsAt(const plat::Value& payload, size_t index) {
  std::vector<std::string> out;
  if (!payload.IsArray() || payload.AsArray().size() <= index) return out;
  const plat::Value& v = payload.AsArray()[index];
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray()) out.push_back(e.IsText() ? e.AsText() : std::string());
  return out;
}

plat::Value LineUp(const NimblyFormation* f) {
  const std::vector<std::string> none;
  return plat::Value(plat::ValueArray{Texts(f ? f->wuJiangs : none), Texts(f ? f->wiseSkillIds : none)});
}

void BindFormationSlots(const std::vector<plat::LiveRef<WuJiangItem>>& slots, const NimblyFormation* f) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  for (size_t i = 0; i < slots.size(); ++i) {
    WuJiangItem* slot = slots[i].get();
    if (!slot) continue;
    std::shared_ptr<WuJiangBase> g;
    if (f && i < f->wuJiangs.size() && h) g = h->NimblyGetWuJiang(f->wuJiangs[i]);
    if (g)
      slot->BindValue(g->name, g->star, g->level, g->breakLevel, g->isAwake, true, 10, 15);
    else
      slot->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
  }
}

int64_t ScaledFight(int64_t fight, float coefficient) {
  const float scaled = static_cast<float>(fight) * coefficient;
  if (std::isnan(scaled)) return 0;
  if (scaled >= static_cast<float>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  if (scaled <= static_cast<float>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(scaled);
}

void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then) {
  auto go = [alive, levels, then = std::move(then)] {
    if (!alive.get()) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    UIController* ui = UIController::instance();
    if (!ui) return;
    // The windows close first: the mode window below takes the fight as the current window.
    ui->ReturnBack(ui->CurrentWindowObject(), levels, then);
  };
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

void LaunchAfterLoading(const plat::LiveRef<UIManager>& popup, int32_t levels, plat::Value payload) {
  // The popup closes first: the window below listens to the event only while it is current.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(popup.get()), levels, [payload = std::move(payload)] {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
  });
}

void OpenFormationForFight(UIManager* popup, const std::shared_ptr<NimblyFormation>& formation,
                           std::function<void(const plat::ValueArray&)> onFight, std::function<void()> onUpdateFight) {
  if (!popup) return;
  plat::ValueArray pars;
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make(std::move(onFight)));
  pars.emplace_back(SysDelegate::Localised("fight"));
  pars.emplace_back();
  pars.emplace_back();
  pars.push_back(BoxedAction::Make(std::move(onUpdateFight)));
  popup->NimblyShowWindow(popup->sceneObject(), "ui_win_pveformation", std::move(pars), true, nullptr);
}

void BindCurrencyRefresh(std::function<void()> refresh) {
  if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->BindUpdateOther(std::move(refresh));
}

}  // namespace stages_detail

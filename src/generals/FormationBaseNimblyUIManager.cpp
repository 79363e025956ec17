/*
 * Draws generals into slots and list cells and gives the formation window its session, toast,
 * shade and page-table access, kept out of the templates so that it compiles once for every
 * candidate type. The window resolves its live references to raw pointers and passes them in for
 * one call; a widget that is missing is skipped. Slots and cells are rebound in place, so each
 * Bind function sets again what another one may have left behind. The end of the file holds the
 * template code that the header declares extern.
 */
#include "generals/FormationBaseNimblyUIManager.h"

#include <cmath>
#include <utility>

#include "core/CampaignDelegate.h"
#include "core/SysDelegate.h"
#include "generals/NimblyFormationWuJiang.h"
#include "generals/NimblyFormationWuJiangItem.h"
#include "generals/NimblyFormationWuJiangList.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace formation_base {

namespace {

using widget_steps::SetText;

template <class W>
void SetWidgetShown(W* w, bool on) {
  if (w) w->sceneObject()->SetActive(on);
}

}  // namespace

void SetShown(plat::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

void BindGeneral(const HeadWidgets& w, const WuJiangBase& g) {
  // A recycled cell may come from a placeholder, which hid these.
  SetWidgetShown(w.frame, true);
  SetWidgetShown(w.icon, true);
  SetWidgetShown(w.talent, true);
  SetText(w.level, std::to_string(g.level));
  if (w.star) {
    NimblyStarHelper::NimblyShowStar(w.star, g.star, w.title ? w.title->depth : 0, {0, 0, 0}, {10, 0, 0}, 13, true,
                                     true);
  }
  SetText(w.title, NimblyDropHelper::NimblyGetWuJiangName(g.name, g.isAwake));
  NimblyAtlasHelper::NimblyBindDropSprite(w.icon, g.name, false);
  NimblyStarHelper::NimblyBindHeadFrame(w.frame, g.breakLevel, false);
  if (w.talent) w.talent->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(g.name));
  SetShown(w.lockObj, g.isLocked);
}

// The frame gets its empty look but is not shown again here, so widgets that last went through
// BindPlaceholderCell would keep it hidden.
void BindEmptySlot(const HeadWidgets& w) {
  SetText(w.level, std::string());
  if (w.star) NimblyStarHelper::NimblyClearStar(w.star);
  SetText(w.title, Localised("waitForBattle"));
  NimblyStarHelper::NimblyBindHeadFrame(w.frame, -1, true);
  SetWidgetShown(w.icon, false);
  SetWidgetShown(w.talent, false);
  SetShown(w.lockObj, false);
}

void BindPlaceholderCell(const HeadWidgets& w) {
  if (w.star) NimblyStarHelper::NimblyClearStar(w.star);
  SetWidgetShown(w.frame, false);
  SetWidgetShown(w.icon, false);
  SetWidgetShown(w.talent, false);
  SetText(w.level, std::string());
  SetText(w.title, std::string());
  SetShown(w.lockObj, false);
}

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
}

int32_t UnlockOptimizeLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // Without a session this and PlayerLevel both give 0, and since 0 < 0 is false the window's
  // level check does not refuse.
  return h && h->NimblySysInfo() ? h->NimblySysInfo()->unLockOptimize : 0;
}

bool CheckFormationWuJiang(const std::vector<std::string>& names) { return CampaignDelegate::checkFormationWuJiang(names); }

void Optimize(const std::vector<std::string>& names, std::function<void()> onDone) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // onDone is dropped uncalled here, so the window neither reloads nor runs its onUpdate.
  if (!h) return;
  // A reply without success leaves the window as it is.
  h->NimblyOptimizeFormation({names}, std::move(onDone), [](auto&&...) {});
}

int64_t ScaledFight(int64_t v, float fightCoefficient) {
  // A float holds 24 significant bits, so large values are rounded before the product: 16777217
  // times 1 gives 16777216. With a coefficient of 1.5, 101 gives 151.5 and shows 151, while -101
  // shows -151.
  const float x = static_cast<float>(v) * fightCoefficient;
  // NaN arises from 0 times an infinite coefficient, for example. It would fail both limit tests
  // below and reach the cast, which is undefined for it.
  if (std::isnan(x)) return 0;
  // 2^63 is exactly representable as a float; every float below it converts.
  constexpr float kLimit = 9223372036854775808.0f;
  if (x >= kLimit) return INT64_MAX;
  // Strict, unlike the upper test: -2^63 itself fits in int64_t, 2^63 does not.
  if (x < -kLimit) return INT64_MIN;
  return static_cast<int64_t>(x);
}

void SetFightButton(plat::ui::Button* button, bool enabled) {
  NimblyButtonHelper::NimblySetButtonEnabledYellowExt(button, enabled, false);
}

void BindShadeClick(std::function<void()> action) {
  if (NimblyShadow* s = NimblyShadow::instance())
    s->BindBackgroundClickAction([action = std::move(action)](plat::SceneObject*) {
      if (action) action();
    });
}

void SetCheckFx(UI3DFX* fx, bool on) {
  if (!fx) return;
  // Either sign counts as playing, so checking a slot that is already checked does not start its
  // effect over.
  const bool playing = fx->IsPlaying() || fx->isPlayed;
  if (!on && playing) fx->Stop();
  if (on && !playing) fx->Play(nullptr);
}

UIPageTable* PageTableOf(plat::SceneObject* window) {
  if (UIPageTable* t = At<UIPageTable>(window, "pageTables", 0)) return t;
  return window ? window->GetComponentInChildren<UIPageTable>(true) : nullptr;
}

void OnPageShown(UIPageTable* table, std::function<void(int32_t, plat::SceneObject*)> onShow) {
  // Assignment replaces an earlier callback, so a table has one listener at a time.
  if (table) table->doOnShow = std::move(onShow);
}

// Lets the header's FightOf reach the fight calculation without including WuJiangFight.h.
int64_t DisplayedFight(const WuJiangBase& g) { return generals::GetFight(g); }

}  // namespace formation_base

// These match the extern template lines in the header; without them, files using the
// FormationWuJiangEx instances would fail to link.
template class NimblyFormationBaseWuJiang<FormationWuJiangEx>;
template class NimblyFormationBaseListItem<FormationWuJiangEx>;
template class FormationBaseNimblyUIManager<FormationWuJiangEx>;

void RegisterFormationBaseComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyFormationWuJiang>("NimblyFormationWuJiang");
  types.Register<NimblyFormationWuJiangItem>("NimblyFormationWuJiangItem");
  types.Register<NimblyFormationWuJiangList>("NimblyFormationWuJiangList");
}

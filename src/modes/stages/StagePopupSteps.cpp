/*
 * Shared steps for stage popups: binding widgets by fixed list positions, filling drops and
 * general slots, showing stars and buttons, closing, and starting a fight. The functions keep no
 * state of their own; popups pass in their fields, so the binding steps must run before those that
 * fill or show. A fight starts in LaunchAfterLoading, which goes through AfterLoadingGoBack: the
 * loading screen comes first, then the windows close, then the event is broadcast. Singletons are
 * tested for null before use.
 */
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
#include "login/GenSDKHelper.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Button.h"
#include "records/Generals.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

namespace stages_detail {

// ---- the life-cycle steps of a stage popup ----

void CacheDropRows(const std::string& group, std::function<void()> then) {
  // Without a cache the callback runs at once, so the caller's opening still goes on. It is called
  // there without a test, so it must not be empty.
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
  // Laid out after the update, because the update may have changed which rows there are.
  l->Reposition();
}

void BindShadowToClose(UIManager* window) {
  NimblyShadow* s = NimblyShadow::instance();
  if (!s || !window) return;
  plat::LiveRef<UIManager> self(window);
  // The action stays with the shared shadow, so it holds a live reference: a click after this
  // window is gone closes nothing.
  s->BindBackgroundClickAction([self](plat::SceneObject*) {
    if (UIManager* w = self.get()) w->NimblyReturnBack(w->sceneObject(), nullptr);
  });
}

void CloseOnReload(UIManager* popup) {
  if (popup) popup->NimblyReturnBack(popup->sceneObject(), nullptr);
}

// Puts an empty function in place of the popup's refresh, so that the top bar no longer calls into
// a popup that is done.
void ReleaseCurrencyRefresh() { BindCurrencyRefresh(nullptr); }

// ---- the fight and the line-up ----

plat::Value Texts(const std::vector<std::string>& texts) {
  plat::ValueArray out;
  for (const std::string& t : texts) out.emplace_back(t);
  return plat::Value(std::move(out));
}

// Reads back one list written by Texts. A payload that is no array or is too short gives an empty
// list, but an element that is no text becomes an empty string so that positions hold: "a", 7, "b"
// gives "a", "", "b".
std::vector<std::string> TextsAt(const plat::Value& payload, size_t index) {
  std::vector<std::string> out;
  if (!payload.IsArray() || payload.AsArray().size() <= index) return out;
  const plat::Value& v = payload.AsArray()[index];
  if (!v.IsArray()) return out;
  for (const plat::Value& e : v.AsArray()) out.push_back(e.IsText() ? e.AsText() : std::string());
  return out;
}

// Element 0 holds the generals and element 1 the wise skill ids, so TextsAt(payload, 1) reads the
// skills. A null formation still gives both elements, as empty lists.
plat::Value LineUp(const NimblyFormation* f) {
  const std::vector<std::string> none;
  return plat::Value(plat::ValueArray{Texts(f ? f->wuJiangs : none), Texts(f ? f->wiseSkillIds : none)});
}

// Slot i takes the general at index i. A slot past the end of the formation, a name without a
// record or a null formation gets the blank values, so nothing stays from an earlier line-up.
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

// The product is a float and its fraction is cut off: 1001 * 0.5 is 500.5 and gives 500. Large
// values lose their low digits, as a float holds 24 significant bits: 16777217 * 1 gives 16777216.
int64_t ScaledFight(int64_t fight, float coefficient) {
  const float scaled = static_cast<float>(fight) * coefficient;
  // NaN would fail both comparisons below and reach the cast, which is undefined for it.
  if (std::isnan(scaled)) return 0;
  // Clamped because casting a float outside the int64_t range is undefined. The maximum rounds up
  // to 2^63 as a float, which is itself out of range, hence >= and not >.
  if (scaled >= static_cast<float>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  if (scaled <= static_cast<float>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(scaled);
}

void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then) {
  auto go = [alive, levels, then = std::move(then)] {
    // If the popup went away during loading, no window closes and the follow-up step does not run.
    // The loading screen is hidden here, since no fight will follow to replace it.
    if (!alive.get()) {
      if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
      return;
    }
    UIController* ui = UIController::instance();
    if (!ui) return;
    // The windows close first: the mode window below takes the fight as the current window.
    ui->ReturnBack(ui->CurrentWindowObject(), levels, then);
  };
  // Closing waits for the loading screen's callback; without a loading screen it happens at once.
  if (NimblyBattleLoading* loading = NimblyBattleLoading::instance())
    loading->NimblyResetShow(std::move(go));
  else
    go();
}

// The popup is also the guard: if it is gone when loading is ready, no fight event is sent. The
// payload moves into the callback because the broadcast can come after this function has returned.
void LaunchAfterLoading(const plat::LiveRef<UIManager>& popup, int32_t levels, plat::Value payload) {
  // The popup closes first: the window below listens to the event only while it is current.
  AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(popup.get()), levels, [payload = std::move(payload)] {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, payload);
  });
}

// The window reads its parameters by position, so the two empty ones must stay to keep the update
// action at index 5. A missing formation is likewise sent as an empty value at index 0, not left
// out.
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

// Object 0 is the drop list and 1 to 5 are the general slots. A missing slot is skipped and later
// ones move up, and BindFormationSlots goes by the position in this list.
void BindDropAndSlots(plat::SceneObject* popup, plat::LiveRef<NimblyDropItemList>& itemList,
                      std::vector<plat::LiveRef<WuJiangItem>>& wuJiangs) {
  if (plat::SceneObject* l = ObjectAt(popup, "objects", 0)) itemList = l->GetOrAddComponent<NimblyDropItemList>();
  wuJiangs.clear();
  for (size_t i = 1; i <= 5; ++i)
    if (plat::SceneObject* slot = ObjectAt(popup, "objects", i)) wuJiangs.emplace_back(slot->GetOrAddComponent<WuJiangItem>());
}

// The popup's layout must keep its labels in these positions; 2 and 4 are not bound here.
void BindStageLabels(plat::SceneObject* popup, plat::LiveRef<plat::ui::Label>& name,
                     plat::LiveRef<plat::ui::Label>& fight, plat::LiveRef<plat::ui::Label>& attempts,
                     plat::LiveRef<plat::ui::Label>& power) {
  name = At<plat::ui::Label>(popup, "labels", 0);
  fight = At<plat::ui::Label>(popup, "labels", 1);
  attempts = At<plat::ui::Label>(popup, "labels", 3);
  power = At<plat::ui::Label>(popup, "labels", 5);
}

// These follow the positions 0 to 5 that BindDropAndSlots takes from the same list, so adding an
// object before them shifts the stars.
void BindStars(plat::SceneObject* popup, plat::LiveRef<plat::SceneObject>& star1, plat::LiveRef<plat::SceneObject>& star2,
               plat::LiveRef<plat::SceneObject>& star3) {
  star1 = ObjectAt(popup, "objects", 6);
  star2 = ObjectAt(popup, "objects", 7);
  star3 = ObjectAt(popup, "objects", 8);
}

void BindFightButtons(plat::SceneObject* popup, plat::LiveRef<plat::ui::Button>& saodang,
                      plat::LiveRef<plat::ui::Button>& tiaozhan, plat::LiveRef<plat::ui::Button>& zhenrong) {
  saodang = At<plat::ui::Button>(popup, "buttons", 0);
  tiaozhan = At<plat::ui::Button>(popup, "buttons", 1);
  zhenrong = At<plat::ui::Button>(popup, "buttons", 2);
}

// popup must not be null, as it is used without a test.
void OpenAsPopup(UIManager* popup) {
  popup->ShowWindowAni = true;
  popup->BackWindowAni = true;
  popup->ShowShadow = true;
}

// The first failed check ends the run, so the later ones are not reached: power, then stars, then
// the sweep check, which alone receives refresh. Without a top window the power check is passed
// over.
bool SweepChecksPass(int32_t power, int32_t star, const std::function<void()>& refresh) {
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  if (top && !top->CheckPower(power)) return false;
  if (!NimblyCheckStatusHelper::NimblyCheckThreeStar(star)) return false;
  return NimblyCheckStatusHelper::NimblyCheckSaodangling(refresh, 1);
}

// The stars add up: a passed stage with star 2 shows the first two. A stage not passed shows none,
// whatever star holds.
void ShowStars(const plat::LiveRef<plat::SceneObject>& star1, const plat::LiveRef<plat::SceneObject>& star2,
               const plat::LiveRef<plat::SceneObject>& star3, bool passed, int32_t star) {
  SetActive(star1.get(), passed && star >= 1);
  SetActive(star2.get(), passed && star >= 2);
  SetActive(star3.get(), passed && star >= 3);
}

namespace {

void SetOrangeLook(plat::ui::Button* button, bool enabled) {
  if (button) NimblyButtonHelper::NimblySetButtonEnabledOrange(button, enabled, true);
}

void Show(const plat::LiveRef<plat::ui::Button>& w, bool on) {
  if (plat::ui::Button* p = w.get()) p->sceneObject()->SetActive(on);
}

}  // namespace

// Either reset stands alone or the three fight buttons show without it. With no attempts left,
// reset appears even when canBuy is false, just with the disabled look.
void ShowAttemptButtons(bool attemptsLeft, bool canBuy, int32_t star, const plat::LiveRef<plat::ui::Button>& reset,
                        const plat::LiveRef<plat::ui::Button>& saodang, const plat::LiveRef<plat::ui::Button>& tiaozhan,
                        const plat::LiveRef<plat::ui::Button>& zhenrong) {
  if (!attemptsLeft) {
    Show(reset, true);
    SetOrangeLook(reset.get(), canBuy);
    Show(saodang, false);
    Show(tiaozhan, false);
    Show(zhenrong, false);
    return;
  }
  Show(reset, false);
  GenSDKHelper* sdk = GenSDKHelper::instance();
  // Shown when there is no SDK helper; a helper that reports HideSubmit hides it.
  Show(saodang, !(sdk && sdk->HideSubmit()));
  Show(tiaozhan, true);
  Show(zhenrong, true);
  // The sweep button stays visible below three stars but looks disabled: star 2 gives false, star
  // 3 gives true.
  SetOrangeLook(saodang.get(), star > 2);
}

}  // namespace stages_detail

#pragma once
// Steps the stage popups share (the campaign's, the biographies', the event stages', the global
// stages', HengSao's and QunXiong's): the life-cycle steps they take alike (the opening's asset
// caching, the drop list placed when shown, the currency bar's hook and its release, the shadow
// that closes, the close on a reload), the line-up payload of a formation, the five general slots,
// the formation window opened for a fight, the fight value scaled by the wise-skill coefficient,
// the road from the battle loading screen back down the window stack before the fight goes on,
// and the currency bar's refresh of a stage window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"
#include "ui/InitShowDone.h"

class UIManager;
namespace plat {
class SceneObject;
namespace ui {
class Button;
class Label;
}
}  // namespace plat
class WuJiangItem;
class NimblyDropItemList;
struct NimblyFormation;

namespace stages_detail {

// ---- the life-cycle steps of a stage popup ----

// The opening: caches the drop list's row asset in the popup's asset group, then runs `then`.
void CacheDropRows(const std::string& group, std::function<void()> then);
// The same, then, while the popup exists, `load` on it; the opening finishes either way.
template <class W>
void CacheDropRowsThen(W* popup, const std::string& group, InitShowDone onFinished, std::function<void(W&)> load) {
  plat::LiveRef<W> self(popup);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  CacheDropRows(group, [self, done, load = std::move(load)] {
    if (W* w = self.get()) load(*w);
    (*done)();
  });
}
// Shown: the drop list is placed again (its rows laid out).
void PlaceDrops(const plat::LiveRef<NimblyDropItemList>& list);
// Filled: the drop list shows the names, from its first row, and is placed again.
void FillDrops(const plat::LiveRef<NimblyDropItemList>& list, std::vector<std::string> names);
// A tap on the dimming shadow closes the window (one window back).
void BindShadowToClose(UIManager* window);
// A reload of the open windows closes the popup (one window back) instead of refilling it.
void CloseOnReload(UIManager* popup);
// The currency bar refreshes nothing more of a closing popup (RefreshOnCurrencyChange below binds
// it), so no refresh is left pointing at a closed window.
void ReleaseCurrencyRefresh();

// ---- the widgets of a stage popup ----

// The drop list (objects 0) and the five general slots (objects 1 to 5) of the popup's widget
// lists; the slots are bound afresh.
void BindDropAndSlots(plat::SceneObject* popup, plat::LiveRef<NimblyDropItemList>& itemList,
                      std::vector<plat::LiveRef<WuJiangItem>>& wuJiangs);
// The labels of a campaign or biography stage: the stage's name (labels 0), the fight value (1),
// the attempts (3) and the power a fight spends (5).
void BindStageLabels(plat::SceneObject* popup, plat::LiveRef<plat::ui::Label>& name,
                     plat::LiveRef<plat::ui::Label>& fight, plat::LiveRef<plat::ui::Label>& attempts,
                     plat::LiveRef<plat::ui::Label>& power);
// The three stars (objects 6 to 8).
void BindStars(plat::SceneObject* popup, plat::LiveRef<plat::SceneObject>& star1, plat::LiveRef<plat::SceneObject>& star2,
               plat::LiveRef<plat::SceneObject>& star3);
// The stars a passed stage earned (none for a stage not passed).
void ShowStars(const plat::LiveRef<plat::SceneObject>& star1, const plat::LiveRef<plat::SceneObject>& star2,
               const plat::LiveRef<plat::SceneObject>& star3, bool passed, int32_t star);
// The buttons by the attempts left: with none, the purchase alone (in its enabled look while one
// can still be bought); else the sweep (unless the host hides it; enabled look for three stars),
// the fight and the line-up. Every button stays clickable in either look.
void ShowAttemptButtons(bool attemptsLeft, bool canBuy, int32_t star, const plat::LiveRef<plat::ui::Button>& reset,
                        const plat::LiveRef<plat::ui::Button>& saodang, const plat::LiveRef<plat::ui::Button>& tiaozhan,
                        const plat::LiveRef<plat::ui::Button>& zhenrong);
// The sweep, fight and line-up buttons (buttons 0 to 2).
void BindFightButtons(plat::SceneObject* popup, plat::LiveRef<plat::ui::Button>& saodang,
                      plat::LiveRef<plat::ui::Button>& tiaozhan, plat::LiveRef<plat::ui::Button>& zhenrong);
// The popup opens and closes animated, over its dimming shadow.
void OpenAsPopup(UIManager* popup);

// ---- the fight and the line-up ----

// The names as one payload element (one definition, with the chapter-mode steps).
plat::Value Texts(const std::vector<std::string>& texts);
// The names of a payload element (an entry that is no text reads as the empty name); none when
// the element is missing or no array.
std::vector<std::string> TextsAt(const plat::Value& payload, size_t index);
// The two-element line-up [formation generals, formation wise-skill ids] (empty lists without a
// formation).
plat::Value LineUp(const NimblyFormation* formation);

// The formation's generals in the slots by position (their cached summaries), then empty slots.
void BindFormationSlots(const std::vector<plat::LiveRef<WuJiangItem>>& slots, const NimblyFormation* formation);

// The fight value times the coefficient as a whole number (truncated; saturated at the 64-bit
// ends, 0 for a coefficient that is not a number).
int64_t ScaledFight(int64_t fight, float coefficient);

// The popup's launch: the battle loading screen shows; once it is up, either the window stack goes
// back `levels` windows from the current one and then broadcasts the payload as event 125, or,
// when the popup is gone meanwhile, the loading screen hides and nothing starts.
void LaunchAfterLoading(const plat::LiveRef<UIManager>& popup, int32_t levels, plat::Value payload);

// Shows the battle loading screen; once it is up, when `alive` still exists, goes back `levels`
// windows from the current top window and then runs `then`; when `alive` is gone, hides the screen
// again and nothing more happens.
void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then);

// Opens "ui_win_pveformation" over the popup, before the 3D layer, with (formation, the fight
// callback, the localised "fight", none, none, the fight-value refresh).
void OpenFormationForFight(UIManager* popup, const std::shared_ptr<NimblyFormation>& formation,
                           std::function<void(const plat::ValueArray&)> onFight, std::function<void()> onUpdateFight);

// The window's values refreshed (its NimblyChangeValue) while the window exists.
template <class W>
std::function<void()> ChangeValueOf(W* window) {
  plat::LiveRef<W> self(window);
  return [self] {
    if (W* w = self.get()) w->NimblyChangeValue();
  };
}

// A sweep's checks, each showing its own refusal: the power it spends, three stars, and a sweep
// token (an offered purchase runs `refresh`).
bool SweepChecksPass(int32_t power, int32_t star, const std::function<void()>& refresh);

// The currency bar's refresh runs `refresh` (none: the bar refreshes nothing more).
void BindCurrencyRefresh(std::function<void()> refresh);
// The currency bar refreshes the window's values (its NimblyChangeValue) while the window exists.
template <class W>
void RefreshOnCurrencyChange(W* window) {
  plat::LiveRef<W> self(window);
  BindCurrencyRefresh([self] {
    if (W* w = self.get()) w->NimblyChangeValue();
  });
}

}  // namespace stages_detail

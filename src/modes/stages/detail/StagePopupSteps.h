#pragma once
// Steps the stage popups of the biographies and the global stages share: the line-up payload of a
// formation, the five general slots, the formation window opened for a fight, the fight value
// scaled by the wise-skill coefficient, the road from the battle loading screen back down the
// window stack before the fight goes on, and the currency bar's refresh of a stage window.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Value.h"

class UIManager;
class WuJiangItem;
struct NimblyFormation;

namespace stages_detail {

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

// Shows the battle loading screen; once it is up, when `alive` still exists, goes back `levels`
// windows from the current top window and then runs `then`; when `alive` is gone, hides the screen
// again and nothing more happens.
void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then);

// Opens "ui_win_pveformation" over the popup, before the 3D layer, with (formation, the fight
// callback, the localised "fight", none, none, the fight-value refresh).
void OpenFormationForFight(UIManager* popup, const std::shared_ptr<NimblyFormation>& formation,
                           std::function<void(const plat::ValueArray&)> onFight, std::function<void()> onUpdateFight);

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

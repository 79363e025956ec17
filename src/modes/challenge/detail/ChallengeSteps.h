#pragma once
// Small steps the challenge windows have in common: widgets from an asset's WidgetLists, showing
// and hiding what may be missing, localised texts, the float view's toast, the fight-soul room
// check, and the road from the battle loading screen down the window stack before a fight starts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/WidgetLists.h"

class NimblyHttpWrapper;
class UI3DFX;
struct BattleDropItem;
struct NimblyVIPLevelInfo;

namespace plat::ui {
class Label;
}

namespace challenge_detail {

using plat::ui::At;
using plat::ui::ObjectAt;

inline void SetActive(plat::SceneObject* obj, bool on) {
  if (obj) obj->SetActive(on);
}
void SetText(plat::ui::Label* label, const std::string& text);

NimblyHttpWrapper* Holder();
// The VIP row of the player's current VIP level (none without the session or the row).
std::shared_ptr<NimblyVIPLevelInfo> VipRow();
// The endless attack's runs a day: `alwaysAttackCount` of that row (0 without one).
int32_t AlwaysAttackAllowance();
// The names of the generals the player owns now, in cache order (none without the session).
std::vector<std::string> OwnedGeneralNames();
// The rewards' general names ("wujiang_...") that are not among the owned names, in order.
std::vector<std::string> NewGenerals(const std::vector<std::shared_ptr<BattleDropItem>>& rewards,
                                     const std::vector<std::string>& owned);

std::string Localised(const std::string& key);
// The localised key formatted with one argument as {0}.
std::string LocalisedFormat(const std::string& key, const std::string& arg);
std::string LocalisedFormat(const std::string& key, int32_t arg);
// A toast in the float view: move time 2 s, wait time 0.5 s.
void Toast(const std::string& text);

// Names as one array value of a callback's or a window's parameters, and back (an entry that is
// no text reads as the empty name; a missing element or one that is no array gives none).
plat::Value Texts(const std::vector<std::string>& texts);
std::vector<std::string> TextsAt(const plat::ValueArray& pars, size_t index);
// What a formation window hands to its fight callback: [general names, back level, wise-skill ids].
plat::ValueArray FightChoice(const std::vector<std::string>& names, int32_t backLevel,
                             const std::vector<std::string>& wiseSkillIds);
// The back level at pars[index] as the formation windows take it: below 2, or absent, it is 1.
int32_t FormationBackLevel(const plat::ValueArray& pars, size_t index);

// Whether the one-time rule dialog is open over the window (an active child of its object).
bool RuleDialogOpen(const plat::SceneObject* window);
// A 64-bit figure held within the 32-bit range (a wire field that stays 32 bits).
int32_t Saturate32(int64_t v);

// Whether an effect plays; a play asked for but not begun counts as playing.
bool FxOn(const UI3DFX* fx);

// The fight-soul room check of the tower: passes while the player holds fewer fight souls than the
// VIP row allows (none without a row), else floats "huntsoulfull" with the allowance.
bool CheckFightSoulCount();

// Shows the battle loading screen; once it is up, when `alive` still exists, goes back `levels`
// windows from the current window and then runs `then`; when `alive` is gone, hides the screen
// again and nothing more happens.
void AfterLoadingGoBack(plat::LiveRef<plat::EngineObject> alive, int32_t levels, std::function<void()> then);

}  // namespace challenge_detail

#pragma once
// Steps the chapter modes (HengSao, QunXiong) share: chapter main window, stage list and stage
// popup are built alike, over the cached chapter records. The popup's launch shows the battle
// loading screen and closes itself before it broadcasts the line-up (event 125); the stage list,
// current again, builds its start record and goes back to the launcher.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modes/stages/StagePopupSteps.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Sprite.h"

class UIManager;
class WuJiangItem;
struct NimblyFormation;

namespace stages_detail {

// The player's level, 0 while the player is not known.
int32_t PlayerLevel();

// The texts of an array value, other elements skipped; nothing for a value that is no array.
std::vector<std::string> TextsOf(const plat::Value& v);
// (Texts, the other way, is the stage popups': StagePopupSteps.h.)

// The line-up of event 125's payload: item 0 the general names, item 1 the wise-skill ids; later
// items are not read.
struct Lineup {
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
};
Lineup LineupOf(const plat::Value& payload);

// Appends the names not yet in `into`, in their order. With randomAsCommon a name containing "["
// (a random group) counts as the common material "item_tongyongcailiao1".
void AddDropsOnce(std::vector<std::string>& into, const std::vector<std::string>& names, bool randomAsCommon);

// The sprite from the atlas, sized to the sprite's own pixels, once the atlas is loaded.
void BindAtlasSprite(const plat::LiveRef<plat::ui::Sprite>& target, const char* atlas, const std::string& sprite);

// A chapter formation's fight value as the stage popups show it: the formation's fight value times
// the coefficient of its wise skills, in single precision, truncated (NaN 0, held within int64).
int64_t ChapterFormationFight(const std::shared_ptr<NimblyFormation>& formation);

// Whether the first-visit rule dialog is open as an active child of the window object.
bool RuleDialogOpen(const plat::SceneObject* window);

// The stage list's launch: it goes back one window (closing itself); when that has finished,
// beforeTransit runs (when given) and the then current window transits to the battle launcher
// "ui_win_BattleTemp" with [start request, true].
void ReturnThenOpenLauncher(UIManager* list, plat::Value request, std::function<void()> beforeTransit = nullptr);

}  // namespace stages_detail

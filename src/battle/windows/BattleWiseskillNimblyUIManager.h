#pragma once
// The first base of every battle window: the strip of wise skills (the strategists' skills of each
// formation), up to three items per side, icon, frame and name. The strategist units release them
// by themselves; each release (event 141) slides the item out, holds it two seconds, slides it back
// and greys its icon, so the player sees which wise skills are spent. Player-against-player windows
// show both sides; the others the player's side alone, and the boss windows slide it vertically.
//
// Widgets: the window's WidgetLists list "objects2" holds the player's items 0 to 2 and, when it
// has more, the enemy's items 3 to 5. Each item has the children "Sprite_icon", "Sprite_frame" and
// "Label_skillName".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

struct LevelInfo;
struct WiseSkillInfo;

enum class NimblyBattleType : int32_t { Pvp = 0, Pve = 1, LimitBoss = 2 };

class BattleWiseskillNimblyUIManager : public UIManager {
 public:
  static constexpr float MY_WISESKILL_ITEM_START_POS_X = 65.0f;
  static constexpr float MY_WISESKILL_ITEM_START_END_X = 140.0f;
  static constexpr float ENEMY_WISESKILL_ITEM_START_POS_X = -44.0f;
  static constexpr float ENEMY_WISESKILL_ITEM_END_POS_X = -140.0f;
  static constexpr float MY_LIMITBOSS_WISESKILL_ITEM_START_POS_Y = -40.0f;
  static constexpr float MY_LIMITBOSS_WISESKILL_ITEM_END_POS_Y = -110.0f;
  static constexpr float MOVING_TIME = 0.5f;
  static constexpr float MAINTAIN_TIME = 2.0f;
  static constexpr const char* WISE_SKILL_PRE = "junshi_";
  static constexpr const char* kSlideRoutine = "WiseskillItemTranslate";

  using Items = std::vector<plat::LiveRef<plat::SceneObject>>;

  // ---- fields, in order ----
  Items _myWiseskillItems;
  Items _enemyWiseskillItems;
  std::vector<std::string> _myWiseskillIds;
  std::vector<std::string> _enemyWiseskillIds;
  plat::Color START_COLOR{1, 1, 1, 1};
  plat::Color GRAY_COLOR{100.0f / 255, 100.0f / 255, 100.0f / 255, 1};
  NimblyBattleType currentBattleType = NimblyBattleType::Pve;

  void NimblyInitOther() override;
  void NimblyDoActive() override;
  void NimblyDeActive() override;

  // Both sides from a level (the enemy's only in mode Pvp).
  void NimblyInitWiseskillData(const LevelInfo& level);
  void NimblyInitWiseskillData(const std::vector<std::string>& myIds, const std::vector<std::string>& enemyIds);
  void NimblyInitWiseskillData(const std::vector<std::string>& myIds);
  // Shows the first items for the ids (with the player's wise-skill data) and hides the rest.
  void NimblyInitWiseskillData(const Items& items, const std::vector<std::string>& ids);

  static std::vector<std::string> NimblyGetWiseskillIdsByWiseSkillInfo(const std::shared_ptr<WiseSkillInfo>& info);
  static std::string NimblyGetWiseskillFullName(const std::string& name) { return WISE_SKILL_PRE + name; }

  // Every item white at its rest position; running slides stop.
  void NimblyResetWiseskillInfo();
  void NimblyInitwiseskillItemsPos(plat::SceneObject* item, bool isEnemy) const;
  // Event 141: [skill name, whether the strategist is on the player's side].
  void NimblyTriggerWiseskill(const plat::Value& payload);

  void OnDestroy() override;

 private:
  void Subscribe(bool on);
  static plat::Routine WiseskillItemTranslate(plat::LiveRef<BattleWiseskillNimblyUIManager> self,
                                              plat::LiveRef<plat::SceneObject> item, plat::Vec3 start, plat::Vec3 end);
};

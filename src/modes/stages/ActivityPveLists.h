#pragma once
// The two lists of the event stage window: the event generals (single choice; choosing another
// one loads its stage group) and the chosen general's stages with their fight and sweep buttons.
//
// The general row asset "ui_item_Activitywujiang": labels 0 wuJiangName; sprites 0 icon,
// 1 headFrame; objects 0 the check mark; clicks 0 the row.
// The stage row asset "ui_item_Activtyxiaoguan": labels 0 title, 1 btnTitle, 2 unlockLevel,
// 3 leaveCount, 4 totalCount; sprites 0 icon; objects 0 tiaozhanBtn, 1 saodangBtn, 2 countRoot;
// clicks 0 the fight button (the row's button click), 1 the sweep button (its detail click).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using ActivtySummonPtr = std::shared_ptr<ActivtySummon>;
using ActivityXiaoGuanPtr = std::shared_ptr<ActivityXiaoGuan>;

// One event general: its drop icon, its group title and the head frame of break level 0.
class ActivityWujiangItem : public NimblyCheckedItemBase<ActivtySummonPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Sprite> headFrame;

  void SetUp() override;
  void NimblyDoBindValue(const ActivtySummonPtr& v) override;
};

class ActivityWujiangList : public NimblyCheckedListBase<ActivtySummonPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Activitywujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<ActivityWujiangItem>(); }
};

// One stage of the chosen general. Locked while the event has no time left, the player's level is
// below the stage's, or its predecessor in the chain is not passed; the fight and sweep buttons
// are enabled (and take clicks) only while the attempts and the entry material allow.
class ActivityGuanQiaItem : public NimblyListItemBase<ActivityXiaoGuanPtr> {
 public:
  static constexpr const char* kIconPrefix = "ui_com_liezhuan";

  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> unlockLevel;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<plat::ui::Label> totalCount;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> tiaozhanBtn;
  plat::LiveRef<plat::SceneObject> saodangBtn;
  plat::LiveRef<plat::SceneObject> countRoot;
  // Copied from the list before each binding.
  int32_t LeaveCount = 0;
  std::string UseMat;
  bool isTimeOut = false;  // true while the event has time left

  void SetUp() override;
  void NimblyDoBindValue(const ActivityXiaoGuanPtr& v) override;
};

class ActivityXiaoGuanList : public NimblyListBase<ActivityXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Activtyxiaoguan";
  int32_t LeaveCount = 0;  // event-wide attempts left
  std::string UseMat;      // item id of the entry material
  bool isTimeOut = false;  // true while the event has time left

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<ActivityGuanQiaItem>(); }
  void NimblyBindValue(const ActivityXiaoGuanPtr& v, plat::SceneObject* obj) override;
};

// The rules the row and the window share.
namespace activity_pve {
// The player's level from the session caches (0 without them).
int32_t PlayerLevel();
// How many of the item the bag holds; none when the bag has no such item.
std::optional<int32_t> HeldCount(const std::string& itemId);
// The stage's predecessor in its general's chain exists and is not passed.
bool PredecessorBlocks(const ActivityXiaoGuan& stage);
}  // namespace activity_pve

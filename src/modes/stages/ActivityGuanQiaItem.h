#pragma once
// One stage row of the event stage window's list of the chosen general's stages, with its fight
// and sweep buttons.
//
// The row asset "ui_item_Activtyxiaoguan": labels 0 title, 1 btnTitle, 2 unlockLevel,
// 3 leaveCount, 4 totalCount; sprites 0 icon; objects 0 tiaozhanBtn, 1 saodangBtn, 2 countRoot;
// clicks 0 the fight button (the row's button click), 1 the sweep button (its detail click).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using ActivityXiaoGuanPtr = std::shared_ptr<ActivityXiaoGuan>;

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

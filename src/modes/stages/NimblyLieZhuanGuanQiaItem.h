#pragma once
// One stage row of the biography window's list of the shown general's biography stages, with its
// fight and sweep buttons.
//
// The row asset "ui_item_liezhuanxiaoguan": labels 0 title, 1 leaveCount, 2 totalCount,
// 3 btnTitle, 4 unlockLevel; sprites 0 icon; objects 0 countRoot, 1 tiaozhanBtn, 2 saodangBtn,
// 3 to 5 star1 to star3; clicks 0 the fight button (the row's button click), 1 the sweep button
// (its detail click).
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using NimblyLieZhuanXiaoGuanPtr = std::shared_ptr<NimblyLieZhuanXiaoGuan>;

// One biography stage. Locked while the player's level is below the stage's or the cached stage
// before it is not passed; the buttons take clicks only while enabled.
class NimblyLieZhuanGuanQiaItem : public NimblyListItemBase<NimblyLieZhuanXiaoGuanPtr> {
 public:
  static constexpr const char* kTable = "pve_liezhuan";

  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> leaveCount;
  plat::LiveRef<plat::ui::Label> totalCount;
  plat::LiveRef<plat::ui::Label> unlockLevel;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> countRoot;
  plat::LiveRef<plat::SceneObject> tiaozhanBtn;
  plat::LiveRef<plat::SceneObject> saodangBtn;
  plat::LiveRef<plat::SceneObject> star1, star2, star3;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLieZhuanXiaoGuanPtr& v) override;
};

#pragma once
// The two lists of the biography window: the player's generals (single choice; choosing another
// one shows its biography) and the shown general's biography stages with their fight and sweep
// buttons.
//
// The general row asset "ui_item_liezhuanwujiang": labels 0 wuJiangName, 1 level; sprites 0 icon,
// 1 headFrame, 2 talent; objects 0 the choice mark, 1 starRoot; clicks 0 the row (its detail click).
// The stage row asset "ui_item_liezhuanxiaoguan": labels 0 title, 1 leaveCount, 2 totalCount,
// 3 btnTitle, 4 unlockLevel; sprites 0 icon; objects 0 countRoot, 1 tiaozhanBtn, 2 saodangBtn,
// 3 to 5 star1 to star3; clicks 0 the fight button (the row's button click), 1 the sweep button
// (its detail click).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;
using NimblyLieZhuanXiaoGuanPtr = std::shared_ptr<NimblyLieZhuanXiaoGuan>;

// One general: drop icon, name (awakened or not), level while owned, stars, head frame by break
// level and talent mark.
class NimblyLieZhuanWuJiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> headFrame;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::ui::Label> wuJiangName;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> starRoot;

  void SetUp() override;
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};

class NimblyLieZhuanWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_liezhuanwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLieZhuanWuJiangItem>();
  }
};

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

class NimblyLieZhuanXiaoGuanList : public NimblyListBase<NimblyLieZhuanXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_liezhuanxiaoguan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLieZhuanGuanQiaItem>();
  }
};

// The rules the rows, the stage popup and the window share.
namespace liezhuan {
// The player's level from the session caches (0 without them).
int32_t PlayerLevel();
// The purchase allowance of bought biography attempts at the player's VIP level; none when the
// VIP level has no row.
std::optional<int32_t> Allowance();
// The cached stage before this one (same general, id one less) exists and is not passed.
bool PreviousBlocks(const NimblyLieZhuanXiaoGuan& stage);
// A cell of the stage's row in "pve_liezhuan" ("" when missing).
std::string StageCell(const NimblyLieZhuanXiaoGuan& stage, const char* column);
}  // namespace liezhuan

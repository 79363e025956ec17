#pragma once
// The biography chapters of a general on the sworn window: one row per chapter, each opened by a
// relation level and carrying up to two rewards that the player claims once.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bonds.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

using BiographyInfoPtr = std::shared_ptr<BiographyInfo>;

// One reward of a chapter. WidgetLists: labels 0 name, 1 count, 2 fight-soul name, 3 fight-soul
// count; sprites 0 logo, 1 frame, 2 soul mark, 3 skill-book mark, 4 fight-soul frame, 5 jiangling
// mark; objects 0 the item group, 1 the fight-soul group, 2 the star row's parent, 3 the empty
// placeholder; effects 0.
class BiographyRewardItem : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, countLabel, soulNameLabel, soulCountLabel;
  plat::LiveRef<plat::ui::Sprite> logo, frame, soulMark, skillBookMark, soulFrame, jianglingMark;
  plat::LiveRef<plat::SceneObject> itemGroup, soulGroup, starParent, emptyObj;
  plat::LiveRef<UI3DFX> effect;

  void SetUp() override;
  // Draws the reward by its item name's prefix; none or an empty name shows only the placeholder.
  void NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& reward);
};

// One chapter. WidgetLists: clicks 0 the row's click area; labels 0 the unlock condition; sprites 0
// the lock, 1 the background; objects 0 the reward preview, 1 and 2 the two reward cells.
class BiographyItem : public NimblyCheckedItemBase<BiographyInfoPtr>, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::ui::Label> unlockLabel;
  plat::LiveRef<plat::ui::Sprite> lockSprite, background;
  plat::LiveRef<plat::SceneObject> detailPanel;
  plat::LiveRef<BiographyRewardItem> rewards[2];
  int32_t index = -1;
  std::shared_ptr<NimblyWuJiang> detail;
  bool isClose = false;  // the chapter is claimed
  int32_t depth = -1;    // the preview's depth, computed at the first press

  void SetUp() override;
  void NimblyDoBindValue(const BiographyInfoPtr& chapter) override;
  // "Sworn_Lock" with the relation title of level index + 1 (empty for a sex other than 0 and 1).
  static std::string GetUnlockCondition(int32_t index, int32_t sex);
  // The reward preview while pressed, at the window stack's depth offset + 1; nothing once claimed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

class BiographyList : public NimblyCheckedListBase<BiographyInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Biography";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<BiographyItem>(); }
  // The general the chapters are of; set before each rebind.
  std::shared_ptr<NimblyWuJiang> detail;
  // Gives the row the general and the chapter's position in the data (-1 when absent), then binds.
  void NimblyBindValue(const BiographyInfoPtr& v, plat::SceneObject* obj) override;
};

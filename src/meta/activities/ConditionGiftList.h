#pragma once
// The condition gift window's list of running offers and its reward cells.
//
// ConditionGiftList: one row per offer, made from "ui_item_conditionGift" with ConditionGiftProp:
//   labels 0 the offer's name, 1 its time left; objects 0 the hint dot, 1 the check mark;
//   clicks 0 the body.
// The row's hint dot shows while any tier of the offer is not claimed yet; the window's countdown
// writes the rows' times (UpdateTime).
//
// ConditionGiftRewardItem: one reward of a tier ("ui_item_conditionGiftReward" for the list, the
// window's three fixed cells take the same widgets):
//   labels 0 the count; sprites 0 the icon, 1 the frame, 2 the soul badge, 3 the skill-book badge,
//   4 the spirit badge; effects 0 the reward's effect.
// Pressing a cell that holds a reward shows the item's tooltip while it is pressed.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

class UI3DFX;
struct NimblyConditionGiftResp;
struct NimblyRewardItem;

using NimblyConditionGiftRespPtr = std::shared_ptr<NimblyConditionGiftResp>;

// The localised key with {0} the whole hours (in total, not limited to a day), {1} the minutes and
// {2} the seconds of leaveMs, each at least two digits; 0, 0 and 0 below one millisecond.
std::string ConditionGiftTimeText(const char* key, int64_t leaveMs);

class ConditionGiftProp : public NimblyCheckedItemBase<NimblyConditionGiftRespPtr> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, timeLabel;
  plat::LiveRef<plat::SceneObject> hintObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyConditionGiftRespPtr& v) override;
  // "condition_itemTime" with the offer's hours (in total), minutes and seconds while it runs and
  // the row is shown; "conditionGift_timesOut" once it has run out.
  void UpdateTime();
};

class ConditionGiftList : public NimblyCheckedListBase<NimblyConditionGiftRespPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_conditionGift";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<ConditionGiftProp>(); }
  // Every row in use writes its time again.
  void UpdateTimes();
};

class ConditionGiftRewardItem : public NimblyListItemBase<std::shared_ptr<NimblyRewardItem>>,
                                public plat::ui::EventHandler {
 public:
  static constexpr const char* kEmptyFrame = "ui_com_wupinbai2";

  plat::LiveRef<plat::ui::Label> countLabel;
  plat::LiveRef<plat::ui::Sprite> logo, frame, soulBadge, skillBadge, spiritBadge;
  plat::LiveRef<UI3DFX> fx;
  std::string itemName;
  // The tooltip depth, taken on the first press.
  int32_t depth = -1;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& v) override;
  // The reward with its effect (empty: none).
  void Bind(const std::shared_ptr<NimblyRewardItem>& reward, const std::string& fxName);
  void OnUiPress(bool pressed) override;

 private:
  void PlayFx(const std::string& fxName);
};

class ConditionGiftRewardList : public NimblyListBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_conditionGiftReward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<ConditionGiftRewardItem>();
  }
};

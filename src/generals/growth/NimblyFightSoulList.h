#pragma once
// The fight-soul pick list and its row.
//
// The row asset "ui_item_fightsoul": clicks 0 the row's body (its detail click); sprites 0 frame,
// 1 fightSoulIcon; labels 0 level, 1 addVal; objects 0 levelBack (the back of the level label),
// 1 checkObj (the tick).
#include <memory>
#include <string>

#include "generals/growth/NimblyCheckedFightSoulItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

using NimblyCheckedFightSoulItemPtr = std::shared_ptr<NimblyCheckedFightSoulItem>;

// One soul of the pick list. A row without a soul shows only the first frame; an experience soul
// shows "x" and its stack count without the level's back and its experience in the value format;
// any other soul its level on the back and its value (both values for the red kinds).
class NimblyFightSoulListItem : public NimblyListItemBase<NimblyCheckedFightSoulItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> frame, fightSoulIcon;
  plat::LiveRef<plat::ui::Label> level, addVal;
  plat::LiveRef<plat::SceneObject> levelBack, checkObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyCheckedFightSoulItemPtr& value) override;
};

// The pick list: it fills its last page with rows without a soul.
class NimblyFightSoulList : public NimblyListBase<NimblyCheckedFightSoulItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_fightsoul";

  NimblyCheckedFightSoulItemPtr CreateEmptyItem() override { return std::make_shared<NimblyCheckedFightSoulItem>(); }
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyFightSoulListItem>();
  }
};

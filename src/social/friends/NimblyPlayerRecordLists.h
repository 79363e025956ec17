#pragma once
// The lists of other players' summaries (NimblyPlayerRecord): the applications window's
// (rows "ui_item_applyfriend": accept with the main button, the head icon for details, refuse) and
// the add-friend window's (rows "ui_item_addfriend": apply with the main button, the detail area).
//
// A row's WidgetLists: labels 0 name, 1 level, 2 VIP; sprites 0 head; objects 0 VIP badge; clicks
// in layout order (applications: 0 main button, 1 head icon, 2 refuse; add-friend: 0 main button,
// 1 detail area).
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Chat.h"
#include "ui/NimblyListBase.h"

// Draws one player: the name, the level format, the head as a drop icon and the VIP badge
// ("VIP{0}") when the VIP level is above 0.
class NimblyPlayerRecordItemBase : public NimblyListItemBase<NimblyPlayerRecordPtr> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, levelLabel, vipLabel;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::SceneObject> vipBadge;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyPlayerRecordPtr& v) override;
};

class NimblyApplyFriendItemProp : public NimblyPlayerRecordItemBase {
 public:
  plat::LiveRef<OnClickWrapper> iconClick, refuseClick;
  void SetUp() override;
};

class NimblyApplyFriendList : public NimblyListBase<NimblyPlayerRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_applyfriend";
  Callback onIconEvent, onRefuseEvent;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyApplyFriendItemProp>();
  }
  void NimblyBindValue(const NimblyPlayerRecordPtr& v, plat::SceneObject* obj) override;
};

class NimblyAddFriendItemProp : public NimblyPlayerRecordItemBase {
 public:
  void SetUp() override;
};

class NimblyAddFriendList : public NimblyListBase<NimblyPlayerRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_addfriend";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyAddFriendItemProp>();
  }
  // Finds the row of the clicked icon and does nothing more.
  void OnIconNimblyClickEvent(plat::SceneObject* sender);
};

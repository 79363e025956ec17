#pragma once
// The friend list of the friend window (rows "ui_item_friend"). Beyond the base list's button
// (give power) and detail callbacks a row reaches the window through five more: its head icon, claim,
// chat, battle and delete clicks, each with the row's record. The list's delete mode shows every
// row's delete marker; clearing the selection clears `selected` on every record it holds.
//
// A row's WidgetLists: labels 0 name, 1 level, 2 fight, 3 last login, 4 VIP; sprites 0 head;
// objects 0 selection marker, 1 message dot, 2 delete marker, 3 VIP badge, 4 claim button, 5 give
// button; clicks 0 the main (give) button, 1 the detail area, 2 head icon, 3 claim, 4 chat,
// 5 battle, 6 delete.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"

using NimblyFriendRecordPtr = std::shared_ptr<NimblyFriendRecord>;

class NimblyFriendItemProp : public NimblyListItemBase<NimblyFriendRecordPtr> {
 public:
  static constexpr const char* kGainEnabled = "ui_hy_lingqu";
  static constexpr const char* kGainDisabled = "ui_hy_lingqu_01";
  static constexpr const char* kRewardEnabled = "ui_hy_zengsong";
  static constexpr const char* kRewardDisabled = "ui_hy_zengsong_01";

  plat::LiveRef<plat::ui::Label> nameLabel, levelLabel, fightLabel, loginLabel, vipLabel;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::SceneObject> selectedMark, chatDot, deleteMark, vipBadge, gainBtn, rewardBtn;
  plat::LiveRef<OnClickWrapper> iconClick, gainClick, chatClick, battleClick, deleteClick;
  // Copied from the list before each binding.
  bool isInDelete = false;
  bool isSeleted = false;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyFriendRecordPtr& v) override;
};

class NimblyFriendList : public NimblyListBase<NimblyFriendRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_friend";
  using Callback = NimblyListBase<NimblyFriendRecordPtr>::Callback;

  Callback onIconEvent, onGainEvent, onChatEvent, onBattleEvent, onDeleteEvent;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyFriendItemProp>();
  }

  bool NimblyIsInDelete() const { return isInDelete; }
  // Stores the flag and redraws every row in use.
  void NimblyIsInDelete(bool on);
  bool NimblyIsSelected() const { return isSeleted; }
  // Stores the flag, clears `selected` on every record held and redraws every row in use.
  void NimblyIsSelected(bool on);

  void NimblyBindValue(const NimblyFriendRecordPtr& v, plat::SceneObject* obj) override;

 private:
  void Wire(OnClickWrapper* click, Callback NimblyFriendList::*callback);

  bool isInDelete = false;
  bool isSeleted = false;  // spelled so
};

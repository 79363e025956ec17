#pragma once
// The legion war window's lane rows (row asset "ui_item_wujiangTeamDetail"): one of the player's
// war teams drawn as the drop icon of its first general (native size) in the head frame of that
// general's break level, the whole row a detail click. The lane lists add no empty rows.
//
// Row WidgetLists: sprites 0 the head, 1 the frame; clicks 0 the detail area.
#include <memory>
#include <string>

#include "guild/legion/NimblyLegionWarAllTeamManager.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

using NimblyUnAssignTeamFormationPtr = std::shared_ptr<NimblyUnAssignTeamFormation>;

class NimblyUnAssignteamItem : public NimblyListItemBase<NimblyUnAssignTeamFormationPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangTeamDetail";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> head, frame;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyUnAssignTeamFormationPtr& val) override;
};

class NimblyUnAssignTeamList : public NimblyListBase<NimblyUnAssignTeamFormationPtr> {
 public:
  std::string PrefabName() const override { return NimblyUnAssignteamItem::kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyUnAssignteamItem>();
  }
};

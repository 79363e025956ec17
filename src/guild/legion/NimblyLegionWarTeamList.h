#pragma once
// The battle teams of the enemy-selection window ("ui_item_legionwarteam"), as rows of the player's
// own teams on a lane (NimblyLegionWarTeamList, one checked) and as the enemy's teams on the map.
//
// A team whose generals are shown: the first general's icon (native size), the owner's nickname
// (or "legionwar_teamName" with the first general's title for a team without an owner), the head
// frame of the first general's break level (native size) and the all-dead marker when every
// general has fallen. A hidden team: the frame "ui_com_wupinbai0", no marker, the title "???";
// the icon keeps what it showed. A fallen team's row takes no taps.
//
// Row WidgetLists: sprites 0 icon, 1 frame; labels 0 title; objects 0 all-dead marker, 1 check
// mark; clicks 0 the detail.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/LegionWar.h"
#include "ui/NimblyListBase.h"

using NimblyLegionWarTeamPtr = std::shared_ptr<NimblyLegionWarTeam>;

class NimblyLegionWarTeamItem : public NimblyCheckedItemBase<NimblyLegionWarTeamPtr> {
 public:
  static constexpr const char* kHiddenFrame = "ui_com_wupinbai0";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::SceneObject> allDeadObj;
  std::function<void(const NimblyLegionWarTeamPtr&)> clickEvent;

  void SetUp() override;
  bool NimblyCanClickDetail() override { return !(val && val->AllDead()); }
  void NimblyDoBindValue(const NimblyLegionWarTeamPtr& v) override;
  // A map item: its detail click hands the team to clickEvent; the team stored and drawn.
  void NimblyBindValue(const NimblyLegionWarTeamPtr& v, std::function<void(const NimblyLegionWarTeamPtr&)> onClick);
  void DoOnClick();
};

class NimblyLegionWarTeamList : public NimblyCheckedListBase<NimblyLegionWarTeamPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionwarteam";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLegionWarTeamItem>(); }
};
